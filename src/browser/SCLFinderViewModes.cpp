/*
 * Switches the browser view between a list and three picture modes, and does the geometry and
 * frame drawing for the picture modes. A mode change copies a constant grid into grid_, and cell
 * size, columns, hit testing, labels and frames are all worked out from that copy. The children of
 * root_ fill the grid row by row, so index and column count give a child's cell, and the reverse.
 * Columns must be computed again after the grid or the parent's size changes. In picture modes a
 * placeholder stands where the title bar was, and header_placeholder_ records that state.
 */
#include <algorithm>
#include <cmath>

#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"

namespace {

using Mode = SCLFinderDisplayMode;

// Fills in what differs by mode; SetGridParameters sets the rest, such as rows, columns and start,
// when a grid comes into use.
SCLFinderPictureGrid MakeGrid(SCLSize cell, SCLSize tile_picture, SCLSize icon, int32_t margin,
                              SCLSize extra, float text_gap, float line_spacing) {
  SCLFinderPictureGrid grid;
  grid.cell = cell;
  grid.tile_picture = tile_picture;
  grid.icon = icon;
  grid.margin = margin;
  grid.extra = extra;
  grid.text_gap = text_gap;
  grid.line_spacing = line_spacing;
  return grid;
}

// The layout code here reads tile_picture in tile mode alone, so -1 by -1 is a filler. A cell of
// 128 with a margin of 2 on both sides gives a pitch of 132, and the extra 1 a step of 133 between
// columns.
const SCLFinderPictureGrid kThumbnailGrid =
    MakeGrid({128, 128}, {-1, -1}, {64, 64}, 2, {1, 11}, 0, 2);
// The negative line spacing pulls the label up into the cell: it starts at 54 - 2 = 52.
const SCLFinderPictureGrid kIconGrid = MakeGrid({160, 54}, {-1, -1}, {48, 48}, 0, {0, 3}, 0, -2);
// Text starts 48 + 2 + 9 = 59 right of the cell's inner edge: picture, margin, then gap.
const SCLFinderPictureGrid kTileGrid = MakeGrid({275, 75}, {48, 48}, {48, 48}, 2, {4, 2}, 9, 0);

// The frames of the picture cells.
constexpr platform::RGBColor kCellFrameColor = {0xDDDD, 0xDDDD, 0xDDDD};
constexpr platform::RGBColor kSelectedFrameColor = SCLFinderView::kGrey;
// Tiles beyond this many lines of text make the cell taller.
constexpr int32_t kTileLinesInCell = 4;
// Room that a label leaves beside it, and that an enlarged label takes around it.
constexpr float kLabelSlack = 6;
// Taken off as well as kLabelSlack when a full-width label below its picture is measured: 128 - 6
// - 8 = 114 for a thumbnail.
constexpr float kFullWidthSlack = 8;

struct ModeCommand {
  OSType command;
  Mode mode;
};

// HandleDisplayModeCommand searches this table, so a mode without a row here cannot be chosen by
// command.
constexpr ModeCommand kModeCommands[] = {
    {kCommandShowAsIcons, Mode::kIcons},
    {kCommandShowAsList, Mode::kList},
    {kCommandShowAsTiles, Mode::kTiles},
    {kCommandShowAsThumbnails, Mode::kThumbnails},
};

// Stands in the header bar's place and looks like the bar with no titles: the header's own empty
// background, drawn as the bar draws the space right of its last title.
class SCLHeaderPlaceholder final : public SCLView {
 public:
  void SetTitleBar(SCLTitleBar* bar) { bar_ = bar; }

  void Draw(const SCLRect& /*area*/) override {
    PrepareDrawing();
    SCLTitleBar* bar = bar_.get();
    const SCLSize size = GetSize();
    SCLRect rect = {0, 0, size.width, size.height};
    // The bar is held weakly and may be gone before this box, so a null bar has to be handled
    // here.
    if (!bar || !SCLTitle::ThemeControlsAvailable()) return SCLTitle::DrawEmptyHeader(rect, bar);
    // The shared header control is placed in the bar's coordinates.
    const platform::Rect mine = LocalToWindow(rect);
    // The bar has been moved out of sight, so the two places are compared in window coordinates.
    // With the box at top 40 and the bar at -960, rect.y becomes 1000.
    const platform::Rect bars = bar->LocalToWindow({0, 0, 1, 1});
    rect.x = static_cast<float>(mine.left - bars.left);
    rect.y = static_cast<float>(mine.top - bars.top);
    SCLTitle::DrawEmptyHeader(rect, bar);
  }

