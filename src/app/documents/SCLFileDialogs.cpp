#include "app/documents/SCLFileDialogs.h"

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindowProxy.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCursor.h"

using namespace platform;

SCL_DEFINE_CLASS(SCLNavMessage);
SCL_DEFINE_CLASS(SCLFileDialog);
SCL_DEFINE_CLASS(SCLOpenFileDialog);
SCL_DEFINE_CLASS(SCLSaveAsFileDialog);
SCL_DEFINE_CLASS(SCLChooseFolderDialog);

void SCLNavMessage::Set(SCLObject* sender, NavEventCallbackMessage selector, NavCBRec& record) {
  SCLMessage::Set(sender, kMessageClassNavigation, selector);
  record_ = &record;
}

SCLFileDialog::SCLFileDialog() = default;

void SCLFileDialog::Init() {
  Inherited::Init();
  ResetOptions();
}

void SCLFileDialog::Init(std::unique_ptr<SCLView> custom_view) {
  Init();
  custom_view_ = custom_view.get();
  resting_view_ = std::move(custom_view);
}

void SCLFileDialog::Finalize() {
  custom_window_.reset();
  dialog_.reset();
  Inherited::Finalize();
}

void SCLFileDialog::ResetOptions() {
  dialog_.reset();
  options_ = NavGetDefaultDialogCreationOptions();
  options_.client_name = SCLApplication::GetApplicationName();
  default_location_.reset();
}

void SCLFileDialog::RestartOptionFlags() {
  if (dialog_) options_.option_flags = kNavDefaultNavDlogOptions;
  dialog_.reset();
}

void SCLFileDialog::SetOptionFlags(NavDialogOptionFlags flags) {
  RestartOptionFlags();
  options_.option_flags |= flags;
}

void SCLFileDialog::ClearOptionFlags(NavDialogOptionFlags flags) {
  RestartOptionFlags();
  options_.option_flags &= ~flags;
}

void SCLFileDialog::SetMessage(const SCLWString& message) {
  if (message.IsEmpty()) return;
  dialog_.reset();
  options_.message = message;
}

void SCLFileDialog::SetSaveFileName(const SCLWString& name) {
  if (name.IsEmpty()) return;
  dialog_.reset();
  options_.save_file_name = name;
}

void SCLFileDialog::SetDefaultLocation(const SCLFileSpec& folder) {
  default_location_ = std::make_unique<SCLFileSpec>(folder);
}

bool SCLFileDialog::Run() {
  OSStatus status = kNoErr;
  {
    const CursorScope arrow(SCLCursor::GetArrowCursor());
    if (!dialog_) {
      NavDialogRef created = nullptr;
      status = CreateNavDialog(created);
      dialog_.reset(created);
    }
    if (status == kNoErr) status = RunNavDialog();
  }
  DialogFinished(status);
  return status == kNoErr;
}

std::vector<std::unique_ptr<SCLFileAcc>> SCLFileDialog::GetReplyFiles() const {
  std::vector<std::unique_ptr<SCLFileAcc>> files;
  NavReplyRecord reply;
  if (NavDialogGetReply(dialog_.get(), reply) != kNoErr || !reply.valid_record) return files;
  for (const AEKeyDesc& item : reply.selection.items) {
    auto file = SCLNew<SCLFileAcc>();
    if (file->SetAEDesc(item.desc) == kNoErr) files.push_back(std::move(file));
  }
  return files;
}

// Of a save, the folder and the name that was typed.
std::unique_ptr<SCLFileAcc> SCLFileDialog::GetReplyFile() const {
  NavReplyRecord reply;
  if (NavDialogGetReply(dialog_.get(), reply) != kNoErr || !reply.valid_record ||
      reply.selection.items.empty()) {
    return nullptr;
  }
  auto file = SCLNew<SCLFileAcc>();
  if (file->SetAEDesc(reply.selection.items.front().desc) != kNoErr) return nullptr;
  if (reply.save_file_name.empty()) return file;
  auto child = SCLNew<SCLFileAcc>();
  return child->SetChild(*file, reply.save_file_name) == kNoErr ? std::move(child) : nullptr;
}

NavEventProc SCLFileDialog::GetEventProc() {
  return [this](NavEventCallbackMessage selector, NavCBRec& record) {
    SCLNavMessage message;
    message.Set(this, selector, record);
    HandleMessage(message);
  };
}

bool SCLFileDialog::HandleMessage(SCLMessage& message) {
  if (Inherited::HandleMessage(message)) return true;
  auto* callback = SCLCast<SCLNavMessage>(&message);
  return callback && HandleNavEvent(*callback);
}

