/*
 * Drives a toolbox scroll bar or slider from a cell that holds the real value in floating point.
 * UpdateControlValue maps value, range and view size onto the control's whole numbers, and
 * ValueFromControl maps the thumb back. The control is made hidden in a host window; Draw places
 * it in the cell's window, draws it and parks it again, while BeginTracking leaves it placed until
 * the mouse is released. Steps and thumb moves change the value and send commands whose handlers
 * may delete the cell, so weak references guard what follows.
 */
#include "controls/cells/SCLSliderCell.h"

#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "platform/widgets/ControlKinds.h"

namespace {

// Older streams keep the options in the top bits of the control's flags.
constexpr uint32_t kFirstVersionWithOptions = 15;
constexpr uint32_t kOldFlagThemeSlider = 1u << 31;
// This bit is the reverse of its option: when it is clear, the slider is live.
constexpr uint32_t kOldFlagNotLive = 1u << 30;
constexpr uint32_t kOldFlagNonDirectional = 1u << 29;
constexpr uint32_t kOldFlagTickMarks = 1u << 28;
constexpr uint32_t kOldFlags =
    kOldFlagThemeSlider | kOldFlagNotLive | kOldFlagNonDirectional | kOldFlagTickMarks;

constexpr platform::Rect kInitialHorizontalBounds = platform::MakeRect(0, 0, 100, 16);
constexpr platform::Rect kInitialVerticalBounds = platform::MakeRect(0, 0, 16, 100);

constexpr std::pair<int16_t, int16_t> kSliderVariants[] = {
    {SCLSlider::kLiveTracking, platform::kControlSliderLiveFeedback},
    {SCLSlider::kReversed, platform::kControlSliderReverseDirection},
    {SCLSlider::kNonDirectional, platform::kControlSliderNonDirectional},
    {SCLSlider::kTickMarks, platform::kControlSliderHasTickMarks},
};

// At appearance level 0 the cell falls back to the classic scroll bar, whatever its options.
bool IsThemed() { return SCLGetAppearanceLevel() > 0; }

platform::ControlRef NewHiddenControl(platform::WindowRef window, const platform::Rect& bounds,
                                      int16_t proc_id) {
  return platform::NewControl(window, bounds, u"", /*visible=*/false, /*value=*/0, /*minimum=*/0,
                              SCLSliderCell::kControlScale, proc_id);
}

}  // namespace

SCL_DEFINE_CLASS(SCLSliderCell);

void SCLSliderCell::InitSlider(bool horizontal, SCLControl* control) {
  Inherited::Init(control);
  horizontal_ = horizontal;
  CreateCarbonControl();
}

void SCLSliderCell::Finalize() {
  // Named with its class, the call does not go to an override in a derived class.
  platform::DisposeControl(SCLSliderCell::GetControlRef());
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLSliderCell::Clone() {
  std::unique_ptr<SCLSliderCell> copy = SCLCast<SCLSliderCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->horizontal_ = horizontal_;
  copy->page_step_ = page_step_;
  copy->line_step_ = line_step_;
  copy->options_ = options_;
  copy->view_size_ = view_size_;
  // Comes last, because the new control is built from the orientation, options and view size
  // copied above. The copy thus gets a control of its own.
  copy->CreateCarbonControl();
  return copy;
}

void SCLSliderCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteBool(horizontal_);
  stream.WriteFloat(page_step_);
  stream.WriteFloat(line_step_);
  // Streams before version 15 get just the orientation and the two steps.
  if (stream.GetVersion() < kFirstVersionWithOptions) return;
  stream.WriteShort(options_);
  stream.WriteFloat(view_size_);
}

void SCLSliderCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  horizontal_ = stream.ReadBool();
  page_step_ = stream.ReadFloat();
  line_step_ = stream.ReadFloat();
  if (stream.GetVersion() >= kFirstVersionWithOptions) {
    options_ = stream.ReadShort();
    view_size_ = stream.ReadFloat();
  } else {
    TakeOptionsFromViewFlags();
  }
  // The step command is not stored, so a cell that has been read sends the control's ordinary
  // command when it steps.
  step_command_ = 0;
  CreateCarbonControl();
}

