/*
 * Checks what a palette's tab bar does under clicks, double clicks and drags, and how docked
 * groups and a document's palettes behave. ShowStack builds the window of two groups that the
 * collapse and splitter tests share, and Below finds its lower group again through the window's
 * list. The docking tests call SetDocked and place the window themselves instead of dragging a tab
 * to the edge. What can be measured only while a menu is open is measured in a Does step, between
 * the press and the choice.
 */
#include <gtest/gtest.h>

#include "app/documents/SCLDocument.h"
#include "controls/menus/SCLMenu.h"
#include "controls/palettes/PaletteTest.h"
#include "foundation/object/SCLControlMsg.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Timers.h"
#include "platform/windows/Windows.h"
#include "support/toolkit/ControlsTest.h"

namespace {

class PaletteTabBarTest : public test::PaletteTest {
 protected:
  // Two groups in one window: the first has two palettes, the second one.
  SCLDragPaletteContainer* ShowStack() {
    SCLDragPaletteContainer* top = ShowPalettes({200, 100}, {u"Colour", u"Brush"});
    // The height of 76 is 60 for a palette and 16 for the tab bar, the same as the window that
    // ShowPalettes makes.
    auto below = SCLDragPaletteContainer::CloneContainer({240, 76}, *top);
    below->AddPaletteView(NewPalette(u"Info"));
    // The window's view tree takes the clone over here, so from now on it is reached through
    // Below.
    SCLDragPaletteContainer::InsertBelow(std::move(below), *top);
    user.Acts();
    return top;
  }

  static SCLDragPaletteContainer* FirstOf(const SCLWindow& window) {
    return SCLCast<SCLDragPaletteContainer>(window.GetRootView()->GetSubviews().GetFirst());
  }

  static SCLDragPaletteContainer* Below(SCLDragPaletteContainer& group) {
    // The list runs from top to bottom, so its last entry is the lower group. In a window with one
    // group it is that group itself.
    return SCLDragPaletteContainer::GetWindowContainers(group.GetWindow()).back();
  }
};

TEST_F(PaletteTabBarTest, ADoubleClickOnTheCurrentTabCollapsesAStackedGroupAndAClickExpandsIt) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLWindow* window = top->GetWindow();
  const float full = window->GetFrame().height;
  const float height = top->GetSize().height;

  user.DoubleClicks(OnTab(*top, 0)).Acts();
  EXPECT_TRUE(top->IsCollapsed());
  EXPECT_EQ(top->GetSize().height, 16);
  // Collapsed, a group keeps only its bar of 16, so from 76 it loses 60. The window shrinks by the
  // same amount, and the lower group moves up against the bar.
  EXPECT_EQ(window->GetFrame().height, full - (height - 16));
  EXPECT_EQ(Below(*top)->GetFrame().y, top->GetFrame().Bottom());

  // One click on the other tab does two things: it expands the group and makes Brush current.
  user.Clicks(OnTab(*top, 1)).Acts();
  EXPECT_FALSE(top->IsCollapsed());
  EXPECT_EQ(top->GetCurrentPaletteView()->GetTitle(), SCLWString(u"Brush"));
  EXPECT_EQ(window->GetFrame().height, full);
}

// Only two left clicks on one tab of one group, one soon after the other, make a double click: a
// right click between them ends the run, and so does a click on another group.
TEST_F(PaletteTabBarTest, ARightClickOrAnotherGroupBetweenTwoQuickClicksCollapsesNothing) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLDragPaletteContainer* below = Below(*top);
  // The left click here and the one in the next chain would make a double click on the same tab if
  // the right click did not come between them.
  user.Clicks(OnTab(*top, 0)).WithoutPause().RightClicks(OnTab(*top, 0)).Acts();
  EXPECT_FALSE(top->IsCollapsed());
  user.WithoutPause().Clicks(OnTab(*top, 0)).Acts();
  EXPECT_FALSE(top->IsCollapsed());
  // Follows quickly on a click in the upper group, so it counts as the first click on this one.
  // Only the next click completes a pair, and it must collapse this group alone.
  user.WithoutPause().Clicks(OnTab(*below, 0)).Acts();
  EXPECT_FALSE(below->IsCollapsed());
  user.WithoutPause().Clicks(OnTab(*below, 0)).Acts();
  EXPECT_TRUE(below->IsCollapsed());
  EXPECT_FALSE(top->IsCollapsed());
}

