#pragma once

#include <xcb-imdkit/imdkit.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <thread>

#include "platform/display/x11/Connection.h"

namespace platform {

// An input method on a thread of its own. The A key adds "あ" to the unconfirmed text, the space
// bar confirms "嗚呼" in its place, and other keys are handed back.
class FakeInputMethod {
 public:
  explicit FakeInputMethod(const char* name);
  ~FakeInputMethod();

  // Where it has been told that the caret is.
  Point spot() const { return std::bit_cast<Point>(spot_.load()); }

 private:
  void Serve();
  void HandleKey(xcb_im_input_context_t* context, xcb_key_press_event_t& key);

  std::unique_ptr<display::x11::Connection> connection_ = display::x11::Connection::Open();
  xcb_im_t* server_ = nullptr;
  uint32_t unconfirmed_length_ = 0;
  std::atomic<uint32_t> spot_{0};  // A Point; as one, it is too loosely aligned to be lock-free.
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace platform
