/*
 * Works out which whole pixels a shape covers. Polygons and wedges go through ScanPolygon, while
 * lines, rounded rectangles and bitmaps build their boxes row by row. Outline strings lines
 * together into a polygon until a gap or Finish closes it, and merges each polygon into its result
 * by exclusive or.
 */
#include "platform/draw/ShapeRegions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace platform::internal {
namespace {

constexpr int kFullCircle = 360;

struct Vertex {
  double x = 0;
  double y = 0;
};

// The first pixel whose centre lies at or beyond a coordinate.
int FirstPixelFrom(double coordinate) { return Truncate(std::ceil(coordinate - 0.5)); }

// The pixels whose centres lie inside a closed polygon.
Region ScanPolygon(std::span<const Vertex> vertices) {
  std::vector<std::pair<int, int>> crossings;  // row, column
  for (size_t i = 0; i < vertices.size(); ++i) {
    Vertex top = vertices[i];
    Vertex bottom = vertices[(i + 1) % vertices.size()];
    if (top.y > bottom.y) std::swap(top, bottom);
    // The end row is left out, so a corner shared by two edges counts once. A level edge has no
    // rows at all, which keeps the division below from meeting a zero height.
    for (int y = FirstPixelFrom(top.y), end = FirstPixelFrom(bottom.y); y < end; ++y) {
      // Measured at the row's centre. With corners (0, 0), (4, 0) and (0, 4), the slanted edge
      // meets row 0 at 3.5, which gives column 3, so the row covers columns 0 to 2.
      const double x = top.x + (y + 0.5 - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
      crossings.emplace_back(y, FirstPixelFrom(x));
    }
  }
  // A closed polygon crosses every row an even number of times.
  std::sort(crossings.begin(), crossings.end());
  std::vector<Box> spans;
  for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const auto [y, x] = crossings[i];
    spans.push_back({x, y, crossings[i + 1].second, y + 1});
  }
  return Region(spans);
}

}  // namespace

Region LineRegion(Point from, Point to, Point pen_size) {
  if (pen_size.h <= 0 || pen_size.v <= 0) return {};
  // Starting from the upper end, or the left end of a level line, gives both directions the same
  // rounding and keeps dy from being negative.
  if (std::tie(from.v, from.h) > std::tie(to.v, to.h)) std::swap(from, to);
  const int dx = to.h - from.h;
  const int dy = to.v - from.v;
  if (dx == 0 || dy == 0) {
    return Region(Box{from.h, from.v, to.h + pen_size.h, to.v + pen_size.v});
  }
  // The longer axis sets the steps, so no step moves more than one pixel either way. From (0, 0)
  // to (4, 2) the rows are 0, 1, 1, 2, 2, as halves round away from zero.
  const int steps = std::max(std::abs(dx), dy);
  const auto advance = [steps](int distance, int step) {
    return Truncate(std::round(static_cast<double>(distance) * step / steps));
  };
  std::vector<Box> rows;
  for (int step = 0; step <= steps; ++step) {
    const int x = from.h + advance(dx, step);
    const int y = from.v + advance(dy, step);
    // The new box starts with no width; the next two lines widen it, to the left as well if dx is
    // negative.
    if (rows.empty() || rows.back().y1 != y) rows.push_back({x, y, x, y + pen_size.v});
    rows.back().x1 = std::min(rows.back().x1, x);
    rows.back().x2 = std::max(rows.back().x2, x + pen_size.h);
  }
  return Region(rows);
}

Region RoundRectRegion(const Rect& rect, int oval_width, int oval_height) {
  if (rect.IsEmpty()) return {};
  const double radius_x = std::clamp(oval_width, 0, rect.Width()) / 2.0;
  const double radius_y = std::clamp(oval_height, 0, rect.Height()) / 2.0;
  // An oval 5 high has 2 corner rows at each end, and its middle row stays at full width. A radius
  // below 1 gives no corner rows, so the division below never sees zero.
  const int corner_rows = Truncate(radius_y);
  std::vector<Box> rows{{rect.left, rect.top + corner_rows, rect.right, rect.bottom - corner_rows}};
  for (int row = 0; row < corner_rows; ++row) {
    const double rise = (radius_y - row - 0.5) / radius_y;
    // In a 4 by 4 oval, row 0 has a rise of 0.75 and an inset of about 0.68, which becomes 1
    // pixel. Row 1 comes to about 0.06 and loses none.
    const int inset = FirstPixelFrom(radius_x * (1 - std::sqrt(1 - rise * rise)));
    for (const int y : {rect.top + row, rect.bottom - 1 - row}) {
      rows.push_back({rect.left + inset, y, rect.right - inset, y + 1});
    }
  }
  return Region(rows);
}

