// For the platform layer only.
#pragma once

#include <functional>
#include <string>

#include "platform/windows/Timers.h"

using GMainContext = struct _GMainContext;
using GFileMonitor = struct _GFileMonitor;

namespace platform::internal {

// Tells when what a folder holds changes on the disk: an item added, removed or renamed. GIO's file
// monitor notices; a timer of the toolbox's own loop collects what it noticed, so that the action
// is never called from GIO.
class FolderWatch {
 public:
  explicit FolderWatch(std::function<void()> on_change);
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;
  ~FolderWatch();

  // An empty path watches nothing. A folder that cannot be watched is left alone.
  void Watch(const std::string& folder);

 private:
  void Stop();
  void Collect();

  std::function<void()> on_change_;
  std::string folder_;
  GMainContext* context_ = nullptr;
  GFileMonitor* monitor_ = nullptr;
  EventLoopTimerRef timer_ = nullptr;
  bool changed_ = false;
};

}  // namespace platform::internal
