/*
 * Turns the lines of a script into timed steps and plays them in a session when their time comes.
 * ReadScript parses the text, Play queues the steps by clock time, and each Pump carries out what
 * is due. Pump itself handles busy spells and ended logins and gives the other steps to TakeStep.
 * Logins that ended wait in the session's OtherUser until AskForEndedLogins shows the dialogs, so
 * pumping alone opens none for them.
 */
#include "standins/core/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/system/Files.h"
#include "platform/windows/Timers.h"
#include "standins/TestAids.h"
#include "standins/core/Operations.h"
#include "standins/core/Session.h"
#include "standins/core/Tree.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// What must follow the action's word; ReadStep checks the number of words against it.
enum class Arguments {
  kPath,
  kPathAndMaybeText,
  kPathAndText,
  kSeconds,
};

struct ActionWord {
  std::string_view word;
  OtherUserAction action;
  Arguments arguments;
};

// ReadStep matches these words exactly, capitals included. A new action needs a row here and
// handling in Pump or TakeStep.
constexpr ActionWord kActions[] = {
    {"add", OtherUserAction::kAdd, Arguments::kPathAndMaybeText},
    {"checkin", OtherUserAction::kCheckIn, Arguments::kPathAndMaybeText},
    {"lock", OtherUserAction::kLock, Arguments::kPath},
    {"unlock", OtherUserAction::kUnlock, Arguments::kPath},
    {"delete", OtherUserAction::kDelete, Arguments::kPath},
    {"restore", OtherUserAction::kRestore, Arguments::kPath},
    {"rename", OtherUserAction::kRename, Arguments::kPathAndText},
    {"move", OtherUserAction::kMove, Arguments::kPathAndText},
    {"offline", OtherUserAction::kGoOffline, Arguments::kPath},
    {"online", OtherUserAction::kComeOnline, Arguments::kPath},
    {"busy", OtherUserAction::kBeBusy, Arguments::kSeconds},
    {"logout", OtherUserAction::kEndLogin, Arguments::kPath},
    {"thumbnail", OtherUserAction::kDeliverThumbnail, Arguments::kPath},
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The words of a line up to its remark. False, with the reason, if a quotation is left open.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
  size_t at = 0;
  while (true) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    // A "#" is a remark only where a word could start: a#b stays one word.
    if (at == line.size() || line[at] == '#') return true;
    // Added before its letters are read, so "" counts as an empty word.
    std::string& word = words.emplace_back();
    if (line[at] != '"') {
      while (at < line.size() && !IsSpace(line[at])) word += line[at++];
      continue;
    }
    for (++at;; ++at) {
      if (at == line.size()) {
        error = "a quotation is not closed";
        return false;
      }
      if (line[at] == '"') break;
      // Steps over the backslash so that the character after it is taken as it is. Before other
      // characters the backslash stays: "a\b" keeps all three characters.
      if (line[at] == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\'))
        ++at;
      word += line[at];
    }
    ++at;
  }
}

// The whole text must be the number, so "5s" fails because the reading stops before the end.
// from_chars also accepts "inf" and "nan", hence the check for a finite value.
bool ReadSeconds(std::string_view text, double& seconds) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seconds);
  return error == std::errc() && stop == end && std::isfinite(seconds) && seconds >= 0;
}

std::u16string Wide(const std::string& word) { return platform::TextFromPath(word); }

// The step of a line's words. False, with the reason, if they are none.
bool ReadStep(const std::vector<std::string>& words, OtherUserStep& step, std::string& error) {
  // The caller passes at least one word; ReadScript skips empty lines before it gets here.
  if (words[0] != "at") {
    error = "a step starts with \"at\"";
    return false;
  }
  if (words.size() < 3 || !ReadSeconds(words[1], step.at)) {
    error = "\"at\" needs a number of seconds and an action";
    return false;
  }
  const auto* action = std::find_if(std::begin(kActions), std::end(kActions),
                                    [&](const ActionWord& each) { return each.word == words[2]; });
  if (action == std::end(kActions)) {
    error = "there is no action \"" + words[2] + "\"";
    return false;
  }
  step.action = action->action;
  // The words after "at", the time and the action: at 2 add W/p/a.png "first draft" has five,
  // which leaves 2.
  const size_t count = words.size() - 3;
  // An optional comment counts as text only when exactly two words are left. With three, this is
  // false and the count check below refuses the line.
  const bool takes_text = action->arguments == Arguments::kPathAndText ||
                          (action->arguments == Arguments::kPathAndMaybeText && count == 2);
  if (action->arguments == Arguments::kSeconds) {
    if (count == 1 && ReadSeconds(words[3], step.seconds)) return true;
    error = "\"busy\" needs a number of seconds";
    return false;
  }
  // The count is compared first, so words[3] is read only if it is there.
  if (count != (takes_text ? 2u : 1u) || words[3].empty()) {
    const char* wanted = action->arguments == Arguments::kPath ? "a path"
                         : action->arguments == Arguments::kPathAndText
                             ? "a path and a name"
                             : "a path and perhaps a comment";
    error = "\"" + words[2] + "\" takes " + wanted;
    return false;
  }
  step.path = Wide(words[3]);
  if (takes_text) step.text = Wide(words[4]);
  return true;
}

