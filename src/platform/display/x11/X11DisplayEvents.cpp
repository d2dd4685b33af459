// Waiting for the server's events, and handing them out.
#include "platform/display/x11/DragSource.h"
#include "platform/display/x11/X11Display.h"
#include "platform/display/x11/X11Window.h"

namespace platform::display::x11 {
namespace {

bool IsInput(const RawEvent& event) {
  // Rests on the protocol's numbering: key press is 2 and leave is 8, with releases, buttons,
  // motion and enter between them. Focus changes begin at 9.
  return TypeOf(event) >= XCB_KEY_PRESS && TypeOf(event) <= XCB_LEAVE_NOTIFY;
}

xcb_window_t WindowOf(const RawEvent& event) {
  // Keys, buttons, moves and crossings all begin alike.
  if (IsInput(event)) return As<xcb_key_press_event_t>(event).event;
  switch (TypeOf(event)) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      return As<xcb_focus_in_event_t>(event).event;
    case XCB_MAP_NOTIFY:
      return As<xcb_map_notify_event_t>(event).window;
    case XCB_UNMAP_NOTIFY:
      return As<xcb_unmap_notify_event_t>(event).window;
    case XCB_CONFIGURE_NOTIFY:
      return As<xcb_configure_notify_event_t>(event).window;
    case XCB_PROPERTY_NOTIFY:
      return As<xcb_property_notify_event_t>(event).window;
    default:
      // Stands for no window, so Handle drops such an event unless an earlier step has claimed it.
      return XCB_NONE;
  }
}

}  // namespace

std::optional<DisplayEvent> X11Display::Poll() {
  // New events are handled only when the queue has run dry. One event can leave several reports or
  // none, and they go out in the order in which they were made.
  if (reports_.empty()) HandleArrivedEvents();
  if (reports_.empty()) return std::nullopt;
  DisplayEvent event = std::move(reports_.front());
  reports_.pop_front();
  return event;
}

void X11Display::Wait(const WaitRequest& request) {
  std::vector<int> descriptors(request.descriptors.begin(), request.descriptors.end());
  double deadline = request.deadline;
  if (!IsLost()) {
    // Events that xcb has already read would not make the descriptor ready, so they are handled
    // before the sleep.
    HandleArrivedEvents();
    // A report is ready for Poll, or the connection broke just now, so the caller must not sleep.
    // Later calls with a lost connection wait on the caller's own descriptors alone.
    if (!reports_.empty() || IsLost()) return;
    descriptors.push_back(xcb_get_file_descriptor(connection_->get()));
    deadline = std::min(deadline, GetSettleTime());
  }
  // The deadline is a moment and the wait a length: with a deadline of 10, a settling time of 8.5
  // and the clock at 8, it is 0.5.
  WaitForDescriptors(descriptors, deadline - Now());
}

// Sending can bring more events in, which would not wake a wait.
void X11Display::HandleArrivedEvents() {
  do {
    while (const Allocated<RawEvent> event = connection_->TakeEvent()) Handle(*event);
    // Settling comes after all arrived events, so that a burst of notices is judged by its end,
    // and before the flush, so that what it sends leaves with it.
    Settle();
    Flush();
  } while (connection_->HasEvent());
}

double X11Display::GetSettleTime() const {
  double time = std::min(focus_.GetSettleTime(), pointer_.GetSettleTime());
  for (const X11Window* window : windows_) time = std::min(time, window->GetSettleTime());
  return time;
}

void X11Display::Settle() {
  const double now = Now();
  for (X11Window* window : windows_) {
    // SettleBounds clears the marks that made the window due, so its next time is kNever and Wait
    // does not wake for it again.
    if (window->GetSettleTime() <= now) window->SettleBounds();
  }
  if (focus_.GetSettleTime() <= now) focus_.Settle();
  if (pointer_.GetSettleTime() <= now) pointer_.Settle();
}

// The order is one of priority, since a step that claims the event ends its handling. Selections
// see property notices before the layout and the windows do, and only what nobody claimed is
// matched to a window.
void X11Display::Handle(RawEvent& event) {
  // Comes ahead of the filter, so that keys which the input method then takes are tracked too.
  if (IsKey(event)) keyboard_.TrackKey(As<xcb_key_press_event_t>(event));
  if (input_method_.Filter(event)) return;
  if (keyboard_.HandleExtensionEvent(event, focus_.focused() || pointer_.IsCaptured())) return;
  if (selections_.IsRequest(event)) return selections_.Serve(event);
  if (layout_.IsAffectedBy(event)) return RefreshLayout();
  if (TypeOf(event) == XCB_CLIENT_MESSAGE) {
    return HandleMessage(As<xcb_client_message_event_t>(event));
  }
  X11Window* window = FindWindow(WindowOf(event));
  if (IsInput(event)) {
    HandleInput(event, window);
  } else if (window) {
    HandleWindowEvent(event, *window);
  }
}