 private:
  SCLWeakRef<SCLTitleBar> bar_;
};

// Restores the pen, and its pattern to what the rubber band needs.
class PenScope {
 public:
  // Sets a solid pattern because rubber banding leaves a grey one in the pen.
  PenScope(SCLDraw& draw, bool rubber_band) : draw_(draw), rubber_band_(rubber_band) {
    draw_.SetPenMode(platform::kPatCopy);
    draw_.SetPenPattern(platform::kBlackPattern);
  }
  // Puts back fixed values, not the ones found on entry, so code that wants another pen size must
  // set it again after the scope ends.
  ~PenScope() {
    draw_.SetPenSize(1, 1);
    draw_.SetPenMode(platform::kPatCopy);
    draw_.SetPenPattern(rubber_band_ ? platform::kGrayPattern : platform::kBlackPattern);
  }
  // A copy would reset the pen a second time, at the end of its own life.
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;

 private:
  SCLDraw& draw_;
  bool rubber_band_;
};

}  // namespace

// Points to a constant that lives as long as the program. List mode has no grid and gives null, on
// which SetGridParametersForMode leaves grid_ as it was.
const SCLFinderPictureGrid* SCLFinderView::GetGridParametersFor(SCLFinderDisplayMode mode) {
  switch (mode) {
    case Mode::kThumbnails:
      return &kThumbnailGrid;
    case Mode::kIcons:
      return &kIconGrid;
    case Mode::kTiles:
      return &kTileGrid;
    case Mode::kList:
      break;
  }
  return nullptr;
}

void SCLFinderView::SetDisplayMode(SCLFinderDisplayMode mode) {
  ChangeDisplayMode(mode, root_, true);
}

// The children of object get collapsed for a picture mode. With relayout false the layout is left
// to the caller, but the scroll view is still told and the view redrawn.
void SCLFinderView::ChangeDisplayMode(SCLFinderDisplayMode mode, SCLFinderObject* object,
                                      bool relayout) {
  if (mode == display_mode_) return;
  // The old offset has no meaning in the new layout, so the view scrolls home while the old one
  // still holds.
  ScrollToTopLeft();
  // The mode must be set before the grid, because SetGridParameters asks IsTileMode(). The colour
  // and brush calls below take no mode either and rely on the view's state.
  SetDisplayModeValue(mode);
  SetGridParametersForMode(mode);
  UpdateSortShading();
  ShowTitleBarForMode(mode);
  SetBackColor(GetModeBackColor());
  SetThemeBackgroundBrush(GetModeBrush());
  if (SCLView* parent = GetParent()) {
    parent->SetBackColor(GetModeBackColor());
    parent->SetThemeBackgroundBrush(GetModeBrush());
  }
  CollapseChildrenForPictureMode(object);
  if (relayout) RelayoutFromTop(false);
  if (SCLView* scroll_view = FindScrollView()) {
    SendControlMessageNoFlag(this, scroll_view, kCommandFinderLayoutChanged);
  }
  Redraw();
}

// Returns false for a command that is not in the table, and true for one that is, even when the
// handler refuses the change or there is no handler to allow it.
bool SCLFinderView::HandleDisplayModeCommand(SCLControlMsg& message) {
  const auto found = std::ranges::find(kModeCommands, message.GetWhat(), &ModeCommand::command);
  if (found == std::end(kModeCommands)) return false;
  // A set flag asks for the menu item's state: its mark is updated and the mode stays as it is.
  if (message.GetFlag()) {
    if (auto* item = dynamic_cast<SCLMenuItem*>(message.GetSender())) {
      item->SetMark(found->mode == display_mode_ ? kModeMark : 0);
    }
    return true;
  }
  if (handler_ && handler_->CanSetDisplayMode(this, static_cast<int32_t>(found->mode))) {
    SetDisplayMode(found->mode);
  }
  return true;
}

