/*
 * Plays mouse drags on palette tabs and checks where the palettes end up: torn off, reordered,
 * joined to another bar, stacked below a group or docked at a side. A test shows its windows with
 * ShowPalettes and queues mouse steps on user; Acts plays them and lets posted messages be handled
 * before the checks. Steps given to Does run while the button is still held. A drop can delete the
 * source window, so results are looked up again or watched through a weak reference.
 */
#include <gtest/gtest.h>

#include "app/windows/SCLWindow.h"
#include "controls/palettes/PaletteTest.h"
#include "platform/windows/Windows.h"

namespace {

using Titles = std::vector<std::u16string>;
using test::Place;

class PaletteDragTest : public test::PaletteTest {
 protected:
  // Calls the place at once, so the goal stays fixed on the screen even if the tab it was measured
  // from moves during the drag.
  static platform::Point Plus(const Place& place, int dx, int dy) {
    const platform::Point at = place();
    return platform::MakePoint(at.h + dx, at.v + dy);
  }

  static SCLDragPaletteContainer* FirstGroupOf(SCLWindow* window) {
    return window
               ? SCLCast<SCLDragPaletteContainer>(window->GetRootView()->GetSubviews().GetFirst())
               : nullptr;
  }

  // The palette window made last.
  static SCLWindow* NewestPaletteWindow() {
    const auto& windows = SCLDragPaletteContainer::GetPaletteWindows();
    return windows.empty() ? nullptr : windows.back();
  }
};

TEST_F(PaletteDragTest, ATabDraggedDownTearsOffIntoAWindowThatFollowsAndBecomesOpaque) {
  SCLDragPaletteContainer* tools = ShowPalettes({100, 100}, {u"Colour", u"Brush"});
  tools->GetPaletteViews().GetItem(1)->SetFixed(true);
  // Taken before the press, because Colour leaves this group during the drag and index 0 then
  // names Brush.
  const platform::Point start = OnTab(*tools, 0)();
  const platform::Point goal = platform::MakePoint(start.h, start.v + 160);
  float alpha_while_held = 0;
  user.PressesButton(start)
      .MovesTo(platform::MakePoint(start.h, start.v + 40))
      .MovesTo(goal)
      .Does([&] {
        // The button is still down here, so the window is still translucent. A failing ASSERT
        // leaves only this lambda, which is why the test repeats the check after Acts.
        SCLWindow* torn = NewestPaletteWindow();
        ASSERT_NE(torn, tools->GetWindow());
        alpha_while_held = platform::GetWindowAlpha(torn->GetWindowRef());
      })
      .ReleasesButton()
      .Acts();

  SCLWindow* torn = NewestPaletteWindow();
  ASSERT_NE(torn, tools->GetWindow());
  EXPECT_FLOAT_EQ(alpha_while_held, 0.7f);
  EXPECT_FLOAT_EQ(platform::GetWindowAlpha(torn->GetWindowRef()), 1.0f);
  EXPECT_TRUE(torn->IsVisible());
  EXPECT_EQ(TitlesOf(*FirstGroupOf(torn)), (Titles{u"Colour"}));
  EXPECT_EQ(TitlesOf(*tools), (Titles{u"Brush"}));
  // The tab that was grabbed is under the mouse.
  EXPECT_EQ(
      FirstGroupOf(torn)->FindTabAt(FirstGroupOf(torn)->GlobalToLocal(QDPointToSCLPoint(goal))), 0);

  // The fixed one does not move.
  const SCLRect before = tools->GetWindow()->GetFrame();
  // Index 0 is Brush by now. The distance that tore Colour off must not move a fixed tab.
  user.Drags(OnTab(*tools, 0), Plus(OnTab(*tools, 0), 0, 160)).Acts();
  EXPECT_EQ(TitlesOf(*tools), (Titles{u"Brush"}));
  EXPECT_EQ(tools->GetWindow()->GetFrame(), before);
}

TEST_F(PaletteDragTest, ADragInTheBarReordersTheTabs) {
  SCLDragPaletteContainer* tools = ShowPalettes({100, 100}, {u"A", u"B", u"C"});
  user.Drags(OnTab(*tools, 0), Plus(OnTab(*tools, 2), 20, 0)).Acts();
  EXPECT_EQ(TitlesOf(*tools), (Titles{u"B", u"C", u"A"}));
  // The title is compared because A's index has gone from 0 to 2.
  EXPECT_EQ(tools->GetCurrentPaletteView()->GetTitle(), SCLWString(u"A"));
}

TEST_F(PaletteDragTest, ATabDroppedOnAnotherBarJoinsItAndItsWindowGoes) {
  SCLDragPaletteContainer* tools = ShowPalettes({100, 100}, {u"Colour", u"Brush", u"Layers"});
  SCLDragPaletteContainer* info = ShowPalettes({100, 300}, {u"Info"});
  // ShowPalettes numbers the keys of a group from 1, so Info would hold 1, like Colour. With 4 it
  // comes after Layers, which holds 3.
  info->GetCurrentPaletteView()->SetOrderKey(4);
  const SCLWeakRef<SCLWindow> info_window(info->GetWindow());
  const SCLRect tools_frame = tools->GetWindow()->GetFrame();
  user.Drags(OnTab(*info, 0), InGroup(*tools, 200, 8)).Acts();
  EXPECT_EQ(TitlesOf(*tools), (Titles{u"Colour", u"Brush", u"Layers", u"Info"}));
  EXPECT_FALSE(info_window);
  EXPECT_EQ(tools->GetWindow()->GetFrame(), tools_frame);
  EXPECT_EQ(tools->GetCurrentPaletteView()->GetTitle(), SCLWString(u"Info"));
}

TEST_F(PaletteDragTest, OverTheBottomBandAPaletteStacksBelow) {
  SCLDragPaletteContainer* tools = ShowPalettes({100, 100}, {u"Colour", u"Brush"});
  SCLDragPaletteContainer* info = ShowPalettes({100, 300}, {u"Info"}, {240, 40});
  SCLWindow* window = tools->GetWindow();
  const SCLRect before = window->GetFrame();
  const float tools_height = tools->GetSize().height;
  // With a group 76 high the drop is at y = 73, far below the tab bar, so it stacks instead of
  // joining the tabs.
  user.Drags(OnTab(*info, 0), InGroup(*tools, 120, tools_height - 3)).Acts();

  const std::vector<SCLDragPaletteContainer*> groups =
      SCLDragPaletteContainer::GetWindowContainers(window);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], tools);
  EXPECT_EQ(tools->GetFrame().y, -2);
  EXPECT_EQ(TitlesOf(*groups[1]), (Titles{u"Info"}));
  // The upper group rests at y = -2 once stacked, so the window gains the lower group's height
  // less those 2 pixels.
  EXPECT_EQ(window->GetFrame().height, before.height - 2 + groups[1]->GetSize().height);
  EXPECT_EQ(groups[1]->GetFrame().y, tools->GetFrame().Bottom());
}

}  // namespace

