// The project and Workspace dialog, loaded and filled as the dialog services do, and driven to
// its ends.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "entry/LastError.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQWindows.h"
#include "standins/TestAids.h"
#include "support/FakeFinder.h"
#include "support/TemporaryHome.h"
#include "support/client/CoreNodes.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/core/status_codes.h"

namespace test {
namespace {

using Handler = CUIProjectDialogMessageHandler;
using ostrel::q::CoreObjectCast;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QServer;
using ostrel::q::QString;
using platform::display::Key;

constexpr const char* kStudioURL = "http://studio.example:3703/";
constexpr const char* kLocalURL = "http://localhost:3703/";

// The lookup goes by address and provider type together, in the global session. It is of use only
// after the sample Workspace is in place, which is why the fixture calls it last.
QServer FindServer(const char* url) {
  return ostrel::q::GlobalSession().FindServer(Text(url), Text(Handler::kProviderType));
}

std::string Utf8(const SCLWString& text) { return text.ToUTF8(); }

class ProjectEditTest : public FrameworkTest {
 protected:
  // The order matters: the account for ann has to be added before she can log in, and the two
  // servers are looked up when the session is complete.
  ProjectEditTest() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudioURL, "ann", "secret", "Ann Lindqvist"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioURL, "ann", "secret"));
    local = FindServer(kLocalURL);
    studio = FindServer(kStudioURL);
  }
  // The destructor runs even when an ASSERT has left the test early, so the reset of the test aids
  // does not depend on how far a test came.
  ~ProjectEditTest() override { standins::ResetTestAids(); }

  // Loads the dialog afresh and makes its main object the current handler. A second call in the
  // same test replaces the module, so a dialog from an earlier call is not to be used after it.
  Handler& Load() {
    module = CommonUI_Private::LoadModule("ProjectEdit");
    handler = module ? SCLCast<Handler>(module->GetMainObject()) : nullptr;
    EXPECT_NE(handler, nullptr);
    return *handler;
  }

  // The new-project dialog, its popup listing the local Workspace first.
  Handler& LoadNewProject() {
    // The popup's items and the server list run in parallel: index 0 is the local Workspace, index
    // 1 the studio. The first remote index is 1 for that reason, and a change to the order of one
    // needs the same change in the others.
    Handler& dialog = Load();
    dialog.SetMode(Handler::kModeNewProject);
    ostrel::q::QContainer servers;
    servers.Add(local);
    servers.Add(studio);
    dialog.GetServerPopup()->AppendItem(u"My Computer - (My Computer)");
    dialog.GetServerPopup()->AppendItem(u"Design Studio");
    dialog.GetServerPopup()->SetSelectedIndex(0);
    dialog.SetServerList(servers);
    dialog.SetFirstRemoteIndex(1);
    // The name field is still empty, so OK starts out dimmed; typing a name is what enables it.
    dialog.GetOKButton()->SetEnabled(false);
    dialog.SetKind(Handler::kKindLocal);
    dialog.UpdateControls();
    return dialog;
  }

  // Fills the dialog from the project's present values, then sets the kind and lays out the
  // controls last. No local path is given here, so the local-folder row stays hidden until a test
  // calls SetLocalPath.
  Handler& LoadProjectProperties(const QProject& project, int32_t kind) {
    Handler& dialog = Load();
    dialog.SetMode(Handler::kModeProjectProperties);
    dialog.GetServerNameText()->SetText(SCLWString(TextOf(project.GetServer().GetName()).c_str()));
    dialog.SetEditedProject(project);
    dialog.GetNameField()->SetTitle(SCLWString(TextOf(project.GetName()).c_str()));
    dialog.GetUserInfoView()->SetText(SCLWString(TextOf(project.GetUserinfo()).c_str()));
    dialog.GetSharedBox()->SetSelected(project.IsShared());
    dialog.GetOKButton()->SetText(u"Save");
    dialog.SetKind(kind);
    dialog.UpdateControls();
    return dialog;
  }

  Handler& LoadServerProperties(const QServer& server, int32_t kind) {
    Handler& dialog = Load();
    dialog.SetMode(Handler::kModeServerProperties);
    const std::string address = TextOf(server.GetServerURL()).substr(7);
    dialog.SetKind(kind);
    dialog.SetServerAddress(SCLWString(address.c_str()));
    dialog.UpdateControls();
    // The GUID is what the dialog holds an address against: a Workspace that answers with another
    // GUID is not the one being edited.
    dialog.SetServerIdentity(SCLWString(TextOf(server.GetGUID()).c_str()));
    dialog.GetAddressField()->SetTitle(SCLWString(address.c_str()));
    dialog.GetOKButton()->SetText(u"Save");
    dialog.GetSecondButton()->SetText(u"Done");
    return dialog;
  }

  // Blocks until the dialog ends. The steps queued on user are played while it runs, so they have
  // to be queued before this call, and what they note down can be read only after it. The result
  // tells OK from cancel; whether the work itself succeeded is in GetResultCode.
  int32_t Run(SCLView* focus) {
    return CUIQUtilities::RunWindowAppModal(nullptr, handler->GetWindow(), focus);
  }

  // Searches the server's children by name and casts the find to a project. The result tests false
  // when there is no such project, so tests check it before they use it.
  static QProject ProjectNamed(const QServer& server, const std::string& name) {
    const QNode node = ChildNamed(CoreObjectCast<QNode>(server), name, {1});
    return CoreObjectCast<QProject>(node);
  }

  // The alert that is up, then Return to take it away.
  void ReadsAlert(std::string& text) {
    // Only queues the steps. The text is written through the caller's reference while Run plays
    // them, so the string must outlive Run and is still empty before it.
    user.Does([&] {
          // The alert is looked up when the step runs, since it does not exist yet when the step
          // is queued.
          const platform::DialogRef alert =
              platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
          text = SCLWString(platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage))
                     .ToUTF8();
        })
        .Presses(Key::kReturn);
  }

  void SavesPicture(const std::string& name) {
    // The name is captured by value: the step runs after this method has returned, when a string
    // built by the caller for the call is already gone.
    user.Does([this, name] {
      user.SavesPNG(std::filesystem::current_path() / name, ModalWindow().GetWindowRef());
    });
  }

  // Declared before the module, so it is constructed first and destroyed last, and the resource
  // scope is there for the module's whole life.
  const ResourceScope resources{nullptr};
  std::unique_ptr<SCLModule> module;
  // Borrowed from the module's main object and set anew by each Load; the fixture does not delete
  // it.
  Handler* handler = nullptr;
  QServer local;
  QServer studio;
};