TEST_F(PaletteTabBarTest, AWindowWhoseLastGroupIsCollapsedCannotBeResized) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLWindow* window = top->GetWindow();
  // The kind of the window changes within SetCollapsed itself; no messages have to be handled
  // before the check.
  Below(*top)->SetCollapsed(true);
  EXPECT_FALSE(window->GetWindowKind() & kWindowKindResizable);
  Below(*top)->SetCollapsed(false);
  EXPECT_TRUE(window->GetWindowKind() & kWindowKindResizable);
}

TEST_F(PaletteTabBarTest, AnOptionClickOnAGripSetsEveryGroupOfTheWindow) {
  SCLDragPaletteContainer* top = ShowStack();
  // The grip is at the left end of the bar: x = 6, and y = 8 is the middle of its height of 16.
  user.Clicks(InGroup(*top, 6, 8), platform::kOptionKey).Acts();
  EXPECT_TRUE(top->IsCollapsed());
  EXPECT_TRUE(Below(*top)->IsCollapsed());
}

TEST_F(PaletteTabBarTest, TheSplitterStopsAtTheUpperPalettesLeastHeight) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLDragPaletteContainer* below = Below(*top);
  const float below_height = below->GetSize().height;
  // The splitter is the upper edge of the lower group, taken 1 pixel inside it. Going from y = 1
  // to y = 31 gives the upper group 30 more, and the lower one keeps its height, so the window
  // grows.
  user.Drags(InGroup(*below, 100, 1), InGroup(*below, 100, 31)).Acts();
  EXPECT_EQ(top->GetSize().height, 76 + 30);
  EXPECT_EQ(below->GetSize().height, below_height);

  // The palettes' least height is 40.
  user.Drags(InGroup(*below, 100, 1), InGroup(*below, 100, -200)).Acts();
  // The upper group was 106 high and the drag asks for about 200 less. It stops at 56, which is
  // the bar of 16 and the least height of 40 that NewPalette sets.
  EXPECT_EQ(top->GetSize().height, 16 + 40);
  EXPECT_EQ(below->GetFrame().y, top->GetFrame().Bottom());
}

TEST_F(PaletteTabBarTest, ThePaletteMenuOpensFromItsButtonAndRunsAnItem) {
  SCLDragPaletteContainer* group = ShowPalettes({200, 100}, {u"Layers"});
  test::CommandRecorder layers;
  auto menu = SCLNew<SCLMenu>(u"");
  SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"New Layer"));
  item->SetTarget(&layers);
  item->SetCommand(test::kTestCommand);
  // The palette gets a plain pointer and the test keeps the menu, which therefore has to live
  // until the choice has been made.
  group->GetCurrentPaletteView()->SetPaletteMenu(menu.get());

  // The button lies 8 pixels from the right end of the bar. The menu opens on the press, so the
  // choice follows without a release in between.
  user.PressesButton(InGroup(*group, group->GetSize().width - 8, 8))
      .ChoosesFromMenu({u"New Layer"})
      .Acts();
  EXPECT_EQ(layers.commands, (std::vector<OSType>{test::kTestCommand}));
}

