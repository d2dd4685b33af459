// The look of the interface: named colours, metrics, and the drawing of buttons, frames, menus and
// title bars. Scroll bars, sliders and progress bars are in ThemeTracks.h.
//
// Everything draws into the current port, inside its clip, and leaves its state alone. Edges are
// antialiased, so restore the background before drawing an element again.
#pragma once

#include <string_view>

#include "platform/Types.h"

namespace platform {

enum class ThemeDrawState : uint8_t {
  kInactive = 0,  // disabled, or in a window that is not active
  kActive = 1,
  kPressed = 2,
  kRollover = 6,
};

constexpr ThemeDrawState ThemeStateFor(bool active) {
  return active ? ThemeDrawState::kActive : ThemeDrawState::kInactive;
}

// Colours. Views store these numbers; up to 8 (brushes) and 10 (text) they come in pairs, the odd
// one for an active window.

using ThemeBrush = int16_t;
inline constexpr ThemeBrush kThemeBrushAlternatePrimaryHighlight = -5;  // a focused selection
inline constexpr ThemeBrush kThemeBrushSecondaryHighlight = -4;         // a selection without focus
inline constexpr ThemeBrush kThemeBrushPrimaryHighlight = -3;           // behind selected text
inline constexpr ThemeBrush kThemeBrushWhite = -2;
inline constexpr ThemeBrush kThemeBrushBlack = -1;
inline constexpr ThemeBrush kThemeBrushDialogBackgroundActive = 1;
inline constexpr ThemeBrush kThemeBrushDialogBackgroundInactive = 2;
inline constexpr ThemeBrush kThemeBrushAlertBackgroundActive = 3;
inline constexpr ThemeBrush kThemeBrushAlertBackgroundInactive = 4;
inline constexpr ThemeBrush kThemeBrushModelessDialogBackgroundActive = 5;
inline constexpr ThemeBrush kThemeBrushModelessDialogBackgroundInactive = 6;
inline constexpr ThemeBrush kThemeBrushUtilityWindowBackgroundActive = 7;
inline constexpr ThemeBrush kThemeBrushUtilityWindowBackgroundInactive = 8;
inline constexpr ThemeBrush kThemeBrushListViewSortColumnBackground = 9;
inline constexpr ThemeBrush kThemeBrushListViewBackground = 10;
inline constexpr ThemeBrush kThemeBrushListViewSeparator = 12;
inline constexpr ThemeBrush kThemeBrushDragHilite = 14;
inline constexpr ThemeBrush kThemeBrushDocumentWindowBackground = 15;
inline constexpr ThemeBrush kThemeBrushBrowserWindowBackground = 16;
inline constexpr ThemeBrush kThemeBrushFocusHighlight = 19;

using ThemeTextColor = int16_t;
inline constexpr ThemeTextColor kThemeTextColorWhite = -2;
inline constexpr ThemeTextColor kThemeTextColorBlack = -1;
inline constexpr ThemeTextColor kThemeTextColorDialogActive = 1;
inline constexpr ThemeTextColor kThemeTextColorDialogInactive = 2;
inline constexpr ThemeTextColor kThemeTextColorAlertActive = 3;
inline constexpr ThemeTextColor kThemeTextColorAlertInactive = 4;
inline constexpr ThemeTextColor kThemeTextColorListView = 22;
inline constexpr ThemeTextColor kThemeTextColorMenuItemActive = 34;
inline constexpr ThemeTextColor kThemeTextColorMenuItemSelected = 35;
inline constexpr ThemeTextColor kThemeTextColorMenuItemDisabled = 36;
inline constexpr ThemeTextColor kThemeTextColorSecondary = 60;  // captions and details

// An unknown brush is the dialog background, and an unknown text colour that of dialog text.
RGBColor GetThemeBrushAsColor(ThemeBrush brush);
RGBColor GetThemeTextColor(ThemeTextColor color);

// These set a solid pattern and the fore or back colour of the current port.
void SetThemePen(ThemeBrush brush);
void SetThemeBackground(ThemeBrush brush);
void SetThemeTextColor(ThemeTextColor color);

// The colour that marks what has the keyboard focus.
RGBColor GetThemeHighlightColor();

// The colour of the accents. Artwork that comes in both is chosen by this.
enum class ThemeVariant { kBlue, kGraphite };
constexpr ThemeVariant GetThemeVariant() { return ThemeVariant::kBlue; }

// Metrics

enum class ThemeMetric {
  kScrollBarWidth,
  kCheckBoxSize,
  kSmallCheckBoxSize,
  kFocusRectOutset,
  kPushButtonHeight,
  kPopupButtonHeight,
  kSmallPopupButtonHeight,
  kLargeProgressBarThickness,
  kListHeaderHeight,
  kGrowBoxSize,
  kMenuBarHeight,
  kMenuItemHeight,
  kMenuSeparatorHeight,
  kMenuPadding,  // above the first item and below the last
  kFloatingTitleBarHeight,
};

int GetThemeMetric(ThemeMetric metric);

// Buttons

enum class ThemeButtonKind : uint16_t {
  kPush = 0,
  kCheckBox = 1,
  kRadio = 2,
  kBevel = 3,
  kArrow = 4,  // a blank button for DrawThemePopupArrow
  kPopup = 5,
  kDisclosure = 6,
  kSmallBevel = 8,  // square, so that such buttons can stand edge to edge
  kLargeBevel = 9,
  kListHeader = 10,
  kSmallCheckBox = 13,
  kSmallRadio = 14,
  kSmallPopup = 30,
};

// A disclosure triangle points right when off and down when on.
enum class ThemeButtonValue : uint16_t { kOff = 0, kOn = 1, kMixed = 2 };

inline constexpr uint16_t kThemeAdornmentNone = 0;
inline constexpr uint16_t kThemeAdornmentDefault = 0x01;   // push buttons only
inline constexpr uint16_t kThemeAdornmentFocus = 0x04;     // drawn inside the bounds
inline constexpr uint16_t kThemeAdornmentSortUp = 0x10;    // list headers only
inline constexpr uint16_t kThemeAdornmentSortDown = 0x20;  // list headers only

struct ThemeButtonDrawInfo {
  ThemeDrawState state = ThemeDrawState::kActive;
  ThemeButtonValue value = ThemeButtonValue::kOff;
  uint16_t adornment = kThemeAdornmentNone;
};

// Draws a button without its title, inside `bounds`. Check boxes and radio buttons stand at the
// left edge.
void DrawThemeButton(const Rect& bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo& info);

// Where the button's title or icon goes, and the colour of the title.
Rect GetThemeButtonContentBounds(const Rect& bounds, ThemeButtonKind kind);
RGBColor GetThemeButtonTextColor(ThemeButtonKind kind, const ThemeButtonDrawInfo& info);

enum class ThemeArrowOrientation { kLeft, kDown, kRight, kUp };

// 7 x 5 and 9 x 7 pixels when pointing down.
enum class ThemeArrowSize { kSmall = 2, kLarge = 3 };

// Draws an arrow at the top left corner of `bounds`.
void DrawThemePopupArrow(const Rect& bounds, ThemeArrowOrientation orientation, ThemeArrowSize size,
                         ThemeDrawState state);

// Frames

// These two draw one pixel outside `bounds`.
void DrawThemeEditTextFrame(const Rect& bounds, ThemeDrawState state);
void DrawThemeListBoxFrame(const Rect& bounds, ThemeDrawState state);

// Draws the ring over the kFocusRectOutset pixels around `bounds`, or erases them to the port's
// background.
void DrawThemeFocusRect(const Rect& bounds, bool has_focus);

// These draw inside `bounds`. A group is only a frame.
void DrawThemePrimaryGroup(const Rect& bounds, ThemeDrawState state);
void DrawThemeSeparator(const Rect& bounds, ThemeDrawState state);

// The grip of a window that grows to the right and down, kGrowBoxSize square.
void DrawThemeStandaloneGrowBox(Point top_left, ThemeDrawState state);

// Menus

enum class ThemeMenuState { kActive, kSelected, kDisabled };

enum class ThemeMenuGlyph { kCheck, kBullet, kDash, kSubmenu, kScrollUp, kScrollDown };

// What the theme adds to the size that a plain item's content needs.
struct ThemeMenuItemExtra {
  int height = 0;
  int width = 0;
};
constexpr ThemeMenuItemExtra GetThemeMenuItemExtra() { return {}; }

// The fill alone, so that a part of a menu can be painted again; then the line just inside the
// bounds of the menu's window.
void DrawThemeMenuBackground(const Rect& bounds);
void DrawThemeMenuFrame(const Rect& bounds);

// The background of one item or title. Draw its content afterwards, in GetThemeMenuTextColor.
void DrawThemeMenuItem(const Rect& bounds, ThemeMenuState state);
void DrawThemeMenuSeparator(const Rect& bounds);
void DrawThemeMenuBarBackground(const Rect& bounds);
void DrawThemeMenuTitle(const Rect& bounds, ThemeMenuState state);
RGBColor GetThemeMenuTextColor(ThemeMenuState state);

// Draws a mark or an arrow in the middle of `bounds`.
void DrawThemeMenuGlyph(const Rect& bounds, ThemeMenuGlyph glyph, ThemeMenuState state);

// Help tags

// The size of a tag for the text, as a rectangle at (0, 0). A long text wraps.
Rect GetThemeHelpTagBounds(std::u16string_view text);
void DrawThemeHelpTag(const Rect& bounds, std::u16string_view text);

// Floating windows

enum class ThemeTitleBarWidget { kNone, kClose, kCollapse, kZoom };

struct ThemeTitleBarInfo {
  std::u16string_view title = {};
  bool active = true;
  bool has_close_box = false;
  bool has_collapse_box = false;
  bool has_zoom_box = false;
  ThemeTitleBarWidget pressed = ThemeTitleBarWidget::kNone;
  bool at_side = false;  // upright along the left edge, without its title
};

void DrawThemeTitleBar(const Rect& bounds, const ThemeTitleBarInfo& info);

// Empty for a widget that the bar does not have.
Rect GetThemeTitleBarWidgetBounds(const Rect& bounds, const ThemeTitleBarInfo& info,
                                  ThemeTitleBarWidget widget);

// The line just inside the outer bounds of a window whose frame we draw.
void DrawThemeWindowFrame(const Rect& bounds, ThemeDrawState state);

}  // namespace platform
