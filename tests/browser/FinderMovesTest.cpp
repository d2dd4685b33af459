/*
 * Checks how rows move between folders, first by calling the handler directly and then through a
 * real drag. A move takes two steps on the same list: CanMoveObjects refuses or clears the way,
 * which includes asking about name clashes and deleting the rows to be replaced, and MoveObjects
 * then puts the rows under the target. ReadsAlert sets the expected alert text and the key that
 * answers it, so it stands before the call that raises the alert. The drop tests route the
 * window's drop into ViewDrop and keep its result.
 */
#include <gmock/gmock.h>

#include <memory>

#include "browser/SCLFinderDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/draw/Regions.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "support/browser/FinderItemsFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

class FinderMovesTest : public FinderItemsTest {};

TEST_F(FinderMovesTest, MovedRowsGoUnderTheTargetInOrderAndShowSelected) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  SCLFinderObject* beta = Row(disk, u"beta.txt");
  SCLFinderObject* alpha = Row(disk, u"Alpha.txt");
  Row(folder, u"Gamma.txt");
  SCLList moved;
  Fill(moved, {beta, alpha});
  ASSERT_TRUE(handler.CanMoveObjects(view, folder, moved));
  handler.MoveObjects(view, folder, moved);
  // MoveObjects empties the list it is given, so the rows have to be reached through their own
  // pointers afterwards.
  EXPECT_TRUE(moved.IsEmpty());
  // The names sort without regard to case; by character code Gamma.txt would come before beta.txt.
  EXPECT_THAT(Names(folder), ElementsAre(u"Alpha.txt", u"beta.txt", u"Gamma.txt"));
  EXPECT_THAT(Names(disk), ElementsAre(u"Folder"));
  EXPECT_TRUE(alpha->IsSelected() && beta->IsSelected());
  EXPECT_EQ(view->CountSelected(), 2);
}

TEST_F(FinderMovesTest, AFolderIntoItsOwnSubfolderGivesTheReasonAndNothingMoves) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  SCLFinderObject* sub = Row(folder, u"Sub", true);
  // The target lies inside the moved folder, so the move would put the folder under itself. Return
  // only closes the alert.
  ReadsAlert(
      u"You cannot move \"Folder\" into the folder \"Sub\" because the folder is inside "
      u"the item you are moving.",
      Key::kReturn);
  SCLList moved;
  EXPECT_FALSE(handler.CanMoveObjects(view, sub, Fill(moved, {folder})));
  EXPECT_EQ(sub->GetParent(), folder);
  EXPECT_EQ(folder->GetParent(), disk);

  // Onto itself nothing is said at all.
  SCLList itself;
  EXPECT_FALSE(handler.CanMoveObjects(view, folder, Fill(itself, {folder})));
}

TEST_F(FinderMovesTest, AClashAsksFirstAndCancelChangesNothing) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  Row(folder, u"REPORT");
  SCLFinderObject* report = Row(disk, u"Report");
  // Names clash without regard to case, and the question shows the name of the row already there,
  // "REPORT", not that of the moved "Report".
  ReadsAlert(
      u"An item named \"REPORT\" already exists in this location. Do you want to replace "
      u"it?",
      Key::kEscape);
  SCLList moved;
  EXPECT_FALSE(handler.CanMoveObjects(view, folder, Fill(moved, {report})));
  EXPECT_THAT(Names(folder), ElementsAre(u"REPORT"));
  EXPECT_TRUE(handler.deleted.empty());

  ReadsAlert(
      u"An item named \"REPORT\" already exists in this location. Do you want to replace "
      u"it?",
      Key::kReturn);
  // The cancelled attempt left the list filled, so it is used again without another Fill.
  ASSERT_TRUE(handler.CanMoveObjects(view, folder, moved));
  handler.MoveObjects(view, folder, moved);
  EXPECT_THAT(Names(folder), ElementsAre(u"Report"));
  // The old row is deleted and the moved one keeps its own spelling, "Report".
  EXPECT_THAT(handler.deleted, ElementsAre(u"REPORT"));
}

