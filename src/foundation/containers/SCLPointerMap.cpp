#include "foundation/containers/SCLPointerMap.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool IsPrime(size_t number) {
  for (size_t divisor = 2; divisor * divisor <= number; ++divisor) {
    if (number % divisor == 0) return false;
  }
  return true;
}

size_t NextPrime(size_t number) {
  while (!IsPrime(number)) ++number;
  return number;
}

}  // namespace

SCL_DEFINE_CLASS(SCLPointerMap);

void SCLPointerMap::InitWithBuckets(uint32_t bucket_count) {
  Inherited::Init();
  RemoveAll();
  buckets_.resize(std::max(bucket_count, 1u));
}

void SCLPointerMap::Finalize() {
  RemoveAll();
  Inherited::Finalize();
}

void SCLPointerMap::CopyFrom(const SCLPointerMap& other) {
  if (&other == this) return;
  InitWithBuckets(other.GetBucketCount());
  buckets_ = other.buckets_;
  count_ = other.count_;
}

void SCLPointerMap::Insert(const void* key, void* value) {
  iterating_ = false;
  if (static_cast<size_t>(count_) >= buckets_.size()) Grow();
  buckets_[Hash(key)].push_front({key, value});
  ++count_;
}

void SCLPointerMap::Remove(const void* key) {
  Chain& chain = buckets_[Hash(key)];
  for (auto before = chain.before_begin(); std::next(before) != chain.end(); ++before) {
    if (std::next(before)->key != key) continue;
    chain.erase_after(before);
    --count_;
    iterating_ = false;
    return;
  }
}

void SCLPointerMap::RemoveAll() {
  for (Chain& chain : buckets_) chain.clear();
  count_ = 0;
  iterating_ = false;
}

const SCLPointerMap::Entry* SCLPointerMap::IterateFirst() { return IterateFrom(0); }

const SCLPointerMap::Entry* SCLPointerMap::IterateNext() {
  if (!iterating_) return nullptr;
  if (++current_ != buckets_[current_bucket_].end()) return &*current_;
  return IterateFrom(current_bucket_ + 1);
}

const SCLPointerMap::Entry* SCLPointerMap::IterateFrom(size_t bucket) {
  while (bucket < buckets_.size() && buckets_[bucket].empty()) ++bucket;
  iterating_ = bucket < buckets_.size();
  if (!iterating_) return nullptr;
  current_bucket_ = bucket;
  current_ = buckets_[bucket].begin();
  return &*current_;
}

uint32_t SCLPointerMap::Hash(const void* key) const {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(key) % buckets_.size());
}

int32_t SCLPointerMap::GetChainLength(uint32_t bucket) const {
  if (bucket >= buckets_.size()) return 0;
  return static_cast<int32_t>(std::distance(buckets_[bucket].begin(), buckets_[bucket].end()));
}

const SCLPointerMap::Entry* SCLPointerMap::FindEntry(const void* key) const {
  for (const Entry& entry : buckets_[Hash(key)]) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

void SCLPointerMap::Grow() {
  // With a prime count, addresses at any regular spacing still reach every bucket.
  const size_t bucket_count = NextPrime(2 * buckets_.size() + 1);
  std::vector<Chain> old_buckets = std::exchange(buckets_, std::vector<Chain>(bucket_count));
  for (Chain& chain : old_buckets) {
    // Oldest first, so that the newest entry of a key ends up in front again.
    chain.reverse();
    while (!chain.empty()) {
      Chain& target = buckets_[Hash(chain.front().key)];
      target.splice_after(target.before_begin(), chain, chain.before_begin());
    }
  }
}
