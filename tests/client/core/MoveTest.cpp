/*
 * Moves and copies nodes within a project, across projects and between a project and the disk, and
 * checks where the file, its working copy and its versions end up. The fixture logs in, registers
 * one listener on the watched nodes and reads the marks that follow, so a test sees which folders
 * were told of a change. Reading a mark takes it away, so a later step sees just what happened
 * since. Refusals are checked by their status code.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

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

using test::FlagsOf;
using test::List;
using test::NamesOf;
using test::PropertyOf;
using test::Text;
using testing::ElementsAre;

constexpr int32_t kBetweenWorkingCopies = 20;

class MoveTest : public test::SampleStudio {
 protected:
  MoveTest() {
    LogIn();
    // Separate codes let a test tell a folder whose list changed from a file whose state changed.
    children = session.AcquireInterest(kChildren);
    state = session.AcquireInterest(kState);
  }
  // The registrations go first, while their codes are still held: a relinquished code can be lent
  // again, and the cookie is the address of a member that is about to go.
  ~MoveTest() override {
    for (const auto& [node, interest] : watched) node.UnregisterInterest(&listener, interest);
    watched.clear();
    session.RelinquishInterest(children);
    session.RelinquishInterest(state);
  }

  QTypedContainer<QNode> NodesOf(std::initializer_list<QNode> nodes) const {
    QTypedContainer<QNode> container;
    for (const QNode& node : nodes) container.Add(node);
    return container;
  }
  // Archive belongs to another project than Catalogue, one mounted under My Computer, which makes
  // it the target for moves across projects.
  QNode Archive() const {
    const QNode local = test::ChildNamed(CoreObjectCast<QNode>(session), "My Computer", {1});
    return test::ChildNamed(local, "Archive", {1});
  }
  QNode Disk(const std::filesystem::path& path) const {
    return session.GetKnownNode(session.GetURL(Text(path.native())));
  }
  // The pair is remembered so that the destructor can undo the registration.
  void Watch(const QNode& node, int32_t interest) {
    node.RegisterInterest(&listener, interest);
    watched.emplace_back(node, interest);
  }
  // Whether the node was marked under the code since it was last looked at.
  bool Marked(int32_t interest, const QNode& node) {
    // The mark is read before it is acknowledged, so a second call with no change in between
    // answers false.
    const bool marked = session.IsAffectedNode(interest, node);
    session.AcknowledgeAffectedNode(interest, node);
    return marked;
  }
  static std::string URLTextOf(const QNode& node) {
    return test::TextOf(node.GetURL().GetCompleteURL());
  }
  // Answers an empty text where the URL has no replica path. The path of a folder ends in a slash,
  // so a file name can be appended to it.
  static std::string ReplicaPathOf(const QNode& node) {
    QString path = QString::New();
    return node.GetURL().GetReplicaPath(path, false) ? test::TextOf(path) : "";
  }

  // Its address is the cookie; the value is not used.
  int listener = 0;
  int32_t children = 0;
  int32_t state = 0;
  std::vector<std::pair<QNode, int32_t>> watched;
};

TEST_F(MoveTest, AMoveWithinAProjectKeepsTheAssetAndMarksBothFolders) {
  // The nodes are taken before the move, so the checks can show that the node held for Lake.jpg is
  // the one that turns up at the new URL.
  const QNode spring = Node("Spring");
  const QNode autumn = Node("Autumn");
  const QNode lake = Node("Spring/Lake.jpg");
  Watch(spring, children);
  Watch(autumn, children);
  Watch(lake, state);
  // Kept as text now, because after the move ReplicaPathOf answers the new place.
  const std::string old_copy = ReplicaPathOf(lake);
  ASSERT_TRUE(std::filesystem::exists(old_copy));

  QTypedContainer<QNode> moved;
  ASSERT_TRUE(autumn.Move(NodesOf({lake}), moved, QFlags::New()).IsSuccess());
  ASSERT_EQ(moved.Size(), 1);
  EXPECT_TRUE(moved.GetAt(0) == lake);
  EXPECT_EQ(URLTextOf(lake), URLOf("Autumn/Lake.jpg"));
  EXPECT_TRUE(Marked(children, spring));
  EXPECT_TRUE(Marked(children, autumn));
  EXPECT_TRUE(Marked(state, lake));
  // The working copy went along, and the file is as outdated as it was.
  EXPECT_FALSE(std::filesystem::exists(old_copy));
  EXPECT_EQ(ReplicaPathOf(lake), ReplicaPathOf(autumn) + "Lake.jpg");
  EXPECT_TRUE(std::filesystem::exists(ReplicaPathOf(lake)));
  EXPECT_EQ(File("Autumn/Lake.jpg").GetVersionBadge(), 1);
  EXPECT_THAT(NamesOf(List(spring)), testing::Not(testing::Contains("Lake.jpg")));

  // A copy in the project is a new asset with the head's bytes as its first version.
  QTypedContainer<QNode> copies;
  const QNode harvest = Node("Autumn/Harvest.jpg");
  ASSERT_TRUE(
      spring.Copy(NodesOf({harvest}), copies, FlagsOf({kBetweenWorkingCopies})).IsSuccess());
  ASSERT_EQ(copies.Size(), 1);
  const QFile copy = CoreObjectCast<QFile>(copies.GetAt(0));
  // Unlike a moved file, the copy is another object than its source.
  EXPECT_FALSE(copy == CoreObjectCast<QFile>(harvest));
  EXPECT_EQ(copy.GetVersionNumber(3), 1);
  EXPECT_EQ(copy.GetSize64(3), File("Autumn/Harvest.jpg").GetSize64(3));
  // The marks of the move were taken above, so these tell of the copy: Spring gained a file, while
  // Autumn was merely read from.
  EXPECT_TRUE(Marked(children, spring));
  EXPECT_FALSE(Marked(children, autumn));

  // What is refused changes nothing and marks nothing.
  struct Case {
    QNode target;
    QNode node;
    int32_t code;
  };
  // After the copy Harvest.jpg lies in both folders, so its name is taken in Autumn. Orchard.jpg
  // is locked by Ben, a folder cannot go into itself, and a file cannot be a target.
  const Case refused[] = {
      {autumn, Node("Spring/Harvest.jpg"), -6644},
      {autumn, Node("Spring/Orchard.jpg"), 6},
      {spring, spring, -6653},
      {Node("Spring/Meadow.jpg"), Node("Spring/Blossom.jpg"), -6653},
  };
  for (const Case& each : refused) {
    EXPECT_EQ(each.target.Move(NodesOf({each.node}), moved, QFlags::New()).GetStatusCode(),
              each.code)
        << PropertyOf(each.node, 13);
  }
  EXPECT_FALSE(Marked(children, spring));
  EXPECT_FALSE(Marked(children, autumn));
}

TEST_F(MoveTest, AMoveAcrossProjectsLeavesACopyThereAndTheOriginalInItsTrash) {
  const QNode archive = Archive();
  const QNode spring = Node("Spring");
  const QNode blossom = Node("Spring/Blossom.jpg");
  // A drop into another project answers 2; the one within the disk, in the last test, answers 1.
  EXPECT_EQ(archive.CanDrop(NodesOf({blossom}), QFlags::New()), 2);
  Watch(archive, children);
  Watch(spring, children);
  Watch(blossom, state);
  // Read before the move, which puts the original in the trash.
  const uint64_t size = File("Spring/Blossom.jpg").GetSize64(3);

  QTypedContainer<QNode> moved;
  ASSERT_TRUE(archive.Move(NodesOf({blossom}), moved, QFlags::New()).IsSuccess());
  ASSERT_EQ(moved.Size(), 1);
  const QNode there = moved.GetAt(0);
  EXPECT_TRUE(there.GetProject() == archive.GetProject());
  EXPECT_THAT(NamesOf(List(archive)), ElementsAre("2025", "Blossom.jpg"));
  const QFile file = CoreObjectCast<QFile>(there);
  // The versions stay behind: Blossom.jpg had two in its own project and starts again at 1 here.
  EXPECT_EQ(file.GetVersionNumber(3), 1);
  EXPECT_EQ(file.GetSize64(3), size);
  EXPECT_TRUE(CoreObjectCast<QAsset>(there).GetThumbnail());
  // The mounted project has its working copy at once.
  EXPECT_EQ(std::filesystem::file_size(ReplicaPathOf(there)), size);
  EXPECT_EQ(file.GetVersionBadge(), 0);
  EXPECT_TRUE(blossom.IsDeleted());
  EXPECT_TRUE(Marked(children, archive));
  EXPECT_TRUE(Marked(children, spring));
  EXPECT_TRUE(Marked(state, blossom));

  // Out of a Workspace onto the disk, and from the disk into one.
  const std::filesystem::path desk = test::TemporaryHome() / "Desk";
  // The folder has to be on the disk before its node is asked for.
  std::filesystem::create_directories(desk);
  const QNode desk_node = Disk(desk);
  Watch(desk_node, children);
  const QNode hills = Node("Autumn/Hills.jpg");
  const uint64_t hills_size = File("Autumn/Hills.jpg").GetSize64(3);
  ASSERT_TRUE(desk_node.Move(NodesOf({hills}), moved, QFlags::New()).IsSuccess());
  EXPECT_EQ(std::filesystem::file_size(desk / "Hills.jpg"), hills_size);
  EXPECT_TRUE(hills.IsDeleted());
  EXPECT_TRUE(Marked(children, desk_node));

  test::FakeFinder finder;
  const QNode year = test::ChildNamed(archive, "2025");
  Watch(year, children);
  // The original is on the disk, so it leaves through the Finder; the fake was set up before this
  // call and records the one request.
  ASSERT_TRUE(year.Move(NodesOf({Disk(desk / "Hills.jpg")}), moved, QFlags::New()).IsSuccess());
  EXPECT_THAT(NamesOf(List(year)), ElementsAre("Contact sheet.jpg", "Hills.jpg"));
  ASSERT_EQ(finder.requests.size(), 1u);
  EXPECT_THAT(finder.requests[0], testing::EndsWith("/Desk/Hills.jpg"));
  EXPECT_TRUE(Marked(children, year));
  // The mark for the arrival of Hills.jpg was taken above, so this one tells of its leaving.
  EXPECT_TRUE(Marked(children, desk_node));
  // A folder that holds the project's own working copies stays where it is.
  const QNode data_folder =
      Disk(std::filesystem::path(ReplicaPathOf(archive)).parent_path().parent_path());
  EXPECT_EQ(archive.Move(NodesOf({data_folder}), moved, QFlags::New()).GetStatusCode(), -6653);
}

// When the original cannot go to the trash, the move leaves no copy behind either.
TEST_F(MoveTest, AMoveAcrossProjectsThatFailsHalfWayChangesNothing) {
  // The test reaches past the core into its database. A trigger is stored in the database itself,
  // so it stays in force after this connection closes and makes the core's own insert into trash
  // fail.
  sqlite3* database = nullptr;
  ASSERT_EQ(
      sqlite3_open((test::TemporaryHome() / ".local/share/tessary/core.db").c_str(), &database),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database,
                         "CREATE TRIGGER refused BEFORE INSERT ON trash"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);

  const QNode archive = Archive();
  const QNode blossom = Node("Spring/Blossom.jpg");
  QTypedContainer<QNode> moved;
  EXPECT_TRUE(archive.Move(NodesOf({blossom}), moved, QFlags::New()).IsError());
  EXPECT_EQ(moved.Size(), 0);
  // Archive lists just the folder that it held before the attempt.
  EXPECT_THAT(NamesOf(List(archive)), ElementsAre("2025"));
  EXPECT_FALSE(blossom.IsDeleted());
}

TEST_F(MoveTest, ACopyBetweenWorkingCopiesGivesAssetsThatAreOnlyLocal) {
  // As the browser copies across projects: into the target's working copies, then back.
  const QNode archive = Archive();
  Watch(archive, children);
  const QNode morning = Node("Spring/Morning.jpg");
  QTypedContainer<QNode> conflicts;
  QTypedContainer<QNode> counterparts;
  ASSERT_TRUE(
      archive.PreflightTargetConflicts(NodesOf({morning}), conflicts, counterparts, QFlags::New())
          .IsSuccess());
  EXPECT_EQ(conflicts.Size(), 0);

  // This is the folder on the disk that holds Archive's working copies. Vineyard.jpg has no
  // working copy, so its replica node is empty.
  const QNode target = archive.GetReplicaNode();
  ASSERT_TRUE(target);
  EXPECT_EQ(test::TextOf(target.GetURL().GetFullPath()), ReplicaPathOf(archive));
  EXPECT_FALSE(Node("Autumn/Vineyard.jpg").GetReplicaNode());
  const QNode source = morning.GetReplicaNode();
  ASSERT_TRUE(source);
  // A node that is already a working copy answers itself, so asking again gives the same node.
  EXPECT_TRUE(source.GetReplicaNode() == source);
  QTypedContainer<QNode> copies;
  ASSERT_TRUE(target.Copy(NodesOf({source}), copies, FlagsOf({kBetweenWorkingCopies})).IsSuccess());
  ASSERT_EQ(copies.Size(), 1);
  EXPECT_EQ(std::filesystem::file_size(ReplicaPathOf(copies.GetAt(0))),
            File("Spring/Morning.jpg").GetSize64(1));
  // The new file lies among the working copies, but the project does not list it as an asset yet,
  // so Archive stays unmarked until GetProjectNode is called below.
  EXPECT_FALSE(Marked(children, archive));

  // The way back makes the new file an asset of the project, with no version yet.
  const QNode asset = copies.GetAt(0).GetProjectNode();
  ASSERT_TRUE(asset);
  EXPECT_TRUE(asset.GetProject() == archive.GetProject());
  // The upload further down turns this badge into 0 by giving the file a version.
  EXPECT_EQ(CoreObjectCast<QFile>(asset).GetVersionBadge(), 5);
  EXPECT_TRUE(Marked(children, archive));
  EXPECT_TRUE(copies.GetAt(0).GetProjectNode() == asset);
  EXPECT_FALSE(Marked(children, archive));
  EXPECT_TRUE(asset.GetReplicaNode() == copies.GetAt(0));
  // Uploaded, it has its first version.
  QTypedContainer<QAsset> uploads;
  uploads.Add(CoreObjectCast<QAsset>(asset));
  ASSERT_TRUE(asset.GetProject().Upload(uploads, Text("Copied"), QFlags::New()).IsSuccess());
  EXPECT_EQ(CoreObjectCast<QFile>(asset).GetVersionBadge(), 0);
  EXPECT_EQ(CoreObjectCast<QFile>(asset).GetVersionNumber(3), 1);
  // A file elsewhere on the disk is the desktop project's already.
  const QNode elsewhere = Disk(test::TemporaryHome());
  EXPECT_TRUE(elsewhere.GetProjectNode() == elsewhere);

  // Archive holds a Morning.jpg by now but no Lake.jpg, so two nodes give one conflict. The
  // containers run in step: the counterpart at index 0 belongs to the conflict at index 0.
  ASSERT_TRUE(archive
                  .PreflightTargetConflicts(NodesOf({morning, Node("Spring/Lake.jpg")}), conflicts,
                                            counterparts, QFlags::New())
                  .IsSuccess());
  ASSERT_EQ(conflicts.Size(), 1);
  EXPECT_TRUE(conflicts.GetAt(0) == morning);
  EXPECT_TRUE(counterparts.GetAt(0) == asset);
  // Copying in spite of the conflict is refused with the same code as a move onto a taken name.
  EXPECT_EQ(archive.Copy(NodesOf({morning}), copies, QFlags::New()).GetStatusCode(), -6644);
}

TEST_F(MoveTest, TheDiskMovesItsOwnFilesAndMarksItsFolders) {
  const std::filesystem::path home = test::TemporaryHome();
  std::filesystem::create_directories(home / "From");
  std::filesystem::create_directories(home / "To");
  // The streams are temporaries that close with their statements, so the files are complete before
  // the core looks at them. The target's taken.txt has 5 bytes and the source's has 4, so a size
  // of 5 after the refused move shows that the target was not overwritten.
  std::ofstream((home / "From" / "note.txt").native()) << "note";
  std::ofstream((home / "To" / "taken.txt").native()) << "there";
  std::ofstream((home / "From" / "taken.txt").native()) << "here";
  const QNode from = Disk(home / "From");
  const QNode to = Disk(home / "To");
  Watch(from, children);
  Watch(to, children);
  EXPECT_EQ(to.CanDrop(NodesOf({Disk(home / "From" / "note.txt")}), QFlags::New()), 1);

  QTypedContainer<QNode> moved;
  ASSERT_TRUE(
      to.Move(NodesOf({Disk(home / "From" / "note.txt")}), moved, QFlags::New()).IsSuccess());
  EXPECT_TRUE(std::filesystem::exists(home / "To" / "note.txt"));
  EXPECT_FALSE(std::filesystem::exists(home / "From" / "note.txt"));
  // The node answered is the one that the session knows under the new path.
  EXPECT_TRUE(moved.GetAt(0) == Disk(home / "To" / "note.txt"));
  EXPECT_TRUE(Marked(children, from));
  EXPECT_TRUE(Marked(children, to));
  EXPECT_EQ(
      to.Move(NodesOf({Disk(home / "From" / "taken.txt")}), moved, QFlags::New()).GetStatusCode(),
      -6644);
  EXPECT_EQ(std::filesystem::file_size(home / "To" / "taken.txt"), 5u);
  // A folder is refused as its own target here too, with the same code as within a project.
  EXPECT_EQ(Disk(home / "From").Move(NodesOf({from}), moved, QFlags::New()).GetStatusCode(), -6653);

  // A file moved to the desktop's trash marks its folder.
  test::FakeFinder finder;
  QTypedContainer<QAsset> assets;
  assets.Add(CoreObjectCast<QAsset>(Disk(home / "From" / "taken.txt")));
  // The deletion goes through the Finder, so the fake has to exist before this call and receives
  // one request.
  ASSERT_TRUE(from.GetProject().DeleteAssets(assets, QFlags::New()).IsSuccess());
  EXPECT_EQ(finder.requests.size(), 1u);
  EXPECT_TRUE(Marked(children, from));
}

}  // namespace
}  // namespace ostrel::q
