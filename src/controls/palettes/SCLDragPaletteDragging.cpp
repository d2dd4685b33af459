// Moving palettes and palette windows: a tab's drag, which reorders, tears off, joins and docks;
// the window shapes meanwhile; whole windows dragged; docked windows resized; and the cursors.
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/palettes/PaletteStatics.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Regions.h"
#include "platform/draw/Theme.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Keys.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Windows.h"

using palettes::Shared;
using Side = SCLDragPaletteContainer::Side;

using palettes::kEdgeGrab;
using palettes::kPlainTabStart;
using palettes::kStackedTabStart;

namespace {

// The bar's height also gives the width of a docked group's strip and of the window that shows
// just that strip.
constexpr float kBar = SCLDragPaletteContainer::kBarHeight;
// A point this near a screen's side docks what is carried there.
constexpr float kDockZone = 26;
// A tab stays in its bar while the mouse is this near it.
constexpr float kBarBandAbove = 8;
// Together with the band above, a dragged tab stays in its bar while its y, in bar coordinates,
// runs from -8 up to 24.
constexpr float kBarBandHeight = 32;
constexpr float kTabEndMargin = 8;
// Over a group's bottom band, a palette joins as a new group below it.
constexpr float kJoinBelowBand = 8;
constexpr float kHighlightInset = 2;
constexpr float kCarriedAlpha = 0.7f;
// A docked window is slid out once it is wider than this.
constexpr float kSlidInWidth = 18;
constexpr platform::EventModifiers kWindowDragKeys = platform::kControlKey | platform::kOptionKey;

// x is the left edge that a slid-in window takes at that side. The default value means that
// nothing docks here, and its side then reads kRight.
struct SideZone {
  bool in_zone = false;
  Side side = Side::kRight;
  float x = 0;
};

// Which sides of the screen at the point may dock, and whether the point is near one.
SideZone SnapToScreenSide(SCLPoint point, bool forced) {
  const SCLApplication* application = SCLApplication::Get();
  if (!application) return {};
  const std::optional<SCLRect> found = application->GetScreenBounds(point);
  if (!found) return {};
  const SCLRect& screen = *found;
  // A forced lookup ignores the dock zone and takes the half of the screen that the point is in.
  // At the right, x leaves a strip of kBar on the screen.
  if (forced) {
    const bool right = point.x > screen.x + screen.width * 0.5f;
    return {true, right ? Side::kRight : Side::kLeft, right ? screen.Right() - kBar : screen.x};
  }
  const SCLRect main = application->GetMainScreenBounds();
  bool left_docks = true;
  bool right_docks = true;
  // Between two screens side by side, only the outer edges dock.
  if (screen != main && main.Bottom() > screen.y && screen.Bottom() > main.y) {
    left_docks = main.x > screen.x;
    right_docks = main.x <= screen.x;
  }
  if (left_docks && point.x >= screen.x && point.x < screen.x + kDockZone) {
    return {true, Side::kLeft, screen.x};
  }
  // On a screen from 0 to 1920, x from 1894 up to but not including 1920 docks at the right, and
  // the window goes to 1920 less kBar.
  if (right_docks && point.x >= screen.Right() - kDockZone && point.x < screen.Right()) {
    return {true, Side::kRight, screen.Right() - kBar};
  }
  return {};
}

bool IsNearScreenSide(SCLPoint point) { return SnapToScreenSide(point, false).in_zone; }

Side GetScreenSideAt(SCLPoint point) { return SnapToScreenSide(point, false).side; }

// Reads the mouse as it is now, not a tracking step, and forces an answer. A docked window thus
// gets an x at one side of the screen even when the mouse is outside the dock zone.
float GetDockedWindowX() {
  return SnapToScreenSide(QDPointToSCLPoint(platform::GetGlobalMouse()), true).x;
}

SCLPoint GlobalMouse(const platform::MouseTrackingStep& step) {
  return QDPointToSCLPoint(step.global);
}

// Builds a window's structure region in the shape handlers' coordinates.
platform::ScopedRgn RectRegion(float x, float y, float width, float height) {
  // The far edges are truncated as sums, not as widths, so two shapes that share an edge in
  // floating point still meet on the same pixel.
  return platform::ScopedRgn(
      platform::MakeRect(Truncate(x), Truncate(y), Truncate(x + width), Truncate(y + height)));
}

void Unite(platform::RgnHandle into, const platform::Region* more) {
  platform::UnionRgn(into, more, into);
}

void AddPolygon(platform::RgnHandle into, std::initializer_list<platform::Point> corners) {
  const platform::ScopedRgn polygon;
  platform::PolyRgn(polygon, std::span(corners.begin(), corners.size()));
  Unite(into, polygon);
}

platform::Point At(float x, float y) { return platform::MakePoint(Truncate(x), Truncate(y)); }

// What a window shows of itself while a palette is carried over a group: a tab above the content.
void TabShapeRegionHandler(platform::WindowRef window, float tab_width,
                           platform::RgnHandle structure) {
  // The shape's y starts at the top of the title bar, so the content begins at t, the title bar's
  // height. All corners below are offset by it.
  const platform::Rect content = platform::GetWindowBounds(window);
  const auto t = static_cast<float>(palettes::GetTitleBarHeight(window));
  const auto width = static_cast<float>(content.Width());
  const auto height = static_cast<float>(content.Height());
  const palettes::DragState& drag = Shared().drag;
  platform::SetEmptyRgn(structure);
  // The docked state comes from the shared drag state when the region is asked for, while the
  // tab's width was fixed when the handler was installed. SetTabShapeRegion therefore has to run
  // again after the group docks or undocks.
  if (!drag.docked) {
    Unite(structure, RectRegion(0, t + kBar, width, height - kBar));
    // The tab rises from the content's top edge with an upright left side and a slanted right one.
    // A tab 80 wide runs from 6 to 78 at its top and to 92 where it meets the content.
    AddPolygon(structure, {At(6, t + kBar), At(6, t + 2), At(tab_width - 2, t + 2),
                           At(tab_width + 12, t + kBar)});
  } else {
    // The strip takes the first kBar of the width. In a window that is no wider than the strip, as
    // SetDocked leaves it, this rectangle is empty and just the tab shows.
    Unite(structure, RectRegion(kBar, t, width - kBar, height));
    if (drag.docked_left) {
      AddPolygon(structure, {At(0, t + 4), At(14, t + 4), At(14, t + tab_width - 1),
                             At(0, t + tab_width + 13)});
    } else {
      // At the right side the strip is read from the bottom up, as in ToStripCoordinates, so the
      // tab is measured from the bottom edge. At the left side it is measured from the top.
      const float bottom = t + height - 4;
      AddPolygon(structure, {At(16, bottom), At(2, bottom), At(2, bottom - tab_width + 5),
                             At(16, bottom - tab_width - 9)});
    }
  }
}

// A docked window shows no title bar. The shape is laid from the content's bottom up, so it needs
// no pixel above to hold its place.
void DockedRegionHandler(platform::WindowRef window, platform::RgnHandle structure) {
  const platform::Rect content = platform::GetWindowBounds(window);
  const auto t = static_cast<float>(palettes::GetTitleBarHeight(window));
  platform::SetEmptyRgn(structure);
  Unite(structure, RectRegion(0, t, static_cast<float>(content.Width()),
                              static_cast<float>(content.Height())));
}

// Answers the window's region event with the given shape. The shape is copied into the handler, so
// it may hold values but no references to locals of the caller. Installing changes nothing on the
// screen until the window is reshaped.
template <typename Shape>
platform::EventHandlerRef InstallShapeHandler(platform::WindowRef window, Shape shape) {
  return platform::InstallEventHandler(
      platform::GetWindowEventTarget(window),
      {{platform::kEventClassWindow, platform::kEventWindowGetRegion}},
      [window, shape](platform::EventHandlerCallRef,
                      platform::EventRef event) -> platform::OSStatus {
        const auto code = platform::GetEventParameter<platform::WindowRegionCode>(
            event, platform::kEventParamWindowRegionCode, platform::kParamTypeWindowRegionCode);
        const auto region = platform::GetEventParameter<platform::RgnHandle>(
            event, platform::kEventParamRgnHandle, platform::kParamTypeRgnHandle);
        // Content and other regions, or an event without a region to fill, are passed on, so that
        // the window's other handlers still answer them.
        if (code != platform::kWindowStructureRgn || !region || !*region) {
          return platform::kEventNotHandledErr;
        }
        shape(window, *region);
        return platform::kNoErr;
      });
}

void RemoveTabShape() {
  palettes::DragState& drag = Shared().drag;
  // The handler goes before the reshape, since the reshape asks for the region again and would
  // otherwise get the tab shape back.
  platform::RemoveEventHandler(std::exchange(drag.tab_shape_handler, nullptr));
  if (SCLWindow* window = drag.shaped_window.get()) {
    platform::ReshapeCustomWindow(window->GetWindowRef());
  }
  drag.shaped_window = nullptr;
}

// Puts the tab shape on the dragged group's window, or takes it from the window that wears it.
void SetTabShapeRegion(SCLDragPaletteContainer* dragged_group, bool on) {
  // Taking the old shape off first keeps at most one handler in the drag state, whichever window
  // wore it. The caller reshapes the window after a new shape is put on.
  RemoveTabShape();
  if (!on || !dragged_group) return;
  SCLDragPaletteContainer& dragged = *dragged_group;
  SCLWindow* window = dragged.GetWindow();
  const SCLDragPaletteView* view = dragged.GetCurrentPaletteView();
  if (!window || !view) return;
  palettes::DragState& drag = Shared().drag;
  drag.docked = dragged.IsDocked();
  drag.docked_left = dragged.IsDocked() && dragged.GetDockSide() == Side::kLeft;
  const float tab_width = view->GetTabRect().width;
  drag.tab_shape_handler = InstallShapeHandler(
      window->GetWindowRef(), [tab_width](platform::WindowRef ref, platform::RgnHandle region) {
        TabShapeRegionHandler(ref, tab_width, region);
      });
  drag.shaped_window = window;
}

// Where the window is to be for the point of the tab that was grabbed to lie under the mouse.
SCLPoint WindowGrab(const SCLDragPaletteContainer& container, SCLPoint tab_grab) {
  // The result is the grabbed point's offset within the window, which callers subtract from the
  // mouse. With a tab at (40, 0) grabbed at (10, 8) in a group at the window's origin, it is (50,
  // 8), so a mouse at (500, 300) puts the window at (450, 292). It depends on the docked state and
  // has to be computed anew after SetDocked.
  const SCLDragPaletteView* view = container.GetCurrentPaletteView();
  if (!view) return tab_grab;
  const SCLPoint in_bar = view->GetTabRect().Origin() + tab_grab;
  const SCLPoint local = container.IsDocked() ? container.FromStripCoordinates(in_bar) : in_bar;
  return local + container.GetFrame().Origin();
}

}  // namespace

