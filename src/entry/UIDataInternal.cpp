/*
 * Runs the open, folder and save dialogs, either the system's own or the managed one inside the
 * application. A Create call picks the kind, the setters store texts and a starting place, and
 * ExecuteDialog then takes the object from created through running to finished. While it runs,
 * questions and commands go to the managed module or to the Platform functions, depending on one
 * file dialog mode shared by the whole process. Results can be read only once the run is finished.
 */
#include "entry/UIDataInternal.h"

#include <algorithm>

#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "platform/system/Global.h"
#include "projects/CUIQSettings.h"

namespace ostrel::ktl {

namespace {

using q::QString;

constexpr int32_t kPreferenceManagedAllowed = 3;
constexpr const char* kShowSystemDialogKey = "showSystemDialog";

// Hands out a reference, so that GetFileDialogMode and FileDialogModeScope work on the same value.
// It starts in system mode.
int32_t& FileDialogMode() {
  return platform::Global<int32_t, platform::kKeptForEver, struct FileDialogModeTag>(
      [] { return int32_t(kSystemFileMode); });
}

}  // namespace

int32_t GetFileDialogMode() { return FileDialogMode(); }

FileDialogModeScope::FileDialogModeScope(int32_t mode) : mode_(FileDialogMode(), mode) {}

UIDataInternal::UIDataInternal(bool system_only) : system_only_(system_only) {
  managed_allowed_ = q::GlobalSession().GetPreferenceState() == kPreferenceManagedAllowed;
  // The setting counts as true when it is absent, so the system dialog is what comes up first.
  // Only a stored false, with managed files allowed and system_only not set, starts the managed
  // one.
  const bool show_system =
      CUIQUtilities::GetUIBoolSetting(QString::NewString(kShowSystemDialogKey), true);
  start_managed_ = !system_only_ && managed_allowed_ && !show_system;
  // Does not depend on the setting: a user who starts in the system dialog may still switch.
  may_switch_ = !system_only_ && managed_allowed_;
}

UIDataInternal::~UIDataInternal() = default;

// The handle has to come from new. Null does nothing.
void UIDataInternal::Destroy(UIDataInternal* handle) { delete handle; }

// Removes one delimiter at most. With "/" as the delimiter, "/a/b/" becomes "/a/b" and "/" becomes
// an empty text.
void UIDataInternal::StripTrailingDelimiter(FileSpec& spec) {
  const String path = spec.GetFullName();
  // The text alone decides: the core's answers on its emptiness and its length need not agree.
  const std::u16string_view text = path.View();
  if (text.empty() || text.back() != FileSpec::GetDelimiter()) return;
  spec.SetFullName(String(text.substr(0, text.size() - 1)), gen::kPathKindPOSIX);
}

CUIFileDialogModule* UIDataInternal::GetFileDialogModule() { return module_; }

// Only records what to show; the dialog itself is prepared in ExecuteDialog.
int32_t UIDataInternal::CreateOpenDialog(bool allow_multiple) {
  kind_ = kOpen;
  allow_multiple_ = allow_multiple;
  return kSuccess;
}

int32_t UIDataInternal::CreateOpenFolderDialog(bool allow_multiple) {
  kind_ = kChooseFolder;
  allow_multiple_ = allow_multiple;
  return kSuccess;
}

int32_t UIDataInternal::CreateSaveDialog(const String& name, arm::ARMMonitor* monitor) {
  kind_ = kSave;
  // SetFileName stores the name only while the object is newly created. An empty name is skipped,
  // so file_name_set_ is not set for it.
  if (!name.Empty()) SetFileName(name);
  if (monitor) replica_monitor_ = std::make_unique<CARMReplicaMonitor>(monitor);
  return kSuccess;
}

int32_t UIDataInternal::CreateDocumentSaveDialog(const String& name, const q::QDocument& document) {
  kind_ = kSave;
  if (!name.Empty()) SetFileName(name);
  document_ = document ? std::make_unique<q::QDocument>(document) : nullptr;
  return kSuccess;
}

// Clears what an earlier run left behind, since the same object may be run again. The file name
// stays, as it is handed to the next run.
void UIDataInternal::ResetResults() {
  open_results_.clear();
  result_cursor_ = 0;
  save_folder_.SetFullName(String(u""), gen::kPathKindPOSIX);
  comment_.Assign(u"");
  replacing_ = false;
  // A type chosen in an earlier run is no answer for this one.
  type_menu_result_ = 0;
  managed_used_ = false;
  back_to_system_ = false;
  result_from_managed_ = false;
  chosen_ = false;
  // Each run opens where the user last left a dialog of its kind.
  position_pending_ = true;
}

// Turns the end of a run into stored results. A cancelled or failed run returns its status
// unchanged and leaves chosen_ false, which GetSaveResult uses to tell a cancelled run from a lost
// folder name.
int32_t UIDataInternal::TakeResults(int32_t run_status) {
  if (run_status != kSuccess) return run_status;
  int32_t status = kFailed;
  // The system dialog has to be asked for its results now, because ExecuteDialog disposes of it
  // soon after.
  if (!result_from_managed_) {
    status = IsOpenKind() ? PlatformCollectOpenResults() : PlatformCollectSaveResult();
  } else if (IsOpenKind()) {
    // The cursor counts from 1, and 0 means that there is nothing to read.
    result_cursor_ = 1;
    status = open_results_.empty() ? kFailed : kSuccess;
  } else {
    status = file_name_.Empty() ? kFailed : kSuccess;
  }
  // An item or folder that the core could not hold has no name, which the host would read as the
  // root folder.
  const auto unnamed = [](const FileSpec& spec) { return spec.GetFullName().View().empty(); };
  // One nameless item fails the whole run: of three chosen files with one empty path, none is
  // reported as a success. A save needs both a folder and a file name.
  if (status == kSuccess && (IsOpenKind() ? std::ranges::any_of(open_results_, unnamed)
                                          : unnamed(save_folder_) || file_name_.View().empty())) {
    return kFailed;
  }
  chosen_ = status == kSuccess;
  return status;
}

int32_t UIDataInternal::ExecuteDialog() {
  // A host callback must not start its own dialog over again.
  if (IsRunning()) return kWrongState;
  LoadWindowPosition();
  // A failure here returns before the state and the earlier results are touched.
  if (const int32_t prepared = PlatformPrepareDialog(); prepared != kSuccess) return prepared;
  ResetResults();
  state_ = kRunning;

  int32_t status = kFailed;
  try {
    status = TakeResults(PlatformRunDialog(file_name_));
  } catch (...) {
    // Without this the object would count as running for ever and refuse every later run. The
    // dialog is released before the exception goes on to the caller.
    state_ = kFinished;
    PlatformDisposeDialog();
    throw;
  }
  state_ = kFinished;
  // Done before the dialog is disposed of, while its window can still be asked.
  SaveWindowPosition();
  PlatformDisposeDialog();
  // Remembers which dialog was used for the next object's constructor, even after a cancelled run.
  // A run that used the managed dialog stores "false", so the next one starts there.
  if (managed_allowed_ && !system_only_) {
    CUIQUtilities::SetUISetting(QString::NewString(kShowSystemDialogKey),
                                QString::NewString(managed_used_ ? "false" : "true"));
  }
  if (status != kSuccess) return status;
  // A choice to open in the browser returns 1, so a caller that tests only for kSuccess would miss
  // it.
  return open_in_browser_ ? 1 : kSuccess;
}

// Each call hands out one item and moves on. With two results the cursor goes 1, 2, 3, and the
// third call answers kNoMoreItems.
int32_t UIDataInternal::GetNextOpenResult(FileSpec& folder, String& name) {
  if (state_ != kFinished) return kWrongState;
  if (result_cursor_ < 1 || result_cursor_ > static_cast<int32_t>(open_results_.size())) {
    return kNoMoreItems;
  }
  // The cursor does not move on a failure, so the next call meets the same item again.
  if (!SplitResultSpec(open_results_[result_cursor_ - 1], folder, name)) return kFailed;
  ++result_cursor_;
  return kSuccess;
}

int32_t UIDataInternal::GetResultCount() {
  if (state_ != kFinished || !IsOpenKind()) return 0;
  return static_cast<int32_t>(open_results_.size());
}

// The comment and the two flags are optional and may be null. The folder can already be filled in
// when kFailed is returned for the name, so callers have to go by the status.
int32_t UIDataInternal::GetSaveResult(FileSpec& folder, String& name, String* comment,
                                      bool* replacing, bool* alternate) {
  if (state_ != kFinished) return kWrongState;
  // No folder after a cancelled run. Otherwise read back, since the host would take an empty text
  // for the root folder, or a stale name for the chosen one.
  const String saved_in = save_folder_.GetFullName();
  if (saved_in.View().empty()) {
    if (chosen_) return kFailed;
    folder.SetFullName(String(u""), gen::kPathKindPOSIX);
  } else if (!SetResultFolder(folder, saved_in.View())) {
    return kFailed;
  }
  name.Assign(file_name_);
  if (name.View() != file_name_.View()) return kFailed;
  if (comment) comment->Assign(comment_);
  if (replacing) *replacing = replacing_;
  if (alternate) *alternate = alternate_;
  return kSuccess;
}

bool UIDataInternal::ResultFromManagedDialog() { return result_from_managed_; }

bool UIDataInternal::ResultOpenInBrowser() { return open_in_browser_; }

// Ignored once the dialog has been run. The flag tells a text that was set to empty from one that
// was never set; the three setters below work the same way.
void UIDataInternal::SetPromptMessage(const String& text) {
  if (state_ != kCreated) return;
  prompt_.Assign(text);
  prompt_set_ = true;
}

void UIDataInternal::SetDialogTitle(const String& text) {
  if (state_ != kCreated) return;
  title_.Assign(text);
  title_set_ = true;
}

void UIDataInternal::SetActionButtonTitle(const String& text) {
  if (state_ != kCreated) return;
  action_title_.Assign(text);
  action_title_set_ = true;
}

void UIDataInternal::SetCancelButtonTitle(const String& text) {
  if (state_ != kCreated) return;
  cancel_title_.Assign(text);
  cancel_title_set_ = true;
}

bool UIDataInternal::IsManagedFileMode() { return GetFileDialogMode() == kManagedFileMode; }

// Null in system mode even if a module exists, and callers take null as the sign to use the
// Platform functions. The answer can change during a run, so it is asked anew in each call.
CUIFileDialogModule* UIDataInternal::ManagedModule() {
  return IsManagedFileMode() ? module_ : nullptr;
}

int32_t UIDataInternal::GetSelectionCount() {
  if (!IsRunning() || !IsOpenKind()) return 0;
  return (ManagedModule() ? ManagedModule()->GetSelectionCount() : PlatformGetSelectionCount());
}

int32_t UIDataInternal::GetFirstSelection(FileSpec& folder, String& name) {
  if (!IsRunning()) return kWrongState;
  CUIFileDialogModule* module = ManagedModule();
  const int32_t status =
      module ? module->GetFirstSelectedFile(folder, name) : PlatformGetFirstSelection(folder, name);
  // Only a success has filled the folder in. Both dialogs' answers are brought to the same form
  // here, without a delimiter at the end.
  if (status == kSuccess) StripTrailingDelimiter(folder);
  return status;
}

int32_t UIDataInternal::GetNextSelection(FileSpec& folder, String& name) {
  if (!IsRunning()) return kWrongState;
  CUIFileDialogModule* module = ManagedModule();
  const int32_t status =
      module ? module->GetNextSelectedFile(folder, name) : PlatformGetNextSelection(folder, name);
  if (status == kSuccess) StripTrailingDelimiter(folder);
  return status;
}

int32_t UIDataInternal::SetSelection(const FileSpec& folder, const String& name) {
  if (!IsRunning()) return kWrongState;
  CUIFileDialogModule* module = ManagedModule();
  return module ? module->SetLocationAndSelectFile(folder, name)
                : PlatformSetSelection(folder, name);
}

int32_t UIDataInternal::GetLocation(FileSpec& folder) {
  if (!IsRunning()) return kWrongState;
  const int32_t status =
      (ManagedModule() ? ManagedModule()->GetTargetFileSpec(folder) : PlatformGetLocation(folder));
  if (status == kSuccess) StripTrailingDelimiter(folder);
  return status;
}

// Before the run the folder is only remembered; during the run the visible dialog moves there at
// once. After the run it is refused.
int32_t UIDataInternal::SetLocation(const FileSpec& folder) {
  switch (state_) {
    case kCreated:
      initial_location_.SetFullName(folder.GetFullName(), gen::kPathKindPOSIX);
      initial_location_set_ = true;
      return kSuccess;
    case kRunning:
      return (ManagedModule() ? ManagedModule()->SetLocationFromPath(folder)
                              : PlatformSetLocation(folder));
    default:
      return kWrongState;
  }
}

void UIDataInternal::Redraw() {
  if (!IsRunning()) return;
  if (ManagedModule()) {
    ManagedModule()->PostRefresh();
  } else {
    PlatformRedraw();
  }
}

int32_t UIDataInternal::SelectTypeMenu(OSType type) {
  if (!IsRunning()) return kWrongState;
  return (ManagedModule() ? ManagedModule()->SetFormatIndex(type) : PlatformSelectTypeMenu(type));
}

// After the run this is the stored type, which ResetResults sets to 0 at the start; during the run
// the visible dialog is asked.
OSType UIDataInternal::GetTypeMenuResult() {
  switch (state_) {
    case kFinished:
      return type_menu_result_;
    case kRunning:
      return (ManagedModule() ? ManagedModule()->GetFormatIndex() : PlatformGetTypeMenuResult());
    default:
      return kWrongState;
  }
}

void UIDataInternal::GetFileName(String& name) {
  if (!IsRunning()) return;
  if (ManagedModule()) {
    ManagedModule()->GetFileName(name);
  } else {
    PlatformGetFileName(name);
  }
}

// During a run the name goes to the dialog and file_name_ is left alone. After the run the call
// does nothing, so the result cannot be overwritten.
void UIDataInternal::SetFileName(const String& name) {
  if (state_ == kCreated) {
    file_name_.Assign(name);
    file_name_set_ = true;
  } else if (IsRunning()) {
    if (ManagedModule()) {
      ManagedModule()->SetFileName(name);
    } else {
      PlatformSetFileName(name);
    }
  }
}

void UIDataInternal::SelectFileName(int16_t start, int16_t end) {
  if (!IsRunning()) return;
  if (ManagedModule()) {
    ManagedModule()->SelectFileNameRange(start, end);
  } else {
    PlatformSelectFileName(start, end);
  }
}

UIDataInternal::WindowRef UIDataInternal::GetDialogWindow() {
  if (!IsRunning()) return nullptr;
  return (ManagedModule() ? ManagedModule()->GetDialogWindowRef() : PlatformGetDialogWindow());
}

int32_t UIDataInternal::CancelDialog() {
  if (!IsRunning()) return kWrongState;
  if (ManagedModule()) {
    ManagedModule()->CancelDialog();
    return kSuccess;
  }
  return PlatformCancelDialog();
}

// Unlike the titles, the validator can still be exchanged while the dialog runs. It is always
// replaced together with its reference, so the two stay a pair.
void UIDataInternal::SetValidator(TessaryFileValidator validator, void* reference) {
  if (state_ == kFinished) return;
  validator_ = validator;
  validator_reference_ = reference;
}

void* UIDataInternal::GetDialogRef() { return this; }

void UIDataInternal::ShowDialogWindow() { PlatformShowDialogWindow(); }

int32_t UIDataInternal::GetWindowPlacementFlags(WindowRef window, bool start) {
  return PlatformGetWindowPlacementFlags(window, start);
}

void UIDataInternal::PositionDialogWindow(bool start) { PlatformPositionDialogWindow(start); }

int32_t UIDataInternal::RunInManagedFileMode(const Rect& rect) {
  // Must be in place before the managed dialog runs, since ManagedModule answers null in system
  // mode and calls made meanwhile would go to the system dialog.
  const FileDialogModeScope managed(kManagedFileMode);
  // Set before the run, so even a cancelled managed dialog is remembered as the one used.
  managed_used_ = true;
  return RunManagedFileDialog(rect);
}

}  // namespace ostrel::ktl
