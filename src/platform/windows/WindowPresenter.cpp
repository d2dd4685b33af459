// Makes the display show what the model says. Only differences are sent.
#include <algorithm>

#include "platform/system/Unicode.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

using display::WindowId;

constexpr std::string_view kModifiedMark = "• ";

// What the display has been told about all the windows together.
struct Presented {
  std::vector<WindowId> order;
  WindowId focus = display::kNoWindow;
  WindowId grab = display::kNoWindow;
  int disable_count = 0;
};

Presented& ThePresented() { return Global<Presented, kKeptForEver>(); }

// Notes a value as told, and answers whether that is news.
template <typename Told, typename Value>
bool Differs(Told& told, const Value& value) {
  if (told == value) return false;
  told = value;
  return true;
}

uint64_t GetOwnerId(const Window& window) {
  const auto owner = GetEffectiveOwner(window);
  if (!owner) return 0;
  return owner->on_screen ? owner->on_screen->native->GetNativeId() : owner->foreign_id;
}

display::WindowHints HintsOf(const Window& window) {
  const Rect bounds = GetNativeBounds(window);
  Point least = MakePoint(bounds.Width(), bounds.Height());
  Point most = least;
  if ((window.attributes & kWindowResizableAttribute) &&
      TraitsOf(window).frame == FrameStyle::kDesktop) {
    // The program may size a window beyond the limits that hold for the user.
    const Point low = window.minimum_size, high = window.maximum_size;
    least = MakePoint(std::min(least.h, low.h), std::min(least.v, low.v));
    most = MakePoint(std::max(most.h, high.h), std::max(most.v, high.v));
  }
  return {.title = std::string(window.modified ? kModifiedMark : "") + UTF16ToUTF8(window.title),
          .minimum_size = least,
          .maximum_size = most,
          .minimizable = (window.attributes & kWindowCollapseBoxAttribute) != 0,
          .modal = window.modal_since != 0 || IsDialog(window),
          .urgent = IsUserAttentionWanted() && &window == FrontNonFloatingWindow(),
          .opacity = window.alpha,
          .owner = GetOwnerId(window)};
}

std::optional<std::vector<Rect>> ShapeOf(const Window& window, const Rect& native_bounds) {
  if (!window.shape) return std::nullopt;
  const Region shape = GetStructureRegion(window).Offset(-native_bounds.left, -native_bounds.top);
  return QDRegionToRects(&shape);
}

// Sends what is damaged or exposed of a port, as far as it lies in `shown`. The regions are in the
// native window's coordinates, where the port starts at `origin`.
void SendPixels(OnScreen& on_screen, Port& port, Point origin, const Region& shown) {
  const Bitmap& pixels = port.surface.Pixels();
  Region area = port.surface.TakeDamage() | on_screen.exposed.Offset(-origin.h, -origin.v);
  area &= shown.Offset(-origin.h, -origin.v) & Region(pixels.Bounds());
  if (area.IsEmpty()) return;
  on_screen.native->Present({pixels.Row(0), pixels.width(), pixels.height(), pixels.width()},
                            origin, QDRegionToRects(&area));
}

void SendContents(Window& window) {
  OnScreen& on_screen = *window.on_screen;
  const Rect& outer = on_screen.bounds;
  const Region whole(OffsetRect(outer, -outer.left, -outer.top));
  const Rect content = OffsetRect(window.bounds, -outer.left, -outer.top);
  PaintFrame(window);
  if (window.frame_port) SendPixels(on_screen, *window.frame_port, {}, whole - Region(content));
  SendPixels(on_screen, *window.port, content.TopLeft(), whole);
  on_screen.exposed = Region();
}

display::WindowRole RoleOf(const Window& window) {
  const display::WindowRole role = TraitsOf(window).role;
  const bool is_modal = window.modal_since != 0 || window.shown_over_modal;
  return role == display::WindowRole::kNormal && is_modal ? display::WindowRole::kDialog : role;
}

