/*
 * Watches regions of windows and tells a window when the mouse enters or leaves one. Each update
 * compares the mouse position with what the previous update stored in the regions, and collects
 * the tokens of those that changed. Only then are events sent, exits before entries. Handlers may
 * release regions, so tokens are looked up again before use.
 */
#include <map>

#include "platform/windows/EventQueue.h"
#include "platform/windows/Hover.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace {

// The window is kept by its id, so a region does not keep it alive. The shape is in window
// coordinates and moves along with the window.
struct TrackingRegion {
  display::WindowId window = display::kNoWindow;
  Region shape;
  MouseTrackingRegionID id;
  void* ref_con = nullptr;
  bool enabled = true;
  bool holds_mouse = false;
};

using TrackingRegions = std::map<MouseTrackingRef, TrackingRegion>;

// The pointer stays good while other regions come and go, but not once this one is released.
TrackingRegion* Find(MouseTrackingRef tracking) {
  auto& regions = Global<TrackingRegions, kKeptForEver>();
  const auto found = regions.find(tracking);
  return found == regions.end() ? nullptr : &found->second;
}

void SendCrossings(const std::vector<MouseTrackingRef>& crossed, EventKind kind, Point global) {
  for (const MouseTrackingRef tracking : crossed) {
    const TrackingRegion* region = Find(tracking);
    // Holding a share keeps the window alive while its handlers run.
    const auto window = region ? internal::FindWindowById(region->window) : nullptr;
    if (!window) continue;
    const OwnedEvent event =
        internal::NewMouseEvent(kind, global, internal::GetInputState().modifiers);
    SetEventParameter(event.get(), kEventParamWindowRef, kParamTypeWindowRef, window.get());
    SetEventParameter(event.get(), kEventParamMouseTrackingRef, kParamTypeMouseTrackingRef,
                      tracking);
    SendEventToEventTarget(event.get(), GetWindowEventTarget(window.get()));
  }
}

}  // namespace

MouseTrackingRef CreateMouseTrackingRegion(WindowRef window, RgnHandle region,
                                           MouseTrackingRegionID id, void* ref_con) {
  if (!IsValidWindowPtr(window) || !region) return nullptr;
  const auto token = NewToken<MouseTrackingRef>();
  // The shape is copied, so later changes to the caller's region have no effect. The mouse counts
  // as outside at first, so a region created under it gets an entry event at the next update.
  Global<TrackingRegions, kKeptForEver>()[token] = {window->id, *region, id, ref_con};
  return token;
}

OSStatus ChangeMouseTrackingRegion(MouseTrackingRef tracking, RgnHandle region) {
  TrackingRegion* found = Find(tracking);
  if (!found || !region) return kParamErr;
  // Sends nothing by itself. The next update finds out whether the mouse is now in or out.
  found->shape = *region;
  return kNoErr;
}

OSStatus SetMouseTrackingRegionEnabled(MouseTrackingRef tracking, bool enabled) {
  TrackingRegion* found = Find(tracking);
  if (!found) return kParamErr;
  found->enabled = enabled;
  // No exit event follows for a disabled region. Enabled again under the mouse, it gets a new
  // entry event.
  if (!enabled) found->holds_mouse = false;
  return kNoErr;
}

void ReleaseMouseTrackingRegion(MouseTrackingRef tracking) {
  Global<TrackingRegions, kKeptForEver>().erase(tracking);
}

void* GetMouseTrackingRegionRefCon(MouseTrackingRef tracking) {
  const TrackingRegion* found = Find(tracking);
  return found ? found->ref_con : nullptr;
}

MouseTrackingRegionID GetMouseTrackingRegionID(MouseTrackingRef tracking) {
  const TrackingRegion* found = Find(tracking);
  return found ? found->id : MouseTrackingRegionID{};
}

MouseTrackingRef internal::UpdateTrackingRegions(WindowRef window, Point global) {
  const display::WindowId id = IsValidWindowPtr(window) ? window->id : display::kNoWindow;
  const Point local = GlobalToWindow(window, global);
  std::vector<MouseTrackingRef> exited, entered;
  MouseTrackingRef newest = nullptr;
  for (auto& [token, region] : Global<TrackingRegions, kKeptForEver>()) {
    const bool inside =
        region.enabled && region.window == id && region.shape.Contains(local.h, local.v);
    // The walk goes in token order, so where regions overlap the last one wins.
    if (inside) newest = token;
    // The new state of all regions is stored before the first event, so an update made by a
    // handler does not report the same crossing twice.
    if (std::exchange(region.holds_mouse, inside) != inside) {
      (inside ? entered : exited).push_back(token);
    }
  }
  SendCrossings(exited, kEventMouseExited, global);
  SendCrossings(entered, kEventMouseEntered, global);
  // A handler may have released the region just now.
  return Find(newest) ? newest : nullptr;
}

}  // namespace platform
