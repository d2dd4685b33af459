/*
 * Drives the finder view with commands, posted work and timers, and reads back its state and the
 * pixels that it paints. Send passes a message straight to the view, while work that was posted or
 * timed waits until the simulated user acts. The drawing tests add 18, the height of the title
 * bar, to turn the view's vertical positions into those of the window.
 */
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "browser/BrowserViewFixture.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"

namespace {

using test::BrowserViewTest;

// The message lives on the stack for this one call, and the result is the view's own answer to it.
// For a query such as kCommandFinderCanSelect that answer is the reply.
bool Send(SCLFinderView& view, OSType command, SCLSender sender = {}, bool flag = false) {
  SCLControlMsg message(sender, command, flag);
  return view.HandleMessage(message);
}

TEST_F(BrowserViewTest, ATypeSelectEndsAfterOneAndAHalfSecondsAndRefreshesTheCounter) {
  SCLFinderObject* root = Attach({u"apple", u"banana"});
  // Work left over from attaching the rows is run first, so it cannot refresh the counter during
  // the timed part.
  user.Acts();
  view->TypeSelect('b', u"b");
  EXPECT_EQ(view->GetTypeSelectText().View(), u"b");
  EXPECT_TRUE(app().HasIdleHandler(view));
  Child(root, 0)->SetSelected(false, false, true);
  // A planted text shows whether the counter is written again when the type-select ends. The
  // checks fall at 1.0 and 1.6 seconds, on either side of the limit of 1.5.
  count->SetCountText(u"stale", false);
  user.Waits(1.0).Acts();
  EXPECT_EQ(view->GetTypeSelectText().View(), u"b");
  user.Waits(0.6).Acts();
  EXPECT_TRUE(view->GetTypeSelectText().IsEmpty());
  EXPECT_NE(count->GetText().View(), u"stale");
  EXPECT_FALSE(app().HasIdleHandler(view));
}

TEST_F(BrowserViewTest, TheEndOfOneTimerLeavesTheOtherRunning) {
  Attach({u"apple", u"banana"});
  // A rename is armed just before a type-select times out, so it is still waiting when that ends.
  view->TypeSelect('a', u"a");
  // The rename starts at 1.45 seconds and the check comes at 1.6, when the type-select is over but
  // the rename is only 0.15 seconds old. A tick of zero means that no rename is waiting.
  user.Waits(1.45).Does([&] { view->rename_tick_ = SCLTickCount(); }).Waits(0.15).Acts();
  EXPECT_TRUE(view->GetTypeSelectText().IsEmpty());
  EXPECT_NE(view->rename_tick_, 0U);
  EXPECT_TRUE(app().HasIdleHandler(view));
  // When the rename's own time is up, the view leaves the idle handlers.
  user.Waits(1.2).Acts();
  EXPECT_EQ(view->rename_tick_, 0U);
  EXPECT_FALSE(app().HasIdleHandler(view));
}

TEST_F(BrowserViewTest, DeferredMessagesAreQueuedOnceAndDroppedWithTheView) {
  Attach({u"a"});
  const int before = view->relayouts;
  // Two posts before the queue runs must end in one relayout.
  view->PostRelayout();
  view->PostRelayout();
  user.Acts();
  EXPECT_EQ(view->relayouts, before + 1);

  view->PostRelayout();
  view->PostCounterUpdate();
  // Removing the scroll view gives up its ownership, and the reset deletes it together with the
  // finder view inside. The posted messages are still queued at that point, so the test passes by
  // getting through the next Acts without reaching the deleted view.
  scroll->RemoveFromParent().reset();
  // The fixture's destructor uses this pointer unless it is null.
  view = nullptr;
  user.Acts();
}

TEST_F(BrowserViewTest, SortCommandsWithoutAHandlerKeepTheDirectionOfTheBar) {
  view->SetHandler(nullptr);
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  bar->SetDirectionChanged(false);
  // Choosing the column twice shows that the choice does not toggle the direction; only the
  // reversing command below does.
  for (int i = 0; i < 2; ++i) Send(*view, kCommandFinderSortColumnChosen, bar);
  EXPECT_FALSE(root->GetChildList()->IsDescending());
  Send(*view, kCommandFinderSortOrderReversed, bar);
  EXPECT_TRUE(root->GetChildList()->IsDescending());
  view->SetHandler(&handler);
}

TEST_F(BrowserViewTest, TheFontIsAnsweredOnlyInAWindowWithAParent) {
  // The flag turns the message into a question, which goes unanswered here. The second message
  // leaves it false and carries a font to set.
  SCLControlMsg query(SCLSender(view), kCommandFont, true);
  EXPECT_FALSE(view->HandleCommand(query));
  SCLFont bigger;
  bigger.Init(1, 0, 14, 0);
  SCLControlMsg set(SCLSender(&bigger), kCommandFont);
  EXPECT_TRUE(view->HandleCommand(set));
  EXPECT_EQ(view->GetFont()->GetSize(), 14);
}

TEST_F(BrowserViewTest, QueriesOfTheWindowAnswerTheOptions) {
  EXPECT_TRUE(Send(*view, kCommandFinderCanSelect));
  view->SetOption(SCLFinderView::kOptionSelectable, false);
  EXPECT_FALSE(Send(*view, kCommandFinderCanSelect));
  EXPECT_TRUE(Send(*view, kCommandFinderPrint, view, true));
}

// Drawing

TEST_F(BrowserViewTest, StripesFallOnEveryOtherRow) {
  // The stripes flag belongs to the upper half of the style word, hence the shift by 16.
  view->SetStyleWord(SCLFinderView::kDefaultStyleWord | SCLFinderView::kStyleFlagStripes << 16,
                     false);
  SCLFinderObject* root = Attach({u"a", u"b", u"c", u"d"});
  std::vector<bool> striped;
  for (int32_t i = 0; i < 4; ++i) {
    SCLRect band;
    striped.push_back(view->IsStripedRow(Child(root, i), band));
    EXPECT_EQ(band.height, 18);
  }
  EXPECT_NE(striped[0], striped[1]);
  EXPECT_EQ(striped[0], striped[2]);
  EXPECT_EQ(striped[1], striped[3]);
  // A row is striped when (its top + the row height) / the row height, in whole pixels, is odd.
  const auto top = static_cast<int>(Child(root, 0)->GetItemRect().y);
  // A top of 0 gives 18 / 18 = 1, which is odd and striped; a top of 18 gives 2, which is not.
  EXPECT_EQ(striped[0], (top + 18) / 18 % 2 == 1);
}

TEST_F(BrowserViewTest, CellColoursFollowTheModeAndTheRow) {
  SCLFinderObject* root = Attach({u"a"});
  platform::RGBColor back;
  platform::RGBColor fore;
  view->GetCellColors(back, fore, 1, Child(root, 0));
  EXPECT_EQ(fore, platform::kBlack);
  Child(root, 0)->SetDimmed(true);
  view->GetCellColors(back, fore, 0, Child(root, 0));
  EXPECT_EQ(fore, SCLFinderView::kGrey);
  Child(root, 0)->SetDimmed(false);
  // In tiles the column decides the text colour: the name stays black and column 1 turns grey,
  // though the same column was black in the list.
  view->SetDisplayModeValue(SCLFinderDisplayMode::kTiles);
  view->GetCellColors(back, fore, 0, Child(root, 0));
  EXPECT_EQ(fore, platform::kBlack);
  view->GetCellColors(back, fore, 1, Child(root, 0));
  EXPECT_EQ(fore, SCLFinderView::kGrey);
  EXPECT_EQ(back, SCLFinderView::kPictureBackColor);
  view->SetDisplayModeValue(SCLFinderDisplayMode::kList);
}

TEST_F(BrowserViewTest, ASelectedRowShowsTheFocusInItsHighlight) {
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  SCLFinderObject* root = Attach({u"a", u"b"});
  Child(root, 1)->SetSelected(true, true, true);
  const SCLRect rect = Child(root, 1)->GetItemRect();
  const SCLPoint offset = view->GetContentOffset();
  // One pixel is sampled 150 to the right of the row's left edge, beyond the short name, so it
  // holds the highlight and not text.
  const SCLRect in_window = {rect.x + offset.x + 150, rect.y + offset.y + 18 + rect.height / 2, 1,
                             1};
  view->KeyFocusLost();
  const uint32_t unfocused = Picture(in_window)[0];
  view->KeyFocusGained();
  const uint32_t focused = Picture(in_window)[0];
  // Colour channels have 16 bits and pixels have 8 for each, so the high byte is kept: a red of
  // 0xFFFF becomes 0xFF0000.
  const auto packed = [](platform::RGBColor c) {
    return static_cast<uint32_t>(c.red >> 8) << 16 | static_cast<uint32_t>(c.green >> 8) << 8 |
           static_cast<uint32_t>(c.blue >> 8);
  };
  EXPECT_EQ(unfocused,
            packed(platform::GetThemeBrushAsColor(SCLFinderView::kBrushSecondaryHighlight)));
  EXPECT_EQ(focused, packed(platform::GetThemeBrushAsColor(SCLFinderView::kBrushPrimaryHighlight)));
}

TEST_F(BrowserViewTest, AnUpdateOfManyPiecesPaintsEveryOne) {
  Attach({});
  user.Acts();
  const uint32_t background = Picture({150, 200, 1, 1})[0];
  {
    // The black goes directly into the window's port, behind the view's back. Wherever the
    // background returns, the view must have repainted that spot.
    const platform::PortScope port(platform::GetWindowPort(window->GetWindowRef()));
    platform::RGBForeColor(platform::kBlack);
    platform::PaintRect({18, 0, 218, 300});  // top, left, bottom, right
  }
  // Thirty separate squares, more than a region is split into by some.
  for (int i = 0; i < 30; ++i) {
    // Ten squares fill each of three rows: number 13 starts at x = 4 + 3 * 28 = 88 and y = 4 + 40
    // = 44, and is sampled below at 90, 64 in the window.
    view->InvalidateRect(
        {static_cast<float>(4 + (i % 10) * 28), static_cast<float>(4 + (i / 10) * 40), 6, 6});
  }
  user.Acts();
  for (int i = 0; i < 30; ++i) {
    const float x = static_cast<float>(4 + (i % 10) * 28 + 2);
    const float y = static_cast<float>(18 + 4 + (i / 10) * 40 + 2);
    EXPECT_EQ(PictureNow({x, y, 1, 1})[0], background) << "square " << i;
  }
}

}  // namespace

