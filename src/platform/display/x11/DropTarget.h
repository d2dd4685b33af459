#pragma once

#include "platform/display/x11/Connection.h"
#include "platform/display/x11/Pointer.h"
#include "platform/display/x11/ScreenLayout.h"
#include "platform/display/x11/Selections.h"

namespace platform::display::x11 {

// Our side of a drag that another program brings over our windows.
class DropTarget {
 public:
  DropTarget(Connection& connection, const ScreenLayout& layout, const Pointer& pointer,
             Selections& selections, Reports& reports)
      : connection_(connection),
        layout_(layout),
        pointer_(pointer),
        selections_(selections),
        reports_(reports) {}

  // Ignores messages that are no part of a drag.
  void NoteMessage(const xcb_client_message_event_t& message, WindowId window);
  // Both are about the oldest move or drop that has not been answered.
  TransferData Read();
  void Answer(bool accepted);

 private:
  struct Step {
    xcb_window_t source = XCB_NONE;
    xcb_window_t target = XCB_NONE;
    std::vector<xcb_atom_t> types;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    DragChanged change;
  };

  void Enter(const xcb_client_message_event_t& message, WindowId window);
  void Report(DragChanged::Phase phase, xcb_timestamp_t time);
  void Leave();

  Connection& connection_;
  const ScreenLayout& layout_;
  const Pointer& pointer_;
  Selections& selections_;
  Reports& reports_;
  std::optional<Step> drag_;
  std::deque<Step> unanswered_;
};

}  // namespace platform::display::x11
