/*
 * Connects a control's event target to its virtual methods, follows the mouse through a press, and
 * answers how the control should look. The constructor installs handlers for drawing, clicks and
 * keys; clicks and keys go on to HandleControlClick and HandleControlKey, not straight to the
 * methods. The questions about state build on one another: ShowsFocus and DrawState ask
 * LooksActive, which asks IsActive, which asks the enclosing controls.
 */
#include "platform/widgets/Control.h"

#include "platform/draw/Shapes.h"
#include "platform/widgets/ControlTracker.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

constexpr EventTypeSpec kDrawEvent = {kEventClassControl, kEventControlDraw};
constexpr EventTypeSpec kClickEvent = {kEventClassControl, kEventControlClick};
constexpr EventTypeSpec kKeyEvent = {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent};

// How often a held button calls its action.
constexpr EventTime kButtonActionInterval = 1.0 / 15;

// Events also pass through the targets of the enclosing controls.
bool IsMeantFor(const Control& control, EventRef event) {
  // An event without this parameter gives an empty optional, which equals no pointer, so the
  // handlers decline it.
  return GetEventParameter<ControlRef>(event, kEventParamDirectObject, kParamTypeControlRef) ==
         &control;
}

OSStatus OnDraw(Control& control, EventRef event) {
  if (!IsMeantFor(control, event)) return kEventNotHandledErr;
  control.Draw();
  return kNoErr;
}

OSStatus OnClick(Control& control, EventRef event) {
  if (!IsMeantFor(control, event)) return kEventNotHandledErr;
  // The event has the mouse in global coordinates, while a control's bounds are in those of its
  // window.
  const Point where = GlobalToWindow(control.window, GetEventMouseLocation(event));
  HandleControlClick(&control, where, GetEventKeyModifiers(event));
  return kNoErr;
}

uint32_t KeyCodeOf(EventRef text_event) {
  const auto key = GetEventParameter<EventRef>(text_event, kEventParamTextInputSendKeyboardEvent,
                                               kParamTypeEventRef);
  // Text need not come from a key press, and then there is no keyboard event to ask.
  if (!key) return kUnknownKeyCode;
  return GetEventParameter<uint32_t>(*key, kEventParamKeyCode, kParamTypeUInt32)
      .value_or(kUnknownKeyCode);
}

OSStatus OnKey(Control& control, EventRef event) {
  const std::u16string text = GetEventText(event);
  // The focus decides here instead of IsMeantFor, so an enclosing control that the event passes
  // through declines it. Testing for empty text also guards front(); only the first UTF-16 unit is
  // passed on.
  if (text.empty() || !control.HasFocus()) return kEventNotHandledErr;
  const ControlPartCode part =
      HandleControlKey(&control, KeyCodeOf(event), text.front(), GetEventKeyModifiers(event));
  return part == kControlNoPart ? kEventNotHandledErr : kNoErr;
}

// A window without the standard handler does not count as dimmed, however inactive it is.
bool IsWindowDimmed(WindowRef window) {
  return (GetWindowAttributes(window) & kWindowStandardHandlerAttribute) &&
         IsWindowVisible(window) && !IsWindowActive(window) && !IsWindowHilited(window);
}

}  // namespace

Control::Control() {
  const auto install = [this](EventTypeSpec type, OSStatus (*handler)(Control&, EventRef)) {
    // The bare pointer to the control works because the target is its member and the control
    // cannot be copied or moved.
    InstallEventHandler(&target, {type}, [this, handler](EventHandlerCallRef, EventRef event) {
      return handler(*this, event);
    });
  };
  install(kDrawEvent, OnDraw);
  install(kClickEvent, OnClick);
  install(kKeyEvent, OnKey);
}

void Control::Erase() { EraseRect(bounds); }

ControlPartCode Control::Track(Point start, ControlPartCode part,
                               const ControlAction& track_action) {
  internal::ControlTracker tracker(*this, start);
  // With an action the wait ends 15 times a second, so that the action repeats while the mouse
  // rests. Without one, only the tracker's events matter.
  const EventTime timeout = track_action ? kButtonActionInterval : kEventDurationForever;
  do {
    // The body runs before the first wait, so even the shortest press is shown and calls the
    // action once. While the mouse is off the part, the action gets kControlNoPart.
    const ControlPartCode pressed = tracker.IsOver(part) ? part : kControlNoPart;
    tracker.ShowPressed(pressed);
    if (track_action) track_action(this, pressed);
  } while (tracker.Next(timeout));

  // Letting go outside the part counts as no click: Clicked is not called and the value stays.
  if (tracker.was_cancelled() || !tracker.IsOver(part)) return kControlNoPart;
  Clicked();
  return part;
}

bool Control::IsShowing() const { return visible && (!parent || parent->IsShowing()); }

bool Control::IsActive() const {
  // The highlight doubles as the enabled state: below kControlDisabledPart it names a pressed
  // part, from there on it disables. One inactive ancestor makes everything inside it inactive.
  return activated && hilite < kControlDisabledPart && (!parent || parent->IsActive());
}

// A control being tracked keeps its enabled look even if its action disables it meanwhile.
bool Control::LooksActive() const { return tracked_part != kControlNoPart || IsActive(); }

bool Control::IsInFrontWindow() const { return !IsWindowDimmed(window); }

bool Control::HasFocus() const { return GetKeyboardFocus(window) == this; }

bool Control::ShowsFocus() const { return HasFocus() && LooksActive() && IsInFrontWindow(); }

ControlPartCode Control::PressedPart() const {
  if (tracked_part != kControlNoPart) return tracked_part;
  return hilite < kControlDisabledPart ? hilite : kControlNoPart;
}

ThemeDrawState Control::DrawState() const {
  if (!LooksActive()) return ThemeDrawState::kInactive;
  return PressedPart() == kControlNoPart ? ThemeDrawState::kActive : ThemeDrawState::kPressed;
}

FontSpec Control::Font() const {
  // The control's own style wins over the window's font, and that over the theme's font for its
  // size.
  if (font_style) return *font_style;
  if (uses_window_font) return GetThemeFont(ThemeFont::kCurrentPort);
  return GetThemeFont(size == ControlSize::kSmall ? ThemeFont::kSmallSystem : ThemeFont::kSystem);
}

void Control::Redraw() {
  if (IsShowing() && IsWindowVisible(window)) Draw1Control(this);
}

namespace internal {

OwnedEvent NewControlEvent(Control& control, EventKind kind) {
  OwnedEvent event(CreateEvent(kEventClassControl, kind));
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeControlRef, &control);
  return event;
}

void SendControlHit(Control& control, ControlPartCode part, uint32_t modifiers) {
  // An action called during tracking may have disposed of the control. The caller must still hold
  // a shared_ptr to it, or the reference itself would be dangling here.
  if (control.IsDisposed()) return;
  const OwnedEvent event = NewControlEvent(control, kEventControlHit);
  SetEventParameter(event.get(), kEventParamControlPart, kParamTypeControlPartCode, part);
  SetEventParameter(event.get(), kEventParamKeyModifiers, kParamTypeUInt32, modifiers);
  SendEventToEventTarget(event.get(), &control.target);
}

}  // namespace internal
}  // namespace platform
