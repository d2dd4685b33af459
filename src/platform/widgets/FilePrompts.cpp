#include "platform/widgets/FilePrompts.h"

#include "platform/system/PosixFiles.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/FolderListing.h"

namespace platform::internal {
namespace {

enum NewFolderItem : DialogItemIndex { kPrompt = 1, kName, kProblem, kCancel, kCreate };

OwnedDialog MakeNewFolderDialog() {
  const auto text = DialogItemKind::kStaticText;
  const DialogItemList items = {
      {.kind = text, .box = MakeRect(20, 18, 360, 36), .text = u"Name of the new folder:"},
      {.kind = DialogItemKind::kEditText, .box = MakeRect(22, 45, 358, 69), .text = u"New Folder"},
      {.kind = text, .box = MakeRect(20, 78, 360, 96)},
      {.kind = DialogItemKind::kButton, .box = MakeRect(184, 102, 268, 130), .text = u"Cancel"},
      {.kind = DialogItemKind::kButton, .box = MakeRect(276, 102, 360, 130), .text = u"Create"}};
  OwnedDialog dialog(NewFeaturesDialog(MakeRect(0, 0, 380, 150), u"New Folder", false, items));
  SetControlFontStyle(GetDialogItemAsControl(dialog.get(), kProblem),
                      GetThemeFont(ThemeFont::kViews));
  SetDialogDefaultItem(dialog.get(), kCreate);
  SetDialogCancelItem(dialog.get(), kCancel);
  CenterWindow(GetDialogWindow(dialog.get()));
  return dialog;
}

OSErr CreateFolder(const std::string& parent, std::u16string_view name, std::string& path) {
  FSRef parent_ref;
  std::string component;
  if (name.find(u'/') != std::u16string_view::npos) return kBadNameErr;
  if (const OSErr error = ComponentFromName(name, component)) return error;
  if (const OSErr error = FSPathMakeRef(JoinPath(parent, "."), parent_ref)) return error;
  path = JoinPath(parent, component);
  return FSCreateDirectoryUnicode(parent_ref, name);
}

}  // namespace

std::u16string Quoted(std::string_view name) { return u"“" + DisplayText(name) + u"”"; }

void ShowFileProblem(std::u16string_view message, std::u16string_view explanation) {
  RunStandardAlert(CreateStandardAlert(kAlertStopAlert, message, explanation));
}

std::u16string_view ExplainNameError(OSErr error) {
  switch (error) {
    case kDuplicateNameErr:
      return u"That name is already taken.";
    case kBadNameErr:
      return u"That name is not allowed. Try another.";
    case kNameTooLongErr:
      return u"That name is too long.";
    case kPermissionErr:
    case kAccessDeniedErr:
    case kVolumeLockedErr:
      return u"You do not have permission to write here.";
    case kDiskFullErr:
      return u"The disk is full.";
    default:
      return u"The folder cannot be written to.";
  }
}

bool ConfirmReplacement(std::string_view name) {
  const DialogRef alert = CreateStandardAlert(
      kAlertCautionAlert, Quoted(name) + u" already exists. Do you want to replace it?",
      u"Replacing it will overwrite what it holds now.",
      {.title = u"Replace File",
       .default_text = u"Replace",
       .cancel_text = kAlertDefaultText,
       .default_button = kAlertStdAlertCancelButton});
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
    SetDialogItemText(dialog.get(), kProblem, u"");
    if (item != kCreate) continue;
    std::string path;
    const OSErr error = CreateFolder(parent, GetDialogItemText(dialog.get(), kName), path);
    if (error == kNoErr) return path;
    SetDialogItemText(dialog.get(), kProblem, ExplainNameError(error));
    SelectDialogItemText(dialog.get(), kName, 0, INT16_MAX);
  }
}

}  // namespace platform::internal
