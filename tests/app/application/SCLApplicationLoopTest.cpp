/*
 * Checks the application's event loop: how long a pass sleeps, whom it serves, what ends it, which
 * cursor it picks and how modal runs and sessions nest. Time is measured in ticks on the
 * platform's event clock, while a scripted user supplies the events. What a test queues for the
 * user must be queued before the call that blocks, since Run and RunModal return only when
 * something in that script or in a handler ends them. The modal tests share two windows, so that
 * one run can start inside or after another.
 */
#include <cmath>
#include <thread>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLMessageQueue.h"
#include "graphics/draw/SCLCursor.h"

namespace {

using testing::ElementsAre;

class LoopTest : public test::ToolkitTest {
 protected:
  static void RequestQuit() {
    test::SendAppleEvent(platform::kCoreEventClass, platform::kAEQuitApplication);
  }

  // The clock answers seconds, so the difference is scaled to 60 ticks a second. Rounding comes
  // before truncation because a sum of fractions may fall just short: 1.9999 must give 2, not 1.
  static int TicksTakenBy(const std::function<void()>& action) {
    const double start = platform::GetCurrentEventTime();
    action();
    return Truncate(std::round((platform::GetCurrentEventTime() - start) * 60));
  }

  int TicksOfOnePass() {
    return TicksTakenBy([this] { app().RunLoopPass(); });
  }

