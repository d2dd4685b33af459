/*
 * Builds Cursor values from resources and from pairs of drawing worlds. Bitmaps from either source
 * pass through MakeCursor, which refuses bad sizes and brings the hot spot inside the image.
 * Registration fades the result by a second world and stores it in one process-wide map, and the
 * lookups by name read that map.
 */
#include "platform/draw/CursorImages.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "platform/draw/ImageData.h"
#include "platform/draw/Port.h"
#include "platform/system/BigEndian.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"

namespace platform {
namespace {

using internal::Bitmap;
using internal::Pixel;

constexpr int kMaxCursorSide = 256;

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Cursor, std::less<>>& NamedCursors() {
  return Global<std::map<std::string, Cursor, std::less<>>, kKeptForEver, struct NamedCursorsTag>();
}

// The emptiness check must come first, since clamping to width - 1 needs a width of at least 1. A
// hot spot at h = 20 in an image 16 wide moves to 15, and one at -3 moves to 0.
std::optional<Cursor> MakeCursor(const Bitmap& image, Point hot_spot) {
  if (image.IsEmpty() || std::max(image.width(), image.height()) > kMaxCursorSide) {
    return std::nullopt;
  }
  const std::span<const Pixel> pixels = image.Pixels();
  return Cursor{.shape = CursorShape::kCustom,
                .width = image.width(),
                .height = image.height(),
                .hot_spot = MakePoint(std::clamp<int>(hot_spot.h, 0, image.width() - 1),
                                      std::clamp<int>(hot_spot.v, 0, image.height() - 1)),
                .pixels = {pixels.begin(), pixels.end()}};
}

// Sixteen rows of black bits, sixteen rows of mask bits and the hot spot. Black outside the mask
// asks for an inverting pixel, which a cursor here cannot have: it stays black.
std::optional<Cursor> DecodeBlackAndWhiteCursor(std::span<const uint8_t> bytes) {
  constexpr int kSide = 16;
  internal::BigEndianReader in(bytes);
  std::array<uint16_t, kSide> black{};
  std::array<uint16_t, kSide> mask{};
  for (uint16_t& row : black) row = in.Read<uint16_t>();
  for (uint16_t& row : mask) row = in.Read<uint16_t>();
  // Braced initializers run from left to right, so v is read before h, as the bytes hold them.
  const Point hot_spot{.v = in.Read<int16_t>(), .h = in.Read<int16_t>()};
  if (in.Failed()) return std::nullopt;

  const Bitmap image(kSide, kSide);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The highest bit is the leftmost pixel: x = 3 tests 0x1000.
      const int bit = 0x8000 >> x;
      if (mask[y] & bit) image.Row(y)[x] = internal::kWhitePixel;
      // Written after the mask's white, so a pixel with both bits set ends black.
      if (black[y] & bit) image.Row(y)[x] = internal::kBlackPixel;
    }
  }
  return MakeCursor(image, hot_spot);
}

}  // namespace

std::optional<Cursor> GetCursor(int16_t id) {
  // A resource goes before the standard shape with the same id. If its bytes are too short the
  // answer is nothing, not that shape.
  if (Handle resource = GetResource(kCursorResourceType, id)) {
    return DecodeBlackAndWhiteCursor(GetHandleBytes(resource));
  }
  // kCustom is 5, so ids 0 to 4 pass.
  if (id < 0 || id >= static_cast<int>(CursorShape::kCustom)) return std::nullopt;
  return Cursor{.shape = static_cast<CursorShape>(id)};
}

std::optional<Cursor> GetCCursor(int16_t id) {
  const std::optional<internal::ImageSet> set =
      internal::LoadImageSet(kColorCursorResourceType, id);
  return set ? MakeCursor(set->bitmaps.front(), set->hot_spot) : std::nullopt;
}

OSErr QDRegisterNamedPixMapCursor(GrafPtr image, GrafPtr alpha, Point hot_spot,
                                  std::string_view name) {
  std::optional<Cursor> cursor = MakeCursor(image->surface.Pixels(), hot_spot);
  const Bitmap& opacity = alpha->surface.Pixels();
  // The loop below uses one index for both images, so their sizes must agree.
  if (!cursor || opacity.width() != cursor->width || opacity.height() != cursor->height) {
    return kParamErr;
  }
  for (size_t i = 0; i < cursor->pixels.size(); ++i) {
    cursor->pixels[i] =
        internal::Fade(cursor->pixels[i], internal::Brightness(opacity.Pixels()[i]));
  }
  // Map nodes stay where they are, so a pointer from FindNamedPixMapCursor outlasts the adding of
  // other names. It shows the new cursor once its own name is registered again.
  NamedCursors().insert_or_assign(std::string(name), *std::move(cursor));
  return kNoErr;
}

bool QDIsNamedPixMapCursorRegistered(std::string_view name) {
  return FindNamedPixMapCursor(name) != nullptr;
}

const Cursor* FindNamedPixMapCursor(std::string_view name) {
  const auto found = NamedCursors().find(name);
  return found == NamedCursors().end() ? nullptr : &found->second;
}

}  // namespace platform
