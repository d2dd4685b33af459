/*
 * Fills areas and paints bitmaps on a port, whether it is recording a picture, is a page or has
 * pixels. `FillArea` and `PaintBitmap` hand the work to the last recorder if there is one;
 * otherwise they draw on the page or the surface. Areas and destinations are in device
 * coordinates, but patterns are anchored to local ones, so the port's origin enters wherever a
 * pattern is laid out. Cairo drawing goes through `NewDeviceContext`, which clips to the area, and
 * changes to a surface are reported with `Changed` once they are made.
 */
#include "platform/draw/Rendering.h"

#include <algorithm>

#include "platform/draw/PictureRecorder.h"
#include "platform/draw/Theme.h"

namespace platform::internal {
namespace {

// Has to stay a power of two, because `IsSet` uses one less as a bit mask.
constexpr int kPatternSide = 8;

// What a pattern's set bits do. Only kCopy does anything with the clear ones.
enum class Effect { kCopy, kFore, kInvert, kBack, kHilite };

// Modes without a case of their own, such as `kDitherCopy`, act as a copy.
Effect EffectOf(int16_t mode) {
  switch (mode) {
    case kSrcOr:
    case kPatOr:
      return Effect::kFore;
    case kSrcXor:
    case kPatXor:
      return Effect::kInvert;
    case kPatBic:
      return Effect::kBack;
    case kHiliteMode:
      return Effect::kHilite;
    default:
      return Effect::kCopy;
  }
}

// The remainder of a negative number is negative in C++, so the period is added once: for -3 and 8
// this gives 5, where `%` alone gives -3.
int Wrap(int value, int period) { return (value % period + period) % period; }

// The highest bit is the leftmost pixel: x = 2 tests 0x20. Masking also wraps negative positions,
// so -1 selects the last row or column.
bool IsSet(const Pattern& pattern, int x, int y) {
  return pattern.rows[y & (kPatternSide - 1)] & 0x80 >> (x & (kPatternSide - 1));
}

// The one colour that an ink covers everything with, if it does.
std::optional<Pixel> SolidColor(const Ink& ink) {
  // A tile is not examined for being one colour; it takes the slower way.
  if (!ink.pattern.tile.IsEmpty()) return std::nullopt;
  const Effect effect = EffectOf(ink.mode);
  if (ink.pattern.bits == kWhitePattern && effect == Effect::kCopy) return ink.back;
  if (ink.pattern.bits == kBlackPattern && (effect == Effect::kCopy || effect == Effect::kFore)) {
    return ink.fore;
  }
  return std::nullopt;
}

// Works out what one pixel becomes under an ink.
class PixelInker {
 public:
  // Keeps a reference to the ink, which must outlive this object. The highlight colour is looked
  // up once, and only for the effect that needs it.
  explicit PixelInker(const Ink& ink)
      : ink_(ink),
        effect_(EffectOf(ink.mode)),
        hilite_(effect_ == Effect::kHilite ? ToPixel(GetThemeHighlightColor()) : 0) {}

  // The position is in local coordinates.
  Pixel operator()(Pixel old, int x, int y) const {
    const Bitmap& tile = ink_.pattern.tile;
    // A tile overrides the mode: its pixels replace the old ones whatever the effect.
    if (!tile.IsEmpty()) return tile.Row(Wrap(y, tile.height()))[Wrap(x, tile.width())];
    if (!IsSet(ink_.pattern.bits, x, y)) return effect_ == Effect::kCopy ? ink_.back : old;
    switch (effect_) {
      case Effect::kInvert:
        return OverWhite(old) ^ kColorBits;
      case Effect::kBack:
        return ink_.back;
      case Effect::kHilite:
        // Only exact matches are exchanged and other colours stay, so highlighting the same pixels
        // twice restores them.
        if (old == hilite_) return ink_.back;
        return old == ink_.back ? hilite_ : old;
      default:
        return ink_.fore;
    }
  }