// At the right edge of the screen the menu opens to the left of its button, by its width and 17.
TEST_F(PaletteTabBarTest, APaletteMenuThatWouldLeaveTheScreenOpensToTheLeft) {
  auto menu = SCLNew<SCLMenu>(u"");
  test::CommandRecorder layers;
  SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"New Layer"));
  item->SetTarget(&layers);
  item->SetCommand(test::kTestCommand);
  // Where the item lies from the right end of the bar, with the window in the middle and then at
  // the edge.
  std::vector<int> offsets;
  // A window is 240 wide, so the second one ends exactly at the screen's right edge of 1280 and
  // leaves no room for a menu there.
  for (const float x : {400.0f, 1280.0f - 240}) {
    SCLDragPaletteContainer* group = ShowPalettes({x, 100}, {u"Layers"});
    group->GetCurrentPaletteView()->SetPaletteMenu(menu.get());
    // Offsets are taken from the right end of the bar, so that they can be compared although the
    // windows stand in different places.
    const SCLPoint anchor = group->LocalToGlobal({group->GetSize().width, 0});
    user.PressesButton(InGroup(*group, group->GetSize().width - 8, 8))
        .Does([&] { offsets.push_back(test::OnMenuItem(u"New Layer")().h - Truncate(anchor.x)); })
        .ChoosesFromMenu({u"New Layer"})
        .Acts();
    delete group->GetWindow();
  }
  ASSERT_EQ(offsets.size(), 2u);
  // The item's own place within the menu is the same in both offsets and drops out of the
  // difference. What remains is how far the menu itself moved to the left.
  EXPECT_EQ(offsets[0] - offsets[1], platform::GetMenuWidth(menu->GetMenuRef()) + 17);
  EXPECT_EQ(layers.commands.size(), 2u);
}

TEST_F(PaletteTabBarTest, SuperAltDragsAPaletteWindowAndSnapsItToTheScreen) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Info"});
  SCLWindow* window = group->GetWindow();
  const platform::EventModifiers keys = platform::kControlKey | platform::kOptionKey;
  // The drag goes 297 to the left, which would leave the content at 300 - 297 = 3, close enough to
  // the screen's edge to snap. Downwards nothing is near, so y is simply 300 + 100.
  user.Drags(InGroup(*group, 100, 40), InGroup(*group, 100 - 297, 140), keys).Acts();
  const platform::Rect structure =
      platform::GetWindowBounds(window->GetWindowRef(), platform::kWindowStructureRgn);
  // The outer bounds are what meets the edge, so they are checked here and not the frame.
  EXPECT_EQ(structure.left, 0);
  EXPECT_EQ(window->GetFrame().y, 400);
  EXPECT_EQ(TitlesOf(*group), (std::vector<std::u16string>{u"Info"}));
}

TEST_F(PaletteTabBarTest, ADockedGroupSlidesOutAndBackInEightTicks) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Colour"});
  group->SetDocked(true, SCLDragPaletteContainer::Side::kRight);
  SCLWindow* window = group->GetWindow();
  // SetDocked is told only the side. The test moves the window to the edge itself, where a strip
  // of 16 has its left at 1264.
  window->MoveTo({1280 - 16, 300});
  ASSERT_FALSE(group->IsSlidOut());
  // The root view keeps its full width while the window shows only the strip, so this is the width
  // that the window must have when it is out.
  const float width = window->GetRootView()->GetSize().width;

  uint32_t started = 0;
  uint32_t ended = 0;
  user.Does([&] { started = platform::TickCount(); })
      .Clicks(OnTab(*group, 0))
      .Does([&] { ended = platform::TickCount(); })
      .Acts();
  EXPECT_TRUE(group->IsSlidOut());
  EXPECT_EQ(window->GetFrame(), (SCLRect{1280 - width, 300, width, window->GetFrame().height}));
  // A lower bound only, since the steps around the click may take ticks of their own.
  EXPECT_GE(ended - started, 8u);

  user.Clicks(OnTab(*group, 0)).Acts();
  EXPECT_FALSE(group->IsSlidOut());
  EXPECT_EQ(window->GetFrame().x, 1280 - 16);
  EXPECT_EQ(window->GetFrame().width, 16);
}

}  // namespace

