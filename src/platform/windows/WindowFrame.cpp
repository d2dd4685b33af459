// The parts of a window: where they are, and how those that we draw look.
#include <algorithm>

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

constexpr int kBorderWidth = 1;
constexpr int kGrowBoxSize = 15;

struct TitleBarBox {
  ThemeTitleBarWidget widget;
  WindowRegionCode region;
  WindowPartCode part;
};

// Zoom stands here twice, so that either part code finds its widget when pressed. Searches by
// region stop at the first, kInZoomOut, which HitTestFrame relies on.
constexpr TitleBarBox kBoxes[] = {
    {ThemeTitleBarWidget::kClose, kWindowCloseBoxRgn, kInGoAway},
    {ThemeTitleBarWidget::kCollapse, kWindowCollapseBoxRgn, kInCollapseBox},
    {ThemeTitleBarWidget::kZoom, kWindowZoomBoxRgn, kInZoomOut},
    {ThemeTitleBarWidget::kZoom, kWindowZoomBoxRgn, kInZoomIn},
};

bool HasSideTitleBar(const Window& window) {
  return window.attributes & kWindowSideTitlebarAttribute;
}

// With insets of 1, the edges 10 and 50 become 9 and 51, or 11 and 49 when `sign` is -1.
Rect Grow(const Rect& rect, const display::Insets& by, int sign = 1) {
  return MakeRect(rect.left - sign * by.left, rect.top - sign * by.top,
                  rect.right + sign * by.right, rect.bottom + sign * by.bottom);
}

Rect GetContentBounds(const Window& window) {
  // A foreign window's bounds are asked of the display each time. They are empty when the display
  // is lost or does not know the window.
  if (window.foreign_id == 0) return window.bounds;
  return IsDisplayLost() ? Rect{}
                         : GetDisplay()->GetForeignBounds(window.foreign_id).value_or(Rect{});
}

Rect GetTitleBarBounds(const Window& window) {
  const FrameStyle style = TraitsOf(window).frame;
  if (style != FrameStyle::kDesktop && style != FrameStyle::kOwnTitleBar) return {};
  // Starts from the whole framed rectangle and cuts it off where the content begins. A bar at the
  // side thus runs the full height, and one at the top the full width.
  Rect bar = Grow(window.bounds, GetFrameInsets(window));
  if (style == FrameStyle::kOwnTitleBar && HasSideTitleBar(window)) {
    bar.right = window.bounds.left;
  } else {
    bar.bottom = window.bounds.top;
  }
  return bar;
}

// The structure as it would be without a custom shape.
Rect GetStandardStructure(const Window& window) {
  // Only a frame that we draw shrinks to its title bar. A collapsed window with a desktop frame
  // keeps its bounds here.
  if (window.collapsed && TraitsOf(window).frame == FrameStyle::kOwnTitleBar) {
    return GetTitleBarBounds(window);
  }
  return Grow(GetContentBounds(window), GetFrameInsets(window));
}

ThemeTitleBarInfo GetTitleBarInfo(const Window& window) {
  // The resting value kInDesk is not in the table, so it gives no pressed widget.
  const auto* pressed = std::ranges::find(kBoxes, window.pressed_part, &TitleBarBox::part);
  return {.title = window.title,
          .active = window.hilited,
          .has_close_box = (window.attributes & kWindowCloseBoxAttribute) != 0,
          .has_collapse_box = (window.attributes & kWindowCollapseBoxAttribute) != 0,
          .has_zoom_box = (window.attributes & kWindowFullZoomAttribute) != 0,
          .pressed = pressed == std::end(kBoxes) ? ThemeTitleBarWidget::kNone : pressed->widget,
          .at_side = HasSideTitleBar(window)};
}

Rect GetBoxBounds(const Window& window, WindowRegionCode code) {
  const auto* box = std::ranges::find(kBoxes, code, &TitleBarBox::region);
  // The desktop draws its own boxes, whose places are not known here, so the answer is empty.
  if (box == std::end(kBoxes) || TraitsOf(window).frame != FrameStyle::kOwnTitleBar) return {};
  return GetThemeTitleBarWidgetBounds(GetTitleBarBounds(window), GetTitleBarInfo(window),
                                      box->widget);
}

Rect GetGrowBoxBounds(const Window& window) {
  if (!(window.attributes & kWindowResizableAttribute) || window.definition || window.collapsed) {
    return {};
  }
  const Rect& content = window.bounds;
  // Lies inside the content: with its bottom right corner at (300, 200), the box starts at (285,
  // 185). HitTestWindow must therefore test it before the content.
  return MakeRect(content.right - kGrowBoxSize, content.bottom - kGrowBoxSize, content.right,
                  content.bottom);
}

