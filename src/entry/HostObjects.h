// The string and file handles that the host passes: the core's own generic objects. The exports
// work on them in place, and never release them.
#pragma once

#include "client/gen/FileSpecPlus.h"
#include "client/gen/String.h"

namespace ostrel::ktl {

inline gen::String<char16_t> HostString(void* handle) {
  return {static_cast<gen::GenObject*>(handle), /*own=*/false};
}

inline gen::FileSpecPlus<char16_t> HostFileSpec(void* handle) {
  return {static_cast<gen::GenObject*>(handle), /*own=*/false};
}

}  // namespace ostrel::ktl
