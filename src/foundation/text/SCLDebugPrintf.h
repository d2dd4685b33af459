#pragma once

// Diagnostics for the library's own developers. They go nowhere unless a listener is set.

#include <string_view>

#include "foundation/text/SCLString.h"

using SCLDebugListener = void (*)(std::string_view text);
inline SCLDebugListener scl_debug_listener = nullptr;

template <class... Arguments>
void SCLDebugPrintf(std::string_view format, const Arguments&... arguments) {
  if (scl_debug_listener) scl_debug_listener(SCLFormat(format, arguments...));
}
