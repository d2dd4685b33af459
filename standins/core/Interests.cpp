#include "standins/core/Interests.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/system/Global.h"
#include "standins/Bookkeeping.h"
#include "standins/core/Node.h"
#include "standins/core/Store.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

// One listener under one code, while the code is held. A node keeps its registrations in their
// order, in one block: most nodes have one or two.
struct Registration {
  int32_t interest;
  // Which lending of the code the registration belongs to. A relinquished code is lent again with
  // no listeners: what was registered under it before is dead, and dropped when its node is next
  // registered on or unregistered from.
  uint32_t lending;
  void* listener;
};

// The marks under one code, in their order. An acknowledged mark leaves a hole, which the list
// closes when it is read by position; holes at the front are skipped at no cost.
struct Marks {
  std::vector<const Node*> order;
  std::unordered_map<const Node*, size_t> positions;
  size_t front = 0;

  void Add(const Node* node) {
    if (positions.emplace(node, order.size()).second) order.push_back(node);
  }
  void Remove(const Node* node) {
    const auto found = positions.find(node);
    if (found == positions.end()) return;
    order[found->second] = nullptr;
    positions.erase(found);
    while (front < order.size() && !order[front]) ++front;
    if (positions.empty()) Clear();
  }
  void Clear() {
    order.clear();
    positions.clear();
    front = 0;
  }
  // Without holes from the front on.
  void Close() {
    if (order.size() - front == positions.size()) return;
    std::vector<const Node*> kept;
    kept.reserve(positions.size());
    for (size_t i = front; i < order.size(); ++i) {
      if (order[i]) {
        positions[order[i]] = kept.size();
        kept.push_back(order[i]);
      }
    }
    order = std::move(kept);
    front = 0;
  }
};

// A node's registrations, in their order: two in place, which is what a row of a browser makes,
// and all of them in a block of their own once there are more, whose pointer then takes the place
// of the two.
class Registrations {
 public:
  Registrations() = default;
  Registrations(Registrations&& other) noexcept : held_(other.held_), count_(other.count_) {
    other.count_ = 0;
  }
  Registrations& operator=(Registrations&& other) noexcept {
    if (this == &other) return *this;
    Free();
    held_ = other.held_;
    count_ = other.count_;
    other.count_ = 0;
    return *this;
  }
  ~Registrations() { Free(); }

  Registration* begin() { return IsSpilled() ? Spilled().data() : held_.data(); }
  Registration* end() { return begin() + size(); }
  size_t size() const { return IsSpilled() ? Spilled().size() : count_; }
  bool empty() const { return size() == 0; }

  void push_back(const Registration& registration) {
    if (!IsSpilled() && count_ < held_.size()) {
      held_[count_++] = registration;
      return;
    }
    if (!IsSpilled()) {
      auto* spilled = new std::vector<Registration>(held_.begin(), held_.begin() + count_);
      std::memcpy(held_.data(), &spilled, sizeof spilled);
      count_ = kSpilled;
    }
    Spilled().push_back(registration);
  }
  template <typename Predicate>
  void erase_if(Predicate predicate) {
    if (IsSpilled()) {
      std::erase_if(Spilled(), predicate);
      return;
    }
    Registration* kept = std::remove_if(held_.data(), held_.data() + count_, predicate);
    count_ = static_cast<uint32_t>(kept - held_.data());
  }
  void erase(Registration* registration) {
    if (IsSpilled()) {
      Spilled().erase(Spilled().begin() + (registration - Spilled().data()));
      return;
    }
    std::move(registration + 1, held_.data() + count_, registration);
    --count_;
  }

 private:
  static constexpr uint32_t kSpilled = UINT32_MAX;

  bool IsSpilled() const { return count_ == kSpilled; }
  std::vector<Registration>& Spilled() const {
    std::vector<Registration>* spilled = nullptr;
    std::memcpy(&spilled, held_.data(), sizeof spilled);
    return *spilled;
  }
  void Free() {
    if (IsSpilled()) delete &Spilled();
    count_ = 0;
  }

  std::array<Registration, 2> held_{};
  uint32_t count_ = 0;
};

struct Book {
  std::bitset<kQNoInterest> in_use;
  std::array<int32_t, kQNoInterest> changes{};
  std::array<uint32_t, kQNoInterest> lendings{};
  // By the nodes' slots; slot 0 is nobody's. In blocks, so that many nodes cost no spare room and
  // no copy as they grow.
  std::deque<Registrations> registrations = std::deque<Registrations>(1);
  std::vector<uint32_t> free_slots;
  std::array<Marks, kQNoInterest> marks;

  Registrations* Find(const Node* node) {
    const uint32_t slot = node ? node->GetInterestSlot() : 0;
    return slot ? &registrations[slot] : nullptr;
  }
  Registrations& Make(Node* node) {
    if (Registrations* found = Find(node)) return *found;
    uint32_t slot = 0;
    if (free_slots.empty()) {
      slot = static_cast<uint32_t>(registrations.size());
      registrations.emplace_back();
    } else {
      slot = free_slots.back();
      free_slots.pop_back();
    }
    node->SetInterestSlot(slot);
    return registrations[slot];
  }
  void Forget(const Node* node) {
    const uint32_t slot = node->GetInterestSlot();
    if (!slot) return;
    registrations[slot] = Registrations();
    free_slots.push_back(slot);
    const_cast<Node*>(node)->SetInterestSlot(0);
  }
};

