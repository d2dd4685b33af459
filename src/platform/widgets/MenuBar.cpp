// The menu list, and the window that shows the menu bar.
#include "platform/widgets/MenuBar.h"

#include <algorithm>

#include "platform/draw/DrawingScope.h"
#include "platform/draw/Rects.h"
#include "platform/system/Bundles.h"
#include "platform/text/TextDrawing.h"
#include "platform/widgets/MenuTracker.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using internal::MenuBarTitle;
using internal::MenuTracker;

constexpr int kBarMargin = 4;
constexpr int kTitleMargin = 10;
constexpr MenuID kStandardItemsID = -16397;
// The table counts from 0, so index 9 is the tenth function key.
constexpr uint8_t kMenuBarKeyCode = kFunctionKeyCodes[9];  // F10

// The menus in the two vectors are not owned here, while the standard items and the window are.
// InsertMenu keeps a menu from being in both vectors, or twice in one.
struct MenuList {
  std::vector<MenuRef> in_bar;
  std::vector<MenuRef> hierarchical;
  OwnedMenu standard_items;  // The end of the application menu.
  MenuRef hilited = nullptr;
  OwnedWindow window;
  Rect bounds;
  EventHandlerRef key_handler = nullptr;
};

MenuList& TheList() { return Global<MenuList, kKeptForEver>(); }

bool Contains(const std::vector<MenuRef>& menus, MenuRef menu) {
  return std::ranges::find(menus, menu) != menus.end();
}

// Made at the first request and again after CloseWindow has dropped it. The caller gets a share,
// so the menu lasts as long as the caller uses it.
std::shared_ptr<Menu> GetStandardItems() {
  OwnedMenu& menu = TheList().standard_items;
  if (!menu) {
    menu.reset(CreateNewMenu(kStandardItemsID));
    const MenuItemIndex quit = AppendMenuItem(menu.get(), u"Quit");
    SetItemCmd(menu.get(), quit, 'Q');
    SetMenuItemCommandID(menu.get(), quit, kHICommandQuit);
  }
  return internal::LockMenu(menu.get());
}

// The first title, the application's name, is bold. Measuring and painting must both take the font
// from here, or the text would not fit the bounds computed for it.
FontSpec FontOfTitle(size_t index) {
  FontSpec font = GetThemeFont(ThemeFont::kMenuTitle);
  if (index == 0) font.face |= kFaceBold;
  return font;
}

void Paint() {
  const MenuList& list = TheList();
  // Menus can be inserted before DrawMenuBar has opened the window, and DeleteMenu paints after
  // closing it; both end here.
  if (!list.window) return;
  const internal::DrawingScope scope(GetWindowPort(list.window.get()));
  const Rect whole = GetWindowPortBounds(list.window.get());
  DrawThemeMenuBarBackground(whole);
  const std::vector<MenuBarTitle> titles = internal::GetMenuBarTitles();
  for (size_t index = 0; index < titles.size(); ++index) {
    // A title takes its state from its first menu alone, whatever else is grouped below it.
    const Menu& menu = *titles[index].menus.front();
    ThemeMenuState state = menu.enabled ? ThemeMenuState::kActive : ThemeMenuState::kDisabled;
    if (&menu == list.hilited) state = ThemeMenuState::kSelected;
    // Title bounds are global, while the port's origin is the window's corner. With the bar at top
    // 30, a title's top of 30 becomes 0.
    Rect bounds = OffsetRect(titles[index].bounds, -list.bounds.left, -list.bounds.top);
    DrawThemeMenuTitle(bounds, state);
    --bounds.bottom;  // The bar's edge.
    DrawTextLabel(titles[index].text, FontOfTitle(index), GetThemeMenuTextColor(state), bounds,
                  Justification::kCenter);
  }
  ValidWindowRect(list.window.get(), whole);
}

// An empty choice tells the caller that a handler has already carried out the command. Otherwise
// the choice is passed on, but only if its menu is still valid, as handlers ran in between and may
// have disposed of it.
MenuChoice Process(MenuChoice choice) {
  if (internal::SendMenuCommand(choice, kEventCommandProcess)) return {};
  return IsValidMenu(choice.menu) ? choice : MenuChoice{};
}

OSStatus HandleMenuBarKey(EventHandlerCallRef, EventRef event) {
  const auto key_code = GetEventParameter<uint32_t>(event, kEventParamKeyCode, kParamTypeUInt32);
  // F10 counts only without modifiers. Any other key is reported as not handled, so that it goes
  // on to other handlers.
  if (key_code != kMenuBarKeyCode || !ModifiersAre(GetEventKeyModifiers(event), 0)) {
    return kEventNotHandledErr;
  }
  const MenuChoice choice = MenuTracker(kMenuContextMenuBar).TrackMenuBarFromKeyboard();
  Process(choice);
  // There is no caller here to take the highlight off once the command is done, as there is for
  // MenuSelect.
  HiliteMenu(0);
  return kNoErr;
}

// The top of the main screen, below any panel of the desktop.
Rect FindRoomForBar() {
  const Rect room = GetRoomForMenuBar();
  return MakeRect(room.left, room.top, room.right,
                  room.top + GetThemeMetric(ThemeMetric::kMenuBarHeight));
}

