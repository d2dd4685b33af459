#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <vector>

#include "foundation/containers/SCLTypedArray.h"
#include "foundation/object/SCLObject.h"

template <typename T>
class SCLListItems;

// An ordered list of objects, which it does not own. Null may be an item. An index out of range is
// no error: getters answer null, setters do nothing and insertion clamps. A new list is usable
// without Init.
//
// The typed accessors check each item's kind, so a caller never casts:
//
//   for (SCLView* view : list.Items<SCLView>()) view->Draw();
//
// A member that holds one kind of item is best an SCLListOf. Pointers to things that are not
// SCLObjects go into an SCLTypedArray.
class SCLList : public SCLObject {
  SCL_CLASS(SCLList, SCLObject);

 public:
  // Negative when the first comes before the second, 0 when they match, and else positive.
  using CompareFunction = std::function<int(SCLObject* first, SCLObject* second)>;

  SCLList() = default;

  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;

  // The items are read as links. SCLObjStream::ClaimItems makes them the reader's own.
  void Read(SCLObjStream& stream) override;

  int32_t GetCount() const { return items_.GetCount(); }
  int32_t GetCapacity() const { return items_.GetCapacity(); }
  bool IsEmpty() const { return items_.IsEmpty(); }

  // Null also for an item of another kind.
  template <typename T = SCLObject>
  T* GetItem(int32_t index) const {
    return items_.HasIndex(index) ? SCLCast<T>(items_[index]) : nullptr;
  }

  // The items that are a T, for a range-for loop. The loop goes by index and sees the list as it is
  // at each step, so changing the list meanwhile is safe, though a removal makes it miss an item.
  template <typename T = SCLObject>
  SCLListItems<T> Items() const {
    return SCLListItems<T>(*this);
  }

  // The items that are a T now, for a loop that goes backwards or removes items.
  template <typename T = SCLObject>
  std::vector<T*> Snapshot() const {
    std::vector<T*> items;
    items.reserve(GetCount());
    for (T* item : Items<T>()) items.push_back(item);
    return items;
  }

  // The first index that holds the item, or kSCLNotFound.
  int32_t IndexOf(const SCLObject* item) const;
  bool HasItem(const SCLObject* item) const { return IndexOf(item) != kSCLNotFound; }

  // These answer the item.
  SCLObject* Add(SCLObject* item) { return *items_.Append(item); }
  SCLObject* Insert(SCLObject* item, int32_t index) { return *items_.InsertAt(index, item); }

  void SetAt(SCLObject* item, int32_t index);

  // These answer the item that they took out, or null.
  SCLObject* RemoveAt(int32_t index);
  SCLObject* Remove(const SCLObject* item) { return RemoveAt(IndexOf(item)); }

  // Asks about each item once, first to last. The predicate must not use the list.
  template <typename Predicate>
  void RemoveIf(Predicate is_unwanted) {
    items_.RemoveIf(is_unwanted);
  }

  void RemoveAll() { items_.RemoveAll(); }

  // Deletes the items, first to last. Their places stay, and hold null. An item's deletion may
  // remove it or others from the list.
  void DeleteItems();

  // Gives the other list these items in place of its own.
  void CopyTo(SCLList& other) const;

  // Items that match keep their order.
  void Sort(const CompareFunction& compare);

  // For a list in ascending order; `compare` gets the key first. BinarySearch answers a matching
  // item's index or kSCLNotFound, and FindInsertIndex that index or where the key belongs.
  int32_t BinarySearch(SCLObject* key, const CompareFunction& compare) const;
  int32_t FindInsertIndex(SCLObject* key, const CompareFunction& compare) const;
  void InsertSorted(SCLObject* item, const CompareFunction& compare);

 private:
  SCLTypedArray<SCLObject*> items_;
};

// The items of a list that are a T. Null items and those of other kinds are passed over.
template <typename T>
class SCLListItems {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = ptrdiff_t;
    using value_type = T*;
    using pointer = void;
    using reference = T*;

    // The end of every list.
    Iterator() = default;
    explicit Iterator(const SCLList& list) : list_(&list) { ++*this; }

    T* operator*() const { return item_; }

    Iterator& operator++() {
      item_ = nullptr;
      while (!item_ && next_ < list_->GetCount()) item_ = list_->GetItem<T>(next_++);
      if (!item_) next_ = 0;
      return *this;
    }

    Iterator operator++(int) {
      const Iterator before = *this;
      ++*this;
      return before;
    }

    bool operator==(const Iterator& other) const { return next_ == other.next_; }

   private:
    const SCLList* list_ = nullptr;
    T* item_ = nullptr;
    int32_t next_ = 0;  // 0 at the end
  };

  explicit SCLListItems(const SCLList& list) : list_(&list) {}

  Iterator begin() const { return Iterator(*list_); }
  Iterator end() const { return {}; }

 private:
  const SCLList* list_ = nullptr;
};

// A list of one kind of item, to be held by value. T may be incomplete where the member is
// declared. It is written as any SCLList is, and read with SCLObjStream::ReadList or ReadOwnedList.
//
//   SCLListOf<SCLView> subviews_;
//   for (SCLView* view : subviews_) view->Draw();
template <typename T>
class SCLListOf : public SCLList {
 public:
  auto begin() const { return Items<T>().begin(); }
  auto end() const { return Items<T>().end(); }
  std::vector<T*> Snapshot() const { return SCLList::Snapshot<T>(); }

  T* GetItem(int32_t index) const { return SCLList::GetItem<T>(index); }
  T* GetFirst() const { return GetItem(0); }
  T* GetLast() const { return GetItem(GetCount() - 1); }

  T* Add(T* item) { return Insert(item, GetCount()); }
  T* Insert(T* item, int32_t index) { return static_cast<T*>(SCLList::Insert(item, index)); }
  void SetAt(T* item, int32_t index) { SCLList::SetAt(item, index); }

  T* RemoveAt(int32_t index) { return SCLCast<T>(SCLList::RemoveAt(index)); }
  T* Remove(const T* item) { return static_cast<T*>(SCLList::Remove(item)); }

  // `compare` takes two T*, and answers as a CompareFunction does.
  template <typename Compare>
  void Sort(Compare compare) {
    SCLList::Sort(Untyped(compare));
  }

  template <typename Compare>
  void InsertSorted(T* item, Compare compare) {
    SCLList::InsertSorted(item, Untyped(compare));
  }

 private:
  template <typename Compare>
  static CompareFunction Untyped(Compare& compare) {
    return [&compare](SCLObject* a, SCLObject* b) { return compare(SCLCast<T>(a), SCLCast<T>(b)); };
  }
};
