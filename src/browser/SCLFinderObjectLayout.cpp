// Where a row, its cells, its label and its triangle lie, its hit tests and its outlines. All
// rects are content rects unless said.

#include <algorithm>
#include <cmath>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitleBar.h"
#include "foundation/containers/SCLArray.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Regions.h"

namespace {

SCLFinderObject* AsRow(SCLHierObject* node) { return SCLCast<SCLFinderObject>(node); }

// The smallest rect that holds both, where an empty rect still counts with its corner.
SCLRect Cover(const SCLRect& a, const SCLRect& b) {
  // An empty rect is not ignored: covering {0, 0, 0, 0} with {10, 20, 5, 5} gives {0, 0, 15, 25}.
  // Callers therefore start from a rect at the cursor, or test for emptiness first, so that the
  // origin isn't pulled in.
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  const float right = std::max(a.Right(), b.Right());
  const float bottom = std::max(a.Bottom(), b.Bottom());
  return {left, top, right - left, bottom - top};
}

bool Meets(const SCLRect& a, const SCLRect& b) { return SCLRectsIntersect(a, b); }

// Half of a whole-pixel difference, rounded away from zero: 5 gives 3, 4 gives 2, -3 gives -2.
float HalfAwayFromZero(float difference) {
  const auto whole = Truncate(difference);
  // Adding the sign before the integer division moves odd values outward and leaves even ones
  // alone: 5 becomes 6 / 2 = 3, 4 becomes 5 / 2 = 2, and -3 becomes -4 / 2 = -2.
  return static_cast<float>((whole + (whole > 0 ? 1 : whole < 0 ? -1 : 0)) / 2);
}

// The space between the triangle's right edge and the name cell's left edge.
constexpr float kTriangleGap = 2;
// How far a box may fall short of the icon's width (LayoutCell), or start past its column's right
// edge (TrimToColumn), before it is emptied altogether.
constexpr float kTruncationSlack = 5;

}  // namespace

// The layout pass.

void SCLFinderObject::LayoutSubtree(SCLPoint& cursor, SCLFinderView* view, bool defer_cells) {
  // Lays out this row and, where they show, its descendants. In list mode the cursor is shared by
  // the whole walk: on return its y is below the last row laid out and its x is what it was. In
  // picture mode the cursor is only read, and the root steps a grid cursor of its own.
  if (!view) return;
  const bool was_pending = cells_pending_;
  // Cleared before anything is measured, because LayoutItem comes back to EnsureCellsLaidOut
  // through GetCellBounds, and LayOutPendingCells does nothing once the flag is false. The old
  // value is kept for a row that is only moved.
  cells_pending_ = false;
  const bool is_root = view->GetRootObject() == this;
  if (view->IsListMode()) {
    const bool shows_children = IsExpanded() && HasChildren();
    // An earlier layout is reused only at the same x and in the same generation. The x counts
    // because the name cell's indentation and the triangle's place are worked out from it, while a
    // change of y only needs a shift.
    const bool kept = !is_root && view->KeepsRowLayouts() &&
                      layout_generation_ == view->GetRowLayoutGeneration() &&
                      laid_out_x_ == cursor.x;
    if (kept) {
      // A row whose cells still wait keeps waiting, in its band moved down.
      const float down = cursor.y - LaidOutAt().y;
      item_rect_.y += down;
      if (Cells* cells = CellsIfAny()) cells->triangle.y += down;
      cells_pending_ = was_pending;
    } else if (defer_cells && !is_root && !shows_children) {
      // Whatever could meet the row's cells lies in its band.
      const float left = std::min(cursor.x, view->GetListLayoutOrigin().x);
      const float right = std::max(view->GetContentSize().width, view->GetSize().width);
      // The width is at least 1, so that the band keeps some width even where the view and its
      // content have none.
      item_rect_ = {left, cursor.y, std::max(right - left, 1.0F), size_.height};
      // Its triangle is empty at the cursor, its frame its band: it needs no cells until then.
      DropCells();
      laid_out_x_ = cursor.x;
      // LayOutPendingCells rebuilds the cursor from laid_out_x_ and item_rect_.y, so item_rect_
      // must keep the row's top until the cells are measured. Rows that show children never get
      // here, since their frame has to cover those children in this same pass.
      cells_pending_ = true;
    } else if (is_root) {
      SCLRect rect = {cursor.x, cursor.y, 0, 0};
      // The root is not centred, in keeping with GetCenteringOffset, which gives 0 for it.
      LayoutItem(rect, cursor, view);
      item_rect_ = rect;
    } else {
      SCLRect rect;
      LayoutItem(rect, cursor, view);
      // LayoutItem leaves a working value in item_rect_ with the row's full height. Only after the
      // centring does the real rect replace it, and GetVerticalInset then finds the row's top
      // again from the two heights.
      CenterInRow(view, rect);
      item_rect_ = rect;
    }
    // These two values are what the next pass compares to decide whether the row can be kept.
    layout_generation_ = view->GetRowLayoutGeneration();
    laid_out_x_ = cursor.x;
    if (Cells* cells = CellsIfAny()) {
      cells->laid_out_y = cursor.y;
      // The frame starts again from the row's own rect, because Cover can only enlarge it: without
      // this, children that have since been hidden or removed would still be counted.
      cells->frame = item_rect_;
    }
    if (shows_children) {
      Cells& cells = MakeCells();
      const float start_x = cursor.x;
      // The children start one row down and one level in. With a size_ of 16 by 20 and a shading
      // height of 1, a row at (10, 100) has its first child at (26, 121).
      AdvanceLayoutCursor(view, cursor, -1);
      for (int32_t i = 0; i < CountChildren(); ++i) {
        SCLFinderObject* child = AsRow(GetChild(i));
        if (!child) continue;
        child->LayoutSubtree(cursor, view, defer_cells);
        // The child has finished its own subtree by now, so its frame already holds its
        // descendants, and this row's frame comes to cover them all.
        cells.frame = Cover(cells.frame, child->FrameRect());
      }
      // Only x goes back. The y that the children left is where the next sibling of this row
      // begins.
      cursor.x = start_x;
    } else {
      cursor.y += size_.height + view->GetShadingHeight();
    }
    return;
  }
  layout_generation_ = 0;
  SCLRect rect;
  if (is_root) rect = {cursor.x, cursor.y, 0, 0};
  LayoutItem(rect, cursor, view);
  item_rect_ = rect;
  Cells& cells = MakeCells();
  cells.frame = rect;
  if (!is_root) {
    // This has to follow the assignment of item_rect_, from which the label is measured. It widens
    // this item's frame and the root's to take in the enlarged label, without a redraw.
    if (view->GetFirstSelectedObject() == this) SetLabelExpanded(view, true, false);
    return;
  }
  if (!HasChildren()) return;
  SCLPoint grid = view->GetGridOrigin();
  for (int32_t i = 0; i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (!child) continue;
    // In picture mode a child doesn't move the cursor it is given, so the grid is stepped
    // separately below, by the child's index.
    child->LayoutSubtree(grid, view);
    cells.frame = Cover(cells.frame, child->FrameRect());
    child->AdvanceLayoutCursor(view, grid, i);
  }
}

