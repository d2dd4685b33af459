/*
 * Turns a printf-style format and a list of typed arguments into text, working in UTF-16
 * throughout. A Formatter goes through the format from left to right, copies plain units and
 * parses what follows a percent sign into a Directive that points to its argument. Convert then
 * lets the argument's stored type pick a MakeField overload, so the type decides how the value is
 * read and the conversion how it is shown. The Field that comes back keeps prefix and body apart
 * until the padding is placed. The 8-bit version wraps the same path in two conversions.
 */
#include "foundation/text/SCLFormatArgument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/text/SCLStringUtilities.h"
#include "platform/Types.h"
#include "platform/system/Unicode.h"

namespace {

using Integer = SCLFormatArgument::Integer;

// No width or precision makes the formatter allocate more than this.
constexpr int kMaxFieldSize = 4096;
constexpr int kDefaultDecimals = 6;

constexpr std::u16string_view kFlags = u"-+ #0";
constexpr std::u16string_view kLengthModifiers = u"hlqLjzt";
constexpr std::u16string_view kIntegerConversions = u"diuoxXp";
constexpr std::u16string_view kRealConversions = u"fFeEgG";
constexpr std::u16string_view kCharacterConversions = u"cC";
constexpr std::u16string_view kTextConversions = u"sS@";

bool IsOneOf(char16_t unit, std::u16string_view set) { return set.find(unit) != set.npos; }

struct Directive {
  std::u16string flags;
  int width = 0;
  int precision = -1;  // Negative when absent.
  char16_t conversion = 0;
  const SCLFormatArgument* argument = nullptr;

