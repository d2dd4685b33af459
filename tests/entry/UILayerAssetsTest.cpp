/*
 * Checks what the UI layer asks before it deletes, reverts, promotes or removes files of the
 * sample studio, and what the core holds afterwards. A call that asks a question does not return
 * until its dialog is answered, so a test first queues the user's keys and checks, then calls the
 * layer, then looks at the core. Core failures are armed by call name and occurrence before the
 * operation that should meet them. The returned answer, the status object and the core's contents
 * are checked separately, because they can disagree: a deletion can answer true and still leave a
 * failure in the status.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/widgets/Alerts.h"
#include "platform/windows/Windows.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using test::Key;
using testing::ElementsAre;

constexpr const char* kCoverURL = "http://studio.example:3703/Catalogue/cover.jpg";
// Armed on core calls and then looked for in the status, which shows that the core's own code is
// passed on unchanged.
constexpr int32_t kNetworkFailure = -6658;

class UILayerAssetsTest : public test::UILayerFixture {
 protected:
  // LogIn uses ASSERT_TRUE, and GoogleTest skips the test body after a fatal failure in the
  // constructor, so no test runs logged out.
  UILayerAssetsTest() { LogIn(); }

  // The user reads the confirmation that is up, then answers it with the key.
  void Answers(const std::u16string& message, Key key) {
    // The check runs later, inside the modal loop of the layer call. It captures the message by
    // value because the caller's temporary string is gone by then.
    user.Does([message] {
      EXPECT_EQ(platform::GetDialogItemText(
                    platform::GetDialogFromWindow(platform::FrontNonFloatingWindow()),
                    platform::kAlertStdAlertMessage),
                message);
    });
    // Queued after the check, since the key closes the dialog whose text the check has to read.
    user.Presses(key);
  }
  bool HasProject(const std::string& name) const {
    // Exactly one match is wanted, so a name listed twice would count as missing too. The studio
    // is listed afresh on each call, which lets a test ask before and after a deletion.
    return std::ranges::count(test::NamesOf(test::List(Studio(), {1})), name) == 1;
  }
  static QStatus NetworkFailure() {
    // The same code goes into both numeric arguments. The tests use this status only as an old
    // failure that a later success has to replace.
    return QInternal::StatusNew(kQSeverityError, QString::NewString("Test"), kNetworkFailure,
                                kNetworkFailure, QString::New(), QString::New());
  }
  // The version of a file of Catalogue with that number.
  QVersion VersionOf(const std::string& path, int32_t number) const {
    // Filled by the core through the reference; the loop below then searches it by version number,
    // so the core's order does not matter.
    QTypedContainer<QVersion> all;
    EXPECT_TRUE(CoreObjectCast<QProject>(Node(""))
                    .ExploreVersions(As<QFile>(path), QFlags::New(), all)
                    .IsSuccess());
    for (const QVersion& version : all) {
      if (version.GetVersion() == number) return version;
    }
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty QVersion and may
    // report further failures that follow from this one.
    ADD_FAILURE() << path << " has no version " << number;
    return {};
  }
  // The versions of cover.jpg, with these numbers.
  QTypedContainer<QVersion> CoverVersions(std::initializer_list<int32_t> numbers) const {
    QTypedContainer<QVersion> all;
    EXPECT_TRUE(CoreObjectCast<QProject>(Node(""))
                    .ExploreVersions(As<QFile>("cover.jpg"), QFlags::New(), all)
                    .IsSuccess());
    // The result keeps the core's order, not that of the numbers asked for. A number that the file
    // does not have is left out without a failure: asking for {2, 9} of versions 1 to 4 gives a
    // container with version 2 alone.
    QTypedContainer<QVersion> chosen;
    for (const QVersion& version : all) {
      if (std::ranges::count(numbers, version.GetVersion())) chosen.Add(version);
    }
    return chosen;
  }
};

TEST_F(UILayerAssetsTest, AConfirmedProjectIsGoneWithItsWorkingCopies) {
  const QProject catalogue = CoreObjectCast<QProject>(Project("Catalogue"));
  QString folder = QString::New();
  // The folder is asked for while the project still exists, because the last check needs its path
  // after the deletion. The assertion stops the test here, so that check cannot pass on a path
  // that was never filled in.
  ASSERT_TRUE(catalogue.GetProjectURL().GetReplicaPath(folder, false));
  const QStatus status = QStatus::New();

  Answers(
      u"Are you sure you want to delete the project \"Catalogue\" and all its files? Deleted "
      u"projects are not recoverable.",
      Key::kEscape);
  // Escape declines: the answer is false and the project stays, which also leaves it there for the
  // confirmed deletion below.
  EXPECT_FALSE(layer().DeleteProject(catalogue.GetHandle(), nullptr, status.GetHandle()));
  EXPECT_TRUE(HasProject("Catalogue"));

  user.Presses(Key::kReturn);
  // The same handle and status are used again, so the only difference from the declined call is
  // the key.
  EXPECT_TRUE(layer().DeleteProject(catalogue.GetHandle(), nullptr, status.GetHandle()));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_FALSE(HasProject("Catalogue"));
  // The core's list and the disk are checked separately, since a project could leave the list
  // while its folder of working copies remained.
  EXPECT_FALSE(std::filesystem::exists(test::TextOf(folder)));
}

TEST_F(UILayerAssetsTest, ADeletionThatCannotBeDoneIsAFailureOnceTheUserAgreed) {
  // Without a project nothing is deleted, and the status says so.
  QStatus status = QStatus::New();
  user.Presses(Key::kReturn);
  // The answer true tells that the user agreed, not that anything was deleted. The outcome is in
  // the status alone, so a caller has to read both.
  EXPECT_TRUE(layer().DeleteProject(nullptr, nullptr, status.GetHandle()));
  EXPECT_FALSE(status.IsSuccess());

  // Working copies that stay keep the project.
  standins::FailNthCallOf("QSessionInterface.UnmountProject", 1, kNetworkFailure, 0);
  // Only the first UnmountProject call fails. The user agrees, the removal of the working copies
  // breaks off, and the deletion of the project must not follow it.
  user.Presses(Key::kReturn);
  const QProject catalogue = CoreObjectCast<QProject>(Project("Catalogue"));
  EXPECT_TRUE(layer().DeleteProject(catalogue.GetHandle(), nullptr, status.GetHandle()));
  // The status carries the code armed above, so the failure of the inner step reaches the caller
  // instead of a general one.
  EXPECT_EQ(status.GetStatusCode(), kNetworkFailure);
  EXPECT_TRUE(HasProject("Catalogue"));

  // A project without working copies goes whatever the caller's status said before.
  status.Assign(NetworkFailure());
  // The status goes in holding a failure. A layer that only wrote failures, or that took the old
  // one for a result of its own, would miss the success expected below.
  user.Presses(Key::kReturn);
  EXPECT_TRUE(layer().DeleteProject(CoreObjectCast<QProject>(Project("Brand")).GetHandle(), nullptr,
                                    status.GetHandle()));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_FALSE(HasProject("Brand"));
}

TEST_F(UILayerAssetsTest, VersionsAreDeletedOnceTheUserAgrees) {
  const QStatus status = QStatus::New();
  // An empty container and a null one are both answered false. No key is queued for either,
  // because there is nothing to ask about.
  EXPECT_FALSE(layer().DeleteVersions(QContainer().GetHandle(), nullptr, status.GetHandle()));
  EXPECT_FALSE(layer().DeleteVersions(nullptr, nullptr, status.GetHandle()));

  Answers(
      u"Are you sure you want to delete version 2 of the file \"cover.jpg\"? Deleted versions "
      u"are final and unrecoverable.",
      Key::kEscape);
  // One version is named by number and file in the question. Escape leaves version 2 in place, and
  // the next call needs it there.
  EXPECT_FALSE(layer().DeleteVersions(CoverVersions({2}).GetHandle(), nullptr, status.GetHandle()));
  Answers(
      u"Are you sure you want to delete multiple versions? Deleted versions are final and "
      u"unrecoverable.",
      Key::kReturn);
  // With two versions the question turns general and names none of them. Of versions 1 to 4 this
  // removes 1 and 2, which leaves 3 and 4.
  EXPECT_TRUE(
      layer().DeleteVersions(CoverVersions({1, 2}).GetHandle(), nullptr, status.GetHandle()));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), kCoverURL), ElementsAre(3, 4));

  // The core's own deletion asks the same question.
  QTypedContainer<QNode> nodes;
  // DeleteUI works on nodes, so version 3 is cast to QNode. It is called on a member of the
  // container that it also receives as the list to delete.
  nodes.Add(CoreObjectCast<QNode>(CoverVersions({3}).GetAt(0)));
  user.Presses(Key::kReturn);
  // The request now starts in the core and comes back to the layer for the question, so one Return
  // is enough. Version 4 is left.
  EXPECT_TRUE(nodes.GetAt(0).DeleteUI(nodes, nullptr, QFlags::New()).IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), kCoverURL), ElementsAre(4));
}

TEST_F(UILayerAssetsTest, VersionsWithoutAProjectAreAFailure) {
  const QStatus status = QStatus::New();
  standins::FailNthCallOf("QAssetInterface.GetProject", 1, kNetworkFailure, 0);
  // The failure is armed before CoverVersions runs. That works because the helper gets its project
  // through Node and not through GetProject, whose first call has to be the layer's own.
  user.Presses(Key::kReturn);
  // Unlike DeleteProject without a project, this answers false although the user pressed Return.
  // The status still carries the failure, and all four versions stay.
  EXPECT_FALSE(layer().DeleteVersions(CoverVersions({2}).GetHandle(), nullptr, status.GetHandle()));
  EXPECT_FALSE(status.IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), kCoverURL), ElementsAre(1, 2, 3, 4));
}

TEST_F(UILayerAssetsTest, TheConfirmationsNameWhatTheyAreAbout) {
  Answers(
      u"Are you sure you want to permanently delete the selected items? This operation cannot "
      u"be undone.",
      Key::kReturn);
  // Return gives true and Escape below gives false. Nothing is deleted here: the method only puts
  // the question.
  EXPECT_TRUE(layer().ConfirmPermanentDelete(nullptr));
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().ConfirmPermanentDelete(nullptr));

  Answers(
      u"Are you sure you want to revert \"Meadow.jpg\" to to the last version? This will "
      u"discard any change you made to the local copy.",
      Key::kReturn);
  const QFile meadow = As<QFile>("Spring/Meadow.jpg");
  EXPECT_TRUE(layer().ConfirmRevertToLastVersion(meadow.GetHandle(), nullptr));
  // A file without a name is not asked about.
  standins::FailNthCallOf("QNodeInterface.GetPropertyString", 1, kNetworkFailure, 0);
  // No key is queued, so the answer has to come without a dialog. The name is read before the
  // question is built, and a failed read ends the call.
  EXPECT_FALSE(layer().ConfirmRevertToLastVersion(meadow.GetHandle(), nullptr));
  // Shows that the armed failure was used up. Without this check the false above could have come
  // from some other cause, and the failure would wait for a later call.
  EXPECT_FALSE(standins::IsFailurePending());

  const QStatus status = QStatus::New();
  // An empty container is answered false without a question, as DeleteVersions does.
  EXPECT_FALSE(
      layer().ConfirmDeleteLocalFile(QContainer().GetHandle(), nullptr, status.GetHandle()));
  Answers(u"Are you sure you want to send \"Lake.jpg\" to the trash?", Key::kReturn);
  EXPECT_TRUE(layer().ConfirmDeleteLocalFile(AssetsOf({"Spring/Lake.jpg"}).GetHandle(), nullptr,
                                             status.GetHandle()));
  Answers(u"Are you sure you want to send the selected items to the trash?", Key::kEscape);
  // Two files in different folders get the general wording, where a single one is named. Escape
  // makes the answer false.
  EXPECT_FALSE(layer().ConfirmDeleteLocalFile(
      AssetsOf({"Spring/Lake.jpg", "Autumn/Fog.jpg"}).GetHandle(), nullptr, status.GetHandle()));
}

// A question about one project or file that the core cannot name would name nothing: it is not
// asked, nothing is deleted, and a deletion that reports says why.
TEST_F(UILayerAssetsTest, NothingIsDeletedWithoutItsNameInTheQuestion) {
  QStatus status = QStatus::New();
  const QProject catalogue = CoreObjectCast<QProject>(Project("Catalogue"));
  standins::FailNthCallOf("QProjectInterface.GetName", 1, kNetworkFailure, 0);
  // No key is queued in this test. A dialog here would find no user to answer it, so these calls
  // have to end before one is shown.
  EXPECT_FALSE(layer().DeleteProject(catalogue.GetHandle(), nullptr, status.GetHandle()));
  // Names the call that failed, which ties the false answer to the missing name and not to an
  // earlier lookup.
  EXPECT_EQ(standins::GetFailedCall(), "QProjectInterface.GetName");
  EXPECT_FALSE(status.IsSuccess());
  EXPECT_TRUE(HasProject("Catalogue"));

  // A fresh status, since the one above already holds a failure and would satisfy the next check
  // by itself.
  status = QStatus::New();
  // Fetched before the failure is armed, so that the first GetFileName call after it is the one
  // made for the question.
  const QTypedContainer<QVersion> second = CoverVersions({2});
  standins::FailNthCallOf("QURLInterface.GetFileName", 1, kNetworkFailure, 0);
  EXPECT_FALSE(layer().DeleteVersions(second.GetHandle(), nullptr, status.GetHandle()));
  EXPECT_EQ(standins::GetFailedCall(), "QURLInterface.GetFileName");
  EXPECT_FALSE(status.IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), kCoverURL), ElementsAre(1, 2, 3, 4));

  const auto lake = AssetsOf({"Spring/Lake.jpg"});
  standins::FailNthCallOf("QURLInterface.GetFileName", 1, kNetworkFailure, 0);
  // The status is not checked here: it still holds the failure of the deletion above and would
  // prove nothing about this call.
  EXPECT_FALSE(layer().ConfirmDeleteLocalFile(lake.GetHandle(), nullptr, status.GetHandle()));
  EXPECT_EQ(standins::GetFailedCall(), "QURLInterface.GetFileName");
}

TEST_F(UILayerAssetsTest, RemovingWorkingCopiesAnswersOneWhateverHappens) {
  const QProject catalogue = CoreObjectCast<QProject>(Project("Catalogue"));
  QFlags flags = test::FlagsOf({7});
  const QStatus status = QStatus::New();
  // The answer is 1 on success here and on failure below, so a caller can learn the outcome only
  // from the status.
  EXPECT_EQ(
      layer().UnmountProject(catalogue.GetHandle(), nullptr, flags.GetHandle(), status.GetHandle()),
      1);
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_FALSE(catalogue.IsMounted());

  standins::FailNthCallOf("QSessionInterface.UnmountProject", 1, kNetworkFailure, 0);
  // The project is already unmounted, yet the layer still calls the core, as the armed code in the
  // status shows.
  EXPECT_EQ(
      layer().UnmountProject(catalogue.GetHandle(), nullptr, flags.GetHandle(), status.GetHandle()),
      1);
  EXPECT_EQ(status.GetStatusCode(), kNetworkFailure);
  // The core's flag for removing working copies went to a copy of the caller's set.
  EXPECT_TRUE(flags.AddFlag(1105));
  EXPECT_FALSE(flags.AddFlag(7));
}

TEST_F(UILayerAssetsTest, AssetsGoToTheTrashAndBackWithoutAQuestion) {
  const QProject catalogue = CoreObjectCast<QProject>(Node(""));
  const QStatus status = QStatus::New();
  // The argument 0 asks for deletion. No key is queued, because files in the trash can be brought
  // back and need no confirmation.
  layer().DeleteOrUndeleteAssets(catalogue.GetHandle(), AssetsOf({"Spring/Lake.jpg"}).GetHandle(),
                                 nullptr, 0, nullptr, status.GetHandle());
  EXPECT_TRUE(status.IsSuccess());
  // The file is looked up again, and Node also finds files in the trash. A lookup that listed only
  // live files would have nothing to ask here.
  EXPECT_TRUE(Node("Spring/Lake.jpg").IsDeleted());
  // Only the low byte counts.
  layer().DeleteOrUndeleteAssets(catalogue.GetHandle(), AssetsOf({"Spring/Lake.jpg"}).GetHandle(),
                                 nullptr, 0x101, nullptr, status.GetHandle());
  EXPECT_TRUE(status.IsSuccess());
  // 0x101 has the low byte 0x01, which is not zero, so the call restores the file.
  EXPECT_FALSE(Node("Spring/Lake.jpg").IsDeleted());
  // 0x100 has the low byte 0x00, so it deletes like plain 0 although the whole number is not zero.
  // A test of the full integer would restore instead.
  layer().DeleteOrUndeleteAssets(catalogue.GetHandle(), AssetsOf({"Spring/Lake.jpg"}).GetHandle(),
                                 nullptr, 0x100, nullptr, status.GetHandle());
  EXPECT_TRUE(Node("Spring/Lake.jpg").IsDeleted());
}

TEST_F(UILayerAssetsTest, TheCoresOwnOperationsAskFirst) {
  QTypedContainer<QNode> meadow;
  meadow.Add(Node("Spring/Meadow.jpg"));
  user.Presses(Key::kEscape);
  // A declined question comes back through the core as the cancelled code, so callers can tell it
  // from a failure.
  EXPECT_EQ(meadow.GetAt(0).RevertUI(meadow, nullptr, QFlags::New()).GetStatusCode(),
            kQStatusCodeCancelled);
  // Property 17 is the file's state as text. It is read after the refusal to show that the local
  // changes survived, and again after the revert.
  EXPECT_EQ(test::PropertyOf(meadow.GetAt(0), 17), "Local Changes");
  user.Presses(Key::kReturn);
  EXPECT_TRUE(meadow.GetAt(0).RevertUI(meadow, nullptr, QFlags::New()).IsSuccess());
  EXPECT_EQ(test::PropertyOf(meadow.GetAt(0), 17), "Synchronized");

  QTypedContainer<QNode> rain;
  rain.Add(Node("Spring/Rain.jpg"));
  user.Presses(Key::kEscape);
  EXPECT_EQ(rain.GetAt(0).ExpungeUI(rain, nullptr, QFlags::New()).GetStatusCode(),
            kQStatusCodeCancelled);
  // Restoring and then deleting run with no key queued, since neither asks. The deletion puts
  // Rain.jpg back in the trash, ready for the confirmed expunge.
  EXPECT_TRUE(rain.GetAt(0).RestoreUI(rain, nullptr, QFlags::New()).IsSuccess());
  EXPECT_FALSE(Node("Spring/Rain.jpg").IsDeleted());
  EXPECT_TRUE(rain.GetAt(0).DeleteUI(rain, nullptr, QFlags::New()).IsSuccess());
  user.Presses(Key::kReturn);
  EXPECT_TRUE(rain.GetAt(0).ExpungeUI(rain, nullptr, QFlags::New()).IsSuccess());
  // Lists with the same flags {1, 9} that SampleNode uses to find files in the trash. The name
  // missing here means that the file is gone, not merely trashed.
  EXPECT_THAT(test::NamesOf(test::List(Node("Spring"), {1, 9})),
              testing::Not(testing::Contains("Rain.jpg")));

  // The working copy of Lake goes to the trash, and the file stays in the project.
  const std::string lake_copy = WorkingCopyOf("Spring/Lake.jpg");
  // The path of the working copy is taken above, before the removal, because the disk has to be
  // checked at that place afterwards.
  QTypedContainer<QNode> lake;
  lake.Add(Node("Spring/Lake.jpg"));
  Answers(u"Are you sure you want to send \"Lake.jpg\" to the trash?", Key::kEscape);
  EXPECT_EQ(lake.GetAt(0).RemoveUI(lake, nullptr, QFlags::New()).GetStatusCode(),
            kQStatusCodeCancelled);
  EXPECT_TRUE(std::filesystem::exists(lake_copy));
  user.Presses(Key::kReturn);
  EXPECT_TRUE(lake.GetAt(0).RemoveUI(lake, nullptr, QFlags::New()).IsSuccess());
  EXPECT_FALSE(std::filesystem::exists(lake_copy));
  // The node can still be looked up and only its state has changed, which separates RemoveUI from
  // a deletion in the project.
  EXPECT_EQ(test::PropertyOf(Node("Spring/Lake.jpg"), 17), "No Working Copy");
}

// A core call that breaks off with an exception is answered with the operation's default, and
// leaves no watch cursor behind.
TEST_F(UILayerAssetsTest, ACoreCallThatThrowsGivesTheDefaultAnswerAndTakesTheWatchCursorAway) {
  const QProject brand = CoreObjectCast<QProject>(Project("Brand"));
  const QProject catalogue = CoreObjectCast<QProject>(Node(""));
  const QStatus status = QStatus::New();
  const QFile logo = CoreObjectCast<QFile>(test::ChildNamed(Project("Brand"), "Logo.jpg", {1}));
  // Called inside a case, after the throw is armed, and so must not make the call under test
  // itself. The sample's Logo.jpg has one version, so index 0 is version 1.
  const auto first_version = [&] {
    QTypedContainer<QVersion> versions;
    EXPECT_TRUE(brand.ExploreVersions(logo, QFlags::New(), versions).IsSuccess());
    return versions.GetAt(0);
  };
  // Each case names the core call that throws, the operation that reaches it and the answer
  // expected then. The lambdas capture by reference and run one after another in the loop below,
  // on the same project objects and status.
  const struct {
    const char* call;
    std::function<int32_t()> run;
    int32_t answer;
  } cases[] = {
      {"QServerInterface.DeleteProject",
       [&] {
         // The question still has to be answered with Return, or the operation would end before it
         // reached the core call that throws.
         user.Presses(Key::kReturn);
         return int32_t{layer().DeleteProject(brand.GetHandle(), nullptr, status.GetHandle())};
       },
       0},
      {"QProjectInterface.DeleteVersions",
       [&] {
         user.Presses(Key::kReturn);
         return int32_t{
             layer().DeleteVersions(CoverVersions({1}).GetHandle(), nullptr, status.GetHandle())};
       },
       0},
      {"QProjectInterface.RollForward",
       [&] {
         // Needs no key: the file in Brand has no working copy and nobody using it, so the
         // promotion goes straight to the core.
         return int32_t{
             layer().PromoteVersion(first_version().GetHandle(), nullptr, status.GetHandle())};
       },
       0},
      {"QProjectInterface.DeleteAssets2",
       [&] {
         layer().DeleteOrUndeleteAssets(catalogue.GetHandle(),
                                        AssetsOf({"Spring/Lake.jpg"}).GetHandle(), nullptr, 0,
                                        nullptr, status.GetHandle());
         // The operation returns nothing, so the lambda supplies -1 itself. Reaching this line is
         // the check: an exception that left the layer would skip it.
         return int32_t{-1};
       },
       -1},
      {"QSessionInterface.UnmountProject",
       [&] {
         return layer().UnmountProject(catalogue.GetHandle(), nullptr, nullptr, status.GetHandle());
       },
       1},
  };
  for (const auto& expected : cases) {
    standins::ThrowAtNthCallOf(expected.call, 1);
    // The throw is armed just before, so it meets the first such call within this run. The next
    // check makes sure that it did, since an answer of 0 could also mean a declined question.
    EXPECT_EQ(expected.run(), expected.answer) << expected.call;
    EXPECT_EQ(standins::GetFailedCall(), expected.call);
    // The cursor stack is empty after each case, so a watch cursor pushed for the work is popped
    // on the exceptional path too.
    EXPECT_EQ(SCLCursor::GetTopCursor(), nullptr) << expected.call;
  }
  // Nothing was changed, and the status holds what it held.
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_TRUE(HasProject("Brand"));
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), kCoverURL), ElementsAre(1, 2, 3, 4));
  EXPECT_FALSE(Node("Spring/Lake.jpg").IsDeleted());
  EXPECT_TRUE(catalogue.IsMounted());
}

// The operations that set the core to work keep the progress callback pushed while it runs; the
// questions alone push nothing.
TEST_F(UILayerAssetsTest, TheCoresWorkRunsWithTheProgressCallbackAndAQuestionWithout) {
  const QProject catalogue = CoreObjectCast<QProject>(Node(""));
  const QStatus status = QStatus::New();
  // The cases share one session and run in this order, each on what the earlier ones left. Keys
  // are queued inside each lambda, so that a question meets its own answer and not one meant for
  // another case.
  const test::CallbackCase cases[] = {
      {[&] {
         layer().DeleteOrUndeleteAssets(catalogue.GetHandle(),
                                        AssetsOf({"Spring/Lake.jpg"}).GetHandle(), nullptr, 0,
                                        nullptr, status.GetHandle());
       },
       "QProjectInterface.DeleteAssets2", true},
      {[&] {
         user.Presses(Key::kReturn);
         layer().DeleteVersions(CoverVersions({1}).GetHandle(), nullptr, status.GetHandle());
       },
       "QProjectInterface.DeleteVersions", true},
      {[&] {
         user.Presses(Key::kReturn);
         layer().DeleteProject(CoreObjectCast<QProject>(Project("Brand")).GetHandle(), nullptr,
                               status.GetHandle());
       },
       "QServerInterface.DeleteProject", true},
      {[&] { layer().UnmountProject(catalogue.GetHandle(), nullptr, nullptr, status.GetHandle()); },
       "QSessionInterface.UnmountProject", true},
      {[&] {
         // The project was unmounted by the case before. That does not disturb this one, which
         // only needs the name to be read for the question.
         user.Presses(Key::kEscape);
         layer().ConfirmRevertToLastVersion(As<QFile>("Spring/Meadow.jpg").GetHandle(), nullptr);
       },
       "QNodeInterface.GetPropertyString", false},
      {[&] {
         user.Presses(Key::kEscape);
         // Lake.jpg went to the trash in the first case and is still found, because AssetsOf looks
         // files up through Node.
         layer().ConfirmDeleteLocalFile(AssetsOf({"Spring/Lake.jpg"}).GetHandle(), nullptr,
                                        status.GetHandle());
       },
       "QURLInterface.GetFileName", false},
  };
  // The helper counts pushes over the whole run, the lookups in the lambda included. A second push
  // fails a case just as a missing one does.
  for (const auto& each : cases) test::ExpectCallbackAround(each);
  EXPECT_TRUE(status.IsSuccess());
}

// The comment of the file's newest version.
std::string HeadComment(const QFile& file) {
  // A QFile cast to QVersion stands for its newest version, so the comment read here changes as
  // soon as a promotion adds one.
  return test::TextOf(CoreObjectCast<QVersion>(file).GetComment());
}

TEST_F(UILayerAssetsTest, AVersionOfAFileThatBenHasInUseIsPromotedAfterTheCautionAndTheComment) {
  const std::string blossom = URLOf("Spring/Blossom.jpg");
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ben"));
  // The one node serves all four attempts below: promoting makes a new version out of version 1
  // and leaves version 1 itself in place.
  const QNode first = CoreObjectCast<QNode>(VersionOf("Spring/Blossom.jpg", 1));

  // Declined at the caution, and then at the comment: nothing changes.
  Answers(
      u"Are you sure you want to promote version 1 to be the current version? Any changes "
      u"made since the last version was saved will be discarded.",
      Key::kEscape);
  // One Escape ends the call at the caution, before the comment is asked for.
  EXPECT_EQ(first.PromoteUI(nullptr, QFlags::New()).GetStatusCode(), kQStatusCodeCancelled);
  user.Presses(Key::kReturn);
  // Blossom.jpg has versions 1 and 2, so the promoted copy is announced as version 3. The check is
  // queued between the Return for the caution and the typing, when the comment dialog is up.
  user.Does([] { EXPECT_EQ(test::ModalText(FourCC("COMM")), "This check-in makes version 3."); });
  user.Types(u"Not this").Presses(Key::kEscape);
  EXPECT_EQ(first.PromoteUI(nullptr, QFlags::New()).GetStatusCode(), kQStatusCodeCancelled);
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()), ElementsAre(1, 2));
  // Ben's lock outlives both refusals, so it is not released before the user has answered the
  // second dialog.
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "ben");

  // A file that cannot be taken out of Ben's use is not promoted either.
  standins::FailNthCallOf("QProjectInterface.CancelCheckOut", 1, kNetworkFailure, 0);
  // Both dialogs are answered in full here, so the attempt gets as far as releasing the file and
  // fails there.
  user.Presses(Key::kReturn);
  user.Types(u"Not yet").Presses(Key::kReturn);
  EXPECT_EQ(first.PromoteUI(nullptr, QFlags::New()).GetStatusCode(), kNetworkFailure);
  EXPECT_FALSE(standins::IsFailurePending());
  // No version 3 exists, so the lock is released before the new version is made. In the other
  // order a failed release would leave a promoted file that Ben still holds.
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()), ElementsAre(1, 2));
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "ben");

  // The first Return answers the caution, the second closes the comment dialog.
  user.Presses(Key::kReturn);
  user.Types(u"Back to the first scan").Presses(Key::kReturn);
  EXPECT_TRUE(first.PromoteUI(nullptr, QFlags::New()).IsSuccess());
  // Promotion adds version 3 and keeps 1 and 2; it does not roll the history back.
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), blossom.c_str()), ElementsAre(1, 2, 3));
  EXPECT_EQ(HeadComment(As<QFile>("Spring/Blossom.jpg")), "Back to the first scan");
  EXPECT_EQ(standins::GetLockForTests(core.session(), blossom.c_str()), "");
}

// Brand has no working copies.
TEST_F(UILayerAssetsTest, AFileWithoutWorkingCopyOrUserIsPromotedWithoutAQuestion) {
  const std::string logo = std::string(test::kStudio) + "Brand/Logo.jpg";
  ASSERT_EQ(standins::AddVersionForTests(core.session(), logo.c_str(), "ben", "bolder", "Bolder"),
            2);
  const QFile file = CoreObjectCast<QFile>(test::ChildNamed(Project("Brand"), "Logo.jpg", {1}));
  QTypedContainer<QVersion> versions;
  ASSERT_TRUE(CoreObjectCast<QProject>(Project("Brand"))
                  .ExploreVersions(file, QFlags::New(), versions)
                  .IsSuccess());
  // The core lists the newest version first: index 0 is version 2 and index 1 is version 1. The
  // assertion guards the promotion from running on the wrong one.
  ASSERT_EQ(versions.GetAt(1).GetVersion(), 1);
  const QStatus status = QStatus::New();
  // No key is queued, so neither the caution nor the comment dialog can have been shown.
  EXPECT_TRUE(layer().PromoteVersion(versions.GetAt(1).GetHandle(), nullptr, status.GetHandle()));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_THAT(standins::GetVersionsForTests(core.session(), logo.c_str()), ElementsAre(1, 2, 3));
  EXPECT_EQ(HeadComment(file), "");
}

}  // namespace