// Measures a single row in place and leaves the rows around it alone. Its frame is its own rect,
// which is right only for a row that shows no children, the only kind that LayoutSubtree lets
// wait.
void SCLFinderObject::LayoutListRow(SCLPoint cursor, SCLFinderView* view) {
  SCLRect rect;
  LayoutItem(rect, cursor, view);
  CenterInRow(view, rect);
  item_rect_ = rect;
  MakeCells().frame = rect;
}

void SCLFinderObject::LayOutPendingCells() {
  if (!cells_pending_) return;
  // Cleared first, since the measuring below calls EnsureCellsLaidOut again and would otherwise
  // come back here. It also stays cleared when there is no view or the view has left list mode.
  cells_pending_ = false;
  SCLFinderView* view = GetFinderView();
  if (!view || !view->IsListMode()) return;
  // Copied before the call, because LayoutItem overwrites item_rect_ while it works.
  const SCLPoint cursor = {laid_out_x_, item_rect_.y};
  view->WithHitTestColumns([&] { LayoutListRow(cursor, view); });
}

float SCLFinderObject::GetRowTop() const {
  if (cells_pending_) return item_rect_.y;
  // Undoes the shift of CenterInRow. With a row height of 20 and a rect 15 high at y 102, the
  // inset is trunc(2.5) = 2 and the top is 100. A waiting row needs no such step and is not
  // measured for it.
  return item_rect_.y - std::trunc((size_.height - item_rect_.height) / 2);
}

// Gives the row's cells, creating them if need be. New ones take the values that a row without
// cells stands for: the frame is its own rect and the triangle is empty at the cursor. The
// reference holds until DropCells.
SCLFinderObject::Cells& SCLFinderObject::MakeCells() {
  Extras& extras = MakeExtras();
  if (!extras.cells) {
    extras.cells.emplace();
    extras.cells->frame = item_rect_;
    extras.cells->triangle = {laid_out_x_, item_rect_.y, 0, 0};
    extras.cells->laid_out_y = item_rect_.y;
  }
  return *extras.cells;
}

void SCLFinderObject::DropCells() {
  if (!extras_) return;
  extras_->cells.reset();
  TrimExtras();
}

// The offsets are indexed by column number and tell how far the layout moved each cell sideways. A
// row without cells gives a shared empty vector, so the reference is always valid, but callers
// must check the size before indexing.
const std::vector<float>& SCLFinderObject::GetColumnOffsets() const {
  static const std::vector<float> none;
  EnsureCellsLaidOut();
  const Cells* cells = CellsIfAny();
  return cells ? cells->column_offsets : none;
}

// Places everything with the row's top at the cursor, before any centring. In list mode it also
// overwrites item_rect_ as the base for measuring cells, so the caller must store the returned
// rect there afterwards. The rect starts as an empty one at the cursor, so it always holds that
// corner.
void SCLFinderObject::LayoutItem(SCLRect& rect, SCLPoint cursor, SCLFinderView* view) {
  Cells& cells = MakeCells();
  cells.triangle = {cursor.x, cursor.y, 0, 0};
  rect = {cursor.x, cursor.y, 0, 0};
  std::vector<float>& column_offsets = cells.column_offsets;
  column_offsets.clear();
  SCLTitleBar* bar = view->GetTitleBar();
  // Hidden titles count too, which leaves room for columns that are not on show, whose offset
  // stays 0.
  const int32_t titles = bar ? bar->GetTitleCount() + bar->GetHiddenCount() : 0;
  if (!view->IsListMode()) {
    for (int32_t i = 0; i < titles; ++i) column_offsets.push_back(0.0F);
    rect = {cursor.x, cursor.y, view->GetCellSize().width, view->GetCellSize().height};
    return;
  }
  if (view->GetListStyle() == SCLFinderView::kListStylePlain) plain_style_row_ = true;
  // The cells are placed from the row's top, which is the cursor's.
  item_rect_ = {cursor.x, cursor.y, 0, size_.height};
  if (!bar) {
    // Without a title bar the columns are taken by number, with neither indentation nor triangle,
    // and their offsets stay 0.
    for (int32_t column = 0; column < view->CountColumns(); ++column) {
      column_offsets.push_back(0.0F);
      SCLRect cell;
      if (GetCellBounds(column, cell)) rect = Cover(rect, cell);
    }
    return;
  }
  for (int32_t i = 0; i < titles; ++i) column_offsets.push_back(0.0F);
  // Every visible column: the name column may stand anywhere.
  for (const SCLFinderColumnLayout& layout : view->GetLayoutList()) {
    SCLRect cell;
    if (!GetCellBounds(layout.column, cell)) continue;
    const float before = cell.x;
    AdjustNameColumnIndent(view, layout.column, cell);
    if (layout.column >= 0 && static_cast<size_t>(layout.column) < column_offsets.size()) {
      // Only the name column moves, so the others record 0. With the list's origin at x 4 and the
      // cursor at 36, the name cell moves by 32. The range check skips a column that has no slot.
      column_offsets[static_cast<size_t>(layout.column)] = cell.x - before;
    }
    if (layout.column == view->GetNameColumn() && IsContainer()) {
      const SCLSize box = view->GetCellSize();
      // The triangle stands left of the indented name cell, which is why the indentation comes
      // first. For a cell at x 40 and a box 16 wide, its x is 40 - 16 - 2 = 22.
      cells.triangle = {cell.x - box.width - kTriangleGap, cursor.y, box.width, box.height};
      rect = Cover(rect, cells.triangle);
    }
    rect = Cover(rect, cell);
  }
}

