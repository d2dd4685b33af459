// Runs drags, ours and those of other programs, past the handlers of the windows under them.

#include "platform/draw/Ports.h"
#include "platform/windows/DragData.h"
#include "platform/windows/ForeignDrags.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Support.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

// The handlers of one window, or the single global pair that the null window stands for. An empty
// function means that there is none of that kind.
struct Handlers : WindowAttachment {
  DragTrackingHandler tracking;
  DragReceiveHandler receive;
};

// Null for a window that has never had any.
Handlers* HandlersOf(WindowRef window) {
  return window ? GetWindowAttachment<Handlers>(window) : &Global<Handlers, kKeptForEver>();
}

// A copy, since a handler may remove itself or close its window.
template <typename Handler>
Handler FindHandler(Handler Handlers::*kind, WindowRef window) {
  // A window that is gone gets no handler, not even a global one, so Tell and Drop do nothing for
  // it.
  if (!IsValidWindowPtr(window)) return {};
  const Handlers* own = HandlersOf(window);
  // Each kind falls back by itself: a window with only a tracking handler still uses the global
  // receive handler.
  return own && own->*kind ? own->*kind : HandlersOf(nullptr)->*kind;
}

// One drag on its way across our windows.
class Journey {
 public:
  explicit Journey(std::shared_ptr<Drag> drag) : drag_(std::move(drag)) {}

  Drag& drag() const { return *drag_; }
  // Tells only whether there is a receive handler. Whether it takes the drop shows when Drop calls
  // it.
  bool CanDrop() const { return FindHandler(&Handlers::receive, window_) != nullptr; }

  // `window` is null when the pointer is over none that takes part.
  void MoveTo(Point pointer, WindowRef window) {
    // Set before any handler runs, so that GetDragMouse gives them the new place.
    drag_->mouse = pointer;
    if (window != window_) {
      // Going from window A to B, A hears kLeaveWindow and kLeaveHandler, then B hears
      // kEnterHandler, kEnterWindow and kInWindow. Tell looks the handler up anew for each
      // message, so one that closes its window or removes itself gets no more of them.
      Leave();
      window_ = window;
      Tell(DragTrackingMessage::kEnterHandler);
      Tell(DragTrackingMessage::kEnterWindow);
    }
    Tell(DragTrackingMessage::kInWindow);
  }

  bool Drop() {
    const DragReceiveHandler receive = FindHandler(&Handlers::receive, window_);
    if (!receive) return false;
    const PortScope port(GetWindowPort(window_));
    return receive(window_, drag_.get()) == kNoErr;
  }

  void Leave() {
    Tell(DragTrackingMessage::kLeaveWindow);
    Tell(DragTrackingMessage::kLeaveHandler);
    // The highlight goes after the leave messages, so it also disappears when the handler did not
    // hide it. window_ is cleared last because both messages need it.
    drag_->highlight.reset();
    window_ = nullptr;
  }

 private:
  void Tell(DragTrackingMessage message) {
    const DragTrackingHandler track = FindHandler(&Handlers::tracking, window_);
    if (!track) return;
    const PortScope port(GetWindowPort(window_));
    track(message, window_, drag_.get());
  }

  // Shared, so the drag's memory outlasts a handler that disposes of it.
  std::shared_ptr<Drag> drag_;
  WindowRef window_ = nullptr;
};

// A drag that starts in one of our windows.
class OwnDrag {
 public:
  OwnDrag(const std::shared_ptr<Drag>& drag, Point start, const Region* outline)
      : journey_(drag), sender_(FindWindow(start).window), ghost_(drag->image, outline, start) {
    drag->attributes = 0;
    TransferData data = internal::ExportDrag(*drag);
    // Without text or files to offer there is no outgoing drag. outside_target_ then stays
    // kOwnWindow, and FindWindow alone decides what is under the pointer.
    if (data != TransferData()) outside_ = internal::BeginOutgoingDrag(std::move(data));
    // Enters the window under the starting point at once, and sets the mouse position that
    // FollowMouse compares with.
    MoveTo(start);
  }

  // Answers whether the drag ended in a drop that was accepted.
  bool Run() {
    const bool accepted = FollowMouse() && Drop();
    journey_.Leave();
    outside_.reset();
    if (!accepted) ghost_.SlideBack();
    return accepted;
  }

 private:
  // False when the drag is cancelled.
  bool FollowMouse() {
    // Ends the loop once a handler disposes of the drag. The journey still holds the object, so no
    // new drag can take its address and be mistaken for it here.
    while (internal::FindDrag(&journey_.drag())) {
      const MouseTrackingStep step = TrackMouseLocation();
      if (step.result == kMouseTrackingUserCancelled || IsDisplayLost()) return false;
      const bool released = step.result == kMouseTrackingMouseUp;
      // While the button is down every step counts, so a handler keeps getting kInWindow even when
      // the pointer rests. At the release a move is made only if the pointer has changed place, so
      // that the drop happens where the button went up.
      if (!released || step.global != journey_.drag().mouse) MoveTo(step.global);
      if (released) return true;
    }
    return false;
  }

