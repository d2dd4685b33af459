/*
 * Converts between UTF-8, UTF-16 and Mac Roman with its own code and table, and asks NormalizeText
 * only for characters that Mac Roman lacks. The UTF-8 readers rest on DecodeUTF8Sequence, which
 * takes one sequence from the front of the text and tells the caller how far to advance. It lets
 * surrogates through, and DecodeUTF8Character adds the check that refuses them. UTF-16 is walked
 * with NextCodePoint and written with AppendCodePoint, which undo each other. The lenient
 * converters always give a result, while DecodeUTF8Characters gives nothing if one sequence is
 * bad.
 */
#include "platform/system/Unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "platform/system/TextUtilities.h"

namespace platform {
namespace {

constexpr char32_t kFirstNonASCII = 0x80;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// The smallest character that needs 1, 2, 3 and 4 bytes of UTF-8.
constexpr std::array<char32_t, 4> kSmallestOfLength = {0, 0x80, 0x800, kFirstSupplementary};

// Kept here so that the library's own texts convert without a converter being loaded.
constexpr std::array<char16_t, 128> kMacRomanUpperHalf = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,  // 0x80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,  // 0x88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,  // 0x90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,  // 0x98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,  // 0xA0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,  // 0xA8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,  // 0xB0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,  // 0xB8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,  // 0xC0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,  // 0xC8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,  // 0xD0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,  // 0xD8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,  // 0xE0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,  // 0xE8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,  // 0xF0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,  // 0xF8
};

void AppendUTF8(std::string& text, char32_t code_point) {
  if (code_point < kFirstNonASCII) return text.push_back(static_cast<char>(code_point));
  const int length = code_point < kSmallestOfLength[2]   ? 2
                     : code_point < kSmallestOfLength[3] ? 3
                                                         : 4;
  int shift = 6 * (length - 1);
  // The cast keeps the low byte, where 0xFF00 >> length leaves `length` one bits at the top. For
  // U+20AC the length is 3 and the shift 12, so the lead is 0xE0 | 0x2 = 0xE2; the loop then adds
  // 0x82 at shift 6 and 0xAC at shift 0.
  text += static_cast<char>(0xFF00 >> length | code_point >> shift);
  while ((shift -= 6) >= 0) text += static_cast<char>(0x80 | (code_point >> shift & 0x3F));
}

// Nothing unless Mac Roman has every character.
std::optional<std::string> ExactMacRoman(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char16_t unit : text) {
    if (unit < kFirstNonASCII) {
      result += static_cast<char>(unit);
      continue;
    }
    // The position in the table is the byte less 0x80: U+20AC stands at 0x5B and gives 0xDB.
    // Surrogates are not in the table, so a character beyond U+FFFF fails the whole text.
    const auto place = std::find(kMacRomanUpperHalf.begin(), kMacRomanUpperHalf.end(), unit);
    if (place == kMacRomanUpperHalf.end()) return std::nullopt;
    result += static_cast<char>(kFirstNonASCII + (place - kMacRomanUpperHalf.begin()));
  }
  return result;
}

std::string NearestMacRoman(std::u16string_view character) {
  // The exact form must be tried first: Mac Roman has the ligature U+FB01 as 0xDE, which
  // compatibility normalisation would split into "fi".
  if (auto exact = ExactMacRoman(character)) return *exact;
  // May give more than one byte, as U+FB03 becomes "ffi", or a single "?" for the whole character.
  return ExactMacRoman(NormalizeText(character, NormalizationForm::kCompatibilityComposed))
      .value_or("?");
}

}  // namespace

std::optional<UTF8Sequence> DecodeUTF8Sequence(std::string_view text) {
  // `text` must not be empty.
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < kFirstNonASCII) return UTF8Sequence{lead, 1};
  // The leading one bits of the first byte give the length: 0xE2 has three. A stray continuation
  // byte has one and 0xF8 and above have five or more, so both are refused, as is a sequence that
  // the text cuts short.
  const size_t length = std::countl_one(lead);
  if (length < 2 || length > kSmallestOfLength.size() || length > text.size()) return std::nullopt;

  // Keeps the payload bits of the lead byte. For E2 82 AC that is 0x2, which the loop turns into
  // 0x82 and then 0x20AC.
  char32_t code_point = lead & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code_point = code_point << 6 | (byte & 0x3F);
  }
  // Refuses characters written with more bytes than they need, such as C0 80 for zero, and values
  // past the last code point, such as F4 90 80 80 for 0x110000.
  if (code_point < kSmallestOfLength[length - 1] || code_point > kLastCodePoint) {
    return std::nullopt;
  }
  return UTF8Sequence{code_point, length};
}

