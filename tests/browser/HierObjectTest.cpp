/*
 * Exercises a tree of nodes: the order of children, their siblings and indices, the walk in
 * display order, lookup by name, ownership, bulk insertion and streaming. A parent owns the
 * children in its list and deletes them with itself, so most nodes are created with new and never
 * deleted by the tests; a node taken out with RemoveChild belongs to the caller. The test node
 * orders itself by a number and counts its comparisons, which lets the bulk tests put a limit on
 * the work done as well as check the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "browser/SCLHierObject.h"
#include "foundation/containers/SCLList.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"

namespace {

using testing::ElementsAre;

// A node with a name, ordered by a number; it counts its comparisons and its deletion.
class Node : public SCLHierObject {
 public:
  // The name and the key are set before SetParent runs, because a sorted parent finds the place of
  // the new child by calling Compare at that moment. A null parent makes a root.
  Node(SCLHierObject* parent, std::u16string name, int key = 0, int* deleted = nullptr)
      : name_(std::move(name)), key_(key), deleted_(deleted) {
    InitHierObject(nullptr, nullptr, false, false, false);
    SetParent(parent);
  }
  ~Node() override {
    if (deleted_) ++*deleted_;
  }

  int32_t Compare(SCLHierObject* other) override {
    ++comparisons;
    // The cast relies on every node in these trees being a Node.
    const int other_key = static_cast<Node*>(other)->key_;
    return key_ < other_key ? -1 : key_ > other_key ? 1 : 0;
  }
  SCLWString GetName() override { return SCLWString(std::u16string_view(name_)); }
  // NameChanged has to follow the assignment: the parent finds children through an index of names,
  // which would otherwise still know the old one.
  void Rename(std::u16string name) {
    name_ = std::move(name);
    NameChanged();
  }

  // Shared by all nodes and never reset by itself, so a test that measures sets it to zero first.
  static inline int comparisons = 0;

 private:
  std::u16string name_;
  int key_ = 0;
  int* deleted_ = nullptr;
};

std::vector<std::u16string> NamesOf(SCLHierObject& parent) {
  std::vector<std::u16string> names;
  for (int32_t i = 0; i < parent.CountChildren(); ++i) {
    names.emplace_back(parent.GetChild(i)->GetName().View());
  }
  return names;
}

TEST(HierObjectTest, ALeafExpandsOnlyOnceItHasAChildList) {
  Node root(nullptr, u"root");
  // Without a child list there is nothing to expand, so the call answers false. It also answers
  // false further down, when the node is expanded already, so true means that the state changed.
  EXPECT_FALSE(root.SetExpanded(true));
  EXPECT_FALSE(root.IsExpanded());
  new Node(&root, u"a");
  EXPECT_TRUE(root.SetExpanded(true));
  EXPECT_FALSE(root.SetExpanded(true));
  EXPECT_TRUE(root.IsExpanded());
}

TEST(HierObjectTest, SortedChildrenGoAfterTheirEqualsAndUnsortedOnesKeepTheirOrder) {
  Node sorted(nullptr, u"sorted");
  // The keys arrive as 3, 1, 2, 1. The second child with key 1 goes behind the first, so a1 comes
  // before a2.
  for (const auto& [name, key] : {std::pair{u"c", 3}, {u"a1", 1}, {u"b", 2}, {u"a2", 1}}) {
    new Node(&sorted, name, key);
  }
  EXPECT_THAT(NamesOf(sorted), ElementsAre(u"a1", u"a2", u"b", u"c"));

  Node plain(nullptr, u"plain");
  plain.SetSorted(false);
  for (const auto& [name, key] : {std::pair{u"c", 3}, {u"a", 1}, {u"b", 2}}) {
    new Node(&plain, name, key);
  }
  // Turning sorting on does not move the children that are already there. Only SortChildren puts
  // them in order.
  plain.SetSorted(true);
  EXPECT_THAT(NamesOf(plain), ElementsAre(u"c", u"a", u"b"));
  plain.SortChildren(false);
  EXPECT_THAT(NamesOf(plain), ElementsAre(u"a", u"b", u"c"));
}

TEST(HierObjectTest, ReverseSortsFlipEveryLevelAndTwoRestoreTheOrder) {
  Node root(nullptr, u"root");
  auto* folder = new Node(&root, u"f", 1);
  new Node(&root, u"g", 2);
  new Node(folder, u"x", 1);
  new Node(folder, u"y", 2);
  // Each reverse sort flips the direction again, and does so below the folder as well: f, g
  // becomes g, f and the next call brings back f, g.
  root.SortChildren(true);
  EXPECT_THAT(NamesOf(root), ElementsAre(u"g", u"f"));
  EXPECT_THAT(NamesOf(*folder), ElementsAre(u"y", u"x"));
  root.SortChildren(true);
  EXPECT_THAT(NamesOf(root), ElementsAre(u"f", u"g"));
  EXPECT_THAT(NamesOf(*folder), ElementsAre(u"x", u"y"));
}

TEST(HierObjectTest, SiblingsAndPlacesStayRightAsChildrenComeAndGo) {
  Node root(nullptr, u"root");
  root.SetSorted(false);
  std::vector<Node*> nodes;
  for (int i = 0; i < 6; ++i) nodes.push_back(new Node(&root, std::u16string(1, u'a' + i)));
  // The first child has its parent as its previous sibling, not null, while the last child has no
  // next one.
  EXPECT_EQ(nodes[0]->GetPrevSibling(), &root);
  EXPECT_EQ(nodes[5]->GetNextSibling(), nullptr);
  EXPECT_EQ(nodes[2]->GetNextSibling(), nodes[3]);

  // Removals from the front and the middle, then questions.
  EXPECT_EQ(root.RemoveChild(nodes[0]), nodes[0]);
  EXPECT_EQ(root.RemoveChild(nodes[2]), nodes[2]);
  // A node that is no longer in the list is not removed twice: the second call returns null.
  EXPECT_EQ(root.RemoveChild(nodes[2]), nullptr);
  EXPECT_EQ(nodes[0]->GetParent(), &root);  // RemoveChild leaves the parent pointer.
  EXPECT_EQ(root.CountChildren(), 4);
  // With a and c gone the list is b, d, e, f, so d has moved from index 3 to index 1.
  EXPECT_EQ(root.IndexOfChild(nodes[3]), 1);
  EXPECT_EQ(root.IndexOfChild(nodes[0]), -1);
  EXPECT_EQ(nodes[0]->GetNextSibling(), nullptr);
  EXPECT_EQ(nodes[3]->GetPrevSibling(), nodes[1]);
  EXPECT_THAT(NamesOf(root), ElementsAre(u"b", u"d", u"e", u"f"));
  EXPECT_EQ(root.RemoveChildAt(3), nodes[5]);
  // Removing f left three children, so index 3 is now past the end and gives null.
  EXPECT_EQ(root.RemoveChildAt(3), nullptr);
  // The removed nodes are no longer in root's list and would not be deleted with it, so the test
  // deletes them.
  delete nodes[0];
  delete nodes[2];
  delete nodes[5];
}

TEST(HierObjectTest, PlacesFollowAListThatWasReorderedDirectly) {
  Node root(nullptr, u"root");
  root.SetSorted(false);
  auto* a = new Node(&root, u"a");
  auto* b = new Node(&root, u"b");
  SCLSortedList* list = root.GetChildList();
  // This changes the list behind the parent's back, from a, b to b, a. An index that a node
  // remembers from before must not be trusted without a look at the list.
  list->Remove(a);
  list->Add(a);
  EXPECT_EQ(root.IndexOfChild(a), 1);
  EXPECT_EQ(root.IndexOfChild(b), 0);
  EXPECT_EQ(b->GetNextSibling(), a);
  EXPECT_EQ(root.RemoveChild(a), a);
  delete a;
}

TEST(HierObjectTest, TheDisplayOrderShowsOnlyExpandedChildren) {
  Node root(nullptr, u"root");
  root.SetSorted(false);
  auto* a = new Node(&root, u"a");
  auto* a1 = new Node(a, u"a1");
  auto* b = new Node(&root, u"b");
  root.Expand();
  EXPECT_EQ(root.GetNextVisible(true), a);
  EXPECT_EQ(a->GetNextVisible(true), b);  // a is collapsed
  EXPECT_EQ(b->GetPrevVisible(), a);
  a->Expand();
  EXPECT_EQ(a->GetNextVisible(true), a1);
  EXPECT_EQ(a1->GetNextVisible(true), b);
  // Going back from b leads to the last visible node under a, not to a itself, now that a is
  // expanded.
  EXPECT_EQ(b->GetPrevVisible(), a1);
  EXPECT_EQ(b->GetNextVisible(true), nullptr);
  EXPECT_EQ(root.GetLastVisibleDescendant(), b);
  EXPECT_TRUE(root.IsSelfOrAncestorOf(a1));
  EXPECT_FALSE(a->IsSelfOrAncestorOf(b));
  root.RemoveChild(a);
  EXPECT_FALSE(root.IsSelfOrAncestorOf(a1));  // a's parent pointer stays, but a is not a child
  delete a;
}

TEST(HierObjectTest, NamesAreFoundWithoutRegardToCaseAmongDirectChildrenOnly) {
  Node root(nullptr, u"root");
  auto* readme = new Node(&root, u"README");
  auto* folder = new Node(&root, u"Folder");
  new Node(folder, u"deep");
  SCLHierObject* found = nullptr;
  EXPECT_TRUE(root.FindChildByName(SCLWString(u"Readme"), found));
  EXPECT_EQ(found, readme);
  EXPECT_FALSE(root.FindChildByName(SCLWString(u"deep"), found));
  // A failed search also sets the result to null, so the node found before does not linger in it.
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(root.FindChildByName(SCLWString(u"Read me"), found));

  // The index follows renames, removals and new children.
  readme->Rename(u"Notes");
  EXPECT_FALSE(root.FindChildByName(SCLWString(u"readme"), found));
  EXPECT_TRUE(root.FindChildByName(SCLWString(u"NOTES"), found));
  root.RemoveChild(readme);
  EXPECT_FALSE(root.FindChildByName(SCLWString(u"notes"), found));
  // The removed node is also called Notes and still exists, so finding the new one proves that
  // removed children have left the index.
  auto* late = new Node(&root, u"notes");
  EXPECT_TRUE(root.FindChildByName(SCLString("Notes"), found));
  EXPECT_EQ(found, late);
  delete readme;
}

TEST(HierObjectTest, DeletingANodeTakesItsSubtreeAndLeavesItsParent) {
  int deleted = 0;
  Node root(nullptr, u"root");
  auto* a = new Node(&root, u"a", 0, &deleted);
  auto* b = new Node(&root, u"b", 0, &deleted);
  for (int i = 0; i < 3; ++i) new Node(a, u"child", 0, &deleted);
  delete a;
  // The node itself and its three children make four. It also takes itself out of its parent's
  // list, which leaves only b for DeleteChildren and brings the count to five.
  EXPECT_EQ(deleted, 4);
  EXPECT_EQ(root.CountChildren(), 1);
  EXPECT_EQ(root.GetChild(0), b);
  root.DeleteChildren();
  EXPECT_EQ(deleted, 5);
  EXPECT_FALSE(root.HasChildren());
}

TEST(HierObjectTest, AnAddInBulkSortsOnceAtItsEnd) {
  Node root(nullptr, u"root");
  // 4096 is 2 to the 12th, so the limit below is 4096 * 12 = 49152 comparisons.
  constexpr int kCount = 4096;
  Node::comparisons = 0;
  root.BeginBulkAdd();
  // The keys go down from 4096 to 1, so the order of arrival is the reverse of the sorted one.
  for (int i = kCount; i > 0; --i) new Node(&root, u"n", i);
  // Between BeginBulkAdd and EndBulkAdd children are only appended. They can be read already, but
  // they are not in order until the end.
  EXPECT_EQ(Node::comparisons, 0);
  EXPECT_EQ(static_cast<Node*>(root.GetChild(0))->GetName(), SCLWString(u"n"));
  root.EndBulkAdd();
  // A merge sort of 4096 needs at most n log n comparisons.
  EXPECT_LE(Node::comparisons, kCount * 12);
  int32_t previous = 0;
  for (int32_t i = 0; i < root.CountChildren(); ++i) {
    auto* node = static_cast<Node*>(root.GetChild(i));
    EXPECT_EQ(root.IndexOfChild(node), i);
    // The first round compares the child at 0 with itself and gets 0. These calls raise the
    // counter too, which does no harm after the limit was checked.
    const int32_t order = node->Compare(root.GetChild(previous));
    EXPECT_GE(order, 0);
    previous = i;
  }
}

TEST(HierObjectTest, AFewAddedInBulkAreEachPlacedByASearchAndManyAreMerged) {
  Node root(nullptr, u"root");
  int arrival = 0;
  // Keys are even, so that odd ones fall between them; a name tells the order of arrival.
  const auto add = [&](int count, int first_key, int step) {
    root.BeginBulkAdd();
    for (int i = 0; i < count; ++i) {
      // The number is padded to five digits, so that comparing names as text gives the order of
      // arrival: 00009 comes before 00010.
      new Node(&root, std::u16string(SCLFormat(u"%05d", arrival++).View()), first_key + i * step);
    }
    root.EndBulkAdd();
  };
  // Fills the tree with the even keys 0 to 2046 as the ground for the smaller additions.
  add(1024, 0, 2);
  // Each row holds a count, the first key, the step and the most comparisons allowed. A binary
  // search among a little over 1024 children takes at most 11, so the keys 511, 512 and 513 may
  // cost 33. Key 4000 goes to the end after one search. The 600 keys from 3 to 1800 are sorted and
  // merged, for which the limit is 1024 + 600 * 10 = 7024. Key 512 is there already, which tests
  // that a newcomer goes after its equal.
  for (const auto& [count, first_key, step, most] :
       {std::tuple{3, 511, 1, 3 * 11}, {1, 4000, 0, 11}, {600, 3, 3, 1024 + 600 * 10}}) {
    // Reset in each round, because the order check below calls Compare as well.
    Node::comparisons = 0;
    add(count, first_key, step);
    EXPECT_LE(Node::comparisons, most) << count;
    // In key order, and equal keys in the order in which they came, as a stable sort leaves them.
    for (int32_t i = 1; i < root.CountChildren(); ++i) {
      auto* before = static_cast<Node*>(root.GetChild(i - 1));
      auto* node = static_cast<Node*>(root.GetChild(i));
      ASSERT_EQ(root.IndexOfChild(node), i);
      const int32_t order = before->Compare(node);
      ASSERT_LE(order, 0) << count << " at " << i;
      if (order == 0) {
        ASSERT_LT(before->GetName().CompareIgnoringCase(node->GetName().View()), 0);
      }
    }
  }
}

TEST(HierObjectTest, NodesCompareThemselvesForASortedListThatAsks) {
  Node first(nullptr, u"first", 2);
  Node second(nullptr, u"second", 1);
  SCLSortedList list;
  list.Init();
  // No comparator was given to the list, so it asks the nodes themselves. Key 1 comes in after key
  // 2 and still ends up first.
  list.AddSorted(&first);
  list.AddSorted(&second);
  EXPECT_EQ(list.GetItem(0), &second);
  // The same question put by hand: a compare message with the query flag, sent in the name of the
  // list.
  SCLControlMsg query(SCLSender(&list), kCommandCompare, true);
  EXPECT_TRUE(first.HandleMessage(query));
  // The nodes live on the stack, so the list only lets go of them and does not delete them.
  list.RemoveAll();
}

TEST(HierObjectTest, TheComparatorsOrderByNodeAndByName) {
  Node low(nullptr, u"apple", 1);
  Node high(nullptr, u"Banana", 2);
  SCLHierObjectComparator by_node;
  EXPECT_LT(by_node.Compare(&low, &high, 0), 0);
  SCLFinderObjectComparator by_name;
  // Case is ignored, so apple comes before Banana, although a capital B has the lower character
  // code.
  EXPECT_EQ(by_name.Compare(&high, &low, 0), 1);
  EXPECT_EQ(by_name.Compare(&low, &high, 0), -1);
  Node same(nullptr, u"APPLE");
  EXPECT_EQ(by_name.Compare(&low, &same, 0), 0);
  // A null on either side gives -1, and it is never asked for its name.
  EXPECT_EQ(by_name.Compare(nullptr, &low, 0), -1);
  EXPECT_EQ(by_name.Compare(&low, nullptr, 0), -1);
}

TEST(HierObjectTest, ATreeIsReadBackFromItsStream) {
  SCLHierObject root;
  root.InitHierObject(nullptr, nullptr, true, true, true);
  root.SetSorted(false);
  for (int i = 0; i < 3; ++i) {
    auto* child = new SCLHierObject;
    // Passing the root as parent puts the child into its list, so the root owns it. The tree is
    // not sorted, so the order of creation stays.
    child->InitHierObject(&root, nullptr, false, false, false);
  }
  root.SetExpanded(true);
  SCLObjStream stream;
  stream.OpenNew();
  stream.WriteObject(&root);
  // The same stream is written and then read, so it has to go back to its start in between.
  // CallAfterRead comes after the read and before the first check.
  stream.Rewind();
  std::unique_ptr<SCLHierObject> copy = stream.ReadOwnedObject<SCLHierObject>();
  stream.CallAfterRead();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->CountChildren(), 3);
  EXPECT_TRUE(copy->IsExpanded());
  EXPECT_TRUE(copy->IsDisabled());
  EXPECT_TRUE(copy->GetExtraFlag());
  EXPECT_FALSE(copy->IsSorted());
  for (int32_t i = 0; i < 3; ++i) {
    // The children must point to the copy and not to the root that was written, and their indices
    // must agree with the list that was read.
    EXPECT_EQ(copy->GetChild(i)->GetParent(), copy.get());
    EXPECT_EQ(copy->IndexOfChild(copy->GetChild(i)), i);
  }
}

}  // namespace
