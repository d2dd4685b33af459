#pragma once

// Conversions between the three forms that text takes in the library: UTF-16 in memory, UTF-8 in
// paths and third-party calls, and Mac Roman in 8-bit strings.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The character that starts at `index`, which moves past it. A lone surrogate stands for itself.
char32_t NextCodePoint(std::u16string_view text, size_t& index);
void AppendCodePoint(std::u16string& text, char32_t code_point);

struct UTF8Sequence {
  char32_t code_point;
  size_t length;
};
// The character at the start of a text that is not empty. Nothing for a malformed, overlong or
// out-of-range sequence; surrogates that were encoded one by one are accepted.
std::optional<UTF8Sequence> DecodeUTF8Sequence(std::string_view text);
// The same for a sequence that must stand for a character, as in a file name: nothing also for an
// encoded surrogate.
std::optional<UTF8Sequence> DecodeUTF8Character(std::string_view text);
// The whole text, or nothing when any of its sequences is refused by DecodeUTF8Character.
std::optional<std::u16string> DecodeUTF8Characters(std::string_view text);

// Each byte of a malformed, overlong or out-of-range sequence becomes `replacement`. Surrogates
// that were encoded one by one are accepted.
std::u16string UTF8ToUTF16(std::string_view text, char16_t replacement = kReplacementCharacter);
// Whether UTF8ToUTF16 would replace nothing.
bool IsValidUTF8(std::string_view text);
// Always well formed: a lone surrogate becomes `replacement`.
std::string UTF16ToUTF8(std::u16string_view text, char16_t replacement = kReplacementCharacter);

std::u16string MacRomanToUTF16(std::string_view text);
// A character that Mac Roman lacks becomes its nearest equivalent there, or '?'.
std::string UTF16ToMacRoman(std::u16string_view text);

}  // namespace platform
