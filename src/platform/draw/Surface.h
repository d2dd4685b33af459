// For the platform layer only.
#pragma once

#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/RegionData.h"

namespace platform::internal {

// The retained pixels of a window or an offscreen world, and which of them have changed. Its
// coordinates start at (0, 0) in the top left corner.
class Surface {
 public:
  enum class Format {
    kBlackAndWhite,
    kGray,
    kColor,
    kColorWithAlpha,  // starts out transparent; the others start out white
  };

  // A size that there is no room for gives an empty surface.
  Surface(int width, int height, Format format = Format::kColor);

  int width() const { return bitmap_.width(); }
  int height() const { return bitmap_.height(); }
  Format format() const { return format_; }
  int Depth() const;

  // Keeps the pixels that both sizes share. The rest start afresh and count as damaged.
  void Resize(int width, int height);

  // The pixels, always 32 bits each. Whoever changes them calls Changed.
  const Bitmap& Pixels();
  void Changed(const Region& area);

  const Region& damage() const { return damage_; }
  // Answers what has changed since the last call.
  Region TakeDamage();

  // The pixels in the form that GetPixBaseAddr describes.
  uint8_t* Lend();
  int LentRowBytes() const;
  void Lock();
  void Unlock();

 private:
  void ReduceToFormat(const Box& box);
  void Export(const Box& box);
  void Import();

  Format format_;
  Bitmap bitmap_;
  Region damage_;
  std::vector<uint8_t> loan_;
  bool is_lent_ = false;  // the loan may hold newer pixels than the bitmap
  int lock_count_ = 0;
};

}  // namespace platform::internal
