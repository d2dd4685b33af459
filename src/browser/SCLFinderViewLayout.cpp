/*
 * Turns the titles of a header bar into column geometry, lays the rows of a browser view out
 * against it, and answers hit tests, fit widths and repaints from the result. The build methods
 * refill the shared list layouts_, and the column lookups and row code work from whatever the last
 * build left there, so a build has to come first. A change reaches Relayout at once or through a
 * posted message, while dirty_origin_ remembers where the repaint must start. Row layout defers
 * the cells, so widths are gathered in noted_widths_ and fit_widths_ only as far as they are
 * known, and both are emptied by the next layout. Content points are view points minus the content
 * offset, which is negative once scrolled.
 */
#include <algorithm>
#include <cmath>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/containers/SCLTypedArray.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Regions.h"

namespace {

// The frame is copied in the bar's own coordinates and the offset is kept beside it, so readers
// add the two themselves. A title that is moved or resized later does not show here until the next
// build. A line of -1 means that the column has no tile line.
SCLFinderColumnLayout MakeLayout(const SCLTitle& title, SCLPoint content_offset, int32_t line) {
  SCLFinderColumnLayout layout;
  layout.column = title.GetColumnID();
  layout.rect = title.GetFrame();
  layout.title = const_cast<SCLTitle*>(&title);
  layout.icon_gap = title.GetIconGap();
  layout.step_growth = title.GetStepGrowth();
  layout.margin = title.GetMargin();
  layout.justification = title.GetAlignment();
  layout.column_data = title.GetColumnData();
  layout.grows_with_step = title.GrowsWithStep();
  layout.content_offset = content_offset;
  layout.tile_line = line;
  return layout;
}

SCLRect Offset(SCLRect rect, SCLPoint by) {
  rect.x += by.x;
  rect.y += by.y;
  return rect;
}

}  // namespace

// Columns

int32_t SCLFinderView::CountColumns() const { return title_bar_ ? title_bar_->GetTitleCount() : 0; }

// While registering_ is set the name column is reported whatever the bar says. Otherwise -1 stands
// for no bar or no sort title, so callers must not take the result as a valid column unchecked.
int32_t SCLFinderView::GetSortColumn() const {
  if (registering_) return GetNameColumn();
  const SCLTitle* sort = title_bar_ ? title_bar_->GetSortTitle() : nullptr;
  return sort ? sort->GetColumnID() : -1;
}

// Without a sort title the order counts as ascending.
bool SCLFinderView::IsSortAscending() const {
  const SCLTitle* sort = title_bar_ ? title_bar_->GetSortTitle() : nullptr;
  return !sort || sort->GetSortDirection();
}

// Refills layouts_ for the current mode, and leaves it empty when there is no bar. Only list mode
// heeds the order: thumbnail and icon modes yield at most the name column, and the remaining modes
// yield the titles that show in pictures, each with its tile line.
void SCLFinderView::BuildColumnLayouts(ColumnOrder order) {
  layouts_.clear();
  if (!title_bar_) return;
  const SCLPoint offset = GetTitleBarOffset();
  if (IsListMode()) {
    const int32_t count = title_bar_->GetTitleCount();
    if (order == ColumnOrder::kDisplay) {
      for (int32_t i = 0; i < count; ++i) {
        if (const SCLTitle* title = title_bar_->TitleAt(i)) {
          layouts_.push_back(MakeLayout(*title, offset, -1));
        }
      }
      return;
    }
    // The first title and those that grow with the step come first, the others from the last.
    std::vector<SCLFinderColumnLayout> front;
    // With five titles of which only number 2 grows, the walk from 4 down to 0 fills back with 4,
    // 3, 1 and front with 2, 0. Reversing front gives 0, 2, 4, 3, 1.
    std::vector<SCLFinderColumnLayout> back;
    for (int32_t i = count - 1; i >= 0; --i) {
      const SCLTitle* title = title_bar_->TitleAt(i);
      if (!title) continue;
      (i == 0 || title->GrowsWithStep() ? front : back).push_back(MakeLayout(*title, offset, -1));
    }
    // Each of the front ones went before those met earlier.
    layouts_.assign(front.rbegin(), front.rend());
    layouts_.insert(layouts_.end(), back.begin(), back.end());
    return;
  }
  if (IsThumbnailOrIconMode()) {
    if (const SCLTitle* name = title_bar_->TitleWithID(GetNameColumn(), true)) {
      layouts_.push_back(MakeLayout(*name, offset, -1));
    }
    return;
  }
  // No count bounds this loop: the first null title ends it, while a title that does not show is
  // merely skipped.
  for (int32_t i = 0;; ++i) {
    const SCLTitle* title = title_bar_->TitleAtIndex(i, true);
    if (!title) break;
    if (!title->ShowsInPictureModes()) continue;
    layouts_.push_back(
        MakeLayout(*title, offset, title_bar_->PictureColumnIndex(title->GetColumnID())));
  }
}

