// The project and Workspace dialogs as the core and the project browser run them: new projects,
// connecting by an address, and the properties of projects and Workspaces.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "platform/system/Resources.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "standins/TestAids.h"
#include "support/client/CoreNodes.h"
#include "support/client/SampleStudio.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "support/framework/ModuleScan.h"

namespace test {
namespace {

using Handler = CUIProjectDialogMessageHandler;
using ostrel::q::CoreObjectCast;
using ostrel::q::QContainer;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QServer;
using ostrel::q::QTypedContainer;
using platform::display::Key;
using String = ostrel::ktl::gen::String<char16_t>;

// The sample Workspace on this computer, shown in the dialogs as "My Computer".
constexpr const char* kLocal = "http://localhost:3703/";

// The user's steps are queued before the call that puts up the dialog, and are played while that
// call blocks. Steps capture the test's variables by reference, so these must live until the call
// returns, and they hold what was seen on screen once it has.
class ProjectDialogsTest : public FrameworkTest {
 protected:
  // The Workspaces are looked up after the sample has been loaded, since the session can find them
  // only then. EXPECT is used because a fatal assertion cannot return from a constructor.
  ProjectDialogsTest() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
    studio = Server(kStudio);
    local = Server(kLocal);
  }
  // Failures that a test has armed are cleared here too, so that they do not reach the next one.
  ~ProjectDialogsTest() override { standins::ResetTestAids(); }

  static QServer Server(const char* url) {
    return ostrel::q::GlobalSession().FindServer(Text(url), Text(Handler::kProviderType));
  }
  static QProject ProjectNamed(const QServer& server, const std::string& name) {
    return CoreObjectCast<QProject>(ChildNamed(CoreObjectCast<QNode>(server), name, {1}));
  }
  static bool IsVisited(const QServer& server) {
    QContainer visited;
    ostrel::q::GlobalSession().ExploreServers(visited, ostrel::q::QFlags::New());
    return visited.Contains(server);
  }
  // A failed ASSERT leaves this helper and not the test that called it, so the address is added to
  // the message to show which Workspace was at fault.
  void AddWorkspace(const standins::WorkspaceForTests& workspace) {
    ASSERT_TRUE(standins::AddWorkspaceForTests(core.session(), workspace)) << workspace.address;
  }

  // What the dialog that is up shows, read in a step of the user.
  static Handler& ShownDialog() {
    Handler* found = nullptr;
    for (SCLButton* button : ModalViews<SCLButton>()) {
      if (button->GetCommand() == kCommandOK) found = SCLCast<Handler>(button->GetTarget());
    }
    // The exception travels out of the step and through the dialog's call, so a test that meets
    // the wrong window ends instead of waiting for an answer.
    if (!found) throw std::logic_error("no project dialog is up");
    return *found;
  }
  static std::string Title() { return ModalWindow().GetTitle().ToUTF8(); }
  // "(none)" keeps a missing field apart from an empty one: the connect dialog opened without
  // reconnecting must have its address field, with nothing in it.
  static std::string FieldText(SCLControl* control) {
    return control ? control->GetTitle().ToUTF8() : "(none)";
  }
  // The message of the alert that is up, then Return to take it away.
  void ReadsAlert(std::vector<std::string>& texts) {
    user.Does([&texts] {
          // The alert is one of the platform's own dialogs, so it is reached through the front
          // window and not through the modal views that ShownDialog searches.
          const platform::DialogRef alert =
              platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
          texts.push_back(
              SCLWString(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage))
                  .ToUTF8());
        })
        .Presses(Key::kReturn);
  }

  AlertDataInternal alerts{nullptr};
  QServer studio;
  QServer local;
};

// Keeps the container's order, which is what the sorting test compares.
std::vector<std::string> NamesOf(const QContainer& servers) {
  std::vector<std::string> names;
  for (const QServer& server : QTypedContainer<QServer>(servers.GetHandle())) {
    names.push_back(TextOf(server.GetName()));
  }
  return names;
}

