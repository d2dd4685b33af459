/*
 * Checks what nodes of a sample studio say can be done to them, and then does it through the calls
 * ending in UI. The fixture turns paths into node containers and picks versions by number, and the
 * tests read results back through fresh File and Node lookups. The tests that watch for changes
 * acquire an interest code, register the listener, run the operation, look for the mark with
 * IsAffectedNode and unregister with the same pair. Most tests log in first; the one on the disk
 * needs no login.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/FakeFinder.h"
#include "support/TemporaryHome.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::PropertyOf;

class NodeOperationTest : public test::SampleStudio {
 protected:
  QTypedContainer<QNode> NodesAt(std::initializer_list<std::string> paths) const {
    QTypedContainer<QNode> nodes;
    for (const std::string& path : paths) nodes.Add(Node(path));
    return nodes;
  }
  // A failed listing is recorded as a test failure but does not stop the helper. If no version has
  // the number, the caller gets a default-constructed QVersion, so its own check runs on an empty
  // object.
  QVersion VersionOf(const std::string& path, int32_t number) const {
    QTypedContainer<QVersion> versions;
    EXPECT_TRUE(Catalogue().ExploreVersions(File(path), QFlags::New(), versions).IsSuccess());
    for (const QVersion& version : versions) {
      if (version.GetVersion() == number) return version;
    }
    return QVersion();
  }

  // Only the address matters: it identifies the registration, so register and unregister must both
  // pass this same member. The value is not read.
  int listener = 0;
};

TEST_F(NodeOperationTest, NodesSayWhatCanBeDoneToThemWithALabel) {
  LogIn();
  // Meadow gets a changed working copy before the table runs. Its rows for operations 13 and 14
  // expect true, while Blossom, left as it was, answers false for 13.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Meadow.jpg").c_str(),
                                               1, true));
  struct Case {
    const char* path;
    int32_t operation;
    bool supported;
  };
  // Most operations appear with both answers, so a reply that ignores the node's state cannot
  // pass. Operation 15, for example, is true for Blossom and false for Orchard, and 7 holds for
  // the catalogue, a folder and a file but not for Rain, which is in the trash.
  const Case cases[] = {
      {"Spring/Blossom.jpg", 0, true},
      {"Spring/Blossom.jpg", 2, true},
      {"Spring/Blossom.jpg", 13, false},
      {"Spring/Blossom.jpg", 15, true},
      {"Spring/Blossom.jpg", 18, true},
      {"Spring/Blossom.jpg", 10, false},
      {"Spring/Meadow.jpg", 13, true},
      {"Spring/Meadow.jpg", 14, true},
      {"Spring/Orchard.jpg", 15, false},
      {"Spring/Orchard.jpg", 2, false},
      {"Spring/Rain.jpg", 9, true},
      {"Spring/Rain.jpg", 11, true},
      {"Spring/Rain.jpg", 0, false},
      {"Spring", 10, true},
      {"Spring", 18, false},
      {"", 5, true},
      {"", 2, false},
      {"", 7, true},
      {"Spring", 7, true},
      {"Spring/Blossom.jpg", 7, true},
      {"Spring/Rain.jpg", 7, false},
  };
  for (const Case& expected : cases) {
    // A new label for each row, so that text left by an earlier row cannot satisfy the check that
    // the label is filled. It must be filled for unsupported operations too.
    QString label = QString::New();
    EXPECT_EQ(Node(expected.path).SupportsOperation(expected.operation, QNode(), label),
              expected.supported)
        << expected.path << " " << expected.operation;
    EXPECT_FALSE(test::TextOf(label).empty());
  }
  const QNode studio = CoreObjectCast<QNode>(Node("").GetServer());
  QString label = QString::New();
  EXPECT_TRUE(studio.SupportsOperation(8, QNode(), label));
  EXPECT_EQ(test::TextOf(label), "Log Out");
  EXPECT_TRUE(studio.SupportsOperation(5, QNode(), label));
  // Without working copies there is nothing to synchronise.
  EXPECT_FALSE(test::ChildNamed(studio, "Brand").SupportsOperation(7, QNode(), label));
  QAsset root;
  ASSERT_TRUE(Catalogue().GetRootAsset(root, QFlags::New()).IsSuccess());
  EXPECT_TRUE(CoreObjectCast<QNode>(root).SupportsOperation(7, QNode(), label));

  // A version older than the head can be promoted, and every node of a set must support it.
  QString promote = QString::New();
  // Blossom starts with versions 1 and 2, so 1 is the older one and 2 is the head, which cannot be
  // promoted to where it already is.
  EXPECT_TRUE(CoreObjectCast<QNode>(VersionOf("Spring/Blossom.jpg", 1))
                  .SupportsOperation(16, QNode(), promote));
  EXPECT_FALSE(CoreObjectCast<QNode>(VersionOf("Spring/Blossom.jpg", 2))
                   .SupportsOperation(16, QNode(), promote));
  // The set decides, not the node that is asked: Blossom supports 15 by itself, yet adding
  // Orchard, which does not, turns the answer to false.
  EXPECT_TRUE(Node("Spring/Blossom.jpg")
                  .MultiSupportsOperation(
                      15, QNode(), NodesAt({"Spring/Blossom.jpg", "Spring/Lake.jpg"}), label));
  EXPECT_FALSE(Node("Spring/Blossom.jpg")
                   .MultiSupportsOperation(
                       15, QNode(), NodesAt({"Spring/Blossom.jpg", "Spring/Orchard.jpg"}), label));
}

TEST_F(NodeOperationTest, ADropGoesWithinAProjectOrAcrossButNeverIntoItself) {
  LogIn();
  // The answers seen here are 1 for a drop within the project, 2 for one from another project, and
  // 0 for a refusal. Refused are a folder onto itself, a drop onto a file, and the catalogue into
  // a folder of its own.
  EXPECT_EQ(Node("Autumn").CanDrop(NodesAt({"Spring/Lake.jpg"}), QFlags::New()), 1);
  EXPECT_EQ(Node("Spring").CanDrop(NodesAt({"Spring"}), QFlags::New()), 0);
  EXPECT_EQ(Node("Spring/Blossom.jpg").CanDrop(NodesAt({"Spring/Lake.jpg"}), QFlags::New()), 0);
  EXPECT_EQ(Node("Spring").CanDrop(NodesAt({""}), QFlags::New()), 0);
  QTypedContainer<QNode> disk_folder;
  // A folder on the disk belongs to another project than the catalogue, which is what makes the
  // answer 2 instead of 1.
  disk_folder.Add(session.GetKnownNode(session.GetURL(test::Text("/tmp"))));
  EXPECT_EQ(Node("Autumn").CanDrop(disk_folder, QFlags::New()), 2);
}

TEST_F(NodeOperationTest, OperationsOnSetsAnswerAnEntryForEachNodeThatFailed) {
  LogIn();
  const int32_t state = session.AcquireInterest(8);
  const QNode blossom = Node("Spring/Blossom.jpg");
  const QNode orchard = Node("Spring/Orchard.jpg");
  blossom.RegisterInterest(&listener, state);

  // One node of the set succeeds and one fails. The multi-status then holds an entry for Orchard
  // with code 6, while the lookup for Blossom gives an empty status that tests false.
  QStatus status = blossom.MarkInUseUI(NodesAt({"Spring/Blossom.jpg", "Spring/Orchard.jpg"}),
                                       nullptr, QFlags::New());
  EXPECT_TRUE(status.IsMultiStatus());
  EXPECT_EQ(status.GetStatusForObject(orchard).GetStatusCode(), 6);
  EXPECT_FALSE(status.GetStatusForObject(blossom));
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 1);
  EXPECT_TRUE(session.IsAffectedNode(state, blossom));
  session.AcknowledgeAffectedNode(state, blossom);

  // A changed copy is checked in without a comment, and a revert gives up the changes.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(),
                                               2, true));
  // Cleared after the working copy was set up, so the mark looked for below can only come from the
  // check-in.
  session.AcknowledgeAffectedNode(state, blossom);
  // With an empty container the operation applies to the node it is called on: Blossom's head goes
  // from version 2 to 3 and its lock is released.
  EXPECT_TRUE(blossom.CheckInUI(QTypedContainer<QNode>(), nullptr, QFlags::New()).IsSuccess());
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 3);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 0);
  EXPECT_TRUE(session.IsAffectedNode(state, blossom));
  const QNode meadow = Node("Spring/Meadow.jpg");
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 2);
  EXPECT_TRUE(meadow.RevertUI(QTypedContainer<QNode>(), nullptr, QFlags::New()).IsSuccess());
  EXPECT_EQ(File("Spring/Meadow.jpg").GetVersionBadge(), 0);

  // Deleted, restored, and deleted for good.
  const QNode lake = Node("Spring/Lake.jpg");
  EXPECT_TRUE(lake.DeleteUI(NodesAt({"Spring/Lake.jpg"}), nullptr, QFlags::New()).IsSuccess());
  EXPECT_TRUE(lake.IsDeleted());
  EXPECT_TRUE(lake.RestoreUI(QTypedContainer<QNode>(), nullptr, QFlags::New()).IsSuccess());
  EXPECT_FALSE(lake.IsDeleted());
  // Lake was restored just above and is no longer in the trash, so its part fails. Rain still is
  // and goes for good, which leaves the list of deleted assets empty.
  status = lake.ExpungeUI(NodesAt({"Spring/Rain.jpg", "Spring/Lake.jpg"}), nullptr, QFlags::New());
  EXPECT_TRUE(status.IsMultiStatus());
  EXPECT_TRUE(status.GetStatusForObject(lake).IsError());
  QTypedContainer<QAsset> deleted;
  ASSERT_TRUE(Catalogue().ExploreDeletedAssets(deleted, QFlags::New()).IsSuccess());
  EXPECT_EQ(deleted.Size(), 0);

  // An old version promoted becomes the head.
  EXPECT_TRUE(CoreObjectCast<QNode>(VersionOf("Spring/Blossom.jpg", 1))
                  .PromoteUI(nullptr, QFlags::New())
                  .IsSuccess());
  // Promoting adds a version and does not move the head back: after the check-in made version 3,
  // promoting version 1 makes version 4.
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 4);
  blossom.UnregisterInterest(&listener, state);
}

// What the menus offer for a file on the disk, the operation does: it goes to the desktop's trash.
TEST_F(NodeOperationTest, ADeletedDiskFileGoesToTheDesktopsTrash) {
  const std::filesystem::path folder = test::TemporaryHome() / "Desk";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "notes.txt") << "notes";
  const QNode desk = session.GetKnownNode(session.GetURL(test::Text(folder.native())));
  const QNode notes =
      session.GetKnownNode(session.GetURL(test::Text((folder / "notes.txt").native())));
  const int32_t children = session.AcquireInterest(4);
  desk.RegisterInterest(&listener, children);
  QTypedContainer<QNode> nodes;
  nodes.Add(notes);
  QString label = QString::New();
  EXPECT_TRUE(notes.MultiSupportsOperation(0, QNode(), nodes, label));

  // Constructed before the delete, so that its list holds what the delete asks of the desktop.
  // Exactly one request is expected, for the one file.
  test::FakeFinder finder;
  EXPECT_TRUE(notes.DeleteUI(nodes, nullptr, QFlags::New()).IsSuccess());
  EXPECT_THAT(finder.requests, testing::ElementsAre(testing::EndsWith("/Desk/notes.txt")));
  // The interest is registered on the folder, not on the file: losing a child is what marks it.
  EXPECT_TRUE(session.IsAffectedNode(children, desk));
  desk.UnregisterInterest(&listener, children);
}

// A revert whose working copy cannot be written back keeps the file in use, as it was.
TEST_F(NodeOperationTest, ARevertThatCannotRestoreTheCopyKeepsTheFileInUse) {
  LogIn();
  ASSERT_TRUE(standins::SetLockForTests(core.session(), URLOf("Spring/Meadow.jpg").c_str(), "ann"));
  const std::string copy = WorkingCopyOf("Spring/Meadow.jpg");
  // A directory with something in it takes the place of the working copy, so no file can be
  // written at that path and the revert has to fail.
  std::filesystem::remove(copy);
  std::filesystem::create_directories(copy + "/in the way");

  const QNode meadow = Node("Spring/Meadow.jpg");
  const QStatus status = meadow.RevertUI(QTypedContainer<QNode>(), nullptr, QFlags::New());
  EXPECT_TRUE(status.GetStatusForObject(meadow).IsError());
  // The failed revert must not release the lock on its way: the state stays 1 and the holder stays
  // "ann", as set at the start.
  EXPECT_EQ(File("Spring/Meadow.jpg").GetLockState(), 1);
  EXPECT_EQ(standins::GetLockForTests(core.session(), URLOf("Spring/Meadow.jpg").c_str()), "ann");
}

TEST_F(NodeOperationTest, ALogOutLeavesTheWorkspaceWaitingForALogin) {
  constexpr int32_t kLogOut = 8;
  const QNode studio = CoreObjectCast<QNode>(Catalogue().GetServer());
  QString label = QString::New();
  // Asked before the login as well, so that the true answer after LogIn shows the operation
  // depends on being logged in.
  EXPECT_FALSE(studio.SupportsOperation(kLogOut, QNode(), label));
  LogIn();
  EXPECT_TRUE(studio.SupportsOperation(kLogOut, QNode(), label));
  EXPECT_EQ(test::TextOf(label), "Log Out");
  const int32_t state = session.AcquireInterest(8);
  studio.RegisterInterest(&listener, state);

  QTypedContainer<QNode> nodes;
  nodes.Add(studio);
  // A folder cannot be logged out. It gets its own entry with -6653, while the studio in the same
  // set is logged out without one.
  nodes.Add(Node("Spring"));
  const QStatus status = studio.RevokeUI(nodes, nullptr, QFlags::New());
  EXPECT_FALSE(status.GetStatusForObject(studio));
  EXPECT_EQ(status.GetStatusForObject(Node("Spring")).GetStatusCode(), -6653);
  EXPECT_TRUE(session.IsAffectedNode(state, studio));
  EXPECT_EQ(studio.GetContactHint(), 4);
  QTypedContainer<QNode> projects;
  // After the log out the studio cannot be listed, and Log Out is no longer offered: the same
  // answer as before the login.
  EXPECT_EQ(studio.ExploreNodes(projects, QFlags::New()).GetStatusCode(), -6658);
  EXPECT_FALSE(studio.SupportsOperation(kLogOut, QNode(), label));
  studio.UnregisterInterest(&listener, state);
}

}  // namespace
}  // namespace ostrel::q
