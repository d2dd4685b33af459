/*
 * Turns each drawing call into a region in the port's local coordinates and an ink taken from the
 * brush and the port's state. Cover then converts the region to device coordinates, clips it and
 * hands it to FillArea. While an outline is open, lines and framed shapes are added to it instead
 * and other drawing is dropped. Everything works on the current port, so one must be set.
 */
#include "platform/draw/Shapes.h"

#include <algorithm>

#include "platform/draw/Port.h"
#include "platform/draw/Rendering.h"
#include "platform/draw/ShapeRegions.h"

namespace platform {
namespace {

using internal::Box;
using internal::Ink;

// Answers nothing only for a null pattern. Framing and painting share the default case, so they
// alone follow the pen's mode; patterns and erasing always copy.
std::optional<Ink> InkOf(const Brush& brush, const internal::DrawingState& state) {
  const auto ink = [&state](const PixPat& pattern, int16_t mode) {
    return Ink{pattern, mode, internal::ToPixel(state.fore_color),
               internal::ToPixel(state.back_color)};
  };
  if (const auto* pattern = std::get_if<Pattern>(&brush)) return ink({*pattern}, kPatCopy);
  if (const auto* pattern = std::get_if<const PixPat*>(&brush)) {
    return *pattern ? std::optional(ink(**pattern, kPatCopy)) : std::nullopt;
  }
  switch (std::get<Verb>(brush)) {
    case Verb::kErase:
      return ink(state.back_pattern, kPatCopy);
    case Verb::kInvert:
      return ink({kBlackPattern}, kPatXor);
    case Verb::kHilite:
      return ink({kBlackPattern}, kHiliteMode);
    default:
      return ink(state.pen_pattern, state.pen_mode);
  }
}

bool IsFrame(const Brush& brush) { return brush == Brush(Verb::kFrame); }

// Applies a brush to every pixel of an area.
void Cover(const Region& area, const Brush& brush) {
  Port& port = *GetPort();
  if (port.outline) return;
  if (const std::optional<Ink> ink = InkOf(brush, port.state)) {
    internal::FillArea(port, port.ToDevice(area) & port.DrawableRegion(), *ink);
  }
}

// `frame` answers the shape's rim for a pen size.
template <typename Frame>
void DrawShape(const Region& shape, const Brush& brush, Frame frame) {
  if (!IsFrame(brush)) return Cover(shape, brush);
  Port& port = *GetPort();
  // An open outline takes the whole shape, not its rim, so the pen's size has no effect there.
  // Otherwise a pen without width or height draws nothing.
  if (port.outline) return port.outline->AddShape(shape);
  const Point pen = port.state.pen_size;
  if (pen.h > 0 && pen.v > 0) Cover(frame(pen), brush);
}

void MovePixels(internal::Surface& surface, const Region& destination, int dx, int dy) {
  const internal::Bitmap& pixels = surface.Pixels();
  const Box extents = destination.Extents();
  // The old and new places may overlap, so the pixels are copied out first; moving them in place
  // could overwrite rows still to be read. The copy's top left corner matches that of the
  // destination's extents.
  const internal::Bitmap source = pixels.Copy(internal::Offset(extents, -dx, -dy));
  if (source.IsEmpty()) return;
  for (const Box& box : destination.Boxes()) {
    for (int y = box.y1; y < box.y2; ++y) {
      std::copy_n(source.Row(y - extents.y1) + (box.x1 - extents.x1), internal::Width(box),
                  pixels.Row(y) + box.x1);
    }
  }
  // Tells the surface after the pixels are written, so that it can mark them as damaged and update
  // a lent copy.
  surface.Changed(destination);
}

}  // namespace

void LineTo(int h, int v) {
  Port& port = *GetPort();
  const Point to = MakePoint(h, v);
  // The pen moves even when the line only goes into an outline or is clipped away.
  const Point from = std::exchange(port.state.pen_location, to);
  if (port.outline) return port.outline->AddLine(from, to);
  Cover(internal::LineRegion(from, to, port.state.pen_size), Verb::kPaint);
}

void Line(int dh, int dv) {
  const Point to = GetPen() + MakePoint(dh, dv);
  LineTo(to.h, to.v);
}

void DrawRect(const Rect& rect, const Brush& brush) {
  const Region shape(rect);
  DrawShape(shape, brush, [&](Point pen) { return shape - Region(InsetRect(rect, pen.h, pen.v)); });
}

void DrawOval(const Rect& rect, const Brush& brush) {
  DrawRoundRect(rect, rect.Width(), rect.Height(), brush);
}

void DrawRoundRect(const Rect& rect, int oval_width, int oval_height, const Brush& brush) {
  DrawShape(internal::RoundRectRegion(rect, oval_width, oval_height), brush, [&](Point pen) {
    return internal::RoundRectFrameRegion(rect, oval_width, oval_height, pen);
  });
}

void DrawArc(const Rect& rect, int start_angle, int arc_angle, const Brush& brush) {
  const Region wedge = internal::WedgeRegion(rect, start_angle, arc_angle);
  const Region oval = internal::RoundRectRegion(rect, rect.Width(), rect.Height());
  // The wedge reaches beyond the rectangle, so both shapes are cut to the oval. A framed arc gets
  // no lines to the centre, but an open outline receives the whole slice.
  DrawShape(oval & wedge, brush, [&](Point pen) {
    return internal::RoundRectFrameRegion(rect, rect.Width(), rect.Height(), pen) & wedge;
  });
}

void DrawRgn(const Region* region, const Brush& brush) {
  DrawShape(*region, brush, [&](Point pen) { return *region - region->Inset(pen.h, pen.v); });
}

void OpenRgn() { GetPort()->outline = std::make_unique<internal::Outline>(); }

void CloseRgn(RgnHandle region) {
  // Moving the outline out of the port lets drawing resume. Without an open outline the region
  // becomes empty. The handle must not be null.
  const std::unique_ptr<internal::Outline> outline = std::move(GetPort()->outline);
  *region = outline ? outline->Finish() : Region();
}

void ScrollRect(const Rect& rect, int dh, int dv, RgnHandle uncovered) {
  Port& port = *GetPort();
  const Point distance = MakePoint(dh, dv);
  const Region area = Region(port.ToDevice(rect)) & port.DrawableRegion();
  // Only pixels that start and end inside the area move. With rows 0 to 9 and dv = 3, rows 3 to 9
  // are filled from 0 to 6, and rows 0 to 2 are left behind. A port that doesn't draw pixels moves
  // nothing, so its whole area is erased.
  const Region moved = port.DrawsPixels() ? area.Offset(distance.h, distance.v) & area : Region();
  MovePixels(port.surface, moved, distance.h, distance.v);

  const Region left_behind = port.ToLocal(area - moved);
  Cover(left_behind, Verb::kErase);
  if (uncovered) *uncovered = left_behind;
}

}  // namespace platform
