/*
 * Builds, stores and takes apart the rows of a browser, and keeps their tree in step with the view
 * that shows them. A row reaches its view by walking up its parents, so the order matters wherever
 * a row joins or leaves the tree: it is completed before it joins, and deselected before it moves.
 * Adding and removing children also registers and unregisters them with the view. Fields that few
 * rows need sit in a separate block, made on first use and dropped when it holds nothing but
 * defaults.
 */
#include "browser/SCLFinderObject.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/containers/SCLPointerMap.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/streams/SCLObjStream.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLFinderObject);

// A large folder has a row for each item: each fits a 128-byte block of the heap.
static_assert(sizeof(SCLFinderObject) <= 120);
// Options and state are passed as 32-bit values but stored in 16 bits. The highest bit of each set
// is tested here, so a new higher bit has to replace it in the test.
static_assert(SCLFinderObject::kOptionEnlargedLabel <= UINT16_MAX &&
              SCLFinderObject::kStateInsertMarkBelow <= UINT16_MAX);

SCLFinderObject::SCLFinderObject() = default;

void SCLFinderObject::InitItem(SCLObject* data, SCLFinderObject* parent, bool is_container,
                               const SCLSize* size, bool disabled, bool expanded, bool option8,
                               int32_t, bool option16, bool extra_flag) {
  PrepareSharedObjects();
  // The view comes from the parent because this row is not in the tree yet. A row without a parent
  // has no view here, so it gets neither a sort direction nor a default size.
  SCLFinderView* view = parent ? parent->GetFinderView() : nullptr;
  container_ = is_container;
  std::unique_ptr<SCLSortedList> children;
  if (is_container) {
    auto comparator = std::make_unique<SCLHierObjectComparator>();
    comparator->Init();
    children = std::make_unique<SCLSortedList>();
    children->InitWithComparator(std::move(comparator));
    if (view) children->SetDescending(!view->IsSortAscending());
  }
  // Joined to no parent yet: the row is complete first, since its parent's handler names it and
  // sorts it as it joins.
  InitHierObject(nullptr, std::move(children), expanded, disabled, extra_flag);
  data_ = data;
  // From here on the row disposes of its data, unless SetOwnsData says otherwise.
  owns_data_ = true;
  size_ = size ? *size : SCLSize{};
  SetObjectType(kFinderObjectPlain);
  options_ = 0;
  SetOption8(option8);
  SetOption(kOption16, option16);
  if (!size && view) size_ = view->GetDefaultItemSize();
  if (Cells* cells = CellsIfAny()) cells->column_offsets.clear();
  SetParent(parent);
  // The hook runs last and sees the row already under its parent.
  DidInitItem();
}

void SCLFinderObject::InitFields() {
  Inherited::InitFields();
  item_rect_ = {};
  cells_pending_ = false;
  // A read row has no cells, an empty frame and triangle, and no column offsets; it has no view,
  // text or index hint, and keeps its type.
  if (extras_) {
    // SetObjectType makes a new block only for a type other than plain, so a plain row ends up
    // with none.
    const OSType type = extras_->object_type;
    extras_.reset();
    SetObjectType(type);
  }
  laid_out_x_ = 0;
  user_flag_ = false;
  selected_ = false;
  in_view_lists_ = false;
  state_ = 0;
  plain_style_row_ = false;
  secondary_hit_ = false;
  triangle_pressed_ = false;
  children_loaded_ = false;
  mark_flag_ = false;
}

void SCLFinderObject::Finalize() {
  // The view is looked up while the row still has its parents; DisposeData needs it to reach the
  // handler, and ForgetInView to clear the view's references.
  SCLFinderView* view = FindFinderView();
  if (Cells* cells = CellsIfAny()) cells->column_offsets.clear();
  DisposeData(view);
  if (view) ForgetInView(view);
  if (extras_) extras_->extra_text = SCLWString();
  Inherited::Finalize();
}

