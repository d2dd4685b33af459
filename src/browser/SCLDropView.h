#pragma once

#include "graphics/views/SCLView.h"

class SCLFinderView;

// A transparent area that stands for a browser view elsewhere in the window: drags, drops and the
// messages of a dragged line over it go to the browser, and what is dropped goes into the folder
// that the browser shows.
class SCLDropView : public SCLView {
  SCL_CLASS(SCLDropView, SCLView);

 public:
  // It draws nothing, and what lies under it shows through.
  void InitWithFrame(const SCLRect& frame) override;
  void Draw(const SCLRect&) override {}
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Borrowed; the drop view lets go of a browser that goes first.
  virtual void SetTarget(SCLFinderView* view);
  SCLFinderView* GetTarget() const;

  bool HandleCommand(SCLControlMsg& message) override;
  bool CanAcceptDrag(SCLDragMessage& message, OSType kind) override;
  bool DragEnter(SCLDragMessage& message) override;
  bool DragWithin(SCLDragMessage& message) override;
  bool DragExit(SCLDragMessage& message) override;
  bool Drop(SCLDragMessage& message) override;

 private:
  SCLWeakRef<SCLFinderView> target_;
};
