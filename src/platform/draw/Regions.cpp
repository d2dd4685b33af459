/*
 * Offers region operations through handles, each a plain pointer to a `Region` on the heap.
 * Results are computed in full before they are assigned, which is what allows a destination to be
 * an operand too. Operations that move or scale pixels cut their result to the 16-bit plane, so
 * its edges fit a `Rect`.
 */
#include "platform/draw/Regions.h"

#include "platform/draw/RegionData.h"
#include "platform/draw/ShapeRegions.h"

namespace platform {

using internal::Box;

namespace {

// No distance beyond the plane's own size can change a result.
int LimitDistance(int distance) { return std::clamp<int>(distance, -UINT16_MAX, UINT16_MAX); }

// Union, intersection and difference do not need this, since they add no pixels that their
// operands lack.
Region WithinPlane(Region region) { return std::move(region) & Region(kWideOpenRect); }

}  // namespace

RgnHandle NewRgn() { return new Region; }

void DisposeRgn(RgnHandle region) { delete region; }

void SetEmptyRgn(RgnHandle region) { *region = Region(); }

void RectRgn(RgnHandle region, const Rect& rect) { *region = Region(rect); }

void PolyRgn(RgnHandle region, std::span<const Point> corners) {
  *region = internal::PolygonRegion(corners);
}

void CopyRgn(const Region* source, RgnHandle destination) { *destination = *source; }

void UnionRgn(const Region* a, const Region* b, RgnHandle destination) { *destination = *a | *b; }

void SectRgn(const Region* a, const Region* b, RgnHandle destination) { *destination = *a & *b; }

void DiffRgn(const Region* a, const Region* b, RgnHandle destination) { *destination = *a - *b; }

// Moving 0..10 by 32760 gives 32760..32770, of which 32760..32767 remains.
void OffsetRgn(RgnHandle region, int dh, int dv) {
  *region = WithinPlane(region->Offset(LimitDistance(dh), LimitDistance(dv)));
}

void InsetRgn(RgnHandle region, int dh, int dv) {
  *region = WithinPlane(region->Inset(LimitDistance(dh), LimitDistance(dv)));
}

void MapRgn(RgnHandle region, const Rect& from, const Rect& to) {
  // An empty `from` has no size to divide by, so the result is empty.
  if (from.IsEmpty()) return SetEmptyRgn(region);
  std::vector<Box> boxes;
  for (const Box& box : region->Boxes()) {
    // Mapping from 0, 0, 10, 10 to 0, 0, 20, 5 turns the box 2, 2, 4, 4 into 4, 1, 8, 2. The
    // region itself is replaced only after the loop, as `Boxes` looks into its storage.
    boxes.push_back(internal::MapBox(box, internal::ToBox(from), internal::ToBox(to)));
  }
  *region = WithinPlane(Region(boxes));
}

bool EmptyRgn(const Region* region) { return region->IsEmpty(); }

bool EqualRgn(const Region* a, const Region* b) { return *a == *b; }

bool PtInRgn(Point point, const Region* region) { return region->Contains(point.h, point.v); }

bool RectInRgn(const Rect& rect, const Region* region) {
  // An empty rectangle holds no pixels, so the answer for it is false.
  return !(Region(rect) & *region).IsEmpty();
}

Rect GetRegionBounds(const Region* region) { return internal::ToRect(region->Extents()); }

std::vector<Rect> QDRegionToRects(const Region* region) {
  std::vector<Rect> rects;
  for (const Box& box : region->Boxes()) rects.push_back(internal::ToRect(box));
  return rects;
}

}  // namespace platform
