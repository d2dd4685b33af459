/*
 * Puts one window on the server and keeps its bounds, contents and shape. Present copies pixels
 * into an image on the server that serves as the window's background, so the server can repaint
 * uncovered parts by itself. SetBounds asks for new bounds at once, while notices from outside
 * only put them in doubt; the display later calls SettleBounds, which finds the actual ones and
 * reports what changed. An overlay without a compositor has its visible pixels cut out through the
 * window's shape instead of being blended.
 */
#include "platform/display/x11/X11Window.h"

#include "platform/display/x11/X11Display.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Rects.h"
#include "platform/draw/ThemeStyle.h"

namespace platform::display::x11 {
namespace {

// The window events that the display hands out depend on this: structure brings mapping and
// configuring, and focus and property changes have bits of their own.
constexpr uint32_t kWindowEvents = kPointerEvents | XCB_EVENT_MASK_KEY_PRESS |
                                   XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                   XCB_EVENT_MASK_FOCUS_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;
// Without a compositor, fainter pixels of an overlay are left out and the others are opaque.
constexpr uint32_t kLeastVisibleAlpha = 0x50;
// Without a window manager nothing frames a window, and one would not stand out from another of
// the same colour below it, such as a question over its dialog. So the server draws an edge around
// it, in the theme's outline colour; it lies outside the window's bounds.
constexpr uint16_t kEdgeWidth = 1;

uint32_t EdgePixel() {
  const RGBColor color = internal::style::kWindowOutline;
  // Takes the upper byte of each 16-bit channel: red 0x8000, green 0x4000 and blue 0xFFFF give
  // 0x8040FF.
  return static_cast<uint32_t>(color.red >> 8) << 16 |
         static_cast<uint32_t>(color.green >> 8) << 8 | static_cast<uint32_t>(color.blue >> 8);
}

// Moves the corner to 0, 0, so comparing two of these compares sizes alone.
Rect LocalBounds(const Rect& bounds) { return OffsetRect(bounds, -bounds.left, -bounds.top); }

}  // namespace

X11Window::X11Window(X11Display& display, WindowId id, WindowRole role, const Rect& bounds)
    : display_(display),
      connection_(display.connection()),
      id_(id),
      role_(role),
      xid_(connection_.NewId()),
      bounds_(bounds) {
  PixelFormat format = display.opaque_format();
  if (role == WindowRole::kOverlay) {
    const std::optional<PixelFormat> translucent = display.FindTranslucentFormat();
    alpha_use_ = translucent ? AlphaUse::kKeep : AlphaUse::kFlatten;
    format = translucent.value_or(format);
  }
  depth_ = format.depth;

  // Asked after the overlay's case above, which sets alpha_use_, and before OuterCorner, which
  // subtracts the edge.
  if (IsDecorated() && !connection_.HasWindowManager() && alpha_use_ == AlphaUse::kIgnore) {
    edge_ = kEdgeWidth;
  }
  const Point corner = OuterCorner(bounds);
  // The server reads these in the order of the mask's bits, lowest first, and not in the order in
  // which the mask is written. Border and colormap are always given, because a window whose depth
  // differs from its parent's cannot inherit them. Override-redirect keeps the window manager away
  // from windows that are not managed.
  const uint32_t values[] = {edge_ ? EdgePixel() : 0, !IsManaged(), kWindowEvents, format.colormap,
                             display.cursor_id()};
  xcb_create_window(connection_.get(), depth_, xid_, connection_.root(), corner.h, corner.v,
                    bounds.Width(), bounds.Height(), edge_, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    format.visual,
                    XCB_CW_BORDER_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK |
                        XCB_CW_COLORMAP | XCB_CW_CURSOR,
                    values);
  if (role == WindowRole::kTooltip || role == WindowRole::kOverlay) {
    // An empty input shape lets the mouse through to whatever lies below.
    ChangeShape(XCB_SHAPE_SK_INPUT, XCB_SHAPE_SO_SET, {});
  }
  // Nothing of it shows until ShapeByAlpha adds the visible pixels.
  if (alpha_use_ == AlphaUse::kFlatten) ChangeShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_SET, {});
  Introduce();
  display.AddWindow(*this);
}

X11Window::~X11Window() {
  // Leaves the list first, so that events still arriving for this id find no window.
  display_.RemoveWindow(*this);
  xcb_destroy_window(connection_.get(), xid_);
}

