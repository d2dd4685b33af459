/*
 * Keeps the registry of file dialogs and passes calls on to the run in progress. Creating a dialog
 * stores its request under its own address, and that address is the handle that later calls look
 * up before they read through it. NavDialogRun builds a FileDialog for the length of one run, and
 * the `running` pointer is how the other calls reach it. The name, the user action and the reply
 * are kept in the NavDialog, so they can be read between runs, whereas NavCustomControl works only
 * during one.
 */
#include "platform/widgets/Navigation.h"

#include <unordered_map>

#include "platform/widgets/FileDialog.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using internal::FileDialog;
using Kind = NavDialog::Kind;

// A run shares its dialog, so a callback may dispose of it.
using Registry = std::unordered_map<NavDialogRef, std::shared_ptr<NavDialog>>;

Registry& LiveDialogs() { return Global<Registry, kKeptForEver>(); }

bool IsLive(NavDialogRef dialog) { return LiveDialogs().contains(dialog); }
bool IsPutFile(NavDialogRef dialog) { return IsLive(dialog) && dialog->kind == Kind::kPutFile; }
// Null means either a dead dialog or one that is not running. Callers that must tell these apart
// ask IsLive as well.
FileDialog* RunOf(NavDialogRef dialog) { return IsLive(dialog) ? dialog->running : nullptr; }

// The handle is the address of the shared object, and the registry's share keeps it valid until
// NavDialogDispose.
OSStatus Register(NavDialog request, NavDialogRef& dialog) {
  const auto shared = std::make_shared<NavDialog>(std::move(request));
  dialog = shared.get();
  LiveDialogs().emplace(dialog, shared);
  return kNoErr;
}

// Calls `action` with what the parameter points at, if that is of the right kind.
template <typename Value>
OSStatus With(const NavControlParameter& parameter, auto action) {
  // Picks the pointer by convertibility, not by exact type. An AEDesc* therefore also serves where
  // a const AEDesc is wanted, but a const AEDesc* is refused where the action has to write. The
  // empty alternative ends up as null.
  Value* value = std::visit(
      [](auto pointer) -> Value* {
        if constexpr (std::is_convertible_v<decltype(pointer), Value*>) {
          return pointer;
        } else {
          return nullptr;
        }
      },
      parameter);
  // Catches a parameter of the wrong kind and a null pointer of the right kind alike.
  if (!value) return kParamErr;
  // An action that returns nothing can't fail, so it counts as success; otherwise its own status
  // is the answer.
  if constexpr (std::is_void_v<decltype(action(*value))>) {
    action(*value);
    return kNoErr;
  } else {
    return action(*value);
  }
}

}  // namespace

OSStatus NavCreateGetFileDialog(const NavDialogCreationOptions& options, NavTypeList types,
                                NavEventProc event_proc, NavPreviewProc preview_proc,
                                NavObjectFilterProc filter_proc, NavDialogRef& dialog) {
  return Register({.kind = Kind::kGetFile,
                   .options = options,
                   .types = std::move(types),
                   .event_proc = std::move(event_proc),
                   .preview_proc = std::move(preview_proc),
                   .filter_proc = std::move(filter_proc)},
                  dialog);
}

OSStatus NavCreateChooseFolderDialog(const NavDialogCreationOptions& options,
                                     NavEventProc event_proc, NavObjectFilterProc filter_proc,
                                     NavDialogRef& dialog) {
  return Register({.kind = Kind::kChooseFolder,
                   .options = options,
                   .event_proc = std::move(event_proc),
                   .filter_proc = std::move(filter_proc)},
                  dialog);
}

OSStatus NavCreatePutFileDialog(const NavDialogCreationOptions& options, OSType file_type,
                                OSType file_creator, NavEventProc event_proc,
                                NavDialogRef& dialog) {
  return Register({.kind = Kind::kPutFile,
                   .options = options,
                   .file_type = file_type,
                   .file_creator = file_creator,
                   .event_proc = std::move(event_proc)},
                  dialog);
}

OSStatus NavDialogRun(NavDialogRef dialog) {
  if (!IsLive(dialog)) return kParamErr;
  if (dialog->running) return kNavWrongDialogStateErr;
  // This share keeps the NavDialog in memory until the run returns, even if a callback disposes of
  // it and the registry entry goes.
  const std::shared_ptr<NavDialog> alive = LiveDialogs().at(dialog);
  return FileDialog(*alive).Run();
}

