// For the platform layer only.
#pragma once

#include <cairo.h>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Ports.h"
#include "platform/draw/RegionData.h"

using PangoLayout = struct _PangoLayout;

namespace platform::internal {

// Cairo on a port, for one scope. The context is in the port's local coordinates, clipped as the
// port is and to `bounds`, with the fore colour as its source. It is the same whether the port has
// pixels, is a page or is recording a picture.
//
//   PortCanvas canvas(InsetRect(rect, -2, -2));
//   if (canvas.IsEmpty()) return;
//   cairo_arc(canvas.cairo(), ...);
class PortCanvas {
 public:
  // Whatever the clip leaves of `bounds` counts as damaged, so keep them tight.
  explicit PortCanvas(const Rect& bounds, GrafPtr port = GetPort());
  ~PortCanvas();
  PortCanvas(const PortCanvas&) = delete;
  PortCanvas& operator=(const PortCanvas&) = delete;

  cairo_t* cairo() const { return cairo_.get(); }
  // True when nothing could show. Drawing is then harmless, and wasted.
  bool IsEmpty() const { return area_.IsEmpty(); }

  // Draws text in the source colour with the layout's top left corner at (x, y). Use this and not
  // Pango's own call: in a picture it keeps the text as text, where the rest becomes an image.
  void ShowLayout(PangoLayout* layout, double x, double y);

 private:
  OwnedCairo NewRecordingContext();
  void RecordArtwork();

  Port& port_;
  Region area_;  // in device coordinates
  // While a picture is recorded: what has been drawn over the area and not yet recorded.
  Bitmap artwork_;
  int artwork_scale_ = 1;
  OwnedCairo cairo_;
};

void SetSourceColor(cairo_t* cairo, const RGBColor& color, double alpha = 1);

}  // namespace platform::internal
