// The events that menus send, and the search for an item by its command or its key.
#include <functional>
#include <unordered_set>

#include "platform/system/TextUtilities.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/MenuBar.h"
#include "platform/windows/EventData.h"

namespace platform {
namespace {

using internal::MenuItem;

// Walks menus and their submenus, each once, after letting it bring its items up to date.
class MenuSearch {
 public:
  using Test = std::function<bool(Menu&, MenuItemIndex)>;

  MenuSearch(uint32_t context, Test is_wanted)
      : context_(context), is_wanted_(std::move(is_wanted)) {}

  // Depth first: an item is tested before its submenu is entered. The shared pointer keeps the
  // menu alive while handlers run. It is marked as visited before its items are walked, so a
  // submenu that leads back to an open menu ends there.
  MenuChoice In(const std::shared_ptr<Menu>& menu) {
    if (!menu || !visited_.insert(menu.get()).second) return {};
    internal::SendMenuEvent(*menu, kEventMenuPopulate, context_);
    // The count is read anew in each round, since populating submenus and the test itself can run
    // handlers that change the items.
    for (MenuItemIndex index = 1; index <= menu->Count(); ++index) {
      // The test comes before MayEnter, so a disabled item is offered too; the test must judge
      // that for itself.
      if (is_wanted_(*menu, index)) return {menu.get(), index};
      if (!MayEnter(*menu, index)) continue;
      if (const MenuChoice found = In(menu->Item(index)->Submenu())) return found;
    }
    return {};
  }

 private:
  // A key does not reach what the mouse could not.
  bool MayEnter(Menu& menu, MenuItemIndex index) const {
    // A search by command also goes below disabled items. The check for null matters there,
    // because the test may have removed the item.
    return context_ & kMenuContextKeyMatching ? menu.IsUsable(index) : menu.Item(index) != nullptr;
  }

  uint32_t context_;
  Test is_wanted_;
  // Kept between calls of In, so MenuEvent, which uses one search for all titles, does not walk a
  // shared submenu again.
  std::unordered_set<MenuRef> visited_;
};

EventModifiers KeysOf(const MenuItem& item) {
  // The Command bit works the other way round from the rest: modifiers without any of these bits
  // mean Command alone, and kMenuShiftModifier alone means Command with Shift.
  return (item.modifiers & kMenuNoCommandModifier ? 0 : kCmdKey) |
         (item.modifiers & kMenuShiftModifier ? kShiftKey : 0) |
         (item.modifiers & kMenuOptionModifier ? kOptionKey : 0) |
         (item.modifiers & kMenuControlModifier ? kControlKey : 0);
}

bool HasKey(const MenuItem& item, const EventRecord& key) {
  // An item that opens a submenu has no key of its own, which is also why its shortcut is not
  // drawn.
  if (item.key == 0 || item.Submenu()) return false;
  const std::string upper = UppercaseText(std::string(1, item.key));
  if (upper != UppercaseText(std::string(1, key.CharCode()))) return false;
  // A character such as '+' cannot be typed without Shift on some keyboards.
  const bool is_letter = upper != LowercaseText(upper);
  // An item with 'Q' does not answer to Shift as an extra key, as a letter can be typed without
  // it. An item with '+' answers with or without Shift.
  return ModifiersAre(key.modifiers, KeysOf(item)) ||
         (!is_letter && ModifiersAre(key.modifiers, KeysOf(item) | kShiftKey));
}

}  // namespace

namespace internal {

OwnedEvent NewMenuEvent(Menu& menu, EventKind kind, uint32_t context) {
  OwnedEvent event = NewEvent(kEventClassMenu, kind);
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeMenuRef, &menu);
  SetEventParameter(event.get(), kEventParamMenuContext, kParamTypeUInt32, context);
  return event;
}

void SendMenuEvent(Menu& menu, EventKind kind, uint32_t context) {
  if (!menu.disposed) SendEventToEventTarget(NewMenuEvent(menu, kind, context).get(), &menu.target);
}

bool SendMenuCommand(MenuChoice choice, EventKind kind, uint32_t context) {
  const MenuItem* item = IsValidMenu(choice.menu) ? choice.menu->Item(choice.item) : nullptr;
  if (!item) return false;
  // The command is copied out before anything is sent, because the item pointer lasts only until
  // the next event.
  const HICommand command{.command_id = item->command,
                          .menu = choice.menu,
                          .menu_item_index = static_cast<uint16_t>(choice.item)};
  const OwnedEvent event = NewEvent(kEventClassCommand, kind);
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeHICommand, command);
  SetEventParameter(event.get(), kEventParamMenuContext, kParamTypeUInt32,
                    context | kMenuContextMenuBar);
  // A handler that fails with another error has still taken the command; only kEventNotHandledErr
  // counts as not taken.
  return SendEventToEventTarget(event.get(), GetUserFocusEventTarget()) != kEventNotHandledErr;
}

}  // namespace internal

MenuChoice GetIndMenuItemWithCommandID(MenuRef menu, OSType command) {
  // Searching for 0 finds the first item that has no command set.
  MenuSearch search(kMenuContextCommandIDSearch, [command](Menu& each, MenuItemIndex index) {
    return each.Item(index)->command == command;
  });
  return search.In(internal::LockMenu(menu));
}

MenuChoice MenuEvent(const EventRecord& key) {
  if (key.what != kKeyDown && key.what != kAutoKey) return {};
  constexpr uint32_t kContext = kMenuContextMenuBar | kMenuContextKeyMatching;
  MenuSearch search(kContext, [&key](Menu& menu, MenuItemIndex index) {
    // The key is compared first, so that handlers are asked for the status of matching items only.
    // They may enable or disable the item, so its usability is read after the event. If it is
    // disabled, the search goes on, and a later item with the same key can win.
    if (!HasKey(*menu.Item(index), key)) return false;
    internal::SendMenuCommand({&menu, index}, kEventCommandUpdateStatus, kContext);
    return menu.IsUsable(index);
  });
  for (const internal::MenuBarTitle& title : internal::GetMenuBarTitles()) {
    for (const std::shared_ptr<Menu>& menu : title.menus) {
      const MenuChoice choice = search.In(menu);
      if (!choice) continue;
      // The title in the bar is highlighted, even when the item was found in a submenu.
      HiliteMenu(title.menus.front()->id);
      // An item without a command sends nothing; the returned choice is all that tells of it.
      if (choice.menu->Item(choice.item)->command != 0) {
        internal::SendMenuCommand(choice, kEventCommandProcess, kContext);
      }
      return choice;
    }
  }
  return {};
}

}  // namespace platform
