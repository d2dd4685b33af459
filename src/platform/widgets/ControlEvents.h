// The events of controls, of class kEventClassControl. Each carries the control as its direct
// object.
//
// A window with controls draws them after its other draw-content handlers. With the standard
// handler it also passes them its clicks, dims them while it is inactive, and moves the focus on
// Tab.
#pragma once

#include "platform/windows/Events.h"

namespace platform {

// After a click or a key has worked the control. Carries the part and the key modifiers.
inline constexpr EventKind kEventControlHit = 1;
// The port is set and the bounds are erased. The last handler draws the control.
inline constexpr EventKind kEventControlDraw = 4;
// A press on the control, with the mouse location and the key modifiers. The last handler calls
// HandleControlClick.
inline constexpr EventKind kEventControlClick = 13;

inline constexpr OSType kEventParamControlPart = FourCC("cprt");
inline constexpr OSType kParamTypeControlPartCode = FourCC("cprt");  // ControlPartCode

// Its parent is the target of the enclosing control, and the root control's is the window's.
EventTargetRef GetControlEventTarget(ControlRef control);

}  // namespace platform
