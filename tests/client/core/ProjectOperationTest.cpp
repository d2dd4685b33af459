/*
 * Runs the operations of a project, from making folders and renaming to deleting, checking in,
 * promoting and searching, on the sample catalogue and partly on a folder of the disk. Each call
 * answers a status, and the tests check its code, then look the asset up again to see what really
 * changed. Where a change should be noticed, the node is registered under an interest code first
 * and the mark is acknowledged between steps, so that each mark can be traced to one operation.
 * Catalogue calls need a login; the disk does not.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::NamesOf;
using test::PropertyOf;
using test::Text;
using testing::ElementsAre;

constexpr int32_t kComment = 4;
// On a node found by a search, this property names the property in which the text was found, such
// as "keywords".
constexpr int32_t kSearchMatch = 18;

class ProjectOperationTest : public test::SampleStudio {
 protected:
  // Reads the name, property 13, of each entry in the container's own order. Nothing is sorted, so
  // the tests that use it also check the order of the listing.
  std::vector<std::string> Names(const QContainer& nodes) const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < nodes.Size(); ++i) {
      names.push_back(PropertyOf(CoreObjectCast<QNode>(nodes.GetAt(i)), 13));
    }
    return names;
  }
  // Answers each hit as name:property, such as "Lake.jpg:filename". The scope is left empty and
  // the results are sorted, so the expectations do not depend on the order in which the search
  // finds things. A failed search is recorded as a test failure, and what results there are is
  // still returned.
  std::vector<std::string> Search(const std::string& text, std::vector<std::string> properties) {
    QTypedContainer<QString> named;
    for (const std::string& property : properties) named.Add(Text(property));
    QTypedContainer<QNode> scope;
    QTypedContainer<QNode> results;
    EXPECT_TRUE(Catalogue()
                    .SearchText(named, scope, Text(text), false, results, QFlags::New())
                    .IsSuccess());
    std::vector<std::string> names;
    for (const QNode& node : results) {
      names.push_back(PropertyOf(node, 13) + ":" + PropertyOf(node, kSearchMatch));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Stands for the listener by its address alone, so each unregister must pass the same member
  // with the same code.
  int listener = 0;
};

TEST_F(ProjectOperationTest, FoldersAreMadeAndAssetsRenamedUnderTheirRules) {
  // Taken before the login and used again after it: the folder object stays usable when the login
  // changes.
  const QFolder spring = CoreObjectCast<QFolder>(Node("Spring"));
  QFolder made;
  // Without a login the Workspace cannot be reached.
  EXPECT_EQ(Catalogue().CreateFolder(spring, Text("Summer"), made, QFlags::New()).GetStatusCode(),
            -6658);
  LogIn();
  const int32_t children = session.AcquireInterest(4);
  const QNode spring_node = Node("Spring");
  spring_node.RegisterInterest(&listener, children);

  ASSERT_TRUE(Catalogue().CreateFolder(spring, Text("Summer"), made, QFlags::New()).IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, spring_node));
  // The folder handed back is the same node that a lookup by path finds, not merely one of the
  // same name.
  EXPECT_TRUE(CoreObjectCast<QNode>(made) == Node("Spring/Summer"));
  EXPECT_EQ(Catalogue().CreateFolder(spring, Text("Summer"), made, QFlags::New()).GetStatusCode(),
            -6639);
  // Without this the mark left by CreateFolder would still stand, and the check after the rename
  // would prove nothing.
  session.AcknowledgeAffectedNode(children, spring_node);

  QAsset renamed;
  ASSERT_TRUE(
      Catalogue()
          .RenameAsset(AssetAt("Spring/Blossom.jpg"), Text("Petals.jpg"), renamed, QFlags::New())
          .IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, spring_node));
  EXPECT_EQ(test::TextOf(renamed.GetURL().GetCompleteURL()), URLOf("Spring/Petals.jpg"));
  // The working copy went with it.
  EXPECT_TRUE(AssetAt("Spring/Petals.jpg").GetExists(1));
  EXPECT_EQ(File("Spring/Petals.jpg").GetVersionBadge(), 0);

  struct Case {
    const char* path;
    const char* name;
    int32_t code;
  };
  // Three different refusals: Lake.jpg is already taken in the folder, Orchard is in use by
  // another user, and a name may not contain a slash. Petals is the name that Blossom got just
  // above.
  for (const Case& refused :
       {Case{"Spring/Petals.jpg", "Lake.jpg", -6644}, Case{"Spring/Orchard.jpg", "Trees.jpg", 6},
        Case{"Spring/Lake.jpg", "a/b.jpg", -6653}}) {
    EXPECT_EQ(Catalogue()
                  .RenameAsset(AssetAt(refused.path), Text(refused.name), renamed, QFlags::New())
                  .GetStatusCode(),
              refused.code)
        << refused.path;
  }
  spring_node.UnregisterInterest(&listener, children);
}

TEST_F(ProjectOperationTest, DeletedAssetsGoToTheTrashAndComeBack) {
  LogIn();
  const int32_t state = session.AcquireInterest(8);
  // Kind 16 is registered on the folder and kind 8 on the file, because a deletion must mark both
  // the file itself and its parent.
  const int32_t child_state = session.AcquireInterest(16);
  const QNode lake = Node("Spring/Lake.jpg");
  const QNode spring = Node("Spring");
  lake.RegisterInterest(&listener, state);
  spring.RegisterInterest(&listener, child_state);

  ASSERT_TRUE(Catalogue().DeleteAssets(AssetsAt({"Spring/Lake.jpg"}), QFlags::New()).IsSuccess());
  EXPECT_TRUE(lake.IsDeleted());
  EXPECT_TRUE(session.IsAffectedNode(state, lake));
  EXPECT_TRUE(session.IsAffectedNode(child_state, spring));
  EXPECT_THAT(NamesOf(test::List(spring, {1})),
              ElementsAre("Blossom.jpg", "Meadow.jpg", "Morning.jpg", "Orchard.jpg"));
  QTypedContainer<QAsset> deleted;
  ASSERT_TRUE(Catalogue().ExploreDeletedAssets(deleted, QFlags::New()).IsSuccess());
  // Rain was in the trash from the start; Lake has joined it.
  EXPECT_THAT(Names(deleted), ElementsAre("Lake.jpg", "Rain.jpg"));

  // One in use by another stays; the rest of the batch goes.
  EXPECT_EQ(Catalogue()
                .DeleteAssets(AssetsAt({"Spring/Orchard.jpg", "Spring/Meadow.jpg"}), QFlags::New())
                .GetStatusCode(),
            6);
  EXPECT_FALSE(Node("Spring/Orchard.jpg").IsDeleted());
  EXPECT_TRUE(Node("Spring/Meadow.jpg").IsDeleted());

  // Clears the mark of the deletion, so the one checked after UnDeleteAssets belongs to the
  // restoring.
  session.AcknowledgeAffectedNode(state, lake);
  ASSERT_TRUE(Catalogue().UnDeleteAssets(AssetsAt({"Spring/Lake.jpg"}), QFlags::New()).IsSuccess());
  EXPECT_FALSE(lake.IsDeleted());
  EXPECT_TRUE(session.IsAffectedNode(state, lake));
  lake.UnregisterInterest(&listener, state);
  spring.UnregisterInterest(&listener, child_state);

  // Deleted from the trash, a file goes for good; one that is not in the trash is refused and
  // stays.
  constexpr int32_t kFromTrash = 21;
  // Meadow was deleted above and is in the trash; Blossom is not. The call as a whole reports
  // failure although Meadow's part was done.
  EXPECT_FALSE(Catalogue()
                   .DeleteAssets(AssetsAt({"Spring/Meadow.jpg", "Spring/Blossom.jpg"}),
                                 QFlags::New1(kFromTrash))
                   .IsSuccess());
  QTypedContainer<QAsset> left;
  ASSERT_TRUE(Catalogue().ExploreDeletedAssets(left, QFlags::New()).IsSuccess());
  // Of the three that were in the trash, Lake was restored and Meadow is gone for good, so Rain is
  // left.
  EXPECT_THAT(Names(left), ElementsAre("Rain.jpg"));
  // With 9 added, the listing includes deleted files too: Rain shows up, but Meadow does not,
  // since it no longer exists at all.
  EXPECT_THAT(NamesOf(test::List(spring, {1, 9})),
              ElementsAre("Blossom.jpg", "Lake.jpg", "Morning.jpg", "Orchard.jpg", "Rain.jpg"));
}

TEST_F(ProjectOperationTest, ACheckInMakesTheWorkingCopyTheHeadAndAPromotionRestoresAnOldOne) {
  LogIn();
  const std::string blossom = URLOf("Spring/Blossom.jpg");
  const int32_t state = session.AcquireInterest(8);
  const QNode node = Node("Spring/Blossom.jpg");
  node.RegisterInterest(&listener, state);

  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ann"));
  // The working copy is version 1, marked as changed, while the head is version 2. Checking it in
  // therefore has to make a version 3 with the content of version 1.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), blossom.c_str(), 1, true));
  // Setting up the lock and the copy may have marked the node already; after this the mark can
  // only come from the check-in.
  session.AcknowledgeAffectedNode(state, node);
  ASSERT_TRUE(
      Catalogue()
          .CheckIn(AssetsAt({"Spring/Blossom.jpg"}), Text("Back to the first scan"), QFlags::New())
          .IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(state, node));
  const QFile file = File("Spring/Blossom.jpg");
  EXPECT_EQ(file.GetVersionNumber(3), 3);
  EXPECT_EQ(file.GetLockState(), 0);
  EXPECT_EQ(file.GetVersionBadge(), 0);
  EXPECT_EQ(PropertyOf(node, kComment), "Back to the first scan");
  // Equal sizes for versions 3 and 1 show that the bytes came from the working copy and not from
  // the old head.
  EXPECT_EQ(file.GetSize64(3), file.GetSize64(1));

  // Another's file cannot be checked in; mine is released by a cancel.
  EXPECT_EQ(Catalogue()
                .CheckIn(AssetsAt({"Spring/Orchard.jpg"}), Text(""), QFlags::New())
                .GetStatusCode(),
            6);
  // Locked once more, because the check-in released the file and there would be nothing to cancel.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), blossom.c_str(), "ann"));
  ASSERT_TRUE(
      Catalogue().CancelCheckOut(AssetsAt({"Spring/Blossom.jpg"}), QFlags::New()).IsSuccess());
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 0);

  // Version 2 comes back as version 4, with its bytes. Versions are listed newest first.
  QTypedContainer<QVersion> versions;
  ASSERT_TRUE(Catalogue().ExploreVersions(file, QFlags::New(), versions).IsSuccess());
  // The count is asserted before the entries are used: with three versions listed from 3 down to
  // 1, index 1 holds version 2.
  ASSERT_EQ(versions.Size(), 3);
  EXPECT_EQ(versions.GetAt(0).GetVersion(), 3);
  const QVersion second = versions.GetAt(1);
  ASSERT_EQ(second.GetVersion(), 2);
  ASSERT_TRUE(Catalogue().RollForward(second, Text("Warmer again"), QFlags::New()).IsSuccess());
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 4);
  EXPECT_EQ(PropertyOf(Node("Spring/Blossom.jpg"), 2),
            PropertyOf(CoreObjectCast<QNode>(second), 2));
  // The check-in left the working copy level with version 3. The promotion made version 4 without
  // touching the copy, so it is out of date now.
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionBadge(), 1);
  node.UnregisterInterest(&listener, state);
}

TEST_F(ProjectOperationTest, ASearchMatchesTheNamedPropertiesWithoutCaseOrDeletedAssets) {
  LogIn();
  // The capitals test that case is ignored. Each hit names the property that matched, so a hit
  // through another property would fail as well.
  EXPECT_THAT(Search("TREE", {"keywords"}),
              ElementsAre("Blossom.jpg:keywords", "Orchard.jpg:keywords"));
  // Two properties are searched, but Lake appears once, under the one that matched.
  EXPECT_THAT(Search("lake", {"filename", "keywords"}), ElementsAre("Lake.jpg:filename"));
  EXPECT_THAT(Search("cover", {"checkincomment"}), ElementsAre("Lake.jpg:checkincomment"));
  // Rain is in the trash.
  EXPECT_THAT(Search("rain", {"keywords", "filename"}), ElementsAre());
  EXPECT_THAT(Search("Cherry", {"xmp"}), ElementsAre("Blossom.jpg:xmp"));
  // The text is matched as it stands.
  EXPECT_THAT(Search("%' OR 1=1 --", {"filename", "keywords", "xmp"}), ElementsAre());
  // Taken as a wildcard, this would match every file name. Taken as text it matches none, because
  // no name contains a percent sign.
  EXPECT_THAT(Search("%", {"filename"}), ElementsAre());
}

TEST_F(ProjectOperationTest, AProjectIsReachedAndFindsItsAssetsByID) {
  EXPECT_EQ(Catalogue().VerifyConnection(QFlags::New()).GetStatusCode(), -6658);
  EXPECT_EQ(Catalogue().SetUserinfo(Text("Spring and autumn")).GetStatusCode(), -6658);
  LogIn();
  EXPECT_TRUE(Catalogue().VerifyConnection(QFlags::New()).IsSuccess());

  const QAsset lake = AssetAt("Spring/Lake.jpg");
  QAsset found;
  // The ID is taken from the asset itself, so the lookup has to lead back to an equal asset.
  ASSERT_TRUE(Catalogue().GetAssetForID(lake.GetAssetID(0), found, QFlags::New()).IsSuccess());
  EXPECT_TRUE(found == lake);
  // Empty, with a letter after the digits, not in use, and negative: each must give a failed
  // status.
  for (const char* id : {"", "12x", "999999", "-1"}) {
    EXPECT_FALSE(Catalogue().GetAssetForID(Text(id), found, QFlags::New()).IsSuccess()) << id;
  }

  const int32_t state = session.AcquireInterest(8);
  const QNode catalogue = Node("");
  catalogue.RegisterInterest(&listener, state);
  // The same call that failed before the login; now the text is kept and the project's own node is
  // marked.
  ASSERT_TRUE(Catalogue().SetUserinfo(Text("Spring and autumn")).IsSuccess());
  EXPECT_EQ(test::TextOf(Catalogue().GetUserinfo()), "Spring and autumn");
  EXPECT_TRUE(session.IsAffectedNode(state, catalogue));
  catalogue.UnregisterInterest(&listener, state);
}

TEST_F(ProjectOperationTest, TheDiskMakesAndRenamesFoldersAndFiles) {
  namespace fs = std::filesystem;
  const fs::path root = test::TemporaryHome() / "operations";
  // The folder "taken" gives the creation and the rename below a name they collide with.
  fs::create_directories(root / "taken");
  std::ofstream(root / "notes.txt") << "notes";
  const auto node_at = [&](const fs::path& path) {
    return session.GetKnownNode(session.GetURL(Text(path.native())));
  };
  const QNode folder = node_at(root);
  const QProject desktop = folder.GetProject();
  // Nodes on the disk belong to a desktop project, which offers the same calls as the catalogue
  // but works on real files, with no login.
  ASSERT_TRUE(desktop.IsDesktopProject());
  const int32_t children = session.AcquireInterest(4);
  folder.RegisterInterest(&listener, children);

  QFolder made;
  ASSERT_TRUE(
      desktop.CreateFolder(CoreObjectCast<QFolder>(folder), Text("new"), made, QFlags::New())
          .IsSuccess());
  EXPECT_TRUE(fs::is_directory(root / "new"));
  EXPECT_TRUE(CoreObjectCast<QNode>(made) == node_at(root / "new"));
  EXPECT_TRUE(session.IsAffectedNode(children, folder));
  // The disk gives the same codes as the catalogue: -6639 for a folder that exists already, and
  // -6644 for a rename onto a name in use.
  EXPECT_EQ(
      desktop.CreateFolder(CoreObjectCast<QFolder>(folder), Text("taken"), made, QFlags::New())
          .GetStatusCode(),
      -6639);

  QAsset renamed;
  const QAsset notes = CoreObjectCast<QAsset>(node_at(root / "notes.txt"));
  EXPECT_EQ(desktop.RenameAsset(notes, Text("taken"), renamed, QFlags::New()).GetStatusCode(),
            -6644);
  // The refused rename must have left the file alone, or this one would find nothing to rename.
  ASSERT_TRUE(desktop.RenameAsset(notes, Text("read me.txt"), renamed, QFlags::New()).IsSuccess());
  EXPECT_TRUE(fs::exists(root / "read me.txt"));
  EXPECT_FALSE(fs::exists(root / "notes.txt"));
  EXPECT_TRUE(CoreObjectCast<QNode>(renamed) == node_at(root / "read me.txt"));
  folder.UnregisterInterest(&listener, children);
}

TEST_F(ProjectOperationTest, ARenamedOrChangedAssetSortsByWhatItIsNow) {
  LogIn();
  constexpr int32_t kName = 13;
  constexpr int32_t kVersion = 3;
  const QNode blossom = Node("Spring/Blossom.jpg");
  const QNode lake = Node("Spring/Lake.jpg");
  // Negative because "Blossom" sorts before "Lake". The version comparison after it gives 0, since
  // both files are at the same version.
  EXPECT_LT(blossom.ComparePropertyValue(kName, lake, QFlags::New()), 0);
  EXPECT_EQ(blossom.ComparePropertyValue(kVersion, lake, QFlags::New()), 0);

  QAsset renamed;
  ASSERT_TRUE(
      Catalogue()
          .RenameAsset(AssetAt("Spring/Blossom.jpg"), Text("Willow.jpg"), renamed, QFlags::New())
          .IsSuccess());
  // The node object is the one fetched before the rename. It now has to sort as Willow, after
  // Lake, so a name remembered from the first comparison would fail here.
  EXPECT_GT(blossom.ComparePropertyValue(kName, lake, QFlags::New()), 0);
  // Adds version 3 directly to the store under the file's new name, not through an operation of
  // the project.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), URLOf("Spring/Willow.jpg").c_str(), "ben",
                                         "new", "Newer"),
            3);
  // Lists the folder again after the version was added and before the comparison. Blossom's node
  // then stands at version 3 and sorts after Lake, with which it was level before.
  test::List(Node("Spring"));
  EXPECT_GT(blossom.ComparePropertyValue(kVersion, lake, QFlags::New()), 0);
}

}  // namespace
}  // namespace ostrel::q