// Upper-casing matters in these names: by plain character codes "Design Studio" would come before
// "aardvark", and "My Computer" before "beta". As AARDVARK, BETA, DESIGN STUDIO and MY COMPUTER
// they fall the other way round.
TEST_F(ProjectDialogsTest, WorkspacesAreListedLocalFirstThenByUpperCasedName) {
  AddWorkspace({.address = "http://beta.local:3703/", .name = "beta", .is_local = true});
  AddWorkspace({.address = "http://alpha.local:3703/", .name = "Alpha", .is_local = true});
  AddWorkspace({.address = "http://aardvark.example:3703/", .name = "aardvark"});
  // The same three Workspaces in three orders, then five at once: the result must not depend on
  // the order in which they are found. aardvark sorts first by name, yet stands after the local
  // ones.
  const std::vector<std::vector<const char*>> orders = {
      {"http://beta.local:3703/", "http://alpha.local:3703/", "http://aardvark.example:3703/"},
      {"http://aardvark.example:3703/", "http://beta.local:3703/", "http://alpha.local:3703/"},
      {"http://alpha.local:3703/", "http://aardvark.example:3703/", "http://beta.local:3703/"},
      {kStudio, "http://aardvark.example:3703/", kLocal, "http://beta.local:3703/",
       "http://alpha.local:3703/"},
  };
  for (const auto& order : orders) {
    QContainer servers;
    // Each insertion relies on the container being sorted already, which holds because it starts
    // empty and is filled by this function alone.
    for (const char* url : order) AlertDataInternal::InsertServerSorted(servers, Server(url));
    const std::vector<std::string> expected =
        order.size() == 3
            ? std::vector<std::string>{"Alpha", "beta", "aardvark"}
            : std::vector<std::string>{"Alpha", "beta", "My Computer", "aardvark", "Design Studio"};
    EXPECT_EQ(NamesOf(servers), expected) << order.front();
  }
}

TEST_F(ProjectDialogsTest, TheNewProjectPopupListsTheOnlineWorkspacesAndACancelWritesNothing) {
  // Nothing announces itself, so every Workspace that the session knows is asked.
  AddWorkspace({.address = kStudio, .name = "Design Studio", .origin = 1});
  AddWorkspace({.address = "http://beta.local:3703/", .name = "beta", .is_local = true});
  // Known to the session but offline, so it must be missing from the popup's items.
  AddWorkspace({.address = "http://gone.example:3703/", .name = "Gone", .online = false});
  std::vector<std::string> items;
  std::string title;
  // Starts at a value that is no item's index, so a step that did not run cannot pass for a
  // selection.
  int32_t selected = -1;
  // Everything is read while the dialog is up, and the Escape queued after it then closes the
  // dialog.
  user.Does([&] {
    SCLPopup& popup = *ShownDialog().GetServerPopup();
    for (int32_t i = 0; i < popup.CountItems(); ++i) items.push_back(popup.GetItemText(i).ToUTF8());
    selected = popup.GetSelectedIndex();
    title = Title();
  });
  user.Presses(Key::kEscape);
  QServer chosen;
  QProject project;
  EXPECT_EQ(alerts.NewProject(studio, chosen, project), AlertDataInternal::kProjectDialogCancelled);
  EXPECT_THAT(items, testing::ElementsAre("beta - (My Computer)", "My Computer - (My Computer)",
                                          "Design Studio"));
  // The studio was passed as the preferred Workspace and is third in the list, after beta and My
  // Computer, hence index 2.
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(title, "New Project");
  // Both results must still be empty after a cancel, so that a caller cannot take them for a
  // choice.
  EXPECT_FALSE(chosen);
  EXPECT_FALSE(project);
}

