/*
 * Answers a login notification of the core with a modal dialog. OnLoginNotify unpacks the core's
 * object into a request, RunLoginDialog chooses the wording, fills the fields and runs the window,
 * and the outcome is written back into the same object: the credentials after OK, a cancellation
 * otherwise.
 */
#include "entry/LoginDialog.h"

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/UIStrings.h"
#include "controls/cells/SCLTextField.h"
#include "entry/CUILoginDialogHandler.h"
#include "entry/CatchAll.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "projects/CUIQWindows.h"

using namespace ostrel::q;

namespace {

struct Wording {
  std::u16string title;
  std::u16string prompt;
};

Wording WordingOf(const LoginRequest& request) {
  using namespace ui_strings;
  switch (request.type) {
    case kQLoginWorkspace:
      return {kLoginDialogWorkspaceLoginTitle.GetText(),
              ReplacePlaceholders(kLoginDialogWorkspaceLoginPrompt.GetText(), request.server)};
    case kQLoginProject:
      return {kLoginDialogProjectLoginTitle.GetText(),
              ReplacePlaceholders(kLoginDialogProjectLoginPrompt.GetText(), request.project,
                                  request.server)};
    case kQLoginProxy:
    case kQLoginSecureProxy: {
      // The realm is handed to both prompts; when it is empty, the prompt that does without it is
      // chosen.
      const LocalizedString& prompt = request.realm.IsEmpty()
                                          ? kLoginDialogProxyLoginPrompt
                                          : kLoginDialogProxyAndRealmLoginPrompt;
      return {kLoginDialogProxyLoginTitle.GetText(),
              ReplacePlaceholders(prompt.GetText(), request.proxy, request.realm)};
    }
    // A type that is not listed gives two empty texts, and the dialog still runs with them.
    default:
      return {};
  }
}

}  // namespace

bool RunLoginDialog(const LoginRequest& request, LoginCredentials& credentials) {
  // False is also the answer after an exception, so the caller treats a dialog that failed like
  // one that was cancelled.
  return CatchAll(false, [&] {
    // The module is held here until the lambda returns, since the dialog pointer taken from it is
    // used to the end.
    const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("LoginDialog");
    auto* dialog = module ? SCLCast<CUILoginDialogHandler>(module->GetMainObject()) : nullptr;
    if (!dialog) return false;

    const Wording wording = WordingOf(request);
    dialog->GetWindow()->SetTitle(SCLWString(wording.title));
    dialog->GetPromptText()->SetText(wording.prompt);
    if (auto* prompt = SCLCast<SCLStaticText>(dialog->GetPromptText())) {
      // A long name may need more lines than the prompt has.
      CUIQUtilities::GrowWindowForText(*dialog->GetWindow(), *prompt, nullptr);
    }
    dialog->SetUserName(credentials.user);
    dialog->SetPersist(credentials.persist);
    dialog->SetPassword({});
    dialog->ShowErrorLine(request.retries > 1);

    // The first field that is still empty.
    SCLView* focus = credentials.user.IsEmpty() ? static_cast<SCLView*>(dialog->GetUserField())
                                                : dialog->GetPasswordField();
    if (CUIQUtilities::RunWindowAppModal(request.parent, dialog->GetWindow(), focus) !=
        kModalResultOK) {
      return false;
    }
    credentials = {dialog->GetUserName(), dialog->GetPassword(), dialog->GetPersist()};
    return true;
  });
}

void OnLoginNotify(QCNotify* handle) {
  CatchAll([handle] {
    const QNotify notification(handle);
    // A notification of another kind is left unhandled, and no resources are opened for it.
    if (!notification || notification.GetNotifyType() != kQNotifyLogin) return;
    const auto login = CoreObjectCast<QLoginDialog>(notification);
    if (!login) return;

    // Must be open before RunLoginDialog loads its module, as it may have to start the class
    // library first.
    const ResourceScope resources(login.GetParentWindow());
    // The core has one name for both uses. It goes into server and proxy alike, and WordingOf
    // reads the one that fits the login type.
    const SCLWString server = login.GetServerName().GetUniString();
    const LoginRequest request{.parent = resources.GetWindow(),
                               .type = login.GetLoginType(),
                               .server = server,
                               .project = login.GetProjectName().GetUniString(),
                               .proxy = server,
                               .realm = login.GetRealm().GetUniString(),
                               .retries = login.GetRetries()};
    // Only the user name is taken over; the password starts empty and persist starts false.
    LoginCredentials credentials{.user = login.GetUser().GetUniString()};
    if (RunLoginDialog(request, credentials)) {
      login.SetUser(QString::NewUniString(credentials.user.GetCString()));
      login.SetPassword(QString::NewUniString(credentials.password.GetCString()));
      login.SetPersist(credentials.persist);
    } else {
      login.SetCanceled();
    }
    // Set after either outcome: a cancelled login counts as handled too.
    notification.SetHandled();
  });
}
