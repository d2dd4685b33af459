/*
 * Drives the text engine as a user would, by typing, clicking, dragging and scrolling in a window,
 * and reads back the text, selection, style runs and pixels. A test calls Open to put a text
 * object in the fixture's window, then chains actions on the scripted user and ends them with Acts
 * before it looks at the result. Mouse events reach the object through a handler that the fixture
 * installs on the window. The last test needs no window: it edits a layout step by step and
 * compares it with one built afresh.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/draw/Port.h"
#include "platform/draw/Shapes.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Scrap.h"
#include "support/Canvas.h"
#include "support/ScriptedUser.h"

namespace platform {
namespace {

using test::Key;

constexpr Rect kView = MakeRect(10, 10, 210, 110);
constexpr Rect kText = MakeRect(10, 10, 194, 110);  // without the scroll bar
constexpr FontSpec kFont = {.family = kMonospaceFont, .size = 13};
constexpr TXNFrameOptions kManyLines = kTXNWantVScrollBarMask;

class TextEngineTest : public testing::Test {
 protected:
  TextEngineTest() {
    ShowWindow(window.get());
    // The handler reads text when the click comes, so it serves whichever object Open made last.
    InstallEventHandler(GetWindowEventTarget(window.get()), {{kEventClassMouse, kEventMouseDown}},
                        [this](EventHandlerCallRef, EventRef event) {
                          TXNClick(text, *ConvertEventRefToEventRecord(event));
                          return kNoErr;
                        });
    user.Acts();
  }

  void Open(TXNFrameOptions options, std::u16string_view initial_text = {}) {
    // The new object exists before the old one is released. The plain pointer in text is not
    // cleared when owned is reset, which lets a test use a deleted object on purpose.
    owned.reset(text = TXNNewObject(options));
    // At measures with kFont, so the text must be set in it for clicks to land on the intended
    // characters.
    TXNSetTypeAttributes(text, TXNAttributesOf(kFont));
    TXNSetData(text, initial_text);
    TXNSetRectBounds(text, kView, {.right = options & kTXNWantVScrollBarMask ? 17 : 0});
    TXNAttachObjectToWindow(text, window.get());
    TXNSetTXNObjectControls(text, TXNControlTag::kVisibility, true);
    TXNFocus(text, true);
  }

  // Just right of the left edge of a character.
  test::Place At(size_t column, int line) const {
    // Columns are counted in widths of x, which works because the font is monospaced. Lines count
    // from the top of the view and not of the text, so what is hit depends on scrolling, and a
    // negative line lies above the view.
    return test::In(window.get(), kView.left + TextWidth(std::u16string(column, u'x'), kFont) + 1,
                    kView.top + Pitch() * line + Pitch() / 2);
  }
  static int Pitch() { return GetFontInfo(kFont).LineHeight(); }

  static std::u16string Lines(int count) {
    std::u16string lines;
    for (int i = 0; i < count; ++i) lines += u"line\r";
    return lines;
  }

  // The number of the "line\r" that shows at the top.
  int TopLine() {
    user.Clicks(At(0, 0)).Acts();
    return TXNGetSelection(text).start / 5;
  }

  uint64_t Picture() const {
    const PortScope port(GetWindowPort(window.get()));
    // Leaves out the scroll bar, so that pictures differ by text, selection and caret alone.
    return test::Fingerprint(kText);
  }

  bool InputMethodIsOn() {
    FlushWindows();
    return user.display().GetWindows().front().text_caret.has_value();
  }

  test::ScriptedUser user;
  // Members are destroyed in reverse order, so the text object goes before its window, and the
  // window before the user.
  OwnedWindow window{CreateNewWindow(kDocumentWindowClass, 0, MakeRect(100, 100, 400, 300))};
  OwnedTXNObject owned;
  TXNObject text = nullptr;
};

TEST_F(TextEngineTest, RangesAreKeptInsideTheTextAndOffSurrogatePairs) {
  Open(kManyLines, u"a😀b");
  EXPECT_EQ(TXNDataSize(text), 8u);
  // Offset 2 falls inside the surrogate pair and moves back to 1, and 99 is cut to the end at 4.
  // The reversed selection below is put in order as 1 to 3.
  EXPECT_EQ(TXNGetData(text, {2, 99}), u"😀b");
  TXNSetSelection(text, {3, 1});
  EXPECT_EQ(TXNGetData(text, kTXNCurrentSelection), u"😀");
  TXNSetData(text, u"--", kTXNCurrentSelection);
  TXNSetData(text, u"!", {kTXNEndOffset, kTXNEndOffset});
  EXPECT_EQ(TXNGetData(text), u"a--b!");

  owned.reset();
  // The deleted object is recognised and refused; reading from it gives an empty text.
  EXPECT_EQ(TXNSetData(text, u"gone"), kParamErr);
  EXPECT_EQ(TXNGetData(text), u"");
}

TEST_F(TextEngineTest, TypingIsInsertedOnceWhenAHandlerPassesItOn) {
  Open(kManyLines);
  std::u16string seen;
  const EventHandlerRef handler = InstallEventHandler(
      GetUserFocusEventTarget(), {{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}},
      [&](EventHandlerCallRef call, EventRef event) {
        // The next handler inserts the text, yet this one reports the event as not handled. The
        // text must not be inserted a second time as the event travels on.
        CallNextEventHandler(call, event);
        seen = TXNGetData(text);
        return kEventNotHandledErr;
      });
  user.Types(u"é😀\r\tx").Acts();
  EXPECT_EQ(seen, u"é😀\r\tx");
  EXPECT_EQ(TXNGetData(text), seen);
  RemoveEventHandler(handler);
}

TEST_F(TextEngineTest, AnEditShapesOnlyTheParagraphsThatItTouches) {
  Open(kManyLines, Lines(400));
  TXNSetSelection(text, {kTXNEndOffset, kTXNEndOffset});
  TXNShowSelection(text, true);
  TXNSetSelection(text, {1002, 1002});  // inside line 200
  TXNShowSelection(text, true);
  user.Acts();

  // The cases build on each other. The x changes one paragraph, the return splits it into two, the
  // first backspace joins them again, and the last two delete x and i in separate edits of one
  // paragraph. That leaves "lne".
  const struct {
    std::u16string_view typed;
    int64_t shaped;
  } kCases[] = {{u"x", 1}, {u"\r", 2}, {u"\b", 1}, {u"\b\b", 2}};
  for (const auto& each : kCases) {
    const int64_t before = internal::Paragraph::ShapedCount();
    user.Types(each.typed).Acts();
    EXPECT_EQ(internal::Paragraph::ShapedCount() - before, each.shaped)
        << testing::PrintToString(std::u16string(each.typed));
  }
  EXPECT_EQ(TXNGetData(text, {995, 1005}), u"line\rlne\rl");
}

// A log that grows by a line at a time must not cost a whole view each time.
TEST_F(TextEngineTest, AChangeDrawsAgainOnlyFromItsFirstLineDownAndTheScrollBar) {
  const Rect bar = MakeRect(kText.right, kView.top, kView.right, kView.bottom);
  const struct {
    int lines;
    TXNRange selection;
    bool shows_end;
    bool typed;      // else a line is appended
    // This is a limit: damage may start lower, but not higher. With three lines, the appended text
    // begins on the fourth, at three times the pitch.
    int lowest_top;  // of what is drawn again of the text; kView.bottom for nothing
  } kCases[] = {
      {3, {kTXNEndOffset, kTXNEndOffset}, false, false, kView.top + 3 * Pitch()},
      {3, {0, 4}, false, false, kView.top},  // the selection goes to the end
      {100, {kTXNEndOffset, kTXNEndOffset}, false, false, kView.bottom},
      {100, {kTXNEndOffset, kTXNEndOffset}, true, false, kView.bottom - 2 * Pitch()},
      {100, {kTXNEndOffset, kTXNEndOffset}, true, true, kView.bottom - 2 * Pitch()},
  };
  Port& port = *GetWindowPort(window.get());
  for (const auto& each : kCases) {
    SCOPED_TRACE(testing::Message() << each.lines << " lines, typed " << each.typed);
    Open(kManyLines, Lines(each.lines));
    TXNSetSelection(text, each.selection);
    if (each.shows_end) TXNShowSelection(text, true);
    user.Acts();
    // Throws away the damage from opening and scrolling, so that the next call returns what the
    // change alone has drawn.
    port.surface.TakeDamage();
    ScopedRgn update_before;
    GetWindowRegion(window.get(), kWindowUpdateRgn, update_before);

    if (each.typed) {
      user.Types(u"x").Acts();
    } else {
      TXNSetData(text, u"line\r", {kTXNEndOffset, kTXNEndOffset});
    }
    const Region damage = port.ToLocal(port.surface.TakeDamage());
    EXPECT_TRUE((damage - Region(kView)).IsEmpty());
    const Region text_damage = damage - Region(bar);
    EXPECT_GE(text_damage.IsEmpty() ? kView.bottom : GetRegionBounds(&text_damage).top,
              each.lowest_top);
    ScopedRgn update;
    GetWindowRegion(window.get(), kWindowUpdateRgn, update);
    // The change is drawn at once and leaves no area waiting for an update event.
    EXPECT_TRUE(EqualRgn(update, update_before));

    // What shows is what a whole drawing gives.
    const PortScope in_window(&port);
    // Drawing everything again must not alter a pixel. This catches a change that draws too
    // little, as the limit above catches one that draws too much.
    const uint64_t changed = test::Fingerprint(kView);
    TXNDraw(text);
    EXPECT_EQ(test::Fingerprint(kView), changed);
  }
}

TEST_F(TextEngineTest, KeysMoveByCharacterWordAndLine) {
  struct Case {
    TXNRange before;
    Key key;
    EventModifiers modifiers;
    TXNRange after;
  };
  // The lines start at 0, 13 and 16.
  Open(kManyLines, u"one two e\u0301!\r\nab\rlast line");
  // The accent at 9 belongs to the letter at 8, and the return and line feed at 11 and 12 are
  // passed in one step. Moving up from the first line goes to the start of the text, and down from
  // the last to its end.
  for (const Case& each : std::initializer_list<Case>{
           {{8, 8}, Key::kRight, 0, {10, 10}},
           {{11, 11}, Key::kRight, 0, {13, 13}},
           {{13, 13}, Key::kLeft, 0, {11, 11}},
           {{1, 5}, Key::kLeft, 0, {1, 1}},
           {{3, 3}, Key::kRight, kCmdKey, {7, 7}},
           {{6, 6}, Key::kLeft, kCmdKey | kShiftKey, {4, 6}},
           {{18, 18}, Key::kHome, 0, {16, 16}},
           {{2, 2}, Key::kEnd, kShiftKey, {2, 11}},
           {{2, 2}, Key::kEnd, kCmdKey, {25, 25}},
           {{14, 14}, Key::kUp, 0, {1, 1}},
           {{5, 5}, Key::kUp, 0, {0, 0}},
           {{17, 17}, Key::kDown, 0, {25, 25}},
       }) {
    TXNSetSelection(text, each.before);
    user.Presses(each.key, each.modifiers).Acts();
    EXPECT_EQ(TXNGetSelection(text), each.after) << "from " << each.before.start;
  }

  TXNSetSelection(text, {6, 6});
  // Column 6 does not exist in "ab", but the second press still aims for it: 16 + 6 is 22.
  user.Presses(Key::kDown).Presses(Key::kDown).Acts();
  EXPECT_EQ(TXNGetSelection(text).start, 22) << "the column is kept across a short line";
}

TEST_F(TextEngineTest, DeletingTakesWholeCharactersOrWords) {
  Open(kManyLines, u"one two e\u0301👩‍👩‍👧");
  // One backspace removes the whole joined emoji, the other the letter with its accent.
  user.Types(u"\b\b").Acts();
  EXPECT_EQ(TXNGetData(text), u"one two ");
  // The command key takes "two " as a word, and the forward delete then removes the first letter.
  user.Presses(Key::kBackspace, kCmdKey).Presses(Key::kHome).Presses(Key::kDelete).Acts();
  EXPECT_EQ(TXNGetData(text), u"ne ");
}

TEST_F(TextEngineTest, TheMouseSelectsCharactersWordsAndRanges) {
  Open(kManyLines, u"one two three\rfour five");
  // The second line starts at 14, so column 2 is offset 16, which then stays as the anchor of the
  // shift-click.
  user.Clicks(At(2, 1)).Acts();
  EXPECT_EQ(TXNGetSelection(text), (TXNRange{16, 16}));
  user.Clicks(At(4, 0), kShiftKey).Acts();
  EXPECT_EQ(TXNGetSelection(text), (TXNRange{4, 16}));
  user.DoubleClicks(At(9, 0)).Acts();
  EXPECT_EQ(TXNGetData(text, kTXNCurrentSelection), u"three");
  user.Drags(At(4, 1), At(1, 0)).Acts();
  EXPECT_EQ(TXNGetSelection(text), (TXNRange{1, 18}));

  TXNSetTXNObjectControls(text, TXNControlTag::kSelectionState, false);
  user.Clicks(At(0, 0)).Presses(Key::kLeft).Acts();
  EXPECT_EQ(TXNGetSelection(text), (TXNRange{1, 18}));
}

// A right click between two quick clicks ends the run, whether it shows a context menu, as the
// class library's text views have it do, or reaches the text: the left click after it places the
// caret, and only one more makes a double click.
TEST_F(TextEngineTest, ARightClickBetweenTwoQuickClicksSelectsNoWord) {
  Open(kManyLines, u"one two three");
  const OwnedMenu menu(CreateNewMenu(1));
  AppendMenuItem(menu.get(), u"Copy");
  bool shows_menu = true;
  const EventHandlerRef handler =
      InstallEventHandler(GetWindowEventTarget(window.get()), {{kEventClassMouse, kEventMouseDown}},
                          [&](EventHandlerCallRef call, EventRef event) -> OSStatus {
                            const EventRecord click = *ConvertEventRefToEventRecord(event);
                            if (!shows_menu || !IsShowContextualMenuClick(click)) {
                              // Passes the click on to the fixture's handler, which gives it to
                              // the text.
                              return CallNextEventHandler(call, event);
                            }
                            ContextualMenuSelect(menu.get(), click.where);
                            return kNoErr;
                          });
  for (const bool menu_between : {true, false}) {
    shows_menu = menu_between;
    user.Clicks(At(5, 0)).WithoutPause().RightClicks(At(5, 0));
    // Escape ends the menu's tracking, so that the next click goes to the window.
    if (menu_between) user.Presses(Key::kEscape);
    user.WithoutPause().Clicks(At(5, 0)).Acts();
    EXPECT_EQ(TXNGetSelection(text), (TXNRange{5, 5})) << "with a menu: " << menu_between;
  }
  // The loop's last left click counts as the first of a pair, and this one completes it.
  user.WithoutPause().Clicks(At(5, 0)).Acts();
  EXPECT_EQ(TXNGetData(text, kTXNCurrentSelection), u"two");
  RemoveEventHandler(handler);
}

TEST_F(TextEngineTest, UndoTakesBackAStretchOfTypingAndRestoresStyles) {
  Open(kManyLines, u"bold");
  TXNSetTypeAttributes(text, {.face = kFaceBold}, {2, 4});
  // Three backspaces leave "b" and the typing makes "bat". The Home key ends that stretch, so "a "
  // is undone separately.
  user.Types(u"\b\b\bat").Presses(Key::kHome).Types(u"a ").Acts();
  EXPECT_EQ(TXNGetData(text), u"a bat");
  user.Presses(u'z', kCmdKey).Acts();
  EXPECT_EQ(TXNGetData(text), u"bat");
  // The second of these has nothing left that the user typed and changes nothing.
  user.Presses(u'z', kCmdKey).Presses(u'z', kCmdKey).Acts();
  EXPECT_EQ(TXNGetData(text), u"bold") << "the keys stop at the program's text";
  EXPECT_EQ(TXNGetIndexedRunInfoFromRange(text, 1)->range, (TXNRange{2, 4}));
  TXNRedo(text);
  EXPECT_EQ(TXNGetData(text), u"bat");

  TXNSetData(text, u"dropped");
  TXNSetData(text, u"dropped");
  // Unlike the keys, a call by the program goes back past text that the program set, here past
  // both settings at once.
  TXNUndo(text);
  EXPECT_EQ(TXNGetData(text), u"bat");
}

TEST_F(TextEngineTest, ASingleLineStaysOneAndLeavesReturnToOthers) {
  Open(kTXNSingleLineOnlyMask);
  int changes = 0;
  TXNSetChangeHandler(text, [&] { ++changes; });
  PutScrapText(u"two\rlines\r");
  user.Presses(u'v', kCmdKey).Types(u"\r\t").Presses(Key::kUp).Presses(Key::kLeft).Acts();
  // The inner return becomes a space and the last one is dropped. The paste is the one change, and
  // return, tab and up stay unhandled, while left is used by the text.
  EXPECT_EQ(TXNGetData(text), u"two lines");
  EXPECT_EQ(changes, 1);
  const auto unhandled = user.TakeUnhandledEvents();
  EXPECT_EQ(std::ranges::count(unhandled, kKeyDown, &EventRecord::what), 3);

  user.Presses(u'a', kCmdKey).Presses(u'x', kCmdKey).Acts();
  EXPECT_EQ(GetScrapText(), u"two lines");
  EXPECT_EQ(TXNDataSize(text), 0u);
}

TEST_F(TextEngineTest, ReadOnlyStopsTheUserAndNotTheProgram) {
  Open(kManyLines, u"fixed");
  TXNSetTXNObjectControls(text, TXNControlTag::kNoUserIO, true);
  user.Types(u"a\b").Presses(u'a', kCmdKey).Presses(u'x', kCmdKey).Presses(u'c', kCmdKey).Acts();
  EXPECT_EQ(TXNGetData(text), u"fixed");
  // Selecting and copying still work; typing and cutting do not alter the text.
  EXPECT_EQ(GetScrapText(), u"fixed");
  TXNSetData(text, u"new");
  EXPECT_EQ(TXNGetData(text), u"new");
}

TEST_F(TextEngineTest, APasswordShowsBulletsAndGoesNowhere) {
  Open(kTXNSingleLineOnlyMask, u"•••");
  const uint64_t bullets = Picture();
  EXPECT_TRUE(InputMethodIsOn());
  TXNSetData(text, u"");
  TXNEchoMode(text, true);
  PutScrapText(u"before");
  user.Types(u"a😀c").Acts();
  // The password has four UTF-16 units but three characters, so it must look like the three
  // bullets drawn before.
  EXPECT_EQ(Picture(), bullets);
  EXPECT_FALSE(InputMethodIsOn());

  user.Presses(u'a', kCmdKey).Presses(u'c', kCmdKey).Presses(u'x', kCmdKey).Acts();
  EXPECT_EQ(TXNCut(text), kParamErr);
  EXPECT_EQ(GetScrapText(), u"before");
  EXPECT_EQ(TXNGetData(text), u"a😀c");
  TXNClear(text);
  // Undo must not bring a cleared password back.
  TXNUndo(text);
  EXPECT_EQ(TXNGetData(text), u"");
}

TEST_F(TextEngineTest, ComposedTextReplacesItselfUntilItIsConfirmed) {
  Open(kManyLines, u">");
  user.Composes(u"n", false).Composes(u"に", false).Composes(u"日本", true).Acts();
  // The empty composition removes x, and "go" is never confirmed, yet it counts as part of the
  // text.
  user.Composes(u"x", false).Composes(u"", false).Composes(u"go", false).Acts();
  EXPECT_EQ(TXNGetData(text), u">日本go");
  // Moving the selection ends the composition and leaves "go" in place, so the next text is
  // inserted at the start instead of replacing it.
  TXNSetSelection(text, {0, 0});
  user.Composes(u"!", true).Acts();
  EXPECT_EQ(TXNGetData(text), u"!>日本go");
}

TEST_F(TextEngineTest, StylesFormRunsAndCarryOnIntoTyping) {
  Open(kManyLines, u"abcdef");
  TXNSetTypeAttributes(text, {.size = 20}, {2, 4});
  ASSERT_EQ(TXNCountRunsInRange(text), 3);
  EXPECT_EQ(TXNGetIndexedRunInfoFromRange(text, 1)->font, (FontSpec{kMonospaceFont, 20}));
  EXPECT_FALSE(TXNGetIndexedRunInfoFromRange(text, 3));
  TXNSetSelection(text, {1, 3});
  EXPECT_EQ(TXNGetContinuousTypeAttributes(text).family, kMonospaceFont);
  // The selection covers two sizes, so no size is reported, while the shared family is.
  EXPECT_FALSE(TXNGetContinuousTypeAttributes(text).size);

  TXNSetSelection(text, {4, 4});
  user.Types(u"x").Acts();
  // With an empty selection the style is held for the next typing, so "yz" starts a run of its
  // own. The x before it took the style of the character on its left.
  TXNSetTypeAttributes(text, {.face = kFaceItalic}, kTXNCurrentSelection);
  user.Types(u"yz").Acts();
  EXPECT_EQ(TXNGetIndexedRunInfoFromRange(text, 1)->range, (TXNRange{2, 5}));
  EXPECT_EQ(TXNGetIndexedRunInfoFromRange(text, 2)->range, (TXNRange{5, 7}));
  TXNSetData(text, u"", {2, 7});
  // The runs on both sides have equal styles and merge once the text between them is gone.
  EXPECT_EQ(TXNCountRunsInRange(text), 1);
}

TEST_F(TextEngineTest, TheWheelTheBarAndTheCaretScroll) {
  Open(kManyLines, Lines(100));
  user.Scrolls(At(0, 0), -2).Acts();
  // Each step of the wheel scrolls three lines.
  EXPECT_EQ(TopLine(), 6);
  user.Clicks(test::In(window.get(), 202, 104)).Acts();
  EXPECT_EQ(TopLine(), 7);
  user.Presses(Key::kEnd, kCmdKey).Acts();
  EXPECT_GT(TopLine(), 90);
  // Holding the button above the view scrolls to the top and extends the selection to the start.
  user.PressesButton(At(0, 0)).MovesTo(At(0, -4)).Waits(3).ReleasesButton().Acts();
  EXPECT_EQ(TXNGetSelection(text).start, 0);
  EXPECT_EQ(TopLine(), 0);
}

TEST_F(TextEngineTest, ALongLineKeepsItsCaretInView) {
  Open(kTXNSingleLineOnlyMask);
  user.Types(std::u16string(60, u' ')).Acts();
  const PortScope port(GetWindowPort(window.get()));
  // Spaces leave no ink, so all that is found is the caret.
  const Rect caret = test::InkBounds(kView);
  EXPECT_EQ(caret.Width(), 1);
  EXPECT_GE(caret.left, kView.right - 2);
}

TEST_F(TextEngineTest, TheCaretBlinksAndThenRests) {
  Open(kManyLines, u"text");
  const uint64_t with_caret = Picture();
  const EventTime half_blink = TicksToEventTime(GetCaretTime());
  // One and a half half-periods end in the middle of the time in which the caret is hidden.
  user.Waits(1.5 * half_blink).Acts();
  const uint64_t without_caret = Picture();
  EXPECT_NE(without_caret, with_caret);
  // After a long pause the caret is visible, and half a period later it still is, so the blinking
  // has stopped.
  for (const EventTime pause : {60.0, half_blink}) {
    user.Waits(pause).Acts();
    EXPECT_EQ(Picture(), with_caret);
  }
  TXNFocus(text, false);
  EXPECT_EQ(Picture(), without_caret);
}

TEST_F(TextEngineTest, ItOutlivesItsWindowAndMayBeDeletedByItsHandler) {
  Open(kManyLines);
  // The handler deletes the object while its first typed character is being handled, and the
  // second must find nothing to act on.
  TXNSetChangeHandler(text, [this] { owned.reset(); });
  user.Types(u"ab").Acts();
  EXPECT_FALSE(owned);

  Open(kManyLines, u"kept");
  window.reset();
  // The object loses its window but keeps its text and can still be edited.
  EXPECT_FALSE(TXNIsObjectAttachedToWindow(text));
  TXNSetData(text, u"still ", {0, 0});
  EXPECT_EQ(TXNGetData(text), u"still kept");
}

TEST(TextLayoutTest, AfterAnyEditItEqualsAFreshLayout) {
  constexpr int kTall = 1 << 20;
  internal::StyledText text;
  internal::TextLayout layout(text, false);
  // The fixed seed gives the same edits in each run, so a failing round can be repeated.
  std::minstd_rand random(1);
  const auto up_to = [&](int limit) { return static_cast<int>(random() % (limit + 1)); };
  for (int round = 0; round < 300; ++round) {
    const TXNOffset start = up_to(text.size());
    const TXNRange range = {start, std::min(start + up_to(3), text.size())};
    std::u16string inserted;
    // Up to three units are removed in a round. Short texts may gain four and longer ones at most
    // one, which keeps the text small.
    for (int count = up_to(text.size() < 20 ? 4 : 1); count > 0; --count) {
      // Returns and line feeds come separately, so edits can split a pair or join one.
      inserted += u"a\r\n"[up_to(2)];
    }
    // Sizes apart, so that the heights of paragraphs differ from the guess for them.
    const int16_t size = static_cast<int16_t>(kSystemFontSize + 6 * up_to(1));
    text.Replace(range, {inserted, {.font = {.size = size}}});
    // The layout is told after the text has changed, with the range as it was before and the
    // length that replaced it.
    layout.TextReplaced(range, static_cast<TXNOffset>(inserted.size()));
    if (round % 7 == 0) layout.StyleChanged({up_to(text.size()), text.size()});

    internal::TextLayout fresh(text, false);
    // The limit lies far below the end of these texts, so their whole height is measured.
    ASSERT_EQ(layout.HeightKnownTo(kTall), fresh.HeightKnownTo(kTall)) << "round " << round;
    for (TXNOffset offset = 0; offset <= text.size(); ++offset) {
      ASSERT_EQ(layout.CaretAt(offset).top, fresh.CaretAt(offset).top) << "round " << round;
      ASSERT_EQ(layout.CaretAt(offset).x, fresh.CaretAt(offset).x) << "round " << round;
    }
  }
}

}  // namespace
}  // namespace platform
