#pragma once

#include <cstdint>
#include <vector>

#include "projects/CUIInfoListView.h"
#include "projects/CUIVersionInfoItem.h"

// A list of versions in a scroll view. A click selects a row, Command adds or takes away one, Shift
// a run from the last row reached; the up and down arrows move a single selection. It sends
// nothing: its handler reads the selection. Tab stops at it unless told otherwise.
class CUIVersionInfoView : public CUIInfoListView<CUIVersionInfoItem> {
  SCL_CLASS(CUIVersionInfoView, CUIInfoListView<CUIVersionInfoItem>);

 public:
  bool CanTakeKeyFocus() override { return takes_key_focus_; }
  void SetTakesKeyFocus(bool takes) { takes_key_focus_ = takes; }
  bool HandleKey(SCLEventMessage& event) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;

  int32_t GetSelectedCount() const { return static_cast<int32_t>(selection_.size()); }
  // In the order that they were selected.
  CUIVersionInfoItem* GetSelectedItem(int32_t index) const;
  int32_t GetAnchor() const { return anchor_; }

 protected:
  void ClearSelection() override;
  bool IsRowSelected(size_t index) const override;

 private:
  bool IsSelected(const CUIVersionInfoItem* row) const;
  void Deselect(const CUIVersionInfoItem* row);
  bool MoveSelection(bool up);

  std::vector<CUIVersionInfoItem*> selection_;
  int32_t anchor_ = -1;
  bool takes_key_focus_ = true;
};
