/*
 * Checks handle resizing, where the contents must survive although the block behind a handle may
 * move.
 */
#include <gmock/gmock.h>

#include "platform/system/Memory.h"

namespace platform {
namespace {

TEST(MemoryTest, ResizingKeepsTheBytesAndZeroesNewOnes) {
  const UniqueHandle handle(PtrToHand("abcd", 4));
  const UniqueHandle copy(HandToHand(handle.get()));
  ASSERT_EQ(SetHandleSize(handle.get(), 2), kNoErr);
  ASSERT_EQ(SetHandleSize(handle.get(), 5), kNoErr);
  EXPECT_EQ(SetHandleSize(handle.get(), kMaxHandleSize + 1), kMemFullErr);

  // Shrinking dropped 'c' and 'd', so growing back must show zeros in their place, and the refused
  // oversize request must leave the 5 bytes alone.
  EXPECT_EQ(std::string_view(*handle, GetHandleSize(handle.get())),
            std::string_view("ab\0\0\0", 5));
  EXPECT_EQ(std::string_view(*copy, GetHandleSize(copy.get())), "abcd");
}

TEST(MemoryTest, AnEmptyHandleGrowsByteByByteWithFewMoves) {
  const UniqueHandle handle(NewHandle(0));
  ASSERT_NE(*handle, nullptr);
  int moves = 0;
  for (size_t size = 1; size <= 100'000; ++size) {
    const auto before = reinterpret_cast<uintptr_t>(*handle);
    ASSERT_EQ(SetHandleSize(handle.get(), size), kNoErr);
    moves += reinterpret_cast<uintptr_t>(*handle) != before;
  }
  // Doubling from 1 byte reaches 131,072 after 17 moves, so 18 leaves room for one more.
  EXPECT_LE(moves, 18);
}

}  // namespace
}  // namespace platform
