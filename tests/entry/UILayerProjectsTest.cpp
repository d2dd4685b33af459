// The Workspace and project dialogs and the check-in comment, as the core asks for them.
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "UILayerFixture.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "entry/LastError.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "projects/CUIQErrors.h"
#include "standins/TestAids.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using test::Key;
using Handler = CUIProjectDialogMessageHandler;

// Identifies the sentence in the check-in dialog that ModalText reads, which is compared below
// with the text about the number of files.
constexpr OSType kCommentText = FourCC("COMM");

// The user's steps are queued before the call that puts up the dialog, because that call returns
// with the dialog's answer and the test has no chance to act in between. The constructor logs in,
// so the projects can be looked up from the first line of a test.
class UILayerProjectsTest : public test::UILayerFixture {
 protected:
  UILayerProjectsTest() { LogIn(); }

  static QServer StudioServer() { return CoreObjectCast<QServer>(Studio()); }
  static QProject ProjectOf(const std::string& name) {
    return CoreObjectCast<QProject>(Project(name));
  }
  // Reads whichever window is modal at the moment of the call, so the tests call it from a step
  // given to user.Does, while the dialog is still up.
  static std::string Title() { return test::ModalWindow().GetTitle().ToUTF8(); }
  // The address field of the project dialog that is up.
  static std::string AddressField() {
    // The dialog's handler is reached through its OK button: buttons with another command are
    // skipped, and the button's target is cast to Handler. A target of another class makes the
    // cast null, and the search goes on.
    for (SCLButton* button : test::ModalViews<SCLButton>()) {
      if (button->GetCommand() != kCommandOK) continue;
      if (auto* handler = SCLCast<Handler>(button->GetTarget())) {
        return handler->GetAddressField()->GetTitle().ToUTF8();
      }
    }
    // An empty string would not do here, because the connect test expects "" for a field that is
    // there and empty. This text makes that comparison fail when no dialog was found.
    return "(no project dialog)";
  }
};

TEST_F(UILayerProjectsTest, ANewProjectIsHandedToTheCoreWhichHoldsIt) {
  std::string title;
  // The title is copied while the dialog is up, as the window has closed by the time NewProject
  // returns and the expectations run.
  user.Does([&] { title = Title(); });
  user.Types(u"Flyer").Presses(Key::kReturn);
  standins::StartCallLog();
  QProject created;
  EXPECT_TRUE(layer().NewProject(created.Receive(), StudioServer().GetHandle(), nullptr));
  // The log is taken before the expectations, so that their own calls to the core, such as the one
  // for the name, are not mixed with those NewProject made.
  const std::vector<std::string> calls = standins::TakeCallLog();
  EXPECT_EQ(title, "New Project");
  ASSERT_TRUE(created);
  EXPECT_EQ(test::TextOf(created.GetName()), "Flyer");
  // Looking the project up by name has to give the same object that came back in the variable, not
  // merely one that is also called Flyer.
  EXPECT_EQ(CoreObjectCast<QProject>(Project("Flyer")), created);
  EXPECT_THAT(calls, testing::Contains("QServerInterface.CreateProject"));

  // Cancelled, the caller's variable keeps what it held.
  const QProject catalogue = ProjectOf("Catalogue");
  // A plain pointer to what catalogue holds. It starts out non-null because a null variable would
  // look the same whether NewProject kept it or cleared it.
  QCProject* held = catalogue.GetHandle();
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().NewProject(&held, nullptr, nullptr));
  EXPECT_EQ(held, catalogue.GetHandle());
}

