// A row's selection, expansion, clicks, keys and the commands of its in-place editor.

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLInPlaceEdit.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

namespace {

// Gives a browser row its response to selection, dragging, expansion, mouse, keyboard and editor
// commands, while the SCLFinderView that shows it holds the list of selected rows. Clicks, keys
// and range selection end in SetSelected, which keeps the row's selected_ flag and the view's list
// in step. Expansion ends in SetExpanded, which loads or unloads children and registers or
// unregisters them with the view. A press on the triangle spans two calls: HandleMouseDown sets
// triangle_pressed_, and HandleMouseUp acts on it and clears it. Tree-wide operations recurse
// through the children, mostly stopping at collapsed rows.
uint32_t CurrentModifiers() { return platform::GetCurrentKeyModifiers(); }

// Reads the modifiers stored in the event, as the key handlers do. The click handlers and
// SelectInRect use CurrentModifiers instead, which asks for the keys' state at the time of the
// call.
bool HasModifier(const SCLEventMessage& event, platform::EventModifiers key) {
  return (event.GetEventRecord().modifiers & key) != 0;
}

SCLFinderObject* AsRow(SCLHierObject* node) { return SCLCast<SCLFinderObject>(node); }

// A row's place among its siblings in the view's picture grid, whose rows hold `columns` each.
struct GridPlace {
  SCLFinderObject* parent = nullptr;
  int32_t columns = 1;
  // Stays -1 until a place is found; ItemRowAbove and ItemRowBelow turn a negative index away
  // before dividing by columns.
  int32_t index = -1;
  int32_t count = 0;
};

// Gives no place to a row without a view or without a parent row. The columns are raised to at
// least 1, so callers can divide by them even when the grid reports 0.
std::optional<GridPlace> GridPlaceOf(SCLFinderObject& row) {
  SCLFinderView* view = row.GetFinderView();
  auto* parent = AsRow(row.GetParent());
  if (!view || !parent) return std::nullopt;
  return GridPlace{.parent = parent,
                   .columns = std::max(1, view->GetPictureGrid().columns),
                   .index = parent->IndexOfChild(&row),
                   .count = parent->CountChildren()};
}

}  // namespace

// Does nothing when the state is already right, so repeated calls neither notify the view again
// nor redraw. Without a view the flag still changes, but no list is updated and nothing is drawn.
void SCLFinderObject::SetSelected(bool select, bool redraw, bool notify) {
  // Being disabled keeps a row from being selected, never from being deselected.
  if (selected_ == select || (select && IsDisabled())) return;
  SCLFinderView* view = GetFinderView();
  SCLRect shrunk;
  // Runs while selected_ still holds the old state, which is why the new one is passed in. The
  // rectangle it may fill is kept until the state has changed and is invalidated then.
  if (redraw && view) UpdateEnlargedLabel(view, select, shrunk);
  // Set before the view is told, so whatever the view does in response already sees the new state
  // on the row.
  selected_ = select;
  if (view) {
    if (select) {
      view->AddToSelection(this, notify);
    } else {
      view->RemoveFromSelection(this, notify);
    }
  }
  if (!redraw || !view) return;
  if (!shrunk.IsEmpty()) view->InvalidateRect(shrunk);
  DrawNow(false);
}

// Recurses together with SetChildrenSelected. A disabled row refuses to be selected, but its
// expanded children are still reached.
void SCLFinderObject::SetSelectedTree(SCLFinderView* view, bool select, bool redraw) {
  SetSelected(select, redraw, true);
  SetChildrenSelected(view, select, redraw);
}

void SCLFinderObject::SetChildrenSelected(SCLFinderView* view, bool select, bool redraw) {
  // Children of a collapsed row are left alone, so a caller that wants them deselected on collapse
  // must call this while the row still counts as expanded.
  if (!IsExpanded()) return;
  for (int32_t i = 0; i < CountChildren(); ++i) {
    if (SCLFinderObject* child = AsRow(GetChild(i))) child->SetSelectedTree(view, select, redraw);
  }
}

