// What all menus share: their list, their ids and the shared menus.
#include <array>
#include <bitset>

#include "controls/menus/SCLMenu.h"
#include "platform/system/Global.h"
#include "platform/system/SystemLog.h"

namespace {

// The weak reference makes a shared menu that was deleted elsewhere look like one not yet made.
// The flag tells DisposeSharedMenus which menus are its to delete.
struct SharedMenu {
  SCLWeakRef<SCLMenu> menu;
  bool made_on_first_use = false;
};

// The kinds index the array of shared menus, so kWebColor has to stay the highest of them.
constexpr size_t kKindCount = static_cast<size_t>(SCLMenuKind::kWebColor) + 1;

struct Registry {
  SCLListOf<SCLMenu> menus;
  // One bit for each id below kUnregisteredID, which itself has none.
  std::bitset<SCLMenu::kUnregisteredID> used_ids;
  // A count, not a flag, so that scopes can nest.
  int unregistered_scopes = 0;
  std::array<SharedMenu, kKindCount> shared;
};

Registry& TheRegistry() { return platform::Global<Registry>(); }

SharedMenu& SharedOf(SCLMenuKind kind) { return TheRegistry().shared[static_cast<size_t>(kind)]; }

// Gives up ownership: the menu then lives until DisposeSharedMenus or someone else deletes it.
SCLMenu* Share(SCLMenuKind kind, std::unique_ptr<SCLMenu> menu) {
  SharedOf(kind) = {menu.get(), true};
  return menu.release();
}

SCLMenu* GetSharedMenu(SCLMenuKind kind, std::string_view class_name) {
  if (SCLMenu* menu = SharedOf(kind).menu.get()) return menu;
  // The menu is entered before its Init runs, so a request for the same kind during Init finds it
  // and does not make a second.
  SCLMenu* menu = Share(kind, SCLCast<SCLMenu>(SCLClassInfo::CreateObject(class_name)));
  if (menu) menu->Init();
  // A class without an Init of its own still needs its menu.
  if (menu && !menu->GetMenuRef()) menu->InitWithTitle({});
  return menu;
}

}  // namespace

SCLMenu::UnregisteredScope::UnregisteredScope() { ++TheRegistry().unregistered_scopes; }
SCLMenu::UnregisteredScope::~UnregisteredScope() { --TheRegistry().unregistered_scopes; }

platform::MenuID SCLMenu::AllocateMenuID() {
  Registry& registry = TheRegistry();
  if (registry.unregistered_scopes > 0) return kUnregisteredID;
  for (platform::MenuID id = 1; id < kUnregisteredID; ++id) {
    // Takes the lowest free id: with 1 and 3 in use it is 2. Asking the toolbox as well skips ids
    // of menus that were not numbered here.
    if (registry.used_ids[id] || platform::GetMenuHandle(id)) continue;
    registry.used_ids[id] = true;
    return id;
  }
  platform::DebugStr("Menus Exhausted!");
  return kUnregisteredID;
}

void SCLMenu::CreateMenuRef() {
  // Gives back the old id and list entry first, so a menu is not listed twice. The event handlers
  // go too and have to be installed anew.
  DisposeMenuRef();
  TheRegistry().menus.Add(this);
  menu_id_ = AllocateMenuID();
  menu_ref_.reset(platform::CreateNewMenu(menu_id_));
  platform::SetMenuTitle(GetMenuRef(), title_);
}

void SCLMenu::DisposeMenuRef() {
  if (!menu_ref_) return;
  // kUnregisteredID lies outside the bitset and may be shared by several menus, so there is
  // nothing to give back.
  if (menu_id_ < kUnregisteredID) TheRegistry().used_ids[menu_id_] = false;
  TheRegistry().menus.Remove(this);
  // The handlers are removed while the toolbox menu they are attached to still exists.
  platform::RemoveEventHandler(std::exchange(event_handler_, nullptr));
  platform::RemoveEventHandler(std::exchange(draw_handler_, nullptr));
  menu_ref_.reset();
}

const SCLListOf<SCLMenu>& SCLMenu::GetMenuList() { return TheRegistry().menus; }

// Unregistered menus share one id, so for that id this gives the first in the list.
SCLMenu* SCLMenu::FindMenuByID(platform::MenuID id) {
  for (SCLMenu* menu : GetMenuList()) {
    if (menu->menu_id_ == id) return menu;
  }
  return nullptr;
}

SCLMenu* SCLMenu::FindMenuByMenuRef(platform::MenuRef ref) {
  for (SCLMenu* menu : GetMenuList()) {
    if (menu->GetMenuRef() == ref) return menu;
  }
  return nullptr;
}

SCLMenuItem* SCLMenu::FindItem(platform::MenuChoice choice) {
  const SCLMenu* menu = FindMenuByMenuRef(choice.menu);
  return menu ? menu->GetItem(choice.item - 1) : nullptr;
}

SCLMenu* SCLMenu::GetAppleMenu() {
  if (SCLMenu* menu = SharedOf(SCLMenuKind::kApplication).menu.get()) return menu;
  auto menu = SCLNew<SCLMenu>(platform::kApplicationMenuTitle);
  menu->SetKind(SCLMenuKind::kApplication);
  return Share(SCLMenuKind::kApplication, std::move(menu));
}

SCLMenu* SCLMenu::GetWindowMenu() { return GetSharedMenu(SCLMenuKind::kWindow, "SCLWindowMenu"); }
SCLMenu* SCLMenu::GetFontMenu() { return GetSharedMenu(SCLMenuKind::kFont, "SCLFontMenu"); }

SCLMenu* SCLMenu::GetWebColorMenu() {
  return GetSharedMenu(SCLMenuKind::kWebColor, "SCLWebColorMenu");
}

bool SCLMenu::HasWindowMenu() { return static_cast<bool>(SharedOf(SCLMenuKind::kWindow).menu); }
bool SCLMenu::HasFontMenu() { return static_cast<bool>(SharedOf(SCLMenuKind::kFont).menu); }

void SCLMenu::UpdateWindowMenu() {
  // The test keeps an update from creating the menu just to rebuild it.
  if (HasWindowMenu()) GetWindowMenu()->Rebuild();
}

void SCLMenu::BecomeSharedMenu() {
  if (kind_ <= SCLMenuKind::kOrdinary || kind_ > SCLMenuKind::kWebColor) return;
  // The first menu of a kind keeps the place. The false says that it has another owner, so
  // DisposeSharedMenus leaves it alone.
  if (!SharedOf(kind_).menu) SharedOf(kind_) = {this, false};
}

void SCLMenu::DisposeSharedMenus() {
  for (SharedMenu& shared : TheRegistry().shared) {
    // The flag stays set, but the weak reference is null after the deletion, so a second call
    // deletes nothing.
    if (shared.made_on_first_use) delete shared.menu.get();
  }
}
