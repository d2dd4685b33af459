/*
 * Works out the user's locale from environment variables, and maps locale names to number
 * separators and numeric codes. GetUserLocale is the base: the list of preferred languages ends
 * with its answer, and the separators are looked up for it. Codes come from the table below alone,
 * while separators and language names are asked of ICU. Nothing is cached here, so each call reads
 * the environment or asks ICU afresh.
 */
#include "platform/system/Locales.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/system/ICUSupport.h"
#include "platform/system/TextUtilities.h"

namespace platform {
namespace {

using internal::FillICUString;

constexpr std::string_view kDefaultLocale = "en_US";

struct KnownLocale {
  std::string_view name;
  LocaleCodes codes;
};

// The first row of a language is its home region.
constexpr KnownLocale kKnownLocales[] = {
    {"en_US", {0, 0}},    {"en_GB", {0, 2}},     {"en_AU", {0, 15}},  {"en_CA", {0, 82}},
    {"fr_FR", {1, 1}},    {"fr_CA", {1, 11}},    {"fr_CH", {1, 18}},  {"fr_BE", {1, 98}},
    {"de_DE", {2, 3}},    {"de_CH", {2, 19}},    {"de_AT", {2, 92}},  {"it_IT", {3, 4}},
    {"it_CH", {3, 36}},   {"nl_NL", {4, 5}},     {"nl_BE", {34, 6}},  {"sv_SE", {5, 7}},
    {"es_ES", {6, 8}},    {"da_DK", {7, 9}},     {"pt_PT", {8, 10}},  {"pt_BR", {8, 71}},
    {"nb_NO", {9, 12}},   {"no_NO", {9, 12}},    {"he_IL", {10, 13}}, {"ja_JP", {11, 14}},
    {"ar", {12, 16}},     {"fi_FI", {13, 17}},   {"el_GR", {14, 20}}, {"is_IS", {15, 21}},
    {"mt_MT", {16, 22}},  {"tr_TR", {17, 24}},   {"hr_HR", {18, 68}}, {"zh_CN", {33, 52}},
    {"zh_TW", {19, 53}},  {"zh_Hant", {19, 53}}, {"ur_PK", {20, 34}}, {"hi_IN", {21, 33}},
    {"th_TH", {22, 54}},  {"ko_KR", {23, 51}},   {"lt_LT", {24, 41}}, {"pl_PL", {25, 42}},
    {"hu_HU", {26, 43}},  {"et_EE", {27, 44}},   {"lv_LV", {28, 45}}, {"fo_FO", {30, 47}},
    {"fa_IR", {31, 48}},  {"ru_RU", {32, 49}},   {"ga_IE", {35, 50}}, {"ro_RO", {37, 39}},
    {"cs_CZ", {38, 56}},  {"sk_SK", {39, 57}},   {"sl_SI", {40, 66}}, {"sr_RS", {42, 65}},
    {"mk_MK", {43, 67}},  {"bg_BG", {44, 72}},   {"uk_UA", {45, 62}}, {"vi_VN", {80, 97}},
    {"ca_ES", {130, 73}},
};

// An unset variable reads as an empty one, so callers need to test only for empty.
std::string GetVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void CloseNumberFormat(UNumberFormat* format) { ICU_I18N(unum_close)(format); }

// "de_DE.UTF-8@euro" gives "de_DE".
std::string WithoutCodeset(const std::string& locale) {
  return locale.substr(0, locale.find_first_of(".@"));
}

const char* VariableOf(LocaleCategory category) {
  if (category == LocaleCategory::kMessages) return "LC_MESSAGES";
  if (category == LocaleCategory::kDates) return "LC_TIME";
  return category == LocaleCategory::kCollation ? "LC_COLLATE" : "LC_NUMERIC";
}

std::u16string GetEnglishLanguageName(const char* locale) {
  const auto name = [&](char16_t* out, int32_t room, UErrorCode* status) {
    return ICU_COMMON(uloc_getDisplayLanguage)(locale, "en", out, room, status);
  };
  return FillICUString<char16_t>(ULOC_FULLNAME_CAPACITY, name).value_or(u"");
}

}  // namespace

// The first variable that is not empty decides. With LC_ALL unset, LC_NUMERIC=de_DE.UTF-8 and
// LANG=fr_FR, kNumbers gives "de_DE" and kDates gives "fr_FR".
std::string GetUserLocale(LocaleCategory category) {
  for (const char* variable : {"LC_ALL", VariableOf(category), "LANG"}) {
    const std::string locale = WithoutCodeset(GetVariable(variable));
    // Ends the search instead of trying the next variable: LC_ALL=C with LANG=fr_FR gives "en_US".
    // The codeset is already gone, so "C.UTF-8" counts too.
    if (locale == "C" || locale == "POSIX") break;
    if (!locale.empty()) return locale;
  }
  return std::string(kDefaultLocale);
}

std::vector<std::string> GetPreferredLanguages() {
  std::vector<std::string> languages;
  std::istringstream list(GetVariable("LANGUAGE"));
  for (std::string language; std::getline(list, language, ':');) {
    if (!language.empty()) languages.push_back(WithoutCodeset(language));
  }
  // Added even when it repeats an entry, which keeps the list from being empty: LANGUAGE=de:fr
  // with LANG=de_DE.UTF-8 gives "de", "fr", "de_DE".
  languages.push_back(GetUserLocale(LocaleCategory::kMessages));
  return languages;
}

NumberSeparators GetNumberSeparators() {
  NumberSeparators separators;
  const std::string locale = GetUserLocale(LocaleCategory::kNumbers);
  // The defaults of NumberSeparators are already those of en_US, so ICU is not needed.
  if (locale == kDefaultLocale) return separators;

  // Our digits are always Latin ones, so these are the separators that go with them.
  UErrorCode status = U_ZERO_ERROR;
  const internal::ICUOwned<UNumberFormat, CloseNumberFormat> format(ICU_I18N(unum_open)(
      UNUM_DECIMAL, nullptr, 0, (locale + "@numbers=latn").c_str(), nullptr, &status));
  const auto get_symbol = ICU_I18N(unum_getSymbol);
  // There is room for one unit and no terminator. A symbol of one unit sets only a warning, which
  // U_SUCCESS accepts; a longer one is an overflow error. ICU functions do nothing once the status
  // holds an error, so the single test at the end covers the opening and both symbols, and a
  // failure in one drops both.
  get_symbol(format.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL, &separators.decimal, 1, &status);
  get_symbol(format.get(), UNUM_GROUPING_SEPARATOR_SYMBOL, &separators.thousands, 1, &status);
  return U_SUCCESS(status) ? separators : NumberSeparators();
}

std::string_view GetLanguageOfLocale(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_-"));
}

bool IsSameLocale(std::string_view a, std::string_view b) {
  const auto folded = [](char c) { return c == '-' ? '_' : LowercaseASCII(c); };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char left, char right) { return folded(left) == folded(right); });
}

// An exact match wins over a match of the language alone, hence two passes. "fr_CA" gives {1, 11}
// in the first; "fr" and "fr_LU" match no row there and get {1, 1} from fr_FR, the first French
// row. So the order of rows matters. A language without a row gives kUnknownLocaleCode twice.
LocaleCodes LocaleStringToLangAndRegionCodes(std::string_view locale) {
  for (const auto& [name, codes] : kKnownLocales) {
    if (IsSameLocale(name, locale)) return codes;
  }
  for (const auto& [name, codes] : kKnownLocales) {
    if (IsSameLocale(GetLanguageOfLocale(name), GetLanguageOfLocale(locale))) return codes;
  }
  return {};
}

std::string FindLocaleByLanguageName(std::u16string_view english_name) {
  for (int32_t i = 0, count = ICU_I18N(ucol_countAvailable)(); i < count; ++i) {
    const char* locale = ICU_I18N(ucol_getAvailable)(i);
    // The name is asked of ICU again for each candidate, so a name that matches nothing costs a
    // pass over the whole list.
    if (UCCompareTextDefault(kCollateWithCase, GetEnglishLanguageName(locale), english_name) == 0) {
      return locale;
    }
  }
  return {};
}

}  // namespace platform
