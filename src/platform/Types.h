// The plain values that every layer shares.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/ByteOrder.h"

// A four-character code. The first character is the most significant byte.
using OSType = uint32_t;

// Makes a code from its characters: FourCC("QUIT").
constexpr OSType FourCC(const char (&code)[5]) {
  return static_cast<OSType>(platform::ReadBigEndian(std::string_view(code, sizeof(OSType))));
}

// The four characters of a code, the most significant byte first.
constexpr std::array<char, 4> FourCCChars(OSType code) {
  return platform::BigEndianBytes<char>(code);
}

// Converts toward zero. Values out of range give the nearest limit, and NaN gives 0. Every
// conversion from floating point to an integer goes through here.
template <std::integral Integer = int32_t>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

namespace platform {

// Narrows to a pixel coordinate. Values out of range give the nearest limit.
constexpr int16_t ToCoordinate(int64_t value) {
  return static_cast<int16_t>(value < INT16_MIN   ? INT16_MIN
                              : value > INT16_MAX ? INT16_MAX
                                                  : value);
}

// A pixel position. The vertical coordinate comes first, so make points with MakePoint.
struct Point {
  int16_t v = 0;
  int16_t h = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

constexpr Point MakePoint(int h, int v) { return {.v = ToCoordinate(v), .h = ToCoordinate(h)}; }
constexpr Point operator+(Point a, Point b) { return MakePoint(a.h + b.h, a.v + b.v); }
constexpr Point operator-(Point a, Point b) { return MakePoint(a.h - b.h, a.v - b.v); }

// A rectangle of pixels. The top and left edges belong to it; the bottom and right edges do not.
struct Rect {
  int16_t top = 0;
  int16_t left = 0;
  int16_t bottom = 0;
  int16_t right = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr Point TopLeft() const { return {.v = top, .h = left}; }
  constexpr Point Center() const { return MakePoint((left + right) / 2, (top + bottom) / 2); }
  constexpr bool Contains(Point p) const {
    return p.h >= left && p.h < right && p.v >= top && p.v < bottom;
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect MakeRect(int left, int top, int right, int bottom) {
  return {.top = ToCoordinate(top),
          .left = ToCoordinate(left),
          .bottom = ToCoordinate(bottom),
          .right = ToCoordinate(right)};
}

// A colour with components from 0 to 0xFFFF.
struct RGBColor {
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;

  friend constexpr bool operator==(const RGBColor&, const RGBColor&) = default;
};

// Makes a colour from 0xRRGGBB.
constexpr RGBColor MakeColor(uint32_t rgb) {
  const auto widen = [](uint32_t byte) { return static_cast<uint16_t>((byte & 0xFF) * 0x101); };
  return {widen(rgb >> 16), widen(rgb >> 8), widen(rgb)};
}

inline constexpr RGBColor kBlack = MakeColor(0x000000);
inline constexpr RGBColor kWhite = MakeColor(0xFFFFFF);

// A resizable block of bytes whose identity stays the same: *handle is its current address.
using Handle = char**;

// The toolbox's objects. Only the platform layer sees inside them.
using RgnHandle = struct Region*;
using GrafPtr = struct Port*;
using WindowRef = struct Window*;
using ControlRef = struct Control*;
using MenuRef = struct Menu*;
using DialogRef = struct Dialog*;
using EventRef = struct Event*;
using DragRef = struct Drag*;

}  // namespace platform