void SCLFinderObject::DisposeData(SCLFinderView* view) {
  if (!owns_data_ || !data_) return;
  SCLFinderViewHandler* handler = view ? view->GetHandler() : nullptr;
  // The handler has the first chance to dispose of the data, and true means that it did. Otherwise
  // the row deletes it. Either way the pointer is cleared, so a second call does nothing.
  if (handler && handler->DisposeObjectData(view, data_)) {
    data_ = nullptr;
    return;
  }
  delete data_;
  data_ = nullptr;
}

void SCLFinderObject::ForgetInView(SCLFinderView* view) {
  // Everything that points at the row lets go: tracking, editing, tool tips, drops, drags and the
  // messages that it posted.
  view->ForgetObject(this);
  SetSelected(false, false, true);
  // A root that goes away is detached, or the view would keep a pointer to it.
  if (view->GetRootObject() == this) view->AttachRootObject(nullptr);
}

void SCLFinderObject::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kStreamVersion);
  stream.WriteObject(data_);
  stream.WriteBool(owns_data_);
  stream.WriteFloat(size_.width);
  stream.WriteFloat(size_.height);
  stream.WriteLong(static_cast<int32_t>(options_));
  stream.WriteLong(static_cast<int32_t>(GetObjectType()));
  stream.WriteBool(IsContainer());
}

void SCLFinderObject::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // Another version leaves the rest of the record unread and the fields as they were.
  if (stream.ReadLong() != kStreamVersion) return;
  owns_data_ = false;
  data_ = stream.ReadObject<SCLObject>();
  owns_data_ = stream.ReadBool();
  // Several rows in a stream may refer to one object. A row whose claim is refused gives up
  // ownership, so that the object is not deleted twice.
  if (owns_data_ && data_ && !stream.Claim(data_)) owns_data_ = false;
  size_.width = stream.ReadFloat();
  size_.height = stream.ReadFloat();
  options_ = static_cast<uint16_t>(stream.ReadLong());
  SetObjectType(static_cast<OSType>(stream.ReadLong()));
  container_ = stream.ReadBool();
}

void SCLFinderObject::AfterRead() { Inherited::AfterRead(); }

void SCLFinderObject::PrefetchOwned() const {
  // The second argument asks for the cache line in readiness for writing.
  if (data_) __builtin_prefetch(data_, 1);
  if (extras_) __builtin_prefetch(extras_.get(), 1);
}

// The tree.

SCLFinderView* SCLFinderObject::FindFinderView() {
  // The cost grows with the depth of the row, so a loop over many rows does better to look the
  // view up once.
  for (SCLHierObject* node = this; node; node = node->GetParent()) {
    auto* row = SCLCast<SCLFinderObject>(node);
    if (SCLFinderView* view = row ? row->GetOwnView() : nullptr) return view;
  }
  return nullptr;
}

SCLFinderView* SCLFinderObject::GetFinderView() { return FindFinderView(); }

void SCLFinderObject::SetFinderView(SCLFinderView* view) {
  MakeExtras().view = view;
  TrimExtras();
  // The view is stored first so that expanding can already find it. A null view expands the row
  // too.
  Expand();
}

void SCLFinderObject::SetObjectType(OSType type) {
  // Returning early also spares a plain row the block that MakeExtras would allocate.
  if (type == GetObjectType()) return;
  MakeExtras().object_type = type;
  TrimExtras();
}

SCLFinderObject::Extras& SCLFinderObject::MakeExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

bool SCLFinderObject::Extras::IsEmpty() const {
  // This has to test every field of Extras: one left out would be lost when TrimExtras drops the
  // block.
  return !cells && !view && extra_text.IsEmpty() && object_type == kFinderObjectPlain &&
         index_hint == -1;
}

void SCLFinderObject::TrimExtras() {
  // Dropping the block ends any reference that MakeExtras returned, so trimming comes after the
  // last use of it.
  if (extras_ && extras_->IsEmpty()) extras_.reset();
}

