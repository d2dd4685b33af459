// For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuItemLayout.h"
#include "platform/windows/Windows.h"

namespace platform::internal {

// Menus whose items are shown below one another, as one menu.
using MenuGroup = std::vector<std::shared_ptr<Menu>>;

// An open menu: its window, its rows, the highlight and the scroll position. Rows count from 0,
// and points and rectangles are global.
class MenuPanel {
 public:
  static constexpr int kNoRow = -1;

  explicit MenuPanel(const MenuGroup& menus);

  // Each of these opens the window, inside the screen. The first puts the top left corner of a
  // row, or with kNoRow of the menu, at a point.
  void ShowAt(Point point, int row);
  void ShowBelow(const Rect& title);
  void ShowBeside(const Rect& anchor);
  void ShowAtCorner(Point corner);

  // Whether it has no window, or its rows no longer stand for the items of its menus.
  bool IsStale() const;
  MenuGroup GetMenus() const;
  Rect bounds() const { return bounds_; }

  int CountRows() const { return static_cast<int>(rows_.size()); }
  MenuChoice ChoiceOf(int row) const;
  bool IsUsable(int row) const;
  std::shared_ptr<Menu> SubmenuOf(int row) const;
  int RowAt(Point point) const;
  Rect BoundsOf(int row) const;
  int CountRowsInView() const;

  // Whether the menu's definition lays it out, draws it and finds its items.
  bool IsDefined() const { return is_defined_; }
  // Draws in the window as the definition does, with global coordinates.
  void DrawDefined(const std::function<void(const Rect& menu_rect)>& draw);

  int highlighted_row() const { return highlighted_row_; }
  // A row that is not usable stands for none.
  void Highlight(int row);

  // -1 above the rows and 1 below them, if there is more to see that way; else 0.
  int ScrollDirectionAt(Point point) const;
  void ScrollByRows(int count);
  void Reveal(int row);

 private:
  struct Section {
    std::shared_ptr<Menu> menu;
    uint64_t renumberings;
    MenuItemLayout layout;
  };

  struct Row {
    size_t section;
    MenuItemIndex item;  // 0 for the line between two sections.
    int top;             // From the top of the first row.
    int bottom;
  };

  void AddRow(MenuItemIndex item, int height);
  void ShowDefined(Point point, MenuItemIndex item, const Rect& room);
  void CallDefinition(MenuDefMessage message, Rect& menu_rect, Point point, MenuDefData& data);
  int RowsHeight() const { return rows_.empty() ? 0 : rows_.back().bottom; }
  int FullHeight() const;
  void Show(int left, int top, const Rect& room);
  Rect View() const;
  int MaxScroll() const { return std::max(RowsHeight() - View().Height(), 0); }
  int RowAtOffset(int offset) const;
  void ScrollTo(int offset);
  Rect ToLocal(const Rect& global) const;
  void Draw();

  std::vector<Section> sections_;
  std::vector<Row> rows_;
  int width_ = 0;
  bool is_defined_ = false;
  int defined_height_ = 0;
  Rect bounds_;
  int scroll_ = 0;
  int highlighted_row_ = kNoRow;
  OwnedWindow window_;
};

}  // namespace platform::internal
