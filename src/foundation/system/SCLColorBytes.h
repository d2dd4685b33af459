// Conversions between colours with 16-bit components and with 8-bit ones.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ByteOrder.h"
#include "platform/Types.h"

// Red, green, blue.
using SCLColorBytes = std::array<uint8_t, 3>;

constexpr SCLColorBytes SCLRGBColorToBytes(const platform::RGBColor& color) {
  const auto high = [](uint16_t component) { return static_cast<uint8_t>(component >> 8); };
  return {high(color.red), high(color.green), high(color.blue)};
}

constexpr platform::RGBColor SCLBytesToRGBColor(const SCLColorBytes& bytes) {
  return platform::MakeColor(static_cast<uint32_t>(platform::ReadBigEndian(bytes)));
}

// The nearest colour whose components are each one of six evenly spaced levels.
constexpr platform::RGBColor SCLSnapToWebSafeColor(const platform::RGBColor& color) {
  constexpr int kStep = 51;
  SCLColorBytes bytes = SCLRGBColorToBytes(color);
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>((byte + kStep / 2) / kStep * kStep);
  return SCLBytesToRGBColor(bytes);
}