// ---- Geometry ----

bool SCLDragPaletteContainer::IsSlidOut() const {
  const SCLWindow* window = GetWindow();
  if (!window) return false;
  const SCLRect frame = window->GetFrame();
  // At the left side sliding changes the width while the window stays at the screen's edge, so the
  // width tells. At the right side the window's left edge moves out of the dock zone, so the
  // position tells.
  if (side_ == Side::kLeft) return frame.width > kSlidInWidth;
  return !SnapToScreenSide(frame.Origin(), false).in_zone;
}

// Turns a docked group's point into bar coordinates, x along the strip and y across it, so that
// tabs are laid out and hit as in a flat bar. At the right x counts from the bottom: in a group
// 300 high, (4, 250) becomes (50, 4). At the left x counts from the top, and y from the strip's
// inner edge: slid out 200 wide, (195, 30) becomes (30, 5).
SCLPoint SCLDragPaletteContainer::ToStripCoordinates(SCLPoint point) const {
  const SCLSize size = GetSize();
  if (side_ == Side::kRight) return {size.height - point.y, point.x};
  const float strip = IsSlidOut() ? size.width : kBar;
  return {point.y, strip - point.x};
}

// The exact inverse of ToStripCoordinates: at the right side of a group 300 high, (50, 4) gives
// (4, 250) again. Both must read the same slid-out state, or a left-hand strip shifts by the
// difference in width.
SCLPoint SCLDragPaletteContainer::FromStripCoordinates(SCLPoint point) const {
  const SCLSize size = GetSize();
  if (side_ == Side::kRight) return {point.y, size.height - point.x};
  const float strip = IsSlidOut() ? size.width : kBar;
  return {strip - point.y, point.x};
}

