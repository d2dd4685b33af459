#pragma once

#include <array>
#include <atomic>
#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/system/SCLMemory.h"
#include "foundation/text/SCLFormatArgument.h"

class SCLStream;

// What the strings' Find answers when there is no match.
inline constexpr int32_t kTextNotFound = -1;
// As a count: everything up to the end of the text.
inline constexpr int32_t kToEndOfText = -1;
// Directions for the strings' Find.
inline constexpr bool kFindForward = false;
inline constexpr bool kFindBackward = true;

// What SCLString and SCLWString have in common: a terminated text in a block that copies share
// until one of them is changed. Copying takes constant time, an empty string allocates nothing,
// and strings that share a block may be used on different threads.
//
// A string converts to a standard view, so it can be passed wherever one is taken. Indexes count
// units from 0 and are clipped to the text. Any argument may be a piece of the string itself.
template <class String, class Unit>
class SCLBasicString : public SCLMemory {
 public:
  using Char = Unit;
  using StringView = std::basic_string_view<Char>;

  int32_t GetLength() const { return block_ ? block_->length : 0; }
  bool IsEmpty() const { return GetLength() == 0; }
  bool IsNotEmpty() const { return GetLength() > 0; }

  // Terminated and never null. Like a view, valid until the string is changed.
  const Char* GetCString() const { return block_ ? block_->Chars() : kNoChars; }
  StringView View() const { return {GetCString(), static_cast<size_t>(GetLength())}; }
  operator StringView() const { return View(); }
  const Char* begin() const { return GetCString(); }
  const Char* end() const { return GetCString() + GetLength(); }

  // 0 outside the text.
  Char GetCharAt(int32_t index) const {
    return index >= 0 && index < GetLength() ? GetCString()[index] : Char{};
  }
  Char operator[](int32_t index) const { return GetCharAt(index); }

  // These three hand out characters for writing. Until the string is next assigned, its copies
  // cannot share them, so read with GetCharAt or GetCString instead.
  Char& operator[](int32_t index) { return *GetCharPtr(index); }
  Char* GetCharPtr(int32_t index = 0);
  Char* GetWritableBuffer(int32_t length);
  // Ends the text at its first zero unit, after writing through a pointer.
  void UpdateLength();

  // Cuts the text, or extends it with zero units. A length of 0 gives up the block.
  void SetLength(int32_t length);
  void InitEmpty() { SetLength(0); }
  // Empties the string but keeps its block for the next text.
  void Clear();

  void Assign(StringView text);
  void Assign(const Char* text) { Assign(ViewOf(text)); }
  void Assign(const Char* chars, int32_t count) { Assign(ViewOf(chars, count)); }
  void Assign(Char unit) { Assign(StringView(&unit, 1)); }

  void Append(StringView text) { Replace(GetLength(), 0, text); }
  void Append(const Char* text) { Append(ViewOf(text)); }
  void Append(const Char* chars, int32_t count) { Append(ViewOf(chars, count)); }
  void Append(Char unit) { Append(StringView(&unit, 1)); }

  // Integers in decimal, floating-point numbers as by "%f".
  template <SCLNumber Number>
  void AssignNumber(Number number) {
    Assign(NumberText(number));
  }
  template <SCLNumber Number>
  void AppendNumber(Number number) {
    Append(NumberText(number));
  }

  // Replaces the text; SCLFormatArgument.h describes formats.
  template <class... Arguments>
  void Format(StringView format, const Arguments&... arguments) {
    const std::array<SCLFormatArgument, sizeof...(Arguments)> list{SCLFormatArgument(arguments)...};
    Assign(SCLFormatList(format, list));
  }

  // The index of the nearest match, or kTextNotFound. A start of -1 searches the whole text.
  int32_t Find(StringView text, bool backward = kFindForward, int32_t start = -1) const;
  int32_t Find(Char unit, bool backward = kFindForward, int32_t start = -1) const {
    return Find(StringView(&unit, 1), backward, start);
  }

  [[nodiscard]] String Mid(int32_t start, int32_t count = kToEndOfText) const;
  [[nodiscard]] String Left(int32_t count) const;
  [[nodiscard]] String Right(int32_t count) const;

