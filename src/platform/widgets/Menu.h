// The inside of a menu. For the platform layer only.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/text/Fonts.h"
#include "platform/widgets/MenuEvents.h"
#include "platform/widgets/Menus.h"

namespace platform {
namespace internal {

struct MenuItem {
  bool IsSeparator() const { return text == u"-" || text == u"--"; }
  bool HasIcon() const { return !std::holds_alternative<std::monostate>(icon); }
  bool IsCustomDrawn() const { return attributes & kMenuItemAttrCustomDraw; }
  // Null when there is none, or it has been disposed of.
  std::shared_ptr<Menu> Submenu() const;

  std::u16string text;
  bool enabled = true;
  int16_t mark = kNoMark;
  uint8_t face = kFacePlain;
  int32_t indent = 0;
  char key = 0;
  uint8_t modifiers = kMenuNoModifiers;
  MenuItemIcon icon;
  std::weak_ptr<Menu> submenu;
  MenuItemAttributes attributes = 0;
  OSType command = 0;
};

}  // namespace internal

// Whoever sends a menu an event holds a share of it. A menu that is disposed of has no items.
struct Menu {
  // Null when there is no such item. It lasts until the next event is sent.
  internal::MenuItem* Item(MenuItemIndex index);
  // Whether the user may choose the item, or open its submenu.
  bool IsUsable(MenuItemIndex index);
  MenuItemIndex Count() const { return static_cast<MenuItemIndex>(items.size()); }

  MenuID id = 0;
  MenuAttributes attributes = 0;
  std::u16string title;
  bool enabled = true;
  bool disposed = false;
  FontSpec font = GetThemeFont(ThemeFont::kMenuItem);
  int least_width = 0;
  int measured_width = 0;  // What CalcMenuSize found.
  std::deque<internal::MenuItem> items;
  uint64_t renumberings = 0;  // Counts the changes after which an index means another item.
  MenuDefProc definition = nullptr;
  EventTarget target{GetApplicationEventTarget()};
};

namespace internal {

// Null for anything but a valid menu.
std::shared_ptr<Menu> LockMenu(MenuRef ref);

OwnedEvent NewMenuEvent(Menu& menu, EventKind kind, uint32_t context);
// Does nothing for a menu that has been disposed of.
void SendMenuEvent(Menu& menu, EventKind kind, uint32_t context);
// Calls the menu's definition, if it has one.
void CallMenuDefinition(Menu& menu, MenuDefMessage message, Rect& menu_rect, Point point,
                        MenuDefData& data);

// Sends a command event for an item of the menu bar, and answers whether a handler took it.
bool SendMenuCommand(MenuChoice choice, EventKind kind, uint32_t context = 0);

}  // namespace internal
}  // namespace platform
