#pragma once

#include <cstdint>
#include <forward_list>
#include <vector>

#include "foundation/object/SCLObject.h"

// A hash table from addresses to addresses, which it never follows. It adds buckets as it fills, so
// a lookup takes constant time. Its entries are not stored in streams.
class SCLPointerMap : public SCLObject {
  SCL_CLASS(SCLPointerMap, SCLObject);

 public:
  static constexpr uint32_t kDefaultBucketCount = 257;

  struct Entry {
    const void* key = nullptr;
    void* value = nullptr;
  };

  SCLPointerMap() = default;

  void Init() override { InitWithBuckets(kDefaultBucketCount); }
  void InitWithBuckets(uint32_t bucket_count);
  void Finalize() override;

  // Takes the other map's entries in place of its own.
  void CopyFrom(const SCLPointerMap& other);

  // A second entry for a key hides the first until it is removed.
  void Insert(const void* key, void* value);
  void Remove(const void* key);
  void RemoveAll();

  // Null when the key is absent. T must be the very type that was inserted.
  template <typename T = void>
  T* Lookup(const void* key) const {
    const Entry* entry = FindEntry(key);
    return entry ? static_cast<T*>(entry->value) : nullptr;
  }

  int32_t GetCount() const { return count_; }

  // These answer null after the last entry. A change of the map ends the iteration.
  const Entry* IterateFirst();
  const Entry* IterateNext();

  // The index of a key's bucket.
  uint32_t Hash(const void* key) const;
  uint32_t GetBucketCount() const { return static_cast<uint32_t>(buckets_.size()); }
  int32_t GetChainLength(uint32_t bucket) const;

 private:
  using Chain = std::forward_list<Entry>;

  const Entry* FindEntry(const void* key) const;
  const Entry* IterateFrom(size_t bucket);
  void Grow();

  std::vector<Chain> buckets_ = std::vector<Chain>(1);
  int32_t count_ = 0;
  size_t current_bucket_ = 0;
  Chain::const_iterator current_;
  bool iterating_ = false;
};
