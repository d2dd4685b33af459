/*
 * Offers helpers on top of both string classes: replacing, converting line ends, comparing without
 * case, matching wildcards, and reading or writing numbers for the user. Where both widths need
 * the same algorithm, a template in the unnamed namespace does the work and the public overloads
 * only choose its type. Functions that take a string by non-const reference change it in place,
 * while others work on a copy or on views.
 */
#include "foundation/text/SCLStringUtilities.h"

#include <algorithm>
#include <cmath>

#include "platform/system/Locales.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"

namespace {

constexpr char16_t kIdeographicSpace = 0x3000;
constexpr char16_t kFirstFullWidth = 0xFF01;
constexpr char16_t kLastFullWidth = 0xFF5E;
// The offset is 0xFEE0, which takes 0xFF21 to 0x41, the plain "A".
constexpr char16_t kFullWidthOffset = kFirstFullWidth - u'!';

constexpr int32_t kDigitsPerGroup = 3;

template <class String>
bool ReplaceOccurrences(String& text, typename String::StringView from,
                        typename String::StringView to) {
  // The search comes first because ReplaceAll does not tell whether it replaced anything.
  if (from.empty() || text.Find(from) == kTextNotFound) return false;
  text.ReplaceAll(from, to);
  return true;
}

template <class String>
String LineEnd(SCLLineEnding kind) {
  String text;
  if (kind != SCLLineEnding::kLF) text.Append('\r');
  if (kind != SCLLineEnding::kCR) text.Append('\n');
  return text;
}

template <class String>
void ReplaceLineEnds(String& text, SCLLineEnding from, SCLLineEnding to) {
  // This is also needed for CRLF to CRLF, where the single-unit passes below would break up the
  // pairs that are already right.
  if (from == to) return;
  const String line_end = LineEnd<String>(to);
  // Pairs must go before single units, or each pair would become two line ends. To LF, "a\r\nb\rc"
  // becomes "a\nb\nc".
  text.ReplaceAll(LineEnd<String>(from), line_end);
  if (from != SCLLineEnding::kCRLF) return;
  text.ReplaceAll(LineEnd<String>(SCLLineEnding::kCR), line_end);
  text.ReplaceAll(LineEnd<String>(SCLLineEnding::kLF), line_end);
}

size_t AfterCharacter(std::string_view, size_t index) { return index + 1; }

// Moves by code point, so that "?" and a star that takes more text do not stop inside a surrogate
// pair.
size_t AfterCharacter(std::u16string_view text, size_t index) {
  platform::NextCodePoint(text, index);
  return index;
}

// On a mismatch only the latest star takes more text: whatever an earlier star could take, that
// one can take as well.
template <class View>
bool Match(View text, View pattern) {
  size_t in_text = 0;
  size_t in_pattern = 0;
  size_t after_star = View::npos;
  size_t star_end = 0;
  while (in_text < text.size()) {
    const bool has_pattern = in_pattern < pattern.size();
    // Tested before equality, so a star in the pattern is a wildcard even where the text has a
    // star too.
    if (has_pattern && pattern[in_pattern] == '*') {
      after_star = ++in_pattern;
      star_end = in_text;
    } else if (has_pattern && pattern[in_pattern] == '?') {
      in_text = AfterCharacter(text, in_text);
      ++in_pattern;
    } else if (has_pattern && pattern[in_pattern] == text[in_text]) {
      ++in_text;
      ++in_pattern;
    } else if (after_star != View::npos) {
      // The star takes one more character and the pattern resumes behind it. For "abcbd" and
      // "a*bd", "b" fits at index 1 but "d" fails at 2; the star grows to "bc" and "bd" then
      // matches.
      in_text = star_end = AfterCharacter(text, star_end);
      in_pattern = after_star;
    } else {
      return false;
    }
  }
  // With the text used up, what is left of the pattern may only be stars: "ab" matches "ab**" but
  // not "ab?".
  return pattern.find_first_not_of('*', in_pattern) == View::npos;
}

template <class View>
bool Match(View text, View pattern, bool ignore_case) {
  if (!ignore_case) return Match(text, pattern);
  // The converted texts are temporaries that live until the inner call has returned.
  return Match<View>(platform::UppercaseText(text), platform::UppercaseText(pattern));
}

template <class String>
bool ParseWithoutPercent(String text, float& value) {
  const int32_t percent = text.Find('%', kFindBackward);
  // Without a percent sign the index is -1 and nothing is deleted. Removing the sign matters when
  // it comes first, since ToFloat needs the number at the start: "%50" gives 50. The value is not
  // divided by 100.
  text.Delete(percent, 1);
  value = text.ToFloat();
  return percent != kTextNotFound;
}

}  // namespace

