#pragma once

#include <cstdint>

#include "client/gen/String.h"
#include "foundation/object/SCLMessageHandler.h"

class SCLControl;
class SCLTimeBar;
class SCLWindow;

inline constexpr OSType kCommandCancelProgress = FourCC("CNCL");

// The main object of the module "Progress": two lines of text, a bar from 0 to 1, and a Cancel
// button. A module that lacks one of them does not load.
class ProgressMessageHandler : public SCLMessageHandler {
  SCL_CLASS(ProgressMessageHandler, SCLMessageHandler);

 public:
  using Text = ostrel::ktl::gen::String<char16_t>;
  // Does a slice of work, and answers whether there is more.
  using Callback = bool (*)(void* back_pointer, void* reference_value);

  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;

  // Runs the window until the user cancels or the callback, which may be null, is done.
  virtual int32_t RunModal(Callback callback, void* reference_value);
  // A null text stays as it is. Answers 0.
  virtual int32_t SetProgress(float value, const Text* text, const Text* second_text);
  void EnableCancel(bool enable);
  // A stalled bar shows activity in place of its value, and moves on with each call.
  void SetStalled(bool stalled);

  // False once the user has cancelled.
  bool ShouldContinue() const { return should_continue_; }
  void SetShouldContinue(bool go_on) { should_continue_ = go_on; }
  void SetBackPointer(void* pointer) { back_pointer_ = pointer; }

  SCLWindow& GetWindow() const { return *window_; }
  SCLControl& GetMessageText() const { return *message_text_; }
  SCLControl& GetSecondText() const { return *second_text_; }
  SCLTimeBar& GetBar() const { return *bar_; }

 private:
  SCLControl* message_text_ = nullptr;
  SCLTimeBar* bar_ = nullptr;
  SCLControl* second_text_ = nullptr;
  SCLWindow* window_ = nullptr;
  SCLControl* cancel_button_ = nullptr;
  void* back_pointer_ = nullptr;
  bool should_continue_ = true;
};
