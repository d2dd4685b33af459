#pragma once

#include "graphics/basic-controls/SCLSlider.h"

class SCLAutoScrollTarget;

// A scroll bar that scrolls a linked view while something is dragged over it. A drag over a tall
// bar is at the view's side, and so scrolls it horizontally.
class SCLAutoScrollSlider : public SCLSlider {
  SCL_CLASS(SCLAutoScrollSlider, SCLSlider);

 public:
  void InitWithFrame(const SCLRect& frame) override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Borrowed. It scrolls only if it is an SCLAutoScrollTarget.
  virtual void SetLinkedView(SCLView* view) { linked_view_ = view; }
  SCLView* GetLinkedView() const { return linked_view_.get(); }
  // Whether the last drag that was offered was turned down.
  bool WasDragRefused() const { return drag_refused_; }

  bool HandleCommand(SCLControlMsg& message) override;
  bool CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) override;
  bool DragWithin(SCLDragMessage& drag) override;

 private:
  void SettleShape();
  SCLAutoScrollTarget* GetScrollTarget() const;
  void FollowLineDrag();

  SCLWeakRef<SCLView> linked_view_;
  bool tall_ = false;
  bool drag_refused_ = false;
};
