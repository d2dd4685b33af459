/*
 * Checks a hash map keyed by address that keeps several entries for one key, the newest hiding the
 * older ones. Iteration keeps its position in the map itself, so two loops over one map cannot be
 * nested.
 */
#include <gmock/gmock.h>

#include "foundation/containers/SCLPointerMap.h"

namespace {

// The keys are mere numbers; nothing lies at these addresses.
const void* Key(uintptr_t address) { return reinterpret_cast<const void*>(address); }

TEST(SCLPointerMapTest, TheNewestEntryOfAKeyWinsAlsoAfterGrowingAndCopying) {
  int older = 0;
  int newer = 0;
  SCLPointerMap map;
  map.InitWithBuckets(2);
  map.Insert(Key(5), &older);
  map.Insert(Key(5), &newer);
  // An entry with a null value counts like the others, but Lookup alone cannot tell it from a
  // missing key.
  map.Insert(Key(7), nullptr);

  SCLPointerMap copy;
  copy.CopyFrom(map);
  for (SCLPointerMap* each : {&map, &copy}) {
    EXPECT_EQ(each->GetCount(), 3);
    EXPECT_EQ(each->Lookup<int>(Key(5)), &newer);
    each->Remove(Key(5));
    EXPECT_EQ(each->Lookup<int>(Key(5)), &older);
    // Each Remove takes off one entry, uncovering the older one; the third finds none and leaves
    // the count at 1, for key 7.
    each->Remove(Key(5));
    each->Remove(Key(5));
    EXPECT_EQ(each->Lookup(Key(5)), nullptr);
    EXPECT_EQ(each->GetCount(), 1);
  }
}

TEST(SCLPointerMapTest, IterationMeetsEachEntryOnce) {
  const auto map = SCLNew<SCLPointerMap>();
  EXPECT_EQ(map->IterateFirst(), nullptr);
  for (const int address : {5, 256, 262}) map->Insert(Key(address), nullptr);
  EXPECT_EQ(map->GetChainLength(5), 2);

  std::vector<const void*> keys;
  for (auto* entry = map->IterateFirst(); entry; entry = map->IterateNext()) {
    keys.push_back(entry->key);
  }
  // 262 shares the bucket of 5 and, being newer, stands before it in the chain.
  EXPECT_THAT(keys, testing::ElementsAre(Key(262), Key(5), Key(256)));
  EXPECT_EQ(map->IterateNext(), nullptr);
}

TEST(SCLPointerMapTest, ChainsStayShortInALargeMap) {
  const auto map = SCLNew<SCLPointerMap>();
  // Evenly spaced keys are hard on a plain remainder: with 256 buckets, steps of 240 share the
  // factor 16 and would reach only 16 of them.
  for (uintptr_t i = 0; i < 100'000; ++i) map->Insert(Key(i * 240), nullptr);
  int32_t longest = 0;
  for (uint32_t i = 0; i < map->GetBucketCount(); ++i) {
    longest = std::max(longest, map->GetChainLength(i));
  }
  EXPECT_LE(longest, 2);
}

}  // namespace
