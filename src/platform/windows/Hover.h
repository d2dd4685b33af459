// What follows a mouse whose button is up: tracking regions and help tags.
#pragma once

#include "platform/Types.h"
#include "platform/windows/MouseTracking.h"

namespace platform::internal {

// Sends the exited and entered events for a mouse over the content of `window`, which may be null.
// Answers the newest region that holds the mouse.
MouseTrackingRef UpdateTrackingRegions(WindowRef window, Point global);

// Hides a tag that the mouse has left, and starts to wait for the mouse to rest.
void UpdateHelpTag(WindowRef window, Point global);
// Shows the text that suits the modifier keys.
void RefreshHelpTag();

}  // namespace platform::internal
