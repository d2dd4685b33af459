/*
 * Supplies a finder view's default answers to questions about permission, data and events. Many
 * methods return a constant that grants, refuses or reports that nothing was supplied. Work of its
 * own goes into row commands, sorting, deleting, the drag cursor, the path text, the item counter
 * and the column titles. The drag methods share drag_cursor_ and drag_cursor_id_: the pointer
 * records that a cursor was pushed and must be popped once, the id which cursor the last drag
 * position asked for.
 */
#include "browser/SCLFinderViewHandler.h"

#include <algorithm>

#include "browser/SCLFinderDragMgrMsg.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLList.h"
#include "foundation/localisation/Localize.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/views/SCLView.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

SCL_DEFINE_CLASS(SCLFinderViewHandler);

void SCLFinderViewHandler::Init() {
  Inherited::Init();
  // A null pointer means that no cursor is pushed, which is what SetDragCursor and ResetDragCursor
  // test.
  drag_cursor_ = nullptr;
  drag_cursor_id_ = kNoDragCursor;
  handler_flag_ = true;
  view_ = nullptr;
}

void SCLFinderViewHandler::Finalize() {
  // Pops a cursor that a drag has left pushed, so that no extra entry stays on the cursor stack
  // after the handler has gone.
  ResetDragCursor();
  Inherited::Finalize();
}

void SCLFinderViewHandler::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  // Three filler words hold a place in the stream. Read passes over the same number, so both loops
  // have to change together or whatever follows is read from the wrong position.
  for (int i = 0; i < 3; ++i) stream.WriteLong(kStreamWord);
}

void SCLFinderViewHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  for (int i = 0; i < 3; ++i) stream.ReadLong();
  // Write stores no view here, so the pointer starts out null after reading.
  view_ = nullptr;
}

void SCLFinderViewHandler::AfterRead() {
  Inherited::AfterRead();
  // Neither the drag state nor the flag is in the stream, so a handler that was read gets the
  // values that Init gives a new one.
  drag_cursor_ = nullptr;
  drag_cursor_id_ = kNoDragCursor;
  handler_flag_ = true;
}

bool SCLFinderViewHandler::HandleCommand(SCLControlMsg& message) {
  auto* row = SCLCast<SCLFinderObject>(message.GetSender());
  // The commands below act on the row that sent the message; one from another sender goes to the
  // base class, as does an unknown command from a row.
  if (!row) return Inherited::HandleCommand(message);
  switch (message.GetWhat()) {
    case kCommandEditRowName:
      row->StartInPlaceEdit(SCLFinderObject::kNameColumn);
      return true;
    case kCommandExpandRow:
      row->Expand();
      return true;
    case kCommandRevealRow:
      row->ScrollIntoView();
      return true;
    default:
      return Inherited::HandleCommand(message);
  }
}

bool SCLFinderViewHandler::DoViewClear(SCLFinderView* view, SCLControlMsg& message) {
  // A false result means that the command does not apply: no view, nothing selected, or a view
  // whose rows may not be deleted.
  if (!view || view->CountSelected() == 0) return false;
  if (!view->HasOption(SCLFinderView::kOptionDeletable)) return false;
  // With the flag set the message only asks whether clearing is possible, so the answer comes
  // before anything is deleted.
  if (message.GetFlag()) return true;
  view->DeleteSelection(true);
  return true;
}

bool SCLFinderViewHandler::HandleViewMessage(SCLFinderView*, SCLMessage& message) {
  return HandleMessage(message);
}

// Cells and names.

bool SCLFinderViewHandler::GetCellData(SCLFinderView*, SCLFinderObject*, int32_t, SCLWString&,
                                       SCLFont*&, SCLIcon*&) {
  // The out parameters keep what the caller put in them, so they mean nothing after a false
  // result.
  return false;
}

bool SCLFinderViewHandler::GetObjectHelpTagText(SCLFinderView*, SCLFinderObject*, int32_t,
                                                SCLWString&) {
  return false;
}

