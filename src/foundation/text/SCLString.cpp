/*
 * Adds to the shared string class what is particular to 8-bit text: Pascal strings, conversion
 * between encodings, and order and case as the platform layer defines them. Storage stays with the
 * inherited Assign and Append, which receive views or converted text.
 */
#include "foundation/text/SCLString.h"

#include <algorithm>
#include <ostream>

#include "foundation/text/SCLWString.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"

namespace {

constexpr int32_t kBlockOverhead = 20;

// The first byte is the length, so zero characters inside the text are kept. The view borrows the
// caller's memory.
std::string_view PascalCharacters(const unsigned char* pascal_string) {
  if (!pascal_string) return {};
  return {reinterpret_cast<const char*>(pascal_string + 1), pascal_string[0]};
}

platform::TextEncoding Resolve(platform::TextEncoding encoding) {
  return encoding == SCLString::kApplicationEncoding ? platform::GetApplicationTextEncoding()
                                                     : encoding;
}

}  // namespace

// Constant initialization makes it usable from the constructors of other static objects.
constinit const SCLString SCLEmptyString;

SCLString::SCLString(const SCLWString& text) : SCLString(text.ToSystemText()) {}

void SCLString::Assign(const unsigned char* pascal_string) {
  Assign(PascalCharacters(pascal_string));
}

void SCLString::Append(const unsigned char* pascal_string) {
  Append(PascalCharacters(pascal_string));
}

void SCLString::Assign(const platform::CFStringRef& text, platform::TextEncoding encoding) {
  if (text) SCLWString(text).ToText(Resolve(encoding), *this);
}

platform::CFStringRef SCLString::CreateCFString(platform::TextEncoding encoding) const {
  // The bare pointer carries no length, so a zero unit inside the text ends what is converted.
  auto text = platform::ConvertFromTextToUnicode(Resolve(encoding), GetCString());
  return text ? std::make_shared<platform::CFString>(std::move(*text)) : nullptr;
}

int32_t SCLString::Compare(std::string_view other) const {
  return platform::TextOrder(View(), other);
}

void SCLString::ToUpper() { Assign(platform::UppercaseText(View())); }

void SCLString::ToLower() { Assign(platform::LowercaseText(View())); }

bool SCLString::IsValidUTF8() const { return platform::IsValidUTF8(View()); }

// A string without a block reports 21, one with a capacity of 100 reports 120.
int32_t SCLString::GetMemorySize() const { return kBlockOverhead + std::max(GetCapacity(), 1); }

std::ostream& operator<<(std::ostream& stream, const SCLString& text) {
  return stream << text.View();
}
