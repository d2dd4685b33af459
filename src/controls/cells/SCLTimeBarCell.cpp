/*
 * Draws a value within its range as a themed track, or as chasing arrows when the bounds are
 * square. Messages change the value or the mode, and the next drawing reads both. ScaleValue
 * serves the drawing as well as the test whether a new value would be visible. The arrows depend
 * on the phase alone, which moves only when StepAnimation is called.
 */
#include "controls/cells/SCLTimeBarCell.h"

#include <algorithm>

#include "controls/cells/SCLTimeBar.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/ThemeTracks.h"

namespace {

constexpr int32_t kTrackMaximum = 32000;
constexpr float kSpinnerDegrees = 360;
// What the two ends take from the length that can be filled.
constexpr float kTrackEndsLength = 2;

bool IsSpinner(const SCLRect& bounds) { return bounds.width == bounds.height; }

}  // namespace

SCL_DEFINE_CLASS(SCLTimeBarCell);

// Maps the range onto 0 to `scale`. In an empty range every value is 0.
int32_t SCLTimeBarCell::ScaleValue(float value, float scale) const {
  // The empty range is caught first because it would divide by zero. For 0 to 200 and a scale of
  // 32000, the value 50 gives 8000.
  const float range = GetMaximum() - GetMinimum();
  return range == 0 ? 0 : Truncate((value - GetMinimum()) * scale / range);
}

bool SCLTimeBarCell::NeedsRedrawForValue(float value, const SCLRect& bounds) {
  // A bar 100 long has 98 steps. In a range of 0 to 1000, going from 500 to 505 stays at step 49
  // and needs no redraw, while 511 reaches step 50.
  const float steps = IsSpinner(bounds) ? kSpinnerDegrees
                                        : std::max(bounds.width, bounds.height) - kTrackEndsLength;
  return ScaleValue(value, steps) != ScaleValue(GetFloatValue(), steps);
}

void SCLTimeBarCell::StepAnimation() {
  ++phase_;
  GetControl()->InvalidateAll();
}

void SCLTimeBarCell::Draw(const SCLRect& bounds) {
  const platform::Rect rect = GetControl()->LocalToWindow(bounds);
  if (rect.IsEmpty()) return;
  const bool active = IsEnabled();
  if (!IsSpinner(bounds)) {
    DrawTrack(rect, bounds.width > bounds.height, active);
    return;
  }
  // The old arrows must go before the next phase is drawn over them. The rectangle is erased
  // plainly only when the parent draws no background.
  if (!GetControl()->DrawParentBackground()) platform::EraseRect(rect);
  platform::DrawThemeChasingArrows(rect, phase_, platform::ThemeStateFor(active));
}

void SCLTimeBarCell::DrawTrack(platform::Rect rect, bool horizontal, bool active) {
  // Thickness is measured before the rectangle grows, so the kind of track follows the control's
  // real size. Only a horizontal bar grows, by one at the left, top and right.
  const int thickness = horizontal ? rect.Height() : rect.Width();
  if (horizontal) {
    rect = platform::MakeRect(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom);
  }
  platform::EraseRect(rect);
  platform::DrawThemeTrack({.kind = platform::GetThemeProgressTrackKind(thickness, indeterminate_),
                            .bounds = rect,
                            .max = kTrackMaximum,
                            .value = ScaleValue(GetFloatValue(), kTrackMaximum),
                            .horizontal = horizontal,
                            .enable_state = active ? platform::ThemeTrackEnableState::kActive
                                                   : platform::ThemeTrackEnableState::kInactive});
}

bool SCLTimeBarCell::HandleControlMessage(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandIndeterminate:
    case kCommandDeterminate:
      if (message.GetFlag()) return true;
      indeterminate_ = message.GetWhat() == kCommandIndeterminate;
      GetControl()->InvalidateAll();
      return true;
    case kCommandTakeFloatValue:
    case kCommandTakeLongValue:
      return message.GetFlag() || TakeValue(message);
    default:
      return false;
  }
}

bool SCLTimeBarCell::TakeValue(SCLControlMsg& message) {
  const bool takes_float = message.GetWhat() == kCommandTakeFloatValue;
  auto* sender = SCLCast<SCLControl>(message.GetSender());
  // With equal ends there is no amount to show, so each message just counts the value up by one,
  // whoever sent it. Otherwise the sender must be a control to read from.
  if (GetMaximum() == GetMinimum()) {
    SetFloatValue(GetFloatValue() + 1);
  } else if (!sender) {
    return false;
  } else if (takes_float) {
    SetFloatValue(sender->GetFloatValue());
  } else {
    SetLongValue(sender->GetLongValue());
  }

  SCLControl& control = *GetControl();
  if (takes_float) {
    control.InvalidateAll();
    control.FlushWindow();
  } else {
    control.DrawNow();
  }
  // Sent last, so a target that reads the bar finds the new value.
  control.SendCommand();
  return true;
}
