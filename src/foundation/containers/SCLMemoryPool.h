#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/system/SCLMemory.h"

// Hands out elements of one size from larger blocks. The pool is made with new, counts its users,
// and deletes itself, with every block, when the last of them releases it.
class SCLMemoryPool : public SCLMemory {
 public:
  // The maker is the first user.
  SCLMemoryPool(size_t element_size, size_t elements_per_block);
  SCLMemoryPool(const SCLMemoryPool&) = delete;
  SCLMemoryPool& operator=(const SCLMemoryPool&) = delete;

  // An element aligned for any type, with undefined contents. The one freed last is used first.
  void* Alloc();
  void Free(void* element);

  // These answer the number of users. At 0 the pool is gone.
  int32_t AddRef() { return ++use_count_; }
  int32_t Release();

  size_t GetBlockCount() const { return blocks_.size(); }

 private:
  struct FreeSlot {
    FreeSlot* next = nullptr;
  };

  ~SCLMemoryPool();

  void AddBlock();

  size_t slot_size_ = 0;
  size_t slots_per_block_ = 0;
  std::vector<void*> blocks_;
  FreeSlot* free_slots_ = nullptr;
  int32_t use_count_ = 1;
};
