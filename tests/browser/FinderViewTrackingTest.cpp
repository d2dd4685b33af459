/*
 * Plays mouse input against a finder view and checks what becomes selected, opened or scrolled.
 * Most tests queue clicks, drags and waits on the scripted user, which carries them out when Acts
 * is called, so results are read only after that. Tests that depend on exact timing bypass the
 * script and feed events with chosen ticks straight into the view's tracking calls. Row positions
 * are in content coordinates and have to be shifted by the content offset, and then converted for
 * the window, before they can be clicked.
 */
#include "app/application/SCLSystemUtilities.h"
#include "browser/FinderViewFixture.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

namespace {

class FinderViewTrackingTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    for (int i = 0; i < 60; ++i) {
      // Zero-padded names, Row 00 to Row 59, keep the order by name equal to the index in rows.
      rows.push_back(Add(u"Row " + std::u16string(1, static_cast<char16_t>(u'0' + i / 10)) +
                         std::u16string(1, static_cast<char16_t>(u'0' + i % 10))));
    }
    Show();
  }

  // A point on a row's name, and one far right of it, in the view.
  test::Place OnRow(int index, float x = 30) {
    const SCLRect rect = rows[index]->GetItemRect();
    const SCLPoint offset = view->GetContentOffset();
    // The offset is negative once the list is scrolled. A row at 234 in the content, with an
    // offset of -200, starts at 34 in the view, and half its height is added to hit its middle.
    return InView(x, rect.y + offset.y + rect.height / 2);
  }
  test::Place OnBlankOfRow(int index) { return OnRow(index, 150); }

  std::vector<SCLFinderObject*> rows;
};

TEST_F(FinderViewTrackingTest, TwoQuickClicksOnOneRowAreADoubleClick) {
  user.DoubleClicks(OnRow(3)).Acts();
  EXPECT_TRUE(view->IsDoubleClick());
  // The wait keeps the click on row 4 from joining the double click before it. The clicks on rows
  // 4 and 5 follow each other quickly, but on different rows, so they count as two single clicks
  // and the last one decides the selection.
  user.Waits(2).Clicks(OnRow(4)).Clicks(OnRow(5)).Acts();
  EXPECT_FALSE(view->IsDoubleClick());
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 05"}));
}

// Presses and releases at a point of the view at a given tick, as the tracking loop does.
void ClickAt(SCLFinderView& view, SCLPoint point, uint32_t when) {
  platform::EventRecord record;
  record.what = platform::kMouseDown;
  record.when = when;
  // The event record holds a global point in whole pixels, while the tracking calls take the point
  // in the view's own coordinates.
  const SCLPoint global = view.LocalToGlobal(point);
  record.where = platform::MakePoint(Truncate(global.x), Truncate(global.y));
  SCLEventMessage event(&view, record);
  view.BeginTracking(point, event);
  // All three points are the same, so the view sees a click without any drag.
  view.EndTracking(point, point, point, event);
}

TEST_F(FinderViewTrackingTest, WithWholeRowsADoubleClickNeedsOneRow) {
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  Show();
  // The content offset is left out, which is right only as long as the list is not scrolled.
  const auto blank_of = [&](int index) {
    const SCLRect rect = rows[index]->GetItemRect();
    return SCLPoint{150, rect.y + rect.height / 2};
  };
  ASSERT_EQ(view->FindObjectAt(blank_of(2)), rows[2]);
  ClickAt(*view, blank_of(2), 1000);
  // Five ticks apart is quick enough for a double click, but the rows differ, so row 6 is only
  // selected.
  ClickAt(*view, blank_of(6), 1005);
  EXPECT_TRUE(handler.double_clicked.empty());
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 06"}));
  // Starting at tick 2000 keeps this click apart from the one at 1005. The next one at 2005 hits
  // the same row and completes the pair.
  ClickAt(*view, blank_of(7), 2000);
  ClickAt(*view, blank_of(7), 2005);
  EXPECT_EQ(handler.double_clicked, (std::vector<SCLFinderObject*>{rows[7]}));
  // Too slow for a double click.
  ClickAt(*view, blank_of(7), 3000 + SCLGetDoubleClickTime() + 1);
  EXPECT_EQ(handler.double_clicked.size(), 1u);
}

