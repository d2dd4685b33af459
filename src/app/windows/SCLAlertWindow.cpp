#include "app/windows/SCLAlertWindow.h"

#include "app/application/SCLBundleResources.h"
#include "app/application/SCLSystemUtilities.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLASMessage.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/system/AppleEvents.h"
#include "platform/widgets/Alerts.h"

using platform::DialogItemIndex;
using platform::StandardAlertParams;

SCL_DEFINE_CLASS(SCLAlertWindow);

namespace {

constexpr platform::AEKeyword kKeyIcon = FourCC("alic");
constexpr platform::AEKeyword kKeyDefaultChoice = FourCC("focu");
constexpr platform::AEKeyword kKeyOKText = FourCC("oktx");
constexpr platform::AEKeyword kKeyCancelText = FourCC("catx");
constexpr platform::AEKeyword kKeyOtherText = FourCC("ottx");

SCLString LocalizedOK() { return LocalizeZString(SCLString("$$$/OK=OK")); }

std::optional<DialogItemIndex> PressOtherForCommandD(platform::DialogRef dialog,
                                                     const platform::EventRecord& event) {
  const bool is_command_d = event.what == platform::kKeyDown && event.CharCode() == 'd' &&
                            (event.modifiers & platform::kCmdKey);
  return is_command_d ? SCLAlertWindow::kOtherButton : platform::StdFilterProc(dialog, event);
}

int16_t RunAlert(SCLAlertType type, const SCLWString& message, const SCLWString& explanation,
                 const StandardAlertParams& params) {
  const platform::DialogRef alert = platform::CreateStandardAlert(
      static_cast<platform::AlertType>(type), message, explanation, params);
  const CursorScope arrow(SCLCursor::GetArrowCursor());
  return platform::RunStandardAlert(
      alert, params.other_text ? PressOtherForCommandD : platform::ModalFilter());
}

std::optional<std::u16string> ButtonText(const SCLWString& text) {
  if (text.IsEmpty()) return std::nullopt;
  return text == SCLAlertWindow::kStandardText ? platform::kAlertDefaultText : std::u16string(text);
}

std::optional<std::u16string> ButtonText(const SCLString* text) {
  if (!text) return std::nullopt;
  return std::u16string(SCLWString(*text));
}

SCLAlertType TypeOfIcon(int16_t icon) {
  switch (icon) {
    case SCLAlertWindow::kNoteIcon:
      return SCLAlertType::kNote;
    case SCLAlertWindow::kStopIcon:
      return SCLAlertType::kStop;
    case SCLAlertWindow::kCautionIcon:
      return SCLAlertType::kCaution;
    default:
      return SCLAlertType::kPlain;
  }
}

DialogItemIndex ButtonOfChoice(SCLAlertChoice choice) {
  if (choice == SCLAlertChoice::kCancel) return SCLAlertWindow::kCancelButton;
  if (choice == SCLAlertChoice::kOther) return SCLAlertWindow::kOtherButton;
  return SCLAlertWindow::kDefaultButton;
}

int16_t ShowMessage(const SCLString& message, int16_t icon) {
  return SCLNew<SCLAlertWindow>()->Alert(message, LocalizedOK(), icon);
}

std::optional<SCLString> GetText(const SCLASMessage& message, platform::AEKeyword key) {
  if (!message.HasParam(key)) return std::nullopt;
  return SCLString(message.GetTextParam(key));
}

}  // namespace

SCLAlertWindow::SCLAlertWindow(SCLAlertType type, const SCLWString& message,
                               const SCLWString& explanation)
    : type_(type == SCLAlertType::kDefault ? SCLAlertType::kNote : type),
      message_(message.IsEmpty() ? SCLWString(u"<no text>") : message),
      explanation_(explanation) {
  SCLObject::Init();
}

void SCLAlertWindow::SetButtonTexts(const SCLWString& default_text, const SCLWString& cancel_text,
                                    const SCLWString& other_text) {
  default_text_ = default_text;
  cancel_text_ = cancel_text;
  other_text_ = other_text;
}

void SCLAlertWindow::SetDefaultAndCancelButtons(int16_t default_button, int16_t cancel_button) {
  default_button_ = default_button;
  cancel_button_ = cancel_button;
}

int16_t SCLAlertWindow::Run() {
  SCLPostBackgroundNotification({});
  const int16_t button =
      RunAlert(type_, message_, explanation_,
               {.default_text = ButtonText(default_text_).value_or(platform::kAlertDefaultText),
                .cancel_text = ButtonText(cancel_text_),
                .other_text = ButtonText(other_text_),
                .default_button = default_button_,
                .cancel_button = cancel_button_});
  SCLRemoveBackgroundNotification();
  return button;
}

int16_t SCLAlertWindow::ShowAlert(SCLAlertButtons buttons, SCLAlertType type,
                                  const SCLWString& message, const SCLWString& explanation) {
  SCLAlertWindow alert(type, message, explanation);
  const SCLWString yes = LocalizeZString(SCLWString(u"$$$/Yes=Yes"));
  const SCLWString no = LocalizeZString(SCLWString(u"$$$/No=No"));
  if (buttons == SCLAlertButtons::kOKCancel) alert.SetButtonTexts({}, kStandardText, {});
  if (buttons == SCLAlertButtons::kYesNo) alert.SetButtonTexts(yes, no, {});
  if (buttons == SCLAlertButtons::kYesNoCancel) alert.SetButtonTexts(yes, kStandardText, no);
  alert.SetDefaultAndCancelButtons(kDefaultButton, kCancelButton);
  return alert.Run();
}