SCLRect SCLDragPaletteContainer::GetGlobalFrame() const {
  const SCLPoint origin = LocalToGlobal({0, 0});
  const SCLSize size = GetSize();
  return {origin.x, origin.y, size.width, size.height};
}

// ---- Shapes ----

void SCLDragPaletteContainer::SetDockedRegion(bool on) {
  // Removing the old handler first makes a repeated call harmless: no second handler is stacked on
  // the window. The caller reshapes the window to make the change show.
  platform::RemoveEventHandler(std::exchange(docked_shape_handler_, nullptr));
  SCLWindow* window = GetWindow();
  if (!on || !window) return;
  docked_shape_handler_ = InstallShapeHandler(
      window->GetWindowRef(), [](platform::WindowRef ref, platform::RgnHandle region) {
        DockedRegionHandler(ref, region);
      });
}

// Moves the bar between the top and the side while the palette's own area keeps its size. A group
// of W by H, bar on top, becomes W + kBar by H - kBar, and undocking reverses this. A call with
// the docked state unchanged does nothing, even if the side differs.
void SCLDragPaletteContainer::SetDocked(bool docked, Side side) {
  if (docked == docked_) return;
  SCLWindow* window = GetWindow();
  SCLDragPaletteView* view = GetCurrentPaletteView();
  const SCLSize size = GetSize();
  SCLSize new_size;
  if (docked) {
    if (view) {
      // The palette is set against the old group size, short by what the group is about to gain: a
      // view that grows with the group ends at W by H - kBar. At the left side it lies wholly left
      // of the strip, from -W to 0, out of sight until the window slides out.
      view->MoveTo(side == Side::kRight ? SCLPoint{kBar, 0} : SCLPoint{-size.width, 0});
      view->ResizeTo({size.width - kBar, size.height});
    }
    new_size = {size.width + kBar, size.height - kBar};
  } else {
    if (view) view->SetFrame({0, kBar, size.width, size.height - kBar});
    new_size = {size.width - kBar, size.height + kBar};
  }
  // Set before the window changes size, so that whatever the resizing sets off reads the new
  // state.
  side_ = side;
  docked_ = docked;
  if (window) {
    SetWindowResizable(window, !docked);
    // The window is first laid out at its full size, then narrowed to the strip with the relayout
    // held back. The group and its palette so keep their full width behind a window that shows
    // kBar of it.
    window->SetSize(new_size);
    window->SetSuppressBoundsRelayout(true);
    platform::SizeWindow(window->GetWindowRef(), Truncate(docked ? kBar : new_size.width),
                         Truncate(new_size.height));
    window->SetSuppressBoundsRelayout(false);
  } else {
    ResizeTo(new_size);
  }
  SetDockedRegion(docked);
  if (window) platform::ReshapeCustomWindow(window->GetWindowRef());
  LayoutTabs();
  Redraw();
}

