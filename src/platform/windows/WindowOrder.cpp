// Which windows are shown, and in what order.
#include <algorithm>
#include <unordered_map>

#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

struct Order {
  std::vector<std::shared_ptr<Window>> windows;
  // The same windows, to be found without a walk through them.
  std::unordered_map<const Window*, Window*> by_address;
  std::unordered_map<display::WindowId, Window*> by_id;
  uint64_t moment = 0;
  display::WindowId clicked_window = display::kNoWindow;
  Point clicked_point;
};

// Nothing that takes part in a modal state may lie below the dialogs that it blocks.
WindowGroupRef LevelOf(const std::shared_ptr<Window>& window) {
  const bool is_modal = window->modal_since != 0 || window->shown_over_modal;
  return is_modal ? std::max(window->group, WindowGroupRef::kModal) : window->group;
}

template <typename Filter>
WindowHit FindWindowIf(Point global, Filter accepts) {
  const Order& order = Global<Order, kKeptForEver>();
  std::vector<std::shared_ptr<Window>> candidates = order.windows;
  if (global == order.clicked_point) {
    std::stable_partition(candidates.begin(), candidates.end(), [&order](const auto& window) {
      return window->id == order.clicked_window || window->window_class == kPopupWindowClass;
    });
  }
  for (const auto& window : candidates) {
    if (!window->visible || !accepts(*window)) continue;
    const WindowPartCode part = HitTestWindow(*window, global);
    if (part != kInDesk) return {part, window.get()};
  }
  return {};
}

void Show(Window& window) {
  window.front_when_shown = LockWindow(FrontNonFloatingWindow());
  window.shown_over_modal = GetModalWindow() != nullptr;
  window.shown_since = NextMoment();
  window.visible = true;
  Invalidate(window, Region(GetWindowPortBounds(&window)));
}

void Hide(Window& window) {
  window.visible = window.shown_over_modal = false;
  window.update_region = Region();
  WithdrawWindow(window, /*may_defer=*/true);
}

}  // namespace

const std::vector<std::shared_ptr<Window>>& GetWindowOrder() {
  return Global<Order, kKeptForEver>().windows;
}

void AddToWindowOrder(std::shared_ptr<Window> window) {
  Order& order = Global<Order, kKeptForEver>();
  order.clicked_window = display::kNoWindow;
  order.by_address.emplace(window.get(), window.get());
  order.by_id.emplace(window->id, window.get());
  // In front of the others of its level, where sorting would put a window added at the front.
  const WindowGroupRef level = LevelOf(window);
  const auto place = std::ranges::partition_point(
      order.windows, [level](const auto& other) { return LevelOf(other) > level; });
  order.windows.insert(place, std::move(window));
}

void RemoveFromWindowOrder(const Window& window) {
  Order& order = Global<Order, kKeptForEver>();
  order.by_address.erase(&window);
  order.by_id.erase(window.id);
  std::erase_if(order.windows, [&window](const auto& other) { return other.get() == &window; });
}

std::shared_ptr<Window> LockWindow(WindowRef ref) {
  const auto& by_address = Global<Order, kKeptForEver>().by_address;
  const auto found = by_address.find(ref);
  return found == by_address.end() ? nullptr : found->second->shared_from_this();
}

std::shared_ptr<Window> FindWindowById(display::WindowId id) {
  const auto& by_id = Global<Order, kKeptForEver>().by_id;
  const auto found = by_id.find(id);
  return found == by_id.end() ? nullptr : found->second->shared_from_this();
}

void SortWindowsByGroup() {
  Order& order = Global<Order, kKeptForEver>();
  order.clicked_window = display::kNoWindow;
  std::ranges::stable_sort(order.windows, std::greater(), LevelOf);
}

void NoteWindowOrderChanged() { Global<Order, kKeptForEver>().clicked_window = display::kNoWindow; }

void NoteWindowUnderMouse(display::WindowId id, Point global) {
  Global<Order, kKeptForEver>().clicked_window = id;
  Global<Order, kKeptForEver>().clicked_point = global;
}

uint64_t NextMoment() { return ++Global<Order, kKeptForEver>().moment; }

}  // namespace internal

using internal::GetWindowOrder;
using internal::LockWindow;

void ShowHide(WindowRef ref, bool show) {
  const auto window = LockWindow(ref);
  if (!window || window->visible == show || window->foreign_id != 0) return;
  const WindowGroupRef level = internal::LevelOf(window);
  show ? internal::Show(*window) : internal::Hide(*window);
  // The others are in order already; only a window that changes its level moves.
  if (internal::LevelOf(window) != level) {
    internal::SortWindowsByGroup();
  } else {
    internal::NoteWindowOrderChanged();
  }
  if (show) internal::RefreshSizeLimits(*window);
  internal::SendWindowEvent(*window, show ? kEventWindowShown : kEventWindowHidden);
  internal::NoteVisibilityChanged(*window);
}

void ShowWindow(WindowRef window) {
  ShowHide(window, true);
  if (window == FrontNonFloatingWindow()) ActivateWindow(window, true);
}

void HideWindow(WindowRef window) {
  ShowHide(window, false);
  if (window && window == ActiveNonFloatingWindow()) {
    ActivateWindow(window, false);
    internal::SettleActivation();
  }
}

bool IsWindowVisible(WindowRef window) { return IsValidWindowPtr(window) && window->visible; }

WindowGroupRef GetWindowGroup(WindowRef window) {
  return IsValidWindowPtr(window) ? window->group : WindowGroupRef::kDocument;
}

void SetWindowGroup(WindowRef window, WindowGroupRef group) {
  if (!IsValidWindowPtr(window)) return;
  window->group = group;
  BringToFront(window);
}

void BringToFront(WindowRef ref) {
  auto& windows = Global<internal::Order, kKeptForEver>().windows;
  std::stable_partition(windows.begin(), windows.end(),
                        [ref](const auto& window) { return window.get() == ref; });
  internal::SortWindowsByGroup();
}

void SelectWindow(WindowRef window) {
  BringToFront(window);
  ActivateWindow(window, true);
}

std::vector<WindowRef> GetVisibleWindows() {
  std::vector<WindowRef> windows;
  for (const auto& window : GetWindowOrder()) {
    if (window->visible) windows.push_back(window.get());
  }
  return windows;
}

WindowRef FrontNonFloatingWindow() {
  for (const auto& window : GetWindowOrder()) {
    if (window->visible && !window->collapsed &&
        internal::TraitsOf(*window).activation == internal::Activation::kExclusive) {
      return window.get();
    }
  }
  return nullptr;
}

WindowRef GetNextWindowOfClass(WindowRef ref, WindowClass window_class, bool must_be_visible) {
  bool is_behind = false;
  for (const auto& window : GetWindowOrder()) {
    if (is_behind && window->window_class == window_class &&
        (window->visible || !must_be_visible)) {
      return window.get();
    }
    if (window.get() == ref) is_behind = true;
  }
  return nullptr;
}

WindowHit FindWindow(Point global) {
  return internal::FindWindowIf(global, [](const Window&) { return true; });
}

WindowHit FindWindowOfClass(Point global, WindowClass window_class) {
  return internal::FindWindowIf(
      global, [window_class](const Window& window) { return window.window_class == window_class; });
}

}  // namespace platform