// Moves the cursor in one of two ways. A negative index is the list's step from a row to its first
// child, one row down and one level in. Otherwise the index is that of the picture just placed,
// and the cursor goes to the next grid cell.
void SCLFinderObject::AdvanceLayoutCursor(SCLFinderView* view, SCLPoint& cursor, int32_t index) {
  if (index < 0) {
    cursor.y += size_.height + view->GetShadingHeight();
    cursor.x += size_.width;
    return;
  }
  const SCLSize cell = view->GetCellSize();
  // At least one column, as the remainder below would otherwise divide by zero. With 4 columns,
  // index 3 ends the line, since 3 % 4 is 3, and index 4 is placed at the start of the next one.
  const int32_t columns = std::max(1, view->GetPictureGrid().columns);
  cursor.x += cell.width;
  if (index % columns == columns - 1) {
    cursor.x = view->GetGridOrigin().x;
    cursor.y += cell.height;
  }
}

// Shifts the rect and the triangle by the same amount, so that they stay aligned. It must run once
// for each LayoutItem, because a second call would add the offset again.
void SCLFinderObject::CenterInRow(SCLFinderView* view, SCLRect& rect) {
  const float offset = GetCenteringOffset(view, rect.height);
  rect.y += offset;
  MakeCells().triangle.y += offset;
}

float SCLFinderObject::GetCenteringOffset(SCLFinderView* view, float height) {
  if (!view || !view->IsListMode() || view->GetRootObject() == this) return 0;
  // Truncation goes toward zero on both sides: in a row 20 high, content of 15 moves down by 2 and
  // content of 25 moves up by 2.
  return std::trunc((size_.height - height) / 2);
}

// A row whose cells wait fills its band, and so stands at its top.
float SCLFinderObject::GetVerticalInset(SCLFinderView* view) {
  return GetCenteringOffset(view, item_rect_.height);
}

// Works out the cursor that a layout pass would bring to this row, so that the row can be laid out
// alone. Each level counts with this row's own width: two levels below the root, with a width of
// 16 and a list origin at x 4, x is 36.
void SCLFinderObject::GetLayoutOrigin(SCLFinderView* view, SCLPoint& origin) {
  if (!view->IsListMode()) {
    origin = item_rect_.Origin();
    return;
  }
  int32_t steps = 0;
  SCLFinderObject* root = view->GetRootObject();
  for (SCLFinderObject* row = this; row && row != root; row = AsRow(row->GetParent())) ++steps;
  origin = {view->GetListLayoutOrigin().x + size_.width * static_cast<float>(steps),
            item_rect_.y - GetVerticalInset(view)};
}

// Lays out this row again and tells whether its rect changed. When it did not, changed still
// receives the row's rect. The return value, not an empty rect, is what tells the two cases apart.
bool SCLFinderObject::UpdateLayout(SCLFinderView* view, SCLRect& changed) {
  EnsureCellsLaidOut();
  if (!view) return false;
  // A posted layout is carried out first, so that the old rect saved below and the origin worked
  // out from it belong to the current state of the view.
  if (view->IsRelayoutPosted()) view->Relayout();
  view->PrepareRowLayout();
  InvalidateLayout();
  const SCLRect old = item_rect_;
  SCLPoint origin;
  GetLayoutOrigin(view, origin);
  LayoutSubtree(origin, view);
  if (old == item_rect_) {
    changed = item_rect_;
    return false;
  }
  // With the right edge unchanged, only the strip between the two left edges counts: a move of x
  // from 10 to 20 gives a strip 10 wide. If the right edge moved, the whole of the rect that
  // reaches further right is taken instead.
  changed = {std::min(old.x, item_rect_.x), old.y, std::abs(item_rect_.x - old.x), old.height};
  if (item_rect_.Right() > old.Right()) changed = item_rect_;
  if (item_rect_.Right() < old.Right()) changed = old;
  return true;
}

void SCLFinderObject::ShiftWidth(float delta) {
  // Cells measured later meet the new width anyway.
  if (cells_pending_) return;
  item_rect_.width += delta;
  // The frame grows by the same amount as the rows inside it, so it still covers them without a
  // new layout.
  if (Cells* cells = CellsIfAny()) cells->frame.width += delta;
  if (!IsExpanded()) return;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    if (SCLFinderObject* child = AsRow(GetChild(i))) child->ShiftWidth(delta);
  }
}

// Enlarged labels.

void SCLFinderObject::UpdateEnlargedLabel(SCLFinderView* view, bool select, SCLRect& rect) {
  rect = {};
  if (!view || !view->IsPictureMode()) return;
  if (select && !selected_ && view->CountSelected() == 0) {
    // Set before the frames grow, because GetPictureLabelRect passes this option on when it lays
    // out the label.
    SetOption(kOptionEnlargedLabel, true);
    SetLabelExpanded(view, true, true);
  } else if (!select && selected_ && HasOption(kOptionEnlargedLabel)) {
    SetLabelExpanded(view, false, true);
    // The enlarged rect is fetched while the option is still set, and the option is cleared last.
    rect = view->GetEnlargedLabelRect(this);
    SetOption(kOptionEnlargedLabel, false);
  }
}

void SCLFinderObject::SetLabelExpanded(SCLFinderView* view, bool on, bool redraw) {
  EnsureCellsLaidOut();
  SCLRect label;
  GetColumnRect(label, kNameColumn, on);
  SCLFinderObject* root = view->GetRootObject();
  // A copy, taken before the frames change. The redraw covers the old and the new frame together,
  // so that a label that shrinks is also cleared from where it stood.
  const SCLRect old_root = root ? root->FrameRect() : SCLRect{};
  GrowFrames(view, on, label);
  if (root && root != this) root->GrowFrames(view, on, label);
  if (redraw && root) view->InvalidateRect(Cover(old_root, root->FrameRect()));
}

