#include "foundation/system/SCLMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/system/Global.h"
#include "platform/system/Memory.h"

namespace {

struct MemoryReserve {
  int32_t size = 800000;
  platform::UniqueHandle block;
};

MemoryReserve& Reserve() { return platform::Global<MemoryReserve>(); }

}  // namespace

void* SCLMemAlloc(size_t size) { return SCLMemRealloc(nullptr, size); }

// For a size of 0 the C library would free the block and answer null.
void* SCLMemRealloc(void* memory, size_t size) {
  return std::realloc(memory, std::max<size_t>(size, 1));
}

void SCLMemFree(void* memory) { std::free(memory); }

void* SCLMemAllocOrThrow(size_t size) { return SCLMemReallocOrThrow(nullptr, size); }

void* SCLMemReallocOrThrow(void* memory, size_t size) {
  void* block = SCLMemRealloc(memory, size);
  if (!block) throw std::bad_alloc();
  return block;
}

void SCLMemCopy(const void* source, void* destination, size_t size) {
  if (size > 0) std::memmove(destination, source, size);
}

void* SCLMemMove(void* destination, const void* source, size_t size) {
  SCLMemCopy(source, destination, size);
  return destination;
}

void SCLSetMemoryReserve(int32_t size) {
  SCLReleaseMemoryReserve();
  Reserve().size = std::max(size, 0);
  Reserve().block.reset(platform::NewHandle(Reserve().size));
}

int32_t SCLGetMemoryReserveSize() { return Reserve().size; }

bool SCLHasMemoryReserve() { return Reserve().block != nullptr; }

bool SCLReleaseMemoryReserve() {
  const bool had_block = SCLHasMemoryReserve();
  Reserve().block.reset();
  return had_block;
}
