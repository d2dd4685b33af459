#include "foundation/containers/SCLList.h"

#include <algorithm>
#include <utility>

#include "foundation/streams/SCLObjStream.h"

namespace {

SCLSearchResult Search(const SCLList& list, SCLObject* key,
                       const SCLList::CompareFunction& compare) {
  return SCLBinarySearch(list.GetCount(), [&](int32_t i) { return compare(key, list.GetItem(i)); });
}

}  // namespace

SCL_DEFINE_CLASS(SCLList);

void SCLList::Init() {
  Inherited::Init();
  items_.Reset();
}

void SCLList::Finalize() {
  items_.Reset();
  Inherited::Finalize();
}

void SCLList::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(GetCount());
  for (int32_t i = 0; i < GetCount(); ++i) stream.WriteObject(items_[i]);
}

void SCLList::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  items_.Reset();
  const int32_t count = stream.ReadLong();
  if (count < 0 || count > stream.GetRemaining() / SCLObjStream::kMinEntrySize) {
    return stream.Abandon();
  }
  // The list grows as it is read, so an item that refers back to it sees only finished places.
  for (int32_t i = 0; i < count && !stream.IsAtEnd(); ++i) Add(stream.ReadObject());
  if (GetCount() < count) stream.MarkDamaged();
}

int32_t SCLList::IndexOf(const SCLObject* item) const {
  return items_.IndexOf(const_cast<SCLObject*>(item));
}

void SCLList::SetAt(SCLObject* item, int32_t index) {
  if (items_.HasIndex(index)) items_[index] = item;
}

SCLObject* SCLList::RemoveAt(int32_t index) {
  SCLObject* item = GetItem(index);
  items_.RemoveAt(index);
  return item;
}

void SCLList::DeleteItems() {
  for (int32_t i = 0; i < GetCount(); ++i) delete std::exchange(items_[i], nullptr);
}

void SCLList::CopyTo(SCLList& other) const {
  if (&other != this) other.items_.Assign(items_);
}

void SCLList::Sort(const CompareFunction& compare) {
  std::stable_sort(items_.begin(), items_.end(),
                   [&](SCLObject* a, SCLObject* b) { return compare(a, b) < 0; });
}

int32_t SCLList::BinarySearch(SCLObject* key, const CompareFunction& compare) const {
  const SCLSearchResult result = Search(*this, key, compare);
  return result.found ? result.index : kSCLNotFound;
}

int32_t SCLList::FindInsertIndex(SCLObject* key, const CompareFunction& compare) const {
  return Search(*this, key, compare).index;
}

void SCLList::InsertSorted(SCLObject* item, const CompareFunction& compare) {
  Insert(item, FindInsertIndex(item, compare));
}
