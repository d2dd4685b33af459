// Another user of the Workspaces, whose work a script plays, so that tests and the demo see
// Workspaces change while they look at them. The steps happen inside the session's Pump, each at
// its time on the platform's clock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tessaryui/core/session_interfaces.h"

namespace standins {

struct Session;

enum class OtherUserAction {
  // A new file, whose thumbnail the Workspace delivers later; a new folder for a path ending in
  // "/".
  kAdd,
  // A new version with a comment and a new thumbnail.
  kCheckIn,
  kLock,
  kUnlock,
  // Into the project's trash, and back.
  kDelete,
  kRestore,
  // To the name in the step's text.
  kRename,
  // Into the folder that the step's text names, as Workspace/project/folders.
  kMove,
  kGoOffline,
  kComeOnline,
  // The Workspaces keep the session busy for the step's seconds.
  kBeBusy,
  // Ends this computer's login to the Workspace, which the user is then asked for again.
  kEndLogin,
  // The thumbnail of the file's current version.
  kDeliverThumbnail,
};

struct OtherUserStep {
  // Seconds after the script was given.
  double at = 0;
  OtherUserAction action = OtherUserAction::kAdd;
  // A Workspace by its name, or something in it as Workspace/project/folders/name.
  std::u16string path;
  // The comment of an add or a check-in, the new name, or the folder to move into.
  std::u16string text;
  double seconds = 0;
};

// The steps of a script's text, one a line: "at SECONDS ACTION ARGUMENTS". An argument with spaces
// stands in double quotes, in which \" and \\ stand for themselves; "#" starts a remark. A line
// that is no step is reported to standard error and left out.
std::vector<OtherUserStep> ReadScript(std::string_view text);

// What the other user is still to do in a session.
class OtherUser {
 public:
  void Play(std::vector<OtherUserStep> steps, double now);
  // Takes the steps that are due. True while a login that a step ended waits for the user.
  bool Pump(Session& session, double now);
  // Asks the user for each login that a step ended.
  void AskForEndedLogins(Session& session, platform::WindowRef parent);
  bool IsBusy(double now) const { return now < busy_until_; }

 private:
  // By the time they are due; steps of one time in the order in which they were given.
  std::multimap<double, OtherUserStep> steps_;
  double busy_until_ = 0;
  // The Workspaces by their ids in the store.
  std::vector<int64_t> ended_logins_;
};

// Does a step that changes what a Workspace holds, as a user of it other than the one this computer
// works as there. A step that names nothing there, or that the Workspace refuses, is reported to
// standard error and does nothing.
void TakeStep(Session& session, const OtherUserStep& step);
// Ends this computer's login to the Workspace of that name. Its id in the store, or 0 and a report
// if there is none that asks for a login.
int64_t EndLogin(Session& session, std::u16string_view workspace);

void AddScriptProcs(ostrel::q::QSessionInterface& procs);

}  // namespace standins