// Growing adds the rect to the frames. Shrinking does not reverse that but goes back to the grid's
// measures, so the rect is then unused.
void SCLFinderObject::GrowFrames(SCLFinderView* view, bool grow, const SCLRect& rect) {
  EnsureCellsLaidOut();
  const bool is_root = view->GetRootObject() == this;
  Cells& cells = MakeCells();
  if (grow) {
    cells.frame = Cover(cells.frame, rect);
    if (!is_root) item_rect_ = Cover(item_rect_, rect);
    return;
  }
  const SCLSize cell = view->GetCellSize();
  if (is_root) {
    const int32_t rows = std::max(0, view->GetPictureGrid().rows);
    // One row of cells more than the grid's row count: with 3 rows of cells 80 high, the frame is
    // 320 high. A negative count is taken as 0.
    cells.frame.height = static_cast<float>(rows + 1) * cell.height;
    return;
  }
  cells.frame.width = cell.width;
  item_rect_.width = cell.width;
}

// Cells.

void SCLFinderObject::MeasureText(SCLFinderView* view, SCLSize& size, float& descent, SCLFont* font,
                                  const SCLWString& text) {
  if (!font && view) font = view->GetFont();
  if (!font) {
    size = {};
    descent = 0;
    return;
  }
  const platform::FontInfo info = font->GetFontInfo();
  const float width = static_cast<float>(font->GetThemeTextWidth(text.View())) + 1;
  size = {text.IsEmpty() ? width : width + 2, static_cast<float>(info.LineHeight())};
  descent = info.descent;
}

// In picture mode the size is the grid cell's, even without an icon. In list mode it is the icon's
// own, or zero without one.
void SCLFinderObject::GetIconSize(SCLFinderView* view, SCLIcon* icon, int32_t, SCLSize& size) {
  if (!view->IsListMode()) {
    size = view->GetCellSize();
    return;
  }
  size = icon ? icon->GetSize() : SCLSize{};
}

// Finds a cell's data, kind and content box, in content coordinates but before any indentation,
// which FitCellContent or AdjustNameColumnIndent adds. It can return true with an empty box, when
// the column is too narrow to show anything.
bool SCLFinderObject::LayoutCell(int32_t column, SCLRect& rect, SCLCellKind& kind, SCLWString& text,
                                 SCLIcon*& icon, SCLFont*& font) {
  EnsureCellsLaidOut();
  rect = {};
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  icon = nullptr;
  font = nullptr;
  if (!view->GetCellData(this, column, text, font, icon)) return false;
  if (!font) font = view->GetFont();
  SCLFinderView::ColumnGeometry geometry;
  SCLRect cell;
  if (view->GetColumnGeometry(column, geometry)) {
    // The view's column geometry is in content coordinates already.
    cell = geometry.rect;
    kind = static_cast<SCLCellKind>(geometry.column_data);
  } else {
    // A column without geometry runs from the row's left edge to the view's width.
    cell = {item_rect_.x, item_rect_.y, view->GetSize().width - item_rect_.x, size_.height};
    kind = icon ? SCLCellKind::kIconAndText : SCLCellKind::kText;
  }
  // The data just asked for is measured, so that a cell's data is asked for once.
  SCLRect box;
  MeasureCellContent(view, column, text, font, icon, box);
  // The view keeps each column's widest content from the layout, so that fitting the column
  // measures no row again (as GetCellContentWidth and GetColumnIndent count it).
  const bool centred = geometry.justification == SCLFinderColumnLayout::kJustifyCenter;
  // This must stay the same sum that GetCellContentWidth and GetColumnIndent give together, or a
  // column fitted from the noted widths would differ from one that is measured again.
  view->NoteCellWidth(column,
                      box.width + (centred ? item_rect_.x / 2 : 0) + GetColumnIndent(column));
  box.x = cell.x;
  // The least width that a cell needs, below which it shows nothing.
  SCLSize icon_size;
  if (icon) GetIconSize(view, icon, column, icon_size);
  const float least = kind == SCLCellKind::kText ? 0 : icon_size.width;
  if (box.Right() > cell.Right()) {
    box.width = std::max(0.0F, cell.Right() - box.x);
    // With an icon 16 wide, a remaining width of 10 empties the box, as 10 + 5 is less than 16,
    // while 11 keeps it. A text cell has a least width of 0 and is only cut.
    if (box.width + kTruncationSlack < least) box = {};
  }
  // Alignment comes after the cut. A cut box is exactly as wide as its cell, so it stays at the
  // left edge whatever the justification.
  AlignTextBox(view, column, cell, box);
  box.y = item_rect_.y + HalfAwayFromZero(size_.height - box.height);
  rect = box;
  return true;
}

// Measures the content alone, placed at the origin, with no regard to the column's width. It asks
// the view for the data itself, and leaves the box untouched when there is none.
bool SCLFinderObject::GetCellContentBox(int32_t column, SCLRect& box) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!view->GetCellData(this, column, text, font, icon)) return false;
  MeasureCellContent(view, column, text, font, icon, box);
  return true;
}

void SCLFinderObject::MeasureCellContent(SCLFinderView* view, int32_t column,
                                         const SCLWString& text, SCLFont* font, SCLIcon* icon,
                                         SCLRect& box) {
  SCLFinderView::ColumnGeometry geometry;
  const bool has_geometry = view->GetColumnGeometry(column, geometry);
  const auto kind = has_geometry ? static_cast<SCLCellKind>(geometry.column_data)
                                 : (icon ? SCLCellKind::kIconAndText : SCLCellKind::kText);
  SCLSize text_size;
  float descent = 0;
  MeasureText(view, text_size, descent, font, text);
  SCLSize icon_size;
  if (icon) GetIconSize(view, icon, column, icon_size);
  switch (kind) {
    case SCLCellKind::kIcon:
      box = {0, 0, icon_size.width, icon_size.height};
      break;
    case SCLCellKind::kIconAndText:
      if (!icon) {
        box = {0, 0, text_size.width, text_size.height};
        break;
      }
      // An icon of 16, a gap of 4 and text of 53 make 73, and the taller of the two sets the
      // height. The gap is left out when the text is empty.
      box = {0, 0,
             icon_size.width + (text.IsEmpty() ? 0 : static_cast<float>(geometry.icon_gap)) +
                 text_size.width,
             std::max(icon_size.height, text_size.height)};
      break;
    default:
      box = {0, 0, text_size.width, text_size.height};
  }
}

