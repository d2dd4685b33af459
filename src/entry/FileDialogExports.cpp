// The exported functions of the file dialogs.
#include <optional>
#include <string>

#include "client/core/QDocument.h"
#include "client/gen/FileSpecPlus.h"
#include "entry/CatchAll.h"
#include "entry/HostObjects.h"
#include "entry/RevealItems.h"
#include "entry/UIDataInternal.h"
#include "platform/widgets/HostValues.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace gen = ostrel::ktl::gen;
using ostrel::ktl::UIDataInternal;
using String = UIDataInternal::String;
using FileSpec = UIDataInternal::FileSpec;

using ostrel::ktl::HostFileSpec;
using ostrel::ktl::HostString;

// Undoes the cast that CreateDialog made when it gave the handle out. The result is dereferenced
// without a test, so callers must turn a null handle away first.
UIDataInternal& Dialog(TessaryFileDialog* handle) {
  return *UIDataInternal::FromHandle(reinterpret_cast<UIDataInternal*>(handle));
}

// Calls the operation on the dialog: what it answers, `on_failure` when it throws.
template <typename Result, typename Operation>
Result Call(TessaryFileDialog* handle, Result on_failure, Operation operation) {
  // The handle is resolved inside the guarded call as well, so a throw from there also becomes
  // `on_failure`. Result is deduced from `on_failure`, whose type therefore decides what the
  // answer is cast to.
  return CatchAll<Result>(on_failure,
                          [&] { return static_cast<Result>(operation(Dialog(handle))); });
}

// The same for an operation that answers nothing: 0 whatever it did.
template <typename Operation>
int32_t Set(TessaryFileDialog* handle, Operation operation) {
  // Tested here so that the setters built on Set need to check only their own arguments.
  if (!handle) return kTessaryNullArgument;
  // What CatchAll answers is dropped, so a caller cannot learn from the return value that the
  // operation threw. An operation whose failure must be reported has to go through Call.
  CatchAll([&] { operation(Dialog(handle)); });
  return kTessaryOK;
}

// Makes the dialog object in two steps: UIDataInternal::Create builds the bare object, then
// `create` turns it into an open, folder or save dialog. The answer is that of the first step that
// fails, or else that of `create`.
template <typename Create>
int32_t CreateDialog(TessaryFileDialog** dialog, uint8_t system_only, Create create) {
  if (!dialog) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryFailed, [&] {
    UIDataInternal* made = nullptr;
    const int32_t status = UIDataInternal::Create(&made, system_only != 0);
    // Nothing has been written to the caller's variable at this point, so it keeps its old value
    // when this step fails.
    if (status != kTessaryOK) return status;
    *dialog = reinterpret_cast<TessaryFileDialog*>(made);
    // The handle is already stored by now. When `create` fails or throws, the caller still holds a
    // dialog and can pass it to KTL_CUI_DeleteDialog_Internal.
    return create(*made);
  });
}

// Serves both save result exports. The comment and the two flags may each be null, while the
// dialog, the folder and the name may not.
int32_t GetSaveResult(TessaryFileDialog* dialog, void* folder, void* name, void* comment,
                      uint8_t* replacing, uint8_t* alternate) {
  if (!dialog || !folder || !name) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    // The wrapper does not own the host's object, so what the dialog writes through it reaches the
    // host, and nothing is released when it goes out of scope.
    FileSpec folder_spec = HostFileSpec(folder);
    String name_text = HostString(name);
    // The name is emptied before the dialog is asked, so a failure cannot pass an old name off as
    // the result.
    name_text.Assign(u"");
    // Filled only when the host passed a comment. Otherwise the dialog gets a null pointer and not
    // an empty string to write to.
    std::optional<String> comment_text;
    if (comment)
      comment_text.emplace(static_cast<gen::GenObject*>(comment), /*own=*/false).Assign(u"");
    // The flags are cleared before the call, so they read 0 on a failure, even if the dialog
    // throws.
    if (replacing) *replacing = 0;
    if (alternate) *alternate = 0;
    // The dialog writes to local flags, so it gets valid pointers even where the host passed null.
    bool replacing_flag = false;
    bool alternate_flag = false;
    const int32_t status =
        data.GetSaveResult(folder_spec, name_text, comment_text ? &*comment_text : nullptr,
                           &replacing_flag, &alternate_flag);
    // The flags reach the host only with a good status. If the dialog sets one and then fails, the
    // host still sees 0.
    if (status == kTessaryOK) {
      if (replacing) *replacing = replacing_flag;
      if (alternate) *alternate = alternate_flag;
    }
    return status;
  });
}

}  // namespace

