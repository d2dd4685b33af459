// Synchronising Workspace files with their working copies, as the core asks for it: one comment,
// the batch transfers, and each conflict settled through the collision dialog.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "platform/system/Resources.h"
#include "projects/CUIQSettings.h"
#include "standins/TestAids.h"
#include "support/client/CoreNodes.h"
#include "support/framework/ModuleScan.h"
#include "tessaryui/core/status_codes.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace test {
namespace {

namespace q = ostrel::q;
using testing::ElementsAre;

constexpr OSType kCommentText = FourCC("COMM");

std::string URLOf(const std::string& path) { return std::string(kStudioURL) + "Catalogue/" + path; }

std::string ContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class SynchronizeTest : public VersionsDialogTest {
 protected:
  ~SynchronizeTest() override {
    standins::ForgetOpenFilesForTests();
    standins::ResetTestAids();
  }

  // Files of Catalogue whose synchronisation does 1 to 5: download, upload, check in, cancel the
  // check-out, and settle a conflict.
  void MakeOneOfEach() {
    ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Lake.jpg").c_str(),
                                                 1, false));
    std::ofstream(new_file_) << "new picture";
    // The core learns of it as of any new file of the working copies.
    ASSERT_TRUE(q::GlobalSession().GetKnownURL(
        q::QString::NewUniString(SCLWString::FromUTF8(new_file_.c_str()).View().data())));
    ASSERT_TRUE(
        standins::SetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
    ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(),
                                                 URLOf("Autumn/Harvest.jpg").c_str(), 1, true));
    ASSERT_EQ(standins::AddVersionForTests(core.session(), URLOf("Autumn/Harvest.jpg").c_str(),
                                           "ben", "ben's harvest", "Brighter"),
              2);
  }

  int32_t Synchronize(const std::vector<std::string>& paths, bool further = false) {
    q::QContainer urls;
    for (const std::string& path : paths) {
      urls.Add(q::QURL::NewURL(q::GlobalSession(), Text(URLOf(path))));
    }
    return alerts.SynchronizeAssets(urls, &handed_back, further);
  }
  std::vector<std::string> HandedBack() const {
    std::vector<std::string> names;
    for (const q::QFile& file : q::QTypedContainer<q::QFile>(handed_back.GetHandle())) {
      names.push_back(TextOf(q::CoreObjectCast<q::QAsset>(file).GetURL().GetFileName()));
    }
    return names;
  }
  std::vector<int32_t> VersionsOf(const std::string& path) const {
    return standins::GetVersionsForTests(core.session(), URLOf(path).c_str());
  }
  // The transfers that the core was asked for, in their order.
  static std::vector<std::string> Transfers() {
    std::vector<std::string> transfers;
    for (const std::string& call : standins::TakeCallLog()) {
      for (const char* name : {"Preflight", "CheckIn", "Upload", "Download", "CancelCheckOut"}) {
        if (call.starts_with(std::string("QProjectInterface.") + name)) {
          transfers.push_back(call.substr(call.find('.') + 1));
        }
      }
    }
    return transfers;
  }

  AlertDataInternal alerts{nullptr};
  q::QContainer handed_back;
  const std::string new_file_ =
      (std::filesystem::path(WorkingCopy("Spring/Meadow.jpg")).parent_path() / "Sketch.jpg")
          .string();
};

TEST_F(SynchronizeTest, OneCommentThenTheBatchesThenEachConflictWithItsOwnComment) {
  MakeOneOfEach();
  std::vector<std::string> asked;
  user.Does([&] { asked.push_back(ModalText(kCommentText)); })
      .Types(u"Spring round")
      .Presses(Key::kReturn);
  user.Clicks(OnLabel(u"Keep Mine"));
  user.Does([&] { asked.push_back(ModalText(kCommentText)); })
      .Types(u"Mine is better")
      .Presses(Key::kReturn);
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Lake.jpg", "Spring/Sketch.jpg", "Spring/Meadow.jpg",
                         "Spring/Blossom.jpg", "Autumn/Harvest.jpg", "Spring/Lake.jpg"}),
            0);
  EXPECT_THAT(Transfers(), ElementsAre("Preflight", "CheckIn", "Upload", "Download",
                                       "CancelCheckOut", "Upload"));
  EXPECT_THAT(asked, ElementsAre("One comment for all 2 files.", "This check-in makes version 3."));
  EXPECT_EQ(ContentOf(WorkingCopy("Spring/Lake.jpg")).size() > 0, true);
  EXPECT_THAT(VersionsOf("Spring/Sketch.jpg"), ElementsAre(1));
  EXPECT_THAT(VersionsOf("Spring/Meadow.jpg"), ElementsAre(1, 2));
  EXPECT_EQ(standins::GetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str()), "");
  EXPECT_THAT(VersionsOf("Autumn/Harvest.jpg"), ElementsAre(1, 2, 3));
  EXPECT_THAT(HandedBack(), ElementsAre());
}