void SCLFinderView::SetGridParametersForMode(SCLFinderDisplayMode mode) {
  if (const SCLFinderPictureGrid* grid = GetGridParametersFor(mode)) SetGridParameters(*grid);
}

// Works on a copy, so a taller tile cell does not alter the constants. Rows and columns stay at -1
// until ComputeGridColumns runs; until then the index code counts with one column.
void SCLFinderView::SetGridParameters(const SCLFinderPictureGrid& grid) {
  grid_ = grid;
  grid_.rows = -1;
  grid_.columns = -1;
  const auto margin = static_cast<float>(grid_.margin);
  // Lies one step before the first cell, at -130 and -141 for thumbnails; GetGridOrigin adds a
  // whole cell to it.
  grid_.start = {-grid_.cell.width - margin, -grid_.cell.height - margin - grid_.extra.height};
  grid_.redraw_whole = false;
  grid_.tile_text_height = -1;
  if (!IsTileMode() || !title_bar_) return;
  // Six lines at a line height of 15 without spacing give a text height of 90, and the two lines
  // beyond kTileLinesInCell raise the cell from 75 to 105.
  const int32_t lines = CountTileLines();
  const float line = 2 * grid_.line_spacing + line_height_;
  grid_.tile_text_height = static_cast<float>(lines) * line;
  grid_.cell.height += line * static_cast<float>(std::max(0, lines - kTileLinesInCell));
}

// Direct children are enough, since the grid has cells for the root's own children and none for
// deeper objects.
void SCLFinderView::CollapseChildrenForPictureMode(SCLFinderObject* object) {
  if (!object || IsListMode()) return;
  for (int32_t i = 0; i < object->CountChildren(); ++i) {
    if (SCLHierObject* child = object->GetChild(i)) child->SetExpanded(false);
  }
}

// The placeholder tells whether the bar is away, so going from one picture mode to another moves
// nothing. HideTitleBar must run before the move, because it copies the bar's frame for the box.
void SCLFinderView::ShowTitleBarForMode(SCLFinderDisplayMode mode) {
  if (!title_bar_) return;
  if (mode == Mode::kList && header_placeholder_) {
    ShowTitleBar();
    title_bar_->MoveBy({0, kTitleBarHiddenOffset});
  } else if (mode != Mode::kList && !header_placeholder_) {
    HideTitleBar();
    title_bar_->MoveBy({0, -kTitleBarHiddenOffset});
  }
}

void SCLFinderView::HideTitleBar() {
  SCLView* parent = title_bar_ ? title_bar_->GetParent() : nullptr;
  if (!parent) return;
  // Just in the bar's place, which it leaves for out of sight, so that the header looks as in the
  // list, over the frame and margin of the views below.
  const SCLRect bar = title_bar_->GetFrame();
  auto box = SCLNewView<SCLHeaderPlaceholder>(bar);
  box->SetTitleBar(title_bar_);
  box->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
  // The parent owns the box from here on.
  header_placeholder_ = parent->AddSubview(std::move(box));
  parent->Redraw();
}

void SCLFinderView::ShowTitleBar() {
  if (!header_placeholder_) return;
  SCLView* parent = header_placeholder_->GetParent();
  // The parent was fetched first because a removed box has none. The box itself is destroyed when
  // gone goes out of scope.
  const std::unique_ptr<SCLView> gone = header_placeholder_->RemoveFromParent();
  header_placeholder_ = nullptr;
  if (parent) parent->Redraw();
}

// The cell with its margins, but without the extra space and label lines that GetGridCellSize
// adds.
SCLSize SCLFinderView::GetGridPitch() const {
  const auto margin = static_cast<float>(2 * grid_.margin);
  return {grid_.cell.width + margin, grid_.cell.height + margin};
}

