#include "graphics/container-views/SCLGridView.h"

#include <algorithm>
#include <deque>
#include <set>

#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLGridViewCell);
SCL_DEFINE_CLASS(SCLGridView);

void SCLGridView::InitWithGrid(const SCLRect& frame, int32_t rows, int32_t columns) {
  Inherited::InitWithFrame(frame);
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  const float width = frame.width / static_cast<float>(columns);
  const float height = frame.height / static_cast<float>(rows);
  rows_.resize(rows);
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      rows_[row].push_back(AddCell(
          {static_cast<float>(column) * width, static_cast<float>(row) * height, width, height}));
    }
  }
}

SCLGridViewCell* SCLGridView::AddCell(const SCLRect& frame) {
  return AddSubview(SCLNewView<SCLGridViewCell>(frame));
}

void SCLGridView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  std::deque<SCLList> lists(rows_.size());
  SCLList rows;
  for (size_t row = 0; row < rows_.size(); ++row) {
    for (SCLGridViewCell* cell : rows_[row]) lists[row].Add(cell);
    rows.Add(&lists[row]);
  }
  stream.WriteObject(&rows);
}

void SCLGridView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLListOf<SCLList> lists;
  stream.ReadOwnedList(lists);
  std::set<const SCLView*> unplaced(GetSubviews().begin(), GetSubviews().end());
  while (!lists.IsEmpty()) {
    const std::unique_ptr<SCLList> list(lists.RemoveAt(0));
    Cells row;
    for (SCLObject* item : list->Snapshot<SCLObject>()) {
      auto* cell = SCLCast<SCLGridViewCell>(item);
      if (unplaced.erase(cell) != 0) row.push_back(cell);
    }
    if (!row.empty() && (rows_.empty() || row.size() == rows_[0].size())) rows_.push_back(row);
  }
  if (rows_.empty()) rows_.push_back({AddCell(GetBounds())});
}

void SCLGridView::SetRowCount(int32_t count, bool relayout) {
  count = std::max(count, 1);
  for (; std::ssize(rows_) > count; rows_.pop_back()) {
    for (SCLGridViewCell* cell : rows_.back()) delete cell;
  }
  while (std::ssize(rows_) < count) {
    Cells row;
    for (const SCLGridViewCell* above : rows_.back()) row.push_back(AddCell(above->GetBounds()));
    rows_.push_back(row);
  }
  if (relayout) Relayout();
}

void SCLGridView::SetColumnCount(int32_t count, bool relayout) {
  count = std::max(count, 1);
  for (Cells& row : rows_) {
    for (; std::ssize(row) > count; row.pop_back()) delete row.back();
    while (std::ssize(row) < count) row.push_back(AddCell(row.back()->GetBounds()));
  }
  if (relayout) Relayout();
}

void SCLGridView::SetGridSize(int32_t rows, int32_t columns) {
  SetRowCount(rows, /*relayout=*/false);
  SetColumnCount(columns, /*relayout=*/true);
}

SCLGridView::GridSize SCLGridView::GetGridSize() const {
  return {static_cast<int32_t>(rows_.size()), static_cast<int32_t>(GetRow(0).size())};
}

SCLGridViewCell* SCLGridView::GetCell(int32_t row, int32_t column) const {
  if (row < 0 || row >= std::ssize(rows_)) return nullptr;
  return column >= 0 && column < std::ssize(rows_[row]) ? rows_[row][column] : nullptr;
}

SCLGridView::Cells SCLGridView::GetRow(int32_t row) const {
  return GetCell(row, 0) ? rows_[row] : Cells();
}

SCLGridView::Cells SCLGridView::GetColumn(int32_t column) const {
  Cells cells;
  if (!GetCell(0, column)) return cells;
  for (const Cells& row : rows_) cells.push_back(row[column]);
  return cells;
}

void SCLGridView::SetRowVisible(int32_t row, bool visible, bool relayout) {
  for (SCLGridViewCell* cell : GetRow(row)) cell->SetVisible(visible);
  if (relayout) Relayout();
}

void SCLGridView::SetColumnVisible(int32_t column, bool visible, bool relayout) {
  for (SCLGridViewCell* cell : GetColumn(column)) cell->SetVisible(visible);
  if (relayout) Relayout();
}

bool SCLGridView::IsRowVisible(int32_t row) const {
  return GetCell(row, 0) && GetCell(row, 0)->IsShown();
}

bool SCLGridView::IsColumnVisible(int32_t column) const {
  return GetCell(0, column) && GetCell(0, column)->IsShown();
}

void SCLGridView::SetRowHeight(const SCLGridViewCell& cell, int32_t height, bool relayout,
                               bool include_cell) {
  for (const Cells& row : rows_) {
    if (std::ranges::count(row, &cell) == 0) continue;
    for (SCLGridViewCell* each : row) {
      if (each == &cell && !include_cell) continue;
      each->ResizeTo({each->GetSize().width, static_cast<float>(height)});
    }
  }
  if (relayout) Relayout();
}

void SCLGridView::SetColumnWidth(const SCLGridViewCell& cell, int32_t width, bool relayout,
                                 bool include_cell) {
  for (int32_t index = 0; GetCell(0, index); ++index) {
    const Cells column = GetColumn(index);
    if (std::ranges::count(column, &cell) == 0) continue;
    for (SCLGridViewCell* each : column) {
      if (each == &cell && !include_cell) continue;
      each->ResizeTo({static_cast<float>(width), each->GetSize().height});
    }
  }
  if (relayout) Relayout();
}

void SCLGridView::Relayout() {
  InvalidateAll();
  SCLSize size;
  for (const Cells& row : rows_) {
    SCLSize row_size;
    for (SCLGridViewCell* cell : row) {
      if (!cell->IsShown()) continue;
      cell->MoveTo({row_size.width, size.height});
      row_size = {row_size.width + cell->GetSize().width, cell->GetSize().height};
    }
    size.height += row_size.height;
    if (row_size.width != 0) size.width = row_size.width;
  }
  ResizeTo(size);
  InvalidateAll();
}

bool SCLGridView::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandTestGrid) return Inherited::HandleCommand(message);
  if (message.GetFlag()) return true;
  bool& shows_next = platform::Global<bool, platform::kKeptWhileLoaded, struct ShowsNextTestRow>();
  SetRowVisible(0, shows_next, /*relayout=*/false);
  SetColumnVisible(0, shows_next, /*relayout=*/true);
  shows_next = !shows_next;
  return true;
}
