#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "foundation/system/SCLByteOrder.h"
#include "foundation/system/SCLMemory.h"

class SCLArrayObject;
class SCLObjStream;

// What an SCLArray can hold.
template <typename T>
concept SCLArrayElement = std::is_trivially_copyable_v<T> && alignof(T) <= alignof(max_align_t);

// A growable array of plain records, whose size is set at run time. Unlike an SCLTypedArray it can
// be stored in an object stream.
//
// Elements go in and out by value. A type whose size is not the element size, like an index out of
// range, gets nothing and changes nothing; so an array from a stream cannot be misread.
//
//   SCLArray types(sizeof(OSType));
//   types.Add(FourCC("TEXT"));
//   for (OSType type : types.Items<OSType>()) Offer(type);
class SCLArray : public SCLBase {
 public:
  explicit SCLArray(uint32_t element_size = 0);
  ~SCLArray() override;
  SCLArray(const SCLArray&) = delete;
  SCLArray& operator=(const SCLArray&) = delete;

  // Empties the array and sets the element size.
  void Init(uint32_t element_size);

  int32_t GetCount() const { return count_; }
  uint32_t GetElementSize() const { return element_size_; }

  // New elements are zero-filled. A negative count empties the array.
  void SetCount(int32_t count);

  // The bytes of all elements, and the elements themselves. Both last until the count changes.
  std::span<std::byte> GetData() { return data_; }
  std::span<const std::byte> GetData() const { return data_; }

  template <SCLArrayElement T>
  std::span<T> Items() {
    return {reinterpret_cast<T*>(data_.data()), CountOfSize(sizeof(T))};
  }

  template <SCLArrayElement T>
  std::span<const T> Items() const {
    return {reinterpret_cast<const T*>(data_.data()), CountOfSize(sizeof(T))};
  }

  template <SCLArrayElement T>
  std::optional<T> GetAt(int32_t index) const {
    if (!Holds(index, sizeof(T))) return std::nullopt;
    return Items<T>()[index];
  }

  template <SCLArrayElement T>
  void SetAt(int32_t index, const T& element) {
    if (Holds(index, sizeof(T))) Items<T>()[index] = element;
  }

  template <SCLArrayElement T>
  void Add(T element) {
    Insert(count_, element);
  }

  // The index is clamped to 0..count.
  template <SCLArrayElement T>
  void Insert(int32_t index, T element) {
    if (sizeof(T) == element_size_) SetAt(Insert(index), element);
  }

  // Inserts a zero-filled element, and answers its index.
  int32_t Insert(int32_t index);

  void RemoveAt(int32_t index);
  void RemoveAll() { SetCount(0); }

 private:
  friend void SCLWriteArray(SCLArray* array, SCLObjStream& stream, SCLSwapFunction swap);

  ptrdiff_t OffsetOf(int32_t index) const { return ptrdiff_t{index} * element_size_; }
  size_t CountOfSize(size_t size) const { return size == element_size_ ? count_ : 0; }
  bool Holds(int32_t index, size_t size) const {
    return index >= 0 && static_cast<size_t>(index) < CountOfSize(size);
  }

  std::vector<std::byte> data_;
  int32_t count_ = 0;
  uint32_t element_size_ = 0;
  std::unique_ptr<SCLArrayObject> wrapper_;  // the array's identity in streams, once written
};

// Writes an array, or null, as one object entry. `swap` turns an element to and from the stream's
// byte order, and is null for elements that are only bytes.
void SCLWriteArray(SCLArray* array, SCLObjStream& stream, SCLSwapFunction swap);

// Null when null was written, or something other than an array. An array that was written twice
// gives each of its readers a copy.
std::unique_ptr<SCLArray> SCLReadArray(SCLObjStream& stream, SCLSwapFunction swap);
