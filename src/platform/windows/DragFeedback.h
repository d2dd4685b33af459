// What the user sees of a drag. For the platform layer only.
#pragma once

#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Offscreen.h"
#include "platform/draw/RegionData.h"
#include "platform/windows/Windows.h"

namespace platform::internal {

// A picture of what is dragged, in the global coordinates of where the drag starts.
struct DragImage {
  OwnedGWorld pixels;  // Null for none.
  Region mask;
  bool with_outline = true;
};

DragImage CaptureDragImage(GrafPtr source, const Region* mask, Point offset, bool with_outline);

// The translucent image and outline that follow the pointer, in a window above all others.
class DragGhost {
 public:
  // `outline` may be null.
  DragGhost(const DragImage& image, const Region* outline, Point start);

  void MoveTo(Point pointer);
  void Hide() { ShowHide(window_.get(), false); }
  // Shows that the drop was refused.
  void SlideBack();

 private:
  OwnedWindow window_;
  Point start_;
  Point pointer_;
  Point corner_offset_;  // From the pointer to the window's top left corner.
};

// The frame around the place of a drop, for as long as this object lives. Whatever is drawn over it
// meanwhile stays when it goes.
class DropHighlight {
 public:
  DropHighlight(GrafPtr port, const Region& region, bool inside);
  ~DropHighlight();
  DropHighlight(const DropHighlight&) = delete;
  DropHighlight& operator=(const DropHighlight&) = delete;

 private:
  // Visits the part of the frame that still lies in the port, with what it covered there.
  template <typename Visit>
  void ChangePixels(Visit visit);

  GrafPtr port_;
  Region frame_;  // In device coordinates.
  Pixel color_;
  std::vector<Pixel> covered_;
};

}  // namespace platform::internal