TEST_F(UILayerProjectsTest, ConnectingNamesTheWorkspaceAndAGivenOneIsReconnectedAtItsAddress) {
  // The fixture's login has already made the studio known. The session leaves it here, so that the
  // server which comes back further down is the result of the dialog.
  ASSERT_TRUE(GlobalSession().UnvisitServer(StudioServer()).IsSuccess());
  std::string title, address;
  user.Does([&] {
    title = Title();
    address = AddressField();
  });
  // The host name alone is typed. The server that comes back has the full address, and the second
  // dialog shows it with its port and closing slash.
  user.Types(u"studio.example").Presses(Key::kReturn);
  QServer connected;
  EXPECT_TRUE(layer().ConnectToServer(connected.Receive(), nullptr, nullptr));
  EXPECT_EQ(title, "Connect To");
  EXPECT_EQ(address, "");
  ASSERT_TRUE(connected);
  EXPECT_EQ(test::TextOf(connected.GetServerURL()), test::kStudio);

  user.Does([&] {
    title = Title();
    address = AddressField();
  });
  // The address field is already filled from the server that was passed in, so Return is enough to
  // reconnect.
  user.Presses(Key::kReturn);
  QServer again;
  EXPECT_TRUE(layer().ConnectToServer(again.Receive(), connected.GetHandle(), nullptr));
  EXPECT_EQ(title, "Reconnect To");
  EXPECT_EQ(address, "studio.example:3703/");
  EXPECT_EQ(again, connected);

  // Cancelled, the variable is null.
  QCServer* held = connected.GetHandle();
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().ConnectToServer(&held, connected.GetHandle(), nullptr));
  EXPECT_EQ(held, nullptr);
}

TEST_F(UILayerProjectsTest, PropertiesAreTrueWhenSavedAndFalseWhenCancelled) {
  QProject catalogue = ProjectOf("Catalogue");
  std::string shown;
  // Return without an edit counts as saving: the answer is true although nothing was changed.
  user.Does([&] { shown = Title(); }).Presses(Key::kReturn);
  EXPECT_TRUE(layer().EditProjectProperties(catalogue.GetHandle(), nullptr));
  EXPECT_EQ(shown, "Edit Properties of Project \u201cCatalogue\u201d");
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().EditProjectProperties(catalogue.GetHandle(), nullptr));

  // The variable still holds the project's title from above, so the comparison below would fail if
  // this dialog did not come up.
  user.Does([&] { shown = Title(); }).Presses(Key::kReturn);
  EXPECT_TRUE(layer().EditServerProperties(StudioServer().GetHandle(), nullptr));
  EXPECT_EQ(shown, "Edit Properties of Workspace \u201cDesign Studio\u201d");
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().EditServerProperties(StudioServer().GetHandle(), nullptr));

  // Without a project there is nothing to show.
  EXPECT_FALSE(layer().EditProjectProperties(nullptr, nullptr));
}

TEST_F(UILayerProjectsTest, ADialogThatAnExceptionInterruptsAnswersFalse) {
  const QServer studio = StudioServer();
  const QProject catalogue = ProjectOf("Catalogue");
  // Each case puts up a different dialog, and its text says which one failed. The two that fill a
  // variable check it inside the lambda, because the outcome differs: after the exception
  // ConnectToServer leaves null, while NewProject leaves the project that was there before.
  const std::pair<std::function<bool()>, const char*> cases[] = {
      {[&] { return layer().EditServerProperties(studio.GetHandle(), nullptr); }, "Workspace"},
      {[&] { return layer().EditProjectProperties(catalogue.GetHandle(), nullptr); }, "project"},
      {[&] {
         QCServer* connected = studio.GetHandle();
         const bool answer = layer().ConnectToServer(&connected, nullptr, nullptr);
         EXPECT_EQ(connected, nullptr);
         return answer;
       },
       "connect"},
      {[&] {
         QCProject* created = catalogue.GetHandle();
         const bool answer = layer().NewProject(&created, studio.GetHandle(), nullptr);
         EXPECT_EQ(created, catalogue.GetHandle());
         return answer;
       },
       "new project"},
  };
  for (const auto& [run, what] : cases) {
    // The exception is thrown while the dialog is running, so the layer has to stop it and answer
    // false; one that came out of run() would break off the test. The step is queued anew in each
    // round, since one dialog uses it up.
    user.Does([] { throw std::runtime_error("stopped"); });
    EXPECT_FALSE(run()) << what;
    // The interrupted dialog must have been taken down as well. A window left in front would also
    // be in the way of the next case.
    EXPECT_EQ(platform::FrontNonFloatingWindow(), nullptr) << what;
  }
}