TEST_F(FinderMovesTest, AChildThatTwoMovedRowsNameIsReplacedOnce) {
  SCLFinderObject* target = Row(disk, u"Target", true);
  SCLFinderObject* x = Row(disk, u"X", true);
  SCLFinderObject* y = Row(disk, u"Y", true);
  Row(target, u"notes");
  SCLFinderObject* first = Row(x, u"Notes");
  SCLFinderObject* second = Row(y, u"NOTES");
  // Both moved rows match "notes" when case is ignored, but one question and one deletion cover
  // them.
  ReadsAlert(u"An item named \"notes\" already exists in this location. Do you want to replace it?",
             Key::kReturn);
  SCLList moved;
  EXPECT_TRUE(handler.CanMoveObjects(view, target, Fill(moved, {first, second})));
  // The replaced row is gone after CanMoveObjects alone; MoveObjects is not called here.
  EXPECT_THAT(handler.deleted, ElementsAre(u"notes"));
}

TEST_F(FinderMovesTest, AReplacedFolderThatHoldsAMovedRowIsRefused) {
  SCLFinderObject* target = Row(disk, u"Target", true);
  SCLFinderObject* elsewhere = Row(disk, u"Elsewhere", true);
  SCLFinderObject* docs_in_target = Row(target, u"Docs", true);
  SCLFinderObject* note = Row(docs_in_target, u"note");
  SCLFinderObject* docs = Row(elsewhere, u"Docs", true);
  // Moving Docs would replace the Docs in the target, and that folder holds note, which is moved
  // too. Deleting it would take note along, so the move is refused before anything is deleted.
  ReadsAlert(u"\"Docs\" could not be replaced because the item you are moving is inside it.",
             Key::kReturn);
  SCLList moved;
  EXPECT_FALSE(handler.CanMoveObjects(view, target, Fill(moved, {docs, note})));
  EXPECT_TRUE(handler.deleted.empty());
  EXPECT_EQ(note->GetParent(), docs_in_target);
}

TEST_F(FinderMovesTest, AReplacementThatTheDiskRefusesStopsTheMove) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  SCLFinderObject* kept = Row(folder, u"Report");
  // The user agrees to the replacement, but the deletion itself fails. CanMoveObjects then returns
  // false, and the moved row stays under its old parent.
  ItemsHandler::Data(kept)->refuses_deletion = true;
  SCLFinderObject* report = Row(disk, u"report");
  ReadsAlert(
      u"An item named \"Report\" already exists in this location. Do you want to replace "
      u"it?",
      Key::kReturn);
  SCLList moved;
  EXPECT_FALSE(handler.CanMoveObjects(view, folder, Fill(moved, {report})));
  EXPECT_THAT(Names(folder), ElementsAre(u"Report"));
  EXPECT_EQ(report->GetParent(), disk);
}

TEST_F(FinderMovesTest, AFileCannotReplaceAFolderAndTheOtherWayRound) {
  SCLFinderObject* folder = Row(disk, u"Folder", true);
  Row(folder, u"Photos", true);
  Row(folder, u"list");
  SCLFinderObject* photos_file = Row(disk, u"Photos");
  SCLFinderObject* list_folder = Row(disk, u"List", true);
  ReadsAlert(u"\"Photos\" could not be replaced because a folder cannot be replaced by a file.",
             Key::kReturn);
  SCLList moved;
  EXPECT_FALSE(handler.CanMoveObjects(view, folder, Fill(moved, {photos_file})));
  // Here the alert shows the name of the moved folder, "List", while the file in the way is called
  // "list".
  ReadsAlert(u"\"List\" could not be replaced because a file cannot be replaced by a folder.",
             Key::kReturn);
  SCLList other;
  EXPECT_FALSE(handler.CanMoveObjects(view, folder, Fill(other, {list_folder})));
}