// Outside list mode the point is ignored and the whole build stays. In list mode the left edge
// counts as inside and the right edge does not, so a column at 100 with width 50 takes 149.9 but
// leaves 150 to its neighbour.
void SCLFinderView::BuildColumnLayoutsAt(SCLPoint point) {
  BuildColumnLayouts(ColumnOrder::kDisplay);
  if (!IsListMode()) return;
  std::erase_if(layouts_, [&](const SCLFinderColumnLayout& layout) {
    const float left = layout.rect.x + layout.content_offset.x;
    return point.x < left || point.x >= left + layout.rect.width;
  });
}

void SCLFinderView::BuildColumnLayoutsForRect(const SCLRect& rect) {
  BuildColumnLayouts(ColumnOrder::kDisplay);
  // The empty check guards the call to front() below, which is undefined on an empty vector.
  if (!IsListMode() || !title_bar_ || layouts_.empty()) return;
  // Brings the rect into the bar's coordinates. One build gives every layout the same offset, so
  // the first one serves for all: a rect at 120 with an offset of 20 asks the bar about 100.
  const float left = rect.x - layouts_.front().content_offset.x;
  SCLTypedArray<int32_t> columns;
  title_bar_->CollectColumnsInRect(columns, {left, 0, rect.width, title_bar_->GetSize().height});
  // Filtering the finished build, instead of adding the columns one by one, keeps the display
  // order whatever order the bar collected them in.
  std::erase_if(layouts_, [&](const SCLFinderColumnLayout& layout) {
    for (int32_t i = 0; i < columns.GetCount(); ++i) {
      if (columns[i] == layout.column) return false;
    }
    return true;
  });
}

// Replaces the whole list with at most one column, and leaves it empty for an unknown one. Callers
// that still need the earlier columns save layouts_ first and put it back, as the fit width
// methods do.
void SCLFinderView::BuildColumnLayoutFor(int32_t column) {
  layouts_.clear();
  if (!title_bar_) return;
  const SCLTitle* title = title_bar_->TitleWithID(column, IsTileMode());
  if (!title) return;
  const int32_t line = IsTileMode() ? title_bar_->PictureColumnIndex(column) : -1;
  layouts_.push_back(MakeLayout(*title, GetTitleBarOffset(), line));
}

// Searches only the last build, so a column that was filtered out of it is not found even if the
// bar has it. On false the geometry is left untouched.
bool SCLFinderView::GetColumnGeometry(int32_t column, ColumnGeometry& geometry) const {
  const auto found =
      std::find_if(layouts_.begin(), layouts_.end(),
                   [&](const SCLFinderColumnLayout& l) { return l.column == column; });
  if (found == layouts_.end()) return false;
  const auto margin = static_cast<float>(found->margin);
  geometry.rect = found->rect;
  geometry.rect.x += margin + found->content_offset.x;
  // The margin comes off the left and the padding off the right. FitWidthFor adds the same two
  // amounts, so a column set to its fit width keeps room for its widest cell, less the fraction
  // cut off there.
  geometry.rect.width -= margin + kFitWidthPadding;
  geometry.justification = found->justification;
  geometry.column_data = found->column_data;
  geometry.icon_gap = found->icon_gap;
  geometry.step_growth = found->step_growth;
  geometry.title = found->title;
  return true;
}

int32_t SCLFinderView::GetColumnAt(SCLPoint point) const {
  return IsListMode() ? GetColumnAtPoint(point) : GetNameColumn();
}

// Asks the bar's titles directly and so needs no build beforehand. A point beside all columns
// gives -1 in list mode, while every other mode answers with the name column.
int32_t SCLFinderView::GetColumnAtPoint(SCLPoint point) const {
  if (!IsListMode()) return GetNameColumn();
  if (!title_bar_) return -1;
  for (int32_t i = 0; i < title_bar_->GetTitleCount(); ++i) {
    const SCLTitle* title = title_bar_->TitleAt(i);
    if (!title) continue;
    const SCLRect rect = GetColumnRect(title->GetColumnID());
    if (point.x >= rect.x && point.x < rect.x + rect.width) return title->GetColumnID();
  }
  return -1;
}

