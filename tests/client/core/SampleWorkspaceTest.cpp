#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "standins/core/Accounts.h"
#include "support/TemporaryHome.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"

namespace ostrel::q {
namespace {

using testing::ElementsAre;

constexpr const char* kStudio = "http://studio.example:3703/";
constexpr int32_t kDisplayName = 13;
constexpr int32_t kAssetState = 17;

using test::IconOf;
using test::NamesOf;
using test::PropertyOf;
using test::Text;
using test::TextOf;

// Listings from what is known, unless the flags say otherwise.
std::vector<QNode> List(const QNode& node, std::initializer_list<int32_t> flags = {1}) {
  return test::List(node, flags);
}

QNode ChildNamed(const QNode& folder, const std::string& name,
                 std::initializer_list<int32_t> flags = {1}) {
  return test::ChildNamed(folder, name, flags);
}

std::string Hex(const std::string& bytes) { return standins::HexOf(bytes); }

TEST(PasswordHashTest, HashesAreThoseOfTheStandard) {
  EXPECT_EQ(Hex(standins::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // 200 bytes do not fit one 64-byte SHA-256 block. With padding they fill four, so this covers
  // the state carried from block to block.
  EXPECT_EQ(Hex(standins::Sha256(std::string(200, 'a'))),
            "c2a908d98f5df987ade41b5fce213067efbcc21ef2240212a41e54b5e7c28ae5");
  EXPECT_EQ(Hex(standins::PasswordHash("secret", "0123456789abcdef")),
            "5ad7704d401753329e9acfbc77d49e34697997b27d6587816960a5e2439b2fc5");
  // A key longer than a block is hashed first.
  EXPECT_EQ(Hex(standins::PasswordHash(std::string(100, 'k'), "salt")),
            "0a50c40c9fba1c89a49f1dd69d1d430113567d1fff8bd33483f7968ec4aa7421");
  // Two draws of 16 random bytes agree by chance once in 2^128, so equal results would mean a
  // source that repeats itself.
  EXPECT_NE(standins::RandomBytes(16), standins::RandomBytes(16));
}

// Each test starts with the sample in place and ann known to the studio, but not logged in. Nodes
// are looked up anew on each call instead of being kept, so a test sees the state as it is at that
// moment.
class SampleWorkspaceTest : public testing::Test {
 protected:
  // These are EXPECT and not ASSERT because a fatal assertion returns from its function with a
  // void value, which a constructor does not allow.
  SampleWorkspaceTest() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"), 1);
  }

  QNode Studio() const {
    return ChildNamed(QNode(CoreObjectCast<QNode>(session)), "Design Studio");
  }
  QNode Catalogue() const { return ChildNamed(Studio(), "Catalogue"); }
  // The flags apply to the last step only. The folder itself is found with the default flag, so a
  // caller can ask for a trashed file without changing how its folder is looked up.
  QNode Picture(const std::string& folder, const std::string& name,
                std::initializer_list<int32_t> flags = {1}) const {
    return ChildNamed(ChildNamed(Catalogue(), folder), name, flags);
  }

  // Members are initialised in the order of declaration: the core exists before GlobalSession() is
  // called, and both are ready when the constructor body uses them. Keep this order.
  test::BoundCore core;
  QSession& session = GlobalSession();
};

// Walks every node below the session, and back to each from the session by its canonical path.
TEST_F(SampleWorkspaceTest, EveryFileIsReachedFromTheSessionAndBackByItsPath) {
  const QNode top = CoreObjectCast<QNode>(session);
  ASSERT_TRUE(top);
  EXPECT_THAT(NamesOf(List(top)), ElementsAre("Design Studio", "My Computer"));
  EXPECT_THAT(NamesOf(List(Studio())), ElementsAre("Brand", "Catalogue"));
  EXPECT_THAT(NamesOf(List(Catalogue())), ElementsAre("Autumn", "Spring", "cover.jpg"));

  std::vector<QNode> files;
  // The walk uses a stack of its own instead of recursion: a node is taken from the back, a
  // container puts its children there, and anything else counts as a file.
  std::vector<QNode> pending = List(top);
  while (!pending.empty()) {
    const QNode node = pending.back();
    pending.pop_back();
    // Every property answers or says it has none, for every kind of node.
    for (int32_t property = 0; property <= 18; ++property) PropertyOf(node, property);
    if (node.IsContainer()) {
      for (const QNode& child : List(node)) pending.push_back(child);
    } else {
      files.push_back(node);
    }
  }
  // A dozen pictures and the cover, less the one in the trash, the logo and the contact sheet.
  EXPECT_EQ(files.size(), 14u);

  for (const QNode& file : files) {
    // The canonical path is a list of URLs that leads from the session down to the file. Following
    // it must end at an equal node, and so must asking the session for the file's URL directly.
    QTypedContainer<QURL> urls;
    ASSERT_TRUE(file.ExploreCanonicalPathURLs(urls));
    EXPECT_TRUE(test::Walk(top, urls, {1}) == file) << PropertyOf(file, kDisplayName);
    EXPECT_TRUE(session.GetKnownNode(file.GetURL()) == file);

    QTypedContainer<QURL> browsed;
    // The browsed path begins with the session's own URL and is one entry longer than the
    // canonical path: three canonical steps give four browsed ones.
    ASSERT_TRUE(file.ExploreBrowsedPathURLs(browsed));
    EXPECT_TRUE(browsed.GetAt(0) == top.GetURL());
    EXPECT_EQ(browsed.Size(), urls.Size() + 1);
  }
}

TEST_F(SampleWorkspaceTest, AThingHasOneHandleAndAProjectSharesItsRootFoldersURL) {
  const QNode cover = Picture("Spring", "Blossom.jpg");
  // This lists every folder on the way a second time, so the two handles come from separate
  // lookups and must still compare equal.
  EXPECT_TRUE(cover == Picture("Spring", "Blossom.jpg"));
  EXPECT_EQ(TextOf(cover.GetURL().GetCompleteURL()),
            "http://studio.example:3703/Catalogue/Spring/Blossom.jpg");
  const QNode spring = ChildNamed(Catalogue(), "Spring");
  EXPECT_TRUE(spring.GetURL().IsFolder());
  EXPECT_EQ(TextOf(spring.GetURL().GetFileName()), "Spring");

  // A favourite of a Workspace folder leads there as the folder's own path does.
  const QFavorite favorite = spring.GetURITypeCanonicalFavorite();
  QString type = QString::New();
  ASSERT_TRUE(favorite && favorite.GetURIType(type));
  EXPECT_EQ(TextOf(type), "ty");
  EXPECT_TRUE(favorite.GetFinalURL() == spring.GetURL());
  QTypedContainer<QURL> path, favorite_path;
  ASSERT_TRUE(spring.ExploreCanonicalPathURLs(path));
  ASSERT_TRUE(CoreObjectCast<QNode>(favorite).ExploreCanonicalPathURLs(favorite_path));
  // The three steps are the studio, the project and the folder. Checking the size of the
  // favourite's path by ASSERT keeps the loop below from reading past its end.
  EXPECT_EQ(path.Size(), 3);
  ASSERT_EQ(favorite_path.Size(), path.Size());
  for (int32_t i = 0; i < path.Size(); ++i) EXPECT_TRUE(favorite_path.GetAt(i) == path.GetAt(i));
  EXPECT_TRUE(CoreObjectCast<QNode>(favorite).PreflightTargetNode() == spring);

  const QURL project_url = Catalogue().GetURL();
  EXPECT_EQ(TextOf(project_url.GetCompleteURL()), "http://studio.example:3703/Catalogue/");
  EXPECT_TRUE(session.GetKnownNode(project_url) == Catalogue());
  // One URL stands for two things here. The session answers with both the project and its root
  // folder, and only the root can be seen as an asset; the project leads to it through
  // PreflightTargetNode.
  QProject project;
  QAsset root;
  ASSERT_TRUE(
      session.GetKnownProjectAssetForURL(project_url, project, root, QFlags::New()).IsSuccess());
  EXPECT_TRUE(CoreObjectCast<QNode>(project) == Catalogue());
  EXPECT_TRUE(CoreObjectCast<QFolder>(root));
  EXPECT_TRUE(root.GetURL() == project_url);
  EXPECT_TRUE(Catalogue().PreflightTargetNode() == CoreObjectCast<QNode>(root));
  EXPECT_FALSE(CoreObjectCast<QAsset>(Catalogue()));
  EXPECT_FALSE(CoreObjectCast<QAsset>(Studio()));

  // The kinds of things, and what each may be seen as.
  const QServer studio = CoreObjectCast<QServer>(Studio());
  ASSERT_TRUE(studio);
  EXPECT_EQ(TextOf(studio.GetServerURL()), kStudio);
  EXPECT_EQ(TextOf(studio.GetProviderName()), "TY20");
  EXPECT_EQ(studio.GetOrigin(), 1);
  EXPECT_TRUE(studio.IsBroadcasting() && studio.GetOnline() && !studio.IsLocal());
  EXPECT_TRUE(session.FindServer(Text(kStudio), Text("TY20")) == studio);
  // Connecting to a server that is known already gives back the same server and not a second one.
  QServer connected;
  EXPECT_TRUE(
      session.ConnectServer(Text(kStudio), Text("TY20"), connected, QFlags::New()).IsSuccess());
  EXPECT_TRUE(connected == studio);
  EXPECT_EQ(
      session.ConnectServer(Text("http://elsewhere:80/"), Text("TY20"), connected, QFlags::New())
          .GetStatusCode(),
      -6658);
  // The variable still held the studio from the call before, so this shows that a failed
  // connection empties it.
  EXPECT_FALSE(connected);
  EXPECT_THAT(NamesOf(List(session.GetSpecialNode(101))), ElementsAre("Design Studio"));

  // The same node can be seen as a file and as its head version. The way back is closed: the
  // version is an asset and a node, but no longer a file.
  const QFile file = CoreObjectCast<QFile>(cover);
  const QVersion head = CoreObjectCast<QVersion>(cover);
  ASSERT_TRUE(file && head);
  EXPECT_EQ(head.GetVersion(), 2);
  EXPECT_EQ(TextOf(head.GetComment()), "Warmer colours");
  EXPECT_EQ(TextOf(head.GetUserDisplayName()), "Ben Okafor");
  EXPECT_FALSE(CoreObjectCast<QFile>(head));
  EXPECT_TRUE(CoreObjectCast<QAsset>(head) && CoreObjectCast<QNode>(head));
  EXPECT_EQ(file.GetVersionNumber(3), 2);
  EXPECT_EQ(TextOf(file.GetMimeType(0)), "image/jpeg");
  EXPECT_FALSE(CoreObjectCast<QVersion>(spring));
}

TEST_F(SampleWorkspaceTest, AListingNeedsALoginUnlessItAsksForWhatIsKnown) {
  QContainer projects;
  // The stale entry shows that a refused listing also empties the container, so a caller cannot
  // take old contents for an answer.
  projects.Add(Text("stale"));
  EXPECT_EQ(Studio().ExploreNodes(projects, QFlags::New()).GetStatusCode(), -6658);
  EXPECT_EQ(projects.Size(), 0);
  // The icon tells the login state: 41 here, and 37 for the same node once ann is logged in below.
  EXPECT_EQ(IconOf(Studio(), kDisplayName), 41);
  EXPECT_EQ(PropertyOf(Picture("Spring", "Blossom.jpg"), kAssetState), "Not Logged In");
  // The local Workspace asks for none.
  EXPECT_THAT(NamesOf(List(ChildNamed(CoreObjectCast<QNode>(session), "My Computer"), {})),
              ElementsAre("Archive"));

  // Neither a wrong password nor an empty one may open a session.
  EXPECT_FALSE(standins::LogInForTests(core.session(), kStudio, "ann", "wrong"));
  EXPECT_FALSE(standins::LogInForTests(core.session(), kStudio, "ben", ""));
  // The server is given by its name here and by its URL above; both forms are accepted.
  ASSERT_TRUE(standins::LogInForTests(core.session(), "Design Studio", "ann", "secret"));
  EXPECT_THAT(NamesOf(List(Studio(), {})), ElementsAre("Brand", "Catalogue"));
  EXPECT_EQ(IconOf(Studio(), kDisplayName), 37);
  EXPECT_EQ(IconOf(Studio(), 1), 16);

  // The password is kept only as a salted hash.
  sqlite3* database = nullptr;
  // The test reads the store through its own SQLite connection, so it sees what was really written
  // and not what the core reports.
  ASSERT_EQ(
      sqlite3_open((test::TemporaryHome() / ".local/share/tessary/core.db").c_str(), &database),
      SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // The query counts the rows that break a rule: the password's bytes found in the hex text of
  // salt and hash, the plain word found in the hash, or a salt shorter than 16. In hex, 'secret'
  // is 736563726574. The right count is therefore zero.
  ASSERT_EQ(sqlite3_prepare_v2(database,
                               "SELECT count(*) FROM users WHERE instr(display_name || name ||"
                               " hex(salt) || hex(password_hash), hex('secret')) OR"
                               " instr(password_hash, 'secret') OR length(salt) < 16",
                               -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
  // The statement has to be finalized first, since sqlite3_close refuses to close a connection
  // with statements still open.
  sqlite3_finalize(statement);
  sqlite3_close(database);
}

TEST_F(SampleWorkspaceTest, FilesShowTheirStatesAndMetadata) {
  // Without a login the state of a file reads "Not Logged In", so none of the states below would
  // show.
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  // Each file name maps to the text of its state and the number of the icon shown with it.
  const std::map<std::string, std::pair<std::string, int32_t>> expected = {
      {"Blossom.jpg", {"Synchronized", 4}},     {"Lake.jpg", {"Outdated Copy", 5}},
      {"Meadow.jpg", {"Local Changes", 7}},     {"Orchard.jpg", {"In Use by Ben Okafor", 9}},
      {"Vineyard.jpg", {"No Working Copy", 6}}, {"Rain.jpg", {"Deleted", 11}},
  };
  for (const auto& [name, state] : expected) {
    // Vineyard.jpg is the one file of the table that lies in Autumn.
    const std::string folder = name == "Vineyard.jpg" ? "Autumn" : "Spring";
    // Flag 9 is needed for Rain.jpg, which is in the trash and missing from a listing with flag 1
    // alone. It does not keep the other files from being found.
    const QNode file = Picture(folder, name, {1, 9});
    EXPECT_EQ(PropertyOf(file, kAssetState), state.first) << name;
    EXPECT_EQ(IconOf(file, kAssetState), state.second) << name;
    EXPECT_EQ(PropertyOf(file, 1), state.first) << name;
  }
  // The trash shows only when asked for.
  EXPECT_THAT(NamesOf(List(ChildNamed(Catalogue(), "Spring"))),
              ElementsAre("Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg", "Orchard.jpg"));
  EXPECT_TRUE(Picture("Spring", "Rain.jpg", {9}).IsDeleted());

  const QNode lake = Picture("Spring", "Lake.jpg");
  // Its name as listed in its folder, and elsewhere.
  QString name = QString::New();
  ASSERT_TRUE(lake.GetPropertyString(ChildNamed(Catalogue(), "Spring"), 0, name));
  EXPECT_EQ(TextOf(name), "Lake.jpg");
  // The name depends on the folder it is seen from: in Spring it is Lake.jpg, while from the
  // project above it also carries the step down, Spring/Lake.jpg.
  ASSERT_TRUE(lake.GetPropertyString(Catalogue(), 0, name));
  EXPECT_EQ(TextOf(name), "Spring/Lake.jpg");
  EXPECT_EQ(PropertyOf(lake, 3), "2");
  EXPECT_EQ(PropertyOf(lake, 4), "Cropped for the cover");
  EXPECT_EQ(PropertyOf(lake, 6), "JPEG image");
  EXPECT_EQ(PropertyOf(lake, 15), "Catalogue");
  EXPECT_EQ(PropertyOf(lake, 16), "Design Studio");
  EXPECT_EQ(CoreObjectCast<QFile>(lake).GetVersionNumber(0), 1);

  const QAsset asset = CoreObjectCast<QAsset>(lake);
  const QImage thumbnail = asset.GetThumbnail();
  ASSERT_TRUE(thumbnail);
  ASSERT_GT(thumbnail.GetDataLength(), 100);
  // JPEG data begins with the bytes FF D8, so this tells a real picture from any other block of
  // bytes.
  EXPECT_EQ(thumbnail.GetData()[0], 0xFF);
  EXPECT_EQ(thumbnail.GetData()[1], 0xD8);
  const char* packet = nullptr;
  int32_t length = 0;
  ASSERT_TRUE(CoreObjectCast<QFile>(lake).GetXMP(packet, length));
  // The packet comes as a pointer and a length, so the string is built from both and needs no
  // terminating zero. The angle brackets make sure that the title is the whole text of an element.
  EXPECT_THAT(std::string(packet, length), testing::HasSubstr(">Still lake<"));

  // The alternates are a group of three with one preferred.
  const QFile leaves = CoreObjectCast<QFile>(Picture("Autumn", "Leaves.jpg"));
  const QFile fog = CoreObjectCast<QFile>(Picture("Autumn", "Fog.jpg"));
  EXPECT_EQ(leaves.GetAlternatesCount(), 3);
  EXPECT_TRUE(leaves.IsPreferredAlternate());
  EXPECT_FALSE(fog.IsPreferredAlternate());
  // A file outside any group of alternates counts zero, not one for itself.
  EXPECT_EQ(CoreObjectCast<QFile>(lake).GetAlternatesCount(), 0);

  // Only the Brand project has an icon of its own.
  QImage icon;
  EXPECT_TRUE(ChildNamed(Studio(), "Brand").GetPropertyIconData(kDisplayName, 32, icon));
  // The PNG signature is eight bytes long: 0x89 comes first and the letters PNG follow, which is
  // why the comparison below starts one byte in.
  ASSERT_GT(icon.GetDataLength(), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon.GetData()) + 1, 3), "PNG");
  EXPECT_FALSE(Catalogue().GetPropertyIconData(kDisplayName, 32, icon));
  EXPECT_EQ(IconOf(ChildNamed(Studio(), "Brand"), kDisplayName), 40);
  EXPECT_EQ(IconOf(Catalogue(), kDisplayName), 39);

  // The files that Ann has in use: none.
  EXPECT_EQ(List(CoreObjectCast<QProject>(Catalogue()).GetSpecialNode(201)).size(), 0u);
}

// Nobody logs in here: paths, the way back from a path to its URL, and AssetExists all work from
// what is known on this machine.
TEST_F(SampleWorkspaceTest, WorkingCopiesLieInTheDataFolder) {
  const QURL url = Picture("Spring", "Blossom.jpg").GetURL();
  QString path = QString::New();
  ASSERT_TRUE(url.GetReplicaPath(path, false));
  const std::filesystem::path copy = TextOf(path);
  // The folder on disk is named after the server's display name and not its host, followed by the
  // project and the steps of the URL below it.
  EXPECT_EQ(copy, test::TemporaryHome() /
                      ".local/share/tessary/Workspaces/Design Studio/Catalogue/Spring/Blossom.jpg");
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_TRUE(session.GetKnownURLForReplica(path) == url);
  EXPECT_TRUE(CoreObjectCast<QNode>(session.FindProjectForReplicaPath(path)) == Catalogue());

  // A folder not on the disk yet has a path only if it is to be made.
  const QURL later = session.GetURL(Text("http://studio.example:3703/Catalogue/Winter/"));
  EXPECT_FALSE(later.GetReplicaPath(path, false));
  // With true the missing folder is made as part of the call, so the path returned can be used at
  // once.
  ASSERT_TRUE(later.GetReplicaPath(path, true));
  EXPECT_TRUE(std::filesystem::is_directory(TextOf(path)));

  // No URL leads out of the project's folder, however its steps are written.
  for (const char* outside : {"http://studio.example:3703/Catalogue/../../../../../Escaped/",
                              "http://studio.example:3703/Catalogue/%2E%2E/%2e%2e/Escaped/",
                              "http://studio.example:3703/Catalogue/Spring/./../../Escaped/"}) {
    // True matters here, since it lets GetReplicaPath make folders. The three forms are plain
    // dots, dots written as %2E, and a detour: Spring/./.. is back at Catalogue, and the next ..
    // leaves it.
    EXPECT_FALSE(session.GetURL(Text(outside)).GetReplicaPath(path, true)) << outside;
  }
  EXPECT_FALSE(std::filesystem::exists(test::TemporaryHome() / "Escaped"));
  EXPECT_FALSE(std::filesystem::exists(test::TemporaryHome() / ".local/share/tessary/Escaped"));
  EXPECT_FALSE(std::filesystem::exists(test::TemporaryHome() / ".local/share/Escaped"));

  // Brand is not mounted.
  EXPECT_FALSE(ChildNamed(Studio(), "Brand").GetURL().GetReplicaPath(path, true));
  // Both start as false, so finding them true shows that the call has set them.
  bool exists = false;
  bool is_local = false;
  ASSERT_TRUE(CoreObjectCast<QProject>(Catalogue()).AssetExists(url, exists, is_local).IsSuccess());
  EXPECT_TRUE(exists && is_local);
}

TEST_F(SampleWorkspaceTest, AnotherProcessSeesTheSampleThatOneMade) {
  // This second core shares the fixture's home and store. Asking for the sample again must succeed
  // and add nothing: there are still two servers, Design Studio and My Computer.
  const test::StandInCore fresh;
  // The fixture's sample is there once, however often it is asked for.
  EXPECT_EQ(StandInUseSampleWorkspace(fresh.session()), 1);
  QContainer servers;
  ASSERT_TRUE(QSession(fresh.session()).ExploreServers(servers, QFlags::New()).IsSuccess());
  EXPECT_EQ(servers.Size(), 2);

  // In a new home, another process makes the sample; this one then finds it in the store.
  const std::filesystem::path elsewhere = test::TemporaryHome() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  // The value is copied into a string because the pointer from getenv may no longer hold once the
  // environment changes.
  const std::string home = getenv("HOME");
  const pid_t child = fork();
  // The child works on its own copy of the memory, so its change of home does not reach the
  // parent. The sample is thus made by a session that this process has never had.
  if (child == 0) {
    test::UseHome(elsewhere);
    void* session = StandInNewSession("Another");
    const int made = StandInUseSampleWorkspace(session);
    StandInRelease(session);
    // _exit leaves at once, without the exit handlers and buffered output inherited from the test
    // program. The exit code carries the verdict to the parent: 0 if the sample was made, 1 if
    // not.
    _exit(made == 1 ? 0 : 1);
  }
  int status = -1;
  // The parent must wait before it opens the store, or it could look before the sample is
  // complete. The exit code has a meaning only if the child ended normally, so WIFEXITED is asked
  // first.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  test::UseHome(elsewhere);
  {
    // The inner block ends this core and its session before the home is switched back. The sample
    // is not asked for here, so the studio can only come from the store.
    const test::StandInCore other;
    const QSession later(other.session());
    const QServer studio = later.FindServer(Text(kStudio), Text("TY20"));
    ASSERT_TRUE(studio);
    EXPECT_EQ(TextOf(studio.GetName()), "Design Studio");
  }
  test::UseHome(home);
}

}  // namespace
}  // namespace ostrel::q