SCLWString& FoldFullWidth(SCLWString& text) {
  std::u16string folded(text);
  for (char16_t& unit : folded) {
    if (unit == kIdeographicSpace) unit = u' ';
    if (unit >= kFirstFullWidth && unit <= kLastFullWidth) unit -= kFullWidthOffset;
  }
  return text = folded;
}

SCLString FourCharCodeToString(OSType code) {
  SCLString text;
  for (const char character : FourCCChars(code)) {
    // A zero character ends the text, so the result may be shorter than the code.
    if (character == '\0') break;
    text.Append(character);
  }
  return text;
}

int32_t CompareIgnoringCase(std::string_view a, std::string_view b) {
  // The cast keeps bytes of the upper half in 128 to 255; where char is signed, 0x8E would
  // otherwise widen to 0xFF8E.
  const auto folded = [](char c) { return SCLUniToLower(static_cast<unsigned char>(c)); };
  const auto order = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](char left, char right) { return folded(left) <=> folded(right); });
  return (order > 0) - (order < 0);
}

int32_t CompareIgnoringCase(std::u16string_view a, std::u16string_view b) {
  // A comparison without a result counts as "less", so EqualIgnoringCase answers false for it.
  return platform::UCCompareTextDefault(platform::kCollateIgnoringCase, a, b).value_or(-1);
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return CompareIgnoringCase(a, b) == 0;
}

bool PrefixEqualIgnoringCase(std::u16string_view a, std::u16string_view b, int32_t count) {
  // A count beyond the end of `a` is clipped to its length, so "ab" with a count of 5 is a prefix
  // of "ABC". A count of 0 or less matches any text.
  a = a.substr(0, std::max(count, 0));
  // std::equal gets no end for `b`, so this size check has to come first.
  return b.size() >= a.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t left, char16_t right) {
           return SCLUniToLower(left) == SCLUniToLower(right);
         });
}

bool ReplaceAllOccurrences(SCLString& text, std::string_view from, std::string_view to) {
  return ReplaceOccurrences(text, from, to);
}

bool ReplaceAllOccurrences(SCLWString& text, std::u16string_view from, std::u16string_view to) {
  return ReplaceOccurrences(text, from, to);
}

SCLString ReplacedCopy(SCLString text, std::string_view from, std::string_view to) {
  text.ReplaceAll(from, to);
  return text;
}

SCLWString ReplacedCopy(SCLWString text, std::u16string_view from, std::u16string_view to) {
  text.ReplaceAll(from, to);
  return text;
}

void ConvertLineEndings(SCLString& text, SCLLineEnding from, SCLLineEnding to) {
  ReplaceLineEnds(text, from, to);
}

void ConvertLineEndings(SCLWString& text, SCLLineEnding from, SCLLineEnding to) {
  ReplaceLineEnds(text, from, to);
}

bool WildcardMatch(std::string_view text, std::string_view pattern, bool ignore_case) {
  return Match(text, pattern, ignore_case);
}

bool WildcardMatch(std::u16string_view text, std::u16string_view pattern, bool ignore_case) {
  return Match(text, pattern, ignore_case);
}

bool ParsePercent(const SCLString& text, float& value) { return ParseWithoutPercent(text, value); }

bool ParsePercent(const SCLWString& text, float& value) { return ParseWithoutPercent(text, value); }

SCLString FormatLocalizedNumber(double value, int32_t decimals) {
  const platform::NumberSeparators separators = platform::GetNumberSeparators();
  // The sign is left out until the end, or grouping would count it as a digit: -123456 would
  // become "-,123,456".
  const SCLWString digits(std::fabs(value));
  const int32_t point = digits.Find(u'.');

  SCLWString whole = point == kTextNotFound ? digits : digits.Left(point);
  // Working from the right keeps the remaining positions valid: 1234567 gets separators at 4 and
  // then 1. Stopping above 0 leaves "123" without a leading one.
  for (int32_t i = whole.GetLength() - kDigitsPerGroup; i > 0; i -= kDigitsPerGroup) {
    whole.Insert({&separators.thousands, 1}, i);
  }
  std::u16string fraction(point == kTextNotFound ? u"" : digits.View().substr(point + 1));
  // Surplus digits are cut, not rounded, so 1.239 with two decimals ends in "23"; missing ones
  // become zeros.
  fraction.resize(std::max(decimals, 0), u'0');
  return SCLString((value < 0 ? u"-" : u"") + whole + separators.decimal + fraction);
}

void SCLCopyCString(std::string_view text, std::span<char> buffer) {
  // For an empty buffer, size() - 1 below would wrap around to a huge length.
  if (buffer.empty()) return;
  const size_t length = std::min(text.size(), buffer.size() - 1);
  // move allows `text` to overlap the buffer. One place is kept for the terminator: "hello" in
  // four bytes becomes "hel".
  std::char_traits<char>::move(buffer.data(), text.data(), length);
  buffer[length] = '\0';
}
