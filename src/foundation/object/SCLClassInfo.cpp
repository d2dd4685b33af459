/*
 * Keeps a hash table of the live class records, so that a class can be found or instantiated by
 * name. A record's constructor files it in a bucket and its destructor takes it out. Find hashes
 * the wanted name in the same way and needs to search only that one bucket.
 */
#include "foundation/object/SCLClassInfo.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/object/SCLObject.h"
#include "platform/system/Global.h"

namespace {

constexpr size_t kBucketCount = 1024;
constexpr size_t kFirstHashedIndex = 3;
constexpr size_t kHashedLength = 12;

// Ordered by hash, then by name.
using Bucket = std::vector<const SCLClassInfo*>;

// The first record makes the buckets, so they outlive every record.
Bucket& BucketFor(uint32_t hash) {
  return platform::Global<std::array<Bucket, kBucketCount>, platform::kKeptWhileLoaded,
                          struct Buckets>()[hash % kBucketCount];
}

}  // namespace

uint32_t SCLClassHash(std::string_view name) {
  uint32_t sum = 0;
  // "SCLView" gives (86 << 3) + (105 << 4) + (101 << 5) + (119 << 6) = 13216, which falls in
  // bucket 928. A name of three characters or fewer gives 0.
  for (size_t i = kFirstHashedIndex; i < std::min(name.size(), kHashedLength); ++i) {
    sum += static_cast<uint32_t>(static_cast<signed char>(name[i])) << (i % 8);
  }
  return sum;
}

SCLClassInfo::SCLClassInfo(const char* name, Factory factory, const SCLClassInfo* parent)
    : name_(name), hash_(SCLClassHash(name)), factory_(factory), parent_(parent) {
  Bucket& bucket = BucketFor(hash_);
  // A second record of the same name goes behind the first, so Find answers the older one while it
  // lives.
  bucket.insert(std::ranges::upper_bound(bucket, GetKey(), {}, &SCLClassInfo::GetKey), this);
}

SCLClassInfo::~SCLClassInfo() { std::erase(BucketFor(hash_), this); }

const SCLClassInfo* SCLClassInfo::Find(std::string_view name) {
  const Key key(SCLClassHash(name), name);
  const Bucket& bucket = BucketFor(key.first);
  const auto found = std::ranges::lower_bound(bucket, key, {}, &SCLClassInfo::GetKey);
  // The search stops at the first key that is not less, which may belong to another name.
  return found != bucket.end() && (*found)->GetKey() == key ? *found : nullptr;
}

std::unique_ptr<SCLObject> SCLClassInfo::CreateObject(std::string_view name) {
  const SCLClassInfo* info = Find(name);
  return std::unique_ptr<SCLObject>(info && info->factory_ ? info->factory_() : nullptr);
}

bool SCLClassInfo::IsKindOf(const SCLClassInfo* ancestor) const {
  for (const SCLClassInfo* info = this; info; info = info->parent_) {
    if (info == ancestor) return true;
  }
  return false;
}
