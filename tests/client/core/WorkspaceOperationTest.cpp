#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "platform/system/FileURLs.h"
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

constexpr int32_t kShared = 5;
constexpr int32_t kRemoveWorkingCopies = 1105;

class WorkspaceOperationTest : public test::SampleStudio {
 protected:
  QServer Studio() const { return Node("").GetServer(); }
  QNode StudioNode() const { return CoreObjectCast<QNode>(Studio()); }
  QNode Top() const { return CoreObjectCast<QNode>(session); }
  QProject ProjectNamed(const std::string& name) const {
    return test::ChildNamed(StudioNode(), name, {1}).GetProject();
  }
  std::string ReplicaPathOf(const QNode& node) const {
    QString path = QString::New();
    return node.GetURL().GetReplicaPath(path, false) ? test::TextOf(path) : "";
  }

  static std::string TrashOf(const std::filesystem::path& path) {
    return "trash " + platform::FileURLFromPath(path.native()).value_or("");
  }

  int listener = 0;
};

TEST_F(WorkspaceOperationTest, AWorkspaceMakesRenamesSharesAndDeletesItsProjects) {
  QProject made;
  // Without a login the Workspace takes no change.
  EXPECT_EQ(Studio().CreateProject(Text("Posters"), Text(""), QFlags::New(), made).GetStatusCode(),
            -6658);
  LogIn();
  const int32_t children = session.AcquireInterest(kChildren);
  const int32_t state = session.AcquireInterest(kState);
  const QNode studio = StudioNode();
  studio.RegisterInterest(&listener, children);

  ASSERT_TRUE(Studio()
                  .CreateProject(Text("Posters"), Text("For the fair"), FlagsOf({kShared}), made)
                  .IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, studio));
  session.AcknowledgeAffectedNode(children, studio);
  EXPECT_TRUE(made.IsShared());
  EXPECT_FALSE(made.IsMounted());
  EXPECT_EQ(test::TextOf(made.GetUserinfo()), "For the fair");
  EXPECT_THAT(NamesOf(List(studio)), ElementsAre("Brand", "Catalogue", "Posters"));
  EXPECT_TRUE(List(CoreObjectCast<QNode>(made)).empty());
  // A name that is taken answers the code on which the project dialog asks for another.
  QProject again;
  EXPECT_EQ(
      Studio().CreateProject(Text("Catalogue"), Text(""), QFlags::New(), again).GetStatusCode(),
      21);
  EXPECT_EQ(Studio().RenameProject(made, Text("Brand"), QFlags::New()).GetStatusCode(), 21);
  EXPECT_FALSE(session.IsAffectedNode(children, studio));

  // Mounted, it has a folder for its working copies, which follows a rename.
  const QNode posters = CoreObjectCast<QNode>(made);
  posters.RegisterInterest(&listener, state);
  ASSERT_TRUE(session.MountProject(made).IsSuccess());
  EXPECT_TRUE(made.IsMounted());
  EXPECT_TRUE(session.IsAffectedNode(state, posters));
  session.AcknowledgeAffectedNode(state, posters);
  const std::string folder = ReplicaPathOf(posters);
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::ofstream(folder + "/notes.txt") << "kept";

  ASSERT_TRUE(Studio().RenameProject(made, Text("Fair posters"), QFlags::New()).IsSuccess());
  EXPECT_EQ(test::TextOf(made.GetName()), "Fair posters");
  EXPECT_EQ(test::TextOf(made.GetProjectURL().GetCompleteURL()),
            std::string(test::kStudio) + "Fair%20posters/");
  EXPECT_TRUE(session.IsAffectedNode(children, studio));
  EXPECT_TRUE(session.IsAffectedNode(state, posters));
  session.AcknowledgeAffectedNode(children, studio);
  session.AcknowledgeAffectedNode(state, posters);
  const std::string renamed_folder = ReplicaPathOf(posters);
  EXPECT_NE(renamed_folder, folder);
  EXPECT_TRUE(std::filesystem::exists(renamed_folder + "/notes.txt"));

  // Sharing is a state of the project.
  ASSERT_TRUE(Studio().UnShareProject(made, QFlags::New()).IsSuccess());
  EXPECT_FALSE(made.IsShared());
  EXPECT_TRUE(session.IsAffectedNode(state, posters));
  session.AcknowledgeAffectedNode(state, posters);
  ASSERT_TRUE(Studio().ShareProject(made, QFlags::New()).IsSuccess());
  EXPECT_TRUE(made.IsShared());

  ASSERT_TRUE(Studio().DeleteProject(made, QFlags::New()).IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, studio));
  EXPECT_THAT(NamesOf(List(studio)), ElementsAre("Brand", "Catalogue"));
  // Working copies that were not removed stay on the disk.
  EXPECT_TRUE(std::filesystem::exists(renamed_folder + "/notes.txt"));
  posters.UnregisterInterest(&listener, state);
  studio.UnregisterInterest(&listener, children);
  session.RelinquishInterest(children);
  session.RelinquishInterest(state);
}

TEST_F(WorkspaceOperationTest, ProjectsOfOtherWorkspacesAndBadNamesAreRefused) {
  LogIn();
  const QProject archive =
      test::ChildNamed(test::ChildNamed(Top(), "My Computer", {1}), "Archive", {1}).GetProject();
  ASSERT_TRUE(archive);
  EXPECT_EQ(Studio().ShareProject(archive, QFlags::New()).GetStatusCode(), -6653);
  EXPECT_EQ(Studio().DeleteProject(archive, QFlags::New()).GetStatusCode(), -6653);
  QProject made;
  for (const char* name : {"", ".", "..", "a/b"}) {
    EXPECT_EQ(Studio().CreateProject(Text(name), Text(""), QFlags::New(), made).GetStatusCode(),
              -6653)
        << name;
  }
  EXPECT_EQ(Studio().RenameProject(Catalogue(), Text("../x"), QFlags::New()).GetStatusCode(),
            -6653);
}

