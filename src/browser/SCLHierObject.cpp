/*
 * Keeps a tree of nodes whose children can be sorted, walked in display order and found by name.
 * SetParent moves a node: it leaves the old parent's list and joins the new one, in sorted order,
 * or at the end if the parent is unsorted or in a bulk add. Each child remembers its slot, and a
 * removal may leave a null in the list, so code that needs true positions runs CloseHoles first.
 * Adding, removing and sorting also drop the name index, which the next search rebuilds.
 */
#include "browser/SCLHierObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/containers/SCLSortedList.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "platform/system/TextUtilities.h"

SCL_DEFINE_CLASS(SCLHierObject);
SCL_DEFINE_CLASS(SCLHierObjectComparator);
SCL_DEFINE_CLASS(SCLFinderObjectComparator);

SCLHierObject::SCLHierObject() = default;

SCLHierObject::Family& SCLHierObject::MakeFamily() {
  if (!family_) family_ = std::make_unique<Family>();
  return *family_;
}

// Slots remembered by the new items may come from another list, so the numbering is marked stale.
// The hole count is not touched here: callers have to see that it is zero.
void SCLHierObject::PutList(std::unique_ptr<SCLSortedList> list) {
  if (!list && !family_) return;
  Family& family = MakeFamily();
  family.list = std::move(list);
  family.numbering_valid = false;
}

// The given list is taken as it is: its items are neither sorted here nor given this node as their
// parent.
void SCLHierObject::InitHierObject(SCLHierObject* parent, std::unique_ptr<SCLSortedList> children,
                                   bool expanded, bool disabled, bool extra_flag) {
  Init();
  InitFields();
  parent_ = nullptr;
  PutList(std::move(children));
  sorted_ = true;
  expanded_ = expanded;
  disabled_ = disabled;
  extra_flag_ = extra_flag;
  // Joining a sorted parent compares this node with its new siblings, so its own fields have to be
  // in place by now.
  SetParent(parent);
}

void SCLHierObject::Finalize() {
  if (parent_) parent_->RemoveChild(this);
  // Each child leaves a hole as it goes, so the list is closed once at the end.
  while (List() && CountChildren() > 0) {
    // The pass below runs over a snapshot because each child, as it goes, takes itself out of this
    // list through its parent pointer. Without that link the loop would not end.
    CloseHoles();
    for (SCLHierObject* child : List()->Snapshot<SCLHierObject>()) delete child;
  }
  if (family_) {
    family_->list.reset();
    family_->holes = 0;
  }
  Inherited::Finalize();
}

// Read takes the values back in this same order, so the two have to change together. Closing the
// holes keeps their nulls out of the stream.
void SCLHierObject::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  CloseHoles();
  stream.WriteLong(kStreamVersion);
  stream.WriteBool(extra_flag_);
  stream.WriteObject(parent_);
  stream.WriteObject(List());
  stream.WriteBool(sorted_);
  stream.WriteBool(expanded_);
  stream.WriteBool(disabled_);
}

void SCLHierObject::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.ReadLong() != kStreamVersion) return;
  extra_flag_ = stream.ReadBool();
  parent_ = stream.ReadObject<SCLHierObject>();
  std::unique_ptr<SCLSortedList> children = stream.ReadOwnedObject<SCLSortedList>();
  if (children) stream.ClaimItems<SCLHierObject>(*children);
  PutList(std::move(children));
  if (family_) family_->holes = 0;
  sorted_ = stream.ReadBool();
  expanded_ = stream.ReadBool();
  disabled_ = stream.ReadBool();
}

// Slots are not in the stream, so the next search for a child counts them afresh.
void SCLHierObject::AfterRead() {
  Inherited::AfterRead();
  InitFields();
  if (family_) family_->numbering_valid = false;
  ForgetNameIndex();
}