// Splits a cell's content into its icon and its text, after indentation and trimming to the
// column. Drawing regions, hit tests and label rects are built on these two boxes. A part that the
// cell's kind lacks comes back empty.
bool SCLFinderObject::GetCellBoxes(int32_t column, SCLRect& icon_box, SCLRect& text_box) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  SCLRect box;
  SCLCellKind kind = SCLCellKind::kText;
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!view || !LayoutCell(column, box, kind, text, icon, font)) return false;
  // The trimming must come before the split, because both boxes are limited by the right edge of
  // this one.
  FitCellContent(view, column, box);
  SCLSize icon_size;
  if (icon && kind != SCLCellKind::kText) GetIconSize(view, icon, column, icon_size);
  SCLFinderView::ColumnGeometry geometry;
  view->GetColumnGeometry(column, geometry);
  icon_box = {box.x, item_rect_.y + std::trunc((size_.height - icon_size.height) / 2),
              std::min(icon_size.width, box.width), icon_size.height};
  SCLSize text_size;
  float descent = 0;
  MeasureText(view, text_size, descent, font, text);
  const float text_x =
      icon_size.width > 0 ? icon_box.Right() + static_cast<float>(geometry.icon_gap) : box.x;
  // The text gets what the icon and gap leave. For a box from 40 to 113 with an icon of 16 and a
  // gap of 4, it starts at 60 and is at most 53 wide. If the box were cut at 90, 30 would remain.
  text_box = {text_x, item_rect_.y + std::trunc((size_.height - text_size.height) / 2),
              std::max(0.0F, std::min(text_size.width, box.Right() - text_x)), text_size.height};
  if (kind == SCLCellKind::kIcon) text_box = {};
  if (kind == SCLCellKind::kText) icon_box = {};
  return true;
}

void SCLFinderObject::AlignTextBox(SCLFinderView*, int32_t column, const SCLRect& cell,
                                   SCLRect& box) {
  SCLFinderView* view = GetFinderView();
  SCLFinderView::ColumnGeometry geometry;
  const int16_t justification =
      view && view->GetColumnGeometry(column, geometry) ? geometry.justification : 0;
  const float content = box.width;
  if (justification == SCLFinderColumnLayout::kJustifyRight) {
    // Content of 30 in a cell of 100 moves right by 70 here, or by 35 when centred.
    box.x += cell.width - content;
  } else if (justification == SCLFinderColumnLayout::kJustifyCenter) {
    box.x += (cell.width - content) / 2;
  }
  box.width = std::min(content, cell.width);
}

void SCLFinderObject::TrimToColumn(SCLFinderView* view, int32_t column, SCLRect& box) {
  SCLFinderView::ColumnGeometry geometry;
  if (!view->GetColumnGeometry(column, geometry)) return;
  const float right = geometry.rect.Right();
  if (box.Right() <= right) return;
  // With the column ending at 200, a box at 190 keeps at most 10. One at 203 is left with no width
  // but keeps its place, and one at 206 is beyond the slack and is cleared.
  box.width = std::max(0.0F, right - box.x);
  if (box.x > right + kTruncationSlack) box = {};
}

void SCLFinderObject::AdjustNameColumnIndent(SCLFinderView* view, int32_t column, SCLRect& box) {
  EnsureCellsLaidOut();
  if (column != view->GetNameColumn()) return;
  // A level's indentation is the row's width; the root's children stand one level in.
  const float indent = item_rect_.x - view->GetListLayoutOrigin().x;
  box.x += indent;
}

void SCLFinderObject::FitCellContent(SCLFinderView* view, int32_t column, SCLRect& box) {
  // Indented first and trimmed after, because the indentation may push the box past the column's
  // right edge.
  box.x += GetColumnIndent(column);
  TrimToColumn(view, column, box);
}

// Takes x and width from the content box but gives text cells the view's line height, so a row's
// rect doesn't depend on the height of the text's own font. The view's topmost object has no
// cells.
bool SCLFinderObject::GetCellBounds(int32_t column, SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view || view->GetTopmostObject() == this) return false;
  SCLCellKind kind = SCLCellKind::kText;
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!LayoutCell(column, rect, kind, text, icon, font)) return false;
  SCLSize icon_size;
  if (icon) GetIconSize(view, icon, column, icon_size);
  const float height =
      kind == SCLCellKind::kText ? view->GetLineHeight() : std::max(icon_size.height, 1.0F);
  rect.height = height;
  rect.y = item_rect_.y + HalfAwayFromZero(size_.height - height);
  return true;
}

// The whole cell, where the row crosses the column, whatever its content. It works for a waiting
// row too, since x comes from the column and such a row's inset is 0. A column without geometry is
// built once and asked for again.
bool SCLFinderObject::GetCellRect(SCLFinderView* view, int32_t column, SCLRect& rect) {
  if (!view) return false;
  SCLFinderView::ColumnGeometry geometry;
  if (!view->GetColumnGeometry(column, geometry)) {
    view->BuildColumnLayoutFor(column);
    if (!view->GetColumnGeometry(column, geometry)) return false;
  }
  rect = {geometry.rect.x, item_rect_.y - GetVerticalInset(view), geometry.rect.width,
          size_.height};
  return true;
}

float SCLFinderObject::GetCellContentWidth(int32_t column, SCLFinderView* view) {
  EnsureCellsLaidOut();
  SCLRect box;
  if (!view || !GetCellContentBox(column, box)) return 0;
  SCLFinderView::ColumnGeometry geometry;
  if (view->GetColumnGeometry(column, geometry) &&
      geometry.justification == SCLFinderColumnLayout::kJustifyCenter) {
    // A centred column counts half of the row's x as well: content of 60 in a row at x 20 gives
    // 70.
    return box.width + item_rect_.x / 2;
  }
  return box.width;
}

// Rects of parts.