// ---- Finding where a palette joins ----

namespace {

// Walks from the front window towards the back through the visible windows of the same class, and
// is true if it meets the other one.
bool LiesBehind(const SCLWindow* front, const SCLWindow* behind) {
  for (platform::WindowRef ref = front->GetWindowRef(); ref;) {
    ref =
        platform::GetNextWindowOfClass(ref, platform::GetWindowClass(front->GetWindowRef()), true);
    if (ref == behind->GetWindowRef()) return true;
  }
  return false;
}

// Picks the frontmost visible group under the point, other than the dragged one, and tells whether
// the palette would join it or go below it as a new group.
SCLDragPaletteContainer* FindDockTarget(SCLPoint point, const SCLDragPaletteContainer& dragged,
                                        bool& join_below) {
  join_below = false;
  SCLDragPaletteContainer* found = nullptr;
  for (SCLDragPaletteContainer* group : SCLDragPaletteContainer::GetAllContainers()) {
    if (group == &dragged) continue;
    // A group with a document looks only among groups of that document. One without a document
    // passes here, and DragTab drops a target whose document differs.
    if (dragged.GetDocument() && group->GetDocument() != dragged.GetDocument()) continue;
    const SCLWindow* window = group->GetWindow();
    if (!window || !window->IsVisible()) continue;
    if (!SCLPointInRect(point, group->GetGlobalFrame())) continue;
    const platform::ScopedRgn content;
    // The frame alone is not enough: a slid-in group is still as wide as its palette, while its
    // window shows just the strip. The content region leaves out the hidden part.
    platform::GetWindowRegion(window->GetWindowRef(), platform::kWindowContentRgn, content);
    if (!platform::PtInRgn(SCLPointToQDPoint(point), content)) continue;
    // A later group replaces the one found when its window is in front of it. Of two groups in the
    // same window, the first found stays.
    if (!found || (found->GetWindow() != window && LiesBehind(window, found->GetWindow()))) {
      found = group;
    }
  }
  if (!found) return nullptr;
  const SCLPoint local = found->GlobalToLocal(point);
  // The bottom band counts only in an open, undocked group, below its bar, in a window without a
  // handler. In a group 200 high the band begins below y 192.
  join_below = !found->GetWindow()->GetHandler() && local.y > kBar && !found->IsDocked() &&
               !found->IsCollapsed() && local.y > found->GetSize().height - kJoinBelowBand;
  return found;
}

}  // namespace

