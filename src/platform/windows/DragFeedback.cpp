/*
 * Shows a drag on screen in two ways: a translucent window that follows the pointer, and a frame
 * painted straight into the pixels of a port. CaptureDragImage first copies the picture into
 * global coordinates. DragGhost joins that picture with the outline, paints both once into an
 * overlay window, and from then on only moves, hides or shows the window. DropHighlight saves the
 * pixels under its frame when it is built and puts them back when it is destroyed, so its lifetime
 * is the time the frame is visible.
 */
#include "platform/windows/DragFeedback.h"

#include <utility>

#include "platform/draw/Port.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"

namespace platform::internal {
namespace {

constexpr float kGhostOpacity = 0.65F;
// How far from the pointer the ghost may reach. A long selection can be far larger than a screen.
constexpr int kGhostReach = 1024;
constexpr int kSlideBackTicks = 10;
constexpr int kHighlightWidth = 2;

Region FrameOf(const Region& region, int width) { return region - region.Inset(width, width); }

Rect Shifted(const Rect& rect, Point by) {
  return MakeRect(rect.left + by.h, rect.top + by.v, rect.right + by.h, rect.bottom + by.v);
}

void PaintGhost(const DragImage& image, const Region& outline, const Rect& bounds) {
  // Takes global coordinates to those of the ghost's window: with bounds starting at (300, 200),
  // the global point (310, 205) lands at (10, 5).
  const Point to_local = Point() - bounds.TopLeft();
  if (image.pixels) {
    const Rect source = GetPortBounds(image.pixels.get());
    const Region mask = image.mask.Offset(to_local.h, to_local.v);
    CopyBits(image.pixels.get(), GetPort(), source, Shifted(source, to_local), kSrcCopy, &mask);
  }
  Region lines = outline.Offset(to_local.h, to_local.v);
  SetThemePen(kThemeBrushDragHilite);
  PaintRgn(&lines);
}

}  // namespace

DragImage CaptureDragImage(GrafPtr source, const Region* mask, Point offset, bool with_outline) {
  const Rect bounds = GetPortBounds(source);
  const Rect global = Shifted(bounds, offset);
  // The world gets global bounds, so that PaintGhost can read the picture's place on screen from
  // its port bounds.
  OwnedGWorld pixels(NewGWorld(kScreenDepth, global));
  // The empty result still has with_outline set, so the drag goes on with its outline alone.
  if (!pixels) return {};
  const PortScope port(pixels.get());
  CopyBits(source, pixels.get(), bounds, global, kSrcCopy);
  Region shape(bounds);
  if (mask) shape &= *mask;
  return {.pixels = std::move(pixels),
          .mask = shape.Offset(offset.h, offset.v),
          .with_outline = with_outline};
}

DragGhost::DragGhost(const DragImage& image, const Region* outline, Point start)
    : start_(start), pointer_(start) {
  const Region lines = outline && image.with_outline ? FrameOf(*outline, 1) : Region();
  const Region reach(MakeRect(start.h - kGhostReach, start.v - kGhostReach, start.h + kGhostReach,
                              start.v + kGhostReach));
  const Region shape = (image.mask | lines) & reach;
  if (shape.IsEmpty()) return;

  const Rect bounds = GetRegionBounds(&shape);
  // Kept for the whole drag: a corner at (90, 80) for a start at (100, 100) gives (-10, -20), and
  // a pointer at (150, 100) then puts the corner at (140, 80).
  corner_offset_ = bounds.TopLeft() - start;
  window_.reset(CreateNewWindow(kOverlayWindowClass, kWindowNoConstrainAttribute, bounds));
  if (!window_) return;
  SetWindowAlpha(window_.get(), kGhostOpacity);
  ShowHide(window_.get(), true);
  const PortScope port(GetWindowPort(window_.get()));
  PaintGhost(image, lines, bounds);
  ValidWindowRect(window_.get(), GetWindowPortBounds(window_.get()));
}

void DragGhost::MoveTo(Point pointer) {
  pointer_ = pointer;
  const Point corner = pointer + corner_offset_;
  MoveWindow(window_.get(), corner.h, corner.v);
}

void DragGhost::SlideBack() {
  if (!window_) return;
  // A drop on one of our own windows hides the ghost first, so a refused one has to bring it back.
  ShowHide(window_.get(), true);
  // Taken before the loop, since MoveTo overwrites pointer_. With a way of 200 the steps stand at
  // 180, 160 and so on, and the last at exactly 0.
  const Point way = pointer_ - start_;
  for (int left = kSlideBackTicks - 1; left >= 0; --left) {
    MoveTo(start_ + MakePoint(way.h * left / kSlideBackTicks, way.v * left / kSlideBackTicks));
    FlushWindows();
    Delay(1);
  }
}

template <typename Visit>
void DropHighlight::ChangePixels(Visit visit) {
  const Bitmap& bitmap = port_->surface.Pixels();
  size_t index = 0;
  for (const Box& box : frame_.Boxes()) {
    for (int y = box.y1; y < box.y2; ++y) {
      for (int x = box.x1; x < box.x2; ++x, ++index) {
        // The index also counts pixels outside the bitmap, so a saved pixel keeps its number when
        // the port changes size between the two passes. Only the first pass adds entries.
        if (index == covered_.size()) covered_.emplace_back();
        if (x < bitmap.width() && y < bitmap.height()) visit(bitmap.Row(y)[x], covered_[index]);
      }
    }
  }
  port_->surface.Changed(frame_ & Region(Box{0, 0, bitmap.width(), bitmap.height()}));
}

DropHighlight::DropHighlight(GrafPtr port, const Region& region, bool inside)
    : port_(port), color_(ToPixel(GetThemeBrushAsColor(kThemeBrushDragHilite))) {
  // An outside frame grows the region first: one that spans 0 to 10 becomes -2 to 12, and its
  // frame covers -2 to 0 and 10 to 12.
  const Region outer = inside ? region : region.Inset(-kHighlightWidth, -kHighlightWidth);
  frame_ = port->ToDevice(FrameOf(outer, kHighlightWidth)) & port->DrawableRegion();
  ChangePixels([this](Pixel& pixel, Pixel& covered) { covered = std::exchange(pixel, color_); });
}

DropHighlight::~DropHighlight() {
  if (!Port::Exists(port_)) return;
  ChangePixels([this](Pixel& pixel, Pixel covered) {
    // A pixel that no longer has the frame's colour was drawn over meanwhile, and keeps its new
    // value.
    if (pixel == color_) pixel = covered;
  });
}

}  // namespace platform::internal