// The server places a window by the outside of its edge.
Point X11Window::OuterCorner(const Rect& bounds) const {
  const Point corner = display_.layout().ToRoot(bounds.TopLeft());
  // With an edge of 1, contents meant for 100, 50 on the root need the outside at 99, 49.
  return MakePoint(corner.h - edge_, corner.v - edge_);
}

bool X11Window::IsDecorated() const {
  return role_ == WindowRole::kNormal || role_ == WindowRole::kDialog;
}

bool X11Window::CanHaveFocus() const {
  return IsDecorated() || role_ == WindowRole::kPlain || role_ == WindowRole::kFloating;
}

// Windows of the other roles are placed by us alone, so their bounds never come into doubt through
// a notice or through mapping.
bool X11Window::IsManaged() const { return CanHaveFocus() || role_ == WindowRole::kMenuBar; }

bool X11Window::Contains(int x, int y) const {
  return LocalBounds(bounds_).Contains(MakePoint(x, y));
}

void X11Window::Map() {
  map_requested_ = true;
  xcb_map_window(connection_.get(), xid_);
  // The window manager may put the window elsewhere or give it another size.
  if (IsManaged()) NoteBoundsUnknown();
}

void X11Window::Focus() { display_.focus().Request(*this); }

void X11Window::Raise() {
  const uint32_t mode = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(connection_.get(), xid_, XCB_CONFIG_WINDOW_STACK_MODE, &mode);
}

void X11Window::SetBounds(const Rect& bounds) {
  // The wanted bounds count as the real ones at once, and an older announcement is dropped so that
  // it cannot undo them.
  bounds_ = bounds;
  announced_bounds_.reset();
  // Gives the window manager time to act, so that a state on the way there is not taken for its
  // answer.
  settle_time_ = Display::SystemTime() + kWindowManagerPatience;
  const Point corner = OuterCorner(bounds);
  const int32_t values[] = {corner.h, corner.v, bounds.Width(), bounds.Height()};
  xcb_configure_window(connection_.get(), xid_,
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                           XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  SendStrut();
}

void X11Window::NoteConfigured(const xcb_configure_notify_event_t& event) {
  if (!IsManaged()) return;
  // This clears announced_bounds_, so it has to come before a new announcement is stored.
  NoteBoundsUnknown();
  // Only the window manager's own notices are relative to the root, and not to its frame.
  if (event.response_type & kSentEventBit) {
    const Point corner = display_.layout().ToGlobal(event.x, event.y);
    announced_bounds_ = OffsetRect(MakeRect(0, 0, event.width, event.height), corner.h, corner.v);
  }
}

void X11Window::NoteBoundsUnknown() {
  bounds_in_doubt_ = true;
  announced_bounds_.reset();
}

double X11Window::GetSettleTime() const {
  // A hidden window never falls due. Its doubt is kept and settled once it is shown.
  return shown_ && (bounds_in_doubt_ || decorations_changed_) ? settle_time_ : kNever;
}

void X11Window::SettleBounds() {
  Rect actual = bounds_;
  if (std::exchange(bounds_in_doubt_, false)) {
    // What the window manager announced is preferred, as it needs no question to the server. If
    // the question finds no window, the old bounds stay.
    actual = announced_bounds_ ? *announced_bounds_
                               : display_.layout().QueryBounds(xid_).value_or(bounds_);
  }
  const Rect previous = std::exchange(bounds_, actual);
  // The exchange stands first so that the flag is cleared even when the bounds differ. Changed
  // decorations are reported with unchanged bounds too.
  if (std::exchange(decorations_changed_, false) || actual != previous) {
    display_.Report(WindowConfigured{id_, actual});
  }
  // Contents survive a move, so only a new size calls for drawing: from 400 by 300 to 500 by 300
  // brings both reports, a mere move just the first.
  if (LocalBounds(actual) != LocalBounds(previous)) {
    display_.Report(WindowExposed{id_, LocalBounds(actual)});
  }
}

void X11Window::Present(const PixelView& pixels, Point origin, std::span<const Rect> areas) {
  // The image must have room for the whole window before anything is put into it.
  GrowImageToHold(LocalBounds(bounds_));
  for (const Rect& area : areas) image_->Put(pixels, origin, area, alpha_use_);
  // A server is free to have made a copy of the background, so it is named again.
  const xcb_pixmap_t background = image_->id();
  xcb_change_window_attributes(connection_.get(), xid_, XCB_CW_BACK_PIXMAP, &background);
  if (alpha_use_ == AlphaUse::kFlatten) ShapeByAlpha(pixels, origin, areas);
  // Before mapping there is nothing on the screen to repaint; the background appears with the
  // window.
  if (!map_requested_) return;
  for (const Rect& area : areas) {
    // Clearing paints the background, which is the new image. Areas count from the corner of the
    // pixels: with the origin at 10, 20, an area starting at 5, 5 is cleared from 15, 25.
    xcb_clear_area(connection_.get(), false, xid_, origin.h + area.left, origin.v + area.top,
                   area.Width(), area.Height());
  }
}

void X11Window::GrowImageToHold(const Rect& area) {
  // The image only grows: one of 400 by 300 for a window of 300 by 500 becomes 400 by 500.
  // Shrinking and widening a window again thus needs no new image.
  const Rect needed = image_ ? UnionRect(image_->bounds(), area) : area;
  if (image_ && image_->bounds() == needed) return;
  auto larger = std::make_unique<ServerImage>(connection_, depth_, needed.right, needed.bottom);
  larger->Clear();
  // Keeps what was presented earlier, since Present brings only the changed areas.
  if (image_) larger->CopyFrom(*image_);
  image_ = std::move(larger);
}

void X11Window::SetShape(const std::optional<std::vector<Rect>>& shape) {
  shape_ = shape;
  if (alpha_use_ == AlphaUse::kFlatten) {
    // Here the shape comes from the pixels, so they are asked for again, and ShapeByAlpha then
    // applies shape_.
    display_.Report(WindowExposed{id_, LocalBounds(bounds_)});
  } else if (shape) {
    ChangeShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_SET, *shape);
  } else if (connection_.FindExtension(xcb_shape_id)) {
    // A mask of XCB_NONE takes the shape away and makes the window a full rectangle again.
    xcb_shape_mask(connection_.get(), XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xid_, 0, 0,
                   XCB_NONE);
  }
}

