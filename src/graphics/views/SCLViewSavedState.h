// Internal to SCLView.
#pragma once

#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Ports.h"

// What a view displaces when it takes the drawing focus: the current port, that port's clip and the
// current draw object. Deleting it puts them back.
class SCLView::SavedState {
 public:
  class Pass;

  SavedState(SCLView& view, platform::GrafPtr port, const platform::Region* clip) : port_(port) {
    platform::SetClip(clip);
    SCLDraw::SetCurrent(view.draw_.get());
  }
  ~SavedState() { SCLDraw::SetCurrent(draw_.get()); }

 private:
  const platform::PortScope port_;
  const platform::ClipScope clip_;
  const SCLWeakRef<SCLDraw> draw_ = SCLDraw::GetCurrent();
};

// Gives a view the focus in the current port for a scope, which the view need not survive.
class SCLView::SavedState::Pass {
 public:
  Pass(SCLView& view, const platform::Region* clip)
      : view_(&view), depth_(view.saved_states_.size()) {
    view.saved_states_.push_back(std::make_unique<SavedState>(view, platform::GetPort(), clip));
  }
  ~Pass() {
    while (view_ && view_->saved_states_.size() > depth_) view_->saved_states_.pop_back();
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;

 private:
  const SCLWeakRef<SCLView> view_;
  const size_t depth_;
};
