#include <gtest/gtest.h>

#include "controls/menus/SCLMenu.h"
#include "controls/palettes/PaletteTest.h"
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
    auto below = SCLDragPaletteContainer::CloneContainer({240, 76}, *top);
    below->AddPaletteView(NewPalette(u"Info"));
    SCLDragPaletteContainer::InsertBelow(std::move(below), *top);
    user.Acts();
    return top;
  }

  static SCLDragPaletteContainer* Below(SCLDragPaletteContainer& group) {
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
  EXPECT_EQ(window->GetFrame().height, full - (height - 16));
  EXPECT_EQ(Below(*top)->GetFrame().y, top->GetFrame().Bottom());

  user.Clicks(OnTab(*top, 1)).Acts();
  EXPECT_FALSE(top->IsCollapsed());
  EXPECT_EQ(top->GetCurrentPaletteView()->GetTitle(), SCLWString(u"Brush"));
  EXPECT_EQ(window->GetFrame().height, full);
}

TEST_F(PaletteTabBarTest, AWindowWhoseLastGroupIsCollapsedCannotBeResized) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLWindow* window = top->GetWindow();
  Below(*top)->SetCollapsed(true);
  EXPECT_FALSE(window->GetWindowKind() & kWindowKindResizable);
  Below(*top)->SetCollapsed(false);
  EXPECT_TRUE(window->GetWindowKind() & kWindowKindResizable);
}

TEST_F(PaletteTabBarTest, AnOptionClickOnAGripSetsEveryGroupOfTheWindow) {
  SCLDragPaletteContainer* top = ShowStack();
  user.Clicks(InGroup(*top, 6, 8), platform::kOptionKey).Acts();
  EXPECT_TRUE(top->IsCollapsed());
  EXPECT_TRUE(Below(*top)->IsCollapsed());
}

TEST_F(PaletteTabBarTest, TheSplitterStopsAtTheUpperPalettesLeastHeight) {
  SCLDragPaletteContainer* top = ShowStack();
  SCLDragPaletteContainer* below = Below(*top);
  const float below_height = below->GetSize().height;
  user.Drags(InGroup(*below, 100, 1), InGroup(*below, 100, 31)).Acts();
  EXPECT_EQ(top->GetSize().height, 76 + 30);
  EXPECT_EQ(below->GetSize().height, below_height);

  // The palettes' least height is 40.
  user.Drags(InGroup(*below, 100, 1), InGroup(*below, 100, -200)).Acts();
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
  group->GetCurrentPaletteView()->SetPaletteMenu(menu.get());

  user.PressesButton(InGroup(*group, group->GetSize().width - 8, 8))
      .ChoosesFromMenu({u"New Layer"})
      .Acts();
  EXPECT_EQ(layers.commands, (std::vector<OSType>{test::kTestCommand}));
}

TEST_F(PaletteTabBarTest, SuperAltDragsAPaletteWindowAndSnapsItToTheScreen) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Info"});
  SCLWindow* window = group->GetWindow();
  const platform::EventModifiers keys = platform::kControlKey | platform::kOptionKey;
  user.Drags(InGroup(*group, 100, 40), InGroup(*group, 100 - 297, 140), keys).Acts();
  const platform::Rect structure =
      platform::GetWindowBounds(window->GetWindowRef(), platform::kWindowStructureRgn);
  EXPECT_EQ(structure.left, 0);
  EXPECT_EQ(window->GetFrame().y, 400);
  EXPECT_EQ(TitlesOf(*group), (std::vector<std::u16string>{u"Info"}));
}

TEST_F(PaletteTabBarTest, ADockedGroupSlidesOutAndBackInEightTicks) {
  SCLDragPaletteContainer* group = ShowPalettes({300, 300}, {u"Colour"});
  group->SetDocked(true, SCLDragPaletteContainer::Side::kRight);
  SCLWindow* window = group->GetWindow();
  window->MoveTo({1280 - 16, 300});
  ASSERT_FALSE(group->IsSlidOut());
  const float width = window->GetRootView()->GetSize().width;

  uint32_t started = 0;
  uint32_t ended = 0;
  user.Does([&] { started = platform::TickCount(); })
      .Clicks(OnTab(*group, 0))
      .Does([&] { ended = platform::TickCount(); })
      .Acts();
  EXPECT_TRUE(group->IsSlidOut());
  EXPECT_EQ(window->GetFrame(), (SCLRect{1280 - width, 300, width, window->GetFrame().height}));
  EXPECT_GE(ended - started, 8u);

  user.Clicks(OnTab(*group, 0)).Acts();
  EXPECT_FALSE(group->IsSlidOut());
  EXPECT_EQ(window->GetFrame().x, 1280 - 16);
  EXPECT_EQ(window->GetFrame().width, 16);
}

}  // namespace
