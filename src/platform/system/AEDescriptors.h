// Descriptors: the typed values, lists and records of which Apple events are made.
#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

using DescType = OSType;
using AEKeyword = OSType;

// Numbers and codes are stored in the host's byte order.
inline constexpr DescType kTypeNull = FourCC("null");
inline constexpr DescType kTypeWildCard = FourCC("****");  // Asks for a value as it is.
inline constexpr DescType kTypeBoolean = FourCC("bool");
inline constexpr DescType kTypeTrue = FourCC("true");
inline constexpr DescType kTypeFalse = FourCC("fals");
inline constexpr DescType kTypeSInt16 = FourCC("shor");
inline constexpr DescType kTypeSInt32 = FourCC("long");
inline constexpr DescType kTypeUInt32 = FourCC("magn");
inline constexpr DescType kTypeFloat32 = FourCC("sing");
inline constexpr DescType kTypeFloat64 = FourCC("doub");
inline constexpr DescType kTypeType = FourCC("type");
inline constexpr DescType kTypeEnumerated = FourCC("enum");
inline constexpr DescType kTypeChar = FourCC("TEXT");  // Mac Roman, without a terminator.
inline constexpr DescType kTypeUnicodeText = FourCC("utxt");
inline constexpr DescType kTypeFSRef = FourCC("fsrf");
inline constexpr DescType kTypeFSS = FourCC("fss ");
inline constexpr DescType kTypeAlias = FourCC("alis");
inline constexpr DescType kTypeFileURL = FourCC("furl");  // UTF-8, without a terminator.
inline constexpr DescType kTypeProcessSerialNumber = FourCC("psn ");
inline constexpr DescType kTypeApplSignature = FourCC("sign");
inline constexpr DescType kTypeAEList = FourCC("list");
inline constexpr DescType kTypeAERecord = FourCC("reco");
inline constexpr DescType kTypeAppleEvent = FourCC("aevt");
inline constexpr DescType kTypeObjectSpecifier = FourCC("obj ");

struct AEKeyDesc;

// A value: it is copied and destroyed like any other. A simple one has data; a list or a record has
// items; an event is a record that has attributes too.
struct AEDesc {
  DescType type = kTypeNull;
  std::vector<std::byte> data;
  std::vector<AEKeyDesc> items;
  std::vector<AEKeyDesc> attributes;
};

struct AEKeyDesc {
  AEKeyword key = kTypeWildCard;
  AEDesc desc;
};

AEDesc AECreateDesc(DescType type, std::span<const std::byte> data);
AEDesc AECreateTextDesc(DescType type, std::string_view text);
AEDesc AECreateList(bool is_record);

template <typename T>
AEDesc AECreateValueDesc(DescType type, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  return AECreateDesc(type, std::as_bytes(std::span(&value, 1)));
}

// Copies as much of the data as fits, and answers how much that was.
size_t AEGetDescData(const AEDesc& desc, std::span<std::byte> buffer);
// A view of the data as 8-bit text.
std::string_view AEGetDescText(const AEDesc& desc);

// Nothing when the data has another size than a T.
template <typename T>
std::optional<T> AEGetDescValue(const AEDesc& desc) {
  static_assert(std::is_trivially_copyable_v<T>);
  if (desc.data.size() != sizeof(T)) return std::nullopt;
  T value{};
  std::memcpy(&value, desc.data.data(), sizeof(T));
  return value;
}

// Converts among numbers, booleans and texts; among the four kinds of file; among codes and texts
// of four characters; between a record and an object specifier; and between a value and a list of
// one. `result` may be `desc`, and stays as it was on failure, here and in the getters below.
OSErr AECoerceDesc(const AEDesc& desc, DescType type, AEDesc& result);

// Lists and records by position, counted from 1. Putting at 0, or just past the end, appends.
int32_t AECountItems(const AEDesc& list);
OSErr AEPutDesc(AEDesc& list, int32_t index, AEDesc item);
OSErr AEGetNthDesc(const AEDesc& list, int32_t index, DescType type, AEDesc& result);
OSErr AEDeleteItem(AEDesc& list, int32_t index);

// Records, object specifiers and events by keyword.
OSErr AEPutParamDesc(AEDesc& record, AEKeyword key, AEDesc value);
OSErr AEGetParamDesc(const AEDesc& record, AEKeyword key, DescType type, AEDesc& result);
OSErr AEDeleteParam(AEDesc& record, AEKeyword key);

// The attributes of an event.
OSErr AEPutAttributeDesc(AEDesc& event, AEKeyword key, AEDesc value);
OSErr AEGetAttributeDesc(const AEDesc& event, AEKeyword key, DescType type, AEDesc& result);

}  // namespace platform
