// The event queue, and the state of the input as of the event that was taken from it last.
#pragma once

#include <functional>
#include <optional>

#include "platform/display/DisplayEvents.h"
#include "platform/windows/EventData.h"

namespace platform::internal {

struct InputState {
  Point mouse;
  EventModifiers modifiers = 0;
  bool button_down = false;
};

const InputState& GetInputState();

// Turns what the display has received into queued events and notices. No handler runs.
void CollectInput();

// The next report of the display that is not input: a change of a window, the focus or a drag.
std::optional<display::DisplayEvent> TakeNotice();
bool HasNotice();

using EventFilter = std::function<bool(Event&)>;
inline bool AnyEvent(const Event&) { return true; }

// The first queued event that the filter accepts, or null.
EventRef PeekEvent(const EventFilter& filter);
OwnedEvent TakeEvent(const EventFilter& filter);

// A press, a drag or a release.
bool IsButtonEvent(const Event& event);

// Whether the press that was taken last still has its release to come. With `ask_display` a
// release that the display failed to report is noticed too.
bool IsPressOpen(bool ask_display = false);

void ResetEventQueue();

std::optional<EventRecord> ConvertEventInMask(EventRef event, EventMask mask);

}  // namespace platform::internal
