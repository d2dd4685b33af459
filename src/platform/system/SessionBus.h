// Calling the desktop's services through GIO without disturbing the host.
#pragma once

#include <gio/gio.h>

#include <csignal>

namespace platform::internal {

// GIO makes the process ignore SIGPIPE when it first opens a socket. That setting is the host's.
class SigpipeScope {
 public:
  SigpipeScope() { sigaction(SIGPIPE, nullptr, &saved_); }
  ~SigpipeScope() { sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeScope(const SigpipeScope&) = delete;
  SigpipeScope& operator=(const SigpipeScope&) = delete;

 private:
  struct sigaction saved_ = {};
};

struct BusService {
  const char* name;  // Also that of its interface.
  const char* path;
};

// Takes the floating `arguments` over. The reply is the caller's; null when the call failed.
GVariant* CallOnSessionBus(const BusService& service, const char* method, GVariant* arguments);

}  // namespace platform::internal