  void Insert(StringView text, int32_t index);
  // Does nothing for an index outside the text. A negative count cuts the text at the index.
  void Delete(int32_t index, int32_t count = kToEndOfText);
  // Inserted text is not searched again. Answers the result of the last search: kTextNotFound.
  int32_t ReplaceAll(StringView from, StringView to, int32_t start = 0);

  // The number that the text starts with, after any white space; 0 when there is none. An integer
  // that is too large gives the nearest that fits. The decimal separator is always '.'.
  int32_t ToLong() const;
  float ToFloat() const;

  // The stored form is a 32-bit length and the units, big-endian. Reading takes no more than the
  // stream still holds.
  void WriteTo(SCLStream& stream) const;
  void ReadFrom(SCLStream& stream);
  friend SCLStream& operator<<(SCLStream& stream, const String& text) {
    text.WriteTo(stream);
    return stream;
  }
  friend SCLStream& operator>>(SCLStream& stream, String& text) {
    text.ReadFrom(stream);
    return stream;
  }

  // The operators compare unsigned units up to the first zero unit. Use Compare for an order that
  // is shown to the user.
  template <std::convertible_to<StringView> Text>
  friend bool operator==(const String& a, const Text& b) {
    return CompareUnits(a.View(), ViewOf(b)) == 0;
  }
  template <std::convertible_to<StringView> Text>
  friend std::weak_ordering operator<=>(const String& a, const Text& b) {
    return CompareUnits(a.View(), ViewOf(b)) <=> 0;
  }
  // Equal for strings that are ==.
  size_t Hash() const { return std::hash<StringView>()(GetCString()); }

  template <class Text>
  requires std::convertible_to<Text, StringView> || std::same_as<Text, Char> String& operator+=(
      const Text& text) {
    Append(text);
    return static_cast<String&>(*this);
  }
  friend String operator+(String left, const String& right) {
    left.Append(right.View());
    return left;
  }
  template <std::same_as<Char> OneUnit>
  friend String operator+(String left, OneUnit right) {
    left.Append(right);
    return left;
  }
  template <std::same_as<Char> OneUnit>
  friend String operator+(OneUnit left, String right) {
    right.Insert(StringView(&left, 1), 0);
    return right;
  }

 protected:
  constexpr SCLBasicString() = default;
  explicit SCLBasicString(StringView text) { Assign(text); }
  SCLBasicString(const SCLBasicString& other);
  SCLBasicString(SCLBasicString&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SCLBasicString& operator=(const SCLBasicString& other);
  SCLBasicString& operator=(SCLBasicString&& other) noexcept;
  ~SCLBasicString() {
    if (block_) Release(block_);
  }

  static StringView ViewOf(StringView text) { return text; }
  static StringView ViewOf(const Char* text) { return text ? text : kNoChars; }
  static StringView ViewOf(const Char* chars, int32_t count) {
    return chars && count > 0 ? StringView(chars, static_cast<size_t>(count)) : StringView();
  }

  // 0 while the string has no block.
  int32_t GetCapacity() const { return block_ ? block_->capacity : 0; }
  // The byte before the characters, which holds their number, or 255 if there are more.
  const unsigned char* GetLengthByte() const;

 private:
  // The characters and their terminator follow in the same allocation.
  struct Block {
    int32_t length = 0;
    int32_t capacity = 0;
    std::atomic<int32_t> references = 1;
    std::array<unsigned char, 4> prefix{};  // Ends with the length byte.

    Char* Chars() { return reinterpret_cast<Char*>(this + 1); }
  };

  static constexpr Char kNoChars[1] = {};

  template <class Number>
  static std::basic_string<Char> NumberText(Number number) {
    const Char format[] = {'%', std::floating_point<Number> ? 'f' : 'd', 0};
    const SCLFormatArgument argument(number);
    return SCLFormatList(StringView(format), {&argument, 1});
  }

  static int CompareUnits(StringView a, StringView b);
  static void Release(Block* block);

  bool IsShared() const;
  bool Contains(StringView text) const;
  // Gives the string a block of its own with room for `length` units.
  void PrepareToModify(int32_t length);
  void Reallocate(int32_t capacity);
  void Terminate(int32_t length);
  // Puts `text` in place of `count` units, which must lie inside the string.
  void Replace(int32_t index, int32_t count, StringView text);

  Block* block_ = nullptr;
};
