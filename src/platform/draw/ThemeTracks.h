// The theme's scroll bars, sliders, progress bars and busy spinner: drawing and geometry.
#pragma once

#include "platform/Types.h"
#include "platform/draw/Theme.h"

namespace platform {

enum class ThemeTrackKind : uint16_t {
  kScrollBar = 0,
  kSlider = 2,
  kProgressBar = 3,
  kIndeterminateBar = 4,
  kSmallSlider = 6,
  kLargeProgressBar = 7,
  kLargeIndeterminateBar = 8,
};

enum class ThemeTrackEnableState : uint8_t { kActive = 0, kDisabled = 1, kInactive = 3 };

// The parts of a scroll bar, from its top or left end. A slider has only the middle three.
enum class ThemeTrackPart { kNone, kLineUp, kPageUp, kThumb, kPageDown, kLineDown };

// Where the thumb of a slider points. Tick marks stand on that side.
enum class ThemeThumbDirection { kPlain, kUpOrLeft, kDownOrRight };

// Values grow to the right. They grow downward on a scroll bar, and upward on the other kinds.
struct ThemeTrackDrawInfo {
  ThemeTrackKind kind = ThemeTrackKind::kScrollBar;
  Rect bounds = {};
  int32_t min = 0;
  int32_t max = 0;
  int32_t value = 0;
  bool horizontal = true;
  ThemeTrackEnableState enable_state = ThemeTrackEnableState::kActive;
  ThemeTrackPart pressed = ThemeTrackPart::kNone;
  bool has_focus = false;

  // Scroll bars: how much is in view, in the units of the value. It sets the thumb's length.
  int32_t view_size = 0;

  // Sliders
  ThemeThumbDirection thumb_direction = ThemeThumbDirection::kPlain;
  int tick_marks = 0;
};

// The progress bar that fits a track this thick: a large one above kLargeProgressBarThickness.
ThemeTrackKind GetThemeProgressTrackKind(int thickness, bool indeterminate);

// Draws inside the bounds. An indeterminate bar takes its position from the clock, so it moves
// whenever it is drawn again.
void DrawThemeTrack(const ThemeTrackDrawInfo& info);

// Empty when there is no thumb: nothing to scroll, no room, or a progress bar.
Rect GetThemeTrackThumbBounds(const ThemeTrackDrawInfo& info);

ThemeTrackPart HitTestThemeTrack(const ThemeTrackDrawInfo& info, Point where);

// The value for which the thumb's top left corner is nearest to `thumb_origin`.
int32_t GetThemeTrackValueAt(const ThemeTrackDrawInfo& info, Point thumb_origin);

// Draws one frame of the busy spinner. Consecutive indexes turn it.
void DrawThemeChasingArrows(const Rect& bounds, uint32_t index, ThemeDrawState state);

}  // namespace platform
