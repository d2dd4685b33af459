/*
 * Compares, cases and normalises text, mostly through ICU. Comparisons and sort keys take the same
 * path: GetCollator finds or opens the collator for the options, and PrepareForCollation folds
 * character widths, which the collator is not asked to do. The collators are the only state shared
 * between calls, and a mutex guards their map. Case mapping and normalisation of UTF-16 answer
 * ASCII text without ICU and give the text back unchanged when ICU fails. Mac Roman text is mapped
 * byte by byte, by way of UTF-16.
 */
#include "platform/system/TextUtilities.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/system/Global.h"
#include "platform/system/ICUSupport.h"
#include "platform/system/Locales.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

using internal::FillICUString;
using internal::ICULength;
using internal::ICUOwned;

// No character before the ideographic space is a wide or narrow form of another.
constexpr char16_t kFirstWidthVariant = 0x3000;

// Reduces a comparison result of whatever size to -1, 0 or 1, since the standard compare calls
// promise only the sign.
int Sign(int value) { return (value > 0) - (value < 0); }

bool IsASCII(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

void CloseCollator(UCollator* collator) { ICU_I18N(ucol_close)(collator); }
using OwnedCollator = ICUOwned<UCollator, CloseCollator>;

// Null when ICU cannot open or set up the collator. The width option is not handled here but in
// PrepareForCollation.
OwnedCollator OpenCollator(UCCollateOptions options) {
  UErrorCode status = U_ZERO_ERROR;
  OwnedCollator collator(
      ICU_I18N(ucol_open)(GetUserLocale(LocaleCategory::kCollation).c_str(), &status));
  // Each attribute is set either way, so nothing depends on the locale's defaults. For
  // kCollateWithCase this gives normalisation on, digits as plain characters, tertiary strength
  // and punctuation that counts. Secondary strength ignores case but still tells accents apart.
  const auto set = [&](UColAttribute attribute, UCCollateOptions mask, UColAttributeValue on,
                       UColAttributeValue off) {
    ICU_I18N(ucol_setAttribute)(collator.get(), attribute, options & mask ? on : off, &status);
  };
  set(UCOL_NORMALIZATION_MODE, kUCCollateComposeInsensitiveMask, UCOL_ON, UCOL_OFF);
  set(UCOL_NUMERIC_COLLATION, kUCCollateDigitsAsNumberMask, UCOL_ON, UCOL_OFF);
  set(UCOL_STRENGTH, kUCCollateCaseInsensitiveMask, UCOL_SECONDARY, UCOL_TERTIARY);
  set(UCOL_ALTERNATE_HANDLING, kUCCollatePunctuationSignificantMask, UCOL_NON_IGNORABLE,
      UCOL_SHIFTED);
  // One check is enough: ICU calls do nothing when handed a status that already holds a failure,
  // so an error from ucol_open or an earlier attribute survives to this point.
  if (U_FAILURE(status)) collator.reset();
  return collator;
}

// Collators are kept for the life of the process, so the order of a sorted list never changes.
const UCollator* GetCollator(UCCollateOptions options) {
  struct Collators {
    std::mutex mutex;
    std::map<UCCollateOptions, OwnedCollator> by_options;
  };
  Collators& collators = Global<Collators, kKeptForEver>();
  // Held while a collator is opened too, so two threads cannot open one for the same options. The
  // pointer may be used after the lock is released because a collator in the map is never
  // replaced, changed or closed.
  const std::lock_guard lock(collators.mutex);
  auto& collator = collators.by_options[options];
  // A failed opening leaves an empty entry, so the next call with these options tries again.
  if (!collator) collator = OpenCollator(options);
  return collator.get();
}

// Looks at one UTF-16 unit. Halves of surrogate pairs have no decomposition, so characters beyond
// U+FFFF never count as variants.
bool IsWidthVariant(char16_t unit) {
  if (unit < kFirstWidthVariant) return false;
  const int32_t type = ICU_COMMON(u_getIntPropertyValue)(unit, UCHAR_DECOMPOSITION_TYPE);
  return type == U_DT_WIDE || type == U_DT_NARROW;
}

// ICU weighs width together with case, so widths are folded beforehand, in `storage` if need be.
std::u16string_view PrepareForCollation(UCCollateOptions options, std::u16string_view text,
                                        std::u16string& storage) {
  // The result is a view of either `text` or `storage`, so both must outlive its use. `storage`
  // must come in empty, as the loop below appends to it.
  if (!(options & kUCCollateWidthInsensitiveMask) ||
      std::none_of(text.begin(), text.end(), IsWidthVariant)) {
    return text;
  }
  // Only the variants are normalised, so other compatibility characters, such as the circled digit
  // U+2460, stay distinct. U+FF21 becomes "A". Half-width U+FF76 U+FF9E becomes U+30AB U+3099,
  // still two characters, which a collator with normalisation on treats as the single U+30AC.
  for (const char16_t unit : text) {
    if (IsWidthVariant(unit)) {
      storage += NormalizeText({&unit, 1}, NormalizationForm::kCompatibilityComposed);
    } else {
      storage += unit;
    }
  }
  return storage;
}

// Joiners, direction marks and the byte-order mark.
bool IsIgnoredInFileNames(char16_t unit) {
  return (unit >= 0x200C && unit <= 0x200F) || (unit >= 0x202A && unit <= 0x202E) ||
         (unit >= 0x206A && unit <= 0x206F) || unit == 0xFEFF;
}

// Maps unit by unit, so characters outside the first 65536 keep their case, and no mapping makes
// the name longer.
std::u16string FoldFileName(std::u16string_view name) {
  std::u16string folded;
  for (const char16_t unit : name) {
    if (!IsIgnoredInFileNames(unit)) folded += static_cast<char16_t>(ICU_COMMON(u_tolower)(unit));
  }
  return folded;
}

// A letter whose other case Mac Roman lacks stays as it is.
std::string MapMacRomanLetters(std::string_view text, UChar32 (*map)(UChar32)) {
  std::string result(text);
  for (char& byte : result) {
    // One byte gives one unit, so the text keeps its length. The byte changes only if the mapped
    // letter survives the trip to Mac Roman and back: 0xD8 (U+00FF) goes up to U+0178 and becomes
    // 0xD9, while 0xB5 (U+00B5) goes up to U+039C, comes back as "?" and is left alone.
    const std::u16string mapped(1, static_cast<char16_t>(map(MacRomanToUTF16({&byte, 1})[0])));
    const std::string encoded = UTF16ToMacRoman(mapped);
    if (MacRomanToUTF16(encoded) == mapped) byte = encoded[0];
  }
  return result;
}

// These instances belong to ICU and must not be closed.
const UNormalizer2* GetNormalizer(NormalizationForm form, UErrorCode* status) {
  if (form == NormalizationForm::kComposed) return ICU_COMMON(unorm2_getNFCInstance)(status);
  if (form == NormalizationForm::kDecomposed) return ICU_COMMON(unorm2_getNFDInstance)(status);
  return ICU_COMMON(unorm2_getNFKCInstance)(status);
}

}  // namespace

