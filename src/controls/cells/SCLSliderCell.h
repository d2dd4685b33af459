#pragma once

#include "controls/cells/SCLCell.h"
#include "graphics/basic-controls/SCLSlider.h"
#include "platform/widgets/Controls.h"

enum class SCLStepPart : int32_t {
  kLineDecrease = 0,
  kLineIncrease = 1,
  kPageDecrease = 2,
  kPageIncrease = 3,
};

// The cell of a scroll bar or slider. It maps its float value onto a toolbox control, which draws
// and tracks it.
class SCLSliderCell : public SCLCell {
  SCL_CLASS(SCLSliderCell, SCLCell);

 public:
  // The toolbox control's range and its thumb together have this many units.
  static constexpr int32_t kControlScale = 10000;

  static int16_t ProcIDForOptions(int16_t options);

  SCLSliderCell() = default;

  virtual void InitSlider(bool horizontal, SCLControl* control);
  void Finalize() override;
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  bool IsHorizontal() const { return horizontal_; }
  // The bits are those of SCLSlider.
  virtual void SetOptions(int16_t options);
  int16_t GetOptions() const { return options_; }
  // The length of the thumb, in the units of the value. The setter redraws the control.
  virtual void SetViewSize(float size);
  float GetViewSize() const { return view_size_; }

  void SetFloatValue(float value) override;
  void SetLongValue(int32_t value) override;

  // Steps

  virtual void SetPageStep(float step) { page_step_ = step; }
  float GetPageStep() const { return page_step_; }
  virtual void SetLineStep(float step) { line_step_ = step; }
  float GetLineStep() const { return line_step_; }

  // With a step command, a step sends that before it changes the value, in place of the control's
  // command afterwards. The handler learns which step it is from GetStepPart. 0 stands for none.
  virtual void SetStepCommand(OSType command) { step_command_ = command; }
  SCLStepPart GetStepPart() const { return step_part_; }

  // These act as a click on an arrow or beside the thumb does, and do not draw.
  virtual void LineStep(bool decrease);
  virtual void PageStep(bool decrease);

  void Draw(const SCLRect& bounds) override;
  // Follows the mouse until its button is released.
  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  bool HandleControlMessage(SCLControlMsg& message) override;

  void SetWindow(SCLWindow* window) override;
  platform::ControlRef GetControlRef() override;
  // Takes the control over, in place of the present one.
  virtual void SetControlRef(platform::ControlRef control);
  void RecreateControlInWindow(platform::WindowRef window) override;

 private:
  bool HasOption(int16_t option) const { return (options_ & option) != 0; }
  void TakeOptionsFromViewFlags();

  void CreateCarbonControl();
  void UpdateControlValue();
  float ValueFromControl();
  void PlaceControl(const SCLRect& bounds, platform::ControlPartCode hilite);

  void Step(SCLStepPart part, float change);
  void SendStepCommand();
  void TrackActionProc(platform::ControlPartCode part);
  void TakeValueFromThumb();

  platform::ControlRef carbon_control_ = nullptr;
  bool horizontal_ = false;
  bool tracking_ = false;
  float page_step_ = 0.1f;
  float line_step_ = 0.01f;
  OSType step_command_ = 0;
  SCLStepPart step_part_ = SCLStepPart::kLineDecrease;
  int16_t options_ = SCLSlider::kLiveTracking;
  float view_size_ = 0;
};