  bool Has(char16_t flag) const { return IsOneOf(flag, flags); }
};

// A converted argument, before it is padded to its width.
struct Field {
  std::u16string prefix;  // The sign or "0x", which zeros come after.
  std::u16string body;
  bool takes_zeros = false;
};

// The caller must give room for the longest possible result, since only the end pointer of
// to_chars is used.
template <class... Arguments>
std::u16string Digits(size_t room, Arguments... arguments) {
  std::string text(room, '\0');
  char* const end = std::to_chars(text.data(), text.data() + room, arguments...).ptr;
  return {text.data(), end};
}

std::u16string Sign(const Directive& directive, bool negative) {
  if (negative) return u"-";
  if (directive.Has(u'+')) return u"+";
  return directive.Has(u' ') ? u" " : u"";
}

Field IntegerField(const Directive& directive, Integer value) {
  const char16_t conversion = SCLUniToLower(directive.conversion);
  // Conversions that are not for integers, such as "%s", fall through to base 10, the natural form
  // of an integer.
  const int base = IsOneOf(conversion, u"xp") ? 16 : conversion == u'o' ? 8 : 10;
  Field field;
  uint64_t magnitude = value.bits;
  if (base == 10 && conversion != u'u') {
    const bool negative = value.is_signed && static_cast<int64_t>(value.bits) < 0;
    // Unsigned negation also suits the lowest 64-bit value, whose magnitude of 2^63 does not fit a
    // signed integer.
    if (negative) magnitude = 0 - magnitude;
    field.prefix = Sign(directive, negative);
  } else if (value.is_32_bit) {
    // The bits were sign-extended to 64, so without this cut an int of -1 would give sixteen f's
    // under "%x" instead of ffffffff.
    magnitude = static_cast<uint32_t>(magnitude);
  }
  if (conversion == u'p' || (base != 10 && directive.Has(u'#') && magnitude != 0)) {
    field.prefix = base == 16 ? u"0x" : u"0";
  }

  field.body = Digits(std::numeric_limits<uint64_t>::digits, magnitude, base);
  const bool has_precision = directive.precision >= 0 && IsOneOf(conversion, kIntegerConversions);
  if (has_precision && directive.precision > std::ssize(field.body)) {
    field.body.insert(0, directive.precision - field.body.size(), u'0');
  }
  // A precision already settles the number of digits, so "%08.3d" of 5 is padded with five spaces
  // before "005".
  field.takes_zeros = !has_precision;
  return field;
}

Field RealField(const Directive& directive, double value) {
  const char16_t conversion = SCLUniToLower(directive.conversion);
  // Conversions that are not for real numbers end up in the general form: "%d" of 2.5 gives "2.5".
  const auto format = conversion == u'f'   ? std::chars_format::fixed
                      : conversion == u'e' ? std::chars_format::scientific
                                           : std::chars_format::general;
  const int precision = directive.precision < 0 ? kDefaultDecimals : directive.precision;
  // The largest double has 309 digits before the point, one more than max_exponent10. The three
  // extra places cover that digit and the point, with one to spare.
  const size_t room = std::numeric_limits<double>::max_exponent10 + precision + sizeof("0.");
  // The sign goes into the prefix, so the digits come from the absolute value. Infinity and NaN
  // refuse zeros: "%06f" of infinity is "inf" after three spaces.
  return {Sign(directive, !std::isnan(value) && std::signbit(value)),
          Digits(room, std::fabs(value), format, precision), std::isfinite(value)};
}

// After "%c", a signed code from 0 to 255 is a Mac Roman byte. An unsigned code such as a
// char16_t, or a code from 0 up after "%C", is taken as a UTF-16 unit, so 0xE9 becomes U+00E9.
Field CharacterField(const Directive& directive, Integer value) {
  const auto code = static_cast<int64_t>(value.bits);
  // A negative number is a char of the upper half.
  if (code < 0 || (directive.conversion == u'c' && value.is_signed && code <= UINT8_MAX)) {
    return {u"", platform::MacRomanToUTF16(std::string(1, static_cast<char>(code)))};
  }
  return {u"", std::u16string(1, static_cast<char16_t>(code))};
}

Field MakeField(const Directive& directive, std::u16string_view text) {
  // Precision shortens text only under a text conversion: "%.2s" of "abc" gives "ab", but "%.2d"
  // gives all of it.
  const bool cut = directive.precision >= 0 && IsOneOf(directive.conversion, kTextConversions);
  return {u"", std::u16string(cut ? text.substr(0, directive.precision) : text)};
}

Field MakeField(const Directive& directive, std::string_view text) {
  return MakeField(directive, platform::MacRomanToUTF16(text));
}

Field MakeField(const Directive& directive, Integer value) {
  if (IsOneOf(directive.conversion, kCharacterConversions)) return CharacterField(directive, value);
  if (!IsOneOf(directive.conversion, kRealConversions)) return IntegerField(directive, value);
  // Read as unsigned, the sign-extended bits of -1 would become about 1.8e19.
  return RealField(directive, value.is_signed
                                  ? static_cast<double>(static_cast<int64_t>(value.bits))
                                  : static_cast<double>(value.bits));
}

Field MakeField(const Directive& directive, double value) { return RealField(directive, value); }

std::u16string Convert(const Directive& directive) {
  const Field field = std::visit([&](const auto& value) { return MakeField(directive, value); },
                                 directive.argument->value());
  std::u16string text = field.prefix + field.body;
  const bool is_text = directive.argument->IsText();
  // The prefix and words such as "inf" are raised too, but a text argument keeps its case even
  // under "%X".
  if (!is_text && IsOneOf(directive.conversion, u"XFEG")) {
    std::transform(text.begin(), text.end(), text.begin(), SCLUniToUpper);
  }

  const size_t padding = std::max<ptrdiff_t>(directive.width - std::ssize(text), 0);
  // Tested first, so '-' overrides '0'; zeros on the right would change the number.
  if (directive.Has(u'-')) return text.append(padding, u' ');
  if (directive.Has(u'0') && field.takes_zeros) {
    // Zeros go between sign and digits: "%06d" of -42 gives "-00042".
    return text.insert(field.prefix.size(), padding, u'0');
  }
  return text.insert(0, padding, u' ');
}

class Formatter {
 public:
  Formatter(std::u16string_view format, std::span<const SCLFormatArgument> arguments)
      : rest_(format), arguments_(arguments) {}

