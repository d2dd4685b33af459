// The settings that a button and its cell share. The numbers are stored.
#pragma once

#include <cstdint>

// A button of any other kind draws nothing.
enum class SCLButtonKind : int32_t {
  kPush = 0,
  kCheckBox = 1,
  kRadio = 2,
  kIcon = 3,      // an icon for each state
  kIconText = 4,  // the same beside a text
  kBevel = 6,
  kSingleIcon = 7,  // one icon, which gets a bevel under the mouse
};

enum class SCLBevel : int32_t { kSmall = 32, kNormal = 33, kLarge = 34 };

// A click flips the selected flag of a toggle, and clears that of any other button.
enum class SCLButtonBehavior : int32_t { kMomentary = 0, kToggle = 1 };

enum class SCLIconPlace : int32_t {
  kNormal = 0,
  kPressed = 1,  // a single-icon button shows it under the mouse
  kSelected = 2,
  kDisabled = 3,
  kRollover = 4,
};

// Where the text stands, seen from the icon. Any other value counts as kCentered.
enum class SCLTextPlacement : int32_t {
  kLeft = 0,
  kRight = 1,
  kBelow = 2,
  kAbove = 3,
  kCentered = 4,
};

// The frame of a default button is this much larger on each side than the button looks.
inline constexpr float kDefaultButtonMargin = 4;
