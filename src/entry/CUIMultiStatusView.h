#pragma once

#include <vector>

#include "entry/CUIMultiStatusItem.h"
#include "graphics/views/SCLView.h"

class SCLScrollView;

// The list of the multi-status window. It lives in a scroll view, is as wide as its parent and as
// high as its rows. Tab reaches it while it has rows, and then the arrows, Page Up, Page Down,
// Home and End scroll it.
class CUIMultiStatusView : public SCLView {
  SCL_CLASS(CUIMultiStatusView, SCLView);

 public:
  void InitWithFrame(const SCLRect& frame) override;
  void Read(SCLObjStream& stream) override;

  // Relayout must follow these two.
  void AddItem(CUIMultiStatusItem item) { items_.push_back(std::move(item)); }
  void ClearItems() { items_.clear(); }
  const std::vector<CUIMultiStatusItem>& GetItems() const { return items_; }

  // Lays the rows out for the size's width, and gives it their height. False, and nothing happens,
  // when they have that width already.
  bool MeasureForWidth(SCLSize& size);
  // Without rows, the view ends up 0 by 0.
  void Relayout();

  void ParentSizeChanged(SCLSize old_size, SCLSize new_size) override;
  void Draw(const SCLRect& area) override;

  bool CanTakeKeyFocus() override { return !items_.empty(); }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleKey(SCLEventMessage& event) override;

 private:
  SCLScrollView* FindScrollView() const;

  std::vector<CUIMultiStatusItem> items_;
  float measured_width_ = 0;
};
