/*
 * Finds a visual that lays pixels out like ours and uploads pixels into pixmaps. A ServerImage
 * owns a pixmap and a graphics context, and frees both. Put cuts an area into strips of whole rows
 * that fit the server's request limit, and copies them first only if they need changing or don't
 * lie together in memory.
 */
#include "platform/display/x11/Images.h"

#include <algorithm>
#include <bit>

#include "platform/draw/Bitmap.h"

namespace platform::display::x11 {
namespace {

// The header takes 24 bytes, which makes 6 words.
constexpr size_t kRequestHeaderWords = sizeof(xcb_put_image_request_t) / sizeof(uint32_t);
// The least that the protocol lets a server accept.
constexpr size_t kSmallestRequestWords = 4096;

bool IsLikeOurs(const xcb_visualtype_t& visual) {
  return visual._class == XCB_VISUAL_CLASS_TRUE_COLOR && visual.red_mask == 0xFF0000 &&
         visual.green_mask == 0xFF00 && visual.blue_mask == 0xFF;
}

xcb_visualid_t FindVisual(const xcb_screen_t& screen, uint8_t depth) {
  xcb_visualid_t found = XCB_NONE;
  for (auto it = xcb_screen_allowed_depths_iterator(&screen); it.rem > 0; xcb_depth_next(&it)) {
    if (it.data->depth != depth) continue;
    for (const auto& visual : std::span(xcb_depth_visuals(it.data), it.data->visuals_len)) {
      // The first match is kept unless the root's own visual matches too, which spares
      // MakePixelFormat a colormap.
      const bool is_better = found == XCB_NONE || visual.visual_id == screen.root_visual;
      if (is_better && IsLikeOurs(visual)) found = visual.visual_id;
    }
  }
  return found;
}

uint32_t Flatten(uint32_t pixel) {
  // A fully transparent pixel would otherwise divide by zero.
  const uint32_t alpha = std::max<uint32_t>(internal::Alpha(pixel), 1);
  uint32_t flat = internal::kAlphaBits;
  for (const int shift : {0, 8, 16}) {
    // This undoes the multiplication by alpha: 0x80400000 has alpha 128 and red 64, and 64 * 255 /
    // 128 is 127, so it becomes 0xFF7F0000. The limit catches colours greater than their alpha.
    flat |= std::min<uint32_t>((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFF) << shift;
  }
  return flat;
}

}  // namespace

std::optional<PixelFormat> MakePixelFormat(const Connection& connection, uint8_t depth) {
  const xcb_screen_t& screen = connection.screen();
  PixelFormat format{depth, FindVisual(screen, depth), screen.default_colormap};
  if (format.visual == XCB_NONE) return std::nullopt;
  // A window's colormap must belong to its visual, and the default one belongs to the root's.
  if (format.visual != screen.root_visual) {
    format.colormap = connection.NewId();
    xcb_create_colormap(connection.get(), XCB_COLORMAP_ALLOC_NONE, format.colormap, screen.root,
                        format.visual);
  }
  return format;
}

xcb_rectangle_t ToRectangle(const Rect& rect) {
  return {rect.left, rect.top, static_cast<uint16_t>(rect.Width()),
          static_cast<uint16_t>(rect.Height())};
}

ServerImage::ServerImage(const Connection& connection, uint8_t depth, int width, int height)
    : xcb_(connection.get()),
      depth_(depth),
      bounds_(MakeRect(0, 0, width, height)),
      pixmap_(connection.NewId()),
      context_(connection.NewId()) {
  const xcb_setup_t& setup = connection.setup();
  // The server states its limit in words of four bytes, and a pixel fills one word. A limit of
  // 65535 leaves room for 65529 pixels.
  pixels_per_request_ =
      std::max<size_t>(setup.maximum_request_length, kSmallestRequestWords) - kRequestHeaderWords;
  swaps_bytes_ = (setup.image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) !=
                 (std::endian::native == std::endian::little);
  xcb_create_pixmap(xcb_, depth, pixmap_, connection.root(), width, height);
  // Otherwise each copy with this context would bring back an event.
  const uint32_t exposures = false;
  xcb_create_gc(xcb_, context_, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, &exposures);
}

ServerImage::~ServerImage() {
  xcb_free_gc(xcb_, context_);
  xcb_free_pixmap(xcb_, pixmap_);
}

void ServerImage::Clear() {
  const xcb_rectangle_t whole = ToRectangle(bounds_);
  // The context keeps its initial foreground of 0, so this leaves transparent pixels at depth 32
  // and black ones at 24.
  xcb_poly_fill_rectangle(xcb_, pixmap_, context_, 1, &whole);
}

void ServerImage::CopyFrom(const ServerImage& other) {
  // Both images must have the same depth, or the server refuses the copy.
  xcb_copy_area(xcb_, other.pixmap_, pixmap_, context_, 0, 0, 0, 0, other.bounds_.Width(),
                other.bounds_.Height());
}

void ServerImage::Put(const PixelView& pixels, Point origin, const Rect& area, AlphaUse alpha) {
  if (area.IsEmpty()) return;
  // At a width of 1920, 65529 pixels make 34 rows. The minimum of 1 keeps the loop moving.
  const int rows_per_request = std::max<int>(pixels_per_request_ / area.Width(), 1);
  const bool sets_alpha = alpha == AlphaUse::kIgnore && depth_ == kAlphaDepth;
  // Whole rows that need no change are sent from where they lie; else a strip at a time is copied.
  const bool sends_in_place = alpha != AlphaUse::kFlatten && !sets_alpha && !swaps_bytes_ &&
                              area.left == 0 && area.Width() == pixels.stride;
  std::vector<uint32_t> strip;
  if (!sends_in_place) {
    strip.reserve(static_cast<size_t>(std::min(rows_per_request, area.Height())) * area.Width());
  }
  for (int top = area.top; top < area.bottom; top += rows_per_request) {
    const int rows = std::min(rows_per_request, area.bottom - top);
    const uint32_t* first = pixels.pixels + static_cast<size_t>(top) * pixels.stride;
    const size_t count = static_cast<size_t>(rows) * area.Width();
    if (!sends_in_place) {
      strip.clear();
      for (int y = top; y < top + rows; ++y) {
        const uint32_t* row = pixels.pixels + static_cast<size_t>(y) * pixels.stride;
        strip.insert(strip.end(), row + area.left, row + area.right);
      }
      if (alpha == AlphaUse::kFlatten) {
        for (uint32_t& pixel : strip) pixel = Flatten(pixel);
      } else if (sets_alpha) {
        for (uint32_t& pixel : strip) pixel |= internal::kAlphaBits;
      }
      // The swap comes last, because the steps above expect the alpha in the top byte of a native
      // word.
      if (swaps_bytes_) {
        for (uint32_t& pixel : strip) pixel = __builtin_bswap32(pixel);
      }
      first = strip.data();
    }
    // `origin` is where the pixel (0, 0) of the view would land: with origin.h at 10, an area that
    // starts at 5 is drawn at 15. XCB has copied or written the data when the call returns, so the
    // strip can be filled again.
    xcb_put_image(xcb_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, context_, area.Width(), rows,
                  origin.h + area.left, origin.v + top, 0, depth_, count * sizeof(uint32_t),
                  reinterpret_cast<const uint8_t*>(first));
  }
}

}  // namespace platform::display::x11
