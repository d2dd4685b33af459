#include "platform/widgets/MenuPanel.h"

#include <algorithm>

#include "platform/draw/DrawingScope.h"
#include "platform/draw/Rects.h"

namespace platform::internal {
namespace {

constexpr int kScrollArrowHeight = 16;
constexpr int kSubmenuOverlap = 3;

int Padding() { return GetThemeMetric(ThemeMetric::kMenuPadding); }
int UsualRowHeight() { return GetThemeMetric(ThemeMetric::kMenuItemHeight); }

Rect RoomAround(Point point) {
  return GetScreenFor(Pt2Rect(point, point + MakePoint(1, 1))).available;
}

}  // namespace

MenuPanel::MenuPanel(const MenuGroup& menus) {
  for (const std::shared_ptr<Menu>& menu : menus) {
    sections_.push_back({menu, menu->renumberings, MenuItemLayout(*menu)});
    const MenuItemLayout& layout = sections_.back().layout;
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
  rows_.push_back({sections_.size() - 1, item, RowsHeight(), RowsHeight() + height});
}

int MenuPanel::FullHeight() const { return RowsHeight() + 2 * Padding(); }

// ---- Placing ----

void MenuPanel::ShowAt(Point point, int row) {
  const bool has_row = row >= 0 && row < CountRows();
  Show(point.h, point.v - (has_row ? Padding() + rows_[row].top : 0), RoomAround(point));
  if (!has_row) return;
  ScrollTo(View().top + rows_[row].top - point.v);
  Reveal(row);
}

void MenuPanel::ShowBelow(const Rect& title) {
  Show(title.left, title.bottom, RoomAround(title.Center()));
}

void MenuPanel::ShowBeside(const Rect& anchor) {
  const Rect room = RoomAround(anchor.Center());
  const int right_side = anchor.right - kSubmenuOverlap;
  const int left_side = anchor.left + kSubmenuOverlap - width_;
  const bool flips = right_side + width_ > room.right && left_side >= room.left;
  Show(flips ? left_side : right_side, anchor.top - Padding(), room);
}

void MenuPanel::ShowAtCorner(Point corner) {
  const Rect room = RoomAround(corner);
  const bool flips_left = corner.h + 1 + width_ > room.right;
  const bool flips_up =
      corner.v + 1 + FullHeight() > room.bottom && corner.v - FullHeight() >= room.top;
  Show(flips_left ? corner.h - width_ : corner.h + 1,
       flips_up ? corner.v - FullHeight() : corner.v + 1, room);
}

void MenuPanel::Show(int left, int top, const Rect& room) {
  const int width = std::min(width_, room.Width());
  const int height = std::min(FullHeight(), room.Height());
  left = std::clamp<int>(left, room.left, room.right - width);
  top = std::clamp<int>(top, room.top, room.bottom - height);
  bounds_ = MakeRect(left, top, left + width, top + height);
  window_.reset(CreateNewWindow(kPopupWindowClass, kWindowNoConstrainAttribute, bounds_));
  ShowHide(window_.get(), true);
  Draw();
}

// ---- Rows ----

bool MenuPanel::IsStale() const {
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
  if (row < 0 || row >= CountRows() || rows_[row].item == 0) return {};
  return {sections_[rows_[row].section].menu.get(), rows_[row].item};
}

bool MenuPanel::IsUsable(int row) const {
  const MenuChoice choice = ChoiceOf(row);
  return choice && choice.menu->IsUsable(choice.item);
}

std::shared_ptr<Menu> MenuPanel::SubmenuOf(int row) const {
  const MenuChoice choice = ChoiceOf(row);
  return IsUsable(row) ? choice.menu->Item(choice.item)->Submenu() : nullptr;
}

// The part that shows rows. A menu that scrolls has an arrow above and below it.
Rect MenuPanel::View() const {
  return InsetRect(bounds_, 0, FullHeight() > bounds_.Height() ? kScrollArrowHeight : Padding());
}

int MenuPanel::RowAtOffset(int offset) const {
  return static_cast<int>(std::ranges::upper_bound(rows_, offset, {}, &Row::bottom) -
                          rows_.begin());
}

int MenuPanel::RowAt(Point point) const {
  if (!View().Contains(point)) return kNoRow;
  const int row = RowAtOffset(point.v - View().top + scroll_);
  return row < CountRows() ? row : kNoRow;
}

Rect MenuPanel::BoundsOf(int row) const {
  const int origin = View().top - scroll_;
  return MakeRect(bounds_.left, origin + rows_[row].top, bounds_.right, origin + rows_[row].bottom);
}

int MenuPanel::CountRowsInView() const { return std::max(View().Height() / UsualRowHeight(), 1); }

void MenuPanel::Highlight(int row) {
  if (!IsUsable(row)) row = kNoRow;
  if (row == highlighted_row_) return;
  highlighted_row_ = row;
  Draw();
}

// ---- Scrolling ----

int MenuPanel::ScrollDirectionAt(Point point) const {
  if (point.h < bounds_.left || point.h >= bounds_.right) return 0;
  if (point.v < View().top) return scroll_ > 0 ? -1 : 0;
  return point.v >= View().bottom && scroll_ < MaxScroll() ? 1 : 0;
}

void MenuPanel::ScrollByRows(int count) { ScrollTo(scroll_ + count * UsualRowHeight()); }

void MenuPanel::Reveal(int row) {
  if (row < 0 || row >= CountRows()) return;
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

void MenuPanel::Draw() {
  if (IsStale()) return;
  const DrawingScope scope(GetWindowPort(window_.get()));
  const Rect whole = ToLocal(bounds_);
  const Rect view = ToLocal(View());
  DrawThemeMenuBackground(whole);
  const int last = std::min(RowAtOffset(scroll_ + view.Height() - 1), CountRows() - 1);
  for (int row = RowAtOffset(scroll_); row <= last; ++row) {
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