int16_t SCLAlertWindow::StopAlert(const SCLWString& message, const SCLWString& explanation) {
  return ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kStop, message, explanation);
}

int16_t SCLAlertWindow::NoteAlert(const SCLWString& message, const SCLWString& explanation) {
  return ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kNote, message, explanation);
}

int16_t SCLAlertWindow::CautionAlert(const SCLWString& message, const SCLWString& explanation) {
  return ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution, message, explanation);
}

int16_t SCLAlertWindow::NoteMessage(const SCLString& message) {
  return ShowMessage(message, kNoteIcon);
}

int16_t SCLAlertWindow::StopMessage(const SCLString& message) {
  return ShowMessage(message, kStopIcon);
}

int16_t SCLAlertWindow::CautionMessage(const SCLString& message) {
  return ShowMessage(message, kCautionIcon);
}

int16_t SCLAlertWindow::Alert(const SCLString& message, const SCLString& ok,
                              const SCLString* cancel, const SCLString* other, int16_t icon,
                              SCLAlertChoice default_choice) {
  const DialogItemIndex default_button = ButtonOfChoice(default_choice);
  const DialogItemIndex cancel_button = cancel ? kCancelButton : kDefaultButton;
  const int16_t button =
      RunAlert(TypeOfIcon(icon), SCLWString(message), {},
               {.default_text = *ButtonText(&ok),
                .cancel_text = ButtonText(cancel),
                .other_text = ButtonText(other),
                .default_button = default_button,
                .cancel_button = cancel_button == default_button ? kNoButton : cancel_button});
  if (button == kCancelButton) return kResultCancel;
  return button == kOtherButton ? kResultOther : kResultOK;
}

int16_t SCLAlertWindow::Alert(const char* message, const char* ok, const char* cancel,
                              const char* other, int16_t icon, SCLAlertChoice default_choice) {
  const SCLString cancel_text(cancel);
  const SCLString other_text(other);
  return Alert(SCLString(message), SCLString(ok), cancel ? &cancel_text : nullptr,
               other ? &other_text : nullptr, icon, default_choice);
}

int16_t SCLAlertWindow::Alert(const SCLString& message, const SCLString& ok, int16_t icon) {
  return Alert(message, ok, nullptr, nullptr, icon, SCLAlertChoice::kOK);
}

int16_t SCLAlertWindow::Alert(const SCLString& message, const SCLString& ok,
                              const SCLString& cancel, int16_t icon,
                              SCLAlertChoice default_choice) {
  return Alert(message, ok, &cancel, nullptr, icon, default_choice);
}

int16_t SCLAlertWindow::Alert(const SCLString& message, const SCLString& ok,
                              const SCLString& cancel, const SCLString& other, int16_t icon,
                              SCLAlertChoice default_choice) {
  return Alert(message, ok, &cancel, &other, icon, default_choice);
}

void SCLAlertWindow::ErrorAlert(const SCLString& message, const SCLString& format,
                                const SCLString& first, const SCLString& second,
                                const SCLString& third, const SCLString& fourth) {
  constexpr std::string_view kPlaceholder = "%s";
  std::string text(LocalizeZString(message) + LocalizeZString(format));
  size_t position = 0;
  for (const SCLString* argument : {&first, &second, &third, &fourth}) {
    position = text.find(kPlaceholder, position);
    if (argument->IsEmpty() || position == text.npos) break;
    const SCLString value = LocalizeZString(*argument);
    text.replace(position, kPlaceholder.size(), std::string_view(value));
    position += value.GetLength();
  }
  StopMessage(text);
}

void SCLAlertWindow::OSErrorAlert(const SCLString& message, int16_t error) {
  ErrorAlert(message, " OS Error (%s)", std::to_string(error));
}

void SCLAlertWindow::SimpleAlert(const char* message) {
  const SCLLibraryResourcesScope library;
  platform::ParamText(SCLWString(LocalizedOK()), SCLWString(SCLString(message)));
  platform::Alert(kSimpleAlertID);
}

bool SCLAlertWindow::HandleAlertEvent(SCLASMessage& message) {
  const auto number = [&](platform::AEKeyword key) {
    return message.GetParamValue<int16_t>(key, platform::kTypeSInt16);
  };
  // The icons are numbered from the note on.
  const std::optional<int16_t> icon_number = number(kKeyIcon);
  const auto icon = static_cast<int16_t>(icon_number ? kNoteIcon + *icon_number : kCautionIcon);
  const std::optional<SCLString> cancel = GetText(message, kKeyCancelText);
  const std::optional<SCLString> other = GetText(message, kKeyOtherText);

  const int32_t result = SCLNew<SCLAlertWindow>()->Alert(
      SCLString(message.GetTextParam(platform::kKeyDirectObject)),
      GetText(message, kKeyOKText).value_or("OK"), cancel ? &*cancel : nullptr,
      other ? &*other : nullptr, icon,
      static_cast<SCLAlertChoice>(number(kKeyDefaultChoice).value_or(0)));
  return message.PutReplyValue(platform::kTypeSInt32, result);
}
