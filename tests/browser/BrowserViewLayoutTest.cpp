/*
 * Checks where the finder view puts its columns and rows, how wide it makes them, and how much it
 * measures to find out. The title bar supplies the widths, the sort column and the direction; a
 * change to it takes effect in the view when the layouts are built, the rows are sorted again or a
 * resize is reported. The handler counts the cells that it is asked for, so a test can set that
 * count to zero and tell cached widths from fresh measuring. Points and rects of rows are in
 * content coordinates, which scrolling leaves alone.
 */
#include "browser/BrowserViewFixture.h"
#include "foundation/object/SCLControlMsg.h"

namespace {

using test::BrowserViewTest;

// The list holds the order of the latest BuildColumnLayouts, so a test has to build before it
// reads.
std::vector<int32_t> Columns(const SCLFinderView& view) {
  std::vector<int32_t> columns;
  for (const SCLFinderColumnLayout& layout : view.GetLayoutList()) columns.push_back(layout.column);
  return columns;
}

TEST_F(BrowserViewTest, HitTestOrderPutsTheFirstAndTheGrowingColumnsInFront) {
  bar->AddTitle(u"Kind", 60, -2, 0);
  bar->AddTitle(u"Date", 60, -2, 0);
  view->BuildColumnLayouts(SCLFinderView::ColumnOrder::kDisplay);
  EXPECT_EQ(Columns(*view), (std::vector<int32_t>{0, 1, 2, 3}));
  view->BuildColumnLayouts(SCLFinderView::ColumnOrder::kHitTest);
  // Behind column 0 the others are tried from the last to the first. A growing column moves up to
  // follow column 0, so making 2 grow turns 0, 3, 2, 1 into 0, 2, 3, 1.
  EXPECT_EQ(Columns(*view), (std::vector<int32_t>{0, 3, 2, 1}));
  bar->TitleWithID(2, false)->SetGrowsWithStep(true);
  view->BuildColumnLayouts(SCLFinderView::ColumnOrder::kHitTest);
  EXPECT_EQ(Columns(*view), (std::vector<int32_t>{0, 2, 3, 1}));
  bar->TitleWithID(1, false)->SetGrowsWithStep(true);
  view->BuildColumnLayouts(SCLFinderView::ColumnOrder::kHitTest);
  EXPECT_EQ(Columns(*view), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(BrowserViewTest, ColumnGeometryStartsAfterTheMarginAndEndsBeforeThePadding) {
  SCLTitle* size = bar->TitleWithID(1, false);
  size->SetAlignment(SCLFinderColumnLayout::kJustifyRight, false);
  view->BuildColumnLayouts(SCLFinderView::ColumnOrder::kDisplay);
  SCLFinderView::ColumnGeometry geometry;
  ASSERT_TRUE(view->GetColumnGeometry(1, geometry));
  const auto margin = static_cast<float>(size->GetMargin());
  // In display order the position in the list equals the column number, so index 1 is the Size
  // column.
  const SCLPoint offset = view->GetLayoutList()[1].content_offset;
  EXPECT_EQ(geometry.rect.x, size->GetFrame().x + margin + offset.x);
  // A title 80 wide with a margin of 4 would leave 80 - 4 - 5 = 71 for the cell, the 5 being the
  // padding on the right.
  EXPECT_EQ(geometry.rect.width, size->GetFrame().width - margin - 5);
  EXPECT_EQ(geometry.justification, SCLFinderColumnLayout::kJustifyRight);
  EXPECT_EQ(geometry.title, size);
  SCLFinderView::ColumnGeometry untouched;
  // Recognisable values show that a failed lookup writes nothing into the caller's geometry.
  untouched.rect = {1, 2, 3, 4};
  EXPECT_FALSE(view->GetColumnGeometry(7, untouched));
  EXPECT_EQ(untouched.rect, (SCLRect{1, 2, 3, 4}));
}

TEST_F(BrowserViewTest, TheColumnAtAPointIsNoneBeyondTheLastAndTheNameInPictures) {
  const SCLRect name = view->GetColumnRect(0);
  const SCLRect size = view->GetColumnRect(1);
  EXPECT_EQ(view->GetColumnAtPoint({name.x + 1, 50}), 0);
  EXPECT_EQ(view->GetColumnAtPoint({size.x + 1, 50}), 1);
  EXPECT_EQ(view->GetColumnAtPoint({size.x + size.width + 5, 50}), -1);
  // Pictures have no columns, so a point that missed them all in the list now belongs to the name.
  view->SetDisplayModeValue(SCLFinderDisplayMode::kIcons);
  EXPECT_EQ(view->GetColumnAtPoint({size.x + size.width + 5, 50}), 0);
  EXPECT_EQ(view->GetColumnAt({size.x + 1, 50}), 0);
  view->SetDisplayModeValue(SCLFinderDisplayMode::kList);
}

TEST_F(BrowserViewTest, RelayoutsCoalesceAndRedrawFromTheTopmostLeftmostChange) {
  Attach({u"a", u"b"});
  const int before = view->relayouts;
  view->RelayoutFrom({100, 40}, true);
  view->RelayoutFrom({10, 80}, true);
  // The smallest x and the smallest y are kept separately: 10 from the second call and 40 from the
  // first, a corner that neither call named.
  EXPECT_EQ(view->GetDirtyOrigin(), (SCLPoint{10, 40}));
  view->PostRelayout();
  user.Acts();
  EXPECT_EQ(view->relayouts, before + 1);
  EXPECT_FALSE(view->IsRelayoutPosted());
  EXPECT_EQ(view->GetDirtyOrigin(), (SCLPoint{}));
}

TEST_F(BrowserViewTest, TheExpandedDepthFollowsTheDeepestOpenFolder) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  // Rows other than the root start collapsed, so the depth is 1 until these two are opened.
  SCLFinderObject* outer = Row(root, u"outer", 0, true);
  SCLFinderObject* inner = Row(outer, u"inner", 0, true);
  Row(inner, u"leaf");
  view->AttachRootObject(root);
  view->Relayout();
  EXPECT_EQ(view->GetExpandedDepth(), 1);
  outer->Expand();
  inner->Expand();
  view->Relayout();
  EXPECT_EQ(view->GetExpandedDepth(), 3);
  // Only outer is collapsed. Its folder inside was not closed itself, but no longer counts once it
  // is out of sight.
  outer->Collapse();
  view->Relayout();
  EXPECT_EQ(view->GetExpandedDepth(), 1);
}

TEST_F(BrowserViewTest, RowsAreFoundByTheirContentPoints) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  SCLRect second;
  ASSERT_TRUE(Child(root, 1)->GetNameRect(second));
  const SCLPoint inside = {second.x + 2, second.y + second.height / 2};
  EXPECT_EQ(view->FindObjectAt(inside), Child(root, 1));
  const SCLRect last = Child(root, 2)->GetItemRect();
  // The point is 40 below the last row, where no row may claim it.
  EXPECT_EQ(view->FindObjectAt({inside.x, last.y + last.height + 40}), nullptr);
}

TEST_F(BrowserViewTest, SortingByAColumnAndBackKeepsTheRegistryInNameOrder) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  // The sizes run against the names: by name the order is a, b, c, and by size it is b (1), a (2),
  // c (3).
  Row(root, u"b", 1);
  Row(root, u"c", 3);
  Row(root, u"a", 2);
  view->AttachRootObject(root);
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  view->Resort(false);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  bar->SetDirectionChanged(false);
  // This only sets the bar's sort column; the children keep their order until Resort runs.
  bar->SetSortTitleRaw(bar->TitleWithID(1, false));
  view->Resort(false);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"b", u"a", u"c"}));
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"a", u"b", u"c"}));
  // Passing true reverses the current direction, and the new direction stays for later calls that
  // pass false.
  view->Resort(true);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"c", u"a", u"b"}));
  // Back to the names, still in the reversed direction; the registry follows the name column.
  bar->SetSortTitleRaw(bar->TitleWithID(0, false));
  view->Resort(false);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"c", u"b", u"a"}));
}