OtherUser& OtherUserOf(Session& session) { return session.other_user; }

}  // namespace

std::vector<OtherUserStep> ReadScript(std::string_view text) {
  std::vector<OtherUserStep> steps;
  int number = 0;
  // The end of the text closes the last line as a newline would. For "a\nb", start goes 0, 2, 4,
  // and 4 is past the size of 3.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    std::vector<std::string> words;
    std::string error;
    OtherUserStep step;
    // Blank lines and remarks pass without a step, but they are counted, so the reported number is
    // the line's place in the text.
    if (SplitWords(line, words, error) && (words.empty() || ReadStep(words, step, error))) {
      if (!words.empty()) steps.push_back(std::move(step));
      continue;
    }
    std::fprintf(stderr, "libtessary-core: script line %d is left out: %s\n", number,
                 error.c_str());
  }
  return steps;
}

// Adds to what is still queued. With the clock at 100, a step at 2.5 is due at 102.5.
void OtherUser::Play(std::vector<OtherUserStep> steps, double now) {
  for (OtherUserStep& step : steps) steps_.emplace(now + step.at, std::move(step));
}

bool OtherUser::Pump(Session& session, double now) {
  while (!steps_.empty() && steps_.begin()->first <= now) {
    // Taken out of the queue before it acts, so that a call back into Pump meanwhile cannot play
    // it twice.
    const OtherUserStep step = std::move(steps_.begin()->second);
    steps_.erase(steps_.begin());
    switch (step.action) {
      case OtherUserAction::kBeBusy:
        // Counts from this Pump, not from the due time, and never shortens a spell: busy until
        // 110, 5 more seconds at 103 leave it at 110.
        busy_until_ = std::max(busy_until_, now + step.seconds);
        break;
      case OtherUserAction::kEndLogin:
        // An id of 0 means that no login ended; one already waiting is not listed twice, so the
        // user is asked once.
        if (const int64_t workspace = EndLogin(session, step.path);
            workspace && std::find(ended_logins_.begin(), ended_logins_.end(), workspace) ==
                             ended_logins_.end()) {
          ended_logins_.push_back(workspace);
        }
        break;
      default:
        TakeStep(session, step);
    }
  }
  // Stays true from one Pump to the next until AskForEndedLogins empties the list.
  return !ended_logins_.empty();
}

void OtherUser::AskForEndedLogins(Session& session, platform::WindowRef parent) {
  // The dialog's own loop may pump, and so end more logins, which wait for the next time.
  const std::vector<int64_t> ended = std::exchange(ended_logins_, {});
  for (const int64_t workspace : ended) {
    const Ref<ServerNode> server(ServerNode::Get(session, workspace));
    // The user may have logged in again since the step, and is then not asked.
    if (server && !server->IsLoggedIn()) AskToLogIn(*server, parent);
  }
}

void AddScriptProcs(QSessionInterface& procs) {
  procs.Pump = [](QCSession* handle, QCFlags*) {
    // Holds the session through the call, in case a step makes others let go of it.
    const Ref<Session> session(As<Session>(handle));
    if (session) ++session->pumps;
    return session && OtherUserOf(*session).Pump(*session, platform::GetCurrentEventTime());
  };
  procs.PumpUI = [](QCSession* handle, platform::WindowRef parent, QCFlags*) {
    const Ref<Session> session(As<Session>(handle));
    if (session) OtherUserOf(*session).AskForEndedLogins(*session, parent);
  };
  procs.IsSpinning = [](QCSession* handle, int32_t selector) {
    constexpr int32_t kBusy = 1;
    Session* session = As<Session>(handle);
    return session && selector == kBusy &&
           OtherUserOf(*session).IsBusy(platform::GetCurrentEventTime());
  };
}

int CountPumpsForTests(QCSession* handle) {
  const Session* session = As<Session>(handle);
  return session ? session->pumps : 0;
}

int PlayScriptForTests(QCSession* handle, std::vector<OtherUserStep> steps) {
  Session* session = As<Session>(handle);
  if (!session) return 0;
  // Counted before the steps are moved away.
  const int count = static_cast<int>(steps.size());
  OtherUserOf(*session).Play(std::move(steps), platform::GetCurrentEventTime());
  return count;
}

}  // namespace standins

// Gives the number of steps queued; lines that ReadScript left out do not count.
int StandInPlayScript(void* session, const char* text) {
  if (!text) return 0;
  return standins::PlayScriptForTests(static_cast<ostrel::q::QCSession*>(session),
                                      standins::ReadScript(text));
}

// The same work and the same pump count as the table's Pump entry, for callers without the table.
// 1 means that an ended login waits for the user.
int StandInPump(void* handle) {
  const standins::Ref<standins::Session> session(standins::As<standins::Session>(handle));
  if (!session) return 0;
  ++session->pumps;
  return standins::OtherUserOf(*session).Pump(*session, platform::GetCurrentEventTime()) ? 1 : 0;
}