 private:
  const Ink& ink_;
  Effect effect_;
  Pixel hilite_;
};

// `area` must lie within the surface, since pixels are written here without a bounds check.
// `DrawableRegion` supplies such an area for a port that is not recording.
void FillPixels(Port& port, const Region& area, const Ink& ink) {
  const Bitmap& pixels = port.surface.Pixels();
  const std::optional<Pixel> solid = SolidColor(ink);
  const PixelInker inker(ink);
  for (const Box& box : area.Boxes()) {
    if (solid) {
      pixels.Fill(box, *solid);
      continue;
    }
    for (int y = box.y1; y < box.y2; ++y) {
      Pixel* const row = pixels.Row(y);
      for (int x = box.x1; x < box.x2; ++x) {
        // Adding the origin gives local coordinates. With an origin of 10, device column 0 is
        // local column 10 and uses pattern column 2.
        row[x] = inker(row[x], x + port.origin.h, y + port.origin.v);
      }
    }
  }
  port.surface.Changed(area);
}

// A page cannot be read back, so inverting and highlighting become blend modes.
struct PageInk {
  // A colour left at 0 is transparent, so those bits leave the page as it is.
  Pixel set = 0;
  Pixel clear = 0;
  cairo_operator_t blend = CAIRO_OPERATOR_OVER;
};

// Difference with white inverts: a channel of 200 becomes 255 - 200 = 55. Multiplying by the
// highlight colour tints white fully and leaves black text black.
PageInk ToPageInk(const Ink& ink) {
  switch (EffectOf(ink.mode)) {
    case Effect::kFore:
      return {.set = ink.fore};
    case Effect::kBack:
      return {.set = ink.back};
    case Effect::kInvert:
      return {.set = kWhitePixel, .blend = CAIRO_OPERATOR_DIFFERENCE};
    case Effect::kHilite:
      return {.set = ToPixel(GetThemeHighlightColor()), .blend = CAIRO_OPERATOR_MULTIPLY};
    default:
      return {.set = ink.fore, .clear = ink.back};
  }
}

Bitmap PatternTile(const Pattern& pattern, const PageInk& ink) {
  Bitmap tile(kPatternSide, kPatternSide);
  for (int y = 0; y < tile.height(); ++y) {
    for (int x = 0; x < tile.width(); ++x) {
      tile.Row(y)[x] = IsSet(pattern, x, y) ? ink.set : ink.clear;
    }
  }
  return tile;
}

void FillPage(Port& port, const Region& area, const Ink& ink) {
  const OwnedCairo cairo = NewDeviceContext(port, area);
  if (const std::optional<Pixel> solid = SolidColor(ink)) {
    SetSourcePixel(cairo.get(), *solid);
  } else {
    Bitmap tile = ink.pattern.tile;
    if (tile.IsEmpty()) {
      const PageInk page_ink = ToPageInk(ink);
      tile = PatternTile(ink.pattern.bits, page_ink);
      // The blend belongs to the pattern's bits; a pixel tile is painted with Cairo's default
      // operator.
      cairo_set_operator(cairo.get(), page_ink.blend);
    }
    // Puts the tile's corner at local (0, 0). With an origin of 10, copies start at device columns
    // -10, -2 and 6, which matches what `FillPixels` does.
    cairo_set_source_surface(cairo.get(), tile.cairo_surface(), -port.origin.h, -port.origin.v);
    // Extend and filter belong to the current source, so they must be set after it. The nearest
    // filter keeps pattern pixels sharp when the page scales them.
    cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_NEAREST);
  }
  cairo_paint(cairo.get());
}

cairo_operator_t ToOperator(Blend blend) {
  if (blend == Blend::kDarken) return CAIRO_OPERATOR_DARKEN;
  return blend == Blend::kDifference ? CAIRO_OPERATOR_DIFFERENCE : CAIRO_OPERATOR_OVER;
}

}  // namespace

// Recorders are asked first because a page or a port with pixels may be recording too, and then
// the fill belongs to the picture.
void FillArea(Port& port, const Region& area, const Ink& ink) {
  if (area.IsEmpty()) return;
  if (!port.recorders.empty()) return port.recorders.back()->AddFill(area, ink);
  if (port.page) return FillPage(port, area, ink);
  FillPixels(port, area, ink);
}

void PaintBitmap(Port& port, const Region& area, const Bitmap& bitmap, const Box& destination,
                 Blend blend) {
  // Limits the clip and the reported change to what is really touched. The whole `destination` is
  // still passed on, so a partly hidden bitmap is cut and not squeezed.
  const Region covered = area & Region(destination);
  if (covered.IsEmpty() || bitmap.IsEmpty()) return;
  if (!port.recorders.empty()) {
    return port.recorders.back()->AddBitmap(covered, bitmap, destination, blend);
  }
  const OwnedCairo cairo = NewDeviceContext(port, covered);
  cairo_set_operator(cairo.get(), ToOperator(blend));
  bitmap.Paint(cairo.get(), destination);
  port.surface.Changed(covered);
}

void PaintBitmapPart(Port& port, const Region& area, const Bitmap& bitmap, const Box& from,
                     const Box& destination, Blend blend) {
  const Region covered = area & Region(destination);
  if (covered.IsEmpty() || bitmap.IsEmpty()) return;
  const OwnedCairo cairo = NewDeviceContext(port, covered);
  cairo_set_operator(cairo.get(), ToOperator(blend));
  // Shifts the bitmap so that `from`'s top left lands on the destination's: with 5 and 30 the
  // shift is 25, and column 5 appears at 30. Nothing is scaled; the size comes from `destination`
  // alone.
  cairo_set_source_surface(cairo.get(), bitmap.cairo_surface(), destination.x1 - from.x1,
                           destination.y1 - from.y1);
  cairo_rectangle(cairo.get(), destination.x1, destination.y1, Width(destination),
                  Height(destination));
  cairo_fill(cairo.get());
  port.surface.Changed(covered);
}

void PlotBitmap(const Bitmap& bitmap, const Rect& rect) {
  Port& port = *GetPort();
  PaintBitmap(port, port.DrawableRegion(), bitmap, port.ToDevice(rect));
}

OwnedCairo NewDeviceContext(Port& port, const Region& area) {
  OwnedCairo cairo;
  if (port.page) {
    cairo.reset(cairo_create(port.page->sheet));
    // Must precede the clip, whose boxes count from inside the margin and not from the sheet's
    // corner.
    cairo_translate(cairo.get(), port.page->margin.h, port.page->margin.v);
  } else {
    cairo = port.surface.Pixels().NewCairo();
  }
  ClipToRegion(cairo.get(), area);
  return cairo;
}

// Narrows any clip already set. An empty region adds no boxes, and clipping to an empty path shuts
// out all drawing. `cairo` should have no path under way, as it would join the clip and then be
// cleared.
void ClipToRegion(cairo_t* cairo, const Region& region) {
  for (const Box& box : region.Boxes()) {
    cairo_rectangle(cairo, box.x1, box.y1, Width(box), Height(box));
  }
  cairo_clip(cairo);
}

// Opacity comes from `alpha` alone; any alpha in the pixel is ignored. Channels go from 0..255 to
// Cairo's 0..1.
void SetSourcePixel(cairo_t* cairo, Pixel color, double alpha) {
  cairo_set_source_rgba(cairo, Red(color) / 255.0, Green(color) / 255.0, Blue(color) / 255.0,
                        alpha);
}

}  // namespace platform::internal