void SCLSliderCell::TakeOptionsFromViewFlags() {
  SCLControl* control = GetControl();
  if (!control) return;
  const uint32_t flags = control->GetFlags();
  // With just the theme and tick mark bits set, the result is live tracking, theme slider and tick
  // marks. The reversed option has no old bit.
  options_ = flags & kOldFlagNotLive ? 0 : SCLSlider::kLiveTracking;
  if (flags & kOldFlagThemeSlider) options_ |= SCLSlider::kThemeSlider;
  if (flags & kOldFlagNonDirectional) options_ |= SCLSlider::kNonDirectional;
  if (flags & kOldFlagTickMarks) options_ |= SCLSlider::kTickMarks;
  // The bits are cleared once taken, so that they do not stay behind among the control's flags.
  control->SetFlags(flags & ~kOldFlags);
}

// State

void SCLSliderCell::SetOptions(int16_t options) {
  options_ = options;
  // The options are part of the proc ID, which is given when a control is made, so a change needs
  // a new control.
  CreateCarbonControl();
}

void SCLSliderCell::SetViewSize(float size) {
  view_size_ = size;
  UpdateControlValue();
  GetControl()->Redraw();
}

void SCLSliderCell::SetFloatValue(float value) {
  Inherited::SetFloatValue(value);
  UpdateControlValue();
}

void SCLSliderCell::SetLongValue(int32_t value) {
  Inherited::SetLongValue(value);
  UpdateControlValue();
}

bool SCLSliderCell::HandleControlMessage(SCLControlMsg& message) {
  auto* sender = SCLCast<SCLControl>(message.GetSender());
  // Without a control as sender there is no value to take. False leaves the message to others.
  if (message.GetFlag() || !sender) return false;
  if (message.GetWhat() == kCommandTakeFloatValue) {
    SetFloatValue(sender->GetFloatValue());
  } else if (message.GetWhat() == kCommandTakeLongValue) {
    SetLongValue(sender->GetLongValue());
  } else {
    return false;
  }
  GetControl()->DrawNow();
  return true;
}

// The toolbox control

int16_t SCLSliderCell::ProcIDForOptions(int16_t options) {
  if (!(options & SCLSlider::kThemeSlider)) {
    return options & SCLSlider::kLiveTracking ? platform::kControlScrollBarLiveProc
                                              : platform::kControlScrollBarProc;
  }
  int16_t proc_id = platform::kControlSliderProc;
  for (const auto& [option, variant] : kSliderVariants) {
    // Each option adds its variant to the base ID: theme slider with tick marks gives
    // kControlSliderProc plus kControlSliderHasTickMarks. Plain scroll bars heed live tracking
    // alone.
    if (options & option) proc_id += variant;
  }
  return proc_id;
}

platform::ControlRef SCLSliderCell::GetControlRef() { return OwnControlOrNull(carbon_control_); }

void SCLSliderCell::SetControlRef(platform::ControlRef control) {
  // The cell owns its control, so the old one is disposed of, unless the same one is set again.
  if (control != GetControlRef()) platform::DisposeControl(GetControlRef());
  carbon_control_ = control;
  platform::SetControlReference(control, reinterpret_cast<intptr_t>(this));
  // A new control starts at value 0 with the full scale as its maximum, so it needs the cell's
  // state at once.
  UpdateControlValue();
}

void SCLSliderCell::CreateCarbonControl() {
  // The bounds are provisional, 100 by 16 or 16 by 100, and give the control its direction.
  // PlaceControl sets the real ones.
  SetControlRef(NewHiddenControl(
      SCLGetHiddenHostWindow(), horizontal_ ? kInitialHorizontalBounds : kInitialVerticalBounds,
      IsThemed() ? ProcIDForOptions(options_) : platform::kControlClassicScrollBarProc));
}

