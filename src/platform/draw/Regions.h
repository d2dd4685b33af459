// Regions: arbitrary sets of pixels. A destination may always be one of the operands.
#pragma once

#include <span>
#include <vector>

#include "platform/Types.h"
#include "platform/draw/Rects.h"

namespace platform {

// Makes an empty region. Prefer ScopedRgn.
[[nodiscard]] RgnHandle NewRgn();
// Null is allowed.
void DisposeRgn(RgnHandle region);

void SetEmptyRgn(RgnHandle region);
void RectRgn(RgnHandle region, const Rect& rect);
// The inside of a closed polygon, by the even-odd rule. Corners lie between pixels, so the corners
// of a rectangle give that rectangle.
void PolyRgn(RgnHandle region, std::span<const Point> corners);
void CopyRgn(const Region* source, RgnHandle destination);

void UnionRgn(const Region* a, const Region* b, RgnHandle destination);
void SectRgn(const Region* a, const Region* b, RgnHandle destination);
// What lies in `a` and not in `b`.
void DiffRgn(const Region* a, const Region* b, RgnHandle destination);

void OffsetRgn(RgnHandle region, int dh, int dv);
// Moves the outline inwards; negative distances move it outwards.
void InsetRgn(RgnHandle region, int dh, int dv);
// Moves and scales a region as it would take to turn `from` into `to`.
void MapRgn(RgnHandle region, const Rect& from, const Rect& to);

bool EmptyRgn(const Region* region);
bool EqualRgn(const Region* a, const Region* b);
bool PtInRgn(Point point, const Region* region);
// True when the rectangle and the region share a pixel.
bool RectInRgn(const Rect& rect, const Region* region);
// All zero for an empty region.
Rect GetRegionBounds(const Region* region);
// Rectangles that do not overlap and together make up the region, from the top left.
std::vector<Rect> QDRegionToRects(const Region* region);

// A region that is a value: it is copied by assignment, disposes of itself, and goes wherever a
// RgnHandle is asked for.
class ScopedRgn {
 public:
  ScopedRgn() = default;
  explicit ScopedRgn(const Rect& rect) { RectRgn(get(), rect); }
  explicit ScopedRgn(const Region* source) { CopyRgn(source, get()); }
  ScopedRgn(const ScopedRgn& other) { CopyRgn(other.get(), get()); }
  ScopedRgn& operator=(const ScopedRgn& other) {
    CopyRgn(other.get(), get());
    return *this;
  }
  ~ScopedRgn() { DisposeRgn(region_); }

  RgnHandle get() const { return region_; }
  operator RgnHandle() const { return region_; }  // NOLINT(google-explicit-constructor)

 private:
  const RgnHandle region_ = NewRgn();
};

}  // namespace platform