// A sorted list asks a node to compare itself with the list's key: the list is the sender, and the
// order is stored in it, not returned. With the flag set, the message only asks whether the
// command is handled.
bool SCLHierObject::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandCompare) return Inherited::HandleCommand(message);
  if (message.GetFlag()) return true;
  auto* list = SCLCast<SCLSortedList>(message.GetSender());
  if (!list) return false;
  list->SetCompareResult(Compare(SCLCast<SCLHierObject>(list->GetCompareKey())));
  return true;
}

int32_t SCLHierObject::Compare(SCLHierObject*) { return 0; }

int32_t SCLHierObject::CompareChildren(SCLHierObject* a, SCLHierObject* b) {
  const SCLSortedList* list = List();
  if (!list) return 0;
  int32_t order = 0;
  if (SCLComparator* comparator = list->GetComparator()) {
    order = comparator->Compare(a, b, list->GetSortKey());
  } else {
    order = a->Compare(b);
  }
  // Equal stays zero when negated, so equal children keep their order of arrival in a descending
  // list too.
  return list->IsDescending() ? -order : order;
}

// Holes and numbering.

void SCLHierObject::CloseHoles() {
  if (!family_ || family_->holes == 0 || !family_->list) return;
  family_->list->RemoveIf([](SCLObject* item) { return item == nullptr; });
  family_->holes = 0;
  Renumber();
}

void SCLHierObject::Renumber() {
  if (!family_) return;
  family_->numbering_valid = true;
  SCLSortedList* list = family_->list.get();
  if (!list) return;
  int32_t index = 0;
  for (int32_t i = 0; i < list->GetCount(); ++i) {
    if (auto* child = list->GetItem<SCLHierObject>(i)) child->index_in_parent_ = index;
    // A hole advances the count as well: the number is the slot in the list, not the rank among
    // the remaining children.
    ++index;
  }
}

SCLSortedList* SCLHierObject::GetChildList() {
  CloseHoles();
  return List();
}

int32_t SCLHierObject::CountChildren() {
  const SCLSortedList* list = List();
  return list ? list->GetCount() - family_->holes : 0;
}

SCLHierObject* SCLHierObject::GetChild(int32_t index) {
  if (!List()) return nullptr;
  CloseHoles();
  return family_->list->GetItem<SCLHierObject>(index);
}

bool SCLHierObject::HasChildren() { return CountChildren() > 0; }

// Needs a list and a child that is not null, which both callers check. A remembered slot counts
// only if the list really holds the child there.
int32_t SCLHierObject::FindSlot(const SCLHierObject* child) {
  if (!family_->numbering_valid) Renumber();
  SCLSortedList* list = family_->list.get();
  if (list->GetItem(child->index_in_parent_) == child) return child->index_in_parent_;
  // A list changed behind the node's back is numbered anew, once.
  if (child->parent_ != this) return -1;
  Renumber();
  return list->GetItem(child->index_in_parent_) == child ? child->index_in_parent_ : -1;
}

int32_t SCLHierObject::IndexOfChild(const SCLHierObject* child) {
  if (!List() || !child) return -1;
  CloseHoles();
  return FindSlot(child);
}

// Siblings and display order.

SCLHierObject* SCLHierObject::GetPrevSibling() {
  if (!parent_) return nullptr;
  const int32_t index = parent_->IndexOfChild(this);
  if (index < 0) return nullptr;
  return index == 0 ? parent_ : parent_->GetChild(index - 1);
}

SCLHierObject* SCLHierObject::GetNextSibling() {
  if (!parent_) return nullptr;
  const int32_t index = parent_->IndexOfChild(this);
  if (index < 0) return nullptr;
  return parent_->GetChild(index + 1);
}

// With an expanded A holding A1 and A2, and B after A, the node after A2 is found by asking A with
// `descend` false, which gives B. Descending again would lead back to A1.
SCLHierObject* SCLHierObject::GetNextVisible(bool descend) {
  if (descend && expanded_ && HasChildren()) return GetChild(0);
  if (!parent_) return nullptr;
  const int32_t index = parent_->IndexOfChild(this);
  if (index < 0) return nullptr;
  if (index == parent_->CountChildren() - 1) return parent_->GetNextVisible(false);
  return parent_->GetChild(index + 1);
}

