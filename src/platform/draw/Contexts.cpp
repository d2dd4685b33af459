/*
 * Draws paths, cleared rectangles and images into a port, in coordinates that start at the bottom
 * left and grow upwards. Each context has a matrix that leads to the port's own coordinates, and a
 * private Cairo context that only collects the path. Stroking replays this path on a canvas for
 * the port and uses it up, while rectangles are first turned into whole pixels of the port. The
 * context does not own its port, which may go away earlier.
 */
#include "platform/draw/Contexts.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Port.h"
#include "platform/draw/PortCanvas.h"
#include "platform/draw/Rendering.h"

namespace platform {

struct CGContext {
  struct State {
    cairo_matrix_t to_local{};  // to the port's own coordinates
    float line_width = 1;
  };

  // Null once the port is gone.
  GrafPtr LivePort() const { return Port::Exists(port) ? port : nullptr; }
  // The holder of the path, ready for coordinates of the present state.
  cairo_t* Path() const {
    // The matrix may have changed since the last call. Points that are already in the path stay
    // put, because Cairo transforms them as they are added.
    cairo_set_matrix(path.get(), &state.to_local);
    return path.get();
  }

  GrafPtr port = nullptr;
  State state;
  // An empty bitmap is enough, as this context only stores and measures geometry.
  internal::OwnedCairo path = internal::Bitmap().NewCairo();
};

namespace {

struct Edges {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Two opposite corners will do, because the matrix is only ever moved and scaled, not turned. The
// flip swaps top and bottom, so they are sorted again: in a port with its bottom at 100, y = 10
// and height 20 give 90 and 70, hence top 70 and bottom 90.
Edges ToLocal(const CGContext& context, const CGRect& rect) {
  double x1 = rect.x, y1 = rect.y, x2 = x1 + rect.width, y2 = y1 + rect.height;
  cairo_matrix_transform_point(&context.state.to_local, &x1, &y1);
  cairo_matrix_transform_point(&context.state.to_local, &x2, &y2);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Rounds outwards, so that partly covered pixels count: 2.3 to 4.1 becomes 2 to 5.
Rect TouchedPixels(const Edges& edges) {
  return MakeRect(Truncate(std::floor(edges.left)), Truncate(std::floor(edges.top)),
                  Truncate(std::ceil(edges.right)), Truncate(std::ceil(edges.bottom)));
}

Rect NearestPixels(const Edges& edges) {
  // Halves go up even below zero, so -2.5 becomes -2. Rectangles that share an edge therefore
  // still share it after rounding.
  const auto nearest = [](double edge) { return Truncate(std::floor(edge + 0.5)); };
  return MakeRect(nearest(edges.left), nearest(edges.top), nearest(edges.right),
                  nearest(edges.bottom));
}

// Takes either of Cairo's measuring functions, for the bare path or for its stroke. The result is
// in coordinates of the matrix that Path() has just set.
CGRect Measure(cairo_t* path, decltype(cairo_path_extents) extents) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  extents(path, &x1, &y1, &x2, &y2);
  return {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
          static_cast<float>(y2 - y1)};
}

// Round joins keep a stroke within half its width of the path, which is what callers clear.
void SetStrokeStyle(cairo_t* cairo, const CGContext::State& state) {
  cairo_set_line_width(cairo, state.line_width);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  internal::SetSourceColor(cairo, kBlack);
}

}  // namespace

CGContextRef CreateCGContextForPort(GrafPtr port) {
  auto* context = new CGContext{.port = port};
  // Maps y to bottom - y: with a bottom of 300, y = 290 lands on 10. The bottom is read once, so a
  // later change of the port's size does not move the origin.
  cairo_matrix_init(&context->state.to_local, 1, 0, 0, -1, 0, GetPortBounds(port).bottom);
  return context;
}

void CGContextRelease(CGContextRef context) { delete context; }

void CGContextFlush(CGContextRef context) {
  if (GrafPtr port = context->LivePort()) QDFlushPortBuffer(port);
}

void CGContextTranslateCTM(CGContextRef context, float dx, float dy) {
  // The new step applies before the earlier ones, so it is measured in the present units. After
  // scaling by 2, a move by 5 shifts drawing by 10 in the port.
  cairo_matrix_translate(&context->state.to_local, dx, dy);
}

void CGContextScaleCTM(CGContextRef context, float sx, float sy) {
  cairo_matrix_scale(&context->state.to_local, sx, sy);
}

void CGContextSetLineWidth(CGContextRef context, float width) { context->state.line_width = width; }

void CGContextBeginPath(CGContextRef context) { cairo_new_path(context->Path()); }

void CGContextMoveToPoint(CGContextRef context, float x, float y) {
  cairo_move_to(context->Path(), x, y);
}

void CGContextAddLineToPoint(CGContextRef context, float x, float y) {
  cairo_line_to(context->Path(), x, y);
}

void CGContextAddCurveToPoint(CGContextRef context, float x1, float y1, float x2, float y2, float x,
                              float y) {
  cairo_curve_to(context->Path(), x1, y1, x2, y2, x, y);
}

CGRect CGContextGetPathBoundingBox(CGContextRef context) {
  return Measure(context->Path(), cairo_path_extents);
}

void CGContextStrokePath(CGContextRef context) {
  cairo_t* const holder = context->Path();
  if (GrafPtr port = context->LivePort()) {
    // The holder needs the style as well, since the extents of a stroke depend on line width and
    // joins.
    SetStrokeStyle(holder, context->state);
    const Rect bounds = TouchedPixels(ToLocal(*context, Measure(holder, cairo_stroke_extents)));
    const internal::PortCanvas canvas(bounds, port);
    // This has to come before the path is appended. The copied points are in context coordinates,
    // and the canvas needs the same matrix to put them back in place.
    cairo_transform(canvas.cairo(), &context->state.to_local);
    cairo_path_t* const path = cairo_copy_path(holder);
    cairo_append_path(canvas.cairo(), path);
    cairo_path_destroy(path);
    SetStrokeStyle(canvas.cairo(), context->state);
    cairo_stroke(canvas.cairo());
  }
  // The path is used up even when the port is gone, so the next one starts afresh.
  cairo_new_path(holder);
}

void CGContextClearRect(CGContextRef context, const CGRect& rect) {
  GrafPtr port = context->LivePort();
  if (!port) return;
  // Clearing means transparent where the surface keeps alpha, and white elsewhere. Pixels that the
  // rectangle only touches are cleared entirely, which leaves no faint rim of an old stroke.
  const bool has_alpha =
      port->DrawsPixels() && port->surface.format() == internal::Surface::Format::kColorWithAlpha;
  const Region area(port->ToDevice(TouchedPixels(ToLocal(*context, rect))));
  internal::FillArea(*port, area & port->DrawableRegion(),
                     {.pattern = {kBlackPattern}, .fore = has_alpha ? 0 : internal::kWhitePixel});
}

void CGContextDrawImage(CGContextRef context, const CGRect& rect, const CGImage* image) {
  const PortScope in_port(context->port);
  // Rounding to the nearest pixel keeps the size where rounding outwards would stretch the image:
  // 0.25 to 32.25 becomes 0 to 32, not 0 to 33.
  DrawCGImage(NearestPixels(ToLocal(*context, rect)), image);
}

}  // namespace platform
