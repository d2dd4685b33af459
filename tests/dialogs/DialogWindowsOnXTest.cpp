// The comment, collision and project windows on a real desktop, typed into and ended by xdotool.
// Each is saved as a picture in the build folder, to be looked at.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIFileCollisionHandler.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "dialogs/CUISaveVersionMessageHandler.h"
#include "dialogs/CUITextView.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "graphics/basic-controls/SCLControl.h"
#include "projects/CUIQWindows.h"
#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::ChildProcess;
using test::XDesktop;

constexpr const char* kStudio = "http://studio.example:3703/";
constexpr const char* kCover = "http://studio.example:3703/Catalogue/cover.jpg";

// Waits until the window of that title has the keyboard, types the text into it, saves the screen
// as the picture once what was typed has been drawn, and presses the keys.
constexpr const char* kUser = R"sh(
for attempt in $(seq 400); do
  window=$(xdotool getwindowfocus 2>/dev/null)
  if [ -n "$window" ] && [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
    [ -n "$2" ] && xdotool type --delay 20 "$2"
    sleep 0.4
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$3"
    exec xdotool key --delay 80 $4
  fi
  sleep 0.05
done
exit 1
)sh";

// A separate process plays the user here, because the modal call blocks the test until its window
// ends. The child is started first and waits for the window by its title.
class DialogWindowsOnXTest : public testing::Test {
 protected:
  DialogWindowsOnXTest() {
    EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
    resources = std::make_unique<ResourceScope>(nullptr);
  }
  ~DialogWindowsOnXTest() override {
    // Released by hand and in this order, as the members would otherwise outlive the body and be
    // destroyed after TYUI_Terminate. The module goes before the resources it was loaded with.
    module = nullptr;
    resources = nullptr;
    TYUI_Terminate();
  }

  // The title given here must match the one passed to User exactly, since the script compares it
  // with the name of the focused window. As in the other fixture, a new Load replaces the module
  // and with it the handler returned before.
  template <typename Handler>
  Handler& Load(const char* name, const std::u16string& title) {
    module = CommonUI_Private::LoadModule(name);
    auto* handler = module ? SCLCast<Handler>(module->GetMainObject()) : nullptr;
    EXPECT_NE(handler, nullptr) << name;
    handler->GetWindow()->SetTitle(SCLWString(title));
    return *handler;
  }

  // The user of the window of that title, who types, and then presses the keys.
  static std::unique_ptr<ChildProcess> User(const std::string& title, const std::string& typed,
                                            const std::string& picture, const std::string& keys) {
    // An absolute path, so that the picture lands in the folder the test was started from.
    const std::string path = (std::filesystem::current_path() / picture).string();
    // "user" becomes the script's $0, followed by title, text, picture path and keys as $1 to $4.
    // The script leaves $4 unquoted so that "space Tab Tab space" splits into four key presses. It
    // tries 400 times with pauses of 0.05 seconds, at least 20 seconds in all, and then exits with
    // 1. On success the status is that of the xdotool call that pressed the keys.
    return std::make_unique<ChildProcess>(
        test::CommandLine{"sh", "-c", kUser, "user", title, typed, path, keys});
  }

  // Declared first, so the desktop is up before the core and the windows and is taken down after
  // them.
  test::ApplicationDesktop desktop{XDesktop::WindowManager::kOpenbox};
  test::StandInCore core;
  std::unique_ptr<ResourceScope> resources;
  std::unique_ptr<SCLModule> module;
};

