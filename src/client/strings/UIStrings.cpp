#include "client/strings/UIStrings.h"

#include "foundation/text/SCLWString.h"

namespace ui_strings {

#define UI_STRING(name, literal) const LocalizedString name(literal, /*lazy=*/true);
#define UI_PLAIN_STRING(name, text) const LocalizedString name(text, /*lazy=*/false);
#include "client/strings/UIStrings.def"
#undef UI_PLAIN_STRING
#undef UI_STRING

}  // namespace ui_strings

namespace {

constexpr std::u16string_view kDefaultSizeFormat = u"%d.%02d";
constexpr size_t kMaxFlagsAndWidthLength = 3;

bool AsksForAtMostTwoIntegers(std::u16string_view format) {
  int conversions = 0;
  for (size_t start = format.find(u'%'); start != format.npos;) {
    const size_t end = format.find_first_not_of(u"-+ 0123456789", start + 1);
    if (end == format.npos || end - start - 1 > kMaxFlagsAndWidthLength) return false;
    if (format[end] == u'd' || format[end] == u'i' || format[end] == u'u') {
      ++conversions;
    } else if (format[end] != u'%' || end != start + 1) {
      return false;
    }
    start = format.find(u'%', end + 1);
  }
  return conversions <= 2;
}

}  // namespace

int32_t GetSystemButtonWidth() {
  return SCLWString(ui_strings::kMainTessarySystemButtonWidthMac.GetChars()).ToLong();
}

std::u16string FormatFileSizeNumber(int32_t whole, int32_t hundredths) {
  std::u16string_view format = ui_strings::kFormatFileSizeFormat.GetText();
  if (!AsksForAtMostTwoIntegers(format)) format = kDefaultSizeFormat;
  return std::u16string(SCLFormat(format, whole, hundredths));
}
