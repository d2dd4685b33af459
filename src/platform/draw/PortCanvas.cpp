/*
 * Gives cairo a context for drawing on a port in local coordinates, within a rectangle and the
 * port's drawable region. Without a recording, the context draws on the port's device. With one,
 * shapes collect in artwork_, a bitmap that RecordArtwork adds to the picture, while text is added
 * as runs. The destructor delivers what is left, so the canvas must end before the picture is
 * closed.
 */
#include "platform/draw/PortCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Glyphs.h"
#include "platform/draw/Port.h"
#include "platform/draw/Rendering.h"
#include "platform/draw/TextRun.h"

namespace platform::internal {
namespace {

// Artwork is recorded finer than the screen, so that it prints well, unless it is very large.
constexpr int kArtworkScale = 3;
// In device pixels: 1024 x 1024 is just within it, and at three times the scale takes 3072 x 3072
// pixels.
constexpr int64_t kMaxFineArtworkArea = 1 << 20;

// The box around the pixels that are not transparent, in units of `scale` pixels.
Box InkedBox(const Bitmap& bitmap, int scale) {
  // The box starts inside out, so a bitmap without ink leaves it empty. At scale 3, ink in columns
  // 4 to 7 gives 4 / 3 = 1 and 7 / 3 + 1 = 3.
  Box box{bitmap.width(), bitmap.height(), 0, 0};
  for (int y = 0; y < bitmap.height(); ++y) {
    const Pixel* const row = bitmap.Row(y);
    for (int x = 0; x < bitmap.width(); ++x) {
      if (row[x] == 0) continue;
      box = {std::min(box.x1, x / scale), std::min(box.y1, y / scale),
             std::max(box.x2, x / scale + 1), y / scale + 1};
    }
  }
  return box;
}

Region DeviceClip(cairo_t* cairo) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_save(cairo);
  // The extents should come without the canvas's translation to local coordinates; restoring
  // brings it back.
  cairo_identity_matrix(cairo);
  cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
  cairo_restore(cairo);
  return Region(Box{Truncate(std::floor(x1)), Truncate(std::floor(y1)), Truncate(std::ceil(x2)),
                    Truncate(std::ceil(y2))});
}

}  // namespace

PortCanvas::PortCanvas(const Rect& bounds, GrafPtr port)
    : port_(*port), area_(Region(port->ToDevice(bounds)) & port->DrawableRegion()) {
  cairo_ = port_.recorders.empty() ? NewDeviceContext(port_, area_) : NewRecordingContext();
  cairo_translate(cairo(), -port_.origin.h, -port_.origin.v);
  SetSourceColor(cairo(), port_.state.fore_color);
}

PortCanvas::~PortCanvas() {
  if (!artwork_.IsEmpty()) {
    RecordArtwork();
  } else if (port_.DrawsPixels()) {
    port_.surface.Changed(area_);
  }
}

void PortCanvas::ShowLayout(PangoLayout* layout, double x, double y) {
  if (IsEmpty()) return;
  if (artwork_.IsEmpty()) return ShowLayoutEvenly(cairo(), layout, x, y);
  // Shapes drawn so far go into the picture first, or replaying would lay them over the text.
  RecordArtwork();
  const Region area = area_ & DeviceClip(cairo());
  for (const TextRun& run : SplitIntoRuns(cairo(), layout, x, y)) ShowTextRun(port_, area, run);
}

OwnedCairo PortCanvas::NewRecordingContext() {
  const Box box = area_.Extents();
  artwork_scale_ = int64_t{Width(box)} * Height(box) <= kMaxFineArtworkArea ? kArtworkScale : 1;
  artwork_ = Bitmap(Width(box) * artwork_scale_, Height(box) * artwork_scale_);
  OwnedCairo cairo = artwork_.NewCairo(box.x1, box.y1, artwork_scale_);
  ClipToRegion(cairo.get(), area_);
  return cairo;
}

void PortCanvas::RecordArtwork() {
  const int scale = artwork_scale_;
  const Box inked = InkedBox(artwork_, scale);
  if (internal::IsEmpty(inked)) return;
  const Bitmap piece =
      artwork_.Copy({inked.x1 * scale, inked.y1 * scale, inked.x2 * scale, inked.y2 * scale});
  // The piece has scale times the pixels of its destination: units 1 to 3 at scale 3 are 6 pixels
  // wide, and with the area starting at 100 they go to 101 to 103.
  PaintBitmap(port_, area_, piece, Offset(inked, area_.Extents().x1, area_.Extents().y1));
  // Cleared, so that the next call does not record the same shapes again over later text.
  std::ranges::fill(artwork_.Pixels(), 0);
}

void SetSourceColor(cairo_t* cairo, const RGBColor& color, double alpha) {
  SetSourcePixel(cairo, ToPixel(color), alpha);
}

}  // namespace platform::internal
