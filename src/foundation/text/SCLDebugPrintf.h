#pragma once

// Diagnostics for the library's own developers. They go nowhere unless a listener is set.

#include <string_view>

#include "foundation/text/SCLString.h"
#include "platform/system/Global.h"

using SCLDebugListener = void (*)(std::string_view text);

// Null unless someone listens.
inline SCLDebugListener& SCLInstalledDebugListener() {
  return platform::Global<SCLDebugListener, platform::kKeptForEver, struct DebugListener>();
}

template <class... Arguments>
void SCLDebugPrintf(std::string_view format, const Arguments&... arguments) {
  if (SCLDebugListener listener = SCLInstalledDebugListener()) {
    listener(SCLFormat(format, arguments...));
  }
}
