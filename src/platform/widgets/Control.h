// The inside of a control. For the platform layer only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Theme.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/Controls.h"

namespace platform {

// What all controls share. A kind is a subclass that says how it looks and where its parts are; it
// tracks like a button unless it says otherwise. Make one with internal::AddControl.
//
// Sending an event or calling an action may dispose of the control. Hold shared_from_this() across
// such a call, and ask IsDisposed() after it.
struct Control : std::enable_shared_from_this<Control> {
  Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  // Both work in the current port. Erase comes first, with the background set.
  virtual void Erase();
  virtual void Draw() {}

  // The part at a point that lies inside the bounds.
  virtual ControlPartCode PartAt(Point /*where*/) const { return kControlNoPart; }

  // Follows the mouse from a press on `part`. Answers as TrackControl does.
  virtual ControlPartCode Track(Point start, ControlPartCode part,
                                const ControlAction& track_action);

  // The user has clicked the control; a kind that toggles changes its value here.
  virtual void Clicked() {}

  // Answers as HandleControlKey does. Keys come here from the focus, unless a handler on the
  // control's target takes their text events first.
  virtual ControlPartCode HandleKey(uint32_t /*key_code*/, char16_t /*character*/,
                                    uint32_t /*modifiers*/) {
    return kControlNoPart;
  }

  // Told after the change and before the control is drawn again.
  virtual void FocusChanged() {}
  virtual void FontChanged() {}
  virtual void BoundsChanged() {}
  virtual void WindowChanged() {}

  bool IsDisposed() const { return window == nullptr; }
  // These two take the enclosing controls into account.
  bool IsShowing() const;
  bool IsActive() const;
  // Whether to draw the control as enabled. A window that is not in front leaves its controls as
  // they are, and dims only its selection and its focus ring.
  bool LooksActive() const;
  // False while the window is dimmed, which does not stop clicks.
  bool IsInFrontWindow() const;
  bool HasFocus() const;
  // Whether to draw the focus ring.
  bool ShowsFocus() const;

  // The part to draw as pressed.
  ControlPartCode PressedPart() const;
  ThemeDrawState DrawState() const;
  FontSpec Font() const;

  // Draws the control into its window if it can be seen there.
  void Redraw();

  // Changes a field that shows.
  template <typename Value>
  void Change(Value& field, const Value& new_value) {
    if (field == new_value) return;
    field = new_value;
    Redraw();
  }

  WindowRef window = nullptr;
  Control* parent = nullptr;
  std::vector<Control*> children;  // back to front
  EventTarget target;

  Rect bounds;
  std::u16string title;
  int32_t value = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  intptr_t reference = 0;

  std::optional<FontSpec> font_style;
  bool uses_window_font = false;
  ControlSize size = ControlSize::kNormal;

  bool visible = false;
  bool activated = true;
  bool takes_focus = false;
  bool shows_focus = false;     // Drawn as focused, whoever has the focus.
  bool is_dialog_item = false;  // Its clicks are left to DialogSelect.
  ControlPartCode hilite = kControlNoPart;
  // Apart from the highlight, which an action may reset in the middle of tracking.
  ControlPartCode tracked_part = kControlNoPart;

  ControlAction action;
  std::function<void(ControlRef)> set_up_background;
};

namespace internal {

// Takes a new control over and puts it in the window's root control. Null for an invalid window.
ControlRef AddControl(WindowRef window, std::shared_ptr<Control> control);

// Null unless the control exists and is of that kind.
template <typename Kind = Control>
Kind* ControlAs(ControlRef control) {
  return IsValidControlHandle(control) ? dynamic_cast<Kind*>(control) : nullptr;
}

// An event that has the control as its direct object.
OwnedEvent NewControlEvent(Control& control, EventKind kind);
void SendControlHit(Control& control, ControlPartCode part, uint32_t modifiers);

// Erases and draws one control in the current port, whether it is visible or not.
void PaintControl(Control& control);

}  // namespace internal
}  // namespace platform
