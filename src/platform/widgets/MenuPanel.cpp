/*
 * Sets up one open menu: it turns a group of menus into rows, places a popup window inside the
 * screen, draws it and answers which row is at a point. The constructor fixes the rows and sizes,
 * one of the Show functions then opens the window, and highlighting and scrolling redraw it. Row
 * positions are offsets from the top of the first row; adding the top of View() and subtracting
 * scroll_ makes them global, and ToLocal makes them window coordinates. A single menu with its own
 * definition takes a second path, where the definition measures, draws and finds items.
 */
#include "platform/widgets/MenuPanel.h"

#include <algorithm>
#include <utility>

#include "platform/draw/DrawingScope.h"
#include "platform/draw/Port.h"
#include "platform/draw/Rects.h"

namespace platform::internal {
namespace {

constexpr int kScrollArrowHeight = 16;
constexpr int kSubmenuOverlap = 3;

int Padding() { return GetThemeMetric(ThemeMetric::kMenuPadding); }
int UsualRowHeight() { return GetThemeMetric(ThemeMetric::kMenuItemHeight); }

// The rectangle of one pixel at the point picks the screen, so a menu stays on the screen where it
// was asked for.
Rect RoomAround(Point point) {
  return GetScreenFor(Pt2Rect(point, point + MakePoint(1, 1))).available;
}

}  // namespace

MenuPanel::MenuPanel(const MenuGroup& menus) {
  // A definition is used only for a menu that stands alone; in a group its items are laid out like
  // the others.
  if (menus.size() == 1 && menus[0]->definition) {
    is_defined_ = true;
    sections_.push_back({menus[0], menus[0]->renumberings, MenuItemLayout(*menus[0])});
    // These rows have no height, as the definition knows where its items are. MaxScroll() is
    // therefore 0, and ScrollTo and Reveal do nothing for such a panel.
    for (MenuItemIndex index = 1; index <= menus[0]->Count(); ++index) AddRow(index, 0);
    Rect size;
    MenuDefData data;
    CallDefinition(MenuDefMessage::kSize, size, {}, data);
    width_ = std::max(size.Width(), 1);
    defined_height_ = std::max(size.Height(), 1);
    return;
  }
  for (const std::shared_ptr<Menu>& menu : menus) {
    sections_.push_back({menu, menu->renumberings, MenuItemLayout(*menu)});
    const MenuItemLayout& layout = sections_.back().layout;
    // The line goes only between items that exist: an empty menu adds none, and none comes before
    // the first row.
    if (!rows_.empty() && menu->Count() > 0) {
      AddRow(0, GetThemeMetric(ThemeMetric::kMenuSeparatorHeight));
    }
    for (MenuItemIndex index = 1; index <= menu->Count(); ++index) {
      AddRow(index, layout.HeightOf(*menu->Item(index)));
    }
    width_ = std::max(width_, layout.MeasureMenuWidth());
  }
}

void MenuPanel::AddRow(MenuItemIndex item, int height) {
  // The section must already be in sections_, as the row refers to the last one. Heights of 20, 6
  // and 20 give rows at 0 to 20, 20 to 26 and 26 to 46.
  rows_.push_back({sections_.size() - 1, item, RowsHeight(), RowsHeight() + height});
}

int MenuPanel::FullHeight() const {
  return is_defined_ ? defined_height_ : RowsHeight() + 2 * Padding();
}

void MenuPanel::CallDefinition(MenuDefMessage message, Rect& menu_rect, Point point,
                               MenuDefData& data) {
  CallMenuDefinition(*sections_.front().menu, message, menu_rect, point, data);
}

// ---- Placing ----

void MenuPanel::ShowAt(Point point, int row) {
  // Items count from 1, so a row becomes row + 1, and kNoRow becomes 0 for no item.
  if (is_defined_) return ShowDefined(point, row + 1, RoomAround(point));
  const bool has_row = row >= 0 && row < CountRows();
  Show(point.h, point.v - (has_row ? Padding() + rows_[row].top : 0), RoomAround(point));
  if (!has_row) return;
  // If the screen has cut the menu, scrolling brings the row back to the point. With a view from
  // 40, a row at 200 and a point at 100, the offset is 140, and the row is drawn at 40 + 200 - 140
  // = 100. ScrollTo limits the offset, so Reveal still has to make sure that the row can be seen.
  ScrollTo(View().top + rows_[row].top - point.v);
  Reveal(row);
}

void MenuPanel::ShowBelow(const Rect& title) {
  if (is_defined_)
    return ShowDefined(MakePoint(title.left, title.bottom), 0, RoomAround(title.Center()));
  Show(title.left, title.bottom, RoomAround(title.Center()));
}

void MenuPanel::ShowBeside(const Rect& anchor) {
  const Rect room = RoomAround(anchor.Center());
  if (is_defined_)
    return ShowDefined(MakePoint(anchor.right - kSubmenuOverlap, anchor.top), 0, room);
  const int right_side = anchor.right - kSubmenuOverlap;
  const int left_side = anchor.left + kSubmenuOverlap - width_;
  // The menu goes to the left only if it fits there. Otherwise it stays on the right, and Show
  // pushes it back over its parent.
  const bool flips = right_side + width_ > room.right && left_side >= room.left;
  // Going up by the padding puts the first row level with the row that opened the menu.
  Show(flips ? left_side : right_side, anchor.top - Padding(), room);
}

void MenuPanel::ShowAtCorner(Point corner) {
  const Rect room = RoomAround(corner);
  if (is_defined_) return ShowDefined(corner + MakePoint(1, 1), 0, room);
  const bool flips_left = corner.h + 1 + width_ > room.right;
  // Upwards needs enough room above the corner. Without it the menu goes down, and Show moves it
  // up as far as needed. The one pixel of distance keeps the corner itself outside a menu that
  // Show does not move.
  const bool flips_up =
      corner.v + 1 + FullHeight() > room.bottom && corner.v - FullHeight() >= room.top;
  Show(flips_left ? corner.h - width_ : corner.h + 1,
       flips_up ? corner.v - FullHeight() : corner.v + 1, room);
}

void MenuPanel::Show(int left, int top, const Rect& room) {
  // The size is cut to the room first, because std::clamp needs a lower limit that is not above
  // the upper one.
  const int width = std::min(width_, room.Width());
  const int height = std::min(FullHeight(), room.Height());
  left = std::clamp<int>(left, room.left, room.right - width);
  top = std::clamp<int>(top, room.top, room.bottom - height);
  // The bounds must be set before Draw, which derives the view and all local coordinates from
  // them.
  bounds_ = MakeRect(left, top, left + width, top + height);
  window_.reset(CreateNewWindow(kPopupWindowClass, kWindowNoConstrainAttribute, bounds_));
  ShowHide(window_.get(), true);
  Draw();
}

// The definition places the menu; the screen still bounds it.
void MenuPanel::ShowDefined(Point point, MenuItemIndex item, const Rect& room) {
  Rect menu_rect = MakeRect(point.h, point.v, point.h + width_, point.v + defined_height_);
  MenuDefData data;
  data.item = std::max(item, 0);
  CallDefinition(MenuDefMessage::kPopUp, menu_rect, point, data);
  // Only the position is taken from the definition's answer; the size remains the one measured in
  // the constructor.
  Show(menu_rect.left, menu_rect.top, room);
}

// ---- Rows ----

bool MenuPanel::IsStale() const {
  // Each section remembers the count its menu had when the rows were built, so a difference means
  // that a row may now name another item. MenuTracker::Open also relies on the answer for a
  // missing window, to notice that nothing was shown.
  return !window_ || std::ranges::any_of(sections_, [](const Section& section) {
    return section.menu->renumberings != section.renumberings;
  });
}

MenuGroup MenuPanel::GetMenus() const {
  MenuGroup menus;
  for (const Section& section : sections_) menus.push_back(section.menu);
  return menus;
}

MenuChoice MenuPanel::ChoiceOf(int row) const {
  // Takes any number, also kNoRow or one past the end. These and separator lines give an empty
  // choice, so callers need not check the row first.
  if (row < 0 || row >= CountRows() || rows_[row].item == 0) return {};
  return {sections_[rows_[row].section].menu.get(), rows_[row].item};
}

bool MenuPanel::IsUsable(int row) const {
  const MenuChoice choice = ChoiceOf(row);
  return choice && choice.menu->IsUsable(choice.item);
}

std::shared_ptr<Menu> MenuPanel::SubmenuOf(int row) const {
  if (is_defined_) return nullptr;
  const MenuChoice choice = ChoiceOf(row);
  // IsUsable is false for an empty choice, so the menu is reached only through a choice that has
  // one.
  return IsUsable(row) ? choice.menu->Item(choice.item)->Submenu() : nullptr;
}

// The part that shows rows. A menu that scrolls has an arrow above and below it.
Rect MenuPanel::View() const {
  if (is_defined_) return bounds_;
  // A panel 300 high for a menu of 500 shows its rows in 300 - 2 * 16 = 268.
  return InsetRect(bounds_, 0, FullHeight() > bounds_.Height() ? kScrollArrowHeight : Padding());
}

int MenuPanel::RowAtOffset(int offset) const {
  // Finds the first row that ends below the offset. With rows at 0 to 20 and 20 to 40, offset 19
  // gives row 0 and 20 gives row 1, while 40 gives 2, which is the row count and no row.
  return static_cast<int>(std::ranges::upper_bound(rows_, offset, {}, &Row::bottom) -
                          rows_.begin());
}

int MenuPanel::RowAt(Point point) const {
  if (!View().Contains(point)) return kNoRow;
  if (is_defined_) {
    Rect menu_rect = bounds_;
    MenuDefData data;
    CallMenuDefinition(*sections_.front().menu, MenuDefMessage::kFindItem, menu_rect, point, data);
    // The definition answers with an item from 1. Its answer is checked against the rows, so 0 or
    // a number too high becomes kNoRow.
    const int row = data.tracking.item_selected - 1;
    return row >= 0 && row < CountRows() ? row : kNoRow;
  }
  const int row = RowAtOffset(point.v - View().top + scroll_);
  return row < CountRows() ? row : kNoRow;
}

Rect MenuPanel::BoundsOf(int row) const {
  // The rows of a defined menu have no height, so the whole panel stands in for the row, for
  // instance as the anchor of a rectangle.
  if (is_defined_) return bounds_;
  const int origin = View().top - scroll_;
  return MakeRect(bounds_.left, origin + rows_[row].top, bounds_.right, origin + rows_[row].bottom);
}

// At least 1, so that a page step moves the highlight even in a very low view.
int MenuPanel::CountRowsInView() const { return std::max(View().Height() / UsualRowHeight(), 1); }

void MenuPanel::Highlight(int row) {
  if (!IsUsable(row)) row = kNoRow;
  if (row == highlighted_row_) return;
  const int previous = std::exchange(highlighted_row_, row);
  if (!is_defined_) return Draw();
  DrawDefined([&](const Rect& menu_rect) {
    Rect rect = menu_rect;
    MenuDefData data;
    // The definition gets the item to restore and the item to highlight, with 0 for none: going
    // from row 2 to no row sends 3 and 0.
    data.hilite = {previous + 1, row + 1};
    CallDefinition(MenuDefMessage::kHiliteItem, rect, {}, data);
  });
}

// ---- Scrolling ----

int MenuPanel::ScrollDirectionAt(Point point) const {
  if (point.h < bounds_.left || point.h >= bounds_.right) return 0;
  // The point may be far above or below the window, which lets a drag beyond its edge go on
  // scrolling.
  if (point.v < View().top) return scroll_ > 0 ? -1 : 0;
  return point.v >= View().bottom && scroll_ < MaxScroll() ? 1 : 0;
}

void MenuPanel::ScrollByRows(int count) { ScrollTo(scroll_ + count * UsualRowHeight()); }

void MenuPanel::Reveal(int row) {
  if (row < 0 || row >= CountRows()) return;
  // Moves no further than needed. In a view of 100, a row at 120 to 140 changes offset 0 to 40,
  // and a row at 20 to 40 changes offset 60 to 20. For a row higher than the view, its top wins.
  ScrollTo(std::min(std::max(scroll_, rows_[row].bottom - View().Height()), rows_[row].top));
}

void MenuPanel::ScrollTo(int offset) {
  offset = std::clamp(offset, 0, MaxScroll());
  if (offset == scroll_) return;
  scroll_ = offset;
  Draw();
}

// ---- Drawing ----

Rect MenuPanel::ToLocal(const Rect& global) const {
  return OffsetRect(global, -bounds_.left, -bounds_.top);
}

void MenuPanel::DrawDefined(const std::function<void(const Rect& menu_rect)>& draw) {
  if (IsStale()) return;
  const DrawingScope scope(GetWindowPort(window_.get()));
  const Point origin = GetPort()->origin;
  // Shifts the port so that global coordinates land in the window. The old origin must return, as
  // the other drawing here uses local ones.
  SetOrigin(bounds_.left, bounds_.top);
  draw(bounds_);
  SetOrigin(origin.h, origin.v);
}

void MenuPanel::Draw() {
  if (IsStale()) return;
  if (is_defined_) {
    DrawDefined([this](const Rect& menu_rect) {
      Rect rect = menu_rect;
      MenuDefData data;
      CallDefinition(MenuDefMessage::kDraw, rect, {}, data);
      data.hilite = {0, highlighted_row_ + 1};
      if (highlighted_row_ != kNoRow) CallDefinition(MenuDefMessage::kHiliteItem, rect, {}, data);
      DrawThemeMenuFrame(menu_rect);
    });
    // Marks the area as drawn, so that no update remains due for it.
    return ValidWindowRect(window_.get(), ToLocal(bounds_));
  }
  const DrawingScope scope(GetWindowPort(window_.get()));
  const Rect whole = ToLocal(bounds_);
  const Rect view = ToLocal(View());
  DrawThemeMenuBackground(whole);
  // Taking 1 off leaves out a row that starts just at the end of the view. The row count limits it
  // when the rows end sooner.
  const int last = std::min(RowAtOffset(scroll_ + view.Height() - 1), CountRows() - 1);
  for (int row = RowAtOffset(scroll_); row <= last; ++row) {
    // Rows at the edges may be partly scrolled out and would otherwise draw over the arrows.
    const ClipScope clip(view);
    if (rows_[row].item == 0) {
      DrawThemeMenuSeparator(ToLocal(BoundsOf(row)));
    } else {
      sections_[rows_[row].section].layout.Draw(rows_[row].item, ToLocal(BoundsOf(row)),
                                                row == highlighted_row_);
    }
  }
  if (MaxScroll() > 0) {
    const auto state = [](bool more) {
      return more ? ThemeMenuState::kActive : ThemeMenuState::kDisabled;
    };
    DrawThemeMenuGlyph(MakeRect(0, 0, whole.right, view.top), ThemeMenuGlyph::kScrollUp,
                       state(scroll_ > 0));
    DrawThemeMenuGlyph(MakeRect(0, view.bottom, whole.right, whole.bottom),
                       ThemeMenuGlyph::kScrollDown, state(scroll_ < MaxScroll()));
  }
  DrawThemeMenuFrame(whole);
  ValidWindowRect(window_.get(), whole);
}

}  // namespace platform::internal
