// The inside of an image, and the reading of image resources. For the platform layer only.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Images.h"

namespace platform {

struct CGImage {
  internal::Bitmap bitmap;  // never empty
  int component_count = 3;
  int reference_count = 1;
};

namespace internal {

// What an icon, icon family, cursor or pattern resource holds.
struct ImageSet {
  std::vector<Bitmap> bitmaps;  // one at least, and none of them empty
  Point hot_spot;
};

// Nothing when the bytes are damaged or of another type.
std::optional<ImageSet> DecodeImageSet(OSType type, std::span<const uint8_t> bytes);
std::optional<ImageSet> LoadImageSet(OSType type, int16_t id);

}  // namespace internal
}  // namespace platform
