#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "foundation/system/SCLMemory.h"

// The index that a search answers when it finds nothing.
inline constexpr int32_t kSCLNotFound = -1;

// Where a binary search ended: at a match, or else at the place where the key belongs.
struct SCLSearchResult {
  int32_t index = 0;
  bool found = false;
};

// Searches the indexes below `count`. `order(index)` is negative when the key comes before the
// element at that index, 0 when they match and positive when it comes after.
template <typename Order>
SCLSearchResult SCLBinarySearch(int32_t count, Order order) {
  int32_t low = 0;
  int32_t high = count - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const auto result = order(middle);
    if (result == 0) return {middle, true};
    if (result < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return {low, false};
}

// A growable array of plain values: pointers and small records. It gives memory back as it
// shrinks. Any change of the count may move the elements.
template <typename T>
class SCLTypedArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  SCLTypedArray() = default;
  ~SCLTypedArray() { SCLMemFree(elements_); }
  SCLTypedArray(const SCLTypedArray&) = delete;
  SCLTypedArray& operator=(const SCLTypedArray&) = delete;

  // Empties the array and leaves room for one element. A new array is usable without it.
  void Init() {
    count_ = 0;
    SetCapacity(1);
  }

  // Empties the array and gives back all its memory.
  void Reset() {
    SCLMemFree(std::exchange(elements_, nullptr));
    count_ = capacity_ = 0;
  }

  // Takes the other array's elements in place of its own.
  void Assign(const SCLTypedArray& other) {
    if (&other == this) return;
    SetCount(other.count_);
    std::copy(other.begin(), other.end(), begin());
  }

  int32_t GetCount() const { return count_; }
  int32_t GetCapacity() const { return capacity_; }
  bool IsEmpty() const { return count_ == 0; }
  bool HasIndex(int32_t index) const { return index >= 0 && index < count_; }

  // The index must be in range.
  T& operator[](int32_t index) { return elements_[index]; }
  const T& operator[](int32_t index) const { return elements_[index]; }

  T* begin() { return elements_; }
  T* end() { return elements_ + count_; }
  const T* begin() const { return elements_; }
  const T* end() const { return elements_ + count_; }

  // These answer the new element. The index is clamped to 0..count.
  T* Append(T value = {}) { return InsertAt(count_, value); }
  T* InsertAt(int32_t index, T value = {}) {
    index = std::clamp(index, 0, count_);
    SetCount(count_ + 1);
    std::copy_backward(begin() + index, end() - 1, end());
    elements_[index] = value;
    return elements_ + index;
  }

  // An index out of range is ignored.
  void RemoveAt(int32_t index) {
    if (!HasIndex(index)) return;
    std::copy(begin() + index + 1, end(), begin() + index);
    SetCount(count_ - 1);
  }

  // Removes the first equal element.
  void Remove(const T& value) { RemoveAt(IndexOf(value)); }

  // Asks about each element once, first to last.
  template <typename Predicate>
  void RemoveIf(Predicate is_unwanted) {
    int32_t kept = 0;
    for (const T& element : *this) {
      if (!is_unwanted(element)) elements_[kept++] = element;
    }
    if (kept < count_) SetCount(kept);
  }

  void RemoveAll() { SetCount(0); }

  int32_t IndexOf(const T& value) const {
    const T* found = std::find(begin(), end(), value);
    return found == end() ? kSCLNotFound : static_cast<int32_t>(found - begin());
  }

  // For an array in ascending order. `compare(key, element)` is negative, 0 or positive.
  template <typename Key, typename Compare>
  int32_t FindInsertIndex(const Key& key, Compare compare) const {
    return SCLBinarySearch(count_, [&](int32_t i) { return compare(key, elements_[i]); }).index;
  }

  template <typename Compare>
  T* InsertSorted(T value, Compare compare) {
    return InsertAt(FindInsertIndex(value, compare), value);
  }

 private:
  void SetCount(int32_t count) {
    AdjustCapacity(count);
    count_ = count;
  }

  // Growing and shrinking by a factor keeps appending and removing amortised constant.
  void AdjustCapacity(int32_t count) {
    const int64_t twice = int64_t{2} * count;
    if (count > capacity_) {
      SetCapacity(static_cast<int32_t>(std::min<int64_t>(twice, INT32_MAX)));
    } else if (capacity_ > twice) {
      SetCapacity(capacity_ / 2);
    }
  }

  void SetCapacity(int32_t capacity) {
    elements_ = static_cast<T*>(SCLMemReallocOrThrow(elements_, sizeof(T) * capacity));
    capacity_ = capacity;
  }

  T* elements_ = nullptr;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
};
