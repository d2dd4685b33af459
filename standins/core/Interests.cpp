#include "standins/core/Interests.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <unordered_map>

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

struct Book {
  std::bitset<kQNoInterest> in_use;
  std::array<int32_t, kQNoInterest> changes{};
  std::array<uint32_t, kQNoInterest> lendings{};
  std::unordered_map<const Node*, std::vector<Registration>> registrations;
  std::array<Marks, kQNoInterest> marks;
};

Book& TheBook() { return platform::Global<Book, platform::kKeptForEver>(); }

bool IsCode(int32_t interest) { return interest >= 0 && interest < kQNoInterest; }

bool IsLive(const Book& book, const Registration& registration) {
  return registration.lending == book.lendings[registration.interest];
}

void DropDead(const Book& book, std::vector<Registration>& registrations) {
  std::erase_if(registrations, [&book](const Registration& each) { return !IsLive(book, each); });
}

void Mark(Node* node, int32_t kind) {
  if (!node) return;
  Book& book = TheBook();
  const auto found = book.registrations.find(node);
  if (found == book.registrations.end()) return;
  for (const Registration& registration : found->second) {
    if (IsLive(book, registration) && (book.changes[registration.interest] & kind)) {
      book.marks[registration.interest].Add(node);
    }
  }
}

bool HasInterest(const std::vector<Registration>& registrations, int32_t interest) {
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
  std::vector<Registration>& registrations = book.registrations[node];
  // Most nodes get two, a row's: one block for both, not a second one after the first.
  if (registrations.capacity() == 0) registrations.reserve(2);
  DropDead(book, registrations);
  registrations.push_back({interest, book.lendings[interest], listener});
}

void UnregisterInterest(Node* node, void* listener, int32_t interest) {
  Book& book = TheBook();
  const auto found = book.registrations.find(node);
  if (found == book.registrations.end()) return;
  std::vector<Registration>& registrations = found->second;
  DropDead(book, registrations);
  const auto listed =
      std::find_if(registrations.begin(), registrations.end(), [&](const Registration& each) {
        return each.interest == interest && each.listener == listener;
      });
  if (listed != registrations.end()) registrations.erase(listed);
  if (!HasInterest(registrations, interest)) book.marks[interest].Remove(node);
  if (registrations.empty()) book.registrations.erase(found);
}

bool GetIndexedListener(Node* node, int32_t interest, int32_t index, void** listener) {
  if (!listener) return false;
  Book& book = TheBook();
  const auto found = book.registrations.find(node);
  if (found == book.registrations.end() || index < 0) return false;
  for (const Registration& registration : found->second) {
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
  if (book.registrations.empty()) return;
  const auto found = book.registrations.find(node);
  if (found == book.registrations.end()) return;
  for (const Registration& registration : found->second) {
    book.marks[registration.interest].Remove(node);
  }
  book.registrations.erase(found);
}

}  // namespace standins
