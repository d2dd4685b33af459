/*
 * Plays scripted input against pop-up menus, contextual menus and the menu bar. A typical test
 * first queues clicks, moves, keys and checks on the ScriptedUser, then makes a blocking call such
 * as PopUp or MenuSelect, during which the queue plays, and compares the choice that comes back.
 * Checks of the open menu sit in Does, because the menu is closed again once the call returns. One
 * fixture supplies the menus and, where a test wants it, a command handler; a menu definition
 * written here covers menus that lay out and draw themselves.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/MenuEvents.h"
#include "platform/widgets/Menus.h"
#include "support/ScriptedUser.h"

namespace platform {
namespace {

using test::GetOpenMenuItems;
using test::Key;
using test::OnMenuItem;
using test::OnMenuTitle;
using testing::ElementsAre;
using testing::IsEmpty;

// The File menu and its submenu both carry this ID, so a choice can be told apart only by its
// MenuRef.
constexpr MenuID kSharedID = 255;
constexpr Point kSpot = MakePoint(300, 200);

OwnedMenu MakeMenu(std::initializer_list<std::u16string_view> items, MenuID id = kSharedID,
                   std::u16string_view title = {}) {
  OwnedMenu menu(CreateNewMenu(id));
  SetMenuTitle(menu.get(), title);
  for (const std::u16string_view text : items) AppendMenuItem(menu.get(), text);
  return menu;
}

// The tests refer to items by number: 1 Open, 2 a separator, 3 Save, which is disabled, 4 View,
// which leads to the submenu, 5 "-x-", 6 Other. Changing the list means changing those numbers.
class MenusTest : public testing::Test {
 protected:
  MenusTest() {
    DisableMenuItem(menu.get(), 3);
    SetMenuItemHierarchicalMenu(menu.get(), 4, submenu.get());
  }
  // The handler may refer to locals of a test body, so it must not stay on the application's
  // target for later tests.
  ~MenusTest() override { RemoveEventHandler(command_handler_); }

  MenuChoice Item(MenuItemIndex index) const { return {menu.get(), index}; }
  MenuChoice SubItem(MenuItemIndex index) const { return {submenu.get(), index}; }

  // Waits for a press, and pops the menu up with an item under it, as a view would.
  MenuChoice PopUp(MenuItemIndex item = 1) {
    const Point where = AwaitPress();
    // The arguments are top, then left. A press at (300, 200) puts the item's top at 190, and the
    // first test expects the item's place at 202, so the mouse is inside the item from the start.
    return PopUpMenuSelect(menu.get(), where.v - 10, where.h - 10, item);
  }

  Point AwaitPress() {
    EventRecord event;
    while (event.what != kMouseDown && !IsDisplayLost()) WaitNextEvent(kEveryEvent, event, 1);
    return event.where;
  }

  // Call this once in a test, as the destructor removes only the handler stored last. Status
  // requests and chosen commands reach the same function, which tells them apart by the kind.
  void HandleCommands(std::function<OSStatus(EventKind, const HICommand&)> handle) {
    command_handler_ = InstallEventHandler(
        GetApplicationEventTarget(),
        {{kEventClassCommand, kEventCommandProcess},
         {kEventClassCommand, kEventCommandUpdateStatus}},
        [handle](EventHandlerCallRef, EventRef event) {
          return handle(
              GetEventKind(event),
              *GetEventParameter<HICommand>(event, kEventParamDirectObject, kParamTypeHICommand));
        });
  }

  void ShowMenuBar() {
    InsertMenu(edit.get(), kInsertAtEnd);
    // Inserting before the ID of Edit puts File on the left, though Edit went in first. This works
    // because the two IDs differ.
    InsertMenu(menu.get(), GetMenuID(edit.get()));
    DrawMenuBar();
  }

  test::ScriptedUser user;
  OwnedMenu menu =
      MakeMenu({u"Open", u"--", u"Save", u"View", u"-x-", u"Other"}, kSharedID, u"File");
  OwnedMenu submenu = MakeMenu({u"List", u"Icons"});
  OwnedMenu edit = MakeMenu({u"Cut", u"Copy"}, 2, u"Edit");

 private:
  EventHandlerRef command_handler_ = nullptr;
};

TEST_F(MenusTest, AClickLeavesTheMenuOpenWithTheItemUnderTheMouse) {
  user.Clicks(kSpot).Does([] {
    // In these texts parentheses mark a disabled item and a star a ticked one, and the "--" item
    // reads as a single dash.
    EXPECT_THAT(GetOpenMenuItems(), ElementsAre("Open", "-", "(Save)", "View", "-x-", "Other"));
    EXPECT_EQ(OnMenuItem(u"Other")().v, kSpot.v + 2);
  });
  // Neither the disabled item nor the separator ends the tracking, so the third click still finds
  // the menu open. A text that merely starts with a dash is an ordinary item.
  user.Clicks(OnMenuItem(u"Save")).Clicks(OnMenuItem(u"--")).ChoosesFromMenu({u"-x-"});
  EXPECT_EQ(PopUp(6), Item(5));
  EXPECT_THAT(GetVisibleWindows(), IsEmpty());
}

TEST_F(MenusTest, ADragChoosesWhereItEnds) {
  user.Drags(kSpot, OnMenuItem(u"Other"));
  EXPECT_EQ(PopUp(), Item(6));
  user.Drags(kSpot, MakePoint(10, 10));
  EXPECT_FALSE(PopUp());
}

TEST_F(MenusTest, AChoiceNamesItsMenuThoughIdsAreShared) {
  user.Clicks(kSpot).ChoosesFromMenu({u"View", u"Icons"});
  EXPECT_EQ(PopUp(), SubItem(2));
}

TEST_F(MenusTest, ASubmenuWaitsForAMouseThatIsOnItsWay) {
  // Worked out when the step runs, from the mouse's place on View: 22 down reaches item 5, and 8
  // across heads for the submenu. After 0.1 seconds the submenu is still open; after 0.5 more the
  // mouse counts as resting on item 5, the submenu is gone, and Return takes that item.
  const auto across_next_item = [] { return GetGlobalMouse() + MakePoint(8, 22); };
  user.Clicks(kSpot).MovesTo(OnMenuItem(u"View")).MovesTo(across_next_item).Waits(0.1);
  user.Does([] { EXPECT_THAT(GetOpenMenuItems(), ElementsAre("List", "Icons")); }).Waits(0.5);
  user.Does([] { EXPECT_EQ(GetOpenMenuItems().size(), 6u); }).Presses(Key::kReturn);
  EXPECT_EQ(PopUp(), Item(5));
}

TEST_F(MenusTest, TheKeyboardReachesEveryUsableItem) {
  // Tracking starts on item 1. Up wraps round to 6, and Down skips the separator and the disabled
  // Save to reach View. Right or Return opens the submenu on its first item, and Left goes back to
  // View. Escape closes one level, so it takes two to leave without a choice.
  const std::pair<std::vector<Key>, MenuChoice> cases[] = {
      {{Key::kReturn}, Item(1)},
      {{Key::kUp, Key::kReturn}, Item(6)},
      {{Key::kDown, Key::kRight, Key::kDown, Key::kReturn}, SubItem(2)},
      {{Key::kDown, Key::kReturn, Key::kReturn}, SubItem(1)},
      {{Key::kDown, Key::kRight, Key::kLeft, Key::kDown, Key::kReturn}, Item(5)},
      {{Key::kEnd, Key::kHome, Key::kPageDown, Key::kReturn}, Item(6)},
      {{Key::kDown, Key::kRight, Key::kEscape, Key::kEscape}, {}},
  };
  for (const auto& [keys, choice] : cases) {
    for (const Key key : keys) user.Presses(key);
    EXPECT_EQ(PopUpMenuSelect(menu.get(), 100, 100, 1), choice);
  }
  // One letter moves on to the next match, so "o" goes from Open to Other and "oo" comes round to
  // Open. Different letters in a row form a prefix whose case does not matter, so "OP" finds Open.
  // "s" matches only the disabled Save and leaves item 1 highlighted.
  for (const auto& [typed, item] :
       {std::pair{u"o\r", 6}, {u"oo\r", 1}, {u"OP\r", 1}, {u"s\r", 1}}) {
    user.Types(typed);
    EXPECT_EQ(PopUpMenuSelect(menu.get(), 100, 100, 1), Item(item));
  }
}

TEST_F(MenusTest, IsDismissedByAClickOutsideAnotherProgramOrAChangeOfItsItems) {
  user.Clicks(kSpot).Clicks(MakePoint(5, 5));
  EXPECT_FALSE(PopUp());
  user.Clicks(kSpot).Does([this] { DeleteMenuItem(menu.get(), 1); });
  EXPECT_FALSE(PopUp());
  user.Clicks(kSpot).SwitchesToAnotherProgram();
  EXPECT_FALSE(PopUp());
  // This stands after the other uses of PopUp because the fixture's menu is null from here on.
  user.Clicks(kSpot).Does([this] { menu.reset(); });
  EXPECT_FALSE(PopUp());
  // No step is queued for this call, so a menu without items has to return by itself.
  EXPECT_FALSE(ContextualMenuSelect(MakeMenu({}).get(), kSpot));
  EXPECT_THAT(GetVisibleWindows(), IsEmpty());
}

TEST_F(MenusTest, ALongMenuScrollsInsideTheScreen) {
  menu = MakeMenu({});
  // Item n holds the letter U+0400 + n - 1, so U+0463 is item 100 (hexadecimal 63 is 99) and
  // U+0402 is item 3.
  for (char16_t letter = u'\u0400'; letter < u'\u0400' + 200; ++letter) {
    AppendMenuItem(menu.get(), {&letter, 1});
  }
  const Rect screen = GetMainScreen().available;
  user.Clicks(kSpot).Does([&] {
    EXPECT_EQ(GetWindowBounds(GetVisibleWindows().at(0)).Height(), screen.Height());
    EXPECT_EQ(OnMenuItem(u"\u0463")().v, kSpot.v + 2);
  });
  user.ChoosesFromMenu({u"\u0402"});
  // With item 100 under the mouse there are items beyond both edges of the screen, and reaching
  // item 3 takes scrolling up.
  EXPECT_EQ(PopUp(100), Item(3));

  // Resting on the lower arrow scrolls to the end.
  user.Clicks(kSpot).MovesTo(MakePoint(kSpot.h, screen.bottom - 4)).Waits(20);
  // At the end of the scroll the last item lies 24 above the bottom edge.
  user.Clicks(MakePoint(kSpot.h, screen.bottom - 24));
  EXPECT_EQ(PopUp(), Item(200));
}

TEST_F(MenusTest, AContextualMenuOpensAwayFromTheScreensCorner) {
  const Rect screen = GetMainScreen().available;
  // Only 20 are left to the right and below, too little for the menu, so it has to grow up and to
  // the left until its bottom right corner meets the click.
  const Point corner = MakePoint(screen.right - 20, screen.bottom - 20);
  user.RightClicks(corner).Does([&] {
    const Rect bounds = GetWindowBounds(GetVisibleWindows().at(0));
    EXPECT_EQ(MakePoint(bounds.right, bounds.bottom), corner);
  });
  user.ChoosesFromMenu({u"Open"});
  EXPECT_EQ(ContextualMenuSelect(menu.get(), AwaitPress()), Item(1));
}

TEST_F(MenusTest, APopUpSendsMenuEventsButNoCommands) {
  std::vector<EventKind> kinds;
  std::vector<EventTypeSpec> types;
  for (const EventKind kind :
       {kEventMenuPopulate, kEventMenuOpening, kEventMenuClosed, kEventMenuEndTracking}) {
    types.push_back({kEventClassMenu, kind});
  }
  InstallEventHandler(GetMenuEventTarget(menu.get()), types, [&](auto, EventRef event) -> OSStatus {
    kinds.push_back(GetEventKind(event));
    // The first event is the populate event. An item added then must be part of the menu that
    // opens: it follows the six existing ones and is chosen as number 7.
    if (kinds.size() == 1) AppendMenuItem(menu.get(), u"Late");
    return kNoErr;
  });
  HandleCommands([](EventKind, const HICommand&) -> OSStatus {
    ADD_FAILURE();
    return kNoErr;
  });
  user.Clicks(kSpot).ChoosesFromMenu({u"Late"});
  EXPECT_EQ(PopUp(), Item(7));
  EXPECT_THAT(kinds, ElementsAre(kEventMenuPopulate, kEventMenuOpening, kEventMenuClosed,
                                 kEventMenuEndTracking));
}

TEST_F(MenusTest, TheMenuBarAsksForStatusAndSendsTheCommand) {
  ShowMenuBar();
  EXPECT_EQ(GetMBarHeight(), GetThemeMetric(ThemeMetric::kMenuBarHeight));
  EXPECT_LT(OnMenuTitle(u"File")().h, OnMenuTitle(u"Edit")().h);
  std::vector<MenuChoice> processed;
  HandleCommands([&](EventKind kind, const HICommand& command) -> OSStatus {
    // Commands of other menus are declined, which is why MenuSelect still returns List as a choice
    // below, while Copy, handled here, makes it return nothing.
    if (command.menu != edit.get()) return kEventNotHandledErr;
    if (kind == kEventCommandProcess) processed.push_back({command.menu, command.menu_item_index});
    // The status request comes before the menu is shown, so Cut already appears as "(Cut)" when
    // Edit opens.
    if (command.menu_item_index == 1) DisableMenuItem(command.menu, 1);
    return kNoErr;
  });

  // A click leaves File open, and moving to another title then switches menus without a second
  // click.
  user.Clicks(OnMenuTitle(u"File")).MovesTo(OnMenuTitle(u"Edit"));
  user.Does([] { EXPECT_THAT(GetOpenMenuItems(), ElementsAre("(Cut)", "Copy")); });
  user.ChoosesFromMenu({u"Copy"});
  EXPECT_FALSE(MenuSelect(AwaitPress()));
  user.ChoosesFromMenuBar({u"File", u"View", u"List"});
  EXPECT_EQ(MenuSelect(AwaitPress()), SubItem(1));
  // F10 opens the bar at File, Right goes to Edit, and Return takes Copy because Cut is disabled.
  // Acts lets the steps play without a MenuSelect call, and the command still arrives as the
  // second entry in processed.
  user.Presses(Key::kF10).Presses(Key::kRight).Presses(Key::kReturn).Acts();
  EXPECT_THAT(processed, ElementsAre(MenuChoice{edit.get(), 2}, MenuChoice{edit.get(), 2}));

  // One menu leaves the bar through DeleteMenu, the other by being released. With neither left the
  // bar has no height.
  DeleteMenu(menu.get());
  edit.reset();
  EXPECT_EQ(GetMBarHeight(), 0);
}

TEST_F(MenusTest, KeysFindEnabledItemsOfTheMenuBar) {
  ShowMenuBar();
  SetItemCmd(menu.get(), 1, 'O');
  SetItemCmd(menu.get(), 3, 'S');
  SetItemCmd(menu.get(), 6, '+');
  SetItemCmd(submenu.get(), 2, 'O');
  SetMenuItemModifiers(submenu.get(), 2, kMenuShiftModifier);
  // View leads to the submenu and List leads back to File, so a search for a key has to stop at
  // menus it has already visited.
  SetMenuItemHierarchicalMenu(submenu.get(), 1, menu.get());  // A circle.
  std::vector<OSType> commands;
  HandleCommands([&](EventKind kind, const HICommand& command) -> OSStatus {
    if (kind == kEventCommandProcess) commands.push_back(command.command_id);
    return kNoErr;
  });
  const auto press = [](char key, EventModifiers modifiers) {
    return MenuEvent({.what = kKeyDown,
                      .message = static_cast<uintptr_t>(key),
                      .where = {},
                      .modifiers = modifiers});
  };

  // Caps lock plays no part in the match.
  EXPECT_EQ(press('o', kCmdKey | kAlphaLock), Item(1));
  // Shift separates the two items that share the letter O.
  EXPECT_EQ(press('o', kCmdKey | kShiftKey), SubItem(2));
  // The item does not ask for Shift, yet matches with it held, as typing a plus sign may need
  // Shift. Letters get no such leave.
  EXPECT_EQ(press('+', kCmdKey | kShiftKey), Item(6));
  EXPECT_FALSE(press('o', kCmdKey | kOptionKey));
  EXPECT_FALSE(press('s', kCmdKey));
  // Disabling View also puts the keys of the items in its submenu out of reach.
  DisableMenuItem(menu.get(), 4);
  EXPECT_FALSE(press('o', kCmdKey | kShiftKey));
  // No item here has Q, but the key still sends the quit command and counts as handled. It is the
  // only command processed: for the item keys above, MenuEvent returned a choice and sent none.
  EXPECT_TRUE(press('q', kCmdKey));
  EXPECT_THAT(commands, ElementsAre(kHICommandQuit));
}

TEST_F(MenusTest, APopupButtonTicksItsItemAndTakesTheChoice) {
  const OwnedWindow window(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                           MakeRect(100, 100, 400, 300)));
  const ControlRef popup = NewControl(window.get(), MakeRect(20, 20, 200, 40), u"", true, 0, 0, 0,
                                      kControlPopupButtonProc);
  SetControlPopupMenuHandle(popup, edit.get());
  SetControlValue(popup, 2);
  SetControlTakesFocus(popup, true);
  ShowWindow(window.get());

  user.Clicks(test::In(window.get(), 60, 30)).Does([&] {
    EXPECT_THAT(GetOpenMenuItems(), ElementsAre("Cut", "*Copy"));
    // The ticked item opens over the middle of the button: the control spans 20 to 200 across and
    // 20 to 40 down, its centre is (110, 30), and the window starts at (100, 100).
    EXPECT_EQ(OnMenuItem(u"Copy")(), MakePoint(210, 130));
  });
  user.ChoosesFromMenu({u"Cut"}).Acts();
  EXPECT_EQ(GetControlValue(popup), 1);
  // The tick is there only while the menu is open; the shared menu itself keeps no mark.
  EXPECT_EQ(GetItemMark(edit.get(), 2), kNoMark);
  // Space opens the menu at the current item, Cut, so a single Down reaches Copy.
  user.Types(u" ").Presses(Key::kDown).Presses(Key::kReturn).Acts();
  EXPECT_EQ(GetControlValue(popup), 2);
}

// Set TESSARY_MENU_SHEET to a file name to look at the result.
TEST_F(MenusTest, HighlightsTheOpenTitleAndTheItemUnderTheMouse) {
  const IconRef folder = GetIconRef(kGenericFolderIcon);
  SetMenuItemIconHandle(submenu.get(), 2, folder);
  SetItemMark(submenu.get(), 1, kBulletMark);
  SetItemMark(menu.get(), 6, kCheckMark);
  SetItemCmd(menu.get(), 1, 'o');
  SetItemCmd(menu.get(), 3, 's');
  SetMenuItemModifiers(menu.get(), 3, kMenuShiftModifier);
  SetMenuItemIndent(menu.get(), 5, 1);
  ShowMenuBar();
  constexpr uint32_t kAccent = 0x2A6FDB;
  // Samples near the upper edge of a title or item, where its fill shows and not its text.
  const auto above = [](const test::Place& place) { return place() - MakePoint(0, 10); };

  user.Clicks(OnMenuTitle(u"File")).MovesTo(OnMenuItem(u"View")).MovesTo(OnMenuItem(u"Icons"));
  user.Does([&] {
    EXPECT_EQ(user.Sees(above(OnMenuTitle(u"File"))), kAccent);
    EXPECT_EQ(user.Sees(above(OnMenuItem(u"Icons"))), kAccent);
    EXPECT_EQ(user.Sees(above(OnMenuItem(u"List"))), 0xFFFFFFu);
    if (const char* path = std::getenv("TESSARY_MENU_SHEET")) user.SavesPNG(path);
  });
  // A second click on the open title closes the menu without a choice, and the title must then
  // lose its highlight.
  user.Clicks(OnMenuTitle(u"File"));
  EXPECT_FALSE(MenuSelect(AwaitPress()));
  EXPECT_NE(user.Sees(above(OnMenuTitle(u"File"))), kAccent);
  ReleaseIconRef(folder);
}

// A definition that lays the items out in a row of 20 x 20 cells, 10 below where it is asked to
// open, paints each its own grey and notes what it is told.
struct RowDefinition {
  static constexpr int kCell = 20;

  // The rectangle is both question and answer. Three items are sized as 60 x 20 at the origin; on
  // opening, (100, 100, 160, 120) becomes (100, 110, 160, 130). Drawing and finding then derive
  // their cells from that placed rectangle, so they agree with each other.
  static void Define(MenuDefMessage message, MenuRef menu, Rect& menu_rect, Point point,
                     MenuDefData& data) {
    // The menu holds a plain function pointer with no room for state, so what the messages report
    // is kept in one static instance.
    RowDefinition& self = Get();
    const auto cell = [&](MenuItemIndex item) {
      const int left = menu_rect.left + (item - 1) * kCell;
      return MakeRect(left, menu_rect.top, left + kCell, menu_rect.top + kCell);
    };
    switch (message) {
      case MenuDefMessage::kSize:
        menu_rect = MakeRect(0, 0, CountMenuItems(menu) * kCell, kCell);
        return;
      case MenuDefMessage::kPopUp:
        menu_rect = OffsetRect(menu_rect, 0, 10);
        return;
      case MenuDefMessage::kDraw:
        for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
          // Multiplying by 0x2020 sets both bytes alike: item 1 is 0x2020, seen on screen as
          // 0x202020, and item 3 is 0x6060. Beyond seven items the value would no longer fit 16
          // bits.
          const uint16_t grey = static_cast<uint16_t>(item * 0x2020);
          RGBForeColor({grey, grey, grey});
          PaintRect(cell(item));
        }
        return;
      case MenuDefMessage::kFindItem:
        for (MenuItemIndex item = 1; item <= CountMenuItems(menu); ++item) {
          // Outside the cells the data stays as it was passed in, which reports no item.
          if (cell(item).Contains(point)) data.tracking = {item, item, cell(item)};
        }
        return;
      case MenuDefMessage::kHiliteItem:
        self.highlights.push_back(std::to_string(data.hilite.previous_item) + ">" +
                                  std::to_string(data.hilite.new_item));
        return;
      case MenuDefMessage::kDispose:
        self.disposed = true;
        return;
    }
  }

  static RowDefinition& Get() {
    static RowDefinition definition;
    return definition;
  }

  std::vector<std::string> highlights;
  bool disposed = false;
};

TEST_F(MenusTest, ADefinitionPlacesDrawsFindsAndHighlightsTheItems) {
  OwnedMenu row = MakeMenu({u"a", u"b", u"c"});
  SetMenuDefinition(row.get(), &RowDefinition::Define);
  EXPECT_EQ(GetMenuDefinition(row.get()), &RowDefinition::Define);
  RowDefinition& definition = RowDefinition::Get();
  // The static instance outlasts a test, so earlier records have to go.
  definition = {};

  // Asked to open at (100, 100), it opens at (100, 110).
  bool drew_while_open = false;
  user.MovesTo(MakePoint(125, 115))
      .Does([&] {
        EXPECT_EQ(user.Sees(MakePoint(105, 115)), 0x202020U);
        EXPECT_EQ(user.Sees(MakePoint(145, 115)), 0x606060U);
        drew_while_open = DrawInOpenMenu(row.get(), [](const Rect& menu_rect) {
          EXPECT_EQ(menu_rect, MakeRect(100, 110, 160, 130));
        });
      })
      .Clicks(MakePoint(145, 115));
  EXPECT_EQ(PopUpMenuSelect(row.get(), 100, 100, 0), (MenuChoice{row.get(), 3}));
  EXPECT_TRUE(drew_while_open);
  // x = 125 lies in the second cell, 120 to 140, and x = 145 in the third. Item 0 stands for none.
  EXPECT_THAT(definition.highlights, ElementsAre("0>2", "2>3"));
  // Once the menu is closed the drawing function must not be called at all.
  EXPECT_FALSE(DrawInOpenMenu(row.get(), [](const Rect&) { ADD_FAILURE() << "closed"; }));

  row.reset();
  EXPECT_TRUE(definition.disposed);
}

// What the items need, and no more: a width that was set before is forgotten.
TEST(MenuWidthTest, CalcMenuSizeFindsTheWidthThatTheItemsNeed) {
  // There is no ScriptedUser here, so the test sets up a display itself before text is measured.
  test::InstallHeadlessDisplay();
  const OwnedMenu narrow = MakeMenu({u"A"});
  const OwnedMenu wide = MakeMenu({u"A much longer item than that"});
  EXPECT_EQ(GetMenuWidth(narrow.get()), 0);
  CalcMenuSize(narrow.get());
  CalcMenuSize(wide.get());
  EXPECT_GT(GetMenuWidth(narrow.get()), 0);
  EXPECT_GT(GetMenuWidth(wide.get()), GetMenuWidth(narrow.get()));
  SetMenuWidth(narrow.get(), 900);
  CalcMenuSize(narrow.get());
  EXPECT_LT(GetMenuWidth(narrow.get()), 900);
}

}  // namespace
}  // namespace platform