// Applies a selection rectangle that moved from old_rect to new_rect to this row and its expanded
// descendants. Returns whether any row changes; with report_only it gives the same answer but
// selects nothing.
bool SCLFinderObject::SelectInRect(const SCLRect& old_rect, const SCLRect& new_rect,
                                   bool report_only, SCLFinderView* view) {
  const bool hit_new = HitTestRect(new_rect);
  bool changed = false;
  if (!new_rect.IsEmpty() && !IsDisabled()) {
    // With Command held, a row flips when it enters or leaves the rectangle: a selected row that
    // old_rect missed and new_rect hits is deselected, and selected again once the rectangle moves
    // off it. Without Command, the selection simply follows whether new_rect hits the row.
    if (platform::ModifiersAre(CurrentModifiers() & platform::kCmdKey, platform::kCmdKey)) {
      changed = hit_new != HitTestRect(old_rect);
    } else {
      changed = hit_new != selected_;
    }
    if (changed && !report_only) SetSelected(!selected_, true, true);
  }
  if (IsExpanded()) {
    for (int32_t i = 0; i < CountChildren(); ++i) {
      if (SCLFinderObject* child = AsRow(GetChild(i))) {
        // The recursive call stands left of the || so that it runs even when changed is already
        // true; the other way round, children after the first changed one would be skipped.
        changed = child->SelectInRect(old_rect, new_rect, report_only, view) || changed;
      }
    }
  }
  return changed;
}

void SCLFinderObject::ShowHighlight(bool on) {
  SetHighlighted(on);
  if (!selected_) DrawNow(false);
}

bool SCLFinderObject::DragEnter(SCLDragMessage&) {
  if (!HasChildList()) return false;
  SetDragHighlight(true);
  return true;
}

bool SCLFinderObject::Drop(SCLDragMessage&) {
  if (!HasChildList()) return false;
  SetDragHighlight(false);
  return true;
}

bool SCLFinderObject::DragExit(SCLDragMessage&) {
  if (HasChildList()) SetDragHighlight(false);
  return true;
}

// Extended selection.

bool SCLFinderObject::HandleModifierClick(SCLPoint point) {
  const uint32_t modifiers = CurrentModifiers();
  // Command is tested before Shift, so with both held the row is toggled and no range is selected.
  if (modifiers & platform::kCmdKey) {
    SetSelected(!selected_, true, true);
    return true;
  }
  if (modifiers & platform::kShiftKey) {
    ExtendSelectionToPoint(point);
    return true;
  }
  return false;
}

void SCLFinderObject::ExtendSelectionToPoint(SCLPoint point) {
  // Callers pass content points, so nothing is subtracted here.
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  SelectRangeFrom(point, view->GetFirstSelectedObject());
}

void SCLFinderObject::ExtendSelectionToItem(bool upward) {
  // item_rect_ is read below as the starting point, so the cells must have been laid out first.
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  SCLFinderObject* anchor =
      view->IsListMode() ? view->GetSelectionAnchor(!upward) : view->GetFirstSelectedObject();
  SelectRangeFrom(item_rect_.Origin(), anchor);
}

// Selects the rows between this one and the anchor, both included, and deselects rows outside that
// range. With single selection, or without an anchor, it just selects this row.
void SCLFinderObject::SelectRangeFrom(SCLPoint point, SCLFinderObject* anchor) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  if (view->HasOption(SCLFinderView::kOptionSingleSelection) || !anchor) {
    SetSelected(true, true, true);
    return;
  }
  std::vector<SCLFinderObject*> range;
  if (view->IsListMode()) {
    // A point below the anchor means the anchor lies above, so the walk goes back through the
    // previous visible rows; otherwise it goes forward. With the anchor at y 40 and the point at y
    // 100, it steps upward.
    const bool upward = point.y > anchor->GetItemRect().y;
    for (SCLFinderObject* row = this; row && row != anchor;
         row = AsRow(upward ? row->GetPrevVisible() : row->GetNextVisible(true))) {
      range.push_back(row);
    }
    // The walk stops before the anchor, so it is added here. When this row is itself the anchor,
    // the loop adds nothing and the range holds one row.
    range.push_back(anchor);
  } else if (auto* parent = AsRow(GetParent())) {
    // The grid shows the children in reading order, so the cells between the two are the
    // children between them.
    int32_t first = parent->IndexOfChild(this);
    int32_t last = parent->IndexOfChild(anchor);
    if (first > last) std::swap(first, last);
    // Either index may be negative if a row is not among the parent's children, so the start is
    // clamped to 0; the end is bounded by the child count.
    for (int32_t i = std::max(first, 0); i <= last && i < parent->CountChildren(); ++i) {
      if (SCLFinderObject* row = AsRow(parent->GetChild(i))) range.push_back(row);
    }
  }
  const std::unordered_set<SCLFinderObject*> in_range(range.begin(), range.end());
  // Rows to deselect are gathered first because SetSelected removes them from the view's
  // selection, the list being read here.
  std::vector<SCLFinderObject*> leaving;
  const SCLList& selection = view->GetSelectionList();
  for (int32_t i = 1; i < selection.GetCount(); ++i) {
    auto* row = selection.GetItem<SCLFinderObject>(i);
    if (row && !in_range.contains(row)) leaving.push_back(row);
  }
  for (auto row = leaving.rbegin(); row != leaving.rend(); ++row) {
    (*row)->SetSelected(false, true, true);
  }
  // In list mode the range runs from this row to the anchor, so going backward selects the anchor
  // first and this row last.
  for (auto row = range.rbegin(); row != range.rend(); ++row) (*row)->SetSelected(true, true, true);
}

