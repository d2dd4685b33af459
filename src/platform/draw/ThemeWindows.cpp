// Help tags and the title bars of floating windows.
#include <algorithm>

#include "platform/draw/Theme.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/text/TextDrawing.h"

namespace platform {
namespace {

using internal::ThemePainter;
using Widget = ThemeTitleBarWidget;
namespace style = internal::style;

// Measuring and drawing a help tag both use these margins, so the text gets back the room that was
// measured for it.
constexpr int kTagMarginH = 8;
constexpr int kTagMarginV = 5;
// Applies to the text alone. Text 320 wide makes a tag of 336.
constexpr int kTagWrapWidth = 320;

constexpr int kWidgetSize = 14;
constexpr int kWidgetGap = 4;
constexpr int kTitleMargin = 8;

// From the right end of the bar, or from its top.
constexpr Widget kWidgetOrder[] = {Widget::kClose, Widget::kZoom, Widget::kCollapse};

bool HasWidget(const ThemeTitleBarInfo& info, Widget widget) {
  return (widget == Widget::kClose && info.has_close_box) ||
         (widget == Widget::kZoom && info.has_zoom_box) ||
         (widget == Widget::kCollapse && info.has_collapse_box);
}

// The slot spans the full thickness of the bar, and the caller centres the widget in it. For a bar
// that ends at 200, an offset of 4 gives 182 to 196.
Rect SlotAt(const Rect& bar, const ThemeTitleBarInfo& info, int offset) {
  const int end = offset + kWidgetSize;
  return info.at_side ? MakeRect(bar.left, bar.top + offset, bar.right, bar.top + end)
                      : MakeRect(bar.right - end, bar.top, bar.right - offset, bar.bottom);
}

void DrawWidget(const Rect& bounds, Widget widget, const ThemeTitleBarInfo& info) {
  ThemePainter painter(bounds);
  // Comes before the glyph, which has to lie on top.
  if (info.pressed == widget) painter.Fill(bounds, style::kScrollThumb, ThemePainter::kRound);
  const RGBColor color = info.active ? style::kSecondaryText : style::kDisabledText;
  const ThemePainter::Position center = ThemePainter::CenterOf(bounds);
  if (widget == Widget::kClose) {
    painter.Stroke(center, {{-3, -3}, {3, 3}}, color, 1.3);
    painter.Stroke(center, {{-3, 3}, {3, -3}}, color, 1.3);
  } else if (widget == Widget::kZoom) {
    painter.Frame(CenterRect(8, 8, bounds), color, 1.5);
  } else {
    painter.Fill(OffsetRect(CenterRect(8, 1, bounds), 0, 1), color);
  }
}

}  // namespace

Rect GetThemeHelpTagBounds(std::u16string_view text) {
  const TextDimensions size = GetThemeTextDimensions(text, ThemeFont::kViews, kTagWrapWidth);
  // Starts at 0, 0, so the result is a size that the caller has to move into place.
  return MakeRect(0, 0, size.width + 2 * kTagMarginH, size.height + 2 * kTagMarginV);
}

void DrawThemeHelpTag(const Rect& bounds, std::u16string_view text) {
  ThemePainter(bounds).Fill(bounds, style::kHelpTag);
  // The text colour is set through the port's fore colour, which is put back afterwards for the
  // caller.
  const RGBColor saved = GetForeColor();
  RGBForeColor(style::kTextOnAccent);
  DrawThemeTextBox(text, ThemeFont::kViews, ThemeDrawState::kActive, true,
                   InsetRect(bounds, kTagMarginH, kTagMarginV), Justification::kFlushLeft);
  RGBForeColor(saved);
}

Rect GetThemeTitleBarWidgetBounds(const Rect& bounds, const ThemeTitleBarInfo& info,
                                  ThemeTitleBarWidget widget) {
  int offset = kWidgetGap;
  for (const Widget each : kWidgetOrder) {
    // A missing widget takes no room. With all three the offsets are 4, 22 and 40. Without a zoom
    // box, the collapse box moves up to 22.
    if (!HasWidget(info, each)) continue;
    if (each == widget) return CenterRect(kWidgetSize, kWidgetSize, SlotAt(bounds, info, offset));
    offset += kWidgetSize + kWidgetGap;
  }
  // Empty for a widget that the bar lacks, which DrawThemeTitleBar relies on to skip it.
  return {};
}

void DrawThemeTitleBar(const Rect& bounds, const ThemeTitleBarInfo& info) {
  ThemePainter(bounds).Fill(bounds, info.active ? style::kTitleBar : style::kWindow);
  // The line runs along the bottom edge, or along the right edge of a bar at the side.
  DrawThemeSeparator(
      MakeRect(info.at_side ? bounds.right - 1 : bounds.left,
               info.at_side ? bounds.top : bounds.bottom - 1, bounds.right, bounds.bottom),
      ThemeDrawState::kActive);
  Rect title = InsetRect(bounds, kTitleMargin, 0);
  for (const Widget widget : kWidgetOrder) {
    const Rect box = GetThemeTitleBarWidgetBounds(bounds, info, widget);
    if (box.IsEmpty()) continue;
    DrawWidget(box, widget, info);
    // Widgets come from right to left, so the last one drawn sets the limit. In a bar that ends at
    // 200, three widgets leave the title up to 142.
    title.right = ToCoordinate(box.left - kWidgetGap);
  }
  // A bar at the side shows no title.
  if (info.at_side) return;
  DrawTextLabel(info.title, GetThemeFont(ThemeFont::kSmallEmphasizedSystem),
                info.active ? style::kText : style::kDisabledText, title);
}

}  // namespace platform
