// How a process is named.
#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace platform {

struct ProcessSerialNumber {
  uint32_t high = 0;
  uint32_t low = 0;

  friend constexpr bool operator==(const ProcessSerialNumber&,
                                   const ProcessSerialNumber&) = default;
};

inline constexpr ProcessSerialNumber kNoProcess{0, 0};
inline constexpr ProcessSerialNumber kCurrentProcess{0, 2};

// The Finder stands for the desktop, and always runs.
inline constexpr ProcessSerialNumber kFinderProcess{0, 3};
inline constexpr OSType kFinderType = FourCC("FNDR");
inline constexpr OSType kFinderSignature = FourCC("MACS");

}  // namespace platform
