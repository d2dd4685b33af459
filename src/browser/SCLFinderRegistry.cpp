#include "browser/SCLFinderRegistry.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "browser/SCLFinderObject.h"

namespace {

// Below this many new rows, each goes to its place; above, they are sorted in with all the others.
constexpr size_t kFewAdded = 16;

std::string NameKeyOf(SCLFinderObject* row) { return row->GetNameKey(); }

}  // namespace

SCLFinderRegistry::SCLFinderRegistry(KeyMaker key_of) : key_of_(key_of ? key_of : NameKeyOf) {}

size_t SCLFinderRegistry::Home(const SCLFinderObject* row) const {
  // Rows are allocated blocks: the low bits say little, the high ones much.
  const auto bits = reinterpret_cast<uintptr_t>(row);
  return static_cast<size_t>(((bits >> 4) * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
}

uint32_t SCLFinderRegistry::FindSlot(const SCLFinderObject* row) const {
  if (!row || slots_.empty()) return kNone;
  for (size_t slot = Home(row);; slot = (slot + 1) & (slots_.size() - 1)) {
    if (slots_[slot] == kNone) return kNone;
    if (members_[slots_[slot]] == row) return static_cast<uint32_t>(slot);
  }
}

void SCLFinderRegistry::Grow() {
  const size_t size = std::max<size_t>(16, slots_.size() * 2);
  std::vector<uint32_t> old = std::exchange(slots_, std::vector<uint32_t>(size, kNone));
  for (const uint32_t member : old) {
    if (member == kNone) continue;
    size_t slot = Home(members_[member]);
    while (slots_[slot] != kNone) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = member;
  }
}

void SCLFinderRegistry::EraseSlot(uint32_t erased) {
  // Moves back each later row of the run that its home allows, so that no search stops short.
  const size_t mask = slots_.size() - 1;
  size_t hole = erased;
  for (size_t slot = (hole + 1) & mask; slots_[slot] != kNone; slot = (slot + 1) & mask) {
    const size_t home = Home(RowIn(static_cast<uint32_t>(slot)));
    // The row may fill the hole unless its home lies after the hole, up to the row's own slot.
    const bool stays = hole <= slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
    if (stays) continue;
    slots_[hole] = slots_[slot];
    hole = slot;
  }
  slots_[hole] = kNone;
}

void SCLFinderRegistry::CompactMembers() {
  // The places in the order are renumbered with the rows': those of rows gone go first.
  if (ordered_) {
    std::erase_if(order_, [this](const Place& place) { return IsGone(place); });
    std::erase_if(added_, [this](const Place& place) { return IsGone(place); });
    removed_ = 0;
  }
  // Each slot is found by its row, which it names through its place in members_.
  std::vector<uint32_t> renumbered(members_.size(), kNone);
  uint32_t next = 0;
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i]) renumbered[i] = next++;
  }
  for (uint32_t& slot : slots_) {
    if (slot != kNone) slot = renumbered[slot];
  }
  for (Place& place : order_) place.member = renumbered[place.member];
  for (Place& place : added_) place.member = renumbered[place.member];
  std::erase(members_, nullptr);
  member_holes_ = 0;
}

bool SCLFinderRegistry::Add(SCLFinderObject* row) {
  if (!row || Contains(row)) return false;
  if (static_cast<size_t>(count_ + 1) * 4 > slots_.size() * 3) Grow();
  size_t slot = Home(row);
  while (slots_[slot] != kNone) slot = (slot + 1) & (slots_.size() - 1);
  const auto member = static_cast<uint32_t>(members_.size());
  members_.push_back(row);
  slots_[slot] = member;
  ++count_;
  if (ordered_) added_.push_back({row, member, {}});
  positions_valid_ = false;
  return true;
}

bool SCLFinderRegistry::Remove(const SCLFinderObject* row) {
  const uint32_t slot = FindSlot(row);
  if (slot == kNone) return false;
  const uint32_t member = slots_[slot];
  EraseSlot(slot);
  members_[member] = nullptr;
  ++member_holes_;
  --count_;
  // Its place in the order stays until the next update, which finds the row gone.
  if (ordered_) ++removed_;
  positions_valid_ = false;
  if (member_holes_ > 64 && member_holes_ * 2 > members_.size()) CompactMembers();
  return true;
}

void SCLFinderRegistry::RemoveAll() {
  slots_.clear();
  count_ = 0;
  members_.clear();
  member_holes_ = 0;
  ordered_ = false;
  order_.clear();
  added_.clear();
  removed_ = 0;
  positions_.clear();
  positions_valid_ = false;
}

SCLFinderObject* SCLFinderRegistry::GetItem(int32_t index) const {
  if (index < 0 || index >= count_) return nullptr;
  Update();
  return order_[static_cast<size_t>(index)].row;
}