int32_t KTL_CUI_CreateOpenDialog_Internal(TessaryFileDialog** dialog, uint8_t allow_multiple,
                                          uint8_t system_only) {
  // The host passes booleans as bytes, and any value other than 0 turns the option on.
  return CreateDialog(dialog, system_only, [&](UIDataInternal& data) {
    return data.CreateOpenDialog(allow_multiple != 0);
  });
}

int32_t KTL_CUI_CreateOpenFolderDialog_Internal(TessaryFileDialog** dialog, uint8_t allow_multiple,
                                                uint8_t system_only) {
  return CreateDialog(dialog, system_only, [&](UIDataInternal& data) {
    return data.CreateOpenFolderDialog(allow_multiple != 0);
  });
}

int32_t KTL_CUI_CreateSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                          uint8_t system_only) {
  // The name is tested before CreateDialog, so a null name creates no object and leaves the
  // caller's variable alone.
  if (!name) return kTessaryNullArgument;
  return CreateDialog(dialog, system_only, [&](UIDataInternal& data) {
    // No monitor goes with a plain save dialog. KTL_CUI_CreateMonitorSaveDialog_Internal makes the
    // same call with one.
    return data.CreateSaveDialog(HostString(name), nullptr);
  });
}

int32_t KTL_CUI_CreateMonitorSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                                 uint8_t system_only, void* replica_monitor) {
  // Only the name is required. A null monitor is passed on, which makes the call the same as that
  // of KTL_CUI_CreateSaveDialog_Internal.
  if (!name) return kTessaryNullArgument;
  return CreateDialog(dialog, system_only, [&](UIDataInternal& data) {
    return data.CreateSaveDialog(HostString(name),
                                 static_cast<ostrel::arm::ARMMonitor*>(replica_monitor));
  });
}

int32_t KTL_CUI_CreateDocumentSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                                  uint8_t system_only, void* document) {
  if (!name) return kTessaryNullArgument;
  return CreateDialog(dialog, system_only, [&](UIDataInternal& data) {
    // Built inside the creating step, so the dialog object already exists by then, and a throw
    // here is answered with kTessaryFailed.
    const ostrel::q::QDocument held(static_cast<ostrel::q::QCDocument*>(document));
    return data.CreateDocumentSaveDialog(HostString(name), held);
  });
}

// Ends the life of a handle that one of the create functions gave out. The handle is passed by
// value, so the caller's copy is not cleared and must not be used again after kTessaryOK.
int32_t KTL_CUI_DeleteDialog_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  // A running dialog is refused, since destroying it would pull the object from under the code
  // that is still executing it. The handle stays valid after this answer.
  if (Dialog(dialog).GetState() == UIDataInternal::kRunning) return kTessaryFileDialogWrongState;
  // A throw while destroying is swallowed and the answer is still kTessaryOK, so the host has no
  // reason to delete the same handle twice.
  CatchAll([&] { UIDataInternal::Destroy(&Dialog(dialog)); });
  return kTessaryOK;
}

int32_t KTL_CUI_ExecuteDialog_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  // The dialog's own status is passed through. kTessaryFailed can therefore come from a throw as
  // well as from the dialog itself.
  return Call(dialog, kTessaryFailed, [](UIDataInternal& data) { return data.ExecuteDialog(); });
}

int32_t KTL_CUI_CancelDialog(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [](UIDataInternal& data) { return data.CancelDialog(); });
}

int32_t KTL_CUI_GetResultCount(TessaryFileDialog* dialog) {
  // The return value is a count here, so a missing dialog gets the same failure code as a throw.
  // Callers must compare with that code before they use the number.
  if (!dialog) return kTessaryFailed;
  return Call(dialog, kTessaryFailed, [](UIDataInternal& data) { return data.GetResultCount(); });
}

