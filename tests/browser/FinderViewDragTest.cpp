// The browser view's drags: the Trash after a drag of the selection, drops with and without a
// root, the drop area that stands for a view, and the context menu's submenus.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "browser/FinderViewFixture.h"
#include "browser/SCLDropView.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "platform/windows/Drags.h"
#include "platform/windows/HFSFlavor.h"
#include "support/FakeFinder.h"
#include "support/TemporaryHome.h"

namespace test {
namespace {

using testing::ElementsAre;

// A desktop whose Trash refuses the files whose names say so.
struct PickyFinder : FakeFinder {
  // The outcome depends on the URL alone: one that contains "stays" gets kIOErr before the base
  // class is reached, so it leaves no entry in requests. That is why two files in one drag end in
  // a single request.
  platform::OSErr MoveToTrash(const std::string& url) override {
    if (url.find("stays") != std::string::npos) return platform::kIOErr;
    return FakeFinder::MoveToTrash(url);
  }
};

// Answers what the view asks about deleting and dropping, and notes the drop targets.
struct DropHandler : NamingHandler {
  // Notes the ask flag before answering, so a refused request is counted too. The answer comes
  // from allow_delete, which lets a test refuse and then allow with the same handler.
  bool RequestDeleteObjects(SCLFinderView*, SCLList&, bool ask) override {
    asked_to_delete.push_back(ask);
    return allow_delete;
  }
  // Keeps the target by address for comparison; the rows still belong to the view's tree.
  // Returning true lets the drop count as taken.
  bool ViewDrop(SCLFinderView*, SCLDragMessage&, SCLFinderObject* target) override {
    drop_targets.push_back(target);
    return true;
  }
  void ViewDropFinished(SCLFinderView*) override { ++drops_finished; }

  std::vector<bool> asked_to_delete;
  bool allow_delete = true;
  std::vector<SCLFinderObject*> drop_targets;
  int drops_finished = 0;
};

class FinderViewDragTest : public FinderViewTest {
 protected:
  // The base SetUp has to run first, because it creates the view and installs its own handler,
  // which drops then replaces. The two handlers have separate name maps, and the root's name is in
  // the base's map.
  void SetUp() override {
    FinderViewTest::SetUp();
    view->SetHandler(&drops);
    // Inside this process's own home: two test processes never share the folder.
    folder_ = test::TemporaryHome() / "finder-drag";
    std::filesystem::create_directories(folder_);
  }

  // The handler goes first, so nothing during the rest of the teardown reaches it. With an
  // error_code, remove_all reports a failure instead of throwing, and the base TearDown still
  // runs.
  void TearDown() override {
    view->SetHandler(nullptr);
    std::error_code failure;
    std::filesystem::remove_all(folder_, failure);
    FinderViewTest::TearDown();
  }

  // Add writes the name into the fixture's handler, but this view asks drops. Without the second
  // entry GetObjectName would find no row and give an empty name.
  SCLFinderObject* NamedRow(std::u16string_view name) {
    SCLFinderObject* row = Add(name);
    drops.names[row] = SCLWString(name);
    return row;
  }

  // Gives the row's drag item a file of the same name, as a file manager's drag has.
  void AddFile(platform::DragRef drag, SCLFinderObject* row, const std::string& name) {
    const std::filesystem::path path = folder_ / name;
    // The stream is a temporary, closed at the end of the statement, so the file is on disk before
    // its path is turned into a spec.
    std::ofstream(path) << "x";
    platform::HFSFlavor flavor;
    // A failure here leaves AddFile, not the test that called it; the row's drag item then has no
    // file.
    ASSERT_EQ(platform::FSPathMakeFSSpec(path.string(), flavor.spec), platform::kNoErr);
    // The row's own item reference ties the file to the row. With another reference the view could
    // not tell which row a file in the drag belongs to.
    platform::AddDragItemFlavor(drag, row->GetDragItemRef(), platform::kDragFlavorTypeHFS, &flavor,
                                sizeof(flavor), 0);
  }