// A null view counts as hidden, so the results of ButtonFor and TextReading can be passed straight
// in, found or not.
bool IsShown(SCLView* view) { return view && view->IsShown(); }

// Searches the whole view tree, hidden views included, and gives the first button with that
// command, or null. The cast is sound because the list is collected by class name.
SCLButton* ButtonFor(SCLWindow& window, OSType command) {
  SCLList buttons;
  window.GetRootView()->CollectViewsOfClass("SCLButton", buttons);
  for (int32_t i = 0; i < buttons.GetCount(); ++i) {
    auto* button = static_cast<SCLButton*>(buttons.GetItem(i));
    if (button->GetCommand() == command) return button;
  }
  return nullptr;
}

// Compares the whole text, so a label has to be given with its punctuation, such as the colon in
// "Local folder:". Null means that no static text reads so.
SCLControl* TextReading(SCLWindow& window, std::u16string_view text) {
  SCLList texts;
  window.GetRootView()->CollectViewsOfClass("SCLStaticText", texts);
  for (int32_t i = 0; i < texts.GetCount(); ++i) {
    auto* control = static_cast<SCLControl*>(texts.GetItem(i));
    if (control->GetText().View() == text) return control;
  }
  return nullptr;
}

// The middle of the button that sends the command.
Place OnButton(SCLWindow& window, OSType command) {
  // Gives back a function rather than a point, so the button is looked up and measured when the
  // function is called, after any layout in between. The window is held by reference and has to
  // outlive it.
  return [&window, command] {
    SCLButton* button = ButtonFor(window, command);
    if (!button) return platform::Point{};
    // Half the size is the middle in the button's own coordinates, which are then turned into
    // global ones: a button 80 by 20 is hit at 40, 10 from its corner.
    const SCLSize size = button->GetSize();
    return SCLPointToQDPoint(button->LocalToGlobal({size.width / 2, size.height / 2}));
  };
}