int32_t KTL_CUI_GetNextOpenResult_Internal(TessaryFileDialog* dialog, void* folder, void* name) {
  if (!dialog || !folder || !name) return kTessaryNullArgument;
  // No index is passed: which result comes next is left to the dialog. Unlike GetSaveResult, this
  // does not empty the name first, so the name is meaningful only with a good status.
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    FileSpec folder_spec = HostFileSpec(folder);
    String name_text = HostString(name);
    return data.GetNextOpenResult(folder_spec, name_text);
  });
}

int32_t KTL_CUI_GetSaveResult_Internal(TessaryFileDialog* dialog, void* folder, void* name,
                                       void* comment, uint8_t* replacing) {
  // The null stands for the alternate flag, which GetSaveResult then neither clears nor fills.
  return GetSaveResult(dialog, folder, name, comment, replacing, nullptr);
}

int32_t KTL_CUI_GetSaveResultAlternate_Internal(TessaryFileDialog* dialog, void* folder, void* name,
                                                void* comment, uint8_t* replacing,
                                                uint8_t* alternate) {
  return GetSaveResult(dialog, folder, name, comment, replacing, alternate);
}

int32_t KTL_CUI_ResultFromManagedDialog_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  // The answer has three outcomes: 1 for yes, 0 for no, and an error code if the dialog is null or
  // the call throws. Testing it for nonzero alone would take an error for a yes.
  return Call(dialog, kTessaryFailed,
              [](UIDataInternal& data) { return data.ResultFromManagedDialog() ? 1 : 0; });
}

int32_t KTL_CUI_ResultOpenInBrowser_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed,
              [](UIDataInternal& data) { return data.ResultOpenInBrowser() ? 1 : 0; });
}

int32_t KTL_CUI_IsManagedFileMode_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed,
              [](UIDataInternal& data) { return data.IsManagedFileMode() ? 1 : 0; });
}

int32_t KTL_CUI_SetPromptMessage_Internal(TessaryFileDialog* dialog, void* text) {
  if (!text) return kTessaryNullArgument;
  // Only the text is checked above, because Set checks the dialog. The wrapper is made inside the
  // guarded call, as in the other text setters.
  return Set(dialog, [&](UIDataInternal& data) { data.SetPromptMessage(HostString(text)); });
}

int32_t KTL_CUI_SetDialogTitle_Internal(TessaryFileDialog* dialog, void* text) {
  if (!text) return kTessaryNullArgument;
  return Set(dialog, [&](UIDataInternal& data) { data.SetDialogTitle(HostString(text)); });
}

int32_t KTL_CUI_SetActionButtonTitle_Internal(TessaryFileDialog* dialog, void* text) {
  if (!text) return kTessaryNullArgument;
  return Set(dialog, [&](UIDataInternal& data) { data.SetActionButtonTitle(HostString(text)); });
}

int32_t KTL_CUI_SetCancelButtonTitle_Internal(TessaryFileDialog* dialog, void* text) {
  if (!text) return kTessaryNullArgument;
  return Set(dialog, [&](UIDataInternal& data) { data.SetCancelButtonTitle(HostString(text)); });
}

int32_t KTL_CUI_SetFileName_Internal(TessaryFileDialog* dialog, void* name) {
  if (!name) return kTessaryNullArgument;
  return Set(dialog, [&](UIDataInternal& data) { data.SetFileName(HostString(name)); });
}

int32_t KTL_CUI_GetFileName_Internal(TessaryFileDialog* dialog, void* name) {
  if (!name) return kTessaryNullArgument;
  // This getter goes through Set, so kTessaryOK does not prove that the name was filled. If the
  // dialog throws first, the host's string keeps what it held.
  return Set(dialog, [&](UIDataInternal& data) {
    String name_text = HostString(name);
    data.GetFileName(name_text);
  });
}

int32_t KTL_CUI_SelectFileName_Internal(TessaryFileDialog* dialog, int16_t start, int16_t end) {
  // The range is passed on as it came: neither the order of the two ends nor their fit to the
  // name's length is checked here.
  return Set(dialog, [&](UIDataInternal& data) { data.SelectFileName(start, end); });
}

int32_t KTL_CUI_GetSelectionCount(TessaryFileDialog* dialog) {
  // As with the result count, kTessaryFailed shares the return value with the number and has to be
  // told apart from it.
  if (!dialog) return kTessaryFailed;
  return Call(dialog, kTessaryFailed,
              [](UIDataInternal& data) { return data.GetSelectionCount(); });
}

