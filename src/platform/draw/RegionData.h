// The inside of a region. For the platform layer only.
#pragma once

#include <pixman.h>

#include <span>
#include <utility>

#include "platform/draw/Regions.h"

namespace platform {

namespace internal {

// A rectangle with 32-bit edges: x1 and y1 belong to it, x2 and y2 do not.
using Box = pixman_box32_t;

constexpr Box ToBox(const Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
constexpr Rect ToRect(const Box& box) { return MakeRect(box.x1, box.y1, box.x2, box.y2); }
constexpr int Width(const Box& box) { return box.x2 - box.x1; }
constexpr int Height(const Box& box) { return box.y2 - box.y1; }
constexpr bool IsEmpty(const Box& box) { return box.x2 <= box.x1 || box.y2 <= box.y1; }
constexpr Box Offset(const Box& box, int dx, int dy) {
  return {box.x1 + dx, box.y1 + dy, box.x2 + dx, box.y2 + dy};
}

// Moves and scales a box as it would take to turn `from`, which is not empty, into `to`.
Box MapBox(const Box& box, const Box& from, const Box& to);

}  // namespace internal

// A set of pixels, as a value. Its address is a RgnHandle.
struct Region {
 public:
  Region();
  explicit Region(const Rect& rect);
  explicit Region(const internal::Box& box);
  // The union of boxes, which may overlap or be empty.
  explicit Region(std::span<const internal::Box> boxes);
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region other) noexcept;
  ~Region();

  bool IsEmpty() const;
  internal::Box Extents() const;
  // Boxes that do not overlap, from the top left.
  std::span<const internal::Box> Boxes() const;
  bool Contains(int x, int y) const;
  [[nodiscard]] Region Offset(int dx, int dy) const;
  [[nodiscard]] Region Inset(int dx, int dy) const;

  Region& operator|=(const Region& other);
  Region& operator&=(const Region& other);
  Region& operator-=(const Region& other);
  Region& operator^=(const Region& other);
  friend Region operator|(Region a, const Region& b) { return std::move(a |= b); }
  friend Region operator&(Region a, const Region& b) { return std::move(a &= b); }
  friend Region operator-(Region a, const Region& b) { return std::move(a -= b); }
  bool operator==(const Region& other) const;

 private:
  // Some of pixman's readers do not take const.
  mutable pixman_region32_t pixels_;
};

}  // namespace platform
