/*
 * Keeps registries of toolbars, windows, palettes and palette groups, and turns them into menu
 * items on each rebuild. Registering only fills the lists; nothing shows in the menu until Rebuild
 * drops the items of the last round and appends new ones after the fixed ones. Each object's item
 * carries a number counting from 1 into item_objects_, and the shared handler uses it to get from
 * a chosen item back to its object. Control-Tab takes another path: application hooks call
 * SelectItem with a special number, which toggles windows through a hidden-windows record outside
 * the menu object.
 */
#include "controls/menus/SCLWindowMenu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/application/SCLAppExtras.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenuBar.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "controls/palettes/SCLToolbarView.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "platform/system/Global.h"
#include "platform/text/TextDrawing.h"

namespace {

constexpr const char16_t* kTitle = u"$$$/WindowMenu/Window=Window";
constexpr const char16_t* kToolbarsTitle = u"$$$/WindowMenu/Toolbars=Toolbars";
constexpr const char16_t* kNoTitle = u"$$$/WindowMenu/<No Title>=<No Title>";
constexpr int kMaxTitleWidth = 300;

// What Control-Tab hid, until it shows them again.
struct HiddenWindows {
  // Means something only while `hidden` is set: a normal choice clears just the flag, and the old
  // entries stay until the next hiding empties the list.
  std::vector<SCLWeakRef<SCLWindow>> windows;
  bool hidden = false;
};

HiddenWindows& Hidden() { return platform::Global<HiddenWindows>(); }

SCLWindowMenuHandler& SharedHandler() { return platform::Global<SCLWindowMenuHandler>(); }

SCLWString Localized(const char16_t* text) { return LocalizeZString(SCLWString(text)); }

// A null object asked for its own id has none to give, so kOwnID itself is stored; this happens
// for the null palettes that stand for separators.
OSType ResolveID(const SCLObject* object, OSType id) {
  if (id != SCLWindowMenu::kOwnID) return id;
  return object ? object->GetID() : SCLWindowMenu::kOwnID;
}

// A palette is marked only if the user can see it: its window is visible, it is the container's
// current palette, and the container is not collapsed. In a docked container that is not enough,
// and the container must also be slid out.
bool ShowsInMenu(const SCLDragPaletteView& palette) {
  const SCLDragPaletteContainer* container = palette.GetContainer();
  const SCLWindow* window = container ? container->GetWindow() : nullptr;
  if (!window || !window->IsVisible() || container->GetCurrentPaletteView() != &palette) {
    return false;
  }
  if (container->IsCollapsed()) return false;
  return !container->IsDocked() || SCLDragPaletteContainer::IsContainerSlidOut(container);
}

SCLWindow* WindowOf(const SCLDragPaletteView* palette) {
  const SCLDragPaletteContainer* container = palette ? palette->GetContainer() : nullptr;
  return container ? container->GetWindow() : nullptr;
}

void BringForward(SCLWindow& window) {
  if (window.IsFloating()) {
    window.BringToFront();
  } else {
    window.Select();
  }
}

// Choosing works in steps: a hidden window is shown, a visible one that is not in front is brought
// forward, and one already in front is withdrawn. In front means the active window or the
// frontmost palette window, as either can be on top of its kind.
void ChooseWindow(SCLWindow& window) {
  if (!window.IsVisible()) return window.Show();
  const bool in_front =
      &window == SCLWindow::GetActiveWindow() || &window == SCLWindowMenu::FindFrontPaletteWindow();
  // That class is a host's, whose toolbar window is always in front.
  if (!in_front && std::string_view(window.GetClassName()) != "VrToolbarWindow") {
    return BringForward(window);
  }
  window.Withdraw();
}

// Withdraws the window only if this palette is plainly in front: current in an expanded, undocked
// container in the frontmost palette window. In the other cases, such as a second palette behind
// the current one in the same container, it is brought to the front. Withdrawing takes the whole
// window, with the container's other palettes.
void ChoosePalette(SCLDragPaletteView& palette) {
  SCLDragPaletteContainer* container = palette.GetContainer();
  if (!container) return;
  SCLWindow* window = container->GetWindow();
  if (window && window->IsVisible() && window == SCLWindowMenu::FindFrontPaletteWindow() &&
      container->GetCurrentPaletteView() == &palette && !container->IsCollapsed() &&
      !container->IsDocked()) {
    return window->Withdraw();
  }
  container->BringPaletteToFront(&palette, true);
}

// Control-Tab.
bool ToggleFloatingWindowsOfSharedMenu() {
  // The cast gives null if the shared menu is of another class; the hook then answers false and
  // nothing is toggled.
  auto* menu =
      SCLMenu::HasWindowMenu() ? SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu()) : nullptr;
  return menu && menu->SelectItem(SCLWindowMenu::kToggleFloatingWindows);
}