TEST_F(UILayerProjectsTest, OneCommentIsAskedForAllTheAssetsOrForTheOneFile) {
  const QStatus status = QStatus::New();
  // The calls below share this string, and an accepted dialog writes into it. Its content goes
  // from "before" to "New colours" to "Just the lake", and then has to stay as it is through two
  // cancelled dialogs.
  const QString comment = QString::NewString("before");
  const auto ask = [&](const QContainer& assets) {
    return layer().GetBatchVersionComments(comment.GetHandle(), assets.GetHandle(), nullptr,
                                           status.GetHandle());
  };
  std::string title, text;
  user.Does([&] {
    title = Title();
    text = test::ModalText(kCommentText);
  });
  user.Types(u"New colours").Presses(Key::kReturn);
  // Three assets lead to one dialog and one comment. The title counts the files here, whereas for
  // a single file it gives the name.
  EXPECT_TRUE(ask(AssetsOf({"Spring/Meadow.jpg", "Spring/Lake.jpg", "Spring/Blossom.jpg"})));
  EXPECT_EQ(title, "Check In 3 Files");
  EXPECT_EQ(text, "One comment for all 3 files.");
  EXPECT_STREQ(comment.GetString(), "New colours");

  user.Does([&] { title = Title(); });
  user.Types(u"Just the lake").Presses(Key::kReturn);
  EXPECT_TRUE(ask(AssetsOf({"Spring/Lake.jpg"})));
  EXPECT_EQ(title, "Check In \u201cLake.jpg\u201d");
  EXPECT_STREQ(comment.GetString(), "Just the lake");

  // Cancelled, and for no assets, the string stays as it was.
  user.Does([&] { title = Title(); }).Presses(Key::kEscape);
  // A default-constructed container still brings up the dialog, which counts 0 files, so the
  // Escape queued above is needed here too.
  EXPECT_FALSE(ask(QContainer()));
  EXPECT_EQ(title, "Check In 0 Files");
  // Text is typed before Escape, to show that a comment already entered is dropped and does not
  // reach the string.
  user.Types(u"Not this").Presses(Key::kEscape);
  EXPECT_FALSE(ask(AssetsOf({"Spring/Lake.jpg", "Spring/Meadow.jpg"})));
  EXPECT_STREQ(comment.GetString(), "Just the lake");
  // Declining is told by the false return value alone; the status that went through all the calls
  // holds no error.
  EXPECT_TRUE(status.IsSuccess());
}

TEST_F(UILayerProjectsTest, TheCoreChecksInWithTheCommentThatTheUserGives) {
  const QNode blossom = Node("Spring/Blossom.jpg");
  // The UI calls take a container of nodes besides the node they are called on, so Blossom.jpg is
  // passed both ways.
  const auto files = [&](std::initializer_list<std::string> paths) {
    QTypedContainer<QNode> nodes;
    for (const std::string& path : paths) nodes.Add(Node(path));
    return nodes;
  };
  ASSERT_TRUE(
      blossom.MarkInUseUI(files({"Spring/Blossom.jpg"}), nullptr, QFlags::New()).IsSuccess());
  // The working copy is set to version 2 with local changes, which gives the check-in something to
  // send. The project is at version 2 as well, so a successful check-in makes version 3.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(),
                                               2, true));
  // Declined, nothing is checked in.
  user.Presses(Key::kEscape);
  const QStatus declined = blossom.CheckInUI(files({"Spring/Blossom.jpg"}), nullptr, QFlags::New());
  // The layer's false for a declined comment comes out of the core as the cancelled status, and
  // the version number stays at 2.
  EXPECT_EQ(declined.GetStatusCode(), kQStatusCodeCancelled);
  EXPECT_EQ(As<QFile>("Spring/Blossom.jpg").GetVersionNumber(3), 2);

  std::string title;
  user.Does([&] { title = Title(); });
  user.Types(u"Pinker blossom").Presses(Key::kReturn);
  EXPECT_TRUE(blossom.CheckInUI(files({"Spring/Blossom.jpg"}), nullptr, QFlags::New()).IsSuccess());
  EXPECT_EQ(title, "Check In \u201cBlossom.jpg\u201d");
  const QFile file = As<QFile>("Spring/Blossom.jpg");
  EXPECT_EQ(file.GetVersionNumber(3), 3);
  // The comment is read back from the new version in the core, which shows that the text typed
  // into the layer's dialog went the whole way.
  EXPECT_EQ(test::TextOf(CoreObjectCast<QVersion>(file).GetComment()), "Pinker blossom");
}