TEST_F(BrowserViewTest, TheContentIsAsWideAsTheBarInTheList) {
  Attach({u"a"});
  EXPECT_EQ(view->GetContentSize().width, static_cast<float>(bar->GetTotalWidth()));
  // Without a bar the width comes from the right edge of the root's frame instead.
  view->SetTitleBar(nullptr);
  const SCLRect frame = view->GetRootObject()->GetFrameRect();
  EXPECT_EQ(view->GetContentSize().width, frame.x + frame.width);
  view->SetTitleBar(bar);
}

TEST_F(BrowserViewTest, TheFitWidthCoversTheWidestCellAndIsAnsweredToTheBar) {
  Attach({u"a", u"a much longer name than the others", u"b"});
  const int32_t fit = view->GetColumnFitWidth(0);
  EXPECT_GT(fit, 100);
  // The sender's number carries the column on the way in and the fitted width on the way back.
  SCLControlMsg query(SCLSender::Number(0), kCommandFinderColumnFitQuery);
  query.Send(view);
  EXPECT_TRUE(query.IsHandled());
  EXPECT_EQ(query.GetSenderNumber(), fit);
}

TEST_F(BrowserViewTest, TheHeaderFollowsAHorizontalScroll) {
  // The titles now take 180 + 80 + 300 = 560 in a view 300 wide, which leaves room to scroll.
  bar->AddTitle(u"Kind", 300, -2, 0);
  view->SetOption(SCLFinderView::kOptionHeaderFollowsScroll, true);
  Attach({u"a"});
  const SCLRect before = bar->GetFrame();
  // The message carries the address of this value, so it has to live until the message has been
  // sent.
  SCLPoint delta = {30, 0};
  SCLControlMsg scrolled(SCLSender::Data(&delta), kCommandFinderScrolled);
  scrolled.Send(view);
  EXPECT_EQ(view->GetContentOffset().x, -30);
  EXPECT_EQ(bar->GetFrame().x, before.x - 30);
  // Moving left by 30 and growing by 30 keeps the right end of the bar where it was.
  EXPECT_EQ(bar->GetFrame().width, before.width + 30);
}

}  // namespace

