#include "platform/display/x11/ScreenLayout.h"

#include <xcb/randr.h>

#include "platform/draw/Rects.h"

namespace platform::display::x11 {
namespace {

Rect RectAt(int x, int y, int width, int height) { return MakeRect(x, y, x + width, y + height); }

// On the root window, the primary one first. Empty when the server cannot tell.
std::vector<Rect> QueryMonitors(const Connection& connection) {
  const auto reply =
      connection.Await(xcb_randr_get_monitors_reply,
                       xcb_randr_get_monitors(connection.get(), connection.root(), true));
  if (!reply) return {};
  std::vector<Rect> monitors;
  for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem > 0;
       xcb_randr_monitor_info_next(&it)) {
    const Rect bounds = RectAt(it.data->x, it.data->y, it.data->width, it.data->height);
    if (bounds.IsEmpty()) continue;
    monitors.insert(it.data->primary ? monitors.begin() : monitors.end(), bounds);
  }
  return monitors;
}

// The window manager lists four numbers for each of its desktops.
Rect PickWorkArea(const std::vector<uint32_t>& areas, const std::vector<uint32_t>& desktop) {
  const size_t first = desktop.empty() ? 0 : size_t{desktop[0]} * 4;
  if (first + 4 > areas.size()) return kWideOpenRect;
  const auto at = [&](size_t index) { return ToCoordinate(areas[first + index]); };
  return RectAt(at(0), at(1), at(2), at(3));
}

}  // namespace

ScreenLayout::ScreenLayout(Connection& connection)
    : connection_(connection), randr_(connection.FindExtension(xcb_randr_id)) {
  xcb_connection_t* xcb = connection.get();
  connection.SelectEvents(connection.root(),
                          XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  if (randr_) {
    xcb_discard_reply(xcb, xcb_randr_query_version(xcb, 1, 5).sequence);
    xcb_randr_select_input(xcb, connection.root(), XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE);
  }
  Refresh();
}

std::optional<Rect> ScreenLayout::QueryBounds(xcb_window_t window) const {
  xcb_connection_t* xcb = connection_.get();
  const auto size_request = xcb_get_geometry(xcb, window);
  const auto place_request = xcb_translate_coordinates(xcb, window, connection_.root(), 0, 0);
  const auto size = connection_.Await(xcb_get_geometry_reply, size_request);
  const auto place = connection_.Await(xcb_translate_coordinates_reply, place_request);
  if (!size || !place) return std::nullopt;
  const Point corner = ToGlobal(place->dst_x, place->dst_y);
  return RectAt(corner.h, corner.v, size->width, size->height);
}

bool ScreenLayout::IsAffectedBy(const RawEvent& event) const {
  if (TypeOf(event) == XCB_CONFIGURE_NOTIFY) {
    return As<xcb_configure_notify_event_t>(event).window == connection_.root();
  }
  if (TypeOf(event) == XCB_PROPERTY_NOTIFY) {
    const xcb_atom_t name = As<xcb_property_notify_event_t>(event).atom;
    return name == connection_.atom(Atom::kWorkArea) ||
           name == connection_.atom(Atom::kCurrentDesktop);
  }
  return randr_ && TypeOf(event) == randr_->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
}

bool ScreenLayout::Refresh() {
  const xcb_window_t root = connection_.root();
  const auto areas = connection_.RequestProperty(root, connection_.atom(Atom::kWorkArea));
  const auto desktop = connection_.RequestProperty(root, connection_.atom(Atom::kCurrentDesktop));
  std::vector<Rect> found = randr_ ? QueryMonitors(connection_) : std::vector<Rect>{};
  const Rect work_area = PickWorkArea(connection_.AwaitProperty(areas).Words(),
                                      connection_.AwaitProperty(desktop).Words());
  if (found.empty()) {
    const xcb_screen_t& screen = connection_.screen();
    found.push_back(MakeRect(0, 0, screen.width_in_pixels, screen.height_in_pixels));
  }

  origin_ = found.front().TopLeft();
  std::vector<Monitor> monitors;
  for (const Rect& bounds : found) {
    const Rect usable = SectRect(bounds, work_area);
    monitors.push_back({OffsetRect(bounds, -origin_.h, -origin_.v),
                        OffsetRect(usable.IsEmpty() ? bounds : usable, -origin_.h, -origin_.v)});
  }
  return std::exchange(monitors_, monitors) != monitors;
}

}  // namespace platform::display::x11
