#pragma once

#include <span>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

// The monitors, and with them the place of our global coordinates on the root window.
class ScreenLayout {
 public:
  explicit ScreenLayout(Connection& connection);

  const std::vector<Monitor>& monitors() const { return monitors_; }
  Point ToGlobal(int root_x, int root_y) const { return MakePoint(root_x, root_y) - origin_; }
  Point ToRoot(Point global) const { return global + origin_; }
  // The global bounds of any window; nothing when it does not exist.
  std::optional<Rect> QueryBounds(xcb_window_t window) const;

  bool IsAffectedBy(const RawEvent& event) const;
  // Reads the layout anew, and answers whether it has changed. The room that the desktop leaves
  // is taken without the strips at the top that our own windows hold, `own_strips`.
  bool Refresh(std::span<const xcb_window_t> own_strips = {});

 private:
  Connection& connection_;
  // The lowest edge of the strips at the top that other programs' windows hold.
  int FindTopOfOthers(std::span<const xcb_window_t> own_strips) const;

  const xcb_query_extension_reply_t* randr_;
  Point origin_;
  std::vector<Monitor> monitors_;
};

}  // namespace platform::display::x11
