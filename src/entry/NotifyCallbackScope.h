// What the user sees of the core's progress. Open these scopes inside a ResourceScope.
#pragma once

#include <memory>
#include <optional>

#include "app/application/SCLApplication.h"
#include "client/core/QProgress.h"
#include "graphics/draw/SCLCursor.h"

class ProgressMessageHandler;
class SCLModule;

// While it lives, core work shows the watch cursor, and the progress window once it takes long.
class NotifyCallbackScope {
 public:
  NotifyCallbackScope();
  ~NotifyCallbackScope();
  NotifyCallbackScope(const NotifyCallbackScope&) = delete;
  NotifyCallbackScope& operator=(const NotifyCallbackScope&) = delete;

  // Whether the user has cancelled the work.
  bool WasStopped() const { return was_stopped_; }

 private:
  using QProgress = ostrel::q::QProgress;

  static void OnProgressNotify(ostrel::q::QCNotify* handle);

  void TrackBusyCursor(const QProgress& progress);
  bool Show(const QProgress& progress);
  void BeginModalSession();
  // Handles one event, and answers whether the window is still there.
  bool StepModalSession();
  void Update(const QProgress& progress);
  void CheckCancel(const QProgress& progress);
  void CloseOnShutdown(const QProgress& progress);
  void Close();

  std::unique_ptr<SCLModule> module_;
  ProgressMessageHandler* handler_ = nullptr;
  std::optional<SCLModalSession> session_;
  std::optional<WatchCursorScope> busy_cursor_;
  bool was_stopped_ = false;
};

// For work without the window: Escape and Command-period stop it.
void PushCancelPoll();
void PopCancelPoll();

class CancelPollScope {
 public:
  CancelPollScope() { PushCancelPoll(); }
  ~CancelPollScope() { PopCancelPoll(); }
  CancelPollScope(const CancelPollScope&) = delete;
  CancelPollScope& operator=(const CancelPollScope&) = delete;
};
