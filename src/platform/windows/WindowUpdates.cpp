// Which parts of a window are to be drawn again, and the events that ask for it.
#include <algorithm>

#include "platform/windows/EventQueue.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

// Whether a handler has drawn the update region.
bool DrawContent(Window& window) {
  if (!HasEventHandler(*window.target, {kEventClassWindow, kEventWindowDrawContent})) return false;
  const Region area = std::exchange(window.update_region, Region());
  const PortScope port(window.port.get());
  const ScopedValue<std::optional<Region>> confined(window.port->visible, area);
  EraseContent(window, area);
  if (SendWindowEvent(window, kEventWindowDrawContent) != kEventNotHandledErr) return true;
  window.update_region |= area;
  return false;
}

void PostUpdateEvent(Window& window) {
  const bool is_queued = PeekEvent([&window](Event& event) {
    return event.Is(kEventClassWindow, kEventWindowUpdate) && GetEventWindow(&event) == &window;
  });
  if (!is_queued) PostEventToQueue(NewWindowEvent(window, kEventWindowUpdate).get());
}

}  // namespace

void EraseContent(Window& window, const Region& area) {
  Surface& surface = window.port->surface;
  const Bitmap& pixels = surface.Pixels();
  const Region erased = area & Region(pixels.Bounds());
  const bool is_clear = surface.format() == Surface::Format::kColorWithAlpha;
  const Pixel pixel = is_clear ? 0 : ToPixel(window.content_color);
  for (const Box& box : erased.Boxes()) pixels.Fill(box, pixel);
  surface.Changed(erased);
}

void Invalidate(Window& window, const Region& area) {
  if (!window.visible) return;
  window.update_region |= area & Region(GetWindowPortBounds(&window));
  window.update_is_due = true;
}

}  // namespace internal

void InvalWindowRect(WindowRef window, const Rect& rect) {
  if (IsValidWindowPtr(window)) internal::Invalidate(*window, Region(rect));
}

void InvalWindowRgn(WindowRef window, RgnHandle region) {
  if (IsValidWindowPtr(window) && region) internal::Invalidate(*window, *region);
}

void ValidWindowRect(WindowRef window, const Rect& rect) {
  if (IsValidWindowPtr(window)) window->update_region -= Region(rect);
}

void BeginUpdate(WindowRef window) {
  if (!IsValidWindowPtr(window)) return;
  std::optional<Region>& visible = window->port->visible;
  // Inside a draw-content event the area being drawn has left the update region already.
  visible = visible.value_or(Region()) | std::exchange(window->update_region, Region());
}

void EndUpdate(WindowRef window) {
  if (IsValidWindowPtr(window)) window->port->visible.reset();
}

void UpdateWindowsNow() {
  for (const auto& window : std::vector(internal::GetWindowOrder())) {
    // A window in the middle of an update has its turn again afterwards.
    if (!window->visible || window->port->visible) continue;
    if (!std::exchange(window->update_is_due, false) || window->update_region.IsEmpty()) continue;
    if (!internal::DrawContent(*window)) internal::PostUpdateEvent(*window);
  }
}

}  // namespace platform
