// What a display reports. Positions are global, and times are on the display's clock.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/Types.h"

namespace platform::display {

// Names a window in events. Ids are never used twice, so a late event for a closed window is safe.
using WindowId = uint64_t;
inline constexpr WindowId kNoWindow = 0;

// The keyboard's own modifier keys.
using Modifiers = uint8_t;
inline constexpr Modifiers kShift = 1, kCtrl = 2, kAlt = 4, kSuper = 8, kCapsLock = 16;

enum class Key : uint8_t {
  kCharacter,
  kReturn,
  kKeypadEnter,
  kTab,
  kBackspace,
  kDelete,
  kEscape,
  kInsert,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kLeft,
  kRight,
  kUp,
  kDown,
  // clang-format off
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  // clang-format on
};

// The left or the right button; others are not reported. A release follows every press, wherever
// the pointer is by then.
struct ButtonChanged {
  bool down = false;
  bool right = false;
  Point where;
  Modifiers modifiers = 0;
  WindowId window = kNoWindow;  // Of a press: our window under the pointer, if the display knows.
  double time = 0;
};

// A press of the middle button, which pastes the primary selection. It is not tracked.
struct MiddleClicked {
  Point where;
  Modifiers modifiers = 0;
  WindowId window = kNoWindow;  // Our window under the pointer, if the display knows.
};

// Over our windows, and everywhere while a button is down or the input is grabbed.
struct PointerMoved {
  Point where;
  Modifiers modifiers = 0;
};

// The pointer has left our windows.
struct PointerLeft {
  Point where;
};

struct WheelTurned {
  Point where;
  Modifiers modifiers = 0;
  bool horizontal = false;
  int notches = 0;  // Positive is up, or left.
  WindowId window = kNoWindow;
};

// A key other than a modifier. Keys that begin or continue a composition (dead keys, Compose) are
// not reported; the one that ends it carries the result.
struct KeyChanged {
  enum class Action { kDown, kRepeat, kUp };

  Action action = Action::kDown;
  Key key = Key::kCharacter;
  // For kCharacter: what the key types, as if Ctrl were not held. With Ctrl held in a layout of
  // another script, the key's Latin character, so that shortcuts work everywhere.
  std::u16string text;
  Modifiers modifiers = 0;  // Without those that were needed to reach a third level (AltGr).
};

struct ModifiersChanged {
  Modifiers modifiers = 0;  // After the change.
};

// From the input method. The text replaces the unconfirmed text so far; an empty one withdraws it.
struct TextComposed {
  std::u16string text;
  bool confirmed = false;
};

// The user or the desktop has moved or resized a window, or its frame has changed. Not reported
// for what SetBounds asked for, nor for a state that a later SetBounds has overtaken.
struct WindowConfigured {
  WindowId window = kNoWindow;
  Rect bounds;
};

struct WindowExposed {
  WindowId window = kNoWindow;
  Rect area;  // In the window's coordinates.
};

struct WindowMinimized {
  WindowId window = kNoWindow;
  bool minimized = false;
};

struct CloseRequested {
  WindowId window = kNoWindow;
};

// kNoWindow: the keyboard has gone to another program. Grabs are not reported.
struct FocusChanged {
  WindowId window = kNoWindow;
};

struct ScreensChanged {};

// Another program's drag. Each move and each drop is answered by Display::AnswerDrag.
struct DragChanged {
  enum class Phase { kMoved, kLeft, kDropped };

  Phase phase = Phase::kMoved;
  WindowId window = kNoWindow;
  Point where;
  Modifiers modifiers = 0;
};

using DisplayEvent =
    std::variant<ButtonChanged, MiddleClicked, PointerMoved, PointerLeft, WheelTurned, KeyChanged,
                 ModifiersChanged, TextComposed, WindowConfigured, WindowExposed, WindowMinimized,
                 CloseRequested, FocusChanged, ScreensChanged, DragChanged>;

}  // namespace platform::display
