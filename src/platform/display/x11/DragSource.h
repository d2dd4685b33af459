#pragma once

#include "platform/display/Transfer.h"
#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

class X11Display;

// A drag of ours, as it is offered to the windows of other programs. They can only copy the data.
class DragSource : public OutgoingDrag {
 public:
  DragSource(X11Display& display, TransferData data);
  ~DragSource() override;

  Target MoveTo(Point global) override;
  bool Drop() override;

  // Ignores messages that are no answer of the window under the mouse.
  void NoteMessage(const xcb_client_message_event_t& message);

 private:
  struct Receiver {
    xcb_window_t window = XCB_NONE;
    xcb_window_t mailbox = XCB_NONE;  // The window itself, or the one that acts for it.
    uint32_t version = 0;
    bool accepts = false;
    bool owes_status = false;
    bool has_finished = false;
  };

  Receiver FindReceiver(Point root) const;
  Receiver Examine(xcb_window_t window) const;
  void Enter(const Receiver& receiver);
  void Leave();
  void SendPosition();
  void Send(Atom type, const Connection::MessageData& data) const;
  // Serves the receiver's requests meanwhile. False when it stays silent for too long.
  bool WaitUntil(const std::function<bool()>& is_done);

  X11Display& display_;
  Connection& connection_;
  std::vector<xcb_atom_t> types_;
  xcb_timestamp_t time_ = XCB_CURRENT_TIME;
  Receiver receiver_;
  std::optional<Point> unsent_position_;  // On the root window.
};

}  // namespace platform::display::x11
