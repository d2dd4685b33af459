// How a window takes the toolbox's events, clicks and keys.
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "app/windows/SCLWindowLists.h"
#include "app/windows/SCLWindowServices.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLTrackingRegion.h"
#include "graphics/views/SCLView.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/FrontProcess.h"

using namespace platform;

namespace {

constexpr int kGrowCornerSide = 16;

// The toolbox sends only the kinds it was asked for, so a new case in HandleWindowEvent needs its
// kind here as well. Some kinds, such as kEventWindowShown, have no case there and are answered
// with false.
constexpr EventKind kWindowEventKinds[] = {
    kEventWindowDrawContent,     kEventWindowClickDragRgn, kEventWindowBoundsChanged,
    kEventWindowClosed,          kEventWindowShown,        kEventWindowCollapsed,
    kEventWindowExpanded,        kEventWindowZoomed,       kEventWindowResizeStarted,
    kEventWindowResizeCompleted, kEventWindowDragStarted,  kEventWindowDragCompleted,
    kEventWindowClose,           kEventWindowZoom,         kEventWindowGetMinimumSize,
    kEventWindowGetMaximumSize,  kEventWindowConstrain,    kEventWindowGetClickActivation,
    kEventWindowActivated,       kEventWindowDeactivated,  kEventWindowFocusAcquired,
    kEventWindowFocusRelinquish,
};
constexpr EventKind kMouseEventKinds[] = {kEventMouseDown, kEventMouseEntered, kEventMouseExited,
                                          kEventMouseWheelMoved};

std::vector<EventTypeSpec> ListEventTypes() {
  std::vector<EventTypeSpec> types;
  for (const EventKind kind : kWindowEventKinds) types.push_back({kEventClassWindow, kind});
  for (const EventKind kind : kMouseEventKinds) types.push_back({kEventClassMouse, kind});
  return types;
}

}  // namespace

void SCLWindow::AttachWindowRef(WindowRef ref) {
  // The old handler goes first, so that two never serve the same window. A null ref therefore just
  // detaches, and the exchange keeps the handler from being removed twice.
  RemoveEventHandler(std::exchange(event_handler_, nullptr));
  if (!ref) return;
  event_handler_ = InstallEventHandler(GetWindowEventTarget(ref), ListEventTypes(),
                                       SCLApplication::GetEventHandlerUPP(this));

  // The toolbox keeps these callbacks and may call them after this object is gone. The weak
  // reference then yields null, where a captured this would dangle.
  const SCLWeakRef<SCLWindow> self(this);
  HMInstallWindowContentCallback(
      ref, {[self](WindowRef, Point global) { return HelpContentCallback(self.get(), global); },
            ForgetHelpContent});
  InstallTrackingHandler([self](DragTrackingMessage message, WindowRef,
                                DragRef drag) { ::DragTrackingHandler(message, self.get(), drag); },
                         ref);
  InstallReceiveHandler([](WindowRef, DragRef drag) { return ::DragReceiveHandler(drag); }, ref);
}

