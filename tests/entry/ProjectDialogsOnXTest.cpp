// The project, Workspace and synchronisation dialogs on a real desktop, worked by xdotool. Each
// window is saved as a picture in the build folder, to be looked at.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "standins/TestAids.h"
#include "support/DesktopUserScript.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::ChildProcess;
using test::XDesktop;

// The port and the closing slash are part of the text on purpose: URLOf appends straight after the
// slash, and the connect test expects a typed "studio.example" to come back as exactly this
// address.
constexpr const char* kStudio = "http://studio.example:3703/";

constexpr const char* kUser = test::kDesktopUserScript;

std::string URLOf(const std::string& path) { return std::string(kStudio) + "Catalogue/" + path; }

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives an
// empty string, not an error, so a caller that compares two files must first know that one of them
// has content.
std::string ContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The collision dialog's buttons, by their middles: in from the window's left edge, and up from its
// bottom edge, which they keep when a long message makes the window taller.
struct ButtonPlace {
  int left;
  int up;
};
constexpr ButtonPlace kKeepMine{75, 30};
constexpr ButtonPlace kSaveAsNew{378, 30};

// For the user's script, which reads the window's height when it clicks.
std::string Bottom(ButtonPlace button) {
  // kKeepMine gives "75 $((HEIGHT - 30))". The arithmetic is left as text for the shell, because
  // the height is known only once the window is up: in a window 200 high the click lands at 75,
  // 170.
  return std::to_string(button.left) + " $((HEIGHT - " + std::to_string(button.up) + "))";
}

// Each test starts its users first and then calls into AlertDataInternal on its own thread. That
// call blocks while the dialog is up, so the clicks and keys have to come from another process.
class ProjectDialogsOnXTest : public testing::Test {
 protected:
  // The order matters: the library is initialised with the core's session first, then the sample
  // Workspace gets its user and login, and the dialogs' object is made last. EXPECT is used
  // because a fatal assertion cannot return from a constructor.
  ProjectDialogsOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
    alerts = std::make_unique<AlertDataInternal>(nullptr);
  }
  // The dialogs' object goes before the library is terminated. The core and the desktop are
  // members, so they outlive this body and are still there for TYUI_Terminate.
  ~ProjectDialogsOnXTest() override {
    alerts = nullptr;
    standins::ResetTestAids();
    TYUI_Terminate();
  }

  // Starts a shell that runs the user's script beside the test. After -c and the script, "user"
  // becomes $0, the window's title pattern $1, the picture's path $2, the focused window $3, and
  // the steps follow from $4. Call it before the dialog's own call, which does not return until
  // somebody has answered.
  std::unique_ptr<ChildProcess> User(const std::string& window, const std::string& picture,
                                     std::vector<std::string> steps) {
    // The focus is read before the dialog opens, so the script knows which window had it
    // beforehand. The tool's output ends in a newline, which would otherwise become part of the
    // argument.
    std::string focus = desktop.Do("getwindowfocus");
    if (!focus.empty() && focus.back() == '\n') focus.pop_back();
    std::string path = TESSARY_ENTRY_PICTURES;
    path.append("/project-dialogs-").append(picture).append(".png");
    test::CommandLine command{"sh", "-c", kUser, "user", window, path, focus};
    command.insert(command.end(), steps.begin(), steps.end());
    return std::make_unique<ChildProcess>(command);
  }
  // Call this after the dialog's call has returned: the child works on a window that this same
  // thread puts up, so waiting for it earlier would hold up both.
  void Finished(const std::unique_ptr<ChildProcess>& user) {
    EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
    // The status is empty until the child ends, and an empty optional is not equal to 0, so a user
    // still running after the wait fails here as well as one that ended with an error. The
    // script's error output is added to the message.
    EXPECT_EQ(user->GetStatus(), 0) << test::ErrorsOf(*user);
  }
  static QServer Server(const char* url) {
    return GlobalSession().FindServer(QString::NewString(url), QString::NewString("TY20"));
  }
  // Asks the session afresh on each call, so the answer can be compared before and after a dialog
  // has run.
  static bool IsVisited(const QServer& server) {
    QContainer visited;
    GlobalSession().ExploreServers(visited, QFlags::New());
    return visited.Contains(server);
  }
  // The working copy of a Workspace file, by its URL; empty if there is none.
  std::string WorkingCopyOf(const std::string& url) const {
    // The core hands over a text that the caller must delete, so it is copied into a std::string
    // before the deletion.
    void* path = StandInNewWorkingCopyPath(core.session(), url.c_str());
    std::string text = path ? StandInGetText(path) : "";
    StandInDeleteText(path);
    return text;
  }
  // Walks down by name from the session: Design Studio, then Catalogue, then the folder asked for.
  static QNode FolderOf(const std::string& name) {
    const QNode studio =
        test::ChildNamed(CoreObjectCast<QNode>(GlobalSession()), "Design Studio", {1});
    return test::ChildNamed(test::ChildNamed(studio, "Catalogue", {1}), name, {1});
  }
  // The transfers that the core was asked for, in their order.
  static std::vector<std::string> Transfers() {
    // Takes the core's call log, so StartCallLog must have been called before the work to be
    // measured. "QProjectInterface.Upload" is kept as "Upload"; calls that match none of the five
    // names are dropped, and repeated ones stay.
    std::vector<std::string> transfers;
    for (const std::string& call : standins::TakeCallLog()) {
      for (const char* name : {"Preflight", "CheckIn", "Upload", "Download", "CancelCheckOut"}) {
        if (call == std::string("QProjectInterface.") + name) transfers.push_back(name);
      }
    }
    return transfers;
  }
  static QProject ProjectNamed(const QServer& server, const std::string& name) {
    return CoreObjectCast<QProject>(test::ChildNamed(CoreObjectCast<QNode>(server), name, {1}));
  }

  // Members are built in this order and destroyed in the reverse, so the desktop is there before
  // the core and outlasts it.
  XDesktop desktop{XDesktop::WindowManager::kOpenbox};
  test::StandInCore core;
  // Held by pointer because it has to be made after TYUI_Initialize and destroyed before
  // TYUI_Terminate, both of which run in the bodies of the constructor and destructor.
  std::unique_ptr<AlertDataInternal> alerts;
};