bool SCLFinderObject::GetTextRect(int32_t column, SCLRect& rect) {
  SCLRect icon_box;
  // False also for a cell with an icon but no text, so callers can rely on a rect that isn't empty
  // when this is true.
  return GetCellBoxes(column, icon_box, rect) && !rect.IsEmpty();
}

bool SCLFinderObject::GetFirstTextRect(SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  return view && GetTextRect(view->GetNameColumn(), rect);
}

bool SCLFinderObject::GetNameRect(SCLRect& rect) { return GetColumnRect(rect, kNameColumn, false); }

bool SCLFinderObject::GetNameTextRect(SCLRect& rect) { return GetFirstTextRect(rect); }

bool SCLFinderObject::GetPictureLabelRect(SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view || !view->IsPictureMode()) return false;
  const SCLWString name = GetName();
  // The item's rect goes in as the space to lay the label out in, and the label's rect comes out
  // in its place.
  rect = item_rect_;
  SCLSize cached;
  // A tile's text block is as wide as the tile lets it be, for the lines below the name.
  view->LayoutPictureLabel(rect, name, cached, view->GetFont(), false,
                           HasOption(kOptionEnlargedLabel), 0, view->IsTileMode());
  return true;
}

// Besides real column numbers this takes kWholeRow and kNameColumn. Picture mode ignores the
// column and gives the label, or the enlarged one if the flag is set and there is one.
bool SCLFinderObject::GetColumnRect(SCLRect& rect, int32_t column, bool flag) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsPictureMode()) {
    if (!GetPictureLabelRect(rect)) return false;
    if (flag) {
      const SCLRect enlarged = view->GetEnlargedLabelRect(this);
      if (!enlarged.IsEmpty()) rect = enlarged;
    }
    return true;
  }
  if (column == kWholeRow) {
    const SCLPoint offset = view->GetContentOffset();
    // Subtracting the content offset makes the rect span the visible width however far the view is
    // scrolled: with an offset of -30 it starts at content x 30.
    rect = {-offset.x, item_rect_.y - 1, view->GetSize().width, size_.height + 1};
    return true;
  }
  if (column == kNameColumn) column = view->GetNameColumn();
  SCLRect icon_box;
  SCLRect text_box;
  if (!GetCellBoxes(column, icon_box, text_box)) return false;
  // An empty box lies at the origin, and Cover would stretch the result to it, so only two filled
  // boxes are joined.
  rect = icon_box.IsEmpty() ? text_box : text_box.IsEmpty() ? icon_box : Cover(icon_box, text_box);
  return true;
}

bool SCLFinderObject::GetLabelRect(SCLRect& rect, int32_t column, bool flag) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsListMode())
    return GetTextRect(column == kNameColumn ? view->GetNameColumn() : column, rect);
  if (!GetColumnRect(rect, column, flag)) return false;
  rect.y += 1;
  return true;
}

bool SCLFinderObject::GetMainRect(SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsTileMode()) return GetPictureLabelRect(rect);
  if (view->IsListMode() && view->HasOption(SCLFinderView::kOptionWholeRowHighlight)) {
    return GetColumnRect(rect, kWholeRow, false);
  }
  return GetColumnRect(rect, kNameColumn, false);
}

// Gives the name's place in global coordinates. A name scrolled wholly out of view is replaced by
// a rect of its size in the middle of the view: a name of 100 by 20 in a view of 400 by 300 goes
// to (150, 140).
bool SCLFinderObject::GetGlobalNameRect(SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  rect = {};
  SCLRect name;
  if (!view || !GetNameRect(name)) return false;
  const SCLPoint offset = view->GetContentOffset();
  SCLRect local = {name.x + offset.x, name.y + offset.y, name.width, name.height};
  const SCLSize size = view->GetSize();
  if (!Meets(local, {0, 0, size.width, size.height})) {
    local.x = (size.width - local.width) / 2;
    local.y = (size.height - local.height) / 2;
  }
  // The content offset is taken off again, because the conversion starts from content coordinates.
  const SCLPoint corner = view->LocalToGlobal({local.x - offset.x, local.y - offset.y});
  rect = {corner.x, corner.y, local.width, local.height};
  return true;
}

// Hit tests.

bool SCLFinderObject::IsTriangleHit(SCLPoint point) {
  EnsureCellsLaidOut();
  return SCLPointInRect(point, TriangleRect());
}

bool SCLFinderObject::IsPointInItem(SCLPoint point) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!SCLPointInRect(point, item_rect_)) return false;
  // With whole-row highlighting any point of the item's rect counts. Otherwise the point must also
  // meet the row's contents.
  if (view && view->HasOption(SCLFinderView::kOptionWholeRowHighlight)) return true;
  return HitTestContents(point);
}

bool SCLFinderObject::HitTestContents(SCLPoint point) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsTileMode()) return PointHitsTile(point);
  if (IsTriangleHit(point)) return true;
  if (view->IsPictureMode()) {
    SCLRect label;
    return SCLPointInRect(point, item_rect_) ||
           (GetPictureLabelRect(label) && SCLPointInRect(point, label));
  }
  // Each box is tested by itself, so a point in the gap between icon and text, or in the blank
  // part of a column, does not hit the row.
  for (const SCLFinderColumnLayout& layout : view->GetLayoutList()) {
    SCLRect icon_box;
    SCLRect text_box;
    if (!GetCellBoxes(layout.column, icon_box, text_box)) continue;
    if (SCLPointInRect(point, icon_box) || SCLPointInRect(point, text_box)) return true;
  }
  return false;
}

bool SCLFinderObject::PointHitsTile(SCLPoint point) {
  EnsureCellsLaidOut();
  SCLRect label;
  return SCLPointInRect(point, item_rect_) ||
         (GetPictureLabelRect(label) && SCLPointInRect(point, label));
}

bool SCLFinderObject::RectHitsTile(const SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLRect label;
  return Meets(rect, item_rect_) || (GetPictureLabelRect(label) && Meets(rect, label));
}

bool SCLFinderObject::RectHitsColumns(const SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (Meets(rect, TriangleRect())) return true;
  for (const SCLFinderColumnLayout& layout : view->GetLayoutList()) {
    SCLRect icon_box;
    SCLRect text_box;
    if (!GetCellBoxes(layout.column, icon_box, text_box)) continue;
    if (Meets(rect, icon_box) || Meets(rect, text_box)) return true;
  }
  return false;
}

