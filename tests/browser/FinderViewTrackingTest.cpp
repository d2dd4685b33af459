#include "browser/FinderViewFixture.h"
#include "platform/windows/Keys.h"

namespace {

class FinderViewTrackingTest : public test::FinderViewTest {
 protected:
  void SetUp() override {
    FinderViewTest::SetUp();
    for (int i = 0; i < 60; ++i) {
      rows.push_back(Add(u"Row " + std::u16string(1, static_cast<char16_t>(u'0' + i / 10)) +
                         std::u16string(1, static_cast<char16_t>(u'0' + i % 10))));
    }
    Show();
  }

  // A point on a row's name, and one far right of it, in the view.
  test::Place OnRow(int index, float x = 30) {
    const SCLRect rect = rows[index]->GetItemRect();
    const SCLPoint offset = view->GetContentOffset();
    return InView(x, rect.y + offset.y + rect.height / 2);
  }
  test::Place OnBlankOfRow(int index) { return OnRow(index, view->GetSize().width - 10); }

  std::vector<SCLFinderObject*> rows;
};

TEST_F(FinderViewTrackingTest, TwoQuickClicksOnOneRowAreADoubleClick) {
  user.Clicks(OnRow(3)).Clicks(OnRow(3)).Acts();
  EXPECT_TRUE(view->IsDoubleClick());
  user.Waits(2).Clicks(OnRow(4)).Clicks(OnRow(5)).Acts();
  EXPECT_FALSE(view->IsDoubleClick());
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 05"}));
}

TEST_F(FinderViewTrackingTest, WithWholeRowsADoubleClickNeedsOneRow) {
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  Show();
  user.Clicks(OnBlankOfRow(2)).Clicks(OnBlankOfRow(6)).Acts();
  EXPECT_TRUE(handler.double_clicked.empty());
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 06"}));
  user.Waits(2).Clicks(OnBlankOfRow(7)).Clicks(OnBlankOfRow(7)).Acts();
  EXPECT_EQ(handler.double_clicked, (std::vector<SCLFinderObject*>{rows[7]}));
}

TEST_F(FinderViewTrackingTest, ClicksOnEmptySpace) {
  rows[1]->SetSelected(true, true, true);
  user.Clicks(OnBlankOfRow(1), platform::kShiftKey).Acts();
  EXPECT_EQ(SelectedNames(), (std::vector<std::u16string>{u"Row 01"}));
  user.Clicks(OnBlankOfRow(1)).Acts();
  EXPECT_TRUE(SelectedNames().empty());
}

TEST_F(FinderViewTrackingTest, ShiftAndCommandClicksAfterScrolling) {
  scroll->ScrollTo({0, -200}, false, true);
  user.Acts();
  const int first = 20;
  user.Clicks(OnRow(first)).Clicks(OnRow(first + 2), platform::kShiftKey).Acts();
  EXPECT_EQ(view->CountSelected(), 3);
  user.Clicks(OnRow(first + 1), platform::kCmdKey).Acts();
  EXPECT_EQ(view->CountSelected(), 2);
  EXPECT_FALSE(rows[first + 1]->IsSelected());
}

TEST_F(FinderViewTrackingTest, TheBandStaysInTheFrameAndSelectsWhatItTouches) {
  user.Drags(OnBlankOfRow(1), InView(view->GetSize().width + 50, -40)).Acts();
  EXPECT_FALSE(view->IsRubberBanding());
  EXPECT_EQ(view->ClampPointToFrame({500, -40}), (SCLPoint{view->GetSize().width - 2, 0}));
  EXPECT_EQ(SelectedNames().size(), 2u);
}

TEST_F(FinderViewTrackingTest, ABandPastTheBottomScrollsAndKeepsItsAnchor) {
  const test::Place start = OnBlankOfRow(2);
  const float bottom = view->GetSize().height + 30;
  user.PressesButton(start).MovesTo(InView(200, bottom)).Waits(1).ReleasesButton().Acts();
  EXPECT_LT(view->GetContentOffset().y, 0);
  EXPECT_TRUE(rows[2]->IsSelected());
  EXPECT_GT(view->CountSelected(), 12);
}

TEST_F(FinderViewTrackingTest, NoBandWithSingleSelection) {
  view->SetOption(SCLFinderView::kOptionSingleSelection, true);
  user.Drags(OnBlankOfRow(1), OnBlankOfRow(5)).Acts();
  EXPECT_LE(view->CountSelected(), 1);
}

TEST_F(FinderViewTrackingTest, EdgesGiveAutoScrollAmounts) {
  scroll->ScrollTo({0, -100}, false, true);
  const auto global = [&](float x, float y) { return view->LocalToGlobal({x, y}); };
  const float height = view->GetSize().height;
  SCLPoint point = global(50, 5);
  bool horizontal = false;
  bool vertical = false;
  EXPECT_TRUE(view->GetAutoScrollAmount(point, horizontal, vertical));
  EXPECT_EQ(point, (SCLPoint{0, 13}));
  EXPECT_TRUE(vertical);
  EXPECT_FALSE(horizontal);
  point = global(50, height - 4);
  EXPECT_TRUE(view->GetAutoScrollAmount(point, horizontal, vertical));
  EXPECT_EQ(point, (SCLPoint{0, -14}));
  point = global(50, height / 2);
  EXPECT_FALSE(view->GetAutoScrollAmount(point, horizontal, vertical));
}

}  // namespace
