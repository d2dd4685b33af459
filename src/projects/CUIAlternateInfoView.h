#pragma once

#include <cstdint>

#include "projects/CUIAlternateInfoItem.h"
#include "projects/CUIInfoListView.h"

class CUIAlternatesDialogHandler;

// The list of the alternates dialog, in a scroll view. A click selects one row, whatever keys are
// held; a double click opens it through the handler, as the dialog's action control would.
class CUIAlternateInfoView : public CUIInfoListView<CUIAlternateInfoItem> {
  SCL_CLASS(CUIAlternateInfoView, CUIInfoListView<CUIAlternateInfoItem>);

 public:
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;

  void SetSelectedIndex(int32_t index);
  int32_t GetSelectedIndex() const { return selected_; }
  void SetHandler(CUIAlternatesDialogHandler* handler) { handler_ = handler; }

 protected:
  void ClearSelection() override { selected_ = -1; }
  bool IsRowSelected(size_t index) const override {
    return static_cast<int32_t>(index) == selected_;
  }

 private:
  int32_t selected_ = -1;
  CUIAlternatesDialogHandler* handler_ = nullptr;
};