void X11Window::ChangeShape(xcb_shape_kind_t kind, xcb_shape_op_t operation,
                            std::span<const Rect> rects) {
  // Without the extension the window simply stays a full rectangle.
  if (!connection_.FindExtension(xcb_shape_id)) return;
  std::vector<xcb_rectangle_t> rectangles;
  for (const Rect& rect : rects) rectangles.push_back(ToRectangle(rect));
  xcb_shape_rectangles(connection_.get(), operation, kind, XCB_CLIP_ORDERING_UNSORTED, xid_, 0, 0,
                       rectangles.size(), rectangles.data());
}

void X11Window::ShapeByAlpha(const PixelView& pixels, Point origin, std::span<const Rect> areas) {
  const auto is_visible = [](uint32_t pixel) {
    return internal::Alpha(pixel) >= kLeastVisibleAlpha;
  };
  std::vector<Rect> visible_runs;
  std::vector<Rect> clear_runs;
  for (const Rect& area : areas) {
    for (int y = area.top; y < area.bottom; ++y) {
      const uint32_t* row = pixels.pixels + static_cast<size_t>(y) * pixels.stride;
      // Splits each row into runs of equal visibility. Alphas FF, FF, 10, 10, 80 from 0 on give
      // visible 0 to 2, clear 2 to 4 and visible 4 to 5, the ends not included.
      for (int start = area.left, end = start; start < area.right; start = end) {
        const bool visible = is_visible(row[start]);
        while (end < area.right && is_visible(row[end]) == visible) ++end;
        (visible ? visible_runs : clear_runs)
            .push_back(OffsetRect(MakeRect(start, y, end, y + 1), origin.h, origin.v));
      }
    }
  }
  // Subtracting and adding touch only the presented areas, so the shape elsewhere stays as it was.
  ChangeShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_SUBTRACT, clear_runs);
  ChangeShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_UNION, visible_runs);
  // Has to come last, as the union may have added pixels outside shape_.
  if (shape_) ChangeShape(XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SO_INTERSECT, *shape_);
}

}  // namespace platform::display::x11
