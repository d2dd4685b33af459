/*
 * Gives buttons their look, their answer to the space bar and their reaction to a click. Draw
 * takes frame and text color from the virtual Kind and Look, then leaves the inside to
 * DrawContent, so a kind overrides only the step in which it differs. Clicks change values through
 * SetControlValue, while creation writes the fields directly, before the control has a window.
 */
#include "platform/widgets/ButtonControls.h"

#include <algorithm>

namespace platform {
namespace internal {

void ButtonControl::Draw() {
  const ThemeButtonDrawInfo look = Look();
  DrawThemeButton(bounds, Kind(), look);
  DrawContent(GetThemeButtonContentBounds(bounds, Kind()), GetThemeButtonTextColor(Kind(), look));
}

ControlPartCode ButtonControl::HandleKey(uint32_t /*key_code*/, char16_t character,
                                         uint32_t modifiers) {
  // With a modifier held, the key counts as not handled and is left to others.
  if (character != u' ' || !ModifiersAre(modifiers, 0)) return kControlNoPart;
  // Read before the click, which may dispose of this control.
  const ControlPartCode part = PartAt(bounds.Center());
  SimulateControlClick(this);
  return part;
}

ThemeButtonDrawInfo ButtonControl::Look() const {
  // Values outside the range are drawn as the nearest one: 7 as 2, -1 as 0.
  return {.state = DrawState(),
          .value = static_cast<ThemeButtonValue>(std::clamp(value, 0, 2)),
          .adornment = HasFocus() || shows_focus ? kThemeAdornmentFocus : kThemeAdornmentNone};
}

void ButtonControl::DrawContent(const Rect& content, const RGBColor& text_color) {
  DrawTextLabel(title, Font(), text_color, content);
}

ThemeButtonDrawInfo PushButton::Look() const {
  ThemeButtonDrawInfo look = ButtonControl::Look();
  if (is_default) look.adornment |= kThemeAdornmentDefault;
  return look;
}

void PushButton::DrawContent(const Rect& content, const RGBColor& text_color) {
  DrawTextLabel(title, Font(), text_color, content, Justification::kCenter);
}

void ToggleButton::Clicked() {
  // A mixed value of 2 becomes 1 here, whereas a toggling bevel button goes to 0.
  if (auto_toggles) SetControlValue(this, value == 1 ? 0 : 1);
}

ThemeButtonKind CheckBox::Kind() const {
  return size == ControlSize::kSmall ? ThemeButtonKind::kSmallCheckBox : ThemeButtonKind::kCheckBox;
}

// Only the choice of another button turns a radio button off.
void RadioButton::Clicked() {
  if (auto_toggles) SetControlValue(this, 1);
}

ThemeButtonKind RadioButton::Kind() const {
  return size == ControlSize::kSmall ? ThemeButtonKind::kSmallRadio : ThemeButtonKind::kRadio;
}

}  // namespace internal

void SetPushButtonDefault(ControlRef button, bool is_default) {
  if (auto* push = internal::ControlAs<internal::PushButton>(button)) {
    // Change redraws, since the default look shows. The flag in SetControlAutoToggles does not
    // show and is simply stored.
    push->Change(push->is_default, is_default);
  }
}

void SetControlAutoToggles(ControlRef control, bool auto_toggles) {
  if (auto* toggle = internal::ControlAs<internal::ToggleButton>(control)) {
    toggle->auto_toggles = auto_toggles;
  }
}

ControlRef CreateDisclosureTriangleControl(WindowRef window, const Rect& bounds, int32_t value,
                                           bool auto_toggles) {
  const auto triangle = std::make_shared<internal::DisclosureTriangle>();
  triangle->bounds = bounds;
  triangle->maximum = 1;
  // Reduced to 0 or 1 here, as a direct write to the field does not check it against the maximum.
  triangle->value = value != 0;
  triangle->auto_toggles = auto_toggles;
  return internal::AddControl(window, triangle);
}

}  // namespace platform
