// Patterns: what a pen, a fill or a background lays down. They repeat from the port's local (0, 0).
#pragma once

#include <array>
#include <cstdint>

#include "platform/Types.h"

namespace platform {

// 8 x 8 pixels, a byte for each row with the leftmost pixel in its top bit. A set bit takes the
// fore colour and a clear one the back colour.
struct Pattern {
  std::array<uint8_t, 8> rows{};

  friend constexpr bool operator==(const Pattern&, const Pattern&) = default;
};

inline constexpr Pattern kWhitePattern{};
inline constexpr Pattern kBlackPattern{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
inline constexpr Pattern kGrayPattern{{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};

// A tile with colours of its own, or a plain pattern held in the same form.
using PixPatHandle = struct PixPat*;

inline constexpr OSType kPixPatResourceType = FourCC("ppat");

// Makes a pixel pattern from a resource; null when that is missing or damaged.
[[nodiscard]] PixPatHandle GetPixPat(int16_t id);
// Null is allowed. Ports keep their own copies, so a pattern in use may be disposed of.
void DisposePixPat(PixPatHandle pattern);

}  // namespace platform
