// How each kind of button looks, and how much room it needs.
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButtonCell.h"
#include "controls/cells/SCLButtonLayout.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Windows.h"

namespace {

// What the layout reserves for an empty icon place.
constexpr SCLSize kMissingIconSize = {4, 4};
// Keeps icon and text off the edges, both on a bevel button with an image and in the flat look.
constexpr float kBevelContentInset = 2;

// A button that is higher than this, without a default button's margin, needs wider ends.
constexpr float kTallButtonHeight = 17;
constexpr float kTallButtonExtraWidth = 10;
// GetBestSize adds this to the measured text and DrawIconAndText takes it off again before
// truncating, so both uses must change together.
constexpr float kTextSpareWidth = 1;

constexpr platform::RGBColor kFlatFace = platform::MakeColor(0xDDDDDD);
constexpr platform::RGBColor kFlatSelectedFace = platform::MakeColor(0xBBBBBB);
constexpr platform::RGBColor kFlatPressedFace = platform::MakeColor(0x999999);
constexpr platform::RGBColor kFlatPale = platform::MakeColor(0xEEEEEE);
constexpr platform::RGBColor kFlatShadow = platform::MakeColor(0x888888);
constexpr platform::RGBColor kFlatDeepShadow = platform::MakeColor(0x555555);

// What a kind adds to the size of its text.
SCLSize PaddingFor(SCLButtonKind kind, const SCLIcon* icon) {
  // Each pair is extra width and extra height. A bevel button with a normal icon 16 wide gets 26
  // by 6, one without an icon 6 by 6; the icon's height is not counted.
  switch (kind) {
    case SCLButtonKind::kPush:
      return {17, 5};
    case SCLButtonKind::kCheckBox:
    case SCLButtonKind::kRadio:
      return {17, 2};
    case SCLButtonKind::kIconText:
      return {19, 2};
    case SCLButtonKind::kBevel:
      return {icon ? icon->GetWidth() + 10 : 6, 6};
    default:
      return {};
  }
}

// Every bevel other than normal and large ends up as the small one.
platform::ThemeButtonKind ToThemeKind(SCLBevel bevel) {
  if (bevel == SCLBevel::kNormal) return platform::ThemeButtonKind::kBevel;
  if (bevel == SCLBevel::kLarge) return platform::ThemeButtonKind::kLargeBevel;
  return platform::ThemeButtonKind::kSmallBevel;
}

int16_t TransformFor(bool dimmed) {
  return dimmed ? platform::kTransformDisabled : platform::kTransformNone;
}

// One pen path: from the bottom left up and across in the first colour, then down and back in the
// second. The second half starts where the first stopped, so the calls cannot be reordered. The
// fore colour stays at bottom_right afterwards.
void DrawEdges(SCLDraw& draw, const SCLRect& rect, const platform::RGBColor& top_left,
               const platform::RGBColor& bottom_right) {
  // The last column and row inside the rectangle: with x 0 and width 20, the right edge is drawn
  // at 19.
  const float right = rect.Right() - 1;
  const float bottom = rect.Bottom() - 1;
  draw.SetForeColor(top_left);
  draw.MoveTo(rect.x, bottom);
  draw.LineTo(rect.x, rect.y);
  draw.LineTo(right, rect.y);
  draw.SetForeColor(bottom_right);
  draw.LineTo(right, bottom);
  draw.LineTo(rect.x, bottom);
}

}  // namespace

// The size is both input and output. On false it is left as it came: for empty text, text with a
// line break, the two kinds without text, and a button that is already high enough for two lines.
bool SCLButtonCell::GetBestSize(SCLSize& size) {
  const SCLWString text = GetText();
  if (text.IsEmpty() || text.Find(u'\r') >= 0) return false;
  if (kind_ == SCLButtonKind::kIcon || kind_ == SCLButtonKind::kSingleIcon) return false;
  const float margins = is_default_ ? 2 * kDefaultButtonMargin : 0;
  const float text_height = GetTextHeight();
  // With text 16 high and no margins, a given height of 32 or more is refused.
  if (size.height - margins >= 2 * text_height) return false;

  const SCLSize padding = PaddingFor(kind_, GetIcon(SCLIconPlace::kNormal));
  const float height = text_height + padding.height;
  // The height test leaves the margins out. A push button with text 40 wide and 13 high is 18
  // high, which is over 17, so its width is 40 + 1 + 17 + 10 = 68. With text 12 high it is 17 high
  // and only 58 wide.
  const float width = GetFont()->GetThemeTextWidth(text) + kTextSpareWidth + padding.width +
                      (height > kTallButtonHeight ? kTallButtonExtraWidth : 0);
  size = {width + margins, height + margins};
  return true;
}