TEST_F(ProjectDialogsOnXTest, TheUserConnectsByAddressAndAnAddressThatAnswersNothingIsToldOnce) {
  const QServer studio = Server(kStudio);
  // The Workspace is forgotten first, so that finding it visited at the end is the dialog's doing
  // and not left over from the login.
  ASSERT_TRUE(GlobalSession().UnvisitServer(studio).IsSuccess());
  auto user = User(
      "^Connect To$", "connect",
      {"type --delay 20 studio.example", "picture project-dialogs-connect-typed", "key Return"});
  QServer server;
  EXPECT_EQ(alerts->ConnectToServer(server, false, nullptr), AlertDataInternal::kProjectDialogDone);
  Finished(user);
  EXPECT_EQ(test::TextOf(server.GetServerURL()), kStudio);
  EXPECT_TRUE(IsVisited(server));

  // One Return for the dialog and one for the alert: a second alert would wait for ever.
  user = User("^Connect To$", "unreachable",
              {"type --delay 20 studio.example:4000", "key Return", "sleep 1",
               "picture project-dialogs-unreachable-alert", "key Return"});
  // Stays empty when the core refuses the address, which the last check of this test relies on.
  QServer none;
  EXPECT_EQ(alerts->ConnectToServer(none, false, nullptr),
            AlertDataInternal::kProjectDialogCoreRefused);
  Finished(user);
  EXPECT_FALSE(none);
}

TEST_F(ProjectDialogsOnXTest, TheUserCreatesAProjectAndEditsAnother) {
  const QServer studio = Server(kStudio);
  auto user =
      User("^New Project$", "new-project",
           {"type --delay 20 Flyer", "picture project-dialogs-new-project-typed", "key Return"});
  QServer chosen;
  QProject project;
  EXPECT_EQ(alerts->NewProject(studio, chosen, project), AlertDataInternal::kProjectDialogDone);
  Finished(user);
  EXPECT_EQ(chosen, studio);
  EXPECT_TRUE(ProjectNamed(studio, "Flyer"));

  // Archive belongs to the Workspace on this computer, not to the studio where Flyer was just
  // made.
  const QProject archive = ProjectNamed(Server("http://localhost:3703/"), "Archive");
  ASSERT_TRUE(archive);
  // The pattern has no end anchor because the project's name follows in the title. The keys reach
  // the controls by Tab alone, so a change to the dialog's tab order breaks these steps; the
  // description and the sharing are checked afterwards.
  user = User("^Edit Properties of Project", "project-properties",
              {"key Tab", "key space", "key Tab", "type --delay 20 'Old scans'", "key Tab",
               "key space", "picture project-dialogs-project-properties-changed", "key Return"});
  EXPECT_EQ(alerts->EditProjectProperties(archive), AlertDataInternal::kProjectDialogDone);
  Finished(user);
  EXPECT_EQ(test::TextOf(archive.GetUserinfo()), "Old scans");
  EXPECT_TRUE(archive.IsShared());
}