// The step from one cell to the next. Thumbnails and icons add two label lines below the picture,
// while a tile holds its text inside the cell. For thumbnails at a line height of 15 this is 133
// wide and 132 + 11 + 30 + 2 = 175 high.
SCLSize SCLFinderView::GetGridCellSize() const {
  const SCLSize pitch = GetGridPitch();
  SCLSize size = {pitch.width + grid_.extra.width, pitch.height + grid_.extra.height};
  if (IsThumbnailOrIconMode()) size.height += 2 * line_height_ + grid_.line_spacing;
  return size;
}

// Takes off the two label lines that the cell size includes, so the origin does not depend on the
// font: thumbnails start at 3, 7 for any line height.
SCLPoint SCLFinderView::GetGridOrigin() const {
  const SCLSize cell = GetGridCellSize();
  SCLPoint origin = {grid_.start.x + cell.width, grid_.start.y + cell.height};
  if (IsThumbnailOrIconMode()) origin.y += 3 - 2 * line_height_;
  return origin;
}

void SCLFinderView::UpdateGridColumns() {
  if (IsPictureMode() && GetParent()) ComputeGridColumns(GetParent()->GetSize());
}

void SCLFinderView::ComputeGridColumns(SCLSize size) {
  if (IsListMode() || !root_) return;
  const float cell_width = GetGridCellSize().width;
  // A width of 600 with cells of 133 gives 4 columns, and ten children then need (10 + 3) / 4 = 3
  // rows. The minimum of one column keeps the division by grid_.columns valid.
  const int32_t columns =
      cell_width > 0 ? Truncate(static_cast<float>(Truncate(size.width)) / cell_width) : 0;
  grid_.columns = std::max(columns, 1);
  const int32_t children = root_->CountChildren();
  grid_.rows = (children + grid_.columns - 1) / grid_.columns;
}

// With 4 columns, child 7 lies in row 1, column 3. The root stands for the first cell; deeper
// objects, and list mode, give a default GridCell.
SCLFinderView::GridCell SCLFinderView::GetGridCellOfObject(const SCLFinderObject* object) const {
  if (IsListMode() || !object || !root_) return {};
  if (object == root_) return {0, 0};
  if (object->GetParent() != root_) return {};
  const int32_t index = root_->IndexOfChild(object);
  if (index < 0) return {};
  const int32_t columns = std::max(grid_.columns, 1);
  return {index / columns, index % columns};
}

// Takes content coordinates, as no scroll offset is removed. Negative positions count as the first
// row or column; there is no upper limit here.
SCLFinderView::GridCell SCLFinderView::GetGridCellAtPoint(SCLPoint point) const {
  const SCLSize cell = GetGridCellSize();
  if (cell.width <= 0 || cell.height <= 0) return {0, 0};
  return {Truncate(std::max(point.y, 0.0f) / cell.height),
          Truncate(std::max(point.x, 0.0f) / cell.width)};
}

int32_t SCLFinderView::GetObjectIndexAt(int32_t row, int32_t column) const {
  if (IsListMode() || row < 0 || column < 0 || !root_) return -1;
  const int32_t count = root_->CountChildren();
  // The product is formed in 64 bits so that a large row cannot overflow. A cell past the end
  // gives the last child, and an empty root gives -1.
  const int64_t index = int64_t{row} * std::max(grid_.columns, 1) + column;
  return static_cast<int32_t>(std::min<int64_t>(index, count - 1));
}

// A cell after the last child yields that last child, as the index is already limited. A null
// root_ also gives a negative index, so that test must stay ahead of the dereference.
SCLFinderObject* SCLFinderView::GetObjectAtGridCell(int32_t row, int32_t column) const {
  const int32_t index = GetObjectIndexAt(row, column);
  if (index < 0 || index >= root_->CountChildren()) return nullptr;
  return static_cast<SCLFinderObject*>(root_->GetChild(index));
}

