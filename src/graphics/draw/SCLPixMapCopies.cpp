// SCLPixMap's copies to and from the current port.

#include "graphics/draw/SCLPixMap.h"
#include "platform/windows/Events.h"

namespace {

// The current draw object, or a plain one when there is none, maps the rectangle. The copies here
// send their port side through this; their map side is converted by ToQDRect alone and so ignores
// that mapping.
platform::Rect ViewToPort(const SCLRect& rect) {
  return SCLDraw::GetCurrentOrPlain().RectToPort(rect);
}

// Keeps the width and height, so the forms that take a point ask for a copy of the same size: {10,
// 20, 30, 40} moved to (100, 50) gives {100, 50, 30, 40}.
SCLRect MovedTo(const SCLRect& rect, SCLPoint point) {
  return {point.x, point.y, rect.width, rect.height};
}

// Where the dark pixels of a part of a mask fall when it is copied to `target`.
platform::ScopedRgn MaskToRegion(platform::GrafPtr mask, const platform::Rect& part,
                                 const platform::Rect& target) {
  // The scratch world has the size of the target but starts at the origin. For a 16 by 16 part and
  // a 32 by 32 target at (100, 50), CopyBits doubles the mask into 0..32 and the region is shifted
  // by (100, 50) at the end. Scaling first matters because a region has one unit for each pixel of
  // its bitmap.
  const platform::Rect bounds = platform::MakeRect(0, 0, target.Width(), target.Height());
  // One bit deep, since BitMapToRegion tells only set pixels from clear ones.
  const platform::OwnedGWorld scaled(platform::NewGWorld(1, bounds));
  // Without a mask or a world the shape is the whole target, so the caller's copy goes ahead
  // unmasked.
  if (!mask || !scaled) return platform::ScopedRgn(target);

  // The colours below are set in the current port, so the scratch world has to be current first.
  // The caller asks for GetPort again after this returns and relies on the switch ending with the
  // scope.
  const platform::PortScope port(scaled.get());
  // CopyBits draws dark source pixels in the foreground colour and light ones in the background
  // colour. Swapping the two while the Option key is down makes the region cover the light parts
  // of the mask instead.
  if (platform::GetCurrentKeyModifiers() & platform::kOptionKey) {
    platform::RGBForeColor(platform::kWhite);
    platform::RGBBackColor(platform::kBlack);
  }
  platform::CopyBits(mask, scaled.get(), part, bounds, platform::kSrcCopy);

  platform::ScopedRgn region;
  if (platform::BitMapToRegion(region, scaled.get()) != platform::kNoErr) {
    return platform::ScopedRgn(target);
  }
  platform::OffsetRgn(region, target.left, target.top);
  return region;
}

}  // namespace

// Stretches the whole map to the rectangle. The transform is accepted but has no effect.
void SCLPixMap::DrawInRect(const SCLRect& rect, int16_t /*transform*/) {
  CopyToPort(BoundsAt({}), rect, platform::kSrcCopy);
}

void SCLPixMap::DrawAt(SCLPoint point, int16_t mode) { CopyRectToPoint(BoundsAt({}), point, mode); }

// The two rectangles may differ in size, in which case CopyBits scales. A map without a world
// draws nothing.
void SCLPixMap::CopyToPort(const SCLRect& map_rect, const SCLRect& view_rect, int16_t mode) {
  if (!world_) return;
  platform::CopyBits(world_.get(), platform::GetPort(), map_rect.ToQDRect(), ViewToPort(view_rect),
                     mode);
}

void SCLPixMap::CopyRectToPoint(const SCLRect& map_rect, SCLPoint point, int16_t mode) {
  CopyToPort(map_rect, MovedTo(map_rect, point), mode);
}

// The view rectangle still comes first, though it is the source here and was the destination in
// CopyToPort.
void SCLPixMap::CopyFromPort(const SCLRect& view_rect, const SCLRect& map_rect, int16_t mode) {
  if (!world_) return;
  platform::CopyBits(platform::GetPort(), world_.get(), ViewToPort(view_rect), map_rect.ToQDRect(),
                     mode);
}

void SCLPixMap::CopyFromPortAt(SCLPoint point, int16_t mode) {
  CopyFromPortToRect(BoundsAt({}), point, mode);
}

// The map rectangle has two roles: it is the destination in the map, and its size is the size of
// the area read from the port at the point.
void SCLPixMap::CopyFromPortToRect(const SCLRect& map_rect, SCLPoint point, int16_t mode) {
  CopyFromPort(MovedTo(map_rect, point), map_rect, mode);
}

