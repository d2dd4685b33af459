/*
 * Builds short-lived menus, and edits menu items and popups. A pool owns what NewPooledMenu and
 * NewMenuItem make, so callers hold plain pointers, and the Add functions also put the item in the
 * context menu. ResetMenuPools deletes the pooled items but keeps the menus to hand out again, so
 * earlier item pointers go stale. The same object holds a flat table of the menu bar's commands,
 * which must be built before it is stepped through and read.
 */
#include "controls/helpers/MenuHelpers.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/object/SCLObjectToken.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Global.h"

namespace {

constexpr OSType kPooledMenuID = FourCC("MENU");
constexpr char16_t kSeparatorText[] = u"-";
// Differs from the plain "-", so SetPopupCustomItem can tell its own separator from others.
constexpr char16_t kCustomSeparatorText[] = u"--";
constexpr size_t kCommandTableDepth = 3;

struct CommandRow {
  std::vector<SCLWeakRef<SCLMenu>> menus;  // From the menu bar inwards.
  SCLWeakRef<SCLMenuItem> item;
};

// Menus are kept from one use to the next, and items are not. `menus_in_use` counts the menus
// handed out since the last reset: those before that index are taken, and the rest are free.
struct Pools {
  std::vector<std::unique_ptr<SCLMenu>> menus;
  size_t menus_in_use = 0;
  std::vector<std::unique_ptr<SCLMenuItem>> items;

  std::vector<CommandRow> commands;
  size_t commands_read = 0;
};

// A plain pointer, since menus must not be deleted after the toolbox has gone.
Pools*& MenuPools() {
  return platform::Global<Pools*, platform::kKeptForEver, struct MenuPoolsTag>();
}

Pools& GetPools() {
  if (!MenuPools()) MenuPools() = new Pools;
  return *MenuPools();
}

bool IsPooled(const SCLMenu* menu) {
  const auto& menus = GetPools().menus;
  return std::ranges::find(menus, menu, &std::unique_ptr<SCLMenu>::get) != menus.end();
}

SCLMenuItem* AddCopy(SCLMenuItem& source, SCLMessageHandler* target, OSType command, bool wanted) {
  // Tested first, so a separator is copied whether or not it is enabled.
  if (source.IsSeparator()) return AddMenuSeparator();
  if (!source.IsEnabled() || !wanted) return nullptr;
  return AddMenuItem(source.GetText(), target, command, nullptr, SCLGetObjectToken(&source));
}

// The path is passed by value, so each level adds its own menu without changing its caller's. A
// menu of the menu bar has a path of 1, its submenus 2 and theirs 3. At that last level an item
// with a submenu is left out, with all that lies below it.
void ListCommands(SCLMenu& menu, std::vector<SCLWeakRef<SCLMenu>> path, uint32_t flags) {
  std::vector<CommandRow>& rows = GetPools().commands;
  path.emplace_back(&menu);
  // A row without an item stands for the menu itself.
  if (!(flags & (kMenuTableNoHeaders | kMenuTableItemHeaders))) rows.push_back({path, {}});
  for (SCLMenuItem* item : menu.GetItems()) {
    const CommandRow row = {path, SCLWeakRef<SCLMenuItem>(item)};
    SCLMenu* submenu = item->GetSubmenu();
    if (!submenu) {
      if (!item->IsSeparator() || (flags & kMenuTableSeparators)) rows.push_back(row);
    } else if (path.size() < kCommandTableDepth) {
      if (flags & kMenuTableItemHeaders) rows.push_back(row);
      ListCommands(*submenu, path, flags);
    }
  }
}

}  // namespace

// The MenuPools()

void ResetMenuPools() {
  Pools& all = GetPools();
  for (const std::unique_ptr<SCLMenu>& menu : all.menus) {
    // The menus borrow pooled items, so they must let go of them before `items` is cleared below.
    menu->RemoveAllItems();
    menu->SetID(kPooledMenuID);
    menu->SetEventTarget(nullptr);
    menu->SetUserValue(0);
    platform::SetMenuFont(menu->GetMenuRef(), SCLFont::GetStandardFontID(SCLFont::kLocalized), 0);
  }
  all.items.clear();
  all.menus_in_use = 0;
}

void DisposeMenuPools() { delete std::exchange(MenuPools(), nullptr); }

SCLMenu* NewPooledMenu() {
  Pools& all = GetPools();
  // With three menus in the pool, the first three calls after a reset hand them out again in
  // order, and the fourth makes a new one.
  if (all.menus_in_use == all.menus.size()) all.menus.push_back(SCLNew<SCLMenu>(SCLWString()));
  return all.menus[all.menus_in_use++].get();
}

SCLMenuItem* NewMenuItem(const SCLWString& text, SCLMessageHandler* target, OSType command,
                         SCLMenu* submenu, OSType id) {
  auto item = NewMenuItemEx(text, target, command, /*auto_enable=*/true, id);
  if (submenu) item->SetSubmenu(submenu);
  // The vector holds pointers, so the item itself stays where it is when the pool grows.
  return GetPools().items.emplace_back(std::move(item)).get();
}

SCLMenuItem* NewMenuSeparator() { return NewMenuItem(kSeparatorText, nullptr, kNoMenuCommand); }

SCLMenuItem* AddMenuItem(const SCLWString& text, SCLMessageHandler* target, OSType command,
                         SCLMenu* submenu, OSType id) {
  SCLMenuItem* item = NewMenuItem(text, target, command, submenu, id);
  SCLContextMenuManager::GetInstance().AddBorrowedItem(*item);
  if (submenu) submenu->InsertInMenuBar(SCLMenu::kAsSubmenu);
  return item;
}