namespace {

TEST_F(BrowserViewTest, ALiveResizeFitsTheColumnBetweenItsMinimumAndTheLimit) {
  SCLFinderObject* root = Attach({u"a", u"b"});
  SCLTitle* name = bar->TitleWithID(0, false);
  // The names are far narrower than 150, so the minimum decides the width.
  name->SetMinWidth(150);
  view->ColumnResized(bar, name, true);
  EXPECT_EQ(name->GetFittedWidth(), 150);

  Row(root, std::u16string(400, u'W'));
  view->Relayout();
  // A low minimum gets out of the way, leaving the 400 letters to run into the upper limit. The
  // cap applies to the live resize, not to GetColumnFitWidth, which still reports the full need.
  name->SetMinWidth(10);
  view->ColumnResized(bar, name, true);
  EXPECT_EQ(name->GetFittedWidth(), SCLFinderView::kMaxFitWidth);
  EXPECT_GT(view->GetColumnFitWidth(0), SCLFinderView::kMaxFitWidth);
}

TEST_F(BrowserViewTest, TheHeaderMovesWithTheViewOnlyWhenItFollows) {
  Attach({u"a"});
  const SCLRect before = bar->GetFrame();
  const SCLRect frame = view->GetFrame();
  view->MoveTo({frame.x + 10, frame.y});
  EXPECT_EQ(bar->GetFrame(), before);
  view->SetOption(SCLFinderView::kOptionHeaderFollowsScroll, true);
  // The view already moved by 10 without the bar, so this step is 20. The bar shifts by that much
  // and gives up the same width, which holds its right edge.
  view->MoveTo({frame.x + 30, frame.y});
  EXPECT_EQ(bar->GetFrame().x, before.x + 20);
  EXPECT_EQ(bar->GetFrame().width, before.width - 20);
}

}  // namespace