  std::u16string Run() {
    std::u16string result;
    while (!rest_.empty()) {
      if (!Skip(u"%")) {
        result += rest_.front();
        rest_.remove_prefix(1);
      } else if (Skip(u"%")) {
        result += u'%';
      } else {
        const std::u16string_view after_percent = rest_;
        const std::optional<Directive> directive = ReadDirective();
        result += directive ? Convert(*directive) : u"%";
        // Only the percent sign is written here. Going back lets the loop copy the rest as plain
        // text and still find a later directive in it.
        if (!directive) rest_ = after_percent;
      }
    }
    return result;
  }

 private:
  // Takes the next unit if it is in the set, and answers it; otherwise 0.
  char16_t Skip(std::u16string_view set) {
    if (rest_.empty() || !IsOneOf(rest_.front(), set)) return 0;
    const char16_t unit = rest_.front();
    rest_.remove_prefix(1);
    return unit;
  }

  int ReadNumber() {
    int number = 0;
    while (const char16_t digit = Skip(u"0123456789")) {
      // Capping after each digit keeps a long run of digits from overflowing the int.
      number = std::min(number * 10 + (digit - u'0'), kMaxFieldSize);
    }
    return number;
  }

  // The index that "2$" names, if that comes next.
  std::optional<size_t> ReadPosition() {
    const std::u16string_view start = rest_;
    // Digits without "$" are given back, because they are flags and a width: in "%05d" this call
    // has already read "05".
    if (const int position = ReadNumber(); position > 0 && Skip(u"$")) return position - 1;
    rest_ = start;
    return std::nullopt;
  }

  const SCLFormatArgument* TakeArgument(std::optional<size_t> position) {
    // An explicit position does not advance next_, so "%2$s %s" writes the second argument and
    // then the first.
    const size_t index = position ? *position : next_++;
    return index < arguments_.size() ? &arguments_[index] : nullptr;
  }

  // A width or precision: digits, or "*" for an argument.
  int ReadSize() {
    if (!Skip(u"*")) return ReadNumber();
    const SCLFormatArgument* argument = TakeArgument(ReadPosition());
    const Integer* size = argument ? std::get_if<Integer>(&argument->value()) : nullptr;
    // A missing argument, or one that is not an integer, counts as size 0.
    if (!size) return 0;
    return static_cast<int>(
        std::clamp<int64_t>(static_cast<int64_t>(size->bits), -kMaxFieldSize, kMaxFieldSize));
  }

  char16_t ReadConversion() {
    while (Skip(kLengthModifiers)) {
    }
    for (const auto set :
         {kIntegerConversions, kRealConversions, kCharacterConversions, kTextConversions}) {
      if (const char16_t conversion = Skip(set)) return conversion;
    }
    return 0;
  }

  std::optional<Directive> ReadDirective() {
    Directive directive;
    const std::optional<size_t> position = ReadPosition();
    while (const char16_t flag = Skip(kFlags)) directive.flags += flag;
    const int width = ReadSize();
    // A negative width from "*" means left alignment: -5 acts like "-" with width 5.
    if (width < 0) directive.flags += u'-';
    directive.width = std::abs(width);
    // A point without digits gives precision 0, while a negative "*" leaves the precision absent.
    if (Skip(u".")) directive.precision = ReadSize();
    directive.conversion = ReadConversion();
    // The value is taken after any "*" sizes, so "%*d" with 5 and 42 writes 42 in a width of 5. An
    // unknown conversion takes no value, which leaves it for the next directive.
    if (directive.conversion) directive.argument = TakeArgument(position);
    return directive.argument ? std::optional(directive) : std::nullopt;
  }

  std::u16string_view rest_;
  std::span<const SCLFormatArgument> arguments_;
  size_t next_ = 0;
};

}  // namespace

std::u16string SCLFormatList(std::u16string_view format,
                             std::span<const SCLFormatArgument> arguments) {
  return Formatter(format, arguments).Run();
}

// Every byte is a character of Mac Roman, so 8-bit text comes through unchanged, UTF-8 included.
std::string SCLFormatList(std::string_view format, std::span<const SCLFormatArgument> arguments) {
  // Width and precision count bytes here, so a two-byte UTF-8 character fills two places.
  return platform::UTF16ToMacRoman(SCLFormatList(platform::MacRomanToUTF16(format), arguments));
}
