#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/text/SCLString.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLRiderView.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "tessaryui/standins.h"
#include "tests/entry/SystemDialogFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr int16_t kBullet = 165;

// A host whose file dialogs start in the managed dialog, at the test's folder.
class ManagedCommandsTest : public SystemDialogTest {
 protected:
  ManagedCommandsTest() { AllowManagedDialog(/*start_there=*/true); }

  CUIFileDialogModule& Module() { return *dialog->GetFileDialogModule(); }
  template <typename View = SCLView>
  View* Find(const char (&id)[5]) {
    return Module().GetDialogWindow()->GetRootView()->FindViewByID<View>(FourCC(id));
  }
  SCLMenu& Menu(const char (&id)[5]) { return *Find<SCLButtonPopup>(id)->GetMenu(); }
  SCLMenuItem* Tool(const char* name) { return Module().FindCommandItem(SCLString(name)); }

  // The marks of the view menu's four items.
  std::vector<int16_t> ViewMarks() {
    std::vector<int16_t> marks;
    for (int32_t i = 0; i < 4; ++i) marks.push_back(Module().GetViewMenuItem(i)->GetMark());
    return marks;
  }

  // Runs an open dialog in which `work` is done, then cancels it.
  void InOpenDialog(const std::function<void()>& work) {
    UIDataInternal& open = Make(Kind::kOpen);
    user.Does(work).Does([this] { Module().CancelDialog(); });
    EXPECT_EQ(open.ExecuteDialog(), 1);
  }
};

TEST_F(ManagedCommandsTest, ToolsItemsAreFoundByNameAndFollowTheirControls) {
  InOpenDialog([&] {
    SCLMenu& tools = Menu("TOOL");
    EXPECT_EQ(Tool("delete"), tools.GetItem(14));
    EXPECT_EQ(Tool("show os dialog"), tools.GetItem(23));
    EXPECT_EQ(Tool("show alternates"), nullptr);
    EXPECT_EQ(Tool("Delete"), nullptr) << "names are the table's, not the items' texts";

    // Refresh and New Folder have buttons too; Synchronize only its item.
    const bool versions = Tool("show versions")->IsEnabled();
    Module().DisableRefreshCommand();
    Module().DisableNewFolderCommand();
    Module().DisableSynchronizeCommand();
    EXPECT_FALSE(Tool("refresh")->IsEnabled());
    EXPECT_FALSE(Find<SCLControl>("REFR")->IsEnabled());
    EXPECT_FALSE(Tool("new folder")->IsEnabled());
    EXPECT_FALSE(Find<SCLControl>("NWFD")->IsEnabled());
    EXPECT_FALSE(Tool("synchronize")->IsEnabled());
    EXPECT_EQ(Tool("show versions")->IsEnabled(), versions);
    Module().EnableRefreshCommand();
    Module().EnableNewFolderCommand();
    EXPECT_TRUE(Tool("refresh")->IsEnabled());
    EXPECT_TRUE(Find<SCLControl>("REFR")->IsEnabled());
    EXPECT_TRUE(Find<SCLControl>("NWFD")->IsEnabled());
    Module().DisableUpControl();
    EXPECT_FALSE(Find<SCLControl>("UPDR")->IsEnabled());
    Module().EnableUpControl();
    EXPECT_TRUE(Find<SCLControl>("UPDR")->IsEnabled());

    // Nothing stands for Show Alternates, and asking for it changes nothing.
    std::vector<bool> before;
    for (int32_t i = 0; i < tools.CountItems(); ++i)
      before.push_back(tools.GetItem(i)->IsEnabled());
    Module().DisableShowAlternatesCommand();
    for (int32_t i = 0; i < tools.CountItems(); ++i) {
      EXPECT_EQ(tools.GetItem(i)->IsEnabled(), before[i]) << i;
    }
  });
}

TEST_F(ManagedCommandsTest, DeleteAndShareSayWhatTheyWouldDo) {
  InOpenDialog([&] {
    Module().EnableDeleteCommand();
    EXPECT_EQ(Tool("delete")->GetText(), SCLWString(u"Delete"));
    Module().DisableDeleteCommand();
    EXPECT_FALSE(Tool("delete")->IsEnabled());
    EXPECT_EQ(Tool("delete")->GetText(), SCLWString(u"Delete"));

    Module().EnableUnshareProjectCommand();
    EXPECT_EQ(Tool("share project")->GetText(), SCLWString(u"Unshare Project"));
    EXPECT_TRUE(Tool("share project")->IsEnabled());
    Module().DisableShareProjectCommand();
    EXPECT_EQ(Tool("share project")->GetText(), SCLWString(u"Share Project"));
    EXPECT_FALSE(Tool("share project")->IsEnabled());
  });
}