  test::Log log;
};

TEST_F(LoopTest, WhileIdleTimeIsWantedSleepsLongerWhenTheUserIsQuietAndInTheBackground) {
  test::Recorder idler(log);
  app().AddIdleHandler(&idler);
  const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
  window->Select();
  user.Acts();
  ASSERT_TRUE(SCLApplication::IsFrontProcess());
  // Clicks beside the window, then runs passes until no event is left. Without that drain a
  // waiting event would cut short the first pass that is measured.
  const auto hear_of_the_user = [this] {
    user.Clicks(platform::MakePoint(900, 700)).ActsAtOnce();
    while (platform::EventAvail(platform::kEveryEvent)) app().RunLoopPass();
  };

  hear_of_the_user();
  // Passes 0 to 200 are 201 quiet passes of 2 ticks each; the next one is the first to sleep for
  // 5. A new click brings back 2.
  for (int pass = 0; pass <= 200; ++pass) ASSERT_EQ(TicksOfOnePass(), 2) << pass;
  EXPECT_EQ(TicksOfOnePass(), 5);
  hear_of_the_user();
  EXPECT_EQ(TicksOfOnePass(), 2);

  user.SwitchesToAnotherProgram().Acts();
  EXPECT_FALSE(SCLApplication::IsFrontProcess());
  EXPECT_EQ(TicksOfOnePass(), 10);
}

TEST_F(LoopTest, WithNothingToDoSleepsUntilTheNextTimerOrEvent) {
  const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
  window->Select();
  user.Acts();
  // 1.5 seconds are 90 ticks. The key typed after 0.5 seconds then ends the next sleep at 30, well
  // before the timer is due again.
  const platform::EventLoopTimerRef timer = platform::InstallEventLoopTimer(1.5, 1.5, [] {});
  EXPECT_EQ(TicksOfOnePass(), 90);
  user.Waits(0.5).Types(u"x");
  EXPECT_EQ(TicksOfOnePass(), 30);
  user.Acts();
  platform::RemoveEventLoopTimer(timer);

  // What the next pass is to do keeps the wait short.
  platform::EventRecord event;
  const auto ticks_of_a_wait = [&] { return TicksTakenBy([&] { app().GetNextEvent(event); }); };
  test::Recorder target(log);
  app().PostMessage(std::make_unique<SCLControlMsg>(nullptr, FourCC("late")), &target);
  EXPECT_EQ(ticks_of_a_wait(), 2);
  // Each cause of a short wait is cleared before the next is set up, so that every measured 2
  // ticks has a single cause.
  app().DispatchPostedMessages();
  const SCLModalSession session = app().BeginModalSession(window.get());
  app().EndModal(1);
  EXPECT_EQ(ticks_of_a_wait(), 2);
  app().EndModalSession(session);
  struct Receiver : SCLMessageHandler {
  } receiver;
  app().RegisterMessageQueue(&receiver);
  EXPECT_EQ(ticks_of_a_wait(), 2);
}

TEST_F(LoopTest, IdleHandlersAreServedInOrderUntilRemovedOrDeleted) {
  test::Recorder first(log, "a:");
  auto second = std::make_unique<test::Recorder>(log, "b:");
  // The first handler is added twice and so is served twice in a pass: a, b, a. Deleting the
  // second takes it off the list, and one removal takes off just one of the two entries, which
  // leaves a single "a" for the next pass.
  for (SCLObject* handler : {&first, second.get(), &first}) app().AddIdleHandler(handler);
  app().RunLoopPass();
  second.reset();
  app().RemoveIdleHandler(&first);
  EXPECT_TRUE(app().HasIdleHandler(&first));
  app().RunLoopPass();
  app().RemoveIdleHandler(&first);
  EXPECT_FALSE(app().HasIdleHandler(&first));
  EXPECT_THAT(log, ElementsAre("a:SNUL", "b:SNUL", "a:SNUL", "a:SNUL"));
}

TEST_F(LoopTest, PairsFromAnotherThreadArriveInOnePass) {
  struct Receiver : SCLMessageHandler {
    void HandleQueuedMessage(intptr_t first, intptr_t second, int32_t remaining) override {
      // The last number is how many pairs still wait behind this one: 1 for the first of two, 0
      // for the last.
      seen.insert(seen.end(), {first, second, remaining});
    }
    std::vector<intptr_t> seen;
  } receiver;
  EXPECT_FALSE(app().GetMessageQueue(&receiver));
  app().RegisterMessageQueue(&receiver);
  std::thread([&] {
    app().GetMessageQueue(&receiver)->PushLocked(10, 11);
    app().GetMessageQueue(&receiver)->PushLocked(20, 21);
  }).join();
  app().RunLoopPass();
  EXPECT_THAT(receiver.seen, ElementsAre(10, 11, 1, 20, 21, 0));
}

TEST_F(LoopTest, EndsOnQuitAndWhenTheDisplayIsLost) {
  // This send is answered with true and leaves the state at running. The same command sent without
  // the flag, two seconds into the run, is what ends it.
  EXPECT_TRUE(SendControlMessage(nullptr, kRoutedTarget, kCommandQuit));
  EXPECT_EQ(app().GetState(), SCLRunState::kRunning);
  user.Waits(2).Does([] { SendControlMessageNoFlag(nullptr, kRoutedTarget, kCommandQuit); });
  EXPECT_EQ(app().Run(), 0);
  EXPECT_EQ(app().GetState(), SCLRunState::kQuitRequested);

  // The first application has already been asked to quit, so a lost display can only be tried on a
  // new one.
  Restart(SCLNew<SCLApplication>());
  user.Does([this] { user.display().Disconnect(); });
  EXPECT_EQ(app().Run(), 0);
}

TEST_F(LoopTest, TheCursorIsThatOfTheActiveWindowUnderTheMouse) {
  const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
  const auto dialog = test::MakeWindow({400, 100, 200, 100});
  auto own = std::make_unique<SCLCursor>();
  const SCLCursor* cursor = own.get();
  window->SetWindowCursor(std::move(own));
  window->Select();
  app().SetDefaultCursor(SCLCursor::GetCrossCursor());

  // The window spans x 100 to 300 and y 100 to 200, so this point lies inside; an empty event has
  // its point at 0, 0, outside.
  const platform::EventRecord inside{.where = platform::MakePoint(150, 150)};
  EXPECT_EQ(app().GetCursorForEvent(inside), cursor);
  EXPECT_EQ(app().GetCursorForEvent({}), SCLCursor::GetCrossCursor());
  const SCLModalSession session = app().BeginModalSession(dialog.get());
  // The same point gives the default cursor now, as the session has made the dialog the active
  // window.
  EXPECT_EQ(app().GetCursorForEvent(inside), SCLCursor::GetCrossCursor());
  app().EndModalSession(session);
}

class ModalTest : public LoopTest {
 protected:
  std::unique_ptr<SCLWindow> outer = test::MakeWindow();
  std::unique_ptr<SCLWindow> inner = test::MakeWindow();
};

TEST_F(ModalTest, RunsNestAndHoldPostedMessagesBack) {
  test::Recorder target(log);
  // No run is active yet, so this result must be dropped: the runs below answer 2 and 1, never 9.
  app().EndModal(9);
  app().PostMessage(std::make_unique<SCLControlMsg>(nullptr, FourCC("late")), &target);
  user.Does([this] {
    // Quitting is refused as long as a modal run is on.
    EXPECT_FALSE(SendControlMessageNoFlag(nullptr, &app(), kCommandQuit));
    app().PostMessage(std::make_unique<SCLControlMsg>(nullptr, FourCC("last")), kRoutedTarget);
  });
  test::Recorder idler(log);
  idler.react = [&](SCLMessage&) {
    // The handler must leave the list before it starts the inner run; otherwise the inner loop
    // would call it again and nest without end. It is also why the log holds a single SNUL.
    app().RemoveIdleHandler(&idler);
    user.Does([this] { app().EndModal(2); });
    EXPECT_EQ(app().RunModal(inner.get()), 2);
    // Back in the outer run, its window is the modal one again and the state is still modal, not
    // running.
    EXPECT_EQ(app().GetModalWindow(), outer.get());
    EXPECT_EQ(app().GetState(), SCLRunState::kModal);
    user.Waits(1).Does([this] { app().EndModal(1); });
    return true;
  };
  app().AddIdleHandler(&idler);

  EXPECT_EQ(app().RunModal(outer.get()), 1);
  EXPECT_FALSE(outer->IsVisible());
  EXPECT_FALSE(app().GetModalWindow());
  EXPECT_EQ(app().GetState(), SCLRunState::kRunning);
  EXPECT_THAT(log, ElementsAre("SNUL"));
  // "late" was posted before both runs and reaches its target only here, in the first events
  // handled after them.
  user.Acts();
  EXPECT_THAT(log, ElementsAre("SNUL", "late"));
}

TEST_F(ModalTest, ARunThatIsCutShortNeverAnswersAnEarlierOK) {
  // The window is deleted, a quit event arrives, or the display is lost. The last of these stays
  // last, as the rounds before it still need a display.
  const std::function<void()> endings[] = {[this] { inner.reset(); }, &RequestQuit,
                                           [this] { user.display().Disconnect(); }};
  for (const auto& ending : endings) {
    // Each round first has a run that answers 1, so that a result left over from it would show up
    // as 1 where 0 is expected.
    user.Does([this] { app().EndModal(1); });
    ASSERT_EQ(app().RunModal(outer.get()), 1);
    // Made anew in every round, because the first ending deletes it.
    inner = test::MakeWindow();
    user.Does(ending);
    EXPECT_EQ(app().RunModal(inner.get()), 0);
  }
  EXPECT_EQ(app().GetState(), SCLRunState::kQuitRequested);
}

TEST_F(ModalTest, AnEndedRunKeepsItsResultThroughAnotherRun) {
  const SCLModalSession session = app().BeginModalSession(outer.get());
  // The session ends with 0 before the other run ends with 1. Each must keep its own result: a
  // single shared one would make the session answer 1.
  app().EndModal(0);
  user.Does([this] { app().EndModal(1); });
  EXPECT_EQ(app().RunModal(inner.get()), 1);
  EXPECT_EQ(app().EndModalSession(session), 0);
}

TEST_F(ModalTest, AnExceptionLeavesTheRun) {
  // With this state in use, a run blocks the other windows. The handler sees the block while the
  // run is on, and the last check sees it lifted although the run was left by an exception.
  SCLApplication::SetUseAppModalState(true);
  inner->Show();
  test::Recorder idler(log);
  idler.react = [this](SCLMessage&) -> bool {
    EXPECT_TRUE(IsWindowBlockedByModalState(inner->GetWindowRef()));
    throw std::runtime_error("failed");
  };
  app().AddIdleHandler(&idler);
  EXPECT_THROW(app().RunModal(outer.get()), std::runtime_error);
  EXPECT_EQ(app().GetState(), SCLRunState::kRunning);
  EXPECT_FALSE(outer->IsVisible());
  EXPECT_FALSE(IsWindowBlockedByModalState(inner->GetWindowRef()));
}

TEST_F(ModalTest, ASessionNeverSleepsAndLeavesItsWindowAsItFoundIt) {
  for (const bool was_visible : {false, true}) {
    outer->SetVisible(was_visible);
    const SCLModalSession session = app().BeginModalSession(outer.get());
    EXPECT_TRUE(outer->IsVisible());
    // Steps of a session return to the caller without waiting, so five of them take no time on the
    // event clock.
    EXPECT_EQ(TicksTakenBy([this] {
                for (int step = 0; step < 5; ++step) EXPECT_TRUE(app().ModalSessionStep());
              }),
              0);
    app().EndModal(7);
    // Once a result is set, a step answers false, which is the caller's signal to stop.
    // EndModalSession then hands out the result and gives the window back the visibility it had,
    // tried both ways.
    EXPECT_FALSE(app().ModalSessionStep());
    EXPECT_EQ(app().EndModalSession(session), 7);
    EXPECT_EQ(outer->IsVisible(), was_visible);
  }
}

}  // namespace