const SCLAppExtra next_window_extra(&SCLAppExtras::activate_next_window,
                                    &ToggleFloatingWindowsOfSharedMenu);
const SCLAppExtra toggle_extra(&SCLAppExtras::toggle_palettes, &ToggleFloatingWindowsOfSharedMenu);

}  // namespace

SCL_DEFINE_CLASS(SCLWindowMenu);

SCLWindowMenu::SCLWindowMenu() = default;

SCLMessageHandler* SCLWindowMenu::GetHandler() { return &SharedHandler(); }

// A nonzero user value is what tells a claimed window here. The first match is taken without a
// look at visibility, so the answer depends on the order of the window list.
SCLWindow* SCLWindowMenu::FindFrontPaletteWindow() {
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    if (window->GetUserValue() != 0) return window;
  }
  return nullptr;
}

bool SCLWindowMenu::HasHiddenWindow(const SCLWindow* window) {
  const HiddenWindows& hidden = Hidden();
  // The null test matters: an entry whose window is gone also reads as null and would otherwise
  // match a null argument.
  return hidden.hidden && window &&
         std::ranges::any_of(hidden.windows, [window](const SCLWeakRef<SCLWindow>& hid) {
           return hid.get() == window;
         });
}

void SCLWindowMenu::Init() {
  InitWithTitle(Localized(kTitle));
  SetKind(SCLMenuKind::kWindow);
  BecomeSharedMenu();
  SetEventTarget(GetHandler());
}

void SCLWindowMenu::Finalize() {
  // RemoveDynamicItems and the loop take the extras out of the menu before extra_items_ destroys
  // them, so the menu holds no pointer to a dead item when the base class finalizes. If no rebuild
  // has run, fixed_item_count_ is 0 and the description's items go as well.
  SCLMenuBar::Forget(*this);
  RemoveDynamicItems();
  for (auto& extra : extra_items_) RemoveItem(extra.get());
  extra_items_.clear();
  Inherited::Finalize();
}

void SCLWindowMenu::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  SCLListOf<SCLWindow> windows;
  // Only windows that still exist are written, without their ids. Read must take things in the
  // same order: the base class first, then this list.
  for (const auto& window : windows_) {
    if (window) windows.Add(window.get());
  }
  stream.WriteObject(&windows);
}

void SCLWindowMenu::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetKind(SCLMenuKind::kWindow);
  SCLListOf<SCLWindow> windows;
  stream.ReadList(windows);
  windows_.clear();
  window_ids_.clear();
  // A window that was read has no id, and the next one added must keep its own.
  for (SCLWindow* window : windows) {
    windows_.emplace_back(window);
    window_ids_.push_back(0);
  }
  BecomeSharedMenu();
  SetEventTarget(GetHandler());
}

// ---- Registering ----

void SCLWindowMenu::AddToolbar(SCLToolbarView* toolbar, int32_t, OSType id) {
  // The ids and the objects are parallel lists. An object that is gone keeps its place and is
  // skipped in Rebuild, so the indexes go on matching.
  toolbar_ids_.push_back(ResolveID(toolbar, id));
  toolbars_.emplace_back(toolbar);
}

void SCLWindowMenu::AddExtraItem(std::unique_ptr<SCLMenuItem> item) {
  if (item) extra_items_.push_back(std::move(item));
}

void SCLWindowMenu::AddWindow(SCLWindow* window, int32_t, OSType id) {
  window_ids_.push_back(ResolveID(window, id));
  windows_.emplace_back(window);
}

