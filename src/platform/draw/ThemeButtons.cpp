#include <algorithm>

#include "platform/draw/Theme.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"

namespace platform {
namespace {

using internal::ThemePainter;
using Info = ThemeButtonDrawInfo;
using Kind = ThemeButtonKind;
namespace style = internal::style;

constexpr int kTitleGap = 5;
constexpr double kChevronSpan = 3.5;
constexpr double kSmallChevronSpan = 3;

struct Colors {
  RGBColor fill;
  RGBColor outline;
};

bool IsInactive(const Info& info) { return info.state == ThemeDrawState::kInactive; }
bool IsOn(const Info& info) { return info.value != ThemeButtonValue::kOff; }
bool HasFocus(const Info& info) {
  return (info.adornment & kThemeAdornmentFocus) && !IsInactive(info);
}
bool ShowsDefault(Kind kind, const Info& info) {
  return kind == Kind::kPush && (info.adornment & kThemeAdornmentDefault) && !IsInactive(info);
}

Colors PlainColors(ThemeDrawState state, const RGBColor& outline = style::kOutline) {
  switch (state) {
    case ThemeDrawState::kInactive:
      return {style::kButtonDisabled, style::kFaintOutline};
    case ThemeDrawState::kPressed:
      return {style::kButtonPressed, outline};
    case ThemeDrawState::kRollover:
      return {style::kButtonRollover, outline};
    default:
      return {style::kButton, outline};
  }
}

Colors AccentColors(ThemeDrawState state) {
  switch (state) {
    case ThemeDrawState::kInactive:
      return {style::kAccentDisabled, style::kAccentDisabled};
    case ThemeDrawState::kPressed:
      return {style::kAccentPressed, style::kAccentPressed};
    case ThemeDrawState::kRollover:
      return {style::kAccentRollover, style::kAccentRollover};
    default:
      return {style::kAccent, style::kAccent};
  }
}

// For a button that stays down.
Colors ToggleColors(const Info& info) {
  if (!IsOn(info)) return PlainColors(info.state);
  if (IsInactive(info)) return {style::kRowSeparator, style::kFaintOutline};
  const bool pressed = info.state == ThemeDrawState::kPressed;
  return {pressed ? style::kTextSelection : style::kAccentTint, style::kAccentTintOutline};
}

RGBColor GlyphColor(ThemeDrawState state) {
  if (state == ThemeDrawState::kInactive) return style::kAccentDisabled;
  return state == ThemeDrawState::kActive ? style::kSecondaryText : style::kText;
}

// On the accent colour, focus shows as a light line inside the edge.
void DrawBody(ThemePainter& painter, const Rect& box, const Colors& colors, double radius,
              const Info& info, bool is_accented = false) {
  painter.Box(box, colors.fill, colors.outline, radius);
  if (!HasFocus(info)) return;
  if (is_accented) {
    painter.Frame(InsetRect(box, 2, 2), style::kTextSelection, radius - 2);
  } else {
    painter.Frame(box, style::kAccent, radius, 2);
  }
}

Rect IndicatorBounds(const Rect& bounds, Kind kind) {
  const bool small = kind == Kind::kSmallCheckBox || kind == Kind::kSmallRadio;
  const int size =
      std::min(small ? style::kSmallCheckBoxSize : style::kCheckBoxSize, bounds.Height());
  const int top = bounds.top + (bounds.Height() - size) / 2;
  return MakeRect(bounds.left, top, bounds.left + size, top + size);
}

void DrawIndicator(ThemePainter& painter, const Rect& box, bool round, const Info& info) {
  const Colors colors =
      IsOn(info) ? AccentColors(info.state) : PlainColors(info.state, style::kStrongOutline);
  DrawBody(painter, box, colors, round ? ThemePainter::kRound : style::kSmallRadius + 0.5, info,
           IsOn(info));
  if (!IsOn(info)) return;

  const ThemePainter::Position center = ThemePainter::CenterOf(box);
  if (info.value == ThemeButtonValue::kMixed) {
    painter.Fill(CenterRect(box.Width() / 4 * 2, 2, box), style::kTextOnAccent, 1);
  } else if (round) {
    painter.Dot(center, box.Width() / 5.0, style::kTextOnAccent);
  } else {
    painter.CheckMark(center, box.Width(), style::kTextOnAccent);
  }
}

void DrawPopup(ThemePainter& painter, const Rect& bounds, double span, const Info& info) {
  DrawBody(painter, bounds, PlainColors(info.state), style::kButtonRadius, info);
  Rect arrow = bounds;
  arrow.left = ToCoordinate(std::max<int>(bounds.left, bounds.right - style::kPopupArrowWidth - 2));
  painter.Chevron(ThemePainter::CenterOf(arrow), ThemeArrowOrientation::kDown, span,
                  GlyphColor(info.state));
}

// The triangle lies on rows of any colour, selected ones too.
void DrawDisclosure(ThemePainter& painter, const Rect& bounds, const Info& info) {
  const bool on_accent = GetBackColor() == style::kAccent;
  painter.Chevron(ThemePainter::CenterOf(bounds),
                  IsOn(info) ? ThemeArrowOrientation::kDown : ThemeArrowOrientation::kRight,
                  kChevronSpan, on_accent ? style::kTextOnAccent : GlyphColor(info.state));
}

// Neighbours share the short line at the right, so a row of these has no double lines.
void DrawHeader(ThemePainter& painter, const Rect& bounds, const Info& info) {
  constexpr int kDividerInset = 4;
  RGBColor fill = IsInactive(info) ? style::kWindow : style::kBar;
  if (info.state == ThemeDrawState::kRollover) fill = style::kButtonRollover;
  if (IsOn(info)) fill = IsInactive(info) ? style::kRowSeparator : style::kAccentTint;
  if (info.state == ThemeDrawState::kPressed) fill = style::kButtonPressed;
  painter.Fill(bounds, fill);
  painter.Fill(MakeRect(bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom),
               style::kFaintOutline);
  painter.Fill(MakeRect(bounds.right - 1, bounds.top + kDividerInset, bounds.right,
                        bounds.bottom - kDividerInset - 1),
               style::kFaintOutline);
  if (HasFocus(info)) painter.Frame(bounds, style::kAccent, 0, 2);

  if (!(info.adornment & (kThemeAdornmentSortUp | kThemeAdornmentSortDown))) return;
  const Rect arrow =
      MakeRect(bounds.right - style::kSortArrowWidth - 2, bounds.top, bounds.right, bounds.bottom);
  const bool up = info.adornment & kThemeAdornmentSortUp;
  painter.Chevron(ThemePainter::CenterOf(arrow),
                  up ? ThemeArrowOrientation::kUp : ThemeArrowOrientation::kDown, kSmallChevronSpan,
                  GlyphColor(info.state));
}

}  // namespace

void DrawThemeButton(const Rect& bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo& info) {
  if (bounds.IsEmpty()) return;
  ThemePainter painter(bounds);
  switch (kind) {
    case Kind::kPush: {
      const bool accented = ShowsDefault(kind, info);
      const Colors colors = accented ? AccentColors(info.state) : PlainColors(info.state);
      return DrawBody(painter, bounds, colors, style::kButtonRadius, info, accented);
    }
    case Kind::kCheckBox:
    case Kind::kSmallCheckBox:
      return DrawIndicator(painter, IndicatorBounds(bounds, kind), false, info);
    case Kind::kRadio:
    case Kind::kSmallRadio:
      return DrawIndicator(painter, IndicatorBounds(bounds, kind), true, info);
    case Kind::kBevel:
    case Kind::kLargeBevel:
      return DrawBody(painter, bounds, ToggleColors(info), style::kButtonRadius, info);
    case Kind::kArrow:
      return DrawBody(painter, bounds, ToggleColors(info), style::kSmallRadius, info);
    case Kind::kPopup:
      return DrawPopup(painter, bounds, kChevronSpan, info);
    case Kind::kSmallPopup:
      return DrawPopup(painter, bounds, kSmallChevronSpan, info);
    case Kind::kDisclosure:
      return DrawDisclosure(painter, bounds, info);
    case Kind::kSmallBevel:
    case Kind::kListHeader:
      return DrawHeader(painter, bounds, info);
  }
}

Rect GetThemeButtonContentBounds(const Rect& bounds, ThemeButtonKind kind) {
  switch (kind) {
    case Kind::kCheckBox:
    case Kind::kSmallCheckBox:
    case Kind::kRadio:
    case Kind::kSmallRadio:
      return MakeRect(IndicatorBounds(bounds, kind).right + kTitleGap, bounds.top, bounds.right,
                      bounds.bottom);
    case Kind::kPopup:
    case Kind::kSmallPopup:
      return MakeRect(bounds.left + 8, bounds.top, bounds.right - style::kPopupArrowWidth,
                      bounds.bottom);
    case Kind::kListHeader:
      return MakeRect(bounds.left + 8, bounds.top, bounds.right - style::kSortArrowWidth,
                      bounds.bottom - 1);
    case Kind::kPush:
      return InsetRect(bounds, 4, 0);
    case Kind::kDisclosure:
      return bounds;
    case Kind::kSmallBevel:
      return InsetRect(bounds, 1, 1);
    default:
      return InsetRect(bounds, 2, 2);
  }
}

RGBColor GetThemeButtonTextColor(ThemeButtonKind kind, const ThemeButtonDrawInfo& info) {
  if (IsInactive(info)) return style::kDisabledText;
  if (ShowsDefault(kind, info)) return style::kTextOnAccent;
  return kind == Kind::kListHeader && !IsOn(info) ? style::kSecondaryText : style::kText;
}

void DrawThemePopupArrow(const Rect& bounds, ThemeArrowOrientation orientation, ThemeArrowSize size,
                         ThemeDrawState state) {
  const int span = size == ThemeArrowSize::kLarge ? 9 : 7;
  const int depth = span - 2;
  const bool upright =
      orientation == ThemeArrowOrientation::kDown || orientation == ThemeArrowOrientation::kUp;
  const Rect arrow = OffsetRect(MakeRect(0, 0, upright ? span : depth, upright ? depth : span),
                                bounds.left, bounds.top);
  ThemePainter(arrow).Chevron(ThemePainter::CenterOf(arrow), orientation, span / 2.0 - 0.75,
                              GlyphColor(state));
}

}  // namespace platform
