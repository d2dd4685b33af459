// Clicks, keys and the keyboard focus.
#include <algorithm>
#include <utility>

#include "platform/widgets/Control.h"
#include "platform/widgets/ControlTracker.h"
#include "platform/widgets/WindowControls.h"

namespace platform {
namespace {

using internal::WindowControls;

constexpr uint32_t kSimulatedClickTicks = 8;

bool IsUsable(ControlRef control) { return IsControlVisible(control) && IsControlActive(control); }

// Accepts null, for a focus that comes from or goes to nothing, and a control that was disposed of
// in the meantime.
void ShowFocusChange(ControlRef control) {
  if (!IsValidControlHandle(control)) return;
  const internal::WindowDrawingScope scope(control->window);
  control->FocusChanged();
  control->Redraw();
}

void MoveFocusTo(WindowRef window, ControlRef control) {
  WindowControls* controls = WindowControls::Of(window);
  if (!controls || controls->focus == control) return;
  // The new focus is recorded before either control is told, so code that runs from FocusChanged
  // already finds it. The old control is redrawn first, then the new one.
  const ControlRef previous = std::exchange(controls->focus, control);
  SetWindowFocusTarget(window, GetControlEventTarget(control));
  ShowFocusChange(previous);
  ShowFocusChange(control);
}

void StepFocus(WindowRef window, bool forward) {
  const ControlRef root = GetRootControl(window);
  if (!root) return;
  // The list is turned so that the search starts just past the focused control and reaches that
  // one last. With A, B, C, D and the focus on B, forward searches C, D, A, B; backward reverses
  // to D, C, B, A and searches A, D, C, B. Without a focus it starts at the first control, or at
  // the last when going backward.
  std::vector<std::shared_ptr<Control>> order = internal::ControlsIn(*root);
  if (!forward) std::reverse(order.begin(), order.end());
  const auto focused =
      std::find_if(order.begin(), order.end(), [](const auto& each) { return each->HasFocus(); });
  if (focused != order.end()) std::rotate(order.begin(), focused + 1, order.end());
  const auto next = std::find_if(order.begin(), order.end(), [](const auto& each) {
    return each->takes_focus && IsUsable(each.get());
  });
  // If the focused control is the only candidate, it is found again and nothing changes. If there
  // is no candidate at all, the focus is cleared.
  MoveFocusTo(window, next == order.end() ? nullptr : next->get());
}

// A copy, since an action may replace itself.
ControlAction ActionFor(const Control& control, const ControlAction& given) {
  return given ? given : control.action;
}

}  // namespace

ControlPartCode TestControl(ControlRef control, Point where) {
  // IsUsable comes first because it also checks the handle; only then may the bounds be read.
  if (!IsUsable(control) || !control->bounds.Contains(where)) return kControlNoPart;
  return control->PartAt(where);
}

ControlHit FindControlUnderMouse(WindowRef window, Point where) {
  const ControlRef root = GetRootControl(window);
  if (!root) return {};
  ControlHit frontmost;
  for (const std::shared_ptr<Control>& each : internal::ControlsIn(*root)) {
    const ControlPartCode part = TestControl(each.get(), where);
    // There is no early exit: a later control lies in front of an earlier one, so the last match
    // wins.
    if (part != kControlNoPart) frontmost = {each.get(), part};
  }
  return frontmost;
}

ControlPartCode TrackControl(ControlRef control, Point start, const ControlAction& action) {
  const ControlPartCode part = TestControl(control, start);
  if (part == kControlNoPart) return kControlNoPart;
  // The action may dispose of the control, which drops the table's reference. This one keeps the
  // object alive until Track has returned.
  const std::shared_ptr<Control> alive = control->shared_from_this();
  return control->Track(start, part, ActionFor(*control, action));
}

ControlPartCode HandleControlClick(ControlRef control, Point where, uint32_t modifiers) {
  ControlPartCode part = TestControl(control, where);
  if (part == kControlNoPart) return kControlNoPart;
  const std::shared_ptr<Control> alive = control->shared_from_this();
  // The focus moves before tracking. If that hides or disposes of the control, the test inside
  // TrackControl answers no part and no hit is sent.
  if (control->takes_focus) MoveFocusTo(control->window, control);
  {
    const internal::WindowDrawingScope scope(control->window);
    part = TrackControl(control, where);
  }
  // Sent after the block, so the drawing scope has ended before the hit's handlers run.
  if (part != kControlNoPart) internal::SendControlHit(*control, part, modifiers);
  return part;
}

void SimulateControlClick(ControlRef control) {
  const Point center = GetControlBounds(control).Center();
  // An invalid control has empty bounds above and is turned away here, as is one that is hidden,
  // inactive or without a part at its centre.
  const ControlPartCode part = TestControl(control, center);
  if (part == kControlNoPart) return;
  const std::shared_ptr<Control> alive = control->shared_from_this();
  {
    const internal::WindowDrawingScope scope(control->window);
    // Declared after the drawing scope and so destroyed before it: the control is drawn released
    // while the scope still holds, and before the hit is sent.
    internal::ControlTracker tracker(*control, center);
    tracker.ShowPressed(part);
    Delay(kSimulatedClickTicks);
    control->Clicked();
  }
  internal::SendControlHit(*control, part, GetCurrentEventKeyModifiers());
}

void SetControlTakesFocus(ControlRef control, bool takes_focus) {
  if (!IsValidControlHandle(control)) return;
  control->takes_focus = takes_focus;
  // A control that stops taking the focus may not keep it. Turning the setting on does not move
  // the focus.
  if (!takes_focus && control->HasFocus()) ClearKeyboardFocus(control->window);
}

void SetControlShowsFocus(ControlRef control, bool shows_focus) {
  if (IsValidControlHandle(control)) control->Change(control->shows_focus, shows_focus);
}

ControlRef GetKeyboardFocus(WindowRef window) {
  const WindowControls* controls = WindowControls::Of(window);
  return controls ? controls->focus : nullptr;
}

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part) {
  if (part == kControlNoPart) control = nullptr;
  // The order matters. GetControlOwner answers null for an invalid control, which would match a
  // null window, so the window is tested first; `takes_focus` is read only once the handle has
  // proved valid. Unlike stepping with AdvanceKeyboardFocus, this accepts a hidden or inactive
  // control.
  if (control && (!window || GetControlOwner(control) != window || !control->takes_focus)) {
    return kCouldNotSetFocusErr;
  }
  MoveFocusTo(window, control);
  return kNoErr;
}

void ClearKeyboardFocus(WindowRef window) { MoveFocusTo(window, nullptr); }
void AdvanceKeyboardFocus(WindowRef window) { StepFocus(window, true); }
void ReverseKeyboardFocus(WindowRef window) { StepFocus(window, false); }

ControlPartCode HandleControlKey(ControlRef control, uint32_t key_code, char16_t character,
                                 uint32_t modifiers) {
  if (!IsUsable(control)) return kControlNoPart;
  // Keeps the object alive in case handling the key disposes of it.
  const std::shared_ptr<Control> alive = control->shared_from_this();
  return control->HandleKey(key_code, character, modifiers);
}

}  // namespace platform
