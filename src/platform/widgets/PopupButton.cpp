/*
 * Implements a button whose label is the current item of a menu and which opens that menu when
 * clicked or when a key asks for it. Track and HandleKey both go through ChooseFromMenu, which
 * stores the choice in value, and DrawContent reads the label back from there. The two functions
 * at the end attach a menu to the control and return it.
 */
#include "platform/widgets/PopupButton.h"

#include <algorithm>

#include "platform/draw/Ports.h"
#include "platform/widgets/MenuItemLayout.h"
#include "platform/widgets/WindowControls.h"

namespace platform {
namespace {

constexpr int kIconGap = 4;

}  // namespace

ThemeButtonKind internal::PopupButton::Kind() const {
  const bool small = size == ControlSize::kSmall ||
                     bounds.Height() <= GetThemeMetric(ThemeMetric::kSmallPopupButtonHeight);
  return small ? ThemeButtonKind::kSmallPopup : ThemeButtonKind::kPopup;
}

void internal::PopupButton::DrawContent(const Rect& content, const RGBColor& text_color) {
  // Without a valid menu the button draws its ordinary content. With one, a value that names no
  // item or a separator leaves the label empty.
  if (!IsValidMenu(menu)) return ButtonControl::DrawContent(content, text_color);
  const MenuItem* item = menu->Item(value);
  if (!item || item->IsSeparator()) return;
  Rect text_box = content;
  if (item->HasIcon()) {
    const Rect icon_box =
        MakeRect(content.left, bounds.top + 1, content.left + kMenuIconSize, bounds.bottom - 1);
    DrawMenuItemIcon(item->icon, icon_box, !LooksActive());
    text_box.left = ToCoordinate(icon_box.right + kIconGap);
  }
  FontSpec font = Font();
  font.face |= item->face;
  DrawTextLabel(item->text, font, text_color, text_box);
}

ControlPartCode internal::PopupButton::Track(Point /*start*/, ControlPartCode part,
                                             const ControlAction& /*track_action*/) {
  return ChooseFromMenu() ? part : kControlNoPart;
}

ControlPartCode internal::PopupButton::HandleKey(uint32_t /*key_code*/, char16_t character,
                                                 uint32_t modifiers) {
  const bool opens =
      character == u' ' || character == kUpArrowCharCode || character == kDownArrowCharCode;
  if (!opens || (modifiers & (kCmdKey | kControlKey))) return kControlNoPart;
  const WindowDrawingScope scope(window);
  // Track hands its part back to the caller, but a choice made by key is reported from here. The
  // key counts as handled even when the menu is dismissed.
  if (ChooseFromMenu()) SendControlHit(*this, kControlMenuPart, modifiers);
  return kControlMenuPart;
}

bool internal::PopupButton::ChooseFromMenu() {
  // Holds the menu for the whole call, so that its old mark can be restored below even if the menu
  // or this button is disposed of while the menu is up.
  const std::shared_ptr<Menu> shown = LockMenu(menu);
  if (!shown) return false;
  const MenuItemIndex current = value;
  const int16_t old_mark = GetItemMark(menu, current);
  SetItemMark(menu, current, kCheckMark);
  SetMenuFont(menu, Font().family, Font().size);
  SetMenuWidth(menu, bounds.Width());

  const Point corner = LocalToGlobal(bounds.TopLeft());
  // Centres a menu row on the button: a row of 24 over a button of 20 gives 2, so the menu starts
  // two pixels above it.
  const int overhang = (MenuItemLayout(*menu).HeightOf({}) - bounds.Height()) / 2;
  const MenuChoice choice = PopUpMenuSelect(menu, corner.v - overhang, corner.h, current);
  SetItemMark(shown.get(), current, old_mark);
  if (IsDisposed() || !choice || choice.menu != menu) return false;
  // The maximum grows first, so the new value lies within the control's range even if items were
  // added after the menu was attached.
  maximum = std::max(maximum, choice.item);
  Change(value, choice.item);
  return true;
}

void SetControlPopupMenuHandle(ControlRef popup, MenuRef menu) {
  if (auto* button = internal::ControlAs<internal::PopupButton>(popup)) {
    button->maximum = std::max(button->maximum, CountMenuItems(menu));
    button->Change(button->menu, menu);
  }
}

MenuRef GetControlPopupMenuHandle(ControlRef popup) {
  const auto* button = internal::ControlAs<internal::PopupButton>(popup);
  return button ? button->menu : nullptr;
}

}  // namespace platform