void SCLWindowMenu::AddPalette(SCLDragPaletteView* palette, int32_t value, OSType id) {
  // A palette goes before the first live one whose title is equal or later, ignoring case;
  // separators and gone palettes are passed over. With Brush, a separator and Layers, adding Color
  // gives place 2, between the separator and Layers. A null palette skips the search and goes to
  // the end.
  size_t at = palettes_.size();
  if (palette) {
    const SCLWString title = palette->GetTitle();
    for (size_t index = 0; index < palettes_.size(); ++index) {
      const SCLDragPaletteView* other = palettes_[index].get();
      if (other && title.CompareIgnoringCase(other->GetTitle().View()) <= 0) {
        at = index;
        break;
      }
    }
  }
  const auto offset = static_cast<std::ptrdiff_t>(at);
  // All four lists get their entry at the same place; missing one would pair later palettes with
  // the wrong id or separator flag.
  palettes_.insert(palettes_.begin() + offset, SCLWeakRef<SCLDragPaletteView>(palette));
  palette_is_separator_.insert(palette_is_separator_.begin() + offset, palette == nullptr);
  palette_values_.insert(palette_values_.begin() + offset, value);
  palette_ids_.insert(palette_ids_.begin() + offset, ResolveID(palette, id));
}

void SCLWindowMenu::AddPaletteToGroup(const SCLWString& title, int32_t order,
                                      SCLDragPaletteView* palette, int32_t, OSType id) {
  PaletteEntry entry{palette, ResolveID(palette, id)};
  // The title identifies the group. For one that exists, `order` is ignored and the first caller's
  // order stands.
  const auto group = std::ranges::find(groups_, title, &PaletteGroup::title);
  if (group != groups_.end()) {
    const SCLWString palette_title = palette ? palette->GetTitle() : SCLWString();
    // Looks for a strictly later title, so a palette with an equal title goes after those already
    // there, the reverse of AddPalette.
    const auto before = std::ranges::find_if(group->entries, [&](const PaletteEntry& other) {
      return other.palette && palette_title < other.palette->GetTitle();
    });
    group->entries.insert(before, std::move(entry));
    return;
  }
  // Groups stay in ascending order, equal ones in order of adding: with orders 10 and 20, another
  // 10 goes between them.
  const auto before = std::ranges::find_if(
      groups_, [order](const PaletteGroup& other) { return other.order > order; });
  PaletteGroup added{title, order, {}};
  added.entries.push_back(std::move(entry));
  groups_.insert(before, std::move(added));
}

// ---- Choosing ----

bool SCLWindowMenu::SelectItem(int32_t number) {
  if (number == kToggleFloatingWindows) {
    ToggleFloatingWindows();
    return true;
  }
  // Any ordinary choice ends the hidden state, so the next Control-Tab hides what is shown then
  // instead of bringing back the earlier windows.
  Hidden().hidden = false;
  SCLMenuItem* item = GetItem(number - 1);
  return item && item->Execute();
}

void SCLWindowMenu::ForgetHiddenWindows() { Hidden().hidden = false; }

void SCLWindowMenu::HideShown(SCLWindow* window) {
  HiddenWindows& hidden = Hidden();
  // Windows that were already hidden are not recorded, so showing again does not bring up ones the
  // user had closed away. The last test keeps a window shared by several palettes from being
  // listed twice.
  if (!window || !window->IsVisible() || HasHiddenWindow(window)) return;
  hidden.windows.emplace_back(window);
  window->Withdraw();
}

void SCLWindowMenu::ToggleFloatingWindows() {
  HiddenWindows& hidden = Hidden();
  if (hidden.hidden) {
    // A palette window may have deleted itself since.
    for (const SCLWeakRef<SCLWindow>& window : std::vector(hidden.windows)) {
      if (window) window->Show();
    }
    hidden.hidden = false;
    return;
  }
  hidden.windows.clear();
  // HasHiddenWindow looks at the list only while the flag is set.
  hidden.hidden = true;
  for (const auto& window : windows_) HideShown(window.get());
  for (const auto& palette : palettes_) HideShown(WindowOf(palette.get()));
  for (const PaletteGroup& group : groups_) {
    for (const PaletteEntry& entry : group.entries) HideShown(WindowOf(entry.palette.get()));
  }
  // If nothing was visible, the flag goes back to false; otherwise the next Control-Tab would be
  // spent on showing an empty list.
  hidden.hidden = !hidden.windows.empty();
}

