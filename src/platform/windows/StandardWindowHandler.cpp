// What a window does with the events that none of its own handlers took.
#include "platform/windows/WindowData.h"

namespace platform::internal {
namespace {

// Activates the window if a click should, and answers whether the click goes on to do more.
bool ActivateForClick(Window& window, const Event& click, WindowPartCode part) {
  // Happens at each click, even when the window is already active.
  if (TraitsOf(window).activation == Activation::kIndependent) BringToFront(&window);
  if (window.active || TraitsOf(window).activation == Activation::kNever) return true;

  // The window's handlers can answer by setting the click activation parameter on this event; if
  // none does, the usual answer below holds.
  const OwnedEvent question = NewWindowEvent(window, kEventWindowGetClickActivation, click);
  SendToWindow(window, question.get());
  ClickActivation usual = kActivateAndHandleClick;
  // The first click in the content of an inactive exclusive window only activates it. Dragging
  // with Command held moves a window without activating it.
  if (part == kInContent && TraitsOf(window).activation == Activation::kExclusive) {
    usual = kActivateAndIgnoreClick;
  } else if (part == kInDrag && (GetCurrentEventKeyModifiers() & kCmdKey)) {
    usual = kDoNotActivateAndHandleClick;
  }
  const ClickActivation answer =
      GetEventParameter<ClickActivation>(question.get(), kEventParamClickActivation,
                                         kParamTypeClickActivation)
          .value_or(usual);
  if (answer == kActivateAndIgnoreClick || answer == kActivateAndHandleClick) SelectWindow(&window);
  return answer == kDoNotActivateAndHandleClick || answer == kActivateAndHandleClick;
}

OSStatus HandleMouseDown(Window& window, EventRef click) {
  // Only clicks depend on this attribute; HandleEvent serves close, zoom and constrain without it.
  if (!(window.attributes & kWindowStandardHandlerAttribute)) return kEventNotHandledErr;
  const Point where = GetEventMouseLocation(click);
  const WindowPartCode part = HitTestWindow(window, where);
  // Activation runs handlers, which may dispose of the window, so it must be checked again before
  // use. Either way the click counts as handled.
  if (!ActivateForClick(window, *click, part) || window.disposed) return kNoErr;
  switch (part) {
    case kInContent:
      // The result is passed on, so a content click that no handler wants stays unhandled.
      return SendToWindow(window,
                          NewWindowEvent(window, kEventWindowHandleContentClick, *click).get());
    case kInDrag:
      // The window's own handlers may take over the drag; the plain one runs only if they decline.
      if (SendToWindow(window, NewWindowEvent(window, kEventWindowClickDragRgn, *click).get()) ==
          kEventNotHandledErr) {
        DragWindow(&window, where);
      }
      return kNoErr;
    case kInGrow:
      ResizeWindow(&window, where);
      return kNoErr;
    case kInGoAway:
      // Sent as an event, not done here, so that the window's handlers can act first. If none
      // takes it, it comes back to HandleEvent, which hides the window.
      if (TrackGoAway(&window, where)) SendWindowEvent(window, kEventWindowClose);
      return kNoErr;
    case kInZoomIn:
    case kInZoomOut:
      if (TrackBox(&window, where, part)) SendWindowEvent(window, kEventWindowZoom);
      return kNoErr;
    case kInCollapseBox:
      if (TrackBox(&window, where, part)) CollapseWindow(&window, !window.collapsed);
      return kNoErr;
    default:
      return kEventNotHandledErr;
  }
}

// Windows that opted out or that never activate stay where they are. The available bounds are
// optional in the event and are handed on even when absent.
void Constrain(Window& window, EventRef event) {
  if (window.attributes & kWindowNoConstrainAttribute) return;
  if (TraitsOf(window).activation == Activation::kNever) return;
  ConstrainWindowToScreen(
      &window, kWindowStructureRgn,
      kWindowConstrainMoveRegardlessOfFit | kWindowConstrainAllowPartial,
      GetEventParameter<Rect>(event, kEventParamAvailableBounds, kParamTypeRect));
}

OSStatus HandleEvent(Window& window, EventRef event) {
  if (GetEventClass(event) == kEventClassMouse) return HandleMouseDown(window, event);
  switch (GetEventKind(event)) {
    case kEventWindowClose:
      HideWindow(&window);
      break;
    case kEventWindowZoom:
      // Zooming toggles: the window's present state picks the direction, not the part that was
      // clicked.
      ZoomWindow(&window, IsWindowInStandardState(&window) ? kInZoomIn : kInZoomOut);
      break;
    default:
      // Among the events installed below, only kEventWindowConstrain gets here.
      Constrain(window, event);
  }
  return kNoErr;
}

}  // namespace

void InstallStandardWindowHandler(Window& window) {
  InstallEventHandler(window.target.get(),
                      {{kEventClassMouse, kEventMouseDown},
                       {kEventClassWindow, kEventWindowClose},
                       {kEventClassWindow, kEventWindowZoom},
                       {kEventClassWindow, kEventWindowConstrain}},
                      [&window](EventHandlerCallRef, EventRef event) {
                        // The shared pointer lasts until HandleEvent returns, so the window's
                        // memory outlives a handler that disposes of it midway.
                        return HandleEvent(*window.shared_from_this(), event);
                      });
}

}  // namespace platform::internal