SCLRect SCLFinderView::GetColumnRect(int32_t column) const {
  const SCLTitle* title = title_bar_ ? title_bar_->TitleWithID(column, false) : nullptr;
  if (!title) return {};
  // Both origins in the window, so that a bar outside the view's parent still lines up.
  const float bar_x = title_bar_->GetWindowCoord().LocalToParent({}).x;
  // With the bar at 30 in the window and the view at 10, a title at 50 in the bar lands at 70 in
  // the view.
  const float view_x = GetWindowCoord().LocalToParent({}).x;
  const float height = GetParent() ? GetParent()->GetSize().height : GetSize().height;
  return {title->GetFrame().x + bar_x - view_x, 0, title->GetFrame().width, height};
}

// Cells

bool SCLFinderView::GetCellData(SCLFinderObject* row, int32_t column, SCLWString& text,
                                SCLFont*& font, SCLIcon*& icon) {
  if (!handler_) return false;
  // The handler is asked for wide text first, and only if it declines for narrow text, which is
  // then converted. If both decline, the text and icon are cleared but the font is left as it
  // stands.
  bool supplied = handler_->GetCellData(this, row, column, text, font, icon);
  if (!supplied) {
    SCLString narrow;
    supplied = handler_->GetCellData(this, row, column, narrow, font, icon);
    if (supplied) text = SCLWString(narrow);
  }
  if (!supplied) {
    text = SCLWString();
    icon = nullptr;
    return false;
  }
  if (SCLDraw::IsPrinting() && font_) {
    // Printing keeps the view's font, with the style that the handler chose.
    const int16_t face = font ? font->GetFace() : 0;
    // This changes the view's own font in place, and the caller gets a pointer to that same
    // object. The style therefore holds only until the next printed cell sets its own; a cell
    // without a font resets it to 0.
    font_->SetFace(face);
    font = font_.get();
  }
  return true;
}

// The size goes in as the space on offer and comes out as the space the handler chose. The handler
// works on a local rect, so on false the caller's size is unchanged.
bool SCLFinderView::GetCellContentSize(SCLFinderObject* row, int32_t column, SCLSize& size) {
  if (!handler_) return false;
  SCLRect placement = {0, 0, size.width, size.height};
  if (!handler_->GetCellLayout(this, row, column, placement)) return false;
  size = placement.Size();
  return true;
}

bool SCLFinderView::GetTileCellData(SCLFinderObject* row, int32_t column) {
  return handler_ && handler_->GetTileCellData(this, row, column, title_bar_);
}

// Layout

SCLPoint SCLFinderView::GetLayoutOrigin() const {
  return IsListMode() ? list_layout_origin_ : GetGridOrigin();
}

float SCLFinderView::GetRowHeight() const {
  if (IsListMode()) return default_item_size_.height + GetShadingHeight();
  return GetGridCellSize().height;
}

// Raises max_level to the deepest level opened below the row and never lowers it, so the caller
// sets the floor. From level 0, an expanded root with children gives 1, and an expanded child with
// children of its own gives 2. The level passed in is not written back.
void SCLFinderView::MeasureExpandedDepth(SCLFinderObject* row, int16_t& level, int16_t& max_level) {
  // A stack of our own, so that a deep tree cannot exhaust the call stack.
  struct Step {
    SCLFinderObject* row;
    int16_t level;
  };
  std::vector<Step> pending{{row, level}};
  while (!pending.empty()) {
    // Copied, not referenced, because pop_back destroys the element before its fields are read.
    const Step step = pending.back();
    pending.pop_back();
    // Children are filtered before they are pushed, so this test matters for the starting row,
    // which may be null, closed or childless.
    if (!step.row || !step.row->HasChildren() || !step.row->IsExpanded()) continue;
    const auto next = static_cast<int16_t>(step.level + 1);
    max_level = std::max(max_level, next);
    // Only the rows that open onto more go on the stack: a large folder's files add nothing.
    for (int32_t i = 0; i < step.row->CountChildren(); ++i) {
      auto* child = SCLCast<SCLFinderObject>(step.row->GetChild(i));
      if (child && child->IsExpanded() && child->HasChildren()) pending.push_back({child, next});
    }
  }
}

