#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/application/SCLApplication.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLFailure.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/Events.h"

// The selection is kept in selection order with a place for each row, so that a row leaves it in
// constant time; its places close up when they are next counted.

void SCLFinderView::CompactSelection() const {
  if (selection_holes_ == 0) return;
  std::erase(selection_, nullptr);
  selection_places_.clear();
  for (size_t i = 0; i < selection_.size(); ++i) selection_places_[selection_[i]] = i;
  selection_holes_ = 0;
}

const SCLList& SCLFinderView::GetSelectionList() const {
  if (!selection_list_valid_) {
    CompactSelection();
    selection_list_.RemoveAll();
    for (SCLFinderObject* row : selection_) selection_list_.Add(row);
    selection_list_valid_ = true;
  }
  return selection_list_;
}

int32_t SCLFinderView::CountSelected() const {
  return static_cast<int32_t>(selection_places_.size());
}

SCLFinderObject* SCLFinderView::GetSelectedObject(int32_t index) const {
  if (index < 0 || index >= CountSelected()) return nullptr;
  CompactSelection();
  return selection_[static_cast<size_t>(index)];
}

SCLFinderObject* SCLFinderView::GetFirstSelectedObject() const {
  SCLFinderObject* first = GetSelectedObject(0);
  return first ? first : root_;
}

SCLFinderObject* SCLFinderView::GetSelectionAnchor(bool towards_start) const {
  if (CountSelected() == 0) return nullptr;
  CompactSelection();
  const bool shift = (platform::GetCurrentEventKeyModifiers() & platform::kShiftKey) != 0;
  if (!shift) return towards_start ? selection_.front() : selection_.back();
  if (IsListMode()) {
    // On equal tops the row selected earlier wins.
    SCLFinderObject* best = selection_.front();
    for (SCLFinderObject* row : selection_) {
      const float top = row->GetRowTop();
      const float best_top = best->GetRowTop();
      if (towards_start ? top < best_top : top > best_top) best = row;
    }
    return best;
  }
  if (selection_.size() < 2) return selection_.front();
  auto& self = const_cast<SCLFinderView&>(*this);
  const GridCell first = self.GetGridCellOfObject(selection_.front());
  const GridCell last = self.GetGridCellOfObject(selection_.back());
  const auto order = [](const GridCell& a, const GridCell& b) {
    return a.row != b.row ? (a.row < b.row ? -1 : 1)
                          : (a.column < b.column   ? -1
                             : a.column > b.column ? 1
                                                   : 0);
  };
  const int last_against_first = order(last, first);
  if ((last_against_first > 0 && towards_start) || (last_against_first < 0 && !towards_start)) {
    return selection_.back();
  }
  // The corner of the selection at the moving end: a row further that way replaces the row, and
  // its column too only when that lies further that way as well.
  GridCell extreme = first;
  const auto further = [towards_start](int32_t a, int32_t b) {
    return towards_start ? a < b : a > b;
  };
  for (SCLFinderObject* row : selection_) {
    const GridCell cell = self.GetGridCellOfObject(row);
    if (further(cell.row, extreme.row)) {
      extreme.row = cell.row;
      if (further(cell.column, extreme.column)) extreme.column = cell.column;
    } else if (cell.row == extreme.row && further(cell.column, extreme.column)) {
      extreme.column = cell.column;
    }
  }
  return self.GetObjectAtGridCell(extreme.row, extreme.column);
}

bool SCLFinderView::IsInSelection(const SCLFinderObject* row) const {
  return selection_places_.contains(row);
}

void SCLFinderView::AddToSelection(SCLFinderObject* row, bool notify) {
  if (!row || IsInSelection(row)) return;
  selection_places_[row] = selection_.size();
  selection_.push_back(row);
  selection_list_valid_ = false;
  if (notify) MarkSelectionChanged();
}

