/*
 * Makes a pixel pattern from the first bitmap of an image set, laid over white to be opaque, and
 * frees it.
 */
#include "platform/draw/Patterns.h"

#include "platform/draw/ImageData.h"
#include "platform/draw/Port.h"

namespace platform {

PixPatHandle GetPixPat(int16_t id) {
  const std::optional<internal::ImageSet> set = internal::LoadImageSet(kPixPatResourceType, id);
  if (!set) return nullptr;
  return new PixPat{kGrayPattern, set->bitmaps.front().Transformed(internal::OverWhite)};
}

void DisposePixPat(PixPatHandle pattern) { delete pattern; }

}  // namespace platform
