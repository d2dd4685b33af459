#pragma once

#include <xcb/xcb_cursor.h>

#include <deque>

#include "platform/display/x11/Connection.h"
#include "platform/draw/CursorImages.h"

namespace platform::display::x11 {

// The server's cursors for those of ours that were used last.
class CursorCache {
 public:
  explicit CursorCache(Connection& connection) : connection_(connection) {}

  // None when it cannot be made.
  xcb_cursor_t Get(const Cursor& cursor);

 private:
  xcb_cursor_t LoadFromTheme(CursorShape shape);
  xcb_cursor_t MakeFromImage(const Cursor& cursor);

  Connection& connection_;
  struct FreeTheme {
    void operator()(xcb_cursor_context_t* theme) const;
  };

  std::unique_ptr<xcb_cursor_context_t, FreeTheme> theme_;
  uint32_t picture_format_ = XCB_NONE;
  std::deque<std::pair<Cursor, xcb_cursor_t>> cursors_;  // The oldest first.
};

}  // namespace platform::display::x11
