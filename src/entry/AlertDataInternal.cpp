// The runner that all versioning alerts go through.
#include "entry/AlertDataInternal.h"

#include <stdexcept>
#include <utility>

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/strings/UIStrings.h"
#include "controls/cells/SCLButton.h"
#include "entry/LoadModule.h"
#include "foundation/object/SCLCommands.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "projects/CUIQWindows.h"
#include "tessaryui/tessaryui.h"

namespace {

constexpr OSType kMessageViewID = FourCC("TEXT");
constexpr OSType kSecondMessageViewID = FourCC("TEX2");
constexpr OSType kCheckBoxID = FourCC("CHEK");

// What an alert answers for each way of ending. What is left out cancels.
struct ResultRow {
  std::string_view name;
  int32_t cancel = kTessaryAlertCancel;
  int32_t ok = kTessaryAlertOK;
  int32_t other = kTessaryAlertCancel;
  int32_t any_further = kTessaryAlertCancel;
};

constexpr ResultRow AlwaysOK(std::string_view name) {
  return {name, kTessaryAlertOK, kTessaryAlertOK, kTessaryAlertOK, kTessaryAlertOK};
}

constexpr ResultRow kResultRows[] = {
    AlwaysOK("OverrideFailureAlert"),
    AlwaysOK("UnexpectedErrorAlert"),
    AlwaysOK("ExpectedErrorAlert"),
    AlwaysOK("ServerDisconnectAlert"),
    {.name = "EditAlert", .cancel = kTessaryAlertDiscardEdit, .ok = kTessaryAlertKeepEditing},
    {.name = "ConflictAlert", .ok = kTessaryAlertUseProjectVersion, .other = kTessaryAlertUseMine},
    {.name = "SaveAlert",
     .ok = kTessaryAlertSave,
     .other = kTessaryAlertSaveVersion,
     .any_further = kTessaryAlertSaveNothing},
    {.name = "SaveVersionAlert", .ok = kTessaryAlertSaveNothing, .other = kTessaryAlertSaveVersion},
    {.name = "ServerUpdateAlert",
     .cancel = kTessaryAlertKeepEditing,
     .ok = kTessaryAlertDiscardEdit},
    {.name = "ServerVersionDeletedAlert",
     .cancel = kTessaryAlertSaveVersion,
     .ok = kTessaryAlertDiscardEdit},
    {.name = "ServerVersionMovedAlert", .ok = kTessaryAlertSaveVersion},
    {.name = "RevertAlert", .ok = kTessaryAlertRevertToSave, .other = kTessaryAlertRevertToVersion},
};

ResultRow FindResultRow(std::string_view name) {
  for (const ResultRow& row : kResultRows) {
    if (row.name == name) return row;
  }
  return {.name = name};
}

// What goes into an alert's messages.
struct AlertContent {
  std::string_view name;
  const SCLWString& first_text;
  const SCLWString& second_text;
  int32_t first_code;
  int32_t second_code;
};

SCLWString MakeTitle(const SCLWString& client) {
  const SCLWString product = ui_strings::kUnexpectedErrorAlertWindowOstrelTessary.GetText();
  return client.IsEmpty() ? product : product + u" - " + client;
}

SCLWString MakeCodesMessage(const SCLWString& pattern, int32_t first, int32_t second) {
  if (first == 0 && second == 0) return {};
  return ReplacePlaceholders(pattern, ToDecimalString(first) + u'/' + ToDecimalString(second));
}

SCLWString MakeLinkMessage(const SCLWString& link, bool keep_local_version) {
  std::u16string discarded = ui_strings::kAssetKindLocal.GetText();
  std::u16string kept = ui_strings::kAssetKindProject.GetText();
  if (keep_local_version) std::swap(discarded, kept);
  if (link.IsEmpty()) {
    return ReplacePlaceholders(ui_strings::kSaveOrUpdateLinkAlertSeveral.GetText(), discarded,
                               kept);
  }
  return ReplacePlaceholders(ui_strings::kSaveOrUpdateLinkAlertOne.GetText(), discarded, link,
                             kept);
}

SCLWString MakeMessage(const SCLWString& pattern, const AlertContent& alert) {
  if (alert.name == "UnexpectedErrorAlert" || alert.name == "ExpectedErrorAlert") {
    return MakeCodesMessage(pattern, alert.first_code, alert.second_code);
  }
  if (alert.name == "SaveOrUpdateLinkAlert") {
    return MakeLinkMessage(alert.first_text, alert.first_code == 1);
  }
  if (alert.name == "ServerVersionDeletedAlert" || alert.name == "ServerVersionMovedAlert" ||
      alert.name == "PromoteVersionWarningAlert") {
    return ReplacePlaceholders(pattern, alert.first_text);
  }
  return ReplacePlaceholders(pattern, alert.first_text, alert.second_text);
}

// Null for an alert without a second message.
const SCLWString* GetSecondMessageText(const AlertContent& alert) {
  if (alert.name == "ConflictAlert") return &alert.first_text;
  if (alert.name == "DisconnectInMiddleAlert") return &alert.second_text;
  return nullptr;
}

void FillMessages(SCLWindow& window, const AlertContent& alert) {
  SCLView& root = *window.GetRootView();
  auto* message = root.FindViewByID<SCLStaticText>(kMessageViewID);
  if (message) {
    message->SetText(MakeMessage(message->GetText(), alert));
    CUIQUtilities::FitWindowToText(window, *message);
  }
  auto* second_message = root.FindViewByID<SCLStaticText>(kSecondMessageViewID);
  const SCLWString* text = GetSecondMessageText(alert);
  if (second_message && text) {
    second_message->SetText(ReplacePlaceholders(second_message->GetText(), *text));
    // The second message takes as many lines as its text, say for a long name, and the first
    // keeps its size.
    CUIQUtilities::FitWindowToText(window, *second_message, message);
  }
}

// The command of each way that a button ends an alert.
constexpr std::pair<int32_t, OSType> kEndCommands[] = {
    {kModalResultCancel, kCommandCancel},
    {kModalResultOther, kCommandOther},
    {kModalResultOK, kCommandOK},
};

SCLButton* FindButtonWithCommand(SCLView& parent, OSType command) {
  for (SCLView* view : parent.GetSubviews()) {
    auto* button = SCLCast<SCLButton>(view);
    if (button && button->GetCommand() == command && button->IsShown()) return button;
    if (SCLButton* inner = FindButtonWithCommand(*view, command)) return inner;
  }
  return nullptr;
}

// Escape and the desktop's close button must never throw work away, whatever the button called
// Cancel does: they take the end that answers Cancel, and where no end does, as in the error
// alerts, the default button.
void ChooseEscapeEnd(SCLWindow& window, std::string_view name) {
  for (const auto& [end, command] : kEndCommands) {
    if (AlertDataInternal::MapAlertResult(end, name) != kTessaryAlertCancel) continue;
    SCLButton* button = FindButtonWithCommand(*window.GetRootView(), command);
    window.SetDialogButton(button, SCLDialogButton::kCancel);
    if (!button) {
      window.SetKeyOptions(window.GetKeyOptions() | SCLWindow::kEscapeCancelsModal);
      window.SetEscapeResult(end);
    }
    return;
  }
  window.SetDialogButton(window.GetDialogButton(SCLDialogButton::kDefault),
                         SCLDialogButton::kCancel);
}

bool IsCheckBoxTicked(const SCLWindow& window) {
  const auto* check_box = window.GetRootView()->FindViewByID<SCLButton>(kCheckBoxID);
  return check_box && check_box->IsSelected();
}

}  // namespace