void SCLButtonCell::Draw(const SCLRect& bounds) {
  if (UsesToolboxControl()) {
    DrawToolboxControl(bounds);
  } else if (kind_ == SCLButtonKind::kIcon) {
    DrawIconButton(bounds);
  } else if (kind_ == SCLButtonKind::kSingleIcon) {
    DrawSingleIconButton(bounds);
  } else if (kind_ == SCLButtonKind::kIconText) {
    RestoreBackground(bounds);
    // ChooseIcon may answer null here; the text then keeps its distance from an empty place of 4
    // by 4.
    DrawIconAndText(bounds, ChooseIcon(), IsEnabled());
  }
}

void SCLButtonCell::RestoreBackground(const SCLRect& bounds) {
  // Erasing is the fallback for when the parent reports that it drew no background.
  if (!GetControl()->DrawParentBackground()) SCLDraw::GetCurrentOrPlain().EraseRect(bounds);
}

// The toolbox kinds

void SCLButtonCell::DrawToolboxControl(const SCLRect& bounds) {
  // The margin may still show the button from before it became the default.
  if (is_default_) RestoreBackground(bounds);
  // PlaceControl and EndVisit enclose all use of the control, as they do in TrackToolboxControl. A
  // return added between them would leave the visit open.
  PlaceControl(bounds);
  // Set anew at each drawing, because the ring also depends on whether the window is hilited, not
  // just on the focus.
  platform::SetControlShowsFocus(carbon_control_, GetControl()->HasKeyFocus() && IsWindowHilited());
  // The window draws a live button too, and would do so on its own background.
  platform::SetControlColorProc(
      carbon_control_,
      [color = platform::GetBackColor()](platform::ControlRef) { platform::RGBBackColor(color); });
  GetFont()->ApplyToDraw();
  platform::DrawControlInCurrentPort(carbon_control_);
  EndVisit();
}

// A bevel button cannot show an image by itself, so that and the text are drawn on top of it.
void SCLButtonCell::DrawBevelContent() {
  // Runs from HandleControlEvent, after the toolbox has drawn the bevel and only if
  // ShowsImageOnBevel() holds. The normal icon must exist.
  SCLControl& control = *GetControl();
  SCLIcon& icon = *GetIcon(SCLIconPlace::kNormal);
  const SCLRect content = SCLInsetRectBy(control.GetBounds(), kBevelContentInset);
  // Stays in force to the end of the method, so an icon or text larger than the content is cut off
  // instead of covering the bevel's edges.
  const platform::ClipScope clip(control.LocalToWindow(content));

  // Used as it is only when there is no text; otherwise the common layout replaces it.
  SCLPoint icon_origin = SCLCenterIn(content, icon.GetSize());
  if (SCLWString text = GetText(); !text.IsEmpty()) {
    const SCLFont& font = *GetFont();
    const SCLSize text_size = {static_cast<float>(font.GetThemeTextWidth(text)), GetTextHeight()};
    // Laid out with the full width of the text; only then is the text cut to the width that the
    // layout granted.
    const SCLButtonLayout layout =
        SCLLayOutTogether(content, icon.GetSize(), text_size, placement_);
    font.TruncateThemeText(Truncate(layout.text.width), text, /*middle=*/false);
    platform::DrawThemeTextBox(text, font.GetATSUStyle(), platform::ThemeStateFor(IsEnabled()),
                               /*wrap=*/false, control.LocalToWindow(layout.text),
                               layout.justification);
    icon_origin = layout.icon;
  }
  icon.Draw(icon_origin, TransformFor(!IsEnabled()));
}

// The icon kinds

SCLIcon* SCLButtonCell::GetIconOrNormal(SCLIconPlace place) const {
  // Still null if the normal place is empty too.
  SCLIcon* icon = GetIcon(place);
  return icon ? icon : GetIcon(SCLIconPlace::kNormal);
}

// The order of the tests is the priority: rollover, disabled, pressed, selected, normal. Only a
// disabled kIcon button falls back to the normal icon. Any other empty place gives null, which
// DrawIconButton shows as a gray pattern.
SCLIcon* SCLButtonCell::ChooseIcon() const {
  const bool has_only_icon = kind_ == SCLButtonKind::kIcon;
  SCLIcon* rollover_icon = GetIcon(SCLIconPlace::kRollover);
  if (has_only_icon && rollover_icon && GetRolloverCell() == this) return rollover_icon;
  if (!IsEnabled()) {
    return has_only_icon ? GetIconOrNormal(SCLIconPlace::kDisabled)
                         : GetIcon(SCLIconPlace::kDisabled);
  }
  if (IsPressed()) return GetIcon(SCLIconPlace::kPressed);
  return GetIcon(IsSelected() ? SCLIconPlace::kSelected : SCLIconPlace::kNormal);
}

void SCLButtonCell::DrawIconButton(const SCLRect& bounds) {
  RestoreBackground(bounds);
  if (SCLIcon* icon = ChooseIcon()) {
    icon->Draw(bounds.Origin());
  } else {
    SCLDraw::GetCurrentOrPlain().DrawRect(bounds, SCLDraw::GetGrayPattern());
  }
}

