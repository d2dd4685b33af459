// Menus and their items.
#include "platform/widgets/Menus.h"

#include <algorithm>
#include <unordered_map>

#include "platform/system/Resources.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuBar.h"
#include "platform/widgets/MenuItemLayout.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using internal::LockMenu;
using internal::MenuItem;

// Each key is the address of the menu its value owns, so a MenuRef can be looked up without being
// dereferenced.
struct Registry {
  std::unordered_map<MenuRef, std::shared_ptr<Menu>> menus;
};

auto& LiveMenus() { return Global<Registry, kKeptForEver>().menus; }

// Looks the ref up before reading through it. For a ref that is not live the answer is a
// value-initialized Value, which is where the getters' 0, empty string and null come from.
template <typename Value>
Value GetMenuField(MenuRef ref, Value Menu::*field) {
  return IsValidMenu(ref) ? ref->*field : Value{};
}

// The pointer leads into the menu's own items, so don't keep it across an insertion or deletion.
MenuItem* FindItem(MenuRef menu, MenuItemIndex index) {
  return IsValidMenu(menu) ? menu->Item(index) : nullptr;
}

template <typename Value>
Value GetItemField(MenuRef menu, MenuItemIndex index, Value MenuItem::*field) {
  const MenuItem* item = FindItem(menu, index);
  return item ? item->*field : Value{};
}

// Field and Value are separate so that the argument may differ from the stored type: a string view
// is assigned to the text, and a shared_ptr to the weak submenu reference. A missing item makes
// this a no-op.
template <typename Field, typename Value>
void SetItemField(MenuRef menu, MenuItemIndex index, Field MenuItem::*field, const Value& value) {
  if (MenuItem* item = FindItem(menu, index)) item->*field = value;
}

// Index 0 switches the menu's own flag, and since that concerns its title, the change is reported.
// Other indexes touch just the item's flag, and the title is not reported as changed.
void SetEnabled(MenuRef menu, MenuItemIndex index, bool enabled) {
  if (index != 0) return SetItemField(menu, index, &MenuItem::enabled, enabled);
  if (!IsValidMenu(menu)) return;
  menu->enabled = enabled;
  internal::NoteMenuTitleChanged(menu);
}

std::vector<std::u16string> GetResourceNames(OSType type) {
  std::vector<std::u16string> names;
  // Resource indexes run from 1 to the count. Counting down is fine because the names are sorted
  // afterwards. Resources without a name are skipped, and duplicate names are kept.
  for (int index = Count1Resources(type); index > 0; --index) {
    const std::optional<ResInfo> info = GetResInfo(Get1IndResource(type, index));
    if (info && !info->name.empty()) names.push_back(MacRomanToUTF16(info->name));
  }
  std::ranges::sort(names,
                    [](const auto& a, const auto& b) { return FastUnicodeCompare(a, b) < 0; });
  return names;
}

}  // namespace

// An expired reference is not the only sign of a dead submenu. Someone may still hold the object
// through LockMenu after DisposeMenu, so lock() can succeed and the disposed flag has to be tested
// too.
std::shared_ptr<Menu> MenuItem::Submenu() const {
  std::shared_ptr<Menu> menu = submenu.lock();
  return menu && !menu->disposed ? menu : nullptr;
}

// With three items, index 3 gives items[2], while 0 and 4 give null.
MenuItem* Menu::Item(MenuItemIndex index) {
  return index >= 1 && index <= Count() ? &items[index - 1] : nullptr;
}

// The menu, the item and the submenu, if there is one, must all be enabled. A submenu that has
// been disposed of counts as none, so its item is then judged by its own flag.
bool Menu::IsUsable(MenuItemIndex index) {
  const MenuItem* item = Item(index);
  if (!enabled || !item || !item->enabled || item->IsSeparator()) return false;
  const std::shared_ptr<Menu> submenu = item->Submenu();
  return !submenu || submenu->enabled;
}

// The caller's share keeps the object in memory even if DisposeMenu runs meanwhile. Null and dead
// refs give null.
std::shared_ptr<Menu> internal::LockMenu(MenuRef ref) {
  const auto found = LiveMenus().find(ref);
  return found == LiveMenus().end() ? nullptr : found->second;
}

// ---- Menus ----