// Drops go through a real drag: the rows add their tokens, and the window hands the drop on.
class FinderDropTest : public FinderMovesTest {
 protected:
  // The installed handler captures this fixture, so it must be gone from the window before the
  // fixture is.
  ~FinderDropTest() override { platform::RemoveReceiveHandler(window->GetWindowRef()); }

  // The window hands the drop to the handler, as the view will.
  void HandDropsToTheHandler() {
    // The handler that stands in the window is taken out first, so that the drop reaches the one
    // below.
    platform::RemoveReceiveHandler(window->GetWindowRef());
    platform::InstallReceiveHandler(
        [this](platform::WindowRef, platform::DragRef drag) -> platform::OSErr {
          SCLDragMgrMsg incoming;
          incoming.AttachIncomingDrag(drag);
          dropped = handler.ViewDrop(view, incoming, target);
          // The drag gets kNoErr even when ViewDrop refuses; a test learns the outcome from
          // dropped alone.
          return platform::kNoErr;
        },
        window->GetWindowRef());
  }

  // Drags the rows from the window's free bottom strip into the view, as the view's own drags do.
  void Drag(std::initializer_list<SCLFinderObject*> rows) {
    // The mouse movement is set up before the loop below, which waits until it reads a mouse-down.
    // That same event then starts the drag and its tracking.
    user.Drags(In(window->GetWindowRef(), 10, 268), In(window->GetWindowRef(), 60, 120));
    platform::EventRecord record;
    while (record.what != platform::kMouseDown) {
      platform::WaitNextEvent(platform::kEveryEvent, record, 60);
    }
    SCLEventMessage mouse_down(nullptr, record);
    auto drag = std::make_unique<SCLFinderDragMgrMsg>();
    drag->BeginFinderDrag(mouse_down, view);
    for (SCLFinderObject* row : rows) row->AddToDrag(*drag, {-10000, -10000, 20000, 20000});
    // The handler has to be in place before TrackDrag, because the drop arrives while the drag is
    // tracked.
    HandDropsToTheHandler();
    platform::TrackDrag(drag->GetDragRef(), record, drag->GetDragRegion());
  }

  // The folder that ViewDrop is given. It is read when the drop arrives, so a test sets it before
  // the drag.
  SCLFinderObject* target = nullptr;
  bool dropped = false;
};

TEST_F(FinderDropTest, TwoRowsDroppedOnAFolderMoveUnderItSelected) {
  target = Row(disk, u"Folder", true);
  SCLFinderObject* one = Row(disk, u"one.txt");
  SCLFinderObject* two = Row(disk, u"two.txt");
  view->Relayout();
  Drag({one, two});
  EXPECT_TRUE(dropped);
  EXPECT_THAT(Names(target), ElementsAre(u"one.txt", u"two.txt"));
  EXPECT_TRUE(one->IsSelected() && two->IsSelected());
}

TEST_F(FinderDropTest, ARowDroppedOnItsOwnParentStaysAndCountsAsFound) {
  target = Row(disk, u"Folder", true);
  SCLFinderObject* inside = Row(target, u"inside.txt");
  view->Relayout();
  Drag({inside});
  // The row is already under the target, so nothing has to move, yet ViewDrop returns true.
  EXPECT_TRUE(dropped);
  EXPECT_EQ(inside->GetParent(), target);
}

TEST_F(FinderDropTest, ADropFromAnotherProgramIsRefused) {
  target = Row(disk, u"Folder", true);
  view->Relayout();
  HandDropsToTheHandler();
  // This drag carries text and no rows of the view, so ViewDrop returns false and the folder stays
  // empty.
  user.DropsFromAnotherProgram({.text = "hello"}, In(window->GetWindowRef(), 60, 120)).Acts();
  EXPECT_FALSE(dropped);
  EXPECT_EQ(target->CountChildren(), 0);
}

}  // namespace
}  // namespace test