// True tells the caller that the window has dealt with the event. Several cases do their work and
// still answer false, so that the usual handling follows.
bool SCLWindow::HandleWindowEvent(SCLCarbonEvent& event) {
  switch (event.GetEventKind()) {
    case kEventWindowDrawContent:
      Draw();
      return true;
    case kEventWindowActivated:
      FollowDesktopActivation();
      return false;
    case kEventWindowGetClickActivation:
      return HandleClickActivation(event);
    case kEventWindowBoundsChanged:
      return HandleBoundsChanged(event);
    case kEventWindowResizeStarted:
    case kEventWindowDragStarted:
      SendControlMessageNoFlag(this, this, kCommandEnterSizeMove);
      return false;
    case kEventWindowResizeCompleted:
      FinishSizeMove(kCommandChildResized);
      return false;
    case kEventWindowDragCompleted:
      FinishSizeMove(kCommandChildDragged);
      return false;
    case kEventWindowClickDragRgn:
      DragWindow(GetEventMouseLocation(event.GetEventRef()));
      return true;
    case kEventWindowCollapsed:
      return HandleCollapsed();
    case kEventWindowExpanded:
      // Expanding a document window also activates it; a floating window is left to the default
      // handling.
      if (IsFloating()) return false;
      Select();
      return true;
    case kEventWindowClose:
      // The window is hidden, not disposed of. Answering true matters, since the toolbox's default
      // handling of this event would dispose of it.
      SendControlMessageNoFlag(this, this, kCommandHideWindow);
      return true;
    case kEventWindowZoom:
      // A window in its standard state goes back to the user's size; any other grows to the
      // standard one.
      Zoom(IsWindowInStandardState(window_) ? kInZoomIn : kInZoomOut);
      return true;
    case kEventWindowZoomed:
      SendControlMessageNoFlag(this, GetParentWindow(), kCommandChildZoomed);
      return true;
    case kEventWindowGetMinimumSize:
      event.SetPointParameter(kEventParamDimensions, SCLSizeToQDPoint(limits_.minimum));
      return true;
    case kEventWindowGetMaximumSize:
      event.SetPointParameter(kEventParamDimensions, SCLSizeToQDPoint(limits_.maximum));
      return true;
    case kEventWindowConstrain:
      return HandleConstrain(event);
    case kEventWindowFocusAcquired:
      return YieldFocusToFloatingWindow();
    default:
      return false;
  }
}

// A click in the desktop's own frame reaches us only as an activation. The active window gets the
// focus back from a dialog of the toolbox, such as an alert: whatever was drawn while that dialog
// was in front shows the inactive look, so it is drawn again.
void SCLWindow::FollowDesktopActivation() {
  if (!visible_ || IsFloating()) return;
  if (GetActiveWindow() == this) {
    if (root_view_) InvalWindowRect(window_, root_view_->GetFrame().ToQDRect());
    return;
  }
  const SCLApplication* application = SCLApplication::Get();
  const SCLWindow* modal = application ? application->GetModalWindow() : nullptr;
  // During a modal run only the modal window may become active this way, so an activation of
  // another window is ignored.
  if (!modal || modal == this) Select();
}

// While a floating window is active it keeps the keys, even if the toolbox gives the focus to a
// document window. The test for this window itself stops the floating window from passing the
// focus to itself again and again.
bool SCLWindow::YieldFocusToFloatingWindow() {
  const SCLWindow* floating = GetActiveFloatingWindow();
  if (!floating || floating == this) return false;
  SetUserFocusWindow(floating->GetWindowRef());
  return true;
}

// HandleMouseDown decides about the activation, unless the click is on one of the toolbox's
// controls.
bool SCLWindow::HandleClickActivation(SCLCarbonEvent& event) {
  if (IsWindowActive(window_)) return false;
  const ControlRef control =
      event.GetWordParameter<ControlRef>(kEventParamControlRef, kParamTypeControlRef)
          .value_or(nullptr);
  // The root control lies under the whole content, so a hit on it does not count as a hit on a
  // control.
  const bool is_on_control = control && control != GetRootControl(window_);
  SetEventParameter(event.GetEventRef(), kEventParamClickActivation, kParamTypeClickActivation,
                    is_on_control ? kActivateAndIgnoreClick : kDoNotActivateAndHandleClick);
  // The answer above keeps the toolbox from activating anything, so an application in the
  // background has to be brought forward here.
  if (!is_on_control && !IsApplicationActive()) SetFrontProcess(kCurrentProcess);
  return true;
}

bool SCLWindow::HandleCollapsed() {
  if (IsFloating() || GetActiveWindow() != this) return false;
  // Deactivation picks the successor first; then the collapsed window moves behind the others of
  // its layer. The test of visible_ keeps a hidden window out of the shown list.
  Activate(false);
  if (visible_) SCLWindowLists::Get().PutAtBack(this, GetEffectiveLayer());
  return true;
}

void SCLWindow::FinishSizeMove(OSType command_for_parent) {
  const SCLWeakRef<SCLWindow> alive(this);
  SendControlMessageNoFlag(this, this, kCommandExitSizeMove);
  // Whoever answers the exit command may destroy the window, and then the parent is not told.
  if (alive) SendControlMessageNoFlag(this, GetParentWindow(), command_for_parent);
}