int32_t SCLFinderObject::Compare(SCLHierObject* other) {
  SCLFinderView* view = GetFinderView();
  auto* row = SCLCast<SCLFinderObject>(other);
  // Without a view, or against a node that is not a row, the two count as equal.
  if (!view || !row) return 0;
  return view->CompareObjects(this, row);
}

void SCLFinderObject::SortChildRange(std::span<SCLHierObject*> nodes) {
  SCLFinderView* view = GetFinderView();
  const SCLSortedList* list = GetChildList();
  const SCLComparator* comparator = list ? list->GetComparator() : nullptr;
  // The exact type is compared because a derived comparator may have an order of its own, which
  // the view's sorting would bypass. A list without a comparator is still sorted by the view.
  if (!view || !list || (comparator && typeid(*comparator) != typeid(SCLHierObjectComparator))) {
    Inherited::SortChildRange(nodes);
    return;
  }
  std::vector<SCLFinderObject*> rows;
  rows.reserve(nodes.size());
  for (SCLHierObject* node : nodes) {
    auto* row = SCLCast<SCLFinderObject>(node);
    if (!row) {
      // One node of another kind sends the whole range to the inherited sort; nothing in it has
      // been moved yet.
      Inherited::SortChildRange(nodes);
      return;
    }
    rows.push_back(row);
  }
  view->SortObjects(rows, list->IsDescending());
  // SortObjects must reorder the rows without adding or dropping any, since they are copied back
  // over the same range.
  std::copy(rows.begin(), rows.end(), nodes.begin());
}

SCLHierObject* SCLFinderObject::GetPrevVisible() {
  SCLFinderView* view = GetFinderView();
  if (view && view->GetRootObject() == this) return nullptr;
  return Inherited::GetPrevVisible();
}

SCLHierObject* SCLFinderObject::GetNextVisible(bool descend) {
  if (descend && IsExpanded() && HasChildren()) return GetChild(0);
  SCLFinderView* view = GetFinderView();
  if (!GetParent() || (view && view->GetRootObject() == this)) return nullptr;
  SCLHierObject* parent = GetParent();
  const int32_t index = parent->IndexOfChild(this);
  if (index < 0) return nullptr;
  // After a last child the search goes on from the parent without descending again. With A holding
  // a1 and a2, and B after A, the order is A, a1, a2, B; after B it reaches the root and ends with
  // null.
  if (index == parent->CountChildren() - 1) return parent->GetNextVisible(false);
  return parent->GetChild(index + 1);
}

void SCLFinderObject::SetParent(SCLHierObject* parent) {
  if (parent == GetParent()) return;
  // Deselecting comes before the move, while the row still finds its old view through its old
  // parent.
  SetSelected(false, false, true);
  Inherited::SetParent(parent);
}

void SCLFinderObject::AddChild(SCLHierObject* child) {
  // The child joins first, so that it can find the view when it is registered.
  Inherited::AddChild(child);
  InvalidateFromHere(true, true);
  SCLFinderView* view = GetFinderView();
  auto* row = SCLCast<SCLFinderObject>(child);
  // Only rows below the root are shown.
  if (view && row && IsShownBelowRoot(view)) {
    view->RegisterObject(row, true);
  }
}

SCLHierObject* SCLFinderObject::RemoveChild(SCLHierObject* child) {
  SCLHierObject* removed = Inherited::RemoveChild(child);
  // The view is found from this row, since the removed one may no longer lead to it.
  SCLFinderView* view = GetFinderView();
  auto* row = SCLCast<SCLFinderObject>(removed);
  if (!view || !row) return removed;
  row->SetSelected(false, false, true);
  InvalidateFromHere(true, true);
  view->UnregisterObject(row, true);
  return removed;
}