int32_t AlertDataInternal::RunAlert(const char* name, const SCLWString& first_text,
                                    const SCLWString& second_text, const SCLWString& client,
                                    bool* show_again, int32_t first_code, int32_t second_code) {
  if (show_again) *show_again = false;
  const auto module = CommonUI_Private::LoadModule(name);
  auto* window = module ? SCLCast<SCLWindow>(module->GetMainObject()) : nullptr;
  if (!window) return kModalResultCancel;

  window->SetTitle(MakeTitle(client));
  FillMessages(*window, {name, first_text, second_text, first_code, second_code});
  ChooseEscapeEnd(*window, name);
  const int32_t result = CUIQUtilities::RunWindowAppModal(parent_, window, nullptr);
  if (show_again) *show_again = !IsCheckBoxTicked(*window);
  return result;
}

int32_t AlertDataInternal::MapAlertResult(int32_t modal_result, std::string_view name) {
  const ResultRow row = FindResultRow(name);
  switch (modal_result) {
    case kModalResultCancel:
      return row.cancel;
    case kModalResultOK:
      return row.ok;
    case kModalResultOther:
      return row.other;
    default:
      return row.any_further;
  }
}

int32_t AlertDataInternal::Ask(const char* name, const SCLWString& first_text,
                               const SCLWString& second_text, const SCLWString& client,
                               bool* show_again, int32_t first_code, int32_t second_code) {
  return MapAlertResult(
      RunAlert(name, first_text, second_text, client, show_again, first_code, second_code), name);
}

void ThrowLogicError(std::u16string_view message) {
  throw std::logic_error(SCLWString(message).ToUTF8());
}
