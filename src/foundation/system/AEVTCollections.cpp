/*
 * Builds and reads the records and lists of Apple events on top of the Apple Event Manager. The
 * pointer variants make or fetch a descriptor and hand over to the descriptor variants. Puts,
 * deletions and lookups pass their result through AEVTSetLastStatus, so a false or empty answer
 * can be explained by AEVTGetLastStatus until the next such call replaces it.
 */
#include "foundation/system/AEVTCollections.h"

#include "platform/system/Global.h"

using platform::AEDesc;
using platform::AEKeyword;
using platform::DescType;

namespace {

platform::OSErr& LastStatus() {
  return platform::Global<platform::OSErr, platform::kKeptForEver, struct LastStatusTag>(
      [] { return platform::OSErr(platform::kNoErr); });
}

std::optional<AEVTCollection::ItemInfo> InfoOf(const std::optional<AEDesc>& desc) {
  if (!desc) return std::nullopt;
  // The size is that of the descriptor as fetched. SizeOfParam and SizeOfItem ask for the wildcard
  // type, so they measure the stored data and not a coerced form.
  return AEVTCollection::ItemInfo{desc->type, static_cast<int32_t>(desc->data.size())};
}

// The Apple Event Manager counts from 1, and has no item 0.
int32_t PositionOf(int32_t index) { return index >= 0 && index < INT32_MAX ? index + 1 : 0; }

}  // namespace

platform::OSErr AEVTGetLastStatus() { return LastStatus(); }

// A success overwrites an earlier failure, so a caller that makes several calls must check each
// one or read the status in between.
bool AEVTSetLastStatus(platform::OSErr status) {
  LastStatus() = status;
  return status == platform::kNoErr;
}

AEDesc AEVTMakeDesc(DescType type, const void* data, size_t size) {
  return platform::AECreateDesc(type, {static_cast<const std::byte*>(data), size});
}

std::optional<AEDesc> AEVTGetParam(const AEDesc& record, AEKeyword key, DescType type) {
  AEDesc desc;
  if (!AEVTSetLastStatus(platform::AEGetParamDesc(record, key, type, desc))) return std::nullopt;
  return desc;
}

// Without a descriptor the buffer is left untouched. True does not mean that the buffer was filled
// or that the data fitted, and the last status remains that of the lookup.
bool AEVTCopyData(const std::optional<AEDesc>& desc, void* buffer, size_t size) {
  if (desc) platform::AEGetDescData(*desc, {static_cast<std::byte*>(buffer), size});
  return desc.has_value();
}

bool AEVTCollection::PutInto(AEKeyword key, AEDesc& target) const {
  return AEVTSetLastStatus(platform::AEPutParamDesc(target, key, *this));
}

// Replaces the whole contents with an empty record. The constructor relies on this, since a
// default descriptor would be a null one.
void AEVTRecord::Reset() { Assign(platform::AECreateList(/*is_record=*/true)); }

bool AEVTRecord::PutParamDesc(AEKeyword key, const AEDesc& desc) {
  return AEVTSetLastStatus(platform::AEPutParamDesc(*this, key, desc));
}

bool AEVTRecord::PutPtr(DescType desc_type, AEKeyword key, const void* bytes, size_t size) {
  return PutParamDesc(key, AEVTMakeDesc(desc_type, bytes, size));
}

bool AEVTRecord::DeleteParam(AEKeyword key) {
  return AEVTSetLastStatus(platform::AEDeleteParam(*this, key));
}

std::optional<AEVTCollection::ItemInfo> AEVTRecord::SizeOfParam(AEKeyword key) const {
  return InfoOf(GetParamDesc(platform::kTypeWildCard, key));
}

std::optional<AEDesc> AEVTRecord::GetParamDesc(DescType desc_type, AEKeyword key) const {
  return AEVTGetParam(*this, key, desc_type);
}

bool AEVTRecord::GetPtr(DescType desc_type, AEKeyword key, void* buffer, size_t size) const {
  return AEVTCopyData(GetParamDesc(desc_type, key), buffer, size);
}

void AEVTList::Reset() { Assign(platform::AECreateList(/*is_record=*/false)); }

bool AEVTList::AppendDesc(const AEDesc& desc) {
  // Positions count from 1, so the one after the last is Count() + 1: a list of 3 items gets the
  // new one at 4.
  return AEVTSetLastStatus(platform::AEPutDesc(*this, Count() + 1, desc));
}

bool AEVTList::AppendPtr(DescType desc_type, const void* bytes, size_t size) {
  return AppendDesc(AEVTMakeDesc(desc_type, bytes, size));
}

bool AEVTList::DeleteItem(int32_t index) {
  // Index 0 becomes position 1. A negative index or INT32_MAX becomes 0, which matches no item and
  // keeps the addition from overflowing.
  return AEVTSetLastStatus(platform::AEDeleteItem(*this, PositionOf(index)));
}

int32_t AEVTList::Count() const { return platform::AECountItems(*this); }

std::optional<AEVTCollection::ItemInfo> AEVTList::SizeOfItem(int32_t index) const {
  return InfoOf(GetItem(index, platform::kTypeWildCard));
}

AEDesc AEVTList::GetItemDesc(int32_t index) const {
  // A missing item and a stored null descriptor look alike here; the last status tells them apart.
  return GetItem(index, platform::kTypeWildCard).value_or(AEDesc());
}

std::optional<AEDesc> AEVTList::GetItem(int32_t index, DescType desc_type) const {
  AEDesc item;
  if (!AEVTSetLastStatus(platform::AEGetNthDesc(*this, PositionOf(index), desc_type, item))) {
    return std::nullopt;
  }
  return item;
}

bool AEVTList::GetItemPtr(int32_t index, DescType desc_type, void* buffer, size_t size) const {
  return AEVTCopyData(GetItem(index, desc_type), buffer, size);
}
