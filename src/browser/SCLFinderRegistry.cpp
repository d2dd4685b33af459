#include "browser/SCLFinderRegistry.h"

#include <algorithm>
#include <utility>

namespace {

// Below this many new rows, each goes to its place; above, they are sorted in with all the others.
constexpr size_t kFewAdded = 16;

}  // namespace

bool SCLFinderRegistry::Add(SCLFinderObject* row, std::string key) {
  if (!row) return false;
  const auto [it, added] = entries_.try_emplace(row, Entry{std::move(key), next_serial_});
  if (!added) return false;
  ++next_serial_;
  added_.push_back({row, &it->second, it->second.serial});
  positions_valid_ = false;
  return true;
}

bool SCLFinderRegistry::Remove(const SCLFinderObject* row) {
  if (entries_.erase(row) == 0) return false;
  // Its place stays until the next update, which sees that the serial no longer matches.
  ++removed_;
  positions_valid_ = false;
  return true;
}

void SCLFinderRegistry::RemoveAll() {
  entries_.clear();
  order_.clear();
  added_.clear();
  positions_.clear();
  removed_ = 0;
  positions_valid_ = false;
}

SCLFinderObject* SCLFinderRegistry::GetItem(int32_t index) const {
  Update();
  if (index < 0 || static_cast<size_t>(index) >= order_.size()) return nullptr;
  return order_[static_cast<size_t>(index)].row;
}

int32_t SCLFinderRegistry::IndexOf(const SCLFinderObject* row) const {
  if (!Contains(row)) return -1;
  Update();
  if (!positions_valid_) {
    positions_.clear();
    positions_.reserve(order_.size());
    for (size_t i = 0; i < order_.size(); ++i) positions_[order_[i].row] = static_cast<int32_t>(i);
    positions_valid_ = true;
  }
  const auto found = positions_.find(row);
  return found == positions_.end() ? -1 : found->second;
}

int32_t SCLFinderRegistry::LowerBound(const std::string& key) const {
  Update();
  const auto place = std::partition_point(order_.begin(), order_.end(), [&](const Place& p) {
    return descending_ ? p.entry->key > key : p.entry->key < key;
  });
  return static_cast<int32_t>(place - order_.begin());
}

const std::string* SCLFinderRegistry::GetKey(const SCLFinderObject* row) const {
  const auto found = entries_.find(row);
  return found == entries_.end() ? nullptr : &found->second.key;
}

void SCLFinderRegistry::SetDescending(bool descending) {
  if (descending == descending_) return;
  descending_ = descending;
  Update();
  std::sort(order_.begin(), order_.end(),
            [this](const Place& a, const Place& b) { return Precedes(a, b); });
  positions_valid_ = false;
}

bool SCLFinderRegistry::Precedes(const Place& a, const Place& b) const {
  const int compared = a.entry->key.compare(b.entry->key);
  if (compared != 0) return descending_ ? compared > 0 : compared < 0;
  return a.serial < b.serial;
}

void SCLFinderRegistry::Update() const {
  const auto is_gone = [this](const Place& place) {
    const auto found = entries_.find(place.row);
    return found == entries_.end() || found->second.serial != place.serial;
  };
  if (removed_ > 0) {
    std::erase_if(order_, is_gone);
    std::erase_if(added_, is_gone);
    removed_ = 0;
  }
  if (added_.empty()) return;
  const auto precedes = [this](const Place& a, const Place& b) { return Precedes(a, b); };
  if (added_.size() <= kFewAdded) {
    for (const Place& place : added_) {
      order_.insert(std::upper_bound(order_.begin(), order_.end(), place, precedes), place);
    }
  } else {
    std::sort(added_.begin(), added_.end(), precedes);
    const auto middle = static_cast<std::ptrdiff_t>(order_.size());
    order_.insert(order_.end(), added_.begin(), added_.end());
    std::inplace_merge(order_.begin(), order_.begin() + middle, order_.end(), precedes);
  }
  added_.clear();
}
