#include "foundation/containers/SCLMemoryPool.h"

#include <algorithm>
#include <new>

namespace {

// A free slot holds the link to the next, so even an empty element takes one unit.
size_t SlotSizeFor(size_t element_size) {
  constexpr size_t kUnit = alignof(max_align_t);
  return (std::max<size_t>(element_size, 1) + kUnit - 1) / kUnit * kUnit;
}

}  // namespace

SCLMemoryPool::SCLMemoryPool(size_t element_size, size_t elements_per_block)
    : slot_size_(SlotSizeFor(element_size)),
      slots_per_block_(std::max<size_t>(elements_per_block, 1)) {}

SCLMemoryPool::~SCLMemoryPool() {
  for (void* block : blocks_) SCLMemFree(block);
}

void* SCLMemoryPool::Alloc() {
  if (!free_slots_) AddBlock();
  FreeSlot* slot = free_slots_;
  free_slots_ = slot->next;
  return slot;
}

void SCLMemoryPool::Free(void* element) {
  if (element) free_slots_ = new (element) FreeSlot{free_slots_};
}

int32_t SCLMemoryPool::Release() {
  const int32_t use_count = --use_count_;
  if (use_count == 0) delete this;
  return use_count;
}

void SCLMemoryPool::AddBlock() {
  auto* block = static_cast<std::byte*>(SCLMemAllocOrThrow(slot_size_ * slots_per_block_));
  blocks_.push_back(block);
  for (size_t i = slots_per_block_; i > 0; --i) Free(block + (i - 1) * slot_size_);
}
