/*
 * Keeps a folder's rows, the selected ones among them and the scroll position in step while clicks
 * and keys change them. Rows are plain indexes into the listing, so code that replaces or reorders
 * it takes the selected names first and marks them again afterwards. Changes the user makes to the
 * selection end in NoteUserSelection, which redraws and runs on_select, while SelectNames and
 * SetListing change it silently. The scroll bar's value is the top row, and no other copy of it is
 * kept. The owner has to set on_select and on_double_click before the user can act, as they are
 * called unchecked.
 */
#include "platform/widgets/FileList.h"

#include <algorithm>
#include <unordered_set>

#include "platform/draw/Rects.h"
#include "platform/widgets/ControlKinds.h"

namespace platform::internal {
namespace {

// After this pause a letter starts a new name.
constexpr EventTime kTypingPause = 1.0;

bool IsDoubleClick() {
  const EventRef click = GetCurrentEvent();
  return click && GetEventParameter<uint32_t>(click, kEventParamClickCount, kParamTypeUInt32) == 2u;
}

}  // namespace

std::shared_ptr<FileList> FileList::Create(WindowRef window, bool allows_several) {
  const auto list = std::make_shared<FileList>();
  list->visible = list->takes_focus = true;
  list->allows_several_ = allows_several;
  AddControl(window, list);
  list->scroll_bar_ = NewControl(window, {}, u"", false, 0, 0, 0, kControlScrollBarLiveProc);
  EmbedControl(list->scroll_bar_, list.get());
  SetControlColorProc(list->scroll_bar_,
                      [](ControlRef) { SetThemeBackground(kThemeBrushListViewBackground); });
  SetControlAction(list->scroll_bar_, [self = list.get()](ControlRef, ControlPartCode part) {
    self->OnScrollBar(part);
  });
  return list;
}

void FileList::SetListing(FolderListing listing) {
  const bool is_same_folder = listing.folder() == listing_.folder();
  const std::vector<std::string> names = is_same_folder ? SelectedNames() : decltype(names){};
  listing_ = std::move(listing);
  typed_.clear();
  MarkNames(names);
  UpdateScrollBar();
  if (!is_same_folder) SetControlValue(scroll_bar_, 0);
  Redraw();
}

std::vector<int> FileList::SelectedRows() const {
  std::vector<int> rows;
  for (int row = 0; row < listing_.size(); ++row) {
    if (IsSelected(row)) rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> FileList::SelectedNames() const {
  std::vector<std::string> names;
  for (const int row : SelectedRows()) names.push_back(listing_.At(row).name);
  return names;
}

// Sizes selected_ for the current listing, so it must run after listing_ changes and before
// IsSelected is asked. Names that are gone drop out. The first match in row order becomes cursor
// and anchor, and in a single-selection list it is the only one marked.
void FileList::MarkNames(const std::vector<std::string>& names) {
  selected_.assign(listing_.size(), false);
  cursor_ = anchor_ = kNoRow;
  if (names.empty()) return;
  const std::unordered_set<std::string_view> wanted(names.begin(), names.end());
  for (int row = 0; row < listing_.size(); ++row) {
    if (!wanted.contains(listing_.At(row).name)) continue;
    selected_[row] = true;
    if (cursor_ == kNoRow) cursor_ = anchor_ = row;
    if (!allows_several_) return;
  }
}

void FileList::SelectNames(const std::vector<std::string>& names) {
  MarkNames(names);
  Reveal(cursor_);
  Redraw();
}

// Scrolling

int FileList::FullRowCount() const {
  // A row cut off at the bottom doesn't count: 274 pixels give 274 / 26 = 10. The least is 1, so
  // that a page step is never 0 and the limits in Reveal stay in order.
  return std::max(1, (bounds.bottom - RowBounds(TopRow()).top) / kRowHeight);
}

void FileList::BoundsChanged() {
  const int width = GetThemeMetric(ThemeMetric::kScrollBarWidth);
  SetControlBounds(scroll_bar_, MakeRect(bounds.right - width, bounds.top + kHeaderHeight,
                                         bounds.right, bounds.bottom));
  UpdateScrollBar();
}

void FileList::UpdateScrollBar() {
  // With 100 rows and 10 in view the maximum is 90, the top row that brings the last one into
  // view.
  const int hidden_rows = std::max(0, listing_.size() - FullRowCount());
  SetControlVisibility(scroll_bar_, hidden_rows > 0, /*draw=*/false);
  SetControlMaximum(scroll_bar_, hidden_rows);
  SetControlViewSize(scroll_bar_, FullRowCount());
}

void FileList::ScrollBy(int rows) {
  SetControlValue(scroll_bar_, TopRow() + rows);
  Redraw();
}

void FileList::OnScrollBar(ControlPartCode part) {
  const bool is_page = part == kControlPageUpPart || part == kControlPageDownPart;
  const int step = is_page ? FullRowCount() : 1;
  // Dragging the indicator has already set the value, so adding a step would move past it.
  if (part == kControlIndicatorPart) return Redraw();
  ScrollBy(part == kControlUpButtonPart || part == kControlPageUpPart ? -step : step);
}

void FileList::Reveal(int row) {
  if (row == kNoRow) return;
  // Scrolls as little as needed. With 10 rows in view, row 14 from top 0 gives clamp(0, 5, 14) =
  // 5, and row 3 from top 8 gives 3. The redraw is left to the callers.
  SetControlValue(scroll_bar_, std::clamp(TopRow(), row - FullRowCount() + 1, row));
}

// The mouse

ControlPartCode FileList::Track(Point start, ControlPartCode part, const ControlAction&) {
  for (const FileColumn column : {FileColumn::kName, FileColumn::kSize, FileColumn::kModified}) {
    if (!HeaderBounds(column).Contains(start)) continue;
    SortBy(column);
    return part;
  }
  // Below the last row this gives a number past the end, which ClickRow takes as empty space.
  const int row = TopRow() + std::max(0, start.v - RowBounds(TopRow()).top) / kRowHeight;
  const EventModifiers modifiers = GetCurrentEventKeyModifiers();
  if (row < listing_.size() && IsSelected(row) && IsDoubleClick() && ModifiersAre(modifiers, 0)) {
    on_double_click();
  } else {
    ClickRow(row, modifiers);
  }
  return part;
}

// Sizes and dates start with the greatest, which is what people look for.
void FileList::SortBy(FileColumn column) {
  const std::vector<std::string> names = SelectedNames();
  order_ = {column, column == order_.column ? !order_.descending : column != FileColumn::kName};
  listing_.Sort(order_);
  SetControlValue(scroll_bar_, 0);
  SelectNames(names);
}

void FileList::ClickRow(int row, uint32_t modifiers) {
  typed_.clear();
  if (row >= listing_.size()) {
    if (!ModifiersAre(modifiers, 0)) return;
    MarkNames({});
  } else if (allows_several_ && (modifiers & kCmdKey)) {
    selected_[row].flip();
    cursor_ = anchor_ = row;
  } else {
    // The anchor stays while Shift moves the other end: a click on 3 and a Shift-click on 6 select
    // 3 to 6, and a Shift-click on 1 then gives 1 to 3.
    const bool extends = allows_several_ && (modifiers & kShiftKey) && anchor_ != kNoRow;
    SelectRange(extends ? anchor_ : row, row);
  }
  NoteUserSelection();
}

void FileList::SelectRange(int from, int to) {
  selected_.assign(listing_.size(), false);
  std::fill(selected_.begin() + std::min(from, to), selected_.begin() + std::max(from, to) + 1,
            true);
  anchor_ = from;
  cursor_ = to;
}

void FileList::NoteUserSelection() {
  Redraw();
  on_select();
}

// The keyboard

ControlPartCode FileList::HandleKey(uint32_t /*key_code*/, char16_t character, uint32_t modifiers) {
  const int last = listing_.size() - 1;
  // An empty list has no row to go to, and the clamp below needs last to be at least 0.
  if (last < 0 || (modifiers & (kOptionKey | kControlKey))) return kControlNoPart;
  // With no cursor, which is -1, Down gives 0, and Up gives -2, which the clamp turns into 0.
  const std::pair<char16_t, int> moves[] = {{kUpArrowCharCode, cursor_ - 1},
                                            {kDownArrowCharCode, cursor_ + 1},
                                            {kPageUpCharCode, cursor_ - FullRowCount()},
                                            {kPageDownCharCode, cursor_ + FullRowCount()},
                                            {kHomeCharCode, 0},
                                            {kEndCharCode, last}};
  for (const auto& [key, row] : moves) {
    if (key != character) continue;
    MoveCursor(std::clamp(row, 0, last), modifiers);
    return kControlLabelPart;
  }
  if (character == u' ' && !IsTyping()) {
    ClickRow(std::max(cursor_, 0), modifiers);
  } else if (character == u'a' && ModifiersAre(modifiers, kCmdKey) && allows_several_) {
    // Runs backwards so that the cursor ends on the first row.
    SelectRange(last, 0);
    NoteUserSelection();
  } else if (character >= u' ' && character != kDeleteCharCode && !(modifiers & kCmdKey)) {
    TypeSelect(character);
  } else {
    return kControlNoPart;
  }
  return kControlLabelPart;
}

// With Command the cursor moves alone, for Command-space to add its row.
void FileList::MoveCursor(int row, uint32_t modifiers) {
  Reveal(row);
  if (allows_several_ && (modifiers & kCmdKey)) {
    cursor_ = row;
    Redraw();
  } else {
    ClickRow(row, modifiers & kShiftKey);
  }
}

bool FileList::IsTyping() const {
  return !typed_.empty() && GetCurrentEventTime() - typed_at_ < kTypingPause;
}

void FileList::TypeSelect(char16_t character) {
  // The pause counts from the last letter, so this test comes before typed_at_ is renewed. An "e"
  // 0.8 seconds after an "r" looks for "re"; after 1.2 seconds it looks for "e".
  if (!IsTyping()) typed_.clear();
  typed_ += character;
  typed_at_ = GetCurrentEventTime();
  const std::optional<int> row = listing_.FindPrefix(typed_);
  if (!row) return;
  // ClickRow would clear typed_ and make the next letter start over, so the row is selected
  // directly.
  SelectRange(*row, *row);
  Reveal(*row);
  NoteUserSelection();
}

}  // namespace platform::internal