bool SCLFinderViewHandler::IsPathRooted(SCLFinderView*, const SCLWString&) { return false; }

bool SCLFinderViewHandler::CanEditObjectName(SCLFinderView*, SCLFinderObject*, const SCLWString&) {
  return true;
}

bool SCLFinderViewHandler::RenameObject(SCLFinderView*, SCLFinderObject*, const SCLWString&) {
  return true;
}

bool SCLFinderViewHandler::ObjectRenamed(SCLFinderView*, SCLFinderObject* object, const SCLWString&,
                                         int32_t, SCLFinderObject* parent) {
  // A new name can change the row's place, so a sorted parent takes this one row in again. In an
  // unsorted parent the row stays where it is.
  if (object && parent && parent->IsSorted()) parent->ReinsertChild(object);
  return true;
}

bool SCLFinderViewHandler::CanEditCell(SCLFinderView*, SCLFinderObject*, const SCLWString&,
                                       int32_t) {
  return true;
}

bool SCLFinderViewHandler::SetCellText(SCLFinderView*, SCLFinderObject*, const SCLWString&,
                                       int32_t) {
  return true;
}

SCLWString SCLFinderViewHandler::GetObjectName(SCLFinderView*, SCLFinderObject*) { return {}; }

SCLWString SCLFinderViewHandler::GetCellText(SCLFinderView*, SCLFinderObject*, int32_t) {
  return {};
}

SCLWString SCLFinderViewHandler::GetPathItemName(SCLFinderView* view, SCLFinderObject* object) {
  if (!object) return {};
  // Rows above the root are outside the view and have no names of their own; the view that asks
  // names them.
  SCLWString name = object->GetDisplayName();
  // The row's own name comes first. GetObjectName returns an empty string in this class, so the
  // result can still be empty, which BuildPathText allows for.
  if (name.IsEmpty() && view) name = GetObjectName(view, object);
  return name;
}

void SCLFinderViewHandler::GetObjectName(SCLFinderView*, SCLFinderObject*, SCLString& name) {
  // Cleared rather than left alone, so that text already in the caller's string cannot pass for
  // the name.
  name.Clear();
}

void SCLFinderViewHandler::GetCellText(SCLFinderView*, SCLFinderObject*, int32_t, SCLString& text) {
  text.Clear();
}

bool SCLFinderViewHandler::GetCellData(SCLFinderView*, SCLFinderObject*, int32_t, SCLString&,
                                       SCLFont*&, SCLIcon*&) {
  return false;
}

bool SCLFinderViewHandler::GetCellLayout(SCLFinderView*, SCLFinderObject*, int32_t, SCLRect&) {
  return false;
}

bool SCLFinderViewHandler::GetTileCellData(SCLFinderView*, SCLFinderObject*, int32_t,
                                           SCLTitleBar*) {
  return false;
}

int32_t SCLFinderViewHandler::CompareObjects(SCLFinderView*, SCLFinderObject*, SCLFinderObject*,
                                             int32_t) {
  // Zero calls all rows equal, so SortObjects keeps their order unless a subclass compares them.
  return 0;
}

void SCLFinderViewHandler::SortObjects(SCLFinderView* view, std::span<SCLFinderObject*> rows,
                                       int32_t sort_column, bool descending) {
  // Descending order turns the test round instead of reversing the result, so rows that compare
  // equal keep their order in both directions. CompareObjects has to be consistent, negative when
  // the first row sorts earlier, because the sort needs a strict ordering.
  std::stable_sort(rows.begin(), rows.end(), [&](SCLFinderObject* a, SCLFinderObject* b) {
    const int32_t order = CompareObjects(view, a, b, sort_column);
    return descending ? order > 0 : order < 0;
  });
}

bool SCLFinderViewHandler::LoadChildren(SCLFinderView*, SCLFinderObject*) { return true; }

// Deleting.

bool SCLFinderViewHandler::CanDeleteObjects(SCLFinderView*, SCLList&, bool) { return true; }