  void MoveTo(Point pointer) {
    ghost_.MoveTo(pointer);
    if (outside_) outside_target_ = outside_->MoveTo(pointer);
    const WindowRef window =
        outside_target_ == OutgoingDrag::Target::kOwnWindow ? FindWindow(pointer).window : nullptr;

    DragAttributes& attributes = journey_.drag().attributes;
    // Only the has-left bit survives from one step to the next; the others are worked out anew.
    // Starting in the sender window gives 6, another of our windows 3, and the sender window again
    // 7.
    attributes &= kDragHasLeftSenderWindow;
    if (window) attributes |= kDragInsideSenderApplication;
    // The test for null matters when the drag started over no window: sender_ is null then too,
    // and would match.
    attributes |= window && window == sender_ ? kDragInsideSenderWindow : kDragHasLeftSenderWindow;

    // A window blocked by a modal state counts in the attributes, but gets neither messages nor
    // the drop.
    journey_.MoveTo(pointer, window && !IsWindowBlockedByModalState(window) ? window : nullptr);
    UpdateWindowsNow();
  }

  bool Drop() {
    if (outside_target_ == OutgoingDrag::Target::kAccepts) return outside_->Drop();
    // The receiver may put up a dialog, over which the ghost must not hang.
    outside_.reset();
    ghost_.Hide();
    return journey_.Drop();
  }

  Journey journey_;
  WindowRef sender_;
  internal::DragGhost ghost_;
  std::unique_ptr<OutgoingDrag> outside_;
  OutgoingDrag::Target outside_target_ = OutgoingDrag::Target::kOwnWindow;
};

// A drag that another program has brought.
class IncomingDrag {
 public:
  // NewDrag enters the drag in the table of live drags, which handlers need for every call on it;
  // the destructor takes it out again.
  IncomingDrag() : journey_(internal::FindDrag(NewDrag())) {
    journey_.drag().attributes = kDragHasLeftSenderWindow;
  }
  ~IncomingDrag() { DisposeDrag(&journey_.drag()); }

  bool MoveTo(const internal::ForeignDrag& step) {
    // Imports only when the offer changes, as importing rebuilds all items and would discard what
    // handlers have stored in them, such as bounds.
    if (step.data != data_) {
      data_ = step.data;
      internal::ImportDrag(journey_.drag(), data_);
    }
    journey_.MoveTo(step.where, step.window);
    return journey_.CanDrop();
  }

  bool End(const internal::ForeignDrag& step) {
    // The last step may bring a new place, window or data, so it is handled as a move before the
    // receive handler runs. Any other ending only leaves the window.
    const bool accepted =
        step.phase == internal::ForeignDrag::Phase::kDropped && MoveTo(step) && journey_.Drop();
    journey_.Leave();
    return accepted;
  }

 private:
  Journey journey_;
  TransferData data_;
};

bool HandleForeignDrag(const internal::ForeignDrag& step) {
  auto& current = Global<std::shared_ptr<IncomingDrag>, kKeptForEver>();
  if (!current) current = std::make_shared<IncomingDrag>();
  // A handler may run an event loop, in which this drag ends or the next one begins.
  const std::shared_ptr<IncomingDrag> drag = current;
  if (step.phase == internal::ForeignDrag::Phase::kMoved) return drag->MoveTo(step);
  // Emptied before End calls handlers, so a drag that begins meanwhile gets its own IncomingDrag.
  // The local pointer keeps this one alive until End returns.
  current.reset();
  return drag->End(step);
}

template <typename Handler>
OSErr Install(Handler Handlers::*kind, Handler handler, WindowRef window) {
  Handlers* handlers = HandlersOf(window);
  if (!handlers) handlers = AttachToWindow<Handlers>(window);
  if (!handlers || !handler) return kParamErr;
  if (handlers->*kind) return kDuplicateHandlerErr;
  handlers->*kind = std::move(handler);
  // Foreign drags are asked for only once there is a handler. Later calls set the same function
  // again.
  internal::SetForeignDragHandler(HandleForeignDrag);
  return kNoErr;
}

template <typename Handler>
OSErr Remove(Handler Handlers::*kind, WindowRef window) {
  Handlers* handlers = HandlersOf(window);
  if (!handlers || !(handlers->*kind)) return kHandlerNotFoundErr;
  // The attachment stays, and its empty function lets FindHandler fall back to the global handler.
  handlers->*kind = nullptr;
  return kNoErr;
}

}  // namespace

OSErr InstallTrackingHandler(DragTrackingHandler handler, WindowRef window) {
  return Install(&Handlers::tracking, std::move(handler), window);
}

OSErr InstallReceiveHandler(DragReceiveHandler handler, WindowRef window) {
  return Install(&Handlers::receive, std::move(handler), window);
}

OSErr RemoveTrackingHandler(WindowRef window) { return Remove(&Handlers::tracking, window); }

OSErr RemoveReceiveHandler(WindowRef window) { return Remove(&Handlers::receive, window); }

OSErr TrackDrag(DragRef drag, const EventRecord& mouse_down, RgnHandle outline) {
  const std::shared_ptr<Drag> found = internal::FindDrag(drag);
  if (!found) return kBadDragRefErr;
  // Returns only when the drag is over. A drag that a handler disposed of on the way also ends as
  // kUserCanceledErr.
  return OwnDrag(found, mouse_down.where, outline).Run() ? kNoErr : kUserCanceledErr;
}

}  // namespace platform