// A left click, the row's context menu and a left click again, all within the double-click time,
// select the row and open nothing, whichever way the rows are highlighted.
TEST_F(FinderViewTrackingTest, AContextMenuBetweenTwoQuickClicksMakesNoDoubleClick) {
  for (const bool whole_row : {false, true}) {
    view->SetOption(SCLFinderView::kOptionWholeRowHighlight, whole_row);
    Show();
    const SCLRect rect = rows[4]->GetItemRect();
    const SCLPoint on_row = {30, rect.y + rect.height / 2};
    // The first pass ends at tick 1010. Starting the second at 5000 keeps its first click from
    // pairing with that one.
    const uint32_t start = whole_row ? 5000 : 1000;
    ClickAt(*view, on_row, start);
    // The menu command carries no point of its own, so the pointer has to rest on the row
    // beforehand.
    user.MovesTo(OnRow(4)).Acts();
    SCLControlMsg menu(nullptr, kCommandContextMenuForClick);
    view->HandleCommand(menu);
    // Only five ticks after the first click on the same row: without the menu in between this
    // would be a double click. It counts as a new first click, which the click at start + 10 then
    // completes.
    ClickAt(*view, on_row, start + 5);
    EXPECT_TRUE(handler.double_clicked.empty()) << "whole rows: " << whole_row;
    EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 04"}));
    // Two quick clicks after the menu are still a double click.
    ClickAt(*view, on_row, start + 10);
    EXPECT_EQ(handler.double_clicked, (std::vector<SCLFinderObject*>{rows[4]}));
    handler.double_clicked.clear();
  }
}

TEST_F(FinderViewTrackingTest, ShiftAndCommandClicksAfterScrolling) {
  scroll->ScrollTo({0, -200}, false, true);
  user.Acts();
  const int first = 13;  // The rows from 11 on are in view.
  // The shift click extends the selection from row 13 to row 15, three rows. The command click on
  // row 14 then takes just that one out and leaves two.
  user.Clicks(OnRow(first)).Clicks(OnRow(first + 2), platform::kShiftKey).Acts();
  EXPECT_EQ(view->CountSelected(), 3);
  user.Clicks(OnRow(first + 1), platform::kCmdKey).Acts();
  EXPECT_EQ(view->CountSelected(), 2);
  EXPECT_FALSE(rows[first + 1]->IsSelected());
}

TEST_F(FinderViewTrackingTest, TheBandStaysInTheFrame) {
  // A point outside is pulled to the nearest allowed place on each axis separately: 500 becomes
  // the width less 2, and -40 becomes 0.
  EXPECT_EQ(view->ClampPointToFrame({500, -40}), (SCLPoint{view->GetSize().width - 2, 0}));
  EXPECT_EQ(view->ClampPointToFrame({10, 20}), (SCLPoint{10, 20}));
}

TEST_F(FinderViewTrackingTest, ABandPastTheBottomScrollsAndKeepsItsAnchor) {
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  const test::Place start = OnBlankOfRow(2);
  // The pointer goes 30 pixels below the view and stays there with the button down, so that the
  // list has time to scroll under the band.
  const float bottom = view->GetSize().height + 30;
  user.PressesButton(start).MovesTo(InView(200, bottom)).Waits(1).ReleasesButton().Acts();
  EXPECT_LT(view->GetContentOffset().y, 0);
  // Row 2 is where the band began. It stays selected only if the anchor moves along with the
  // content instead of staying at its first place in the view.
  EXPECT_TRUE(rows[2]->IsSelected());
  EXPECT_GT(view->CountSelected(), 12);
}

TEST_F(FinderViewTrackingTest, EdgesGiveAutoScrollAmounts) {
  // The list is scrolled down a little first, so that there is room to scroll in both directions.
  scroll->ScrollTo({0, -100}, false, true);
  const auto global = [&](float x, float y) { return view->LocalToGlobal({x, y}); };
  const float height = view->GetSize().height;
  // The point goes in as a global position and comes back as the amount to scroll, so it has to be
  // set anew before each call.
  SCLPoint point = global(50, 5);
  bool horizontal = false;
  bool vertical = false;
  EXPECT_TRUE(view->GetAutoScrollAmount(point, horizontal, vertical));
  // The amount grows towards the edge. At 5 pixels from the top it is 18 - 5 = 13, and at 4 from
  // the bottom 18 - 4 = 14, with a negative sign because the content moves up.
  EXPECT_EQ(point, (SCLPoint{0, 13}));
  EXPECT_TRUE(vertical);
  EXPECT_FALSE(horizontal);
  point = global(50, height - 4);
  EXPECT_TRUE(view->GetAutoScrollAmount(point, horizontal, vertical));
  EXPECT_EQ(point, (SCLPoint{0, -14}));
  point = global(50, height / 2);
  EXPECT_FALSE(view->GetAutoScrollAmount(point, horizontal, vertical));
}

