// The generic strings of the core, in which texts cross the C interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/gen/ErrorContainer.h"

namespace ostrel::ktl::gen {

// What the strings of both widths share.
class StringBase : public ErrorContainer {
 public:
  // What a search answers when it finds nothing, and the count that means "to the end".
  static size_t NPos();

  size_t Length() const;
  bool Empty() const;
  void Erase(size_t position, size_t count);

 protected:
  StringBase() = default;

  void HoldOrCopy(GenObject* handle, bool own, bool wide);
  // Keeps the object that an assignment procedure answered.
  void HoldAssigned(GenObject* handle);
};

template <class Char>
class String;

// An 8-bit text.
template <>
class String<char> : public StringBase {
 public:
  String() : String(nullptr, /*own=*/true) {}
  // Null counts as empty.
  explicit String(const char* text);
  String(const char* text, size_t length);
  explicit String(std::string_view text) : String(text.data(), text.size()) {}
  // With own, it holds a copy of the string, or a blank one for null. Without, it works on the
  // caller's string and never deletes it.
  String(GenObject* handle, bool own) { HoldOrCopy(handle, own, /*wide=*/false); }
  String(const String& other) : String(other.GetHandle(), /*own=*/true) {}
  // Takes over a string that the core has just made.
  static String Adopt(GenObject* handle) { return String(Adopted(), handle); }

  String& operator=(const String& other);
  String& operator=(const char* text);
  String& Assign(const char* text);
  String& operator+=(char character);
  String& operator+=(const char* text);
  String& operator+=(const String& other);

  // Never null; valid until the string changes.
  const char* CStr() const;
  std::string_view View() const;
  char At(size_t index) const;
  std::u16string ConvertToUTF16(int32_t encoding = kByteEncodingUTF8) const;

 private:
  struct Adopted {};
  String(Adopted, GenObject* handle) { Hold(handle, /*owns=*/true); }
};

// A UTF-16 text.
template <>
class String<char16_t> : public StringBase {
 public:
  String() : String(nullptr, /*own=*/true) {}
  // Null counts as empty.
  explicit String(const char16_t* text);
  explicit String(std::u16string_view text);
  // With own, it holds a copy of the string, or a blank one for null. Without, it works on the
  // caller's string and never deletes it.
  String(GenObject* handle, bool own) { HoldOrCopy(handle, own, /*wide=*/true); }
  String(const String& other) : String(other.GetHandle(), /*own=*/true) {}
  // Takes over a string that the core has just made.
  static String Adopt(GenObject* handle) { return String(Adopted(), handle); }

  String& operator=(const String& other);
  String& operator=(const char16_t* text);
  String& Assign(const String& other);
  String& Assign(const char16_t* text);
  String& operator+=(char16_t character);
  String& operator+=(const String& other);

  // Never null; valid until the string changes.
  const char16_t* CStr() const;
  std::u16string_view View() const;
  char16_t operator[](size_t index) const;
  char16_t At(size_t index);
  char16_t At(size_t index) const;
  String SubStr(size_t position, size_t count = NPos()) const;
  std::string ConvertToUTF8() const;

  bool operator==(const String& other) const;
  bool operator!=(const String& other) const;
  size_t Find(char16_t character, size_t position = 0) const;
  size_t Find(const char16_t* text, size_t position = 0) const;
  size_t Find(const String& other, size_t position = 0) const;
  size_t RFind(char16_t character, size_t position = NPos()) const;

 protected:
  struct Adopted {};
  String(Adopted, GenObject* handle) { Hold(handle, /*owns=*/true); }
};

}  // namespace ostrel::ktl::gen