TEST_F(ProjectDialogsOnXTest, AWorkspaceGivenItsNewAddressIsForgottenAtTheOld) {
  // The two entries share a name and a guid and differ in address. The new one starts unvisited,
  // so that it can be seen to take the old one's place.
  ASSERT_TRUE(standins::AddWorkspaceForTests(
      core.session(),
      {.address = "http://old.example:3703/", .name = "Print Room", .guid = "6a1f"}));
  ASSERT_TRUE(standins::AddWorkspaceForTests(core.session(), {.address = "http://new.example:3703/",
                                                              .name = "Print Room",
                                                              .guid = "6a1f",
                                                              .visited = false}));
  const QServer old_place = Server("http://old.example:3703/");
  // Control-A selects the address already in the field, so the typing replaces it instead of
  // adding to it.
  const auto user = User("^Edit Properties of Workspace", "workspace-properties",
                         {"key ctrl+a", "type --delay 20 new.example",
                          "picture project-dialogs-workspace-properties-typed", "key Return"});
  EXPECT_EQ(alerts->EditServerProperties(old_place), AlertDataInternal::kProjectDialogDone);
  Finished(user);
  EXPECT_FALSE(IsVisited(old_place));
  EXPECT_TRUE(IsVisited(Server("http://new.example:3703/")));
}

TEST_F(ProjectDialogsOnXTest, FiveFilesAreSynchronisedWithOneCommentAndOneCollision) {
  QCSession* session = core.session();
  // The five files are put into different states here, so that a single synchronisation has to
  // make several kinds of transfer.
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(session, URLOf("Spring/Lake.jpg").c_str(), 1, false));
  void* meadow = StandInNewWorkingCopyPath(session, URLOf("Spring/Meadow.jpg").c_str());
  // Meadow's working copy serves to find the folder on disk. Sketch.jpg is written beside it, as a
  // file that the user has added and the project does not hold yet.
  const std::string sketch =
      (std::filesystem::path(StandInGetText(meadow)).parent_path() / "Sketch.jpg").string();
  StandInDeleteText(meadow);
  // The temporary stream is closed at the end of this statement, so the picture is complete on
  // disk before the core is asked for its URL.
  std::ofstream(sketch) << "new picture";
  ASSERT_TRUE(GlobalSession().GetKnownURL(QString::NewString(sketch.c_str())));
  ASSERT_TRUE(standins::SetLockForTests(session, URLOf("Spring/Blossom.jpg").c_str(), "ann"));
  // Harvest's working copy is a changed one taken from version 1, and ben then adds version 2.
  // Both sides have moved on from version 1, which is what brings up the collision dialog.
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(session, URLOf("Autumn/Harvest.jpg").c_str(), 1, true));
  ASSERT_EQ(standins::AddVersionForTests(session, URLOf("Autumn/Harvest.jpg").c_str(), "ben",
                                         "ben's", "Brighter"),
            2);
  QContainer urls;
  for (const char* path : {"Spring/Lake.jpg", "Spring/Sketch.jpg", "Spring/Meadow.jpg",
                           "Spring/Blossom.jpg", "Autumn/Harvest.jpg"}) {
    urls.Add(QURL::NewURL8(GlobalSession(), URLOf(path).c_str()));
  }
  // Keep Mine; the file's own comment follows.
  const auto commenting = User("^Check In 2 Files$", "sync-comment",
                               {"type --delay 20 'Spring round'",
                                "picture project-dialogs-sync-comment-typed", "key Return"});
  // Three users are started before the one call that they all serve. Their title patterns do not
  // overlap: "Check In 2 Files" has no Harvest.jpg in it, so neither comment user can answer the
  // other's window.
  const auto colliding = User("^Both Copies Have Changed$", "sync-collision",
                              {"mousemove --window WINDOW " + Bottom(kKeepMine) + " click 1"});
  const auto keeping = User("^Check In .*Harvest.jpg", "sync-keep-comment",
                            {"type --delay 20 'Mine'", "key Return"});
  // Started after the setup, so that the log holds the calls of the synchronisation and not those
  // that prepared the files.
  standins::StartCallLog();
  QContainer handed_back;
  EXPECT_EQ(alerts->SynchronizeAssets(urls, &handed_back, false), 0);
  const std::vector<std::string> transfers = Transfers();
  Finished(commenting);
  Finished(colliding);
  Finished(keeping);
  // ElementsAre checks order and number: the shared comment covers one CheckIn and one Upload, and
  // the second Upload comes last, after the collision has been answered.
  EXPECT_THAT(transfers, testing::ElementsAre("Preflight", "CheckIn", "Upload", "Download",
                                              "CancelCheckOut", "Upload"));
  // Keeping the user's copy adds version 3 on top of ben's version 2; it does not replace his.
  EXPECT_THAT(standins::GetVersionsForTests(session, URLOf("Autumn/Harvest.jpg").c_str()),
              testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(handed_back.Size(), 0);
}

