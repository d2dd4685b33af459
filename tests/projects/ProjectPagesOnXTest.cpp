// The search and deleted-items pages on a real desktop: a search typed and started with the mouse,
// one result shown in its folder on the first page, the project's trash and the files in use. Each
// page is also saved as a picture in the build folder, to be looked at.
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/windows/Events.h"
#include "projects/CUIProjectDeletedHandler.h"
#include "projects/CUIProjectSearchHandler.h"
#include "projects/CUIQDataObj.h"
#include "standins/TestAids.h"
#include "support/XDesktop.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/DesktopLoop.h"
#include "tessaryui/tessaryui.h"
#include "tests/projects/ProjectBrowserOnXFixture.h"

namespace {

using namespace ostrel::q;
using test::XDesktop;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr OSType kOpenContainingFolder = FourCC("REVL");

class ProjectPagesOnXTest : public test::ProjectBrowserOnX {
 protected:
  ProjectPagesOnXTest() : ProjectBrowserOnX(Ann::kLoggedIn) {
    OpenDialog();
    // The location is the project Catalogue, as the places bar's project places need.
    dialog->browser().BrowseSession();
    SCLFinderObject* studio = ChildNamed(dialog->root(), "Design Studio");
    if (studio) studio->Expand();
    catalogue = ChildNamed(studio, "Catalogue");
    dialog->browser().NavigateTo(catalogue, true);
    project = CUIProjectBrowserHandler::GetItemNode(catalogue).GetProject();
    dialog->module.SetLocationProject(project);
  }
  static bool Until(const std::function<bool()>& condition) { return test::LoopUntil(condition); }

  // Has xdotool do it while the dialog takes the input.
  static void Input(const std::string& arguments) { test::LoopWhileTyping(arguments); }

  void Picture(const std::string& name) {
    Input("sleep 0.5");
    SavePicture("pages-" + name);
  }

  static std::string Middle(const SCLView& view) {
    const SCLSize size = view.GetSize();
    return Point(view.LocalToGlobal({size.width / 2, size.height / 2}));
  }

  // The file below the project, by its folder and name, as an asset.
  QAsset Asset(const char* folder, const char* name) {
    dialog->browser().NavigateTo(catalogue, true);
    SCLFinderObject* row = ChildNamed(catalogue, folder);
    if (row) row->Expand();
    row = ChildNamed(row, name);
    return row ? CUIProjectBrowserHandler::GetItemData(row)->GetAsset() : QAsset();
  }

  // What the places bar's trash and files-in-use places do.
  void ShowDeletedPage(int32_t mode) {
    dialog->rider->SelectTab(2);
    dialog->trash().SetListMode(mode);
    dialog->trash().Reload();
  }

  SCLFinderObject* catalogue = nullptr;
  QProject project;
};

TEST_F(ProjectPagesOnXTest, AKeywordSearchListsWhereEachMatchedAndOneIsShownInItsFolder) {
  // What the places bar's search place does.
  dialog->rider->SelectTab(1);
  dialog->search().ShowProjectRoot();
  dialog->search().Activate();
  SCLFinderView& results = *dialog->views[1];
  EXPECT_EQ(NameOf(results.GetRootObject()), "Catalogue");

  Input("type --delay 30 autumn");
  EXPECT_TRUE(Until([&] { return dialog->search_field->GetTitle() == u"autumn"; }));
  // The scope popup's menu is chosen from with the keyboard: Keywords is three below All.
  Input("mousemove " + Middle(*dialog->scope_popup) +
        " click 1 sleep 0.4 key Down Down Down Return");
  EXPECT_TRUE(Until([&] {
    return dialog->scope_popup->GetSelectedIndex() == CUIProjectSearchHandler::kScopeKeywords;
  }));
  Input("mousemove " + Middle(*dialog->find_button) + " click 1");
  EXPECT_TRUE(Until([&] { return results.GetRootObject()->CountChildren() == 3; }));
  EXPECT_THAT(Names(results.GetRootObject()),
              ElementsAre("Harvest.jpg", "Leaves.jpg", "Vineyard.jpg"));
  SCLWString where;
  SCLFont* font = nullptr;
  SCLIcon* icon = nullptr;
  SCLFinderObject* leaves = ChildNamed(results.GetRootObject(), "Leaves.jpg");
  ASSERT_NE(leaves, nullptr);
  EXPECT_TRUE(results.GetHandler()->GetCellData(
      &results, leaves, CUIProjectSearchHandler::kColumnMatch, where, font, icon));
  EXPECT_EQ(where, u"keywords");
  Picture("search");

  SCLRect name;
  ASSERT_TRUE(leaves->GetGlobalNameRect(name));
  Input("mousemove " + Point({name.x + name.width / 2, name.y + name.height / 2}) + " click 1");
  EXPECT_TRUE(Until([&] { return results.CountSelected() == 1; }));
  EXPECT_TRUE(SendControlMessage(nullptr, &dialog->search(), kOpenContainingFolder));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &dialog->search(), kOpenContainingFolder));
  EXPECT_EQ(dialog->module.GetCurrentPage(), 0);
  EXPECT_EQ(NameOf(dialog->root()), "Autumn");
  ASSERT_EQ(dialog->view().CountSelected(), 1);
  EXPECT_EQ(NameOf(dialog->view().GetSelectedObject(0)), "Leaves.jpg");
  Picture("search-shown-in-folder");
}

TEST_F(ProjectPagesOnXTest, TheTrashListsEveryFoldersDeletedFilesAndTheFilesInUseAreListed) {
  QTypedContainer<QAsset> gone;
  gone.Add(Asset("Autumn", "Harvest.jpg"));
  gone.Add(Asset("Spring", "Lake.jpg"));
  ASSERT_TRUE(project.DeleteAssets(gone, QFlags::New()).IsSuccess());
  QTypedContainer<QNode> marked;
  marked.Add(CoreObjectCast<QNode>(Asset("Spring", "Blossom.jpg")));
  marked.Add(CoreObjectCast<QNode>(Asset("Autumn", "Fog.jpg")));
  ASSERT_TRUE(marked.GetAt(0).MarkInUseUI(marked, nullptr, QFlags::New()).IsSuccess());

  ShowDeletedPage(CUIProjectDeletedHandler::kListTrash);
  SCLFinderView& page = *dialog->views[2];
  EXPECT_EQ(NameOf(page.GetRootObject()), "Catalogue");
  EXPECT_THAT(Names(page.GetRootObject()),
              UnorderedElementsAre("Harvest.jpg", "Lake.jpg", "Rain.jpg"));
  Picture("trash");

  ShowDeletedPage(CUIProjectDeletedHandler::kListInUse);
  EXPECT_TRUE(Until([&] { return page.GetRootObject() && page.GetRootObject()->CountChildren(); }));
  EXPECT_THAT(Names(page.GetRootObject()), UnorderedElementsAre("Blossom.jpg", "Fog.jpg"));
  Picture("in-use");
}

}  // namespace
