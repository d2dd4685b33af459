// The core's steps of a copy dropped on the project browser, each on its own.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/framework/ModalWindow.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::ElementsAre;
using NodeList = CUIProjectBrowserHandler::NodeList;

constexpr int32_t kPropertyVersion = 3;
constexpr int32_t kPropertyComment = 4;

int CallsTo(const std::vector<std::string>& log, const std::string& call) {
  return static_cast<int>(std::ranges::count(log, call));
}

std::vector<std::string> NamesIn(const NodeList& nodes) {
  std::vector<std::string> names;
  for (const QNode& node : nodes) names.push_back(PropertyOf(node, 13));
  return names;
}

class ProjectBrowserCopiesTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserCopiesTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
  }

  QNode Node(const std::vector<std::string>& path) {
    return CUIProjectBrowserHandler::GetItemNode(Open(path));
  }
  QNode Spring(const std::string& name) {
    return Node({"Design Studio", "Catalogue", "Spring", name});
  }
  QNode ArchiveFolder() { return Node({"My Computer", "Archive", "2025"}); }

  static NodeList ListOf(std::initializer_list<QNode> nodes) {
    NodeList list;
    for (const QNode& node : nodes) list.Add(node);
    return list;
  }

  QStatus status = QStatus::New();
};

TEST_F(ProjectBrowserCopiesTest, SubtractingKeepsTheOrderAndWhatTheResultHeldBefore) {
  const QNode blossom = Spring("Blossom.jpg");
  const QNode lake = Spring("Lake.jpg");
  const QNode morning = Spring("Morning.jpg");
  struct Case {
    NodeList nodes;
    NodeList taken_out;
    std::vector<std::string> rest;
  };
  const Case cases[] = {
      {ListOf({}), ListOf({lake}), {"cover.jpg"}},
      {ListOf({morning, lake, blossom}),
       ListOf({}),
       {"cover.jpg", "Morning.jpg", "Lake.jpg", "Blossom.jpg"}},
      {ListOf({morning, lake, blossom}),
       ListOf({lake, Spring("Meadow.jpg")}),
       {"cover.jpg", "Morning.jpg", "Blossom.jpg"}},
      {ListOf({lake, blossom}), ListOf({blossom, lake}), {"cover.jpg"}},
  };
  for (const Case& c : cases) {
    NodeList rest = ListOf({Node({"Design Studio", "Catalogue", "cover.jpg"})});
    EXPECT_TRUE(CUIProjectBrowserHandler::SubtractNodes(c.nodes, c.taken_out, rest));
    EXPECT_EQ(NamesIn(rest), c.rest);
  }
}

// Lake.jpg's working copy is a version behind; Blossom.jpg's is current, Meadow.jpg has changed
// here only.
TEST_F(ProjectBrowserCopiesTest, OnlyFilesOutOfDateOrChangedOnBothSidesAreSynchronised) {
  const QProject catalogue = Spring("Lake.jpg").GetProject();
  standins::StartCallLog();
  browser.PreflightAndSync(status, catalogue,
                           ListOf({Spring("Blossom.jpg"), Spring("Meadow.jpg")}));
  EXPECT_TRUE(status.IsSuccess());
  std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QProjectInterface.Preflight"), 1);
  EXPECT_EQ(CallsTo(log, "QNodeInterface.SyncUI"), 0);

  const QNode lake = Spring("Lake.jpg");
  standins::StartCallLog();
  browser.PreflightAndSync(status, catalogue, ListOf({Spring("Blossom.jpg"), lake}));
  EXPECT_TRUE(status.IsSuccess());
  log = standins::TakeCallLog();
  EXPECT_EQ(CallsTo(log, "QNodeInterface.SyncUI"), 1);
  // The sync brought the working copy up to the head version: nothing is left to do.
  standins::StartCallLog();
  browser.PreflightAndSync(status, catalogue, ListOf({lake}));
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.SyncUI"), 0);

  // Changed here, and now there too: the core's sync has the user settle it, who skips it.
  ASSERT_GT(standins::AddVersionForTests(core.session(),
                                         "http://studio.example:3703/Catalogue/Spring/Meadow.jpg",
                                         "ben", "newer", "Lighter"),
            0);
  std::string asked;
  user.Does([&] { asked = ModalWindow().GetTitle().ToUTF8(); }).Presses(Key::kEscape);
  browser.PreflightAndSync(status, catalogue, ListOf({Spring("Meadow.jpg")}));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_EQ(asked, "Both Copies Have Changed");
  EXPECT_EQ(standins::GetVersionsForTests(core.session(),
                                          "http://studio.example:3703/Catalogue/Spring/Meadow.jpg")
                .size(),
            2u);

  // A failed preflight is answered as it is.
  standins::FailNthCallOf("QProjectInterface.Preflight", 1, kQStatusCodeNetworkFailure, 0);
  standins::StartCallLog();
  browser.PreflightAndSync(status, catalogue, ListOf({lake}));
  EXPECT_EQ(status.GetStatusCode(), kQStatusCodeNetworkFailure);
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.SyncUI"), 0);
}

TEST_F(ProjectBrowserCopiesTest, ATargetWithoutWorkingCopyFailsBeforeTheCoreIsAskedToCopy) {
  // Brand is not mounted on this computer.
  const QNode brand = Node({"Design Studio", "Brand"});
  NodeList copies;
  standins::StartCallLog();
  browser.CopyNodes(status, Spring("Blossom.jpg").GetProject(), ListOf({Spring("Blossom.jpg")}),
                    brand, copies);
  EXPECT_FALSE(status.IsSuccess());
  EXPECT_EQ(status.GetStatusCode(), kQStatusCodeNoSuchReplica);
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.Copy"), 0);
  EXPECT_EQ(copies.Size(), 0);
}

