#pragma once

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"

class SCLControl;
class SCLTextField;
class SCLWindow;

// The main object of the module "LoginDialog". A module that lacks one of its views does not load.
class CUILoginDialogHandler : public SCLMessageHandler {
  SCL_CLASS(CUILoginDialogHandler, SCLMessageHandler);

 public:
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  SCLWindow* GetWindow() const { return window_; }
  SCLControl* GetPromptText() const { return prompt_text_; }
  SCLTextField* GetPasswordField() const { return password_field_; }
  SCLTextField* GetUserField() const { return user_field_; }

  SCLWString GetUserName() const;
  void SetUserName(const SCLWString& name);
  SCLWString GetPassword() const;
  void SetPassword(const SCLWString& password);
  bool GetPersist() const;
  void SetPersist(bool persist);

  // Showing it, below the prompt, makes the window taller. Fit the prompt first.
  void ShowErrorLine(bool show);

 private:
  SCLWindow* window_ = nullptr;
  SCLControl* persist_box_ = nullptr;
  SCLControl* prompt_text_ = nullptr;
  SCLTextField* user_field_ = nullptr;
  SCLTextField* password_field_ = nullptr;
  SCLControl* error_text_ = nullptr;
};
