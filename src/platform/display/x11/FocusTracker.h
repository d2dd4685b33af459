#pragma once

#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

class X11Window;

// How long the window manager is given to carry out a request, in seconds.
inline constexpr double kWindowManagerPatience = 0.25;
// Who is asking the window manager.
inline constexpr uint32_t kFromApplication = 1, kFromUser = 2;

// Asks for the keyboard and follows where it is. While the focus is on its way from one of our
// windows to another it passes other places, which are not reported.
class FocusTracker {
 public:
  FocusTracker(Connection& connection, Reports& reports)
      : connection_(connection), reports_(reports) {}

  // Null while another program has the keyboard.
  X11Window* focused() const { return focused_; }

  void Request(X11Window& window);
  // Activates the front window of a process, and answers whether it has one.
  bool ActivateProcess(int32_t pid);

  void NoteUserTime(xcb_timestamp_t time) { user_time_ = time; }
  void NoteMapped(X11Window& window);
  void NoteClicked(X11Window& window);
  // The window manager leaves it to a floating window whether it takes the focus.
  void NoteOffer(X11Window& window, xcb_timestamp_t time);
  void NoteChange(X11Window& window, const xcb_focus_in_event_t& event);
  void Forget(X11Window& window);

  double GetSettleTime() const;
  void Settle();

 private:
  void Take(xcb_window_t window, xcb_timestamp_t time = XCB_CURRENT_TIME);
  void Lose();
  std::vector<xcb_window_t> ListTopLevelWindows(bool managed) const;

  Connection& connection_;
  Reports& reports_;
  X11Window* focused_ = nullptr;
  X11Window* requested_ = nullptr;
  X11Window* waiting_for_map_ = nullptr;
  bool changed_ = false;
  double settle_time_ = 0;
  xcb_timestamp_t user_time_ = XCB_CURRENT_TIME;
};

// This machine's name, as windows carry it.
std::string GetHostName();

}  // namespace platform::display::x11