// Lake.jpg is older here than in the project, and Blossom.jpg is Ann's, changed here.
TEST_F(UILayerProjectsTest, SynchronisingAnswersFalseOnlyForADeclinedCommentAndReportsFailures) {
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Lake.jpg").c_str(), 1, false));
  // The lock belongs to the user who is logged in here, so the changed file can be checked in, and
  // that is what brings up the question for a comment.
  ASSERT_TRUE(
      standins::SetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(),
                                               2, true));
  // The result has two parts that callers must both look at: the bool, which is false for a
  // declined comment, and the status, which carries a failure even when the bool is true.
  const auto sync = [&](std::initializer_list<std::string> paths, const QStatus& status) {
    QContainer urls;
    for (const std::string& path : paths) {
      urls.Add(QURL::NewURL(GlobalSession(), QString::NewString(URLOf(path).c_str())));
    }
    return layer().SynchronizeAssets(urls.GetHandle(), nullptr, nullptr, status.GetHandle());
  };
  const QStatus downloaded = QStatus::New();
  // No step is queued for the user, because downloading a newer version asks for no comment.
  EXPECT_TRUE(sync({"Spring/Lake.jpg"}, downloaded));
  EXPECT_TRUE(downloaded.IsSuccess());

  const QStatus declined = QStatus::New();
  user.Presses(Key::kEscape);
  EXPECT_FALSE(sync({"Spring/Blossom.jpg"}, declined));
  EXPECT_TRUE(declined.IsSuccess());

  // A failure of the core is shown, and then reported in the status.
  standins::FailNthCallOf("QProjectInterface.Preflight", 1, kQStatusCodePermissionDenied, 0);
  // Queued before the call, which shows the failure and waits for this click. The declined run
  // above checked nothing in, so Blossom.jpg is still locked and changed and can serve again.
  user.Clicks(test::OnLabel(u"OK"));
  const QStatus refused = QStatus::New();
  EXPECT_TRUE(sync({"Spring/Blossom.jpg"}, refused));
  EXPECT_EQ(refused.GetStatusCode(), kQStatusCodePermissionDenied);

  // One that breaks off inside the run has a failure of its own.
  user.Does([] { throw std::runtime_error("stopped"); });
  const QStatus interrupted = QStatus::New();
  // An exception in the run is answered like a failure, with true and an error in the status, so
  // that it is not taken for a declined comment.
  EXPECT_TRUE(sync({"Spring/Blossom.jpg"}, interrupted));
  EXPECT_TRUE(interrupted.IsError());
  EXPECT_EQ(platform::FrontNonFloatingWindow(), nullptr);
}

