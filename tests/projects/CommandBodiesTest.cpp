// The bodies of the managed dialogs' project and Workspace commands, called as the tools menu
// calls them, with the dialogs that they open answered by the user.
#include <gmock/gmock.h>

#include <string>

#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "projects/CUICommands.h"
#include "standins/TestAids.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/core/status_codes.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;

class CommandBodiesTest : public ProjectBrowserTest {
 protected:
  CommandBodiesTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    dialog->module.fields.pages[0] = &browser;
    browser.BrowseSession();
  }

  CUIFileDialogModule* Module() { return &dialog->module; }
  SCLFinderObject* Select(SCLFinderObject* row) {
    if (row) row->SetSelected(true, false, true);
    return row;
  }
  static QProject ProjectOf(SCLFinderObject* row) {
    return CoreObjectCast<QProject>(CUIProjectBrowserHandler::GetItemNode(row));
  }
  static bool IsListed(const std::string& name) {
    QContainer visited;
    GlobalSession().ExploreServers(visited, QFlags::New());
    for (const QServer& server : QTypedContainer<QServer>(visited.GetHandle())) {
      if (TextOf(server.GetName()) == name) return true;
    }
    return false;
  }
  // The user notes the title of the dialog or the message of the error that comes up, and takes
  // it away with the key.
  void Notes(std::string& seen, Key key) {
    user.Does([&seen] { seen = ModalWindow().GetTitle().ToUTF8(); }).Presses(key);
  }
  static std::string Selected(SCLFinderView& view) {
    return view.CountSelected() == 1 ? NameOf(view.GetSelectedObject(0)) : "(none)";
  }
};

TEST_F(CommandBodiesTest, SharingFlipsEachSelectedProjectAndBringsTheCommandsUpToDate) {
  SCLFinderObject* studio = Open({"Design Studio"});
  const QProject catalogue = ProjectOf(Select(Child(studio, "Catalogue")));
  const QProject brand = ProjectOf(Select(Child(studio, "Brand")));
  ASSERT_TRUE(catalogue.IsShared());
  ASSERT_FALSE(brand.IsShared());
  const int updates = dialog->module.notes.command_status_updates;
  EXPECT_EQ(CUICommands::ShareProject(Module(), 0, nullptr), CUICommands::kDone);
  EXPECT_FALSE(catalogue.IsShared());
  EXPECT_TRUE(brand.IsShared());
  EXPECT_EQ(dialog->module.notes.command_status_updates, updates + 1);
  // A Workspace is no project, and is passed over.
  dialog->view().DeselectAll(false, false);
  Select(studio);
  EXPECT_EQ(CUICommands::ShareProject(Module(), 0, nullptr), CUICommands::kDone);
  EXPECT_FALSE(catalogue.IsShared());
}

TEST_F(CommandBodiesTest, RemovingFromTheListTakesEachWorkspaceThatTheCoreCanRemove) {
  Select(Child(dialog->root(), "Design Studio"));
  Select(Child(dialog->root(), "My Computer"));
  EXPECT_EQ(CUICommands::RemoveFromList(Module(), 0, nullptr), CUICommands::kDone);
  EXPECT_FALSE(IsListed("Design Studio"));
  EXPECT_FALSE(IsListed("My Computer"));
  // A project is not on the list; nothing is asked of the core for it.
  browser.BrowseSession();
  standins::StartCallLog();
  EXPECT_EQ(CUICommands::RemoveFromList(Module(), 0, nullptr), CUICommands::kDone);
  EXPECT_THAT(standins::TakeCallLog(), testing::Not(testing::Contains("QNodeInterface.RemoveUI")));
}

TEST_F(CommandBodiesTest, PropertiesAreAWorkspacesOrAProjectsByTheRowAndFailuresAreShown) {
  SCLFinderObject* studio = Open({"Design Studio"});
  std::string seen;
  // Nothing selected in a Workspace: its own properties.
  browser.NavigateTo(studio, true);
  Notes(seen, Key::kEscape);
  EXPECT_EQ(CUICommands::EditProperties(Module(), 0, nullptr), 1);
  EXPECT_EQ(seen,
            "Edit Properties of Workspace \u201c"
            "Design Studio\u201d");
  // A folder: the properties of its project.
  SCLFinderObject* catalogue = Child(studio, "Catalogue");
  browser.NavigateTo(catalogue, true);
  Select(Child(catalogue, "Spring"));
  Notes(seen, Key::kEscape);
  EXPECT_EQ(CUICommands::EditProperties(Module(), 0, nullptr), 1);
  EXPECT_EQ(seen,
            "Edit Properties of Project \u201c"
            "Catalogue\u201d");

  // A folder has no Workspace's properties: the error is shown and answered.
  Notes(seen, Key::kReturn);
  EXPECT_EQ(CUICommands::EditServerProperties(Module(), 0, nullptr), CUICommands::kNoServer);
  EXPECT_FALSE(seen.empty());
  // A project whose Workspace does not answer is not edited; the failed check is shown.
  standins::FailNthCallOf("QProjectInterface.VerifyConnection", 1, kQStatusCodeNetworkFailure, 0);
  Notes(seen, Key::kReturn);
  EXPECT_EQ(CUICommands::EditProjectProperties(Module(), 0, nullptr), kQStatusCodeNetworkFailure);
  EXPECT_FALSE(seen.empty());
  EXPECT_THAT(seen, testing::Not(testing::HasSubstr("Edit Properties")));
}

TEST_F(CommandBodiesTest, ANewProjectAndAWorkspaceConnectedToAreShownInTheBrowser) {
  browser.NavigateTo(Open({"Design Studio"}), true);
  std::string seen;
  user.Does([&seen] { seen = ModalWindow().GetTitle().ToUTF8(); })
      .Types(u"Flyer")
      .Presses(Key::kReturn);
  EXPECT_EQ(CUICommands::NewProject(Module(), 0, nullptr), 0);
  EXPECT_EQ(seen, "New Project");
  // Shown in its Workspace, from the top of the list.
  EXPECT_EQ(NameOf(dialog->root()), "Workspaces");
  ASSERT_EQ(Selected(dialog->view()), "Flyer");
  EXPECT_EQ(NameOf(CUIProjectBrowserHandler::GetParentItem(dialog->view().GetSelectedObject(0))),
            "Design Studio");

  standins::WorkspaceForTests annex;
  annex.address = "http://annex.example:3703/";
  annex.name = "Annex";
  annex.visited = false;
  ASSERT_TRUE(standins::AddWorkspaceForTests(core.session(), annex));
  user.Types(u"annex.example:3703").Presses(Key::kReturn);
  EXPECT_EQ(CUICommands::ConnectTo(Module(), 0, nullptr), 0);
  EXPECT_TRUE(IsListed("Annex"));
  EXPECT_EQ(NameOf(dialog->root()), "Annex");
}

}  // namespace
}  // namespace test
