#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayEvents.h"
#include "platform/display/x11/Atoms.h"

namespace platform::display::x11 {

// Owns what a C library has made, given the function that frees it.
template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* object) const {
    Free(object);
  }
};

struct FreeMemory {
  void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using Allocated = std::unique_ptr<T, FreeMemory>;

using RawEvent = xcb_generic_event_t;
using Reports = std::deque<DisplayEvent>;

inline constexpr double kNever = std::numeric_limits<double>::infinity();
// Marks an event that another client has sent.
inline constexpr uint8_t kSentEventBit = 0x80;

template <typename Event>
int TypeOf(const Event& event) {
  return event.response_type & ~kSentEventBit;
}

inline bool IsKey(const RawEvent& event) {
  return TypeOf(event) == XCB_KEY_PRESS || TypeOf(event) == XCB_KEY_RELEASE;
}

template <typename Event>
const Event& As(const RawEvent& event) {
  return reinterpret_cast<const Event&>(event);
}

struct Property {
  xcb_atom_t type = XCB_NONE;  // None when the property or its window is missing.
  std::string bytes;

  std::vector<uint32_t> Words() const;
};

// Our connection to the X server, with its atoms and the events that have not been handled yet.
// Errors are ignored: they come from windows that have gone, which can happen at any time.
class Connection {
 public:
  using MessageData = std::array<uint32_t, 5>;

  // Null when there is no server. Takes one round trip beyond the handshake.
  static std::unique_ptr<Connection> Open();
  ~Connection();

  xcb_connection_t* get() const { return xcb_.get(); }
  const xcb_setup_t& setup() const { return *setup_; }
  xcb_screen_t& screen() const { return *screen_; }
  int screen_number() const { return screen_number_; }
  xcb_window_t root() const { return screen_->root; }
  // A window that is never shown. It leads our group and speaks for us in transfers.
  xcb_window_t agent() const { return agent_; }
  xcb_atom_t atom(Atom name) const { return atoms_[static_cast<size_t>(name)]; }
  bool IsLost() const { return xcb_connection_has_error(get()) != 0; }
  uint32_t NewId() const { return xcb_generate_id(get()); }
  void Flush() const { xcb_flush(get()); }

  // Waits for a reply. Null after an error.
  template <typename Reply, typename Cookie>
  Allocated<Reply> Await(Reply* (*get_reply)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                         Cookie cookie) const {
    xcb_generic_error_t* error = nullptr;
    Allocated<Reply> reply(get_reply(get(), cookie, &error));
    std::free(error);
    return reply;
  }

  // Null when the server lacks it.
  const xcb_query_extension_reply_t* FindExtension(xcb_extension_t& extension) const;
  xcb_window_t GetSelectionOwner(xcb_atom_t selection) const;
  bool HasWindowManager() const;
  bool HasCompositor() const;

  xcb_get_property_cookie_t RequestProperty(xcb_window_t window, xcb_atom_t name,
                                            bool remove = false) const;
  Property AwaitProperty(xcb_get_property_cookie_t request) const;
  std::vector<uint32_t> GetWords(xcb_window_t window, Atom name) const;
  void SetWords(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                const std::vector<uint32_t>& words) const;
  void SetBytes(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                std::string_view bytes) const;
  void SelectEvents(xcb_window_t window, uint32_t mask) const;
  // Keeps those that are selected already.
  void AddEvents(xcb_window_t window, uint32_t mask) const;
  // It reports changes of its properties.
  xcb_window_t CreateHiddenWindow() const;

  template <typename Event>
  void SendEvent(xcb_window_t to, const Event& event, uint32_t mask = 0) const {
    char padded[32] = {};  // The size of every event on the wire.
    std::memcpy(padded, &event, sizeof event);
    xcb_send_event(get(), false, to, mask, padded);
  }
  void SendMessage(xcb_window_t to, xcb_window_t about, Atom type, const MessageData& data,
                   uint32_t mask = 0) const;
  void AskWindowManager(xcb_window_t about, Atom type, const MessageData& data) const;

  bool HasEvent();
  // Null when none has arrived.
  Allocated<RawEvent> TakeEvent();
  // Takes the first event that matches and leaves the others. Null when the time runs out.
  Allocated<RawEvent> AwaitEvent(double seconds, const std::function<bool(const RawEvent&)>& match);
  // Asks the server for its clock.
  xcb_timestamp_t FetchTime();

 private:
  Connection(xcb_connection_t* xcb, int screen_number) : xcb_(xcb), screen_number_(screen_number) {}

  void InternAtoms();
  bool ReceiveEvent();

  std::unique_ptr<xcb_connection_t, FreeWith<xcb_disconnect>> xcb_;
  int screen_number_;
  const xcb_setup_t* setup_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  xcb_window_t agent_ = XCB_NONE;
  std::array<xcb_atom_t, std::size(kAtomNames)> atoms_{};
  std::deque<Allocated<RawEvent>> received_;
};

}  // namespace platform::display::x11