  DropHandler drops;
  std::filesystem::path folder_;
};

// Three rows show the three outcomes: "moves" has a file that the Trash takes, "stays" has one
// that it refuses, and "plain" has no file at all. After the allowed call "stays" alone is left.
TEST_F(FinderViewDragTest, TheTrashTakesTheFilesOnlyOnceAskedAndARowWhoseFileStayedStays) {
  PickyFinder finder;
  SCLFinderObject* moves = NamedRow(u"moves");
  SCLFinderObject* stays = NamedRow(u"stays");
  SCLFinderObject* plain = NamedRow(u"plain");
  // These rows are expected to be deleted, so their raw pointers can't be used afterwards. The
  // weak references turn false when the rows go.
  const SCLWeakRef<SCLFinderObject> moves_alive(moves);
  const SCLWeakRef<SCLFinderObject> plain_alive(plain);
  Show();
  for (SCLFinderObject* row : {moves, stays, plain}) row->SetSelected(true, true, true);
  const platform::DragRef drag = platform::NewDrag();
  AddFile(drag, moves, "moves.txt");
  AddFile(drag, stays, "stays.txt");
  // One byte of text and no file flavor: there is nothing to move to the Trash, yet the row is
  // still part of the dragged selection.
  platform::AddDragItemFlavor(drag, plain->GetDragItemRef(), FourCC("TEXT"), "p", 1, 0);
  SCLDragMgrMsg message;
  message.Init();
  message.AttachIncomingDrag(drag);

  // Refused: nothing goes to the Trash and every row stays.
  drops.allow_delete = false;
  view->MoveDraggedItemsToTrash(message);
  EXPECT_THAT(drops.asked_to_delete, ElementsAre(true));
  EXPECT_TRUE(finder.requests.empty());
  EXPECT_EQ(root->CountChildren(), 3);

  drops.allow_delete = true;
  // The same message serves again, so the refusal must have left the drag and its items as they
  // were.
  view->MoveDraggedItemsToTrash(message);
  ASSERT_EQ(finder.requests.size(), 1U);
  EXPECT_NE(finder.requests[0].find("moves.txt"), std::string::npos);
  EXPECT_FALSE(moves_alive);
  EXPECT_FALSE(plain_alive);
  // The count is asserted, not just expected, because GetChild(0) relies on there being a child.
  ASSERT_EQ(root->CountChildren(), 1);
  EXPECT_EQ(root->GetChild(0), stays);
  platform::DisposeDrag(drag);
}

TEST_F(FinderViewDragTest, AViewWithoutARootTakesOnlyARowAsItsRoot) {
  SCLFinderObject* old_root = view->GetRootObject();
  // The root is detached before it is deleted, so the view holds no pointer to a deleted row. The
  // test deletes it itself, and clears the fixture's pointer as well.
  view->AttachRootObject(nullptr);
  delete old_root;
  root = nullptr;
  SCLDragMgrMsg manager_drag;
  manager_drag.Init();
  manager_drag.AttachIncomingDrag(platform::NewDrag());
  // A drag of the Drag Manager is its own source, and no row.
  EXPECT_FALSE(view->Drop(manager_drag));
  EXPECT_FALSE(view->GetRootObject());
  platform::DisposeDrag(manager_drag.GetDragRef());

  // A container without a parent, made the same way as the fixture's own root, so it can take the
  // root's place.
  SCLFinderObject* row = NewRow(u"Dropped", nullptr, true);
  SCLDragMessage row_drag;
  row_drag.Init();
  // The last argument is the drag's source. Here it is a row, which is what the view without a
  // root accepts.
  row_drag.SetDrag(nullptr, {}, {}, 0, FourCC("OEDO"), row);
  EXPECT_TRUE(view->Drop(row_drag));
  EXPECT_EQ(view->GetRootObject(), row);
  // The counter is not reset between the two drops, so 1 also shows that the refused drop was not
  // reported as finished.
  EXPECT_EQ(drops.drops_finished, 1);
}

TEST_F(FinderViewDragTest, TheDropAreaHandsDropsToItsViewIntoTheShownFolder) {
  auto* area = window->GetRootView()->AddSubview(SCLNewView<SCLDropView>({0, 150, 100, 30}));
  SCLFinderObject* folder = Add(u"Folder", nullptr, true);
  Show();
  SCLDragMgrMsg drag;
  drag.Init();
  drag.AttachIncomingDrag(platform::NewDrag());
  SCLControlMsg line(area, kCommandLineTest);

  // Without a view it refuses drags and the line messages that its view would answer.
  EXPECT_FALSE(area->CanAcceptDrag(drag, kDragKindDragManager));
  EXPECT_TRUE(area->DragEnter(drag));
  EXPECT_TRUE(area->DragExit(drag));
  EXPECT_FALSE(area->Drop(drag));
  EXPECT_FALSE(area->HandleCommand(line));
  SCLControlMsg going_on(area, kCommandLineContinue);
  EXPECT_TRUE(area->HandleCommand(going_on));

  // With one, a drop goes into the view's root, whatever lies under the pointer.
  area->SetTarget(view);
  // The folder is made the drop target first, so that the expected target, the root, can't be
  // there by default. The area has to override what the view had noted.
  view->SetDropTarget(folder);
  EXPECT_TRUE(area->Drop(drag));
  EXPECT_THAT(drops.drop_targets, ElementsAre(root));
  EXPECT_EQ(drops.drops_finished, 1);

  // It lets go of a view that goes first.
  auto other = SCLNewView<SCLFinderView>(SCLRect{0, 0, 50, 50});
  area->SetTarget(other.get());
  // After the view is destroyed GetTarget must be null, not a stale pointer, and Drop must refuse
  // as it did before a view was set.
  other.reset();
  EXPECT_FALSE(area->GetTarget());
  EXPECT_FALSE(area->Drop(drag));
  platform::DisposeDrag(drag.GetDragRef());
}

TEST_F(FinderViewDragTest, TheViewSubmenuMarksTheShownModeAndTheSortMenuNeedsABar) {
  view->SetDisplayMode(SCLFinderDisplayMode::kTiles);
  // The context menu is one shared instance, so it is emptied before the test counts its items and
  // again afterwards, or items would pass from one use to the next.
  SCLMenu& menu = SCLContextMenuManager::GetInstance().GetMenu();
  menu.RemoveAllItems();
  view->BuildDisplayModeMenu();
  ASSERT_EQ(menu.CountItems(), 1);
  EXPECT_EQ(menu.GetItem(0)->GetText(), SCLWString(u"View"));
  SCLMenu* modes = menu.GetItem(0)->GetSubmenu();
  ASSERT_TRUE(modes);
  const std::vector<std::pair<std::u16string, OSType>> expected = {
      {u"Icons", kCommandShowAsIcons},
      {u"List", kCommandShowAsList},
      {u"Thumbnails", kCommandShowAsThumbnails},
      {u"Tiles", kCommandShowAsTiles},
  };
  ASSERT_EQ(modes->CountItems(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCLMenuItem* item = modes->GetItem(i);
    EXPECT_EQ(item->GetText(), SCLWString(expected[i].first));
    EXPECT_EQ(item->GetCommand(), expected[i].second);
    // The mark must follow the mode set at the start: true for Tiles, false for the other three
    // items.
    EXPECT_EQ(MenuItemHasMark(*item), expected[i].second == kCommandShowAsTiles);
  }
  menu.RemoveAllItems();
  ResetMenuPools();

  // The menu was emptied just before, so a count of 0 means that BuildSortMenu added nothing
  // without a bar. Otherwise the View item would still be counted.
  view->SetTitleBar(nullptr);
  view->BuildSortMenu();
  EXPECT_EQ(menu.CountItems(), 0);
}

TEST_F(FinderViewDragTest, OnlyAClickOnTheNameOfTheOneSelectedRowArmsTheRename) {
  SCLFinderObject* first = NamedRow(u"First");
  SCLFinderObject* second = NamedRow(u"Second");
  Show();
  SCLRect label;
  first->GetLabelRect(label, 0, true);
  // Two units inside the label's left edge and at half its height. The second point keeps that
  // height but lies 4 units from the view's right edge, x = 279 in a view 283 wide, so it is in
  // the same row but off the name.
  const SCLPoint on_name = {label.x + 2, label.y + label.height / 2};
  const SCLPoint off_name = {view->GetSize().width - 4, on_name.y};
  SCLEventMessage event;
  struct Case {
    const char* what;
    bool both_selected;
    bool on_row;
    SCLPoint point;
    bool renaming;
    bool arms;
  };
  const Case cases[] = {
      {"the name of the one selected row", false, true, on_name, true, true},
      {"two rows selected", true, true, on_name, true, false},
      {"beside the name", false, true, off_name, true, false},
      {"the background", false, false, on_name, true, false},
      {"renaming switched off", false, true, on_name, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the first row alone being selected, so the second row selected in one
    // case doesn't carry over to the next.
    view->DeselectAll(false, false);
    first->SetSelected(true, true, true);
    if (c.both_selected) second->SetSelected(true, true, true);
    // The background case keeps the point on the name and clears the tracked row. It shows that
    // the point alone does not arm a rename.
    view->SetTrackedRow(c.on_row ? first : nullptr);
    view->SetAllowsRenaming(c.renaming);
    EXPECT_EQ(view->ArmDelayedRename(c.point, event), c.arms);
    EXPECT_EQ(view->IsRenameArmed(), c.arms);
    view->ResetTypeSelect();
  }
  // A second click while armed, as in a double click, disarms it.
  view->SetAllowsRenaming(true);
  view->DeselectAll(false, false);
  first->SetSelected(true, true, true);
  view->SetTrackedRow(first);
  // The two calls have equal arguments and differ in result, because the first leaves the view
  // armed and the second finds it so.
  EXPECT_TRUE(view->ArmDelayedRename(on_name, event));
  EXPECT_FALSE(view->ArmDelayedRename(on_name, event));
  EXPECT_FALSE(view->IsRenameArmed());
}

TEST_F(FinderViewDragTest, ANameThatFitsGivesNoCutOffRect) {
  SCLFinderObject* row = NamedRow(u"Short");
  Show();
  SCLRect name;
  row->GetNameRect(name);
  // The x comes from the name's rect and the y from the whole item's, 2 units below its top. The
  // point is on the name, so no tool tip appears because the name fits, not because the point
  // misses it.
  const SCLPoint inside = {name.x + 1, row->GetItemRect().y + 2};
  SCLRect rect;
  EXPECT_FALSE(view->GetTruncatedLabelRect(row, inside, rect));
  EXPECT_FALSE(view->GetCustomToolTip(inside));
}

}  // namespace
}  // namespace test
