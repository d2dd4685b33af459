#pragma once

#include "platform/display/Display.h"
#include "platform/display/x11/Connection.h"
#include "platform/display/x11/ScreenLayout.h"

namespace platform::display::x11 {

inline constexpr uint32_t kPointerEvents =
    XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
    XCB_EVENT_MASK_ENTER_WINDOW | XCB_EVENT_MASK_LEAVE_WINDOW;

// Reports the mouse, and holds the grab of a menu.
class Pointer {
 public:
  Pointer(Connection& connection, const ScreenLayout& layout, Reports& reports)
      : connection_(connection), layout_(layout), reports_(reports) {}

  PointerState Query() const;
  // Takes the keyboard too. None ends the grab.
  void Grab(xcb_window_t window);
  bool IsGrabbed() const { return grab_window_ != XCB_NONE; }
  // Whether the mouse is ours wherever it is.
  bool IsCaptured() const { return pressed_ != 0 || IsGrabbed(); }

  void NotePress(const xcb_button_press_event_t& event, WindowId window);
  void NoteRelease(const xcb_button_release_event_t& event);
  void NoteMotion(const xcb_motion_notify_event_t& event);
  void NoteEnter(const xcb_enter_notify_event_t& event);
  void NoteLeave(const xcb_leave_notify_event_t& event);

  // A release goes astray when the window or the grab that got the press has gone, and a grab
  // fails while another program still holds one. Both are looked after from time to time.
  double GetSettleTime() const;
  void Settle();

 private:
  void Release(xcb_button_t button, Point where, Modifiers modifiers, double time);
  void TryToGrab();
  Allocated<xcb_query_pointer_reply_t> AskServer() const;
  double ToOurClock(xcb_timestamp_t time);

  Connection& connection_;
  const ScreenLayout& layout_;
  Reports& reports_;
  uint16_t pressed_ = 0;  // Masks of the buttons whose release has not been reported.
  Point last_where_;      // Of the last move that was reported while a button is down.
  xcb_window_t grab_window_ = XCB_NONE;
  int grab_attempts_left_ = 0;
  double next_check_ = 0;
  double clock_offset_ = kNever;
};

}  // namespace platform::display::x11