bool SCLWindow::HandleMouseEvent(SCLCarbonEvent& event) {
  switch (event.GetEventKind()) {
    case kEventMouseEntered:
    case kEventMouseExited:
      if (const SCLTrackingRegion* region = SCLTrackingRegion::FromEvent(event)) {
        region->GetView().HandleMessage(event);
      }
      // False even when a view was told, so the event also goes on to others.
      return false;
    case kEventMouseMoved:
      return root_view_->HandleMessageAtPoint(
          event, GlobalToWindow(window_, GetEventMouseLocation(event.GetEventRef())));
    case kEventMouseWheelMoved:
      // A window that is not hilited swallows the wheel: it answers true without scrolling.
      return !hilited_ || HandleWheel(event);
    default:
      return false;
  }
}

// The corner is a square at the bottom right of the content. With a content of 300 by 200 starting
// at 0, a point is inside when h is above 284 and v is above 184.
bool SCLWindow::IsInGrowCorner(Point global) const {
  const Point point = GlobalToWindow(window_, global);
  const Rect content = GetWindowPortBounds(window_);
  return point.h > content.right - kGrowCornerSide && point.v > content.bottom - kGrowCornerSide;
}

// Activation comes first, and only then the action for the part that was hit. A floating window
// goes on to the action if it survives; another window may stop after being activated.
void SCLWindow::HandleMouseDown(const EventRecord& event, WindowPartCode part) {
  const SCLWeakRef<SCLWindow> alive(this);
  if (IsFloating()) {
    // The corner has to be found before the activation step, which looks at the part.
    if (HasKind(kWindowKindResizable) && IsInGrowCorner(event.where)) part = kInGrow;
    ActivateFloatingForClick(event, part);
  } else if (!ActivateNonFloatingForClick(event, part)) {
    return;
  }
  if (!alive) return;
  // A Control-click, with neither Command nor Option held, drags a dependent window from any
  // point, or resizes it from the corner. It replaces the part found before, so even a click in
  // the close box then drags.
  if (IsDependent() && (event.modifiers & (kControlKey | kCmdKey | kOptionKey)) == kControlKey) {
    part = IsInGrowCorner(event.where) ? kInGrow : kInDrag;
  }

  if (part == kInContent) {
    HandleContentClick(event);
  } else if (part == kInDrag) {
    DragWindow(event.where);
  } else if (part == kInGrow) {
    const Point minimum = SCLSizeToQDPoint(limits_.minimum);
    const Point maximum = SCLSizeToQDPoint(limits_.maximum);
    // The rectangle holds size limits, not a place: left and top are the smallest width and
    // height, right and bottom the largest. Limits of 100 by 80 and 800 by 600 give 100, 80, 800,
    // 600.
    ResizeWindow(window_, event.where, MakeRect(minimum.h, minimum.v, maximum.h, maximum.v));
  } else if (part == kInGoAway) {
    // Tracking lasts until the button is released and is true only if that happens inside the box.
    // The window may have gone in the meantime, hence the second test.
    if (TrackGoAway(window_, event.where) && alive) {
      SendControlMessageNoFlag(this, this, kCommandHideWindow);
    }
  } else if (part == kInZoomIn || part == kInZoomOut) {
    if (TrackBox(window_, event.where, part) && alive) Zoom(part);
  }
}

// A floating window becomes active only for a view that wants the keys.
void SCLWindow::ActivateFloatingForClick(const EventRecord& event, WindowPartCode part) {
  // Dragging with Command held moves the window without changing the order or the activation.
  if (part == kInDrag && (event.modifiers & kCmdKey)) return;
  if (GetActiveFloatingWindow() == this) return BringToFront();
  SCLView* view = root_view_->HitTestView(GlobalToWindow(window_, event.where));
  if (view && view->CanTakeKeyFocus()) {
    Select();
  } else {
    BringToFront();
  }
}