TEST_F(SynchronizeTest, FilesBeingEditedAndThoseLeftToTheCallerAreHandedBack) {
  // Locked by ben and changed here: the core leaves it to the caller.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Orchard.jpg").c_str(),
                                               1, true));
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Lake.jpg").c_str(), 1, false));
  standins::DeclareOpenFileForTests(WorkingCopy("Spring/Lake.jpg").c_str(), "com.example.paint",
                                    "Paint", false);
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Orchard.jpg", "Spring/Lake.jpg"}), 0);
  EXPECT_THAT(HandedBack(), testing::UnorderedElementsAre("Orchard.jpg", "Lake.jpg"));
  EXPECT_THAT(Transfers(), ElementsAre("Preflight"));
}

TEST_F(SynchronizeTest, NothingToDoAsksTheCoreNothing) {
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({}), 0);
  EXPECT_THAT(Transfers(), ElementsAre());
}

TEST_F(SynchronizeTest, ACancelledCommentTransfersNothing) {
  MakeOneOfEach();
  user.Presses(Key::kEscape);
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Meadow.jpg", "Spring/Lake.jpg", "Autumn/Harvest.jpg"}), 1);
  EXPECT_THAT(Transfers(), ElementsAre("Preflight"));
  EXPECT_THAT(VersionsOf("Spring/Meadow.jpg"), ElementsAre(1));
}

TEST_F(SynchronizeTest, AFailedPreflightIsShownAndNothingElseIsAsked) {
  MakeOneOfEach();
  standins::FailNthCallOf("QProjectInterface.Preflight", 1, q::kQStatusCodePermissionDenied, 0);
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Meadow.jpg", "Autumn/Harvest.jpg"}),
            q::kQStatusCodePermissionDenied);
  EXPECT_THAT(Transfers(), ElementsAre("Preflight"));
  EXPECT_NE(shown, "");
}