int32_t KTL_CUI_GetFirstSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name) {
  if (!dialog || !folder || !name) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    // Named objects are used because the dialog fills them. KTL_CUI_SetSelection_Internal, which
    // only supplies values, can do with temporaries.
    FileSpec folder_spec = HostFileSpec(folder);
    String name_text = HostString(name);
    return data.GetFirstSelection(folder_spec, name_text);
  });
}

int32_t KTL_CUI_GetNextSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name) {
  if (!dialog || !folder || !name) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    FileSpec folder_spec = HostFileSpec(folder);
    String name_text = HostString(name);
    return data.GetNextSelection(folder_spec, name_text);
  });
}

int32_t KTL_CUI_SetSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name) {
  if (!dialog || !folder || !name) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    return data.SetSelection(HostFileSpec(folder), HostString(name));
  });
}

int32_t KTL_CUI_GetLocation_Internal(TessaryFileDialog* dialog, void* folder) {
  if (!dialog || !folder) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    FileSpec folder_spec = HostFileSpec(folder);
    return data.GetLocation(folder_spec);
  });
}

int32_t KTL_CUI_SetLocation_Internal(TessaryFileDialog* dialog, void* folder) {
  if (!dialog || !folder) return kTessaryNullArgument;
  // The location goes through Call and not Set, so the host sees the dialog's status if it cannot
  // be applied.
  return Call(dialog, kTessaryFailed,
              [&](UIDataInternal& data) { return data.SetLocation(HostFileSpec(folder)); });
}

int32_t KTL_CUI_Redraw_Internal(TessaryFileDialog* dialog) {
  return Set(dialog, [](UIDataInternal& data) { data.Redraw(); });
}

int32_t KTL_CUI_SelectTypeMenu(TessaryFileDialog* dialog, ToolboxType type) {
  if (!dialog) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed,
              [&](UIDataInternal& data) { return data.SelectTypeMenu(type); });
}

ToolboxType KTL_CUI_GetTypeMenuResult(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryNullArgument;
  // A throw yields the type 0. The braces make Result a ToolboxType and not a plain int.
  return Call(dialog, ToolboxType{0},
              [](UIDataInternal& data) { return data.GetTypeMenuResult(); });
}

int32_t KTL_CUI_SetTypeMenu(TessaryFileDialog* dialog, uint8_t show_popup,
                            const NavMenuItemArray* extension, ToolboxType file_type,
                            ToolboxType file_creator, uint8_t all_files_in_popup) {
  return Set(dialog, [&](UIDataInternal& data) {
    // The extension, the type and the creator are handed on untested. The two bytes become
    // booleans, with any nonzero value as true.
    data.SetTypeMenu(show_popup != 0, extension, file_type, file_creator, all_files_in_popup != 0);
  });
}

int32_t KTL_CUI_SetParentWindow_Internal(TessaryFileDialog* dialog, void* window) {
  // A null window is not refused here but passed on to the dialog.
  return Set(dialog, [&](UIDataInternal& data) {
    data.SetParentWindow(static_cast<platform::WindowRef>(window));
  });
}

void* KTL_CUI_GetDialogWindow_Internal(TessaryFileDialog* dialog) {
  if (!dialog) return nullptr;
  // The cast gives Call a void* as its Result. A bare nullptr would be deduced as std::nullptr_t,
  // to which the window pointer cannot be cast. A null answer covers a missing dialog and a throw
  // alike.
  return Call(dialog, static_cast<void*>(nullptr),
              [](UIDataInternal& data) { return static_cast<void*>(data.GetDialogWindow()); });
}

NavDialogRef KTL_CUI_GetNavDialogRef(TessaryFileDialog* dialog) {
  if (!dialog) return nullptr;
  return Call(dialog, NavDialogRef{nullptr},
              [](UIDataInternal& data) { return data.GetNavDialogRef(); });
}

int32_t KTL_CUI_SetEventFilter(TessaryFileDialog* dialog, NavEventUPP procedure, void* reference) {
  // The reference is an opaque pointer for the host's own procedure and is not examined here. A
  // null procedure is passed on as well.
  return Set(dialog, [&](UIDataInternal& data) { data.SetEventFilter(procedure, reference); });
}

