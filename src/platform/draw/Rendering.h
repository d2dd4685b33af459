// The operations that all drawing but text comes down to. Each works on pixels, on a page and in a
// picture. Coordinates are the device's, and areas are already clipped. For the platform layer
// only.
#pragma once

#include <cairo.h>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Port.h"

namespace platform::internal {

// What a fill lays down. A tile is always copied, whatever the mode.
struct Ink {
  PixPat pattern;
  int16_t mode = kPatCopy;
  Pixel fore = kBlackPixel;
  Pixel back = kWhitePixel;
};

enum class Blend : uint8_t { kOver, kDarken, kDifference };

void FillArea(Port& port, const Region& area, const Ink& ink);

// The bitmap must not change afterwards, as a page keeps it until the document is written.
void PaintBitmap(Port& port, const Region& area, const Bitmap& bitmap, const Box& destination,
                 Blend blend = Blend::kOver);

// Paints a part of a bitmap at its size into a port that draws pixels, which are read when it is
// painted: `from` lies inside the bitmap and has the size of `destination`.
void PaintBitmapPart(Port& port, const Region& area, const Bitmap& bitmap, const Box& from,
                     const Box& destination, Blend blend = Blend::kOver);

// Paints a bitmap, scaled to a rectangle of the current port and within its clip.
void PlotBitmap(const Bitmap& bitmap, const Rect& rect);

// A context on the port's page or else its pixels, clipped to an area.
OwnedCairo NewDeviceContext(Port& port, const Region& area);
void ClipToRegion(cairo_t* cairo, const Region& region);
void SetSourcePixel(cairo_t* cairo, Pixel color, double alpha = 1);

}  // namespace platform::internal