// Blossom.jpg, Ann's and changed here, is checked in with the one comment asked for it.
class SynchronizeCommentTest : public SynchronizeTest {
 protected:
  SynchronizeCommentTest() {
    EXPECT_TRUE(
        standins::SetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
    EXPECT_TRUE(standins::SetWorkingCopyForTests(core.session(),
                                                 URLOf("Spring/Blossom.jpg").c_str(), 2, true));
  }
};

// Asked without the file's working copy, the question would name no file: nothing goes, and the
// user is told why.
TEST_F(SynchronizeCommentTest, WithoutTheWorkingCopysPathNoCommentIsAskedAndNothingGoes) {
  standins::FailNthCallOf("QURLInterface.GetReplicaPath", 1, q::kQStatusCodeNonSpecific, 0);
  std::string title;
  std::string shown;
  user.Does([&] {
        title = ModalWindow().GetTitle().ToUTF8();
        shown = ModalText(FourCC("PRIM"));
      })
      .Presses(Key::kReturn);
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Blossom.jpg"}), q::kQStatusCodeNoSuchReplica);
  EXPECT_EQ(standins::GetFailedCall(), "QURLInterface.GetReplicaPath");
  EXPECT_THAT(title, testing::Not(testing::HasSubstr("Check In")));
  EXPECT_THAT(shown, testing::Not(testing::AnyOf("", "(no such control)")));
  EXPECT_THAT(Transfers(), ElementsAre("Preflight"));
  EXPECT_THAT(VersionsOf("Spring/Blossom.jpg"), ElementsAre(1, 2));
}

// A comment that the core cannot take whole is no cancel of the user's: it is a failure, shown,
// and nothing goes.
TEST_F(SynchronizeCommentTest, ACommentTheCoreCannotTakeWholeIsAFailureAndNothingGoes) {
  // The dialog reads the typed text back once as it takes it; the next read is the one handed to
  // the core.
  user.Types(u"Spring round")
      .Does([] { standins::FailNthCallOf("GenStringInterface.StringCStrW", 2, 0, 0); })
      .Presses(Key::kReturn);
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  standins::StartCallLog();
  EXPECT_EQ(Synchronize({"Spring/Blossom.jpg"}), kTessaryFailed);
  EXPECT_EQ(standins::GetFailedCall(), "GenStringInterface.StringCStrW");
  EXPECT_NE(shown, "");
  EXPECT_THAT(Transfers(), ElementsAre("Preflight"));
  EXPECT_THAT(VersionsOf("Spring/Blossom.jpg"), ElementsAre(1, 2));
}

// With any one of the core's lists failing to be made, a file that goes up goes with the comment
// typed, or not at all.
class SynchronizeListTest : public SynchronizeTest, public testing::WithParamInterface<int> {};

TEST_P(SynchronizeListTest, NoFileGoesUpWithoutItsComment) {
  ASSERT_TRUE(
      standins::SetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(),
                                               2, true));
  user.Does([this] {
    const SCLWindow* window = SCLApplication::Get()->GetModalWindow();
    if (window && window->GetTitle().ToUTF8().starts_with("Check In")) {
      user.Types(u"Spring round").Presses(Key::kReturn);
    } else if (window) {
      user.Presses(Key::kReturn);
    }
  });
  standins::FailNthCallOf("QContainerInterface.New", GetParam(), q::kQStatusCodeNonSpecific, 0);
  Synchronize({"Spring/Blossom.jpg"});
  EXPECT_FALSE(standins::IsFailurePending());
  // A failure before the comment was asked leaves the user nothing to answer.
  user.ForgetsTheRest();
  const std::vector<standins::FileForTests> blossom =
      standins::GetFilesNamedForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str());
  ASSERT_EQ(blossom.size(), 1u);
  for (const standins::VersionForTests& version : blossom.front().versions) {
    if (version.number > 2) {
      EXPECT_EQ(version.comment, "Spring round") << "version " << version.number;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachList, SynchronizeListTest, testing::Range(1, 13));

// Three conflicts: Harvest, Leaves and Hills changed here and by ben.
class ConflictsTest : public SynchronizeTest {
 protected:
  ConflictsTest() {
    for (const char* path : kConflicts) {
      before.push_back(VersionsOf(path).size());
      EXPECT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf(path).c_str(),
                                                   VersionsOf(path).back(), true));
      EXPECT_GT(standins::AddVersionForTests(core.session(), URLOf(path).c_str(), "ben", "ben's",
                                             "Ben's"),
                0);
    }
  }
  int32_t SynchronizeConflicts() {
    standins::StartCallLog();
    return Synchronize({kConflicts[0], kConflicts[1], kConflicts[2]});
  }
  size_t Uploads() const {
    std::vector<std::string> log = Transfers();
    return std::count(log.begin(), log.end(), "Upload");
  }
  // Every version that the synchronisation added carries the comment typed.
  void ExpectAddedVersionsCommented(const std::string& typed) const {
    for (size_t i = 0; i < std::size(kConflicts); ++i) {
      const std::vector<standins::FileForTests> files =
          standins::GetFilesNamedForTests(core.session(), URLOf(kConflicts[i]).c_str());
      ASSERT_EQ(files.size(), 1u);
      // Ben's version follows those there were before.
      for (size_t v = before[i] + 1; v < files.front().versions.size(); ++v) {
        EXPECT_EQ(files.front().versions[v].comment, typed)
            << kConflicts[i] << " version " << files.front().versions[v].number;
      }
    }
  }

  std::vector<size_t> before;
  static constexpr const char* kConflicts[] = {"Autumn/Harvest.jpg", "Autumn/Leaves.jpg",
                                               "Autumn/Hills.jpg"};
};

TEST_F(ConflictsTest, KeepMineForAllAsksOnceForOneCommentForAll) {
  std::string asked;
  user.Does([] {
        ModalWindow().GetRootView()->FindViewByID<SCLControl>(FourCC("AAAA"))->SetSelected(true);
      })
      .Clicks(OnLabel(u"Keep Mine"));
  user.Does([&] { asked = ModalText(kCommentText); }).Types(u"All mine").Presses(Key::kReturn);
  EXPECT_EQ(SynchronizeConflicts(), 0);
  EXPECT_EQ(asked, "One comment for all 3 files.");
  EXPECT_EQ(Uploads(), 3u);
}

TEST_F(ConflictsTest, KeepMineOneByOneAsksThreeTimesAndACancelSkipsOnlyThatFile) {
  for (int i = 0; i < 3; ++i) {
    user.Clicks(OnLabel(u"Keep Mine"));
    if (i == 1) {
      user.Presses(Key::kEscape);
    } else {
      user.Types(u"Mine").Presses(Key::kReturn);
    }
  }
  EXPECT_EQ(SynchronizeConflicts(), 0);
  EXPECT_EQ(Uploads(), 2u);
}

