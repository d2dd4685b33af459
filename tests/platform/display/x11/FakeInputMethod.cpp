/*
 * Plays the part of an XIM server so that tests can compose text without a real input method. The
 * constructor registers the server under the given name and then starts a thread that passes X
 * events to the library, which calls back with keys and caret positions. The destructor stops that
 * thread before it takes the server down.
 */
#include "FakeInputMethod.h"

#include <xcb-imdkit/encoding.h>

namespace platform {
namespace {

// Key codes name places on the keyboard, so the layout in use does not matter.
constexpr xcb_keycode_t kKeyA = 38, kSpaceBar = 65;

std::string ToCompoundText(std::string_view utf8) {
  size_t length = 0;
  const display::x11::Allocated<char> text(
      xcb_utf8_to_compound_text(utf8.data(), utf8.size(), &length));
  return {text.get(), length};
}

}  // namespace

FakeInputMethod::FakeInputMethod(const char* name) {
  // A C callback cannot capture, so the object travels through the data pointer.
  const auto on_request = [](xcb_im_t*, xcb_im_client_t*, xcb_im_input_context_t* context,
                             const xcb_im_packet_header_fr_t* header, void*, void* argument,
                             void* data) {
    auto& self = *static_cast<FakeInputMethod*>(data);
    if (header->major_opcode == XCB_XIM_FORWARD_EVENT) {
      self.HandleKey(context, *static_cast<xcb_key_press_event_t*>(argument));
    } else if (header->major_opcode == XCB_XIM_SET_IC_VALUES) {
      const xcb_point_t spot = xcb_im_input_context_get_preedit_attr(context)->spot_location;
      self.spot_ = std::bit_cast<uint32_t>(MakePoint(spot.x, spot.y));
    }
  };
  uint32_t style = XCB_IM_PreeditCallbacks | XCB_IM_StatusNothing;
  const xcb_im_styles_t styles{1, &style};
  char encoding_name[] = "COMPOUND_TEXT";
  xcb_im_encoding_t encoding = encoding_name;
  const xcb_im_encodings_t encodings{1, &encoding};
  xcb_compound_text_init();
  server_ = xcb_im_create(connection_->get(), connection_->screen_number(), connection_->agent(),
                          name, XCB_IM_ALL_LOCALES, &styles, nullptr, nullptr, &encodings,
                          XCB_EVENT_MASK_KEY_PRESS, on_request, this);
  xcb_im_open_im(server_);
  connection_->FetchTime();  // The server has it all now.
  // Started last, because from here on the thread uses the server and the connection.
  thread_ = std::thread([this] { Serve(); });
}

FakeInputMethod::~FakeInputMethod() {
  stopping_ = true;
  // The thread must have ended before the server it uses is closed.
  thread_.join();
  xcb_im_close_im(server_);
  xcb_im_destroy(server_);
}

void FakeInputMethod::Serve() {
  while (!stopping_) {
    // The wait is short so that the loop looks at stopping_ even when no event comes.
    const auto event = connection_->AwaitEvent(0.02, [](const auto&) { return true; });
    if (event) xcb_im_filter_event(server_, event.get());
  }
}

void FakeInputMethod::HandleKey(xcb_im_input_context_t* context, xcb_key_press_event_t& key) {
  if (display::x11::TypeOf(key) != XCB_KEY_PRESS) return;
  if (key.detail == kKeyA) {
    std::string text = ToCompoundText("あ");
    // Each character goes in behind those already there: the first at 0, the second at 1. The
    // commit below sets the count back to 0 for the next text.
    xcb_im_preedit_draw_fr_t change{.chg_first = unconfirmed_length_++,
                                    .length_of_preedit_string = static_cast<uint16_t>(text.size()),
                                    .preedit_string = reinterpret_cast<uint8_t*>(text.data())};
    xcb_im_preedit_draw_callback(server_, context, &change);
  } else if (key.detail == kSpaceBar) {
    const std::string text = ToCompoundText("嗚呼");
    xcb_im_commit_string(server_, context, XCB_XIM_LOOKUP_CHARS, text.data(), text.size(), 0);
    unconfirmed_length_ = 0;
  } else {
    xcb_im_forward_event(server_, context, &key);
  }
}

}  // namespace platform
