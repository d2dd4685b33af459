/*
 * Opens the display and joins its parts for the calls that come from above: windows, stacking,
 * cursor, clipboard and drags. OpenX11Display finds a connection and a pixel format first, so a
 * display is made only when both exist. Windows enter and leave windows_ by themselves, and
 * lookup, restacking and cursor changes all walk that list. Clipboard and primary selection share
 * one Selections object, told apart by their atoms.
 */
#include "platform/display/x11/X11Display.h"

#include "platform/display/x11/DragSource.h"
#include "platform/display/x11/X11Window.h"

namespace platform::display {

std::unique_ptr<Display> OpenX11Display() {
  std::unique_ptr<x11::Connection> connection = x11::Connection::Open();
  if (!connection) return nullptr;
  // A screen of another depth still has the deeper format, which the server then converts.
  for (const uint8_t depth : {x11::kOpaqueDepth, x11::kAlphaDepth}) {
    if (const auto format = x11::MakePixelFormat(*connection, depth)) {
      return std::make_unique<x11::X11Display>(std::move(connection), *format);
    }
  }
  return nullptr;
}

namespace x11 {

X11Display::X11Display(std::unique_ptr<Connection> connection, const PixelFormat& opaque_format)
    : connection_(std::move(connection)),
      opaque_format_(opaque_format),
      keyboard_(*connection_, reports_),
      layout_(*connection_),
      pointer_(*connection_, layout_, reports_),
      focus_(*connection_, reports_),
      input_method_(*connection_, keyboard_, reports_),
      cursors_(*connection_),
      selections_(*connection_),
      drop_target_(*connection_, layout_, pointer_, selections_, reports_) {}

void X11Display::Flush() {
  const X11Window* window = focus_.focused();
  // The input method is aimed at a window only while it has the focus, shows a caret and no grab
  // is on; otherwise it gets 0 and an empty rectangle.
  const bool takes_text = window && window->caret() && !pointer_.IsGrabbed();
  input_method_.Aim(takes_text ? window->xid() : 0, takes_text ? *window->caret() : Rect{});
  connection_->Flush();
}

std::unique_ptr<NativeWindow> X11Display::CreateWindow(WindowId id, WindowRole role,
                                                       const Rect& bounds) {
  return std::make_unique<X11Window>(*this, id, role, bounds);
}

void X11Display::RemoveWindow(X11Window& window) {
  // Asked before Forget, after which the focus may no longer name this window.
  if (focus_.focused() == &window) keyboard_.Reset();
  focus_.Forget(window);
  std::erase(windows_, &window);
}

X11Window* X11Display::FindWindow(xcb_window_t xid) const {
  const auto found = std::ranges::find(windows_, xid, &X11Window::xid);
  return found == windows_.end() ? nullptr : *found;
}

// Raising a window lifts it above other programs too, so those at the back that are in order
// already are left where they are.
void X11Display::Restack(std::span<NativeWindow* const> front_to_back) {
  // Goes from back to front. With A, B, C in windows_ and A, C, B wanted, A at 0 and C at 2 are in
  // order and stay; B at 1 lies before 2, so it is raised and the list becomes A, C, B.
  size_t searched = 0;
  bool in_order = true;
  for (auto native = front_to_back.rbegin(); native != front_to_back.rend(); ++native) {
    auto* window = static_cast<X11Window*>(*native);
    const size_t place = std::ranges::find(windows_, window) - windows_.begin();
    in_order = in_order && place >= searched;
    searched = place;
    // After the first raised window every further one is raised too, since it has to come above
    // that one.
    if (in_order) continue;
    window->Raise();
    std::erase(windows_, window);
    windows_.push_back(window);
  }
}

std::optional<Rect> X11Display::GetForeignBounds(uint64_t native_id) {
  // A larger number would be cut to 32 bits by the cast and could name some other window.
  if (!std::in_range<xcb_window_t>(native_id)) return std::nullopt;
  return layout_.QueryBounds(static_cast<xcb_window_t>(native_id));
}

void X11Display::GrabInput(NativeWindow* window) {
  pointer_.Grab(window ? static_cast<X11Window*>(window)->xid() : 0);
}

std::optional<PixelFormat> X11Display::FindTranslucentFormat() {
  if (!connection_->HasCompositor()) return std::nullopt;
  // The format is kept once found, but the compositor is asked about each time, as it can start or
  // stop while we run.
  if (!translucent_format_) translucent_format_ = MakePixelFormat(*connection_, kAlphaDepth);
  return translucent_format_;
}

// Loading the theme takes time, so the first arrow waits until the mouse is over a window.
void X11Display::SetCursor(const Cursor& cursor) {
  if (has_shown_cursor_ || cursor.shape != CursorShape::kArrow) ShowCursor(cursor);
}

void X11Display::ShowCursor(const Cursor& cursor) {
  has_shown_cursor_ = true;
  const xcb_cursor_t id = cursors_.Get(cursor);
  // The same cursor again sends nothing. Windows made later take cursor_id_ when they are created,
  // so only the present ones need the change.
  if (std::exchange(cursor_id_, id) == id) return;
  for (const X11Window* window : windows_) {
    xcb_change_window_attributes(connection_->get(), window->xid(), XCB_CW_CURSOR, &id);
  }
}

void X11Display::SetClipboard(TransferData data) {
  selections_.Offer(Atom::kClipboard, std::move(data));
}

TransferData X11Display::ReadClipboard() { return selections_.Read(Atom::kClipboard); }

void X11Display::SetPrimarySelection(TransferData data) {
  selections_.Offer(Atom::kPrimary, std::move(data));
}

TransferData X11Display::ReadPrimarySelection() { return selections_.Read(Atom::kPrimary); }

std::unique_ptr<OutgoingDrag> X11Display::BeginDrag(TransferData data) {
  return std::make_unique<DragSource>(*this, std::move(data));
}

}  // namespace x11
}  // namespace platform::display
