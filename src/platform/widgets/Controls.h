// Controls: records that the theme draws and that the mouse and keyboard work. This header has what
// all kinds share; ControlKinds.h has the settings of single kinds.
//
// Bounds and points are in the coordinates of the window's port. A control shows when it and all
// that enclose it are visible; while it does, a change to its look draws it again. Moving, hiding,
// embedding and disposing neither erase nor invalidate, so one control can be stamped in many
// places. A null control is ignored, and answers zero or empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/text/Fonts.h"

namespace platform {

// Definitions for NewControl. Add kControlUsesWindowFont, and the variants that follow a kind.
inline constexpr int16_t kControlClassicScrollBarProc = 16;
inline constexpr int16_t kControlBevelButtonSmallBevelProc = 32;
inline constexpr int16_t kControlBevelButtonNormalBevelProc = 33;
inline constexpr int16_t kControlBevelButtonLargeBevelProc = 34;
inline constexpr int16_t kControlSliderProc = 48;
inline constexpr int16_t kControlSliderLiveFeedback = 1;
inline constexpr int16_t kControlSliderHasTickMarks = 2;
inline constexpr int16_t kControlSliderReverseDirection = 4;  // the thumb points up or left
inline constexpr int16_t kControlSliderNonDirectional = 8;
inline constexpr int16_t kControlProgressBarProc = 80;
inline constexpr int16_t kControlSeparatorLineProc = 144;
inline constexpr int16_t kControlGroupBoxProc = 160;
inline constexpr int16_t kControlUserPaneProc = 256;  // draws nothing and encloses others
inline constexpr int16_t kControlStaticTextProc = 288;
inline constexpr int16_t kControlPushButtonProc = 368;
inline constexpr int16_t kControlCheckBoxProc = 369;
inline constexpr int16_t kControlRadioButtonProc = 370;
inline constexpr int16_t kControlScrollBarProc = 384;
inline constexpr int16_t kControlScrollBarLiveProc = 386;
inline constexpr int16_t kControlPopupButtonProc = 400;
inline constexpr int16_t kControlPopupFixedWidth = 1;
inline constexpr int16_t kControlPopupVariableWidth = 2;

// Buttons and popups: without a font style, draw in the port's font and not the system font.
inline constexpr int16_t kControlUsesWindowFont = 8;

// A bevel button takes its behaviour in place of a minimum. Otherwise it is momentary.
inline constexpr int32_t kControlBehaviorToggles = 0x100;
inline constexpr int32_t kControlBehaviorSticky = 0x200;

using ControlPartCode = int16_t;
inline constexpr ControlPartCode kControlNoPart = 0;
inline constexpr ControlPartCode kControlLabelPart = 1;
inline constexpr ControlPartCode kControlMenuPart = 2;
inline constexpr ControlPartCode kControlTrianglePart = 4;
inline constexpr ControlPartCode kControlEditTextPart = 5;
inline constexpr ControlPartCode kControlButtonPart = 10;
inline constexpr ControlPartCode kControlCheckBoxPart = 11;  // of radio buttons too
inline constexpr ControlPartCode kControlUpButtonPart = 20;
inline constexpr ControlPartCode kControlDownButtonPart = 21;
inline constexpr ControlPartCode kControlPageUpPart = 22;
inline constexpr ControlPartCode kControlPageDownPart = 23;
inline constexpr ControlPartCode kControlIndicatorPart = 129;

// For HiliteControl only. With either, the control is dimmed and takes no clicks.
inline constexpr ControlPartCode kControlDisabledPart = 254;
inline constexpr ControlPartCode kControlInactivePart = 255;

// Lifetime

// Makes a control in the window's root control. It lives until DisposeControl, or until what
// encloses it goes. Null for an unknown definition or without a window.
ControlRef NewControl(WindowRef window, const Rect& bounds, std::u16string_view title, bool visible,
                      int32_t value, int32_t minimum, int32_t maximum, int16_t proc_id,
                      intptr_t reference = 0);

// Disposes of the control and of all that it encloses. A handler or an action may call this on its
// own control.
void DisposeControl(ControlRef control);

// Whether the control has been made and has not been disposed of.
bool IsValidControlHandle(ControlRef control);

// Hierarchy

// The control that encloses all others of a window. Create makes it unless it exists; Get answers
// null until then.
ControlRef CreateRootControl(WindowRef window);
ControlRef GetRootControl(WindowRef window);

// Moves the control in front of the container's others. The container may be in another window.
OSStatus EmbedControl(ControlRef control, ControlRef container);

WindowRef GetControlOwner(ControlRef control);
ControlRef GetSuperControl(ControlRef control);
int CountSubControls(ControlRef control);

// Counts from 1, back to front.
ControlRef GetIndexedSubControl(ControlRef control, int index);

// State

Rect GetControlBounds(ControlRef control);
void SetControlBounds(ControlRef control, const Rect& bounds);

std::u16string GetControlTitle(ControlRef control);
void SetControlTitle(ControlRef control, std::u16string_view title);

// The value is kept inside the range. A limit that passes the other one takes it along.
int32_t GetControlValue(ControlRef control);
int32_t GetControlMinimum(ControlRef control);
int32_t GetControlMaximum(ControlRef control);
void SetControlValue(ControlRef control, int32_t value);
void SetControlMinimum(ControlRef control, int32_t minimum);
void SetControlMaximum(ControlRef control, int32_t maximum);

intptr_t GetControlReference(ControlRef control);
void SetControlReference(ControlRef control, intptr_t reference);

void SetControlFontStyle(ControlRef control, const FontSpec& font);

// Check boxes, radio buttons, popups and sliders come in both sizes.
enum class ControlSize { kNormal, kSmall };
void SetControlSize(ControlRef control, ControlSize size);

bool IsControlVisible(ControlRef control);
void SetControlVisibility(ControlRef control, bool visible, bool draw);
void ShowControl(ControlRef control);  // and draws it
void HideControl(ControlRef control);

// A control is active unless it or one that encloses it is deactivated, or its highlight is one of
// the two dimmed ones. Activating also takes such a highlight away.
bool IsControlActive(ControlRef control);
void ActivateControl(ControlRef control);
void DeactivateControl(ControlRef control);

// Shows one part as pressed, or none.
void HiliteControl(ControlRef control, ControlPartCode part);

// Drawing. A control erases its bounds first. It sends kEventControlDraw to itself, and its own
// drawing is the last handler of that event.

// Draws the control and those in it into the current port, on that port's background.
void DrawControlInCurrentPort(ControlRef control);

// The same into its window, on the window's background and inside the clip of the window's port.
void Draw1Control(ControlRef control);

// Draws all controls of the window, whatever the clip.
void DrawControls(WindowRef window);

// Installs a procedure that sets the current port's background before the control erases to it.
void SetControlColorProc(ControlRef control, std::function<void(ControlRef)> set_up_background);

// The mouse

// The part at a point; none while the control is hidden or not active.
ControlPartCode TestControl(ControlRef control, Point where);

struct ControlHit {
  ControlRef control = nullptr;
  ControlPartCode part = kControlNoPart;
};

// The frontmost control with a part at the point.
ControlHit FindControlUnderMouse(WindowRef window, Point where);

// Called during tracking. For a button: at the press, then repeatedly, with no part while the mouse
// is outside. For an arrow or a page part: at the press, then repeatedly while the mouse is over
// it; the action changes the value. For a live thumb: after each change of the value.
using ControlAction = std::function<void(ControlRef, ControlPartCode)>;

// The action for tracking that is given none, and for keys.
void SetControlAction(ControlRef control, ControlAction action);

// Follows the mouse from a press at `start` until its release, and draws on the background and
// inside the clip that the window's port has. Answers the part that was pressed, or none when the
// mouse was released outside it. It sends no event.
ControlPartCode TrackControl(ControlRef control, Point start, const ControlAction& action = {});

// All that a press on a control does: gives it the focus if it takes it, tracks it, and after a
// release inside sends it kEventControlHit.
ControlPartCode HandleControlClick(ControlRef control, Point where, uint32_t modifiers);

// Shows the control pressed for a moment and then acts as a click on it does. For the keys that
// stand for a dialog's buttons.
void SimulateControlClick(ControlRef control);

// The keyboard

// Editable text always takes the focus; other kinds that have keys do once they are told to.
void SetControlTakesFocus(ControlRef control, bool takes_focus);

ControlRef GetKeyboardFocus(WindowRef window);

// For a control whose focus is kept by someone else, such as a view that shows the control only
// while it draws: it is drawn with the focus ring, wherever the window's focus is.
void SetControlShowsFocus(ControlRef control, bool shows_focus);

// With no control or no part, clears the focus. A control that takes no focus gives
// kCouldNotSetFocusErr.
OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part);
void ClearKeyboardFocus(WindowRef window);

// Move to the next or the previous visible, active control that takes the focus, wrapping around.
void AdvanceKeyboardFocus(WindowRef window);
void ReverseKeyboardFocus(WindowRef window);

// Offers a key to the control: the space bar presses a button, and the arrows move a slider.
// Answers the part that the key worked, or none when the control has no use for the key.
ControlPartCode HandleControlKey(ControlRef control, uint32_t key_code, char16_t character,
                                 uint32_t modifiers);

}  // namespace platform
