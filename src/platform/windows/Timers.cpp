/*
 * Tells the time and keeps the timers and file watchers, whose actions run on the thread of
 * control of whoever calls the two Run functions. The event loop side asks for the next due time
 * and the watched descriptors to know how long and on what to wait, then runs what is ready. An
 * entry whose action is still running is passed over by all four functions, so a loop nested in an
 * action neither re-enters it nor wakes for it.
 */
#include "platform/windows/Timers.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/ScopedValue.h"
#include "platform/draw/Ports.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/EventLoop.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/Support.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

// Makes up for rounding, so that waiting for n ticks always counts n ticks.
constexpr double kTickTolerance = 1e-3;

struct Task {
  void Run() {
    // Marks the task for nested loops, and is undone when the action returns.
    const ScopedValue<bool> running(is_running, true);
    const PortScope same_port(GetPort());
    action();
  }

  std::function<void()> action;
  bool is_running = false;
};

struct Timer {
  Task task;
  EventTime due = 0;
  EventTime interval = 0;
};

struct FileWatcher {
  Task task;
  int descriptor = -1;
};

// The entries are shared, so that one which is removed by its own action outlives that action.
struct Schedule {
  std::map<EventLoopTimerRef, std::shared_ptr<Timer>> timers;
  std::map<FileWatcherRef, std::shared_ptr<FileWatcher>> watchers;
};

Schedule& TheSchedule() { return Global<Schedule, kKeptForEver>(); }

}  // namespace

uint32_t EventTimeToTicks(EventTime time) {
  // A time that comes to 2.9999999 ticks becomes 3.0009999 and is cut to 3, not 2.
  return static_cast<uint32_t>(Truncate<int64_t>(time * kTicksPerSecond + kTickTolerance));
}

EventTime GetCurrentEventTime() {
  display::Display* display = GetDisplayIfOpen();
  return display ? display->Now() : display::Display::SystemTime();
}

uint32_t TickCount() { return EventTimeToTicks(GetCurrentEventTime()); }

void Delay(uint32_t ticks) {
  FlushWindows();
  // Taken after the flush, so that the time spent on drawing does not shorten the pause.
  const EventTime end = GetCurrentEventTime() + TicksToEventTime(ticks);
  // The clock is read again after each wait, so one that returns early does no harm.
  while (GetCurrentEventTime() < end) {
    internal::CollectInput();
    internal::BlockUntil(end, {}, /*for_input=*/false);
  }
}

EventLoopTimerRef InstallEventLoopTimer(EventTime delay, EventTime interval,
                                        std::function<void()> action) {
  if (!action) return nullptr;
  const auto token = NewToken<EventLoopTimerRef>();
  TheSchedule().timers[token] =
      std::make_shared<Timer>(Timer{{std::move(action)}, GetCurrentEventTime() + delay, interval});
  return token;
}

// Extracting takes the entry out of the map before it is destroyed, so an action whose captured
// objects touch the schedule as they die finds the map in order.
void RemoveEventLoopTimer(EventLoopTimerRef timer) { TheSchedule().timers.extract(timer); }

FileWatcherRef InstallFileWatcher(int descriptor, std::function<void()> action) {
  if (descriptor < 0 || !action) return nullptr;
  const auto token = NewToken<FileWatcherRef>();
  TheSchedule().watchers[token] =
      std::make_shared<FileWatcher>(FileWatcher{{std::move(action)}, descriptor});
  return token;
}

void RemoveFileWatcher(FileWatcherRef watcher) { TheSchedule().watchers.extract(watcher); }

namespace internal {

void RunDueTimers() {
  auto& timers = TheSchedule().timers;
  if (timers.empty()) return;
  const EventTime now = GetCurrentEventTime();
  // Walks a copy, since actions may install and remove timers. One removed meanwhile is skipped,
  // and one installed meanwhile waits for the next call.
  for (const auto& [token, timer] : std::map(timers)) {
    if (!timers.contains(token) || timer->task.is_running || timer->due > now) continue;
    if (timer->interval > 0) {
      // Firings that were missed are not made up for.
      timer->due += timer->interval;
      // With an interval of 0.5, a timer due at 10 that runs at 10.1 is next due at 10.5 and keeps
      // its beat. If it runs only at 12.2, it is next due at 12.7.
      if (timer->due <= now) timer->due = now + timer->interval;
    } else {
      // Gone before its action runs, so a nested loop cannot fire it again. The copy keeps it
      // alive.
      timers.erase(token);
    }
    timer->task.Run();
  }
}

EventTime GetNextTimerTime() {
  // Stays infinite when no timer can fire.
  EventTime next = kEventDurationForever;
  for (const auto& [token, timer] : TheSchedule().timers) {
    if (!timer->task.is_running) next = std::min(next, timer->due);
  }
  return next;
}

void RunReadyFileWatchers() {
  auto& watchers = TheSchedule().watchers;
  for (const auto& [token, watcher] : std::map(watchers)) {
    if (!watchers.contains(token) || watcher->task.is_running) continue;
    // Each is asked in its turn, since an earlier action may have read its data.
    if (!display::WaitForDescriptors({&watcher->descriptor, 1}, 0).empty()) watcher->task.Run();
  }
}

std::vector<int> GetWatchedDescriptors() {
  std::vector<int> descriptors;
  for (const auto& [token, watcher] : TheSchedule().watchers) {
    // Its data may still be unread, which would end each wait of a nested loop at once.
    if (!watcher->task.is_running) descriptors.push_back(watcher->descriptor);
  }
  return descriptors;
}

}  // namespace internal
}  // namespace platform
