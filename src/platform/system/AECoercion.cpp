// Coercion works within families of types. A descriptor is read into the family's common form (a
// number, a text, a path), and the result is made from that.

#include <charconv>
#include <cmath>
#include <string>

#include "platform/system/AEDescriptors.h"
#include "platform/system/Aliases.h"
#include "platform/system/FileURLs.h"
#include "platform/system/Files.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

using Coerced = std::optional<AEDesc>;

bool IsCode(DescType type) { return type == kTypeType || type == kTypeEnumerated; }
bool IsText(DescType type) { return type == kTypeChar || type == kTypeUnicodeText; }

// Rounds down to whole units: 5 bytes of data give a text of 2.
std::u16string UnitsOf(const AEDesc& desc) {
  std::u16string text(desc.data.size() / sizeof(char16_t), u'\0');
  AEGetDescData(desc, std::as_writable_bytes(std::span(text)));
  return text;
}

// The common form for text. An empty answer means that the descriptor is not text or could not be
// converted, and NumberOf and CoerceToCode rely on that to refuse other types.
std::optional<std::string> MacRomanOf(const AEDesc& desc) {
  if (desc.type == kTypeChar) return std::string(AEGetDescText(desc));
  if (desc.type == kTypeUnicodeText) return UTF16ToMacRoman(UnitsOf(desc));
  return std::nullopt;
}

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  // The whole text has to be a number: "12" and "-1.5" pass, while "12px", "12 ", "+12" and an
  // empty text fail. The parsing does not depend on the locale.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  return number;
}

std::optional<double> NumberOf(const AEDesc& desc) {
  switch (desc.type) {
    // These two types carry their value in the type itself, so the data is not read.
    case kTypeTrue:
      return 1;
    case kTypeFalse:
      return 0;
    case kTypeBoolean:
      return AEGetDescValue<uint8_t>(desc);
    case kTypeSInt16:
      return AEGetDescValue<int16_t>(desc);
    case kTypeSInt32:
      return AEGetDescValue<int32_t>(desc);
    case kTypeUInt32:
      return AEGetDescValue<uint32_t>(desc);
    case kTypeFloat32:
      return AEGetDescValue<float>(desc);
    case kTypeFloat64:
      return AEGetDescValue<double>(desc);
    default:
      // Other types count as numbers if they are text that parses as one. Codes and files end here
      // without a result.
      const auto text = MacRomanOf(desc);
      return text ? ParseNumber(*text) : std::nullopt;
  }
}

// Fails for a number that the type cannot hold.
template <typename Number>
Coerced MakeNumber(DescType type, double number) {
  using Limits = std::numeric_limits<Number>;
  // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
  // test comes before rounding: 32767 fits a 16-bit integer, but 32767.4 does not. It also keeps
  // the conversions below within the type's range.
  if (!(number >= Limits::lowest() && number <= Limits::max())) return std::nullopt;
  if constexpr (Limits::is_integer) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return AECreateValueDesc(type, Truncate<Number>(std::round(number)));
  } else {
    return AECreateValueDesc(type, static_cast<Number>(number));
  }
}

Coerced CoerceToNumber(const AEDesc& desc, DescType type) {
  const auto number = NumberOf(desc);
  if (!number) return std::nullopt;
  switch (type) {
    case kTypeBoolean:
      // Other numbers are not taken as true: 2 and 0.5 both fail.
      return *number == 0 || *number == 1 ? MakeNumber<uint8_t>(type, *number) : std::nullopt;
    case kTypeSInt16:
      return MakeNumber<int16_t>(type, *number);
    case kTypeSInt32:
      return MakeNumber<int32_t>(type, *number);
    case kTypeUInt32:
      return MakeNumber<uint32_t>(type, *number);
    case kTypeFloat32:
      return MakeNumber<float>(type, *number);
    case kTypeFloat64:
      return MakeNumber<double>(type, *number);
    // Coerce sends the types it does not recognize here as well, so this is where an unknown
    // target fails.
    default:
      return std::nullopt;
  }
}

std::string FormatNumber(double number) {
  constexpr int kSignificantDigits = 10;  // Enough for every 32-bit integer.
  char text[32];
  // The general format leaves out trailing zeros: 42 gives "42" and a third gives "0.3333333333".
  // The largest unsigned 32-bit integer, 4294967295, has exactly 10 digits, while 10000000000
  // turns into "1e+10".
  const auto written = std::to_chars(std::begin(text), std::end(text), number,
                                     std::chars_format::general, kSignificantDigits);
  // No closing zero is written, so the end comes from the returned pointer.
  return {text, written.ptr};
}

std::optional<std::string> TextOf(const AEDesc& desc) {
  if (IsText(desc.type)) return MacRomanOf(desc);
  // Numbers come before codes without conflict, since NumberOf gives nothing for a code. A true
  // value becomes "1".
  if (const auto number = NumberOf(desc)) return FormatNumber(*number);
  const auto code = IsCode(desc.type) ? AEGetDescValue<OSType>(desc) : std::nullopt;
  if (!code) return std::nullopt;
  const auto characters = FourCCChars(*code);
  return std::string(characters.begin(), characters.end());
}