bool SCLFileDialog::HandleNavEvent(SCLNavMessage& message) {
  NavCBRec& record = *message.GetCallbackRecord();
  switch (message.GetWhat()) {
    case kNavCBEvent:
      return custom_view_ && record.event && HandleCustomAreaEvent(*record.event);
    case kNavCBCustomize:
      Customize(record);
      return true;
    case kNavCBStart:
      Start(record);
      return true;
    case kNavCBTerminate:
      Terminate(record);
      return true;
    case kNavCBAdjustRect:
      AdjustRect(record);
      return true;
    default:
      return false;
  }
}

bool SCLFileDialog::HandleCustomAreaEvent(const EventRecord& event) {
  if (SCLApplication* application = SCLApplication::Get()) {
    application->SendIdleMessages();
    SCLControl::IdleAll();
    application->AdjustCursor(event);
  }
  SCLEventMessage message(this, event);
  return HandleEventMessage(message);
}

bool SCLFileDialog::HandleEventMessage(SCLEventMessage& message) {
  if (!custom_window_) return false;
  return message.GetEventRecord().what == kMouseDown
             ? custom_window_->GetRootView()->HandleMouseDownEvent(message)
             : custom_window_->DispatchMessage(message);
}

void SCLFileDialog::Customize(NavCBRec& record) {
  if (!custom_view_) return;
  Rect& area = record.custom_rect;
  if (area.right == 0 && area.bottom == 0) {
    SCLSize size = custom_view_->GetSize();
    custom_view_->GetPreferredSize(size);
    area = SCLRect{static_cast<float>(area.left), static_cast<float>(area.top), size.width,
                   size.height}
               .ToQDRect();
  } else if (!custom_window_) {
    CreateCustomView(record);
  }
}

void SCLFileDialog::CreateCustomView(const NavCBRec& record) {
  custom_window_ =
      std::make_unique<SCLWindowProxy>(record.window, record.custom_rect, std::move(resting_view_));
}

void SCLFileDialog::Start(NavCBRec& record) {
  FSRef folder;
  if (default_location_ && default_location_->GetFSRef(folder) == kNoErr) {
    const AEDesc location = AECreateValueDesc(kTypeFSRef, folder);
    NavCustomControl(record.context, kNavCtlSetLocation, &location);
  }
  AdjustRect(record);
}

// The dialog's window goes with the run, so the view leaves it now.
void SCLFileDialog::Terminate(NavCBRec&) {
  if (custom_window_ && custom_view_) resting_view_ = custom_view_->RemoveFromParent();
  custom_window_.reset();
}

void SCLFileDialog::AdjustRect(NavCBRec& record) {
  if (custom_window_) custom_window_->SetProxyFrame(record.custom_rect);
}

void SCLOpenFileDialog::Setup(const SCLWString& message, std::span<const OSType> types) {
  SetMessage(message);
  SetFileTypes(types);
  SetOptionFlags(kNavSupportPackages | kNavAllowOpenPackages |
                 (types.empty() ? kNavAllFilesInPopup : kNavSelectAllReadableItem));
}

std::unique_ptr<SCLFileAcc> SCLOpenFileDialog::ChooseFile(const SCLWString& message,
                                                          std::span<const OSType> types) {
  Setup(message, types);
  ClearOptionFlags(kNavAllowMultipleFiles);
  return Run() ? GetReplyFile() : nullptr;
}

OSStatus SCLOpenFileDialog::CreateNavDialog(NavDialogRef& dialog) {
  return NavCreateGetFileDialog(GetOptions(), GetFileTypes(), GetEventProc(), preview_proc_,
                                filter_proc_, dialog);
}

std::unique_ptr<SCLFileAcc> SCLSaveAsFileDialog::ChooseSaveFile(const SCLWString& prompt,
                                                                const SCLWString& name) {
  SetMessage(prompt);
  SetSaveFileName(name);
  return Run() ? GetReplyFile() : nullptr;
}

OSStatus SCLSaveAsFileDialog::CreateNavDialog(NavDialogRef& dialog) {
  preserves_extension ? SetOptionFlags(kNavPreserveSaveFileExtension)
                      : ClearOptionFlags(kNavPreserveSaveFileExtension);
  return NavCreatePutFileDialog(GetOptions(), file_type, creator, GetEventProc(), dialog);
}

std::unique_ptr<SCLFileAcc> SCLChooseFolderDialog::ChooseFolder(const SCLWString& prompt) {
  SetMessage(prompt);
  ClearOptionFlags(kNavAllowMultipleFiles);
  return Run() ? GetReplyFile() : nullptr;
}

OSStatus SCLChooseFolderDialog::CreateNavDialog(NavDialogRef& dialog) {
  return NavCreateChooseFolderDialog(GetOptions(), GetEventProc(), filter_proc_, dialog);
}
