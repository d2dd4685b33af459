// What cursors look like. Showing one is the window system's business.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// The values of the standard shapes are their cursor ids.
enum class CursorShape { kArrow = 0, kIBeam = 1, kCross = 2, kPlus = 3, kWatch = 4, kCustom };

// A standard shape, which the user's cursor theme draws, or an image. The default is the arrow.
struct Cursor {
  CursorShape shape = CursorShape::kArrow;

  // For kCustom only.
  int width = 0;
  int height = 0;
  Point hot_spot{};                // always inside the image
  std::vector<uint32_t> pixels{};  // premultiplied 0xAARRGGBB, row after row

  friend bool operator==(const Cursor&, const Cursor&) = default;
};

inline constexpr OSType kCursorResourceType = FourCC("CURS");
inline constexpr OSType kColorCursorResourceType = FourCC("crsr");

// The black-and-white cursor of a resource, or else the standard shape with that id.
std::optional<Cursor> GetCursor(int16_t id);
// The colour cursor of a resource; nothing when that is missing or damaged.
std::optional<Cursor> GetCCursor(int16_t id);

// Keeps a cursor under a name, in place of any other. `alpha` is a world of the image's size that
// is white where the cursor is opaque.
OSErr QDRegisterNamedPixMapCursor(GrafPtr image, GrafPtr alpha, Point hot_spot,
                                  std::string_view name);
bool QDIsNamedPixMapCursorRegistered(std::string_view name);
// Null when none has that name.
const Cursor* FindNamedPixMapCursor(std::string_view name);

}  // namespace platform