bool SCLFinderObject::RectHitsContents(const SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsTileMode()) return RectHitsTile(rect);
  if (view->IsPictureMode()) return Meets(rect, item_rect_);
  return RectHitsColumns(rect);
}

// Tests a rect against the row by the rules of the view's mode. Rows in the plain list style are
// settled first, before the whole-row option is looked at, and they also record secondary_hit_. An
// empty rect hits nothing and leaves that record as it was.
bool SCLFinderObject::HitTestRect(const SCLRect& rect) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view || rect.IsEmpty()) return false;
  if (view->IsListMode() && view->GetListStyle() == SCLFinderView::kListStylePlain &&
      view->GetRootObject() != this) {
    ClearRowFlag();
    const bool contents = RectHitsContents(rect);
    // A row keeps no band of its own for this test: it is the empty one at the origin.
    const SCLRect band = SCLRectFromPoints({}, {});
    secondary_hit_ = !contents && Meets(rect, band);
    return contents;
  }
  if (view->HasOption(SCLFinderView::kOptionWholeRowHighlight) && view->IsListMode()) {
    return Meets(rect, item_rect_);
  }
  return RectHitsContents(rect);
}

bool SCLFinderObject::RectHitsItem(const SCLRect& rect) {
  EnsureCellsLaidOut();
  // The cells must be measured first: a waiting row's rect is its full band, which meets far more
  // than its contents do.
  return Meets(rect, item_rect_);
}

namespace {

SCLRect RowBand(SCLFinderView& view, const SCLFinderObject& row, float height) {
  // The same band that GetColumnRect gives for kWholeRow: the visible width, starting one pixel
  // above the item.
  const SCLPoint offset = view.GetContentOffset();
  return {-offset.x, row.GetItemRect().y - 1, view.GetSize().width, height + 1};
}

}  // namespace

bool SCLFinderObject::RowBandMeetsRect(const SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  if (!view || !view->IsListMode() || view->GetRootObject() == this) return false;
  // The band counts only in views that shade the sort column. FullRowMeetsRect tests the same band
  // for stripes and whole-row highlighting.
  if (!view->ShadesSortColumn()) return false;
  return Meets(rect, RowBand(*view, *this, size_.height));
}

bool SCLFinderObject::FullRowMeetsRect(const SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  if (!view || !view->IsListMode() || view->GetRootObject() == this) return false;
  if (!view->HasStripes() && !view->HasOption(SCLFinderView::kOptionWholeRowHighlight)) {
    return false;
  }
  return Meets(rect, RowBand(*view, *this, size_.height));
}

namespace {

// The index of the first child whose frame ends below y: children lie top to bottom.
int32_t FirstChildEndingBelow(SCLFinderObject& parent, float y) {
  int32_t low = 0;
  int32_t high = parent.CountChildren();
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    // A child that is no row counts as not yet passed, which can only make the search stop
    // earlier. The callers skip such children.
    auto* child = SCLCast<SCLFinderObject>(parent.GetChild(middle));
    if (child && child->GetPlacedFrameRect().Bottom() <= y) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

}  // namespace

SCLFinderObject* SCLFinderObject::FindItemAt(SCLPoint point) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return nullptr;
  // A point outside the frame rules out the whole subtree at once. The root is exempt from this
  // test, and is itself never returned.
  if (!SCLPointInRect(point, FrameRect()) && view->GetRootObject() != this) return nullptr;
  if (SCLPointInRect(point, item_rect_) && IsPointInItem(point) && view->GetRootObject() != this) {
    return this;
  }
  if (!IsExpanded() || !HasChildren()) return nullptr;
  if (view->IsPictureMode()) {
    const SCLFinderView::GridCell cell = view->GetGridCellAtPoint(point);
    // In picture mode the grid gives the one candidate directly, without a walk through the
    // children.
    if (SCLFinderObject* row = view->GetObjectAtGridCell(cell.row, cell.column)) {
      if (row->IsPointInItem(point)) return row;
    }
    return nullptr;
  }
  for (int32_t i = FirstChildEndingBelow(*this, point.y); i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (!child) continue;
    // The children lie top to bottom, so once one starts below the point, no later one can hold
    // it.
    if (child->GetPlacedFrameRect().y > point.y) break;
    if (SCLFinderObject* found = child->FindItemAt(point)) return found;
  }
  return nullptr;
}

// Finds the row beside which something would be inserted, and whether it goes above or below. Rows
// are taken as row_height high, centred on their items, so that the gaps between items count as
// well. The flag is written only when a row is found.
SCLFinderObject* SCLFinderObject::FindInsertionItem(SCLPoint point, float row_height, bool& above) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return nullptr;
  const float grow = (row_height - item_rect_.height) / 2;
  // With an item 16 high at y 102 and a row_height of 20, the row runs from 100 to 120, and points
  // with a y less than 110 count as above.
  SCLRect row = {item_rect_.x, item_rect_.y - grow, item_rect_.width, row_height};
  const SCLRect& placed = FrameRect();
  SCLRect frame = {placed.x, placed.y - grow, placed.width, placed.height + 2 * grow};
  const bool is_root = view->GetRootObject() == this;
  if (!is_root && !SCLPointInRect(point, frame)) return nullptr;
  if (!is_root && point.y >= row.y && point.y < row.Bottom()) {
    above = point.y < row.y + row.height / 2;
    return this;
  }
  if (!IsExpanded() || !HasChildren()) return nullptr;
  // The search is widened by row_height at both ends, since a child's enlarged row can reach
  // beyond its own frame.
  for (int32_t i = FirstChildEndingBelow(*this, point.y - row_height); i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (!child) continue;
    if (child->GetPlacedFrameRect().y > point.y + row_height) break;
    if (SCLFinderObject* found = child->FindInsertionItem(point, row_height, above)) return found;
  }
  return nullptr;
}

// Regions, in window coordinates.