// Reveal and expansion.

void SCLFinderObject::ScrollIntoView() {
  if (SCLFinderView* view = GetFinderView()) view->ScrollObjectIntoView(this);
}

void SCLFinderObject::SelectAndScrollIntoView() {
  ScrollIntoView();
  SetSelected(true, true, true);
}

// Shows the row even when it lies outside the view's current root: its parent then becomes the
// root. Passing false for deselect_others keeps a range that was just extended.
void SCLFinderObject::RevealAndSelect(bool deselect_others) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  SCLFinderObject* root = view->GetRootObject();
  bool root_changed = false;
  if (root && root != this && !root->IsSelfOrAncestorOf(this)) {
    root_changed = view->SetRootObject(AsRow(GetParent()));
  }
  if (deselect_others) {
    view->DeselectAll(false, true);
    view->Redraw();
  }
  // If the root did change, this row is a direct child of the new root and its ancestors are not
  // expanded here.
  if (!root_changed) ExpandAncestors();
  SelectAndScrollIntoView();
}

void SCLFinderObject::ExpandAncestors() {
  SCLFinderView* view = GetFinderView();
  auto* parent = AsRow(GetParent());
  if (!parent || (view && view->GetRootObject() == this)) return;
  // The recursion comes before Expand, so ancestors open from the outermost inward. It ends at the
  // view's root, which is itself expanded as the parent of the next row down.
  parent->ExpandAncestors();
  parent->Expand();
}

// Checks the item as well as its ancestors, up to and including the view's root. Without a view
// only the item itself is checked, and a null item gives true.
bool SCLFinderObject::IsExpandedUpToRoot(SCLFinderObject* item, SCLFinderView* view) {
  for (SCLFinderObject* row = item; row; row = AsRow(row->GetParent())) {
    if (!row->IsExpanded()) return false;
    if (!view || row == view->GetRootObject() || !row->GetParent()) return true;
  }
  return true;
}

void SCLFinderObject::WillChangeExpansion(bool expand) {
  SCLFinderView* view = GetFinderView();
  // Must run before the inherited SetExpanded: once the state has changed, this test would return
  // early and the children would be neither loaded nor unloaded.
  if (!view || expand == IsExpanded()) return;
  view->ObjectExpanding(this, expand);
  if (expand) {
    LoadChildren();
  } else {
    UnloadChildren();
  }
}

bool SCLFinderObject::SetExpanded(bool expand) {
  SCLFinderView* view = GetFinderView();
  WillChangeExpansion(expand);
  // Has to come before the inherited call, since SetChildrenSelected returns at once for a row
  // that is no longer expanded.
  if (!expand && view) SetChildrenSelected(view, false, false);
  if (!Inherited::SetExpanded(expand)) return false;
  if (view && HasChildren()) {
    InvalidateFromHere(true, false);
    // Children are registered only if this row is shown below the root, but on collapse they are
    // unregistered wherever it is.
    if (IsShownBelowRoot(view) || !expand) {
      for (int32_t i = 0; i < CountChildren(); ++i) {
        SCLFinderObject* child = AsRow(GetChild(i));
        if (!child) continue;
        if (expand) {
          view->RegisterObject(child, true);
        } else {
          view->UnregisterObject(child, true);
        }
      }
    }
  }
  if (view && view->GetWindow()) DrawTriangle(0, IsExpanded(), true, true, false);
  return true;
}