// The run must be cancelled before the erase, because RunOf finds it through the registry. During
// a run the object survives until NavDialogRun lets go of its share, but the handle is dead at
// once for every call here. Null or an unknown handle does nothing.
void NavDialogDispose(NavDialogRef dialog) {
  if (FileDialog* run = RunOf(dialog)) run->Cancel();
  LiveDialogs().erase(dialog);
}

WindowRef NavDialogGetWindow(NavDialogRef dialog) {
  const FileDialog* run = RunOf(dialog);
  return run ? run->window() : nullptr;
}

NavUserAction NavDialogGetUserAction(NavDialogRef dialog) {
  return IsLive(dialog) ? dialog->user_action : kNavUserActionNone;
}

OSStatus NavDialogGetReply(NavDialogRef dialog, NavReplyRecord& reply) {
  if (!IsLive(dialog)) return kParamErr;
  reply = dialog->reply;
  return kNoErr;
}

// During a run the name comes from the run itself, which may differ from the stored option.
// Otherwise it is the name in the options. Dialogs of another kind give an empty string.
std::u16string NavDialogGetSaveFileName(NavDialogRef dialog) {
  if (!IsPutFile(dialog)) return {};
  return dialog->running ? dialog->running->GetName() : dialog->options.save_file_name;
}

OSStatus NavDialogSetSaveFileName(NavDialogRef dialog, std::u16string_view name) {
  if (!IsPutFile(dialog)) return kParamErr;
  // Stored even while the dialog runs, so the options and the running dialog get the same name.
  dialog->options.save_file_name = name;
  if (dialog->running) dialog->running->SetName(name);
  return kNoErr;
}

OSStatus NavCustomControl(NavDialogRef dialog, NavCustomControlMessage selector,
                          const NavControlParameter& parameter) {
  FileDialog* run = RunOf(dialog);
  // A live dialog that isn't running is in the wrong state; a dead or null one is a bad parameter.
  if (!run) return IsLive(dialog) ? kNavWrongDialogStateErr : kParamErr;
  switch (selector) {
    case kNavCtlGetLocation:
      return With<AEDesc>(parameter, [run](auto& folder) { return run->GetLocation(folder); });
    case kNavCtlSetLocation:
      return With<const AEDesc>(parameter,
                                [run](auto& folder) { return run->SetLocation(folder); });
    case kNavCtlGetSelection:
      // The lambda returns nothing, so With reports kNoErr once the list is assigned.
      return With<AEDesc>(parameter, [run](auto& items) { items = run->GetSelection(); });
    case kNavCtlSetSelection:
      return With<const AEDesc>(parameter, [run](auto& items) { return run->SetSelection(items); });
    case kNavCtlCancel:
      run->Cancel();
      return kNoErr;
    case kNavCtlAddControlList:
      return With<const DialogItemList>(parameter,
                                        [run](auto& items) { run->AddCustomItems(items); });
    case kNavCtlGetFirstControlID:
      // Custom items are numbered after the dialog's own. The value handed out is the last own
      // number, so the first custom item is this plus 1.
      return With<DialogItemIndex>(parameter, [](auto& id) { id = FileDialog::kLastOwnItem; });
    case kNavCtlSelectCustomType:
      // Find turns the type and creator into an entry of the popup, and SelectType's status goes
      // back to the caller.
      return With<const NavMenuItemSpec>(parameter, [run](auto& item) {
        return run->SelectType(run->type_menu().Find(item.menu_type, item.menu_creator));
      });
    case kNavCtlSelectAllType:
      return With<const NavPopupMenuItem>(
          parameter, [run](auto item) { return run->SelectType(run->type_menu().Find(item)); });
    case kNavCtlSelectEditFileName:
      return With<const NavTextRange>(parameter,
                                      [run](auto range) { return run->SelectNameRange(range); });
    case kNavCtlBrowserRedraw:
      run->Refresh();
      return kNoErr;
  }
  // Reached by a selector that has no case above, which the enum's int32_t base allows.
  return kParamErr;
}

}  // namespace platform
