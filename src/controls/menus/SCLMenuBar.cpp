/*
 * Keeps an ordered list of borrowed menus and mirrors it in the toolbox's menu bar. Each bar
 * registers itself when constructed and leaves the registry in Finalize; through the registry,
 * Forget reaches all live bars when a menu goes away. GetMenuBar prefers the bar read last and
 * falls back on one of its own making. A user's choice enters at HandleMenuSelection, which passes
 * it to the font menu or to the chosen menu's item.
 */
#include "controls/menus/SCLMenuBar.h"

#include <algorithm>
#include <vector>

#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "platform/system/Global.h"

namespace {

// Counts from 0.
constexpr int32_t kPreferencesMenuPosition = 2;

struct Bars {
  // Plain pointers, so Finalize must erase its bar; the two weak references clear themselves.
  std::vector<SCLMenuBar*> live;
  SCLWeakRef<SCLMenuBar> current;
  SCLWeakRef<SCLMenuBar> made_on_first_use;
};

Bars& TheBars() { return platform::Global<Bars>(); }

void RemoveQuitItem(SCLMenu& menu) {
  const SCLMenuItem* last = menu.GetItems().GetLast();
  if (!last || last->GetCommand() != kCommandQuit) return;
  menu.RemoveItemAt(menu.CountItems() - 1);
  last = menu.GetItems().GetLast();
  // Removes the separator that stood above Quit, which would otherwise end the menu.
  if (last && last->IsSeparator()) menu.RemoveItemAt(menu.CountItems() - 1);
}

// Both markers move too. Without the second, the block reaches to the end.
void MovePreferences(SCLMenu& from, SCLMenu& to) {
  const int32_t start = from.IndexOfItem(from.FindItemByID(kPreferencesBeginID));
  // The index stays put because each move takes the item out of the menu and the next one slides
  // into its place: a block at 4 to 6 is read three times at 4. Without a first marker GetItem
  // finds nothing and the loop does not run. The two menus must differ, or the items would only
  // circle to the end.
  while (SCLMenuItem* item = from.GetItem(start)) {
    to.AddBorrowedItem(*item);
    if (item->GetID() == kPreferencesEndID) return;
  }
}

}  // namespace

SCL_DEFINE_CLASS(SCLMenuBar);

SCLMenuBar::SCLMenuBar() { TheBars().live.push_back(this); }

SCLMenuBar* SCLMenuBar::GetMenuBar() {
  Bars& bars = TheBars();
  if (!bars.current) {
    if (!bars.made_on_first_use) bars.made_on_first_use = SCLNew<SCLMenuBar>().release();
    bars.current = bars.made_on_first_use;
  }
  return bars.current.get();
}

void SCLMenuBar::Forget(SCLMenu& menu) {
  // A bar that does not list the menu is left unchanged.
  for (SCLMenuBar* bar : TheBars().live) bar->RemoveMenu(&menu);
}

void SCLMenuBar::Dispose() { delete TheBars().made_on_first_use.get(); }

void SCLMenuBar::Finalize() {
  for (SCLMenu* menu : menus_) menu->RemoveFromMenuBar();
  menus_.RemoveAll();
  std::erase(TheBars().live, this);
  Inherited::Finalize();
}

void SCLMenuBar::InsertMenu(SCLMenu* menu, int32_t position) {
  if (!menu || menus_.HasItem(menu)) return;
  position = std::clamp(position, 0, CountMenus());
  menus_.Insert(menu, position);
  if (menu->GetID() == kHelpMenuID) return;
  // Looks for the nearest later menu that the toolbox really shows, since a listed one, such as
  // the help menu, may be absent from its bar.
  for (int32_t later = position + 1; later < CountMenus(); ++later) {
    const SCLMenu& next = *GetMenuAt(later);
    if (platform::IsMenuInMenuBar(next.GetMenuRef())) {
      // InsertInMenuBar adds the one again: to stand before id 130, it is passed 129.
      return menu->InsertInMenuBar(static_cast<int16_t>(next.GetMenuID() - 1));
    }
  }
  menu->InsertInMenuBar(SCLMenu::kAtEndOfBar);
}

void SCLMenuBar::RemoveMenuAt(int32_t position) {
  SCLMenu* menu = menus_.RemoveAt(position);
  if (menu && menu->GetID() != kHelpMenuID) menu->RemoveFromMenuBar();
}

void SCLMenuBar::Draw() { platform::DrawMenuBar(); }

bool SCLMenuBar::HandleMenuSelection(platform::MenuChoice choice) {
  SCLMenu* menu = SCLMenu::FindMenuByMenuRef(choice.menu);
  if (!menu) return false;
  // Asked first, because the font menu handles choices in its submenus itself. It takes the
  // toolbox's number, counting from 1, whereas ExecuteItem counts from 0.
  if (SCLMenu::HasFontMenu() && SCLMenu::GetFontMenu()->OwnsMenuID(menu->GetMenuID())) {
    return SCLMenu::GetFontMenu()->HandleChoice(menu->GetMenuID(), choice.item);
  }
  return menu->ExecuteItem(choice.item - 1);
}

void SCLMenuBar::CheckAutoEnable() {
  SCLDebugPrintf(
      "SCLMenuBar::CheckAutoEnable() should not be called. Please check menus individually.");
  for (SCLMenu* menu : menus_) menu->UpdateItemStates();
}

void SCLMenuBar::AdaptToApplicationMenu() {
  SCLMenu& application_menu = *SCLMenu::GetAppleMenu();
  // The application menu may itself be listed first; the menu with the Quit item is then at
  // position 1.
  if (SCLMenu* first = GetMenuAt(GetMenuAt(0) == &application_menu ? 1 : 0)) RemoveQuitItem(*first);

  SCLMenu* third = GetMenuAt(kPreferencesMenuPosition);
  if (third && third != &application_menu) MovePreferences(*third, application_menu);
  // The items that have moved must stay within the user's reach.
  if (application_menu.CountItems() > 0) application_menu.InsertInMenuBar(SCLMenu::kAtEndOfBar);

  const platform::MenuChoice preferences = platform::GetIndMenuItemWithCommandID(
      application_menu.GetMenuRef(), platform::kHICommandPreferences);
  if (SCLMenuItem* item = SCLMenu::FindItem(preferences)) {
    // An item of ours has to leave through its menu, which keeps list and toolbox in step. One
    // that only the toolbox knows is deleted there directly.
    item->GetMenu()->RemoveItem(item);
  } else {
    platform::DeleteMenuItem(preferences.menu, preferences.item);
  }
}

void SCLMenuBar::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(&menus_);
}

void SCLMenuBar::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  stream.ReadList(menus_);
  TheBars().current = this;
}

void SCLMenuBar::AfterRead() {
  Inherited::AfterRead();
  // Appending in list order reproduces the stored order.
  for (SCLMenu* menu : menus_) menu->InsertInMenuBar(SCLMenu::kAtEndOfBar);
}
