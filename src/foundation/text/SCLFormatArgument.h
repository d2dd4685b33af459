#pragma once

// The printf-style formatter behind both string classes; see SCLFormat in their headers.
//
// It takes the usual flags, widths, precisions and "%2$s" positions, and the conversions
// d i u o x X f F e E g G c C s S @ p. Length modifiers are skipped, because every argument knows
// its own type; either kind of text suits "%s". Formats come from translations, so none can do
// harm: an argument that does not suit its conversion is written in its natural form, and a
// directive that is unknown or has no argument stays as written. The C locale plays no part.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// An arithmetic type that is neither a character nor a truth value.
template <class T>
concept SCLNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                    !std::same_as<T, char16_t>;

// One argument of a format. It borrows text, so it lives no longer than the call.
class SCLFormatArgument {
 public:
  struct Integer {
    uint64_t bits = 0;  // Sign-extended.
    bool is_signed = false;
    bool is_32_bit = false;
  };
  using Value = std::variant<Integer, double, std::string_view, std::u16string_view>;

  template <std::integral T>
  SCLFormatArgument(T value)
      : value_(Integer{static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T) <= 4}) {}
  template <class T>
  requires std::is_enum_v<T> SCLFormatArgument(T value)
      : SCLFormatArgument(static_cast<std::underlying_type_t<T>>(value)) {}
  SCLFormatArgument(double value) : value_(value) {}
  SCLFormatArgument(const void* address)
      : SCLFormatArgument(reinterpret_cast<uintptr_t>(address)) {}
  SCLFormatArgument(const char* text) : value_(std::string_view(text ? text : "")) {}
  SCLFormatArgument(const char16_t* text) : value_(std::u16string_view(text ? text : u"")) {}
  SCLFormatArgument(std::string_view text) : value_(text) {}
  SCLFormatArgument(std::u16string_view text) : value_(text) {}

  const Value& value() const { return value_; }
  bool IsText() const {
    return !std::holds_alternative<Integer>(value_) && !std::holds_alternative<double>(value_);
  }

 private:
  Value value_;
};

// 8-bit text, in the format, the arguments and the result, is in the application's encoding.
std::u16string SCLFormatList(std::u16string_view format,
                             std::span<const SCLFormatArgument> arguments);
std::string SCLFormatList(std::string_view format, std::span<const SCLFormatArgument> arguments);
