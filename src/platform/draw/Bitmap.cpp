/*
 * Keeps images as 32-bit pixels that both Cairo and plain loops can write, and converts them from
 * and to PNG. The sized constructor checks the size before it allocates, and a failure leaves an
 * empty bitmap, which painting and encoding skip. Decoding, copying and scaling make their target
 * with that constructor and then fill it, through a context from NewCairo or row by row. Copied
 * Bitmap objects share their pixels, so what is written through one shows in the others, although
 * the drawing methods are const.
 */
#include "platform/draw/Bitmap.h"

#include <pixman.h>

#include <algorithm>

#include "platform/draw/PNGHeader.h"

namespace platform::internal {
namespace {

constexpr int64_t kMaxSide = INT16_MAX;
// At four bytes a pixel this is 512 MiB. A bitmap of 32767 by 4096 just fits, while 16384 by 16384
// is twice too large.
constexpr int64_t kMaxPixels = 128 << 20;
// A PNG pixel takes a bit at least, and deflate shrinks nothing to less than 1/1032.
constexpr int64_t kMaxPixelsPerPNGByte = 8 * 1032;

using OwnedSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The sides are tested before they are multiplied, so the product stays below 2^30 and cannot
// overflow.
bool IsAllowedSize(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         width * height <= kMaxPixels;
}

// The closure is a span that loses its front with each read. Cairo expects the whole length or an
// error, so a short rest is not handed out in part.
cairo_status_t ReadFromSpan(void* closure, unsigned char* data, unsigned int length) {
  auto& rest = *static_cast<std::span<const uint8_t>*>(closure);
  if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
  std::copy_n(rest.begin(), length, data);
  rest = rest.subspan(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_status_t AppendToVector(void* closure, const unsigned char* data,
                              unsigned int length) noexcept {
  try {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(closure);
    bytes.insert(bytes.end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
  } catch (const std::bad_alloc&) {
    // The callers are Cairo's C functions, which an exception must not cross, so it becomes a
    // status.
    return CAIRO_STATUS_NO_MEMORY;
  }
}

// The box is not clipped here, so the caller has to keep it inside the bitmap. An empty or
// inverted one does nothing.
void Bitmap::Fill(const Box& box, Pixel pixel) const {
  const int width = box.x2 - box.x1;
  const int height = box.y2 - box.y1;
  if (!pixels_ || width <= 0 || height <= 0) return;
  // pixman fills a window's worth of pixels many times faster than a loop of ours.
  if (pixman_fill(pixels_, width_, 32, box.x1, box.y1, width, height, pixel)) return;
  // pixman returns false when it has no fast routine for this processor, and then the rows are
  // filled one by one.
  for (int y = box.y1; y < box.y2; ++y) std::fill_n(Row(y) + box.x1, width, pixel);
}

Bitmap::Bitmap(int width, int height) {
  if (!IsAllowedSize(width, height)) return;
  OwnedSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                       cairo_surface_destroy);
  // Cairo reports failure through the status and not with a null pointer. The members are set only
  // after this test, so an early return leaves the bitmap empty.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
  pixels_ = reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface.get()));
  // Cairo would take the pixels for transparent until it had drawn into them itself.
  cairo_surface_mark_dirty(surface.get());
  surface_ = std::move(surface);
  width_ = width;
  height_ = height;
}

Bitmap Bitmap::FromPNG(std::span<const uint8_t> png) {
  const std::optional<PNGHeader> header = ReadPNGHeader(png);
  if (!header || !IsAllowedSize(header->width, header->height)) return {};
  // The header alone can claim any size, so the claim is held against the data before Cairo
  // allocates for it. 100 bytes can hold at most 825600 pixels, so 1000 by 1000 is refused.
  if (header->width * header->height > std::ssize(png) * kMaxPixelsPerPNGByte) return {};

  const OwnedSurface decoded(cairo_image_surface_create_from_png_stream(ReadFromSpan, &png),
                             cairo_surface_destroy);
  if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS) return {};
  // Cairo may decode into another format, such as one without alpha. Painting into a fresh bitmap
  // gives the layout that Row and Pixels count on.
  Bitmap bitmap(cairo_image_surface_get_width(decoded.get()),
                cairo_image_surface_get_height(decoded.get()));
  const OwnedCairo cairo = bitmap.NewCairo();
  cairo_set_source_surface(cairo.get(), decoded.get(), 0, 0);
  cairo_paint(cairo.get());
  return bitmap;
}

std::vector<uint8_t> Bitmap::ToPNG() const {
  std::vector<uint8_t> png;
  if (IsEmpty()) return png;
  const cairo_status_t status =
      cairo_surface_write_to_png_stream(surface_.get(), AppendToVector, &png);
  // Drops what was written before the failure, so the result is a whole PNG or nothing.
  if (status != CAIRO_STATUS_SUCCESS) png.clear();
  return png;
}

// Cairo draws into a view of the pixels, because one failure makes a surface useless for good.
OwnedCairo Bitmap::NewCairo(int left, int top, int scale) const {
  const OwnedSurface view(cairo_image_surface_create_for_data(
                              reinterpret_cast<unsigned char*>(pixels_), CAIRO_FORMAT_ARGB32,
                              width_, height_, width_ * static_cast<int>(sizeof(Pixel))),
                          cairo_surface_destroy);
  if (surface_) {
    static constexpr cairo_user_data_key_t kOwnerKey{};
    // The view does not own the pixels, so it holds a reference to the surface that does. The
    // context keeps the view alive, and may thus outlive the bitmap.
    cairo_surface_set_user_data(
        view.get(), &kOwnerKey, cairo_surface_reference(surface_.get()),
        [](void* owner) { cairo_surface_destroy(static_cast<cairo_surface_t*>(owner)); });
  }
  cairo_surface_set_device_scale(view.get(), scale, scale);
  // The offset counts in pixels, after scaling. With left 10 and scale 2, x = 10 lands on 10 * 2 -
  // 20 = 0, the first column.
  cairo_surface_set_device_offset(view.get(), -left * scale, -top * scale);
  return OwnedCairo(cairo_create(view.get()));
}

void Bitmap::Paint(cairo_t* cairo, const Box& destination) const {
  if (IsEmpty() || internal::IsEmpty(destination)) return;
  cairo_save(cairo);
  // The rectangle is added before the matrix changes, so it stays in the caller's coordinates,
  // while the source set later is scaled.
  cairo_rectangle(cairo, destination.x1, destination.y1, Width(destination), Height(destination));
  cairo_translate(cairo, destination.x1, destination.y1);
  cairo_scale(cairo, static_cast<double>(Width(destination)) / width_,
              static_cast<double>(Height(destination)) / height_);
  cairo_set_source_surface(cairo, surface_.get(), 0, 0);
  // Otherwise the edges of a scaled image fade out.
  cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
  cairo_fill(cairo);
  cairo_restore(cairo);
}

Bitmap Bitmap::Copy(const Box& area) const {
  Bitmap copy(Width(area), Height(area));
  if (copy.IsEmpty()) return copy;
  // The part that exists, in this bitmap's coordinates. For an area that starts at x = -2 it
  // starts at 0, and column 0 goes to column 2 of the copy.
  const Box shared = (Region(area) & Region(Bounds())).Extents();
  for (int y = shared.y1; y < shared.y2; ++y) {
    std::copy_n(Row(y) + shared.x1, Width(shared), copy.Row(y - area.y1) + (shared.x1 - area.x1));
  }
  return copy;
}

Bitmap Bitmap::Scaled(int width, int height) const {
  Bitmap scaled(width, height);
  // The temporary context lives until Paint returns. If the target could not be made, its bounds
  // are empty and Paint does nothing.
  Paint(scaled.NewCairo().get(), scaled.Bounds());
  return scaled;
}

}  // namespace platform::internal
