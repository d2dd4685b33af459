// For the platform layer only.
#pragma once

#include <initializer_list>

#include "platform/draw/PortCanvas.h"
#include "platform/draw/Theme.h"

namespace platform::internal {

// The few shapes that the theme is made of, drawn into the current port and cut to `bounds`.
class ThemePainter {
 public:
  struct Position {
    double x = 0;
    double y = 0;
  };

  // A radius that makes the shorter sides of any box fully round.
  static constexpr double kRound = INT16_MAX;

  static Position CenterOf(const Rect& box) {
    return {(box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0};
  }

  explicit ThemePainter(const Rect& bounds) : canvas_(bounds) {}

  void Fill(const Rect& box, const RGBColor& color, double radius = 0, double alpha = 1);
  // A line just inside the box.
  void Frame(const Rect& box, const RGBColor& color, double radius = 0, int thickness = 1);
  void Box(const Rect& box, const RGBColor& fill, const RGBColor& outline, double radius = 0);
  void Dot(Position center, double radius, const RGBColor& color);

  // A line with round ends through points that are given from `origin`.
  void Stroke(Position origin, std::initializer_list<Position> points, const RGBColor& color,
              double width, double alpha = 1);
  // An arrow head that reaches `half_span` to either side of its axis.
  void Chevron(Position center, ThemeArrowOrientation orientation, double half_span,
               const RGBColor& color);
  // A tick that suits a box of the given size.
  void CheckMark(Position center, double size, const RGBColor& color);

  cairo_t* cairo() const { return canvas_.cairo(); }

 private:
  void AddBox(const Rect& box, double inset, double radius);

  PortCanvas canvas_;
};

}  // namespace platform::internal
