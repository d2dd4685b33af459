#pragma once

#include "controls/cells/SCLCell.h"

// The cell of a progress bar. It has no timer: its owner steps the animation. Neither the phase
// nor the mode is stored.
class SCLTimeBarCell : public SCLCell {
  SCL_CLASS(SCLTimeBarCell, SCLCell);

 public:
  void Draw(const SCLRect& bounds) override;
  bool HandleControlMessage(SCLControlMsg& message) override;

  // Compares whole pixels of a bar, or whole degrees of a spinner.
  bool NeedsRedrawForValue(float value, const SCLRect& bounds);
  // The next update draws the new frame.
  void StepAnimation();
  bool IsIndeterminate() const { return indeterminate_; }

 private:
  int32_t ScaleValue(float value, float scale) const;
  void DrawTrack(platform::Rect rect, bool horizontal, bool active);
  bool TakeValue(SCLControlMsg& message);

  uint32_t phase_ = 0;
  bool indeterminate_ = false;
};