void SCLSliderCell::RecreateControlInWindow(platform::WindowRef window) {
  // Visibility and bounds must be read first, since SetControlRef disposes of the control they
  // come from.
  const bool was_visible = platform::IsControlVisible(GetControlRef());
  const platform::Rect bounds = platform::GetControlBounds(GetControlRef());
  SetControlRef(NewHiddenControl(window, bounds, ProcIDForOptions(options_)));
  if (was_visible) platform::ShowControl(GetControlRef());
}

void SCLSliderCell::SetWindow(SCLWindow* window) {
  // Leaving a window parks the control, so that it does not stay behind there. Joining one needs
  // nothing, as PlaceControl embeds the control when it is next used.
  if (!window) ParkControl(GetControlRef());
}

// Gives the toolbox control the thumb's length and place. In an empty range both are 0.
void SCLSliderCell::UpdateControlValue() {
  const float range = GetMaximum() - GetMinimum();
  const auto scaled = [range](float amount, int32_t scale) {
    return range == 0 ? 0
                      : std::clamp(Truncate(amount * static_cast<float>(scale) / range), 0, scale);
  };
  // The thumb takes its share of the scale and the value moves over the rest. With a range of 0 to
  // 100 and a view size of 25, the thumb is a quarter of the scale; a value of 50 then lies
  // halfway along the remaining three quarters. Values outside the range are held at its ends.
  const int32_t thumb = scaled(view_size_, kControlScale);
  const int32_t travel = kControlScale - thumb;

  // While it shows, each change would draw it, and outside the view's clip too.
  const platform::ControlRef control = GetControlRef();
  const bool visible = platform::IsControlVisible(control);
  platform::HideControl(control);
  platform::SetControlMaximum(control, travel);
  platform::SetControlViewSize(control, std::max(thumb - 1, 0));
  platform::SetControlValue(control, scaled(GetFloatValue() - GetMinimum(), travel));
  platform::SetControlVisibility(control, visible, /*draw=*/false);
}

float SCLSliderCell::ValueFromControl() {
  const auto travel = static_cast<float>(platform::GetControlMaximum(GetControlRef()));
  // Travel is 0 for an empty range or a view size that fills the range. The minimum is then the
  // answer, and the division is avoided.
  if (travel == 0) return GetMinimum();
  const auto place = static_cast<float>(platform::GetControlValue(GetControlRef()));
  return place / travel * (GetMaximum() - GetMinimum()) + GetMinimum();
}

// Gives the toolbox control the cell's state, and shows it in the window without drawing.
void SCLSliderCell::PlaceControl(const SCLRect& bounds, platform::ControlPartCode hilite) {
  // GetControlRef can answer null, in which case a new control is made before anything is set.
  if (!GetControlRef()) CreateCarbonControl();
  const platform::ControlRef control = carbon_control_;
  platform::HideControl(control);
  // Must come before the maximum is zeroed for a disabled cell, since it sets the maximum itself.
  UpdateControlValue();
  // A control without a range has no thumb.
  if (!IsEnabled()) platform::SetControlMaximum(control, 0);
  platform::SetControlBounds(control, GetControl()->LocalToWindow(bounds));
  platform::HiliteControl(control, hilite);
  if (HasOption(SCLSlider::kThemeSlider)) {
    platform::SetControlSize(control, GetControl()->GetOptionFlag()
                                          ? platform::ControlSize::kSmall
                                          : platform::ControlSize::kNormal);
  }
  if (const SCLWindow* window = GetWindow()) {
    SCLWindow::EmbedControlInWindow(control, window->GetWindowRef());
  }
  platform::SetControlVisibility(control, true, /*draw=*/false);
}

void SCLSliderCell::Draw(const SCLRect& bounds) {
  // During tracking the control keeps its active look, even if a handler disables the cell.
  PlaceControl(
      bounds, IsEnabled() || tracking_ ? platform::kControlNoPart : platform::kControlInactivePart);
  platform::DrawControlInCurrentPort(GetControlRef());
  // TrackControl is still working with the control in its window, so it may not be parked yet.
  if (tracking_) return;
  ParkControl(GetControlRef());
  // Restores the maximum that PlaceControl set to 0 for a disabled cell.
  UpdateControlValue();
}