std::optional<int> UCCompareTextDefault(UCCollateOptions options, std::u16string_view a,
                                        std::u16string_view b) {
  // Identical texts are equal even when no collator can be opened.
  if (a == b) return 0;
  const UCollator* collator = GetCollator(options);
  if (!collator) return std::nullopt;
  // `a` and `b` may point into these after the next two calls, so they must last until the
  // comparison.
  std::u16string a_storage;
  std::u16string b_storage;
  a = PrepareForCollation(options, a, a_storage);
  b = PrepareForCollation(options, b, b_storage);
  return ICU_I18N(ucol_strcoll)(collator, a.data(), ICULength(a), b.data(), ICULength(b));
}

bool UCAppendCollationKey(UCCollateOptions options, std::u16string_view text, std::string& keys) {
  const UCollator* collator = GetCollator(options);
  if (!collator) return false;
  std::u16string storage;
  text = PrepareForCollation(options, text, storage);
  // Keys already in the block stay as they are; everything below works from this offset.
  const size_t start = keys.size();
  // Answers the key's whole size, of which only what fits has been written.
  const auto fill = [&](size_t room) {
    keys.resize(start + room);
    return static_cast<size_t>(ICU_I18N(ucol_getSortKey)(
        collator, text.data(), ICULength(text), reinterpret_cast<uint8_t*>(keys.data() + start),
        static_cast<int32_t>(room)));
  };
  // Three bytes per unit is a first guess that saves a separate measuring call. For 4 units there
  // is room for 12 bytes: a key of 17 is written again with room for 17, and a key of 9 is cut
  // back to 9 at the end. The size counts the zero byte with which ICU ends a key.
  const size_t expected = 3 * text.size();
  size_t size = fill(expected);
  if (size > expected) size = fill(size);
  keys.resize(start + size);
  return true;
}

