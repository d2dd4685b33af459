/*
 * Fills one block of a pool of fixed-size elements, then checks alignment, overlap, reuse and the
 * reference count that ends the pool's life.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "foundation/containers/SCLMemoryPool.h"

namespace {

TEST(SCLMemoryPoolTest, FreedElementsAreReusedBeforeABlockIsAdded) {
  // 21 is no multiple of the alignment, so the pool has to pad the elements; the fill patterns
  // would show any overlap.
  constexpr size_t kElementSize = 21;
  auto* pool = new SCLMemoryPool(kElementSize, 20);
  std::vector<char*> elements;
  for (int i = 0; i < 20; ++i) {
    elements.push_back(static_cast<char*>(pool->Alloc()));
    std::memset(elements.back(), i, kElementSize);
  }
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(elements[i]) % alignof(max_align_t), 0u);
    EXPECT_EQ(std::string(elements[i], kElementSize), std::string(kElementSize, i));
  }

  pool->Free(elements[3]);
  pool->Free(elements[8]);
  // The element freed last is handed out first. Only the 21st element in use at once needs a
  // second block.
  EXPECT_EQ(pool->Alloc(), elements[8]);
  EXPECT_EQ(pool->Alloc(), elements[3]);
  EXPECT_EQ(pool->GetBlockCount(), 1u);
  pool->Alloc();
  EXPECT_EQ(pool->GetBlockCount(), 2u);

  pool->AddRef();
  EXPECT_EQ(pool->Release(), 1);
  EXPECT_EQ(pool->Release(), 0);
}

}  // namespace
