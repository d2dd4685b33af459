#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "graphics/container-views/SCLScrollView.h"
#include "graphics/views/SCLView.h"
#include "projects/CUIInfoRows.h"

// What the versions and alternates lists share: a view in a scroll view, as wide as its parent and
// as high as its rows, which it owns. A paint draws only the rows that meet the area being painted,
// each on the list's colour or, when selected, on grey. A list that takes the key focus rings its
// scroll view while it has it. How rows are selected is each list's own.
template <typename Item>
class CUIInfoListView : public SCLView {
 public:
  using Rows = std::vector<std::unique_ptr<Item>>;

  void Finalize() override {
    ClearSelection();
    rows_.clear();
    height_ = 0;
    SCLView::Finalize();
  }
  void Read(SCLObjStream& stream) override {
    SCLView::Read(stream);
    Prepare();
  }
  void InitWithFrame(const SCLRect& frame) override {
    SCLView::InitWithFrame(frame);
    Prepare();
  }

  void Draw(const SCLRect& area) override {
    SCLView::Draw(area);
    CUIInfoRows::DrawRows(
        *this, area, rows_.size(), [this](size_t index) { return IsRowSelected(index); },
        [this](size_t index, float top) { rows_[index]->Draw(*this, top); });
  }
  void KeyFocusGained() override { ShowFocus(CanTakeKeyFocus()); }
  void KeyFocusLost() override { ShowFocus(false); }
  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override {
    SCLView::ParentSizeChanged(old_size, new_size);
    if (GetSize().width == new_size.width) return;
    ResizeTo({new_size.width, height_});
    InvalidateAll();
  }

  int32_t GetItemCount() const { return static_cast<int32_t>(rows_.size()); }
  // Null for an index out of range.
  Item* GetItem(int32_t index) const {
    return index < 0 || index >= GetItemCount() ? nullptr : rows_[static_cast<size_t>(index)].get();
  }
  // At the index clamped to the rows.
  void InsertItem(std::unique_ptr<Item> row, int32_t index) {
    if (row) {
      const int32_t at = std::clamp(index, 0, GetItemCount());
      height_ += row->GetHeight();
      rows_.insert(rows_.begin() + at, std::move(row));
    }
    UpdateSize();
  }
  void AddItem(std::unique_ptr<Item> row) { InsertItem(std::move(row), GetItemCount()); }
  // Sizes the view once for them all.
  void AddItems(Rows rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (std::unique_ptr<Item>& row : rows) {
      if (!row) continue;
      height_ += row->GetHeight();
      rows_.push_back(std::move(row));
    }
    UpdateSize();
  }
  // The row goes to the caller, and stays selected if it was.
  std::unique_ptr<Item> RemoveItemAt(int32_t index) {
    if (!GetItem(index)) return nullptr;
    std::unique_ptr<Item> row = std::move(rows_[static_cast<size_t>(index)]);
    rows_.erase(rows_.begin() + index);
    height_ -= row->GetHeight();
    UpdateSize();
    return row;
  }
  void DeleteAllItems() {
    ClearSelection();
    RemoveAllItems();
  }
  // The rows go to the caller; the selection stays as it was.
  Rows RemoveAllItems() {
    height_ = 0;
    Rows rows = std::exchange(rows_, {});
    UpdateSize();
    return rows;
  }
  // As high as the rows, as wide as it is.
  void UpdateSize() {
    SCLSize size = GetSize();
    // A list that was made empty in its layout takes its parent's width.
    if (size.width == 0 && GetParent()) size.width = GetParent()->GetSize().width;
    size.height = height_;
    InvalidateAll();
    ResizeTo(size);
  }

 protected:
  virtual void ClearSelection() = 0;
  virtual bool IsRowSelected(size_t index) const = 0;

 private:
  void ShowFocus(bool shows) {
    for (SCLView* view = GetParent(); view; view = view->GetParent()) {
      if (auto* scroll_view = SCLCast<SCLScrollView>(view)) {
        scroll_view->SetShowsFocus(shows);
        return;
      }
    }
  }
  void Prepare() {
    ClearSelection();
    SetRedrawWholeOnResize(true);
  }

  Rows rows_;
  float height_ = 0;
};
