/*
 * Shows any one of the library's alerts by name with sample texts, prints the answer and turns it
 * into an exit code. A table maps each name to a small function that calls the matching library
 * entry with the fields of a Call. The Call owns the alert object and the texts for the length of
 * one showing, and PrintAnswer reads it before it is destroyed. The error list bypasses the table
 * and calls its entry directly.
 */
#include "alerts.h"

#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>

#include <iostream>
#include <map>

#include "exit_codes.h"

namespace {

constexpr int kNetworkFailure = -6658;

// An alert object, and the texts to call it with.
struct Call {
  // Only the host's message depends on the language; the other texts come from the member
  // initialisers. Those run before the body, so all the texts exist by the time the alert is
  // created.
  explicit Call(bool in_german = false)
      : message(StandInNewString(in_german
                                     ? "Alle Dateien des Projekts sind auf dem neuesten Stand."
                                     : "All files of the project are up to date.")) {
    KTL_CUI_CreateAlert_Internal(&alert, /*parent=*/nullptr);
  }
  // A copy would hold the same raw handles, and both destructors would then delete them.
  Call(const Call&) = delete;
  ~Call() {
    KTL_CUI_DeleteAlert_Internal(alert);
    for (void* text : {client, file, user, url, message}) StandInDeleteText(text);
  }

  TessaryAlert* alert = nullptr;
  void* client = StandInNewString(kClientName);
  void* file = StandInNewString("cover.tif");
  void* user = StandInNewString("Ann Berg");
  void* url = StandInNewString("http://studio.example:3703/Catalogue/cover.tif");
  void* message;  // The host's own text.
  // Starts set, and only the alerts that are given its address can clear it. For the others it
  // stays 1, so PrintAnswer adds no remark.
  unsigned char show_again = 1;
};

// Makes one table entry from an alert's name: ALERT(EditAlert, c.alert) becomes "EditAlert" with a
// function that calls KTL_CUI_EditAlert_Internal(c.alert). The arguments have to name the
// parameter c, and the lambda captures nothing, which lets it convert to the plain function
// pointer of the map.
#define ALERT(name, ...)                                                   \
  {                                                                        \
#name, [](Call & c) { return KTL_CUI_##name##_Internal(__VA_ARGS__); } \
  }

const std::map<std::string, int32_t (*)(Call&)> kAlerts = {
    ALERT(ConflictAlert, c.alert, c.file, c.user, c.client),
    ALERT(DisconnectInMiddleAlert, c.alert, c.url, c.file, c.client),
    ALERT(EditAlert, c.alert, c.file, c.user, c.client),
    ALERT(ExpectedErrorAlert, c.alert, c.client, 0, kNetworkFailure),
    ALERT(InUseAlert, c.alert, c.file, c.user, c.client, &c.show_again),
    ALERT(MultiPurposeAlert, c.alert, c.message, c.client),
    ALERT(NewVersionReplacingCurrentAlert, c.alert, c.file, c.client),
    ALERT(OutOfDateAlert, c.alert, c.file, c.client),
    ALERT(OverrideFailureAlert, c.alert, c.url, c.client),
    ALERT(OverrideServerVersionAlert, c.alert, c.file, c.client),
    ALERT(PromoteLockedWarningAlert, c.alert, c.file, c.user, c.client),
    ALERT(PromoteVersionWarningAlert, c.alert, c.file, c.client),
    ALERT(RevertAlert, c.alert, c.file, c.client),
    ALERT(SaveAlert, c.alert, c.file, c.user, c.client),
    ALERT(SaveOrUpdateLinkAlert, c.alert, c.file, c.client, 0),
    ALERT(SaveOrUpdateMultipleLinkAlert, c.alert, c.client, 0),
    ALERT(SaveVersionAlert, c.alert, c.file, c.client, &c.show_again),
    ALERT(ServerDisconnectAlert, c.alert, c.url, c.client, &c.show_again),
    ALERT(ServerUpdateAlert, c.alert, c.file, c.client),
    ALERT(ServerVersionDeletedAlert, c.alert, c.file, c.client),
    ALERT(ServerVersionMovedAlert, c.alert, c.file, c.client),
    ALERT(UnexpectedErrorAlert, c.alert, c.client, 70, 99),
};

// Needs an entry for every answer an alert can give, because PrintAnswer looks it up with at(),
// which throws std::out_of_range for a missing key.
const std::map<int32_t, const char*> kAnswers = {
    {kTessaryAlertCancel, "cancel"},
    {kTessaryAlertOK, "ok"},
    {kTessaryAlertDiscardEdit, "discard the edit"},
    {kTessaryAlertKeepEditing, "keep editing"},
    {kTessaryAlertSave, "save"},
    {kTessaryAlertUseProjectVersion, "use the project's version"},
    {kTessaryAlertUseMine, "use my version"},
    {kTessaryAlertSaveVersion, "save a version"},
    {kTessaryAlertSaveNothing, "save nothing more"},
    {kTessaryAlertRevertToSave, "revert to the last save"},
    {kTessaryAlertRevertToVersion, "revert to the last version"},
};

int PrintAnswer(int32_t answer, const Call& call) {
  std::cout << answer << " (" << kAnswers.at(answer) << ')'
            << (call.show_again ? "" : ", don't show again") << '\n';
  // Only the cancel answer counts as cancelled; "save nothing more" or "discard the edit" still
  // ends as kChosen.
  return answer == kTessaryAlertCancel ? kCancelled : kChosen;
}

}  // namespace

// The names come out sorted, since a std::map is walked in key order.
std::vector<std::string> GetAlertNames() {
  std::vector<std::string> names;
  for (const auto& [name, show] : kAlerts) names.push_back(name);
  return names;
}

// The name has to be one that GetAlertNames returns; at() throws for any other.
int ShowAlert(const std::string& name, bool in_german) {
  Call call(in_german);
  return PrintAnswer(kAlerts.at(name)(call), call);
}

// Uses the same library entry as "ExpectedErrorAlert" in the table, but passes
// kTessaryErrorListCode where that passes 0, and 0 in place of the network failure.
int ShowErrorList() {
  Call call;
  return PrintAnswer(
      KTL_CUI_ExpectedErrorAlert_Internal(call.alert, call.client, kTessaryErrorListCode, 0), call);
}