MenuRef CreateNewMenu(MenuID id, MenuAttributes attributes) {
  const auto menu = std::make_shared<Menu>();
  menu->id = id;
  menu->attributes = attributes;
  // The registry keeps the lasting reference. When the local one goes, the menu lives on until
  // DisposeMenu erases this entry.
  LiveMenus().emplace(menu.get(), menu);
  return menu.get();
}

// The order matters. The definition hears of the disposal while the menu is still registered and
// has its items, because CallMenuDefinition ignores a menu that LockMenu can't find.
// DeleteAllMenuItems also needs a valid ref, so the erase comes last. Clearing the items leaves
// submenus alive, since items refer to them weakly.
void DisposeMenu(MenuRef menu) {
  if (!IsValidMenu(menu)) return;
  Rect no_rect;
  MenuDefData no_data;
  internal::CallMenuDefinition(*menu, MenuDefMessage::kDispose, no_rect, {}, no_data);
  DeleteMenu(menu);
  DeleteAllMenuItems(menu);
  // Tells holders of a remaining share, and MenuItem::Submenu, that the menu is gone although its
  // memory may not be.
  menu->disposed = true;
  LiveMenus().erase(menu);
}

// Compares addresses without reading the menu. Null is never a key, so it needs no test of its
// own.
bool IsValidMenu(MenuRef menu) { return LiveMenus().contains(menu); }

MenuID GetMenuID(MenuRef menu) { return GetMenuField(menu, &Menu::id); }

void SetMenuTitle(MenuRef menu, std::u16string_view title) {
  if (!IsValidMenu(menu)) return;
  menu->title = title;
  internal::NoteMenuTitleChanged(menu);
}

std::u16string GetMenuTitle(MenuRef menu) { return GetMenuField(menu, &Menu::title); }

MenuAttributes GetMenuAttributes(MenuRef menu) { return GetMenuField(menu, &Menu::attributes); }

// Bits are cleared before others are set, so a bit in both masks ends up set: with attributes 1,
// set 1 and clear 1 the result is (1 & ~1) | 1 = 1.
void ChangeMenuAttributes(MenuRef menu, MenuAttributes set, MenuAttributes clear) {
  if (IsValidMenu(menu)) menu->attributes = (menu->attributes & ~clear) | set;
}

void SetMenuFont(MenuRef menu, int16_t family, int16_t size) {
  if (IsValidMenu(menu)) menu->font = {.family = family, .size = size};
}

void SetMenuWidth(MenuRef menu, int width) {
  if (IsValidMenu(menu)) menu->least_width = width;
}

// Drops the width given to SetMenuWidth, then stores a fresh measurement for GetMenuWidth.
// Inserting or deleting items later does not refresh that number, so call this again after such
// changes.
void CalcMenuSize(MenuRef menu) {
  if (!IsValidMenu(menu)) return;
  menu->least_width = 0;
  menu->measured_width = internal::MenuItemLayout(*menu).MeasureMenuWidth();
}

int GetMenuWidth(MenuRef menu) { return GetMenuField(menu, &Menu::measured_width); }

void SetMenuDefinition(MenuRef menu, MenuDefProc definition) {
  if (IsValidMenu(menu)) menu->definition = definition;
}

MenuDefProc GetMenuDefinition(MenuRef menu) { return GetMenuField(menu, &Menu::definition); }

void internal::CallMenuDefinition(Menu& menu, MenuDefMessage message, Rect& menu_rect, Point point,
                                  MenuDefData& data) {
  // The definition may dispose of the menu meanwhile.
  const std::shared_ptr<Menu> held = LockMenu(&menu);
  // An unregistered menu or one without a definition is passed over silently, and menu_rect and
  // data keep what the caller put in them.
  if (held && held->definition) held->definition(message, held.get(), menu_rect, point, data);
}

// The target is a part of the menu, so the pointer must not be used once the menu is disposed of.
EventTargetRef GetMenuEventTarget(MenuRef menu) {
  return IsValidMenu(menu) ? &menu->target : nullptr;
}

// ---- Items ----

MenuItemIndex CountMenuItems(MenuRef menu) { return IsValidMenu(menu) ? menu->Count() : 0; }

MenuItemIndex AppendMenuItem(MenuRef menu, std::u16string_view text) {
  return InsertMenuItem(menu, text, CountMenuItems(menu));
}

