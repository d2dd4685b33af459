// The theme's colours, metrics and frames.
#include "platform/draw/Theme.h"

#include "platform/draw/Shapes.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"

namespace platform {
namespace {

using internal::ThemePainter;
namespace style = internal::style;

// Up to here the text colours are pairs for an active and an inactive window.
constexpr ThemeTextColor kLastPairedTextColor = 10;

RGBColor OutlineFor(ThemeDrawState state) {
  return state == ThemeDrawState::kInactive ? style::kFaintOutline : style::kOutline;
}

void SetSolidPen(const RGBColor& color) {
  PenPat(kBlackPattern);
  RGBForeColor(color);
}

}  // namespace

RGBColor GetThemeBrushAsColor(ThemeBrush brush) {
  switch (brush) {
    case kThemeBrushAlternatePrimaryHighlight:
    case kThemeBrushDragHilite:
    case kThemeBrushFocusHighlight:
      return style::kAccent;
    case kThemeBrushSecondaryHighlight:
      return style::kInactiveSelection;
    case kThemeBrushPrimaryHighlight:
      return style::kTextSelection;
    case kThemeBrushWhite:
      return kWhite;
    case kThemeBrushBlack:
      return kBlack;
    case kThemeBrushListViewSortColumnBackground:
      return style::kSortColumn;
    case kThemeBrushListViewSeparator:
      return style::kRowSeparator;
    case kThemeBrushListViewBackground:
    case kThemeBrushDocumentWindowBackground:
    case kThemeBrushBrowserWindowBackground:
      return style::kContent;
    default:
      return style::kWindow;
  }
}

RGBColor GetThemeTextColor(ThemeTextColor color) {
  switch (color) {
    case kThemeTextColorWhite:
      return kWhite;
    case kThemeTextColorBlack:
      return kBlack;
    case kThemeTextColorMenuItemSelected:
      return style::kTextOnAccent;
    case kThemeTextColorMenuItemDisabled:
      return style::kDisabledText;
    case kThemeTextColorSecondary:
      return style::kSecondaryText;
    default:
      const bool inactive = color > 0 && color <= kLastPairedTextColor && color % 2 == 0;
      return inactive ? style::kDisabledText : style::kText;
  }
}

void SetThemePen(ThemeBrush brush) { SetSolidPen(GetThemeBrushAsColor(brush)); }

void SetThemeBackground(ThemeBrush brush) {
  BackPat(kWhitePattern);
  RGBBackColor(GetThemeBrushAsColor(brush));
}

void SetThemeTextColor(ThemeTextColor color) { SetSolidPen(GetThemeTextColor(color)); }

RGBColor GetThemeHighlightColor() { return style::kAccentTintOutline; }

int GetThemeMetric(ThemeMetric metric) {
  switch (metric) {
    case ThemeMetric::kScrollBarWidth:
      return style::kScrollBarWidth;
    case ThemeMetric::kCheckBoxSize:
      return style::kCheckBoxSize;
    case ThemeMetric::kSmallCheckBoxSize:
      return style::kSmallCheckBoxSize;
    case ThemeMetric::kFocusRectOutset:
      return style::kFocusRectOutset;
    case ThemeMetric::kPushButtonHeight:
      return style::kPushButtonHeight;
    case ThemeMetric::kPopupButtonHeight:
      return style::kPopupButtonHeight;
    case ThemeMetric::kSmallPopupButtonHeight:
      return style::kSmallPopupButtonHeight;
    case ThemeMetric::kLargeProgressBarThickness:
      return style::kLargeProgressBarRoom;
    case ThemeMetric::kListHeaderHeight:
      return style::kListHeaderHeight;
    case ThemeMetric::kGrowBoxSize:
      return style::kGrowBoxSize;
    case ThemeMetric::kMenuBarHeight:
      return style::kMenuBarHeight;
    case ThemeMetric::kMenuItemHeight:
      return style::kMenuItemHeight;
    case ThemeMetric::kMenuSeparatorHeight:
      return style::kMenuSeparatorHeight;
    case ThemeMetric::kMenuPadding:
      return style::kMenuPadding;
    case ThemeMetric::kFloatingTitleBarHeight:
      return style::kFloatingTitleBarHeight;
  }
  return 0;
}

void DrawThemeEditTextFrame(const Rect& bounds, ThemeDrawState state) {
  const Rect frame = InsetRect(bounds, -1, -1);
  ThemePainter(frame).Frame(frame, OutlineFor(state), style::kSmallRadius);
}

void DrawThemeListBoxFrame(const Rect& bounds, ThemeDrawState state) {
  const Rect frame = InsetRect(bounds, -1, -1);
  ThemePainter(frame).Frame(frame, OutlineFor(state));
}

// The ring is opaque, so that drawing it again over itself does not darken it.
void DrawThemeFocusRect(const Rect& bounds, bool has_focus) {
  const Rect outer = InsetRect(bounds, -style::kFocusRectOutset, -style::kFocusRectOutset);
  const ScopedRgn ring(outer);
  DiffRgn(ring, ScopedRgn(bounds), ring);
  if (!has_focus) return EraseRgn(ring);
  const ClipScope clip(ring.get());
  ThemePainter painter(outer);
  painter.Frame(outer, style::kFocusHalo, style::kSmallRadius + style::kFocusRectOutset - 1,
                style::kFocusRectOutset);
  painter.Frame(InsetRect(bounds, -1, -1), style::kAccent, style::kSmallRadius);
}

void DrawThemePrimaryGroup(const Rect& bounds, ThemeDrawState state) {
  ThemePainter(bounds).Frame(bounds, OutlineFor(state), style::kSmallRadius);
}

void DrawThemeSeparator(const Rect& bounds, ThemeDrawState state) {
  const Rect line = bounds.Width() > bounds.Height() ? CenterRect(bounds.Width(), 1, bounds)
                                                     : CenterRect(1, bounds.Height(), bounds);
  const bool inactive = state == ThemeDrawState::kInactive;
  ThemePainter(bounds).Fill(line, inactive ? style::kRowSeparator : style::kFaintOutline);
}

void DrawThemeStandaloneGrowBox(Point top_left, ThemeDrawState state) {
  constexpr int kDots = 3;
  constexpr int kDotSize = 2;
  constexpr int kPitch = 4;
  const Rect bounds =
      OffsetRect(MakeRect(0, 0, style::kGrowBoxSize, style::kGrowBoxSize), top_left.h, top_left.v);
  const Rect corner = OffsetRect(MakeRect(-kDotSize, -kDotSize, 0, 0), bounds.right - kDotSize,
                                 bounds.bottom - kDotSize);
  const bool inactive = state == ThemeDrawState::kInactive;
  ThemePainter painter(bounds);
  for (int row = 0; row < kDots; ++row) {
    for (int column = 0; row + column < kDots; ++column) {
      painter.Fill(OffsetRect(corner, -column * kPitch, -row * kPitch),
                   inactive ? style::kFaintOutline : style::kScrollThumb);
    }
  }
}

void DrawThemeWindowFrame(const Rect& bounds, ThemeDrawState state) {
  const bool inactive = state == ThemeDrawState::kInactive;
  ThemePainter(bounds).Frame(bounds, inactive ? style::kOutline : style::kWindowOutline);
}

}  // namespace platform