// Both ends are included. Without children first is 0 and last is -1, an empty range; in list
// mode, where no index is found, all the children are taken.
SCLFinderView::GridRange SCLFinderView::GetGridRangeInRect(const SCLRect& rect) {
  GridRange range;
  const GridCell top_left = GetGridCellAtPoint(rect.Origin());
  const GridCell bottom_right = GetGridCellAtPoint({rect.x + rect.width, rect.y + rect.height});
  range.first = std::max(GetObjectIndexAt(top_left.row, top_left.column), 0);
  range.last = GetObjectIndexAt(bottom_right.row, bottom_right.column);
  if (range.last < 0 && root_) range.last = root_->CountChildren() - 1;
  SCLFinderObject* selected = GetFirstSelectedObject();
  if (root_ && selected && selected != root_ && selected->GetParent() == root_) {
    range.anchor = root_->IndexOfChild(selected);
  }
  return range;
}

// Objects in different rows span whole rows: with 4 columns, children 1 and 6 give rows 0 to 1 and
// columns 0 to 3. Children 5 and 6 share row 1 and give columns 1 to 2.
SCLFinderView::GridRowColRange SCLFinderView::GetGridRowColRange(const SCLFinderObject* a,
                                                                 const SCLFinderObject* b) {
  const GridCell first = GetGridCellOfObject(a);
  const GridCell second = GetGridCellOfObject(b);
  GridRowColRange range;
  range.row_min = std::min(first.row, second.row);
  range.row_max = std::max(first.row, second.row);
  if (first.row == second.row) {
    range.column_min = std::min(first.column, second.column);
    range.column_max = std::max(first.column, second.column);
  } else {
    range.column_min = 0;
    range.column_max = std::max(grid_.columns, 1) - 1;
  }
  return range;
}

// Takes the grid cell's corner in rect and returns the label's rectangle there; relative_top
// leaves out the cell's own y. A cached size is reused without a look at text or font, so the
// caller must clear it when either changes.
void SCLFinderView::LayoutPictureLabel(SCLRect& rect, const SCLWString& text, SCLSize& cached,
                                       SCLFont* font, bool relative_top, bool enlarge, int32_t hint,
                                       bool full_width) {
  const auto m = static_cast<float>(grid_.margin);
  const SCLSize pitch = GetGridPitch();
  const SCLRect cell = {rect.x + m, rect.y + m, pitch.width - 2 * m, pitch.height - 2 * m};
  const bool beside = IsTileMode();
  float available = 0;
  if (beside) {
    rect.x = cell.x + grid_.tile_picture.width + m + grid_.text_gap;
    // Centres the block of text lines: with a height of 75, a margin of 2 and four lines of 15 it
    // starts (75 - 4 - 60) / 2 = 5.5 below the inner edge.
    rect.y = cell.y + (grid_.cell.height - 2 * m - grid_.tile_text_height) / 2;
    if (relative_top) rect.y -= cell.y;
    available = grid_.cell.width - grid_.tile_picture.width - 2 * m - grid_.text_gap - kLabelSlack;
  } else {
    rect.x = cell.x;
    rect.y = m + grid_.cell.height + grid_.line_spacing;
    if (!relative_top) rect.y += cell.y;
    available = grid_.cell.width - kLabelSlack;
  }

  // A cached width of 0 or less is no measurement yet.
  if (cached.width > 0 && available > cached.width) {
    rect.width = cached.width;
    rect.height = cached.height;
    if (!beside) rect.x += (grid_.cell.width - cached.width) / 2;
    return;
  }

  SCLFont* used = font ? font : font_.get();
  const bool enlarged = !text.IsEmpty() && CanEnlargeLabel(enlarge);
  const int32_t max_lines = beside ? 1 : 2;
  const int32_t width = Truncate(!beside && full_width ? available - kFullWidthSlack : available);
  const SCLSize size =
      MeasureLabel(text, used, enlarged, GetLabelTruncation(hint, enlarge, true), width, max_lines);
  const auto lines_height = static_cast<float>(
      Truncate(static_cast<float>(max_lines * (used ? used->GetLineHeight() : 0))));
  const float height = enlarged ? size.height : std::min(lines_height, size.height);
  cached = {size.width, height};
  rect.height = height;
  rect.width = full_width ? available : size.width;
  // The 3 is half of kLabelSlack, which makes this agree with the cached path: a label 100 wide in
  // a cell of 128 gets 3 + 11 = 14 here and 28 / 2 = 14 there.
  if (!beside) rect.x += 3 + (available - rect.width) / 2;
}

