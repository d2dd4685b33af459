/*
 * Connects a window's events to the controls in it. The constructor installs handlers on the
 * window's event target: drawing and activation let the next handler run first and then draw the
 * controls, a click becomes a control event for the control under the mouse, and an unhandled tab
 * moves the keyboard focus. The rest gives other code a list of controls that is safe to walk and
 * a scope for drawing in a window.
 */
#include "platform/widgets/WindowControls.h"

namespace platform::internal {
namespace {

bool HasStandardHandler(WindowRef window) {
  return GetWindowAttributes(window) & kWindowStandardHandlerAttribute;
}

OSStatus OnDrawContent(WindowRef window, EventHandlerCallRef call, EventRef event) {
  const OSStatus status = CallNextEventHandler(call, event);
  DrawControls(window);
  return status;
}

OSStatus OnActivation(WindowRef window, EventHandlerCallRef call, EventRef event) {
  const OSStatus status = CallNextEventHandler(call, event);
  // Serves activation and deactivation alike, as the controls may look different after either.
  if (HasStandardHandler(window) && IsWindowVisible(window)) DrawControls(window);
  return status;
}

OSStatus OnContentClick(WindowRef window, EventHandlerCallRef /*call*/, EventRef event) {
  const Point global = GetEventMouseLocation(event);
  const ControlHit hit = FindControlUnderMouse(window, GlobalToWindow(window, global));
  // Clicks on dialog items are reported as not handled, which leaves them to other handlers.
  if (!hit.control || hit.control->is_dialog_item) return kEventNotHandledErr;
  const OwnedEvent click = NewControlEvent(*hit.control, kEventControlClick);
  SetEventParameter(click.get(), kEventParamMouseLocation, kParamTypePoint, global);
  SetEventParameter(click.get(), kEventParamKeyModifiers, kParamTypeUInt32,
                    uint32_t{GetEventKeyModifiers(event)});
  return SendEventToEventTarget(click.get(), &hit.control->target);
}

OSStatus OnKey(WindowRef window, EventHandlerCallRef call, EventRef event) {
  const OSStatus status = CallNextEventHandler(call, event);
  const bool is_tab = GetEventText(event) == u"\t";
  // The tab moves the focus only if no later handler took the key, so a control that uses tabs
  // itself keeps them.
  if (status != kEventNotHandledErr || !is_tab || !HasStandardHandler(window)) return status;
  if (GetEventKeyModifiers(event) & kShiftKey) {
    ReverseKeyboardFocus(window);
  } else {
    AdvanceKeyboardFocus(window);
  }
  // If no control has the focus after the move, the key still counts as not handled.
  return GetKeyboardFocus(window) ? kNoErr : kEventNotHandledErr;
}

void Collect(Control& control, std::vector<std::shared_ptr<Control>>& controls) {
  // The parent goes in before its children: a root holding A, which holds B, and then C gives
  // root, A, B, C. The shared pointers let a caller dispose of controls during its walk.
  controls.push_back(control.shared_from_this());
  for (Control* child : control.children) Collect(*child, controls);
}

}  // namespace

WindowControls::WindowControls(WindowRef window) {
  using Handler = OSStatus (*)(WindowRef, EventHandlerCallRef, EventRef);
  const auto install = [window](OSType event_class, EventKind kind, Handler handler) {
    // The inner function copies the window and the handler, since it runs long after the
    // constructor has returned.
    InstallEventHandler(GetWindowEventTarget(window), {{event_class, kind}},
                        [window, handler](EventHandlerCallRef call, EventRef event) {
                          return handler(window, call, event);
                        });
  };
  install(kEventClassWindow, kEventWindowDrawContent, OnDrawContent);
  install(kEventClassWindow, kEventWindowActivated, OnActivation);
  install(kEventClassWindow, kEventWindowDeactivated, OnActivation);
  install(kEventClassWindow, kEventWindowHandleContentClick, OnContentClick);
  install(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, OnKey);
}

WindowControls::~WindowControls() { DisposeControl(root); }

std::vector<std::shared_ptr<Control>> ControlsIn(Control& control) {
  std::vector<std::shared_ptr<Control>> controls;
  Collect(control, controls);
  return controls;
}

void UseWindowBackground(WindowRef window) {
  BackPat(kWhitePattern);
  RGBBackColor(GetWindowContentColor(window));
}

WindowDrawingScope::WindowDrawingScope(WindowRef window) : scope_(GetWindowPort(window)) {
  // scope_ is already built here, so the clip and the background go to the window's port.
  ClipRect(kWideOpenRect);
  UseWindowBackground(window);
}

}  // namespace platform::internal