void SCLFinderObject::SetExpandedRecursive(SCLFinderView* view, bool expand) {
  if (!HasChildList()) return;
  // This row changes first, so children loaded by its expansion are counted by the loop below and
  // expanded too.
  SetExpanded(expand);
  for (int32_t i = 0; i < CountChildren(); ++i) {
    if (SCLFinderObject* child = AsRow(GetChild(i))) child->SetExpandedRecursive(view, expand);
  }
}

// Clicks.

bool SCLFinderObject::HandleMouseDown(SCLPoint point, SCLEventMessage& event, bool double_click) {
  // Triangle hits are tested against the layout, so it must be current before the point is
  // examined.
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (IsContainer()) {
    triangle_pressed_ = false;
    // A press on the triangle of a row the view will not expand leaves the flag false and is
    // handled as an ordinary click on the row.
    if (!IsDisabled() && IsTriangleHit(point)) triangle_pressed_ = view->CanExpandObject(this);
    if (triangle_pressed_) {
      if (IsTriangleControlAvailable() &&
          view->GetListStyle() == SCLFinderView::kListStyleStandard) {
        TrackDisclosureTriangle(point, view, TriangleRect(), event);
      } else {
        DrawTriangle(kTransformSelected, IsExpanded(), true, true, false);
      }
      // Returning here keeps a triangle press from changing the selection, whatever modifiers are
      // held.
      return true;
    }
  }
  if (HandleModifierClick(point)) return true;
  // A plain click on a row that is already selected leaves the whole selection as it is, so
  // several selected rows can still be dragged together.
  if (!double_click && view->HasOption(SCLFinderView::kOptionSelectable) && !selected_) {
    view->DeselectAll(false, true);
    SetSelected(true, true, true);
  }
  return true;
}

void SCLFinderObject::HandleMouseUp(SCLPoint start, SCLPoint, SCLPoint, bool double_click,
                                    SCLEventMessage&) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  if (IsContainer() && !IsDisabled() && triangle_pressed_ && IsTriangleHit(start)) {
    // The exact opposite of the condition in HandleMouseDown: a triangle handed to
    // TrackDisclosureTriangle on the press is not toggled again on release.
    const bool drawn_as_icon =
        !IsTriangleControlAvailable() || view->GetListStyle() != SCLFinderView::kListStyleStandard;
    if (drawn_as_icon) {
      if (CurrentModifiers() & platform::kOptionKey) {
        // The new state is taken from this row once and passed down, so descendants in mixed
        // states all end up alike.
        SetExpandedRecursive(view, !IsExpanded());
      } else {
        SetExpanded(!IsExpanded());
      }
    }
    triangle_pressed_ = false;
    // Returns before the double-click test, so a quick second click on the triangle does not also
    // open the object.
    return;
  }
  if (double_click) view->DoubleClickObject(this);
}

bool SCLFinderObject::TrackDragStart(SCLPoint start, SCLPoint previous, SCLPoint, bool,
                                     SCLEventMessage& message) {
  SCLFinderView* view = GetFinderView();
  if (!view) return true;
  if (IsContainer() && IsTriangleHit(start)) return true;
  // Under this option a drag starts only from a point that HitTestContents accepts, not from the
  // rest of the row.
  if (view->HasOption(SCLFinderView::kOptionWholeRowHighlight) && !HitTestContents(previous)) {
    return false;
  }
  if (IsDisabled() || IsDragDisabled()) return true;
  if (!SCLDragMgrMsg::CanDrag()) return false;
  const platform::Point where = message.GetEventRecord().where;
  if (!SCLDragMgrMsg::WaitMouseMoved(QDPointToSCLPoint(where))) return false;
  view->DragSelection(message, this);
  return true;
}

// Keys.

bool SCLFinderObject::HandleKey(SCLEventMessage& message) {
  if (HasModifier(message, platform::kCmdKey)) return HandleArrowKey(message);
  return HandleNavigationKey(message);
}

