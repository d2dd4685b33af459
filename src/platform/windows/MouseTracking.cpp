#include "platform/windows/MouseTracking.h"

#include <algorithm>
#include <cstdlib>

#include "platform/draw/Ports.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using internal::EventFilter;

constexpr int kDragThreshold = 4;
// How long the mouse may be silent before the display is asked whether the button is still down.
constexpr EventTime kButtonCheckInterval = 0.5;
constexpr int kMaxPollsWithoutWait = 1000;

struct Polling {
  int count = 0;  // Of the answers "still down" since the mouse was last tracked.
};

bool IsRelease(const Event* event) { return event && event->Is(kEventClassMouse, kEventMouseUp); }

bool IsTrackingEvent(Event& event) {
  return internal::IsButtonEvent(event) || IsUserCancelEventRef(&event) ||
         event.Is(kEventClassKeyboard, kEventRawKeyModifiersChanged);
}

// Waits until the queue holds an event for the filter. False when the time or the press is over.
bool AwaitDuringPress(const EventFilter& filter, EventTime timeout) {
  Global<Polling, kKeptForEver>().count = 0;
  const auto is_ready = [&filter] { return internal::PeekEvent(filter) != nullptr; };
  for (bool open = internal::IsPressOpen(); open; open = internal::IsPressOpen(true)) {
    const EventTime slice = std::min(timeout, kButtonCheckInterval);
    if (internal::WaitUntil({.timeout = slice, .serves_updates = false}, is_ready) == kNoErr) {
      return true;
    }
    timeout -= slice;
    if (timeout <= 0) return internal::IsPressOpen(true) && is_ready();
  }
  return false;
}

MouseTrackingResult ResultOf(const Event& event) {
  if (event.type.event_class == kEventClassMouse) {
    return IsRelease(&event) ? kMouseTrackingMouseUp : kMouseTrackingMouseDragged;
  }
  return internal::IsKeyPress(event) ? kMouseTrackingUserCancelled
                                     : kMouseTrackingKeyModifiersChanged;
}

}  // namespace

MouseTrackingStep TrackMouseLocation(EventTime timeout) {
  MouseTrackingResult result = kMouseTrackingMouseUp;
  if (AwaitDuringPress(IsTrackingEvent, timeout)) {
    result = ResultOf(*internal::TakeEvent(IsTrackingEvent));
  } else if (internal::IsPressOpen()) {
    result = kMouseTrackingTimedOut;
  }
  const internal::InputState& input = internal::GetInputState();
  return {result, input.mouse, GlobalToLocal(input.mouse), input.modifiers};
}

bool WaitMouseMoved(Point start) {
  for (;;) {
    const Point distance = internal::GetInputState().mouse - start;
    if (std::max(std::abs(distance.h), std::abs(distance.v)) >= kDragThreshold) {
      return internal::IsPressOpen();
    }
    if (!AwaitDuringPress(internal::IsButtonEvent, kEventDurationForever)) return false;
    if (IsRelease(internal::PeekEvent(internal::IsButtonEvent))) return false;
    internal::TakeEvent(internal::IsButtonEvent);
  }
}

bool Button() {
  internal::CollectInput();
  if (!internal::IsPressOpen() || IsRelease(internal::PeekEvent(internal::IsButtonEvent))) {
    return false;
  }
  // A loop that only polls would spin, and would never get past the drags that are queued.
  int& count = Global<Polling, kKeptForEver>().count;
  if (++count > kMaxPollsWithoutWait) {
    if (AwaitDuringPress(internal::IsButtonEvent, TicksToEventTime(1)) &&
        !IsRelease(internal::PeekEvent(internal::IsButtonEvent))) {
      internal::TakeEvent(internal::IsButtonEvent);
    }
  }
  return true;
}

bool WaitMouseUp() {
  if (Button()) return true;
  if (internal::IsPressOpen()) internal::TakeEvent(internal::IsButtonEvent);
  return false;
}

}  // namespace platform