int16_t SCLFinderViewHandler::DeleteObjects(SCLFinderView* view, SCLList& objects, bool flag) {
  // The list is emptied at once rather than from its front, and a row that went with one deleted
  // before it is passed over. The rows of a big folder lie all over memory, so each is fetched a
  // little before it is needed.
  constexpr int32_t kAhead = 16;
  const int32_t count = objects.GetCount();
  // Deleting a row can take others with it, such as its children. A weak reference to such a row
  // turns null, where a plain pointer would be left dangling.
  std::vector<SCLWeakRef<SCLFinderObject>> rows(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(objects.GetItem(i + kAhead), 1);
    rows[i] = SCLCast<SCLFinderObject>(objects.GetItem(i));
  }
  // The list is emptied before the first delete and also when there is no view, so the caller gets
  // it back empty in either case.
  objects.RemoveAll();
  if (!view) return 0;
  for (int32_t i = 0; i < count; ++i) {
    // With 40 rows, the turn that deletes row 0 fetches row 16 and what row 8 owns. The bounds
    // checks end the fetching near the end of the list, where the last 16 turns have no row that
    // far ahead.
    if (i + kAhead < count) __builtin_prefetch(rows[i + kAhead].get(), 1);
    // By now that row has arrived, and what it owns can follow.
    if (i + kAhead / 2 < count && rows[i + kAhead / 2]) rows[i + kAhead / 2]->PrefetchOwned();
    // An entry is null when its row has already gone or when the list item was not a finder
    // object; both are passed over.
    if (rows[i]) view->DeleteObject(rows[i].get(), flag);
  }
  return 0;
}

int16_t SCLFinderViewHandler::DeleteObject(SCLFinderView*, SCLFinderObject*, bool) { return 0; }

// Opening.

bool SCLFinderViewHandler::CanOpenContainer(SCLFinderView*, SCLFinderObject*, SCLFinderObject*) {
  return true;
}

bool SCLFinderViewHandler::OpenContainer(SCLFinderView*, SCLFinderObject* object,
                                         SCLFinderObject* new_parent) {
  // Nothing is moved here. The result is true only when the object already lies in the given
  // parent.
  return object && object->GetParent() == new_parent;
}

bool SCLFinderViewHandler::CanDropOnObject(SCLFinderView*, SCLDragMessage&, SCLFinderObject*) {
  return true;
}

bool SCLFinderViewHandler::RequestDeleteObjects(SCLFinderView*, SCLList&, bool) { return true; }

bool SCLFinderViewHandler::CanRenameObject(SCLFinderView*, SCLFinderObject*) { return true; }

void SCLFinderViewHandler::PrepareContextMenu(SCLFinderView* view, SCLMenu& menu) {
  AddContextMenuItems(view, menu);
}

bool SCLFinderViewHandler::UnloadChildren(SCLFinderView*, SCLFinderObject*) { return false; }

bool SCLFinderViewHandler::ObjectExpansionChanged(SCLFinderView*, SCLFinderObject*, bool) {
  return false;
}

bool SCLFinderViewHandler::CanExpandObject(SCLFinderView*, SCLFinderObject*) { return true; }

void SCLFinderViewHandler::SetHandlerFlag(bool flag) {
  if (flag != handler_flag_) handler_flag_ = flag;
}

SCLFinderObject* SCLFinderViewHandler::GetRootObject(SCLFinderView*) { return nullptr; }

SCLCursor* SCLFinderViewHandler::GetViewCursor(SCLFinderView*, SCLFinderObject*,
                                               SCLEventMessage* event) {
  // The modifiers recorded with the event are preferred, since the keys may have changed by the
  // time it is handled. Without an event the current state of the keyboard is read.
  const uint32_t modifiers =
      event ? event->GetEventRecord().modifiers : platform::GetCurrentKeyModifiers();
  if (!platform::ModifiersAre(modifiers, platform::kControlKey)) return nullptr;
  return SCLCursor::GetCursor1055();
}