bool SCLFinderObject::HandleArrowKey(SCLEventMessage& message) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  if (view->IsPictureMode()) return true;
  const char code = message.GetEventRecord().CharCode();
  // Relies on the four arrow codes being consecutive, from left through right and up to down;
  // other keys go to the base class.
  if (code < platform::kLeftArrowCharCode || code > platform::kDownArrowCharCode) {
    return Inherited::HandleKey(message);
  }
  if (!view->CanExpandObject(this) || !HasChildList()) return true;
  // Right and down expand, left and up collapse; with Option also held, the whole subtree follows.
  const bool expand = code == platform::kRightArrowCharCode || code == platform::kDownArrowCharCode;
  if (HasModifier(message, platform::kOptionKey)) {
    SetExpandedRecursive(view, expand);
  } else {
    SetExpanded(expand);
  }
  return true;
}

namespace {

bool IsReturnOrEnter(char code) {
  return code == platform::kReturnCharCode || code == platform::kEnterCharCode;
}

// An arrow key's step to the next row: it joins the selection when extending, or becomes the only
// selected row and is scrolled into view.
void StepSelectionTo(SCLFinderObject* next, SCLFinderView* view, bool extend, bool upward) {
  if (extend) {
    next->ExtendSelectionToItem(upward);
    // The row is already selected by the extension, so this call in effect reveals and scrolls to
    // it, leaving the other selected rows alone.
    next->RevealAndSelect(false);
  } else {
    view->DeselectAll(false, true);
    next->SelectAndScrollIntoView();
  }
}

}  // namespace

bool SCLFinderObject::HandleNavigationKey(SCLEventMessage& message) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  const char code = message.GetEventRecord().CharCode();
  const bool shift = HasModifier(message, platform::kShiftKey);
  const bool extend = shift && view->HasOption(SCLFinderView::kOptionSelectable) &&
                      !view->HasOption(SCLFinderView::kOptionSingleSelection);
  if (IsReturnOrEnter(code)) {
    if (StartInPlaceEdit(kNameColumn)) return true;
    return Inherited::HandleKey(message);
  }
  if (view->IsListMode()) {
    if (code != platform::kUpArrowCharCode && code != platform::kDownArrowCharCode) {
      return Inherited::HandleKey(message);
    }
    const bool up = code == platform::kUpArrowCharCode;
    SCLFinderObject* next = this;
    // Steps over disabled rows, which SetSelected would refuse. If none is left in that direction,
    // the key counts as handled and the selection stays.
    do {
      next = AsRow(up ? next->GetPrevVisible() : next->GetNextVisible(true));
    } while (next && next->IsDisabled());
    if (!next) return true;
    StepSelectionTo(next, view, extend, up);
    return true;
  }

  // The cast matters where char is signed: a code such as 0xE9 would be negative and slip under
  // 31. Arrow codes lie below 32 and pass on to the grid handling.
  if (static_cast<unsigned char>(code) > 31) return Inherited::HandleKey(message);
  auto* parent = AsRow(GetParent());
  if (code == platform::kUpArrowCharCode || code == platform::kDownArrowCharCode) {
    const bool up = code == platform::kUpArrowCharCode;
    const int32_t columns = std::max(1, view->GetPictureGrid().columns);
    const int32_t column = parent ? parent->IndexOfChild(this) % columns : 0;
    SCLFinderObject* next = this;
    do {
      next = up ? next->ItemRowAbove() : next->ItemRowBelow();
    } while (next && next->IsDisabled());
    if (!next || !parent) return false;
    // ItemRowBelow may land in another column when the last grid row is short. With 3 columns and
    // 8 children, down from index 5 gives index 7, column 1 instead of 2: a plain arrow moves
    // there, but Shift does not extend to it.
    if (shift && parent->IndexOfChild(next) % columns != column) return false;
    StepSelectionTo(next, view, shift, up);
    return false;
  }
  if (code == platform::kLeftArrowCharCode || code == platform::kRightArrowCharCode) {
    const bool left = code == platform::kLeftArrowCharCode;
    const int32_t columns = std::max(1, view->GetPictureGrid().columns);
    const int32_t row_of_this = parent ? parent->IndexOfChild(this) / columns : 0;
    SCLFinderObject* next = this;
    do {
      next = AsRow(left ? next->GetPrevSibling() : next->GetNextSibling());
    } while (next && next != parent && next->IsDisabled());
    if (!next || next == view->GetRootObject() || next == parent) return true;
    if (shift && parent) {
      const int32_t row_of_next = parent->IndexOfChild(next) / columns;
      // Shift with left or right stays within one grid row: with 3 columns, going right from index
      // 2 to 3 would move from row 0 to row 1, so nothing changes. Without Shift the step may
      // wrap.
      if ((!left && row_of_next > row_of_this) || (left && row_of_next < row_of_this)) return true;
    }
    StepSelectionTo(next, view, shift, left);
    return true;
  }
  return Inherited::HandleKey(message);
}

