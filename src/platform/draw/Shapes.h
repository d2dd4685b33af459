// Lines and shapes in the current port, on whole pixels and without antialiasing.
#pragma once

#include <span>
#include <variant>

#include "platform/Types.h"
#include "platform/draw/Patterns.h"

namespace platform {

enum class Verb {
  kFrame,   // the outline, inside the shape and as thick as the pen
  kPaint,   // the pen's pattern in the pen's mode
  kErase,   // the background
  kInvert,  // each pixel's complement
  kHilite,  // the back colour and the highlight colour change places
};

// What to do with a shape: a verb, or a pattern to fill it with. A null pattern draws nothing.
using Brush = std::variant<Verb, Pattern, const PixPat*>;

// The pen hangs below and to the right of its location, and a line includes both of its ends.
void LineTo(int h, int v);
void Line(int dh, int dv);

void DrawRect(const Rect& rect, const Brush& brush);
void DrawOval(const Rect& rect, const Brush& brush);
void DrawRoundRect(const Rect& rect, int oval_width, int oval_height, const Brush& brush);
// Frames an arc of the oval, or covers its wedge. Degrees run clockwise from twelve o'clock, and 45
// points at the rectangle's top right corner whatever its proportions.
void DrawArc(const Rect& rect, int start_angle, int arc_angle, const Brush& brush);
void DrawRgn(const Region* region, const Brush& brush);

inline void FrameRect(const Rect& rect) { DrawRect(rect, Verb::kFrame); }
inline void PaintRect(const Rect& rect) { DrawRect(rect, Verb::kPaint); }
inline void EraseRect(const Rect& rect) { DrawRect(rect, Verb::kErase); }
inline void InvertRect(const Rect& rect) { DrawRect(rect, Verb::kInvert); }
inline void FillRect(const Rect& rect, const Pattern& pattern) { DrawRect(rect, pattern); }
inline void FrameRgn(const Region* region) { DrawRgn(region, Verb::kFrame); }
inline void PaintRgn(const Region* region) { DrawRgn(region, Verb::kPaint); }
inline void EraseRgn(const Region* region) { DrawRgn(region, Verb::kErase); }
inline void InvertRgn(const Region* region) { DrawRgn(region, Verb::kInvert); }

// Between these two nothing is drawn: lines and framed shapes outline a region, by the even-odd
// rule, which CloseRgn stores. An outline that is left open is closed with a straight line.
void OpenRgn();
void CloseRgn(RgnHandle region);

// Moves the pixels of a rectangle, as far as the clip lets it be drawn, and erases what they leave
// behind. That area is stored in `uncovered`, which may be null.
void ScrollRect(const Rect& rect, int dh, int dv, RgnHandle uncovered);

}  // namespace platform
