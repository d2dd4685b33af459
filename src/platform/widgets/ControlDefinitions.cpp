// Which kind of control a definition number stands for.
#include <algorithm>

#include "platform/widgets/BevelButton.h"
#include "platform/widgets/ButtonControls.h"
#include "platform/widgets/EditText.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/widgets/PopupButton.h"
#include "platform/widgets/SimpleControls.h"
#include "platform/widgets/TrackControls.h"

namespace platform {
namespace {

// The low four bits of a definition are its variant.
constexpr int16_t kVariantMask = 0xF;
// Only the low two bits choose among buttons or bevels. The other two bits of the variant do not
// change the kind.
constexpr int16_t kStyleMask = 0x3;

// The definition of the three buttons in older resources.
constexpr int16_t kClassicButtonProc = 0;

// Adding the style to the push button's number lets the classic definitions, which start at 0,
// share these cases. A style without a case gives null, and NewControl then creates nothing.
std::shared_ptr<Control> NewButton(int variant) {
  switch (kControlPushButtonProc + (variant & kStyleMask)) {
    case kControlPushButtonProc:
      return std::make_shared<internal::PushButton>();
    case kControlCheckBoxProc:
      return std::make_shared<internal::CheckBox>();
    case kControlRadioButtonProc:
      return std::make_shared<internal::RadioButton>();
    default:
      return nullptr;
  }
}

// Unlike NewButton this refuses nothing: a style without a case of its own gets the normal bevel.
ThemeButtonKind BevelKind(int variant) {
  switch (kControlBevelButtonSmallBevelProc + (variant & kStyleMask)) {
    case kControlBevelButtonSmallBevelProc:
      return ThemeButtonKind::kSmallBevel;
    case kControlBevelButtonLargeBevelProc:
      return ThemeButtonKind::kLargeBevel;
    default:
      return ThemeButtonKind::kBevel;
  }
}

std::shared_ptr<Control> NewOfKind(int16_t proc_id, std::u16string_view title, int32_t minimum) {
  const auto variant = static_cast<int16_t>(proc_id & kVariantMask);
  // Taking the variant away leaves the number of the family. Definition 5, for example, has
  // variant 5 and family 0, and NewButton reduces the variant to style 1, so it makes the same
  // control as definition 1.
  switch (proc_id - variant) {
    case kClassicButtonProc:
    case kControlPushButtonProc:
      return NewButton(variant);
    case kControlBevelButtonSmallBevelProc:
      // The minimum carries the behavior flags that BevelButton::Clicked tests. It must be passed
      // on here, because SetInitialRange replaces it with 0.
      return std::make_shared<internal::BevelButton>(BevelKind(variant), minimum);
    case kControlPopupButtonProc:
      return std::make_shared<internal::PopupButton>();
    case kControlClassicScrollBarProc:
    case kControlScrollBarProc:
      // Compares the whole number, since the family in the switch no longer tells the variants
      // apart.
      return std::make_shared<internal::ScrollBar>(proc_id == kControlScrollBarLiveProc);
    case kControlSliderProc:
      return std::make_shared<internal::Slider>(variant);
    case kControlProgressBarProc:
      return std::make_shared<internal::ProgressBar>();
    case kControlStaticTextProc:
      return std::make_shared<internal::StaticText>();
    case kControlEditTextProc:
      return std::make_shared<internal::EditText>(title, proc_id == kControlEditTextPasswordProc);
    case kControlSeparatorLineProc:
      return std::make_shared<internal::SeparatorLine>();
    case kControlGroupBoxProc:
      return std::make_shared<internal::GroupBox>();
    case kControlUserPaneProc:
      return std::make_shared<internal::UserPane>();
    default:
      return nullptr;
  }
}

// Bevel buttons and popups give their minimum another meaning.
void SetInitialRange(Control& control, int32_t minimum, int32_t maximum) {
  if (dynamic_cast<internal::BevelButton*>(&control)) {
    minimum = 0;
    // The caller's maximum is dropped too, so a bevel button ranges from off to mixed whatever was
    // passed.
    maximum = static_cast<int32_t>(ThemeButtonValue::kMixed);
  } else if (dynamic_cast<internal::PopupButton*>(&control)) {
    minimum = 0;
  }
  control.minimum = minimum;
  // std::clamp in NewControl requires a maximum that is not below the minimum. A range of 10 to 5
  // becomes 10 to 10, and the value is then 10.
  control.maximum = std::max(minimum, maximum);
}

}  // namespace

ControlRef NewControl(WindowRef window, const Rect& bounds, std::u16string_view title, bool visible,
                      int32_t value, int32_t minimum, int32_t maximum, int16_t proc_id,
                      intptr_t reference) {
  const std::shared_ptr<Control> control = NewOfKind(proc_id, title, minimum);
  // An unknown definition ends here, before the window is touched.
  if (!control) return nullptr;
  control->bounds = bounds;
  // An edit text has received its text through the constructor, so its title field is left alone.
  if (!dynamic_cast<internal::EditText*>(control.get())) control->title = title;
  control->visible = visible;
  control->reference = reference;
  control->uses_window_font = proc_id & kControlUsesWindowFont;
  SetInitialRange(*control, minimum, maximum);
  // The range must be set first, or the value would be clamped to the initial 0 to 0. Writing the
  // field directly is fine here, as the control has no window to be redrawn in yet.
  control->value = std::clamp(value, control->minimum, control->maximum);
  return internal::AddControl(window, control);
}

}  // namespace platform
