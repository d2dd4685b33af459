// What a control passes on to its cell. The view's own set-up and clean-up may call some of these
// while there is no cell.
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLCell.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/widgets/Controls.h"

// The view takes in the new window before the cell hears of it, so a cell that asks its control
// for the window gets the new one.
void SCLControl::SetWindow(SCLWindow* window) {
  Inherited::SetWindow(window);
  if (cell_) cell_->SetWindow(window);
}

void SCLControl::ComputeVisibleRegion(const platform::Region* parent_region) {
  Inherited::ComputeVisibleRegion(parent_region);
  // The cell learns its place here, after the view has worked out its own region.
  if (cell_) cell_->PlaceChanged(GetBounds());
}

bool SCLControl::GetPreferredSize(SCLSize& size) { return cell_->GetBestSize(size); }

void SCLControl::ActivateChanged(bool active) {
  // Ending or starting an edit in the cell may run code that deletes the control, so the inherited
  // part runs only if the control is still there.
  const SCLWeakRef<SCLControl> alive(this);
  // The control stays its window's key focus while the window is inactive, and only the cell is
  // told. The cell is called directly because KeyFocusGained would also clear the toolbox's focus.
  if (HasKeyFocus()) active ? cell_->KeyFocusGained() : cell_->KeyFocusLost();
  if (alive) Inherited::ActivateChanged(active);
}

// The mouse

void SCLControl::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  cell_->BeginTracking(start, event, GetBounds());
}

void SCLControl::ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                                  SCLEventMessage& event) {
  cell_->ContinueTracking(start, current, previous, moved, event, GetBounds());
}

void SCLControl::EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                             SCLEventMessage& event) {
  cell_->EndTracking(start, current, previous, event, GetBounds());
}

bool SCLControl::MouseEntered() { return cell_ && cell_->MouseEntered(); }
bool SCLControl::MouseExited() { return cell_ && cell_->MouseExited(); }

SCLCursor* SCLControl::GetCursorAt(SCLPoint point) {
  // A null cursor from the cell means that it has no wish of its own, and the view then chooses.
  SCLCursor* cursor = cell_->GetCursorAt();
  return cursor ? cursor : Inherited::GetCursorAt(point);
}

// Keys and messages

bool SCLControl::CanTakeKeyFocus() { return cell_ && cell_->CanTakeKeyFocus(); }
// Without a cell the answer is true, unlike that of CanTakeKeyFocus, which is then false.
bool SCLControl::TakesFocusOnClick() { return !cell_ || cell_->TakesFocusOnClick(); }

void SCLControl::KeyFocusGained() {
  // The toolbox's focus is cleared before the cell is told. In the other order, a toolbox focus
  // set by the cell would be lost at once.
  if (const SCLWindow* window = GetWindow()) platform::ClearKeyboardFocus(window->GetWindowRef());
  cell_->KeyFocusGained();
}

void SCLControl::KeyFocusLost() {
  if (cell_) cell_->KeyFocusLost();
}

bool SCLControl::HandleKey(SCLEventMessage& event) { return cell_->HandleKey(event); }
bool SCLControl::HandleNullEvent(SCLEventMessage& event) { return cell_->HandleNullEvent(event); }

bool SCLControl::HandleControlMessage(SCLControlMsg& message) {
  const SCLWeakRef<SCLControl> alive(this);
  if (Inherited::HandleControlMessage(message)) return true;
  // The inherited handler may have deleted the control, so the weak reference has to be tested
  // before cell_ is read.
  return alive && cell_ && cell_->HandleControlMessage(message);
}

bool SCLControl::HandleKeyboardEvent(SCLCarbonEvent& event) {
  return cell_ && cell_->HandleKeyboardEvent(event);
}

bool SCLControl::HandleTextInputEvent(SCLCarbonEvent& event) {
  return cell_ && cell_->HandleTextInputEvent(event);
}

bool SCLControl::HandleControlEvent(SCLCarbonEvent& event) {
  return cell_ && cell_->HandleControlEvent(event);
}

// Drags

bool SCLControl::CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) {
  // The answer is kept because it decides where the four methods below send the drag. Each call
  // overwrites it, so the last kind asked about counts. When the cell refuses and the view
  // accepts, the flag is false and the view gets the whole drag.
  drag_held_by_cell_ = cell_->CanAcceptDrag(drag, drag_kind);
  return drag_held_by_cell_ || Inherited::CanAcceptDrag(drag, drag_kind);
}

bool SCLControl::DragEnter(SCLDragMessage& drag) {
  return drag_held_by_cell_ ? cell_->DragEnter(drag) : Inherited::DragEnter(drag);
}

bool SCLControl::DragExit(SCLDragMessage& drag) {
  return drag_held_by_cell_ ? cell_->DragExit(drag) : Inherited::DragExit(drag);
}

bool SCLControl::DragWithin(SCLDragMessage& drag) {
  return drag_held_by_cell_ ? cell_->DragWithin(drag) : Inherited::DragWithin(drag);
}

bool SCLControl::Drop(SCLDragMessage& drag) {
  // The flag is left as it is after a drop or an exit, and holds until CanAcceptDrag is asked
  // again.
  return drag_held_by_cell_ ? cell_->Drop(drag) : Inherited::Drop(drag);
}