// A part that the window lacks gives an empty region, while no value at all means that the code is
// not supported.
std::optional<Region> GetPartRegion(const Window& window, WindowRegionCode code) {
  switch (code) {
    case kWindowStructureRgn:
      return GetStructureRegion(window);
    case kWindowContentRgn:
      return window.collapsed ? Region() : Region(GetContentBounds(window));
    case kWindowUpdateRgn:
      // Updates are kept relative to the content, and callers expect global coordinates.
      return window.update_region.Offset(window.bounds.left, window.bounds.top);
    case kWindowTitleBarRgn:
    case kWindowDragRgn:
      return Region(GetTitleBarBounds(window));
    case kWindowGrowRgn:
      return Region(GetGrowBoxBounds(window));
    case kWindowCloseBoxRgn:
    case kWindowZoomBoxRgn:
    case kWindowCollapseBoxRgn:
      return Region(GetBoxBounds(window, code));
  }
  return std::nullopt;
}

WindowPartCode HitTestFrame(Window& window, Point global) {
  for (const TitleBarBox& box : kBoxes) {
    if (!GetBoxBounds(window, box.region).Contains(global)) continue;
    // Both zoom entries cover the same box, so the first is hit and the window's state decides
    // which code is reported.
    return box.part == kInZoomOut && IsWindowInStandardState(&window) ? kInZoomIn : box.part;
  }
  return GetTitleBarBounds(window).Contains(global) ? kInDrag : kInStructure;
}

void AskDefinitionForShape(Window& window) {
  Region structure;
  const auto& get_region = window.definition->get_region;
  if (!get_region || get_region(&window, kWindowStructureRgn, &structure) != kNoErr) return;
  const Rect& content = window.bounds;
  // Taking in the content keeps the border from turning negative where the structure leaves part
  // of the content out. Content from 10 to 110 in a structure from 5 to 115 gives borders of 5.
  const Rect outer = UnionRect(GetRegionBounds(&structure), content);
  window.custom_border = {content.left - outer.left, content.top - outer.top,
                          outer.right - content.right, outer.bottom - content.bottom};
  // A plain rectangle is fully described by the border. Another shape is stored relative to the
  // content, so it stays right when the window moves.
  if (structure != Region(outer)) window.shape = structure.Offset(-content.left, -content.top);
}

void AskHandlersForShape(Window& window) {
  Region structure;
  const OwnedEvent event = NewWindowEvent(window, kEventWindowGetRegion);
  SetEventParameter(event.get(), kEventParamWindowRegionCode, kParamTypeWindowRegionCode,
                    kWindowStructureRgn);
  SetEventParameter(event.get(), kEventParamRgnHandle, kParamTypeRgnHandle, &structure);
  // A refusal or an empty answer leaves the shape as it was.
  if (SendToWindow(window, event.get()) != kNoErr || structure.IsEmpty()) return;
  // Aligns the bottom of the answer with that of the content. For content 100 high and a region
  // from 0 to 120, the shift is -20, so the upper 20 rows lie above the content.
  window.shape = structure.Offset(0, window.bounds.Height() - structure.Extents().y2);
}

}  // namespace

// How far the structure reaches beyond the content on each side. A title bar of our own takes the
// place of the thin border at the top or at the left.
display::Insets GetFrameInsets(const Window& window) {
  switch (TraitsOf(window).frame) {
    case FrameStyle::kDesktop:
      return window.decorations;
    case FrameStyle::kCustom:
      return window.custom_border;
    case FrameStyle::kOwnTitleBar: {
      display::Insets insets{kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth};
      (HasSideTitleBar(window) ? insets.left : insets.top) =
          GetThemeMetric(ThemeMetric::kFloatingTitleBarHeight);
      return insets;
    }
    case FrameStyle::kNone:
      break;
  }
  return {};
}

Rect GetNativeBounds(const Window& window) {
  // The desktop puts its frame around our pixels, so that frame is left out. The others are drawn
  // by us and belong to the native window.
  const Rect bounds =
      TraitsOf(window).frame == FrameStyle::kDesktop ? window.bounds : GetStandardStructure(window);
  // Even an empty window gets one pixel each way, so that PaintFrame never makes a port without a
  // size.
  return MakeRect(bounds.left, bounds.top, bounds.left + std::max(bounds.Width(), 1),
                  bounds.top + std::max(bounds.Height(), 1));
}

// Moves each content edge by as much as the native edge moved, which keeps the frame's width. If
// native edges 9 and 51 surround content from 10 to 50, new ones at 19 and 81 give 20 to 80.
Rect ContentBoundsFor(const Window& window, const Rect& native_bounds) {
  const Rect now = GetNativeBounds(window);
  return MakeRect(window.bounds.left + native_bounds.left - now.left,
                  window.bounds.top + native_bounds.top - now.top,
                  window.bounds.right + native_bounds.right - now.right,
                  window.bounds.bottom + native_bounds.bottom - now.bottom);
}

