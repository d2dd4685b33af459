// Moving, sizing, zooming and collapsing.
#include <algorithm>

#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

// How much of a window must be in view for the user to get hold of it.
constexpr int kLeastPartInView = 32;

void ResizeContent(Window& window, const Rect& previous, bool update) {
  const Region content(GetWindowPortBounds(&window));
  const Region gained = content - Region(MakeRect(0, 0, previous.Width(), previous.Height()));
  window.port->surface.Resize(window.bounds.Width(), window.bounds.Height());
  window.update_region &= content;
  EraseContent(window, gained);
  if (update) Invalidate(window, gained);
}

void AskForSize(Window& window, EventKind kind, Point& size) {
  const OwnedEvent event = NewWindowEvent(window, kind);
  if (SendToWindow(window, event.get()) != kNoErr) return;
  size =
      GetEventParameter<Point>(event.get(), kEventParamDimensions, kParamTypePoint).value_or(size);
}

// How far a span must move to lie inside another. If it is too long, its start stays in view.
int ShiftInto(int start, int end, int low, int high) {
  return std::max(low - start, std::min(0, high - end));
}

Rect MoveInto(const Rect& rect, const Rect& limits) {
  return OffsetRect(rect, ShiftInto(rect.left, rect.right, limits.left, limits.right),
                    ShiftInto(rect.top, rect.bottom, limits.top, limits.bottom));
}

bool IsWithinReach(const Rect& part, const Rect& screen) {
  const Rect shown = SectRect(part, screen);
  return part.top >= screen.top && shown.Width() >= std::min(part.Width(), kLeastPartInView) &&
         shown.Height() >= std::min(part.Height(), kLeastPartInView);
}

Rect GetStandardBounds(Window& window) {
  RefreshSizeLimits(window);
  const display::Insets frame = GetFrameInsets(window);
  const Rect screen = GetScreenFor(window.bounds).available;
  const Rect room = MakeRect(screen.left + frame.left, screen.top + frame.top,
                             screen.right - frame.right, screen.bottom - frame.bottom);
  const Rect size = MakeRect(0, 0, std::min<int>(room.Width(), window.maximum_size.h),
                             std::min<int>(room.Height(), window.maximum_size.v));
  return MoveInto(OffsetRect(size, window.bounds.left, window.bounds.top), room);
}

}  // namespace

void SetContentBounds(Window& window, const Rect& wanted, uint32_t cause, bool update) {
  const Rect bounds = MakeRect(wanted.left, wanted.top, std::max(wanted.left, wanted.right),
                               std::max(wanted.top, wanted.bottom));
  if (window.disposed || window.foreign_id != 0 || bounds == window.bounds) return;
  const Rect previous = std::exchange(window.bounds, bounds);
  window.port->screen_position = bounds.TopLeft();

  uint32_t attributes = cause;
  if (bounds.TopLeft() != previous.TopLeft()) attributes |= kWindowBoundsChangeOriginChanged;
  if (!HaveSameSize(bounds, previous)) {
    attributes |= kWindowBoundsChangeSizeChanged;
    ResizeContent(window, previous, update);
    // What the user resizes is laid out anew, so none of the old pixels can be trusted.
    if (cause != 0) Invalidate(window, Region(GetWindowPortBounds(&window)));
    if (window.shape) ReshapeCustomWindow(&window);
    RefreshSizeLimits(window);
  }

  const OwnedEvent event = NewWindowEvent(window, kEventWindowBoundsChanged);
  SetEventParameter(event.get(), kEventParamAttributes, kParamTypeUInt32, attributes);
  SetEventParameter(event.get(), kEventParamPreviousBounds, kParamTypeRect, previous);
  SetEventParameter(event.get(), kEventParamCurrentBounds, kParamTypeRect, bounds);
  SendToWindow(window, event.get());
}

void RefreshSizeLimits(Window& window) {
  if (!(window.attributes & (kWindowResizableAttribute | kWindowFullZoomAttribute))) return;
  AskForSize(window, kEventWindowGetMinimumSize, window.minimum_size);
  AskForSize(window, kEventWindowGetMaximumSize, window.maximum_size);
}

}  // namespace internal

using internal::LockWindow;
using internal::SetContentBounds;

Rect GetWindowPortBounds(WindowRef window) {
  const Rect bounds = GetWindowBounds(window);
  return MakeRect(0, 0, bounds.Width(), bounds.Height());
}

Point WindowToGlobal(WindowRef window, Point local) {
  return local + GetWindowBounds(window).TopLeft();
}

Point GlobalToWindow(WindowRef window, Point global) {
  return global - GetWindowBounds(window).TopLeft();
}

