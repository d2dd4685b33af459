/*
 * Converts text between UTF-16 and an encoding chosen by number. Mac Roman and UTF-8 go to the
 * converters in Unicode.h and never reach ICU's converter tables. For the rest, OpenConverter
 * looks up the ICU name and opens a converter that lives for one call, so calls share no converter
 * state. A number without a name gives no converter, which the callers turn into an empty
 * optional.
 */
#include "platform/system/TextEncodings.h"

#include <unicode/ucnv.h>

#include <utility>

#include "platform/system/ICUSupport.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

using internal::FillICUString;
using internal::ICULength;

constexpr std::pair<TextEncoding, const char*> kConverterNames[] = {
    {kTextEncodingMacJapanese, "Shift_JIS"},
    {kTextEncodingMacChineseTrad, "Big5"},
    {kTextEncodingMacKorean, "EUC-KR"},
    {kTextEncodingMacGreek, "x-mac-greek"},
    {kTextEncodingMacCyrillic, "x-mac-cyrillic"},
    {kTextEncodingMacChineseSimp, "GB2312"},
    {kTextEncodingMacCentralEurRoman, "x-mac-centraleurroman"},
    {kTextEncodingMacTurkish, "x-mac-turkish"},
    {kTextEncodingISOLatin1, "ISO-8859-1"},
    {kTextEncodingWindowsLatin1, "windows-1252"},
    {kTextEncodingASCII, "US-ASCII"},
};

void CloseConverter(UConverter* converter) { ICU_COMMON(ucnv_close)(converter); }
using OwnedConverter = internal::ICUOwned<UConverter, CloseConverter>;

// ICU caches the tables, so a converter for each call is cheap and needs no lock.
OwnedConverter OpenConverter(TextEncoding encoding) {
  OwnedConverter converter;
  UErrorCode status = U_ZERO_ERROR;
  for (const auto& [known, name] : kConverterNames) {
    // The numbers in the table are distinct, so at most one converter is opened. An unlisted
    // number leaves `converter` null.
    if (known == encoding) converter.reset(ICU_COMMON(ucnv_open)(name, &status));
  }
  if (converter) {
    // Fallbacks let ICU use its one-way, near-match mappings before it resorts to the substitute.
    ICU_COMMON(ucnv_setFallback)(converter.get(), true);
    // Replaces the converter's own substitute, which in many code pages is a control character. It
    // acts only when converting from Unicode.
    ICU_COMMON(ucnv_setSubstString)(converter.get(), u"?", 1, &status);
  }
  return converter;
}

}  // namespace

std::optional<std::u16string> ConvertFromTextToUnicode(TextEncoding encoding,
                                                       std::string_view text) {
  if (encoding == kTextEncodingMacRoman) return MacRomanToUTF16(text);
  if (encoding == kTextEncodingUTF8) return UTF8ToUTF16(text);
  const auto converter = OpenConverter(encoding);
  if (!converter) return std::nullopt;
  return FillICUString<char16_t>(text.size(), [&](char16_t* out, int32_t room, UErrorCode* status) {
    return ICU_COMMON(ucnv_toUChars)(converter.get(), out, room, text.data(), ICULength(text),
                                     status);
  });
}

std::optional<std::string> ConvertFromUnicodeToText(TextEncoding encoding,
                                                    std::u16string_view text) {
  if (encoding == kTextEncodingMacRoman) return UTF16ToMacRoman(text);
  if (encoding == kTextEncodingUTF8) return UTF16ToUTF8(text);
  const auto converter = OpenConverter(encoding);
  if (!converter) return std::nullopt;
  // Code pages mostly hold accented letters as single characters. "e" followed by U+0301 becomes
  // U+00E9, which windows-1252 stores as the byte 0xE9; left apart, the accent would come out as
  // "?".
  const std::u16string composed = NormalizeText(text, NormalizationForm::kComposed);
  return FillICUString<char>(composed.size(), [&](char* out, int32_t room, UErrorCode* status) {
    return ICU_COMMON(ucnv_fromUChars)(converter.get(), out, room, composed.data(),
                                       ICULength(composed), status);
  });
}

}  // namespace platform
