#include "platform/widgets/FolderWatch.h"

#include <gio/gio.h>

#include <utility>

namespace platform::internal {
namespace {

// A change shows within this time.
constexpr EventTime kCollectInterval = 0.25;
// Changes that come in a burst, as a copy makes them, are told once.
constexpr int kRateLimitMs = 100;

void NoteChange(GFileMonitor*, GFile*, GFile*, GFileMonitorEvent event, gpointer changed) {
  if (event == G_FILE_MONITOR_EVENT_CHANGES_DONE_HINT) return;
  *static_cast<bool*>(changed) = true;
}

}  // namespace

FolderWatch::FolderWatch(std::function<void()> on_change)
    : on_change_(std::move(on_change)), context_(g_main_context_new()) {}

FolderWatch::~FolderWatch() {
  Stop();
  g_main_context_unref(context_);
}

void FolderWatch::Watch(const std::string& folder) {
  if (folder == folder_ && (monitor_ || folder.empty())) return;
  Stop();
  folder_ = folder;
  if (folder.empty()) return;
  // The monitor reports to the context that is the thread's default when it is made.
  g_main_context_push_thread_default(context_);
  GFile* file = g_file_new_for_path(folder.c_str());
  monitor_ = g_file_monitor_directory(file, G_FILE_MONITOR_WATCH_MOVES, nullptr, nullptr);
  g_object_unref(file);
  g_main_context_pop_thread_default(context_);
  if (!monitor_) return;
  g_file_monitor_set_rate_limit(monitor_, kRateLimitMs);
  g_signal_connect(monitor_, "changed", G_CALLBACK(NoteChange), &changed_);
  timer_ = InstallEventLoopTimer(kCollectInterval, kCollectInterval, [this] { Collect(); });
}

void FolderWatch::Stop() {
  RemoveEventLoopTimer(std::exchange(timer_, nullptr));
  if (GFileMonitor* monitor = std::exchange(monitor_, nullptr)) {
    g_signal_handlers_disconnect_by_data(monitor, &changed_);
    g_file_monitor_cancel(monitor);
    g_object_unref(monitor);
  }
  // What the monitor had sent is dropped with it.
  while (g_main_context_iteration(context_, false)) {
  }
  changed_ = false;
}

void FolderWatch::Collect() {
  while (g_main_context_iteration(context_, false)) {
  }
  if (!std::exchange(changed_, false)) return;
  on_change_();
}

}  // namespace platform::internal
