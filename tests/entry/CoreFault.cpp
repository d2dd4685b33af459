/*
 * Runs a flow once with nothing failing and then again with one core call failing in each run, and
 * holds the answers, windows and files of the failing runs against those of the first. The
 * fixture's constructor makes a prepared store, and each run copies it back before it starts its
 * own core. The run without a failure has to come first, since it fills in the normal disk and the
 * count of calls from which the failing ones start. The helpers for scripts queue steps that look
 * at the windows when they are played, long after the script was written. The step made by
 * FailuresStartHere reaches the run through start_of_failures, which is set while the first run
 * goes on.
 */
#include "tests/entry/CoreFault.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "support/TestFiles.h"
#include "support/client/StandInCore.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"
#include "tests/entry/SystemDialogFixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// What the user does after the script, for windows that only a failure brings up.
constexpr int kSpareAnswers = 4;

// While a run in which nothing fails goes on: where its count of calls that could fail starts, and
// where the count before the step where failures start goes.
struct StartOfFailures {
  int calls_before_run = 0;
  // Null outside the run in which nothing fails, which turns the step of FailuresStartHere into
  // one that does nothing.
  int* calls_before_start = nullptr;
};
StartOfFailures start_of_failures;

fs::path DataFolder() { return fs::path(std::getenv("XDG_DATA_HOME")); }

// Copies a folder with the times of its files, since the core tells changed working copies by
// them.
void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else {
      // Throws when the target exists, so the destination must not hold these files yet; callers
      // remove it first.
      fs::copy_file(entry.path(), target);
      fs::last_write_time(target, entry.last_write_time());
    }
  }
}

// The files that every run starts with, and the core's store and working copies as prepared.
void MakeFreshFiles(const fs::path& prepared) {
  fs::remove_all(DataFolder() / "tessary");
  fs::remove_all(DataFolder() / "Trash");
  fs::remove_all(PathTo());
  MakeFile("a.txt", "1");
  MakeFile("b.txt", "12");
  MakeFile("Work/plan.txt");
  // The constructor's own call comes just after the prepared folder was removed, so there the core
  // starts without a store.
  if (fs::exists(prepared)) CopyFolder(prepared, DataFolder() / "tessary");
}

void AddFiles(const fs::path& folder, Disk& disk) {
  std::error_code error;
  // With the error code, a folder that does not exist, as a trash not yet made, adds nothing
  // instead of throwing.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string name = it->path().filename();
    // The store, and the trash's notes of when it took what.
    if (name.starts_with("core.db") || it->path().extension() == ".trashinfo") continue;
    disk[it->path()] = ContentOf(it->path());
  }
}

// Paths are dropped, so what a moved file held still counts as being there, and files with equal
// bytes share one entry.
std::unordered_set<std::string> ContentsOf(const Disk& disk) {
  std::unordered_set<std::string> contents;
  for (const auto& [path, bytes] : disk) contents.insert(bytes);
  return contents;
}

// No file that the whole flow keeps where it was is missing, nothing that was there is gone from
// the disk unless the whole flow also lets it go, and every file holds what one held before, what
// the whole flow writes or a version of the core's.
void ExpectNothingLostOrHalfWritten(const Disk& before, const Disk& normal, const Disk& after,
                                    const std::vector<std::string>& versions) {
  const std::unordered_set<std::string> after_contents = ContentsOf(after);
  const std::unordered_set<std::string> normal_contents = ContentsOf(normal);
  std::unordered_set<std::string> whole = ContentsOf(before);
  whole.insert(normal_contents.begin(), normal_contents.end());
  whole.insert(versions.begin(), versions.end());
  for (const auto& [path, bytes] : before) {
    // A path may go when the normal run drops it too, as in a delete or a move; the next check
    // then still wants its bytes somewhere if the normal run keeps them.
    EXPECT_TRUE(after.contains(path) || !normal.contains(path)) << path << " is lost.";
    EXPECT_TRUE(after_contents.contains(bytes) || !normal_contents.contains(bytes))
        << "What " << path << " held is lost.";
  }
  for (const auto& [path, bytes] : after) {
    EXPECT_TRUE(whole.contains(bytes))
        << path << " holds " << bytes.size()
        << " bytes that are neither a version nor what a whole run writes.";
  }
}

}  // namespace

