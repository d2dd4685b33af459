/*
 * Checks how events are made, sent along a chain of targets, queued and waited for, and how
 * timers, file watchers and a lost display end or interrupt a wait. Most tests install handlers
 * that append to the fixture's log, queue input through the scripted user and let it act, then
 * compare the log or the events that nobody handled. Times are compared exactly in ticks, 60 to
 * the second. The last two tests check the scripted user itself, since the others rely on it to
 * fail rather than hang.
 */
#include <gtest/gtest-spi.h>
#include <unistd.h>

#include "platform/windows/WindowsFixture.h"

namespace platform {
namespace {

using EventsTest = WindowsFixture;

constexpr EventTypeSpec kPing{FourCC("test"), 1};
constexpr EventTypeSpec kRawKeyDown{kEventClassKeyboard, kEventRawKeyDown};
constexpr EventTypeSpec kKeyText{kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};
constexpr OSType kName = FourCC("name");

// The event goes straight to the target without passing through the queue, so the handlers' result
// comes back to the caller.
OSStatus Ping(EventTargetRef target) {
  const OwnedEvent event(CreateEvent(kPing.event_class, kPing.kind));
  return SendEventToEventTarget(event.get(), target);
}

TEST_F(EventsTest, ParametersAreTypedAndKeepAnEventAlive) {
  const OwnedEvent event(CreateEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent));
  SetEventText(event.get(), kName, u"abc");
  // Asking for one char16_t from a longer text gives its first character instead of an error.
  EXPECT_EQ(GetEventParameter<char16_t>(event.get(), kName, kParamTypeUnicodeText), u'a');

  // Neither a wrong type nor a missing name may write to the output, so the 7 has to survive both
  // calls.
  int32_t untouched = 7;
  EXPECT_EQ(GetEventParameter(event.get(), kName, kParamTypeSInt32, 4, &untouched),
            kEventParameterTypeErr);
  EXPECT_EQ(GetEventParameter(event.get(), FourCC("none"), kParamTypeSInt32, 4, &untouched),
            kEventParameterNotFoundErr);
  EXPECT_EQ(untouched, 7);

