/*
 * Computes how scroll bars, sliders and progress bars look, and runs the mouse and key handling of
 * the first two. Look turns a control's fields into a ThemeTrackDrawInfo, and drawing, hit testing
 * and thumb tracking take their geometry from it, so they agree on where the thumb is. A scroll
 * bar sends presses outside its thumb to a repeating loop and the others to TrackThumb, which
 * serves every press on a slider. Both loops keep control until the tracker ends, and answer
 * kControlNoPart after a cancelled press.
 */
#include "platform/widgets/TrackControls.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/ControlTracker.h"
#include "platform/widgets/WindowControls.h"

namespace platform {
namespace internal {
namespace {

constexpr EventTime kFirstRepeatDelay = 0.3;
constexpr EventTime kRepeatInterval = 0.05;
constexpr EventTime kFrameInterval = 1.0 / 30;

// The steps that the arrow keys and the tick marks divide a long range into.
constexpr int64_t kSliderSteps = 10;

// Read in both directions, so each part and each code may stand here only once.
constexpr std::pair<ThemeTrackPart, ControlPartCode> kParts[] = {
    {ThemeTrackPart::kLineUp, kControlUpButtonPart},
    {ThemeTrackPart::kPageUp, kControlPageUpPart},
    {ThemeTrackPart::kThumb, kControlIndicatorPart},
    {ThemeTrackPart::kPageDown, kControlPageDownPart},
    {ThemeTrackPart::kLineDown, kControlDownButtonPart},
};

ControlPartCode ToControlPart(ThemeTrackPart part) {
  for (const auto& [track_part, code] : kParts) {
    if (track_part == part) return code;
  }
  return kControlNoPart;
}

ThemeTrackPart ToTrackPart(ControlPartCode part) {
  for (const auto& [track_part, code] : kParts) {
    if (code == part) return track_part;
  }
  return ThemeTrackPart::kNone;
}

// Widened before the subtraction, because a range from INT32_MIN to INT32_MAX is 4294967295 and
// does not fit in 32 bits.
int64_t RangeOf(const Control& control) { return int64_t{control.maximum} - control.minimum; }

// Calls the action at the press, after a pause, and then steadily while the mouse is over the part.
ControlPartCode TrackRepeatingPart(Control& control, Point start, ControlPartCode part,
                                   const ControlAction& action) {
  ControlTracker tracker(control, start);
  // Due at once, so the first pass through the loop already calls the action.
  EventTime due = GetCurrentEventTime();
  EventTime pause = kFirstRepeatDelay;
  do {
    const bool is_over = tracker.IsOver(part);
    tracker.ShowPressed(is_over ? part : kControlNoPart);
    // A mouse move can end the wait early. Then only the highlight is brought up to date, and
    // `continue` goes on to the loop condition, which waits for the rest of the time.
    if (GetCurrentEventTime() < due) continue;
    if (is_over && action) action(&control, part);
    // The first wait is 0.3 seconds and the later ones 0.05. The time counts from the end of the
    // action, so a slow action does not cause a burst of calls to catch up.
    due = GetCurrentEventTime() + std::exchange(pause, kRepeatInterval);
    tracker.Paint();
  } while (tracker.Next(std::max(due - GetCurrentEventTime(), kEventDurationNoWait)));

  // Paging brings the thumb under the mouse, which still counts as a release inside.
  const bool inside = control.bounds.Contains(tracker.where());
  return inside && !tracker.was_cancelled() ? part : kControlNoPart;
}

// The value that a key leads to, which may lie outside the range.
std::optional<int64_t> ValueAfterKey(const Control& slider, char16_t character) {
  // A range of 100 gives steps of 10. A range of 5 would give 0, so the step is at least 1 and a
  // key can still move the value.
  const int64_t step = std::max<int64_t>(RangeOf(slider) / kSliderSteps, 1);
  switch (character) {
    case kLeftArrowCharCode:
    case kDownArrowCharCode:
      return slider.value - step;
    case kRightArrowCharCode:
    case kUpArrowCharCode:
      return slider.value + step;
    case kHomeCharCode:
      return slider.minimum;
    case kEndCharCode:
      return slider.maximum;
    default:
      return std::nullopt;
  }
}

}  // namespace

ThemeTrackDrawInfo TrackControlBase::Look() const {
  return {.bounds = bounds,
          .min = minimum,
          .max = maximum,
          .value = value,
          .horizontal = bounds.Width() > bounds.Height(),
          .enable_state =
              LooksActive() ? ThemeTrackEnableState::kActive : ThemeTrackEnableState::kInactive,
          .pressed = ToTrackPart(PressedPart()),
          .has_focus = ShowsFocus()};
}

ControlPartCode ThumbControl::TrackThumb(Point start, Point grip,
                                         const ControlAction& track_action) {
  ControlTracker tracker(*this, start);
  const auto move_to = [&](int32_t new_value) {
    // The value is stored before the action runs, so the action reads the new one. An unchanged
    // value causes neither a call nor a repaint.
    if (std::exchange(value, new_value) == new_value) return;
    if (is_live && track_action && !IsDisposed()) track_action(this, kControlIndicatorPart);
    tracker.Paint();
  };

  // A pixel may stand for many values, so the value stays exact while the thumb has not moved.
  const int32_t start_value = value;
  // Taken before the first move, since Look follows the value. If one pixel covers ten values, a
  // start at 503 might read back as 500; while the mouse still gives 500, follow_mouse keeps 503.
  const Point start_origin = GetThemeTrackThumbBounds(Look()).TopLeft();
  const int32_t rounded_start = GetThemeTrackValueAt(Look(), start_origin);
  const auto follow_mouse = [&] {
    const int32_t under_mouse = GetThemeTrackValueAt(Look(), tracker.where() - grip);
    // The ends are exempt from keeping the start value. Otherwise a start at 3 that reads back as
    // a minimum of 0 would turn every 0 into 3, and the thumb could not be dragged to the minimum.
    const bool is_at_end = under_mouse == minimum || under_mouse == maximum;
    move_to(under_mouse == rounded_start && !is_at_end ? start_value : under_mouse);
  };

  tracker.ShowPressed(kControlIndicatorPart);
  do {
    follow_mouse();
  } while (tracker.Next());

  if (tracker.was_cancelled()) {
    // Goes through move_to, so a live action also hears that the old value is back.
    move_to(start_value);
    return kControlNoPart;
  }
  // The loop ends without running its body for the last mouse position, so the place of release is
  // read here.
  follow_mouse();
  return kControlIndicatorPart;
}

ThemeTrackDrawInfo ScrollBar::Look() const {
  ThemeTrackDrawInfo look = TrackControlBase::Look();
  look.view_size = view_size;
  return look;
}

ControlPartCode ScrollBar::PartAt(Point where) const {
  return ToControlPart(HitTestThemeTrack(Look(), where));
}

ControlPartCode ScrollBar::Track(Point start, ControlPartCode part,
                                 const ControlAction& track_action) {
  if (part != kControlIndicatorPart) return TrackRepeatingPart(*this, start, part, track_action);
  return TrackThumb(start, start - GetThemeTrackThumbBounds(Look()).TopLeft(), track_action);
}

Slider::Slider(int16_t variant)
    : ThumbControl(variant & kControlSliderLiveFeedback),
      has_tick_marks(variant & kControlSliderHasTickMarks) {
  // With both bits set the plain thumb wins, as it is assigned last.
  if (variant & kControlSliderReverseDirection) direction = ThemeThumbDirection::kUpOrLeft;
  if (variant & kControlSliderNonDirectional) direction = ThemeThumbDirection::kPlain;
}

ThemeTrackDrawInfo Slider::Look() const {
  ThemeTrackDrawInfo look = TrackControlBase::Look();
  look.kind = size == ControlSize::kSmall ? ThemeTrackKind::kSmallSlider : ThemeTrackKind::kSlider;
  look.thumb_direction = direction;
  // One mark more than there are steps: a range of 100 gives 11 marks, a range of 4 gives 5, one
  // for each value.
  if (has_tick_marks)
    look.tick_marks = static_cast<int>(std::min(RangeOf(*this), kSliderSteps)) + 1;
  return look;
}

ControlPartCode Slider::Track(Point start, ControlPartCode /*part*/,
                              const ControlAction& track_action) {
  const Rect thumb = GetThemeTrackThumbBounds(Look());
  // A press beside the thumb counts as holding its centre, so the first step of the drag centres
  // the thumb on the mouse as far as the track allows.
  const Point held = thumb.Contains(start) ? start : thumb.Center();
  return TrackThumb(start, held - thumb.TopLeft(), track_action);
}

ControlPartCode Slider::HandleKey(uint32_t /*key_code*/, char16_t character, uint32_t modifiers) {
  const std::optional<int64_t> wanted = ValueAfterKey(*this, character);
  if (!wanted || !ModifiersAre(modifiers, 0)) return kControlNoPart;
  // Clamped while still 64 bits wide, since a step past INT32_MAX would not survive the cast. With
  // a maximum of 100, a step of 10 from 95 gives 105 and ends at 100.
  SetControlValue(this, static_cast<int32_t>(std::clamp<int64_t>(*wanted, minimum, maximum)));
  // The call uses a copy, so it does not depend on the field staying unchanged while the action
  // runs. The action and the hit are sent even when the value was already at the end.
  if (const ControlAction live_action = action; is_live && live_action) {
    live_action(this, kControlIndicatorPart);
  }
  SendControlHit(*this, kControlIndicatorPart, modifiers);
  return kControlIndicatorPart;
}

// Each frame asks for the next, so no timer runs while the bar cannot be seen.
void ProgressBar::Draw() {
  TrackControlBase::Draw();
  if (!is_indeterminate || next_frame) return;
  // The timer fires once. It clears next_frame before redrawing, because Draw returns early while
  // a frame is pending and the animation would stop. The destructor removes a pending timer, so
  // the captured `this` stays valid.
  next_frame = InstallEventLoopTimer(kFrameInterval, 0, [this] {
    next_frame = nullptr;
    const WindowDrawingScope scope(window);
    Redraw();
  });
}

ThemeTrackDrawInfo ProgressBar::Look() const {
  ThemeTrackDrawInfo look = TrackControlBase::Look();
  // The kind depends on the thickness of the bar, which is its shorter side whichever way it lies.
  look.kind =
      GetThemeProgressTrackKind(std::min(bounds.Width(), bounds.Height()), is_indeterminate);
  return look;
}

}  // namespace internal

void SetControlViewSize(ControlRef scroll_bar, int32_t view_size) {
  if (auto* bar = internal::ControlAs<internal::ScrollBar>(scroll_bar)) {
    bar->Change(bar->view_size, view_size);
  }
}

int32_t GetControlViewSize(ControlRef scroll_bar) {
  const auto* bar = internal::ControlAs<internal::ScrollBar>(scroll_bar);
  // Answers 0 for a control that is not a scroll bar.
  return bar ? bar->view_size : 0;
}

void SetProgressBarIndeterminate(ControlRef bar, bool indeterminate) {
  if (auto* progress = internal::ControlAs<internal::ProgressBar>(bar)) {
    progress->Change(progress->is_indeterminate, indeterminate);
  }
}

}  // namespace platform