// Walks a table of modes and kinds, loading a fresh dialog for each row so that no state carries
// over from the row before.
TEST_F(ProjectEditTest, EachModeAndKindShowsItsOwnControls) {
  struct Case {
    int32_t mode;
    int32_t kind;
    // Popup, address, name, local folder, administration, "on this computer".
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {Handler::kModeNewProject, Handler::kKindLocal, {true, false, true, false, false, false}},
      {Handler::kModeNewProject, Handler::kKindRemote, {true, false, true, false, false, false}},
      {Handler::kModeConnect, Handler::kKindOther, {false, true, false, false, false, false}},
      {Handler::kModeProjectProperties,
       Handler::kKindLocal,
       {false, false, true, true, true, false}},
      {Handler::kModeProjectProperties,
       Handler::kKindRemote,
       {false, false, true, true, true, false}},
      {Handler::kModeServerProperties,
       Handler::kKindRemote,
       {false, true, false, false, true, false}},
      {Handler::kModeServerProperties,
       Handler::kKindOther,
       {false, true, false, false, true, false}},
      {Handler::kModeServerProperties,
       Handler::kKindLocal,
       {false, false, false, false, true, true}},
  };
  for (const Case& each : cases) {
    // Serves both as the label of a failed check and as part of the picture's file name, so the
    // pictures of different rows do not overwrite each other.
    const std::string what = std::to_string(each.mode) + "-" + std::to_string(each.kind);
    Handler& dialog = Load();
    SCLWindow& window = *dialog.GetWindow();
    // Taken before the mode is set, while no row has been closed up yet; the height after the
    // layout is measured against it.
    const float closed_height = window.GetFrame().height;
    EXPECT_FALSE(dialog.IsDisclosed());
    dialog.SetMode(each.mode);
    dialog.SetKind(each.kind);
    // Without a path the local-folder row would be hidden, and the table expects it in this mode.
    if (each.mode == Handler::kModeProjectProperties) {
      dialog.SetLocalPath(CUIProjectDialogMessageHandler::String(u"/home/ann/Tessary/Archive/"));
    }
    dialog.UpdateControls();
    // The order has to match that of the expected flags in Case, since the two vectors are
    // compared as wholes.
    const std::vector<bool> seen = {
        IsShown(dialog.GetServerPopup()),
        IsShown(dialog.GetAddressField()),
        IsShown(dialog.GetNameField()),
        IsShown(dialog.GetLocalPathText()),
        IsShown(ButtonFor(window, kCommandWorkspaceAdministration)),
        IsShown(TextReading(window, u"This Workspace is on this computer."))};
    EXPECT_EQ(seen, each.shown) << what;
    // OK says what it does where no service names it.
    if (each.mode == Handler::kModeNewProject) {
      EXPECT_EQ(Utf8(dialog.GetOKButton()->GetText()), "Create");
    }
    if (each.mode == Handler::kModeConnect) {
      EXPECT_EQ(Utf8(dialog.GetOKButton()->GetText()), "Connect");
    }
    if (each.mode == Handler::kModeServerProperties) {
      // The address of a Workspace that moved is typed anew; a local one has no OK.
      EXPECT_TRUE(dialog.GetAddressField()->IsEnabled()) << what;
      EXPECT_EQ(IsShown(dialog.GetOKButton()), each.kind != Handler::kKindLocal) << what;
    }
    if (each.mode == Handler::kModeNewProject || each.mode == Handler::kModeProjectProperties) {
      // A project elsewhere is always shared.
      EXPECT_EQ(dialog.GetSharedBox()->IsEnabled(), each.kind == Handler::kKindLocal) << what;
      // The selection is forced as well as locked: the test never selects the box, yet it has to
      // be on for a project that is not local.
      if (each.kind != Handler::kKindLocal) {
        EXPECT_TRUE(dialog.GetSharedBox()->IsSelected());
      }
    }
    // The window closes up around the rows that are hidden.
    EXPECT_LT(window.GetFrame().height, closed_height) << what;
    SavesPicture("project-edit-" + what + ".png");
    // Queued before Run, as the modal loop would otherwise have no step that ends it.
    user.Presses(Key::kEscape);
    EXPECT_EQ(Run(nullptr), kModalResultCancel) << what;
  }
}

