// For the platform layer only.
#pragma once

#include <cairo.h>

using PangoLayout = struct _PangoLayout;

namespace platform::internal {

// Draws a layout in the context's source with its top left corner at (x, y).
//
// Cairo before 1.18 moves each glyph to a whole pixel, which spaces small text unevenly. Into
// pixels this places glyphs to a quarter of a pixel, from masks that it keeps.
void ShowLayoutEvenly(cairo_t* cairo, PangoLayout* layout, double x, double y);

}  // namespace platform::internal
