/*
 * Plays the source's part of XDND for one drag. The constructor publishes the types and offers the
 * data as the drag selection. MoveTo looks up the window under the mouse, sends leave and enter
 * when it changes, and then the position. NoteMessage takes in the answers, and Drop waits for
 * them while it serves requests for the data. They share receiver_, whose window is XCB_NONE as
 * long as no foreign window has been entered.
 */
#include "platform/display/x11/DragSource.h"

#include "platform/display/x11/DragProtocol.h"
#include "platform/display/x11/X11Display.h"

namespace platform::display::x11 {

DragSource::DragSource(X11Display& display, TransferData data)
    : display_(display),
      connection_(display.connection()),
      types_(display.selections().ListTypes(data)) {
  connection_.SetWords(connection_.agent(), connection_.atom(Atom::kDragTypeList), XCB_ATOM_ATOM,
                       types_);
  // The data is moved away here, which is why types_ is filled earlier, in the initialiser list.
  time_ = display.selections().Offer(Atom::kDragSelection, std::move(data));
  display.SetDragSource(this);
}

DragSource::~DragSource() {
  // Tells a receiver that was entered but got no drop. After a drop was sent receiver_ is already
  // empty, and nothing goes out.
  Leave();
  display_.SetDragSource(nullptr);
  display_.selections().Withdraw(Atom::kDragSelection);
  connection_.Flush();
}

OutgoingDrag::Target DragSource::MoveTo(Point global) {
  const Point root = display_.layout().ToRoot(global);
  const Receiver found = FindReceiver(root);
  const bool is_ours = display_.FindWindow(found.window) != nullptr;
  if (found.window != receiver_.window) {
    Leave();
    if (found.window != XCB_NONE && !is_ours && !types_.empty()) Enter(found);
  }
  // A newer position replaces one that is still held back, so a slow receiver next hears of the
  // latest place.
  unsent_position_ = root;
  SendPosition();
  connection_.Flush();
  if (is_ours) return Target::kOwnWindow;
  // This is the last answer received, perhaps about an earlier position. A receiver just entered
  // counts as refusing until its first status arrives.
  return receiver_.accepts ? Target::kAccepts : Target::kRefuses;
}

// Descends through the window manager's frames to the first window that takes drops.
DragSource::Receiver DragSource::FindReceiver(Point root) const {
  for (xcb_window_t window = connection_.root();;) {
    const auto under = connection_.Await(
        xcb_translate_coordinates_reply,
        xcb_translate_coordinates(connection_.get(), connection_.root(), window, root.h, root.v));
    if (!under) return {};
    if (under->child == XCB_NONE) {
      // The bare root may take drops itself. Deeper down, each window on the way has been examined
      // already, so the search ends empty.
      return window == connection_.root() ? Examine(window) : Receiver{};
    }
    window = under->child;
    if (display_.FindWindow(window)) return {.window = window};
    if (const Receiver receiver = Examine(window); receiver.window != XCB_NONE) return receiver;
  }
}

DragSource::Receiver DragSource::Examine(xcb_window_t window) const {
  const std::vector<uint32_t> proxy = connection_.GetWords(window, Atom::kDragProxy);
  // With a proxy, the version is read from the proxy, and messages go there too.
  const xcb_window_t mailbox = proxy.empty() ? window : proxy[0];
  const std::vector<uint32_t> version = connection_.GetWords(mailbox, Atom::kDragAware);
  if (version.empty() || version[0] < kOldestDragVersion) return {};
  // Both sides speak the lower version: a receiver with 4 gets 4, one with 7 gets 5.
  return {.window = window, .mailbox = mailbox, .version = std::min(version[0], kDragVersion)};
}

void DragSource::Enter(const Receiver& receiver) {
  receiver_ = receiver;
  // Version 5 with four types gives 0x05000001. The first three types travel in the message, and
  // the set bit sends the receiver to the list on the agent window.
  const uint32_t flags = receiver.version << kDragVersionShift |
                         (types_.size() > kDragTypesInMessage ? kDragHasTypeList : 0);
  Connection::MessageData data{connection_.agent(), flags};
  std::copy_n(types_.begin(), std::min(types_.size(), kDragTypesInMessage), data.begin() + 2);
  Send(Atom::kDragEnter, data);
}

void DragSource::Leave() {
  // The message has to go out before receiver_ is cleared, because Send takes its addresses from
  // there.
  if (receiver_.window != XCB_NONE) Send(Atom::kDragLeave, {connection_.agent()});
  receiver_ = {};
}

// A receiver gets one position at a time, so a slow one does not fall behind.
void DragSource::SendPosition() {
  if (receiver_.window == XCB_NONE || receiver_.owes_status || !unsent_position_) return;
  const Point root = *std::exchange(unsent_position_, std::nullopt);
  // The horizontal place goes in the upper half. The cast to 16 bits keeps a negative vertical
  // place from spilling into it: (100, -1) becomes 0x0064FFFF.
  const uint32_t packed = static_cast<uint32_t>(root.h) << 16 | static_cast<uint16_t>(root.v);
  Send(Atom::kDragPosition,
       {connection_.agent(), 0, packed, time_, connection_.atom(Atom::kDragActionCopy)});
  receiver_.owes_status = true;
}

void DragSource::Send(Atom type, const Connection::MessageData& data) const {
  connection_.SendMessage(receiver_.mailbox, receiver_.window, type, data);
}

void DragSource::NoteMessage(const xcb_client_message_event_t& message) {
  const uint32_t* data = message.data.data32;
  if (receiver_.window == XCB_NONE) return;
  // An answer may name the window or its proxy. Late answers from a window already left are
  // dropped here.
  if (data[0] != receiver_.window && data[0] != receiver_.mailbox) return;
  if (message.type == connection_.atom(Atom::kDragStatus)) {
    receiver_.accepts = data[1] & kDragAccepted;
    receiver_.owes_status = false;
    // The status makes room for a position that was held back meanwhile.
    SendPosition();
  } else if (message.type == connection_.atom(Atom::kDragFinished)) {
    receiver_.has_finished = true;
    // Earlier versions do not say how it went.
    if (receiver_.version == kDragVersion) receiver_.accepts = data[1] & kDragAccepted;
  }
}

bool DragSource::Drop() {
  // If a position was held back, the status sends it and is owed again, so this waits for the
  // answer to the last position. On failure receiver_ stays, and the destructor sends the leave.
  if (!WaitUntil([this] { return !receiver_.owes_status; }) || !receiver_.accepts) return false;
  Send(Atom::kDragDrop, {connection_.agent(), 0, time_});
  const bool finished = WaitUntil([this] { return receiver_.has_finished; });
  // Emptying receiver_ keeps a leave from following the drop. A receiver that never reports the
  // end counts as failed, even if it accepted before.
  return std::exchange(receiver_, {}).accepts && finished;
}

bool DragSource::WaitUntil(const std::function<bool()>& is_done) {
  Selections& selections = display_.selections();
  while (!is_done()) {
    // The patience is given anew for each event, so a receiver that keeps asking for data may take
    // longer in all.
    const auto event = connection_.AwaitEvent(kPeerPatience, [&](const RawEvent& candidate) {
      const xcb_atom_t type = As<xcb_client_message_event_t>(candidate).type;
      if (TypeOf(candidate) != XCB_CLIENT_MESSAGE) return selections.IsRequest(candidate);
      return type == connection_.atom(Atom::kDragStatus) ||
             type == connection_.atom(Atom::kDragFinished);
    });
    if (!event) return false;
    if (selections.IsRequest(*event)) {
      selections.Serve(*event);
    } else {
      NoteMessage(As<xcb_client_message_event_t>(*event));
    }
  }
  return true;
}

}  // namespace platform::display::x11
