// The inside of a port. For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Ports.h"
#include "platform/draw/RegionData.h"
#include "platform/draw/Surface.h"

namespace platform {

struct PixPat {
  Pattern bits;
  internal::Bitmap tile{};  // opaque; takes the place of the bits unless it is empty
};

namespace internal {

class Outline;
class PictureRecorder;

// What decides how the next thing is drawn. Copy it to put it back later.
struct DrawingState {
  Point pen_location;
  Point pen_size = MakePoint(1, 1);
  int16_t pen_mode = kPatCopy;
  PixPat pen_pattern{kBlackPattern};
  PixPat back_pattern{kWhitePattern};
  RGBColor fore_color = kBlack;
  RGBColor back_color = kWhite;
  TextState text;
  Region clip{kWideOpenRect};  // in local coordinates
};

}  // namespace internal

// A surface and the state of drawing on it. "Device" coordinates are the surface's own: local ones
// less the origin. A port that is destroyed stops being the current one.
struct Port {
  Port(int width, int height, internal::Surface::Format format = internal::Surface::Format::kColor);
  ~Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  // False for null and for a port that has been destroyed.
  static bool Exists(const Port* port);

  // What drawing can reach now, in device coordinates.
  Region DrawableRegion() const;
  // The same without the clip.
  Region ReachableRegion() const;
  internal::Box ToDevice(const Rect& local) const {
    return internal::Offset(internal::ToBox(local), -origin.h, -origin.v);
  }
  Region ToDevice(const Region& local) const { return local.Offset(-origin.h, -origin.v); }
  Region ToLocal(const Region& device) const { return device.Offset(origin.h, origin.v); }

  internal::Surface surface;
  Point origin;  // the local coordinates of the top left pixel
  internal::DrawingState state;

  // Kept by the window that owns the port.
  WindowRef window = nullptr;
  Point screen_position;          // the global coordinates of the top left pixel
  std::optional<Region> visible;  // limits drawing while it is set; in device coordinates
  std::function<void()> flush;    // sends the surface's damage to the screen

  // A page of a document, which takes the place of the surface.
  struct Page {
    cairo_surface_t* sheet = nullptr;
    Point margin;  // where device (0, 0) lies on the sheet
    int width = 0;
    int height = 0;
  };
  std::optional<Page> page;

  // True when drawing goes into the surface, and not onto a page or into a picture.
  bool DrawsPixels() const { return !page && recorders.empty(); }

  // The pictures being recorded; the last one receives the drawing.
  std::vector<std::unique_ptr<internal::PictureRecorder>> recorders;
  // The region being recorded.
  std::unique_ptr<internal::Outline> outline;
};

}  // namespace platform