TEST_F(ProjectEditTest, TheDisclosureOpensTheDescriptionAndSharingAndTheWindowGrows) {
  Handler& dialog = LoadNewProject();
  SCLWindow& window = *dialog.GetWindow();
  const float closed = window.GetFrame().height;
  // Either a hidden parent or a hidden view is enough for the description to count as closed.
  EXPECT_FALSE(IsShown(dialog.GetUserInfoView()->GetParent()) &&
               dialog.GetUserInfoView()->IsVisible());
  user.Clicks(OnLabel(u"Show description and sharing"));
  // These checks sit in a step because the click before them is played only inside Run; made
  // directly, they would still see the closed window.
  user.Does([&] {
    EXPECT_TRUE(dialog.IsDisclosed());
    EXPECT_TRUE(dialog.GetUserInfoView()->IsVisible());
    // The growth is exactly 100, and the second click has to bring back the very height from the
    // start, so an error that adds up over open and close is caught.
    EXPECT_EQ(window.GetFrame().height, closed + 100);
  });
  SavesPicture("project-edit-disclosed.png");
  user.Clicks(OnLabel(u"Show description and sharing"));
  user.Does([&] { EXPECT_EQ(window.GetFrame().height, closed); });
  user.Presses(Key::kEscape);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultCancel);
}

TEST_F(ProjectEditTest, ANewProjectOnTheStudioIsSharedAndATakenNameKeepsTheDialogOpen) {
  Handler& dialog = LoadNewProject();
  // The true flag makes the message a question: it asks whether OK could be carried out now,
  // without carrying it out.
  SCLControlMsg query(SCLSender(), kCommandOK, true);
  // With nothing typed there is nothing to confirm, and OK stays dimmed.
  EXPECT_FALSE(dialog.HandleCommand(query));
  std::vector<bool> ok_enabled;
  const auto note_ok = [&] { ok_enabled.push_back(dialog.GetOKButton()->IsEnabled()); };
  std::string alert;
  user.Does(note_ok);
  user.Does([&] {
    // The index alone is not enough here: the test also sends the command that tells the handler
    // of the choice. Index 1 is not below the first remote index, so the kind turns remote, and
    // with it the box is selected and locked.
    dialog.GetServerPopup()->SetSelectedIndex(1);
    SCLControlMsg chosen(SCLSender(dialog.GetServerPopup()), kCommandServerChosen);
    dialog.HandleCommand(chosen);
    EXPECT_EQ(dialog.GetKind(), Handler::kKindRemote);
    EXPECT_TRUE(dialog.GetSharedBox()->IsSelected());
    EXPECT_FALSE(dialog.GetSharedBox()->IsEnabled());
  });
  // The studio already has a Catalogue, so Return brings up the alert instead of ending the
  // dialog. OK has been noted twice by then, dimmed before the typing and enabled after it.
  user.Types(u"Catalogue").Does(note_ok).Presses(Key::kReturn);
  ReadsAlert(alert);
  // With the alert gone, the project dialog itself has to be the modal window again, not a new
  // one.
  user.Does([&] { EXPECT_EQ(&ModalWindow(), dialog.GetWindow()); });
  // The field is emptied first, so that the name is "Flyer" alone and not joined to the refused
  // one.
  user.Does([&] { dialog.GetNameField()->SetTitle(u""); }).Types(u"Flyer").Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  EXPECT_EQ(alert, "There is already a project with that name. Please choose another name.");
  EXPECT_THAT(ok_enabled, testing::ElementsAre(false, true));
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultDone);
  const QProject created = dialog.GetCreatedProject();
  ASSERT_TRUE(created);
  EXPECT_EQ(TextOf(created.GetName()), "Flyer");
  EXPECT_TRUE(created.IsShared());
  EXPECT_TRUE(created.IsMounted());
  EXPECT_TRUE(ProjectNamed(studio, "Flyer"));
  // The dialog keeps hold of the project it created until it is told to let go, after which the
  // getter gives an empty one.
  dialog.ClearCreatedProject();
  EXPECT_FALSE(dialog.GetCreatedProject());
}

