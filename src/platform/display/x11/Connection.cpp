/*
 * Wraps an xcb connection: it opens it, looks up atoms, reads and writes properties, and sends and
 * receives events. Requests are sent first and awaited later where several can share a round trip.
 * Events pass from xcb into one queue, from which TakeEvent removes the oldest and AwaitEvent the
 * first that matches, so waiting for one event loses no other. A failed request shows up as an
 * empty or null result.
 */
#include "platform/display/x11/Connection.h"

#include <xcb/randr.h>
#include <xcb/shape.h>

#include "platform/display/Display.h"
#include "platform/display/x11/Xkb.h"

namespace platform::display::x11 {
namespace {

// The protocol counts the length in words of four bytes, so this allows 256 MiB.
constexpr uint32_t kMaxPropertyWords = 64 << 20;
constexpr double kServerPatience = 5;

}  // namespace

std::vector<uint32_t> Property::Words() const {
  // Bytes that do not fill a word are dropped: 10 bytes give 2 words. Copying avoids reading words
  // from an address that may not be aligned for them.
  std::vector<uint32_t> words(bytes.size() / sizeof(uint32_t));
  if (!words.empty()) std::memcpy(words.data(), bytes.data(), words.size() * sizeof(uint32_t));
  return words;
}

std::unique_ptr<Connection> Connection::Open() {
  int screen_number = 0;
  xcb_connection_t* xcb = xcb_connect(nullptr, &screen_number);
  // xcb_connect returns an object even on failure, and that must be disconnected too, so it gets
  // its owner before the check.
  std::unique_ptr<Connection> connection(new Connection(xcb, screen_number));
  if (connection->IsLost()) return nullptr;

  connection->setup_ = xcb_get_setup(xcb);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(connection->setup_);
  // The roots can only be walked one by one, so the iterator steps to the screen that the display
  // name selected.
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  connection->screen_ = screens.data;

  // Prefetching sends the queries without waiting, so their answers arrive along with those for
  // the atoms.
  for (xcb_extension_t* extension : {&xcb_randr_id, &xcb_shape_id, &xcb_xkb_id}) {
    xcb_prefetch_extension_data(xcb, extension);
  }
  connection->InternAtoms();
  connection->agent_ = connection->CreateHiddenWindow();
  // The server may have gone since the first check, in which case the atoms would be incomplete.
  return connection->IsLost() ? nullptr : std::move(connection);
}

// The server drops the requests that it has not read when a client hangs up.
Connection::~Connection() { Await(xcb_get_input_focus_reply, xcb_get_input_focus(get())); }

void Connection::InternAtoms() {
  // All requests go out before the first reply is awaited, which costs one round trip instead of
  // one for each name. An atom whose request fails stays XCB_NONE.
  std::vector<xcb_intern_atom_cookie_t> requests;
  for (const char* name : kAtomNames) {
    requests.push_back(xcb_intern_atom(get(), false, std::strlen(name), name));
  }
  for (size_t i = 0; i < requests.size(); ++i) {
    if (const auto reply = Await(xcb_intern_atom_reply, requests[i])) atoms_[i] = reply->atom;
  }
}

const xcb_query_extension_reply_t* Connection::FindExtension(xcb_extension_t& extension) const {
  // The data belongs to xcb's cache and must not be freed.
  const xcb_query_extension_reply_t* data = xcb_get_extension_data(get(), &extension);
  return data && data->present ? data : nullptr;
}

xcb_window_t Connection::GetSelectionOwner(xcb_atom_t selection) const {
  const auto reply =
      Await(xcb_get_selection_owner_reply, xcb_get_selection_owner(get(), selection));
  return reply ? reply->owner : XCB_NONE;
}

bool Connection::HasWindowManager() const {
  const auto reply =
      Await(xcb_get_window_attributes_reply, xcb_get_window_attributes(get(), root()));
  // The server lets only one client at a time select this event on the root window, and that
  // client is the window manager.
  return reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

bool Connection::HasCompositor() const {
  // By convention a compositor owns a selection named after its screen, such as _NET_WM_CM_S0. The
  // lookup does not create the atom; if nobody has, there is no owner to ask for.
  const std::string name = "_NET_WM_CM_S" + std::to_string(screen_number_);
  const auto reply =
      Await(xcb_intern_atom_reply, xcb_intern_atom(get(), true, name.size(), name.data()));
  return reply && reply->atom != XCB_NONE && GetSelectionOwner(reply->atom) != XCB_NONE;
}

xcb_get_property_cookie_t Connection::RequestProperty(xcb_window_t window, xcb_atom_t name,
                                                      bool remove) const {
  // Any type is accepted, and the caller finds the actual one in the result. With remove set, the
  // server deletes the property once it has been read to its end.
  return xcb_get_property(get(), remove, window, name, XCB_ATOM_ANY, 0, kMaxPropertyWords);
}

Property Connection::AwaitProperty(xcb_get_property_cookie_t request) const {
  const auto reply = Await(xcb_get_property_reply, request);
  if (!reply) return {};
  // The length is passed along because the value may contain zero bytes and has no terminator.
  return {reply->type, std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()))};
}

