#include "platform/draw/Theme.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"

namespace platform {
namespace {

using internal::ThemePainter;
namespace style = internal::style;

constexpr double kHighlightRadius = 4;
constexpr double kArrowSpan = 3.5;

}  // namespace

void DrawThemeMenuBackground(const Rect& bounds) {
  ThemePainter(bounds).Fill(bounds, style::kContent);
}

void DrawThemeMenuFrame(const Rect& bounds) {
  DrawThemeWindowFrame(bounds, ThemeDrawState::kActive);
}

void DrawThemeMenuItem(const Rect& bounds, ThemeMenuState state) {
  ThemePainter painter(bounds);
  painter.Fill(bounds, style::kContent);
  if (state != ThemeMenuState::kSelected) return;
  painter.Fill(InsetRect(bounds, style::kMenuPadding - 1, 0), style::kAccent, kHighlightRadius);
}

void DrawThemeMenuSeparator(const Rect& bounds) {
  ThemePainter painter(bounds);
  painter.Fill(bounds, style::kContent);
  painter.Fill(CenterRect(bounds.Width() - 4 * style::kMenuPadding, 1, bounds),
               style::kFaintOutline);
}

void DrawThemeMenuBarBackground(const Rect& bounds) {
  ThemePainter painter(bounds);
  painter.Fill(bounds, style::kBar);
  painter.Fill(MakeRect(bounds.left, bounds.bottom - 1, bounds.right, bounds.bottom),
               style::kOutline);
}

void DrawThemeMenuTitle(const Rect& bounds, ThemeMenuState state) {
  DrawThemeMenuBarBackground(bounds);
  if (state != ThemeMenuState::kSelected) return;
  const Rect highlight = MakeRect(bounds.left, bounds.top + 2, bounds.right, bounds.bottom - 3);
  ThemePainter(highlight).Fill(highlight, style::kAccent, kHighlightRadius);
}

RGBColor GetThemeMenuTextColor(ThemeMenuState state) {
  if (state == ThemeMenuState::kDisabled) return style::kDisabledText;
  return state == ThemeMenuState::kSelected ? style::kTextOnAccent : style::kText;
}

void DrawThemeMenuGlyph(const Rect& bounds, ThemeMenuGlyph glyph, ThemeMenuState state) {
  ThemePainter painter(bounds);
  const ThemePainter::Position center = ThemePainter::CenterOf(bounds);
  const RGBColor color = GetThemeMenuTextColor(state);
  switch (glyph) {
    case ThemeMenuGlyph::kCheck:
      return painter.CheckMark(center, style::kCheckBoxSize, color);
    case ThemeMenuGlyph::kBullet:
      return painter.Dot(center, 2.5, color);
    case ThemeMenuGlyph::kDash:
      return painter.Fill(CenterRect(8, 2, bounds), color, 1);
    case ThemeMenuGlyph::kSubmenu:
      return painter.Chevron(center, ThemeArrowOrientation::kRight, kArrowSpan, color);
    case ThemeMenuGlyph::kScrollUp:
      return painter.Chevron(center, ThemeArrowOrientation::kUp, kArrowSpan, color);
    case ThemeMenuGlyph::kScrollDown:
      return painter.Chevron(center, ThemeArrowOrientation::kDown, kArrowSpan, color);
  }
}

}  // namespace platform
