// Building menus on the fly, and shortcuts for menu items and popups.
//
// A pooled menu or item belongs to its pool, and is good until the next ResetMenuPools:
//
//   SCLMenu* orders = NewPooledMenu();
//   orders->AddBorrowedItem(*NewMenuItem(u"Name", this, kCommandSortByName));
//   AddMenuItem(u"Sort By", nullptr, kNoMenuCommand, orders);
#pragma once

#include <cstdint>
#include <memory>

#include "controls/menus/SCLMenu.h"

class SCLPopup;

inline constexpr OSType kNoMenuCommand = 0xFFFFFFFF;

// The pools

// Empties the pooled menus for their next use, and deletes the pooled items.
void ResetMenuPools();
// Part of the library's end.
void DisposeMenuPools();

SCLMenu* NewPooledMenu();
SCLMenuItem* NewMenuItem(const SCLWString& text, SCLMessageHandler* target, OSType command,
                         SCLMenu* submenu = nullptr, OSType id = 0);
SCLMenuItem* NewMenuSeparator();

// These append a pooled item to the context menu.
SCLMenuItem* AddMenuItem(const SCLWString& text, SCLMessageHandler* target, OSType command,
                         SCLMenu* submenu = nullptr, OSType id = 0);
SCLMenuItem* AddMenuSeparator();
// A copy's id is the token of its source. Both answer null for a disabled source; the first also
// for a ticked one, and the second for one with any mark that is not to be copied.
SCLMenuItem* CopyMenuItem(SCLMenuItem& source, SCLMessageHandler* target, OSType command);
SCLMenuItem* CopyMenuItemWithMark(SCLMenuItem& source, SCLMessageHandler* target, OSType command,
                                  bool copy_mark);

// Other items

std::unique_ptr<SCLMenuItem> NewMenuItemEx(const SCLWString& text, SCLMessageHandler* target,
                                           OSType command, bool auto_enable, OSType id = 0);
std::unique_ptr<SCLMenuItem> NewSeparatorItem();
void ReplaceMenuItem(std::unique_ptr<SCLMenuItem>& slot, const SCLWString& text,
                     SCLMessageHandler* target, OSType command);

bool MenuItemHasMark(const SCLMenuItem& item);
void SetMenuItemBullet(SCLMenuItem& item, bool on);
// For a message's sender, which may be anything.
void SetMenuItemText(SCLObject* object, const SCLWString& text);

// Deletes all but the first items, and their submenus, which must have no other owner than a pool.
// What is pooled is only taken out.
void RemoveMenuItems(SCLMenu& menu, int32_t keep_count);

// A flat table of the menu bar's commands, three levels deep

// Each menu has a row of its own unless one of the last two flags is set.
inline constexpr uint32_t kMenuTableSeparators = 1;
inline constexpr uint32_t kMenuTableNoHeaders = 2;
inline constexpr uint32_t kMenuTableItemHeaders = 4;  // The items that have submenus are listed.

void BuildMenuCommandTable(uint32_t flags);
// Steps to the first or the next row. False when there is none.
bool NextMenuCommand();
// The titles of that row's menus, each followed by the separator, and then its item's text.
SCLWString GetMenuCommandPath(const SCLWString& separator);

// Popups. Indexes count from 0.

int32_t GetPopupItemCount(const SCLPopup& popup);
// A negative index stands for the selected item.
SCLWString GetPopupItemText(const SCLPopup& popup, int32_t index);
void SetPopupItem(SCLPopup& popup, const SCLWString& text, int32_t index, intptr_t user_value);
// Keeps the text as the last item, below a separator. Answers the number of items.
int32_t SetPopupCustomItem(SCLPopup& popup, const SCLWString& text);
// Redraws, and answers true, if that changes anything.
bool SetPopupSelection(SCLPopup& popup, int32_t index, bool enabled);
// A negative mark stands for a dash.
void SetPopupItemMark(SCLPopup& popup, int32_t index, int16_t mark);