Coerced CoerceToText(const AEDesc& desc, DescType type) {
  const auto text = TextOf(desc);
  if (!text) return std::nullopt;
  if (type == kTypeChar) return AECreateTextDesc(type, *text);
  const std::u16string units = MacRomanToUTF16(*text);
  // The size is counted in bytes, so three characters make 6.
  return AECreateDesc(type, std::as_bytes(std::span(units)));
}

Coerced CoerceToCode(const AEDesc& desc, DescType type) {
  // The two code types hold the same data, so changing the type is enough.
  if (IsCode(desc.type)) return AECreateDesc(type, desc.data);
  // A descriptor that is not text becomes an empty string here, which the length test then
  // refuses. The text has to be exactly four characters in Mac Roman: "TEXT" passes, "abc" does
  // not.
  const std::string text = MacRomanOf(desc).value_or("");
  if (text.size() != sizeof(OSType)) return std::nullopt;
  return AECreateValueDesc(type, FourCC({text[0], text[1], text[2], text[3], '\0'}));
}

std::optional<FSRef> RefOf(const AEDesc& desc) {
  if (desc.type == kTypeFSRef) return AEGetDescValue<FSRef>(desc);
  const std::span record(reinterpret_cast<const uint8_t*>(desc.data.data()), desc.data.size());
  FSRef ref;
  // The alias is resolved only if the type is right, so that other data is not read as an alias
  // record.
  if (desc.type != kTypeAlias || FSResolveAlias(record, ref) != kNoErr) return std::nullopt;
  return ref;
}

// The path is the common form for files. A plain text is not taken for a path: it matches none of
// these types and gives no result.
std::optional<std::string> PathOf(const AEDesc& desc) {
  if (desc.type == kTypeFileURL) return PathFromFileURL(AEGetDescText(desc));
  std::string path;
  if (desc.type == kTypeFSS) {
    const auto spec = AEGetDescValue<FSSpec>(desc);
    if (spec && FSpMakePath(*spec, path) == kNoErr) return path;
  } else if (const auto ref = RefOf(desc); ref && FSRefMakePath(*ref, path) == kNoErr) {
    return path;
  }
  return std::nullopt;
}

// A URL and an FSSpec may name a file that does not exist yet.
Coerced CoerceToFile(const AEDesc& desc, DescType type) {
  const auto path = PathOf(desc);
  if (!path) return std::nullopt;
  if (type == kTypeFileURL) {
    const auto url = FileURLFromPath(*path);
    return url ? Coerced(AECreateTextDesc(type, *url)) : std::nullopt;
  }
  if (type == kTypeFSS) {
    FSSpec spec;
    const OSErr error = FSPathMakeFSSpec(*path, spec);
    // For a file that is not found the spec is still used; other errors end the coercion.
    if (error != kNoErr && error != kFileNotFoundErr) return std::nullopt;
    return AECreateValueDesc(type, spec);
  }
  // An FSRef and an alias both start from a reference to the file, so both fail if FSPathMakeRef
  // does.
  FSRef ref;
  if (FSPathMakeRef(*path, ref) != kNoErr) return std::nullopt;
  if (type == kTypeFSRef) return AECreateValueDesc(type, ref);
  std::vector<uint8_t> record;
  if (FSNewAlias(ref, record) != kNoErr) return std::nullopt;
  return AECreateDesc(type, std::as_bytes(std::span(record)));
}

Coerced CoerceToRecord(const AEDesc& desc, DescType type) {
  if (desc.type != kTypeAERecord && desc.type != kTypeObjectSpecifier) return std::nullopt;
  // Records and object specifiers both keep their content in items, so those are copied under the
  // new type.
  return AEDesc{.type = type, .items = desc.items};
}

Coerced Coerce(const AEDesc& desc, DescType type) {
  if (type == kTypeWildCard || type == desc.type) return desc;
  // A list stands for its item if it has just one, and this repeats for nested lists: a list
  // holding a list holding "12" becomes the number 12. Empty and longer lists fail. Testing this
  // before the target types lets all of them benefit.
  if (desc.type == kTypeAEList) {
    return desc.items.size() == 1 ? Coerce(desc.items.front().desc, type) : std::nullopt;
  }
  if (IsText(type)) return CoerceToText(desc, type);
  if (IsCode(type)) return CoerceToCode(desc, type);
  switch (type) {
    case kTypeAEList:
      // The reverse of the unwrapping above: any other descriptor becomes a list of one.
      return AEDesc{.type = type, .items = {{.desc = desc}}};
    case kTypeAERecord:
    case kTypeObjectSpecifier:
      return CoerceToRecord(desc, type);
    case kTypeAlias:
    case kTypeFileURL:
    case kTypeFSRef:
    case kTypeFSS:
      return CoerceToFile(desc, type);
    default:
      return CoerceToNumber(desc, type);
  }
}

}  // namespace

// The result is written only on success, so after a failure it holds what it held before. As the
// new descriptor is complete by then, desc and result may be the same object.
OSErr AECoerceDesc(const AEDesc& desc, DescType type, AEDesc& result) {
  Coerced coerced = Coerce(desc, type);
  if (!coerced) return kAECoercionFailErr;
  result = std::move(*coerced);
  return kNoErr;
}

}  // namespace platform