int32_t KTL_CUI_SetObjectFilter(TessaryFileDialog* dialog, NavTypeListHandle types,
                                NavObjectFilterUPP procedure, void* reference) {
  return Set(dialog,
             [&](UIDataInternal& data) { data.SetObjectFilter(types, procedure, reference); });
}

int32_t KTL_CUI_SetPreviewProc(TessaryFileDialog* dialog, NavPreviewUPP procedure,
                               void* reference) {
  return Set(dialog, [&](UIDataInternal& data) { data.SetPreviewProc(procedure, reference); });
}

int32_t KTL_CUI_SetValidator(TessaryFileDialog* dialog, TessaryFileValidator validator,
                             void* reference) {
  if (!dialog) return kTessaryNullArgument;
  // Call is used although the operation has no answer of its own: a throw is then reported as
  // kTessaryFailed, where Set would hide it behind kTessaryOK.
  return Call(dialog, kTessaryFailed, [&](UIDataInternal& data) {
    data.SetValidator(validator, reference);
    return kTessaryOK;
  });
}

int32_t KTL_CUI_SetDialogOptions(TessaryFileDialog* dialog, uint32_t flags) {
  return Set(dialog, [&](UIDataInternal& data) { data.SetDialogOptions(flags); });
}

int32_t KTL_CUI_SetReplyRecord_Deprecated(TessaryFileDialog* dialog, NavReplyRecord* reply) {
  // The record is the only argument tested here. A null dialog gets the same answer from Set.
  if (!reply) return kTessaryNullArgument;
  return Set(dialog, [&](UIDataInternal& data) { data.SetReplyRecord_Deprecated(reply); });
}

int32_t KTL_CUI_AppendDialogItems(TessaryFileDialog* dialog, int16_t item_list_id) {
  if (!dialog) return kTessaryNullArgument;
  return Call(dialog, kTessaryFailed,
              [&](UIDataInternal& data) { return data.AppendDialogItems(item_list_id); });
}

int32_t KTL_CUI_GetFirstControlID(TessaryFileDialog* dialog) {
  if (!dialog) return kTessaryFailed;
  // The braces widen the identifier to the type of the return value, and would not compile if that
  // could lose bits.
  return Call(dialog, kTessaryFailed,
              [](UIDataInternal& data) { return int32_t{data.GetFirstControlID()}; });
}

int32_t KTL_CUI_MakeCustomRectRequest(TessaryFileDialog* dialog, const ToolboxRect* rect) {
  if (!rect) return kTessaryNullArgument;
  // A missing dialog is nothing to do and no error. The test must come before Set, which would
  // answer kTessaryNullArgument. A null rectangle is an error even without a dialog.
  if (!dialog) return kTessaryOK;
  return Set(dialog,
             [&](UIDataInternal& data) { data.MakeCustomRectRequest(platform::FromHost(*rect)); });
}

int32_t KTL_CUI_GetCustomRect(TessaryFileDialog* dialog, ToolboxRect* rect) {
  if (!rect) return kTessaryNullArgument;
  if (!dialog) return kTessaryOK;
  return Set(dialog, [&](UIDataInternal& data) {
    // The local rectangle starts from the host's values, so a dialog that leaves it alone hands
    // them back. It is copied out only after the call, so a throw leaves the host's rectangle
    // untouched.
    platform::Rect area = platform::FromHost(*rect);
    data.GetCustomRect(area);
    *rect = platform::ToHost(area);
  });
}

NavUserAction KTL_CUI_GetUserAction(TessaryFileDialog* dialog) {
  if (!dialog) return kNavUserActionNone;
  // The braces make Result the type NavUserAction. The bare constant could be deduced as the type
  // of its enumeration.
  return Call(dialog, NavUserAction{kNavUserActionNone},
              [](UIDataInternal& data) { return data.GetUserAction(); });
}

// Needs no dialog handle, so it uses CatchAll directly and not Call. The full path is converted to
// UTF-8 before it is handed over.
int32_t KTL_CUI_OpenInBrowser_Internal(void* path) {
  if (!path) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryFailed, [&] {
    const std::string utf8 = HostFileSpec(path).GetFullName().ConvertToUTF8();
    return ShowInLarsk(gen::String<char>(utf8));
  });
}
