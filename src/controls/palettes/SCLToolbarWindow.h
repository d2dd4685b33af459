#pragma once

#include "app/windows/SCLWindow.h"

class SCLToolbarView;

// The window of a toolbar that floats, with a title bar at its side. Dragging it may dock the
// toolbar again. The toolbar is a subview of the root view, and goes with the window.
class SCLToolbarWindow : public SCLWindow {
 public:
  explicit SCLToolbarWindow(SCLToolbarView& toolbar) : toolbar_(&toolbar) {}

  SCLToolbarView* GetToolbar() const { return toolbar_.get(); }
  void SetToolbar(SCLToolbarView* toolbar) { toolbar_ = toolbar; }

  void DragWindow(platform::Point start) override;

 private:
  SCLWeakRef<SCLToolbarView> toolbar_;
};