// Draws the ring straight onto the window, so it is not part of what the group draws by itself.
// Hiding it means redrawing what lies under it.
void SCLDragPaletteContainer::ShowDockHighlight(bool bottom_band, bool show) {
  const SCLSize size = GetSize();
  const float width = docked_ && !IsSlidOut() ? kBar : size.width;
  if (show) {
    SCLRect ring = bottom_band ? SCLRect{0, size.height - kJoinBelowBand, width, kJoinBelowBand}
                               : SCLRect{0, 0, width, size.height};
    SCLInsetRect(ring, kHighlightInset, kHighlightInset);
    const SCLFocusScope focus(*this);
    platform::DrawThemeFocusRect(GetDraw().RectToPort(ring), true);
    return;
  }
  const platform::ScopedRgn spoiled(GetVisibleRegion());
  // The part left out of the redraw ends 12 above the bottom and 4 inside the other edges. What
  // remains covers both kinds of ring, so hiding does not need to know which one was shown.
  const platform::ScopedRgn inside(LocalToWindow({4, 4, width - 8, size.height - 16}));
  platform::DiffRgn(spoiled, inside, spoiled);
  RedrawRegion(spoiled);
}

// ---- A tab's drag ----

void SCLDragPaletteContainer::DragTab(SCLDragPaletteView& view, SCLPoint start) {
  palettes::Statics& shared = Shared();
  // Runs until the mouse is released, in two phases. While the mouse stays near the bar, the tab
  // is reordered within its group. Once it leaves, the palette is torn off and its window follows
  // the mouse, docking at screen sides and marking a group to join. The join itself waits for the
  // release.
  shared.drag = {};
  // The grabbed point is kept relative to the tab in bar coordinates, which makes it valid for a
  // flat bar and a strip alike as the group docks and undocks.
  const SCLPoint in_bar = docked_ ? ToStripCoordinates(start) : start;
  const SCLPoint tab_grab = in_bar - view.GetTabRect().Origin();
  // Both are weak, since a group may go away while the mouse is tracked. The loop ends if the
  // dragged one does.
  SCLWeakRef<SCLDragPaletteContainer> dragged(this);
  SCLWeakRef<SCLDragPaletteContainer> target;
  bool join_below = false;
  bool in_bar_still = true;

  for (platform::MouseTrackingStep step;;) {
    step = platform::TrackMouseLocation();
    if (step.result == platform::kMouseTrackingMouseUp || !dragged) break;
    const SCLPoint mouse = GlobalMouse(step);
    SCLDragPaletteContainer& group = *dragged;

    if (in_bar_still) {
      const int32_t index = group.IndexOf(&view);
      const float length = group.GetBarLength();
      SCLPoint local = group.GlobalToLocal(mouse);
      if (group.docked_) local = group.ToStripCoordinates(local);
      // A group with a single palette has nothing to reorder, so the drag goes on to tearing off
      // at once. The phase does not come back: from then on the tab returns to a bar by joining.
      in_bar_still = group.palettes_.GetCount() > 1 && index >= 0 &&
                     SCLPointInRect(local, {0, -kBarBandAbove, length, kBarBandHeight});
      if (in_bar_still) {
        const float least = group.IsStacked() ? kStackedTabStart : kPlainTabStart;
        const float most = length - kBar - view.GetTabRect().width - kTabEndMargin;
        // The lower limit is applied last, so in a bar too short for both limits the tab stays at
        // its least x.
        const float x = std::max(std::min(local.x - tab_grab.x, most), least);
        int32_t place = group.palettes_.GetCount();
        for (int32_t other = 0; other < group.palettes_.GetCount(); ++other) {
          if (other != index && group.palettes_.GetItem(other)->GetTabRect().x >= x) {
            place = other;
            break;
          }
        }
        // The place is counted before the dragged tab is taken out, so the tab's own place reads
        // as index + 1. Take tabs A, B, C with A dragged past B: C is the first tab beyond it,
        // place is 2, and A goes in at 1 after its removal, which gives B, A, C.
        if (place != index + 1) {
          group.palettes_.RemoveAt(index);
          const int32_t moved_to = place > index ? place - 1 : place;
          group.palettes_.Insert(&view, moved_to);
          group.current_ = moved_to;
          group.LayoutTabs();
        }
        // LayoutTabs has just put the tab in its slot, so its x is set after that to keep it under
        // the mouse.
        view.GetTabRect().x = x;
        group.RedrawRect(group.GetBarRect());
        continue;
      }
      // Torn off: the palette gets a window of its own, which follows the mouse.
      SCLDragPaletteContainer* made = nullptr;
      {
        const platform::ScreenUpdateScope batch;
        made = group.TearOffPalette(group.IndexOf(&view), mouse - tab_grab, false, true);
        if (!made || !made->GetWindow()) break;
        // The grab offset depends on where the tab lies in the new group, so the window can be
        // placed exactly only once it is made. The update scope keeps the first position from
        // showing.
        made->GetWindow()->MoveTo(mouse - WindowGrab(*made, tab_grab));
        platform::SetWindowAlpha(made->GetWindow()->GetWindowRef(), kCarriedAlpha);
      }
      palettes::FlushPendingUpdates();
      dragged = made;
      shared.drag.dragged = made;
      continue;
    }

    SCLWindow* window = group.GetWindow();
    if (!window) break;
    bool below = false;
    SCLDragPaletteContainer* found = FindDockTarget(mouse, group, below);
    SCLPoint place = mouse - WindowGrab(group, tab_grab);
    // The window snaps only while there is nothing to join. Over a group it follows the mouse
    // exactly.
    if (!found || found->GetDocument() != group.GetDocument()) {
      found = nullptr;
      below = false;
      place = SCLWindow::SnapWindowPosition(*window, place);
    }
    if (group.docked_) place.x = GetDockedWindowX();
    window->MoveTo(place);

    const bool near = !window->GetHandler() && IsNearScreenSide(mouse);
    const bool docking_changed = near != group.docked_;
    // The window is hidden while bar and size change. Docking moves the tab within the window, so
    // the position from above no longer fits and is computed again before the window shows.
    if (docking_changed) {
      window->Hide();
      group.SetDocked(near, GetScreenSideAt(mouse));
      place = mouse - WindowGrab(group, tab_grab);
      if (group.docked_) {
        place.x = GetDockedWindowX();
      } else {
        place = SCLWindow::SnapWindowPosition(*window, place);
      }
      window->MoveTo(place);
      window->Show();
    }

    const bool target_changed = found != target.get();
    // The redraw clears a ring of the other kind before the new one is drawn, as when the mouse
    // moves from a group's middle into its bottom band.
    if (found && (target_changed || below != join_below)) {
      found->ShowDockHighlight(false, false);
      found->ShowDockHighlight(below, true);
    }
    // A change of docking needs the shape anew even over the same target, because the shape
    // follows the docked state and side recorded with it.
    if (target_changed || docking_changed) {
      if (SCLDragPaletteContainer* previous = target.get(); previous && target_changed) {
        previous->ShowDockHighlight(false, false);
      }
      const platform::ScreenUpdateScope batch;
      if (found) {
        SetTabShapeRegion(&group, true);
      } else {
        SetTabShapeRegion(nullptr, false);
      }
      platform::ReshapeCustomWindow(window->GetWindowRef());
      if (group.docked_) group.Redraw();
    }
    target = found;
    join_below = below;
  }

  SCLDragPaletteContainer* group = dragged.get();
  // The tab shape has to come off before the drag state is cleared below, as that state holds the
  // handler and the window that wears it.
  SetTabShapeRegion(nullptr, false);
  if (group && in_bar_still) {
    // The dragged tab still stands where the mouse left it, and laying out the tabs puts it into
    // its slot.
    group->LayoutTabs();
    group->RedrawRect(group->GetBarRect());
  }
  if (!group || in_bar_still) {
    shared.drag = {};
    return;
  }
  SCLWindow* window = group->GetWindow();
  if (SCLDragPaletteContainer* into = target.get()) {
    into->ShowDockHighlight(false, false);
    // Below a group, an empty copy of the dragged group is inserted first. The palette then moves
    // into it just as it would into an existing group.
    if (join_below) {
      SCLDragPaletteContainer& below_group = *into;
      auto made = CloneContainer(group->GetSize(), *group);
      SCLDragPaletteContainer* added = made.get();
      InsertBelow(std::move(made), below_group);
      UpdateWindowSizeLimits(below_group.GetWindow());
      into = added;
    }
    group->MovePaletteTo(group->IndexOf(&view), *into, false);
    if (SCLWindow* joined = into->GetWindow()) joined->BringToFront();
    if (SCLView* parent = into->GetParent()) parent->Redraw();
    palettes::FlushPendingUpdates();
  }
  if (window) platform::SetWindowAlpha(window->GetWindowRef(), 1.0f);
  // The palette may by now be in another group than the dragged one, so its present container is
  // asked for.
  if (SCLDragPaletteContainer* holder = view.GetContainer()) {
    holder->LayoutTabs();
    holder->Redraw();
    SCLWindow* holder_window = holder->GetWindow();
    if (holder_window && holder_window->GetHandler()) holder_window->Activate(true);
  }
  shared.drag = {};
}

