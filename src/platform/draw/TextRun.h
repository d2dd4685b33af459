// Text as a picture keeps it. For the platform layer only.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Port.h"

using PangoLayout = struct _PangoLayout;

namespace platform::internal {

// A stretch of one line in one font, in device coordinates.
struct TextRun {
  std::string text;  // UTF-8
  std::string font;  // a Pango font description, without a size
  float size = 0;    // in pixels
  float x = 0;
  float baseline = 0;
  float width = 0;  // the text is stretched or squeezed to this
  Pixel color = kBlackPixel;
  float alpha = 1;
  bool is_underlined = false;
};

// The runs that a context would draw for a layout whose top left corner is at (x, y).
std::vector<TextRun> SplitIntoRuns(cairo_t* cairo, PangoLayout* layout, double x, double y);

// Draws or records a run within an area that is already clipped. One that makes no sense is left
// out, as it may come from a damaged picture.
void ShowTextRun(Port& port, const Region& area, const TextRun& run);

}  // namespace platform::internal
