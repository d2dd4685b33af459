/*
 * Keeps resizable byte blocks on the C heap, each behind a small record whose address is the
 * handle and stays put when the bytes move. NewHandle makes the record, SetHandleSize grows its
 * bytes through Reallocate, and DisposeHandle frees the bytes and then the record. Nothing here
 * locks, so threads that share a handle must take turns.
 */
#include "platform/system/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {
namespace {

// A handle is the address of `bytes`, and so of its block.
struct Block {
  // Must stay the first field, since BlockOf casts the address of this pointer to the Block.
  char* bytes = nullptr;
  size_t size = 0;
  size_t capacity = 0;
};

Block& BlockOf(Handle handle) { return *reinterpret_cast<Block*>(handle); }

bool Reallocate(Block& block, size_t capacity) {
  // Even an empty handle has an address.
  void* bytes = std::realloc(block.bytes, std::max<size_t>(capacity, 1));
  if (!bytes) return false;
  block.bytes = static_cast<char*>(bytes);
  block.capacity = capacity;
  return true;
}

}  // namespace

Handle NewHandle(size_t size) {
  if (size > kMaxHandleSize) return nullptr;
  std::unique_ptr<Block> block(new (std::nothrow) Block);
  if (!block || !Reallocate(*block, size)) return nullptr;
  std::memset(block->bytes, 0, size);
  block->size = size;
  return reinterpret_cast<Handle>(block.release());
}

Handle PtrToHand(const void* bytes, size_t size) {
  const Handle handle = NewHandle(size);
  if (handle && size > 0) std::memcpy(*handle, bytes, size);
  return handle;
}

Handle HandToHand(Handle handle) {
  return handle ? PtrToHand(*handle, GetHandleSize(handle)) : nullptr;
}

void DisposeHandle(Handle handle) {
  if (!handle) return;
  std::free(*handle);
  delete &BlockOf(handle);
}

size_t GetHandleSize(Handle handle) { return handle ? BlockOf(handle).size : 0; }

OSErr SetHandleSize(Handle handle, size_t size) {
  if (!handle) return kParamErr;
  if (size > kMaxHandleSize) return kMemFullErr;
  Block& block = BlockOf(handle);
  if (size > block.capacity) {
    // A capacity of 100 becomes 200 for a size of 120, but 500 for a size of 500. When the roomy
    // block cannot be had, the exact size is tried.
    const size_t roomy = std::clamp(block.capacity * 2, size, kMaxHandleSize);
    if (!Reallocate(block, roomy) && !Reallocate(block, size)) return kMemFullErr;
  }
  // Shrinking leaves old bytes within the capacity, so growing again must clear them.
  if (size > block.size) std::memset(block.bytes + block.size, 0, size - block.size);
  block.size = size;
  return kNoErr;
}

std::span<uint8_t> GetHandleBytes(Handle handle) {
  if (!handle) return {};
  return {reinterpret_cast<uint8_t*>(*handle), GetHandleSize(handle)};
}

}  // namespace platform