TEST_F(WorkspaceOperationTest, VisitedWorkspacesAreAListThatPersists) {
  const int32_t children = session.AcquireInterest(kChildren);
  const QNode top = Top();
  top.RegisterInterest(&listener, children);
  EXPECT_THAT(NamesOf(List(top)), ElementsAre("Design Studio", "My Computer"));
  const QServer studio = Studio();
  const QNode spring = Node("Spring");
  EXPECT_TRUE(studio.VerifyConnection(QFlags::New()).IsSuccess());

  ASSERT_TRUE(session.UnvisitServer(studio).IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, top));
  session.AcknowledgeAffectedNode(children, top);
  EXPECT_THAT(NamesOf(List(top)), ElementsAre("My Computer"));
  {
    // Another session of this user reads the same list.
    void* other = StandInNewSession("Other Host");
    QTypedContainer<QServer> servers;
    ASSERT_TRUE(QSession(static_cast<QCSession*>(other))
                    .ExploreServers(servers, QFlags::New())
                    .IsSuccess());
    ASSERT_EQ(servers.Size(), 1);
    EXPECT_EQ(test::TextOf(servers.GetAt(0).GetName()), "My Computer");
    servers = QTypedContainer<QServer>();
    StandInRelease(other);
  }
  // A visit puts it at the end; a second one changes nothing.
  ASSERT_TRUE(session.VisitServer(studio).IsSuccess());
  EXPECT_TRUE(session.IsAffectedNode(children, top));
  session.AcknowledgeAffectedNode(children, top);
  ASSERT_TRUE(session.VisitServer(studio).IsSuccess());
  EXPECT_FALSE(session.IsAffectedNode(children, top));
  EXPECT_THAT(NamesOf(List(top)), ElementsAre("My Computer", "Design Studio"));

  // Removing from the list is the same for each Workspace given; other nodes fail alone.
  QTypedContainer<QNode> nodes;
  nodes.Add(StudioNode());
  nodes.Add(spring);
  const QNode studio_node = StudioNode();
  const QStatus status = studio_node.RemoveUI(nodes, nullptr, QFlags::New());
  EXPECT_TRUE(status.IsMultiStatus());
  EXPECT_TRUE(status.GetStatusForObject(spring).IsError());
  EXPECT_FALSE(status.GetStatusForObject(studio_node));
  EXPECT_THAT(NamesOf(List(top)), ElementsAre("My Computer"));
  EXPECT_TRUE(session.IsAffectedNode(children, top));
  top.UnregisterInterest(&listener, children);
  session.RelinquishInterest(children);
}

TEST_F(WorkspaceOperationTest, AProjectIsMountedInAFolderOfTheUsersAndUnmountedWithItsCopies) {
  LogIn();
  const QProject brand = ProjectNamed("Brand");
  ASSERT_FALSE(brand.IsMounted());
  const std::filesystem::path folder = test::TemporaryHome() / "Work" / "Brand";
  const std::string catalogue_folder = ReplicaPathOf(Node(""));
  struct Case {
    std::string path;
    int32_t code;
  };
  const Case refused[] = {
      {"Work/Brand", -6642},
      {"/", -6642},
      {catalogue_folder + "Spring", 18},
      {std::filesystem::path(catalogue_folder).parent_path().parent_path().native(), 17},
  };
  for (const Case& each : refused) {
    EXPECT_EQ(session.MountProjectIn(brand, Text(each.path)).GetStatusCode(), each.code)
        << each.path;
  }
  EXPECT_FALSE(brand.IsMounted());

  ASSERT_TRUE(session.MountProjectIn(brand, Text(folder.native() + "/")).IsSuccess());
  EXPECT_TRUE(brand.IsMounted());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(session.MountProjectIn(brand, Text(folder.native())).IsSuccess());
  EXPECT_EQ(session.MountProject(brand).GetStatusCode(), 19);
  const QNode logo = test::ChildNamed(CoreObjectCast<QNode>(brand), "Logo.jpg");
  EXPECT_EQ(ReplicaPathOf(logo), (folder / "Logo.jpg").native());
  std::ofstream((folder / "Logo.jpg").native()) << "a copy";
  std::ofstream((folder / "Mine.txt").native()) << "not the project's";

  // Unmounted without its flag, the copies stay; with it, only the project's go to the trash.
  ASSERT_TRUE(session.UnmountProject(brand, QFlags::New()).IsSuccess());
  EXPECT_FALSE(brand.IsMounted());
  EXPECT_TRUE(std::filesystem::exists(folder / "Logo.jpg"));
  ASSERT_TRUE(session.MountProjectIn(brand, Text(folder.native())).IsSuccess());
  test::FakeFinder finder;
  ASSERT_TRUE(session.UnmountProject(brand, FlagsOf({kRemoveWorkingCopies})).IsSuccess());
  EXPECT_THAT(finder.requests, ElementsAre(TrashOf(folder / "Logo.jpg")));

  // The project's own folder in the data folder goes as a whole.
  const QProject catalogue = Catalogue();
  ASSERT_TRUE(session.UnmountProject(catalogue, FlagsOf({kRemoveWorkingCopies})).IsSuccess());
  EXPECT_FALSE(catalogue.IsMounted());
  ASSERT_EQ(finder.requests.size(), 2u);
  EXPECT_EQ(finder.requests[1], TrashOf(catalogue_folder.substr(0, catalogue_folder.size() - 1)));
  EXPECT_FALSE(AssetAt("Spring/Blossom.jpg").GetExists(0));
}

}  // namespace
}  // namespace ostrel::q