SCLObject* SCLWindowMenu::GetItemObject(const SCLMenuItem& item) const {
  const intptr_t number = item.GetUserValue();
  // With three objects, number 3 gives index 2, while 0 and 4 give null. The numbers hold only
  // until the next rebuild, which clears the list.
  if (number < 1 || number > static_cast<intptr_t>(item_objects_.size())) return nullptr;
  return item_objects_[static_cast<size_t>(number - 1)].get();
}

// ---- Rebuilding ----

void SCLWindowMenu::RecordShortcut(const SCLMenuItem& item) {
  // Items without a key are recorded too, since RestoreShortcut matches by position and needs the
  // full sequence.
  if (item.IsSeparator() || item.GetID() == kNoShortcutID) return;
  shortcuts_.push_back(
      {item.GetID(), item.GetCommand(), item.GetCommandKey(), item.GetModifiers()});
}

void SCLWindowMenu::RestoreShortcut(SCLMenuItem& item) {
  if (next_shortcut_ >= shortcuts_.size()) return;
  const Shortcut& shortcut = shortcuts_[next_shortcut_];
  // Only the next unused record is compared, and it is used up only on a match. If A and B were
  // recorded and the menu now has A, X, B, then X fails against B's record, which stays in place
  // for B. This needs Rebuild to add its sections in the same order each time.
  if (shortcut.command != item.GetCommand() || shortcut.id != item.GetID()) return;
  item.SetCommandKey(shortcut.key);
  item.SetModifiers(shortcut.modifiers);
  ++next_shortcut_;
}

// Takes away what the last rebuild made, and notes its shortcuts from top to bottom.
void SCLWindowMenu::RemoveDynamicItems() {
  shortcuts_.clear();
  next_shortcut_ = 0;
  // The extras leave first. They belong to extra_items_, so the removal loop below must not meet
  // them, and their shortcuts must not be recorded, because Rebuild does not restore them and the
  // records would block those that follow.
  for (auto& extra : extra_items_) {
    if (extra->GetMenu()) extra->GetMenu()->RemoveItem(extra.get());
  }
  for (int32_t index = fixed_item_count_; index < CountItems(); ++index) {
    const SCLMenuItem& item = *GetItem(index);
    SCLMenu* submenu = item.GetSubmenu();
    if (!submenu) {
      RecordShortcut(item);
      continue;
    }
    // The submenu's own item is not recorded, only the items inside, because RestoreShortcut is
    // called just for items that stand for objects.
    for (const SCLMenuItem* inner : submenu->GetItems()) RecordShortcut(*inner);
  }
  while (CountItems() > fixed_item_count_) {
    const std::unique_ptr<SCLMenuItem> item = RemoveItemAt(CountItems() - 1);
    if (!item) continue;
    if (SCLMenu* submenu = item->GetSubmenu()) {
      // The submenu belongs to submenus_, not to the item, so it is detached before the item is
      // destroyed at the end of this pass. The submenus themselves go only after the loop.
      item->SetSubmenu(nullptr);
      submenu->RemoveFromMenuBar();
    }
  }
  submenus_.clear();
  item_objects_.clear();
}

SCLMenuItem* SCLWindowMenu::AddSeparator(SCLMenu& menu) {
  auto separator = SCLNew<SCLMenuItem>(SCLWString(u"-"));
  separator->MakeSeparator();
  separator->SetCommand(kCommandSeparator);
  separator->SetEnabled(false);
  separator->SetAutoEnable(false);
  return menu.AddItem(std::move(separator));
}

SCLMenuItem* SCLWindowMenu::AddObjectItem(SCLMenu& menu, const SCLWString& title, OSType command,
                                          OSType id, SCLObject* object) {
  auto made = SCLNew<SCLMenuItem>(title);
  made->SetID(id);
  made->SetCommand(command);
  made->SetTarget(GetHandler());
  item_objects_.emplace_back(object);
  // The object was added just before, so the list's size is its number counting from 1.
  made->SetUserValue(static_cast<intptr_t>(item_objects_.size()));
  SCLMenuItem* item = menu.AddItem(std::move(made));
  if (id != kNoShortcutID) RestoreShortcut(*item);
  return item;
}