void SCLFinderView::RemoveFromSelection(SCLFinderObject* row, bool notify) {
  working_set_.erase(row);
  const auto place = selection_places_.find(row);
  if (place != selection_places_.end()) {
    selection_[place->second] = nullptr;
    selection_places_.erase(place);
    ++selection_holes_;
    selection_list_valid_ = false;
    // Closing up when half the places are holes keeps both the memory and the work linear.
    if (selection_holes_ > selection_places_.size()) CompactSelection();
  }
  if (notify) MarkSelectionChanged();
}

void SCLFinderView::MarkSelectionChanged() {
  if (handler_) PostDeferredMessage(selection_change_pending_, kCommandFinderSelectionChanged);
}

void SCLFinderView::NotifySelectionChanged() {
  if (!selection_change_pending_ || !handler_) return;
  selection_change_pending_ = false;
  handler_->SelectionChanged(this, const_cast<SCLList&>(GetSelectionList()));
}

void SCLFinderView::DeselectAll(bool select, bool redraw) {
  if (!root_) return;
  const int32_t selected = CountSelected();
  if (select) {
    selection_places_.reserve(static_cast<size_t>(registered_.GetCount()));
  } else if (selected > 1) {
    // The rows then leave an empty selection, each in constant time and without holes.
    selection_.clear();
    selection_places_.clear();
    selection_holes_ = 0;
    selection_list_valid_ = false;
    MarkSelectionChanged();
  }
  // One shown row is deselected without a walk over the others, as a type-select does at each key.
  if (!select && selected == 1) {
    SCLFinderObject* row = GetSelectedObject(0);
    if (row && registered_.Contains(row)) {
      row->SetSelected(false, redraw, true);
      return;
    }
  }
  // The root is never selected, so only the rows below it change.
  if (selected == 1) {
    root_->SetChildrenSelected(this, select, redraw);
    return;
  }
  root_->SetChildrenSelected(this, select, false);
  if (!redraw) return;
  if (IsListMode() && title_bar_ && !HasOption(kOptionWholeRowHighlight)) {
    SCLRect area = GetColumnRect(GetNameColumn());
    area.x += GetFrame().x;
    RedrawRect(area);
  } else {
    Redraw();
  }
}

bool SCLFinderView::SendMessageToSelection(SCLMessage& message) {
  CompactSelection();
  working_list_ = selection_;
  working_set_.clear();
  working_set_.insert(working_list_.begin(), working_list_.end());
  bool answer = !working_list_.empty();
  // A row that an earlier row's handling took out of the selection is passed over.
  // A failure inside a row's handling ends the loop here, and is not passed on.
  const SCLFailureScope failure;
  try {
    for (SCLFinderObject* row : working_list_) {
      if (!working_set_.contains(row)) continue;
      working_set_.erase(row);
      answer = row->HandleMessage(message) && answer;
    }
  } catch (platform::OSErr) {
    answer = false;
  }
  working_list_.clear();
  working_set_.clear();
  return answer;
}

bool SCLFinderView::SendCommandToSelection(OSType command) {
  SCLControlMsg message(SCLSender(this), command);
  return SendMessageToSelection(message);
}

// Deletion

int32_t SCLFinderView::DeleteSelection(bool ask) {
  if (!HasOption(kOptionDeletable) || !root_) return 0;
  const bool saved_flag = GetHandlerFlag();
  SetHandlerFlag(false);
  if (tracked_.IsRow()) ForgetTrackedRow();
  SCLList rows;
  // The root is the folder that the view shows, and no row of it, even when a double click that
  // opened it left it selected: it stays, and so do the rows above it.
  if (root_->IsSelected()) {
    for (int32_t i = 0; i < root_->CountChildren(); ++i) {
      if (auto* child = SCLCast<SCLFinderObject>(root_->GetChild(i))) {
        child->CollectItems(rows, true, false);
      }
    }
    if (rows.IsEmpty()) {
      SetHandlerFlag(saved_flag);
      return 0;
    }
  } else {
    root_->CollectItems(rows, true, false);
  }
  bool ok = true;
  if (handler_) {
    ok = handler_->RequestDeleteObjects(this, rows, ask) &&
         handler_->CanDeleteObjects(this, rows, ask);
  }
  int32_t result = 0;
  if (ok) {
    DeselectAll(false, true);
    result = DeleteObjects(rows, ask);
    if (handler_) handler_->ObjectsDeleted(this);
  }
  SetHandlerFlag(saved_flag);
  return result;
}

