// What a host sees when the core fails: each of its flows through the C interface is run again and
// again with one more call into the core failing, until the flow makes no call that fails.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standins/TestAids.h"
#include "support/ScriptedUser.h"
#include "tessaryui/standins.h"

class SCLFinderView;

namespace test {

class HostResources;

// More than any flow makes; a flow that reaches it never ends its calls.
inline constexpr int kMostCalls = 20000;

// The host's dialog items, for a flow with `host_items`: a check box.
inline constexpr int16_t kHostItemList = 128;

// A host's texts, given back at the end.
class Texts {
 public:
  Texts() = default;
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;
  ~Texts() {
    for (void* text : texts_) StandInDeleteText(text);
  }

  void* Text(const char* text) { return texts_.emplace_back(StandInNewString(text)); }
  void* Text(const std::string& text) { return Text(text.c_str()); }
  void* File(const std::string& path) {
    return texts_.emplace_back(StandInNewFileSpec(path.c_str()));
  }

 private:
  std::vector<void*> texts_;
};

// What the flow answered the host, and the answers that are allowed with the core failing.
struct Answer {
  int32_t value;
  std::set<int32_t> allowed;
  // What else the host got, compared when no call failed.
  std::string outcome = {};
};

struct Flow {
  std::string name;
  // What the user does when nothing fails.
  std::function<void(ScriptedUser&)> script;
  std::function<Answer(void* session)> run;
  // What the flow answers when nothing fails.
  int32_t normal_answer;
  std::string normal_outcome = {};
  // Whether the host's resource file with its dialog items is open.
  bool host_items = false;
  // For a long flow, the failing calls are shared among several tests that can run side by side.
  int shards = 1;
  int shard = 0;
  // What the core's store and working copies hold before the flow starts, made once without the
  // framework; every run starts from a copy of them.
  std::function<void(void* session)> prepare;
  // What the core's session knows before the flow starts, as a login, made before each run.
  std::function<void(void* session)> setup;
};

inline void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

// Each shard of the flow.
void AddShards(std::vector<Flow>& flows, Flow flow);
// The name of a flow's test: the flow's, numbered when it has several shards.
std::string FlowName(const testing::TestParamInfo<Flow>& info);

// The middle of the modal window's button with that label; nowhere once the window has changed, so
// that the user clicks nothing.
Place OnButton(std::u16string label);

// Has the user do `act` once the modal window with a title that starts so is up. Another window
// in front, as an error that a failure brings up, is answered with Return first, a few times at
// most; then `act` is left out. Without a modal window `act` is left out too.
void InWindow(ScriptedUser& user, std::u16string title, std::function<void(ScriptedUser&)> act,
              int patience = 3);

// The project browser of the page in front of the modal window. The places beside it are a
// browser too, whose rows have their names only as the text of their cells.
SCLFinderView* ShownBrowser();

// Has the user do `act` in the modal window with a title that starts so, once they see that its
// list shows the folder of that name. A user who finds the dialog elsewhere, as when a failure
// stopped it on its way, does nothing there, and so cancels.
void InFolder(ScriptedUser& user, std::u16string title, std::u16string folder,
              std::function<void(ScriptedUser&)> act);

// For a flow whose way to the place where it acts is another flow's: the failing calls start with
// the first call that the flow makes after this step of the user's.
void FailuresStartHere(ScriptedUser& user);

// The files of the user on the disk, by path: the test's files, the core's folder but for its
// store, and the trash.
using Disk = std::map<std::string, std::string>;
Disk TakeDisk();

// What the core's store holds, read past the core's interface, for a flow's outcome: the files
// that a file's folder holds under its name, in the trash or out of it, and how many versions of
// every file there are.
std::vector<standins::FileForTests> FilesAt(void* session, const std::string& url);
size_t CountVersions(void* session);
// The files as a message shows them: each version's number, comment and size.
std::string Described(const std::vector<standins::FileForTests>& files);

class CoreFault : public testing::TestWithParam<Flow> {
 protected:
  CoreFault();
  ~CoreFault() override;

  // Runs the flow with each failing call in turn.
  void RunEveryFailure();

 private:
  // Runs the flow from initialisation to termination with the nth call into the core failing, or
  // none for 0. Answers whether that call came.
  bool RunWithFailure(int n);

  std::unique_ptr<HostResources> items_;
  // Where the store and the working copies are kept, as `prepare` made them.
  std::filesystem::path prepared_;
  // What a run in which nothing fails leaves on the disk.
  std::optional<Disk> normal_disk_;
  // The calls that could fail which a run in which nothing fails makes before the user's step
  // where failures start.
  int calls_before_start_ = 0;
};

}  // namespace test