SCLFinderObject* SCLFinderObject::ItemRowAbove() {
  const std::optional<GridPlace> place = GridPlaceOf(*this);
  if (!place || place->index < 0) return nullptr;
  const int32_t row = place->index / place->columns;
  const int32_t column = place->index % place->columns;
  if (row < 1 || place->index >= place->count) return nullptr;
  // With 3 columns, index 7 is row 2, column 1, and the child above it is (2 - 1) * 3 + 1 = 4.
  return AsRow(place->parent->GetChild((row - 1) * place->columns + column));
}

SCLFinderObject* SCLFinderObject::ItemRowBelow() {
  const std::optional<GridPlace> place = GridPlaceOf(*this);
  if (!place || place->index < 0 || place->index >= place->count - 1) return nullptr;
  const int32_t last = place->count - 1;
  const int32_t row = place->index / place->columns;
  const int32_t column = place->index % place->columns;
  const int32_t target = column + (row + 1) * place->columns;
  // Tells a row already in the last grid row from one above a gap. With 3 columns and 8 children,
  // index 6 has target 9 and column 0, less than 7 % 3 = 1, so nothing is below; index 5 has
  // target 8 and column 2, so it falls back to the last child, 7.
  if (target >= last && column < last % place->columns) return nullptr;
  return AsRow(place->parent->GetChild(std::min(target, last)));
}

// Commands.

bool SCLFinderObject::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandChangeName: {
      if (message.GetFlag()) return true;
      SCLFinderView* view = GetFinderView();
      if (!view) return false;
      const int32_t column = view->GetEditingColumn();
      auto* editor = SCLCast<SCLInPlaceEdit>(message.GetSender());
      const SCLWString text = editor ? editor->GetText() : SCLWString();
      // A refused text leaves both the column and the selection unchanged.
      if (!CanSetColumnText(text, column)) return false;
      SetColumnText(text, column);
      SetSelected(true, false, true);
      return true;
    }
    case kCommandMouseOnRow: {
      if (message.GetFlag()) return true;
      SCLFinderView* view = GetFinderView();
      if (!view) return false;
      // Turns the global mouse position into content coordinates, the ones the hit tests below
      // work in.
      const SCLPoint point = view->GlobalToLocal(QDPointToSCLPoint(platform::GetGlobalMouse())) -
                             view->GetContentOffset();
      return !IsTriangleHit(point) && IsPointInItem(point);
    }
    default:
      return Inherited::HandleCommand(message);
  }
}

// Adds rows to the list with descendants ahead of their parent: a selected row with children A and
// B gives A, B, then the row. With selected_only, unselected rows are searched only where
// expanded, and the search ends at the first selected row on each branch.
void SCLFinderObject::CollectItems(SCLList& list, bool selected_only, bool with_descendants) {
  if (selected_only && !selected_) {
    if (!IsExpanded()) return;
    for (int32_t i = 0; i < CountChildren(); ++i) {
      if (SCLFinderObject* child = AsRow(GetChild(i))) {
        child->CollectItems(list, true, with_descendants);
      }
    }
    return;
  }
  if (with_descendants) {
    for (int32_t i = 0; i < CountChildren(); ++i) {
      // Passes false for selected_only, so below a collected row every descendant is added once,
      // selected or not, even inside collapsed rows.
      if (SCLFinderObject* child = AsRow(GetChild(i))) child->CollectItems(list, false, true);
    }
  }
  list.Add(this);
}
