#pragma once

// Collation, case and normalisation. Safe on any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using UCCollateOptions = uint32_t;

inline constexpr UCCollateOptions kUCCollateComposeInsensitiveMask = 1 << 1;
inline constexpr UCCollateOptions kUCCollateWidthInsensitiveMask = 1 << 2;
inline constexpr UCCollateOptions kUCCollateCaseInsensitiveMask = 1 << 3;
inline constexpr UCCollateOptions kUCCollatePunctuationSignificantMask = 1 << 15;
inline constexpr UCCollateOptions kUCCollateDigitsAsNumberMask = 1 << 16;  // "9" before "10"

// The two orders in which names are shown to the user.
inline constexpr UCCollateOptions kCollateWithCase = kUCCollateComposeInsensitiveMask |
                                                     kUCCollateWidthInsensitiveMask |
                                                     kUCCollatePunctuationSignificantMask;
inline constexpr UCCollateOptions kCollateIgnoringCase =
    kCollateWithCase | kUCCollateCaseInsensitiveMask;

// -1, 0 or 1 in the order of the user's locale; nothing when there is no collator.
std::optional<int> UCCompareTextDefault(UCCollateOptions options, std::u16string_view a,
                                        std::u16string_view b);
// Appends bytes that compare (as std::string) the way the text does, which is much faster for
// sorting long lists; many keys can share one block. False, with nothing appended, when there is
// no collator.
bool UCAppendCollationKey(UCCollateOptions options, std::u16string_view text, std::string& keys);

// For names and codes that are compared without regard to ASCII case, whatever the locale.
constexpr char LowercaseASCII(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string LowercaseASCII(std::string_view text);
bool EqualIgnoringASCIICase(std::string_view a, std::string_view b);

// -1, 0 or 1 for two texts in the application's encoding; 0 only for the same bytes.
int TextOrder(std::string_view a, std::string_view b);

// -1, 0 or 1 for two file names, unit by unit, without regard to case, joiners or direction marks.
int FastUnicodeCompare(std::u16string_view a, std::u16string_view b);

// By the rules of no particular language. The length may change: "ß" gives "SS".
std::u16string UppercaseText(std::u16string_view text);
// Unicode case folding, for comparing texts without regard to case: "Straße" and "STRASSE" both
// give "strasse". The length may change.
std::u16string FoldCase(std::u16string_view text);
// For text in the application's encoding; the length stays.
std::string UppercaseText(std::string_view text);
std::string LowercaseText(std::string_view text);

enum class NormalizationForm { kComposed, kDecomposed, kCompatibilityComposed };
std::u16string NormalizeText(std::u16string_view text, NormalizationForm form);

}  // namespace platform