Region RoundRectFrameRegion(const Rect& rect, int oval_width, int oval_height, Point pen_size) {
  const Region outer = RoundRectRegion(rect, oval_width, oval_height);
  const Region inner = RoundRectRegion(InsetRect(rect, pen_size.h, pen_size.v),
                                       ToCoordinate(oval_width) - 2 * pen_size.h,
                                       ToCoordinate(oval_height) - 2 * pen_size.v);
  // Rounding can let the inner shape touch the outer one's edge, so it is kept a pixel away.
  return outer - (inner & outer.Inset(1, 0) & outer.Inset(0, 1));
}

Region WedgeRegion(const Rect& rect, int start_angle, int arc_angle) {
  if (arc_angle >= kFullCircle || arc_angle <= -kFullCircle) return Region(rect);
  // A negative arc is measured from its other end: a start of 90 and an arc of -60 run from 30 to
  // 90.
  const int first = start_angle % kFullCircle + std::min(arc_angle, 0);
  const int last = first + std::abs(arc_angle);
  const Vertex centre{(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0};
  const auto beyond_rect = [&](int degrees) {
    // Degrees stay above -720, so adding two turns keeps the remainder from being negative.
    const double angle = (degrees + 2 * kFullCircle) % kFullCircle * std::numbers::pi / 180;
    // Scaling by the sides makes 45 degrees point at the corner. Measured in sides, the chords
    // come no nearer to the centre than 0.92, while the corner is 0.71 away.
    return Vertex{centre.x + std::sin(angle) * rect.Width(),
                  centre.y - std::cos(angle) * rect.Height()};
  };
  // Chords over this angle stay outside the rectangle.
  constexpr int kStep = 45;
  std::vector<Vertex> vertices{centre};
  for (int degrees = first; degrees < last; degrees += kStep) {
    vertices.push_back(beyond_rect(degrees));
  }
  vertices.push_back(beyond_rect(last));
  return ScanPolygon(vertices);
}

Region PolygonRegion(std::span<const Point> corners) {
  std::vector<Vertex> vertices;
  for (const Point corner : corners) {
    vertices.push_back({static_cast<double>(corner.h), static_cast<double>(corner.v)});
  }
  return ScanPolygon(vertices);
}

Region DarkRegion(const Bitmap& bitmap) {
  std::vector<Box> spans;
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* const row = bitmap.Row(y);
    const Pixel* const row_end = row + bitmap.width();
    for (const Pixel* start = std::find_if(row, row_end, IsDark); start != row_end;) {
      const Pixel* const end = std::find_if_not(start, row_end, IsDark);
      spans.push_back({static_cast<int>(start - row), y, static_cast<int>(end - row), y + 1});
      start = std::find_if(end, row_end, IsDark);
    }
  }
  return Region(spans);
}

void Outline::AddLine(Point from, Point to) {
  // The pieces of one outline may miss each other by a pixel, once their ends have been rounded.
  if (!corners_.empty()) {
    const Point gap = from - corners_.back();
    if (std::abs(gap.h) > 1 || std::abs(gap.v) > 1) ClosePolygon();
  }
  if (corners_.empty() || corners_.back() != from) corners_.push_back(from);
  corners_.push_back(to);
}

Region Outline::Finish() {
  ClosePolygon();
  return std::exchange(finished_, {});
}

void Outline::ClosePolygon() {
  // Exclusive or makes areas covered an even number of times cancel out. Without corners the
  // polygon is empty and changes nothing.
  finished_ ^= PolygonRegion(corners_);
  corners_.clear();
}

}  // namespace platform::internal
