/*
 * Makes, counts, encodes and draws images that hold a bitmap. The creating functions end in
 * NewImage, which turns an empty bitmap into null, so a caller has one kind of failure to test
 * for. Retain and release adjust a plain count, and the release that brings it to zero deletes the
 * object. Drawing goes through PlotBitmap, by way of a faded copy when the alpha is not full.
 */
#include "platform/draw/Images.h"

#include <algorithm>
#include <filesystem>

#include "platform/draw/ImageData.h"
#include "platform/draw/PNGHeader.h"
#include "platform/draw/Port.h"
#include "platform/draw/Rendering.h"
#include "platform/system/Forks.h"

namespace platform {
namespace {

using internal::Bitmap;
using internal::Pixel;

constexpr uintmax_t kMaxPNGFileSize = 256 << 20;

CGImageRef NewImage(Bitmap bitmap) {
  return bitmap.IsEmpty() ? nullptr : new CGImage{std::move(bitmap)};
}

}  // namespace

CGImageRef CGImageCreateWithPNGData(std::span<const uint8_t> png) {
  CGImageRef image = NewImage(Bitmap::FromPNG(png));
  // Grey PNGs, colour types 0 and 4, lack the bit that has_color tests. A palette file, type 3,
  // has it, and so counts as coloured even if its entries are grey.
  const std::optional<internal::PNGHeader> header = internal::ReadPNGHeader(png);
  if (image && header && !header->has_color) image->component_count = 1;
  return image;
}

CGImageRef CGImageCreateWithPNGFile(const std::string& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxPNGFileSize) return nullptr;
  std::vector<uint8_t> png;
  if (ReadWholeFile(path, png) != kNoErr) return nullptr;
  return CGImageCreateWithPNGData(png);
}

CGImageRef CGImageCreate(int width, int height, std::span<const uint32_t> pixels) {
  // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 and match an empty span.
  if (std::ssize(pixels) != int64_t{width} * height) return nullptr;
  Bitmap bitmap(width, height);
  // The count is the bitmap's own, so a bitmap that came out empty takes no pixels and ends as
  // null.
  std::copy_n(pixels.begin(), bitmap.Pixels().size(), bitmap.Pixels().begin());
  return NewImage(std::move(bitmap));
}

CGImageRef CGImageCreateFromPort(GrafPtr port) {
  const Bitmap& pixels = port->surface.Pixels();
  return NewImage(pixels.Copy(pixels.Bounds()));
}

CGImageRef CGImageRetain(CGImageRef image) {
  if (image) ++image->reference_count;
  return image;
}

void CGImageRelease(CGImageRef image) {
  if (image && --image->reference_count == 0) delete image;
}

int CGImageGetWidth(const CGImage* image) { return image->bitmap.width(); }

int CGImageGetHeight(const CGImage* image) { return image->bitmap.height(); }

int CGImageGetBytesPerRow(const CGImage* image) {
  return image->bitmap.width() * static_cast<int>(sizeof(Pixel));
}

int CGImageGetComponentCount(const CGImage* image) { return image->component_count; }

std::vector<uint8_t> CGImageEncodePNG(const CGImage* image) { return image->bitmap.ToPNG(); }

void DrawCGImage(const Rect& rect, const CGImage* image, float alpha) {
  if (!image) return;
  // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255, which
  // needs no faded copy.
  const auto factor = Truncate<uint8_t>(alpha * 255.0 + 0.5);
  if (factor == 0xFF) return internal::PlotBitmap(image->bitmap, rect);
  const auto fade = [factor](Pixel pixel) { return internal::Fade(pixel, factor); };
  internal::PlotBitmap(image->bitmap.Transformed(fade), rect);
}

}  // namespace platform
