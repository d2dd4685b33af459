/*
 * Checks which commands a title bar sends to its list view, in which order and with what numbers.
 * The fixture puts a recording view below the bar and connects the two; the tests then change the
 * bar directly or through mouse input and compare the recorded lists. The view also answers the
 * bar's question for a fitting column width, so a test picks the answer before it acts.
 */
#include <gmock/gmock.h>

#include <vector>

#include "TitleBarFixture.h"
#include "browser/SCLFinderView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "platform/windows/Keys.h"

namespace test {
namespace {

using testing::ElementsAre;

// A list view that notes what its bar tells it, and fits every column to a width of its own.
struct RecordingView : SCLFinderView {
  bool HandleCommand(SCLControlMsg& message) override {
    const OSType command = message.GetWhat();
    // The view's own tool-tip check, which a resting mouse posts, is not the bar's.
    if (command == kCommandFinderToolTip) return SCLFinderView::HandleCommand(message);
    commands.push_back(command);
    if (command == kCommandFinderTitleTick) ticks.push_back(message.GetSenderNumber());
    // The question carries the column ID as the sender's number, and the answer goes back in the
    // same place, as a width.
    if (command == kCommandFinderColumnFitQuery) {
      asked.push_back(message.GetSenderNumber());
      message.SetSender(SCLSender::Number(fit_width));
      return true;
    }
    if (command == kCommandFinderSortColumnChosen) {
      // Read while the command is being handled, so it shows that the bar has already switched its
      // sort title by then. A sender other than the bar gives -1.
      const SCLTitle* sort =
          message.GetSender() == GetTitleBar() ? GetTitleBar()->GetSortTitle() : nullptr;
      sorts.push_back(sort ? sort->GetColumnID() : -1);
    }
    return true;
  }

  std::vector<OSType> commands;
  std::vector<int32_t> ticks;
  std::vector<int32_t> asked;
  std::vector<int32_t> sorts;
  int32_t fit_width = 200;
};

class TitleBarNotificationsTest : public TitleBarTest {
 protected:
  TitleBarNotificationsTest() {
    view = window->GetRootView()->AddSubview(SCLNewView<RecordingView>({0, 20, 300, 180}));
    view->SetTitleBar(bar);
  }

  // Runs before the base class takes down the window, so bar and view are disconnected while both
  // still exist.
  ~TitleBarNotificationsTest() override { view->SetTitleBar(nullptr); }