// Builds the columns and collects the inputs of row layout as a list of numbers. If the list
// differs from the last one, the generation goes up, which marks a change in those inputs. A new
// input to row layout has to be added to the key, or a change in it goes unnoticed.
void SCLFinderView::PrepareRowLayout() {
  BuildColumnLayouts(ColumnOrder::kHitTest);
  std::vector<double> key;
  const auto add = [&key](auto... values) { (key.push_back(static_cast<double>(values)), ...); };
  const auto address = [](const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); };
  for (const SCLFinderColumnLayout& layout : layouts_) {
    add(layout.column, layout.rect.x, layout.rect.y, layout.rect.width, layout.rect.height,
        layout.icon_gap, layout.step_growth, layout.margin, layout.justification,
        layout.column_data, layout.grows_with_step, layout.content_offset.x,
        layout.content_offset.y, layout.tile_line);
  }
  const SCLSize cell = GetCellSize();
  const SCLFont* font = GetFont();
  // The font's address alone would not do: its size or face can change while the object stays the
  // same, as GetCellData does to the view's font when printing.
  add(static_cast<int32_t>(GetDisplayMode()), GetListStyle(), GetNameColumn(), cell.width,
      cell.height, list_layout_origin_.x, list_layout_origin_.y, line_height_, GetSize().width,
      expanded_depth_, default_item_size_.width, default_item_size_.height, GetShadingHeight(),
      CountColumns(), title_bar_ ? title_bar_->GetHiddenCount() : 0, address(font),
      font ? font->GetSize() : 0, font ? font->GetFace() : 0, address(handler_),
      address(GetTopmostObject()));
  if (key != row_layout_key_) {
    row_layout_key_ = std::move(key);
    ++row_layout_generation_;
  }
}

void SCLFinderView::LayoutNow() {
  if (!root_) return;
  SCLPoint cursor = GetLayoutOrigin();
  // This must precede LayoutSubtree, since it fills layouts_ and settles the generation. The
  // widths are emptied before the rows run too, so that notes made during the pass survive it.
  PrepareRowLayout();
  noted_widths_.clear();
  fit_widths_.clear();
  root_->LayoutSubtree(cursor, this, /*defer_cells=*/true);
  // The flag covers a single pass, so both layout methods drop it when they finish.
  keep_row_layouts_ = false;
}

void SCLFinderView::Relayout() {
  // Read before the rows move, because the scroll correction below compares the size before the
  // layout with the size after it.
  const SCLSize old_size = GetContentSize();
  const int16_t old_depth = expanded_depth_;
  {
    const SCLDrawingDisabledScope no_drawing;
    if (root_) {
      if (IsPictureMode()) UpdateGridColumns();
      SCLPoint cursor = GetLayoutOrigin();
      int16_t level = 0;
      int16_t depth = 1;
      MeasureExpandedDepth(root_, level, depth);
      expanded_depth_ = depth;
      // The titles take the new depth before PrepareRowLayout copies their geometry; the other way
      // round the rows would be laid out against columns of the old depth.
      if (depth != old_depth) SetTitlesIndentLevels(old_depth, depth);
      PrepareRowLayout();
      noted_widths_.clear();
      // Only the rows that are drawn or hit measure their cells: a long list costs its length.
      root_->LayoutSubtree(cursor, this, /*defer_cells=*/true);
      // Rows that kept their layout noted no widths: a fit measures the rows instead.
      if (keep_row_layouts_) noted_widths_.clear();
    }
  }
  keep_row_layouts_ = false;
  fit_widths_.clear();
  CorrectScrollForShrink(old_size, GetContentSize());
  if (IsListMode() && title_bar_) title_bar_->Redraw();
  if (auto* scroll_view = SCLCast<SCLFinderScrollView>(FindScrollView())) {
    scroll_view->FitScrollBars();
  }
  // With the depth unchanged, everything above the dirty origin can stay on screen. A dirty y of
  // 200 with an offset of -150 repaints from 50 in the view. A changed depth has altered the
  // titles themselves, so the whole view is redrawn.
  if (expanded_depth_ == old_depth) {
    const SCLPoint offset = GetContentOffset();
    const SCLSize size = GetSize();
    // The rows below the change move down or up whole, their indents and bands too.
    RedrawRect({offset.x, std::max(dirty_origin_.y, 0.0F) + offset.y, size.width, size.height});
  } else {
    Redraw();
  }
  relayout_posted_ = false;
  dirty_origin_ = {};
  UpdateCounter();
}

void SCLFinderView::PostRelayout() {
  PostDeferredMessage(relayout_posted_, kCommandFinderRelayout);
}

