// The notifications that the core raises. Each goes down the session's stack of callbacks, to those
// of its kind, until one marks it handled; the answer is whether one did.
#pragma once

#include <cstdint>
#include <string>

#include "tessaryui/core/types.h"

namespace standins {

struct ProgressReport {
  std::u16string title;
  std::u16string message;
  int16_t percent_done = 0;
  // In milliseconds: since the start, and since the last advance.
  uint32_t up_time = 0;
  uint32_t stall_time = 0;
  bool is_startup = false;
  bool is_shutdown = false;
  bool is_cancel_disabled = false;
  // The client's answer.
  bool is_stopped = false;
};

struct LoginRequest {
  int32_t login_type = ostrel::q::kQLoginWorkspace;
  std::u16string server_name;
  std::u16string project_name;
  std::u16string realm;
  // Which attempt this is.
  int32_t retries = 1;
  platform::WindowRef parent_window = nullptr;
  // The core's proposal, and then the client's answer.
  std::u16string user;
  std::u16string password;
  bool persist = false;
  bool is_canceled = false;
};

// A notification that carries nothing.
bool RaiseNotification(ostrel::q::QCSession* session, int32_t kind);
// These two write the client's answer back.
bool RaiseProgress(ostrel::q::QCSession* session, ProgressReport& report);
bool RaiseLogin(ostrel::q::QCSession* session, LoginRequest& request);

}  // namespace standins
