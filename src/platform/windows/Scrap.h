// The clipboard. It holds any flavours for this program; text and files also reach other programs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// Lines end with carriage returns in both. A scrap that has one of the two also offers the other.
inline constexpr OSType kScrapFlavorTypeText = FourCC("TEXT");     // Mac Roman.
inline constexpr OSType kScrapFlavorTypeUnicode = FourCC("utxt");  // UTF-16 in our byte order.
// Paths in UTF-8, each followed by a NUL.
inline constexpr OSType kScrapFlavorTypeFiles = FourCC("fils");

// One piece of data in several flavours. Any scrap but the current one is private to its maker.
struct Scrap {
  std::map<OSType, std::vector<uint8_t>> flavors;
};
using ScrapRef = Scrap*;

ScrapRef GetCurrentScrap();
OSStatus ClearScrap(ScrapRef scrap);
OSStatus ClearCurrentScrap();

// Adds a flavour, or replaces it.
OSStatus PutScrapFlavor(ScrapRef scrap, OSType flavor, std::span<const uint8_t> data);
std::optional<std::vector<uint8_t>> GetScrapFlavorData(ScrapRef scrap, OSType flavor);

// Clears the current scrap and puts text on it.
OSStatus PutScrapText(std::u16string_view text);
std::optional<std::u16string> GetScrapText();

// The primary selection, which holds the text that the user selected last, here or in another
// program, and which a middle click pastes. Without a display there is none.
void SetPrimarySelectionText(std::u16string_view text);
std::optional<std::u16string> GetPrimarySelectionText();

}  // namespace platform