// The top meant here is the top of what is visible. With an offset of -150 the dirty y becomes
// 150, which Relayout turns back into 0 in the view, so the whole visible area is repainted.
void SCLFinderView::RelayoutFromTop(bool post) {
  const SCLPoint offset = GetContentOffset();
  dirty_origin_ = {-offset.x, -offset.y};
  if (post) {
    PostRelayout();
  } else {
    Relayout();
  }
}

// While a relayout is pending, the dirty origin can only move up and left, so that one pass covers
// all the changes: 300 followed by 120 gives 120, and 120 followed by 300 stays 120. With none
// pending, the old origin is stale and is replaced.
void SCLFinderView::RelayoutFrom(SCLPoint point, bool post) {
  if (relayout_posted_) {
    dirty_origin_ = {std::min(dirty_origin_.x, point.x), std::min(dirty_origin_.y, point.y)};
  } else {
    dirty_origin_ = point;
  }
  if (post) {
    PostRelayout();
  } else {
    Relayout();
  }
}

// Acts only on a dimension that shrank while the view was scrolled along it. The amount is the old
// extent past the view's near edge minus the new extent, and its sign picks the command. An old
// width of 1000 at offset -300 with a new width of 800 gives -100 and the value command; at offset
// -100 it gives 100 and the other one.
void SCLFinderView::CorrectScrollForShrink(SCLSize old_size, SCLSize new_size) {
  const SCLPoint origin = GetContentOffset();
  const SCLSize visible = GetSize();
  if (new_size.width < old_size.width && origin.x < 0) {
    const auto amount = Truncate<int32_t>(old_size.width + origin.x - new_size.width);
    SendScrollCommand(amount < 0 ? kCommandScrollToValueX : kCommandScrollToLeft, amount);
  }
  // Height has one more condition: the new content must end above the visible bottom. With 400
  // visible at offset -300 the bottom lies at 700, so a new height of 600 is corrected and 750 is
  // not.
  if (new_size.height < old_size.height && new_size.height < visible.height - origin.y &&
      origin.y < 0) {
    const auto amount = Truncate<int32_t>(old_size.height + origin.y - new_size.height);
    SendScrollCommand(amount < 0 ? kCommandScrollToValueY : kCommandScrollToTop, amount);
  }
}

// Repaints just the cells of the columns marked for refresh, and falls back to the whole rect when
// no shown column is marked. The rect is expected in view coordinates, whereas the cell rects come
// in content coordinates and are shifted here.
void SCLFinderView::InvalidateObjectCells(SCLFinderObject* row, const SCLRect& rect) {
  if (!GetWindow() || !row) return;
  bool any = false;
  if (title_bar_) {
    const SCLPoint offset = GetContentOffset();
    for (int32_t i = 0;; ++i) {
      SCLTitle* title = title_bar_->TitleAtIndex(i, true);
      if (!title) break;
      if (!title->RefreshesOnChange() || title->IsHidden()) continue;
      if (IsPictureMode() && title->GetColumnID() != GetNameColumn()) continue;
      SCLRect cell;
      if (row->GetCellRect(this, title->GetColumnID(), cell)) {
        InvalidateRect(Offset(cell, offset));
      }
      // Set even if the row gave no cell rect: a marked column without a cell in this row means
      // nothing to repaint, not everything.
      any = true;
    }
  }
  if (!any && IsDrawingEnabled()) InvalidateRect(rect);
}

void SCLFinderView::InvalidateObject(SCLFinderObject* row) {
  if (!row) return;
  const SCLPoint offset = GetContentOffset();
  // The band of a row whose cells wait holds whatever they would cover.
  SCLRect rect = row->AreCellsPending() ? row->GetBandRect() : row->GetItemRect();
  rect.x = 0;
  rect.width = std::max(GetSize().width, rect.width);
  InvalidateObjectCells(row, Offset(rect, offset));
  // The marks last for one call, so SetColumnRefresh has to be repeated before each row that
  // should repaint only some columns.
  ClearColumnRefresh();
}

void SCLFinderView::Resort(bool reverse) {
  if (!root_) return;
  root_->SortChildren(reverse);
  // The registered rows take over the direction only when the sort is by name or there is no bar;
  // under any other sort column their direction stays as it was.
  if (!title_bar_ || GetSortColumn() == GetNameColumn()) {
    registered_.SetDescending(!IsSortAscending());
  }
}

// Hit tests