// The result is no wider than a positive width. With max_lines at 1, as for tiles, enlarging has
// no effect; otherwise an enlarged text may take more lines than max_lines.
SCLSize SCLFinderView::MeasureLabel(const SCLWString& text, SCLFont* font, bool enlarged,
                                    int32_t /*truncation*/, int32_t width, int32_t max_lines) {
  SCLFont* used = font ? font : font_.get();
  const int line = used ? used->GetLineHeight() : Truncate(line_height_);
  if (!used || width <= 0)
    return {static_cast<float>(std::max(width, 0)), static_cast<float>(line)};
  // An enlarged label wraps and shows every line; another one is shortened to one line.
  if (!enlarged || max_lines == 1) {
    const int one_line = platform::TextWidth(text.View(), used->GetATSUStyle());
    return {static_cast<float>(std::min(one_line, width)), static_cast<float>(line)};
  }
  const platform::TextDimensions wrapped =
      platform::GetThemeTextDimensions(text.View(), used->GetATSUStyle(), width);
  // Rounds up to whole lines: a height of 31 at 15 a line gives (31 + 14) / 15 = 3 lines, so 45.
  const int lines = std::max(1, (wrapped.height + line - 1) / std::max(line, 1));
  return {static_cast<float>(std::min(wrapped.width, width)), static_cast<float>(lines * line)};
}

int32_t SCLFinderView::GetLabelTruncation(int32_t /*hint*/, bool /*enlarge*/, bool /*flag*/) const {
  return 0;
}

// Holding the command key allows enlarging during rubber banding, but not during the view's own
// drag.
bool SCLFinderView::CanEnlargeLabel(bool flag) const {
  return flag && (!rubber_banding_ || SCLIsCommandKeyDown()) && !own_drag_;
}

int32_t SCLFinderView::GetLabelWidth(const SCLRect& rect, int32_t column) const {
  if (IsPictureMode()) {
    const SCLSize pitch = GetGridPitch();
    float width = pitch.width - static_cast<float>(2 * grid_.margin);
    if (IsTileMode())
      width -= grid_.tile_picture.width + static_cast<float>(grid_.margin) + grid_.text_gap;
    return Truncate(width - kLabelSlack);
  }
  if (!title_bar_) return Truncate(rect.width);
  SCLTitle* title = title_bar_->TitleWithID(column, false);
  if (!title) return Truncate(rect.width);
  const SCLRect frame = title->GetFrame();
  // Title and label belong to different views, so both edges are taken to window coordinates. A
  // title ending at 300 and a label starting at 40 leave 300 - 40 - 7 = 253.
  const platform::Rect title_rect = title_bar_->LocalToWindow(frame);
  const platform::Rect own = LocalToWindow(rect);
  return title_rect.right - own.left - 7;
}

// Empty when the object is scrolled out of sight or its label is no higher than one line. The
// result is in content coordinates; the offset serves the visibility test alone.
SCLRect SCLFinderView::GetEnlargedLabelRect(SCLFinderObject* object) {
  if (IsListMode() || !object) return {};
  const SCLPoint offset = GetContentOffset();
  const SCLRect item = object->GetItemRect();
  const SCLRect shown = {item.x + offset.x, item.y + offset.y, item.width, item.height};
  if (!SCLRectsIntersect(shown, GetBounds())) return {};
  SCLRect label;
  if (IsTileMode()) {
    label = item;
    // An empty size forces a new measurement, with enlarging asked for.
    SCLSize cached;
    LayoutPictureLabel(label, object->GetDisplayName(), cached, nullptr, false, true, 0, false);
  } else if (!object->GetNameRect(label)) {
    return {};
  }
  if (label.height <= line_height_) return {};
  return {label.x - 3, label.y - 1, label.width + 6, label.height + 3};
}

int32_t SCLFinderView::CountTileLines() const {
  return title_bar_ ? title_bar_->CountPictureColumns() : 0;
}

