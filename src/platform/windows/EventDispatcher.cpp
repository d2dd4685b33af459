// Where an event from the queue goes.
#include "platform/ScopedValue.h"
#include "platform/windows/EventData.h"
#include "platform/windows/HelpTags.h"
#include "platform/windows/Hover.h"
#include "platform/windows/Support.h"
#include "platform/windows/TextInput.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

struct Dispatch {
  // The event of the innermost DispatchEvent call, which GetCurrentEvent hands out.
  EventRef current_event = nullptr;
};

// A spot outside a window's content, or in a window blocked by a modal one, counts as no window.
// The help tag and the tracking regions are still told, with null, so they hear that the mouse is
// elsewhere.
void Hover(EventRef event, const WindowHit& hit) {
  const bool is_open = hit.part == kInContent && !IsWindowBlockedByModalState(hit.window);
  const WindowRef window = is_open ? hit.window : nullptr;
  const Point where = GetEventMouseLocation(event);
  UpdateHelpTag(window, where);
  if (const MouseTrackingRef region = UpdateTrackingRegions(window, where)) {
    // The region travels in the event itself, so it has to be set before the event is sent to its
    // target.
    SetEventParameter(event, kEventParamMouseTrackingRef, kParamTypeMouseTrackingRef, region);
  }
}

OSStatus DispatchMouseEvent(EventRef event) {
  const EventKind kind = GetEventKind(event);
  const Point where = GetEventMouseLocation(event);
  if (kind == kEventMouseDown || kind == kEventMouseWheelMoved) {
    HMHideTag();
    // Comes before FindWindow, so that the display's own finding is already known when the hit is
    // worked out.
    NoteWindowUnderMouse(event->display_window, where);
  }
  const WindowHit hit = event->left_our_windows ? WindowHit{} : FindWindow(where);
  if (kind == kEventMouseMoved) Hover(event, hit);

  // Answers kNoErr, so WaitNextEvent takes the event as handled and makes no record of it. A move
  // has been through Hover by now, and only a press beeps.
  if (IsWindowBlockedByModalState(hit.window)) {
    if (kind == kEventMouseDown) SysBeep();
    return kNoErr;
  }
  if (kind == kEventMouseDown) NoteClickInWindow(hit.window);
  const EventTargetRef target = GetWindowEventTarget(hit.window);
  if (!target) return SendEventToEventTarget(event, GetApplicationEventTarget());
  SetEventParameter(event, kEventParamWindowRef, kParamTypeWindowRef, hit.window);
  return SendEventToEventTarget(event, target);
}

OSStatus DispatchKeyboardEvent(EventRef event) {
  if (IsKeyPress(*event)) HMHideTag();
  if (GetEventKind(event) == kEventRawKeyModifiersChanged) RefreshHelpTag();
  const OSStatus status = SendEventToEventTarget(event, GetUserFocusEventTarget());
  // Handlers get the raw key first. Only a press or repeat that they all decline is turned into
  // text, and then the status of the text counts.
  return status == kEventNotHandledErr && IsKeyPress(*event) ? DispatchKeyText(event) : status;
}

OSStatus DispatchWindowEvent(EventRef event) {
  // An event whose window has gone since it was queued must not become a classic record either.
  const EventTargetRef target = GetWindowEventTarget(GetEventWindow(event));
  return target ? SendEventToEventTarget(event, target) : kNoErr;
}

}  // namespace

OSStatus DispatchEvent(EventRef event) {
  const ScopedValue<EventRef> current(Global<Dispatch, kKeptForEver>().current_event, event);
  // Has to be tested ahead of the switch, which would send this event to the user focus like the
  // rest of its class.
  if (event->Is(kEventClassTextInput, kEventTextInputUpdateActiveInputArea)) {
    return DispatchComposedText(event);
  }
  switch (GetEventClass(event)) {
    case kEventClassMouse:
      return DispatchMouseEvent(event);
    case kEventClassKeyboard:
      return DispatchKeyboardEvent(event);
    case kEventClassWindow:
      return DispatchWindowEvent(event);
    case kEventClassTextInput:
    case kEventClassCommand:
    case kEventClassService:
      return SendEventToEventTarget(event, GetUserFocusEventTarget());
    default:
      return SendEventToEventTarget(event, GetApplicationEventTarget());
  }
}

}  // namespace internal

EventRef GetCurrentEvent() { return Global<internal::Dispatch, kKeptForEver>().current_event; }

}  // namespace platform
