/*
 * Keeps the list of monitors with the usable part of each, in coordinates that start at the top
 * left of the first monitor. IsAffectedBy picks out the events after which Refresh may find
 * something new. Refresh gathers monitors from RandR and the work area from the window manager,
 * takes our own strips out of the latter, and tells whether the list has changed.
 */
#include "platform/display/x11/ScreenLayout.h"

#include <xcb/randr.h>

#include <algorithm>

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
    // A monitor without an area could otherwise end up first and set the origin.
    if (bounds.IsEmpty()) continue;
    monitors.insert(it.data->primary ? monitors.begin() : monitors.end(), bounds);
  }
  return monitors;
}

// The window manager lists four numbers for each of its desktops. Nothing without one.
std::optional<Rect> PickWorkArea(const std::vector<uint32_t>& areas,
                                 const std::vector<uint32_t>& desktop) {
  // Desktop 1 starts at index 4 and takes numbers 4 to 7. When the current desktop is unknown, the
  // first one is used.
  const size_t first = desktop.empty() ? 0 : size_t{desktop[0]} * 4;
  // The list may be shorter than the desktop number calls for, or empty.
  if (first + 4 > areas.size()) return std::nullopt;
  const auto at = [&](size_t index) { return ToCoordinate(areas[first + index]); };
  return RectAt(at(0), at(1), at(2), at(3));
}

}  // namespace

ScreenLayout::ScreenLayout(Connection& connection)
    : connection_(connection), randr_(connection.FindExtension(xcb_randr_id)) {
  xcb_connection_t* xcb = connection.get();
  // Property changes bring news of the work area, the desktop and the client list; structure
  // events tell when the root window is resized.
  connection.SelectEvents(connection.root(),
                          XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
  if (randr_) {
    // Monitors came with RandR 1.5, and a client has to announce the version it speaks.
    xcb_discard_reply(xcb, xcb_randr_query_version(xcb, 1, 5).sequence);
    xcb_randr_select_input(xcb, connection.root(), XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE);
  }
  // From here on monitors_ has at least one entry, thanks to the fallback in Refresh.
  Refresh();
}

std::optional<Rect> ScreenLayout::QueryBounds(xcb_window_t window) const {
  xcb_connection_t* xcb = connection_.get();
  const auto size_request = xcb_get_geometry(xcb, window);
  // The geometry gives a place relative to the parent, which is often a frame of the window
  // manager, so the corner is translated to the root window instead.
  const auto place_request = xcb_translate_coordinates(xcb, window, connection_.root(), 0, 0);
  const auto size = connection_.Await(xcb_get_geometry_reply, size_request);
  const auto place = connection_.Await(xcb_translate_coordinates_reply, place_request);
  // Either request fails if the window has gone in the meantime.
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
    // The client list matters because FindTopOfOthers goes through it.
    return name == connection_.atom(Atom::kWorkArea) ||
           name == connection_.atom(Atom::kCurrentDesktop) ||
           name == connection_.atom(Atom::kClientList);
  }
  // The server assigns the extension's event codes at run time, so they count from first_event.
  return randr_ && TypeOf(event) == randr_->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
}

int ScreenLayout::FindTopOfOthers(std::span<const xcb_window_t> own_strips) const {
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> requests;
  for (const uint32_t client : connection_.GetWords(connection_.root(), Atom::kClientList)) {
    if (std::ranges::find(own_strips, client) != own_strips.end()) continue;
    // All requests are sent before the first answer is read, so many windows take hardly longer
    // than one.
    requests.emplace_back(
        connection_.RequestProperty(client, connection_.atom(Atom::kStrutPartial)),
        connection_.RequestProperty(client, connection_.atom(Atom::kStrut)));
  }
  int top = 0;
  for (const auto& [partial, plain] : requests) {
    std::vector<uint32_t> strut = connection_.AwaitProperty(partial).Words();
    const std::vector<uint32_t> plain_strut = connection_.AwaitProperty(plain).Words();
    // The partial form holds over the plain one.
    if (strut.size() < 4) strut = plain_strut;
    // A strut lists left, right, top, bottom. Panels with tops of 24 and 30 give 30; a window
    // without a strut adds nothing.
    if (strut.size() >= 4) top = std::max<int>(top, ToCoordinate(strut[2]));
  }
  return top;
}

bool ScreenLayout::Refresh(std::span<const xcb_window_t> own_strips) {
  const xcb_window_t root = connection_.root();
  const auto areas = connection_.RequestProperty(root, connection_.atom(Atom::kWorkArea));
  const auto desktop = connection_.RequestProperty(root, connection_.atom(Atom::kCurrentDesktop));
  std::vector<Rect> found = randr_ ? QueryMonitors(connection_) : std::vector<Rect>{};
  const std::optional<Rect> published = PickWorkArea(connection_.AwaitProperty(areas).Words(),
                                                     connection_.AwaitProperty(desktop).Words());
  Rect work_area = published.value_or(kWideOpenRect);
  // The desktop counts our menu bar's strip too; were that kept, the bar could never go back up
  // once a panel above it has gone. The desktop's own answer still holds where it is higher.
  if (published && !own_strips.empty()) {
    // With a panel of 24 and our bar of 30 below it, the desktop says 54 and the others say 24, so
    // 24 is used. Once the panel has gone, the others say 0 and the bar can move up.
    work_area.top = ToCoordinate(std::min<int>(work_area.top, FindTopOfOthers(own_strips)));
  }
  // Without RandR, or without an answer from it, the whole screen serves as one monitor.
  if (found.empty()) {
    const xcb_screen_t& screen = connection_.screen();
    found.push_back(MakeRect(0, 0, screen.width_in_pixels, screen.height_in_pixels));
  }

  // With the primary monitor at 1920 and another to its left at 0, the primary moves to 0 and the
  // other to -1920.
  origin_ = found.front().TopLeft();
  std::vector<Monitor> monitors;
  for (const Rect& bounds : found) {
    const Rect usable = SectRect(bounds, work_area);
    // A monitor that the work area does not touch counts as usable in full.
    monitors.push_back({OffsetRect(bounds, -origin_.h, -origin_.v),
                        OffsetRect(usable.IsEmpty() ? bounds : usable, -origin_.h, -origin_.v)});
  }
  // The new list is copied in, not moved, because it is still compared with the old one that
  // exchange returns.
  return std::exchange(monitors_, monitors) != monitors;
}

}  // namespace platform::display::x11