SCLFinderObject* SCLFinderObject::FindItemForData(const SCLObject* data) {
  // The search is depth-first with the row itself before its children, and the first match wins.
  // Null finds the first row without data.
  if (data_ == data) return this;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(GetChild(i));
    if (!row) continue;
    if (SCLFinderObject* found = row->FindItemForData(data)) return found;
  }
  return nullptr;
}

bool SCLFinderObject::IsShownBelowRoot(SCLFinderView* view) {
  SCLFinderObject* root = view->GetRootObject();
  for (SCLHierObject* node = this; node; node = node->GetParent()) {
    // Expansion is tested before the root is recognised, so a collapsed root shows nothing below
    // it. A row outside the root's subtree runs out of parents and gives false.
    if (!node->IsExpanded()) return false;
    if (node == root) return true;
  }
  return false;
}

// Children on demand.

bool SCLFinderObject::LoadChildren() {
  if (children_loaded_) return false;
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  // The children arrive unsorted, and are sorted once at the end.
  BeginBulkAdd();
  const bool loaded = view->LoadChildren(this);
  // The bulk add is closed whether or not loading succeeded. The flag is set only on success, so a
  // failed load can be tried again.
  EndBulkAdd();
  if (loaded) children_loaded_ = true;
  return loaded;
}

bool SCLFinderObject::UnloadChildren() {
  if (!children_loaded_) return false;
  SCLFinderView* view = GetFinderView();
  // If the view refuses, the children still count as loaded.
  if (!view || !view->UnloadChildren(this)) return false;
  children_loaded_ = false;
  return true;
}

// Texts.

SCLWString SCLFinderObject::GetExtraText() { return extras_ ? extras_->extra_text : SCLWString(); }

void SCLFinderObject::SetExtraText(const SCLWString& text) {
  MakeExtras().extra_text = text;
  // Setting an empty text can thus free the whole block.
  TrimExtras();
  InvalidateLayout();
}

SCLFont* SCLFinderObject::GetFont() {
  SCLFinderView* view = GetFinderView();
  return view ? view->GetFont() : nullptr;
}

float SCLFinderObject::GetColumnIndent(int32_t column) {
  // Offsets exist only once the cells have been measured. With three offsets, columns 0 to 2 have
  // an indent, and any other column gives 0.
  EnsureCellsLaidOut();
  const std::vector<float>& offsets = GetColumnOffsets();
  return column >= 0 && static_cast<size_t>(column) < offsets.size()
             ? offsets[static_cast<size_t>(column)]
             : 0;
}

// Messages from the row.

void SCLFinderObject::PostCommand(SCLMessageHandler* target) {
  if (!target) return;
  auto message = std::make_unique<SCLControlMsg>(SCLSender(this), kCommandExpandRow);
  SCLAppServices::Get().PostMessage(std::move(message), target);
}

// Registration in lists of a view's rows.

void SCLFinderObject::AddToViewLists(SCLSortedList& list, SCLPointerMap& map, bool recursive) {
  // The map keeps the row from entering the sorted list twice. Its children are visited even when
  // it was there already, so newly shown ones are picked up.
  if (!map.Lookup<SCLFinderObject>(this)) {
    map.Insert(this, this);
    list.AddSorted(this);
  }
  in_view_lists_ = true;
  if (!recursive || !IsExpanded()) return;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    if (auto* child = SCLCast<SCLFinderObject>(GetChild(i))) {
      child->AddToViewLists(list, map, true);
    }
  }
}

void SCLFinderObject::RemoveFromViewLists(SCLSortedList& list, SCLPointerMap& map, bool recursive) {
  map.Remove(this);
  list.Remove(this);
  in_view_lists_ = false;
  // Descendants are reached only through expanded rows, so a row has to be taken out before it
  // collapses, or its children stay in the lists.
  if (!recursive || !IsExpanded()) return;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    if (auto* child = SCLCast<SCLFinderObject>(GetChild(i))) {
      child->RemoveFromViewLists(list, map, true);
    }
  }
}
