// Numbers stored big-endian, the most significant byte first, whatever the host is: resource files,
// object streams, four-character codes and the toolbox's own formats store them so.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The number that up to eight bytes spell. No bytes give 0.
template <typename Byte>
requires(sizeof(Byte) == 1) constexpr uint64_t ReadBigEndian(std::span<const Byte> bytes) {
  uint64_t value = 0;
  for (const Byte byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}
constexpr uint64_t ReadBigEndian(std::span<const uint8_t> bytes) {
  return ReadBigEndian<uint8_t>(bytes);
}
constexpr uint64_t ReadBigEndian(std::string_view bytes) {
  return ReadBigEndian<char>(std::span(bytes));
}

// The bytes of an integer.
template <typename Byte = uint8_t, std::integral Integer>
requires(sizeof(Byte) ==
         1) constexpr std::array<Byte, sizeof(Integer)> BigEndianBytes(Integer value) {
  std::array<Byte, sizeof(Integer)> bytes{};
  auto bits = static_cast<uint64_t>(value);
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8) {
    *byte = static_cast<Byte>(bits);
  }
  return bytes;
}

// Appends the low `width` bytes of a value; the width is at most eight.
inline void AppendBigEndian(std::vector<uint8_t>& bytes, uint64_t value, size_t width) {
  const std::array<uint8_t, sizeof(value)> all = BigEndianBytes(value);
  bytes.insert(bytes.end(), all.end() - width, all.end());
}

}  // namespace platform