TEST_F(ProjectDialogsTest, ANewProjectIsCreatedOnTheChosenWorkspace) {
  // Without a preferred Workspace the first is chosen: the only one that announces itself.
  user.Does([&] { EXPECT_EQ(ShownDialog().GetServerPopup()->GetSelectedIndex(), 0); });
  user.Types(u"Flyer").Presses(Key::kReturn);
  QServer chosen;
  QProject project;
  // An empty server stands for no preference. The Workspace used comes back in chosen, and the new
  // project in project.
  EXPECT_EQ(alerts.NewProject(QServer(), chosen, project), AlertDataInternal::kProjectDialogDone);
  EXPECT_EQ(chosen, studio);
  ASSERT_TRUE(project);
  EXPECT_EQ(TextOf(project.GetName()), "Flyer");
  EXPECT_TRUE(ProjectNamed(studio, "Flyer"));
}

TEST_F(ProjectDialogsTest, WithNoWorkspaceOnlineNoDialogIsShownAndTheUserIsTold) {
  // Both Workspaces of the sample are put offline, which leaves the dialog nothing to offer.
  for (const char* url : {kStudio, kLocal}) {
    AddWorkspace({.address = url, .name = "Off", .online = false});
  }
  std::string shown;
  // The window that comes up is the message to the user. Its title is noted to show that it is not
  // the New Project dialog, and Return takes it away.
  user.Does([&] { shown = Title(); }).Presses(Key::kReturn);
  QServer chosen;
  QProject project;
  EXPECT_EQ(alerts.NewProject(studio, chosen, project),
            AlertDataInternal::kProjectDialogNoWorkspace);
  EXPECT_NE(shown, "New Project");
  // The reason is also left as the component's specific error, beside the status that the call
  // returns.
  EXPECT_EQ(GetComponentSpecificError(), -6658);
}

TEST_F(ProjectDialogsTest, ATypedAddressGetsThePortAndTheWorkspaceIsVisited) {
  AddWorkspace({.address = "http://192.168.4.20:3703/", .name = "Basement", .visited = false});
  AddWorkspace({.address = "http://archive.example:8080", .name = "Archive", .visited = false});
  // The studio was visited from the start, so it is forgotten here for the first case to prove
  // anything. The other two Workspaces are added unvisited.
  ASSERT_TRUE(ostrel::q::GlobalSession().UnvisitServer(studio).IsSuccess());
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"studio.example", kStudio},
      {u"http://studio.example", kStudio},
      {u"192.168.4.20", "http://192.168.4.20:3703/"},
      {u"archive.example:8080", "http://archive.example:8080/"},
  };
  for (const auto& [typed, url] : cases) {
    std::string title;
    // Starts as true, so that the check below fails unless the step has really seen the button
    // dimmed.
    bool ok_enabled = true;
    // Read before the typing: with an empty address OK must be dimmed, and it has to become
    // enabled by the typing for Return to confirm.
    user.Does([&] {
      title = Title();
      ok_enabled = ShownDialog().GetOKButton()->IsEnabled();
    });
    user.Types(typed).Presses(Key::kReturn);
    QServer server;
    EXPECT_EQ(alerts.ConnectToServer(server, false, nullptr), AlertDataInternal::kProjectDialogDone)
        << url;
    ASSERT_TRUE(server) << url;
    EXPECT_EQ(TextOf(server.GetServerURL()), url);
    EXPECT_TRUE(IsVisited(server)) << url;
    EXPECT_EQ(title, "Connect To");
    EXPECT_FALSE(ok_enabled);
  }
}

TEST_F(ProjectDialogsTest, AnAddressThatAnswersNothingShowsTheAlertOnce) {
  std::vector<std::string> texts;
  // Two Returns are played in all: this one confirms the address, and the one inside ReadsAlert
  // answers the alert.
  user.Types(u"studio.example:4000").Presses(Key::kReturn);
  ReadsAlert(texts);
  QServer server;
  EXPECT_EQ(alerts.ConnectToServer(server, false, nullptr),
            AlertDataInternal::kProjectDialogCoreRefused);
  EXPECT_THAT(texts, testing::ElementsAre(
                         "Could not contact the Tessary Workspace on the computer at the URL "
                         "provided. Please check the URL and try again."));
  EXPECT_FALSE(server);
  // A cancel is the user's own, and shows nothing.
  user.Presses(Key::kEscape);
  EXPECT_EQ(alerts.ConnectToServer(server, false, nullptr),
            AlertDataInternal::kProjectDialogCancelled);
}

