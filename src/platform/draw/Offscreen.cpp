/*
 * Makes ports with pixels of their own and copies pixels between ports. CopyBits paints straight
 * from the source's surface when PaintsInPlace allows it. Otherwise ReadSource makes a copy,
 * recoloured if need be, and WriteDestination picks the blend and limits the area. CopyDeepMask
 * takes the longer way, because its mask fades the copied pixels in place. The fore and back
 * colours come from the current port, which need not be either of the two.
 */
#include "platform/draw/Offscreen.h"

#include "platform/draw/Port.h"
#include "platform/draw/Rendering.h"
#include "platform/draw/ShapeRegions.h"

namespace platform {
namespace {

using internal::Bitmap;
using internal::Blend;
using internal::Pixel;
using Format = internal::Surface::Format;

std::optional<Format> FormatOfDepth(int depth) {
  switch (depth) {
    case 1:
      return Format::kBlackAndWhite;
    case 8:
      return Format::kGray;
    case kScreenDepth:
    case 16:
    case 24:
    case 32:
      return Format::kColor;
    default:
      return std::nullopt;
  }
}

Bitmap CopyPixels(Port& port, const Rect& rect) {
  return port.surface.Pixels().Copy(port.ToDevice(rect));
}

// How much a premultiplied pixel would darken white paper.
uint8_t Darkness(Pixel pixel) { return 0xFF - internal::Brightness(internal::OverWhite(pixel)); }

Bitmap ReadSource(Port& source, const Rect& rect, const Port& destination) {
  Bitmap pixels = CopyPixels(source, rect);
  // One port of depth 1 is enough to bring in the two colours, even when the other is in full
  // colour.
  if (source.surface.Depth() != 1 && destination.surface.Depth() != 1) return pixels;
  const Pixel fore = internal::ToPixel(GetForeColor());
  const Pixel back = internal::ToPixel(GetBackColor());
  for (Pixel& pixel : pixels.Pixels()) {
    // Transparent pixels stay as they are, or the empty parts of the source would come out in the
    // back colour. With a red fore colour, a black pixel turns red.
    if (internal::Alpha(pixel) != 0) pixel = internal::IsDark(pixel) ? fore : back;
  }
  return pixels;
}

// The bitmap is const, but its span is writable, so this changes the caller's pixels. Pass a copy,
// as from ReadSource, and not the bitmap of a surface. The mask is fitted to the source's size
// here; both are scaled to the destination together later.
void ApplyMask(const Bitmap& pixels, const Bitmap& mask) {
  const Bitmap fitted = mask.Scaled(pixels.width(), pixels.height());
  const std::span<Pixel> targets = pixels.Pixels();
  const std::span<const Pixel> weights = fitted.Pixels();
  for (size_t i = 0; i < weights.size(); ++i) {
    // Black has brightness 0 and so weight 255, which keeps the pixel. White has weight 0, and so
    // has a transparent mask pixel, which counts as white paper.
    targets[i] = internal::Fade(targets[i], Darkness(weights[i]));
  }
}

// The complement of a premultiplied pixel, with the same alpha.
Pixel Complement(Pixel pixel) {
  const uint8_t alpha = internal::Alpha(pixel);
  // A premultiplied component is at most the alpha, so no byte borrows from the next: 0x80402000
  // gives 0x80808080 - 0x00402000 = 0x80406080.
  return internal::MakePixel(alpha, alpha, alpha, alpha) - (pixel & internal::kColorBits);
}

// What drawing into the port may change, in device coordinates.
Region WritableArea(Port& port, const Region* clip) {
  // The clip stored in a port that is not the current one has no effect here.
  Region area = &port == GetPort() ? port.DrawableRegion() : port.ReachableRegion();
  if (clip) area &= port.ToDevice(*clip);
  return area;
}

void WriteDestination(Port& port, const Bitmap& pixels, const Rect& rect, int16_t mode,
                      const Region* clip) {
  const Region area = WritableArea(port, clip);
  const internal::Box box = port.ToDevice(rect);
  if (mode == kSrcXor) {
    // Opaque black becomes white, and the difference from white inverts: 0x336699 turns into
    // 0xCC9966. Opaque white becomes black, which leaves the destination as it was.
    internal::PaintBitmap(port, area, pixels.Transformed(Complement), box, Blend::kDifference);
  } else {
    // Darkening keeps the lower value of each component, so an opaque white source leaves the
    // destination unchanged.
    internal::PaintBitmap(port, area, pixels, box, mode == kSrcOr ? Blend::kDarken : Blend::kOver);
  }
}

// Pixels that go unchanged from one port's surface into another's, at their size, can be painted
// from where they are, without a copy: a window's offscreen buffer is copied so on every paint.
bool PaintsInPlace(Port& source, const internal::Box& from, const Port& destination,
                   const internal::Box& to, int16_t mode) {
  // Within one port the painting would read pixels that it is also writing, and source-xor needs
  // complemented pixels, which takes a copy.
  if (&source == &destination || !destination.DrawsPixels() || mode == kSrcXor) return false;
  // Depth 1 means recolouring in ReadSource, which must not touch the source's own pixels.
  if (source.surface.Depth() == 1 || destination.surface.Depth() == 1) return false;
  if (internal::Width(from) != internal::Width(to) ||
      internal::Height(from) != internal::Height(to)) {
    return false;
  }
  // A rectangle that reaches beyond the source's surface goes through a copy instead.
  const internal::Box bounds = source.surface.Pixels().Bounds();
  return from.x1 >= bounds.x1 && from.y1 >= bounds.y1 && from.x2 <= bounds.x2 &&
         from.y2 <= bounds.y2;
}

}  // namespace

GWorldPtr NewGWorld(int depth, const Rect& bounds) {
  const std::optional<Format> format = FormatOfDepth(depth);
  if (!format) return nullptr;
  auto world = std::make_unique<Port>(bounds.Width(), bounds.Height(), *format);
  // Bounds with an area but a surface without width mean that the pixels could not be had. Empty
  // bounds pass, and give an empty world.
  if (!bounds.IsEmpty() && world->surface.width() == 0) return nullptr;
  // Local coordinates start at the corner of the bounds: with left 10 and top 20, the local point
  // (10, 20) is the first pixel.
  world->origin = bounds.TopLeft();
  return world.release();
}

void DisposeGWorld(GWorldPtr world) { delete world; }

uint8_t* GetPixBaseAddr(GWorldPtr world) { return world->surface.Lend(); }

int GetPixRowBytes(const Port* world) { return world->surface.LentRowBytes(); }

void LockPixels(GWorldPtr world) { world->surface.Lock(); }

void UnlockPixels(GWorldPtr world) { world->surface.Unlock(); }

void CopyBits(GrafPtr source, GrafPtr destination, const Rect& source_rect,
              const Rect& destination_rect, int16_t mode, const Region* clip) {
  const internal::Box from = source->ToDevice(source_rect);
  const internal::Box to = destination->ToDevice(destination_rect);
  if (PaintsInPlace(*source, from, *destination, to, mode)) {
    internal::PaintBitmapPart(*destination, WritableArea(*destination, clip),
                              source->surface.Pixels(), from, to,
                              mode == kSrcOr ? Blend::kDarken : Blend::kOver);
    return;
  }
  WriteDestination(*destination, ReadSource(*source, source_rect, *destination), destination_rect,
                   mode, clip);
}

void CopyDeepMask(GrafPtr source, GrafPtr mask, GrafPtr destination, const Rect& source_rect,
                  const Rect& mask_rect, const Rect& destination_rect, int16_t mode,
                  const Region* clip) {
  const Bitmap pixels = ReadSource(*source, source_rect, *destination);
  // The mask is read without recolouring, so the fore and back colours do not alter its weights.
  ApplyMask(pixels, CopyPixels(*mask, mask_rect));
  WriteDestination(*destination, pixels, destination_rect, mode, clip);
}

OSErr BitMapToRegion(RgnHandle region, GrafPtr map) {
  const Bitmap& pixels = map->surface.Pixels();
  *region = map->ToLocal(internal::DarkRegion(pixels));
  // The region has been replaced by now, so its old contents are gone even when this answers an
  // error.
  return pixels.IsEmpty() ? kParamErr : kNoErr;
}

}  // namespace platform
