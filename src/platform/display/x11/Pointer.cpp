/*
 * Turns mouse events into reports in global coordinates and keeps a menu's grab alive. pressed_
 * ties the parts together: a press sets its bit, and Release reports the button up only while that
 * bit is set, whether the event or a poll brought the news. While a button is down or a grab is
 * still being tried, GetSettleTime names the time at which Settle should run to make up for what
 * the server did not tell.
 */
#include "platform/display/x11/Pointer.h"

#include "platform/display/x11/Keyboard.h"

namespace platform::display::x11 {
namespace {

constexpr xcb_button_t kLeftButton = 1, kMiddleButton = 2, kRightButton = 3;
// The server sends each wheel notch as a press of button 4 to 7: up, down, left, right.
constexpr xcb_button_t kWheelUp = 4, kWheelLeft = 6, kWheelRight = 7;
constexpr double kCheckInterval = 0.05;
// With a try every 0.05 seconds this gives up after about two seconds.
constexpr int kGrabAttempts = 40;
// An event that seems older than this shows that the server's clock has wrapped around.
constexpr double kMaxEventAge = 3600;

// Button 1 gives 0x100 and button 3 gives 0x400, the same bits that the server uses in its masks.
constexpr uint16_t MaskOf(xcb_button_t button) { return XCB_BUTTON_MASK_1 << (button - 1); }

bool IsReported(xcb_button_t button) { return button == kLeftButton || button == kRightButton; }

}  // namespace

Allocated<xcb_query_pointer_reply_t> Pointer::AskServer() const {
  return connection_.Await(xcb_query_pointer_reply,
                           xcb_query_pointer(connection_.get(), connection_.root()));
}

PointerState Pointer::Query() const {
  const auto reply = AskServer();
  if (!reply) return {};
  return {.where = layout_.ToGlobal(reply->root_x, reply->root_y),
          .modifiers = ToModifiers(reply->mask),
          .button_down = (reply->mask & (MaskOf(kLeftButton) | MaskOf(kRightButton))) != 0};
}

// IsGrabbed holds from here on, even while the server still refuses the grab.
void Pointer::Grab(xcb_window_t window) {
  grab_window_ = window;
  grab_attempts_left_ = window == XCB_NONE ? 0 : kGrabAttempts;
  if (window != XCB_NONE) return TryToGrab();
  xcb_ungrab_pointer(connection_.get(), XCB_CURRENT_TIME);
  xcb_ungrab_keyboard(connection_.get(), XCB_CURRENT_TIME);
}

void Pointer::TryToGrab() {
  xcb_connection_t* xcb = connection_.get();
  // Both requests go out before either answer is awaited, so they cost one round trip. If just one
  // succeeds both are sent again, which does no harm, as a client may renew its own grab.
  const auto pointer_request =
      xcb_grab_pointer(xcb, true, grab_window_, kPointerEvents, XCB_GRAB_MODE_ASYNC,
                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
  const auto keyboard_request = xcb_grab_keyboard(xcb, true, grab_window_, XCB_CURRENT_TIME,
                                                  XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
  const auto pointer = connection_.Await(xcb_grab_pointer_reply, pointer_request);
  const auto keyboard = connection_.Await(xcb_grab_keyboard_reply, keyboard_request);
  const bool succeeded = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS && keyboard &&
                         keyboard->status == XCB_GRAB_STATUS_SUCCESS;
  grab_attempts_left_ = succeeded ? 0 : grab_attempts_left_ - 1;
  next_check_ = Display::SystemTime() + kCheckInterval;
}

// The event that reached us soonest tells how the two clocks differ.
double Pointer::ToOurClock(xcb_timestamp_t time) {
  const double seconds = time / 1000.0;
  // Delay can only make the offset larger, so the smallest is the best. With offsets of 100.03 and
  // then 100.01, a later event stamped 12.0 is put at 112.01, however late it is read. The
  // server's milliseconds wrap after some 49 days, and the offset then leaps far up and is taken
  // anew.
  const double offset = Display::SystemTime() - seconds;
  if (offset < clock_offset_ || offset > clock_offset_ + kMaxEventAge) clock_offset_ = offset;
  return seconds + clock_offset_;
}

void Pointer::NotePress(const xcb_button_press_event_t& event, WindowId window) {
  const Point where = layout_.ToGlobal(event.root_x, event.root_y);
  const Modifiers modifiers = ToModifiers(event.state);
  const xcb_button_t button = event.detail;
  if (button >= kWheelUp && button <= kWheelRight) {
    // Button 5 gives -1 on the vertical axis, button 6 gives 1 on the horizontal one.
    const int notches = button == kWheelUp || button == kWheelLeft ? 1 : -1;
    reports_.emplace_back(WheelTurned{where, modifiers, button >= kWheelLeft, notches, window});
  } else if (button == kMiddleButton) {
    reports_.emplace_back(MiddleClicked{where, modifiers, window});
  } else if (IsReported(button)) {
    const double time = ToOurClock(event.time);
    // If the last release of this button went astray, it is reported now, so that presses and
    // releases alternate.
    Release(button, where, modifiers, time);
    pressed_ |= MaskOf(button);
    last_where_ = where;
    next_check_ = Display::SystemTime() + kCheckInterval;
    reports_.emplace_back(
        ButtonChanged{true, button == kRightButton, where, modifiers, window, time});
  }
}

void Pointer::NoteRelease(const xcb_button_release_event_t& event) {
  if (!IsReported(event.detail)) return;
  Release(event.detail, layout_.ToGlobal(event.root_x, event.root_y), ToModifiers(event.state),
          ToOurClock(event.time));
}

void Pointer::Release(xcb_button_t button, Point where, Modifiers modifiers, double time) {
  // The real release may still arrive after Settle has reported it; the cleared bit stops a second
  // report.
  if (!(pressed_ & MaskOf(button))) return;
  pressed_ &= ~MaskOf(button);
  reports_.emplace_back(
      ButtonChanged{false, button == kRightButton, where, modifiers, kNoWindow, time});
}

void Pointer::NoteMotion(const xcb_motion_notify_event_t& event) {
  // Called only to refine the clock offset; moves carry no time.
  ToOurClock(event.time);
  last_where_ = layout_.ToGlobal(event.root_x, event.root_y);
  reports_.emplace_back(PointerMoved{last_where_, ToModifiers(event.state)});
}

// While the mouse is captured all its moves are reported, and a window that appears under it must
// not look like one.
void Pointer::NoteEnter(const xcb_enter_notify_event_t& event) {
  if (IsCaptured() || event.mode != XCB_NOTIFY_MODE_NORMAL) return;
  reports_.emplace_back(
      PointerMoved{layout_.ToGlobal(event.root_x, event.root_y), ToModifiers(event.state)});
}

void Pointer::NoteLeave(const xcb_leave_notify_event_t& event) {
  // Unlike an enter, a leave that comes with the end of a grab is reported.
  if (IsCaptured() || event.mode == XCB_NOTIFY_MODE_GRAB) return;
  reports_.emplace_back(PointerLeft{layout_.ToGlobal(event.root_x, event.root_y)});
}

double Pointer::GetSettleTime() const {
  return pressed_ != 0 || grab_attempts_left_ > 0 ? next_check_ : kNever;
}

void Pointer::Settle() {
  // Set first, so that an early return still puts off the next check.
  next_check_ = Display::SystemTime() + kCheckInterval;
  if (grab_attempts_left_ > 0) TryToGrab();
  if (pressed_ == 0) return;
  const auto state = AskServer();
  // The release itself may be among the events that came before the answer.
  if (!state || connection_.HasEvent()) return;
  const Point where = layout_.ToGlobal(state->root_x, state->root_y);
  for (const xcb_button_t button : {kLeftButton, kRightButton}) {
    // Still down. For a button that was not pressed to begin with, Release does nothing.
    if (state->mask & MaskOf(button)) continue;
    Release(button, where, ToModifiers(state->mask), Display::SystemTime());
  }
  // Once the window that got the press is gone, so are the server's reports of the moves.
  if (pressed_ != 0 && !IsGrabbed() && where != last_where_) {
    last_where_ = where;
    reports_.emplace_back(PointerMoved{where, ToModifiers(state->mask)});
  }
}

}  // namespace platform::display::x11