  RecordingView* view = nullptr;
};

TEST_F(TitleBarNotificationsTest, TheBarTellsItsListView) {
  ASSERT_EQ(bar->GetListView(), view);
  bar->SetSortTitle(Title(2), false);
  EXPECT_THAT(view->sorts, ElementsAre(2));
  EXPECT_FALSE(bar->DirectionChanged());
  // The direction is set before the title becomes the sort column and sends nothing itself: two
  // commands arrive in all, one for each SetSortTitle.
  Title(1)->SetSortDirection(false);
  bar->SetSortTitle(Title(1), false);
  EXPECT_TRUE(bar->DirectionChanged());
  EXPECT_THAT(view->commands,
              ElementsAre(kCommandFinderSortColumnChosen, kCommandFinderSortColumnChosen));
}

TEST_F(TitleBarNotificationsTest, HidingTheSortColumnSortsByTheNameColumnFirst) {
  bar->SetSortTitle(Title(2), false);
  view->commands.clear();
  bar->ToggleTitleHidden(2, true);
  // The sort moves away before the hiding is told, so the view isn't left sorting by a column that
  // has gone.
  EXPECT_THAT(view->commands,
              ElementsAre(kCommandFinderSortColumnChosen, kCommandFinderTitleShownOrHidden));
  EXPECT_EQ(bar->GetSortTitle(), Title(view->GetNameColumn()));
  // Size alone would start at 100 + 80 = 180.
  EXPECT_EQ(bar->GetChangedLeft(), 0) << "the strip holds the name column too";
}

TEST_F(TitleBarNotificationsTest, TransientColumnsThatCloseUpAreTicked) {
  int32_t id = 0;
  for (const char* name : {"Tags", "Rating", "Owner"}) {
    bar->AddTransientTitle(SCLString(name), 40, kTitleAlignLeft, id);
  }
  ASSERT_EQ(id, 6);
  ASSERT_TRUE(bar->RemoveTransientTitle(4));
  // The high 16 bits hold the old ID, the low 16 the new one. With 4 removed, 5 becomes 4 and then
  // 6 becomes 5; in this order a new ID is free by the time it is given out.
  EXPECT_THAT(view->ticks, ElementsAre((5 << 16) | 4, (6 << 16) | 5));
}

TEST_F(TitleBarNotificationsTest, FittingAColumnKeepsToItsLimits) {
  // The view's answer is held between 15 and 1024; 120 lies within and is taken as it is.
  for (const auto& [answer, width] : {std::pair{3000, 1024}, {3, 15}, {120, 120}}) {
    view->fit_width = answer;
    view->commands.clear();
    EXPECT_TRUE(bar->AutoSizeColumn(Title(1)));
    EXPECT_EQ(Title(1)->GetWidth(), width) << answer;
    EXPECT_THAT(view->commands,
                ElementsAre(kCommandFinderColumnFitQuery, kCommandFinderColumnRefresh));
  }
  // Not cleared in the loop, so it holds one question from each pass.
  EXPECT_THAT(view->asked, ElementsAre(1, 1, 1));
}

TEST_F(TitleBarNotificationsTest, ADoubleClickOnAnEdgeFitsTheColumn) {
  view->fit_width = 140;
  user.DoubleClicks(At(RightEdge(0), 10)).Acts();
  EXPECT_EQ(Title(0)->GetWidth(), 140);
  EXPECT_THAT(view->asked, ElementsAre(0));
}

// A right click between two quick left clicks on an edge ends the run, whether it opens the bar's
// menu or reaches the bar as a click: the column keeps its width until two left clicks follow.
TEST_F(TitleBarNotificationsTest, ARightClickBetweenTwoQuickClicksOnAnEdgeFitsNothing) {
  view->fit_width = 140;
  const Place edge = At(RightEdge(0), 10);
  for (const bool menu : {true, false}) {
    bar->SetContextMenuAllowed(menu);
    // The first click of a pass comes after a normal pause, so it doesn't pair up with the last
    // click of the pass before.
    user.Clicks(edge).WithoutPause().RightClicks(edge);
    // Closes the menu, which would otherwise still be up for the next click. With menus off there
    // is nothing to close.
    if (menu) user.Presses(Key::kEscape);
    user.WithoutPause().Clicks(edge).Acts();
    EXPECT_THAT(view->asked, testing::IsEmpty()) << "with the menu: " << menu;
    view->asked.clear();
  }
  EXPECT_EQ(Title(0)->GetWidth(), 100);
  // The loop ended with a left click on the edge, so one more quick click completes a pair and the
  // column is fitted.
  user.WithoutPause().Clicks(edge).Acts();
  EXPECT_EQ(Title(0)->GetWidth(), 140);
}

TEST_F(TitleBarNotificationsTest, AResizeTellsEachStepAndItsEndEvenAtRest) {
  user.PressesButton(At(RightEdge(0), 10)).MovesTo(At(120, 10)).MovesTo(At(130, 10));
  // The mouse rests before the button goes up. The release still sends the closing refresh, and no
  // further live step.
  user.Waits(1).ReleasesButton().Acts();
  EXPECT_THAT(view->commands,
              ElementsAre(kCommandFinderColumnLiveResize, kCommandFinderColumnLiveResize,
                          kCommandFinderColumnRefresh));
}

TEST_F(TitleBarNotificationsTest, ADraggedTitleTellsEachMoveAndAnUndoneDragOnceMore) {
  user.Drags(OnTitle(0), OnTitle(2), platform::kCmdKey).Acts();
  EXPECT_THAT(Order(), ElementsAre(1, 2, 0, 3));
  // Name passes Date and then Size, from 0, 1, 2, 3 over 1, 0, 2, 3 to 1, 2, 0, 3: two moves.
  EXPECT_EQ(std::count(view->commands.begin(), view->commands.end(), kCommandFinderColumnMoved), 2);

  view->commands.clear();
  // The first drag has been played, so the places are those of the new order: Date at 0 to 80,
  // Size at 80 to 140.
  user.Waits(1).Holds(platform::kCmdKey).PressesButton(OnTitle(1)).MovesTo(OnTitle(2));
  // Leaving the bar far below takes the move back, which is told as a second move before the
  // button is released.
  user.MovesTo(At(150, 150)).ReleasesButton().Holds(0).Acts();
  EXPECT_THAT(Order(), ElementsAre(1, 2, 0, 3));
  EXPECT_THAT(view->commands, ElementsAre(kCommandFinderColumnMoved, kCommandFinderColumnMoved));
}

}  // namespace
}  // namespace test
