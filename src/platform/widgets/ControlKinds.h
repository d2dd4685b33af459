// The settings of single kinds of control. Each call ignores a control of another kind.
#pragma once

#include <variant>

#include "platform/draw/Icons.h"
#include "platform/draw/Pictures.h"
#include "platform/text/TextDrawing.h"
#include "platform/widgets/Controls.h"

namespace platform {

// Push buttons

// The default button, the one that Return presses, stands out in the accent colour.
void SetPushButtonDefault(ControlRef button, bool is_default);

// Check boxes and radio buttons have the values 0, 1 and, for mixed, 2. Unless they toggle on their
// own, a click leaves the value to the caller.
void SetControlAutoToggles(ControlRef control, bool auto_toggles);

// Bevel buttons

// The button borrows its picture: keep it alive, or replace it, before the button is drawn again.
using BevelButtonContent = std::variant<std::monostate, CIconHandle, PicHandle, IconRef>;
void SetBevelButtonContentInfo(ControlRef button, const BevelButtonContent& content);

// With kNormally the text and the picture each follow their own alignment. Otherwise they are
// centred together.
enum class BevelTextPlacement : int16_t {
  kNormally = 0,
  kRightOfGraphic = 1,
  kLeftOfGraphic = 2,
  kBelowGraphic = 3,
  kAboveGraphic = 4,
};
void SetBevelButtonTextPlacement(ControlRef button, BevelTextPlacement placement);

// Both start out centred. The offset is the distance from the edge that is aligned to; centred text
// keeps that far from the left edge.
void SetBevelButtonTextAlignment(ControlRef button, Justification alignment, int offset);
void SetBevelButtonGraphicAlignment(ControlRef button, Justification alignment, int offset);

// Popup buttons show the menu item whose number is their value. They borrow the menu. Setting
// it raises the maximum to the number of its items; raise it yourself when you add more.
void SetControlPopupMenuHandle(ControlRef popup, MenuRef menu);
MenuRef GetControlPopupMenuHandle(ControlRef popup);

// Scroll bars: how much is in view, in the units of the value. It sets the length of the thumb.
void SetControlViewSize(ControlRef scroll_bar, int32_t view_size);
int32_t GetControlViewSize(ControlRef scroll_bar);

// Progress bars: an indeterminate one keeps moving for as long as it shows.
void SetProgressBarIndeterminate(ControlRef bar, bool indeterminate);

// Static text shows its title, wrapped.
void SetStaticTextJustification(ControlRef text, Justification justification);

// A triangle that points right at value 0 and down at value 1. It starts out hidden.
ControlRef CreateDisclosureTriangleControl(WindowRef window, const Rect& bounds, int32_t value,
                                           bool auto_toggles);

}  // namespace platform
