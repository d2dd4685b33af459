// The clock, and the work that the event loop does while it waits. Read the time only from here:
// under test it is a virtual one.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace platform {

using EventTime = double;  // Seconds.

inline constexpr EventTime kEventDurationNoWait = 0;
inline constexpr EventTime kEventDurationForever = std::numeric_limits<EventTime>::infinity();
inline constexpr int kTicksPerSecond = 60;

constexpr EventTime TicksToEventTime(uint32_t ticks) {
  return static_cast<EventTime>(ticks) / kTicksPerSecond;
}
uint32_t EventTimeToTicks(EventTime time);

EventTime GetCurrentEventTime();
uint32_t TickCount();

// Shows what has been drawn and sleeps. No timer or handler runs. Animations pace themselves by it.
void Delay(uint32_t ticks);

// Tokens that are never used twice. Removing null, or what is gone already, is harmless.
using EventLoopTimerRef = struct EventLoopTimerToken*;
using FileWatcherRef = struct FileWatcherToken*;

// Calls `action` after `delay` and then every `interval`, from whichever loop is waiting, tracking
// loops too. With an interval of 0 it fires once and is gone. An action is never re-entered, and
// may remove its own timer.
EventLoopTimerRef InstallEventLoopTimer(EventTime delay, EventTime interval,
                                        std::function<void()> action);
void RemoveEventLoopTimer(EventLoopTimerRef timer);

// Calls `action` in the same way whenever the descriptor can be read or has been hung up. This
// works without a display. Remove the watcher before closing the descriptor.
FileWatcherRef InstallFileWatcher(int descriptor, std::function<void()> action);
void RemoveFileWatcher(FileWatcherRef watcher);

}  // namespace platform
