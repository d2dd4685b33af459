/*
 * Puts up the small dialogs around choosing a file: an alert for a problem, a question before
 * replacing, and a prompt that makes a new folder. The prompt is a loop: AskForNewFolder runs the
 * dialog, CreateFolder tries the name, and ExplainNameError turns a failure into the text shown in
 * the same dialog for another try. Each function waits for the user where it shows something, and
 * the answer is its return value.
 */
#include "platform/widgets/FilePrompts.h"

#include "platform/system/PosixFiles.h"
#include "platform/text/Wording.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/FolderListing.h"

namespace platform::internal {
namespace {

// These are positions in the item list of MakeNewFolderDialog, counted from 1, so both must change
// together. The third item, kProblem, has no text until a name is refused.
enum NewFolderItem : DialogItemIndex { kPrompt = 1, kName, kProblem, kCancel, kCreate };

OwnedDialog MakeNewFolderDialog() {
  const auto text = DialogItemKind::kStaticText;
  const DialogItemList items = {{.kind = text,
                                 .box = MakeRect(20, 18, 360, 36),
                                 .text = Localized(u"Name of the new folder:")},
                                {.kind = DialogItemKind::kEditText,
                                 .box = MakeRect(22, 45, 358, 69),
                                 .text = Localized(u"New Folder")},
                                {.kind = text, .box = MakeRect(20, 78, 360, 96)},
                                {.kind = DialogItemKind::kButton,
                                 .box = MakeRect(184, 102, 268, 130),
                                 .text = Localized(u"Cancel")},
                                {.kind = DialogItemKind::kButton,
                                 .box = MakeRect(276, 102, 360, 130),
                                 .text = Localized(u"Create")}};
  OwnedDialog dialog(
      NewFeaturesDialog(MakeRect(0, 0, 380, 150), Localized(u"New Folder"), false, items));
  SetControlFontStyle(GetDialogItemAsControl(dialog.get(), kProblem),
                      GetThemeFont(ThemeFont::kViews));
  SetDialogDefaultItem(dialog.get(), kCreate);
  SetDialogCancelItem(dialog.get(), kCancel);
  CenterWindow(GetDialogWindow(dialog.get()));
  return dialog;
}

// Returns the first error met, and touches the disk only after the name has passed its checks. The
// path is filled in before the folder is made, so it means something to the caller only with
// kNoErr.
OSErr CreateFolder(const std::string& parent, std::u16string_view name, std::string& path) {
  FSRef parent_ref;
  std::string component;
  if (name.find(u'/') != std::u16string_view::npos) return kBadNameErr;
  if (const OSErr error = ComponentFromName(name, component)) return error;
  // The added "." makes the path lead to the folder itself, even when the parent is given as a
  // symbolic link to it.
  if (const OSErr error = FSPathMakeRef(JoinPath(parent, "."), parent_ref)) return error;
  path = JoinPath(parent, component);
  return FSCreateDirectoryUnicode(parent_ref, name);
}

}  // namespace

std::u16string Quoted(std::string_view name) {
  return Localized(u"“") + DisplayText(name) + Localized(u"”");
}

// The message is shown as it comes, so the caller must have localized it; the explanation is
// localized here and must come untranslated.
void ShowFileProblem(std::u16string_view message, std::u16string_view explanation) {
  RunStandardAlert(CreateStandardAlert(kAlertStopAlert, message, Localized(explanation)));
}

std::u16string ExplainNameError(OSErr error) {
  switch (error) {
    case kDuplicateNameErr:
      return Localized(u"That name is already taken.");
    case kBadNameErr:
      return Localized(u"That name is not allowed. Try another.");
    case kNameTooLongErr:
      return Localized(u"That name is too long.");
    case kPermissionErr:
    case kAccessDeniedErr:
    case kVolumeLockedErr:
      return Localized(u"You do not have permission to write here.");
    case kDiskFullErr:
      return Localized(u"The disk is full.");
    default:
      return Localized(u"The folder cannot be written to.");
  }
}

// The default button is Cancel, so pressing Return does not replace the file. Any result other
// than the OK button, which is titled Replace here, counts as a refusal.
bool ConfirmReplacement(std::string_view name) {
  const DialogRef alert = CreateStandardAlert(
      kAlertCautionAlert, Quoted(name) + Localized(u" already exists. Do you want to replace it?"),
      Localized(u"Replacing it will overwrite what it holds now."),
      {.title = Localized(u"Replace File"),
       .default_text = Localized(u"Replace"),
       .cancel_text = kAlertDefaultText,
       .default_button = kAlertStdAlertCancelButton});
  // Command or Option with R presses Replace from the keyboard. For other events the empty answer
  // names no button.
  const auto command_r = [](DialogRef, const EventRecord& event) {
    const bool is_pressed = event.what == kKeyDown && event.CharCode() == 'r' &&
                            (event.modifiers & (kCmdKey | kOptionKey));
    return is_pressed ? std::optional(kAlertStdAlertOKButton) : std::nullopt;
  };
  return RunStandardAlert(alert, command_r) == kAlertStdAlertOKButton;
}

std::optional<std::string> AskForNewFolder(const std::string& parent) {
  const OwnedDialog dialog = MakeNewFolderDialog();
  for (;;) {
    const DialogItemIndex item = ModalDialog(dialog.get());
    if (item == kCancel || item == kNoDialogItem) return std::nullopt;
    // The complaint about the last name goes before the next try, so it never stands beside a name
    // it was not about.
    SetDialogItemText(dialog.get(), kProblem, u"");
    if (item != kCreate) continue;
    std::string path;
    const OSErr error = CreateFolder(parent, GetDialogItemText(dialog.get(), kName), path);
    if (error == kNoErr) return path;
    SetDialogItemText(dialog.get(), kProblem, ExplainNameError(error));
    // Selects the whole name, up to the largest index, so that typing replaces it. The dialog
    // stays open and the loop waits for the next answer.
    SelectDialogItemText(dialog.get(), kName, 0, INT16_MAX);
  }
}

}  // namespace platform::internal