// Answers whether the click goes on to do more than activate the window.
bool SCLWindow::ActivateNonFloatingForClick(const EventRecord& event, WindowPartCode part) {
  if (GetActiveWindow() != this) {
    const bool is_in_box = part == kInGoAway || part == kInZoomIn || part == kInZoomOut;
    // The close and zoom boxes work on an inactive window without activating it, and so does a
    // Command-drag.
    if (!is_in_box && !(part == kInDrag && (event.modifiers & kCmdKey))) Select();
    // A plain drag selects the window and goes on to move it, while a first click in the content
    // or the grow box only selects it.
    if (!is_in_box && part != kInDrag) return false;
  }
  if (GetActiveFloatingWindow()) {
    DropActiveFloatingWindow();
    root_view_->ActivateChanged(true);
    // Ends the hold on the focus that YieldFocusToFloatingWindow set up for the floating window.
    SetUserFocusWindow(nullptr);
  }
  return true;
}

// The click is offered to the views, the window, its handler and last the application, until one
// takes it. Each of them may destroy the window, and that ends the chain too.
void SCLWindow::HandleContentClick(const EventRecord& event) {
  const SCLWeakRef<SCLWindow> alive(this);
  SCLEventMessage message(this, event);
  if (root_view_->HandleMouseDownEvent(message) || !alive) return;
  if (HandleMessage(message) || !alive) return;
  if (handler_ && (handler_->HandleMessage(message) || !alive)) return;
  if (SCLApplication* application = SCLApplication::Get()) application->HandleMessage(message);
}

bool SCLWindow::DispatchMessage(SCLMessage& message) {
  const SCLWeakRef<SCLWindow> alive(this);
  if (key_focus_) {
    SCLView* view = SCLCast<SCLView>(key_focus_.get());
    // A view passes the message up its hierarchy; a focus that is not a view gets it alone.
    if (view ? view->HandleMessageInHierarchy(message) : key_focus_->HandleMessage(message)) {
      return true;
    }
  }
  // A message can be marked as handled although the call returned false. It goes no further then,
  // and the answer stays false.
  if (message.IsHandled() || !alive) return false;
  if (HandleMessage(message)) return true;
  return alive && !message.IsHandled() && handler_ && handler_->HandleMessage(message);
}

bool SCLWindow::HandleUpdate(SCLEventMessage&) {
  // Between the two calls drawing is limited to the area that needs it, and that area is marked as
  // done. Without them the toolbox would keep sending updates.
  BeginUpdate(window_);
  Draw();
  EndUpdate(window_);
  return true;
}

void SCLWindow::SetKeyFocus(SCLMessageHandler* view) {
  if (view == key_focus_.get()) return;
  const SCLWeakRef<SCLWindow> alive(this);
  // KeyFocusLost may destroy the next holder as well as this window, so both are held weakly and
  // tested afterwards. A null view just clears the focus.
  const SCLWeakRef<SCLMessageHandler> next(view);
  if (key_focus_) key_focus_->KeyFocusLost();
  if (!alive) return;
  // Set before KeyFocusGained, so that the new holder already finds itself in place when it is
  // told.
  key_focus_ = next;
  if (!next) return;
  // Takes the keyboard from any toolbox control, which would otherwise compete with the new
  // holder.
  ClearKeyboardFocus(window_);
  next->KeyFocusGained();
}

bool SCLWindow::MoveKeyFocus(SCLMessageHandler*, bool forward) {
  // This only finds a starting point: the first view in the focus order going forward, the last
  // going backward. If something already has the focus, it declines.
  if (key_focus_ || !root_view_) return false;
  SCLListOf<SCLView> order;
  root_view_->CollectFocusOrder(order);
  SCLView* first = forward ? order.GetFirst() : order.GetLast();
  if (!first) return false;
  SetKeyFocus(first);
  return true;
}

bool SCLWindow::HandleKey(SCLEventMessage& event) {
  const SCLWeakRef<SCLWindow> alive(this);
  // The event is lent to ApplyKeyOptions through key_event_ for the length of the command. Keys
  // can nest, for example when the command runs a modal loop, so the outer event is put back
  // afterwards; at the outermost level that is null, and no pointer to a finished event remains.
  SCLEventMessage* const outer_event = std::exchange(key_event_, &event);
  const bool handled = SendControlMessageNoFlag(this, key_target_.get(), key_command_);
  if (alive) key_event_ = outer_event;
  return handled;
}