SCLFinderObject* SCLFinderView::FindObjectAt(SCLPoint point) {
  if (!root_) return nullptr;
  // Rebuilt for every hit test, because an earlier call may have left layouts_ filtered or holding
  // a single column.
  BuildColumnLayouts(ColumnOrder::kHitTest);
  return root_->FindItemAt(point);
}

// A local y of 40 with an offset of -150 becomes 190 in the content.
SCLFinderObject* SCLFinderView::FindObjectAtGlobalPoint(SCLPoint global) {
  return FindObjectAt(GlobalToLocal(global) - GetContentOffset());
}

SCLFinderObject* SCLFinderView::FindInsertionAtLocal(SCLPoint point, bool& below) {
  if (!root_) return nullptr;
  BuildColumnLayouts(ColumnOrder::kHitTest);
  return root_->FindInsertionItem(point, GetRowHeight(), below);
}

SCLFinderObject* SCLFinderView::FindInsertionAt(SCLPoint global, bool& below) {
  return FindInsertionAtLocal(GlobalToLocal(global) - GetContentOffset(), below);
}

// With the whole-row option a null result can still come with a row: row_hit names the row under
// the point, and the return value says whether its contents were hit. Without the option row_hit
// is not written, so the caller must initialise it.
SCLFinderObject* SCLFinderView::FindObjectInRow(SCLPoint point, SCLFinderObject*& row_hit) {
  if (!HasOption(kOptionWholeRowHighlight)) return FindObjectAt(point);
  row_hit = FindObjectAt(point);
  if (!row_hit) return nullptr;
  // Rows test their contents at content points.
  return row_hit->HitTestContents(point) ? row_hit : nullptr;
}

// The column-header bar and the content geometry

SCLSize SCLFinderView::GetContentExtent() const {
  if (!root_) return {};
  const SCLRect& frame = root_->GetFrameRect();
  return {frame.x + frame.width, frame.y + frame.height};
}

SCLSize SCLFinderView::GetContentSize() const {
  SCLSize size = GetContentExtent();
  if (IsListMode() && title_bar_) size.width = static_cast<float>(title_bar_->GetTotalWidth());
  return size;
}

SCLRect SCLFinderView::GetLocalBounds() const {
  const SCLSize size = GetSize();
  return {0, 0, size.width, size.height};
}

void SCLFinderView::MoveTo(SCLPoint origin) {
  const SCLRect frame = GetFrame();
  if (title_bar_ && origin.x != frame.x) {
    // Moving and shrinking the bar by the same amount keeps its right edge in place: going from 10
    // to 30 moves its left edge by 20 and takes 20 off its width. Without the option dx is 0 and
    // the bar's frame stays as it is.
    const float dx = HasOption(kOptionHeaderFollowsScroll) ? origin.x - frame.x : 0;
    title_bar_->MoveBy({dx, 0});
    title_bar_->ResizeBy({-dx, 0});
    {
      const SCLDrawingDisabledScope no_drawing;
      title_bar_->Redraw();
      if (SCLView* parent = title_bar_->GetParent()) parent->Redraw();
    }
    // The smaller of the old and new positions makes the marked area begin where either frame
    // begins.
    dirty_origin_.x = std::min(frame.x, origin.x);
  }
  if (origin.y != frame.y) dirty_origin_.y = std::min(frame.y, origin.y);
  SCLView::MoveTo(origin);
}

void SCLFinderView::TitleBarFollowScroll() {
  if (!title_bar_ || !HasOption(kOptionHeaderFollowsScroll) || !IsListMode()) return;
  // Scrolling from 0 to -50 gives 50, so the bar moves 50 to the left and grows by 50, which
  // leaves its right edge where it was. The previous position is only read here; unless it is
  // updated elsewhere, a second call would apply the same step again.
  const float d = previous_scroll_position_.x - GetContentOffset().x;
  if (d == 0) return;
  title_bar_->MoveBy({-d, 0});
  title_bar_->ResizeBy({d, 0});
  title_bar_->Redraw();
}

// The result added to a bar coordinate gives a content coordinate. With the bar at 30 and the view
// at 10 in the window and a content offset of -50, it is 30 + 50 - 10 = 70. Printing uses no shift
// at all.
SCLPoint SCLFinderView::GetTitleBarOffset() const {
  if (!title_bar_ || SCLDraw::IsPrinting()) return {};
  const SCLPoint in_window = title_bar_->GetWindowCoord().LocalToParent({-GetContentOffset().x, 0});
  const SCLPoint view_origin = GetWindowCoord().LocalToParent({});
  return {in_window.x - view_origin.x, in_window.y - view_origin.y};
}

