#include <gmock/gmock.h>

#include "TitleBarFixture.h"
#include "app/application/SCLApplication.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLFont.h"
#include "platform/windows/Keys.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr const char* kSettingsKey = "HVTitleBarSettings_Gallery";

class TitleBarTrackingTest : public TitleBarTest {
 protected:
  TitleBarTrackingTest() {
    bar->SetSettingsName(SCLString("Gallery"));
    bar->SetSavesSettings(true);
  }

  bool Saved() { return app().GetPrefSpace()->Exists(kSettingsKey); }
  void ForgetSaved() { app().GetPrefSpace()->Remove(kSettingsKey); }

  bool Send(OSType command, SCLObject* sender, bool query) {
    SCLControlMsg message(sender, command, query);
    return message.Send(bar);
  }

  // A menu item that stands for a column, as the context menu makes them.
  std::unique_ptr<SCLMenuItem> ItemFor(int32_t id) {
    auto item = std::make_unique<SCLMenuItem>();
    item->InitWithText(u"column");
    item->SetID(static_cast<OSType>(id));
    return item;
  }
};

TEST_F(TitleBarTrackingTest, ClicksSortAndReverseAndAreSaved) {
  user.Clicks(OnTitle(2)).Acts();
  EXPECT_EQ(bar->GetSortTitle(), Title(2));
  EXPECT_TRUE(Title(2)->IsSortColumn());
  EXPECT_TRUE(Title(2)->GetSortDirection());
  EXPECT_TRUE(Saved());

  ForgetSaved();
  user.Waits(1).Clicks(OnTitle(2)).Acts();
  EXPECT_FALSE(Title(2)->GetSortDirection());
  EXPECT_TRUE(Saved());

  user.Waits(1).Clicks(OnTitle(0)).Acts();
  EXPECT_EQ(bar->GetSortTitle(), Title(0));
  EXPECT_FALSE(Title(2)->IsSortColumn());

  // The corner button reverses the sort column.
  user.Waits(1).Clicks(At(292, 10)).Acts();
  EXPECT_FALSE(Title(0)->GetSortDirection());
}

TEST_F(TitleBarTrackingTest, ATitleThatIsNotSortableIgnoresClicks) {
  Title(1)->SetSortable(false);
  bar->UpdateHasSortable();
  user.Clicks(OnTitle(1)).Acts();
  EXPECT_EQ(bar->GetSortTitle(), nullptr);
  EXPECT_FALSE(Saved());
}

TEST_F(TitleBarTrackingTest, AnEdgeFollowsThePointerDownToTheMinimum) {
  std::vector<int32_t> widths;
  const auto note = [&] { widths.push_back(Title(0)->GetWidth()); };
  user.PressesButton(At(RightEdge(0), 10)).MovesTo(At(150, 12)).Does(note);
  user.MovesTo(At(4, 12)).Does(note).MovesTo(At(130, 12)).Waits(1).ReleasesButton().Acts();
  EXPECT_THAT(widths, ElementsAre(150, 15));
  EXPECT_EQ(Title(0)->GetWidth(), 130);
  EXPECT_EQ(Title(1)->GetFrame().x, 130);
  EXPECT_TRUE(Saved()) << "released at rest";
}

TEST_F(TitleBarTrackingTest, AnEdgeFreezesOutsideTheHeaderArea) {
  std::vector<int32_t> widths;
  const auto note = [&] { widths.push_back(Title(1)->GetWidth()); };
  user.PressesButton(At(RightEdge(1), 10)).MovesTo(At(200, 10)).Does(note);
  user.MovesTo(At(250, -40)).Does(note).MovesTo(At(260, -30)).Does(note);
  user.MovesTo(At(220, 10)).Does(note).ReleasesButton().Acts();
  EXPECT_THAT(widths, ElementsAre(100, 100, 100, 120));
  EXPECT_EQ(Title(1)->GetWidth(), 120);
}

TEST_F(TitleBarTrackingTest, TheLeftEdgeResizesTheTitleBefore) {
  user.PressesButton(At(102, 10)).MovesTo(At(120, 10)).ReleasesButton().Acts();
  EXPECT_EQ(Title(0)->GetWidth(), 120);
  EXPECT_EQ(Title(1)->GetWidth(), 80);

  // The first title has no title before it.
  user.Waits(1).PressesButton(At(2, 10)).MovesTo(At(40, 10)).ReleasesButton().Acts();
  EXPECT_THAT(Widths(), ElementsAre(120, 80, 60, 50));
}

