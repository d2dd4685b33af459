// The loops in which the user drags and resizes a window and presses its boxes.
#include <algorithm>

#include "platform/ScopedValue.h"
#include "platform/draw/Shapes.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace {

using internal::LockWindow;
using internal::SendWindowEvent;
using internal::SetContentBounds;

constexpr RGBColor kZoomOutlineColor = MakeColor(0x808080);

// Calls `follow` with every position of the mouse, and with `start` if the user cancels.
template <typename Function>
void FollowMouse(const Window& window, Point start, Function follow) {
  while (!window.disposed) {
    const MouseTrackingStep step = TrackMouseLocation();
    const bool cancelled = step.result == kMouseTrackingUserCancelled;
    follow(cancelled ? start : step.global);
    if (cancelled || step.result == kMouseTrackingMouseUp) return;
  }
}

// The lower limit wins if the two contradict each other.
int Limit(int value, int low, int high) { return std::max(low, std::min(value, high)); }

Rect Interpolate(const Rect& from, const Rect& to, double fraction) {
  const auto edge = [fraction](int a, int b) { return a + Truncate((b - a) * fraction); };
  return MakeRect(edge(from.left, to.left), edge(from.top, to.top), edge(from.right, to.right),
                  edge(from.bottom, to.bottom));
}

}  // namespace

void DragWindow(WindowRef ref, Point start, const std::optional<Rect>& limits) {
  const auto window = LockWindow(ref);
  if (!window) return;
  const Rect original = window->bounds;
  const Rect area = limits.value_or(GetRegionBounds(GetGrayRgn()));
  SendWindowEvent(*window, kEventWindowDragStarted);
  FollowMouse(*window, start, [&](Point mouse) {
    const Rect bounds = OffsetRect(original, Limit(mouse.h, area.left, area.right - 1) - start.h,
                                   Limit(mouse.v, area.top, area.bottom - 1) - start.v);
    SetContentBounds(*window, mouse == start ? original : bounds, kWindowBoundsChangeUserDrag);
  });
  SendWindowEvent(*window, kEventWindowDragCompleted);
}

bool ResizeWindow(WindowRef ref, Point start, const std::optional<Rect>& limits) {
  const auto window = LockWindow(ref);
  if (!window) return false;
  const Rect original = window->bounds;
  internal::RefreshSizeLimits(*window);
  const Point least = limits ? limits->TopLeft() : window->minimum_size;
  const Point most = limits ? MakePoint(limits->right, limits->bottom) : window->maximum_size;
  SendWindowEvent(*window, kEventWindowResizeStarted);
  FollowMouse(*window, start, [&](Point mouse) {
    const Rect size = MakeRect(0, 0, Limit(original.Width() + mouse.h - start.h, least.h, most.h),
                               Limit(original.Height() + mouse.v - start.v, least.v, most.v));
    SetContentBounds(*window,
                     mouse == start ? original : OffsetRect(size, original.left, original.top),
                     kWindowBoundsChangeUserResize);
    UpdateWindowsNow();
  });
  SendWindowEvent(*window, kEventWindowResizeCompleted);
  return window->bounds != original;
}

bool TrackBox(WindowRef ref, Point start, WindowPartCode part) {
  const auto window = LockWindow(ref);
  if (!window) return false;
  const ScopedValue<WindowPartCode> pressed(window->pressed_part, kInDesk);
  MouseTrackingStep step{.global = start};
  for (;; step = TrackMouseLocation()) {
    if (window->disposed || step.result == kMouseTrackingUserCancelled) return false;
    const bool inside = internal::HitTestWindow(*window, step.global) == part;
    if (step.result == kMouseTrackingMouseUp) return inside && !IsDisplayLost();
    window->pressed_part = inside ? part : kInDesk;
  }
}

bool TrackGoAway(WindowRef window, Point start) { return TrackBox(window, start, kInGoAway); }

void ZoomRects(const Rect& from, const Rect& to, int steps) {
  const Rect area = UnionRect(from, to);
  if (area.IsEmpty() || steps <= 0) return;
  const OwnedWindow overlay(CreateNewWindow(kOverlayWindowClass, kWindowNoAttributes, area));
  if (!overlay) return;
  ShowHide(overlay.get(), true);
  const PortScope port(GetWindowPort(overlay.get()));
  RGBForeColor(kZoomOutlineColor);
  Rect outline;
  for (int step = 1; step <= steps; ++step) {
    const double progress = static_cast<double>(step) / steps;
    internal::EraseContent(*overlay, Region(outline) - Region(InsetRect(outline, 1, 1)));
    outline = OffsetRect(Interpolate(from, to, progress * progress), -area.left, -area.top);
    FrameRect(outline);
    Delay(1);
  }
}

}  // namespace platform
