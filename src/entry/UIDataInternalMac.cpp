/*
 * Implements the system-dialog side of a file dialog: it stores the host's configuration, builds
 * creation options and callbacks from it, runs the dialog and converts the reply into file
 * specifications. Configuration is accepted before the run and refused afterwards. A run goes
 * through prepare, run, collect and dispose in that order, because collecting reads the reply that
 * running fills in and disposing clears it. Requests that arrive while no system dialog exists are
 * answered from, or stored in, fields of the object. Failures reported by the system go through
 * one helper, which records the code and yields the shared status 16000.
 */
#include "entry/UIDataInternalMac.h"

#include <algorithm>
#include <optional>

#include "client/strings/UIStrings.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/CatchAll.h"
#include "entry/LastError.h"
#include "entry/Lifecycle.h"
#include "platform/system/Files.h"
#include "platform/widgets/HostValues.h"
#include "platform/windows/Windows.h"

namespace ostrel::ktl {
namespace {

using platform::AEDesc;
using platform::FSRef;
using platform::kNoErr;
using platform::kTypeFSRef;
using platform::kTypeWildCard;

// A folder that the present user may read, or one that carries no access rights at all.
constexpr uint32_t kDirAccessBlank = 1U << 28;

// Callers test this before counting or reading items, so a descriptor of null type ends in their
// "nothing there" status.
bool HasData(const AEDesc& descriptor) { return descriptor.type != platform::kTypeNull; }

// A ref that equals a default-constructed one stands for "no file".
bool IsUsable(const FSRef& ref) { return ref.hidden != FSRef{}.hidden; }

// The item of an existing file or folder; nothing for a specification that names none.
std::optional<FSRef> RefOf(const UIDataInternal::FileSpec& spec) {
  const UIDataInternal::FileSpec copy(spec);
  if (copy.GetFullName().Empty()) return std::nullopt;
  // No status comes back from this call, so the comparison below is what detects a path without an
  // existing item.
  const FSRef ref = copy.GetFSRef();
  if (!IsUsable(ref)) return std::nullopt;
  return ref;
}

// The FSRef that a descriptor of a file holds, if it is one with data.
std::optional<FSRef> RefIn(const AEDesc& descriptor) {
  // The type is checked first so that the bytes of another kind of descriptor are not read as an
  // FSRef. Nothing is coerced here; a caller that wants coercion does it beforehand, as
  // PlatformGetLocation does.
  if (descriptor.type != kTypeFSRef || descriptor.data.empty()) return std::nullopt;
  return platform::AEGetDescValue<FSRef>(descriptor);
}

// Whether the specification made from an FSRef names anything.
bool Names(const UIDataInternal::FileSpec& spec) { return !spec.GetFullName().Empty(); }

std::u16string Chars(const UIDataInternal::String& text) { return std::u16string(text.View()); }

}  // namespace

// The handle is written after construction has succeeded, so an exception leaves the caller's
// variable as it was.
int32_t UIDataInternal::Create(UIDataInternal** handle, bool system_only) {
  if (!handle) return kMissingArgument;
  return CatchAll(kFailed, [&] {
    *handle = new UIDataInternalMac(system_only);
    return kSuccess;
  });
}

UIDataInternalMac::UIDataInternalMac(bool system_only) : UIDataInternal(system_only) {}

// PlatformDisposeDialog sets the reference to null, so this releases a dialog only when a run left
// one behind, and not a second time.
UIDataInternalMac::~UIDataInternalMac() {
  if (dialog_) platform::NavDialogDispose(dialog_);
}

int16_t UIDataInternalMac::GetButtonWidth() {
  // The clamp also keeps the narrowing cast in range: a width of 40000 becomes 2000 instead of
  // wrapping to a negative number.
  return static_cast<int16_t>(std::clamp<int32_t>(GetSystemButtonWidth(), 0, 2000));
}

// Keeps the system's own code as the last error and returns 16000, so that callers can report and
// leave in one statement.
int32_t UIDataInternalMac::SystemError(int32_t error) {
  SetLastError(kErrorSystemDialog, error);
  return kSystemError;
}

// Configuration

void UIDataInternalMac::SetParentWindow(WindowRef window) {
  if (GetState() == kCreated) StoreParentWindow(window);
}

void UIDataInternalMac::SetEventFilter(NavEventUPP procedure, void* reference) {
  if (GetState() != kCreated) return;
  host_event_ = procedure;
  // One reference serves the event, filter and preview procedures; whichever of the three setters
  // is called last decides it for all of them.
  callback_reference_ = reference;
}

void UIDataInternalMac::SetObjectFilter(NavTypeListHandle types, NavObjectFilterUPP procedure,
                                        void* reference) {
  if (GetState() != kCreated) return;
  type_list_.clear();
  // A null list and an empty one are told apart here, although both leave the stored types empty.
  has_type_list_ = types != nullptr;
  if (types && types->osType) {
    // The types are copied, so the host's list need not outlive this call. A negative count is
    // treated as zero: -3 gives an empty range rather than an end before the start.
    type_list_.assign(types->osType, types->osType + std::max<int16_t>(types->osTypeCount, 0));
  }
  host_filter_ = procedure;
  callback_reference_ = reference;
}

void UIDataInternalMac::SetPreviewProc(NavPreviewUPP procedure, void* reference) {
  if (GetState() != kCreated) return;
  host_preview_ = procedure;
  callback_reference_ = reference;
}

void UIDataInternalMac::SetTypeMenu(bool show_popup, const NavMenuItemArray* extension,
                                    OSType file_type, OSType file_creator,
                                    bool all_files_in_popup) {
  if (GetState() != kCreated) return;
  SetHasTypeMenu(true);
  show_type_popup_ = show_popup;
  popup_extension_ = extension ? extension->items : std::vector<platform::NavMenuItemSpec>{};
  file_type_ = file_type;
  file_creator_ = file_creator;
  // A save dialog leaves the field as it was, so the kind must be settled before this is called.
  if (GetKind() == kOpen || GetKind() == kChooseFolder) all_files_in_popup_ = all_files_in_popup;
}

void UIDataInternalMac::SetDialogOptions(uint32_t flags) {
  if (GetState() != kCreated) return;
  SetHasDialogOptions(true);
  // These replace the system's default flags as a whole; FillCreationOptions then still forces the
  // bits that have settings of their own.
  option_flags_ = flags;
}

void UIDataInternalMac::SetReplyRecord_Deprecated(::NavReplyRecord* reply) {
  // Only the pointer is kept, so the host's record must stay alive until the run has ended, when
  // the reply is written into it.
  if (GetState() == kCreated) host_reply_ = reply;
}

int32_t UIDataInternalMac::AppendDialogItems(int16_t item_list_id) {
  if (GetState() != kCreated) return kWrongState;
  item_list_id_ = item_list_id;
  return kSuccess;
}

// Requests while it runs

::NavDialogRef UIDataInternalMac::GetNavDialogRef() {
  return GetState() == kRunning ? reinterpret_cast<::NavDialogRef>(dialog_) : nullptr;
}

void UIDataInternalMac::MakeCustomRectRequest(const Rect& rect) {
  // The managed dialog asks as well when the run started there, with no area agreed yet.
  if (GetState() == kRunning) custom_area_ = rect;
}

void UIDataInternalMac::GetCustomRect(Rect& rect) {
  // The caller's rectangle stays unchanged outside a run, and also in managed mode when no module
  // is present.
  if (GetState() != kRunning) return;
  if (IsManagedFileMode()) {
    if (CUIFileDialogModule* module = GetFileDialogModule()) rect = module->GetCustomRect();
  } else {
    rect = custom_area_;
  }
}

int16_t UIDataInternalMac::GetFirstControlID() {
  return IsManagedFileMode() ? 1 : first_control_id_;
}

::NavUserAction UIDataInternalMac::GetUserAction() {
  // The action is withheld until the dialog is finished, even though PlatformRunDialog stores it
  // slightly earlier.
  if (GetState() != kFinished) return ::kNavUserActionNone;
  return user_action_;
}

// A run

int32_t UIDataInternalMac::PlatformPrepareDialog() {
  // Clears what an earlier run left, so that it can't leak into this one. The value -1 means "no
  // control" or "no selection being walked". The host's procedures, flags and reply record are
  // configuration and stay.
  reply_ = {};
  callback_failed_ = false;
  first_control_id_ = last_control_id_ = -1;
  switch_button_ = main_focus_ = nullptr;
  switch_requested_ = returned_from_managed_ = began_managed_ = false;
  pending_location_.reset();
  pending_type_ = false;
  selection_ = {};
  selection_cursor_ = -1;
  chosen_save_name_ = String();
  FillCreationOptions();
  MakeCallbacks();
  return kSuccess;
}

void UIDataInternalMac::FillCreationOptions() {
  using platform::kNavAllFilesInPopup;
  using platform::kNavAllowMultipleFiles;
  using platform::kNavNoTypePopup;
  platform::NavDialogCreationOptions& options = creation_options_;
  // Order matters: defaults come first, the host's flags replace them, and the specific settings
  // below then override single bits.
  options = platform::NavGetDefaultDialogCreationOptions();
  if (HasDialogOptions()) options.option_flags = option_flags_;
  if (AllowsMultiple()) {
    options.option_flags |= kNavAllowMultipleFiles;
  } else {
    // The bit is cleared as well as set, so host flags that include multiple selection can't
    // enable it for a dialog created for one item.
    options.option_flags &= ~kNavAllowMultipleFiles;
  }
  if (HasTitle()) options.window_title = Chars(GetTitle());
  if (HasPrompt()) options.message = Chars(GetPrompt());
  if (HasFileName()) options.save_file_name = Chars(FileNameField());
  // No start folder is passed through the options, not even when the host has set an initial
  // location.
  options.location = std::nullopt;
  options.client_name = GetClientName();
  if (HasActionButtonTitle()) options.action_button_label = Chars(GetActionButtonTitle());
  if (HasCancelButtonTitle()) options.cancel_button_label = Chars(GetCancelButtonTitle());
  options.parent_window = GetParentWindow();
  // Without a type menu from the host, both popup bits stay as the defaults or the host's flags
  // left them.
  if (!HasTypeMenu()) return;
  options.popup_extension = popup_extension_;
  if (show_type_popup_) {
    options.option_flags &= ~kNavNoTypePopup;
  } else {
    options.option_flags |= kNavNoTypePopup;
  }
  // Independent of the bit above: with the popup hidden and all files wanted, both kNavNoTypePopup
  // and kNavAllFilesInPopup end up set.
  if (all_files_in_popup_) {
    options.option_flags |= kNavAllFilesInPopup;
  } else {
    options.option_flags &= ~kNavAllFilesInPopup;
  }
}

void UIDataInternalMac::MakeCallbacks() {
  // The callbacks capture this object, so it must outlive the dialog that holds them.
  event_proc_ = [this](platform::NavEventCallbackMessage selector, platform::NavCBRec& parameters) {
    Contain([&] { HandleNavEvent(selector, parameters); });
  };
  // Reset first, so that a run without a host filter doesn't inherit the callback of an earlier
  // one.
  filter_proc_ = nullptr;
  if (host_filter_) {
    filter_proc_ = [this](const AEDesc& item, const platform::NavFileOrFolderInfo& info,
                          platform::NavFilterModes mode) {
      // The fallback if the host's filter doesn't deliver an answer: the item stays visible.
      bool listed = true;
      Contain([&] { listed = InvokeHostObjectFilter(item, info, mode); });
      return listed;
    };
  }
  preview_proc_ = nullptr;
  // Only the open dialog's creation call takes a preview procedure, so none is made for the other
  // kinds.
  if (GetKind() == kOpen && host_preview_) {
    preview_proc_ = [this](platform::NavCBRec& parameters) {
      // Without an answer from the host, the preview counts as not drawn.
      bool drawn = false;
      Contain([&] { drawn = InvokeHostPreview(parameters); });
      return drawn;
    };
  }
}

platform::OSStatus UIDataInternalMac::CreateNavDialog(const String& file_name) {
  using namespace platform;
  switch (GetKind()) {
    case kChooseFolder:
      return NavCreateChooseFolderDialog(creation_options_, event_proc_, filter_proc_, dialog_);
    case kSave:
      // The name given for this run replaces the one that FillCreationOptions copied from the
      // configuration.
      creation_options_.save_file_name = Chars(file_name);
      return NavCreatePutFileDialog(creation_options_, file_type_, file_creator_, event_proc_,
                                    dialog_);
    default:
      // The type list reaches this kind alone; a folder dialog is limited by the filter procedure
      // only.
      return NavCreateGetFileDialog(creation_options_,
                                    has_type_list_ ? type_list_ : platform::NavTypeList{},
                                    event_proc_, preview_proc_, filter_proc_, dialog_);
  }
}

int32_t UIDataInternalMac::PlatformRunDialog(String& file_name) {
  using namespace platform;
  // Remembered before any dialog opens, since the run can change which window is active.
  const WindowRef active = ActiveNonFloatingWindow();
  if (StartsManaged()) {
    // An empty result means that the managed dialog did not settle the run, which then goes on
    // with the system dialog.
    if (const std::optional<int32_t> status = RunManagedFirst()) return *status;
  }
  OSStatus error = CreateNavDialog(file_name);
  if (error != kNoErr) {
    // Makes sure that neither disposal nor the live operations use a reference from a failed
    // creation.
    dialog_ = nullptr;
    return SystemError(error);
  }

  error = NavDialogRun(dialog_);
  // Done before the error check, so a failed run restores the window too. The window may have been
  // closed meanwhile, hence the validity test.
  if (active && IsValidWindowPtr(active)) {
    if (!IsWindowActive(active)) ActivateWindow(active, true);
    if (FrontNonFloatingWindow() != active) SelectWindow(active);
  }
  if (error != kNoErr) return SystemError(error);

  user_action_ = static_cast<::NavUserAction>(NavDialogGetUserAction(dialog_));
  // A failed callback outweighs what the user chose, even a confirmation.
  if (callback_failed_) return kFailed;
  if (user_action_ == ::kNavUserActionNone || user_action_ == ::kNavUserActionCancel) {
    // The host's own record, too, no longer holds a reply, though it may still hold a selection
    // for the host to dispose of.
    reply_.valid_record = false;
    if (host_reply_) host_reply_->validRecord = 0;
    if (user_action_ == ::kNavUserActionNone) return kFailed;
    // A cancelled system dialog still counts as success when the result is marked as coming from
    // the managed dialog.
    return ResultFromManagedDialog() ? kSuccess : kCancelled;
  }
  // The user confirmed in the system dialog, so an earlier mark for the managed one no longer
  // applies.
  SetResultFromManaged(false);
  error = NavDialogGetReply(dialog_, reply_);
  if (error != kNoErr) return SystemError(error);
  if (!reply_.valid_record) return kFailed;
  FillHostReply();
  // The name must be read while the dialog exists; PlatformCollectSaveResult uses this copy later.
  if (GetKind() == kSave) PlatformGetFileName(chosen_save_name_);
  return kSuccess;
}

// Runs after the reply has proved valid, so the host's record is marked valid here; the cancelled
// path clears that mark itself.
void UIDataInternalMac::FillHostReply() {
  if (!host_reply_) return;
  host_reply_->validRecord = reply_.valid_record;
  host_reply_->replacing = reply_.replacing;
  host_reply_->selection = platform::NewHostDescriptor(reply_.selection);
}

void UIDataInternalMac::PlatformDisposeDialog() {
  reply_ = {};
  selection_ = {};
  // The field is null before the disposal call begins, so a request made during it finds no
  // dialog, and a repeated call does nothing.
  if (dialog_) platform::NavDialogDispose(std::exchange(dialog_, nullptr));
}

int32_t UIDataInternalMac::PlatformCollectOpenResults() {
  using namespace platform;
  const AEDesc& selection = reply_.selection;
  if (!HasData(selection)) return kFailed;
  const int32_t count = AECountItems(selection);
  std::vector<FileSpec>& results = OpenResults();
  results.clear();
  int32_t pending = kNoErr;
  // Descriptor lists count from 1. The first error stops the loop, but what was collected so far
  // stays in the results.
  for (int32_t index = 1; index <= count && pending == kNoErr; ++index) {
    AEDesc item;
    const OSErr error = AEGetNthDesc(selection, index, kTypeWildCard, item);
    if (error != kNoErr) {
      pending = error;
      break;
    }
    const std::optional<FSRef> ref = RefIn(item);
    // An item that is not a file reference is skipped without an error: of three items with such a
    // one in the middle, two results remain.
    if (!ref) continue;
    FileSpec spec(*ref);
    if (!Names(spec)) {
      pending = kBadFileReference;
      break;
    }
    results.push_back(std::move(spec));
  }
  // The value -1 is already this class's "no usable result", so it is passed on as that and not
  // recorded as a system error.
  if (pending == -1) return kFailed;
  // Tested before the pending error, so the position of the failure decides the status: an error
  // at the first of three items gives -1, while one at the second, after a good first, gives
  // 16000.
  if (results.empty()) return kFailed;
  if (pending != kNoErr) return SystemError(pending);
  SetResultCursor(1);
  return kSuccess;
}

// Stricter than collecting open results: the reply must hold exactly one file reference, the
// folder, and the name comes from the copy taken at the end of the run.
int32_t UIDataInternalMac::PlatformCollectSaveResult() {
  using namespace platform;
  const AEDesc& selection = reply_.selection;
  if (!HasData(selection)) return kFailed;
  // The folder to save in, and only that: anything else leaves no usable result.
  if (AECountItems(selection) != 1) return kFailed;
  AEDesc item;
  const OSErr error = AEGetNthDesc(selection, 1, kTypeWildCard, item);
  if (error == -1) return kFailed;
  if (error != kNoErr) return SystemError(error);
  const std::optional<FSRef> ref = RefIn(item);
  if (!ref) return kFailed;
  const FileSpec folder(*ref);
  if (!Names(folder)) return SystemError(kBadFileReference);
  SaveFolder().SetFullName(folder.GetFullName());
  FileNameField() = chosen_save_name_;
  // A name that the core did not copy would be the one proposed, not the one chosen.
  if (FileNameField().View() != chosen_save_name_.View()) return kFailed;
  SetReplacing(reply_.replacing);
  return kSuccess;
}

// The live system dialog

OSType UIDataInternalMac::PlatformGetTypeMenuResult() { return GetStoredTypeMenuResult(); }

int32_t UIDataInternalMac::PlatformSelectTypeMenu(OSType type) {
  using namespace platform;
  // With no dialog yet, the choice is stored and marked as pending, and the caller gets success.
  if (!dialog_) {
    SetStoredTypeMenuResult(type);
    pending_type_ = true;
    return kSuccess;
  }
  OSStatus error = kNoErr;
  // "All documents" is a built-in entry of the menu, selected by its own control call, not a
  // custom type.
  if ((GetKind() == kOpen || GetKind() == kChooseFolder) && type == kAllDocuments) {
    const NavPopupMenuItem all = NavPopupMenuItem::kAllFiles;
    error = NavCustomControl(dialog_, kNavCtlSelectAllType, &all);
  } else {
    // The creator is filled in just for the save dialog's own file type; any other type is looked
    // up with creator 0.
    const bool own_type = GetKind() == kSave && HasTypeMenu() && type == file_type_;
    const platform::NavMenuItemSpec item = {.menu_creator = own_type ? file_creator_ : 0,
                                            .menu_type = type};
    error = NavCustomControl(dialog_, kNavCtlSelectCustomType, &item);
  }
  // Stored on success alone, so a refused selection leaves the previous choice as the result.
  if (error == kNoErr) SetStoredTypeMenuResult(type);
  if (const WindowRef window = GetNavDialogWindow()) {
    InvalWindowRect(window, GetWindowPortBounds(window));
  }
  return error == kNoErr ? kSuccess : SystemError(error);
}

int32_t UIDataInternalMac::PlatformGetSelectionCount() {
  using namespace platform;
  // A local descriptor is used so that counting doesn't disturb a walk through the selection. A
  // failed query counts as zero items.
  AEDesc items;
  if (NavCustomControl(dialog_, kNavCtlGetSelection, &items) != kNoErr) return 0;
  return HasData(items) ? AECountItems(items) : 0;
}

// Takes a snapshot of the selection, which PlatformGetNextSelection then walks; later changes by
// the user don't show until this is called again.
int32_t UIDataInternalMac::PlatformGetFirstSelection(FileSpec& folder, String& name) {
  using namespace platform;
  selection_ = {};
  const OSStatus error = NavCustomControl(dialog_, kNavCtlGetSelection, &selection_);
  if (error != kNoErr) return SystemError(error);
  if (!HasData(selection_) || AECountItems(selection_) < 1) {
    selection_cursor_ = -1;
    return kNoMoreItems;
  }
  selection_cursor_ = 1;
  return PlatformGetNextSelection(folder, name);
}

int32_t UIDataInternalMac::PlatformGetNextSelection(FileSpec& folder, String& name) {
  using namespace platform;
  if (selection_cursor_ < 1) return kNoMoreItems;
  // Past the end the cursor becomes -1, so further calls keep returning 2. With two items, the
  // cursor goes 1, 2, 3, and the third request ends the walk.
  if (!HasData(selection_) || selection_cursor_ > AECountItems(selection_)) {
    selection_cursor_ = -1;
    return kNoMoreItems;
  }
  AEDesc item;
  // The cursor moves on before the error check, so an unreadable item fails once and the next call
  // continues behind it.
  const OSErr error = AEGetNthDesc(selection_, selection_cursor_++, kTypeWildCard, item);
  if (error != kNoErr) return SystemError(error);
  const std::optional<FSRef> ref = RefIn(item);
  if (!ref) return kFailed;
  std::u16string item_name;
  FSRef parent;
  // One query gives both halves of the answer: the item's name and the ref of the folder that
  // holds it. The outputs are written after the last check, so a failure changes neither.
  const OSErr info = FSGetCatalogInfo(*ref, kFSCatInfoNone, nullptr, &item_name, nullptr, &parent);
  if (info != kNoErr) return SystemError(info);
  const FileSpec parent_spec(parent);
  if (!Names(parent_spec)) return SystemError(kBadFileReference);
  folder.SetFullName(parent_spec.GetFullName());
  name = String(std::u16string_view(item_name));
  return kSuccess;
}

int32_t UIDataInternalMac::PlatformSetSelection(const FileSpec& folder, const String& name) {
  using namespace platform;
  // The dialog is moved to the folder first; if that fails, the selection is not attempted.
  if (const int32_t status = PlatformSetLocation(folder); status != kSuccess) return status;
  const std::optional<FSRef> parent = RefOf(folder);
  if (!parent) return kMissingArgument;
  FSRef ref;
  // The item must already exist in the folder, or no ref can be made and the call ends with 16000.
  OSErr error = FSMakeFSRefUnicode(*parent, name.View(), ref);
  if (error != kNoErr) return SystemError(error);
  AEDesc items = AECreateList(false);
  // Index 0 appends, which makes this a list of one item, the form that the selection request
  // takes.
  error = AEPutDesc(items, 0, AECreateValueDesc(kTypeFSRef, ref));
  if (error != kNoErr) return SystemError(error);
  const OSStatus status = NavCustomControl(dialog_, kNavCtlSetSelection, &items);
  return status == kNoErr ? kSuccess : SystemError(status);
}

int32_t UIDataInternalMac::PlatformGetLocation(FileSpec& folder) {
  using namespace platform;
  if (!dialog_) {
    // A location requested since the run was prepared takes precedence over the configured one;
    // with neither, there is no answer.
    if (pending_location_) {
      folder.SetFullName(pending_location_->GetFullName());
    } else if (HasInitialLocation()) {
      folder.SetFullName(GetInitialLocation().GetFullName());
    } else {
      return kFailed;
    }
    return kSuccess;
  }
  AEDesc location;
  const OSStatus error = NavCustomControl(dialog_, kNavCtlGetLocation, &location);
  if (error != kNoErr) return SystemError(error);
  AEDesc ref_desc;
  // The dialog may describe its location in another form than an FSRef; one that can't be
  // converted gives -1, not a system error.
  if (AECoerceDesc(location, kTypeFSRef, ref_desc) != kNoErr) return kFailed;
  const std::optional<FSRef> ref = RefIn(ref_desc);
  if (!ref) return kFailed;
  uint32_t rights = 0;
  const OSErr access = FSGetDirAccess(*ref, rights);
  if (access != kNoErr) return SystemError(access);
  // Either bit is enough. With rights of 0 the folder is not reported, and the caller's variable
  // stays untouched.
  if (!(rights & (kDirAccessBlank | kDirAccessUserMayRead))) return kFailed;
  const FileSpec spec(*ref);
  if (!Names(spec)) return SystemError(kBadFileReference);
  folder.SetFullName(spec.GetFullName());
  return kSuccess;
}

int32_t UIDataInternalMac::PlatformSetLocation(const FileSpec& folder) {
  using namespace platform;
  if (!dialog_) {
    // Kept without checking that the folder exists; a live dialog, by contrast, refuses a folder
    // that can't be resolved, with status 4.
    pending_location_.emplace();
    pending_location_->SetFullName(folder.GetFullName());
    return kSuccess;
  }
  const std::optional<FSRef> ref = RefOf(folder);
  if (!ref) return kMissingArgument;
  const AEDesc location = AECreateValueDesc(kTypeFSRef, *ref);
  const OSStatus error = NavCustomControl(dialog_, kNavCtlSetLocation, &location);
  return error == kNoErr ? kSuccess : SystemError(error);
}

void UIDataInternalMac::PlatformRedraw() {
  platform::NavCustomControl(dialog_, platform::kNavCtlBrowserRedraw);
}

void UIDataInternalMac::PlatformGetFileName(String& name) {
  // Before the dialog exists, the stored proposal is the answer for a save. The other kinds have
  // no name field, so they give an empty name rather than leaving the old text.
  if (!dialog_) {
    name = GetKind() == kSave ? FileNameField() : String();
  } else if (GetKind() == kSave) {
    name = String(std::u16string_view(platform::NavDialogGetSaveFileName(dialog_)));
  } else {
    name = String();
  }
}

void UIDataInternalMac::PlatformSetFileName(const String& name) {
  if (GetKind() != kSave) return;
  if (!dialog_) {
    FileNameField() = name;
    return;
  }
  platform::NavDialogSetSaveFileName(dialog_, name.View());
}

void UIDataInternalMac::PlatformSelectFileName(int16_t start, int16_t end) {
  const platform::NavTextRange range = {.start = start, .end = end};
  platform::NavCustomControl(dialog_, platform::kNavCtlSelectEditFileName, &range);
}

// The system dialog offers no window here; code that needs it asks GetNavDialogWindow.
platform::WindowRef UIDataInternalMac::PlatformGetDialogWindow() { return nullptr; }

platform::WindowRef UIDataInternalMac::GetNavDialogWindow() {
  return dialog_ ? platform::NavDialogGetWindow(dialog_) : nullptr;
}

// Success means that the request was accepted; the run's own status still comes from
// PlatformRunDialog.
int32_t UIDataInternalMac::PlatformCancelDialog() {
  const platform::OSStatus error = platform::NavCustomControl(dialog_, platform::kNavCtlCancel);
  return error == platform::kNoErr ? kSuccess : SystemError(error);
}

}  // namespace ostrel::ktl
