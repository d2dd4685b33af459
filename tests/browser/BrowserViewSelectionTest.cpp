/*
 * Drives the selection of a browser view through its rows and checks what the view, its handler
 * and the counter text report afterwards. A test builds a tree of rows, attaches it to the view
 * and selects rows one by one; the view keeps them in the order they were selected. The handler
 * hears of a change only when user.Acts() runs, so a test can look at the pending state first. The
 * deletion tests read from the recording handler which rows it was asked about and how many
 * deletions followed.
 */
#include "browser/BrowserViewFixture.h"
#include "foundation/object/SCLControlMsg.h"

namespace {

using test::BrowserViewTest;

inline constexpr OSType kPing = FourCC("PiNg");

// A row that counts the messages it gets, and may take another row out of the selection.
struct PingedRow : SCLFinderObject {
  // Messages other than the ping go to the base class, so the row still behaves as an ordinary one
  // in the view.
  bool HandleMessage(SCLMessage& message) override {
    if (message.GetWhat() != kPing) return SCLFinderObject::HandleMessage(message);
    ++pings;
    // This runs while the view is still sending to the selection, so the selection changes in the
    // middle of that walk.
    if (deselects) deselects->SetSelected(false, false, true);
    return answer;
  }
  int pings = 0;
  bool answer = true;
  SCLFinderObject* deselects = nullptr;
};

// With no row selected the first selected object falls back to the root, and to null without a
// root. Access by index has no such fallback: -1, 0 with nothing selected and 1 with one row
// selected all give null.
TEST_F(BrowserViewTest, TheFirstSelectedRowIsTheRootWhenNoneIs) {
  EXPECT_EQ(view->GetFirstSelectedObject(), nullptr);
  SCLFinderObject* root = Attach({u"a", u"b"});
  EXPECT_EQ(view->GetFirstSelectedObject(), root);
  EXPECT_EQ(view->GetSelectedObject(-1), nullptr);
  EXPECT_EQ(view->GetSelectedObject(0), nullptr);
  Child(root, 1)->SetSelected(true, false, true);
  EXPECT_EQ(view->GetFirstSelectedObject(), Child(root, 1));
  EXPECT_EQ(view->GetSelectedObject(1), nullptr);
}

TEST_F(BrowserViewTest, TheHandlerHearsOfSeveralChangesOnceInSelectionOrder) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  // Selecting c, a, b, out of row order, tells the order of selection apart from the order in the
  // list.
  for (int32_t i : {2, 0, 1}) Child(root, i)->SetSelected(true, false, true);
  EXPECT_TRUE(handler.selections.empty());
  EXPECT_TRUE(view->IsSelectionChangePending());
  user.Acts();
  ASSERT_EQ(handler.selections.size(), 1U);
  EXPECT_EQ(handler.selections[0],
            (std::vector<SCLFinderObject*>{Child(root, 2), Child(root, 0), Child(root, 1)}));
  EXPECT_FALSE(view->IsSelectionChangePending());
}

TEST_F(BrowserViewTest, RowsLeaveTheSelectionFromAnyPlaceAndKeepTheOrderOfTheRest) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c", u"d", u"e"});
  for (int32_t i = 0; i < 5; ++i) Child(root, i)->SetSelected(true, false, true);
  // The removals take b and d from the middle and a from the front: a b c d e becomes a c d e,
  // then a c e, then c e.
  for (int32_t i : {1, 3, 0}) Child(root, i)->SetSelected(false, false, true);
  ASSERT_EQ(view->CountSelected(), 2);
  EXPECT_EQ(view->GetSelectedObject(0), Child(root, 2));
  EXPECT_EQ(view->GetSelectedObject(1), Child(root, 4));
  const SCLList& list = view->GetSelectionList();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(1), Child(root, 4));
  // The anchor is the first selected row for true and the last for false.
  EXPECT_EQ(view->GetSelectionAnchor(true), Child(root, 2));
  EXPECT_EQ(view->GetSelectionAnchor(false), Child(root, 4));

  view->DeselectAll(false, true);
  EXPECT_EQ(view->CountSelected(), 0);
  EXPECT_FALSE(Child(root, 4)->IsSelected());
}

TEST_F(BrowserViewTest, DeletingTheSelectionAsksOnceForTheTopmostRowsOnly) {
  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  SCLFinderObject* folder = Row(root, u"folder", 0, true);
  SCLFinderObject* inner = Row(folder, u"inner");
  Row(root, u"kept");
  view->AttachRootObject(root);
  folder->SetSelected(true, false, true);
  // The inner row lies in the selected folder and goes with it, so the handler is asked about the
  // folder alone.
  inner->SetSelected(true, false, true);

  // Without this option the handler is not even asked.
  view->SetOption(SCLFinderView::kOptionDeletable, false);
  view->DeleteSelection(false);
  EXPECT_TRUE(handler.asked_to_delete.empty());

  view->SetOption(SCLFinderView::kOptionDeletable, true);
  handler.allow_delete = false;
  view->DeleteSelection(false);
  EXPECT_EQ(handler.asked_to_delete, (std::vector<SCLFinderObject*>{folder}));
  // A refusal leaves both the selection and the tree as they were.
  EXPECT_EQ(view->CountSelected(), 2);
  EXPECT_EQ(root->CountChildren(), 2);
  EXPECT_TRUE(view->GetHandlerFlag());

  handler.allow_delete = true;
  EXPECT_EQ(view->DeleteSelection(false), 0);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"kept"}));
  EXPECT_EQ(view->CountSelected(), 0);
  // Two rows were selected, but removing the folder counts as one deletion.
  EXPECT_EQ(handler.deletions, 1);
  EXPECT_EQ(Registered(), (std::vector<std::u16string>{u"kept"}));
  EXPECT_TRUE(view->GetHandlerFlag());
}