namespace {

TEST_F(BrowserViewTest, TheOtherCellsOfASelectedRowStayReadable) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  Child(root, 1)->SetSelected(true, true, true);
  // The focus gives the row its primary highlight, against which the text has to be readable.
  window->SetKeyFocus(view);
  view->Redraw();
  // The Size column of the selected row, in the window.
  const SCLRect row = Child(root, 1)->GetItemRect();
  const SCLRect size = view->GetColumnRect(1);
  const SCLPoint offset = view->GetContentOffset();
  // One pixel is left out on the left and right, so the edges of the column do not count.
  const std::vector<uint32_t> cell =
      Picture({size.x + 1, 18 + row.y + offset.y, size.width - 2, row.height});
  const uint32_t darkest = *std::min_element(cell.begin(), cell.end(), [](uint32_t a, uint32_t b) {
    return (a & 0xFF) + (a >> 8 & 0xFF) + (a >> 16 & 0xFF) <
           (b & 0xFF) + (b >> 8 & 0xFF) + (b >> 16 & 0xFF);
  });
  // The limit is 384, the channel sum of a middle grey. A pixel of 0x303030 sums to 144 and
  // passes, while a cell with nothing darker than 0x808080 fails.
  EXPECT_LT((darkest & 0xFF) + (darkest >> 8 & 0xFF) + (darkest >> 16 & 0xFF), 3U * 0x80);
}

}  // namespace
