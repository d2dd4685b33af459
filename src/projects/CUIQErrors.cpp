#include "projects/CUIQErrors.h"

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/strings/UIStrings.h"
#include "entry/CUIMultiStatusDialogHandler.h"
#include "entry/LastError.h"
#include "entry/LoadModule.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "projects/CUIQWindows.h"

namespace CUIQUtilities {
namespace {

namespace q = ostrel::q;

constexpr OSType kMessageViewID = FourCC("PRIM");
constexpr OSType kDetailViewID = FourCC("SECO");

bool IsWorthShowing(int32_t component, int32_t code) {
  if (component == kErrorNone || component == kErrorCancelled) return false;
  return component != kErrorCoreStatus || code != q::kQStatusCodeCancelled;
}

SCLWString GetCodeText(int32_t component, int32_t code) {
  if (code == 0) return {};
  return component == kErrorCoreStatus ? GetStatusCodeText(code) : GetHTTPStatusText(code);
}

SCLWString MakeErrorMessage(const SCLWString& message, const SCLWString& code_text) {
  if (code_text.IsEmpty()) {
    if (message.IsNotEmpty()) return message;
    return ui_strings::kUnexpectedErrorAlertTheOperationCouldNotBe.GetText();
  }
  const SCLWString failed = ui_strings::kUnexpectedErrorAlertOperationFailed.GetText();
  return (message.IsEmpty() ? failed : message) + u' ' + code_text;
}

}  // namespace

SCLWString MakeErrorWindowTitle(const SCLWString& pattern, const SCLWString& title) {
  if (title.IsEmpty()) return ui_strings::kUnexpectedErrorAlertWindowOstrelTessary.GetText();
  return ReplacePlaceholders(pattern, title);
}

void ShowErrorWindow(const SCLWString& title, const SCLWString& message, const SCLWString& detail,
                     platform::WindowRef owner) {
  const auto module = CommonUI_Private::LoadModule("GenericError");
  auto* window = module ? SCLCast<SCLWindow>(module->GetMainObject()) : nullptr;
  if (!window) return;

  window->SetTitle(MakeErrorWindowTitle(window->GetTitle(), title));
  SCLView& root = *window->GetRootView();
  auto* message_text = root.FindViewByID<SCLStaticText>(kMessageViewID);
  if (message_text) {
    message_text->SetText(message);
    FitWindowToText(*window, *message_text);
  }
  if (auto* text = root.FindViewByID<SCLStaticText>(kDetailViewID)) {
    text->SetText(detail);
    // Without a code line, what follows stands below the message as it does below the code.
    if (detail.IsEmpty() && message_text) TakeViewOutOfWindow(*window, *text, *message_text);
  }
  RunWindowAppModal(owner, window, nullptr);
}

void ShowErrorWithCode(const SCLWString& title, const SCLWString& message, int32_t code,
                       platform::WindowRef owner) {
  SCLWString detail;
  if (code != 0 && code != q::kQStatusCodeIllegalURL) {
    detail = ui_strings::kErrorCodeErrorCode.GetText() + ToDecimalString(code);
  }
  ShowErrorWindow(title, message, detail, owner);
}

void ShowErrorForCode(const SCLWString& title, const SCLWString& message, int32_t component,
                      int32_t code, platform::WindowRef owner) {
  if (!IsWorthShowing(component, code)) return;
  ShowErrorWithCode(title, MakeErrorMessage(message, GetCodeText(component, code)), code, owner);
}

void ShowStatusError(const SCLWString& title, const SCLWString& message, const q::QStatus& status,
                     platform::WindowRef owner) {
  if (status.IsSuccess()) return;
  if (status.IsMultiStatus()) return ShowMultiStatusDialog(title, message, status, owner);
  SetLastErrorFromStatus(status);
  ShowErrorForCode(title, message, GetLastErrorCode(), GetComponentSpecificError(), owner);
}

void ShowLastError(const SCLWString& title, const SCLWString& message, platform::WindowRef owner) {
  if (const auto status = TakeLastErrorStatus()) {
    ShowStatusError(title, message, *status, owner);
  } else {
    ShowErrorForCode(title, message, GetLastErrorCode(), GetComponentSpecificError(), owner);
  }
}

void ShowMultiStatusDialog(const SCLWString& title, const SCLWString& message,
                           const q::QStatus& status, platform::WindowRef owner) {
  const auto module = CommonUI_Private::LoadModule("MultiStatus");
  auto* dialog = module ? SCLCast<CUIMultiStatusDialogHandler>(module->GetMainObject()) : nullptr;
  if (!dialog) return;
  dialog->SetTitle(title);
  dialog->SetMessage(message);
  dialog->Run(status, owner);
}

}  // namespace CUIQUtilities