std::optional<UTF8Sequence> DecodeUTF8Character(std::string_view text) {
  const std::optional<UTF8Sequence> sequence = DecodeUTF8Sequence(text);
  if (!sequence || IsSurrogate(sequence->code_point)) return std::nullopt;
  return sequence;
}

std::optional<std::u16string> DecodeUTF8Characters(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const std::optional<UTF8Sequence> sequence = DecodeUTF8Character(text);
    if (!sequence) return std::nullopt;
    AppendCodePoint(result, sequence->code_point);
    text.remove_prefix(sequence->length);
  }
  return result;
}

char32_t NextCodePoint(std::u16string_view text, size_t& index) {
  // `index` must be below the size. It moves by two for a surrogate pair and by one otherwise; an
  // unpaired surrogate is returned as it is, for the caller to deal with.
  const char32_t unit = text[index++];
  if (!IsHighSurrogate(unit) || index == text.size() || !IsLowSurrogate(text[index])) return unit;
  // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and with 0x10000 added U+1F600.
  return kFirstSupplementary + ((unit & 0x3FF) << 10 | (text[index++] & 0x3FF));
}

void AppendCodePoint(std::u16string& text, char32_t code_point) {
  if (code_point < kFirstSupplementary) return text.push_back(static_cast<char16_t>(code_point));
  // Leaves 20 bits, ten for each half of the pair. U+1F600 becomes 0xF600, and so D83D and DE00.
  code_point -= kFirstSupplementary;
  text += static_cast<char16_t>(0xD800 | code_point >> 10);
  text += static_cast<char16_t>(0xDC00 | (code_point & 0x3FF));
}

std::u16string UTF8ToUTF16(std::string_view text, char16_t replacement) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    // A bad sequence costs one byte, and decoding resumes at the next, so the cut-off E2 82 gives
    // two replacements. A surrogate written as three bytes is kept: ED A0 80 becomes the lone unit
    // D800.
    const UTF8Sequence sequence = DecodeUTF8Sequence(text).value_or(UTF8Sequence{replacement, 1});
    AppendCodePoint(result, sequence.code_point);
    text.remove_prefix(sequence.length);
  }
  return result;
}

bool IsValidUTF8(std::string_view text) {
  while (!text.empty()) {
    // The same decoder as in UTF8ToUTF16, so true means that the conversion needs no replacement.
    // Encoded surrogates therefore pass.
    const std::optional<UTF8Sequence> sequence = DecodeUTF8Sequence(text);
    if (!sequence) return false;
    text.remove_prefix(sequence->length);
  }
  return true;
}

std::string UTF16ToUTF8(std::u16string_view text, char16_t replacement) {
  std::string result;
  result.reserve(text.size());
  for (size_t index = 0; index < text.size();) {
    const char32_t code_point = NextCodePoint(text, index);
    // Only unpaired surrogates reach this as surrogates. Replacing them means that a lone unit
    // kept by UTF8ToUTF16 does not survive the way back.
    AppendUTF8(result, IsSurrogate(code_point) ? replacement : code_point);
  }
  return result;
}

std::u16string MacRomanToUTF16(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  // The byte must be unsigned: a negative char would pass as ASCII instead of indexing the upper
  // half.
  for (const unsigned char byte : text) {
    result += byte < kFirstNonASCII ? char16_t{byte} : kMacRomanUpperHalf[byte - kFirstNonASCII];
  }
  return result;
}

std::string UTF16ToMacRoman(std::u16string_view text) {
  if (auto exact = ExactMacRoman(text)) return std::move(*exact);

  // Joins letters with their accents before each character is looked up alone: "e" and U+0301
  // become U+00E9, the byte 0x8E. An accent that joins with nothing becomes a "?" of its own.
  const std::u16string composed = NormalizeText(text, NormalizationForm::kComposed);
  std::string result;
  for (size_t index = 0; index < composed.size();) {
    // Hands over a surrogate pair whole, so that it gives one "?" and not two.
    const size_t start = index;
    NextCodePoint(composed, index);
    result += NearestMacRoman(std::u16string_view(composed).substr(start, index - start));
  }
  return result;
}

}  // namespace platform