std::string LowercaseASCII(std::string_view text) {
  std::string lowercase(text);
  for (char& c : lowercase) c = LowercaseASCII(c);
  return lowercase;
}

bool EqualIgnoringASCIICase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowercaseASCII(x) == LowercaseASCII(y); });
}

int TextOrder(std::string_view a, std::string_view b) {
  // A missing collator counts as a tie here, and ties are settled by the bytes. That keeps the
  // order total, so texts the collator finds equal still sort the same way each time.
  const int order =
      UCCompareTextDefault(kCollateWithCase, MacRomanToUTF16(a), MacRomanToUTF16(b)).value_or(0);
  return order != 0 ? order : Sign(a.compare(b));
}

int FastUnicodeCompare(std::u16string_view a, std::u16string_view b) {
  // Compares UTF-16 units, not code points: a character beyond U+FFFF, stored as surrogates from
  // 0xD800 up, comes before U+FB01.
  return Sign(FoldFileName(a).compare(FoldFileName(b)));
}

std::u16string UppercaseText(std::u16string_view text) {
  // The root locale maps ASCII letters as ASCII does, and nothing else onto them.
  if (IsASCII(text)) {
    std::u16string upper(text);
    for (char16_t& unit : upper) {
      if (unit >= u'a' && unit <= u'z') unit = static_cast<char16_t>(unit - u'a' + u'A');
    }
    return upper;
  }
  const auto upper = [&](char16_t* out, int32_t room, UErrorCode* status) {
    // The empty locale name selects the root locale, so "i" gives "I" for a Turkish user too.
    return ICU_COMMON(u_strToUpper)(out, room, text.data(), ICULength(text), "", status);
  };
  return FillICUString<char16_t>(text.size(), upper).value_or(std::u16string(text));
}

std::u16string FoldCase(std::u16string_view text) {
  if (IsASCII(text)) {
    std::u16string folded(text);
    for (char16_t& unit : folded) {
      if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
    }
    return folded;
  }
  const auto fold = [&](char16_t* out, int32_t room, UErrorCode* status) {
    // The default option folds "I" to "i"; ICU's other set of foldings, for Turkic languages,
    // would give a dotless i.
    return ICU_COMMON(u_strFoldCase)(out, room, text.data(), ICULength(text), U_FOLD_CASE_DEFAULT,
                                     status);
  };
  return FillICUString<char16_t>(text.size(), fold).value_or(std::u16string(text));
}

std::string UppercaseText(std::string_view text) {
  return MapMacRomanLetters(text, ICU_COMMON(u_toupper));
}

std::string LowercaseText(std::string_view text) {
  return MapMacRomanLetters(text, ICU_COMMON(u_tolower));
}

std::u16string NormalizeText(std::u16string_view text, NormalizationForm form) {
  // ASCII text is already normalised in all three forms.
  if (IsASCII(text)) return std::u16string(text);
  const auto normalize = [&](char16_t* out, int32_t room, UErrorCode* status) {
    const UNormalizer2* normalizer = GetNormalizer(form, status);
    return ICU_COMMON(unorm2_normalize)(normalizer, text.data(), ICULength(text), out, room,
                                        status);
  };
  return FillICUString<char16_t>(text.size(), normalize).value_or(std::u16string(text));
}

}  // namespace platform