// The managed save dialog opens in the project beside the user's copy; the new file goes up with
// the comment given there, and the project's own copy stays as it was.
TEST_F(ProjectDialogsOnXTest, SavedAsNewInTheProjectTheCopyIsThereAndUploaded) {
  QCSession* session = core.session();
  StandInEnableVersioning(session, 1);
  // With the system's dialog switched off, the managed one appears, whose window has the title and
  // comment field that the second user works with.
  ASSERT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
  const std::string harvest = URLOf("Autumn/Harvest.jpg");
  ASSERT_TRUE(standins::SetWorkingCopyForTests(session, harvest.c_str(), 1, true));
  ASSERT_EQ(standins::AddVersionForTests(session, harvest.c_str(), "ben", "ben's", "Brighter"), 2);
  // Path and bytes are taken before the dialogs run, to be compared with both files afterwards.
  // The check that they are not empty matters, since two unreadable files would also compare
  // equal.
  const std::string mine = WorkingCopyOf(harvest);
  const std::string mine_bytes = ContentOf(mine);
  ASSERT_FALSE(mine_bytes.empty());

  const auto colliding = User("^Both Copies Have Changed$", "save-as-new-collision",
                              {"mousemove --window WINDOW " + Bottom(kSaveAsNew) + " click 1"});
  // Control-A replaces the name that the dialog offers, and Tab moves on to the comment. The inner
  // quotes keep the name with its space together as one argument in the shell.
  const auto saving = User(
      "^Save$", "save-as-new",
      {"key ctrl+a", "type --delay 20 'Harvest mine.jpg'", "key Tab",
       "type --delay 20 'Kept apart'", "picture project-dialogs-save-as-new-typed", "key Return"});
  QContainer urls;
  urls.Add(QURL::NewURL8(GlobalSession(), harvest.c_str()));
  QContainer handed_back;
  standins::StartCallLog();
  EXPECT_EQ(alerts->SynchronizeAssets(urls, &handed_back, false), 0);
  const std::vector<std::string> transfers = Transfers();
  Finished(colliding);
  Finished(saving);

  const std::string copy_url = URLOf("Autumn/Harvest mine.jpg");
  const std::string copy =
      (std::filesystem::path(mine).parent_path() / "Harvest mine.jpg").string();
  // The new file has the user's bytes, lies beside the old working copy, and is known to the core
  // as the working copy of the new URL.
  EXPECT_EQ(ContentOf(copy), mine_bytes);
  EXPECT_EQ(WorkingCopyOf(copy_url), copy);
  // One Upload, which is the new file's: Harvest itself is not sent, and its versions stay at 1
  // and 2 below.
  EXPECT_THAT(transfers, testing::ElementsAre("Preflight", "Upload"));
  EXPECT_THAT(standins::GetVersionsForTests(session, copy_url.c_str()), testing::ElementsAre(1));
  const QFile uploaded =
      CoreObjectCast<QFile>(test::ChildNamed(FolderOf("Autumn"), "Harvest mine.jpg", {1}));
  // The comment belongs to a version, so the file is cast to QVersion to read it. It must be the
  // text typed in the save dialog.
  EXPECT_EQ(test::TextOf(CoreObjectCast<QVersion>(uploaded).GetComment()), "Kept apart");
  EXPECT_THAT(standins::GetVersionsForTests(session, harvest.c_str()), testing::ElementsAre(1, 2));
  EXPECT_EQ(ContentOf(mine), mine_bytes);
}

}  // namespace