void SCLFinderView::NoteCellWidth(int32_t column, float width) {
  // Indexing creates the entry at zero for a column's first note, so the maximum below needs no
  // separate case.
  float& widest = noted_widths_[column];
  widest = std::max(widest, width);
}

int32_t SCLFinderView::GetColumnFitWidth(int32_t column) {
  const auto cached = fit_widths_.find(column);
  if (cached != fit_widths_.end()) return cached->second;
  // The widths come from the rows' layout, so they hold until the next one. When no row's cells
  // still waited, the rows noted their widths as they measured their cells and the walk is spared;
  // otherwise the notes may lack rows out of sight, and every row measures its cell now.
  bool all_noted = true;
  registered_.ForEach([&all_noted](SCLFinderObject* row) {
    if (!row->AreCellsPending()) return;
    all_noted = false;
    row->LayOutPendingCells();
  });
  float widest = 0;
  // Complete notes may still lack this column, for instance after Relayout emptied them because
  // the rows kept their layout. The walk over the rows then supplies the width.
  if (const auto noted = noted_widths_.find(column); all_noted && noted != noted_widths_.end()) {
    widest = noted->second;
  } else {
    const std::vector<SCLFinderColumnLayout> saved = layouts_;
    BuildColumnLayoutFor(column);
    registered_.ForEach([&](SCLFinderObject* row) {
      widest =
          std::max(widest, row->GetCellContentWidth(column, this) + row->GetColumnIndent(column));
    });
    layouts_ = saved;
  }
  const auto fit = FitWidthFor(column, widest);
  fit_widths_[column] = fit;
  return fit;
}

// The sum is truncated to whole units, so 96.6 becomes 96. An unknown title or a missing bar
// contributes no margin.
int32_t SCLFinderView::FitWidthFor(int32_t column, float widest) const {
  const SCLTitle* title = title_bar_ ? title_bar_->TitleWithID(column, true) : nullptr;
  const float inset = title ? static_cast<float>(title->GetMargin()) : 0;
  return Truncate<int32_t>(widest + inset + kFitWidthPadding);
}

int32_t SCLFinderView::GetShownColumnFitWidth(int32_t column) {
  // A live resize repaints only what is in sight, so only the rows in sight are measured: the
  // drag costs what drawing them does, however long the list.
  if (!root_ || !IsListMode()) return GetColumnFitWidth(column);
  const SCLPoint offset = GetContentOffset();
  const SCLRect frame = GetFrame();
  // The visible area in content coordinates, where the rows lie: an offset of -150 puts its top at
  // 150. The result depends on the scroll position, which is why it is not stored in fit_widths_.
  const SCLRect shown = {-offset.x, -offset.y, frame.width, frame.height};
  const std::vector<SCLFinderColumnLayout> saved = layouts_;
  BuildColumnLayoutFor(column);
  float widest = 0;
  CollectRowsMeeting(*root_, shown, [&](SCLFinderObject* row) {
    widest =
        std::max(widest, row->GetCellContentWidth(column, this) + row->GetColumnIndent(column));
  });
  layouts_ = saved;
  return FitWidthFor(column, widest);
}

void SCLFinderView::ColumnResized(SCLTitleBar* bar, SCLTitle* title, bool live) {
  if (!bar || !title) return;
  const int32_t id = title->GetColumnID();
  BuildColumnLayouts(ColumnOrder::kHitTest);
  ColumnGeometry geometry;
  GetColumnGeometry(id, geometry);
  SCLRect rect = geometry.rect;
  // Live steps leave the rows' widths alone and the final call applies the change in one go: a
  // total going from 800 to 860 shifts the rows' width by 60.
  if (!live && IsListMode() && root_) {
    int32_t old_width = 0;
    int32_t new_width = 0;
    bar->GetTotalWidthChange(old_width, new_width);
    if (new_width != old_width) root_->ShiftWidth(static_cast<float>(new_width - old_width));
  }
  const SCLRect frame = GetFrame();
  const float left = rect.x + static_cast<float>(horizontal_position_);
  // Reaches from the column's left edge to the right edge of the view, since every column after
  // the resized one moves with it.
  rect = {left, 0, frame.width - left, frame.height};
  if (handler_) {
    handler_->ColumnTitleChanged(this, title, bar, rect);
    // The bar sends a live step only when the edge moved.
    if (live) {
      // The title's minimum raises the fit first and the cap is applied last, so the cap wins if
      // the two conflict.
      const int32_t fit =
          std::min(std::max(GetShownColumnFitWidth(id), title->GetMinWidth()), kMaxFitWidth);
      title->SetFittedWidth(fit);
      const SCLPoint offset = GetTitleBarOffset();
      SCLRect area = title->GetFrame();
      area.x += static_cast<float>(horizontal_position_) + offset.x;
      area.y = 0;
      area.height = frame.height;
      InvalidateRect(area);
    }
  }
  if (auto* scroll_view = SCLCast<SCLFinderScrollView>(FindScrollView())) {
    scroll_view->FitScrollBars();
  }
  // The drag's tracking loop lets no update through: its steps are drawn as they come, so that the
  // cells follow the header, which costs the rows in sight.
  live ? RedrawRect(rect) : InvalidateRect(rect);
}