TEST_F(ProjectEditTest, ALocalProjectIsSharedOnlyWhenAsked) {
  Handler& dialog = LoadNewProject();
  EXPECT_TRUE(dialog.GetSharedBox()->IsEnabled());
  EXPECT_FALSE(dialog.GetSharedBox()->IsSelected());
  // The escaped character is a single backslash at the end of the name, which is enough for the
  // name to be refused.
  user.Types(u"Sketches\\").Presses(Key::kReturn);
  std::string alert;
  ReadsAlert(alert);
  bool field_focused = false;
  // After the alert the keyboard has to be back in the name field, so the user can correct the
  // name at once. The flag is only noted here and checked after Run.
  user.Does([&] { field_focused = ModalWindow().GetKeyFocus() == dialog.GetNameField(); });
  user.Does([&] { dialog.GetNameField()->SetTitle(u"Sketches"); }).Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  EXPECT_TRUE(field_focused);
  EXPECT_THAT(alert, testing::StartsWith("An item name cannot contain"));
  // Asks the server rather than the dialog, which shows that the project really exists there. The
  // box was left alone, so it must not be shared.
  const QProject created = ProjectNamed(local, "Sketches");
  ASSERT_TRUE(created);
  EXPECT_FALSE(created.IsShared());
}

TEST_F(ProjectEditTest, NamesOfDotsAloneAreRefusedForProjects) {
  for (const char16_t* name : {u".", u"..", u"..."}) {
    // The Escape at the end of each round ends that dialog, so the next name needs a new one.
    Handler& dialog = LoadNewProject();
    std::string alert;
    user.Types(name).Presses(Key::kReturn);
    ReadsAlert(alert);
    user.Presses(Key::kEscape);
    EXPECT_EQ(Run(dialog.GetNameField()), kModalResultCancel);
    EXPECT_THAT(alert, testing::StartsWith("An item name cannot contain")) << SCLWString(name);
    EXPECT_FALSE(dialog.GetCreatedProject());
  }
  // Renaming has to apply the same rule as creating, and after the refusal the project must still
  // be found under its old name.
  Handler& dialog = LoadProjectProperties(ProjectNamed(local, "Archive"), Handler::kKindLocal);
  std::string alert;
  user.Does([&] { dialog.GetNameField()->SetTitle(u".."); }).Presses(Key::kReturn);
  ReadsAlert(alert);
  user.Presses(Key::kEscape);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultCancel);
  EXPECT_THAT(alert, testing::StartsWith("An item name cannot contain"));
  EXPECT_TRUE(ProjectNamed(local, "Archive"));
}

TEST_F(ProjectEditTest, AProjectThatCannotBeMountedIsStillCreatedAndTheUserIsTold) {
  Handler& dialog = LoadNewProject();
  // Only the first mount fails, and creating comes before it: the project is there, but without a
  // working copy.
  standins::FailNthCallOf("QSessionInterface.MountProject", 1, ostrel::q::kQStatusCodeNoMountPoint,
                          0);
  std::string error;
  user.Types(u"Posters").Presses(Key::kReturn);
  // This step reads the title of the error window in front, and Return then takes that window
  // away.
  user.Does([&] { error = ModalWindow().GetTitle().ToUTF8(); }).Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  // No failure left waiting means that the dialog did call MountProject; without this check the
  // test could pass without having met the failure.
  EXPECT_FALSE(standins::IsFailurePending());
  EXPECT_NE(error, "");
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultDone);
  ASSERT_TRUE(dialog.GetCreatedProject());
  EXPECT_FALSE(dialog.GetCreatedProject().IsMounted());
}

TEST_F(ProjectEditTest, ACoreFailureEndsTheDialogForTheServiceToShow) {
  Handler& dialog = LoadNewProject();
  standins::FailNthCallOf("QServerInterface.CreateProject", 1,
                          ostrel::q::kQStatusCodePermissionDenied, 0);
  user.Types(u"Posters").Presses(Key::kReturn);
  // The dialog ends with OK although the project was not created. A caller that looked only at
  // this value would take the failure for success, so the result code has to be read too.
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultCoreFailed);
  // The error is kept in two parts: the general code says that the core refused, and the
  // component's code carries the core's own status.
  EXPECT_EQ(GetLastErrorCode(), kErrorCoreStatus);
  EXPECT_EQ(GetComponentSpecificError(), ostrel::q::kQStatusCodePermissionDenied);
  EXPECT_FALSE(dialog.GetCreatedProject());
}

