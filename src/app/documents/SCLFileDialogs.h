// The system's file dialogs, as objects of the class library.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLFileAcc.h"
#include "graphics/views/SCLView.h"
#include "platform/widgets/Navigation.h"

class SCLView;
class SCLWindowProxy;

inline constexpr OSType kMessageClassNavigation = FourCC("MNAV");

// Carries one callback of a file dialog. The what code is the callback's selector.
class SCLNavMessage : public SCLMessage {
  SCL_CLASS(SCLNavMessage, SCLMessage);

 public:
  void Set(SCLObject* sender, platform::NavEventCallbackMessage selector,
           platform::NavCBRec& record);
  platform::NavCBRec* GetCallbackRecord() const { return record_; }

 private:
  platform::NavCBRec* record_ = nullptr;
};

// Keeps a dialog's options, runs it, and can show a view of the caller's in its custom area.
class SCLFileDialog : public SCLMessageHandler {
  SCL_CLASS(SCLFileDialog, SCLMessageHandler);

 public:
  SCLFileDialog();

  void Init() override;
  void Init(std::unique_ptr<SCLView> custom_view);
  void Finalize() override;
  bool HandleMessage(SCLMessage& message) override;
  bool HandleEventMessage(SCLEventMessage& message) override;

  virtual void ResetOptions();
  // Once the dialog has run, the flags start again from the defaults.
  void SetOptionFlags(platform::NavDialogOptionFlags flags);
  void ClearOptionFlags(platform::NavDialogOptionFlags flags);
  // These two ignore an empty text.
  void SetMessage(const SCLWString& message);
  void SetSaveFileName(const SCLWString& name);
  void SetFileTypes(std::span<const OSType> types) { types_.assign(types.begin(), types.end()); }
  void SetDefaultLocation(const SCLFileSpec& folder);

  // Answers whether it ended without an error. A cancel is none, and gives no reply.
  virtual bool Run();
  std::unique_ptr<SCLFileAcc> GetReplyFile() const;
  std::vector<std::unique_ptr<SCLFileAcc>> GetReplyFiles() const;

  SCLView* GetCustomView() const { return custom_view_.get(); }
  // Null unless the dialog is running with a custom view.
  SCLWindowProxy* GetCustomAreaWindow() const { return custom_window_.get(); }

 protected:
  virtual platform::OSStatus CreateNavDialog(platform::NavDialogRef& dialog) = 0;
  virtual platform::OSStatus RunNavDialog() { return platform::NavDialogRun(dialog_.get()); }
  virtual void DialogFinished(platform::OSStatus) {}

  virtual bool HandleNavEvent(SCLNavMessage& message);
  virtual void Customize(platform::NavCBRec& record);
  virtual void Start(platform::NavCBRec& record);
  virtual void Terminate(platform::NavCBRec& record);
  virtual void AdjustRect(platform::NavCBRec& record);

  const platform::NavDialogCreationOptions& GetOptions() const { return options_; }
  const platform::NavTypeList& GetFileTypes() const { return types_; }
  platform::NavEventProc GetEventProc();

  // A subclass may set these.
  platform::NavPreviewProc preview_proc_;
  platform::NavObjectFilterProc filter_proc_;

 private:
  void RestartOptionFlags();
  void CreateCustomView(const platform::NavCBRec& record);
  bool HandleCustomAreaEvent(const platform::EventRecord& event);

  platform::OwnedNavDialog dialog_;
  platform::NavDialogCreationOptions options_;
  platform::NavTypeList types_;
  std::unique_ptr<SCLFileSpec> default_location_;
  SCLWeakRef<SCLView> custom_view_;
  std::unique_ptr<SCLView> resting_view_;  // The custom view, while no dialog shows it.
  std::unique_ptr<SCLWindowProxy> custom_window_;
};

// The choosers below answer null when the user cancels.

class SCLOpenFileDialog : public SCLFileDialog {
  SCL_CLASS(SCLOpenFileDialog, SCLFileDialog);

 public:
  // Without types every file is offered.
  virtual void Setup(const SCLWString& message, std::span<const OSType> types);
  std::unique_ptr<SCLFileAcc> ChooseFile(const SCLWString& message, std::span<const OSType> types);

 protected:
  platform::OSStatus CreateNavDialog(platform::NavDialogRef& dialog) override;
};

class SCLSaveAsFileDialog : public SCLFileDialog {
  SCL_CLASS(SCLSaveAsFileDialog, SCLFileDialog);

 public:
  std::unique_ptr<SCLFileAcc> ChooseSaveFile(const SCLWString& prompt, const SCLWString& name);

  OSType file_type = FourCC("NONE");
  OSType creator = FourCC("****");
  bool preserves_extension = false;

 protected:
  platform::OSStatus CreateNavDialog(platform::NavDialogRef& dialog) override;
};

class SCLChooseFolderDialog : public SCLFileDialog {
  SCL_CLASS(SCLChooseFolderDialog, SCLFileDialog);

 public:
  std::unique_ptr<SCLFileAcc> ChooseFolder(const SCLWString& prompt);

 protected:
  platform::OSStatus CreateNavDialog(platform::NavDialogRef& dialog) override;
};