void AddShards(std::vector<Flow>& flows, Flow flow) {
  for (int shard = 0; shard < flow.shards; ++shard) {
    // A flow with three shards is added three times, as shard 0, 1 and 2, which FlowName shows as
    // 1, 2 and 3.
    flows.push_back(flow);
    flows.back().shard = shard;
  }
}

std::string FlowName(const testing::TestParamInfo<Flow>& info) {
  const Flow& flow = info.param;
  return flow.shards == 1 ? flow.name : flow.name + std::to_string(flow.shard + 1);
}

Place OnButton(std::u16string label) {
  // The button is looked up when the place is asked for, since the window may not be up while the
  // script is being put together.
  return [label] {
    for (SCLButton* button : ModalViews<SCLButton>()) {
      if (button->GetText() != label) continue;
      const SCLSize size = button->GetSize();
      return SCLPointToQDPoint(button->LocalToGlobal({size.width / 2, size.height / 2}));
    }
    return platform::Point{};
  };
}

void InWindow(ScriptedUser& user, std::u16string title, std::function<void(ScriptedUser&)> act,
              int patience) {
  // Each wrong window takes one Return and one from the patience, then the same check is queued
  // again. With a patience of 3, a fourth wrong window is left alone and the act is dropped.
  user.Does([&user, title = std::move(title), act = std::move(act), patience] {
    const SCLApplication* application = SCLApplication::Get();
    SCLWindow* window = application ? application->GetModalWindow() : nullptr;
    if (!window) return;
    if (window->GetTitle().View().starts_with(title)) {
      act(user);
    } else if (patience > 0) {
      user.Presses(Key::kReturn);
      InWindow(user, title, act, patience - 1);
    }
  });
}

SCLFinderView* ShownBrowser() {
  for (SCLFinderView* view : ModalViews<SCLFinderView>()) {
    // The handler tells the project browser from the other finder views in the window.
    if (view->IsVisible() && SCLCast<CUIProjectBrowserHandler>(view->GetHandler())) return view;
  }
  return nullptr;
}

void InFolder(ScriptedUser& user, std::u16string title, std::u16string folder,
              std::function<void(ScriptedUser&)> act) {
  InWindow(user, std::move(title),
           [folder = std::move(folder), act = std::move(act)](ScriptedUser& user) {
             SCLFinderView* view = ShownBrowser();
             SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
             if (root && root->GetName().View() == folder) act(user);
           });
}

void FailuresStartHere(ScriptedUser& user) {
  user.Does([] {
    if (!start_of_failures.calls_before_start) return;
    *start_of_failures.calls_before_start =
        standins::CountFailableCalls() - start_of_failures.calls_before_run;
  });
}

Disk TakeDisk() {
  Disk disk;
  AddFiles(PathTo(), disk);
  AddFiles(DataFolder() / "tessary", disk);
  AddFiles(DataFolder() / "Trash", disk);
  return disk;
}

std::vector<standins::FileForTests> FilesAt(void* session, const std::string& url) {
  return standins::GetFilesNamedForTests(static_cast<ostrel::q::QCSession*>(session), url.c_str());
}

size_t CountVersions(void* session) {
  return standins::GetAllVersionBytesForTests(static_cast<ostrel::q::QCSession*>(session)).size();
}

std::string Described(const std::vector<standins::FileForTests>& files) {
  // The text starts with a space because callers append it straight to their message; one file
  // with one version reads as [ 1 "First" 12 bytes;] after it.
  if (files.empty()) return " none";
  std::string text;
  for (const standins::FileForTests& file : files) {
    text += file.in_trash ? " [in the trash:" : " [";
    for (const standins::VersionForTests& version : file.versions) {
      text += " " + std::to_string(version.number) + " \"" + version.comment + "\" " +
              std::to_string(version.bytes.size()) + " bytes;";
    }
    text += "]";
  }
  return text;
}