// ---- Whole windows ----

bool SCLDragPaletteContainer::HandleMouseDownEvent(SCLEventMessage& event) {
  const platform::EventRecord& click = event.GetEventRecord();
  const SCLPoint point = GlobalToLocal(QDPointToSCLPoint(click.where));
  // The visible region is in window coordinates, so the click is converted before the test.
  const bool inside = platform::PtInRgn(
      GetWindow() ? platform::GlobalToWindow(GetWindow()->GetWindowRef(), click.where)
                  : click.where,
      GetVisibleRegion());
  if (platform::ModifiersAre(click.modifiers, kWindowDragKeys) && inside) {
    const CursorScope grabbing(SCLCursor::GetCursor1051());
    // A docked window moves only up and down, as its x is what keeps it at the screen's side.
    TrackWindowDrag(point, docked_);
    return true;
  }
  if (inside && docked_ && IsSlidOut() && point.y > GetSize().height - kEdgeGrab) {
    TrackDockedResize(point, false);
    return true;
  }
  return Inherited::HandleMouseDownEvent(event);
}

void SCLDragPaletteContainer::TrackWindowDrag(SCLPoint start, bool keep_x) {
  SCLWindow* window = GetWindow();
  if (!window) return;
  const SCLWeakRef<SCLWindow> alive(window);
  const SCLPoint grab = start + GetFrame().Origin();
  const float start_x = window->GetFrame().x;
  for (platform::MouseTrackingStep step;;) {
    step = platform::TrackMouseLocation();
    if (step.result == platform::kMouseTrackingMouseUp || !alive) return;
    // The window is placed from the mouse and the fixed grab offset, not by adding up steps, so
    // snapping leaves no lasting shift. A kept x is put back after the snap, which could otherwise
    // change it.
    SCLPoint place = SCLWindow::SnapWindowPosition(*window, GlobalMouse(step) - grab);
    if (keep_x) place.x = start_x;
    window->MoveTo(place);
  }
}