TEST_F(DialogWindowsOnXTest, ACommentIsTypedBesideTheFilesInformation) {
  QProject project;
  QAsset asset;
  ASSERT_TRUE(GlobalSession()
                  .GetKnownProjectAssetForURL(QURL::NewURL8(GlobalSession(), kCover), project,
                                              asset, QFlags::New())
                  .IsSuccess());
  auto& dialog = Load<CUISaveVersionMessageHandler>("SaveVersion", u"Check In “cover.jpg”");
  SCLControl* version = dialog.GetWindow()->GetRootView()->FindViewByID<SCLControl>(FourCC("COMM"));
  version->SetText(u"This check-in makes version 5.");
  // Expanded before the run, so that the picture shows the information pane as well.
  dialog.SetCollapsed(false);
  // The object has to stay in scope until its status has been checked at the end of the test.
  const auto user =
      User("Check In “cover.jpg”", "Brighter cover", "on-x-save-version.png", "Return");
  EXPECT_EQ(dialog.RunDialog(&asset, nullptr), kModalResultOK);
  EXPECT_EQ(dialog.GetCommentView()->GetAllText().ToUTF8(), "Brighter cover");
  // The typed comment has changed the button from Continue to Save, which shows that the keys
  // reached the comment field.
  EXPECT_EQ(dialog.GetOKButton()->GetText().ToUTF8(), "Save");
  EXPECT_EQ(dialog.GetFileInfoHandler()->GetTitleText()->GetText().ToUTF8(),
            "Metadata for \"cover.jpg\"");
  // The window may end while xdotool is still finishing, so the exit status is waited for. A
  // status other than 0 means that the title was not found or that the keys could not be sent.
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

TEST_F(DialogWindowsOnXTest, TheBoxAndSaveAsNewAreChosenByTheKeyboard) {
  auto& dialog = Load<CUIFileCollisionHandler>("FileCollision", u"Both Copies Have Changed");
  // The finished sentences are set directly; filling the layout's placeholders is tested
  // elsewhere.
  dialog.GetMessageText()->SetText(
      u"“cover.jpg” in the folder “Catalogue” has changed both on this computer and in the "
      u"project “Catalogue”. Which copy do you want to keep?");
  dialog.GetFolderText()->SetText(u"Folder: Catalogue");
  dialog.GetProjectText()->SetText(u"Project: Catalogue");
  dialog.GetLocalDescription()->SetText(
      u"cover.jpg\nVersion: 4\n15360 Bytes\nLast Modified 2026-12-28 09:14");
  dialog.GetProjectDescription()->SetText(
      u"cover.jpg\nVersion: 5\n16022 Bytes\nLast Modified 2026-12-29 07:02");
  // The box has the focus first; Save As New is two steps on.
  const auto user =
      User("Both Copies Have Changed", "", "on-x-file-collision.png", "space Tab Tab space");
  // This is the Save As New choice. An empty text makes the script skip typing: the first space
  // ticks the box, two Tabs move on to the button and the second space presses it.
  EXPECT_EQ(dialog.RunModal(), kModalResultOther);
  EXPECT_TRUE(dialog.GetApplyToAllBox()->IsSelected());
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

TEST_F(DialogWindowsOnXTest, ANewProjectIsNamedAndCreatedOnTheStudio) {
  using Handler = CUIProjectDialogMessageHandler;
  auto& dialog = Load<Handler>("ProjectEdit", u"New Project");
  QContainer servers;
  // The order must match the popup's items below: index 0 is this computer, index 1 the studio.
  servers.Add(GlobalSession().FindServer(test::Text("http://localhost:3703/"), test::Text("TY20")));
  servers.Add(GlobalSession().FindServer(test::Text(kStudio), test::Text("TY20")));
  dialog.SetMode(Handler::kModeNewProject);
  dialog.GetServerPopup()->AppendItem(u"My Computer - (My Computer)");
  dialog.GetServerPopup()->AppendItem(u"Design Studio");
  // Selects Design Studio, so the project is created on the server and not locally.
  dialog.GetServerPopup()->SetSelectedIndex(1);
  dialog.SetServerList(servers);
  // Entries from index 1 on are remote, which leaves the computer itself at 0 as the local one.
  dialog.SetFirstRemoteIndex(1);
  dialog.SetKind(Handler::kKindRemote);
  // Starts disabled because there is no name yet; the Return at the end has to find it enabled.
  dialog.GetOKButton()->SetEnabled(false);
  dialog.UpdateControls();
  const auto user = User("New Project", "Flyer", "on-x-new-project.png", "Return");
  // The last argument is the field that gets the keyboard. The script waits for the window and
  // then types without clicking, so the name would otherwise go elsewhere.
  EXPECT_EQ(CUIQUtilities::RunWindowAppModal(nullptr, dialog.GetWindow(), dialog.GetNameField()),
            kModalResultOK);
  // Stops here if nothing was created, as the lines below ask the project for its name.
  ASSERT_TRUE(dialog.GetCreatedProject());
  EXPECT_EQ(test::TextOf(dialog.GetCreatedProject().GetName()), "Flyer");
  EXPECT_TRUE(dialog.GetCreatedProject().IsShared());
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

TEST_F(DialogWindowsOnXTest, AProjectsPropertiesShowItsFolderAndItsWorkspace) {
  using Handler = CUIProjectDialogMessageHandler;
  // Walks down from the session to a project of the sample workspace that lives on this computer.
  const QNode local = test::ChildNamed(CoreObjectCast<QNode>(GlobalSession()), "My Computer", {1});
  const QProject archive = CoreObjectCast<QProject>(test::ChildNamed(local, "Archive", {1}));
  ASSERT_TRUE(archive);
  auto& dialog = Load<Handler>("ProjectEdit", u"Edit Properties of Project “Archive”");
  dialog.SetMode(Handler::kModeProjectProperties);
  dialog.GetServerNameText()->SetText(u"My Computer - (My Computer)");
  QString path = QString::New();
  // Writes the project's folder into path, which is then passed on to the window as its own string
  // type.
  ASSERT_TRUE(archive.GetProjectURL().GetReplicaPath(path, true));
  dialog.SetLocalPath(Handler::String(std::u16string_view(path.GetUniString())));
  dialog.SetEditedProject(archive);
  dialog.GetNameField()->SetTitle(u"Archive");
  dialog.GetOKButton()->SetText(u"Save");
  dialog.SetKind(Handler::kKindLocal);
  // Follows the calls that set mode, project and kind, so that the controls are brought up to date
  // with their final values.
  dialog.UpdateControls();
  dialog.SetDisclosed(true);
  // The text goes into the user information view, which gets the keyboard below. Escape then drops
  // the window as cancelled, and the picture is what remains of the typing.
  const auto user = User("Edit Properties of Project “Archive”", "Scans of the first issues",
                         "on-x-project-properties.png", "Escape");
  EXPECT_EQ(CUIQUtilities::RunWindowAppModal(nullptr, dialog.GetWindow(), dialog.GetUserInfoView()),
            kModalResultCancel);
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

TEST_F(DialogWindowsOnXTest, OneCommentIsTypedForManyFiles) {
  auto& dialog = Load<CUISaveVersionMessageHandler>("BatchSaveVersion", u"Check In 3 Files");
  dialog.GetWindow()
      ->GetRootView()
      ->FindViewByID<SCLControl>(FourCC("COMM"))
      ->SetText(u"One comment for all 3 files.");
  // Escape must cancel even though a comment has been typed.
  const auto user =
      User("Check In 3 Files", "Spring batch", "on-x-batch-save-version.png", "Escape");
  EXPECT_EQ(dialog.RunDialog(nullptr, nullptr), kModalResultCancel);
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

TEST_F(DialogWindowsOnXTest, AWorkspacesAddressIsTypedAgainAndChecked) {
  using Handler = CUIProjectDialogMessageHandler;
  const QServer studio = GlobalSession().FindServer(test::Text(kStudio), test::Text("TY20"));
  auto& dialog = Load<Handler>("ProjectEdit", u"Edit Properties of Workspace “Design Studio”");
  dialog.SetMode(Handler::kModeServerProperties);
  dialog.SetKind(Handler::kKindRemote);
  // The address is given without its scheme, in the window's state and in its field alike, and is
  // expected back in the same form.
  dialog.SetServerAddress(u"studio.example:3703/");
  dialog.UpdateControls();
  // Ties the window to the studio found above through its GUID, in addition to the address that
  // can be edited.
  dialog.SetServerIdentity(SCLWString(test::TextOf(studio.GetGUID()).c_str()));
  dialog.GetAddressField()->SetTitle(u"studio.example:3703/");
  dialog.GetOKButton()->SetText(u"Save");
  dialog.GetSecondButton()->SetText(u"Done");
  // Nothing is typed, so Return confirms the address as it stands.
  const auto user = User("Edit Properties of Workspace “Design Studio”", "",
                         "on-x-workspace-properties.png", "Return");
  EXPECT_EQ(CUIQUtilities::RunWindowAppModal(nullptr, dialog.GetWindow(), dialog.GetAddressField()),
            kModalResultOK);
  EXPECT_EQ(dialog.GetServerAddress().ToUTF8(), "studio.example:3703/");
  EXPECT_TRUE(desktop.WaitUntil([&] { return user->GetStatus() == 0; })) << test::ErrorsOf(*user);
}

}  // namespace
