// SCLDraw's icons and images.

#include <utility>

#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Offscreen.h"

namespace {

// The opaque pixels of an icon that is drawn in `rect`.
platform::ScopedRgn ShapeOf(platform::CIconHandle icon, const platform::Rect& rect) {
  // The mask becomes a region in the icon's own coordinates and is then stretched and moved onto
  // `rect`.
  platform::ScopedRgn shape;
  // When the mask cannot become a region, the whole rectangle counts as opaque, so the icon is
  // still drawn.
  if (platform::BitMapToRegion(shape, platform::GetCIconMask(icon)) != platform::kNoErr) {
    return platform::ScopedRgn(rect);
  }
  // For an icon of 32 by 32 pixels at 0,0 and a `rect` 16 wide that starts at 100, column 8 of the
  // mask lands at 104.
  platform::MapRgn(shape, platform::GetCIconBounds(icon), rect);
  return shape;
}

// Keeps the port's colours from tinting a copy.
class PlainColorsScope {
 public:
  PlainColorsScope() {
    platform::RGBForeColor(platform::kBlack);
    platform::RGBBackColor(platform::kWhite);
  }
  // The colours go back to whichever port is current at the end of the scope, so the port must not
  // change inside it.
  ~PlainColorsScope() {
    platform::RGBForeColor(fore_);
    platform::RGBBackColor(back_);
  }
  PlainColorsScope(const PlainColorsScope&) = delete;
  PlainColorsScope& operator=(const PlainColorsScope&) = delete;

 private:
  // Member initialisers run before the constructor's body, so both fields hold the colours from
  // before the change.
  const platform::RGBColor fore_ = platform::GetForeColor();
  const platform::RGBColor back_ = platform::GetBackColor();
};

}  // namespace

// The screen path leaves drawing and `transform` to the platform. The printing path copies the
// pixels through a clip made from the mask, and `transform` plays no part in it.
void SCLDraw::PlotColorIcon(const SCLRect& rect, platform::CIconHandle icon, int16_t transform) {
  if (!icon) return;
  const platform::Rect port_rect = RectToPort(rect);
  if (!IsPrinting()) return platform::PlotCIconHandle(port_rect, transform, icon);

  const PlainColorsScope plain;
  platform::CopyBits(platform::GetCIconPixels(icon), platform::GetPort(),
                     platform::GetCIconBounds(icon), port_rect, platform::kSrcCopy,
                     ShapeOf(icon, port_rect));
}

// Unlike PlotColorIcon, this takes a rectangle that is already in port pixels. The pixels of the
// second icon serve as the mask.
void SCLDraw::DrawMaskedPixMap(platform::CIconHandle icon, platform::CIconHandle mask,
                               const platform::Rect& port_rect, bool clip_to_icon) {
  if (!icon || !mask) return;
  const PlainColorsScope plain;
  const platform::ScopedRgn clip =
      clip_to_icon ? ShapeOf(icon, port_rect) : platform::ScopedRgn(port_rect);
  platform::CopyDeepMask(platform::GetCIconPixels(icon), platform::GetCIconPixels(mask),
                         platform::GetPort(), platform::GetCIconBounds(icon),
                         platform::GetCIconBounds(mask), port_rect, platform::kDitherCopy, clip);
}

// Core Graphics counts y upwards from the bottom of the port. With a port bottom of 400, a box at
// y 30 that is 50 high ends at 80 and is drawn at 320.
void SCLDraw::DrawCGImage(const SCLRect& rect, const platform::CGImage* image) {
  const SCLRect pixels = QDRectToSCLRect(RectToPort(rect));
  const float port_bottom = platform::GetPortBounds(platform::GetPort()).bottom;
  BeginCGContext();
  platform::CGContextDrawImage(
      cg_context_, {pixels.x, port_bottom - pixels.Bottom(), pixels.width, pixels.height}, image);
  EndCGContext();
}

// Nested calls share the context of the outermost one, which belongs to the port that was current
// then.
void SCLDraw::BeginCGContext() {
  if (cg_nesting_++ == 0) cg_context_ = platform::CreateCGContextForPort(platform::GetPort());
}

// A call without a matching begin does nothing. The last matching end releases the context and
// clears the pointer, so the next begin makes a new one.
void SCLDraw::EndCGContext() {
  if (cg_nesting_ == 0 || --cg_nesting_ > 0) return;
  platform::CGContextRelease(std::exchange(cg_context_, nullptr));
}
