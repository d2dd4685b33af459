// How the keys of a PC keyboard appear to the toolbox.
#pragma once

#include "platform/display/DisplayEvents.h"
#include "platform/windows/Events.h"

namespace platform::internal {

EventModifiers ToEventModifiers(display::Modifiers modifiers);
display::Modifiers ToDisplayModifiers(EventModifiers modifiers);

// What a click with the right button adds to the modifiers.
inline constexpr EventModifiers kRightButtonModifier = kControlKey;
// What the desktop's close button means in a dialog.
inline constexpr display::Key kDialogCloseKey = display::Key::kEscape;

// Null for a key that types nothing.
OwnedEvent NewKeyEvent(const display::KeyChanged& key);

}  // namespace platform::internal
