#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/text/SCLBasicString.h"
#include "platform/system/CFString.h"
#include "platform/system/TextEncodings.h"

class SCLWString;

// 8-bit text: names of classes and parameters, and stored texts in the application's encoding
// (Mac Roman). It can also carry UTF-8 bytes. Most operations are SCLBasicString's.
class SCLString : public SCLBasicString<SCLString, char> {
 public:
  // Stands for the application's encoding where one is asked for.
  static constexpr platform::TextEncoding kApplicationEncoding = 0xFFFFFFFF;

  constexpr SCLString() = default;
  // Null gives the empty string.
  SCLString(const char* text) : SCLBasicString(ViewOf(text)) {}
  SCLString(std::string_view text) : SCLBasicString(text) {}
  SCLString(const std::string& text) : SCLBasicString(text) {}
  explicit SCLString(const unsigned char* pascal_string) { Assign(pascal_string); }
  // Encodes in the application's encoding, which lacks most characters. For paths, use ToUTF8.
  explicit SCLString(const SCLWString& text);
  SCLString(const platform::CFStringRef& text, platform::TextEncoding encoding) {
    Assign(text, encoding);
  }
  template <SCLNumber Number>
  explicit SCLString(Number number) {
    AssignNumber(number);
  }

  using SCLBasicString::Append;
  using SCLBasicString::Assign;
  void Assign(const unsigned char* pascal_string);
  void Append(const unsigned char* pascal_string);
  // The text as a Pascal string: its first 255 characters.
  const unsigned char* GetPString() const { return GetLengthByte(); }

  // Null, or an unknown encoding, leaves the string unchanged.
  void Assign(const platform::CFStringRef& text, platform::TextEncoding encoding);
  // Null for an unknown encoding.
  platform::CFStringRef CreateCFString(
      platform::TextEncoding encoding = kApplicationEncoding) const;

  // -1, 0 or 1 in the order of the user's language.
  int32_t Compare(std::string_view other) const;

  void ToUpper();
  void ToLower();

  // Turns a "$$$/key=default" literal into the text that the user is to see.
  void Localize();

  bool IsValidUTF8() const;
  int32_t GetMemorySize() const;
};

extern template class SCLBasicString<SCLString, char>;

// For functions that answer a reference and have no text.
extern const SCLString SCLEmptyString;

// SCLFormat("%04d%04d", x, y); SCLFormatArgument.h describes formats.
template <class... Arguments>
[[nodiscard]] SCLString SCLFormat(std::string_view format, const Arguments&... arguments) {
  SCLString text;
  text.Format(format, arguments...);
  return text;
}

// Writes the bytes as they are.
std::ostream& operator<<(std::ostream& stream, const SCLString& text);

template <>
struct std::hash<SCLString> {
  size_t operator()(const SCLString& text) const { return text.Hash(); }
};
