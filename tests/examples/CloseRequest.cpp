/*
 * Asks a window to close with a WM_DELETE_WINDOW client message, sent over an X connection of its
 * own. The event mask is empty, so the server delivers it to the client that created the window.
 */
#include "CloseRequest.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace test {
namespace {

// The server creates a missing atom, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t Intern(xcb_connection_t* connection, const std::string& name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.c_str()),
                            nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void RequestClose(const std::string& window) {
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, nullptr), &xcb_disconnect);
  // xcb_connect never returns null, so a failure shows only here.
  ASSERT_EQ(xcb_connection_has_error(connection.get()), 0);
  xcb_client_message_event_t message = {};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(std::stoul(window));
  message.type = Intern(connection.get(), "WM_PROTOCOLS");
  message.data.data32[0] = Intern(connection.get(), "WM_DELETE_WINDOW");
  message.data.data32[1] = XCB_CURRENT_TIME;
  // Checked, so that the request has gone out before the connection closes.
  const xcb_void_cookie_t sent =
      xcb_send_event_checked(connection.get(), 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                             reinterpret_cast<const char*>(&message));
  // Waits for the server; an error, null if none, is freed unreported.
  std::free(xcb_request_check(connection.get(), sent));
}

}  // namespace test
