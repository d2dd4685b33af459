#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

// Replaces the full-width forms of ASCII characters, and the ideographic space, by plain ones.
SCLWString& FoldFullWidth(SCLWString& text);

// The code's characters, up to the first zero byte.
SCLString FourCharCodeToString(OSType code);

// -1, 0 or 1. The 8-bit form compares bytes with ASCII letters folded; the UTF-16 form collates.
int32_t CompareIgnoringCase(std::string_view a, std::string_view b);
int32_t CompareIgnoringCase(std::u16string_view a, std::u16string_view b);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);
// Whether `b` starts with the first `count` units of `a` (all of them, if it has fewer).
bool PrefixEqualIgnoringCase(std::u16string_view a, std::u16string_view b, int32_t count);

// Whether anything was replaced.
bool ReplaceAllOccurrences(SCLString& text, std::string_view from, std::string_view to);
bool ReplaceAllOccurrences(SCLWString& text, std::u16string_view from, std::u16string_view to);
SCLString ReplacedCopy(SCLString text, std::string_view from, std::string_view to);
SCLWString ReplacedCopy(SCLWString text, std::u16string_view from, std::u16string_view to);

enum class SCLLineEnding { kCR = 0, kCRLF = 1, kLF = 2 };
// Converting from CR LF takes lone CRs and LFs for line ends too.
void ConvertLineEndings(SCLString& text, SCLLineEnding from, SCLLineEnding to);
void ConvertLineEndings(SCLWString& text, SCLLineEnding from, SCLLineEnding to);

// Whether the whole text fits the pattern, in which '?' is any character and '*' any run of them.
bool WildcardMatch(std::string_view text, std::string_view pattern, bool ignore_case);
bool WildcardMatch(std::u16string_view text, std::u16string_view pattern, bool ignore_case);

// Reads a number into `value`, and answers whether it had a percent sign.
bool ParsePercent(const SCLString& text, float& value);
bool ParsePercent(const SCLWString& text, float& value);

// With the user's separators. Further decimals are cut, not rounded, and the decimal separator is
// written even when no decimals follow.
SCLString FormatLocalizedNumber(double value, int32_t decimals);

// These know ASCII only: any other unit is no control character and maps to itself.
constexpr bool SCLUniIsCntrl(char16_t unit) { return unit < 0x20 || unit == 0x7F; }
constexpr char16_t SCLUniToLower(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}
constexpr char16_t SCLUniToUpper(char16_t unit) {
  return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

// Copies as much of the text as fits, and terminates it.
void SCLCopyCString(std::string_view text, std::span<char> buffer);
