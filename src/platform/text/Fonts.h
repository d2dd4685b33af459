// Font families, styles and metrics. Sizes are in pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Families that are always there. The first two stand for the interface family, and a number that
// names no installed family draws like them.
inline constexpr int16_t kSystemFont = 0;
inline constexpr int16_t kApplicationFont = 1;
inline constexpr int16_t kSansFont = 3;
inline constexpr int16_t kMonospaceFont = 4;
inline constexpr int16_t kSerifFont = 20;
inline constexpr int16_t kInterfaceFont = 1024;

// The bits of a face.
inline constexpr uint8_t kFacePlain = 0;
inline constexpr uint8_t kFaceBold = 0x01;
inline constexpr uint8_t kFaceItalic = 0x02;
inline constexpr uint8_t kFaceUnderline = 0x04;
inline constexpr uint8_t kFaceOutline = 0x08;
inline constexpr uint8_t kFaceShadow = 0x10;
inline constexpr uint8_t kFaceCondense = 0x20;
inline constexpr uint8_t kFaceExtend = 0x40;

inline constexpr int16_t kSystemFontSize = 13;

// A family at one size and face. Size 0 means kSystemFontSize.
struct FontSpec {
  int16_t family = kSystemFont;
  int16_t size = 0;
  uint8_t face = kFacePlain;

  friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct FontInfo {
  int16_t ascent = 0;
  int16_t descent = 0;
  int16_t leading = 0;

  // The distance from one baseline to the next.
  constexpr int LineHeight() const { return ascent + descent + leading; }
};

enum class ThemeFont : uint16_t {
  kSystem = 0,
  kSmallSystem = 1,
  kSmallEmphasizedSystem = 2,
  kViews = 3,
  kEmphasizedSystem = 4,
  kMiniSystem = 6,
  kMenuTitle = 100,
  kMenuItem = 101,
  kCurrentPort = 200,
};

FontSpec GetThemeFont(ThemeFont font);

// The families that kSystemFont and kApplicationFont stand for.
constexpr int16_t GetSysFont() { return kInterfaceFont; }
constexpr int16_t GetAppFont() { return kInterfaceFont; }

// The number of a family, whatever the case of its name; 0 when it is not installed. Only the name
// is the same on every machine.
int16_t GetFNum(std::u16string_view name);

// Empty when no family has the number.
std::u16string GetFontName(int16_t family);

// Every installed family, in alphabetical order.
std::vector<std::u16string> GetFontFamilyNames();

// Whether the family's font files draw it at that size as it was designed: an outline family at
// every size, a bitmap family at the sizes that it holds. False for a number that names no family.
bool RealFont(int16_t family, int16_t size);

FontInfo GetFontInfo(const FontSpec& font);

// The metrics of the current port's font.
FontInfo GetFontInfo();

// Starts reading the font configuration in the background, so that the first text to be measured
// waits less for it. Text works without this call.
void PrepareFonts();

}  // namespace platform