Region GetStructureRegion(const Window& window) {
  const Region standard(GetStandardStructure(window));
  if (!window.shape) return standard;
  // A custom shape can only cut away from the standard structure, not reach beyond it.
  return standard & window.shape->Offset(window.bounds.left, window.bounds.top);
}

WindowPartCode HitTestWindow(Window& window, Point global) {
  const bool is_minimized = window.collapsed && TraitsOf(window).frame == FrameStyle::kDesktop;
  // These windows let the mouse through, so a point over them counts as outside.
  if (is_minimized || window.window_class == kOverlayWindowClass ||
      window.window_class == kHelpWindowClass ||
      !GetStructureRegion(window).Contains(global.h, global.v)) {
    return kInDesk;
  }
  // A definition's own test goes before all the standard parts, but is asked only about points
  // within the structure.
  if (window.definition && window.definition->hit_test) {
    return window.definition->hit_test(&window, global);
  }
  if (window.window_class == kMenuBarWindowClass) return kInMenuBar;
  if (GetGrowBoxBounds(window).Contains(global)) return kInGrow;
  return window.bounds.Contains(global) ? kInContent : HitTestFrame(window, global);
}

void PaintFrame(Window& window) {
  const FrameStyle style = TraitsOf(window).frame;
  if (style != FrameStyle::kOwnTitleBar && style != FrameStyle::kCustom) return;
  const Rect outer = GetNativeBounds(window);
  // Moved to the origin, so that moving the window does not cause a repaint. Whatever else changes
  // the drawing must be part of FrameLook, or the comparison below keeps an outdated frame.
  FrameLook look{OffsetRect(outer, -outer.left, -outer.top), window.title, window.attributes,
                 window.hilited, window.pressed_part};
  if (window.frame_port && look == window.frame_look) return;

  window.frame_port = std::make_unique<Port>(outer.Width(), outer.Height());
  window.frame_port->surface.Changed(Region(look.size));
  const PortScope port(window.frame_port.get());
  if (style == FrameStyle::kOwnTitleBar) {
    // The bar is in global coordinates and the port starts at the outer corner.
    DrawThemeTitleBar(OffsetRect(GetTitleBarBounds(window), -outer.left, -outer.top),
                      GetTitleBarInfo(window));
  }
  DrawThemeWindowFrame(look.size, ThemeStateFor(window.hilited));
  window.frame_look = std::move(look);
}

}  // namespace internal

Rect GetWindowBounds(WindowRef window, WindowRegionCode code) {
  if (!IsValidWindowPtr(window)) return {};
  // Answered directly, because the content region of a collapsed window is empty while its bounds
  // remain.
  if (code == kWindowContentRgn) return internal::GetContentBounds(*window);
  const std::optional<Region> region = internal::GetPartRegion(*window, code);
  return region ? GetRegionBounds(&*region) : Rect{};
}

OSStatus GetWindowRegion(WindowRef window, WindowRegionCode code, RgnHandle region) {
  if (!IsValidWindowPtr(window)) return kInvalidWindowRefErr;
  if (!region) return kParamErr;
  std::optional<Region> part = internal::GetPartRegion(*window, code);
  // The caller's region is written only on success.
  if (!part) return kWindowRegionCodeInvalidErr;
  *region = std::move(*part);
  return kNoErr;
}

OSStatus SetWindowBounds(WindowRef ref, WindowRegionCode code, const Rect& bounds) {
  const auto window = internal::LockWindow(ref);
  if (!window) return kInvalidWindowRefErr;
  if (code != kWindowContentRgn && code != kWindowStructureRgn) return kWindowRegionCodeInvalidErr;
  // Structure bounds are shrunk by the frame, since only the content bounds are stored.
  const display::Insets frame =
      code == kWindowStructureRgn ? internal::GetFrameInsets(*window) : display::Insets{};
  internal::SetContentBounds(*window, internal::Grow(bounds, frame, -1));
  return kNoErr;
}

OSStatus ReshapeCustomWindow(WindowRef ref) {
  const auto window = internal::LockWindow(ref);
  if (!window) return kInvalidWindowRefErr;
  // Without a new answer from the definition or the handlers, the window goes back to the standard
  // structure.
  window->shape.reset();
  if (window->definition) internal::AskDefinitionForShape(*window);
  // Asked last, so a shape from the handlers replaces that of the definition. The border that the
  // definition gave remains.
  internal::AskHandlersForShape(*window);
  return kNoErr;
}

}  // namespace platform
