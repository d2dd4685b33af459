// Menus: their items, the menu bar, and pop-up and contextual menus.
//
// Items count from 1. Every call is harmless for null, for a menu that has been disposed of and for
// an item that does not exist. The events of menus are in MenuEvents.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Types.h"
#include "platform/draw/Icons.h"
#include "platform/draw/Images.h"
#include "platform/windows/Events.h"

namespace platform {

using MenuID = int16_t;  // Several menus may share one.
using MenuItemIndex = int32_t;

// An item of a menu, or none.
struct MenuChoice {
  MenuRef menu = nullptr;
  MenuItemIndex item = 0;

  explicit operator bool() const { return menu != nullptr; }
  friend bool operator==(const MenuChoice&, const MenuChoice&) = default;
};

// ---- Menus ----

using MenuAttributes = uint32_t;
inline constexpr MenuAttributes kMenuAttrExcludesMarkColumn = 1;

[[nodiscard]] MenuRef CreateNewMenu(MenuID id, MenuAttributes attributes = 0);
// Also takes it out of the menu bar, and closes it if it is open. Its submenus stay.
void DisposeMenu(MenuRef menu);
bool IsValidMenu(MenuRef menu);

struct MenuDisposer {
  void operator()(MenuRef menu) const { DisposeMenu(menu); }
};
using OwnedMenu = std::unique_ptr<Menu, MenuDisposer>;

MenuID GetMenuID(MenuRef menu);
void SetMenuTitle(MenuRef menu, std::u16string_view title);
std::u16string GetMenuTitle(MenuRef menu);
MenuAttributes GetMenuAttributes(MenuRef menu);
void ChangeMenuAttributes(MenuRef menu, MenuAttributes set, MenuAttributes clear);
// Size 0 is the usual size.
void SetMenuFont(MenuRef menu, int16_t family, int16_t size);

// A menu is as wide as its items need, or as SetMenuWidth says if that is more. CalcMenuSize takes
// that width back.
void SetMenuWidth(MenuRef menu, int width);
void CalcMenuSize(MenuRef menu);
// What the last CalcMenuSize found; 0 before it.
int GetMenuWidth(MenuRef menu);

// Its parent is the application's target.
EventTargetRef GetMenuEventTarget(MenuRef menu);

// ---- Items ----
// The texts "-" and "--" make a separator. No other text has a special meaning.

MenuItemIndex CountMenuItems(MenuRef menu);
// Both answer the new item. After 0 comes the top, and after too large a number the end.
MenuItemIndex AppendMenuItem(MenuRef menu, std::u16string_view text);
MenuItemIndex InsertMenuItem(MenuRef menu, std::u16string_view text, MenuItemIndex after);
// Appends the names of the resources of a type, in alphabetical order. Fonts are the installed
// families.
inline constexpr OSType kFontResourceType = FourCC("FONT");
void AppendResMenu(MenuRef menu, OSType type);
void DeleteMenuItem(MenuRef menu, MenuItemIndex item);
void DeleteAllMenuItems(MenuRef menu);

void SetMenuItemText(MenuRef menu, MenuItemIndex item, std::u16string_view text);
std::u16string GetMenuItemText(MenuRef menu, MenuItemIndex item);

// Item 0 stands for the menu as a whole.
void EnableMenuItem(MenuRef menu, MenuItemIndex item);
void DisableMenuItem(MenuRef menu, MenuItemIndex item);
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);

// A mark is one of these, or any other Mac Roman character.
inline constexpr int16_t kNoMark = 0;
inline constexpr int16_t kCheckMark = 18;
inline constexpr int16_t kDashMark = '-';
inline constexpr int16_t kBulletMark = 165;
void SetItemMark(MenuRef menu, MenuItemIndex item, int16_t mark);
int16_t GetItemMark(MenuRef menu, MenuItemIndex item);

// The face of the text, as in Fonts.h.
void SetItemStyle(MenuRef menu, MenuItemIndex item, uint8_t face);
void SetMenuItemIndent(MenuRef menu, MenuItemIndex item, int32_t level);

// The Mac Roman character that chooses the item together with Command and the modifiers; 0 for
// none.
void SetItemCmd(MenuRef menu, MenuItemIndex item, char key);
inline constexpr uint8_t kMenuNoModifiers = 0;
inline constexpr uint8_t kMenuShiftModifier = 1;
inline constexpr uint8_t kMenuOptionModifier = 2;
inline constexpr uint8_t kMenuControlModifier = 4;
inline constexpr uint8_t kMenuNoCommandModifier = 8;
void SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers);

// The item borrows its icon: keep it alive, or replace it, before the menu is drawn again.
using MenuItemIcon = std::variant<std::monostate, CIconHandle, IconRef, CGImageRef>;
void SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, const MenuItemIcon& icon);