int32_t SCLFinderViewHandler::GetColumnAtPoint(SCLFinderView* view, SCLFinderObject* object,
                                               SCLPoint point) {
  // A point inside the object's own frame belongs to no column, even if one lies under it, so this
  // test comes before the view is asked. A missing view gives -1 as well.
  if (object && SCLPointInRect(point, object->GetFrameRect())) return -1;
  return view ? view->GetColumnAtPoint(point) : -1;
}

bool SCLFinderViewHandler::RootObjectChanged(SCLFinderView*, SCLFinderObject*) { return true; }

bool SCLFinderViewHandler::CanSetDisplayMode(SCLFinderView*, int32_t) { return true; }

bool SCLFinderViewHandler::DisposeObjectData(SCLFinderView*, SCLObject* data) {
  if (!data) return false;
  // The data is owned by this call once it is passed in, so the caller must not use the pointer
  // after a true result.
  delete data;
  return true;
}

bool SCLFinderViewHandler::DrawObjectThumbnail(SCLFinderView*, SCLFinderObject*, SCLObject*,
                                               const SCLRect&, const SCLRect&) {
  // On false, DrawObject in the view goes on to draw the picture itself.
  return false;
}

bool SCLFinderViewHandler::GetObjectRegion(SCLFinderView*, platform::RgnHandle, int32_t,
                                           const SCLRect&, int32_t) {
  return false;
}

// Drags over the view.

bool SCLFinderViewHandler::CanAcceptDrag(SCLFinderView* view, SCLDragMessage& message) {
  // Accepts only a drag that began in the same window of the same application and carries the
  // view's own flavor. A message that is not from the drag manager is refused.
  if (!view || !view->HasOption(SCLFinderView::kOptionDragOutlines)) return false;
  auto* drag = SCLCast<SCLDragMgrMsg>(&message);
  if (!drag || !drag->IsInsideSenderApplication()) return false;
  SCLWindow* window = view->GetWindow();
  // The source window is compared last among the window tests because a view outside a window has
  // nothing to compare with.
  if (!window || SCLFinderDragMgrMsg::GetSourceWindow() != window) return false;
  return drag->HasFlavor(view->GetDragFlavorType());
}

bool SCLFinderViewHandler::ViewDragEnter(SCLFinderView* view, SCLDragMessage& message) {
  // The id is kept even if no cursor gets pushed for it, because ViewDragWithin compares against
  // it.
  drag_cursor_id_ = GetDragCursorID(view, message);
  SetDragCursor(drag_cursor_id_);
  return true;
}

bool SCLFinderViewHandler::ViewDragWithin(SCLFinderView* view, SCLDragMessage& message,
                                          SCLFinderObject*) {
  const int16_t id = GetDragCursorID(view, message);
  // This runs repeatedly during a drag, so the cursor is left alone until the id changes.
  if (id == drag_cursor_id_) return true;
  drag_cursor_id_ = id;
  // The old cursor has to be popped first, since SetDragCursor does nothing while one is held.
  ResetDragCursor();
  SetDragCursor(id);
  return true;
}

bool SCLFinderViewHandler::ViewDragExit(SCLFinderView*, SCLDragMessage&) {
  ResetDragCursor();
  return true;
}

bool SCLFinderViewHandler::CanAddDragData(SCLFinderView*, SCLDragMgrMsg&) { return false; }

// With this answer SupplyDragData in the view stops before SendDragData is called. A subclass that
// wants to supply data has to override both.
bool SCLFinderViewHandler::CanSendDragData(SCLFinderView*) { return false; }

int16_t SCLFinderViewHandler::GetDragCursorID(SCLFinderView*, SCLDragMessage&) {
  return kNoDragCursor;
}

void SCLFinderViewHandler::SetDragCursor(int16_t id) {
  // Only the one drag id has a cursor, and a second push is refused while the first is held, so
  // one pop is always enough.
  if (id != SCLCursor::kDragID || drag_cursor_) return;
  SCLCursor* cursor = SCLCursor::GetCursor1056();
  // When there is no cursor to push, drag_cursor_ stays null and the later reset pops nothing.
  if (!cursor) return;
  drag_cursor_ = cursor;
  SCLCursor::PushCursor(cursor);
}

