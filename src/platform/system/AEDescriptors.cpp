/*
 * Builds descriptors and edits what they hold, by position or by keyword. Both ways work on the
 * same vector of items, so a record can also be read by index, in the order in which its keys were
 * first put. The calls that look up or change an item check the descriptor's type first, and the
 * getters then pass what they found to AECoerceDesc for the wanted type.
 */
#include "platform/system/AEDescriptors.h"

#include <algorithm>

namespace platform {
namespace {

bool IsRecord(const AEDesc& desc) {
  return desc.type == kTypeAERecord || desc.type == kTypeObjectSpecifier ||
         desc.type == kTypeAppleEvent;
}

bool HasItems(const AEDesc& desc) { return desc.type == kTypeAEList || IsRecord(desc); }

// The type is checked before the index. With three items, 1 and 3 pass while 0 and 4 give
// kAEIllegalIndexErr; an empty list rejects every index.
OSErr CheckIndex(const AEDesc& list, int32_t index) {
  if (!HasItems(list)) return kAEWrongDataTypeErr;
  return index >= 1 && index <= AECountItems(list) ? kNoErr : kAEIllegalIndexErr;
}

// A template, so that a const vector gives a const iterator and a mutable one an iterator that
// PutKey can write through.
template <typename Items>
auto FindKey(Items& items, AEKeyword key) {
  return std::find_if(items.begin(), items.end(),
                      [key](const AEKeyDesc& item) { return item.key == key; });
}

OSErr PutKey(std::vector<AEKeyDesc>& items, AEKeyword key, AEDesc value) {
  const auto found = FindKey(items, key);
  if (found != items.end()) {
    // Replacing in place keeps each keyword unique and leaves the item's index unchanged.
    found->desc = std::move(value);
  } else {
    items.push_back({key, std::move(value)});
  }
  return kNoErr;
}

OSErr GetKey(const std::vector<AEKeyDesc>& items, AEKeyword key, DescType type, AEDesc& result) {
  const auto found = FindKey(items, key);
  return found != items.end() ? AECoerceDesc(found->desc, type, result) : kAEDescNotFoundErr;
}

}  // namespace

AEDesc AECreateDesc(DescType type, std::span<const std::byte> data) {
  return {.type = type, .data = {data.begin(), data.end()}};
}

AEDesc AECreateTextDesc(DescType type, std::string_view text) {
  return AECreateDesc(type, std::as_bytes(std::span(text)));
}

AEDesc AECreateList(bool is_record) { return {.type = is_record ? kTypeAERecord : kTypeAEList}; }

size_t AEGetDescData(const AEDesc& desc, std::span<std::byte> buffer) {
  const size_t count = std::min(desc.data.size(), buffer.size());
  std::copy_n(desc.data.begin(), count, buffer.begin());
  return count;
}

// The view points into desc.data, so it must not outlive the descriptor or a change to its data.
std::string_view AEGetDescText(const AEDesc& desc) {
  return {reinterpret_cast<const char*>(desc.data.data()), desc.data.size()};
}

int32_t AECountItems(const AEDesc& list) { return static_cast<int32_t>(list.items.size()); }

OSErr AEPutDesc(AEDesc& list, int32_t index, AEDesc item) {
  // Narrower than CheckIndex: records are refused, as an item put by position would have no
  // keyword of its own.
  if (list.type != kTypeAEList) return kAEWrongDataTypeErr;
  // With two items, 0 and 3 append, 2 replaces the second, and 4 falls through to the index error.
  if (index == 0 || index == AECountItems(list) + 1) {
    list.items.push_back({.desc = std::move(item)});
    return kNoErr;
  }
  if (const OSErr error = CheckIndex(list, index)) return error;
  list.items[index - 1].desc = std::move(item);
  return kNoErr;
}

OSErr AEGetNthDesc(const AEDesc& list, int32_t index, DescType type, AEDesc& result) {
  if (const OSErr error = CheckIndex(list, index)) return error;
  return AECoerceDesc(list.items[index - 1].desc, type, result);
}

OSErr AEDeleteItem(AEDesc& list, int32_t index) {
  if (const OSErr error = CheckIndex(list, index)) return error;
  // Later items move down by one, so a loop that deletes several should run from the last index to
  // the first.
  list.items.erase(list.items.begin() + (index - 1));
  return kNoErr;
}

OSErr AEPutParamDesc(AEDesc& record, AEKeyword key, AEDesc value) {
  if (!IsRecord(record)) return kAEWrongDataTypeErr;
  return PutKey(record.items, key, std::move(value));
}

OSErr AEGetParamDesc(const AEDesc& record, AEKeyword key, DescType type, AEDesc& result) {
  if (!IsRecord(record)) return kAEWrongDataTypeErr;
  return GetKey(record.items, key, type, result);
}

OSErr AEDeleteParam(AEDesc& record, AEKeyword key) {
  if (!IsRecord(record)) return kAEWrongDataTypeErr;
  const auto found = FindKey(record.items, key);
  if (found == record.items.end()) return kAEDescNotFoundErr;
  record.items.erase(found);
  return kNoErr;
}

OSErr AEPutAttributeDesc(AEDesc& event, AEKeyword key, AEDesc value) {
  // Attributes have their own vector, so an attribute and a parameter may share a keyword without
  // replacing each other.
  if (event.type != kTypeAppleEvent) return kAEWrongDataTypeErr;
  return PutKey(event.attributes, key, std::move(value));
}

OSErr AEGetAttributeDesc(const AEDesc& event, AEKeyword key, DescType type, AEDesc& result) {
  if (event.type != kTypeAppleEvent) return kAEWrongDataTypeErr;
  return GetKey(event.attributes, key, type, result);
}

}  // namespace platform
