// SCLDraw's lines, shapes and curves.

#include <algorithm>
#include <variant>

#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLRegion.h"
#include "platform/system/Global.h"

namespace {

// One count for the whole process, 10 until SetCurveSteps changes it.
int& CurveSteps() {
  return platform::Global<int, platform::kKeptForEver, struct CurveStepsTag>(
      [] { return int(10); });
}

// Walks one coordinate of a cubic Bezier curve in equal steps, by forward differences.
class CurveStepper {
 public:
  // Writes the curve as a polynomial in the step number and derives its first three differences,
  // so that each later point costs three additions. The added half makes the truncation in Next
  // round to the nearest pixel for positive coordinates. Points 0, 10, 20, 30 with a step of 0.5
  // give a first difference of 15 and no others, so the positions are 15.5 and 30.5 and the
  // answers 15 and 30.
  CurveStepper(float p0, float p1, float p2, float p3, float step) : position_(p0 + 0.5F) {
    const float cubic = (p3 - p0 + 3 * (p1 - p2)) * step * step * step;
    const float square = 3 * (p2 - 2 * p1 + p0) * step * step;
    first_ = cubic + square + 3 * (p1 - p0) * step;
    second_ = 6 * cubic + 2 * square;
    third_ = 6 * cubic;
  }

  // The order matters, as each sum needs the value that the next difference had before this step.
  // The start point itself is not answered: the first call gives the point one step along.
  int16_t Next() {
    position_ += first_;
    first_ += second_;
    second_ += third_;
    return Truncate<int16_t>(position_);
  }

 private:
  float position_;
  float first_ = 0;
  float second_ = 0;
  float third_ = 0;
};

// A brush that holds something other than a verb does not count as framing.
bool IsFraming(const platform::Brush& brush) {
  const auto* verb = std::get_if<platform::Verb>(&brush);
  return verb && *verb == platform::Verb::kFrame;
}

}  // namespace

bool SCLDraw::IsRotated() const { return coord_ && coord_->GetRotation() != 0; }

// Both ends become pixels first, as every coordinate does, and the translation cancels.
platform::Point SCLDraw::DeltaToPort(SCLPoint delta) const {
  const platform::Point to = PointToPort(delta);
  const platform::Point from = PointToPort({});
  return platform::MakePoint(to.h - from.h, to.v - from.v);
}

void SCLDraw::MoveTo(float x, float y) {
  const platform::Point point = PointToPort({x, y});
  platform::MoveTo(point.h, point.v);
}

void SCLDraw::Move(float dx, float dy) {
  const platform::Point delta = DeltaToPort({dx, dy});
  platform::Move(delta.h, delta.v);
}

void SCLDraw::LineTo(float x, float y) {
  const platform::Point point = PointToPort({x, y});
  platform::LineTo(point.h, point.v);
}

// The offset goes through DeltaToPort, because PointToPort alone would add the origin's
// translation to it.
void SCLDraw::Line(float dx, float dy) {
  const platform::Point delta = DeltaToPort({dx, dy});
  platform::Line(delta.h, delta.v);
}

// The pen stays at `to`, so a LineTo that follows carries on from there. DrawBevel relies on this.
void SCLDraw::DrawLine(SCLPoint from, SCLPoint to) {
  MoveTo(from.x, from.y);
  LineTo(to.x, to.y);
}

void SCLDraw::DrawRect(const SCLRect& rect, const platform::Brush& brush) {
  // A platform rectangle has level sides and cannot be tilted. Under rotation the shape is
  // therefore built as a region from the unconverted rectangle.
  if (!IsRotated()) return platform::DrawRect(RectToPort(rect), brush);
  SCLRegion outline;
  outline.AddRect(rect);
  outline.Draw(brush);
}

void SCLDraw::DrawOval(const SCLRect& rect, const platform::Brush& brush) {
  if (!IsRotated()) return platform::DrawOval(RectToPort(rect), brush);
  SCLRegion outline;
  outline.AddOval(rect);
  outline.Draw(brush);
}

void SCLDraw::DrawArc(const SCLRect& rect, float start, float extent,
                      const platform::Brush& brush) {
  if (!IsRotated()) {
    // The platform takes whole angles, so 44.9 becomes 44 here, while the rotated path keeps the
    // fraction.
    return platform::DrawArc(RectToPort(rect), Truncate<int16_t>(start), Truncate<int16_t>(extent),
                             brush);
  }
  SCLRegion outline;
  // A frame follows the curve alone, whereas the other brushes need the closed wedge as an area.
  if (IsFraming(brush)) {
    outline.AddArc(rect, start, extent);
    outline.Stroke();
  } else {
    outline.AddWedge(rect, start, extent);
    outline.Draw(brush);
  }
}

void SCLDraw::DrawRoundRect(const SCLRect& rect, float oval_width, float oval_height,
                            const platform::Brush& brush) {
  if (!IsRotated()) {
    // The corner sizes are lengths without a position, so they are scaled but not translated: 8 at
    // a scale of 2 becomes 16.
    const SCLSize scale = GetScale();
    return platform::DrawRoundRect(RectToPort(rect), Truncate<int16_t>(oval_width * scale.width),
                                   Truncate<int16_t>(oval_height * scale.height), brush);
  }
  SCLRegion outline;
  outline.AddRoundRect(rect, oval_width, oval_height);
  outline.Draw(brush);
}

// The floor of 1 keeps CurveTo from dividing by zero. One step draws a single straight line to the
// end point.
void SCLDraw::SetCurveSteps(int steps) { CurveSteps() = std::max(1, steps); }

// Takes port pixels, unlike LineTo, and starts from the port's pen. Each step adds a short line,
// so the pen finishes at the end of the curve.
void SCLDraw::CurveTo(platform::Point control1, platform::Point control2, platform::Point end) {
  const platform::Point start = platform::GetPen();
  // The cast matters: in whole numbers 1 / 10 would be 0 and the curve would not advance.
  const float step = 1 / static_cast<float>(CurveSteps());
  CurveStepper h(start.h, control1.h, control2.h, end.h, step);
  CurveStepper v(start.v, control1.v, control2.v, end.v, step);
  for (int i = 0; i < CurveSteps(); ++i) platform::LineTo(h.Next(), v.Next());
}