TEST_F(ProjectDialogsTest, AReconnectShowsTheAddressWithoutItsSchemeAndMayConfirmAtOnce) {
  std::string title, field;
  bool ok_enabled = false;
  user.Does([&] {
    title = Title();
    field = FieldText(ShownDialog().GetAddressField());
    ok_enabled = ShownDialog().GetOKButton()->IsEnabled();
  });
  user.Presses(Key::kReturn);
  // Passed by its address, so it has to outlive both calls below.
  const String given(u"http://studio.example:3703/");
  QServer server;
  EXPECT_EQ(alerts.ConnectToServer(server, true, &given), AlertDataInternal::kProjectDialogDone);
  EXPECT_EQ(title, "Reconnect To");
  EXPECT_EQ(field, "studio.example:3703/");
  EXPECT_TRUE(ok_enabled);
  EXPECT_EQ(server, studio);
  // Without reconnecting the address is not shown.
  user.Does([&] { field = FieldText(ShownDialog().GetAddressField()); }).Presses(Key::kEscape);
  EXPECT_EQ(alerts.ConnectToServer(server, false, &given),
            AlertDataInternal::kProjectDialogCancelled);
  EXPECT_EQ(field, "");
}

// Archive starts unshared, which is asserted first, so that the shared state at the end comes from
// the dialog.
TEST_F(ProjectDialogsTest, ProjectPropertiesShowTheProjectAndSaveItsDescriptionAndSharing) {
  const QProject archive = ProjectNamed(local, "Archive");
  ASSERT_TRUE(archive);
  ASSERT_FALSE(archive.IsShared());
  std::string title, name, server, ok;
  user.Does([&] {
    Handler& dialog = ShownDialog();
    title = Title();
    name = FieldText(dialog.GetNameField());
    server = dialog.GetServerNameText()->GetText().ToUTF8();
    ok = dialog.GetOKButton()->GetText().ToUTF8();
    EXPECT_EQ(dialog.GetKind(), Handler::kKindLocal);
    // The description and the box are set directly on the controls, without keys, so this does not
    // depend on the tab order.
    dialog.GetUserInfoView()->SetText(u"Scans of the first catalogues");
    dialog.GetSharedBox()->SetSelected(true);
  });
  user.Presses(Key::kReturn);
  // Return saves: the project is changed by this call, and the checks on it below have to come
  // after it.
  EXPECT_EQ(alerts.EditProjectProperties(archive), AlertDataInternal::kProjectDialogDone);
  EXPECT_EQ(title, "Edit Properties of Project \u201cArchive\u201d");
  EXPECT_EQ(name, "Archive");
  EXPECT_EQ(server, "My Computer - (My Computer)");
  EXPECT_EQ(ok, "Save");
  EXPECT_EQ(TextOf(archive.GetUserinfo()), "Scans of the first catalogues");
  EXPECT_TRUE(archive.IsShared());
  // An empty project is answered with its own status. No step is queued for this call, since there
  // is no dialog to answer.
  EXPECT_EQ(alerts.EditProjectProperties(QProject()), AlertDataInternal::kProjectDialogMissing);
}

