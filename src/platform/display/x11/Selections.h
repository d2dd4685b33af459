#pragma once

#include <map>

#include "platform/display/Transfer.h"
#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

// How long another program is given for each step of a transfer, in seconds.
inline constexpr double kPeerPatience = 3;

// Hands text and file lists to other programs and fetches theirs, for the clipboard and for drags.
class Selections {
 public:
  explicit Selections(Connection& connection) : connection_(connection) {}

  // Answers the server's time from which on the selection is ours.
  xcb_timestamp_t Offer(Atom selection, TransferData data);
  void Withdraw(Atom selection);
  bool Owns(Atom selection) const;
  // The types in which the data is offered.
  std::vector<xcb_atom_t> ListTypes(const TransferData& data) const;

  // Whether the event is a step of another program's fetching, which Serve carries out.
  bool IsRequest(const RawEvent& event) const;
  void Serve(const RawEvent& event);

  TransferData Read(Atom selection);
  // For a selection whose types are known already.
  TransferData Read(Atom selection, const std::vector<xcb_atom_t>& types, xcb_timestamp_t time);

 private:
  struct Offered {
    TransferData data;
    xcb_timestamp_t since = XCB_CURRENT_TIME;
  };
  // Data that is too large for one request, and goes out in pieces.
  struct Delivery {
    Property data;
    size_t sent = 0;
    double last_step = 0;
  };
  using Destination = std::pair<xcb_window_t, xcb_atom_t>;

  bool Answer(const xcb_selection_request_event_t& request, xcb_atom_t property);
  std::string Encode(const TransferData& data, xcb_atom_t type) const;
  void BeginDelivery(const Destination& to, Property data);
  void ContinueDelivery(const Destination& to);

  // Nothing when the owner does not answer in time; a property without a type when it refuses.
  std::optional<Property> Fetch(Atom selection, xcb_atom_t type, xcb_timestamp_t time);
  std::optional<Property> FetchPieces(xcb_window_t receiver);

  Connection& connection_;
  std::map<xcb_atom_t, Offered> offers_;
  std::map<Destination, Delivery> deliveries_;
};

}  // namespace platform::display::x11
