/*
 * Runs the press-to-release loop of one control. The constructor saves the window port's drawing
 * state, Next updates the mouse position, and each repaint puts the saved state back for its
 * duration. Once the control or window has gone, waiting and painting stop.
 */
#include "platform/widgets/ControlTracker.h"

#include "platform/windows/MouseTracking.h"
#include "platform/windows/Windows.h"

namespace platform::internal {

ControlTracker::ControlTracker(Control& control, Point start)
    : control_(control.shared_from_this()),
      window_(control.window),
      drawing_state_(GetWindowPort(window_)->state),
      where_(start) {}

ControlTracker::~ControlTracker() {
  control_->tracked_part = kControlNoPart;
  Paint();
}

bool ControlTracker::IsGone() const { return control_->IsDisposed() || !IsValidWindowPtr(window_); }

bool ControlTracker::Next(EventTime timeout) {
  MouseTrackingStep step;
  if (!IsGone()) step = TrackMouseLocation(timeout);
  // Checked again because the wait may have let other code dispose of the control.
  was_cancelled_ = IsGone() || step.result == kMouseTrackingUserCancelled;
  if (was_cancelled_) return false;
  // Also updated on release, so IsOver can still tell afterwards whether the mouse was let go
  // inside.
  where_ = GlobalToWindow(window_, step.global);
  return step.result != kMouseTrackingMouseUp;
}

bool ControlTracker::IsOver(ControlPartCode part) const {
  return control_->bounds.Contains(where_) && control_->PartAt(where_) == part;
}

void ControlTracker::ShowPressed(ControlPartCode part) {
  if (control_->tracked_part == part) return;
  control_->tracked_part = part;
  Paint();
}

void ControlTracker::Paint() {
  if (IsGone()) return;
  const DrawingScope scope(GetWindowPort(window_));
  GetPort()->state = drawing_state_;
  PaintControl(*control_);
}

}  // namespace platform::internal
