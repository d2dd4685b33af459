/*
 * Runs finder rows inside a live view with a handler that records what it is asked, and checks
 * that row, view and handler stay in step. Rows are made under the disk, the view's root, and pass
 * through loading, sorting, selection, renaming and deletion; the handler's counters and lists
 * tell how often and in which order it was called. Layout is lazy: Relayout places the rows, while
 * a row out of sight measures its cells when its rects are asked for. Tests that read positions
 * therefore call Relayout first, and tests that count calls clear the records just before the step
 * they measure.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "browser/SCLTitle.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "graphics/draw/SCLCursor.h"
#include "support/browser/FinderItemsFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class FinderRowsTest : public FinderItemsTest {};

TEST_F(FinderRowsTest, ARowIsNamedAndSortedOnlyOnceItHasItsData) {
  // Added out of order, so that the rows have to be compared while they are inserted.
  for (const char16_t* name : {u"c", u"a", u"b"}) Row(disk, name);
  EXPECT_EQ(handler.compared_without_data, 0);
  EXPECT_THAT(Names(disk), ElementsAre(u"a", u"b", u"c"));
  SCLSize size;
  static_cast<SCLFinderObject*>(disk->GetChild(0))->GetSize(size);
  EXPECT_EQ(size, view->GetDefaultItemSize());
}

TEST_F(FinderRowsTest, ADisabledRowCanBeDeselected) {
  SCLFinderObject* row = Row(disk, u"row");
  row->SetSelected(true, false, true);
  row->SetDisabled(true);
  // Being disabled blocks selecting but not deselecting; otherwise the row would stay selected
  // with no way to clear it.
  row->SetSelected(false, false, true);
  EXPECT_FALSE(row->IsSelected());
  EXPECT_EQ(view->CountSelected(), 0);
  row->SetSelected(true, false, true);
  EXPECT_FALSE(row->IsSelected());
}

TEST_F(FinderRowsTest, ADeletedRowLeavesTheViewsStateAndTheRootGoesWithItsView) {
  // The row is made selected, drop target, tracked and edited at once, and has a message posted,
  // so one deletion has to clear each of these references before they dangle.
  SCLFinderObject* row = Row(disk, u"row");
  row->SetSelected(true, false, true);
  view->SetDropTarget(row);
  view->SetTrackedRow(row);
  view->BeginEditing(row, 0);
  SCLFinderObject* other = Row(disk, u"other");
  row->PostCommand(view);
  other->PostCommand(view);
  delete row;
  EXPECT_EQ(view->GetDropTarget(), nullptr);
  EXPECT_FALSE(view->GetTrackedRow().IsRow());
  EXPECT_FALSE(view->IsEditing());
  // Only the other row's message is still waiting.
  EXPECT_FALSE(SCLApplication::Get()->RemovePostedMessages(row));
  // The deleted row's message is gone while this one is still there, so the removal goes by sender
  // and doesn't empty the queue.
  EXPECT_TRUE(SCLApplication::Get()->RemovePostedMessages(other));
  EXPECT_EQ(view->CountSelected(), 0);
  delete disk;
  EXPECT_EQ(view->GetRootObject(), nullptr);
}

TEST_F(FinderRowsTest, ChildrenLoadOnceUntilTheyAreReleased) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  // The count starts after the collapse, so loads caused by creating the folder don't enter it.
  folder->Collapse();
  handler.loads = 0;
  EXPECT_TRUE(folder->LoadChildren());
  // The children are already loaded: the call returns false and doesn't reach the handler, which
  // is why loads stays 1.
  EXPECT_FALSE(folder->LoadChildren());
  EXPECT_EQ(handler.loads, 1);
  EXPECT_FALSE(folder->UnloadChildren());  // the handler keeps them
  handler.unloads = true;
  EXPECT_TRUE(folder->UnloadChildren());
  // Unloading made the folder forget that it was loaded, so the handler is asked a second time.
  folder->LoadChildren();
  EXPECT_EQ(handler.loads, 2);
}

TEST_F(FinderRowsTest, ExpandingRegistersTheChildrenAndCollapsingDeselectsThem) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  SCLFinderObject* inner = Row(folder, u"inner");
  EXPECT_TRUE(view->IsRegisteredObject(inner));
  inner->SetSelected(true, false, true);
  // A row inside a closed folder can't be seen, so it must not stay selected or registered with
  // the view.
  EXPECT_TRUE(folder->SetExpanded(false));
  EXPECT_FALSE(inner->IsSelected());
  EXPECT_FALSE(view->IsRegisteredObject(inner));
  EXPECT_TRUE(folder->SetExpanded(true));
  EXPECT_TRUE(view->IsRegisteredObject(inner));
}

TEST_F(FinderRowsTest, TheHandlerHearsOfExpansionBeforeItHappens) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  handler.expansions.clear();
  folder->SetExpanded(false);
  // The folder is already closed, so this call must not reach the handler: three calls, two
  // records.
  folder->SetExpanded(false);
  folder->SetExpanded(true);
  using Expansion = ItemsHandler::Expansion;
  // Each record holds the name, the state asked for and the state the folder had at that moment.
  // The two flags differ because the handler is called before the change.
  EXPECT_THAT(handler.expansions,
              ElementsAre(Expansion{u"folder", false, true}, Expansion{u"folder", true, false}));
}

TEST_F(FinderRowsTest, UniqueNamesCountOnAndIgnoreCase) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  Row(folder, u"Folder");
  for (int i = 2; i <= 9; ++i) Row(folder, std::u16string(SCLFormat(u"Folder %d", i).View()));
  SCLWString name(u"Folder");
  // "Folder" and the numbers 2 to 9 are taken, so counting ends at 10. The result here has no
  // space before the number.
  folder->MakeUniqueChildName(name, true);
  EXPECT_EQ(name, SCLWString(u"Folder10"));
  name = SCLWString(u"Folder 9");
  // Counting goes on from the number already in the name, 9 to 10, instead of adding a second
  // number behind it.
  folder->MakeUniqueChildName(name, false);
  EXPECT_EQ(name, SCLWString(u"Folder 10"));
  // A name that no child has is left as it is.
  name = SCLWString(u"Untitled");
  folder->MakeUniqueChildName(name, true);
  EXPECT_EQ(name, SCLWString(u"Untitled"));

  Row(folder, u"Copy Of Notes");
  // The prefix is stripped first, leaving "Notes"; "Copy Of Notes" is taken, so the number goes
  // inside the prefix and not at the end.
  name = SCLWString(u"Copy Of Notes");
  folder->MakeCopyName(name);
  EXPECT_EQ(name, SCLWString(u"Copy 2 Of Notes"));
}

TEST_F(FinderRowsTest, RenamingGoesThroughTheHandlerAndMovesTheRowToItsPlace) {
  SCLFinderObject* b = Row(disk, u"b");
  Row(disk, u"c");
  // The new name sorts behind "c", so the row has to move from first to last place.
  b->SetName(SCLWString(u"d"));
  EXPECT_EQ(handler.renames, 1);
  EXPECT_THAT(Names(disk), ElementsAre(u"c", u"d"));
  // Setting the name the row already has doesn't reach the handler, so the count stays at 1.
  b->SetName(SCLWString(u"d"));
  EXPECT_EQ(handler.renames, 1);
  SCLFinderObject* found = nullptr;
  // The last argument makes the search ignore case: "D" finds "d" with true and nothing with
  // false.
  EXPECT_TRUE(disk->FindChildByName(SCLWString(u"D"), found, true));
  EXPECT_EQ(found, b);
  EXPECT_FALSE(disk->FindChildByName(SCLWString(u"D"), found, false));
  EXPECT_FALSE(disk->FindChildByName(SCLWString(u"b"), found, true));
}

TEST_F(FinderRowsTest, ShiftExtendsFromTheFirstSelectedRowToAContentPoint) {
  std::vector<SCLFinderObject*> rows;
  for (int i = 0; i < 8; ++i)
    rows.push_back(Row(disk, std::u16string(SCLFormat(u"row %d", i).View())));
  // The rects below are read from the layout, so the new rows must be placed first.
  view->Relayout();
  rows[2]->SetSelected(true, false, true);
  const SCLRect target = rows[5]->GetItemRect();
  // The point lies 2 units inside row 5. The range runs from the selected row 2 to it with both
  // ends included: 2, 3, 4 and 5, four rows.
  rows[5]->ExtendSelectionToPoint({target.x + 2, target.y + 2});
  EXPECT_EQ(view->CountSelected(), 4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(rows[i]->IsSelected(), i >= 2 && i <= 5) << i;
}

TEST_F(FinderRowsTest, RowsLieTopToBottomAndAreFoundByPoint) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  std::vector<SCLFinderObject*> rows;
  for (int i = 0; i < 200; ++i) {
    // The zero-padded number makes the order by name equal the order of creation, so rows[199] is
    // also the lowest row.
    rows.push_back(Row(folder, std::u16string(SCLFormat(u"file %03d", i).View())));
  }
  view->Relayout();
  const SCLRect first = rows[0]->GetItemRect();
  const SCLRect last = rows[199]->GetItemRect();
  EXPECT_GT(last.y, first.y);
  EXPECT_GT(first.x, folder->GetItemRect().x);  // indented one level
  for (SCLFinderObject* row : {rows[0], rows[57], rows[199]}) {
    SCLRect name;
    ASSERT_TRUE(row->GetNameRect(name));
    // Hits are tested on the name, not on the whole band: a point at the same height but 30 units
    // to its left finds no row.
    EXPECT_EQ(disk->FindItemAt({name.x + 2, name.y + name.height / 2}), row);
    EXPECT_EQ(disk->FindItemAt({name.x - 30, name.y + name.height / 2}), nullptr);
  }
  EXPECT_TRUE(folder->IsTriangleHit(folder->GetTriangleRect().Origin()));
  EXPECT_EQ(disk->FindItemAt({last.x + 3, last.Bottom() + 40}), nullptr);
}

TEST_F(FinderRowsTest, ARelayoutThatKeepsRowLayoutsMeasuresOnlyTheMarkedAndNewRows) {
  SCLFinderObject* folder = Row(disk, u"folder", true);
  std::vector<SCLFinderObject*> rows = {folder};
  for (int i = 0; i < 30; ++i) {
    // The folder takes index 0, so rows[i] is "row i-1": rows[29] is row 28 and rows[30] is row
    // 29.
    rows.push_back(Row(folder, std::u16string(SCLFormat(u"row %02d", i).View())));
  }
  SCLFinderObject* inner = Row(folder, u"row 29 inner", true);
  rows.push_back(inner);
  rows.push_back(Row(inner, u"row 29 inner kiwi"));
  view->Relayout();
  // Every row measured, as if each had been drawn.
  for (SCLFinderObject* row : rows) row->GetItemRect();

  // What a merge does, below what the view shows: a new row, and a row whose content changed and
  // that says so.
  rows.push_back(Row(folder, u"row 25a"));
  SCLFinderObject* changed = rows[29];
  ItemsHandler::Data(changed)->name = SCLWString(u"row 28, with a name much longer than before");
  // The name was written straight into the data, behind the view's back. The row has to be told of
  // both the name and the layout, or the next relayout would keep its old measurements.
  changed->NameChanged();
  changed->InvalidateLayout();
  handler.asked.clear();
  // This holds for the next Relayout and is called again before each one that should keep layouts.
  // The plain Relayout further down measures without it.
  view->KeepRowLayouts();
  view->Relayout();
  // Only the rows that are painted are asked besides: the new and the changed row below wait to
  // be measured until they are drawn or hit, and the others keep what they measured.
  std::set<std::u16string> measured;
  for (const std::u16string& name : handler.asked) {
    // Names from "row 20" on belong to rows below the visible part, which painting doesn't ask
    // for. The assertion on rows[21] confirms that they lie there.
    if (name >= u"row 20") measured.insert(name);
  }
  EXPECT_EQ(measured, std::set<std::u16string>{});
  EXPECT_TRUE(rows.back()->AreCellsPending());
  EXPECT_TRUE(changed->AreCellsPending());
  EXPECT_FALSE(rows[27]->AreCellsPending());
  EXPECT_FALSE(rows[30]->AreCellsPending());
  // Reading this rect must come after the pending checks, since asking a row for its rects can
  // measure it.
  ASSERT_GT(rows[21]->GetItemRect().y, view->GetSize().height);

  // The others were moved to where measuring them again puts them.
  // A folder's frame holds the bands of its rows whose cells still wait, so only the frames of
  // the rows without shown children are their own.
  const auto places = [&] {
    std::vector<std::vector<float>> all;
    for (SCLFinderObject* row : rows) {
      const bool own_frame = !row->IsExpanded() || !row->HasChildren();
      for (const SCLRect& rect : {row->GetItemRect(), own_frame ? row->GetFrameRect() : SCLRect{},
                                  row->GetTriangleRect()})
        all.push_back({rect.x, rect.y, rect.width, rect.height});
    }
    return all;
  };
  // Asking for the rects also measures the new and the changed row, so kept holds final places for
  // all of them.
  const auto kept = places();
  EXPECT_GT(rows[27]->GetItemRect().y, rows.back()->GetItemRect().y);  // row 26 below row 25a
  // Without KeepRowLayouts every row is laid out afresh. Equal places prove that shifting the kept
  // rows gave the same result as measuring them.
  view->Relayout();
  EXPECT_EQ(places(), kept);

  // A row renamed through the view is measured again, or waits to be.
  handler.asked.clear();
  // SetName marks the row by itself; the direct change to rows[29] above needed NameChanged and
  // InvalidateLayout for that.
  rows[25]->SetName(SCLWString(u"row 24, renamed"));
  view->KeepRowLayouts();
  view->Relayout();
  EXPECT_TRUE(rows[25]->AreCellsPending() || handler.asked.count(u"row 24, renamed") > 0);

  // Once the columns change no row keeps its layout, whatever the caller knows: each is measured
  // anew, or waits to be.
  bar->TitleAt(0)->SetWidth(200, false);
  handler.asked.clear();
  view->KeepRowLayouts();
  view->Relayout();
  for (SCLFinderObject* row : rows) {
    const std::u16string name(ItemsHandler::Data(row)->name.View());
    EXPECT_TRUE(row->AreCellsPending() || std::ranges::count(handler.asked, name) > 0)
        << SCLWString(name);
  }
}

TEST_F(FinderRowsTest, TheCounterShowsTheSelectionAndStartsAfreshWhenEmpty) {
  SCLFinderObject* row = Row(disk, u"only");
  row->SetSelected(true, false, true);
  handler.GetItemCounterText(view, *count, 1);
  EXPECT_EQ(count->GetText(), SCLWString(u"1 of 1 selected"));
  delete row;
  // The selected row was deleted, so a text left over from the previous call would still claim a
  // selection.
  handler.GetItemCounterText(view, *count, 0);
  EXPECT_NE(count->GetText(), SCLWString(u"1 of 1 selected"));
}

// The counter is one sentence to translate, whose counts stand where its language puts them.
TEST_F(FinderRowsTest, TheCountersTranslationPlacesBothCounts) {
  // The whole dictionary is copied and put back before the check, so that later tests read the
  // original texts whatever the outcome.
  const SCLZStringDict english = SCLZStringDict::GetGlobal();
  SCLZStringDict::GetGlobal().Add(u"sclItemCounterText", u"Ausgew\u00e4hlt: ${1} von ${2}");
  Row(disk, u"one")->SetSelected(true, false, true);
  Row(disk, u"two");
  handler.GetItemCounterText(view, *count, 2);
  SCLZStringDict::GetGlobal() = english;
  EXPECT_EQ(count->GetText(), SCLWString(u"Ausgew\u00e4hlt: 1 von 2"));
}

TEST_F(FinderRowsTest, ThePathRunsFromTheTopToTheRoot) {
  // The view is detached first, so that it doesn't hold a root that is about to be deleted.
  view->AttachRootObject(nullptr);
  delete disk;
  SCLFinderObject* project = Row(nullptr, u"Project", true);
  SCLFinderObject* images = Row(project, u"Images", true);
  view->AttachRootObject(images);
  // The view's root is Images, but the path climbs past it to the topmost parent, Project.
  handler.BuildPathText(view, *count);
  EXPECT_EQ(count->GetText(), SCLWString(u"/Project/Images/"));
  view->AttachRootObject(nullptr);
  delete project;
  // A name that already ends in a slash must not get a second one: "/Disk/", not "/Disk//".
  SCLFinderObject* slash = Row(nullptr, u"Disk/", true);
  view->AttachRootObject(slash);
  handler.BuildPathText(view, *count);
  EXPECT_EQ(count->GetText(), SCLWString(u"/Disk/"));
}

TEST_F(FinderRowsTest, ClearIsOfferedOnlyWithASelectionThatMayGo) {
  SCLFinderObject* row = Row(disk, u"row");
  // The message only asks whether the command is available. That is why the row still hangs under
  // disk at the end, although the answer was true.
  SCLControlMsg query(SCLSender(), FourCC("DELE"), true);
  EXPECT_FALSE(handler.DoViewClear(view, query));
  row->SetSelected(true, false, true);
  view->SetOption(SCLFinderView::kOptionDeletable, false);
  EXPECT_FALSE(handler.DoViewClear(view, query));
  view->SetOption(SCLFinderView::kOptionDeletable, true);
  EXPECT_TRUE(handler.DoViewClear(view, query));
  EXPECT_EQ(row->GetParent(), disk);
}

// Answers the copy cursor while told to.
struct CopyingHandler : ItemsHandler {
  int16_t GetDragCursorID(SCLFinderView*, SCLDragMessage&) override { return id; }
  int16_t id = kNoDragCursor;
};

TEST_F(FinderRowsTest, TheCopyCursorIsPushedOnceAndPoppedOnce) {
  CopyingHandler copying;
  SCLDragMessage drag;
  SCLCursor* before = SCLCursor::GetTopCursor();
  // The handler answers kNoDragCursor here, so entering leaves the cursor stack alone.
  copying.ViewDragEnter(view, drag);
  EXPECT_EQ(SCLCursor::GetTopCursor(), before);
  copying.id = SCLCursor::kDragID;
  copying.ViewDragWithin(view, drag, nullptr);
  EXPECT_EQ(SCLCursor::GetTopCursor(), SCLCursor::GetCursor1056());
  // The second call within the same drag must not push again: the single exit pops once, and the
  // cursor from before the drag would not return.
  copying.ViewDragWithin(view, drag, nullptr);
  copying.ViewDragExit(view, drag);
  EXPECT_EQ(SCLCursor::GetTopCursor(), before);
}

TEST_F(FinderRowsTest, DragsFromElsewhereAreRefused) {
  SCLDragMessage plain;
  EXPECT_FALSE(handler.CanAcceptDrag(view, plain));
  // This message is of the drag manager's kind, but the incoming drag attached to it is null, so
  // it is refused like the plain one.
  SCLDragMgrMsg untracked;
  untracked.AttachIncomingDrag(nullptr);
  EXPECT_FALSE(handler.CanAcceptDrag(view, untracked));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Fills a folder when it first opens.
struct FillingHandler : ItemsHandler {
  // The base class runs first for every folder; only the folder in fills then gets rows.
  bool LoadChildren(SCLFinderView* view, SCLFinderObject* folder) override {
    ItemsHandler::LoadChildren(view, folder);
    if (folder != fills) return true;
    // Counting down hands the rows over in reverse order, so a sorted folder proves that sorting
    // took place.
    for (int i = count; i > 0; --i) {
      auto* row = new SCLFinderObject;
      row->InitItem(new ItemData(std::u16string(SCLFormat(u"file %05d", i).View())), folder, false,
                    nullptr, false, false, false, 0, false, false);
    }
    return true;
  }
  SCLFinderObject* fills = nullptr;
  int count = 0;
};

// A row of a large folder keeps its place, its flags and its band; only the rows that are drawn,
// hit or measured keep cells, and a row without children keeps no bookkeeping for them.
TEST_F(FinderRowsTest, ARowOutOfSightKeepsNoCellsAndAFileNoChildList) {
  constexpr int32_t kRows = 2000;
  SCLFinderObject* folder = Row(disk, u"Many files", true);
  folder->Expand();
  view->Relayout();
  // The byte count is taken with the folder already open and laid out, so the difference comes
  // from the rows added after it.
  const size_t before = mallinfo2().uordblks;
  for (int32_t i = 0; i < kRows; ++i) {
    auto* row = new SCLFinderObject;
    // The rows carry no data, which keeps the measured bytes to what a row itself and its place in
    // the folder cost.
    row->InitItem(nullptr, folder, false, nullptr, false, false, false, 0, false, false);
  }
  view->RegisterObject(folder, false);
  view->Relayout();
  const size_t used = mallinfo2().uordblks - before;
  // The heap's own count, where a sanitizer's allocator keeps it from seeing the rows.
  if (used > static_cast<size_t>(kRows) * 16) {
    // For 2000 rows the limit is 350000 bytes in all. Below 16 bytes per row the count is taken as
    // blind and skipped.
    EXPECT_LT(static_cast<double>(used) / kRows, 175) << "bytes per row";
  }

  auto* last = static_cast<SCLFinderObject*>(folder->GetChild(kRows - 1));
  EXPECT_TRUE(last->AreCellsPending());
  // A row that isn't measured yet has no frame of its own and is placed by its band.
  EXPECT_EQ(last->GetPlacedFrameRect(), last->GetBandRect());
  // Asked for its rects, it measures its cells, which stay through a relayout that keeps them.
  last->GetFrameRect();
  EXPECT_FALSE(last->AreCellsPending());
  EXPECT_FALSE(last->GetColumnOffsets().empty());
  EXPECT_FALSE(last->HasChildList());
}

// What few rows have is kept beside their cells: it stays while a relayout lets the cells go, and
// the cells come back when they are needed.
TEST_F(FinderRowsTest, ARowKeepsItsTextTypeAndViewWhileItsCellsComeAndGo) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  folder->Expand();
  // The last row is out of sight, where nothing draws it.
  for (int i = 0; i < 100; ++i) Row(folder, u"row");
  auto* row = static_cast<SCLFinderObject*>(folder->GetChild(99));
  row->SetExtraText(SCLWString(u"extra"));
  row->SetObjectType(kFinderObjectRoot);
  view->Relayout();
  // Asking for the frame gives the row its cells, so that the next relayout has some to let go.
  row->GetFrameRect();
  ASSERT_FALSE(row->AreCellsPending());
  row->InvalidateLayout();
  view->Relayout();
  // The getters below are checked while no cells exist, which shows that text, type and view don't
  // depend on them.
  ASSERT_TRUE(row->AreCellsPending());
  EXPECT_EQ(row->GetExtraText(), SCLWString(u"extra"));
  EXPECT_EQ(row->GetObjectType(), kFinderObjectRoot);
  EXPECT_EQ(row->GetFinderView(), view);
  EXPECT_EQ(disk->GetOwnView(), view);
  // Reading the offsets of a pending row brings its cells back, so the array is filled again.
  EXPECT_FALSE(row->GetColumnOffsets().empty());
  // Now the extras are taken away again: the row must read as plain, and the view held by disk
  // must be untouched.
  row->SetExtraText(SCLWString());
  row->SetObjectType(kFinderObjectPlain);
  row->InvalidateLayout();
  view->Relayout();
  EXPECT_TRUE(row->AreCellsPending());
  EXPECT_EQ(row->GetExtraText(), SCLWString());
  EXPECT_EQ(row->GetObjectType(), kFinderObjectPlain);
  EXPECT_EQ(disk->GetOwnView(), view);
}

TEST_F(FinderRowsTest, AFolderOfManyRowsLoadsSortedResortsCollapsesAndGoes) {
  FillingHandler filling;
  filling.count = 10000;
  view->SetHandler(&filling);
  SCLFinderObject* folder = Row(disk, u"Many files", true);
  folder->Collapse();
  // Set only after the collapse, so that the rows arrive with the Expand below and not while the
  // folder is being made.
  filling.fills = folder;
  folder->Expand();
  view->Relayout();
  ASSERT_EQ(folder->CountChildren(), 10000);
  // "file 10000" was added first, yet "file 00001" leads: the folder was sorted on loading.
  EXPECT_EQ(folder->GetChild(0)->GetName(), SCLWString(u"file 00001"));
  EXPECT_TRUE(view->IsRegisteredObject(static_cast<SCLFinderObject*>(folder->GetChild(9999))));
  folder->SortChildren(true);
  EXPECT_EQ(folder->GetChild(0)->GetName(), SCLWString(u"file 10000"));
  folder->Collapse();
  EXPECT_FALSE(view->IsRegisteredObject(static_cast<SCLFinderObject*>(folder->GetChild(0))));
  SCLList all;
  // Deleting shrinks the folder's own child list, so the rows are gathered in a separate list
  // first.
  for (int32_t i = 0; i < folder->CountChildren(); ++i) all.Add(folder->GetChild(i));
  filling.DeleteObjects(view, all, false);
  EXPECT_EQ(folder->CountChildren(), 0);
  EXPECT_EQ(filling.deleted.size(), 10000u);
  // filling is a local object, so the view gets the fixture's handler back before it goes out of
  // scope.
  view->SetHandler(&handler);
}

}  // namespace
}  // namespace test