void SCLPixMap::CopyToPortMasked(const SCLRect& map_rect, const SCLRect& view_rect,
                                 SCLPixMap& mask) {
  const platform::Rect source = map_rect.ToQDRect();
  const platform::Rect target = ViewToPort(view_rect);
  // An empty target leaves here, before MaskToRegion would ask for a world without pixels.
  if (!world_ || target.IsEmpty()) return;
  // A mask without a world gives the full target as the shape, so the picture is still drawn, as a
  // plain rectangle.
  const platform::ScopedRgn shape = MaskToRegion(mask.GetGWorld(), source, target);
  platform::CopyBits(world_.get(), platform::GetPort(), source, target, platform::kSrcCopy, shape);
}

void SCLPixMap::CopyMaskToPort(const SCLRect& map_rect, const SCLRect& view_rect, SCLPixMap& mask) {
  CopyDeepMaskToPort(map_rect, view_rect, mask, platform::kSrcCopy, nullptr);
}

void SCLPixMap::CopyMaskToPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask) {
  CopyMaskToPort(map_rect, MovedTo(map_rect, point), mask);
}

void SCLPixMap::CopyMaskToPort(SCLPoint point, SCLPixMap& mask) {
  CopyMaskToPort(BoundsAt({}), point, mask);
}

void SCLPixMap::CopyMaskFromPort(const SCLRect& view_rect, const SCLRect& map_rect,
                                 SCLPixMap& mask) {
  CopyDeepMaskFromPort(view_rect, map_rect, mask, platform::kSrcCopy, nullptr);
}

void SCLPixMap::CopyMaskFromPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask) {
  CopyMaskFromPort(MovedTo(map_rect, point), map_rect, mask);
}

void SCLPixMap::CopyMaskFromPort(SCLPoint point, SCLPixMap& mask) {
  CopyMaskFromPort(BoundsAt({}), point, mask);
}

// The other CopyMaskToPort and CopyDeepMaskToPort forms end here; the former pass kSrcCopy and no
// clip. A missing world on either side means that nothing is drawn.
void SCLPixMap::CopyDeepMaskToPort(const SCLRect& map_rect, const SCLRect& view_rect,
                                   SCLPixMap& mask, int16_t mode, const platform::Region* clip) {
  if (!world_ || !mask.world_) return;
  // While printing, the mask becomes a region, so each pixel is either in or out and there is no
  // blending. The mode and the clip play no part on this path.
  if (SCLDraw::IsPrinting()) return CopyToPortMasked(map_rect, view_rect, mask);
  const platform::Rect source = map_rect.ToQDRect();
  // The same rectangle selects the part of the picture and the part of the mask, so the mask must
  // be laid out in the map's coordinates.
  platform::CopyDeepMask(world_.get(), mask.world_.get(), platform::GetPort(), source, source,
                         ViewToPort(view_rect), mode, clip);
}

void SCLPixMap::CopyDeepMaskToPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask,
                                   int16_t mode, const platform::Region* clip) {
  CopyDeepMaskToPort(map_rect, MovedTo(map_rect, point), mask, mode, clip);
}

void SCLPixMap::CopyDeepMaskToPort(SCLPoint point, SCLPixMap& mask, int16_t mode,
                                   const platform::Region* clip) {
  CopyDeepMaskToPort(BoundsAt({}), point, mask, mode, clip);
}

// The other CopyMaskFromPort and CopyDeepMaskFromPort forms end here. There is no separate path
// for printing in this direction.
void SCLPixMap::CopyDeepMaskFromPort(const SCLRect& view_rect, const SCLRect& map_rect,
                                     SCLPixMap& mask, int16_t mode, const platform::Region* clip) {
  if (!world_ || !mask.world_) return;
  const platform::Rect source = ViewToPort(view_rect);
  platform::CopyDeepMask(platform::GetPort(), mask.world_.get(), world_.get(), source, source,
                         map_rect.ToQDRect(), mode, clip);
}

void SCLPixMap::CopyDeepMaskFromPort(const SCLRect& map_rect, SCLPoint point, SCLPixMap& mask,
                                     int16_t mode, const platform::Region* clip) {
  CopyDeepMaskFromPort(MovedTo(map_rect, point), map_rect, mask, mode, clip);
}

void SCLPixMap::CopyDeepMaskFromPort(SCLPoint point, SCLPixMap& mask, int16_t mode,
                                     const platform::Region* clip) {
  CopyDeepMaskFromPort(BoundsAt({}), point, mask, mode, clip);
}
