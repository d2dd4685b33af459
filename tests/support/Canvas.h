#pragma once

#include <cstdint>

#include "platform/draw/Offscreen.h"
#include "platform/draw/Ports.h"

namespace test {

// The box around the pixels of an area of the current port that differ from a colour.
inline platform::Rect InkBounds(const platform::Rect& area,
                                const platform::RGBColor& paper = platform::kWhite) {
  platform::Rect ink;
  for (int v = area.top; v < area.bottom; ++v) {
    for (int h = area.left; h < area.right; ++h) {
      if (platform::GetCPixel(h, v) == paper) continue;
      ink = platform::UnionRect(ink, platform::MakeRect(h, v, h + 1, v + 1));
    }
  }
  return ink;
}

// A number that changes with any pixel of an area of the current port.
inline uint64_t Fingerprint(const platform::Rect& area) {
  uint64_t sum = 0;
  for (int v = area.top; v < area.bottom; ++v) {
    for (int h = area.left; h < area.right; ++h) {
      const platform::RGBColor pixel = platform::GetCPixel(h, v);
      sum =
          sum * 1'000'003 + (uint64_t{pixel.red} << 32 | uint64_t{pixel.green} << 16 | pixel.blue);
    }
  }
  return sum;
}

// A white offscreen world that is the current port while it lives.
class Canvas {
 public:
  Canvas(int width, int height) : bounds_(platform::MakeRect(0, 0, width, height)) {}

  platform::GrafPtr port() const { return world_.get(); }
  platform::Rect Ink() const { return InkBounds(bounds_); }
  uint64_t Fingerprint() const { return test::Fingerprint(bounds_); }

 private:
  platform::Rect bounds_;
  platform::OwnedGWorld world_{platform::NewGWorld(32, bounds_)};
  platform::PortScope current_{world_.get()};
};

}  // namespace test