namespace {

TEST_F(BrowserViewTest, WithWholeRowsARowIsItsOwnOnlyWhereItsContentIs) {
  view->SetOption(SCLFinderView::kOptionWholeRowHighlight, true);
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  SCLFinderObject* second = Child(root, 1);
  SCLRect name;
  ASSERT_TRUE(second->GetNameRect(name));
  SCLFinderObject* row_hit = nullptr;
  // The return value names a row only when the point is on its content, while row_hit receives the
  // row whose band holds the point in both cases.
  EXPECT_EQ(view->FindObjectInRow({name.x + 2, name.y + name.height / 2}, row_hit), second);
  EXPECT_EQ(row_hit, second);
  // Far right of the name, in the same row.
  row_hit = nullptr;
  const SCLRect item = second->GetItemRect();
  EXPECT_EQ(view->FindObjectInRow({name.x + name.width + 100, item.y + item.height / 2}, row_hit),
            nullptr);
  EXPECT_EQ(row_hit, second);
}

}  // namespace

namespace {

TEST_F(BrowserViewTest, WidthsNotedByTheLayoutFitAColumnWithoutAskingTheRowsAgain) {
  Attach({u"a", u"b"});
  // The widest note wins, whatever the order: 120, 300 and 200 leave 300, to which the margin and
  // the padding of 5 are added.
  view->NoteCellWidth(0, 120);
  view->NoteCellWidth(0, 300);
  view->NoteCellWidth(0, 200);
  handler.cells_asked = 0;
  const auto margin = static_cast<int32_t>(bar->TitleWithID(0, false)->GetMargin());
  EXPECT_EQ(view->GetColumnFitWidth(0), 300 + margin + 5);
  EXPECT_EQ(handler.cells_asked, 0);
  // A new layout forgets them, and notes what the rows need.
  view->Relayout();
  handler.cells_asked = 0;
  // The relayout dropped the noted 300 and recorded the real widths, so the answer is small and
  // still costs no question to the handler.
  EXPECT_LT(view->GetColumnFitWidth(0), 300);
  EXPECT_EQ(handler.cells_asked, 0);
}

}  // namespace

namespace {

TEST_F(BrowserViewTest, CellsKeepTheirContentPlaceWhenLaidOutScrolledSideways) {
  bar->AddTitle(u"Kind", 300, -2, 0);
  view->SetOption(SCLFinderView::kOptionHeaderFollowsScroll, true);
  SCLFinderObject* root = Attach({u"a", u"b"});
  SCLRect before;
  ASSERT_TRUE(Child(root, 0)->GetTextRect(1, before));
  SCLRect cell_before;
  ASSERT_TRUE(Child(root, 0)->GetCellRect(view, 1, cell_before));
  SCLPoint delta = {30, 0};
  SCLControlMsg(SCLSender::Data(&delta), kCommandFinderScrolled).Send(view);
  // The rows are laid out again while the content is shifted by -30. That shift must not find its
  // way into the cells, or they would move twice when drawn.
  view->Relayout();
  SCLRect after;
  ASSERT_TRUE(Child(root, 0)->GetTextRect(1, after));
  EXPECT_EQ(after.x, before.x);
  SCLRect cell_after;
  ASSERT_TRUE(Child(root, 0)->GetCellRect(view, 1, cell_after));
  EXPECT_EQ(cell_after.x, cell_before.x);
}

}  // namespace