int32_t SCLFinderView::DeleteObjects(SCLList& rows, bool ask) {
  const WatchCursorScope busy;
  if (handler_) return handler_->DeleteObjects(this, rows, ask);
  for (SCLFinderObject* row : rows.Snapshot<SCLFinderObject>()) {
    rows.Remove(row);
    delete row;
  }
  return 0;
}

int32_t SCLFinderView::DeleteObject(SCLFinderObject* row, bool ask) {
  if (!row) return 0;
  if (row->IsLocked()) return kFileLockedError;
  if (handler_) {
    const int32_t result = handler_->DeleteObject(this, row, ask);
    if (result != 0) return result;
  }
  delete row;
  return 0;
}

void SCLFinderView::DoubleClickObject(SCLFinderObject* /*previous*/) {
  ResetTypeSelect();
  if (handler_) handler_->ObjectDoubleClicked(this, tracked_.row, nullptr);
}

// Registered rows

void SCLFinderView::RegisterSubtree(SCLFinderObject* row) {
  // Depth first with a stack of our own, of the expanded rows on the way down and the next child
  // of each: a deep tree must not exhaust the call stack, and a large folder needs one entry.
  registered_.Add(row);
  if (!row->IsExpanded()) return;
  std::vector<std::pair<SCLFinderObject*, int32_t>> pending{{row, 0}};
  while (!pending.empty()) {
    SCLFinderObject* parent = pending.back().first;
    const int32_t index = pending.back().second++;
    if (index >= parent->CountChildren()) {
      pending.pop_back();
      continue;
    }
    auto* child = SCLCast<SCLFinderObject>(parent->GetChild(index));
    if (!child) continue;
    registered_.Add(child);
    if (child->IsExpanded()) pending.emplace_back(child, 0);
  }
}

void SCLFinderView::RegisterObject(SCLFinderObject* row, bool post_counter) {
  if (!row) return;
  registering_ = true;
  RegisterSubtree(row);
  registering_ = false;
  if (post_counter) PostCounterUpdate();
}

bool SCLFinderView::UnregisterObject(SCLFinderObject* row, bool post_counter) {
  if (!row || !registered_.Contains(row)) return false;
  std::vector<SCLFinderObject*> pending{row};
  while (!pending.empty()) {
    SCLFinderObject* next = pending.back();
    pending.pop_back();
    registered_.Remove(next);
    if (!next->IsExpanded()) continue;
    for (int32_t i = 0; i < next->CountChildren(); ++i) {
      if (auto* child = SCLCast<SCLFinderObject>(next->GetChild(i))) pending.push_back(child);
    }
  }
  if (post_counter) PostCounterUpdate();
  return true;
}

bool SCLFinderView::IsRegisteredObject(const SCLFinderObject* row) const {
  return registered_.Contains(row);
}

void SCLFinderView::ReregisterObject(SCLFinderObject* row) {
  if (!row || !registered_.Remove(row)) return;
  registered_.Add(row);
}

// The item counter

void SCLFinderView::PostCounterUpdate() {
  if (count_text_) PostDeferredMessage(counter_update_posted_, kCommandFinderCounter);
}

void SCLFinderView::UpdateCounter() {
  counter_update_posted_ = false;
  if (!count_text_) return;
  if (handler_) {
    handler_->GetItemCounterText(this, *count_text_, registered_.GetCount());
  } else {
    count_text_->SetCount(registered_.GetCount(), true);
  }
}

void SCLFinderView::RefreshCounter() {
  if (count_text_) count_text_->SetCount(SCLFinderCountText::kNoCount, false);
  UpdateCounter();
}
