#pragma once

#include <cstdint>
#include <memory>

#include "foundation/containers/SCLList.h"

class SCLComparator;

// What a sorted list without a comparator sends to its items, with itself as the sender. As a query
// it asks whether the item takes part in ordering. As a command, the item compares itself with the
// list's GetCompareKey and answers through SetCompareResult.
inline constexpr OSType kCommandCompare = FourCC("MCMP");

// A list that keeps its items in order, by its comparator or else by asking the items. Items are
// never null. A new item goes before the first matching one that the search meets.
class SCLSortedList : public SCLList {
  SCL_CLASS(SCLSortedList, SCLList);

 public:
  SCLSortedList();

  void Init() override;
  void InitWithComparator(std::unique_ptr<SCLComparator> comparator);
  void InitWithComparatorAndKey(std::unique_ptr<SCLComparator> comparator, uint16_t sort_key);
  void InitWithSortKey(uint16_t sort_key);
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Answers the item. One that takes no part in ordering goes last.
  SCLObject* AddSorted(SCLObject* item);

  // Adds nothing and answers false when a matching item is there already.
  bool AddSortedUnique(SCLObject* item);

  // The index of an item that matches the key, or else where the key belongs.
  SCLSearchResult FindIndex(SCLObject* key);

  // An item that matches the key, or null.
  template <typename T = SCLObject>
  T* Find(SCLObject* key) {
    const SCLSearchResult result = FindIndex(key);
    return result.found ? GetItem<T>(result.index) : nullptr;
  }

  bool Contains(SCLObject* key) { return FindIndex(key).found; }

  // Moves an item whose sort value has changed, and answers it; null when it is not in the list.
  SCLObject* Reinsert(SCLObject* item);

  // Adds every item anew, in the present order.
  void Resort();

  // None of these moves an item: call Resort afterwards.
  void SetComparator(std::unique_ptr<SCLComparator> comparator);
  void SetDescending(bool descending) { descending_ = descending; }
  void ToggleDescending() { descending_ = !descending_; }

  SCLComparator* GetComparator() const { return comparator_.get(); }
  bool IsDescending() const { return descending_; }
  uint16_t GetSortKey() const { return sort_key_; }

  // For an item that is answering kCommandCompare. The result is negative when the item comes
  // before the key.
  SCLObject* GetCompareKey() const { return compare_key_; }
  void SetCompareResult(int32_t result) { compare_result_ = result; }

  // Has the item compare itself with the key. One that gives no result matches.
  int32_t CompareByMessage(SCLObject* item, SCLObject* key);

 private:
  void ResetOrder();
  SCLSearchResult FindPlace(SCLObject* item);
  // These search the first `count` items that `item_at` gives.
  template <typename ItemAt>
  SCLSearchResult FindPlaceAmong(SCLObject* item, int32_t count, ItemAt item_at);
  template <typename ItemAt>
  SCLSearchResult Search(SCLObject* key, int32_t count, ItemAt item_at);

  std::unique_ptr<SCLComparator> comparator_;
  uint16_t sort_key_ = 0;
  bool descending_ = false;
  SCLObject* compare_key_ = nullptr;
  int32_t compare_result_ = 0;
};