void SCLFinderViewHandler::ResetDragCursor() {
  // Without this test a second call, such as Finalize after ViewDragExit, would pop a cursor that
  // this handler did not push.
  if (!drag_cursor_) return;
  SCLCursor::PopCursor();
  drag_cursor_ = nullptr;
}

int16_t SCLFinderViewHandler::SendDragData(SCLFinderView*, SCLObjectToken, OSType, int16_t, int32_t,
                                           SCLList&) {
  // Reports success and adds no records. An override puts its records in the list, and the view
  // deletes them after use, so each must be allocated with new.
  return 0;
}

bool SCLFinderViewHandler::CanMoveToTrash(SCLFinderView*, SCLList&) { return false; }

bool SCLFinderViewHandler::CanRearrangeObject(SCLFinderView*, SCLFinderObject*) { return false; }

bool SCLFinderViewHandler::DropAtInsertionPoint(SCLFinderView*, bool, SCLDragMessage*,
                                                SCLFinderObject*, SCLFinderObject*, int32_t,
                                                SCLFinderObject*, int32_t) {
  return false;
}

bool SCLFinderViewHandler::GetLineDragPoint(SCLFinderView*, SCLPoint& point) {
  SCLLineDragger* dragger = SCLLineDragger::GetActive();
  // With no line drag under way the point is left unchanged, so the caller has to check the
  // result.
  if (!dragger) return false;
  point = dragger->GetLocalPoint();
  return true;
}

// Help.

bool SCLFinderViewHandler::HasObjectHelpTag(SCLFinderView*, SCLFinderObject*, SCLPoint, bool&) {
  return false;
}

bool SCLFinderViewHandler::ShowToolTip(SCLFinderView*, SCLFinderObject*, int32_t) { return false; }

bool SCLFinderViewHandler::HideToolTip(SCLFinderView*) { return false; }

// Keys and the column header.

void SCLFinderViewHandler::SortOrderChanged(SCLFinderView* view, int32_t, bool flag) {
  if (!view) return;
  // The rows are sorted first, so that the scroll back to the start shows them in their new order.
  view->Resort(flag);
  view->ScrollToOrigin(true);
}

void SCLFinderViewHandler::SortColumnChanged(SCLFinderView* view, int32_t) {
  if (!view) return;
  view->Resort(true);
  view->ScrollToOrigin(true);
}

bool SCLFinderViewHandler::HandleKeyDown(SCLFinderView*, SCLEventMessage&) { return false; }

bool SCLFinderViewHandler::PreviewKeyDown(SCLFinderView*, SCLEventMessage&) { return false; }

// The path popup, the path text and the counter.

int32_t SCLFinderViewHandler::GetPathMenuSelection(SCLFinderView*, SCLPopup&) { return 0; }

bool SCLFinderViewHandler::PathMenuItemChosen(SCLFinderView*, SCLPopup&, bool& keep) {
  keep = true;
  return false;
}

void SCLFinderViewHandler::BuildPathText(SCLFinderView* view, SCLControl& control) {
  if (!view) return;
  SCLWString path;
  // Climbs from the view's root to the top and puts each name in front of the path so far. Docs
  // inside Home inside Disk grows from Docs/ to Home/Docs/ to Disk/Home/Docs/. An ancestor that is
  // not a finder object ends the climb.
  for (SCLHierObject* node = view->GetRootObject(); node; node = node->GetParent()) {
    auto* row = SCLCast<SCLFinderObject>(node);
    if (!row) break;
    SCLWString name = GetPathItemName(view, row);
    // A name that already ends in a slash gets no second one, so a top row named / stays as it is.
    // The empty test comes first because an empty name has no last character to look at.
    if (name.IsEmpty() || name[name.GetLength() - 1] != u'/') name.Append(u'/');
    path.Insert(name.View(), 0);
  }
  // The leading slash is added unless the path has one or the handler knows it as rooted in
  // another form. An empty path becomes a single slash.
  if ((path.IsEmpty() || path[0] != u'/') && !IsPathRooted(view, path)) path.Insert(u"/", 0);
  control.SetText(path);
}