void SCLDragPaletteContainer::TrackDockedResize(SCLPoint start, bool horizontal) {
  SCLWindow* window = GetWindow();
  const SCLDragPaletteView* view = GetCurrentPaletteView();
  if (!window || !view || !window->GetRootView()) return;
  const SCLWeakRef<SCLWindow> alive(window);
  SCLSize least = view->GetMinSize();
  // The limit is for the whole group: the palette's least width plus the strip beside it.
  least.width += kBar;
  const SCLRect from = window->GetFrame();
  const SCLPoint pressed = LocalToGlobal(start);
  for (platform::MouseTrackingStep step;;) {
    step = platform::TrackMouseLocation();
    if (step.result == platform::kMouseTrackingMouseUp || !alive) return;
    // Movement is measured from the press and applied to the frame at the start, so a size held at
    // its least does not lose track of the mouse.
    const SCLPoint moved = GlobalMouse(step) - pressed;
    {
      const platform::ScreenUpdateScope batch;
      if (!horizontal) {
        const float height = std::max(from.height + moved.y, least.height);
        if (IsSlidOut()) {
          window->SetSize({from.width, height});
        } else {
          // Slid in, the group is laid out at full width and then the window narrowed again
          // without a relayout, as in SetDocked. Sizing the window alone would squeeze the palette
          // to the strip.
          window->SetSize({GetSize().width, height});
          window->SetSuppressBoundsRelayout(true);
          platform::SizeWindow(window->GetWindowRef(), Truncate(kBar), Truncate(height));
          window->SetSuppressBoundsRelayout(false);
          window->GetRootView()->Redraw();
        }
      } else {
        // The side at the screen's edge stays put. At the right side, a window from 1700 to 1900
        // dragged 50 to the left becomes 250 wide at x 1650.
        const float change = side_ == Side::kLeft ? moved.x : -moved.x;
        const float width = std::max(from.width + change, least.width);
        const float x = side_ == Side::kLeft ? from.x : from.Right() - width;
        window->SetFrame({x, from.y, width, from.height});
      }
    }
    window->GetRootView()->Redraw();
  }
}