// What the core synchronises for its own user goes through the layer. Lake.jpg is a version behind,
// Meadow.jpg is open in another application, Orchard.jpg changed here while Ben has it, and
// Harvest.jpg changed on both sides and is saved as a new file beside itself.
TEST_F(UILayerProjectsTest, TheCoreSynchronisesThroughTheLayerAndTellsWhatBecameOfEachFile) {
  QCSession* session = core.session();
  StandInEnableVersioning(session, 1);
  ASSERT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(session, URLOf("Spring/Orchard.jpg").c_str(), 1, true));
  // Declared under a product other than the test's own, which makes the core leave the file as it
  // is and say so in the report.
  standins::DeclareOpenFileForTests(WorkingCopyOf("Spring/Meadow.jpg").c_str(), "com.example.paint",
                                    "Paint", false);
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(session, URLOf("Autumn/Harvest.jpg").c_str(), 1, true));
  // The working copy was set to version 1 with changes just above. Adding version 2 by another
  // user makes the file differ on both sides, which leads to the question answered with Save As
  // New.
  ASSERT_EQ(standins::AddVersionForTests(session, URLOf("Autumn/Harvest.jpg").c_str(), "ben",
                                         "ben's", "Brighter"),
            2);
  user.Clicks(test::OnLabel(u"Save As New"));
  // Command-A selects the name already in the field, so that the typed name replaces it instead of
  // being added to it.
  user.Presses(u'a', platform::kCmdKey).Types(u"Harvest mine.jpg").Presses(Key::kReturn);
  const std::vector<std::string> paths = {
      WorkingCopyOf("Spring/Lake.jpg"), WorkingCopyOf("Spring/Meadow.jpg"),
      WorkingCopyOf("Spring/Orchard.jpg"), WorkingCopyOf("Autumn/Harvest.jpg")};
  // Holds pointers into the strings of paths, so paths has to outlive it and stay unchanged until
  // the last call that uses them.
  std::vector<const char*> texts;
  for (const std::string& path : paths) texts.push_back(path.c_str());
  char report[512] = "old";
  standins::StartCallLog();
  // The return value is 1 when the run went through, even if files were left as they are. The
  // tests here also see 0 for a declined comment and -1 for a failure, an unknown path or a null
  // session.
  EXPECT_EQ(StandInSynchronize(session, nullptr, texts.data(), texts.size(), report, sizeof report),
            1);
  const std::vector<std::string> log = standins::TakeCallLog();
  standins::ForgetOpenFilesForTests();
  // The lines follow the order of the paths given. The conflicting file gets a line of its own,
  // and the new file saved beside it adds a fifth line for four paths.
  EXPECT_STREQ(report,
               "Spring/Lake.jpg: downloaded version 2\n"
               "Spring/Meadow.jpg: open in another application, left as it is\n"
               "Spring/Orchard.jpg: in use by Ben Okafor, left as it is\n"
               "Autumn/Harvest.jpg: left as it is\n"
               "Autumn/Harvest mine.jpg: saved as a new file, uploaded as version 1\n");
  EXPECT_THAT(log, testing::Contains("QProjectInterface.Preflight"));
  EXPECT_THAT(standins::GetVersionsForTests(session, URLOf("Autumn/Harvest mine.jpg").c_str()),
              testing::ElementsAre(1));

  // A report too small is cut short; a path outside the Workspaces is named, and nothing runs.
  EXPECT_EQ(StandInSynchronize(session, nullptr, texts.data(), 1, report, 9), 1);
  EXPECT_STREQ(report, "Spring/L");
  const char* outside[] = {"/nowhere/else.jpg"};
  EXPECT_EQ(StandInSynchronize(session, nullptr, outside, 1, report, sizeof report), -1);
  EXPECT_STREQ(report, "/nowhere/else.jpg: not a working copy of a Workspace's file or folder\n");
  EXPECT_EQ(StandInSynchronize(nullptr, nullptr, outside, 1, report, sizeof report), -1);
}