void PlaceWindow() {
  MenuList& list = TheList();
  const Rect bounds = FindRoomForBar();
  // The bounds alone do not suffice: a window opened anew may have the same bounds as the last
  // one, and must still be shown.
  if (bounds == list.bounds && IsWindowVisible(list.window.get())) return;
  // Stored before the window moves, because GetMenuBarTitles lays out the titles from it; a paint
  // during the move then already uses the new place.
  list.bounds = bounds;
  SetWindowBounds(list.window.get(), kWindowContentRgn, list.bounds);
  ShowHide(list.window.get(), true);
}

void OpenWindow() {
  MenuList& list = TheList();
  list.window.reset(CreateNewWindow(kMenuBarWindowClass, kWindowNoAttributes, FindRoomForBar()));
  if (!list.window) return;
  InstallEventHandler(
      GetWindowEventTarget(list.window.get()),
      {{kEventClassWindow, kEventWindowDrawContent}, {kEventClassWindow, kEventWindowConstrain}},
      [](EventHandlerCallRef, EventRef event) -> OSStatus {
        // Both kinds of event end in a paint; a constrain event first puts the window back where
        // the bar belongs.
        if (GetEventKind(event) == kEventWindowConstrain) PlaceWindow();
        Paint();
        return kNoErr;
      });
  list.key_handler = InstallEventHandler(
      GetApplicationEventTarget(), {{kEventClassKeyboard, kEventRawKeyDown}}, HandleMenuBarKey);
  PlaceWindow();
}

void CloseWindow() {
  MenuList& list = TheList();
  RemoveEventHandler(list.key_handler);
  list.window.reset();
  list.hilited = nullptr;
  list.standard_items.reset();
}

}  // namespace

namespace internal {

std::vector<MenuBarTitle> GetMenuBarTitles() {
  const MenuList& list = TheList();
  if (list.in_bar.empty()) return {};
  // The first title is there from the start, even if no menu in the bar bears
  // kApplicationMenuTitle. Each menu that does is grouped below it, wherever it stands in the
  // list.
  std::vector<MenuBarTitle> titles(1);
  titles[0].text = CFBundleGetValueForInfoDictionaryKey(CFBundleGetMainBundle(), kCFBundleNameKey);
  for (const MenuRef menu : list.in_bar) {
    if (menu->title == kApplicationMenuTitle) {
      titles[0].menus.push_back(LockMenu(menu));
    } else {
      titles.push_back({menu->title, {}, {LockMenu(menu)}});
    }
  }
  // Added after the loop so that Quit comes last. It also means that the first title has a menu
  // for Paint to take from the front.
  titles[0].menus.push_back(GetStandardItems());

  int left = list.bounds.left + kBarMargin;
  for (size_t index = 0; index < titles.size(); ++index) {
    // Titles touch, with the margin inside each. From a bar at 0, a text 40 wide gives 4 to 64,
    // and the next title starts at 64.
    const int right = left + TextWidth(titles[index].text, FontOfTitle(index)) + 2 * kTitleMargin;
    titles[index].bounds = MakeRect(left, list.bounds.top, right, list.bounds.bottom);
    left = right;
  }
  return titles;
}

void NoteMenuTitleChanged(MenuRef menu) {
  if (IsMenuInMenuBar(menu)) Paint();
}

void HiliteMenuTitle(MenuRef menu) {
  // Paints only when the highlight really moves. Paint compares with the first menu of each title,
  // so another menu of a group highlights nothing.
  if (std::exchange(TheList().hilited, menu) != menu) Paint();
}

}  // namespace internal

void InsertMenu(MenuRef menu, MenuID before) {
  MenuList& list = TheList();
  if (!IsValidMenu(menu) || IsMenuInMenuBar(menu) || Contains(list.hierarchical, menu)) return;
  // Hierarchical menus have no title, so nothing needs painting.
  if (before == kInsertHierarchicalMenu) return list.hierarchical.push_back(menu);
  // The menu goes in front of the one with the id. If no menu in the bar has it, the search ends
  // at the end, and the menu is appended.
  const auto place = before == kInsertAtEnd ? list.in_bar.end()
                                            : std::ranges::find(list.in_bar, before, GetMenuID);
  list.in_bar.insert(place, menu);
  Paint();
}

void DeleteMenu(MenuRef menu) {
  MenuList& list = TheList();
  std::erase(list.hierarchical, menu);
  if (std::erase(list.in_bar, menu) == 0) return;
  if (list.hilited == menu) list.hilited = nullptr;
  // The window goes with the last menu, and DrawMenuBar opens another when there are menus again.
  if (list.in_bar.empty()) CloseWindow();
  Paint();
}

MenuRef GetMenuHandle(MenuID id) {
  // The bar is searched first, so it wins when a hierarchical menu has the same id.
  for (const auto* menus : {&TheList().in_bar, &TheList().hierarchical}) {
    const auto found = std::ranges::find(*menus, id, &Menu::id);
    if (found != menus->end()) return *found;
  }
  return nullptr;
}

bool IsMenuInMenuBar(MenuRef menu) { return Contains(TheList().in_bar, menu); }

void DrawMenuBar() {
  // Inserting a menu does not open the window; this call does, and tries again if an earlier
  // attempt failed.
  if (!TheList().window && !TheList().in_bar.empty()) OpenWindow();
  Paint();
}

// An id that belongs to no menu in the list takes the highlight off, just as 0 does.
void HiliteMenu(MenuID id) { internal::HiliteMenuTitle(id == 0 ? nullptr : GetMenuHandle(id)); }

MenuChoice MenuSelect(Point start) {
  const MenuChoice choice = MenuTracker(kMenuContextMenuBar).TrackMenuBar(start);
  return Process(choice);
}

}  // namespace platform