int32_t SCLFinderRegistry::IndexOf(const SCLFinderObject* row) const {
  if (!Contains(row)) return -1;
  Update();
  if (!positions_valid_) {
    positions_.clear();
    positions_.reserve(order_.size());
    for (size_t i = 0; i < order_.size(); ++i)
      positions_.emplace_back(order_[i].row, static_cast<int32_t>(i));
    std::sort(positions_.begin(), positions_.end(), [](const auto& a, const auto& b) {
      return std::less<const SCLFinderObject*>()(a.first, b.first);
    });
    positions_valid_ = true;
  }
  const auto found = std::lower_bound(
      positions_.begin(), positions_.end(), row, [](const auto& entry, const SCLFinderObject* key) {
        return std::less<const SCLFinderObject*>()(entry.first, key);
      });
  return found == positions_.end() || found->first != row ? -1 : found->second;
}

int32_t SCLFinderRegistry::LowerBound(const std::string& key) const {
  Update();
  const auto place = std::partition_point(order_.begin(), order_.end(), [&](const Place& p) {
    return descending_ ? p.key > key : p.key < key;
  });
  return static_cast<int32_t>(place - order_.begin());
}

int32_t SCLFinderRegistry::UpperBound(const std::string& key) const {
  Update();
  const auto place = std::partition_point(order_.begin(), order_.end(), [&](const Place& p) {
    return descending_ ? p.key >= key : p.key <= key;
  });
  return static_cast<int32_t>(place - order_.begin());
}

void SCLFinderRegistry::SetDescending(bool descending) {
  if (descending == descending_) return;
  descending_ = descending;
  if (!ordered_) return;
  Update();
  // Equal keys keep their order of arrival, which the order of members_ is.
  std::vector<uint32_t> arrival(order_.size());
  std::vector<size_t> index(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    arrival[i] = order_[i].member;
    index[i] = i;
  }
  std::sort(index.begin(), index.end(), [&](size_t a, size_t b) {
    const int compared = order_[a].key.compare(order_[b].key);
    if (compared != 0) return descending_ ? compared > 0 : compared < 0;
    return arrival[a] < arrival[b];
  });
  std::vector<Place> sorted;
  sorted.reserve(order_.size());
  for (size_t i : index) sorted.push_back(std::move(order_[i]));
  order_ = std::move(sorted);
  positions_valid_ = false;
}

bool SCLFinderRegistry::Precedes(const Place& a, const Place& b) const {
  const int compared = a.key.compare(b.key);
  return descending_ ? compared > 0 : compared < 0;
}

bool SCLFinderRegistry::IsGone(const Place& place) const {
  return place.member >= members_.size() || members_[place.member] != place.row;
}

void SCLFinderRegistry::Update() const {
  if (!ordered_) {
    // The first order: every row in the order of its arrival, then sorted stably by key.
    ordered_ = true;
    order_.clear();
    order_.reserve(static_cast<size_t>(count_));
    for (size_t i = 0; i < members_.size(); ++i) {
      if (SCLFinderObject* row = members_[i]) {
        order_.push_back({row, static_cast<uint32_t>(i), key_of_(row)});
      }
    }
    std::stable_sort(order_.begin(), order_.end(),
                     [this](const Place& a, const Place& b) { return Precedes(a, b); });
    added_.clear();
    removed_ = 0;
    return;
  }
  if (removed_ > 0) {
    std::erase_if(order_, [this](const Place& place) { return IsGone(place); });
    removed_ = 0;
  }
  std::erase_if(added_, [this](const Place& place) { return IsGone(place); });
  if (added_.empty()) return;
  for (Place& place : added_) place.key = key_of_(place.row);
  const auto precedes = [this](const Place& a, const Place& b) { return Precedes(a, b); };
  // What came later goes after every row of an equal key that is in the order already.
  if (added_.size() <= kFewAdded) {
    for (Place& place : added_) {
      order_.insert(std::upper_bound(order_.begin(), order_.end(), place, precedes),
                    std::move(place));
    }
  } else {
    std::stable_sort(added_.begin(), added_.end(), precedes);
    const auto middle = static_cast<std::ptrdiff_t>(order_.size());
    order_.insert(order_.end(), std::make_move_iterator(added_.begin()),
                  std::make_move_iterator(added_.end()));
    std::inplace_merge(order_.begin(), order_.begin() + middle, order_.end(), precedes);
  }
  added_.clear();
}

size_t SCLFinderRegistry::GetFootprint() const {
  size_t bytes =
      slots_.capacity() * sizeof(uint32_t) + members_.capacity() * sizeof(SCLFinderObject*);
  bytes += order_.capacity() * sizeof(Place) + added_.capacity() * sizeof(Place);
  for (const Place& place : order_) {
    if (place.key.capacity() > 15) bytes += place.key.capacity() + 1;
  }
  return bytes + positions_.capacity() * sizeof(positions_[0]);
}
