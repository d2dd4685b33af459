#pragma once

#include <string>
#include <vector>

#include "platform/draw/Images.h"
#include "platform/draw/Ports.h"

namespace test {

inline constexpr platform::RGBColor kRed = platform::MakeColor(0xFF0000);
inline constexpr platform::RGBColor kBlue = platform::MakeColor(0x0000FF);

using Rows = std::vector<std::string>;

// A pixel of the current port as 0xRRGGBB.
inline uint32_t PixelAt(int h, int v) {
  const platform::RGBColor color = platform::GetCPixel(h, v);
  return (color.red >> 8) << 16 | (color.green >> 8) << 8 | color.blue >> 8;
}

// The current port: '.' is white, '#' black, 'r' red, 'b' blue and '?' anything else.
inline Rows PortRows() {
  const platform::Rect bounds = platform::GetPortBounds(platform::GetPort());
  Rows rows;
  for (int v = bounds.top; v < bounds.bottom; ++v) {
    std::string& row = rows.emplace_back();
    for (int h = bounds.left; h < bounds.right; ++h) {
      const platform::RGBColor color = platform::GetCPixel(h, v);
      row += color == platform::kWhite   ? '.'
             : color == platform::kBlack ? '#'
             : color == kRed             ? 'r'
             : color == kBlue            ? 'b'
                                         : '?';
    }
  }
  return rows;
}

// 2 x 2 pixels: red and blue above half-transparent black and nothing.
inline platform::OwnedCGImage SampleImage() {
  constexpr uint32_t kPixels[] = {0xFFFF0000, 0xFF0000FF, 0x80000000, 0};
  return platform::OwnedCGImage(platform::CGImageCreate(2, 2, kPixels));
}

}  // namespace test