void Present(display::Display& display, Window& window) {
  const Rect bounds = GetNativeBounds(window);
  const bool is_new = !window.on_screen;
  if (is_new) {
    window.on_screen = OnScreen{.native = display.CreateWindow(window.id, RoleOf(window), bounds),
                                .bounds = bounds};
  }
  OnScreen& told = *window.on_screen;
  display::NativeWindow& native = *told.native;
  if (is_new || !HaveSameSize(told.bounds, bounds)) told.exposed = Region(kWideOpenRect);
  // The hints go first, since the old size limits would refuse a new size.
  if (Differs(told.hints, HintsOf(window))) native.SetHints(*told.hints);
  if (Differs(told.bounds, bounds)) native.SetBounds(bounds);
  if (Differs(told.shape, ShapeOf(window, bounds))) native.SetShape(told.shape);
  if (Differs(told.text_caret, window.text_caret)) native.SetTextInput(told.text_caret);
  SendContents(window);
  if (is_new) native.Map();
  const bool minimized = window.collapsed && TraitsOf(window).frame == FrameStyle::kDesktop;
  if (Differs(told.minimized, minimized)) native.SetMinimized(minimized);
}

void PresentOrder(display::Display& display, const std::vector<WindowRef>& windows) {
  std::vector<WindowId> ids;
  std::vector<display::NativeWindow*> natives;
  for (const WindowRef window : windows) {
    ids.push_back(window->id);
    natives.push_back(window->on_screen->native.get());
  }
  if (Differs(ThePresented().order, ids) && ids.size() > 1) display.Restack(natives);
}

void PresentFocusAndGrab(display::Display& display, const std::vector<WindowRef>& windows) {
  const WindowRef focus = GetUserFocusWindow();
  if (focus && Differs(ThePresented().focus, focus->id)) focus->on_screen->native->Focus();

  // The first pop-up keeps the grab while its submenus come and go.
  const auto popup = std::find_if(windows.rbegin(), windows.rend(), [](WindowRef window) {
    return window->window_class == kPopupWindowClass;
  });
  if (popup != windows.rend() && Differs(ThePresented().grab, (*popup)->id)) {
    display.GrabInput((*popup)->on_screen->native.get());
  }
}

void Withdraw(Window& window) {
  if (!window.on_screen) return;
  Presented& presented = ThePresented();
  if (presented.grab == window.id) {
    presented.grab = display::kNoWindow;
    GetDisplay()->GrabInput(nullptr);
  }
  if (presented.focus == window.id) presented.focus = display::kNoWindow;
  std::erase(presented.order, window.id);
  window.on_screen.reset();
  window.frame_port.reset();
}

}  // namespace

void PresentWindows() {
  display::Display* display = GetDisplayIfOpen();
  if (!display) return;
  for (const auto& window : GetWindowOrder()) {
    if (!window->visible) Withdraw(*window);
  }
  const std::vector<WindowRef> windows = GetVisibleWindows();
  // In the order of showing, so that a window finds its owner on the display.
  std::vector<WindowRef> oldest_first = windows;
  std::ranges::sort(oldest_first, {}, &Window::shown_since);
  for (const WindowRef window : oldest_first) Present(*display, *window);
  PresentOrder(*display, windows);
  PresentFocusAndGrab(*display, windows);
  display->Flush();
}

// A host that carries on without waiting for our events must not be left with a dead window.
void WithdrawWindow(Window& window, bool may_defer) {
  if (!window.on_screen || (may_defer && ThePresented().disable_count > 0)) return;
  Withdraw(window);
  GetDisplay()->Flush();
}

void WithdrawAllWindows() {
  for (const auto& window : GetWindowOrder()) Withdraw(*window);
}

bool NoteDisplayFocus(const Window& window) {
  const WindowRef wanted = GetUserFocusWindow();
  if (ThePresented().focus == window.id && wanted && wanted != &window) return false;
  ThePresented().focus = window.id;
  return true;
}

}  // namespace internal

void FlushWindows() {
  if (internal::ThePresented().disable_count == 0) internal::PresentWindows();
}

void DisableScreenUpdates() { ++internal::ThePresented().disable_count; }

void EnableScreenUpdates() {
  int& count = internal::ThePresented().disable_count;
  if (count > 0) --count;
  FlushWindows();
}

}  // namespace platform