// Three rows, and empty space below them.
class FinderViewShortListTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    // The names are given in alphabetical order, so rows[i] is the row displayed at place i.
    for (const char16_t* name : {u"One", u"Three", u"Two"}) rows.push_back(Add(name));
    Show();
  }
  test::Place Below() { return InView(30, view->GetSize().height - 20); }
  // No content offset is added, since three rows fit into the view and nothing scrolls.
  test::Place On(int index) {
    const SCLRect rect = rows[index]->GetItemRect();
    return InView(rect.x + 10, rect.y + rect.height / 2);
  }

  std::vector<SCLFinderObject*> rows;
};

TEST_F(FinderViewShortListTest, AClickOnEmptySpaceDeselectsUnlessShiftIsHeld) {
  user.Clicks(On(1)).Acts();
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Three"}));
  user.Waits(2).Clicks(Below(), platform::kShiftKey).Acts();
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Three"}));
  user.Waits(2).Clicks(Below()).Acts();
  EXPECT_TRUE(SelectedNames().empty());
  // After the click on empty space the view tracks the background and no longer a row.
  EXPECT_EQ(view->GetTrackedRow().kind, SCLFinderTrackedRow::Kind::kBackground);
}

TEST_F(FinderViewShortListTest, AContextClickSelectsTheRowUnderIt) {
  // Row 0 is selected beforehand, to show that a context click elsewhere replaces the selection
  // instead of adding to it.
  rows[0]->SetSelected(true, true, true);
  const SCLRect rect = rows[2]->GetItemRect();
  EXPECT_TRUE(view->ClickObjectAt({rect.x + 10, rect.y + rect.height / 2}));
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Two"}));
  // Empty space answers false, and it still clears the selection.
  EXPECT_FALSE(view->ClickObjectAt({30, view->GetSize().height - 20}));
  EXPECT_TRUE(SelectedNames().empty());
}

TEST_F(FinderViewShortListTest, ABandFromEmptySpaceSelectsTheRowsItTouches) {
  SCLRect name;
  ASSERT_TRUE(rows[1]->GetNameRect(name));
  const test::Place on_name = InView(name.x + name.width / 2, name.y + name.height / 2);
  // The band runs from below the last row up to the middle of Three. It touches Two and Three and
  // stops short of One.
  user.Drags(Below(), on_name).Acts();
  EXPECT_FALSE(view->IsRubberBanding());
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Three", u"Two"}));
  // With one selection only there is no band.
  view->DeselectAll(false, true);
  view->SetOption(SCLFinderView::kOptionSingleSelection, true);
  user.Waits(2).Drags(Below(), on_name).Acts();
  EXPECT_EQ(view->CountSelected(), 0);
}

}  // namespace

namespace {

class FinderViewTriangleTest : public test::FinderViewTest {};

// A click on a selected folder's triangle opens it, and the triangle stays light on the
// selection, as every selected row's is, once the rows below have been drawn again.
TEST_F(FinderViewTriangleTest, ASelectedFoldersTriangleStaysLightOnTheSelection) {
  // With whole rows highlighted the selection's colour also lies behind the triangle, which the
  // pixel check relies on.
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  SCLFinderObject* folder = Add(u"Folder", nullptr, true);
  Add(u"Inside", folder);
  Show();
  folder->SetSelected(true, true, true);
  const SCLPoint offset = view->GetContentOffset();
  const SCLRect triangle = folder->GetTriangleRect();
  // The triangle's rect goes from the content to the view by the offset and from there to the
  // window, where both the click and the picture need it.
  const platform::Rect area = view->LocalToWindow(
      SCLRect{triangle.x + offset.x, triangle.y + offset.y, triangle.width, triangle.height});
  user.Clicks(At((area.left + area.right) / 2, (area.top + area.bottom) / 2)).Acts();
  ASSERT_TRUE(folder->IsExpanded());

  const std::vector<uint32_t> pixels = Picture(
      {static_cast<float>(area.left), static_cast<float>(area.top),
       static_cast<float>(area.right - area.left), static_cast<float>(area.bottom - area.top)});
  ASSERT_FALSE(pixels.empty());
  const auto lightness = [](uint32_t pixel) {
    // Adds up the three colour bytes, which gives 0 for black and 765 for white. 0x3366CC, for
    // example, gives 51 + 102 + 204 = 357.
    return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
  };
  // The corner pixel stands for the plain selection colour, so it must lie outside the glyph.
  // Every pixel that differs from it is taken as part of the triangle.
  const uint32_t selection = pixels.front();
  int glyph = 0;
  for (const uint32_t pixel : pixels) {
    if (pixel == selection) continue;
    ++glyph;
    EXPECT_GT(lightness(pixel), lightness(selection)) << std::hex << pixel;
  }
  // Without this check a triangle that was not drawn at all would pass, since the loop would then
  // find nothing to compare.
  EXPECT_GT(glyph, 0);
}

}  // namespace
