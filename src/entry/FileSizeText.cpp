/*
 * Turns a byte count into a short text by picking a unit, splitting the count into a whole part
 * and hundredths, and joining the number to the unit's translated name. The number's format comes
 * from a translation, so it is scanned first and replaced by a built-in one if it does not fit the
 * two integers supplied.
 */
#include "entry/FileSizeText.h"

#include <string>

#include "client/strings/LocalizedString.h"
#include "client/strings/UIStrings.h"

namespace {

constexpr std::u16string_view kDefaultFormat = u"%d.%02d";
constexpr std::u16string_view kFlags = u"-+ #0'";
constexpr std::u16string_view kLengths = u"hljztqL";
constexpr std::u16string_view kIntegerConversions = u"diu";

// The name is held by reference, so choosing a unit copies no string and its text is fetched only
// at the end.
struct Unit {
  uint64_t divisor;
  const LocalizedString& name;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

size_t SkipDigits(std::u16string_view text, size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

size_t SkipAny(std::u16string_view text, size_t at, std::u16string_view set) {
  while (at < text.size() && set.find(text[at]) != std::u16string_view::npos) ++at;
  return at;
}

}  // namespace

bool IsTwoIntegerFormat(std::u16string_view format) {
  int conversions = 0;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != u'%') continue;
    // Steps over "%%", which prints a percent sign and takes no argument.
    if (++at < format.size() && format[at] == u'%') continue;
    // A position, as in "%1$d".
    const size_t digits_end = SkipDigits(format, at);
    // Digits count as a position only if a dollar sign follows. In "%02d" none does, so the index
    // stays put and the next line reads 0 as a flag and 2 as a width.
    if (digits_end < format.size() && format[digits_end] == u'$') at = digits_end + 1;
    at = SkipDigits(format, SkipAny(format, at, kFlags));
    if (at < format.size() && format[at] == u'.') at = SkipDigits(format, at + 1);
    at = SkipAny(format, at, kLengths);
    // Anything else, a star among them, would take an argument that is not there.
    if (at >= format.size() || kIntegerConversions.find(format[at]) == std::u16string_view::npos) {
      return false;
    }
    ++conversions;
  }
  // "%d.%02d" gives 2 and passes. "%d" gives 1 and fails, and so does a format that ends in a lone
  // percent sign.
  return conversions == 2;
}

SCLWString FormatFileSizeText(uint64_t bytes) {
  static constexpr uint64_t kKilo = uint64_t{1} << 10;
  static constexpr uint64_t kMega = uint64_t{1} << 20;
  static constexpr uint64_t kGiga = uint64_t{1} << 30;
  if (bytes < kKilo) {
    return SCLWString(ToDecimalString(bytes) + u" " + ui_strings::kQuantityBytes.GetText());
  }
  // Each limit belongs to the larger unit: 1023 bytes stay bytes, and 1024 become 1 KB.
  const Unit unit = bytes < kMega   ? Unit{kKilo, ui_strings::kQuantityKB}
                    : bytes < kGiga ? Unit{kMega, ui_strings::kQuantityMB}
                                    : Unit{kGiga, ui_strings::kQuantityGB};
  const uint64_t whole = bytes / unit.divisor;
  // From the remainder, so that no product overflows.
  const uint64_t hundredths = bytes % unit.divisor * 100 / unit.divisor;
  SCLWString number;
  // A remainder too small for a hundredth also counts as none: 1025 bytes give 1 * 100 / 1024 = 0,
  // so "1 KB". For 1536 bytes it is 512 * 100 / 1024 = 50, which the default format shows as 1.50.
  if (hundredths == 0) {
    number = ToDecimalString(whole);
  } else {
    const std::u16string& translated = ui_strings::kFormatFileSizeFormat.GetText();
    const std::u16string_view format =
        IsTwoIntegerFormat(translated) ? std::u16string_view(translated) : kDefaultFormat;
    number.Format(format, whole, hundredths);
  }
  number += u" ";
  number += unit.name.GetText();
  return number;
}