// Blossom.jpg is Ann's, changed here: the core's synchronisation asks for its comment.
TEST_F(UILayerProjectsTest, TheCoresSynchronisationIsCancelledByADeclinedCommentAndFailsAsTheCore) {
  ASSERT_TRUE(
      standins::SetLockForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ann"));
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(),
                                               2, true));
  const QNode blossom = Node("Spring/Blossom.jpg");
  std::string title;
  user.Does([&] { title = Title(); }).Presses(Key::kEscape);
  EXPECT_EQ(blossom.SyncUI(QContainer(), nullptr, QFlags::New()).GetStatusCode(),
            kQStatusCodeCancelled);
  EXPECT_EQ(title, "Check In \u201cBlossom.jpg\u201d");
  // The version number has not moved, so declining stopped the check-in before it reached the
  // project.
  EXPECT_EQ(As<QFile>("Spring/Blossom.jpg").GetVersionNumber(3), 2);

  const std::string path = WorkingCopyOf("Spring/Blossom.jpg");
  const char* paths[] = {path.c_str()};
  char report[256];
  user.Presses(Key::kEscape);
  EXPECT_EQ(StandInSynchronize(core.session(), nullptr, paths, 1, report, sizeof report), 0);
  EXPECT_STREQ(report, "Spring/Blossom.jpg: not checked in\n");

  // The failure is shown, and then answered.
  standins::FailNthCallOf("QProjectInterface.CheckIn", 1, kQStatusCodePermissionDenied, 0);
  user.Types(u"Pinker").Presses(Key::kReturn);
  user.Clicks(test::OnLabel(u"OK"));
  const QStatus refused = blossom.SyncUI(QContainer(), nullptr, QFlags::New());
  EXPECT_EQ(refused.GetStatusCode(), kQStatusCodePermissionDenied);
  // Set again because the failure above was used up by the first run.
  standins::FailNthCallOf("QProjectInterface.CheckIn", 1, kQStatusCodePermissionDenied, 0);
  user.Types(u"Pinker").Presses(Key::kReturn);
  user.Clicks(test::OnLabel(u"OK"));
  EXPECT_EQ(StandInSynchronize(core.session(), nullptr, paths, 1, report, sizeof report), -1);
  // The report reads the same as after a declined comment. The return value is what separates the
  // two: 0 there, -1 here.
  EXPECT_STREQ(report, "Spring/Blossom.jpg: not checked in\n");

  user.Types(u"Pinker").Presses(Key::kReturn);
  // With no failure set, the same steps succeed. The two refused runs therefore left the file
  // changed and locked, ready for another try.
  EXPECT_TRUE(blossom.SyncUI(QContainer(), nullptr, QFlags::New()).IsSuccess());
  EXPECT_EQ(As<QFile>("Spring/Blossom.jpg").GetVersionNumber(3), 3);
}

TEST_F(UILayerProjectsTest, AStatusThatShowingUsesUpIsStillRecorded) {
  QStatus multi = QStatus::New();
  const QStatus item =
      QInternal::StatusNew(kQSeverityError, QString::NewString("Test"),
                           kQStatusCodePermissionDenied, 0, QString::New(), QString::New());
  QInternal::StatusAddSubStatus(multi, item);
  // The rest of the test is about a status with others inside it, so it stops here if adding the
  // item did not make one.
  ASSERT_TRUE(multi.IsMultiStatus());
  const ResourceScope resources(nullptr);
  // The recorder has to exist before the error is shown, because showing takes the status out of
  // the last error.
  const TakenStatusRecorder recorder;
  SetLastErrorFromStatus(multi);
  user.Clicks(test::OnLabel(u"OK"));
  CUIQUtilities::ShowLastError(u"", u"", nullptr);
  // Nothing is left to take once the message has been shown, so the recorder is the one place here
  // where the status can still be found.
  EXPECT_FALSE(TakeLastErrorStatus());
  ASSERT_TRUE(recorder.GetTaken());
  EXPECT_TRUE(recorder.GetTaken()->IsMultiStatus());
}

}  // namespace
