/*
 * Drives the toolbox on an X server with input from outside the process and checks the events,
 * text and menu choices that come out. Handlers installed with On() write to a log or a string,
 * and EXPECT_SOON waits until it has the expected value, as the input arrives in its own time.
 * Where one step depends on another, the test waits for the first to show its effect before it
 * sends more.
 */
#include "FakeInputMethod.h"
#include "X11Fixture.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Timers.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

std::string Describe(Point where) {
  return std::to_string(where.h) + "," + std::to_string(where.v);
}

TEST_P(X11Test, ClicksDragsAndTheWheelArrive) {
  OpenMainWindow();
  Log log;
  On({kEventClassMouse, kEventMouseDown}, [&](EventRef event) {
    const auto clicks = GetEventParameter<uint32_t>(event, kEventParamClickCount, kParamTypeUInt32);
    log.push_back("down " + Describe(GetEventMouseLocation(event)) +
                  (clicks == 2u ? " again" : "") +
                  (GetEventKeyModifiers(event) & kShiftKey ? " shift" : ""));
  });
  On({kEventClassMouse, kEventMouseUp},
     [&](EventRef event) { log.push_back("up " + Describe(GetEventMouseLocation(event))); });
  On({kEventClassMouse, kEventMouseWheelMoved}, [&](EventRef event) {
    log.push_back("wheel " + std::to_string(*GetEventParameter<int32_t>(
                                 event, kEventParamMouseWheelDelta, kParamTypeSInt32)));
  });

  desktop.Do("mousemove 150 150 mousedown 1 mouseup 1 mousedown 1 mouseup 1 click 2 click 5");
  // Clicks of button 2 leave no entry here. X reports the wheel as buttons, and button 5 is one
  // step down, hence -1. The second press counts as a double click.
  EXPECT_SOON(log,
              (Log{"down 150,150", "up 150,150", "down 150,150 again", "up 150,150", "wheel -1"}));

  log.clear();
  desktop.Do("keydown shift mousemove 200 200 mousedown 3 keyup shift");
  EXPECT_SOON(log.size(), 1u);
  // The point is far outside the window, which ends at (400, 320), but the release still belongs
  // to the window that was pressed. Shift is up by now, though it was down for the press.
  desktop.Do("mousemove 900 700 mouseup 3");
  EXPECT_SOON(log, (Log{"down 200,200 shift", "up 900,700"}));

  // The release goes to no window of ours when the one that was pressed has gone.
  log.clear();
  desktop.Do("mousemove 300 200 mousedown 1");
  EXPECT_SOON(log.size(), 1u);
  HideWindow(window);
  desktop.Do("mouseup 1");
  EXPECT_SOON(log, (Log{"down 300,200", "up 300,200"}));
}

TEST_P(X11Test, KeysTypeWhatTheLayoutSays) {
  OpenMainWindow();
  desktop.Do("mousemove 150 150");
  std::string typed;
  On({kEventClassKeyboard, kEventRawKeyDown}, [&](EventRef event) {
    // The mark shows that the command key was down, so Control and C give "^c".
    if (GetEventKeyModifiers(event) & kCmdKey) typed += "^";
    typed += UTF16ToUTF8(GetEventText(event, kEventParamKeyUnicodes));
  });
  // Numbers are key codes, which name the places of keys whatever the layout.
  const struct {
    const char* layout;
    const char* keys;
    const char* text;
  } cases[] = {
      {"us", "a shift+b space Return shift+Tab ctrl+c", "aB \r\t^c"},
      {"us", "Multi_key o slash", "ø"},
      {"de", "47 29 21 26 108+24", "özé@"},  // An umlaut, a dead key and AltGr.
      {"ru", "54 37+54", "с^c"},
  };
  // With the German layout key 29 types z, key 21 is a dead accent that waits for the e of key 26,
  // and AltGr with key 24 gives @. With the Russian one key 54 types a Cyrillic letter, but
  // together with Control it must give the Latin c, or shortcuts would not work.
  for (const auto& each : cases) {
    desktop.Run({"setxkbmap", each.layout, "-option", "compose:menu"});
    typed.clear();
    desktop.Do(std::string("key ") + each.keys);
    EXPECT_SOON(typed, each.text);
  }
}

// The server repeats a key that is held; it is not released in between.
TEST_P(X11Test, AHeldKeyRepeats) {
  OpenMainWindow();
  desktop.Do("mousemove 150 150");
  desktop.Run({"setxkbmap", "us"});
  Log log;
  for (const EventKind kind : {kEventRawKeyDown, kEventRawKeyRepeat, kEventRawKeyUp}) {
    On({kEventClassKeyboard, kind}, [&log, kind](EventRef event) {
      const char* action = kind == kEventRawKeyDown ? "down "
                           : kind == kEventRawKeyUp ? "up "
                                                    : "repeat ";
      const std::string entry = action + UTF16ToUTF8(GetEventText(event, kEventParamKeyUnicodes));
      // Equal entries in a row count as one, since the number of repeats depends on how long the
      // key is held.
      if (log.empty() || log.back() != entry) log.push_back(entry);
    });
  }
  // Held until the server, after its delay of 660 ms, has repeated it.
  desktop.Do("keydown x");
  EXPECT_SOON(log, (Log{"down x", "repeat x"}));
  desktop.Do("keyup x");
  EXPECT_SOON(log, (Log{"down x", "repeat x", "up x"}));
}

