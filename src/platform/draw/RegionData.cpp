/*
 * Implements pixel sets on top of pixman's 32-bit regions, along with the scaling of boxes. Every
 * constructor starts from or delegates to the empty region, so the destructor has something valid
 * to release. Set operations work in place on `pixels_`, while `Offset` and `Inset` build new
 * regions. Empty regions get special care, because pixman may remember a position for them.
 */
#include "platform/draw/RegionData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

using internal::Box;

namespace {

// Far outside the plane, and well within the numbers that Cairo can take.
constexpr double kMappedLimit = 1 << 22;

int MapCoordinate(int value, int from_start, int from_size, int to_start, int to_size) {
  const double offset = (static_cast<double>(value) - from_start) * to_size / from_size;
  return Truncate(std::clamp(std::floor(to_start + offset + 0.5), -kMappedLimit, kMappedLimit));
}

Box Grow(const Box& box, int dx, int dy) {
  return {box.x1 - dx, box.y1 - dy, box.x2 + dx, box.y2 + dy};
}

Region Grow(const Region& region, int dx, int dy) {
  if (dx == 0 && dy == 0) return region;
  std::vector<Box> boxes;
  // The grown boxes may overlap; the constructor of `Region` merges them.
  for (const Box& box : region.Boxes()) boxes.push_back(Grow(box, dx, dy));
  return Region(boxes);
}

// A region shrinks by as much as its surroundings grow.
Region Shrink(const Region& region, int dx, int dy) {
  if (dx == 0 && dy == 0) return region;
  // The one-pixel margin gives even a plain rectangle surroundings to grow. For 0..10 shrunk by 2,
  // the strip -1..0 grows to -3..2 and the one at 10..11 to 8..13, which leaves 2..8. Holes grow
  // in the same way.
  return region - Grow(Region(Grow(region.Extents(), 1, 1)) - region, dx, dy);
}

}  // namespace

Box internal::MapBox(const Box& box, const Box& from, const Box& to) {
  const auto map_x = [&](int x) {
    return MapCoordinate(x, from.x1, Width(from), to.x1, Width(to));
  };
  const auto map_y = [&](int y) {
    return MapCoordinate(y, from.y1, Height(from), to.y1, Height(to));
  };
  // Edges are mapped one by one, so boxes that touch still touch afterwards, and a thin box may
  // become empty.
  return {map_x(box.x1), map_y(box.y1), map_x(box.x2), map_y(box.y2)};
}

Region::Region() { pixman_region32_init(&pixels_); }

Region::Region(const Rect& rect) : Region(internal::ToBox(rect)) {}

Region::Region(const Box& box) : Region() {
  if (!internal::IsEmpty(box)) pixman_region32_reset(&pixels_, &box);
}

Region::Region(std::span<const Box> boxes) : Region() {
  // pixman leaves out empty boxes itself, but complains about one that comes alone.
  if (boxes.size() == 1 && internal::IsEmpty(boxes[0])) return;
  pixman_region32_init_rects(&pixels_, boxes.data(), static_cast<int>(boxes.size()));
}

Region::Region(const Region& other) : Region() { pixman_region32_copy(&pixels_, &other.pixels_); }

// Swapping with a fresh empty region leaves `other` valid and empty.
Region::Region(Region&& other) noexcept : Region() { std::swap(pixels_, other.pixels_); }

// Taking `other` by value makes self-assignment harmless; the old pixels are released with the
// parameter.
Region& Region::operator=(Region other) noexcept {
  std::swap(pixels_, other.pixels_);
  return *this;
}

Region::~Region() { pixman_region32_fini(&pixels_); }

bool Region::IsEmpty() const { return !pixman_region32_not_empty(&pixels_); }

Box Region::Extents() const { return IsEmpty() ? Box{} : *pixman_region32_extents(&pixels_); }

// The span points into this region's own storage, so it must not be used after the region changes
// or goes away.
std::span<const Box> Region::Boxes() const {
  int count = 0;
  const Box* boxes = pixman_region32_rectangles(&pixels_, &count);
  return {boxes, static_cast<size_t>(count)};
}

bool Region::Contains(int x, int y) const {
  return pixman_region32_contains_point(&pixels_, x, y, nullptr);
}

Region Region::Offset(int dx, int dy) const {
  Region moved = *this;
  if (!IsEmpty()) pixman_region32_translate(&moved.pixels_, dx, dy);
  return moved;
}

Region Region::Inset(int dx, int dy) const {
  // Each axis either shrinks or grows: for (3, -2) the region first loses 3 on the left and right,
  // then gains 2 at the top and bottom.
  return Grow(Shrink(*this, std::max(dx, 0), std::max(dy, 0)), std::max(-dx, 0), std::max(-dy, 0));
}

Region& Region::operator|=(const Region& other) {
  pixman_region32_union(&pixels_, &pixels_, &other.pixels_);
  return *this;
}

Region& Region::operator&=(const Region& other) {
  pixman_region32_intersect(&pixels_, &pixels_, &other.pixels_);
  return *this;
}

Region& Region::operator-=(const Region& other) {
  pixman_region32_subtract(&pixels_, &pixels_, &other.pixels_);
  return *this;
}

Region& Region::operator^=(const Region& other) {
  return *this = (*this - other) | (other - *this);
}

bool Region::operator==(const Region& other) const {
  // pixman also compares where two empty regions once were.
  if (IsEmpty() || other.IsEmpty()) return IsEmpty() == other.IsEmpty();
  return pixman_region32_equal(&pixels_, &other.pixels_);
}

}  // namespace platform
