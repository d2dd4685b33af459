// Which pixels make up each shape. For the platform layer only.
#pragma once

#include <span>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/RegionData.h"

namespace platform::internal {

// What a pen covers on its way between two points. It is the same in both directions.
Region LineRegion(Point from, Point to, Point pen_size);
Region RoundRectRegion(const Rect& rect, int oval_width, int oval_height);
// The rim of RoundRectRegion, as thick as the pen and without gaps.
Region RoundRectFrameRegion(const Rect& rect, int oval_width, int oval_height, Point pen_size);
// An angle around the rectangle's centre, reaching beyond the rectangle.
Region WedgeRegion(const Rect& rect, int start_angle, int arc_angle);
Region PolygonRegion(std::span<const Point> corners);
Region DarkRegion(const Bitmap& bitmap);

// Collects lines and shapes that outline a region by the even-odd rule.
class Outline {
 public:
  void AddLine(Point from, Point to);
  void AddShape(const Region& shape) { finished_ ^= shape; }
  Region Finish();

 private:
  void ClosePolygon();

  std::vector<Point> corners_;
  Region finished_;
};

}  // namespace platform::internal
