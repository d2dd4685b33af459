/*
 * Runs downloads, uploads, refreshes and synchronisations against the sample project, and checks
 * three things after each: the status, the state of the working copy and the versions that exist.
 * Test aids play the other side, by adding versions as another user or by putting a copy into a
 * chosen state. Most calls need a login first, and without one they answer with an error. For slow
 * transfers, the fixture's callback records the progress in reports and can stop the operation, so
 * WatchProgress has to come before the transfer it is to see.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::FlagsOf;
using test::PropertyOf;
using test::Text;
using testing::ElementsAre;

constexpr int32_t kComment = 4;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream read;
  read << file.rdbuf();
  return read.str();
}

// Holds copies of what one progress notification said, so they can be checked after the transfer
// is over.
struct Report {
  std::string title;
  std::string message;
  int16_t percent = 0;
  uint32_t up_time = 0;
  bool is_startup = false;
  bool is_shutdown = false;
};

class TransferTest : public test::SampleStudio {
 protected:
  // The callback holds a pointer to this fixture, so it has to go before the fixture does. It is
  // popped only if WatchProgress pushed it.
  ~TransferTest() override {
    if (is_watching_) session.PopNotifyCallback();
  }

  // Records the progress of the transfers from now on, and stops a transfer that has run longer.
  void WatchProgress(uint32_t stop_after = UINT32_MAX) {
    // The limit is renewed at each call, but the callback is pushed once; a second one would
    // record each step twice.
    stop_after_ = stop_after;
    if (is_watching_) return;
    is_watching_ = true;
    // The lambda captures nothing, so that it can serve as a plain function. The fixture travels
    // as the data and comes back through GetData.
    session.PushNotifyCallback(
        [](QCNotify* handle) {
          const QNotify notification(handle);
          auto* self = static_cast<TransferTest*>(notification.GetData());
          const auto progress = CoreObjectCast<QProgress>(notification);
          self->reports.push_back({progress.GetProgressTitle().GetString(),
                                   progress.GetProgressMessage().GetString(),
                                   progress.GetPercentDone(), progress.GetProgressUpTime(),
                                   progress.GetStartupMessage(), progress.GetShutdownMessage()});
          // Stops after recording, so the report that crossed the limit is the first one past it
          // in the list. With a limit of 2000, a time of 2000 goes on and 2001 stops; the default
          // can't be exceeded.
          if (progress.GetProgressUpTime() > self->stop_after_) progress.Stop();
          notification.SetHandled();
        },
        this, kQNotifyProgress);
  }

  // Makes a version by ben and answers its number. The working copy stays as it is and so becomes
  // outdated.
  int32_t AddVersion(const std::string& path, const std::string& bytes) {
    return standins::AddVersionForTests(core.session(), URLOf(path).c_str(), "ben", bytes,
                                        "From the other side");
  }

  std::vector<Report> reports;
  // Its address alone serves as the key for an interest, and the same one must be given to
  // unregister it.
  int listener = 0;

 private:
  uint32_t stop_after_ = UINT32_MAX;
  bool is_watching_ = false;
};

TEST_F(TransferTest, ADownloadBringsOutdatedAndMissingCopiesAndSparesChangedOnes) {
  EXPECT_EQ(Catalogue().Download(AssetsAt({"Spring/Lake.jpg"}), QFlags::New()).GetStatusCode(),
            -6658);
  LogIn();
  // Two codes for two kinds of change: the download has to mark the file under the first, and the
  // folder that holds it under the second.
  const int32_t state = session.AcquireInterest(8);
  const int32_t child_state = session.AcquireInterest(16);
  const QNode lake = Node("Spring/Lake.jpg");
  const QNode spring = Node("Spring");
  lake.RegisterInterest(&listener, state);
  spring.RegisterInterest(&listener, child_state);

  // As these tests use it, badge 0 is a copy in step with the head, 1 an outdated one, 2 a changed
  // one, and 3 one that was changed from an older version.
  ASSERT_EQ(File("Spring/Lake.jpg").GetVersionBadge(), 1);
  ASSERT_TRUE(Catalogue().Download(AssetsAt({"Spring/Lake.jpg"}), QFlags::New()).IsSuccess());
  const QFile file = File("Spring/Lake.jpg");
  EXPECT_EQ(file.GetVersionBadge(), 0);
  EXPECT_EQ(file.GetVersionNumber(1), 2);
  EXPECT_EQ(file.GetSize64(1), file.GetSize64(3));
  EXPECT_TRUE(session.IsAffectedNode(state, lake));
  EXPECT_TRUE(session.IsAffectedNode(child_state, spring));

  // A folder brings the files below it, the one without a copy too.
  ASSERT_FALSE(AssetAt("Autumn/Vineyard.jpg").GetExists(1));
  ASSERT_TRUE(Catalogue().Download(AssetsAt({"Autumn"}), QFlags::New()).IsSuccess());
  EXPECT_TRUE(AssetAt("Autumn/Vineyard.jpg").GetExists(1));
  EXPECT_EQ(File("Autumn/Vineyard.jpg").GetVersionBadge(), 0);

  // The head's bytes are what the copy holds afterwards; changes not checked in are kept.
  ASSERT_EQ(AddVersion("Spring/Blossom.jpg", "warmer still"), 3);
  ASSERT_TRUE(Catalogue().Download(AssetsAt({"Spring/Blossom.jpg"}), QFlags::New()).IsSuccess());
  EXPECT_EQ(Contents(WorkingCopyOf("Spring/Blossom.jpg")), "warmer still");
  // Kept to show that the refused download does not touch the changed copy.
  const std::string meadow = Contents(WorkingCopyOf("Spring/Meadow.jpg"));
  EXPECT_EQ(Catalogue()
                .Download(AssetsAt({"Spring/Meadow.jpg", "Spring/Morning.jpg"}), QFlags::New())
                .GetStatusCode(),
            13);
  EXPECT_EQ(Contents(WorkingCopyOf("Spring/Meadow.jpg")), meadow);
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 2);
  lake.UnregisterInterest(&listener, state);
  spring.UnregisterInterest(&listener, child_state);
}

TEST_F(TransferTest, AnUploadMakesVersionsOfChangedCopiesUnlessAnothersWouldBeHidden) {
  LogIn();
  const std::string meadow = URLOf("Spring/Meadow.jpg");
  ASSERT_TRUE(Catalogue()
                  .Upload(AssetsAt({"Spring/Meadow.jpg"}), Text("Brighter"), QFlags::New())
                  .IsSuccess());
  // The file had version 1 and a changed copy. The upload turns the copy into version 2, after
  // which copy and head are in step again and no lock is held.
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), meadow.c_str()), ElementsAre(1, 2));
  EXPECT_EQ(PropertyOf(Node("Spring/Meadow.jpg"), kComment), "Brighter");
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 0);
  EXPECT_EQ(File("Spring/Meadow.jpg").GetLockState(), 0);

  // An unchanged copy makes no version.
  const std::string blossom = URLOf("Spring/Blossom.jpg");
  ASSERT_TRUE(Catalogue()
                  .Upload(AssetsAt({"Spring/Blossom.jpg"}), Text("Again"), QFlags::New())
                  .IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()), ElementsAre(1, 2));

  // A copy changed from an older version would hide the newer one, unless the copy is to win.
  const std::string lake = URLOf("Spring/Lake.jpg");
  // The head is version 2, and the copy is now a changed version 1. A plain upload is refused with
  // 14 and makes no version; with flag 19 the copy becomes version 3.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), lake.c_str(), 1, true));
  ASSERT_EQ(File("Spring/Lake.jpg").GetVersionBadge(), 3);
  EXPECT_EQ(Catalogue()
                .Upload(AssetsAt({"Spring/Lake.jpg"}), Text("Mine"), QFlags::New())
                .GetStatusCode(),
            14);
  ASSERT_TRUE(
      Catalogue().Upload(AssetsAt({"Spring/Lake.jpg"}), Text("Mine"), FlagsOf({19})).IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), lake.c_str()), ElementsAre(1, 2, 3));
  EXPECT_EQ(File("Spring/Lake.jpg").GetVersionBadge(), 0);

  struct Case {
    const char* path;
    int32_t code;
  };
  // Each file is refused for a reason of its own, so the codes differ. The vineyard has no working
  // copy that could be sent.
  for (const Case& refused : {Case{"Spring/Orchard.jpg", 6}, Case{"Autumn/Vineyard.jpg", 11}}) {
    EXPECT_EQ(Catalogue().Upload(AssetsAt({refused.path}), Text(""), QFlags::New()).GetStatusCode(),
              refused.code)
        << refused.path;
  }
}

TEST_F(TransferTest, SlowBytesAreReportedFromStartToStop) {
  LogIn();
  ASSERT_EQ(AddVersion("Spring/Blossom.jpg", std::string(5000, 'x')), 3);
  // At a speed of 1000, the 5000 bytes take 5 units of time, which the reports give as about 5000.
  standins::SetTransferSpeedForTests(1000);
  WatchProgress();
  ASSERT_TRUE(Catalogue().Download(AssetsAt({"Spring/Blossom.jpg"}), QFlags::New()).IsSuccess());

  // Stops the test here if there are too few, since front() and back() need a list that is not
  // empty. Forty reports over 5000 mean one at least every 125 on average.
  ASSERT_GE(reports.size(), 40u);
  EXPECT_TRUE(reports.front().is_startup);
  EXPECT_EQ(reports.front().up_time, 0u);
  EXPECT_EQ(reports.front().title, "Downloading");
  EXPECT_TRUE(reports.back().is_shutdown);
  EXPECT_EQ(reports.back().percent, 100);
  EXPECT_NEAR(reports.back().up_time, 5000, 150);
  // Neither number may fall from one report to the next, though both may stay the same.
  for (size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GE(reports[i].percent, reports[i - 1].percent);
    EXPECT_GE(reports[i].up_time, reports[i - 1].up_time);
  }
  // Reports that come at an even pace put the middle one near half of the bytes. It also lies well
  // away from the first and last, which are checked on their own.
  EXPECT_EQ(reports[reports.size() / 2].message, "Downloading Blossom.jpg");
  EXPECT_NEAR(reports[reports.size() / 2].percent, 50, 5);

  // Uploads and check-ins report in the same way.
  const std::string meadow = URLOf("Spring/Meadow.jpg");
  ASSERT_TRUE(standins::SetLockForTests(core.session(), meadow.c_str(), "ann"));
  for (const auto& [title, operation] :
       {std::pair<std::string, std::function<QStatus()>>{
            "Uploading",
            [&] {
              return Catalogue().Upload(AssetsAt({"Spring/Meadow.jpg"}), Text(""), QFlags::New());
            }},
        {"Checking In", [&] {
           // The upload in the round before has made version 2 and left the copy unchanged. It
           // must be changed again, or the check-in would have nothing to send.
           EXPECT_TRUE(standins::SetWorkingCopyForTests(core.session(), meadow.c_str(), 2, true));
           return Catalogue().CheckIn(AssetsAt({"Spring/Meadow.jpg"}), Text(""), QFlags::New());
         }}}) {
    // The callback is still in place, so the list is emptied to let its first and last entry
    // belong to this operation.
    reports.clear();
    EXPECT_TRUE(operation().IsSuccess()) << title;
    ASSERT_GE(reports.size(), 3u) << title;
    EXPECT_EQ(reports.front().title, title);
    EXPECT_TRUE(reports.back().is_shutdown) << title;
  }
}

TEST_F(TransferTest, AStoppedDownloadLeavesTheCopyAsItWas) {
  LogIn();
  const std::string before = Contents(WorkingCopyOf("Spring/Blossom.jpg"));
  ASSERT_EQ(AddVersion("Spring/Blossom.jpg", std::string(5000, 'x')), 3);
  standins::SetTransferSpeedForTests(1000);
  // The whole file would take about 5000, so the transfer is cut off after some two fifths of it.
  // The last report then comes shortly after 2000.
  WatchProgress(2000);
  EXPECT_EQ(Catalogue().Download(AssetsAt({"Spring/Blossom.jpg"}), QFlags::New()).GetStatusCode(),
            1);
  EXPECT_LT(reports.back().up_time, 2300u);
  EXPECT_TRUE(reports.back().is_shutdown);
  // The bytes that had arrived must not reach the working copy. It is still version 2, and
  // outdated because the head is now 3.
  EXPECT_EQ(Contents(WorkingCopyOf("Spring/Blossom.jpg")), before);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(1), 2);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionBadge(), 1);
}

TEST_F(TransferTest, ARefreshReadsTheProjectAndItsAssetsAgainAndMarksThem) {
  EXPECT_EQ(Catalogue().GetProjectDetails().GetStatusCode(), -6658);
  LogIn();
  const int32_t state = session.AcquireInterest(8);
  const QNode project = Node("");
  const QNode hills = Node("Autumn/Hills.jpg");
  project.RegisterInterest(&listener, state);
  hills.RegisterInterest(&listener, state);

  ASSERT_TRUE(Catalogue().GetProjectDetails().IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(state, project));
  // Reading the project marks the project but not the assets in it.
  EXPECT_FALSE(session.IsAffectedNode(state, hills));
  const std::string url = URLOf("Autumn/Hills.jpg");
  ASSERT_EQ(standins::AddVersionForTests(core.session(), url.c_str(), "ben", "wider", "Wider"), 2);
  // Clears a mark that the new version may have left, so that the one found below comes from the
  // refresh.
  session.AcknowledgeAffectedNode(state, hills);
  ASSERT_TRUE(Catalogue().RefreshAssets(AssetsAt({"Autumn/Hills.jpg"}), QFlags::New()).IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(state, hills));
  // The refresh learns of version 2 but does not bring its bytes, so the copy is now outdated.
  EXPECT_EQ(File("Autumn/Hills.jpg").GetVersionBadge(), 1);
  project.UnregisterInterest(&listener, state);
  hills.UnregisterInterest(&listener, state);
}

TEST_F(TransferTest, ASynchronisationDownloadsWhatIsOutdatedAndLeavesConflicts) {
  LogIn();
  const std::string blossom = URLOf("Spring/Blossom.jpg");
  // Sets up a conflict: the head is version 2, while the copy is a changed version 1.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), blossom.c_str(), 1, true));
  ASSERT_EQ(File("Spring/Blossom.jpg").GetVersionBadge(), 3);
  const std::string before = Contents(WorkingCopyOf("Spring/Blossom.jpg"));

  const QNode spring = Node("Spring");
  const QStatus status = spring.SyncUI(AssetsAt<QNode>({"Spring"}), nullptr, QFlags::New());
  EXPECT_TRUE(status.IsMultiStatus());
  // The status holds an answer for the file in conflict alone; the lake, which was downloaded, has
  // none.
  EXPECT_EQ(status.GetStatusForObject(Node("Spring/Blossom.jpg")).GetStatusCode(), 13);
  EXPECT_FALSE(status.GetStatusForObject(Node("Spring/Lake.jpg")));
  EXPECT_EQ(File("Spring/Lake.jpg").GetVersionBadge(), 0);
  EXPECT_EQ(Contents(WorkingCopyOf("Spring/Blossom.jpg")), before);
  // A copy that was merely changed is neither overwritten nor uploaded.
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 2);

  // The project stands for its whole tree; nothing is left to do but the conflict.
  const QStatus again = Node("").SyncUI(QContainer(), nullptr, QFlags::New());
  EXPECT_TRUE(again.IsMultiStatus());
  EXPECT_EQ(again.GetStatusForObject(Node("Spring/Blossom.jpg")).GetStatusCode(), 13);
  // The first run was given the folder Spring and could not bring this file. The second got an
  // empty selection on the project, and so reached Autumn too.
  EXPECT_EQ(File("Autumn/Vineyard.jpg").GetVersionBadge(), 0);
}

}  // namespace
}  // namespace ostrel::q