// The reverse of GetNextVisible: before B comes not its sibling A but A2, the last node shown
// under A.
SCLHierObject* SCLHierObject::GetPrevVisible() {
  if (!parent_) return nullptr;
  const int32_t index = parent_->IndexOfChild(this);
  if (index < 0) return nullptr;
  if (index == 0) return parent_;
  return parent_->GetChild(index - 1)->GetLastVisibleDescendant();
}

SCLHierObject* SCLHierObject::GetLastVisibleDescendant() {
  SCLHierObject* node = this;
  while (node->expanded_ && node->HasChildren()) node = node->GetChild(node->CountChildren() - 1);
  return node;
}

// Sorting.

void SCLHierObject::SortChildRange(std::span<SCLHierObject*> nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), [this](SCLHierObject* a, SCLHierObject* b) {
    return CompareChildren(a, b) < 0;
  });
}

void SCLHierObject::SortChildList() {
  SCLSortedList* list = List();
  if (!list) return;
  // Leaves one item in each slot, so that an index in the snapshot is also the slot to write back
  // to.
  CloseHoles();
  std::vector<SCLHierObject*> items = list->Snapshot<SCLHierObject>();
  SortChildRange(items);
  // In place: the list keeps its block, as long as it is.
  for (size_t i = 0; i < items.size(); ++i) list->SetAt(items[i], static_cast<int32_t>(i));
  Renumber();
  // Among children with equal names the index holds the first in list order, which the sort may
  // have changed.
  ForgetNameIndex();
}

// A level that is not kept sorted still flips its direction but keeps its present order. Collapsed
// branches are visited too.
void SCLHierObject::SortChildren(bool reverse) {
  if (!List()) return;
  if (reverse) List()->ToggleDescending();
  if (sorted_) SortChildList();
  for (int32_t i = 0; i < CountChildren(); ++i) GetChild(i)->SortChildren(reverse);
}

