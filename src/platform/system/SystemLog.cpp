#include "platform/system/SystemLog.h"

#include <syslog.h>

#include <string>
#include <utility>

#include "platform/system/Global.h"

namespace platform {
namespace {

LogHook& InstalledHook() { return Global<LogHook, kKeptForEver, struct InstalledLogHook>(); }

std::string WithoutLineEnd(std::string_view message) {
  return std::string(message.substr(0, message.find_last_not_of("\r\n") + 1));
}

}  // namespace

void WriteSystemLog(std::string_view identifier, std::string_view message) {
  if (const LogHook hook = InstalledHook()) return hook(identifier, message);

  // The identifier goes into the line, since openlog would change it for the whole process.
  const std::string line = std::string(identifier) + ": " + WithoutLineEnd(message);
  syslog(LOG_USER | LOG_DEBUG, "%s", line.c_str());
}

void DebugStr(std::string_view message) {
  if (const LogHook hook = InstalledHook()) return hook({}, message);
  // A library inside someone else's program prints nothing: without a debugger, the system log is
  // where a developer finds these lines.
  syslog(LOG_USER | LOG_DEBUG, "%s", WithoutLineEnd(message).c_str());
}

LogHook SetLogHook(LogHook hook) { return std::exchange(InstalledHook(), std::move(hook)); }

}  // namespace platform
