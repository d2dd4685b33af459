/*
 * Shows a menu at a point of the screen and executes the item chosen from it. AddItem and PopUp
 * work on the instance's own menu if it has one, else on a shared menu behind a process-wide
 * pointer; AddItem creates that on demand, while PopUp answers kNoChoice if there is none.
 */
#include "controls/menus/SCLPopupAnywhere.h"

#include <utility>

#include "controls/menus/SCLMenu.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Global.h"

namespace {

// A plain pointer, since an instance may be deleted after the static destructors have run.
SCLMenu*& SharedMenu() {
  return platform::Global<SCLMenu*, platform::kKeptForEver, struct SharedMenuTag>();
}

// The one that every instance without a menu of its own adds to.
SCLMenu& SharedPopupMenu() {
  if (!SharedMenu()) {
    // Released into the plain pointer, so DeleteSharedMenu is what frees it.
    SharedMenu() = SCLNew<SCLMenu>(SCLWString()).release();
    SharedMenu()->SetOptionFlag(false);
  }
  return *SharedMenu();
}

void DeleteSharedMenu() {
  // The pointer is cleared at once, so a later AddItem starts a new menu. The old one goes at the
  // end of the function, after the loop over its items.
  const std::unique_ptr<SCLMenu> menu(std::exchange(SharedMenu(), nullptr));
  if (!menu) return;
  // Items only borrow their submenus, so these would outlive the menu.
  for (const SCLMenuItem* item : menu->GetItems()) delete item->GetSubmenu();
}

}  // namespace

SCL_DEFINE_CLASS(SCLPopupAnywhere);

void SCLPopupAnywhere::InitWithMenu(SCLMenu* menu) {
  Init();
  SetMenu(menu);
}

void SCLPopupAnywhere::Finalize() {
  DeleteSharedMenu();
  Inherited::Finalize();
}

void SCLPopupAnywhere::SetMenu(SCLMenu* menu) { menu_ = menu; }

SCLMenuItem* SCLPopupAnywhere::AddItem(const SCLWString& title, SCLMessageHandler* target,
                                       OSType command, bool enabled, bool auto_enable,
                                       int16_t mark) {
  auto item = SCLNew<SCLMenuItem>(title.IsEmpty() ? SCLWString(u"Error: Empty title!") : title);
  item->SetTarget(target);
  item->SetCommand(command);
  item->SetEnabled(enabled);
  item->SetAutoEnable(auto_enable);
  item->SetMark(mark);
  return (menu_ ? *menu_ : SharedPopupMenu()).AddItem(std::move(item));
}

void SCLPopupAnywhere::ApplyFont(SCLMenu& menu) const {
  if (use_system_font_) return platform::SetMenuFont(menu.GetMenuRef(), platform::kSystemFont, 0);
  platform::SetMenuFont(menu.GetMenuRef(), SCLFont::GetStandardFontID(SCLFont::kLocalized),
                        SCLFont::GetStandardFontSize(SCLFont::kLocalized));
}

int32_t SCLPopupAnywhere::PopUp(SCLPoint global) {
  // Updating the items can run code of their targets, which may delete the menu; hence the weak
  // reference and the second test before it pops up.
  const SCLWeakRef<SCLMenu> menu(menu_ ? menu_.get() : SharedMenu());
  if (!menu) return kNoChoice;
  ApplyFont(*menu);
  for (const SCLMenuItem* item : menu->GetItems()) {
    if (SCLMenu* submenu = item->GetSubmenu()) ApplyFont(*submenu);
  }
  menu->UpdateItemStates();

  SCLMenuItem* item = menu ? menu->PopUp(global.x, global.y, /*execute=*/false) : nullptr;
  if (!item) return kNoChoice;
  // Taken before Execute, as the target may delete the item. The first item gives 0, so only
  // kNoChoice means that nothing was chosen.
  const int32_t index = item->GetMenu()->IndexOfItem(item);
  item->Execute();
  return index;
}