SCLMenu& SCLWindowMenu::AddDynamicSubmenu(const SCLWString& title, OSType id) {
  // The list owns the submenu through a pointer, so the returned reference stays good when later
  // submenus make the list grow.
  SCLMenu& submenu = *submenus_.emplace_back(SCLNew<SCLMenu>(title));
  submenu.SetID(id);
  InsertSubmenu(submenu, CountItems());
  return submenu;
}

void SCLWindowMenu::AddPaletteItem(SCLMenu& menu, SCLDragPaletteView& palette, OSType id) {
  SCLMenuItem* item = AddObjectItem(menu, palette.GetTitle(), kCommandPalette, id, &palette);
  item->SetMark(ShowsInMenu(palette) ? platform::kCheckMark : platform::kNoMark);
}

void SCLWindowMenu::Rebuild() {
  // While another menu is the shared one, this one leaves its items alone.
  if (SCLMenu::HasWindowMenu() && SCLMenu::GetWindowMenu() != this) return;
  if (!rebuilt_) {
    // Whatever the menu holds at its first rebuild counts as fixed from then on. An item appended
    // later by other means lies past this count and is removed at the next rebuild; AddExtraItem
    // is the way to keep one.
    fixed_item_count_ = CountItems();
    rebuilt_ = true;
  } else {
    RemoveDynamicItems();
  }

  // A section whose objects are all gone gets neither separator nor submenu.
  if (std::ranges::any_of(toolbars_, [](const auto& toolbar) { return bool(toolbar); })) {
    AddSeparator(*this);
    SCLMenu& submenu = AddDynamicSubmenu(Localized(kToolbarsTitle), kToolbarsMenuID);
    for (size_t index = 0; index < toolbars_.size(); ++index) {
      SCLToolbarView* toolbar = toolbars_[index].get();
      if (!toolbar) continue;
      AddObjectItem(submenu, toolbar->GetTitle(), kCommandToolbar, toolbar_ids_[index], toolbar);
    }
  }

  if (!extra_items_.empty()) {
    AddSeparator(*this);
    for (auto& extra : extra_items_) AddBorrowedItem(*extra);
  }

  if (std::ranges::any_of(windows_, [](const auto& window) { return bool(window); })) {
    AddSeparator(*this);
    for (size_t index = 0; index < windows_.size(); ++index) {
      SCLWindow* window = windows_[index].get();
      if (!window) continue;
      SCLMenuItem* item =
          AddObjectItem(*this, window->GetTitle(), kCommandShowWindow, window_ids_[index], window);
      if (window->IsVisible()) item->SetMark(platform::kCheckMark);
    }
  }

  const SCLMenuItem* made_separator = nullptr;
  if (!palettes_.empty()) {
    made_separator = AddSeparator(*this);
    for (size_t index = 0; index < palettes_.size(); ++index) {
      if (SCLDragPaletteView* palette = palettes_[index].get()) {
        AddPaletteItem(*this, *palette, palette_ids_[index]);
      } else if (palette_is_separator_[index]) {
        made_separator = AddSeparator(*this);
      }
    }
  }
  // Only a separator of this rebuild's own: the description's items and the extras stay.
  if (made_separator && CountItems() > fixed_item_count_ &&
      GetItem(CountItems() - 1) == made_separator) {
    RemoveItemAt(CountItems() - 1);
  }

  if (!groups_.empty()) {
    AddSeparator(*this);
    for (const PaletteGroup& group : groups_) {
      SCLMenu& submenu = AddDynamicSubmenu(group.title, kGroupMenuID);
      for (const PaletteEntry& entry : group.entries) {
        if (entry.palette) AddPaletteItem(submenu, *entry.palette, entry.id);
      }
    }
  }

  AddOtherWindows();
}

bool SCLWindowMenu::IsRegistered(const SCLWindow* window) const {
  return std::ranges::any_of(windows_,
                             [window](const auto& other) { return other.get() == window; });
}

