/*
 * Each shape is added to the cairo path of the canvas, given a colour, then filled or stroked,
 * which empties the path again for the next shape. AddBox supplies the outlines for Fill, Frame
 * and Box, and Stroke does the line work for Chevron and CheckMark.
 */
#include "platform/draw/ThemePainter.h"

#include <algorithm>
#include <numbers>

namespace platform::internal {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr double kGlyphLineWidth = 1.5;

}  // namespace

// Adds an outline to the path without painting it. The radius shrinks with the inset, so nested
// corners share a centre, and it stops at half the shorter side: kRound on a 100 by 8 box gives 4.
void ThemePainter::AddBox(const Rect& box, double inset, double radius) {
  const double left = box.left + inset;
  const double top = box.top + inset;
  const double right = box.right - inset;
  const double bottom = box.bottom - inset;
  // A box that the inset uses up adds nothing to the path.
  if (right <= left || bottom <= top) return;
  radius = std::min({radius - inset, (right - left) / 2, (bottom - top) / 2});
  if (radius <= 0) {
    cairo_rectangle(cairo(), left, top, right - left, bottom - top);
    return;
  }
  // Without a new sub path, cairo would join the first arc to the point where the previous outline
  // ended.
  cairo_new_sub_path(cairo());
  cairo_arc(cairo(), right - radius, top + radius, radius, -kQuarterTurn, 0);
  cairo_arc(cairo(), right - radius, bottom - radius, radius, 0, kQuarterTurn);
  cairo_arc(cairo(), left + radius, bottom - radius, radius, kQuarterTurn, 2 * kQuarterTurn);
  cairo_arc(cairo(), left + radius, top + radius, radius, 2 * kQuarterTurn, 3 * kQuarterTurn);
  cairo_close_path(cairo());
}

void ThemePainter::Fill(const Rect& box, const RGBColor& color, double radius, double alpha) {
  AddBox(box, 0, radius);
  SetSourceColor(cairo(), color, alpha);
  cairo_fill(cairo());
}

void ThemePainter::Frame(const Rect& box, const RGBColor& color, double radius, int thickness) {
  AddBox(box, 0, radius);
  AddBox(box, thickness, radius);
  SetSourceColor(cairo(), color);
  // The even-odd rule leaves the inner box unpainted, so the ring between the two outlines gets
  // the colour.
  cairo_set_fill_rule(cairo(), CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cairo());
}

void ThemePainter::Box(const Rect& box, const RGBColor& fill, const RGBColor& outline,
                       double radius) {
  Fill(box, outline, radius);
  // Covers all but a border of 1. With a radius of 5, this inner box has corners of 4.
  AddBox(box, 1, radius);
  SetSourceColor(cairo(), fill);
  cairo_fill(cairo());
}

void ThemePainter::Dot(Position center, double radius, const RGBColor& color) {
  cairo_new_sub_path(cairo());
  cairo_arc(cairo(), center.x, center.y, radius, 0, 4 * kQuarterTurn);
  SetSourceColor(cairo(), color);
  cairo_fill(cairo());
}

void ThemePainter::Stroke(Position origin, std::initializer_list<Position> points,
                          const RGBColor& color, double width, double alpha) {
  cairo_new_path(cairo());
  for (const Position& point : points) {
    // With no current point, the first cairo_line_to acts as a move.
    cairo_line_to(cairo(), origin.x + point.x, origin.y + point.y);
  }
  SetSourceColor(cairo(), color, alpha);
  cairo_set_line_width(cairo(), width);
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo());
}

void ThemePainter::Chevron(Position center, ThemeArrowOrientation orientation, double half_span,
                           const RGBColor& color) {
  using Orientation = ThemeArrowOrientation;
  const bool forward = orientation == Orientation::kDown || orientation == Orientation::kRight;
  // For a half span of 3 pointing down, tip is 1.5 and the points are (-3, -1.5), (0, 1.5) and (3,
  // -1.5). Up and left flip the sign.
  const double tip = forward ? half_span / 2 : -half_span / 2;
  if (orientation == Orientation::kDown || orientation == Orientation::kUp) {
    Stroke(center, {{-half_span, -tip}, {0, tip}, {half_span, -tip}}, color, kGlyphLineWidth);
  } else {
    Stroke(center, {{-tip, -half_span}, {tip, 0}, {-tip, half_span}}, color, kGlyphLineWidth);
  }
}

void ThemePainter::CheckMark(Position center, double size, const RGBColor& color) {
  // The tick is laid out on a grid of 16, so a size of 14 scales points and line width by 0.875.
  const double unit = size / 16;
  Stroke(center, {{-3.8 * unit, 0.3 * unit}, {-1.2 * unit, 3 * unit}, {3.8 * unit, -3 * unit}},
         color, 1.9 * unit);
}

}  // namespace platform::internal
