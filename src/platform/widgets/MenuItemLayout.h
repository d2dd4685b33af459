// For the platform layer only.
#pragma once

#include "platform/draw/Theme.h"
#include "platform/widgets/Menu.h"

namespace platform::internal {

inline constexpr int kMenuIconSize = 16;

// Measures and draws the items of one menu, in columns: mark, icon, text, and key or arrow.
class MenuItemLayout {
 public:
  explicit MenuItemLayout(Menu& menu);

  int MeasureMenuWidth() const;
  int HeightOf(const MenuItem& item) const;

  // Draws into the current port. A custom-drawn item is sent its event.
  void Draw(MenuItemIndex index, const Rect& bounds, bool highlighted) const;

 private:
  int IconLeftOf(const MenuItem& item) const;
  int TextLeftOf(const MenuItem& item) const;
  int TrailerWidthOf(const MenuItem& item) const;
  FontSpec FontOf(const MenuItem& item) const;
  void DrawContent(const MenuItem& item, const Rect& content, ThemeMenuState state) const;

  Menu& menu_;
  int item_height_;
};

// Draws an icon in the middle of `box`, made smaller if it does not fit.
void DrawMenuItemIcon(const MenuItemIcon& icon, const Rect& box, bool dimmed);

}  // namespace platform::internal