// What was typed into a window that has closed since is still input, for whichever comes next.
void X11Display::HandleInput(const RawEvent& event, X11Window* window) {
  // Key and button events share this arrangement, so one view gives the time and the position for
  // both.
  const auto& input = As<xcb_key_press_event_t>(event);
  switch (TypeOf(event)) {
    case XCB_KEY_PRESS:
      focus_.NoteUserTime(input.time);
      return keyboard_.NoteKey(input);
    case XCB_KEY_RELEASE:
      return keyboard_.NoteKey(input);
    case XCB_BUTTON_PRESS: {
      focus_.NoteUserTime(input.time);
      // Under a grab, a press anywhere else comes to the grabbing window.
      const bool is_inside = window && window->Contains(input.event_x, input.event_y);
      // A press that only a grab brought here does not count as a click on the window, and is
      // passed on with kNoWindow.
      if (is_inside) focus_.NoteClicked(*window);
      return pointer_.NotePress(As<xcb_button_press_event_t>(event),
                                is_inside ? window->id() : kNoWindow);
    }
    case XCB_BUTTON_RELEASE:
      return pointer_.NoteRelease(As<xcb_button_release_event_t>(event));
    case XCB_MOTION_NOTIFY:
      return pointer_.NoteMotion(As<xcb_motion_notify_event_t>(event));
    case XCB_ENTER_NOTIFY:
      // The arrow that SetCursor held back is shown now that the mouse has come over a window.
      if (!has_shown_cursor_) ShowCursor({});
      return pointer_.NoteEnter(As<xcb_enter_notify_event_t>(event));
    case XCB_LEAVE_NOTIFY:
      return pointer_.NoteLeave(As<xcb_leave_notify_event_t>(event));
  }
}

void X11Display::HandleWindowEvent(const RawEvent& event, X11Window& window) {
  switch (TypeOf(event)) {
    case XCB_FOCUS_OUT:
      // Keys still held will be released in another window, and we would not hear of it.
      keyboard_.Reset();
      [[fallthrough]];
    case XCB_FOCUS_IN:
      return focus_.NoteChange(window, As<xcb_focus_in_event_t>(event));
    case XCB_MAP_NOTIFY:
      window.NoteMapped(true);
      return focus_.NoteMapped(window);
    case XCB_UNMAP_NOTIFY:
      return window.NoteMapped(false);
    case XCB_CONFIGURE_NOTIFY:
      return window.NoteConfigured(As<xcb_configure_notify_event_t>(event));
    case XCB_PROPERTY_NOTIFY:
      return window.NotePropertyChanged(As<xcb_property_notify_event_t>(event).atom);
  }
}

void X11Display::HandleMessage(const xcb_client_message_event_t& message) {
  // The message goes on afterwards, because a drag can pass over our own windows and make us
  // source and target at once.
  if (drag_source_) drag_source_->NoteMessage(message);
  X11Window* window = FindWindow(message.window);
  if (message.type != connection_->atom(Atom::kProtocols)) {
    // Messages for a window we do not know are passed on as well, with kNoWindow.
    return drop_target_.NoteMessage(message, window ? window->id() : kNoWindow);
  }
  if (!window) return;
  // In a message of this type the first word names the protocol and the second is a time.
  const xcb_atom_t protocol = message.data.data32[0];
  const xcb_timestamp_t time = message.data.data32[1];
  if (protocol == connection_->atom(Atom::kDeleteWindow)) {
    // XCB_CURRENT_TIME is 0 and no real moment, so it must not be noted as the user's last action.
    if (time != XCB_CURRENT_TIME) focus_.NoteUserTime(time);
    // The window is only reported here and stays open; closing it is up to whoever reads the
    // report.
    Report(CloseRequested{window->id()});
  } else if (protocol == connection_->atom(Atom::kTakeFocus)) {
    focus_.NoteOffer(*window, time);
  }
}

// Global coordinates move with the main monitor.
void X11Display::RefreshLayout() {
  std::vector<xcb_window_t> own_strips;
  for (const X11Window* window : windows_) {
    // Our menu bars hold strips of their own, which must not count against the room that is left.
    if (window->role() == WindowRole::kMenuBar) own_strips.push_back(window->xid());
  }
  if (!layout_.Refresh(own_strips)) return;
  // The windows have not moved on the root, but their bounds are kept in global coordinates, whose
  // origin may have.
  for (X11Window* window : windows_) window->NoteBoundsUnknown();
  // Windows that are due put their new bounds into the queue ahead of ScreensChanged.
  Settle();
  Report(ScreensChanged{});
}

}  // namespace platform::display::x11
