// The wait that every loop of the toolbox is made of.
#pragma once

#include <functional>
#include <vector>

#include "platform/Errors.h"
#include "platform/windows/Timers.h"

namespace platform::internal {

struct WaitOptions {
  EventTime timeout = kEventDurationForever;
  bool for_input = true;
  // Tracking loops leave updates alone, since a redraw would spoil their feedback.
  bool serves_updates = true;
  // Times out once whatever has woken the program is served (input, a timer, a file watcher), so
  // that the caller can look around.
  bool ends_on_wakeup = false;
};

// Serves the display, timers and file watchers until `is_ready` answers true. Fails with
// kEventLoopTimedOutErr, kEventLoopQuitErr or kNoDisplayErr.
OSStatus WaitUntil(const WaitOptions& options, const std::function<bool()>& is_ready);

// Acts on what the display has reported about windows, the focus, the screens and drags.
void ServeNotices();

void RunDueTimers();
EventTime GetNextTimerTime();  // Infinite when there is none.
void RunReadyFileWatchers();
std::vector<int> GetWatchedDescriptors();

// Blocks until the time comes, a descriptor can be read or the display has something to report.
void BlockUntil(EventTime time, const std::vector<int>& descriptors, bool for_input);

}  // namespace platform::internal