// Narrows the caller's rect to the column, adjusts it to where the fitted content lies, and
// invalidates it. The rect is changed in place, even on the path that returns without
// invalidating.
void SCLFinderView::TrackColumnResize(bool flag, SCLTitle* title, SCLRect& rect) {
  if (!title) return;
  const SCLPoint offset = GetTitleBarOffset();
  const float height = GetFrame().height;
  const auto scroll_x = static_cast<float>(horizontal_position_);
  SCLRect column = title->GetFrame();
  column.x += scroll_x;
  column.y = 0;
  column.height = height;
  if (column.x + column.width + offset.x < rect.x + rect.width) {
    rect.width = column.x + column.width + offset.x - rect.x;
  }
  if (rect.x < column.x) {
    rect.x = column.x;
    rect.width = column.width;
  }
  if (!flag) {
    // A false flag passes once after a true one, which gives the end of a drag its last repaint;
    // further false calls stop here.
    if (!column_resize_flag_) return;
    column_resize_flag_ = false;
  } else {
    column_resize_flag_ = true;
  }
  rect.x -= offset.x;
  SCLRect fitted = title->GetFrame();
  fitted.x += scroll_x;
  const auto fit = static_cast<float>(title->GetFittedWidth());
  const int16_t alignment = title->GetAlignment();
  // In a column from 100 to 180 with a fit of 50, -2 gives the box 100 to 150 and -1 gives 130 to
  // 180. For -1 a fit wider than the column is cut to it; other alignments keep the full column.
  if (alignment == -2) {
    fitted.width = fit;
  } else if (alignment == -1) {
    const float width = std::min(fit, fitted.width);
    fitted.x += fitted.width - width;
    fitted.width = width;
  }
  if (rect.x >= fitted.x && rect.x < fitted.x + fitted.width) {
    // The left edge moves back by the slack, so the width is set to match: -1 runs on to the end
    // of the content box, 1 takes the whole box, and -2 grows by the slack to hold its right edge.
    rect.x -= kResizeRefreshSlack;
    if (alignment == -1) {
      rect.width = fitted.x + fitted.width - rect.x;
    } else if (alignment == 1) {
      rect.x = fitted.x;
      rect.width = fitted.width;
    } else if (alignment == -2) {
      rect.width += kResizeRefreshSlack;
    }
    rect.x += offset.x;
  }
  InvalidateRect(rect);
}

// Titles take the depth as an absolute step, not as a difference, so the old depth goes unused.
void SCLFinderView::SetTitlesIndentLevels(int16_t /*old_depth*/, int16_t new_depth) {
  if (!title_bar_) return;
  for (int32_t i = 0; i < title_bar_->GetTitleCount(); ++i) {
    if (SCLTitle* title = title_bar_->TitleAt(i)) title->SetScaleStep(new_depth);
  }
}

void SCLFinderView::SetColumnRefresh(int32_t column, bool on) {
  if (title_bar_) title_bar_->SetColumnRefresh(column, on);
}

void SCLFinderView::ClearColumnRefresh() {
  if (title_bar_) title_bar_->ClearColumnRefresh();
}

// Only the width and height of the rect count; the position comes from dirty_origin_. Relayout
// resets that origin, so the region has to be fetched before it runs. The new region passes to the
// caller, who has to dispose of it.
platform::RgnHandle SCLFinderView::GetMarkRegion(const SCLRect& rect) const {
  platform::RgnHandle region = platform::NewRgn();
  const SCLRect area = {dirty_origin_.x, dirty_origin_.y, rect.width, rect.height};
  platform::RectRgn(region, LocalToWindow(area));
  return region;
}