TEST_P(X11Test, AnInputMethodComposesAtTheCaret) {
  // The variable names the server that the next line starts. Both are in place before the first
  // window opens.
  const test::ScopedVariable choice("XMODIFIERS", "@im=fake");
  FakeInputMethod input_method("fake");
  OpenMainWindow();
  Log log;
  On({kEventClassKeyboard, kEventRawKeyDown}, [&](EventRef event) {
    log.push_back("key " + UTF16ToUTF8(GetEventText(event, kEventParamKeyUnicodes)));
  });
  On({kEventClassTextInput, kEventTextInputUpdateActiveInputArea}, [&](EventRef event) {
    // A missing parameter compares as less than 0 and so counts as open text.
    const auto fixed =
        GetEventParameter<int32_t>(event, kEventParamTextInputSendFixLen, kParamTypeSInt32);
    log.push_back((fixed > 0 ? "fixed " : "open ") + UTF16ToUTF8(GetEventText(event)));
  });

  EnableTextInput(window, MakeRect(30, 10, 31, 26));
  // The spot is the lower left corner of the caret's rectangle, (30, 26).
  EXPECT_SOON(input_method.spot(), MakePoint(30, 26));
  desktop.Do("key a a space b");
  // The A key and the space bar give no key events while the input method takes them. It hands
  // back the b, which then arrives like an ordinary key.
  EXPECT_SOON(log, (Log{"open あ", "open ああ", "fixed 嗚呼", "key b"}));

  log.clear();
  DisableTextInput(window);
  // Sends the change to the server, so that the key pressed next already finds the input method
  // off.
  FlushWindows();
  desktop.Do("key a");
  EXPECT_SOON(log, Log{"key a"});
}

TEST_P(X11Test, AMenuHoldsTheMouseAndTheKeysWithoutLosingTheFocus) {
  OpenMainWindow();
  const OwnedMenu menu(CreateNewMenu(1));
  for (const char16_t* text : {u"One", u"Two", u"Three"}) AppendMenuItem(menu.get(), text);
  int deactivations = 0;
  On({kEventClassApplication, kEventAppDeactivated}, [&](EventRef) { ++deactivations; });

  // The timer runs when the menu is open, and the flush gives it the grab.
  const auto choose = [&](const std::string& input) {
    std::unique_ptr<test::ChildProcess> user;
    const EventLoopTimerRef timer = InstallEventLoopTimer(0, 0, [&](auto&&...) {
      FlushWindows();
      user = test::XDesktop::Begin(input);
    });
    // Does not return until the menu closes, so the input has to be started from the timer inside
    // its event loop.
    const MenuChoice choice = ContextualMenuSelect(menu.get(), MakePoint(150, 150));
    RemoveEventLoopTimer(timer);
    // The helper must have finished, or the rest of its input would fall into the next menu.
    EXPECT_TRUE(user && desktop.WaitUntil([&] { return user->GetStatus().has_value(); }));
    return choice;
  };
  EXPECT_EQ(choose("key Down Down Return"), (MenuChoice{menu.get(), 2}));
  EXPECT_EQ(choose("mousemove 172 163 mousemove 170 162 click 1"), (MenuChoice{menu.get(), 1}));
  EXPECT_EQ(choose("mousemove 900 700 click 1"), MenuChoice{});
  // Counted over all three menus: opening one must not look like a switch to another program.
  EXPECT_EQ(deactivations, 0);
}

TEST_P(X11Test, AMenuClosesWhenAnotherProgramTakesTheKeyboard) {
  OpenMainWindow();
  test::ChildProcess other({"xev", "-name", "Other", "-geometry", "100x100+600+100"});
  const std::string other_id = desktop.FindWindow("^Other$");
  // A window manager gives the keyboard to the new window. Unless that has happened first, it
  // could still take the focus away from the main window after the next line.
  if (desktop.HasWindowManager()) EXPECT_SOON(desktop.Do("getwindowfocus"), other_id + "\n");
  desktop.Do("windowactivate " + desktop.FindWindow("^Main$"));
  EXPECT_SOON(IsApplicationActive(), true);
  const OwnedMenu menu(CreateNewMenu(1));
  AppendMenuItem(menu.get(), u"One");

  std::unique_ptr<test::ChildProcess> user;
  const EventLoopTimerRef timer = InstallEventLoopTimer(0, 0, [&](auto&&...) {
    FlushWindows();
    user = test::XDesktop::Begin("windowfocus " + other_id);
  });
  // Should the menu stay, Escape ends it.
  std::unique_ptr<test::ChildProcess> escape;
  const EventLoopTimerRef patience =
      InstallEventLoopTimer(5, 0, [&](auto&&...) { escape = test::XDesktop::Begin("key Escape"); });
  EXPECT_EQ(ContextualMenuSelect(menu.get(), MakePoint(150, 150)), MenuChoice{});
  // Both timers refer to local variables and must be gone before those are.
  RemoveEventLoopTimer(timer);
  RemoveEventLoopTimer(patience);
  // No Escape was sent, so the menu closed because of the lost focus alone.
  EXPECT_EQ(escape, nullptr);
  EXPECT_FALSE(IsApplicationActive());
  // The closing menu must not take the keyboard back from the other program.
  EXPECT_EQ(desktop.Do("getwindowfocus"), other_id + "\n");
}

}  // namespace
}  // namespace platform