// The tools menu's project and Workspace commands go on and off as the browser answers for what
// is selected: the Workspaces, My Computer, and its project Archive.
TEST_F(ManagedCommandsTest, TheProjectAndWorkspaceCommandsFollowTheSelection) {
  ASSERT_EQ(StandInUseSampleWorkspace(core.session()), 1);
  InOpenDialog([&] {
    CUIProjectBrowserHandler& browser = *Module().GetPage0Handler();
    browser.BrowseSession();
    SCLFinderView& view = *browser.GetFinderView();
    const auto row = [](SCLFinderObject* parent, const std::string& name) -> SCLFinderObject* {
      for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
        auto* child = SCLCast<SCLFinderObject>(parent->GetChild(i));
        const ostrel::q::QNode node = CUIProjectBrowserHandler::GetItemNode(child);
        ostrel::q::QString text = ostrel::q::QString::New();
        if (node && node.GetPropertyString(13, text) && text.GetString() == name) return child;
      }
      return nullptr;
    };
    const auto enabled = [&] {
      Module().UpdateCommandStatus();
      std::vector<std::string> on;
      for (const char* name :
           {"new project", "connect to", "edit properties", "share project", "remove from list"}) {
        if (Tool(name)->IsEnabled()) on.push_back(name);
      }
      return on;
    };
    EXPECT_THAT(enabled(), ElementsAre("new project", "connect to"));
    SCLFinderObject* computer = row(view.GetRootObject(), "My Computer");
    ASSERT_NE(computer, nullptr);
    computer->SetSelected(true, false, true);
    EXPECT_THAT(enabled(), ElementsAre("new project", "edit properties", "remove from list"));
    computer->Expand();
    view.DeselectAll(false, false);
    row(computer, "Archive")->SetSelected(true, false, true);
    EXPECT_THAT(enabled(), ElementsAre("edit properties", "share project"));
    EXPECT_EQ(Tool("share project")->GetText(), SCLWString(u"Share Project"));
  });
}

// The keys go by the view menu's order, list, icons, thumbnails, tiles; the modes are numbered
// list, thumbnails, icons, tiles.
TEST_F(ManagedCommandsTest, TheKeysOneToFourChooseTheViewsInTheMenusOrder) {
  InOpenDialog([&] {
    SCLFinderView* view = Module().GetCurrentBrowserView();
    ASSERT_NE(view, nullptr);
    const std::pair<char16_t, int32_t> keys[] = {{u'2', 2}, {u'3', 1}, {u'4', 3}, {u'1', 0}};
    for (const auto& [key, mode] : keys) {
      EXPECT_TRUE(Module().HandleViewModeKey(key)) << char(key);
      EXPECT_EQ(Module().GetViewMode(), mode) << char(key);
      EXPECT_EQ(static_cast<int32_t>(view->GetDisplayMode()), mode) << char(key);
    }
    EXPECT_FALSE(Module().HandleViewModeKey(u'5'));
    EXPECT_FALSE(Module().HandleViewModeKey(u'0'));

    // The menu marks the mode in use, item by item as the menu lists them.
    EXPECT_THAT(ViewMarks(), ElementsAre(kBullet, 0, 0, 0));
    Module().SetViewMode(CUIProjectBrowserHandler::kModeIcons);
    EXPECT_THAT(ViewMarks(), ElementsAre(0, kBullet, 0, 0));
    Module().SetViewMode(CUIProjectBrowserHandler::kModeThumbnails);
    EXPECT_THAT(ViewMarks(), ElementsAre(0, 0, kBullet, 0));
    // The other pages show the same mode.
    EXPECT_EQ(Module().GetPage2Handler()->GetFinderView()->GetDisplayMode(),
              SCLFinderDisplayMode::kThumbnails);
    Module().SetViewMode(CUIProjectBrowserHandler::kModeList);
  });
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Command is Ctrl; the keys work while the list has the focus.
TEST_F(ManagedCommandsTest, CommandKeysChooseTheViewAndPressOK) {
  UIDataInternal& open = Make(Kind::kOpen);
  const auto mode = [this] { return Module().GetViewMode(); };
  user.Does([&] { Module().GetDialogWindow()->SetKeyFocus(Module().GetCurrentBrowserView()); });
  user.Presses(u'2', platform::kCmdKey).Does([&] { EXPECT_EQ(mode(), 2) << "icons"; });
  user.Presses(u'3', platform::kCmdKey).Does([&] { EXPECT_EQ(mode(), 1) << "thumbnails"; });
  user.Presses(u'4', platform::kCmdKey).Does([&] { EXPECT_EQ(mode(), 3) << "tiles"; });
  user.Presses(u'1', platform::kCmdKey).Does([&] {
    EXPECT_EQ(mode(), 0) << "list";
    EXPECT_GT(Module().GetCurrentBrowserView()->GetRootObject()->CountChildren(), 0);
  });
  // OK, from the keyboard.
  user.Does([&] { Module().SetLocationAndSelectFile(FileSpec(PathTo().c_str()), Text(u"a.txt")); });
  user.Presses(u'o', platform::kCmdKey);
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("a.txt"));
}

}  // namespace
}  // namespace test