// A description that the core could not hand over shows empty: saving the other properties keeps
// the project's own, and one that the user types replaces it. One that the core cannot take keeps
// the old one, and the failure is shown.
TEST_F(ProjectDialogsTest, ADescriptionNotReadOrNotTakenIsNotEmptiedUnseen) {
  const QProject archive = ProjectNamed(local, "Archive");
  ASSERT_TRUE(archive);
  struct Case {
    const char* failing;
    // Tells when the failure is armed: false means before the dialog opens, so that reading the
    // description fails; true means from a step while it is up, so that saving fails.
    bool on_save;
    // Null leaves the description's view untouched, which is how the first case tests that an
    // unread text is not saved as an empty one.
    const char16_t* typed;
    const char* kept;
  };
  // In the first case the view shows empty, nothing is typed, and "Scans" is kept. In the second
  // the typed text replaces it. In the third the text cannot be handed to the core, so "Scans"
  // stays.
  const Case cases[] = {
      {"QProjectInterface.GetUserinfo", false, nullptr, "Scans"},
      {"QProjectInterface.GetUserinfo", false, u"Scans of the first catalogues",
       "Scans of the first catalogues"},
      {"QStringInterface.NewUniString", true, u"Lost words", "Scans"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.failing) + (each.typed ? " typed" : ""));
    // Each round starts from the same description, whatever the one before it left in the project.
    ASSERT_TRUE(archive.SetUserinfo(Text("Scans")).IsSuccess());
    if (!each.on_save)
      standins::FailNthCallOf(each.failing, 1, ostrel::q::kQStatusCodeNonSpecific, 0);
    std::string shown;
    user.Does([&] {
      // Read before the view is changed, as this is what the user is shown on opening.
      shown = ShownDialog().GetUserInfoView()->GetAllText().ToUTF8();
      if (each.typed) ShownDialog().GetUserInfoView()->SetText(each.typed);
      // Armed as the last thing in the step, so that the first call to fail is one made by the
      // save and not one made while the dialog was being filled.
      if (each.on_save)
        standins::FailNthCallOf(each.failing, 1, ostrel::q::kQStatusCodeNonSpecific, 0);
    });
    user.Presses(Key::kReturn);
    // A failed save puts up an alert, whose OK must be clicked for the call to return. The failed
    // read shows none, so no click is queued for it.
    if (each.on_save) user.Clicks(OnLabel(u"OK"));
    alerts.EditProjectProperties(archive);
    // Proves that the armed failure was really met; without this the case could pass with nothing
    // having failed.
    EXPECT_EQ(standins::GetFailedCall(), each.failing);
    EXPECT_EQ(shown, each.on_save ? "Scans" : "");
    // The failure was set for one call, which has been used up by now, so this read reaches the
    // project itself.
    EXPECT_EQ(TextOf(archive.GetUserinfo()), each.kept);
    // Cleared inside the loop, because the next round begins by setting the description again and
    // must not run into this round's failure.
    standins::ResetTestAids();
  }
}

// Archive's properties show where its working copy lies. A project without one on this computer
// has no folder to show, and Show is dimmed, with nothing to reveal.
TEST_F(ProjectDialogsTest, ShowRevealsOnlyAWorkingCopyThatIsThere) {
  const QProject archive = ProjectNamed(local, "Archive");
  ASSERT_TRUE(archive);
  user.Does([&] {
    Handler& dialog = ShownDialog();
    EXPECT_THAT(dialog.GetLocalPathText()->GetText().ToUTF8(),
                testing::EndsWith("/Workspaces/My Computer/Archive/"));
    SCLButton* show = nullptr;
    // The Show button is found by its command, so its label and place in the dialog may change
    // freely.
    for (SCLButton* button : ModalViews<SCLButton>()) {
      if (button->GetCommand() == kCommandShowLocalFolder) show = button;
    }
    // A failed ASSERT leaves this step and not the test. The Escape queued after it still closes
    // the dialog.
    ASSERT_NE(show, nullptr);
    // The same query is put twice: it is accepted while there is a folder to show and refused once
    // the path is empty.
    SCLControlMsg query(SCLSender(), kCommandShowLocalFolder, true);
    EXPECT_TRUE(show->IsEnabled());
    EXPECT_TRUE(dialog.HandleCommand(query));
    // Emptying the path stands in for a project without a working copy. The button must follow at
    // once, while the dialog is still up.
    dialog.SetLocalPath(Handler::String(u""));
    EXPECT_FALSE(show->IsEnabled());
    EXPECT_FALSE(dialog.HandleCommand(query));
  });
  user.Presses(Key::kEscape);
  EXPECT_EQ(alerts.EditProjectProperties(archive), AlertDataInternal::kProjectDialogCancelled);
}