MenuItemIndex InsertMenuItem(MenuRef menu, std::u16string_view text, MenuItemIndex after) {
  if (!IsValidMenu(menu)) return 0;
  // With three items, 9 becomes 3 and the new item is number 4; -2 becomes 0 and the new item is
  // number 1. Without the clamp the iterator below could leave the container.
  after = std::clamp(after, 0, menu->Count());
  menu->items.emplace(menu->items.begin() + after)->text = text;
  // Counts the changes that can shift item numbers. Code that adds or removes items in another way
  // must bump it as well.
  ++menu->renumberings;
  return after + 1;
}

// Resource names arrive sorted; font families are appended in the order GetFontFamilyNames gives
// them. Existing items stay in front.
void AppendResMenu(MenuRef menu, OSType type) {
  const auto names = type == kFontResourceType ? GetFontFamilyNames() : GetResourceNames(type);
  for (const std::u16string& name : names) AppendMenuItem(menu, name);
}

void DeleteMenuItem(MenuRef menu, MenuItemIndex item) {
  // Doubles as the range check: item 0 and numbers past the end stop here, so item - 1 below is a
  // valid offset.
  if (!FindItem(menu, item)) return;
  menu->items.erase(menu->items.begin() + (item - 1));
  ++menu->renumberings;
}

void DeleteAllMenuItems(MenuRef menu) {
  if (!IsValidMenu(menu)) return;
  menu->items.clear();
  ++menu->renumberings;
}

void SetMenuItemText(MenuRef menu, MenuItemIndex item, std::u16string_view text) {
  SetItemField(menu, item, &MenuItem::text, text);
}

std::u16string GetMenuItemText(MenuRef menu, MenuItemIndex item) {
  return GetItemField(menu, item, &MenuItem::text);
}

void EnableMenuItem(MenuRef menu, MenuItemIndex item) { SetEnabled(menu, item, true); }
void DisableMenuItem(MenuRef menu, MenuItemIndex item) { SetEnabled(menu, item, false); }

// Reports the item's own flag alone. An enabled item in a disabled menu still answers true here,
// unlike Menu::IsUsable.
bool IsMenuItemEnabled(MenuRef menu, MenuItemIndex item) {
  return item == 0 ? GetMenuField(menu, &Menu::enabled)
                   : GetItemField(menu, item, &MenuItem::enabled);
}

void SetItemMark(MenuRef menu, MenuItemIndex item, int16_t mark) {
  SetItemField(menu, item, &MenuItem::mark, mark);
}

int16_t GetItemMark(MenuRef menu, MenuItemIndex item) {
  return GetItemField(menu, item, &MenuItem::mark);
}

void SetItemStyle(MenuRef menu, MenuItemIndex item, uint8_t face) {
  SetItemField(menu, item, &MenuItem::face, face);
}

void SetMenuItemIndent(MenuRef menu, MenuItemIndex item, int32_t level) {
  SetItemField(menu, item, &MenuItem::indent, level);
}

void SetItemCmd(MenuRef menu, MenuItemIndex item, char key) {
  SetItemField(menu, item, &MenuItem::key, key);
}

void SetMenuItemModifiers(MenuRef menu, MenuItemIndex item, uint8_t modifiers) {
  SetItemField(menu, item, &MenuItem::modifiers, modifiers);
}

void SetMenuItemIconHandle(MenuRef menu, MenuItemIndex item, const MenuItemIcon& icon) {
  SetItemField(menu, item, &MenuItem::icon, icon);
}

// LockMenu turns null or a dead ref into an empty pointer, so passing either removes the item's
// present submenu. The item keeps a weak reference and doesn't prolong the submenu's life.
void SetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item, MenuRef submenu) {
  SetItemField(menu, item, &MenuItem::submenu, LockMenu(submenu));
}

// The answer is a plain ref that keeps nothing alive. It is null for a missing item, for no
// submenu and for one disposed of.
MenuRef GetMenuItemHierarchicalMenu(MenuRef menu, MenuItemIndex item) {
  const MenuItem* found = FindItem(menu, item);
  return found ? found->Submenu().get() : nullptr;
}

// As in ChangeMenuAttributes, a bit in both masks ends up set.
void ChangeMenuItemAttributes(MenuRef menu, MenuItemIndex item, MenuItemAttributes set,
                              MenuItemAttributes clear) {
  if (MenuItem* found = FindItem(menu, item))
    found->attributes = (found->attributes & ~clear) | set;
}

void SetMenuItemCommandID(MenuRef menu, MenuItemIndex item, OSType command) {
  SetItemField(menu, item, &MenuItem::command, command);
}

}  // namespace platform
