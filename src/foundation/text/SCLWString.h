#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/text/SCLBasicString.h"
#include "platform/system/CFString.h"
#include "platform/system/TextEncodings.h"

class SCLString;

// What SCLWString's comparisons answer when there is no collator.
inline constexpr int32_t kCollationFailed = -100;

// UTF-16 text: every label, title, file name and message. Most operations are SCLBasicString's.
//
//   SCLWString title = u"Copy of " + name;
//   platform::SetWindowTitle(window, title);
class SCLWString : public SCLBasicString<SCLWString, char16_t> {
 public:
  constexpr SCLWString() = default;
  // Null gives the empty string.
  SCLWString(const char16_t* text) : SCLBasicString(ViewOf(text)) {}
  SCLWString(std::u16string_view text) : SCLBasicString(text) {}
  SCLWString(const std::u16string& text) : SCLBasicString(text) {}
  // Decodes the application's encoding. For paths, use FromUTF8.
  explicit SCLWString(const SCLString& text);
  explicit SCLWString(const platform::CFStringRef& text) { Assign(text); }
  template <SCLNumber Number>
  explicit SCLWString(Number number) {
    AssignNumber(number);
  }

  [[nodiscard]] static SCLWString FromUTF8(std::string_view bytes);

  // Each byte that is not well-formed UTF-8 becomes '?'.
  void AssignUTF8(std::string_view bytes);
  // The text up to its first zero unit. A lone surrogate becomes '?'.
  [[nodiscard]] std::string ToUTF8() const;

  // Decodes 8-bit text up to its first NUL. An unknown encoding leaves the string unchanged.
  void AssignText(platform::TextEncoding encoding, std::string_view text);
  void AssignText(std::string_view text);
  // An unknown encoding leaves `out` unchanged.
  void ToText(platform::TextEncoding encoding, SCLString& out) const;
  [[nodiscard]] SCLString ToSystemText() const;

  using SCLBasicString::Append;
  using SCLBasicString::Assign;
  // Null leaves the string unchanged.
  void Assign(const platform::CFStringRef& text);
  void Append(const platform::CFStringRef& text);
  platform::CFStringRef CreateCFString() const;
  platform::CFMutableStringRef CreateCFMutableString() const;
  // Borrows the units: let go of the result before the string changes.
  platform::CFStringRef CreateCFStringNoCopy() const;

  // -1, 0 or 1 in the order of the user's language, or kCollationFailed. Composition and width
  // do not count; punctuation does.
  int32_t Compare(std::u16string_view other) const;
  int32_t CompareIgnoringCase(std::u16string_view other) const;

  void ToUpper();

  // Turns a "$$$/key=default" literal into the text that the user is to see.
  void Localize();

  int32_t GetMemorySize() const;

  template <SCLNumber Number>
  friend SCLWString operator+(SCLWString left, Number right) {
    left.AppendNumber(right);
    return left;
  }
  template <SCLNumber Number>
  friend SCLWString operator+(Number left, const SCLWString& right) {
    return SCLWString(left) + right;
  }
};

extern template class SCLBasicString<SCLWString, char16_t>;

// For functions that answer a reference and have no text.
extern const SCLWString SCLEmptyWString;

// SCLFormat(u"%d of %s", count, name); SCLFormatArgument.h describes formats.
template <class... Arguments>
[[nodiscard]] SCLWString SCLFormat(std::u16string_view format, const Arguments&... arguments) {
  SCLWString text;
  text.Format(format, arguments...);
  return text;
}

// Writes UTF-8.
std::ostream& operator<<(std::ostream& stream, const SCLWString& text);

// The number of units before the terminator; 0 for null.
int32_t SCLWStrLen(const char16_t* text);
// The difference of the first unequal units among the first `count`, or 0.
int32_t SCLWStrNCmp(const char16_t* a, const char16_t* b, int32_t count);

template <>
struct std::hash<SCLWString> {
  size_t operator()(const SCLWString& text) const { return text.Hash(); }
};