void SCLWindowMenu::AddOtherWindows() {
  struct Listed {
    SCLWindow* window;
    SCLWString key;
  };
  std::vector<Listed> listed;
  for (SCLWindow* window : SCLWindow::GetWindowList()) {
    // Windows already listed in a section of their own are left out here, as are modal ones and
    // those that carry the unlisted id.
    if (window->GetID() == kUnlistedWindowID ||
        window->GetEffectiveLayer() == SCLWindowLayer::kModal ||
        SCLToolbarView::IsToolbarWindow(window) || IsRegistered(window) ||
        SCLDragPaletteContainer::IsPaletteWindow(window)) {
      continue;
    }
    SCLWString key = window->GetTitle();
    key.ToUpper();
    listed.push_back({window, std::move(key)});
  }
  // Sorts by the full upper-case title, so case does not matter and shortening for display cannot
  // change the order. Windows with equal titles keep their order in the window list.
  std::ranges::stable_sort(listed, [](const Listed& a, const Listed& b) { return a.key < b.key; });

  other_windows_.clear();
  if (listed.empty()) return;
  AddSeparator(*this);
  const SCLWindow* active = SCLWindow::GetActiveWindow();
  const SCLWindow* active_floating = SCLWindow::GetActiveFloatingWindow();
  for (const Listed& entry : listed) {
    other_windows_.emplace_back(entry.window);
    SCLWString title = entry.window->GetTitle();
    if (title.IsEmpty()) {
      title = Localized(kNoTitle);
    } else {
      std::u16string text(title.View());
      // Cutting in the middle keeps both the start and the end of a long title, which helps to
      // tell similar ones apart.
      platform::TruncateThemeText(text, platform::ThemeFont::kMenuItem, kMaxTitleWidth,
                                  platform::Truncation::kMiddle);
      title = SCLWString(text);
    }
    SCLMenuItem* item =
        AddObjectItem(*this, title, kCommandBringForward, kNoShortcutID, entry.window);
    const auto* document = SCLCast<SCLDocument>(entry.window->GetHandler());
    if (document && document->IsModified()) item->SetStyle(platform::kFaceUnderline);
    // With an active floating window, that one gets the check mark and the active window a bullet;
    // without one, the active window gets the check mark. A window that is both gets the check
    // mark, as this test comes first.
    if (entry.window == active_floating) {
      item->SetMark(platform::kCheckMark);
    } else if (entry.window == active) {
      item->SetMark(active_floating ? platform::kBulletMark : platform::kCheckMark);
    }
  }
}

// ---- The handler ----

bool SCLWindowMenuHandler::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (command == kCommandMenuPopulate) {
    // Only the shared menu's own request is answered; another menu's goes on unhandled.
    if (!SCLMenu::HasWindowMenu() || message.GetSender() != SCLMenu::GetWindowMenu()) return false;
    SCLMenu::UpdateWindowMenu();
    return true;
  }
  if (command != SCLWindowMenu::kCommandToolbar && command != SCLWindowMenu::kCommandShowWindow &&
      command != SCLWindowMenu::kCommandPalette && command != SCLWindowMenu::kCommandBringForward) {
    return false;
  }
  const auto* item = SCLCast<SCLMenuItem>(message.GetSender());
  const auto* menu =
      SCLMenu::HasWindowMenu() ? SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu()) : nullptr;
  // Null if the sender is not a menu item, the shared menu is of another class, or the object is
  // gone.
  SCLObject* object = item && menu ? menu->GetItemObject(*item) : nullptr;
  if (command == SCLWindowMenu::kCommandToolbar) {
    auto* toolbar = SCLCast<SCLToolbarView>(object);
    // The toolbar gets the message itself, whether its flag is set or not, and its answer is
    // passed on.
    return toolbar && toolbar->HandleMessage(message);
  }
  // With the flag set, the answer is true and nothing else happens. This has to come before the
  // actions below, or such a message would already move or hide windows.
  if (message.GetFlag()) return true;
  if (command == SCLWindowMenu::kCommandPalette) {
    if (auto* palette = SCLCast<SCLDragPaletteView>(object)) ChoosePalette(*palette);
  } else if (auto* window = SCLCast<SCLWindow>(object)) {
    if (command == SCLWindowMenu::kCommandShowWindow) {
      ChooseWindow(*window);
    } else {
      BringForward(*window);
    }
  }
  // The command counts as handled even if its object is gone and nothing was done.
  return true;
}