TEST_F(TitleBarTrackingTest, AFixedColumnGivesNoResize) {
  bar->ResizeTo({400, 20});
  Title(0)->SetResizable(false);
  EXPECT_EQ(bar->GetCursorAt({99, 10}), nullptr);
  EXPECT_EQ(bar->GetCursorAt({59, 10}), nullptr);
  EXPECT_EQ(bar->GetCursorAt({179, 10}), SCLCursor::GetCursor1052());
  EXPECT_EQ(bar->GetCursorAt({296, 10}), SCLCursor::GetCursor1052()) << "past the last title";
  EXPECT_EQ(bar->GetCursorAt({2, 10}), nullptr) << "the first title's left edge";
  user.PressesButton(At(RightEdge(0), 10)).MovesTo(At(150, 10)).ReleasesButton().Acts();
  EXPECT_EQ(Title(0)->GetWidth(), 100);
}

TEST_F(TitleBarTrackingTest, ACommandDragMovesATitleAndADragOutsidePutsItBack) {
  user.Drags(OnTitle(3), OnTitle(2), platform::kCmdKey).Acts();
  EXPECT_THAT(Order(), ElementsAre(0, 1, 3, 2));
  EXPECT_TRUE(Saved());

  // The drag is over: a click sorts again.
  user.Waits(1).Clicks(OnTitle(0)).Acts();
  EXPECT_EQ(bar->GetSortTitle(), Title(0));

  ForgetSaved();
  user.Waits(1).Drags(OnTitle(0), At(150, 150), platform::kCmdKey).Acts();
  EXPECT_THAT(Order(), ElementsAre(0, 1, 3, 2));
  EXPECT_FALSE(Saved());
}

TEST_F(TitleBarTrackingTest, ACommandClickOnATitleThatDoesNotMoveSorts) {
  Title(1)->SetMovable(false);
  user.Clicks(OnTitle(1), platform::kCmdKey).Acts();
  EXPECT_EQ(bar->GetSortTitle(), Title(1));
}

TEST_F(TitleBarTrackingTest, QueriesChangeNothing) {
  const auto item = ItemFor(1);
  for (const OSType command : {kCommandToggleColumnHidden, kCommandSortByColumn,
                               kCommandShowAllColumns, kCommandHideAllColumns}) {
    EXPECT_TRUE(Send(command, item.get(), /*query=*/true));
  }
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(bar->GetSortTitle(), nullptr);
  EXPECT_FALSE(Saved());
  SCLFont font;
  font.Init(1, 0, 12, 0);
  EXPECT_FALSE(Send(kCommandFont, &font, /*query=*/true));
}

TEST_F(TitleBarTrackingTest, CommandsShowHideAndSort) {
  const auto date = ItemFor(1);
  EXPECT_TRUE(Send(kCommandToggleColumnHidden, date.get(), false));
  EXPECT_THAT(Order(), ElementsAre(0, 2, 3));
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(Send(kCommandShowAllColumns, nullptr, false));
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));

  const auto size = ItemFor(2);
  EXPECT_TRUE(Send(kCommandSortByColumn, size.get(), false));
  EXPECT_EQ(bar->GetSortTitle(), Title(2));
  EXPECT_TRUE(Send(kCommandSortByColumn, size.get(), false));
  EXPECT_FALSE(Title(2)->GetSortDirection());

  // A hidden column takes no sort, and the old one loses it.
  bar->ToggleTitleHidden(3, false);
  const auto kind = ItemFor(3);
  EXPECT_TRUE(Send(kCommandSortByColumn, kind.get(), false));
  EXPECT_EQ(bar->GetSortTitle(), nullptr);
  EXPECT_FALSE(Title(2)->IsSortColumn());

  SCLFont font;
  font.Init(1, 0, 12, 0);
  EXPECT_TRUE(Send(kCommandFont, &font, false));
  EXPECT_EQ(bar->GetFont()->GetSize(), 12);
}

TEST_F(TitleBarTrackingTest, TheContextMenuHidesAndShowsAll) {
  std::vector<std::string> items;
  user.RightClicks(OnTitle(1)).Does([&] { items = GetOpenMenuItems(); }).ChoosesFromMenu({u"Date"});
  user.Acts();
  EXPECT_THAT(items, ElementsAre("*Name", "*Date", "*Size", "*Kind", "-", "Show All", "Hide All"));
  EXPECT_THAT(Order(), ElementsAre(0, 2, 3));

  user.Waits(1).RightClicks(OnTitle(0)).Does([&] { items = GetOpenMenuItems(); });
  user.ChoosesFromMenu({u"Show All"}).Acts();
  EXPECT_THAT(items, ElementsAre("*Name", "*Size", "*Kind", "Date", "-", "Show All", "Hide All"));
  EXPECT_THAT(Order(), ElementsAre(0, 1, 2, 3));
  EXPECT_TRUE(Saved());
}

TEST_F(TitleBarTrackingTest, AColumnThatCannotHideIsDisabledInTheMenu) {
  Title(0)->SetHideable(false);
  std::vector<std::string> items;
  user.RightClicks(OnTitle(2))
      .Does([&] { items = GetOpenMenuItems(); })
      .ChoosesFromMenu({u"Hide All"});
  user.Acts();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), "(*Name)");
  EXPECT_THAT(Order(), ElementsAre(0));
}

}  // namespace
}  // namespace test
