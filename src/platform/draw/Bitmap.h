// Pixels in memory. For the platform layer only.
#pragma once

#include <cairo.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/draw/RegionData.h"

namespace platform::internal {

// A premultiplied 0xAARRGGBB.
using Pixel = uint32_t;

inline constexpr Pixel kAlphaBits = 0xFF000000;
inline constexpr Pixel kColorBits = 0x00FFFFFF;
inline constexpr Pixel kBlackPixel = kAlphaBits;
inline constexpr Pixel kWhitePixel = kAlphaBits | kColorBits;

constexpr Pixel MakePixel(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha = 0xFF) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr Pixel ToPixel(const RGBColor& color) {
  return MakePixel(color.red >> 8, color.green >> 8, color.blue >> 8);
}
constexpr Pixel GrayPixel(uint32_t level) { return MakePixel(level, level, level); }
constexpr uint8_t Alpha(Pixel pixel) { return static_cast<uint8_t>(pixel >> 24); }
constexpr uint8_t Red(Pixel pixel) { return static_cast<uint8_t>(pixel >> 16); }
constexpr uint8_t Green(Pixel pixel) { return static_cast<uint8_t>(pixel >> 8); }
constexpr uint8_t Blue(Pixel pixel) { return static_cast<uint8_t>(pixel); }
constexpr uint8_t Brightness(Pixel pixel) {
  return static_cast<uint8_t>((77 * Red(pixel) + 151 * Green(pixel) + 28 * Blue(pixel)) >> 8);
}
constexpr bool IsDark(Pixel pixel) { return Brightness(pixel) < 0x80; }
// Scales all four components by factor / 255.
constexpr Pixel Fade(Pixel pixel, uint32_t factor) {
  const auto scale = [factor](uint32_t component) { return (component * factor + 127) / 255; };
  return MakePixel(scale(Red(pixel)), scale(Green(pixel)), scale(Blue(pixel)), scale(Alpha(pixel)));
}

// What a pixel looks like on white paper.
constexpr Pixel OverWhite(Pixel pixel) { return pixel + Fade(kWhitePixel, 0xFF - Alpha(pixel)); }

struct CairoDestroyer {
  void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
using OwnedCairo = std::unique_ptr<cairo_t, CairoDestroyer>;

// A Cairo write function whose closure is a std::vector<uint8_t>.
cairo_status_t AppendToVector(void* closure, const unsigned char* data,
                              unsigned int length) noexcept;

// A block of pixels that both our own loops and Cairo work on. Copies share the pixels.
class Bitmap {
 public:
  // Without pixels, as is every bitmap that could not be made.
  Bitmap() = default;
  // Transparent. Empty when the size is, when it is too large, or when there is no room.
  Bitmap(int width, int height);

  // Empty when the data is damaged or too large.
  static Bitmap FromPNG(std::span<const uint8_t> png);
  std::vector<uint8_t> ToPNG() const;

  bool IsEmpty() const { return !surface_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Box Bounds() const { return {0, 0, width_, height_}; }
  // All rows, one after the other with no gap.
  std::span<Pixel> Pixels() const { return {pixels_, static_cast<size_t>(width_) * height_}; }
  Pixel* Row(int y) const { return pixels_ + static_cast<size_t>(y) * width_; }
  // Sets every pixel of a box that lies inside the bitmap.
  void Fill(const Box& box, Pixel pixel) const;
  // Null when the bitmap is empty.
  cairo_surface_t* cairo_surface() const { return surface_.get(); }
  // A context that draws into the pixels, or nowhere when there are none. Its device coordinates
  // have the top left pixel at (left, top), and a unit that spans `scale` pixels.
  OwnedCairo NewCairo(int left = 0, int top = 0, int scale = 1) const;
  // Paints the bitmap, scaled to a box of the context's coordinates.
  void Paint(cairo_t* cairo, const Box& destination) const;

  // A copy of an area, with pixels of its own. It is transparent beyond the bounds.
  Bitmap Copy(const Box& area) const;
  // A smoothly scaled copy, with pixels of its own.
  Bitmap Scaled(int width, int height) const;

  // A copy in which every pixel has gone through a function.
  template <typename Function>
  Bitmap Transformed(Function function) const {
    Bitmap result = Copy(Bounds());
    for (Pixel& pixel : result.Pixels()) pixel = function(pixel);
    return result;
  }

 private:
  std::shared_ptr<cairo_surface_t> surface_;
  Pixel* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform::internal