int32_t SCLFinderView::GetTileLineOfColumn(int32_t column) const {
  return title_bar_ ? title_bar_->PictureColumnIndex(column) : -1;
}

// The name keeps its line, while other columns move down by the lines that rect holds beyond the
// tile's own. A rect 75 high at 15 a line holds 5, so with 4 tile lines they move by 1.
int32_t SCLFinderView::GetTileLineForColumn(int32_t column, const SCLRect* rect,
                                            SCLFont* font) const {
  int32_t line = GetTileLineOfColumn(column);
  if (column == name_column_ || !rect) return line;
  const SCLFont* used = font ? font : font_.get();
  const float height = used ? static_cast<float>(used->GetLineHeight()) : line_height_;
  if (height <= 0) return line;
  line += Truncate(rect->height / height - static_cast<float>(CountTileLines()));
  return line;
}

// Uses rect's corner as that of the cell and hands back the area inside the margin. In icon mode
// rect stays unchanged.
void SCLFinderView::DrawPictureCellFrame(SCLRect& rect, bool selected, bool highlighted) {
  if (!IsThumbnailMode() && !IsTileMode()) return;
  const SCLSize pitch = GetGridPitch();
  const SCLRect outer = {rect.x, rect.y, pitch.width, pitch.height};
  rect = SCLInsetRectBy(outer, static_cast<float>(grid_.margin));
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const PenScope pen(draw, rubber_banding_);
  const auto m = static_cast<int16_t>(grid_.margin);
  // Each branch paints both the margin band and the inner line, one of them in the background
  // colour, which wipes the frame of the other state.
  if (!selected && !highlighted) {
    draw.SetPenSize(m, m);
    draw.SetForeColor(GetBackColor());
    if (m > 0) draw.FrameRect(outer);
    draw.SetPenSize(1, 1);
    draw.SetForeColor(kCellFrameColor);
    draw.FrameRect(rect);
  } else {
    draw.SetPenSize(1, 1);
    draw.SetForeColor(GetBackColor());
    draw.FrameRect(rect);
    draw.SetPenSize(m, m);
    draw.SetForeColor(kSelectedFrameColor);
    if (m > 0) draw.FrameRect(outer);
  }
}

// Takes the picture's size in rect and moves rect to where the picture goes, inside its frame.
void SCLFinderView::DrawTilePictureFrame(SCLRect& rect, bool selected, bool highlighted) {
  if (!IsTileMode()) return;
  const int32_t half = grid_.margin / 2;
  const auto h = static_cast<float>(half);
  const auto m = static_cast<float>(grid_.margin);
  // With a margin of 2, a cell of 75 and a text height of 60 this is 8 + 7.5 = 15.5 below rect.y.
  const float top = rect.y + 4 * m + (grid_.cell.height - grid_.tile_text_height) / 2;
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const PenScope pen(draw, rubber_banding_);
  if (half > 0) {
    draw.SetPenSize(static_cast<int16_t>(half), static_cast<int16_t>(half));
    draw.SetForeColor(selected || highlighted ? kSelectedFrameColor : kCellFrameColor);
    draw.FrameRect({rect.x, top - h, rect.width + m, rect.height + m});
  }
  rect = {rect.x + h, top, rect.width, rect.height};
}

// Replaces what the region held, in window coordinates; the handle stays the caller's.
void SCLFinderView::SetRegionToContentRect(platform::RgnHandle region, const SCLRect& rect) const {
  const SCLPoint offset = GetContentOffset();
  platform::RectRgn(region, LocalToWindow(SCLRect{rect.x + offset.x, rect.y + offset.y, rect.width,
                                                  rect.height}));
}

// The scroll position is corrected first, so that the bars are fitted to the new position.
void SCLFinderView::PictureContentHeightChanged(SCLSize old_size, SCLSize new_size) {
  if (IsListMode() || old_size.height == new_size.height) return;
  CorrectScrollForShrink(old_size, new_size);
  SCLFinderScrollView::FitEnclosingScrollBars(*this);
}