namespace {

class PaletteDockTest : public PaletteDragTest {
 protected:
  // Tears the first tab off, and carries it to the global point.
  SCLDragPaletteContainer* CarryTo(SCLDragPaletteContainer& group, platform::Point goal) {
    // Goes straight down first to leave the bar, then sideways at that height and only then to the
    // goal, so that the tab tears off instead of being reordered on the way.
    const platform::Point start = OnTab(group, 0)();
    user.PressesButton(start)
        .MovesTo(platform::MakePoint(start.h, start.v + 60))
        .MovesTo(platform::MakePoint(goal.h, start.v + 60))
        .MovesTo(goal)
        .ReleasesButton()
        .Acts();
    return FirstGroupOf(NewestPaletteWindow());
  }
};

TEST_F(PaletteDockTest, NearASideOfTheScreenAPaletteDocksAsAStrip) {
  using Side = SCLDragPaletteContainer::Side;
  // The zone is 26 pixels wide at either side of the screen of 1280.
  struct Case {
    int x;
    bool docks;
    Side side;
    float left;
  };
  // Both limits are tried from either side: 1254 docks and 1253 does not, 25 docks and 26 does
  // not. Where docks is false, side and left are not read.
  for (const Case& each : {Case{1280 - 10, true, Side::kRight, 1280 - 16},
                           Case{1280 - 26, true, Side::kRight, 1280 - 16},
                           Case{1280 - 27, false, Side::kRight, 0}, Case{10, true, Side::kLeft, 0},
                           Case{25, true, Side::kLeft, 0}, Case{26, false, Side::kRight, 0}}) {
    SCOPED_TRACE(each.x);
    SCLDragPaletteContainer* tools = ShowPalettes({300, 100}, {u"Colour", u"Brush"});
    SCLDragPaletteContainer* docked = CarryTo(*tools, platform::MakePoint(each.x, 400));
    ASSERT_TRUE(docked);
    SCLWindow* window = docked->GetWindow();
    EXPECT_EQ(docked->IsDocked(), each.docks);
    if (!each.docks) {
      EXPECT_EQ(window->GetFrame().width, 240);
      // Both windows go, so that no window of this case is left when the next one asks for the
      // newest.
      delete window;
      delete tools->GetWindow();
      continue;
    }
    EXPECT_EQ(docked->GetDockSide(), each.side);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(window->GetFrame().x, each.left);
    EXPECT_EQ(window->GetFrame().width, 16);
    EXPECT_FALSE(docked->IsSlidOut());
    // No title bar: the window shows its content alone.
    const platform::Rect shown =
        platform::GetWindowBounds(window->GetWindowRef(), platform::kWindowStructureRgn);
    EXPECT_EQ(shown, platform::GetWindowBounds(window->GetWindowRef()));
    delete window;
    delete tools->GetWindow();
  }
}

}  // namespace
