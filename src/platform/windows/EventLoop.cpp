/*
 * Runs the wait under WaitNextEvent, ReceiveNextEvent and RunCurrentEventLoop, which differ only
 * in their options and in what they do with the queue afterwards. Each round of WaitUntil serves
 * input, notices, timers and updates, tests its condition, then blocks until something may have
 * changed. Waits can nest, since handlers and timers run inside them, and each has its own quit
 * request.
 */
#include "platform/windows/EventLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/ScopedValue.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

struct Loop {
  bool quit_requested = false;
};

bool HasEvent() { return PeekEvent(AnyEvent) != nullptr; }

// A wait for input is hopeless once the display is lost, even with a finite timeout. Other waits
// can still be ended by their deadline, so they give up only if it is infinite and the display was
// open before it was lost.
bool CanNeverEnd(const WaitOptions& options) {
  if (options.for_input) return IsDisplayLost();
  return std::isinf(options.timeout) && GetDisplayIfOpen() && IsDisplayLost();
}

void Serve(const WaitOptions& options) {
  CollectInput();
  ServeNotices();
  RunDueTimers();
  SettleActivation();
  // Updates are put off while a wait for input has an event to deliver, so input goes ahead of
  // redrawing.
  if (options.serves_updates && !(options.for_input && HasEvent())) UpdateWindowsNow();
}

}  // namespace

void BlockUntil(EventTime time, const std::vector<int>& descriptors, bool for_input) {
  if (display::Display* display = GetDisplayIfOpen()) {
    display->Wait({.deadline = time, .descriptors = descriptors, .for_input = for_input});
  } else {
    // The display takes a point in time, this function a duration.
    display::WaitForDescriptors(descriptors, time - GetCurrentEventTime());
  }
}

OSStatus WaitUntil(const WaitOptions& options, const std::function<bool()>& is_ready) {
  bool& quit_requested = Global<Loop, kKeptForEver>().quit_requested;
  // Hides the request of an outer wait while this one runs, so that quitting ends only the
  // innermost loop.
  const ScopedValue<bool> own_request(quit_requested, false);
  const EventTime deadline = GetCurrentEventTime() + std::max(options.timeout, 0.0);
  for (bool timed_out = false;;) {
    Serve(options);
    if (is_ready()) return kNoErr;
    PresentWindows();
    if (quit_requested) return kEventLoopQuitErr;
    if (CanNeverEnd(options)) return kNoDisplayErr;
    // Tested after another Serve and is_ready, so what arrived during the block still counts. With
    // a timeout of 0 the first round serves and polls, and the second returns
    // kEventLoopTimedOutErr.
    if (timed_out) return kEventLoopTimedOutErr;

    // Sending to the display may have brought events in, which would not end the wait.
    CollectInput();
    const EventTime wake_time = std::min(deadline, GetNextTimerTime());
    if (!is_ready() && !HasNotice()) {
      BlockUntil(wake_time, GetWatchedDescriptors(), options.for_input);
    }
    timed_out = options.ends_on_wakeup || GetCurrentEventTime() >= deadline;
    RunReadyFileWatchers();
  }
}

}  // namespace internal

using internal::WaitUntil;

bool WaitNextEvent(EventMask mask, EventRecord& record, uint32_t sleep_ticks) {
  const EventTime timeout =
      sleep_ticks == kSleepUntilWoken ? kEventDurationForever : TicksToEventTime(sleep_ticks);
  const OSStatus status =
      WaitUntil({.timeout = timeout, .ends_on_wakeup = true}, internal::HasEvent);
  if (const OwnedEvent event = internal::TakeEvent(internal::AnyEvent)) {
    // The event has left the queue by now. If a handler deals with it or the mask excludes it, it
    // is gone and the caller gets the record filled in below.
    if (SendEventToEventTarget(event.get(), GetEventDispatcherTarget()) == kEventNotHandledErr) {
      if (const auto classic = internal::ConvertEventInMask(event.get(), mask)) {
        record = *classic;
        return true;
      }
    }
  } else if (status == kNoDisplayErr) {
    Delay(std::min(sleep_ticks, 1u));  // Keeps a caller that carries on from spinning.
  }
  // The classic bit is inverted: it is set while the button is up.
  const EventModifiers button = internal::IsPressOpen() ? 0 : kButtonState;
  record = {.when = TickCount(),
            .where = GetGlobalMouse(),
            .modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers() | button)};
  return false;
}

OSStatus ReceiveNextEvent(EventTime timeout, OwnedEvent& event) {
  const OSStatus status = WaitUntil({.timeout = timeout}, internal::HasEvent);
  event = status == kNoErr ? internal::TakeEvent(internal::AnyEvent) : nullptr;
  return status;
}

OSStatus RunCurrentEventLoop(EventTime timeout) {
  // The condition never holds, so the result is always an error code, and kEventLoopTimedOutErr is
  // the normal end of a finite run.
  return WaitUntil({.timeout = timeout, .for_input = false}, [] { return false; });
}

void QuitCurrentEventLoop() { Global<internal::Loop, kKeptForEver>().quit_requested = true; }

}  // namespace platform
