// Arithmetic on rectangles. Results that leave the 16-bit plane stop at its edge.
#pragma once

#include <algorithm>

#include "platform/Types.h"

namespace platform {

// The whole coordinate plane.
inline constexpr Rect kWideOpenRect = MakeRect(INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX);

[[nodiscard]] constexpr Rect OffsetRect(const Rect& r, int dh, int dv) {
  return MakeRect(r.left + dh, r.top + dv, r.right + dh, r.bottom + dv);
}

// Moves every edge inwards; negative distances move them outwards.
[[nodiscard]] constexpr Rect InsetRect(const Rect& r, int dh, int dv) {
  return MakeRect(r.left + dh, r.top + dv, r.right - dh, r.bottom - dv);
}

// The pixels that lie in both; all zero when there are none.
[[nodiscard]] constexpr Rect SectRect(const Rect& a, const Rect& b) {
  const Rect common = MakeRect(std::max(a.left, b.left), std::max(a.top, b.top),
                               std::min(a.right, b.right), std::min(a.bottom, b.bottom));
  return common.IsEmpty() ? Rect{} : common;
}

// The smallest rectangle that holds the pixels of both.
[[nodiscard]] constexpr Rect UnionRect(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return MakeRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                  std::max(a.bottom, b.bottom));
}

// The rectangle that has two points as opposite corners.
[[nodiscard]] constexpr Rect Pt2Rect(Point a, Point b) {
  return MakeRect(std::min(a.h, b.h), std::min(a.v, b.v), std::max(a.h, b.h), std::max(a.v, b.v));
}

// A rectangle of the given size with the same centre as another.
[[nodiscard]] constexpr Rect CenterRect(int width, int height, const Rect& in) {
  const int left = in.left + (in.Width() - width) / 2;
  const int top = in.top + (in.Height() - height) / 2;
  return MakeRect(left, top, left + width, top + height);
}

}  // namespace platform