TEST_F(ProjectEditTest, ProjectPropertiesRenameDescribeAndShare) {
  const QProject archive = ProjectNamed(local, "Archive");
  Handler& dialog = LoadProjectProperties(archive, Handler::kKindLocal);
  EXPECT_EQ(Utf8(dialog.GetNameField()->GetTitle()), "Archive");
  std::string alert;
  // A name that another project has keeps the dialog open.
  ASSERT_TRUE(ProjectNamed(local, "Archive"));
  user.Does([&] { dialog.GetNameField()->SetTitle(u"Archive 2"); });
  user.Does([&] {
    // Another project of that name comes first.
    ASSERT_EQ(local
                  .CreateProject(Text("Archive 2"), Text(""), ostrel::q::QFlags::New(),
                                 *std::make_unique<QProject>())
                  .GetStatusCode(),
              0);
  });
  user.Presses(Key::kReturn);
  ReadsAlert(alert);
  user.Does([&] {
    dialog.GetNameField()->SetTitle(u"Old Scans");
    dialog.GetUserInfoView()->SetText(u"Scans of the first catalogues");
    dialog.GetSharedBox()->SetSelected(true);
  });
  user.Presses(Key::kReturn);
  // Planned after the steps are queued but before Run plays them, so it meets a rename made by the
  // dialog.
  standins::FailNthCallOf("QServerInterface.RenameProject", 1,
                          ostrel::q::kQStatusCodeNetworkFailure, 52);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  EXPECT_EQ(alert, "There is already a project with that name. Please choose another name.");
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultDone);
  // The first rename met the network's refusal, and the second went through.
  EXPECT_FALSE(standins::IsFailurePending());
  // The handle was fetched before the rename and still shows the new values, so it follows the
  // project instead of holding a copy of its old state.
  EXPECT_EQ(TextOf(archive.GetName()), "Old Scans");
  EXPECT_EQ(TextOf(archive.GetUserinfo()), "Scans of the first catalogues");
  EXPECT_TRUE(archive.IsShared());
}

TEST_F(ProjectEditTest, ANewLocalFolderShowsWhereTheWorkingCopyWillBe) {
  Handler& dialog = Load();
  // This dialog has no project yet, so three dots stand in the path where the project's name would
  // be.
  dialog.SetLocalFolder(SCLWString(u"/home/ann/Work"));
  EXPECT_EQ(Utf8(dialog.GetLocalPathText()->GetText()), "/home/ann/Work/.../");
  Handler& properties = LoadProjectProperties(ProjectNamed(local, "Archive"), Handler::kKindLocal);
  properties.SetLocalPath(CUIProjectDialogMessageHandler::String(u"/home/ann/Tessary/Archive/"));
  EXPECT_EQ(Utf8(properties.GetLocalPathText()->GetText()), "/home/ann/Tessary/Archive/");
  // The folder ends with a slash this time, and the path still has just one between folder and
  // name: "/home/ann/Work/" and "Archive" give "/home/ann/Work/Archive/".
  properties.SetLocalFolder(SCLWString(u"/home/ann/Work/"));
  EXPECT_EQ(Utf8(properties.GetLocalPathText()->GetText()), "/home/ann/Work/Archive/");
}

// A project without a working copy here has no local-folder row: no empty path, no Change or Show.
TEST_F(ProjectEditTest, AProjectNotOnThisComputerHasNoLocalFolderRow) {
  Handler& dialog = LoadProjectProperties(ProjectNamed(local, "Archive"), Handler::kKindLocal);
  SCLWindow& window = *dialog.GetWindow();
  // Looks the four views up anew at each call, so the same check serves before and after the path
  // is set. They have to appear and vanish together.
  const auto local_row = [&] {
    return std::vector<bool>{IsShown(TextReading(window, u"Local folder:")),
                             IsShown(dialog.GetLocalPathText()),
                             IsShown(ButtonFor(window, kCommandChangeLocalFolder)),
                             IsShown(ButtonFor(window, kCommandShowLocalFolder))};
  };
  EXPECT_EQ(local_row(), std::vector<bool>(4, false));
  const float without = window.GetFrame().height;
  // Setting the path is enough to bring the row back and make the window taller; the test does not
  // call UpdateControls again.
  dialog.SetLocalPath(CUIProjectDialogMessageHandler::String(u"/home/ann/Tessary/Archive/"));
  EXPECT_EQ(local_row(), std::vector<bool>(4, true));
  EXPECT_GT(window.GetFrame().height, without);
  EXPECT_TRUE(ButtonFor(window, kCommandShowLocalFolder)->IsEnabled());
  user.Presses(Key::kEscape);
  EXPECT_EQ(Run(nullptr), kModalResultCancel);
}