// The item borrows its submenu, and forgets one that is disposed of. Null for none.
void SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef submenu);
MenuRef GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item);

using MenuItemAttributes = uint32_t;
// The item's content is drawn through an event. The place of its icon is left to the handler.
inline constexpr MenuItemAttributes kMenuItemAttrCustomDraw = 2048;
void ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes set,
                              MenuItemAttributes clear);

// What the item's command events carry; 0 at first.
void SetMenuItemCommandID(MenuRef menu, MenuItemIndex item, OSType command);
// The first item with the command, in the menu or its submenus.
MenuChoice GetIndMenuItemWithCommandID(MenuRef menu, OSType command);

// ---- The menu bar ----
// It starts with the application menu, which bears the program's name and ends in Quit. The items
// of an inserted menu with this title are shown in there.
inline constexpr std::u16string_view kApplicationMenuTitle = u"\x14";

// Puts a menu in the menu list: in the bar before the menu with that id, else at the end; or with
// kInsertHierarchicalMenu outside the bar. A menu that is in the list stays where it is.
inline constexpr MenuID kInsertAtEnd = 0;
inline constexpr MenuID kInsertHierarchicalMenu = -1;
void InsertMenu(MenuRef menu, MenuID before);
void DeleteMenu(MenuRef menu);
// The first menu in the list with that id, or null.
MenuRef GetMenuHandle(MenuID id);
bool IsMenuInMenuBar(MenuRef menu);

// Shows the bar, unless no menu is in it. From then on it follows its menus, until the last goes.
void DrawMenuBar();
// Highlights the title of that menu; 0 for none.
void HiliteMenu(MenuID id);

// Follows a click in the menu bar; F10 does the same from the keyboard. Each item gets an
// update-status event before it is shown, and the chosen one a process-command event. The answer is
// the choice if no handler took that. Call HiliteMenu(0) afterwards.
MenuChoice MenuSelect(Point start);

// The item of the menu bar that a key press chooses, if it is enabled after its update-status
// event. One with a command id has been sent as a process-command event. Call HiliteMenu(0)
// afterwards.
MenuChoice MenuEvent(const EventRecord& key);

// ---- Menu definitions ----
// A menu may lay out, draw and hit-test its items itself, as a grid of swatches for instance. The
// menu loop calls its definition with these messages, in global coordinates; while it draws, the
// current port is the open menu's, with its origin set so that global coordinates fit. A menu with
// a definition has no submenus and does not scroll.

enum class MenuDefMessage : int16_t {
  kDraw = 0,        // Draw the whole menu in `menu_rect`.
  kSize = 2,        // Set `menu_rect` to the menu's size, from (0, 0).
  kPopUp = 3,       // The menu opens at `point`; `menu_rect` holds the size there. Move it at will.
  kDispose = 9,     // The menu is being disposed of.
  kFindItem = 10,   // Fill in data.tracking for the mouse at `point`.
  kHiliteItem = 11  // Redraw data.hilite's previous item plain and its new one highlighted.
};

struct MenuTrackingData {
  MenuItemIndex item_selected = 0;  // 0 for none.
  MenuItemIndex item_under_mouse = 0;
  Rect item_rect;
};

struct HiliteMenuItemData {
  MenuItemIndex previous_item = 0;  // 0 for none.
  MenuItemIndex new_item = 0;
};

struct MenuDefData {
  // kPopUp: the item that PopUpMenuSelect was asked to put at the point, else 0. The definition
  // may answer the item that it has put there instead.
  MenuItemIndex item = 0;
  MenuTrackingData tracking;
  HiliteMenuItemData hilite;
};

using MenuDefProc = void (*)(MenuDefMessage message, MenuRef menu, Rect& menu_rect, Point point,
                             MenuDefData& data);

// Null gives the menu back its usual look.
void SetMenuDefinition(MenuRef menu, MenuDefProc definition);
MenuDefProc GetMenuDefinition(MenuRef menu);

// Draws into the menu's window while it is open, as its definition does, and answers whether it
// was open. `draw` gets the menu's rectangle.
bool DrawInOpenMenu(MenuRef menu, const std::function<void(const Rect& menu_rect)>& draw);

// ---- Pop-up menus ----
// Neither the menu nor its submenus need be in the menu list. The items are shown as they are, and
// no command event is sent. The answer may lie in a submenu; it is empty when the user dismisses
// the menu, and at once for a menu without items.

// Puts the top left corner of `item` at a global point, as far as the screen allows; with item 0,
// that of the menu.
MenuChoice PopUpMenuSelect(MenuRef menu, int top, int left, MenuItemIndex item);
// Opens beside a global point, on whichever side has room.
MenuChoice ContextualMenuSelect(MenuRef menu, Point where);
// How many contextual menus have opened so far. A menu between two clicks ends their run, so the
// second of them is a first click again, however soon it comes.
uint32_t CountContextualMenus();

}  // namespace platform
