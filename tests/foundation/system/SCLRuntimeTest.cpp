/*
 * Tests low-level helpers for memory, byte order and threads through their visible results on
 * small data.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>

#include "foundation/system/SCLByteOrder.h"
#include "foundation/system/SCLMemory.h"
#include "foundation/system/SCLThreads.h"

namespace {

using namespace std::chrono_literals;

TEST(SCLMemoryTest, CopyingTakesTheSourceFirstAndAllowsOverlap) {
  char text[] = "abcdef";
  // Four bytes move up by one; copying them front to back, one at a time, would smear the first
  // and give "aaaaaf".
  SCLMemCopy(text, text + 1, 4);
  EXPECT_STREQ(text, "aabcdf");
}

TEST(SCLMemoryTest, TheReserveIsGivenUpOnceAndRemembersItsSize) {
  SCLSetMemoryReserve(1024);
  EXPECT_TRUE(SCLReleaseMemoryReserve());
  EXPECT_FALSE(SCLReleaseMemoryReserve());
  EXPECT_EQ(SCLGetMemoryReserveSize(), 1024);
}

TEST(SCLByteOrderTest, OnlyTheLeadingFieldsOfWholeElementsAreSwapped) {
  const auto swapped = [](std::string bytes, size_t element_size, SCLSwapFunction swap) {
    SCLSwapElements(std::as_writable_bytes(std::span(bytes)), element_size, swap);
    return bytes;
  };
  // Ten of the twelve bytes belong to the swapped fields, so "kl" keeps its place.
  EXPECT_EQ(swapped("abcdefghijkl", 12, SCLSwapTwoLongsAndShort), "dcbahgfejikl");
  EXPECT_EQ(swapped("abcdefghijkl", 8, SCLSwapTwoLongs), "dcbahgfeijkl");
  EXPECT_EQ(swapped("abcde", 2, SCLSwapShort), "badce");
  // An element of 2 bytes is too small to hold a long.
  EXPECT_EQ(swapped("abcd", 2, SCLSwapLong), "abcd");
  EXPECT_EQ(swapped("abcd", 0, SCLSwapLong), "abcd");
}

TEST(SCLCriticalSectionTest, AnotherThreadWaitsUntilTheHolderHasLeftAsOftenAsItEntered) {
  SCLCriticalSection section;
  for (int i = 0; i < 3; ++i) section.Enter();
  auto other = std::async(std::launch::async, [&] { SCLCriticalSection::Scope inside(section); });
  section.Leave();
  section.Leave();
  EXPECT_EQ(other.wait_for(20ms), std::future_status::timeout);
  // Without this third Leave the test would hang, as the future from std::async waits for its
  // thread when destroyed.
  section.Leave();
  EXPECT_EQ(other.wait_for(30s), std::future_status::ready);
}

}  // namespace