TEST_F(ProjectEditTest, ConnectingEndsAtOnceWithTheTypedAddress) {
  Handler& dialog = Load();
  dialog.SetMode(Handler::kModeConnect);
  dialog.SetKind(Handler::kKindOther);
  dialog.GetOKButton()->SetEnabled(false);
  dialog.UpdateControls();
  bool enabled = false;
  user.Types(u"studio.example").Does([&] { enabled = dialog.GetOKButton()->IsEnabled(); });
  SavesPicture("project-edit-connect.png");
  user.Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetAddressField()), kModalResultOK);
  EXPECT_TRUE(enabled);
  // The address comes back just as typed, without scheme or port, so completing it is left to the
  // caller.
  EXPECT_EQ(Utf8(dialog.GetAddress()), "studio.example");
}

TEST_F(ProjectEditTest, AMovedWorkspacesAddressIsCheckedAgainstItsIdentity) {
  Handler& dialog = LoadServerProperties(studio, Handler::kKindRemote);
  EXPECT_EQ(Utf8(dialog.GetAddress()), "studio.example:3703/");
  // Both strings exist before the steps are queued, since ReadsAlert keeps references to them; a
  // vector that grew later would move them away.
  std::vector<std::string> alerts(2);
  std::string selected;
  // Nothing answers there.
  user.Does([&] { dialog.GetAddressField()->SetTitle(u"studio.example:4000"); });
  user.Presses(Key::kReturn);
  ReadsAlert(alerts[0]);
  user.Does([&] {
    auto* field = static_cast<SCLTextField*>(dialog.GetAddressField());
    // The refused address has to be selected as a whole, here characters 0 to 19, so that typing
    // replaces it. The range can be used on the UTF-8 text because the address is plain ASCII.
    const platform::TXNRange range = field->GetSelection();
    selected = Utf8(field->GetTitle()).substr(range.start, range.end - range.start);
  });
  // Another Workspace answers there.
  user.Does([&] { dialog.GetAddressField()->SetTitle(u"localhost"); }).Presses(Key::kReturn);
  ReadsAlert(alerts[1]);
  user.Does([&] { dialog.GetAddressField()->SetTitle(u"studio.example:3703/"); });
  SavesPicture("project-edit-workspace.png");
  user.Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetAddressField()), kModalResultOK);
  EXPECT_THAT(alerts[0], testing::StartsWith("Could not contact the Tessary Workspace"));
  EXPECT_EQ(selected, "studio.example:4000");
  EXPECT_THAT(alerts[1], testing::StartsWith("Could not contact the expected Tessary Workspace"));
  EXPECT_EQ(Utf8(dialog.GetServerAddress()), "studio.example:3703/");
}

TEST_F(ProjectEditTest, ALocalWorkspacesPropertiesEndWithReturn) {
  Handler& dialog = LoadServerProperties(local, Handler::kKindLocal);
  // A local Workspace's properties show no OK button, and Return still has to end the dialog with
  // the OK result.
  user.Presses(Key::kReturn);
  EXPECT_EQ(Run(nullptr), kModalResultOK);
  EXPECT_EQ(Utf8(dialog.GetSecondButton()->GetText()), "Done");
}

TEST_F(ProjectEditTest, ConfirmingWithANewFolderMovesTheWorkingCopyThere) {
  const QProject archive = ProjectNamed(local, "Archive");
  // There has to be a working copy to move, or the check at the end would prove nothing.
  ASSERT_TRUE(archive.IsMounted());
  const std::filesystem::path folder = TemporaryHome() / "Moved";
  std::filesystem::create_directories(folder);
  Handler& dialog = LoadProjectProperties(archive, Handler::kKindLocal);
  dialog.SetLocalFolder(SCLWString(folder.u16string()));
  user.Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultDone);
  QString path = QString::New();
  ASSERT_TRUE(archive.GetProjectURL().GetReplicaPath(path, false));
  // Only the beginning is compared, as the project's own folder follows the chosen one in the
  // path.
  EXPECT_THAT(TextOf(path), testing::StartsWith(folder.string()));
}

