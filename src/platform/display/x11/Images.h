// Getting our pixels to the server.
#pragma once

#include <optional>

#include "platform/display/Display.h"
#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

inline constexpr uint8_t kOpaqueDepth = 24;
inline constexpr uint8_t kAlphaDepth = 32;

// A visual whose pixels are laid out like ours.
struct PixelFormat {
  uint8_t depth = 0;
  xcb_visualid_t visual = XCB_NONE;
  xcb_colormap_t colormap = XCB_NONE;
};

// Nothing when the screen has none of that depth.
std::optional<PixelFormat> MakePixelFormat(const Connection& connection, uint8_t depth);

enum class AlphaUse {
  kIgnore,   // The pixels are opaque, whatever they say.
  kKeep,     // For the compositor.
  kFlatten,  // Translucent pixels show their full colour.
};

// A pixmap that can be filled with our pixels.
class ServerImage {
 public:
  ServerImage(const Connection& connection, uint8_t depth, int width, int height);
  ServerImage(const ServerImage&) = delete;
  ServerImage& operator=(const ServerImage&) = delete;
  ~ServerImage();

  xcb_pixmap_t id() const { return pixmap_; }
  const Rect& bounds() const { return bounds_; }

  void Clear();
  void CopyFrom(const ServerImage& other);
  // Copies an area of the pixels, whose top left corner lies at `origin` of the image.
  void Put(const PixelView& pixels, Point origin, const Rect& area, AlphaUse alpha);

 private:
  xcb_connection_t* xcb_;
  uint8_t depth_;
  Rect bounds_;
  size_t pixels_per_request_;
  bool swaps_bytes_;
  xcb_pixmap_t pixmap_;
  xcb_gcontext_t context_;
};

xcb_rectangle_t ToRectangle(const Rect& rect);

}  // namespace platform::display::x11
