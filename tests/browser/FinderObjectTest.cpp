/*
 * Checks what a finder row does while no view is involved: its size, the ownership of its data,
 * the search by data, the rules for moves and replacements, copy names and streaming. Rows are set
 * up by InitItem, mostly through NewRow, and join a tree through the parent passed there; each
 * tree is released by deleting its top row. Out parameters start with a telling value where it
 * matters, so that both writing them and leaving them alone can be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser/SCLFinderObject.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/streams/SCLObjStream.h"

namespace {

// Counts its deletions, so that a test sees who deleted the data.
struct Payload : SCLObject {
  explicit Payload(int* deleted = nullptr) : deleted(deleted) {}
  ~Payload() override {
    if (deleted) ++*deleted;
  }
  int* deleted = nullptr;
};

SCLFinderObject* NewRow(SCLFinderObject* parent, bool container, SCLObject* data = nullptr) {
  auto* row = new SCLFinderObject;
  row->InitItem(data, parent, container, nullptr, false, false, false, 0, false, false);
  return row;
}

TEST(FinderObjectTest, ARowWithoutAViewHasNoSizeAndOwnsItsData) {
  int deleted = 0;
  auto* row = NewRow(nullptr, true, new Payload(&deleted));
  // Starts away from zero, so that the expected {0, 0} proves that GetSize writes its result.
  SCLSize size{5, 5};
  row->GetSize(size);
  EXPECT_EQ(size, (SCLSize{0, 0}));
  EXPECT_EQ(row->GetObjectType(), kFinderObjectPlain);
  EXPECT_TRUE(row->HasChildList());
  EXPECT_EQ(row->GetColumnIndent(0), 0);
  EXPECT_FALSE(row->LoadChildren());
  delete row;
  EXPECT_EQ(deleted, 1);

  const SCLSize given{24, 18};
  SCLFinderObject sized;
  sized.InitItem(nullptr, nullptr, false, &given, false, false, true, 0, true, false);
  sized.GetSize(size);
  EXPECT_EQ(size, given);
  EXPECT_TRUE(sized.HasOption8());
  EXPECT_TRUE(sized.HasOption16());
  EXPECT_FALSE(sized.HasChildList());
}

TEST(FinderObjectTest, DataIsFoundDepthFirstInChildOrder) {
  Payload shared;
  Payload other;
  SCLFinderObject* root = NewRow(nullptr, true);
  SCLFinderObject* folder = NewRow(root, true);
  SCLFinderObject* deep = NewRow(folder, false, &shared);
  // Both payloads live on the stack, so a row that kept ownership would delete an object that new
  // did not create.
  deep->SetOwnsData(false);
  SCLFinderObject* later = NewRow(root, false, &shared);
  later->SetOwnsData(false);
  // deep lies two levels down but in the first branch. A search level by level would reach later
  // first.
  EXPECT_EQ(root->FindItemForData(&shared), deep);
  EXPECT_EQ(root->FindItemForData(&other), nullptr);
  delete root;
}

TEST(FinderObjectTest, MovesIntoItselfItsSubtreeOrAcrossKindsAreRefusedWithTheirReasons) {
  SCLFinderObject* root = NewRow(nullptr, true);
  SCLFinderObject* folder = NewRow(root, true);
  SCLFinderObject* sub = NewRow(folder, true);
  SCLFinderObject* file = NewRow(sub, false);
  SCLFinderObject* other_file = NewRow(root, false);

  SCLWString reason(u"unchanged");
  // An item offered to itself is refused with an emptied reason, unlike the refusals below, which
  // give a text.
  EXPECT_FALSE(folder->CanAcceptMovedItem(folder, reason));
  EXPECT_TRUE(reason.IsEmpty());
  EXPECT_FALSE(sub->CanAcceptMovedItem(folder, reason));
  EXPECT_EQ(reason, SCLWString(kReasonIsAncestor));
  // Set again, because an accepted move leaves the reason as it was and the ancestor text would
  // otherwise remain.
  reason = SCLWString(u"unchanged");
  EXPECT_TRUE(folder->CanAcceptMovedItem(other_file, reason));
  EXPECT_EQ(reason, SCLWString(u"unchanged"));

  // file lies below folder through sub, and is also of the wrong kind for it. The subtree reason
  // wins.
  EXPECT_FALSE(folder->CanBeReplacedBy(file, reason));
  EXPECT_EQ(reason, SCLWString(kReasonIsDescendant));
  EXPECT_FALSE(sub->CanBeReplacedBy(other_file, reason));
  EXPECT_EQ(reason, SCLWString(kReasonFolderWithFile));
  EXPECT_FALSE(other_file->CanBeReplacedBy(sub, reason));
  EXPECT_EQ(reason, SCLWString(kReasonFileWithFolder));
  EXPECT_TRUE(other_file->CanBeReplacedBy(file, reason));
  EXPECT_TRUE(root->ContainsItem(file));
  EXPECT_FALSE(sub->ContainsItem(other_file));
  delete root;
}

// In "Copy 12Of x" the space after the number is missing and in "Copy Of" nothing follows, so both
// count as plain names and get the prefix in front.
TEST(FinderObjectTest, CopyNamesStripOnlyAWholeCopyPrefix) {
  const struct {
    std::u16string name;
    std::u16string copy;
  } kCases[] = {
      {u"Report", u"Copy Of Report"},
      {u"Copy Of Report", u"Copy Of Report"},
      {u"Copy 2 Of Report", u"Copy Of Report"},
      {u"Copyright notes", u"Copy Of Copyright notes"},
      {u"Copy", u"Copy Of Copy"},
      {u"Copy Of", u"Copy Of Copy Of"},
      {u"Copy 12Of x", u"Copy Of Copy 12Of x"},
  };
  // Without children no name is taken, so the result needs no number.
  SCLFinderObject* folder = NewRow(nullptr, true);
  for (const auto& [name, copy] : kCases) {
    SCLWString text{std::u16string_view(name)};
    folder->MakeCopyName(text);
    EXPECT_EQ(text, SCLWString(std::u16string_view(copy))) << std::string(name.begin(), name.end());
  }
  delete folder;
}

TEST(FinderObjectTest, AReadRowKeepsItsFieldsAndGetsAnEmptyColumnArray) {
  SCLFinderObject row;
  row.InitItem(nullptr, nullptr, true, nullptr, false, false, false, 0, false, false);
  row.SetOptions(SCLFinderObject::kOptionLocked);
  row.SetObjectType(kFinderObjectRoot);
  SCLObjStream stream;
  stream.OpenNew();
  stream.WriteObject(&row);
  stream.Rewind();
  std::unique_ptr<SCLFinderObject> copy = stream.ReadOwnedObject<SCLFinderObject>();
  stream.CallAfterRead();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->IsLocked());
  EXPECT_EQ(copy->GetObjectType(), kFinderObjectRoot);
  EXPECT_TRUE(copy->IsContainer());
  // The row was never laid out, so GetColumnIndent has to give 0 from an empty array.
  EXPECT_TRUE(copy->GetColumnOffsets().empty());
  EXPECT_EQ(copy->GetColumnIndent(0), 0);
  EXPECT_FALSE(copy->IsSelected());
}

}  // namespace