void SCLFinderViewHandler::GetItemCounterText(SCLFinderView* view, SCLFinderCountText& counter,
                                              int32_t total) {
  if (!view) return;
  const int32_t selected = view->CountSelected();
  // Resetting with no count has the next count shown even when it is the one shown before, so a
  // total of 0 after the last selection is not left showing "1 of 1 selected".
  counter.SetCount(SCLFinderCountText::kNoCount, false);
  // With nothing selected the counter shows the plain total and not a sentence about 0 selected
  // rows.
  if (selected == 0) {
    counter.SetCount(total, true);
    return;
  }
  // One sentence, so that a translation orders its words and the two counts as its language does.
  SCLWString text = LocalizeZString(SCLWString(u"$$$/sclItemCounterText=${1} of ${2} selected"));
  // The counts go in after the translation has been looked up, since they must not become part of
  // the key. For 3 rows out of 12 the default text reads 3 of 12 selected.
  text.ReplaceAll(u"${1}", SCLWString(selected).View());
  text.ReplaceAll(u"${2}", SCLWString(total).View());
  counter.SetCountText(text, true);
}

// Column titles. The handler's columns are the bar's transient ones, which come and go at run
// time and are stored apart from the columns that the view's description gives.

namespace {

SCLTitleBar* TitleBarOf(SCLFinderView* view) { return view ? view->GetTitleBar() : nullptr; }

// After a change of columns the view shows its content from the start; its rows take the changed
// columns at the next layout.
bool ShowColumnsFromOrigin(SCLFinderView* view, bool changed) {
  // The bar's result is passed through, so a change that the bar refused causes no scroll and no
  // layout.
  if (!changed) return false;
  view->ScrollToOrigin(false);
  view->RelayoutFromTop(true);
  return true;
}

}  // namespace

bool SCLFinderViewHandler::AddColumnTitle(SCLFinderView* view, const SCLString& name,
                                          const SCLColumnTitleSettings& settings, int32_t& index) {
  // Without a title bar the result is false and index is not touched. The width is cut to a whole
  // number before it reaches the bar.
  SCLTitleBar* bar = TitleBarOf(view);
  return bar && ShowColumnsFromOrigin(view, bar->AddTransientTitle(name, Truncate(settings.width),
                                                                   settings.alignment, index));
}

bool SCLFinderViewHandler::InsertColumnTitle(SCLFinderView* view, const SCLString& name,
                                             int32_t position,
                                             const SCLColumnTitleSettings& settings,
                                             int32_t& index) {
  SCLTitleBar* bar = TitleBarOf(view);
  // Differs from AddColumnTitle only in giving the bar a position for the new title.
  return bar && ShowColumnsFromOrigin(
                    view, bar->InsertTransientTitle(name, position, Truncate(settings.width),
                                                    settings.alignment, index));
}

bool SCLFinderViewHandler::RemoveColumnTitle(SCLFinderView* view, const SCLString& name) {
  SCLTitleBar* bar = TitleBarOf(view);
  // The bar looks the title up by name and reports whether it removed one; the overload below
  // takes an index instead.
  return bar && ShowColumnsFromOrigin(view, bar->RemoveTransientTitleByName(name));
}

bool SCLFinderViewHandler::RemoveColumnTitle(SCLFinderView* view, int32_t index) {
  SCLTitleBar* bar = TitleBarOf(view);
  return bar && ShowColumnsFromOrigin(view, bar->RemoveTransientTitle(index));
}

bool SCLFinderViewHandler::CountColumnTitles(SCLFinderView* view, int32_t& count) {
  SCLTitleBar* bar = TitleBarOf(view);
  // Without a bar count keeps its old value, so it counts only after a true result.
  if (!bar) return false;
  // Hidden titles are included: a title count of 4 and a hidden count of 2 give 6.
  count = bar->GetTitleCount() + bar->GetHiddenCount();
  return true;
}
