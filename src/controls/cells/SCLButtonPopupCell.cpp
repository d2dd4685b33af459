/*
 * Splits a button into a left part, which the inherited cell draws and tracks, and an arrow strip
 * that leads to a menu. BeginTracking decides which of the two a press belongs to, and the later
 * tracking calls follow that decision. The menu and the strip's width are read from the owning
 * SCLButtonPopup at each use.
 */
#include "controls/cells/SCLButtonPopupCell.h"

#include "controls/cells/SCLButtonPopup.h"
#include "controls/menus/SCLMenu.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"

namespace {

struct ArrowShape {
  platform::ThemeArrowSize size;
  int width;
  int height;
};

constexpr ArrowShape kSmallArrow = {platform::ThemeArrowSize::kSmall, 7, 5};
constexpr ArrowShape kLargeArrow = {platform::ThemeArrowSize::kLarge, 9, 7};
constexpr float kLeastStripForLargeArrow = 16;

constexpr float kGapAboveMenu = 4;

}  // namespace

SCL_DEFINE_CLASS(SCLButtonPopupCell);

float SCLButtonPopupCell::GetArrowWidth() const {
  const auto* button = SCLCast<SCLButtonPopup>(GetControl());
  // Under any other kind of control the strip has no width, and the inherited drawing gets the
  // full bounds.
  return button ? static_cast<float>(button->GetArrowWidth()) : 0;
}

bool SCLButtonPopupCell::IsInMenuArea(SCLPoint point, const SCLRect& bounds) const {
  // With a target, a button 60 wide with a strip of 12 has its menu area from x = 48 on.
  return !GetControl()->GetTarget() || point.x >= bounds.width - GetArrowWidth();
}

void SCLButtonPopupCell::Draw(const SCLRect& bounds) {
  const float arrow_width = GetArrowWidth();
  const SCLRect strip = {bounds.Right() - arrow_width, bounds.y, arrow_width, bounds.height};
  // The inherited drawing gets narrower bounds that leave out the strip, so its background is
  // restored here.
  RestoreBackground(strip);
  Inherited::Draw({bounds.x, bounds.y, bounds.width - arrow_width, bounds.height});
  DrawArrow(strip);
}

void SCLButtonPopupCell::DrawArrow(const SCLRect& strip) {
  const ArrowShape& arrow = strip.width >= kLeastStripForLargeArrow ? kLargeArrow : kSmallArrow;
  platform::Rect rect = SCLDraw::GetCurrentOrPlain().RectToPort(strip);
  // Only the rectangle's origin moves, by half the spare room. In a strip 12 by 20, the 7 by 5
  // arrow moves 2 right and 8 down: the added 1 puts an odd spare pixel above it. A strip no wider
  // than the arrow is left where it is.
  if (rect.Width() > arrow.width) {
    rect = platform::OffsetRect(rect, (rect.Width() - arrow.width) / 2,
                                (rect.Height() - arrow.height + 1) / 2);
  }
  platform::DrawThemePopupArrow(rect, platform::ThemeArrowOrientation::kDown, arrow.size,
                                platform::ThemeStateFor(IsEnabled()));
}

void SCLButtonPopupCell::BeginTracking(SCLPoint start, SCLEventMessage& event,
                                       const SCLRect& bounds) {
  press_is_for_menu_ = IsInMenuArea(start, bounds);
  if (!press_is_for_menu_) return Inherited::BeginTracking(start, event, bounds);
  // A disabled button still keeps the press as the menu's, so the inherited tracking never sees
  // it.
  if (IsEnabled()) PopUpMenu(bounds);
}

void SCLButtonPopupCell::PopUpMenu(const SCLRect& bounds) {
  // The chosen item's command may delete the button, and this cell with it. After PopUp only this
  // local reference is used, and it is tested again before the redraw.
  const SCLWeakRef<SCLButtonPopup> button(SCLCast<SCLButtonPopup>(GetControl()));
  if (!button || !button->GetMenu()) return;
  const SCLPoint where = button->LocalToGlobal(
      button->GetTarget() ? SCLPoint{bounds.Right(), bounds.y}
                          : SCLPoint{bounds.x, bounds.Bottom() + kGapAboveMenu});
  button->GetMenu()->PopUp(where.x, where.y, /*execute=*/true);
  if (button) button->DrawNow();
}

void SCLButtonPopupCell::ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                                          bool moved, SCLEventMessage& event,
                                          const SCLRect& bounds) {
  if (!press_is_for_menu_)
    Inherited::ContinueTracking(start, current, previous, moved, event, bounds);
}

void SCLButtonPopupCell::EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                                     SCLEventMessage& event, const SCLRect& bounds) {
  if (!press_is_for_menu_) Inherited::EndTracking(start, current, previous, event, bounds);
}