// Steps and tracking. Every command's handler may delete the cell.

void SCLSliderCell::LineStep(bool decrease) {
  Step(decrease ? SCLStepPart::kLineDecrease : SCLStepPart::kLineIncrease,
       decrease ? -line_step_ : line_step_);
}

void SCLSliderCell::PageStep(bool decrease) {
  Step(decrease ? SCLStepPart::kPageDecrease : SCLStepPart::kPageIncrease,
       decrease ? -page_step_ : page_step_);
}

void SCLSliderCell::Step(SCLStepPart part, float change) {
  // Noted before the handler runs, since it may change step_command_. A step sends one of the two
  // commands: the step command before the value changes, or the ordinary one after it.
  const bool has_step_command = step_command_ != 0;
  if (has_step_command) {
    const SCLWeakRef<SCLSliderCell> alive(this);
    step_part_ = part;
    SendStepCommand();
    if (!alive) return;
  }
  const float value = GetFloatValue() + change;
  // Limits the value on the side it moves to: 95 plus a step of 10 stops at a maximum of 100.
  SetFloatValue(change < 0 ? std::max(value, GetMinimum()) : std::min(value, GetMaximum()));
  if (!has_step_command) GetControl()->SendCommand();
}

void SCLSliderCell::SendStepCommand() {
  const SCLWeakRef<SCLControl> control(GetControl());
  const OSType own_command = control->GetCommand();
  // The control sends whatever command it holds, so the step command is lent to it for one
  // sending. Its own is put back if the control is still there.
  control->SetCommand(step_command_);
  control->SendCommand();
  if (control) control->SetCommand(own_command);
}

void SCLSliderCell::TakeValueFromThumb() {
  SetFloatValue(ValueFromControl());
  GetControl()->SendCommand();
}

void SCLSliderCell::TrackActionProc(platform::ControlPartCode part) {
  const SCLWeakRef<SCLControl> control(GetControl());
  switch (part) {
    case platform::kControlUpButtonPart:
    case platform::kControlDownButtonPart:
      LineStep(/*decrease=*/part == platform::kControlUpButtonPart);
      break;
    case platform::kControlPageUpPart:
    case platform::kControlPageDownPart:
      PageStep(/*decrease=*/part == platform::kControlPageUpPart);
      break;
    case platform::kControlIndicatorPart:
      TakeValueFromThumb();
      break;
  }
  // A handler may have drawn elsewhere, so drawing is prepared again before the toolbox goes on
  // tracking, unless the control is gone.
  if (control) control->PrepareDrawing();
}

void SCLSliderCell::BeginTracking(SCLPoint start, SCLEventMessage&, const SCLRect& bounds) {
  if (!IsEnabled()) return;
  const SCLWeakRef<SCLSliderCell> alive(this);
  SCLControl& control = *GetControl();
  // The point is converted as an empty rectangle, whose top left corner is then the place in the
  // window.
  const platform::Point where = control.LocalToWindow({start.x, start.y, 0, 0}).TopLeft();
  PlaceControl(bounds, platform::kControlNoPart);

  // From here on, a Draw caused by a handler leaves the control where TrackControl needs it.
  tracking_ = true;
  platform::ControlPartCode part = platform::kControlNoPart;
  {
    const SCLFocusScope focus(control);
    control.PrepareDrawing();
    part = platform::TrackControl(GetControlRef(), where,
                                  [&alive](platform::ControlRef, platform::ControlPartCode held) {
                                    // The toolbox may call again after a handler has deleted the
                                    // cell, so each call asks first.
                                    if (alive) alive->TrackActionProc(held);
                                  });
  }
  if (!alive) return;
  tracking_ = false;
  ParkControl(GetControlRef());
  // Without a theme, no thumb is live.
  const bool was_live = HasOption(SCLSlider::kLiveTracking) && IsThemed();
  // A live thumb has already given its value during tracking. For others it is taken once, here,
  // if the mouse was released on the thumb. This stays last, because the command may delete the
  // cell.
  if (part == platform::kControlIndicatorPart && !was_live) TakeValueFromThumb();
}
