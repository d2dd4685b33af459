#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/containers/SCLComparator.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"

class SCLList;
class SCLSortedList;
class SCLString;

// A node of a tree that an outline shows: a parent, an owned list of children kept sorted or in
// the order of insertion, and the expanded and disabled flags. The display order is the order in
// which an outline lists the nodes whose ancestors are all expanded.
//
// Large folders stay fast: each child knows its place in its parent's list, removals leave holes
// that the next look at the list closes in one pass, names are found through an index of collation
// keys, and a load adds its children unsorted and sorts them once at its end.
class SCLHierObject : public SCLMessageHandler {
  SCL_CLASS(SCLHierObject, SCLMessageHandler);

 public:
  static constexpr int32_t kStreamVersion = 1;

  SCLHierObject();

  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;
  // The Clear command is no node's business.
  bool DoClear(SCLControlMsg&) override { return false; }

  // Init, InitFields, then SetParent(parent) last, which joins the parent's children.
  void InitHierObject(SCLHierObject* parent, std::unique_ptr<SCLSortedList> children, bool expanded,
                      bool disabled, bool extra_flag);

  // Negative when this node comes first. Here every node is equal.
  virtual int32_t Compare(SCLHierObject* other);

  // The parent for a first child; null for a root or a node missing from its parent's list.
  virtual SCLHierObject* GetPrevSibling();
  virtual SCLHierObject* GetNextSibling();
  virtual SCLHierObject* GetPrevVisible();
  virtual SCLHierObject* GetNextVisible(bool descend);
  virtual SCLHierObject* GetLastVisibleDescendant();

  // With `reverse`, each level flips its direction first. The sort is stable.
  virtual void SortChildren(bool reverse);
  virtual void ReinsertChild(SCLHierObject* child);
  virtual void ReinsertInParent();
  // Null detaches.
  virtual void SetParent(SCLHierObject* parent);
  // Only the child list changes: the child's parent pointer is SetParent's to set.
  virtual void AddChild(SCLHierObject* child);
  // Leaves the child's parent pointer as it was.
  virtual SCLHierObject* RemoveChild(SCLHierObject* child);
  virtual int32_t IndexOfChild(const SCLHierObject* child);
  virtual void Expand() { SetExpanded(true); }
  virtual void Collapse() { SetExpanded(false); }
  // Only a node with a child list changes; answers whether the flag changed.
  virtual bool SetExpanded(bool expanded);
  virtual void SetDisabled(bool disabled) { disabled_ = disabled; }
  virtual bool IsDisabled() const { return disabled_; }
  virtual bool HasChildren();
  virtual bool IsSelfOrAncestorOf(const SCLHierObject* node);
  // Direct children only, compared as names are: without regard to case, width and composition.
  virtual bool FindChildByName(const SCLString& name, SCLHierObject*& child);
  virtual bool FindChildByName(const SCLWString& name, SCLHierObject*& child);
  virtual SCLWString GetName();
  virtual void DeleteChildren();
  virtual bool IsExpanded() const { return expanded_; }
  // Answers the list that it replaces.
  virtual std::unique_ptr<SCLSortedList> SetChildList(std::unique_ptr<SCLSortedList> children);
  virtual void SetSorted(bool sorted) { sorted_ = sorted; }
  virtual bool IsSorted() const { return sorted_; }
  virtual SCLHierObject* RemoveChildAt(int32_t index);
  // Depth first, each node before its children; answers whether the list holds anything.
  virtual bool CollectDescendants(SCLList& list);
  virtual SCLHierObject* GetHierObject() { return this; }
  // Run by InitHierObject and by AfterRead.
  virtual void InitFields() {}

  SCLHierObject* GetParent() const { return parent_; }
  SCLSortedList* GetChildList();
  int32_t CountChildren();
  SCLHierObject* GetChild(int32_t index);
  bool HasChildList() const { return List() != nullptr; }
  bool GetExtraFlag() const { return extra_flag_; }

  // Between these, new children are appended; the end puts them in order at once, comparing each
  // few with a binary search and many by sorting them and merging. Scopes nest.
  void BeginBulkAdd();
  void EndBulkAdd();

  // The node's name as a collation key without regard to case, kept until NameChanged.
  const std::string& GetNameKey();
  // For a node whose name has changed.
  void NameChanged();

 protected:
  // Which of the two sorts first, by the child list's comparator or the nodes' own answers, in the
  // list's direction.
  int32_t CompareChildren(SCLHierObject* a, SCLHierObject* b);
  // Sorts the nodes stably into the order of CompareChildren. A node whose children can tell
  // once each what they are sorted by does so, rather than asking for every comparison.
  virtual void SortChildRange(std::span<SCLHierObject*> nodes);

 private:
  void CloseHoles();
  void Renumber();
  // The child's slot in the list, holes counted; -1 when it is not there.
  int32_t FindSlot(const SCLHierObject* child);
  void InsertSorted(SCLHierObject* child);
  void SortChildList();
  void ForgetNameIndex() {
    if (family_) family_->name_index_valid = false;
  }

  // What only a node with children, or about to have them, keeps: the list and its bookkeeping.
  struct Family {
    std::unique_ptr<SCLSortedList> list;
    // Made on the first search by name, since few nodes are searched.
    std::unique_ptr<std::unordered_map<std::string, SCLHierObject*>> name_index;
    int32_t holes = 0;
    int32_t bulk_add_depth = 0;
    int32_t bulk_count = 0;  // Children appended since the list was last in order.
    bool numbering_valid = true;
    bool bulk_added = false;
    bool name_index_valid = false;
  };
  SCLSortedList* List() const { return family_ ? family_->list.get() : nullptr; }
  Family& MakeFamily();
  // Takes the list, whose numbering is then to be made; without one, no family is made for it.
  void PutList(std::unique_ptr<SCLSortedList> list);

  // Many nodes of a large folder are rows without children: the fields are packed, and what few
  // nodes use is made on first use.
  SCLHierObject* parent_ = nullptr;
  std::unique_ptr<Family> family_;
  std::unique_ptr<std::string> name_key_;  // None until asked for, and after NameChanged.
  // The place in the parent's list, right while the parent's numbering is.
  int32_t index_in_parent_ = -1;
  bool sorted_ = true;
  bool expanded_ = false;
  bool disabled_ = false;
  bool extra_flag_ = false;
};

// Orders nodes by their own Compare.
class SCLHierObjectComparator : public SCLComparator {
  SCL_CLASS(SCLHierObjectComparator, SCLComparator);

 public:
  int Compare(SCLObject* first, SCLObject* second, uint16_t sort_key) override;
};

// Orders nodes by name, without regard to case. Null sorts first on either side.
class SCLFinderObjectComparator : public SCLComparator {
  SCL_CLASS(SCLFinderObjectComparator, SCLComparator);

 public:
  static constexpr int16_t kStreamVersion = 1;

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  int Compare(SCLObject* first, SCLObject* second, uint16_t sort_key) override;
};