namespace {

class PaletteMoreTest : public PaletteTabBarTest {};

// Something dragged over a tab that rests there a while brings that tab forward, and the sender
// hears of it before and after.
TEST_F(PaletteMoreTest, ATabUnderARestingDragComesForward) {
  SCLDragPaletteContainer* group = ShowPalettes({200, 100}, {u"Colour", u"Brush"});
  test::CommandRecorder sender;
  // Stands for one report from a drag in progress. The message names no tab, so the mouse has to
  // be over the tab before it is sent.
  const auto rest = [&] {
    SCLControlMsg message(&sender, SCLDragPaletteContainer::kCommandSpringTab);
    group->HandleCommand(message);
  };
  user.MovesTo(OnTab(*group, 1)).Does(rest).Acts();
  EXPECT_EQ(group->GetCurrentIndex(), 0);
  EXPECT_TRUE(sender.commands.empty());

  // The same report, sent again after a wait with the mouse still there, is what brings the tab
  // forward. The sender gets the off command first and then the on command.
  user.Waits(1).Does(rest).Acts();
  EXPECT_EQ(group->GetCurrentIndex(), 1);
  EXPECT_EQ(sender.commands, (std::vector<OSType>{SCLDragPaletteContainer::kCommandSpringOff,
                                                  SCLDragPaletteContainer::kCommandSpringOn}));
}

// At the left side a docked window is out once it is wider than its strip and a little more.
TEST_F(PaletteMoreTest, AtTheLeftSideADockedGroupIsSlidOutFromWidth19On) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Colour"});
  group->SetDocked(true, SCLDragPaletteContainer::Side::kLeft);
  SCLWindow* window = group->GetWindow();
  EXPECT_EQ(window->GetFrame().width, 16);
  // The limit lies between 18 and 19, that is, a little above the strip's width of 16.
  for (const auto& [width, out] : {std::pair{16.0f, false}, {18.0f, false}, {19.0f, true}}) {
    window->SetFrame({0, 300, width, window->GetFrame().height});
    EXPECT_EQ(group->IsSlidOut(), out) << width;
  }
}

TEST_F(PaletteMoreTest, TheBottomEdgeOfASlidOutDockedGroupResizesItsWindow) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Colour"});
  group->SetDocked(true, SCLDragPaletteContainer::Side::kRight);
  SCLWindow* window = group->GetWindow();
  window->MoveTo({1280 - 16, 300});
  // Brings the window out without a click; the bottom edge is dragged in this state.
  group->Slide(false);
  ASSERT_TRUE(group->IsSlidOut());
  const SCLRect before = window->GetFrame();

  const float bottom = group->GetSize().height - 2;
  user.Drags(InGroup(*group, 100, bottom), InGroup(*group, 100, bottom + 50)).Acts();
  EXPECT_EQ(window->GetFrame(), (SCLRect{before.x, before.y, before.width, before.height + 50}));
  // No shorter than the palette's least height.
  user.Drags(InGroup(*group, 100, group->GetSize().height - 2), InGroup(*group, 100, -300)).Acts();
  // The least height is 40 here and not 56 as in a stacked window, because a docked group's tabs
  // are in the strip at its side and take no height.
  EXPECT_EQ(window->GetFrame().height, 40);
}

TEST_F(PaletteMoreTest, ADocumentsPaletteGetsAWindowLikeTheDocumentsOthers) {
  // The document goes with its last window, or with the application.
  SCLDocument& document = *SCLNew<SCLDocument>().release();
  auto main = std::make_unique<SCLWindow>();
  main->Create({100, 400, 300, 200}, "Document", true, kWindowKindStandard);
  document.AddWindow(main.release());
  SCLWindow* palettes = ShowPalettes({200, 100}, {u"Colour", u"Brush"})->GetWindow();
  SCLDragPaletteContainer* group = FirstOf(*palettes);
  // The window joins the document's list and the group is told of the document separately; the
  // window torn off below must end up with both.
  document.AddWindow(palettes);
  group->SetDocument(&document);

  SCLDragPaletteContainer* torn = group->TearOffPalette(1, {600, 400}, false, true);
  ASSERT_TRUE(torn && torn->GetWindow());
  EXPECT_EQ(torn->GetDocument(), &document);
  EXPECT_EQ(torn->GetWindow()->GetHandler(), &document);
  EXPECT_TRUE(torn->GetWindow()->IsVisible());
  EXPECT_TRUE(document.GetWindows().HasItem(torn->GetWindow()));
  // It never docks, whatever the side. Its only tab tears off into yet another window.
  user.Drags(OnTab(*torn, 0), platform::MakePoint(1275, 400)).Acts();
  for (const SCLDragPaletteContainer* each : SCLDragPaletteContainer::GetAllContainers()) {
    EXPECT_FALSE(each->IsDocked());
  }
  // The three are the main window, the palette window and the one made by the last drag. The
  // window that this drag emptied is no longer counted.
  EXPECT_EQ(document.GetWindows().GetCount(), 3);
}

}  // namespace
