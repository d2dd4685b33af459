// Every colour and measure of the theme. For the platform layer only.
#pragma once

#include "platform/Types.h"

namespace platform::internal::style {

// Surfaces
inline constexpr RGBColor kWindow = MakeColor(0xF4F5F7);
inline constexpr RGBColor kContent = MakeColor(0xFFFFFF);
inline constexpr RGBColor kSortColumn = MakeColor(0xF7F8FA);
inline constexpr RGBColor kBar = MakeColor(0xFAFBFC);
// The title bar of an active floating window. An inactive one is filled with kWindow.
inline constexpr RGBColor kTitleBar = MakeColor(0xE4E7EB);
// Dark, because DrawThemeHelpTag writes on it in kTextOnAccent.
inline constexpr RGBColor kHelpTag = MakeColor(0x2B3038);

// Lines
inline constexpr RGBColor kOutline = MakeColor(0xC3C8D0);
// Also the arrows, tick marks and knob outline of an active track. They turn to kFaintOutline when
// it is not active.
inline constexpr RGBColor kStrongOutline = MakeColor(0x959CA8);
inline constexpr RGBColor kFaintOutline = MakeColor(0xDCDFE4);
inline constexpr RGBColor kRowSeparator = MakeColor(0xE9EBEF);
inline constexpr RGBColor kWindowOutline = MakeColor(0xB2B8C2);

// Text and glyphs
inline constexpr RGBColor kText = MakeColor(0x1C2026);
inline constexpr RGBColor kSecondaryText = MakeColor(0x5D6572);
inline constexpr RGBColor kDisabledText = MakeColor(0x959BA5);
// Help tags use it too, so it has to stay readable on kHelpTag as well as on the accent.
inline constexpr RGBColor kTextOnAccent = MakeColor(0xFFFFFF);

// The accent
inline constexpr RGBColor kAccent = MakeColor(0x2A6FDB);
inline constexpr RGBColor kAccentRollover = MakeColor(0x3C7DE3);
inline constexpr RGBColor kAccentPressed = MakeColor(0x1E56AE);
// The filled part of a slider that is not active. A progress bar takes kScrollThumb there.
inline constexpr RGBColor kAccentDisabled = MakeColor(0xC0C5CE);
inline constexpr RGBColor kAccentTint = MakeColor(0xE3EDFC);
// Also marks the thumb of a scroll bar that has the focus.
inline constexpr RGBColor kAccentTintOutline = MakeColor(0x93B6EE);
inline constexpr RGBColor kFocusHalo = MakeColor(0xB3CDF4);
inline constexpr RGBColor kTextSelection = MakeColor(0xBBD5FB);
inline constexpr RGBColor kInactiveSelection = MakeColor(0xDDE1E7);

// Buttons
inline constexpr RGBColor kButton = MakeColor(0xFFFFFF);
inline constexpr RGBColor kButtonRollover = MakeColor(0xF1F3F6);
inline constexpr RGBColor kButtonPressed = MakeColor(0xDCE0E6);
inline constexpr RGBColor kButtonDisabled = MakeColor(0xF7F8F9);

// Tracks
inline constexpr RGBColor kGroove = MakeColor(0xD9DDE3);
// Also lies behind a pressed title bar widget, so the glyph colours must show up on it.
inline constexpr RGBColor kScrollThumb = MakeColor(0xB4BAC4);
inline constexpr RGBColor kScrollThumbPressed = MakeColor(0x7A8290);

inline constexpr double kButtonRadius = 5;
inline constexpr double kSmallRadius = 3;

inline constexpr int kScrollBarWidth = 16;
inline constexpr int kCheckBoxSize = 16;
inline constexpr int kSmallCheckBoxSize = 14;
inline constexpr int kFocusRectOutset = 3;
inline constexpr int kPushButtonHeight = 24;
inline constexpr int kPopupButtonHeight = 20;
inline constexpr int kSmallPopupButtonHeight = 17;
inline constexpr int kPopupArrowWidth = 19;
// An upper limit: DrawProgressBar makes the bar thinner when the track itself is, so a track of 4
// gets a bar of 4.
inline constexpr int kProgressBarThickness = 6;
inline constexpr int kLargeProgressBarThickness = 10;
inline constexpr int kLargeProgressBarRoom = 16;
inline constexpr int kListHeaderHeight = 22;
inline constexpr int kSortArrowWidth = 18;
inline constexpr int kGrowBoxSize = 15;
inline constexpr int kMenuBarHeight = 26;
inline constexpr int kMenuItemHeight = 24;
inline constexpr int kMenuSeparatorHeight = 9;
inline constexpr int kMenuPadding = 5;
inline constexpr int kFloatingTitleBarHeight = 20;

}  // namespace platform::internal::style
