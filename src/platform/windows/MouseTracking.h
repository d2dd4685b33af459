// Following the mouse while its button is down, and hearing when it enters and leaves a region.
#pragma once

#include <cstdint>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/windows/Events.h"

namespace platform {

enum MouseTrackingResult : uint16_t {
  kMouseTrackingMouseDown = 1,  // Never answered; a loop may start from it.
  kMouseTrackingMouseUp = 2,
  kMouseTrackingMouseDragged = 5,
  kMouseTrackingKeyModifiersChanged = 6,
  kMouseTrackingUserCancelled = 7,  // Escape or Command-period.
  kMouseTrackingTimedOut = 8,
};

struct MouseTrackingStep {
  MouseTrackingResult result = kMouseTrackingMouseDown;
  Point global;
  Point local;  // In the current port's coordinates.
  EventModifiers modifiers = 0;
};

// Waits for what the mouse does next. Timers run and drawing reaches the screen; other events stay
// in the queue. If the button is up, or the display is lost, the answer is mouse-up at once.
MouseTrackingStep TrackMouseLocation(EventTime timeout = kEventDurationForever);

// Waits until the mouse is far enough from a global point to start a drag (true) or the button is
// released (false). The release stays in the queue.
bool WaitMouseMoved(Point start);

// A token that is never used twice. It stays harmless when its region or its window is gone.
using MouseTrackingRef = struct MouseTrackingToken*;

struct MouseTrackingRegionID {
  OSType signature = 0;
  int32_t id = 0;
};

// The window's event target hears when the mouse enters and leaves the region, which is copied
// and lies in window coordinates. Answers null for an invalid window.
MouseTrackingRef CreateMouseTrackingRegion(WindowRef window, RgnHandle region,
                                           MouseTrackingRegionID id, void* ref_con);
OSStatus ChangeMouseTrackingRegion(MouseTrackingRef tracking, RgnHandle region);
OSStatus SetMouseTrackingRegionEnabled(MouseTrackingRef tracking, bool enabled);
void ReleaseMouseTrackingRegion(MouseTrackingRef tracking);
void* GetMouseTrackingRegionRefCon(MouseTrackingRef tracking);
MouseTrackingRegionID GetMouseTrackingRegionID(MouseTrackingRef tracking);

}  // namespace platform
