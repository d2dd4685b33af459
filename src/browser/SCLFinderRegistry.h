#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class SCLFinderObject;

// The rows that a browser view shows below its root, in name order, with a membership test in
// constant time. Each row comes with its name's collation key. Rows added in bulk are sorted once,
// when the order is next asked for; rows of equal keys keep the order in which they came.
class SCLFinderRegistry {
 public:
  // False, and nothing changes, when the row is registered already.
  bool Add(SCLFinderObject* row, std::string key);
  // False when the row was not registered.
  bool Remove(const SCLFinderObject* row);
  void RemoveAll();

  bool Contains(const SCLFinderObject* row) const { return entries_.contains(row); }
  int32_t GetCount() const { return static_cast<int32_t>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }

  // In name order. Null out of range.
  SCLFinderObject* GetItem(int32_t index) const;
  // The place of a registered row in name order; -1 for another.
  int32_t IndexOf(const SCLFinderObject* row) const;
  // The first place whose key is not less than `key` (not greater, when descending); GetCount()
  // when there is none.
  int32_t LowerBound(const std::string& key) const;
  // Null for a row that is not registered.
  const std::string* GetKey(const SCLFinderObject* row) const;

  // `descending` reverses the order.
  void SetDescending(bool descending);
  bool IsDescending() const { return descending_; }

 private:
  struct Entry {
    std::string key;
    uint64_t serial = 0;  // Keeps rows of equal keys in the order in which they came.
  };
  struct Place {
    SCLFinderObject* row = nullptr;
    const Entry* entry = nullptr;  // Followed only while the serial matches.
    uint64_t serial = 0;
  };

  bool Precedes(const Place& a, const Place& b) const;
  // Brings the order up to date with what was added and removed.
  void Update() const;

  std::unordered_map<const SCLFinderObject*, Entry> entries_;
  mutable std::vector<Place> order_;
  mutable std::vector<Place> added_;  // Not yet in order_.
  mutable size_t removed_ = 0;        // Places of order_ whose row has left.
  mutable bool positions_valid_ = false;
  mutable std::unordered_map<const SCLFinderObject*, int32_t> positions_;
  uint64_t next_serial_ = 0;
  bool descending_ = false;
};
