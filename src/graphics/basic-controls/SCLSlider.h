#pragma once

#include "graphics/basic-controls/SCLControl.h"

class SCLSliderCell;

// A scroll bar, or with kThemeSlider a slider. It is horizontal when its first frame is at least as
// wide as it is high. It sends its command after the user has changed its value.
//
// Steps and the visible size are in the units of the value, whose range is 0 to 1 at first.
class SCLSlider : public SCLControl {
  SCL_CLASS(SCLSlider, SCLControl);

 public:
  // The bits of the options. They are stored.
  static constexpr int16_t kLiveTracking = 1;  // The value follows the thumb while it is dragged.
  static constexpr int16_t kThemeSlider = 2;
  static constexpr int16_t kReversed = 4;
  static constexpr int16_t kNonDirectional = 8;
  static constexpr int16_t kTickMarks = 16;

  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;
  SCLSliderCell* GetCell() const;

  // What a click beside the thumb, and one on an arrow, add to the value or take from it.
  virtual void SetPageStep(float step);
  float GetPageStep() const;
  virtual void SetLineStep(float step);
  float GetLineStep() const;

  // The part of the range that the thumb stands for. The setter redraws.
  virtual void SetVisibleSize(float size);
  float GetVisibleSize() const;

  // These take and answer all the options. At first they are kLiveTracking alone.
  virtual void SetLiveTracking(int16_t options);
  int16_t GetLiveTracking() const;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;
};