  OwnedEvent key(CreateEvent(kEventClassKeyboard, kEventRawKeyDown));
  SetEventParameter(key.get(), kEventParamKeyModifiers, kParamTypeUInt32, uint32_t{kCmdKey});
  SetEventParameter(event.get(), kEventParamTextInputSendKeyboardEvent, kParamTypeEventRef,
                    key.get());
  // The text event holds its own reference to the key event. With this one gone, the modifiers can
  // still be read through the text event.
  key.reset();
  EXPECT_EQ(GetEventKeyModifiers(event.get()), kCmdKey);
}

TEST_F(EventsTest, HandlersRunNewestFirstThenTheParentsAndEachOnlyOnce) {
  EventTarget parent;
  EventTarget child(&parent);
  // The last argument is the handler's result. Giving the parent its own error lets the test see
  // that it travels back through the chain.
  On(&parent, kPing, Log("parent"), kParamErr);
  On(&child, kPing, Log("old"));
  // The newest handler runs first but passes the event on before it logs, so its entry comes last.
  // It then reports the event as not handled, and still the others do not run again.
  InstallEventHandler(&child, {kPing}, [&](EventHandlerCallRef call, EventRef event) -> OSStatus {
    EXPECT_EQ(CallNextEventHandler(call, event), kParamErr);
    log.push_back("new");
    return kEventNotHandledErr;
  });
  EXPECT_EQ(Ping(&child), kEventNotHandledErr);
  EXPECT_THAT(log, ElementsAre("old", "parent", "new"));
}

TEST_F(EventsTest, AHandlerMayDestroyItsTargetAndStaleReferencesAreHarmless) {
  auto target = std::make_unique<EventTarget>(GetApplicationEventTarget());
  On(GetApplicationEventTarget(), kPing, Log("application"));
  const EventHandlerRef skipped = On(target.get(), kPing, Log("skipped"));
  // This handler is the newest, so it destroys the target before the older one gets its turn. The
  // older one is skipped, yet the event still reaches the parent.
  On(target.get(), kPing, [&](EventRef) { target.reset(); });
  Ping(target.get());
  EXPECT_THAT(log, ElementsAre("application"));
  // The handler went away with its target, and its reference is now answered with an error.
  EXPECT_EQ(AddEventTypesToHandler(skipped, {kRawKeyDown}), kParamErr);
}

TEST_F(EventsTest, TypesCanBeAddedToAHandlerAndRemoved) {
  EventTarget target;
  // The handler returns kNoErr, so the result of Ping tells whether it was called at all.
  const EventHandlerRef handler = On(&target, kRawKeyDown, Log("heard"), kNoErr);
  AddEventTypesToHandler(handler, {kPing});
  EXPECT_EQ(Ping(&target), kNoErr);
  RemoveEventTypesFromHandler(handler, {kPing});
  EXPECT_EQ(Ping(&target), kEventNotHandledErr);
}

TEST_F(EventsTest, KeysBecomeClassicCodes) {
  user.Types(u"aZ é\n").Presses(Key::kLeft, kOptionKey).Presses(u'S', kCmdKey | kShiftKey);
  user.Presses(Key::kF3).Presses(Key::kKeypadEnter).Presses(u'.', kControlKey).Acts();
  std::vector<std::pair<uintptr_t, int>> keys;
  for (const EventRecord& key : Unhandled(kKeyDown)) {
    // The button bit is set while the mouse button is up, so it is masked out to leave the keys'
    // own modifiers.
    keys.emplace_back(key.message, key.modifiers & ~kButtonState);
  }
  using testing::Pair;
  // The message holds the key code in its high byte and the character in the low one: Z is key
  // 0x06 and character 0x5A. A character without a key, such as é, gets code 0xFF and its Mac
  // Roman value 0x8E. Shift with Command leaves the letter small, so S gives 0x73.
  EXPECT_THAT(
      keys, ElementsAre(Pair(0x0061, 0), Pair(0x065A, 0x200), Pair(0x3120, 0), Pair(0xFF8E, 0),
                        Pair(0x240D, 0), Pair(0x7B1C, 0x800), Pair(0x0173, 0x300), Pair(0x6310, 0),
                        Pair(0x4C03, 0), Pair(0x2F2E, 0x1000)));
  // Caps lock and the button state are ignored in the comparison, but an extra Shift counts.
  EXPECT_TRUE(ModifiersAre(kCmdKey | kAlphaLock | kButtonState, kCmdKey));
  EXPECT_FALSE(ModifiersAre(kCmdKey | kShiftKey, kCmdKey));
}

TEST_F(EventsTest, AKeyTravelsFromTheFocusOutwardsAndArrivesOnlyOnce) {
  const WindowRef window = Open();
  // The field's parent is the window's target, which is how a key the field does not handle gets
  // on to the window and the application.
  EventTarget field(GetWindowEventTarget(window));
  SetWindowFocusTarget(window, &field);
  On(GetUserFocusEventTarget(), kRawKeyDown, Log("focus"));
  On(&field, kRawKeyDown, Log("field"));
  On(GetWindowEventTarget(window), kRawKeyDown, Log("window"));
  On(GetApplicationEventTarget(), kRawKeyDown, Log("application"));
  std::u16string typed;
  // Returning kNoErr here marks the text as handled, so no key-down event is left over for the
  // classic queue.
  On(
      &field, kKeyText, [&](EventRef event) { typed += GetEventText(event); }, kNoErr);

  // The character takes two UTF-16 units, but it must arrive as one key and one piece of text.
  user.Types(u"😀").Acts();
  EXPECT_THAT(log, ElementsAre("focus", "field", "window", "application"));
  EXPECT_EQ(typed, u"😀");
  EXPECT_THAT(Unhandled(kKeyDown), IsEmpty());
}

TEST_F(EventsTest, ComposedTextIsConfirmedOnceAndFallsBackToTyping) {
  const WindowRef window = Open();
  std::u16string typed;
  On(GetWindowEventTarget(window), kKeyText, [&](EventRef event) { typed += GetEventText(event); });
  // A window reports no caret until text input has been enabled for it.
  EXPECT_FALSE(user.display().GetWindows()[0].text_caret);
  EnableTextInput(window, MakeRect(5, 5, 6, 20));

  // Only the part passed with true is confirmed. The last part is still being composed when the
  // script ends, so it is not in the text yet.
  user.Composes(u"に", false).Composes(u"日本", true).Composes(u"ご", false).Acts();
  EXPECT_EQ(typed, u"日本");
  EXPECT_EQ(user.display().GetWindows()[0].text_caret, MakeRect(5, 5, 6, 20));
  // Fixing confirms the pending part. The second call finds nothing pending and must not add it
  // again.
  FixTextInput();
  FixTextInput();
  EXPECT_EQ(typed, u"日本ご");
}

TEST_F(EventsTest, ClicksCountAndTheRightButtonIsTheContextualClick) {
  const WindowRef window = Open();
  std::vector<uint32_t> counts;
  On(GetWindowEventTarget(window), {kEventClassMouse, kEventMouseDown}, [&](EventRef event) {
    counts.push_back(*GetEventParameter<uint32_t>(event, kEventParamClickCount, kParamTypeUInt32));
    // While a handler runs, the current modifiers are those of its event, even if the script has
    // moved on.
    EXPECT_EQ(GetCurrentKeyModifiers(), GetEventKeyModifiers(event));
  });
  const test::Place spot = In(window, 10, 20);
  user.Clicks(spot).DoubleClicks(spot).RightClicks(spot).Acts();

  // The double click starts again at 1 although a single click came just before it at the same
  // spot.
  EXPECT_THAT(counts, ElementsAre(1, 1, 2, 1));
  const std::vector<EventRecord> clicks = Unhandled(kMouseDown);
  ASSERT_EQ(clicks.size(), 4u);
  // The window's corner is at (100, 100), so (10, 20) inside it becomes (110, 120).
  EXPECT_EQ(clicks[0].where, MakePoint(110, 120));
  EXPECT_FALSE(IsShowContextualMenuClick(clicks[2]));
  EXPECT_TRUE(IsShowContextualMenuClick(clicks[3]));
  EXPECT_EQ(GetCurrentKeyModifiers(), 0);
}

TEST_F(EventsTest, TheCancelTestTakesOnlyItsOwnKeyAndDispatchesNothing) {
  On(GetApplicationEventTarget(), kRawKeyDown, Log("dispatched"));
  user.Types(u".").ActsAtOnce();
  EXPECT_FALSE(CheckEventQueueForUserCancel());
  user.Presses(u'.', kCmdKey).Presses(Key::kEscape).ActsAtOnce();
  // Two cancelling keys are waiting, and each call takes one of them, so the third call finds
  // none.
  EXPECT_TRUE(CheckEventQueueForUserCancel());
  EXPECT_TRUE(CheckEventQueueForUserCancel());
  EXPECT_FALSE(CheckEventQueueForUserCancel());
  // The plain full stop typed at the start is still in the queue, and EventAvail looks at it
  // without removing it.
  EXPECT_EQ(EventAvail(1 << kKeyDown)->CharCode(), '.');
  EXPECT_FALSE(EventAvail(1 << kMouseDown));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EventsTest, APressThatIsPutBackStillComesBeforeItsRelease) {
  user.Clicks(MakePoint(0, 0)).ActsAtOnce();
  OwnedEvent event;
  ASSERT_EQ(ReceiveNextEvent(kEventDurationForever, event), kNoErr);
  ASSERT_EQ(GetEventKind(event.get()), kEventMouseDown);
  // The release may already be waiting when the press is put back. The press must still come out
  // first, or the program would see a click back to front.
  PostEventToQueue(event.get());
  user.Acts();
  EXPECT_THAT(user.TakeUnhandledEvents(),
              ElementsAre(testing::Field(&EventRecord::what, kMouseDown),
                          testing::Field(&EventRecord::what, kMouseUp)));
  EXPECT_FALSE(Button());
}

TEST_F(EventsTest, AnEmptyWaitLastsItsTicksAndReportsTheMouse) {
  user.MovesTo(MakePoint(30, 40)).Holds(kShiftKey).Acts();
  const uint32_t start = TickCount();
  EventRecord record;
  EXPECT_FALSE(WaitNextEvent(kEveryEvent, record, 5));
  // An event that reports nothing still carries the time, the mouse position and the modifiers.
  // The button bit is set because no button is down.
  EXPECT_EQ(record.when, start + 5);
  EXPECT_EQ(record.where, MakePoint(30, 40));
  EXPECT_EQ(record.modifiers, kShiftKey | kButtonState);
}

TEST_F(EventsTest, AWaitEndsOnceATimerHasRun) {
  // A limited and an unlimited wait must both end when the timer has run: 0.25 seconds are 15
  // ticks, well short of the 60 allowed.
  for (const uint32_t sleep : {uint32_t{60}, kSleepUntilWoken}) {
    const uint32_t start = TickCount();
    int runs = 0;
    InstallEventLoopTimer(0.25, 0, [&] { ++runs; });
    EventRecord record;
    EXPECT_FALSE(WaitNextEvent(kEveryEvent, record, sleep));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(record.when, start + 15) << sleep;
  }
}

TEST_F(EventsTest, TimersFireOnScheduleAndMayRemoveThemselves) {
  const uint32_t start = TickCount();
  std::vector<uint32_t> ticks;
  // The variable is declared first because the timer's own function refers to it.
  EventLoopTimerRef repeating = nullptr;
  repeating = InstallEventLoopTimer(0.5, 0.2, [&] {
    // The list already holds 30, 36 and 42 when the repeating timer fires at 54, so it removes
    // itself during that run and still records it.
    if (ticks.size() == 3) RemoveEventLoopTimer(repeating);
    ticks.push_back(TickCount() - start);
  });
  InstallEventLoopTimer(0.6, 0, [&] { ticks.push_back(TickCount() - start); });
  // The schedule counts from the installation, so these 6 ticks do not push the first run beyond
  // tick 30.
  Delay(6);
  EXPECT_EQ(RunCurrentEventLoop(5), kEventLoopTimedOutErr);
  EXPECT_THAT(ticks, ElementsAre(30, 36, 42, 54));
}

TEST_F(EventsTest, ATimerThatRunsALoopIsNotEnteredAgain) {
  int runs = 0;
  const EventLoopTimerRef timer = InstallEventLoopTimer(0, 0.1, [&] {
    ++runs;
    // The inner loop runs for a second, long enough for about ten intervals of 0.1 seconds, but
    // the timer is not called while it is still running.
    EXPECT_EQ(RunCurrentEventLoop(1), kEventLoopTimedOutErr);
    // This ends the outer loop, which otherwise has no limit.
    QuitCurrentEventLoop();
  });
  EXPECT_EQ(RunCurrentEventLoop(kEventDurationForever), kEventLoopQuitErr);
  EXPECT_EQ(runs, 1);
  RemoveEventLoopTimer(timer);
}

TEST_F(EventsTest, AFileWatcherRunsWhenThereIsSomethingToRead) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string received;
  // Each call reads a single byte into the string's newly added last place. Both letters arrive
  // only if the watcher is called again while data is left.
  const FileWatcherRef watcher = InstallFileWatcher(
      ends[0], [&] { ASSERT_EQ(read(ends[0], &received.append(1, '\0').back(), 1), 1); });
  user.Waits(1).Does([&] { ASSERT_EQ(write(ends[1], "ok", 2), 2); }).Types(u"x").Acts();
  EXPECT_EQ(received, "ok");
  // The watcher goes before its descriptor is closed, so it never watches a number that could be
  // given to another file.
  RemoveFileWatcher(watcher);
  close(ends[0]);
  close(ends[1]);
}