CoreFault::CoreFault() : prepared_(TemporaryHome().parent_path() / "prepared") {
  fs::remove_all(prepared_);
  if (GetParam().prepare) {
    MakeFreshFiles(prepared_);
    {
      const StandInCore core;
      GetParam().prepare(core.session());
    }
    CopyFolder(DataFolder() / "tessary", prepared_);
  }
  if (GetParam().host_items) {
    items_ =
        std::make_unique<HostResources>(std::vector<std::pair<int16_t, platform::DialogItemList>>{
            {kHostItemList,
             {{.kind = platform::DialogItemKind::kCheckBox,
               .box = {.top = 0, .left = 0, .bottom = 20, .right = 180},
               .text = u"Add to favourites"}}}});
  }
}

CoreFault::~CoreFault() {
  standins::ResetTestAids();
  fs::remove_all(prepared_);
}

bool CoreFault::RunWithFailure(int n) {
  const Flow& flow = GetParam();
  SCOPED_TRACE("with call " + std::to_string(n) + " failing");
  bool failed = false;
  std::string failed_call;
  MakeFreshFiles(prepared_);
  Disk before;
  std::vector<std::string> versions;
  {
    ScriptedUser user;
    const StandInCore core;
    // Comes before the disk is taken and the calls are counted, so what it does belongs to the
    // starting state and is not among the calls made to fail.
    if (flow.setup) flow.setup(core.session());
    before = TakeDisk();
    flow.script(user);
    for (int i = 0; i < kSpareAnswers; ++i) user.Presses(Key::kEscape);

    // Set before the framework starts, so that the calls of its initialisation count as calls
    // before the user's step.
    if (n == 0) start_of_failures = {standins::CountFailableCalls(), &calls_before_start_};
    // Armed before initialisation, so that a low n can make the start itself fail, which is
    // accepted for any n but 0.
    standins::FailNthCall(n);
    if (TYUI_Initialize(StandInLookUp, nullptr, core.session()) == 1) {
      const Answer answer = flow.run(core.session());
      // A failure still pending means that the nth call has not come, so the flow must answer just
      // as in the normal run.
      if (n == 0 || standins::IsFailurePending()) {
        EXPECT_EQ(answer.value, flow.normal_answer);
        EXPECT_EQ(answer.outcome, flow.normal_outcome);
      } else {
        EXPECT_THAT(answer.allowed, testing::Contains(answer.value));
      }
    } else {
      EXPECT_NE(n, 0) << "The framework does not start.";
    }
    TYUI_Terminate();
    // Drops the pointer into this fixture, so that the same script leaves the count alone in the
    // failing runs.
    start_of_failures = {};
    versions = standins::GetAllVersionBytesForTests(core.session());
    // Asked after termination, so a call that fails while the framework shuts down counts too, and
    // before the reset of the test aids.
    failed = n > 0 && !standins::IsFailurePending();
    failed_call = standins::GetFailedCall();
    standins::ResetTestAids();
    // Spare Escapes and steps that a failure left unplayed must not reach a later run.
    user.ForgetsTheRest();

    EXPECT_THAT(platform::GetVisibleWindows(), testing::IsEmpty());
    EXPECT_TRUE(SCLWindow::GetWindowList().IsEmpty());
  }
  // The disk is read once the core is gone, in the normal and the failing runs alike, so that the
  // two compare.
  if (n == 0) {
    normal_disk_ = TakeDisk();
  } else {
    ExpectNothingLostOrHalfWritten(before, *normal_disk_, TakeDisk(), versions);
  }
  if (HasFailure()) ADD_FAILURE() << "The failing call was " << failed_call;
  return failed;
}

void CoreFault::RunEveryFailure() {
  const Flow& flow = GetParam();
  // Every shard needs to know what the whole flow leaves behind.
  RunWithFailure(0);
  // With 60 calls before the start and 3 shards, shard 0 fails calls 61, 64, 67 and so on, and
  // shard 1 fails 62, 65, 68. A script without FailuresStartHere leaves the count at 0, so its
  // failures begin with the first call.
  int n = calls_before_start_ + flow.shard + 1;
  // To look into one failing call, TESSARY_FAULT_FROM starts the loop there.
  if (const char* from = std::getenv("TESSARY_FAULT_FROM")) n = std::max(std::atoi(from), 1);
  while (!HasFailure() && RunWithFailure(n) && n < kMostCalls) n += flow.shards;
  // The loop ends well when a run finishes before its nth call comes; reaching the limit means
  // that the flow kept making calls.
  EXPECT_LT(n, kMostCalls);
}

}  // namespace test