void MoveWindow(WindowRef window, int left, int top, bool select) {
  // The far edges have to stay on the coordinate plane too, or the window would shrink.
  const Rect size = GetWindowPortBounds(window);
  left = std::clamp(left, int{INT16_MIN}, INT16_MAX - size.Width());
  top = std::clamp(top, int{INT16_MIN}, INT16_MAX - size.Height());
  SetWindowBounds(window, kWindowContentRgn, OffsetRect(size, left, top));
  if (select) SelectWindow(window);
}

void MoveWindowStructure(WindowRef window, int left, int top) {
  if (!IsValidWindowPtr(window)) return;
  const display::Insets frame = internal::GetFrameInsets(*window);
  MoveWindow(window, left + frame.left, top + frame.top);
}

void SizeWindow(WindowRef ref, int width, int height, bool update) {
  const auto window = LockWindow(ref);
  if (!window) return;
  const Rect size = MakeRect(0, 0, width, height);
  SetContentBounds(*window, OffsetRect(size, window->bounds.left, window->bounds.top), 0, update);
}

void CenterWindow(WindowRef window) {
  if (!IsValidWindowPtr(window)) return;
  const auto owner = window->owner.lock();
  Rect over = GetWindowBounds(owner.get());
  if (over.IsEmpty()) over = GetMainScreen().available;
  const Rect size = GetWindowPortBounds(window);
  MoveWindow(window, over.left + (over.Width() - size.Width()) / 2,
             over.top + (over.Height() - size.Height()) / 3);
  ConstrainWindowToScreen(window, kWindowStructureRgn, kWindowConstrainMoveRegardlessOfFit);
}

void SetWindowResizeLimits(WindowRef window, Point minimum, Point maximum) {
  if (!IsValidWindowPtr(window)) return;
  window->minimum_size = minimum;
  window->maximum_size = maximum;
}

OSStatus ConstrainWindowToScreen(WindowRef window, WindowRegionCode code,
                                 WindowConstrainOptions options,
                                 const std::optional<Rect>& screen) {
  if (!IsValidWindowPtr(window)) return kInvalidWindowRefErr;
  Rect part = GetWindowBounds(window, code);
  if (part.IsEmpty()) part = GetWindowBounds(window, kWindowStructureRgn);
  const Rect limits = screen ? *screen : GetScreenFor(part).available;
  if ((options & kWindowConstrainAllowPartial) && internal::IsWithinReach(part, limits)) {
    return kNoErr;
  }

  const int excess_width = std::max(0, part.Width() - limits.Width());
  const int excess_height = std::max(0, part.Height() - limits.Height());
  Rect bounds = window->bounds;
  if (options & kWindowConstrainMayResize) {
    bounds = MakeRect(bounds.left, bounds.top, bounds.right - excess_width,
                      bounds.bottom - excess_height);
  } else if ((excess_width > 0 || excess_height > 0) &&
             !(options & kWindowConstrainMoveRegardlessOfFit)) {
    return kParamErr;
  }
  const Point shift = internal::MoveInto(part, limits).TopLeft() - part.TopLeft();
  return SetWindowBounds(window, kWindowContentRgn, OffsetRect(bounds, shift.h, shift.v));
}

void ZoomWindow(WindowRef ref, WindowPartCode part, bool select) {
  const auto window = LockWindow(ref);
  if (!window) return;
  if (part == kInZoomOut) {
    if (!IsWindowInStandardState(ref)) window->user_bounds = window->bounds;
    window->standard_bounds = internal::GetStandardBounds(*window);
    SetContentBounds(*window, window->standard_bounds, kWindowBoundsChangeZoom);
  } else if (!window->user_bounds.IsEmpty()) {
    SetContentBounds(*window, window->user_bounds, kWindowBoundsChangeZoom);
  }
  InvalWindowRect(ref, GetWindowPortBounds(ref));
  if (select) SelectWindow(ref);
  internal::SendWindowEvent(*window, kEventWindowZoomed);
}

bool IsWindowInStandardState(WindowRef window) {
  return IsValidWindowPtr(window) && window->bounds == window->standard_bounds;
}

OSStatus CollapseWindow(WindowRef ref, bool collapse) {
  const auto window = LockWindow(ref);
  if (!window) return kInvalidWindowRefErr;
  if (window->collapsed == collapse) return kNoErr;
  const internal::FrameStyle frame = internal::TraitsOf(*window).frame;
  if (frame != internal::FrameStyle::kDesktop && frame != internal::FrameStyle::kOwnTitleBar) {
    return kParamErr;
  }
  window->collapsed = collapse;
  internal::SendWindowEvent(*window, collapse ? kEventWindowCollapsed : kEventWindowExpanded);
  return kNoErr;
}

bool IsWindowCollapsed(WindowRef window) { return IsValidWindowPtr(window) && window->collapsed; }

}  // namespace platform
