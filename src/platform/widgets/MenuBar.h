// For the platform layer only.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/MenuPanel.h"

namespace platform::internal {

// One title of the menu bar, and what opens below it.
struct MenuBarTitle {
  std::u16string text;
  Rect bounds;  // Global.
  MenuGroup menus;
};

// From left to right; none while no menu is in the bar.
std::vector<MenuBarTitle> GetMenuBarTitles();

// To be called when a menu's title or its enabling has changed.
void NoteMenuTitleChanged(MenuRef menu);

// Highlights the title whose first menu this is; null for none.
void HiliteMenuTitle(MenuRef menu);

}  // namespace platform::internal
