// The versioning alerts: which of their texts goes where.
#include "client/core/QClient.h"
#include "client/strings/UIStrings.h"
#include "entry/AlertDataInternal.h"
#include "entry/CatchAll.h"
#include "entry/NotifyCallbackScope.h"
#include "projects/CUIQErrors.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;

// As the second code, this does what kTessaryErrorListCode does as the first.
constexpr int32_t kSecondErrorListCode = 0x47D1E93C;

struct URLNames {
  SCLWString project;
  SCLWString file;
};

SCLWString NameOr(const q::QString& name, const LocalizedString& unknown) {
  const SCLWString text = name.GetUniString();
  return text.IsEmpty() ? SCLWString(unknown.GetText()) : text;
}

URLNames GetNamesInURL(const SCLWString& text) {
  const CancelPollScope cancellable;
  const q::QSession& session = q::GlobalSession();
  const q::QURL url =
      session.GetURL(q::QString::NewString(text.ToUTF8().c_str(), q::kQStringFormatURL));
  q::QProject project;
  session.GetKnownProjectForURL(url, project);
  return {.project = project
                         ? SCLWString(project.GetName().GetUniString())
                         : NameOr(url.GetProjectName(), ui_strings::kGeneralAlertUnknownProject),
          .file = NameOr(url.GetFileName(), ui_strings::kGeneralAlertUnknownFile)};
}

SCLWString FindErrorText(int32_t first_code, int32_t second_code) {
  for (const auto get_text : {CUIQUtilities::GetStatusCodeText, CUIQUtilities::GetHTTPStatusText}) {
    for (const int32_t code : {second_code, first_code}) {
      // Here 0 stands for no code at all, and not for success.
      if (code == 0) continue;
      if (const SCLWString text = get_text(code); text.IsNotEmpty()) return text;
    }
  }
  return {};
}

SCLWString GetFailureText() { return ui_strings::kUnexpectedErrorAlertOperationFailed.GetText(); }

}  // namespace

int32_t AlertDataInternal::EnableTessaryAlert() {
  return CatchAll<int32_t>(kTessaryAlertCancel,
                           [this] { return Ask("EnableTessaryAlert", {}, {}, {}); });
}

int32_t AlertDataInternal::SaveAsMeetsManagedFileAlert(const SCLWString& file,
                                                       const SCLWString& client) {
  return Ask("SaveAsMeetsManagedFileAlert", file, {}, client);
}

int32_t AlertDataInternal::InUseAlert(const SCLWString& file, const SCLWString& user,
                                      const SCLWString& client, bool* show_again) {
  return Ask("InUseAlert", file, user, client, show_again);
}

int32_t AlertDataInternal::EditAlert(const SCLWString& file, const SCLWString& user,
                                     const SCLWString& client) {
  return Ask("EditAlert", file, user, client);
}

int32_t AlertDataInternal::ConflictAlert(const SCLWString& file, const SCLWString& user,
                                         const SCLWString& client) {
  return Ask("ConflictAlert", user, file, client);
}

int32_t AlertDataInternal::NewVersionReplacingCurrentAlert(const SCLWString& file,
                                                           const SCLWString& client) {
  return Ask("NewVersionReplacingCurrentAlert", file, {}, client);
}

int32_t AlertDataInternal::OverrideFailureAlert(const SCLWString& url, const SCLWString& client) {
  return Ask("OverrideFailureAlert", GetNamesInURL(url).project, {}, client);
}

int32_t AlertDataInternal::SaveAlert(const SCLWString& file, const SCLWString& client) {
  return Ask("SaveAlert", client, file, client);
}

int32_t AlertDataInternal::SaveVersionAlert(const SCLWString& file, const SCLWString& client,
                                            bool* show_again) {
  return Ask("SaveVersionAlert", file, {}, client, show_again);
}

int32_t AlertDataInternal::OutOfDateAlert(const SCLWString& file, const SCLWString& client) {
  return Ask("OutOfDateAlert", file, {}, client);
}

int32_t AlertDataInternal::MultiPurposeAlert(const SCLWString& message, const SCLWString& client) {
  RunAlert("MultiPurposeAlert", message, {}, client);
  return kTessaryAlertOK;
}

int32_t AlertDataInternal::ServerUpdateAlert(const SCLWString& file, const SCLWString& client) {
  return Ask("ServerUpdateAlert", file, {}, client);
}

int32_t AlertDataInternal::ServerVersionDeletedAlert(const SCLWString& file,
                                                     const SCLWString& client) {
  return Ask("ServerVersionDeletedAlert", file, {}, client);
}

int32_t AlertDataInternal::ServerVersionMovedAlert(const SCLWString& file,
                                                   const SCLWString& client) {
  return Ask("ServerVersionMovedAlert", file, {}, client);
}

int32_t AlertDataInternal::RevertAlert(const SCLWString& file, const SCLWString& client) {
  return Ask("RevertAlert", file, {}, client);
}

int32_t AlertDataInternal::ServerDisconnectAlert(const SCLWString& url, const SCLWString& client,
                                                 bool* show_again) {
  const URLNames names = GetNamesInURL(url);
  return Ask("ServerDisconnectAlert", names.project, names.file, client, show_again);
}

int32_t AlertDataInternal::DisconnectInMiddleAlert(const SCLWString& url, const SCLWString& file,
                                                   const SCLWString& client) {
  return Ask("DisconnectInMiddleAlert", GetNamesInURL(url).project, file, client);
}

int32_t AlertDataInternal::SaveOrUpdateLinkAlert(const SCLWString& link, const SCLWString& client,
                                                 bool keep_local_version) {
  return Ask("SaveOrUpdateLinkAlert", link, {}, client, nullptr, keep_local_version ? 1 : 0);
}

int32_t AlertDataInternal::OverrideServerVersionAlert(const SCLWString& file,
                                                      const SCLWString& client) {
  return Ask("OverrideServerVersionAlert", file, {}, client);
}

int32_t AlertDataInternal::PromoteVersionWarningAlert(const SCLWString& file,
                                                      const SCLWString& client) {
  return Ask("PromoteVersionWarningAlert", file, {}, client);
}

int32_t AlertDataInternal::PromoteLockedWarningAlert(const SCLWString& file, const SCLWString& user,
                                                     const SCLWString& client) {
  return Ask("PromoteLockedWarningAlert", file, user, client);
}

int32_t AlertDataInternal::ExpectedErrorAlert(const SCLWString& client, int32_t first_code,
                                              int32_t second_code) {
  if (ShowKnownError(client, first_code, second_code)) return kTessaryAlertOK;
  if (first_code == kTessaryErrorListCode || second_code == kSecondErrorListCode) {
    CUIQUtilities::ShowMultiStatusTest(client, GetFailureText());
    return kTessaryAlertOK;
  }
  return Ask("ExpectedErrorAlert", {}, {}, client, nullptr, first_code, second_code);
}

int32_t AlertDataInternal::UnexpectedErrorAlert(const SCLWString& client, int32_t first_code,
                                                int32_t second_code) {
  if (ShowKnownError(client, first_code, second_code)) return kTessaryAlertOK;
  return Ask("UnexpectedErrorAlert", {}, {}, client, nullptr, first_code, second_code);
}

bool AlertDataInternal::ShowKnownError(const SCLWString& client, int32_t first_code,
                                       int32_t second_code) {
  const SCLWString text = FindErrorText(first_code, second_code);
  if (text.IsEmpty()) return false;
  const SCLWString message = second_code == 0 ? text : GetFailureText() + u' ' + text;
  CUIQUtilities::ShowErrorWithCode(client, message, second_code, parent_);
  return true;
}