void SCLHierObject::InsertSorted(SCLHierObject* child) {
  // After every child that it equals, so that equal children keep the order of their arrival.
  SCLSortedList* list = family_->list.get();
  // Take keys 1, 3, 3, 5 and a new 3: slot 2 is equal, so low becomes 3; slot 3 holds 5, so high
  // becomes 3, and the child goes in at 3, behind both. The search reads slots directly, so
  // AddChild closes the holes beforehand.
  int32_t low = 0;
  int32_t high = list->GetCount();
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (CompareChildren(child, list->GetItem<SCLHierObject>(middle)) < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  list->Insert(child, low);
  // At the end no other child has moved, so one number is enough. Anywhere else those behind it
  // shift, and the next FindSlot renumbers them.
  if (low == list->GetCount() - 1) {
    child->index_in_parent_ = low;
  } else {
    family_->numbering_valid = false;
  }
}

void SCLHierObject::BeginBulkAdd() { ++MakeFamily().bulk_add_depth; }

void SCLHierObject::EndBulkAdd() {
  // Only the outermost end goes on to sort, and an end without a beginning does nothing.
  if (!family_ || family_->bulk_add_depth == 0 || --family_->bulk_add_depth > 0) return;
  const int32_t appended = family_->bulk_count;
  family_->bulk_count = 0;
  if (!family_->bulk_added || !sorted_) {
    family_->bulk_added = false;
    return;
  }
  family_->bulk_added = false;
  CloseHoles();
  SCLSortedList* list = family_->list.get();
  // The children before the appended ones are in order still: a removal on the way keeps that.
  std::vector<SCLHierObject*> items = list->Snapshot<SCLHierObject>();
  const auto count = static_cast<int32_t>(items.size());
  // Removals during the load can leave this count too high. With 3 in order, 4 appended and 1 of
  // those removed, count is 6, tail 4 and head 2: one old child is merely placed again.
  const int32_t tail = std::min(appended, count);
  const int32_t head = count - tail;
  const auto before = [this](SCLHierObject* a, SCLHierObject* b) {
    return CompareChildren(a, b) < 0;
  };
  // Weighs the searches against one pass over the list. For 10 new among 1000, 10 times about 10
  // is below 1010, so each is inserted; for 500 among 500, about 4500 exceeds 1000, so they are
  // sorted and merged. With no head the two sides are equal and the sort is taken.
  if (static_cast<double>(tail) * std::log2(head + 2.0) < head + tail) {
    // Each after every child that it equals, in the order of arrival, as a stable sort would.
    for (int32_t i = head; i < count; ++i) {
      SCLHierObject* child = items[i];
      const auto place =
          std::upper_bound(items.begin(), items.begin() + i, child,
                           [&](SCLHierObject* a, SCLHierObject* b) { return before(a, b); });
      std::rotate(place, items.begin() + i, items.begin() + i + 1);
    }
  } else {
    SortChildRange(std::span<SCLHierObject*>(items).subspan(static_cast<size_t>(head)));
    // The merge is stable, so an older child stays ahead of an appended one that it equals.
    std::inplace_merge(items.begin(), items.begin() + head, items.end(), before);
  }
  // In place: the list keeps its block, as long as it is.
  for (size_t i = 0; i < items.size(); ++i) list->SetAt(items[i], static_cast<int32_t>(i));
  Renumber();
  ForgetNameIndex();
}

// For a child whose sort key has changed: it returns behind its equals, or to the end of an
// unsorted list. Its parent pointer stays set throughout.
void SCLHierObject::ReinsertChild(SCLHierObject* child) {
  if (RemoveChild(child)) AddChild(child);
}

void SCLHierObject::ReinsertInParent() {
  if (parent_) parent_->ReinsertChild(this);
}

// Tree changes.

void SCLHierObject::SetParent(SCLHierObject* parent) {
  if (parent == parent_) return;
  // Done while parent_ still names the old parent, because FindSlot renumbers a stale list only
  // for a child that points to it.
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->AddChild(this);
}

// Does not look whether the child is listed already; a second call would list it twice.
void SCLHierObject::AddChild(SCLHierObject* child) {
  if (!child) return;
  if (!List()) {
    Family& family = MakeFamily();
    family.list = std::make_unique<SCLSortedList>();
    family.list->Init();
    family.numbering_valid = true;
  }
  CloseHoles();
  ForgetNameIndex();
  Family& family = *family_;
  if (!sorted_ || family.bulk_add_depth > 0) {
    // Notes that a sorted node now has an unsorted tail, which EndBulkAdd has to put in order.
    family.bulk_added = family.bulk_added || sorted_;
    if (family.bulk_add_depth > 0) ++family.bulk_count;
    family.list->Add(child);
    child->index_in_parent_ = family.list->GetCount() - 1;
    return;
  }
  InsertSorted(child);
}

// Removing B from A, B, C, D leaves A, null, C, D: CountChildren gives 3, and C and D keep their
// slots, so the numbering stays valid. The next GetChild closes the gap.
SCLHierObject* SCLHierObject::RemoveChild(SCLHierObject* child) {
  if (!List() || !child) return nullptr;
  const int32_t index = FindSlot(child);
  if (index < 0) return nullptr;
  ForgetNameIndex();
  child->index_in_parent_ = -1;
  SCLSortedList* list = family_->list.get();
  if (index == list->GetCount() - 1) {
    list->RemoveAt(index);
  } else {
    // Closed by the next look at the list, so that many removals cost one pass.
    list->SetAt(nullptr, index);
    ++family_->holes;
  }
  return child;
}

SCLHierObject* SCLHierObject::RemoveChildAt(int32_t index) { return RemoveChild(GetChild(index)); }

bool SCLHierObject::SetExpanded(bool expanded) {
  if (!List() || expanded == expanded_) return false;
  expanded_ = expanded;
  return true;
}

bool SCLHierObject::IsSelfOrAncestorOf(const SCLHierObject* node) {
  // Up the parent chain, checking each link, which finds what a search of the subtree would.
  while (node) {
    if (node == this) return true;
    SCLHierObject* parent = node->parent_;
    // RemoveChild leaves the parent pointer as it was, so a link counts only while the parent
    // still lists the node.
    if (!parent || parent->IndexOfChild(node) < 0) return false;
    node = parent;
  }
  return false;
}

// The old list goes out without holes, and its ownership with it. The parent pointers of old and
// new children are left alone.
std::unique_ptr<SCLSortedList> SCLHierObject::SetChildList(
    std::unique_ptr<SCLSortedList> children) {
  CloseHoles();
  std::unique_ptr<SCLSortedList> old = family_ ? std::move(family_->list) : nullptr;
  PutList(std::move(children));
  ForgetNameIndex();
  return old;
}

// Collapsed branches are collected like expanded ones.
bool SCLHierObject::CollectDescendants(SCLList& list) {
  for (int32_t i = 0; i < CountChildren(); ++i) {
    SCLHierObject* child = GetChild(i);
    list.Add(child);
    child->CollectDescendants(list);
  }
  return !list.IsEmpty();
}

// Works from the end, where RemoveChild drops the slot at once instead of leaving a hole.
void SCLHierObject::DeleteChildren() {
  while (CountChildren() > 0) delete GetChild(CountChildren() - 1);
}

// Names.

SCLWString SCLHierObject::GetName() { return {}; }

namespace {

// Names as keys that compare equal when the names match without regard to case, width and
// composition.
std::string NameKey(std::u16string_view name) {
  std::string key;
  if (!platform::UCAppendCollationKey(platform::kCollateIgnoringCase, name, key)) {
    // Without a collator names match only unit for unit.
    for (char16_t unit : name) {
      // High byte first, so that comparing bytes orders the units by value: U+00FF gives 00 FF,
      // which sorts before 01 00 for U+0100.
      key.push_back(static_cast<char>(unit >> 8));
      key.push_back(static_cast<char>(unit & 0xFF));
    }
  }
  return key;
}

}  // namespace

const std::string& SCLHierObject::GetNameKey() {
  if (!name_key_) name_key_ = std::make_unique<std::string>(NameKey(GetName().View()));
  return *name_key_;
}

// The node keeps its place in the list. In a list sorted by name, this has to run before
// ReinsertInParent, or the old key would be compared.
void SCLHierObject::NameChanged() {
  name_key_.reset();
  if (parent_) parent_->ForgetNameIndex();
}

bool SCLHierObject::FindChildByName(const SCLWString& name, SCLHierObject*& child) {
  child = nullptr;
  if (!HasChildren()) return false;
  CloseHoles();
  auto& index = family_->name_index;
  if (!index) index = std::make_unique<std::unordered_map<std::string, SCLHierObject*>>();
  if (!family_->name_index_valid) {
    index->clear();
    for (SCLHierObject* item : family_->list->Items<SCLHierObject>()) {
      // emplace keeps the entry already there, so among children with matching names the first in
      // the list is the one found.
      index->emplace(item->GetNameKey(), item);
    }
    family_->name_index_valid = true;
  }
  const auto found = index->find(NameKey(name.View()));
  if (found == index->end()) return false;
  child = found->second;
  return true;
}

bool SCLHierObject::FindChildByName(const SCLString& name, SCLHierObject*& child) {
  SCLWString wide;
  wide.AssignText(name.View());
  return FindChildByName(wide, child);
}

// Comparators.

int SCLHierObjectComparator::Compare(SCLObject* first, SCLObject* second, uint16_t) {
  auto* a = SCLCast<SCLHierObject>(first);
  auto* b = SCLCast<SCLHierObject>(second);
  if (!a || !b) return 0;
  return a->Compare(b);
}

void SCLFinderObjectComparator::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteShort(kStreamVersion);
}

void SCLFinderObjectComparator::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // The version is read only to move the stream past it.
  stream.ReadShort();
}

int SCLFinderObjectComparator::Compare(SCLObject* first, SCLObject* second, uint16_t) {
  auto* a = SCLCast<SCLHierObject>(first);
  auto* b = SCLCast<SCLHierObject>(second);
  if (!a || !b) return -1;
  const int order = a->GetNameKey().compare(b->GetNameKey());
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}