TEST_F(EventsTest, LeavingAndReturningSuspendsAndResumes) {
  const WindowRef window = Open();
  user.SwitchesToAnotherProgram().Does([] { EXPECT_FALSE(IsApplicationActive()); });
  user.SwitchesTo(window).Acts();
  EXPECT_TRUE(IsApplicationActive());
  // The lowest bit tells the two messages apart: 0 for suspend and 1 for resume.
  EXPECT_THAT(Unhandled(kOSEvent), ElementsAre(testing::Field(&EventRecord::message, 0x01000000),
                                               testing::Field(&EventRecord::message, 0x01000001)));
}

TEST_F(EventsTest, ALostDisplayEndsWaits) {
  user.Does([&] { user.display().Disconnect(); });
  OwnedEvent event;
  // Even a wait without a limit has to return once the display is gone, with an error that says
  // so.
  EXPECT_EQ(ReceiveNextEvent(kEventDurationForever, event), kNoDisplayErr);
  EXPECT_TRUE(IsDisplayLost());
}

TEST(ScriptedUserTest, ALoopThatRunsOutOfInputFailsInsteadOfHanging) {
  // With no steps queued, the wait reports a failure and the display counts as lost, which lets
  // the loop end.
  EXPECT_NONFATAL_FAILURE(
      {
        const test::ScriptedUser user;
        EventRecord record;
        while (!IsDisplayLost()) WaitNextEvent(kEveryEvent, record, 2);
      },
      "nothing more to do");
  // The steps of this temporary object are never carried out, and that is reported when it is
  // destroyed.
  EXPECT_NONFATAL_FAILURE(test::ScriptedUser().Types(u"x"), "never waited");
}

TEST(ScriptedUserTest, WhatAStepAddsIsDoneNext) {
  test::ScriptedUser user;
  // The step's own additions go before what was already queued, so the result is "abc" and not
  // "cab".
  user.Does([&] { user.Types(u"ab"); }).Types(u"c").Acts();
  std::string typed;
  for (const EventRecord& event : user.TakeUnhandledEvents()) {
    if (event.what == kKeyDown) typed += event.CharCode();
  }
  EXPECT_EQ(typed, "abc");
}

}  // namespace
}  // namespace platform
