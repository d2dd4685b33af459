#include "projects/CUIVersionInfoView.h"

#include <algorithm>

#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

SCL_DEFINE_CLASS(CUIVersionInfoView);

void CUIVersionInfoView::Finalize() {
  selection_.clear();
  rows_.RemoveAll();
  Inherited::Finalize();
}

void CUIVersionInfoView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  ResetSelection();
  SetRedrawWholeOnResize(true);
}

void CUIVersionInfoView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  ResetSelection();
  SetRedrawWholeOnResize(true);
}

void CUIVersionInfoView::ResetSelection() {
  selection_.clear();
  anchor_ = -1;
}

CUIVersionInfoItem* CUIVersionInfoView::GetItem(int32_t index) const {
  return index < 0 ? nullptr : rows_.At(static_cast<size_t>(index));
}

void CUIVersionInfoView::InsertItem(std::unique_ptr<CUIVersionInfoItem> row, int32_t index) {
  rows_.Insert(std::move(row), index);
  UpdateSize();
}

void CUIVersionInfoView::AddItem(std::unique_ptr<CUIVersionInfoItem> row) {
  rows_.Insert(std::move(row), GetItemCount());
  UpdateSize();
}

void CUIVersionInfoView::AddItems(Rows rows) {
  rows_.Append(std::move(rows));
  UpdateSize();
}

std::unique_ptr<CUIVersionInfoItem> CUIVersionInfoView::RemoveItemAt(int32_t index) {
  if (index < 0) return nullptr;
  std::unique_ptr<CUIVersionInfoItem> row = rows_.Remove(static_cast<size_t>(index));
  UpdateSize();
  return row;
}

void CUIVersionInfoView::DeleteAllItems() {
  ResetSelection();
  rows_.RemoveAll();
  UpdateSize();
}

CUIVersionInfoView::Rows CUIVersionInfoView::RemoveAllItems() {
  Rows rows = rows_.RemoveAll();
  UpdateSize();
  return rows;
}

CUIVersionInfoItem* CUIVersionInfoView::GetSelectedItem(int32_t index) const {
  return index < 0 || index >= GetSelectedCount() ? nullptr
                                                  : selection_[static_cast<size_t>(index)];
}

void CUIVersionInfoView::UpdateSize() {
  SCLSize size = GetSize();
  // A list that was made empty in its layout takes its parent's width.
  if (size.width == 0 && GetParent()) size.width = GetParent()->GetSize().width;
  size.height = rows_.GetHeight();
  InvalidateAll();
  ResizeTo(size);
}

void CUIVersionInfoView::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  Inherited::ParentSizeChanged(old_size, new_size);
  if (GetSize().width == new_size.width) return;
  ResizeTo({new_size.width, rows_.GetHeight()});
  InvalidateAll();
}

bool CUIVersionInfoView::IsSelected(const CUIVersionInfoItem* row) const {
  return std::find(selection_.begin(), selection_.end(), row) != selection_.end();
}

void CUIVersionInfoView::Deselect(const CUIVersionInfoItem* row) { std::erase(selection_, row); }

void CUIVersionInfoView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  CUIInfoRows::DrawRows(
      *this, area, rows_.Size(), [this](size_t index) { return IsSelected(rows_.At(index)); },
      [this](size_t index, float top) { rows_.At(index)->Draw(*this, top); });
}

void CUIVersionInfoView::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  const platform::EventModifiers modifiers = event.GetEventRecord().modifiers;
  const bool command = modifiers & platform::kCmdKey;
  const bool shift = modifiers & platform::kShiftKey;
  if (!command && !shift) ResetSelection();
  const int32_t hit = CUIInfoRows::RowAt(start.y, rows_.Size());
  CUIVersionInfoItem* row = GetItem(hit);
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
  if (selection_.size() != 1) return false;
  const int32_t end = up ? 0 : count - 1;
  if (anchor_ == -1 || anchor_ == end) return false;
  Deselect(GetItem(anchor_));
  anchor_ += up ? -1 : 1;
  selection_.push_back(GetItem(anchor_));
  return true;
}