bool SCLButtonCell::IsUnderMouse() const {
  const SCLWindow* window = GetWindow();
  // The mouse counts only while its button is down or this cell holds the rollover look, so other
  // redraws skip the position test.
  if (!window || !(platform::Button() || GetRolloverCell() == this)) return false;
  // The visible region is tested in window coordinates, so the global position must be converted
  // first.
  const platform::Point mouse =
      platform::GlobalToWindow(window->GetWindowRef(), platform::GetGlobalMouse());
  return platform::PtInRgn(mouse, GetControl()->GetVisibleRegion());
}

void SCLButtonCell::DrawSingleIconButton(const SCLRect& bounds) {
  // Also true while the mouse button is held over the cell, since IsUnderMouse accepts that
  // without the rollover look.
  const bool rollover = IsEnabled() && IsWindowHilited() && IsUnderMouse();
  const bool is_on = IsEnabled() && (IsSelected() || IsPressed());
  const platform::ThemeButtonKind theme_kind = ToThemeKind(bevel_);
  const platform::Rect rect = GetControl()->LocalToWindow(GetControl()->GetBounds());

  RestoreBackground(bounds);
  // With neither state, no bevel is drawn and the icon lies directly on the background.
  if (is_on || rollover) {
    platform::DrawThemeButton(
        rect, theme_kind,
        {.value = is_on ? platform::ThemeButtonValue::kOn : platform::ThemeButtonValue::kOff});
  }

  // An enabled button uses the content area of the bevel even when none was drawn, so the icon is
  // clipped alike before and during rollover.
  const platform::Rect content =
      IsEnabled() ? platform::GetThemeButtonContentBounds(rect, theme_kind) : rect;
  // Rollover borrows the pressed icon. Being selected changes the bevel alone, not the icon.
  SCLIcon* icon = GetIconOrNormal(!IsEnabled() ? SCLIconPlace::kDisabled
                                  : rollover   ? SCLIconPlace::kPressed
                                               : SCLIconPlace::kNormal);
  if (!icon) {
    platform::DrawRect(content, SCLDraw::GetGrayPattern());
    return;
  }
  const platform::ClipScope clip(content);
  // Dimmed only when the normal icon stands in for a disabled one; a disabled icon of its own is
  // drawn unchanged.
  icon->Draw(SCLCenterIn(bounds, icon->GetSize()),
             TransformFor(!IsEnabled() && !GetIcon(SCLIconPlace::kDisabled)));
}

void SCLButtonCell::DrawIconAndText(const SCLRect& bounds, SCLIcon* icon, bool active) {
  // Only the height of the text is given, unlike in DrawBevelContent, so the layout does not
  // depend on how long the text is.
  const SCLButtonLayout layout = SCLLayOutAtEdge(bounds, icon ? icon->GetSize() : kMissingIconSize,
                                                 GetTextHeight(), placement_);
  GetFont()->ApplyToDraw();
  if (icon) icon->Draw(layout.icon);

  SCLWString text = GetText();
  // Only text beside the icon is shortened: a text area 50 wide leaves 49. In the other placements
  // the text may wrap.
  if (placement_ == SCLTextPlacement::kLeft || placement_ == SCLTextPlacement::kRight) {
    SCLDraw::TruncateThemeText(Truncate(layout.text.width - kTextSpareWidth), text,
                               /*middle=*/false);
  }
  // Not through the draw object, whose text box would erase an icon under a centred text.
  platform::DrawThemeTextBox(
      text, platform::ThemeFont::kCurrentPort, platform::ThemeStateFor(active), /*wrap=*/true,
      SCLDraw::GetCurrentOrPlain().RectToPort(layout.text), layout.justification);
}

void SCLButtonCell::DrawFlatButton(const SCLRect& bounds) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const bool active = IsEnabled();
  // The fore colour on entry is the text colour. Frame and edges overwrite it, so it is kept here
  // and put back before the text is drawn.
  const platform::RGBColor text_color = draw.GetForeColor();
  // Disabled wins over pressed, and pressed over selected.
  draw.SetBackColor(!active        ? kFlatPale
                    : IsPressed()  ? kFlatPressedFace
                    : IsSelected() ? kFlatSelectedFace
                                   : kFlatFace);
  draw.EraseRect(bounds);
  draw.SetForeColor(active ? platform::kBlack : kFlatShadow);
  draw.FrameRect(bounds);

  const SCLRect inside = SCLInsetRectBy(bounds, 1);
  // Dark above and light below looks sunken, the reverse raised. A disabled button gets no inner
  // edges, just the gray frame.
  if (active && (IsPressed() || IsSelected())) {
    DrawEdges(draw, inside, kFlatDeepShadow, kFlatPale);
  } else if (active) {
    DrawEdges(draw, inside, platform::kWhite, kFlatShadow);
  }
  draw.SetForeColor(text_color);
  // One for the frame and two for the inset come off each side, so bounds of 60 by 20 leave 54 by
  // 14 for icon and text.
  DrawIconAndText(SCLInsetRectBy(inside, kBevelContentInset), GetIcon(SCLIconPlace::kNormal),
                  active);
  // The back colour is white on return, whatever it was on entry.
  draw.SetBackColor(platform::kWhite);
}