TEST_F(ProjectDialogsTest, TheKindOfAProjectsWorkspaceFollowsItsProviderAndOrigin) {
  struct Case {
    standins::WorkspaceForTests workspace;
    int32_t kind;
  };
  // With the usual provider the origin decides: 1 gives remote and 0 gives other. The third case
  // has origin 1 as well, yet is local, so the provider is weighed before the origin.
  const Case cases[] = {
      {{.address = "http://announced.example:3703/", .name = "Announced", .origin = 1},
       Handler::kKindRemote},
      {{.address = "http://typed.example:3703/", .name = "Typed", .origin = 0},
       Handler::kKindOther},
      // A server of another kind is treated as one of this computer's.
      {{.address = "http://other.example:3703/", .name = "Other", .provider = "XY10", .origin = 1},
       Handler::kKindLocal},
  };
  for (const Case& each : cases) {
    AddWorkspace(each.workspace);
    const QServer server = Server(each.workspace.address.c_str());
    QProject project;
    // The dialog is opened on a project, so each Workspace needs one of its own for its kind to be
    // seen.
    ASSERT_TRUE(server.CreateProject(Text("Board"), Text(""), ostrel::q::QFlags::New(), project)
                    .IsSuccess());
    int32_t kind = 0;
    user.Does([&] { kind = ShownDialog().GetKind(); }).Presses(Key::kEscape);
    EXPECT_EQ(alerts.EditProjectProperties(project), AlertDataInternal::kProjectDialogCancelled);
    EXPECT_EQ(kind, each.kind) << each.workspace.name;
  }
}

TEST_F(ProjectDialogsTest, AWorkspaceWhoseAddressChangesIsForgottenForTheNewOne) {
  AddWorkspace({.address = "http://old.example:3703/", .name = "Print Room", .guid = "6a1f"});
  AddWorkspace({.address = "http://new.example:3703/",
                .name = "Print Room",
                .guid = "6a1f",
                .visited = false});
  // Both are looked up before the dialog runs, and the same two objects are asked about
  // afterwards.
  const QServer old_place = Server("http://old.example:3703/");
  const QServer new_place = Server("http://new.example:3703/");
  std::string title, field, ok, second;
  user.Does([&] {
    Handler& dialog = ShownDialog();
    title = Title();
    field = FieldText(dialog.GetAddressField());
    ok = dialog.GetOKButton()->GetText().ToUTF8();
    second = dialog.GetSecondButton()->GetText().ToUTF8();
    dialog.GetAddressField()->SetTitle(u"new.example");
  });
  user.Presses(Key::kReturn);
  EXPECT_EQ(alerts.EditServerProperties(old_place), AlertDataInternal::kProjectDialogDone);
  EXPECT_EQ(title, "Edit Properties of Workspace \u201cPrint Room\u201d");
  EXPECT_EQ(field, "old.example:3703/");
  EXPECT_EQ(ok, "Save");
  EXPECT_EQ(second, "Done");
  // Both halves matter: the old address is dropped from the visited Workspaces and the new one,
  // added as unvisited, takes its place.
  EXPECT_FALSE(IsVisited(old_place));
  EXPECT_TRUE(IsVisited(new_place));

  // Confirmed as it is, the Workspace is kept.
  user.Presses(Key::kReturn);
  // The address in the field is still the Workspace's own, so confirming it must not run the
  // exchange and forget the Workspace.
  EXPECT_EQ(alerts.EditServerProperties(new_place), AlertDataInternal::kProjectDialogDone);
  EXPECT_TRUE(IsVisited(new_place));
  user.Presses(Key::kEscape);
  EXPECT_EQ(alerts.EditServerProperties(new_place), AlertDataInternal::kProjectDialogCancelled);
}

