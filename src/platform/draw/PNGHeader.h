// For the platform layer only.
#pragma once

#include <optional>
#include <span>

#include "platform/Types.h"
#include "platform/draw/ByteCodec.h"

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

  ByteDecoder file(png);
  if (file.Get<uint64_t>() != kSignature) return std::nullopt;
  file.Get<uint32_t>();  // the chunk's length
  if (file.Get<OSType>() != FourCC("IHDR")) return std::nullopt;
  PNGHeader header;
  header.width = file.Get<uint32_t>();
  header.height = file.Get<uint32_t>();
  file.Get<uint8_t>();  // bits per component
  header.has_color = file.Get<uint8_t>() & kColorTypeHasColor;
  return file.ok() ? std::optional(header) : std::nullopt;
}

}  // namespace platform::internal