TEST_F(ConflictsTest, ACancelledCommentForAllEndsTheConflicts) {
  user.Does([] {
        ModalWindow().GetRootView()->FindViewByID<SCLControl>(FourCC("AAAA"))->SetSelected(true);
      })
      .Clicks(OnLabel(u"Keep Mine"));
  user.Presses(Key::kEscape);
  EXPECT_EQ(SynchronizeConflicts(), 1);
  EXPECT_EQ(Uploads(), 0u);
}

TEST_F(ConflictsTest, TheFirstCoreFailureIsKeptOverLaterConflictsAndShownAtTheEnd) {
  standins::FailNthCallOf("QProjectInterface.Upload", 1, q::kQStatusCodePermissionDenied, 0);
  for (int i = 0; i < 3; ++i)
    user.Clicks(OnLabel(u"Keep Mine")).Types(u"Mine").Presses(Key::kReturn);
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(SynchronizeConflicts(), q::kQStatusCodePermissionDenied);
  EXPECT_NE(shown, "");
  EXPECT_EQ(Uploads(), 3u);
  // Ben's version is the last of the first file, and the second and third have one of Ann's.
  EXPECT_EQ(VersionsOf(kConflicts[0]).size(), before[0] + 1);
  EXPECT_EQ(VersionsOf(kConflicts[2]).size(), before[2] + 2);
}

TEST_F(ConflictsTest, ATransferTheUserStoppedGivesWayToALaterFailure) {
  standins::FailNthCallOf("QProjectInterface.Upload", 1, q::kQStatusCodeCancelled, 0);
  user.Clicks(OnLabel(u"Keep Mine")).Types(u"Mine").Presses(Key::kReturn);
  user.Does([] {
        standins::FailNthCallOf("QProjectInterface.Upload", 1, q::kQStatusCodePermissionDenied, 0);
      })
      .Clicks(OnLabel(u"Keep Mine"))
      .Types(u"Mine")
      .Presses(Key::kReturn);
  user.Clicks(OnLabel(u"Keep Mine")).Types(u"Mine").Presses(Key::kReturn);
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(SynchronizeConflicts(), q::kQStatusCodePermissionDenied);
  EXPECT_NE(shown, "");
  EXPECT_EQ(Uploads(), 3u);
}

// Asked without the file's working copy, the question would name no file, or another: the file is
// passed over, and the user is told why.
TEST_F(ConflictsTest, KeepMineWithoutTheWorkingCopysPathAsksNothingAndKeepsTheFailure) {
  std::vector<std::string> asked;
  user.Does([] {
        standins::FailNthCallOf("QURLInterface.GetReplicaPath", 1, q::kQStatusCodeNonSpecific, 0);
      })
      .Clicks(OnLabel(u"Keep Mine"));
  for (int i = 0; i < 2; ++i) {
    user.Does([&] { asked.push_back(ModalWindow().GetTitle().ToUTF8()); })
        .Clicks(OnLabel(u"Keep Mine"))
        .Types(u"Mine")
        .Presses(Key::kReturn);
  }
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(SynchronizeConflicts(), q::kQStatusCodeNoSuchReplica);
  EXPECT_EQ(standins::GetFailedCall(), "QURLInterface.GetReplicaPath");
  // The first file's Keep Mine goes straight on to the second file's collision.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_THAT(asked[0], testing::HasSubstr("Both Copies"));
  EXPECT_NE(shown, "");
  EXPECT_EQ(Uploads(), 2u);
  EXPECT_EQ(VersionsOf(kConflicts[0]).size(), before[0] + 1);
  ExpectAddedVersionsCommented("Mine");
}

// A comment that the core cannot take whole goes with no file: one by one, only that file is
// passed over; for all, the files that would reuse it are too.
class KeepMineCommentTest : public ConflictsTest, public testing::WithParamInterface<bool> {};

TEST_P(KeepMineCommentTest, ACommentTheCoreCannotTakeWholeGoesWithNoFile) {
  const bool for_all = GetParam();
  user.Does([for_all] {
        ModalWindow().GetRootView()->FindViewByID<SCLControl>(FourCC("AAAA"))->SetSelected(for_all);
      })
      .Clicks(OnLabel(u"Keep Mine"));
  // The dialog reads the typed text back once as it takes it; the next read is the one handed to
  // the core.
  user.Types(u"Mine")
      .Does([] { standins::FailNthCallOf("GenStringInterface.StringCStrW", 2, 0, 0); })
      .Presses(Key::kReturn);
  if (!for_all) {
    for (int i = 0; i < 2; ++i) {
      user.Clicks(OnLabel(u"Keep Mine")).Types(u"Mine").Presses(Key::kReturn);
    }
  }
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(SynchronizeConflicts(), kTessaryFailed);
  EXPECT_EQ(standins::GetFailedCall(), "GenStringInterface.StringCStrW");
  EXPECT_NE(shown, "");
  EXPECT_EQ(Uploads(), for_all ? 0u : 2u);
  EXPECT_EQ(VersionsOf(kConflicts[0]).size(), before[0] + 1);
  ExpectAddedVersionsCommented("Mine");
}

