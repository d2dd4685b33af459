// The split view under a managed dialog's browser, whose second pane holds the file information.
// That pane starts hidden, and the browser's 'SPLT' shows or hides it.
#pragma once

#include "graphics/container-views/SCLSplitView.h"

class CUISplitView : public SCLSplitView {
  SCL_CLASS(CUISplitView, SCLSplitView);

 public:
  // Where the divider stands whenever the pane is shown.
  static constexpr float kShownPercent = 70;

  void Read(SCLObjStream& stream) override;
  void AfterReadAll() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // Shows the second pane when it is hidden, and hides it when it is shown.
  void ToggleSecondPane();

 private:
  // Read with the split view and kept; nothing here uses it.
  SCLWeakRef<SCLObject> linked_;
};
