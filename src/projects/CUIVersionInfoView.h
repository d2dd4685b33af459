#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/views/SCLView.h"
#include "projects/CUIInfoRows.h"
#include "projects/CUIVersionInfoItem.h"

// A list of versions in a scroll view: as wide as its parent and as high as its rows. A click
// selects a row, Command adds or takes away one, Shift a run from the last row reached; the up and
// down arrows move a single selection. It sends nothing: its handler reads the selection.
class CUIVersionInfoView : public SCLView {
  SCL_CLASS(CUIVersionInfoView, SCLView);

 public:
  using Rows = CUIInfoRows::CUIInfoRowList<CUIVersionInfoItem>::Rows;

  void Finalize() override;
  void Read(SCLObjStream& stream) override;
  void InitWithFrame(const SCLRect& frame) override;

  bool CanTakeKeyFocus() override { return true; }
  bool HandleKey(SCLEventMessage& event) override;
  void Draw(const SCLRect& area) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override;

  int32_t GetItemCount() const { return static_cast<int32_t>(rows_.Size()); }
  CUIVersionInfoItem* GetItem(int32_t index) const;
  void InsertItem(std::unique_ptr<CUIVersionInfoItem> row, int32_t index);
  void AddItem(std::unique_ptr<CUIVersionInfoItem> row);
  // Sizes the view once for them all.
  void AddItems(Rows rows);
  // The row goes to the caller and stays selected if it was.
  std::unique_ptr<CUIVersionInfoItem> RemoveItemAt(int32_t index);
  void DeleteAllItems();
  // The rows go to the caller; the selection stays as it was.
  Rows RemoveAllItems();
  int32_t GetSelectedCount() const { return static_cast<int32_t>(selection_.size()); }
  // In the order that they were selected.
  CUIVersionInfoItem* GetSelectedItem(int32_t index) const;
  int32_t GetAnchor() const { return anchor_; }
  // As high as the rows, as wide as it is.
  void UpdateSize();

 private:
  void ResetSelection();
  bool IsSelected(const CUIVersionInfoItem* row) const;
  void Deselect(const CUIVersionInfoItem* row);
  bool MoveSelection(bool up);

  CUIInfoRows::CUIInfoRowList<CUIVersionInfoItem> rows_;
  std::vector<CUIVersionInfoItem*> selection_;
  int32_t anchor_ = -1;
};