INSTANTIATE_TEST_SUITE_P(OneByOneAndForAll, KeepMineCommentTest, testing::Bool());

// Another bundle's "FileCollision", found before the framework's from then on, whose main object
// is a plain window: its dialog answers at once and writes no choice.
SCLBundleResources* DamageCollisionDialog(SCLWindow* window) {
  const auto module = SCLNew<SCLModule>();
  module->SetInfo({.name = "FileCollision"});
  module->SetMainObject(window);
  SCLStream descriptor;
  descriptor.OpenNew();
  module->WriteDescriptor(descriptor, 1000);
  SCLBundleResources* other = SCLInitApplication(
      MakeBundle("Other", {{kModuleDescriptorType, 1000, std::string(descriptor.GetBytes())},
                           {kObjectDescriptionType, 1000, Describe(module.get(), {window})}}),
      u"", u"");
  test::RescanFrameworkModules();
  return other;
}

TEST_F(ConflictsTest, ACollisionDialogThatAsksNothingCarriesOutNoEarlierChoice) {
  const auto window = MakeWindow();
  SCLBundleResources* other = nullptr;
  user.Clicks(OnLabel(u"Keep Mine"));
  user.Does([&] { other = DamageCollisionDialog(window.get()); })
      .Types(u"Mine")
      .Presses(Key::kReturn);
  EXPECT_EQ(SynchronizeConflicts(), 0);
  EXPECT_EQ(Uploads(), 1u);
  ASSERT_TRUE(other);
  SCLShutdownApplication(other);
}

// The system's save dialog: the copy is made, but only the framework's own dialog knows that it
// is a project's, so nothing goes up.
TEST_F(ConflictsTest, SaveAsNewCopiesMineBesideItAndASystemSaveUploadsNothing) {
  const std::string mine = ContentOf(WorkingCopy(kConflicts[0]));
  user.Clicks(OnLabel(u"Save As New"));
  user.Presses(u'a', platform::kCmdKey).Types(u"Harvest mine.jpg").Presses(Key::kReturn);
  // The other two are skipped.
  user.Presses(Key::kEscape).Presses(Key::kEscape);
  EXPECT_EQ(SynchronizeConflicts(), 0);
  const std::string copy =
      (std::filesystem::path(WorkingCopy(kConflicts[0])).parent_path() / "Harvest mine.jpg")
          .string();
  EXPECT_EQ(ContentOf(copy), mine);
  EXPECT_EQ(ContentOf(WorkingCopy(kConflicts[0])), mine);
  EXPECT_EQ(Uploads(), 0u);
}

TEST_F(ConflictsTest, SaveAsNewOverAnotherFileReplacesItOnceTheUserConfirms) {
  const std::string mine = ContentOf(WorkingCopy(kConflicts[0]));
  const std::string other =
      (std::filesystem::path(WorkingCopy(kConflicts[0])).parent_path() / "Harvest old.jpg")
          .string();
  std::ofstream(other) << "old";
  user.Clicks(OnLabel(u"Save As New"));
  user.Presses(u'a', platform::kCmdKey)
      .Types(u"Harvest old.jpg")
      .Presses(Key::kReturn)
      .Presses(u'r', platform::kCmdKey);
  user.Presses(Key::kEscape).Presses(Key::kEscape);
  EXPECT_EQ(SynchronizeConflicts(), 0);
  EXPECT_EQ(ContentOf(other), mine);
  EXPECT_EQ(ContentOf(WorkingCopy(kConflicts[0])), mine);
}

TEST_F(ConflictsTest, ACopyThatFailsIsShownAndAnswered) {
  user.Clicks(OnLabel(u"Save As New"));
  user.Does([this] { std::filesystem::remove(WorkingCopy(kConflicts[0])); })
      .Presses(u'a', platform::kCmdKey)
      .Types(u"Harvest mine.jpg")
      .Presses(Key::kReturn);
  user.Presses(Key::kEscape).Presses(Key::kEscape);
  std::string shown;
  user.Does([&] { shown = ModalText(FourCC("PRIM")); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(SynchronizeConflicts(), platform::kFileNotFoundErr);
  EXPECT_NE(shown, "");
}

}  // namespace
}  // namespace test
