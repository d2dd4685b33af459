/*
 * Keeps a list in order by finding each item's place with a binary search before inserting it.
 * AddSorted and AddSortedUnique go through FindPlace, which first settles whether the item can be
 * ordered at all, while FindIndex searches straight away. A comparison goes to the comparator, or
 * else as a message to the item, which answers through two fields of the list. The searches rely
 * on the present order, so after a change of comparator or direction Resort has to run before they
 * can be trusted to find anything.
 */
#include "foundation/containers/SCLSortedList.h"

#include <deque>
#include <utility>
#include <vector>

#include "foundation/containers/SCLComparator.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"

namespace {

// The record's versions, by the field that each added.
constexpr int32_t kVersionWithSortKey = 1;
constexpr int32_t kVersionWithDirection = 2;
constexpr int32_t kVersionWithComparator = 3;
constexpr int32_t kRecordVersion = kVersionWithComparator;

}  // namespace

SCL_DEFINE_CLASS(SCLSortedList);

// Defined here, where SCLComparator is a complete type, because a constructor may have to destroy
// the unique_ptr member.
SCLSortedList::SCLSortedList() = default;

void SCLSortedList::Init() {
  Inherited::Init();
  ResetOrder();
}

void SCLSortedList::InitWithComparator(std::unique_ptr<SCLComparator> comparator) {
  InitWithComparatorAndKey(std::move(comparator), 0);
}

void SCLSortedList::InitWithComparatorAndKey(std::unique_ptr<SCLComparator> comparator,
                                             uint16_t sort_key) {
  // Init comes first because it resets the order, and would drop a comparator that was set before
  // it.
  Init();
  comparator_ = std::move(comparator);
  sort_key_ = sort_key;
}

void SCLSortedList::InitWithSortKey(uint16_t sort_key) {
  InitWithComparatorAndKey(nullptr, sort_key);
}

void SCLSortedList::Finalize() {
  ResetOrder();
  Inherited::Finalize();
}

void SCLSortedList::ResetOrder() {
  comparator_.reset();
  sort_key_ = 0;
  descending_ = false;
  compare_key_ = nullptr;
  compare_result_ = 0;
}

void SCLSortedList::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kRecordVersion);
  stream.WriteObject(comparator_.get());
  stream.WriteBool(descending_);
  // The key keeps its 16 bits through the signed type: 40000 is written as -25536, and the cast in
  // Read makes it 40000 again.
  stream.WriteShort(static_cast<int16_t>(sort_key_));
}

void SCLSortedList::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // Only damaged data holds null items.
  if (HasItem(nullptr)) {
    stream.MarkDamaged();
    RemoveIf([](SCLObject* item) { return !item; });
  }
  // Fields that an older record lacks keep these defaults, and so do all of them when the version
  // is too new to read.
  ResetOrder();
  const int32_t version = stream.ReadLong();
  if (version > kRecordVersion) return;
  // Newer fields stand in front of older ones, in the order of Write. A version 1 record holds
  // just the sort key, and version 2 puts the direction before it.
  if (version >= kVersionWithComparator) comparator_ = stream.ReadOwnedObject<SCLComparator>();
  if (version >= kVersionWithDirection) descending_ = stream.ReadBool();
  if (version >= kVersionWithSortKey) sort_key_ = static_cast<uint16_t>(stream.ReadShort());
}

SCLObject* SCLSortedList::AddSorted(SCLObject* item) { return Insert(item, FindPlace(item).index); }

bool SCLSortedList::AddSortedUnique(SCLObject* item) {
  const SCLSearchResult place = FindPlace(item);
  if (!place.found) Insert(item, place.index);
  return !place.found;
}

SCLSearchResult SCLSortedList::FindPlace(SCLObject* item) {
  return FindPlaceAmong(item, GetCount(), [this](int32_t index) { return GetItem(index); });
}

template <typename ItemAt>
SCLSearchResult SCLSortedList::FindPlaceAmong(SCLObject* item, int32_t count, ItemAt item_at) {
  // With a comparator the item is not asked. In an empty list nothing is asked either, and the
  // place is 0.
  const bool is_ordered =
      count > 0 && (comparator_ || SendControlMessage(this, item, kCommandCompare));
  return is_ordered ? Search(item, count, item_at) : SCLSearchResult{.index = count};
}

SCLSearchResult SCLSortedList::FindIndex(SCLObject* key) {
  return Search(key, GetCount(), [this](int32_t index) { return GetItem(index); });
}

template <typename ItemAt>
SCLSearchResult SCLSortedList::Search(SCLObject* key, int32_t count, ItemAt item_at) {
  return SCLBinarySearch(count, [&](int32_t index) {
    SCLObject* item = item_at(index);
    // The 64-bit type lets the lowest 32-bit result be negated without overflow. If item 5 answers
    // -1 against key 7, ascending order turns that into 1 and the search goes on above the item;
    // descending order keeps -1 and goes below.
    const int64_t item_order =
        comparator_ ? comparator_->Compare(item, key, sort_key_) : CompareByMessage(item, key);
    // The search wants the key's order against the item.
    return descending_ ? item_order : -item_order;
  });
}

int32_t SCLSortedList::CompareByMessage(SCLObject* item, SCLObject* key) {
  // Both fields are shared by all comparisons of this list, so an item must read the key and
  // answer before another comparison starts.
  compare_key_ = key;
  compare_result_ = 0;
  SendControlMessageNoFlag(this, item, kCommandCompare);
  return compare_result_;
}

SCLObject* SCLSortedList::Reinsert(SCLObject* item) {
  // The item leaves first, so that the search does not meet it at its outdated place.
  return Remove(item) ? AddSorted(item) : nullptr;
}

void SCLSortedList::Resort() {
  // The very searches of adding each item anew, made in a deque, which adds at either end at once:
  // so keeping the order and reversing it cost no moves.
  std::deque<SCLObject*> sorted;
  const auto item_at = [&sorted](int32_t index) { return sorted[index]; };
  const std::vector<SCLObject*> items = Snapshot();
  // The list itself stays empty during the searches, which is why they take their count and items
  // from the deque. Matching items can change places: three equal ones added as a, b, c end up as
  // c, b, a.
  RemoveAll();
  for (SCLObject* item : items) {
    const auto count = static_cast<int32_t>(sorted.size());
    sorted.insert(sorted.begin() + FindPlaceAmong(item, count, item_at).index, item);
  }
  for (SCLObject* item : sorted) Add(item);
}

void SCLSortedList::SetComparator(std::unique_ptr<SCLComparator> comparator) {
  comparator_ = std::move(comparator);
}