// Found by the seeded soak: a double click opened a folder and left it selected, and Delete then
// took the folder that the view shows, with the rows above it lost.
TEST_F(BrowserViewTest, DeletingTheSelectionLeavesTheShownFolderAndWhatIsAboveIt) {
  SCLFinderObject* top = Row(nullptr, u"Top", 0, true);
  SCLFinderObject* root = Row(top, u"Root", 0, true);
  SCLFinderObject* file = Row(root, u"file");
  Row(root, u"kept");
  view->SetOption(SCLFinderView::kOptionDeletable, true);
  // The view shows Root, which has a parent of its own, so there is a row above the shown folder
  // that must survive.
  view->AttachRootObject(root);
  for (SCLFinderObject* selected : {root, file}) selected->SetSelected(true, false, true);

  EXPECT_EQ(view->DeleteSelection(false), 0);
  // Root is the topmost selected row, yet it is passed over as the shown folder, and the file
  // inside it is still deleted.
  EXPECT_EQ(handler.asked_to_delete, (std::vector<SCLFinderObject*>{file}));
  EXPECT_EQ(view->GetRootObject(), root);
  EXPECT_EQ(root->GetParent(), top);
  EXPECT_EQ(Children(root), (std::vector<std::u16string>{u"kept"}));

  handler.asked_to_delete.clear();
  root->SetSelected(true, false, true);
  // With only the shown folder selected nothing is left to delete: the result is 0 and no question
  // is asked.
  EXPECT_EQ(view->DeleteSelection(false), 0);
  EXPECT_TRUE(handler.asked_to_delete.empty());
  EXPECT_EQ(view->GetRootObject(), root);
}

TEST_F(BrowserViewTest, ALockedRowRefusesToBeDeleted) {
  SCLFinderObject* root = Attach({u"a"});
  SCLFinderObject* row = Child(root, 0);
  row->SetOptions(SCLFinderObject::kOptionLocked);
  EXPECT_EQ(view->DeleteObject(row, false), SCLFinderView::kFileLockedError);
  EXPECT_EQ(root->CountChildren(), 1);
  row->SetOptions(0);
  EXPECT_EQ(view->DeleteObject(row, false), 0);
  EXPECT_EQ(root->CountChildren(), 0);
  EXPECT_TRUE(Registered().empty());
}

TEST_F(BrowserViewTest, AMessageToTheSelectionSkipsRowsThatLeftItOnTheWay) {
  SCLControlMsg ping(SCLSender(view), kPing);
  // Nothing is selected yet, so no row can answer and the result is false.
  EXPECT_FALSE(view->SendMessageToSelection(ping));

  SCLFinderObject* root = Row(nullptr, u"Root", 0, true);
  PingedRow* rows[3];
  for (int i = 0; i < 3; ++i) {
    rows[i] = new PingedRow;
    rows[i]->InitItem(new test::RowData(std::u16string(1, static_cast<char16_t>(u'a' + i)), i),
                      root, false, nullptr, false, false, false, 0, false, false);
  }
  view->AttachRootObject(root);
  // The order matters: row 0 gets the ping first and deselects row 2 before its turn comes.
  for (PingedRow* row : rows) row->SetSelected(true, false, true);
  rows[0]->deselects = rows[2];
  EXPECT_TRUE(view->SendMessageToSelection(ping));
  EXPECT_EQ(rows[0]->pings, 1);
  EXPECT_EQ(rows[1]->pings, 1);
  EXPECT_EQ(rows[2]->pings, 0);

  // Row 0 still answers true and row 2 is out of the selection, so this one false answer decides
  // the result.
  rows[1]->answer = false;
  EXPECT_FALSE(view->SendCommandToSelection(kPing));
}

TEST_F(BrowserViewTest, TheCounterShowsWhatIsSelectedOfTheRegisteredRows) {
  SCLFinderObject* root = Attach({u"a", u"b", u"c"});
  user.Acts();
  // The root is not a registered row, so only its three children are counted.
  EXPECT_EQ(count->GetText().View(), u"3 items");
  Child(root, 1)->SetSelected(true, false, true);
  user.Acts();
  EXPECT_EQ(count->GetText().View(), u"1 of 3 selected");

  // Without a count text, no update is posted.
  view->SetCountText(nullptr);
  view->PostCounterUpdate();
  EXPECT_FALSE(view->counter_update_posted_);
}

}  // namespace