// ---- Cursors ----

SCLCursor* SCLDragPaletteContainer::GetCursorAt(SCLPoint point) {
  const SCLApplication* application = SCLApplication::Get();
  const platform::EventModifiers modifiers =
      application ? application->GetCurrentKeyModifiers() : platform::EventModifiers{0};
  if (platform::ModifiersAre(modifiers, kWindowDragKeys)) return SCLCursor::GetCursor1050();
  if (IsStacked() && point.y < kEdgeGrab && point.x > kBar) {
    // The splitter is the upper edge of a group that has another above it, so the window's first
    // group has none.
    const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(GetWindow());
    if (!groups.empty() && groups.front() != this) return palettes::GetSplitterCursor();
  }
  if (docked_) {
    const SCLSize size = GetSize();
    if (IsNearOuterEdge(point)) return palettes::GetSideCursor();
    if (point.y > size.height - kEdgeGrab) return palettes::GetSplitterCursor();
    const bool slid_out = IsSlidOut();
    const bool on_strip =
        point.x < kBar || (side_ == Side::kLeft && slid_out && point.x > size.width - kBar);
    // The far end of the strip, kBar long, is left out: the top at the right side and the bottom
    // at the left, as the two strips run in opposite directions.
    const bool off_button = side_ == Side::kRight ? point.y > kBar : point.y < size.height - kBar;
    if (on_strip && off_button && FindTabAt(point) < 0) return SCLCursor::GetCursor1050();
  }
  return Inherited::GetCursorAt(point);
}
