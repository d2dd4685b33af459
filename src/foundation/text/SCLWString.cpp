/*
 * Carries UTF-16 strings across to 8-bit text, UTF-8 and CFString objects and back, and orders
 * them by the user's collation. The conversions for a given text encoding answer an optional, and
 * a failed one leaves the destination as it was. Both comparisons go through Collate and differ in
 * the options they pass. The stream operator and the wrappers for the application's encoding build
 * on the conversions above them.
 */
#include "foundation/text/SCLWString.h"

#include <ostream>

#include "foundation/text/SCLString.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"

namespace {

constexpr char16_t kUnconvertible = u'?';

constexpr int32_t kEmptyMemorySize = 8;
constexpr int32_t kBlockOverhead = 12;

int32_t Collate(platform::UCCollateOptions options, std::u16string_view a, std::u16string_view b) {
  // Identical units answer 0 without the collator, so equal strings compare equal even where other
  // pairs get kCollationFailed. That value is negative, so test for it before reading the sign as
  // an order.
  if (a == b) return 0;
  return platform::UCCompareTextDefault(options, a, b).value_or(kCollationFailed);
}

}  // namespace

constinit const SCLWString SCLEmptyWString;

SCLWString::SCLWString(const SCLString& text) { AssignText(text); }

SCLWString SCLWString::FromUTF8(std::string_view bytes) {
  return platform::UTF8ToUTF16(bytes, kUnconvertible);
}

void SCLWString::AssignUTF8(std::string_view bytes) { *this = FromUTF8(bytes); }

std::string SCLWString::ToUTF8() const {
  return platform::UTF16ToUTF8(GetCString(), kUnconvertible);
}

void SCLWString::AssignText(platform::TextEncoding encoding, std::string_view text) {
  // An empty text clears the string whatever the encoding is, since the converter is not asked.
  if (text.empty()) return SetLength(0);
  if (const auto decoded = platform::ConvertFromTextToUnicode(encoding, text)) {
    // Passing the pointer, not the string object, is what cuts the text at its first zero unit.
    Assign(decoded->c_str());
  }
}

void SCLWString::AssignText(std::string_view text) {
  AssignText(platform::GetApplicationTextEncoding(), text);
}

void SCLWString::ToText(platform::TextEncoding encoding, SCLString& out) const {
  if (const auto encoded = platform::ConvertFromUnicodeToText(encoding, View())) out = *encoded;
}

SCLString SCLWString::ToSystemText() const {
  // Stays empty when the conversion fails, because ToText then leaves it untouched.
  SCLString text;
  ToText(platform::GetApplicationTextEncoding(), text);
  return text;
}

void SCLWString::Assign(const platform::CFStringRef& text) {
  if (text) Assign(text->Text());
}

void SCLWString::Append(const platform::CFStringRef& text) {
  if (text) Append(text->Text());
}

platform::CFStringRef SCLWString::CreateCFString() const { return CreateCFMutableString(); }

platform::CFMutableStringRef SCLWString::CreateCFMutableString() const {
  // Copies the units, so this result may outlive the string, unlike that of CreateCFStringNoCopy.
  return std::make_shared<platform::CFString>(std::u16string(View()));
}

platform::CFStringRef SCLWString::CreateCFStringNoCopy() const {
  return std::make_shared<platform::CFString>(platform::CFString::NoCopy(), View());
}

int32_t SCLWString::Compare(std::u16string_view other) const {
  return Collate(platform::kCollateWithCase, View(), other);
}

int32_t SCLWString::CompareIgnoringCase(std::u16string_view other) const {
  return Collate(platform::kCollateIgnoringCase, View(), other);
}

void SCLWString::ToUpper() { Assign(platform::UppercaseText(View())); }

int32_t SCLWString::GetMemorySize() const {
  if (GetCapacity() == 0) return kEmptyMemorySize;
  // A capacity of 10 units gives 12 + 10 * 2 = 32 bytes.
  return kBlockOverhead + GetCapacity() * static_cast<int32_t>(sizeof(Char));
}

std::ostream& operator<<(std::ostream& stream, const SCLWString& text) {
  return stream << text.ToUTF8();
}

int32_t SCLWStrLen(const char16_t* text) {
  return text ? static_cast<int32_t>(std::char_traits<char16_t>::length(text)) : 0;
}

int32_t SCLWStrNCmp(const char16_t* a, const char16_t* b, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    // The test for zero ends the loop at a terminator that both share, so neither text is read
    // beyond it. With "ab" and "abc" and a count of 5, the third units differ and the answer is 0
    // - 'c' = -99.
    if (a[i] != b[i] || a[i] == 0) return a[i] - b[i];
  }
  return 0;
}
