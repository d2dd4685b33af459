// The inside of an event, and what the files of this folder know about handlers.
#pragma once

#include <map>
#include <vector>

#include "platform/display/DisplayEvents.h"
#include "platform/windows/Events.h"

namespace platform {

struct Event {
  struct Parameter {
    OSType type = 0;
    std::vector<uint8_t> bytes;
    OwnedEvent retained;
  };

  bool Is(OSType event_class, EventKind kind) const {
    return type == EventTypeSpec{event_class, kind};
  }

  EventTypeSpec type;
  EventTime time = 0;
  int retain_count = 1;
  std::map<OSType, Parameter> parameters;

  // What the display knew about the mouse: which of our windows it was over, or that it had left.
  display::WindowId display_window = display::kNoWindow;
  bool left_our_windows = false;
};

namespace internal {

inline OwnedEvent NewEvent(OSType event_class, EventKind kind, EventTime when = 0) {
  return OwnedEvent(CreateEvent(event_class, kind, when));
}

// An event of the same time and with the same parameters.
OwnedEvent CopyEventAs(const Event& event, OSType event_class, EventKind kind);

OwnedEvent NewMouseEvent(EventKind kind, Point where, EventModifiers modifiers, EventTime when = 0);

// The window that a window event is about.
WindowRef GetEventWindow(EventRef event);

bool IsKeyPress(const Event& event);  // A key that goes down or repeats.

// Whether any handler of the target or its parents listens to the type.
bool HasEventHandler(const EventTarget& target, EventTypeSpec type);

// The target that the user focus's events go on to.
std::shared_ptr<EventTarget::State> GetFocusedTargetState();

// What the dispatcher target does with an event.
OSStatus DispatchEvent(EventRef event);

}  // namespace internal
}  // namespace platform