namespace {

// A long list asks for the cells of the rows that it draws; a row further down measures its own
// the first time that its rects are asked for, and then has those of a row laid out at once.
TEST_F(BrowserViewTest, ALongListMeasuresOnlyTheRowsThatItDrawsOrIsAskedAbout) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 500; ++i) names.push_back(u"File " + std::u16string(SCLWString(i).View()));
  SCLFinderObject* root = Attach(names);
  handler.cells_asked = 0;
  // Drawing asks for the cells of the rows in sight, so the count depends on the height of the
  // window and not on the 500 rows.
  window->Draw();
  const int drawn = handler.cells_asked;
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 2 * 2 * 30) << "two columns of at most thirty rows, each asked twice";

  SCLFinderObject* far = Child(root, 400);
  ASSERT_TRUE(far->AreCellsPending());
  // The band is known without measuring the row, so reading it leaves the cells pending.
  const SCLRect band = far->GetBandRect();
  handler.cells_asked = 0;
  // This call measures the cells, although it looks like a plain getter.
  const SCLRect item = far->GetItemRect();
  EXPECT_GT(handler.cells_asked, 0);
  EXPECT_FALSE(far->AreCellsPending());
  // Within its band, and as a row's own layout makes it.
  EXPECT_GE(item.y, band.y);
  EXPECT_LE(item.Bottom(), band.Bottom());
  SCLRect changed;
  // False means that a regular layout finds nothing to change, so the late measuring gave the same
  // result.
  EXPECT_FALSE(far->UpdateLayout(view, changed));
  EXPECT_EQ(far->GetItemRect(), item);
  // Found where its name is; and so is a row whose cells wait until the point is tested.
  SCLRect name;
  ASSERT_TRUE(far->GetNameRect(name));
  EXPECT_EQ(view->FindObjectAt({name.x + 2, name.y + name.height / 2}), far);
  SCLFinderObject* further = Child(root, 450);
  ASSERT_TRUE(further->AreCellsPending());
  // The point is taken from the band, since asking this row for its name rect would measure it
  // before the hit test could.
  const float middle = further->GetBandRect().y + further->GetBandRect().height / 2;
  EXPECT_EQ(view->FindObjectAt({name.x + 2, middle}), further);
}

}  // namespace

namespace {

// Dragging a column's edge repaints what is in sight at each step, the drag's loop letting no
// update through: only the rows there are measured for the column's fit and drawn, and a wide name
// further down counts once it is scrolled into sight.
TEST_F(BrowserViewTest, ALiveResizeFitsTheColumnToTheRowsInSightAndDrawsThem) {
  std::vector<std::u16string> names(2000, u"a");
  // The one wide name is in the last row, far out of sight at the start.
  names.back() = std::u16string(40, u'W');
  SCLFinderObject* root = Attach(names);
  window->Draw();
  SCLTitle* name = bar->TitleWithID(0, false);
  name->SetMinWidth(10);
  // A sliver of the top row drawn, so that the count tells what the step draws.
  view->RedrawRect({0, 0, 10, 4});
  ASSERT_LE(view->GetRowsDrawnCount(), 1);
  handler.cells_asked = 0;
  name->SetWidth(name->GetWidth() + 20, true);
  view->ColumnResized(bar, name, true);
  // A view 200 high holds about eleven rows of 18, which fits between these bounds.
  EXPECT_GT(view->GetRowsDrawnCount(), 5);
  EXPECT_LT(view->GetRowsDrawnCount(), 15);
  EXPECT_LT(handler.cells_asked, 60) << "about a dozen rows in sight, measured and drawn";
  const int32_t in_sight = name->GetFittedWidth();
  // The fit over the whole list includes the wide last name, which the live resize has not seen
  // yet.
  EXPECT_LT(in_sight, view->GetColumnFitWidth(0));

  Child(root, 1999)->ScrollIntoView();
  window->Draw();
  handler.cells_asked = 0;
  view->ColumnResized(bar, name, true);
  EXPECT_LT(handler.cells_asked, 60);
  // With the last row in sight the live fit reaches the full one, still for the price of the
  // visible rows.
  EXPECT_EQ(name->GetFittedWidth(), view->GetColumnFitWidth(0));
  EXPECT_GT(name->GetFittedWidth(), in_sight);
}

}  // namespace