std::vector<uint32_t> Connection::GetWords(xcb_window_t window, Atom name) const {
  return AwaitProperty(RequestProperty(window, atom(name))).Words();
}

void Connection::SetWords(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                          const std::vector<uint32_t>& words) const {
  // The length counts items of the given format, here words and not bytes.
  xcb_change_property(get(), XCB_PROP_MODE_REPLACE, window, name, type, 32, words.size(),
                      words.data());
}

void Connection::SetBytes(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                          std::string_view bytes) const {
  xcb_change_property(get(), XCB_PROP_MODE_REPLACE, window, name, type, 8, bytes.size(),
                      bytes.data());
}

void Connection::SelectEvents(xcb_window_t window, uint32_t mask) const {
  // This replaces the client's whole mask for the window; AddEvents is the one that extends it.
  xcb_change_window_attributes(get(), window, XCB_CW_EVENT_MASK, &mask);
}

void Connection::AddEvents(xcb_window_t window, uint32_t mask) const {
  const auto old = Await(xcb_get_window_attributes_reply, xcb_get_window_attributes(get(), window));
  // Reading the old mask takes a round trip. If the window has gone, nothing is selected.
  if (old) SelectEvents(window, old->your_event_mask | mask);
}

xcb_window_t Connection::CreateHiddenWindow() const {
  const xcb_window_t window = NewId();
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // An input-only window must have depth 0 and no border. The property events selected here are
  // what FetchTime waits for.
  xcb_create_window(get(), 0, window, root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  return window;
}

void Connection::SendMessage(xcb_window_t to, xcb_window_t about, Atom type,
                             const MessageData& data, uint32_t mask) const {
  xcb_client_message_event_t message{
      .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = about, .type = atom(type)};
  std::memcpy(message.data.data32, data.data(), sizeof message.data.data32);
  SendEvent(to, message, mask);
}

void Connection::AskWindowManager(xcb_window_t about, Atom type, const MessageData& data) const {
  // The message goes to the root window but names the window it is about. These masks deliver it
  // to the window manager, which listens there.
  SendMessage(root(), about, type, data,
              XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

bool Connection::ReceiveEvent() {
  RawEvent* event = xcb_poll_for_event(get());
  if (event) received_.emplace_back(event);
  return event != nullptr;
}

bool Connection::HasEvent() { return !received_.empty() || ReceiveEvent(); }

Allocated<RawEvent> Connection::TakeEvent() {
  if (!HasEvent()) return nullptr;
  Allocated<RawEvent> event = std::move(received_.front());
  received_.pop_front();
  return event;
}

Allocated<RawEvent> Connection::AwaitEvent(double seconds,
                                           const std::function<bool(const RawEvent&)>& match) {
  const double deadline = Display::SystemTime() + seconds;
  // The request that causes the event may still sit in the output buffer, and then the wait would
  // be in vain.
  Flush();
  for (size_t next = 0;;) {
    // The index survives the waits, so events that were turned down are not tested again. Each
    // event that arrives is appended, which makes the index valid once more.
    for (; next < received_.size() || ReceiveEvent(); ++next) {
      if (!match(*received_[next])) continue;
      Allocated<RawEvent> event = std::move(received_[next]);
      received_.erase(received_.begin() + next);
      return event;
    }
    const double left = deadline - Display::SystemTime();
    if (left <= 0 || IsLost()) return nullptr;
    // The descriptor may wake us for something other than the wanted event, so the loop goes round
    // with the time that is left.
    WaitForDescriptors(std::array{xcb_get_file_descriptor(get())}, left);
  }
}

xcb_timestamp_t Connection::FetchTime() {
  const xcb_atom_t name = atom(Atom::kTimestamp);
  // Replacing a property reports a change even when the value is empty, and the report carries the
  // server's time.
  SetBytes(agent_, name, XCB_ATOM_STRING, "");
  const auto notice = AwaitEvent(kServerPatience, [&](const RawEvent& event) {
    const auto& change = As<xcb_property_notify_event_t>(event);
    return TypeOf(event) == XCB_PROPERTY_NOTIFY && change.window == agent_ && change.atom == name;
  });
  // Without an answer in time the result is XCB_CURRENT_TIME, which the protocol reads as the
  // present moment.
  return notice ? As<xcb_property_notify_event_t>(*notice).time : XCB_CURRENT_TIME;
}

}  // namespace platform::display::x11
