// The class library's allocation functions, and its emergency reserve.
#pragma once

#include <cstddef>
#include <cstdint>

// These answer null when memory is exhausted. A block of size 0 is a block like any other.
void* SCLMemAlloc(size_t size);
void* SCLMemRealloc(void* memory, size_t size);
void SCLMemFree(void* memory);

// The same for callers that cannot go on without the block: these throw std::bad_alloc.
void* SCLMemAllocOrThrow(size_t size);
void* SCLMemReallocOrThrow(void* memory, size_t size);

// Copies bytes; the ranges may overlap. Mind that the source comes first.
void SCLMemCopy(const void* source, void* destination, size_t size);

// The same with the destination first, which it answers.
void* SCLMemMove(void* destination, const void* source, size_t size);

// The reserve is a block held back so that giving it up lets the program survive a shortage.
// Setting it gives up the old block and allocates one of the new size.
void SCLSetMemoryReserve(int32_t size);
int32_t SCLGetMemoryReserveSize();
bool SCLHasMemoryReserve();

// Gives up the block and keeps the size. Answers whether there was a block.
bool SCLReleaseMemoryReserve();

// A base that allocates its objects through the library's functions.
class SCLMemory {
 public:
  static void* operator new(size_t size) { return SCLMemAllocOrThrow(size); }
  static void operator delete(void* memory) { SCLMemFree(memory); }
};

// The root of the polymorphic classes that are not SCLObjects.
class SCLBase : public SCLMemory {
 public:
  virtual ~SCLBase() = default;
};
