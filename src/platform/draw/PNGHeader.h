// For the platform layer only.
#pragma once

#include <optional>
#include <span>

#include "platform/Types.h"
#include "platform/system/BigEndian.h"

namespace platform::internal {

struct PNGHeader {
  int64_t width = 0;
  int64_t height = 0;
  bool has_color = false;
};

// What a PNG file says about itself, without decoding it.
inline std::optional<PNGHeader> ReadPNGHeader(std::span<const uint8_t> png) {
  constexpr uint64_t kSignature = 0x89504E470D0A1A0A;
  constexpr uint8_t kColorTypeHasColor = 2;

  BigEndianReader file(png);
  if (file.Read<uint64_t>() != kSignature) return std::nullopt;
  file.Read<uint32_t>();  // the chunk's length
  if (file.Read<OSType>() != FourCC("IHDR")) return std::nullopt;
  PNGHeader header;
  header.width = file.Read<uint32_t>();
  header.height = file.Read<uint32_t>();
  file.Read<uint8_t>();  // bits per component
  header.has_color = file.Read<uint8_t>() & kColorTypeHasColor;
  return file.Failed() ? std::nullopt : std::optional(header);
}

}  // namespace platform::internal