// A new folder that the core cannot be told of is a failure before the working copy leaves its
// place: the project stays where it was, with its working copy.
TEST_F(ProjectEditTest, AMoveToAFolderTheCoreCannotBeToldOfLeavesTheWorkingCopyInPlace) {
  const QProject archive = ProjectNamed(local, "Archive");
  QString before = QString::New();
  ASSERT_TRUE(archive.GetProjectURL().GetReplicaPath(before, false));
  const std::string old_path = TextOf(before);
  const std::filesystem::path folder = TemporaryHome() / "Moved";
  std::filesystem::create_directories(folder);
  Handler& dialog = LoadProjectProperties(archive, Handler::kKindLocal);
  dialog.SetLocalFolder(SCLWString(folder.u16string()));
  // The description's text is the first that the confirmation hands to the core, the folder's the
  // second.
  user.Does([] {
        standins::FailNthCallOf("QStringInterface.NewUniString", 2,
                                ostrel::q::kQStatusCodeNonSpecific, 0);
      })
      .Presses(Key::kReturn);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultOK);
  // Confirms that the planned call is the one that failed, so the unchanged path below is the
  // result of that failure and not of a move that was never tried.
  EXPECT_EQ(standins::GetFailedCall(), "QStringInterface.NewUniString");
  EXPECT_EQ(dialog.GetResultCode(), Handler::kResultCoreFailed);
  EXPECT_EQ(GetLastErrorCode(), kErrorCoreStatus);
  ASSERT_TRUE(archive.IsMounted());
  QString path = QString::New();
  ASSERT_TRUE(archive.GetProjectURL().GetReplicaPath(path, false));
  EXPECT_EQ(TextOf(path), old_path);
}

TEST_F(ProjectEditTest, ChangeChoosesTheNewFolderBesideTheWorkingCopy) {
  const std::filesystem::path places = TemporaryHome() / "Places";
  std::filesystem::create_directories(places / "Archive");
  std::filesystem::create_directories(places / "Work");
  Handler& dialog = LoadProjectProperties(ProjectNamed(local, "Archive"), Handler::kKindLocal);
  dialog.SetLocalPath(
      CUIProjectDialogMessageHandler::String((places / "Archive").u16string() + u"/"));
  std::string shown;
  // The folder dialog opens where the working copy is, and the user picks Work there.
  user.Clicks(OnButton(*dialog.GetWindow(), kCommandChangeLocalFolder)).Types(u"w\n");
  // Escape ends the dialog without confirming, so the choice of a folder is tested apart from the
  // move itself.
  user.Does([&] { shown = Utf8(dialog.GetLocalPathText()->GetText()); }).Presses(Key::kEscape);
  EXPECT_EQ(Run(dialog.GetNameField()), kModalResultCancel);
  EXPECT_EQ(shown, (places / "Work" / "Archive").string() + "/");
  // The new folder is the one picked, without the project's name; the name and the closing slash
  // belong only to the path on display.
  EXPECT_EQ(Utf8(dialog.GetNewLocalFolder()), (places / "Work").string());
}

TEST_F(ProjectEditTest, TheFolderAndTheWorkspacesAdministrationOpenOnTheDesktop) {
  // Has to stand before the commands are sent, as it collects the requests that they make to the
  // desktop.
  FakeFinder finder;
  const std::filesystem::path copy = TemporaryHome() / "Working" / "Archive";
  std::filesystem::create_directories(copy);
  Handler& properties = LoadProjectProperties(ProjectNamed(local, "Archive"), Handler::kKindLocal);
  properties.SetLocalPath(CUIProjectDialogMessageHandler::String(copy.u16string() + u"/"));
  SCLControlMsg show(SCLSender(), kCommandShowLocalFolder);
  SCLControlMsg administration(SCLSender(), kCommandWorkspaceAdministration);
  // The commands go straight to the handler, so no modal run is needed for them.
  EXPECT_TRUE(properties.HandleCommand(show));
  EXPECT_TRUE(properties.HandleCommand(administration));
  // Loading the second dialog replaces the first, so the messages are reused but properties is
  // not.
  Handler& workspace = LoadServerProperties(studio, Handler::kKindRemote);
  EXPECT_TRUE(workspace.HandleCommand(administration));
  EXPECT_THAT(
      finder.requests,
      testing::ElementsAre(testing::StartsWith("reveal file://" + copy.string()),
                           "open http://localhost:3703/", "open http://studio.example:3703/"));
}

}  // namespace
}  // namespace test
