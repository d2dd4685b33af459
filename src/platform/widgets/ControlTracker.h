// For the platform layer only.
#pragma once

#include <memory>

#include "platform/draw/DrawingScope.h"
#include "platform/widgets/Control.h"

namespace platform::internal {

// Follows the mouse for a control, and shows it released at the end of the scope.
//
// An action may do anything: draw elsewhere, hide the control, move it to another window or dispose
// of it. So the tracker keeps the control alive, and draws it as and where it was at the press.
class ControlTracker {
 public:
  ControlTracker(Control& control, Point start);
  ControlTracker(const ControlTracker&) = delete;
  ControlTracker& operator=(const ControlTracker&) = delete;
  ~ControlTracker();

  // Waits for the mouse to move or for the time to pass. False once the tracking is over.
  bool Next(EventTime timeout = kEventDurationForever);

  Point where() const { return where_; }
  bool IsOver(ControlPartCode part) const;
  // By Escape, or because the control or its window has gone.
  bool was_cancelled() const { return was_cancelled_; }

  void ShowPressed(ControlPartCode part);
  void Paint();

 private:
  bool IsGone() const;

  std::shared_ptr<Control> control_;
  WindowRef window_;
  DrawingState drawing_state_;
  Point where_;
  bool was_cancelled_ = false;
};

}  // namespace platform::internal
