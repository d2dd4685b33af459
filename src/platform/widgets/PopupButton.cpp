#include "platform/widgets/PopupButton.h"

namespace platform {

ThemeButtonKind internal::PopupButton::Kind() const {
  const bool small = size == ControlSize::kSmall ||
                     bounds.Height() <= GetThemeMetric(ThemeMetric::kSmallPopupButtonHeight);
  return small ? ThemeButtonKind::kSmallPopup : ThemeButtonKind::kPopup;
}

void SetControlPopupMenuHandle(ControlRef popup, MenuRef menu) {
  if (auto* button = internal::ControlAs<internal::PopupButton>(popup)) {
    button->Change(button->menu, menu);
  }
}

MenuRef GetControlPopupMenuHandle(ControlRef popup) {
  const auto* button = internal::ControlAs<internal::PopupButton>(popup);
  return button ? button->menu : nullptr;
}

}  // namespace platform