SCLMenuItem* AddMenuSeparator() { return AddMenuItem(kSeparatorText, nullptr, kNoMenuCommand); }

SCLMenuItem* CopyMenuItem(SCLMenuItem& source, SCLMessageHandler* target, OSType command) {
  // Only a check mark keeps an enabled item out. One with another mark is copied, but the copy
  // doesn't get the mark.
  return AddCopy(source, target, command, source.GetMark() != platform::kCheckMark);
}

SCLMenuItem* CopyMenuItemWithMark(SCLMenuItem& source, SCLMessageHandler* target, OSType command,
                                  bool copy_mark) {
  SCLMenuItem* copy = AddCopy(source, target, command, copy_mark || !MenuItemHasMark(source));
  if (copy && !copy->IsSeparator()) copy->SetMark(source.GetMark());
  return copy;
}

// Other items

std::unique_ptr<SCLMenuItem> NewMenuItemEx(const SCLWString& text, SCLMessageHandler* target,
                                           OSType command, bool auto_enable, OSType id) {
  auto item = SCLNew<SCLMenuItem>(text);
  item->SetTarget(target);
  item->SetCommand(command);
  item->SetAutoEnable(auto_enable);
  item->SetID(id);
  return item;
}

std::unique_ptr<SCLMenuItem> NewSeparatorItem() {
  auto item = SCLNew<SCLMenuItem>(SCLWString());
  item->MakeSeparator();
  return item;
}

void ReplaceMenuItem(std::unique_ptr<SCLMenuItem>& slot, const SCLWString& text,
                     SCLMessageHandler* target, OSType command) {
  slot = SCLNew<SCLMenuItem>(text);
  slot->SetTarget(target);
  slot->SetCommand(command);
}

bool MenuItemHasMark(const SCLMenuItem& item) { return item.GetMark() != platform::kNoMark; }

void SetMenuItemBullet(SCLMenuItem& item, bool on) {
  item.SetMark(on ? platform::kBulletMark : platform::kNoMark);
}

void SetMenuItemText(SCLObject* object, const SCLWString& text) {
  if (auto* item = SCLCast<SCLMenuItem>(object)) item->SetText(text);
}

void RemoveMenuItems(SCLMenu& menu, int32_t keep_count) {
  while (menu.CountItems() > std::max(keep_count, 0)) {
    // Read before the removal, since the item may be gone after it.
    SCLMenu* submenu = menu.GetItems().GetLast()->GetSubmenu();
    menu.RemoveItemAt(menu.CountItems() - 1);
    if (!submenu) continue;
    // Emptied before it is deleted, so that submenus further down are dealt with in the same way.
    RemoveMenuItems(*submenu, 0);
    if (!IsPooled(submenu)) delete submenu;
  }
}

// The table of commands

void BuildMenuCommandTable(uint32_t flags) {
  GetPools().commands.clear();
  GetPools().commands_read = 0;
  for (SCLMenu* menu : SCLMenuBar::GetMenuBar()->GetMenuList()) ListCommands(*menu, {}, flags);
}

bool NextMenuCommand() {
  Pools& all = GetPools();
  if (all.commands_read == all.commands.size()) return false;
  ++all.commands_read;
  return true;
}

SCLWString GetMenuCommandPath(const SCLWString& separator) {
  const Pools& all = GetPools();
  // `commands_read` is one past the current row, so 0 means that NextMenuCommand has not yet
  // stepped to any.
  if (all.commands_read == 0) return {};
  const CommandRow& row = all.commands[all.commands_read - 1];
  SCLWString path;
  for (const SCLWeakRef<SCLMenu>& menu : row.menus) {
    // Menus and items that have gone since the table was built are left out. With ":" as
    // separator, the item Small of the submenu Size in the menu Text gives "Text:Size:Small", and
    // the row of the submenu itself gives "Text:Size:".
    if (menu) path += menu->GetDisplayTitle() + separator;
  }
  return row.item ? path + row.item->GetText() : path;
}

// Popups

int32_t GetPopupItemCount(const SCLPopup& popup) { return popup.CountItems(); }

SCLWString GetPopupItemText(const SCLPopup& popup, int32_t index) {
  return popup.GetItemText(index < 0 ? popup.GetSelectedIndex() : index);
}

void SetPopupItem(SCLPopup& popup, const SCLWString& text, int32_t index, intptr_t user_value) {
  popup.SetItemText(index, text);
  if (SCLMenuItem* item = popup.GetMenu()->GetItem(index)) item->SetUserValue(user_value);
}

int32_t SetPopupCustomItem(SCLPopup& popup, const SCLWString& text) {
  // On a popup of three plain items the first call appends two, which makes five. The next call
  // finds the separator at index 3 and only replaces the text at index 4.
  if (popup.CountItems() > 1 && popup.GetItemText(popup.CountItems() - 2) != kCustomSeparatorText) {
    popup.AppendItem(SCLWString(kCustomSeparatorText));
    popup.AppendItem(text);
  }
  SetPopupItem(popup, text, popup.CountItems() - 1, 0);
  return popup.CountItems();
}

bool SetPopupSelection(SCLPopup& popup, int32_t index, bool enabled) {
  if (popup.GetSelectedIndex() == index && popup.IsEnabled() == enabled) return false;
  popup.SetSelectedIndex(index);
  popup.SetEnabled(enabled);
  popup.Redraw();
  return true;
}

void SetPopupItemMark(SCLPopup& popup, int32_t index, int16_t mark) {
  SCLMenuItem* item = popup.GetMenu()->GetItem(index);
  if (item) item->SetMark(mark < 0 ? platform::kDashMark : mark);
}
