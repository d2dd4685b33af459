// Icons, icon families, cursors and patterns share one stored form: the resource's type, a 16-bit
// version, the hot spot (v, then h), a 16-bit count, and that many PNG files as counted blocks.
#include "platform/draw/ImageResources.h"

#include "platform/draw/CursorImages.h"
#include "platform/draw/Icons.h"
#include "platform/draw/ImageData.h"
#include "platform/draw/Patterns.h"
#include "platform/draw/PictureRecorder.h"
#include "platform/system/BigEndian.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"

namespace platform {
namespace {

using internal::Bitmap;
using internal::ImageSet;

// DecodeImageSet accepts this number alone, so raising it makes resources stored earlier
// unreadable.
constexpr uint16_t kImageSetVersion = 1;

// The order of the writes is the stored form, and DecodeImageSet reads in the same order. Change
// one only with the other.
std::vector<uint8_t> EncodeImageSet(OSType type, const ImageSet& set) {
  internal::BigEndianWriter out;
  out.Write(type);
  out.Write(kImageSetVersion);
  out.Write(set.hot_spot.v);
  out.Write(set.hot_spot.h);
  out.Write(static_cast<uint16_t>(set.bitmaps.size()));
  for (const Bitmap& bitmap : set.bitmaps) out.WriteBlock(bitmap.ToPNG());
  return out.bytes();
}

}  // namespace

std::optional<ImageSet> internal::DecodeImageSet(OSType type, std::span<const uint8_t> bytes) {
  BigEndianReader in(bytes);
  // The comparisons run from left to right, so the type is consumed before the version.
  if (in.Read<OSType>() != type || in.Read<uint16_t>() != kImageSetVersion) return std::nullopt;
  ImageSet set;
  set.hot_spot.v = in.Read<int16_t>();
  set.hot_spot.h = in.Read<int16_t>();
  // No room is reserved from the count, so a damaged one cannot ask for a huge allocation. The
  // first image that does not decode ends the loop and discards the whole set.
  for (int count = in.Read<uint16_t>(); count > 0; --count) {
    set.bitmaps.push_back(Bitmap::FromPNG(in.TakeBlock()));
    if (set.bitmaps.back().IsEmpty()) return std::nullopt;
  }
  // A count of zero is refused, since callers take the first bitmap without looking.
  if (set.bitmaps.empty()) return std::nullopt;
  return set;
}

std::optional<ImageSet> internal::LoadImageSet(OSType type, int16_t id) {
  // The type serves twice: to find the resource, and to match the type at the head of its bytes.
  return DecodeImageSet(type, GetHandleBytes(GetResource(type, id)));
}

std::vector<uint8_t> EncodeColorIcon(const CGImage* image) {
  return EncodeImageSet(kColorIconResourceType, {.bitmaps = {image->bitmap}});
}

std::vector<uint8_t> EncodeColorCursor(const CGImage* image, Point hot_spot) {
  return EncodeImageSet(kColorCursorResourceType, {{image->bitmap}, hot_spot});
}

std::vector<uint8_t> EncodePixPat(const CGImage* tile) {
  return EncodeImageSet(kPixPatResourceType, {.bitmaps = {tile->bitmap}});
}

std::vector<uint8_t> EncodePicture(const CGImage* image) {
  const internal::Box bounds = image->bitmap.Bounds();
  internal::PictureRecorder recorder(internal::ToRect(bounds), bounds);
  // The image's own bounds are frame, region and destination alike, so nothing is cropped or
  // scaled. Blending over, not copying, lets what lies beneath show through transparent parts.
  recorder.AddBitmap(Region(bounds), image->bitmap, bounds, internal::Blend::kOver);
  return recorder.bytes();
}

std::vector<uint8_t> EncodeIconFamily(std::span<const CGImageRef> images) {
  ImageSet set;
  // The order is kept as given, since GetIconRefFromIconFamily sorts by width. An empty span still
  // yields bytes, but with a count of zero, which DecodeImageSet refuses.
  for (const CGImage* image : images) set.bitmaps.push_back(image->bitmap);
  return EncodeImageSet(kIconFamilyResourceType, set);
}

}  // namespace platform
