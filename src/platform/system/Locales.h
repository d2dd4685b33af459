#pragma once

// The user's language and conventions. They come from the environment (LANGUAGE, LC_ALL, LANG and
// so on); the C library's locale belongs to the host and is neither read nor set.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LocaleCategory { kMessages, kCollation, kNumbers, kDates };

// A name such as "fr_CA"; "en_US" when the user has chosen none.
std::string GetUserLocale(LocaleCategory category);
// The locales in which the user wants to read, the best first. Never empty.
std::vector<std::string> GetPreferredLanguages();

// "fr" for "fr_CA" or "fr-CA".
std::string_view GetLanguageOfLocale(std::string_view locale);
// Without regard to case, or to "-" for "_".
bool IsSameLocale(std::string_view a, std::string_view b);

struct NumberSeparators {
  char16_t decimal = u'.';
  char16_t thousands = u',';
};
NumberSeparators GetNumberSeparators();

inline constexpr int16_t kUnknownLocaleCode = -128;

// A locale as the Script Manager numbers it.
struct LocaleCodes {
  int16_t language = kUnknownLocaleCode;
  int16_t region = kUnknownLocaleCode;
};
// For "fr", "fr_CA" or "fr-CA". A language on its own has its home region.
LocaleCodes LocaleStringToLangAndRegionCodes(std::string_view locale);

// The first locale with a collation whose language has this English name ("French" gives "fr");
// empty when there is none.
std::string FindLocaleByLanguageName(std::u16string_view english_name);

}  // namespace platform
