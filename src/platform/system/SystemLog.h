// Messages for developers.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Writes to the system log at debug priority under the identifier. The host's own openlog settings
// are left as they are, and nothing is printed on the host's standard output or error.
void WriteSystemLog(std::string_view identifier, std::string_view message);

// Writes a line to the debugger's output, which is the system log at debug priority.
void DebugStr(std::string_view message);

// Receives the messages of both calls in place of their usual destinations. The identifier is
// empty for DebugStr.
using LogHook = std::function<void(std::string_view identifier, std::string_view message)>;

// Installs a hook, or none for an empty one, and answers the hook that it replaces.
LogHook SetLogHook(LogHook hook);

}  // namespace platform
