// The state that all controls have.
#include "platform/widgets/Controls.h"

#include <algorithm>
#include <utility>

#include "platform/widgets/Control.h"

namespace platform {
namespace {

// Reads one field through a pointer to member and returns a copy. The getters below get their
// answer for null or disposed controls from here: a value-initialised `Value`, such as 0 or an
// empty string.
template <typename Value>
Value FieldOf(ControlRef control, Value Control::*field) {
  return IsValidControlHandle(control) ? control->*field : Value{};
}

// Sets both limits in one step, so the control is redrawn once. The caller must pass a minimum no
// greater than the maximum, since std::clamp is undefined otherwise.
void SetRange(Control& control, int32_t minimum, int32_t maximum) {
  if (control.minimum == minimum && control.maximum == maximum) return;
  control.minimum = minimum;
  control.maximum = maximum;
  // The value follows a shrinking range: with 0 to 10 and a value of 8, a new maximum of 5 makes
  // it 5.
  control.value = std::clamp(control.value, minimum, maximum);
  control.Redraw();
}

}  // namespace

Rect GetControlBounds(ControlRef control) { return FieldOf(control, &Control::bounds); }

void SetControlBounds(ControlRef control, const Rect& bounds) {
  if (!IsValidControlHandle(control) || control->bounds == bounds) return;
  control->bounds = bounds;
  // Runs before the redraw, so that whatever the control derives from its bounds is up to date
  // when it draws.
  control->BoundsChanged();
  control->Redraw();
}

std::u16string GetControlTitle(ControlRef control) { return FieldOf(control, &Control::title); }

void SetControlTitle(ControlRef control, std::u16string_view title) {
  // The new string is built before the title is assigned, so `title` may be a view of the
  // control's present title.
  if (IsValidControlHandle(control)) control->Change(control->title, std::u16string(title));
}

int32_t GetControlValue(ControlRef control) { return FieldOf(control, &Control::value); }
int32_t GetControlMinimum(ControlRef control) { return FieldOf(control, &Control::minimum); }
int32_t GetControlMaximum(ControlRef control) { return FieldOf(control, &Control::maximum); }

void SetControlValue(ControlRef control, int32_t value) {
  if (!IsValidControlHandle(control)) return;
  // Out-of-range values are pulled in, not refused: 15 in a range of 0 to 10 becomes 10. This
  // relies on SetRange's callers keeping the limits in order.
  control->Change(control->value, std::clamp(value, control->minimum, control->maximum));
}

void SetControlMinimum(ControlRef control, int32_t minimum) {
  if (!IsValidControlHandle(control)) return;
  // A minimum above the maximum pushes it up: setting 20 on a range of 0 to 10 gives 20 to 20, and
  // the value becomes 20.
  SetRange(*control, minimum, std::max(minimum, control->maximum));
}

void SetControlMaximum(ControlRef control, int32_t maximum) {
  if (!IsValidControlHandle(control)) return;
  // The mirror image: setting 3 on a range of 5 to 10 gives 3 to 3.
  SetRange(*control, std::min(maximum, control->minimum), maximum);
}

intptr_t GetControlReference(ControlRef control) { return FieldOf(control, &Control::reference); }

void SetControlReference(ControlRef control, intptr_t reference) {
  if (IsValidControlHandle(control)) control->reference = reference;
}

void SetControlFontStyle(ControlRef control, const FontSpec& font) {
  if (!IsValidControlHandle(control) || control->font_style == font) return;
  control->font_style = font;
  control->FontChanged();
  control->Redraw();
}

void SetControlSize(ControlRef control, ControlSize size) {
  if (!IsValidControlHandle(control) || control->size == size) return;
  control->size = size;
  // The size counts as a change of font, and is reported before the redraw as in
  // SetControlFontStyle.
  control->FontChanged();
  control->Redraw();
}

bool IsControlVisible(ControlRef control) {
  return IsValidControlHandle(control) && control->IsShowing();
}

void SetControlVisibility(ControlRef control, bool visible, bool draw) {
  // Compares the control's own flag, not whether it shows: inside a hidden container the flag can
  // still be changed and takes effect later.
  if (!IsValidControlHandle(control) || control->visible == visible) return;
  control->visible = visible;
  if (draw) Draw1Control(control);
}

void ShowControl(ControlRef control) { SetControlVisibility(control, true, true); }
// Without drawing, so the control's image stays in the window until something else paints there.
void HideControl(ControlRef control) { SetControlVisibility(control, false, false); }

bool IsControlActive(ControlRef control) {
  return IsValidControlHandle(control) && control->IsActive();
}

void ActivateControl(ControlRef control) {
  if (!IsValidControlHandle(control)) return;
  // Catches both dimming codes, 254 and 255. The codes of real parts are lower, so a control with
  // a pressed part, say 10, keeps that highlight.
  const bool is_dimmed = control->hilite >= kControlDisabledPart;
  // Activating has to undo two separate things, the flag and a dimmed highlight. Only when neither
  // stands in the way is there nothing to draw.
  if (control->activated && !is_dimmed) return;
  if (is_dimmed) control->hilite = kControlNoPart;
  control->activated = true;
  control->Redraw();
}

void DeactivateControl(ControlRef control) {
  if (IsValidControlHandle(control)) control->Change(control->activated, false);
}

void HiliteControl(ControlRef control, ControlPartCode part) {
  if (IsValidControlHandle(control)) control->Change(control->hilite, part);
}

void SetControlAction(ControlRef control, ControlAction action) {
  if (IsValidControlHandle(control)) control->action = std::move(action);
}

}  // namespace platform