platform::RgnHandle SCLFinderObject::MakeRectOutlineRegion(const SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  platform::RgnHandle region = platform::NewRgn();
  if (!view || rect.IsEmpty()) return region;
  const platform::Rect outer = view->LocalToWindow(rect);
  platform::RectRgn(region, outer);
  platform::RgnHandle inner = platform::NewRgn();
  platform::RectRgn(inner, outer);
  platform::InsetRgn(inner, 1, 1);
  // Taking the inset copy away from the full rect leaves a ring one pixel wide: 10 by 10 less the
  // inner 8 by 8.
  platform::DiffRgn(region, inner, region);
  platform::DisposeRgn(inner);
  return region;
}

platform::RgnHandle SCLFinderObject::MakeCellOutlineRegion(int32_t column) {
  SCLRect text_box;
  // The result needs no test: a cell without text leaves the box empty, and that gives an empty
  // region.
  GetTextRect(column, text_box);
  return MakeRectOutlineRegion(text_box);
}

platform::RgnHandle SCLFinderObject::MakeCellRegion(int32_t column, const SCLRect& rect) {
  SCLFinderView* view = GetFinderView();
  platform::RgnHandle region = platform::NewRgn();
  if (!view || rect.IsEmpty()) return region;
  SCLFinderViewHandler* handler = view->GetHandler();
  // The view's handler may supply a shape of its own for the cell. The plain rect is used only if
  // there is no handler or it declines. Either way the caller owns the region.
  if (handler && handler->GetObjectRegion(view, region, column, rect, 0)) return region;
  platform::RectRgn(region, view->LocalToWindow(rect));
  return region;
}

platform::RgnHandle SCLFinderObject::GetColumnRegion(int32_t column, SCLFinderView* view) {
  platform::RgnHandle region = platform::NewRgn();
  SCLRect icon_box;
  SCLRect text_box;
  if (!view || !GetCellBoxes(column, icon_box, text_box)) return region;
  if (!icon_box.IsEmpty()) {
    platform::RgnHandle part = platform::NewRgn();
    platform::RectRgn(part, view->LocalToWindow(icon_box));
    platform::UnionRgn(region, part, region);
    platform::DisposeRgn(part);
  }
  if (!text_box.IsEmpty()) {
    platform::RgnHandle part = platform::NewRgn();
    platform::RectRgn(part, view->LocalToWindow(text_box));
    platform::UnionRgn(region, part, region);
    platform::DisposeRgn(part);
  }
  return region;
}

// Fills two regions that the caller owns, one for the icon or picture and one for the label.
// Everything is emptied first, so on a false return the rects and regions are all empty.
bool SCLFinderObject::CalcLayoutRegions(SCLRect& content_rect, SCLRect& label_rect,
                                        platform::RgnHandle content_region,
                                        platform::RgnHandle label_region) {
  EnsureCellsLaidOut();
  platform::SetEmptyRgn(content_region);
  platform::SetEmptyRgn(label_region);
  content_rect = {};
  label_rect = {};
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsRelayoutPosted()) view->Relayout();
  view->BuildColumnLayoutFor(view->GetNameColumn());
  const int32_t column = view->GetNameColumn();
  SCLRect icon_box;
  SCLRect text_box;
  if (view->IsPictureMode()) {
    SCLWString text;
    SCLIcon* icon = nullptr;
    SCLFont* font = nullptr;
    if (!view->GetCellData(this, column, text, font, icon)) return false;
    content_rect = item_rect_;
    GetPictureLabelRect(label_rect);
    if (view->IsTileMode()) {
      // A tile's label gets a margin of 3 at each side, 1 above and 2 below.
      label_rect = {label_rect.x - 3, label_rect.y - 1, label_rect.width + 6,
                    label_rect.height + 3};
    }
    platform::RgnHandle content = MakeCellRegion(column, content_rect);
    // The shape is copied into the caller's region, so the temporary one has to be disposed of
    // here.
    platform::CopyRgn(content, content_region);
    platform::DisposeRgn(content);
    platform::RectRgn(label_region, view->LocalToWindow(label_rect));
    return true;
  }
  if (!GetCellBoxes(column, icon_box, text_box)) return false;
  content_rect = icon_box;
  label_rect = text_box;
  if (!icon_box.IsEmpty()) {
    platform::RgnHandle content = MakeCellRegion(column, icon_box);
    platform::CopyRgn(content, content_region);
    platform::DisposeRgn(content);
  }
  // In list mode the label is only an outline of the text, whereas picture mode fills the label's
  // whole rect.
  platform::RgnHandle outline = MakeRectOutlineRegion(text_box);
  platform::CopyRgn(outline, label_region);
  platform::DisposeRgn(outline);
  return true;
}

// Joins both regions into one that the caller must dispose of. Unlike the other region makers here
// it returns null when there is nothing to show, so the result has to be tested.
platform::RgnHandle SCLFinderObject::GetItemRegion() {
  EnsureCellsLaidOut();
  if (item_rect_.IsEmpty()) return nullptr;
  platform::RgnHandle content = platform::NewRgn();
  platform::RgnHandle label = platform::NewRgn();
  SCLRect content_rect;
  SCLRect label_rect;
  if (!CalcLayoutRegions(content_rect, label_rect, content, label)) {
    platform::DisposeRgn(content);
    platform::DisposeRgn(label);
    return nullptr;
  }
  // The content region doubles as the result, so only the label's is released.
  platform::UnionRgn(content, label, content);
  platform::DisposeRgn(label);
  return content;
}

// Joins the regions of this row and its shown descendants that touch the area. The area only
// selects rows and doesn't clip their shapes. The result is never null and belongs to the caller.
platform::RgnHandle SCLFinderObject::GetSubtreeRegion(const SCLRect& area) {
  EnsureCellsLaidOut();
  platform::RgnHandle region = platform::NewRgn();
  if (Meets(area, item_rect_)) {
    if (platform::RgnHandle own = GetItemRegion()) {
      platform::UnionRgn(region, own, region);
      platform::DisposeRgn(own);
    }
  }
  // The children are visited even if this row misses the area, because they lie outside its own
  // rect.
  if (!IsExpanded()) return region;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (!child) continue;
    platform::RgnHandle part = child->GetSubtreeRegion(area);
    platform::UnionRgn(region, part, region);
    platform::DisposeRgn(part);
  }
  return region;
}
