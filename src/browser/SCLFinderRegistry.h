#pragma once

#include <cstdint>
#include <string>
#include <vector>

class SCLFinderObject;

// The rows that a browser view shows below its root, with a membership test in constant time and,
// when asked, their name order. Rows of equal names keep the order in which they came.
//
// A large folder registers many rows that nobody walks by name, so a row costs a few words: the
// name order, and each row's collation key, are made the first time that they are asked for, and
// from then on kept up to date, a few changes each to its place and many by sorting them in.
class SCLFinderRegistry {
 public:
  // The collation key by which a row is ordered.
  using KeyMaker = std::string (*)(SCLFinderObject* row);

  // By default a row's key is its name key (SCLHierObject::GetNameKey).
  explicit SCLFinderRegistry(KeyMaker key_of = nullptr);

  // False, and nothing changes, when the row is registered already.
  bool Add(SCLFinderObject* row);
  // False when the row was not registered.
  bool Remove(const SCLFinderObject* row);
  void RemoveAll();

  bool Contains(const SCLFinderObject* row) const { return FindSlot(row) != kNone; }
  int32_t GetCount() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // Every registered row once, in the order of registration: for work that needs no name order.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    for (SCLFinderObject* row : members_) {
      if (row) visit(row);
    }
  }

  // In name order. Null out of range.
  SCLFinderObject* GetItem(int32_t index) const;
  // The place of a registered row in name order; -1 for another.
  int32_t IndexOf(const SCLFinderObject* row) const;
  // The first place whose key is not less than `key` (not greater, when descending); GetCount()
  // when there is none.
  int32_t LowerBound(const std::string& key) const;
  // The first place whose key is greater than `key` (less, when descending); GetCount() when
  // there is none. The rows of that key lie from LowerBound up to here.
  int32_t UpperBound(const std::string& key) const;

  // `descending` reverses the order.
  void SetDescending(bool descending);
  bool IsDescending() const { return descending_; }

  // What the registry keeps for its rows, in bytes, the name order included once it is made.
  size_t GetFootprint() const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The membership table holds places in members_: open addressing, linear probing, no
  // tombstones, kNone for an empty slot. A row's place tells it from its earlier self, registered
  // before it was removed, until the places are renumbered.
  struct Place {
    SCLFinderObject* row = nullptr;
    uint32_t member = 0;
    std::string key;
  };

  uint32_t FindSlot(const SCLFinderObject* row) const;
  size_t Home(const SCLFinderObject* row) const;
  const SCLFinderObject* RowIn(uint32_t slot) const {
    return slots_[slot] == kNone ? nullptr : members_[slots_[slot]];
  }
  void Grow();
  void EraseSlot(uint32_t slot);
  void CompactMembers();
  bool Precedes(const Place& a, const Place& b) const;
  bool IsGone(const Place& place) const;
  // Makes the name order, or brings it up to date with what was added and removed.
  void Update() const;

  KeyMaker key_of_;
  std::vector<uint32_t> slots_;  // A power of two long, at most three quarters full.
  int32_t count_ = 0;
  std::vector<SCLFinderObject*> members_;  // In the order of registration; null where one left.
  size_t member_holes_ = 0;
  bool descending_ = false;

  // The name order, once asked for.
  mutable bool ordered_ = false;
  mutable std::vector<Place> order_;
  mutable std::vector<Place> added_;  // Registered since, not yet in order_; keys still empty.
  mutable size_t removed_ = 0;        // Places of order_ whose row has left.
  mutable bool positions_valid_ = false;
  mutable std::vector<std::pair<const SCLFinderObject*, int32_t>> positions_;  // Sorted by row.
};
