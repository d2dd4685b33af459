/*
 * Turns clicks and arrow keys into a selection, a vector of row pointers in the order of choosing,
 * and an anchor, the row index from which Shift runs and arrow moves start, or -1 for none. The
 * vector does not own the rows, so the selection must be cleared before they are deleted. Each
 * change of the selection by mouse or key is followed by a repaint of the whole view.
 */
#include "projects/CUIVersionInfoView.h"

#include <algorithm>

#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

SCL_DEFINE_CLASS(CUIVersionInfoView);

void CUIVersionInfoView::ClearSelection() {
  selection_.clear();
  anchor_ = -1;
}

bool CUIVersionInfoView::IsRowSelected(size_t index) const {
  return IsSelected(GetItem(static_cast<int32_t>(index)));
}

CUIVersionInfoItem* CUIVersionInfoView::GetSelectedItem(int32_t index) const {
  return index < 0 || index >= GetSelectedCount() ? nullptr
                                                  : selection_[static_cast<size_t>(index)];
}

bool CUIVersionInfoView::IsSelected(const CUIVersionInfoItem* row) const {
  return std::find(selection_.begin(), selection_.end(), row) != selection_.end();
}

void CUIVersionInfoView::Deselect(const CUIVersionInfoItem* row) { std::erase(selection_, row); }

void CUIVersionInfoView::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  const platform::EventModifiers modifiers = event.GetEventRecord().modifiers;
  const bool command = modifiers & platform::kCmdKey;
  const bool shift = modifiers & platform::kShiftKey;
  if (!command && !shift) ClearSelection();
  const int32_t hit = CUIInfoRows::RowAt(start.y, static_cast<size_t>(GetItemCount()));
  CUIVersionInfoItem* row = GetItem(hit);
  // A click that hits no row empties the selection even with Command or Shift held; the anchor
  // then stays as it was.
  if (!row) {
    selection_.clear();
    InvalidateAll();
    return;
  }
  if (command) {
    if (IsSelected(row)) {
      Deselect(row);
    } else {
      selection_.push_back(row);
      anchor_ = hit;
    }
  }
  if (shift) {
    // A run needs a row that was reached before.
    if (anchor_ != -1 && !selection_.empty()) {
      selection_.clear();
      // The run leaves the anchor alone, so the next Shift click starts from the same row: with
      // the anchor at 5, a click on 2 selects 2 to 5, and one on 7 then selects 5 to 7.
      for (int32_t index = std::min(anchor_, hit); index <= std::max(anchor_, hit); ++index) {
        selection_.push_back(GetItem(index));
      }
    }
  } else if (!command) {
    selection_.push_back(row);
    anchor_ = hit;
  }
  InvalidateAll();
}

bool CUIVersionInfoView::HandleKey(SCLEventMessage& event) {
  const platform::EventRecord& key = event.GetEventRecord();
  if (key.modifiers & (platform::kCmdKey | platform::kOptionKey)) return false;
  const char code = key.CharCode();
  if (code != platform::kUpArrowCharCode && code != platform::kDownArrowCharCode) {
    return Inherited::HandleKey(event);
  }
  if (!MoveSelection(code == platform::kUpArrowCharCode)) return false;
  InvalidateAll();
  return true;
}

bool CUIVersionInfoView::MoveSelection(bool up) {
  const int32_t count = GetItemCount();
  if (selection_.empty()) {
    if (count == 0) return false;
    anchor_ = up ? 0 : count - 1;
    selection_.push_back(GetItem(anchor_));
    return true;
  }
  // Several selected rows give no single place to move from, so the arrows leave them alone.
  if (selection_.size() != 1) return false;
  const int32_t end = up ? 0 : count - 1;
  // The selection stops at the ends and does not wrap: of 8 rows, Down goes no further than index
  // 7.
  if (anchor_ == -1 || anchor_ == end) return false;
  Deselect(GetItem(anchor_));
  anchor_ += up ? -1 : 1;
  selection_.push_back(GetItem(anchor_));
  return true;
}