Book& TheBook() { return platform::Global<Book, platform::kKeptForEver>(); }

bool IsCode(int32_t interest) { return interest >= 0 && interest < kQNoInterest; }

bool IsLive(const Book& book, const Registration& registration) {
  return registration.lending == book.lendings[registration.interest];
}

void DropDead(const Book& book, Registrations& registrations) {
  registrations.erase_if([&book](const Registration& each) { return !IsLive(book, each); });
}

void Mark(Node* node, int32_t kind) {
  if (!node) return;
  Book& book = TheBook();
  Registrations* found = book.Find(node);
  if (!found) return;
  for (const Registration& registration : *found) {
    if (IsLive(book, registration) && (book.changes[registration.interest] & kind)) {
      book.marks[registration.interest].Add(node);
    }
  }
}

bool HasInterest(Registrations& registrations, int32_t interest) {
  return std::any_of(registrations.begin(), registrations.end(),
                     [interest](const Registration& each) { return each.interest == interest; });
}

}  // namespace

int32_t AcquireInterestCode(int32_t changes) {
  Book& book = TheBook();
  for (int32_t interest = 0; interest < kQNoInterest; ++interest) {
    if (book.in_use[interest]) continue;
    book.in_use.set(interest);
    book.changes[interest] = changes;
    return interest;
  }
  return kQNoInterest;
}

void RelinquishInterestCode(int32_t interest) {
  if (!IsCode(interest)) return;
  Book& book = TheBook();
  book.in_use.reset(interest);
  book.changes[interest] = 0;
  ++book.lendings[interest];
  book.marks[interest].Clear();
}

void RegisterInterest(Node* node, void* listener, int32_t interest) {
  if (!node || !IsCode(interest)) return;
  Book& book = TheBook();
  Registrations& registrations = book.Make(node);
  DropDead(book, registrations);
  registrations.push_back({interest, book.lendings[interest], listener});
}

void UnregisterInterest(Node* node, void* listener, int32_t interest) {
  Book& book = TheBook();
  Registrations* found = book.Find(node);
  if (!found) return;
  Registrations& registrations = *found;
  DropDead(book, registrations);
  const auto listed =
      std::find_if(registrations.begin(), registrations.end(), [&](const Registration& each) {
        return each.interest == interest && each.listener == listener;
      });
  if (listed != registrations.end()) registrations.erase(listed);
  if (!HasInterest(registrations, interest)) book.marks[interest].Remove(node);
  if (registrations.empty()) book.Forget(node);
}

bool GetIndexedListener(Node* node, int32_t interest, int32_t index, void** listener) {
  if (!listener) return false;
  Book& book = TheBook();
  Registrations* found = book.Find(node);
  if (!found || index < 0) return false;
  for (const Registration& registration : *found) {
    if (registration.interest != interest || !IsLive(book, registration) || index-- > 0) continue;
    *listener = registration.listener;
    return true;
  }
  return false;
}

// What was kept of earlier reads of the store is read again after any change.
void NoteChildrenChanged(Node* container) {
  Store::NoteChange();
  Mark(container, kChangeChildren);
}

void NoteStateChanged(Node* thing) {
  Store::NoteChange();
  if (!thing) return;
  Mark(thing, kChangeState);
  Mark(thing->GetParent(), kChangeChildState);
}

bool IsMarked(int32_t interest, Node* node) {
  return IsCode(interest) && TheBook().marks[interest].positions.contains(node);
}

Node* GetMarked(int32_t interest, int32_t index) {
  if (!IsCode(interest) || index < 0) return nullptr;
  Marks& marks = TheBook().marks[interest];
  if (static_cast<size_t>(index) >= marks.positions.size()) return nullptr;
  marks.Close();
  return const_cast<Node*>(marks.order[marks.front + index]);
}

void ExploreMarked(int32_t interest, Container& nodes) {
  nodes.RemoveAll();
  if (!IsCode(interest)) return;
  const Marks& marks = TheBook().marks[interest];
  nodes.items.reserve(marks.positions.size());
  for (size_t i = marks.front; i < marks.order.size(); ++i) {
    if (marks.order[i]) nodes.items.emplace_back(const_cast<Node*>(marks.order[i]));
  }
}

void Acknowledge(int32_t interest, Node* node) {
  if (IsCode(interest)) TheBook().marks[interest].Remove(node);
}

void ForgetInterests(const Node* node) {
  Book& book = TheBook();
  Registrations* found = book.Find(node);
  if (!found) return;
  for (const Registration& registration : *found) {
    book.marks[registration.interest].Remove(node);
  }
  book.Forget(node);
}

}  // namespace standins