// Dusk.jpg was never downloaded, so it has no working copy to copy.
TEST_F(ProjectBrowserCopiesTest, ASourceWithoutWorkingCopyIsLeftOutAndTheCopyFails) {
  const QNode blossom = Spring("Blossom.jpg");
  const QNode dusk = Node({"Design Studio", "Catalogue", "Autumn", "Dusk.jpg"});
  NodeList copies;
  browser.CopyNodes(status, blossom.GetProject(), ListOf({dusk, blossom}), ArchiveFolder(), copies);
  EXPECT_EQ(status.GetStatusCode(), kQStatusCodeNoSuchReplica);
  EXPECT_FALSE(status.IsSuccess());
  // The rest came along, as working copies of Archive.
  ASSERT_THAT(NamesIn(copies), ElementsAre("Blossom.jpg"));
  EXPECT_TRUE(copies.GetAt(0).GetProject().IsDesktopProject());

  // With all of them there it succeeds.
  NodeList more;
  browser.CopyNodes(status, blossom.GetProject(), ListOf({Spring("Morning.jpg")}), ArchiveFolder(),
                    more);
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_THAT(NamesIn(more), ElementsAre("Morning.jpg"));
}

TEST_F(ProjectBrowserCopiesTest, FilesOfTheDiskAreCopiedAsThemselves) {
  const std::filesystem::path file = TemporaryHome() / "Notes.txt";
  std::ofstream(file) << "notes";
  const QNode disk =
      GlobalSession().GetKnownNode(GlobalSession().GetURL(QString::NewString(file.c_str())));
  ASSERT_TRUE(disk);
  ASSERT_TRUE(disk.GetProject().IsDesktopProject());
  NodeList copies;
  standins::StartCallLog();
  browser.CopyNodes(status, disk.GetProject(), ListOf({disk}), ArchiveFolder(), copies);
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QNodeInterface.GetReplicaNode"), 1);
  EXPECT_THAT(NamesIn(copies), ElementsAre("Notes.txt"));
}

TEST_F(ProjectBrowserCopiesTest, UploadedCopiesGetTheCommentAsTheirVersionsComment) {
  const QNode blossom = Spring("Blossom.jpg");
  const QNode archive = ArchiveFolder();
  NodeList copies;
  browser.CopyNodes(status, blossom.GetProject(), ListOf({blossom}), archive, copies);
  ASSERT_TRUE(status.IsSuccess());
  browser.UploadNodes(status, archive.GetProject(), copies, QString::NewString("For the record"));
  EXPECT_TRUE(status.IsSuccess());

  const QNode copy = ChildNamed(archive, "Blossom.jpg");
  EXPECT_EQ(PropertyOf(copy, kPropertyVersion), "1");
  EXPECT_EQ(PropertyOf(copy, kPropertyComment), "For the record");

  // Copies that stand for no asset ask nothing of the core.
  standins::StartCallLog();
  browser.UploadNodes(status, archive.GetProject(), NodeList(), QString::NewString("Nothing"));
  EXPECT_TRUE(status.IsSuccess());
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), "QProjectInterface.Upload"), 0);
}

TEST_F(ProjectBrowserCopiesTest, TheCommentIsAskedInTheBatchDialogAndKeptOnlyWhenConfirmed) {
  QString comment = QString::NewString("before");
  // A drop asks with a count of one, and the dialog says so as it says any count.
  user.Does([] {
        EXPECT_EQ(ModalWindow().GetTitle().ToUTF8(), "Check In 1 Files");
        EXPECT_EQ(ModalText(FourCC("COMM")), "One comment for all 1 files.");
      })
      .Types(u"Dropped")
      .Presses(Key::kEscape);
  EXPECT_FALSE(browser.AskVersionComment(comment));
  EXPECT_STREQ(comment.GetString(), "before");

  user.Types(u"Dropped").Presses(Key::kReturn);
  EXPECT_TRUE(browser.AskVersionComment(comment));
  EXPECT_STREQ(comment.GetString(), "Dropped");

  // A failure inside the dialog is a refusal.
  user.Does([] { throw std::runtime_error("lost"); });
  EXPECT_FALSE(browser.AskVersionComment(comment));
  EXPECT_STREQ(comment.GetString(), "Dropped");
}

// With the core failing to make the comment or to hand over what was typed, the copies would be
// uploaded with a comment other than the user's: a refusal.
TEST_F(ProjectBrowserCopiesTest, ACommentThatTheCoreCannotTakeWholeIsARefusal) {
  // What a failed QString::New gives.
  QString none;
  user.Types(u"Dropped").Presses(Key::kReturn);
  EXPECT_FALSE(browser.AskVersionComment(none));

  // The dialog reads the typed text back once as it takes it; the next read is the one handed to
  // the comment.
  QString comment = QString::NewString("before");
  user.Types(u"Dropped")
      .Does([] { standins::FailNthCallOf("GenStringInterface.StringCStrW", 2, 0, 0); })
      .Presses(Key::kReturn);
  EXPECT_FALSE(browser.AskVersionComment(comment));
  EXPECT_EQ(standins::GetFailedCall(), "GenStringInterface.StringCStrW");
  standins::ResetTestAids();
}

}  // namespace
}  // namespace test
