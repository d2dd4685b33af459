#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// One text of the framework, made from a literal of the form "$$$/key=default". The first read of
// any of them loads the locale file of the core's session; before there is a session they read as
// their defaults. A lazy one must be a static object.
class LocalizedString {
 public:
  // The literal is not copied. Without `lazy` it is the text itself.
  LocalizedString(const char16_t* literal, bool lazy);
  LocalizedString(const LocalizedString&) = delete;
  LocalizedString& operator=(const LocalizedString&) = delete;

  const std::u16string& GetText() const;
  const char16_t* GetChars() const { return GetText().c_str(); }

 private:
  friend class StringDictionary;

  std::u16string_view literal_;
  mutable std::u16string text_;
  bool lazy_ = false;
  const LocalizedString* next_ = nullptr;
};

// The key has neither "$$$/" nor "=". An unknown one gives the empty text.
const std::u16string& LookupLocalizedString(std::u16string_view key);

// The next read loads the locale file again, and each text is then its translation in that file or
// its default. A text keeps its storage, but reads as empty until it is read again.
void ReleaseStringDictionary();

// Replaces the first "${1}", then the first "${2}" of the result, and so on.
std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1);
std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1,
                                   std::u16string_view p2);
std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1,
                                   std::u16string_view p2, std::u16string_view p3);

template <std::integral Integer>
std::u16string ToDecimalString(Integer value) {
  const std::string digits = std::to_string(value);
  return {digits.begin(), digits.end()};
}