// The dialog takes the local Workspace as kKindLocal and can be confirmed with Return, with
// nothing changed.
TEST_F(ProjectDialogsTest, ALocalWorkspacesPropertiesSayWhereItIs) {
  int32_t kind = 0;
  user.Does([&] { kind = ShownDialog().GetKind(); }).Presses(Key::kReturn);
  EXPECT_EQ(alerts.EditServerProperties(local), AlertDataInternal::kProjectDialogDone);
  EXPECT_EQ(kind, Handler::kKindLocal);
}

// Another bundle's "ProjectEdit", found before the framework's, whose main object is a plain
// window.
TEST_F(ProjectDialogsTest, ADamagedModuleIsShownOnceAndAnswered16004) {
  const auto window = MakeWindow();
  const auto module = SCLNew<SCLModule>();
  // The framework's module has this name too, and the name is what makes this one be found in its
  // place.
  module->SetInfo({.name = "ProjectEdit"});
  // A plain window has no project dialog handler behind it, so the module loads but cannot serve
  // as the dialog.
  module->SetMainObject(window.get());
  SCLStream descriptor;
  descriptor.OpenNew();
  // The number 1000 is used for the descriptor and again for both resources below, which ties the
  // module to the description of its objects.
  module->WriteDescriptor(descriptor, 1000);
  SCLBundleResources* other = SCLInitApplication(
      MakeBundle("Other", {{kModuleDescriptorType, 1000, std::string(descriptor.GetBytes())},
                           {kObjectDescriptionType, 1000, Describe(module.get(), {window.get()})}}),
      u"", u"");
  ASSERT_TRUE(other);
  // Needed after the bundle has been added: the modules are searched again, and the other bundle's
  // takes effect.
  test::RescanFrameworkModules();
  // The four ways into these dialogs, each wrapped to return its status. The wrappers hold their
  // own result variables, as this test looks at the status and the alert alone.
  const std::pair<std::function<int32_t()>, const char*> cases[] = {
      {[&] {
         QServer server;
         return alerts.ConnectToServer(server, false, nullptr);
       },
       "connect"},
      {[&] { return alerts.EditServerProperties(studio); }, "Workspace"},
      {[&] { return alerts.EditProjectProperties(ProjectNamed(local, "Archive")); }, "project"},
      {[&] {
         QServer chosen;
         QProject project;
         return alerts.NewProject(QServer(), chosen, project);
       },
       "new project"},
  };
  for (const auto& [run, what] : cases) {
    std::vector<std::string> shown;
    // The message is read and then answered by a click on OK. One text in the list means one alert
    // for each call, since a second would need another step.
    user.Does([&] { shown.push_back(ModalText(FourCC("PRIM"))); }).Clicks(OnLabel(u"OK"));
    EXPECT_EQ(run(), AlertDataInternal::kProjectDialogNotShown) << what;
    EXPECT_THAT(shown, testing::ElementsAre(testing::HasSubstr("An internal error has occurred.")))
        << what;
  }
  // Takes the damaged module's bundle out again, so that later tests find the framework's own.
  SCLShutdownApplication(other);
}

TEST_F(ProjectDialogsTest, AnExceptionInTheRunTakesTheDialogAway) {
  // Thrown from inside the dialog's run, while the window is up.
  user.Does([] { throw std::runtime_error("stopped"); });
  QServer server;
  EXPECT_THROW(alerts.ConnectToServer(server, false, nullptr), std::runtime_error);
  // The exception has passed through ConnectToServer to the test, and no window may be left behind
  // in front, which would stay modal with nobody to answer it.
  EXPECT_EQ(platform::FrontNonFloatingWindow(), nullptr);
}

}  // namespace
}  // namespace test
