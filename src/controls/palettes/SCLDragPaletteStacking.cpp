// Several groups stacked in one palette window: listing them, putting one in or taking it out,
// the splitter between two, and the window's size limits.
#include <algorithm>
#include <cmath>

#include "app/windows/SCLWindow.h"
#include "controls/palettes/PaletteStatics.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Windows.h"

namespace {

constexpr float kBar = SCLDragPaletteContainer::kBarHeight;
// The groups of a stack overlap by the line at their edges.
constexpr float kStackOverlap = 2;

// Repaints a full-width strip from top to the bottom edge of the root view and leaves what lies
// above it alone. A window without a root view is skipped.
void RedrawBelow(SCLWindow& window, float top) {
  SCLView* root = window.GetRootView();
  if (!root) return;
  const SCLSize size = root->GetSize();
  root->RedrawRect({0, top, size.width, size.height - top});
}

}  // namespace

// Returns the groups from top to bottom, whatever the order of the subviews. Each one goes in
// front of the first group with a greater y, so tops at 0, 200 and 100 come out as 0, 100, 200,
// and equal tops keep subview order. The callers' loops and their use of back() as the lowest
// group depend on this.
std::vector<SCLDragPaletteContainer*> SCLDragPaletteContainer::GetWindowContainers(
    const SCLWindow* window) {
  std::vector<SCLDragPaletteContainer*> groups;
  if (!window || !window->GetRootView()) return groups;
  for (SCLView* view : window->GetRootView()->GetSubviews()) {
    auto* group = SCLCast<SCLDragPaletteContainer>(view);
    if (!group) continue;
    const auto later = std::ranges::find_if(groups, [group](const SCLDragPaletteContainer* other) {
      return other->GetFrame().y > group->GetFrame().y;
    });
    groups.insert(later, group);
  }
  return groups;
}

// Code that moves groups by hand passes false first, so that resizing the window does not also
// stretch the lowest group, and true afterwards to let that group take up height changes again.
// Windows with a handler keep their modes.
void SCLDragPaletteContainer::SetStackResizeModes(SCLWindow* window, bool last_grows) {
  if (!window || window->GetHandler()) return;
  const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window);
  for (SCLDragPaletteContainer* group : groups) {
    group->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
  }
  if (!groups.empty() && last_grows) {
    groups.back()->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
  }
}

void SCLDragPaletteContainer::SetWindowResizable(SCLWindow* window, bool resizable) {
  if (window) window->SetResizableKind(resizable);
}

void SCLDragPaletteContainer::UpdateWindowSizeLimits(SCLWindow* window) {
  if (!window || window->GetHandler()) return;
  SCLSizeLimits limits = window->GetSizeLimits();
  const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window);
  float least_width = 0;
  // The lowest group that shows a palette, which need not be the last in the stack.
  const SCLDragPaletteContainer* last_with_palette = nullptr;
  for (const SCLDragPaletteContainer* group : groups) {
    const SCLDragPaletteView* view = group->GetCurrentPaletteView();
    if (!view) continue;
    least_width = std::max(least_width, view->GetMinSize().width);
    last_with_palette = group;
  }
  if (last_with_palette) {
    // Groups higher up count with their present heights, since only the lowest one gives way. With
    // its top at 200 and a palette minimum of 80, the window needs 280 plus kBar. The maximum is
    // passed back unchanged.
    limits.minimum = {least_width, last_with_palette->GetCurrentPaletteView()->GetMinSize().height +
                                       last_with_palette->GetFrame().y + kBar};
    window->SetSizeLimits(limits.minimum, limits.maximum);
  }
  if (groups.empty()) return;
  const SCLDragPaletteContainer* last = groups.back();
  if (last->IsDocked()) return;
  // A collapsed group at the bottom of a stack has no palette area to stretch, so the window is
  // locked; a lone group leaves it resizable even when collapsed.
  SetWindowResizable(window, groups.size() == 1 || !last->IsCollapsed());
}

void SCLDragPaletteContainer::InsertBelow(std::unique_ptr<SCLDragPaletteContainer> group,
                                          SCLDragPaletteContainer& target) {
  if (!group) return;
  if (group->GetWindow()) group = RemoveFromWindow(*group);
  SCLWindow* window = target.GetWindow();
  if (!window || !window->GetRootView() || !group) return;
  const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window);
  SetStackResizeModes(window, false);
  // Only the step from one group to two moves the stack up by the overlap. A lone group of height
  // 300 at 0 goes to -2, a new one of height 200 lands at 298, and the window grows by 198 to 498.
  const float shift = groups.size() == 1 ? -kStackOverlap : 0;
  const float height = group->GetSize().height;
  // Has to be worked out before the loop, which moves target itself.
  const float y = target.GetFrame().y + target.GetSize().height + shift;
  bool after = false;
  for (SCLDragPaletteContainer* each : groups) {
    each->MoveBy({0, after ? shift + height : shift});
    // Set after target has moved, so target gets only the shift while the groups below it also
    // make room for the new height.
    if (each == &target) after = true;
  }
  // The root view owns the group from here on; added is just a pointer to it.
  SCLDragPaletteContainer* added = window->GetRootView()->AddSubview(std::move(group));
  window->SetUserValue(reinterpret_cast<intptr_t>(added));
  added->SetFrame({0, y, target.GetSize().width, height});
  window->ResizeBy({0, shift + height});
  SetStackResizeModes(window, true);
  added->LayoutTabs();
  window->GetRootView()->Redraw();
  palettes::FlushPendingUpdates();
}

// Hands ownership of the group to the caller, or returns null if it sits in no window. Taking out
// the only group also deletes the window, so callers must not use their window pointer afterwards
// without knowing that others remain.
std::unique_ptr<SCLDragPaletteContainer> SCLDragPaletteContainer::RemoveFromWindow(
    SCLDragPaletteContainer& group) {
  SCLWindow* window = group.GetWindow();
  if (!window || !group.GetParent()) return nullptr;
  const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window);
  SetStackResizeModes(window, false);
  const auto take = [&group] {
    std::unique_ptr<SCLView> taken = group.RemoveFromParent();
    return std::unique_ptr<SCLDragPaletteContainer>(
        static_cast<SCLDragPaletteContainer*>(taken.release()));
  };
  if (groups.size() <= 1) {
    // The group must leave the view tree before its window is deleted, and the window must leave
    // the shared list before its pointer goes stale.
    std::unique_ptr<SCLDragPaletteContainer> taken = take();
    std::erase(palettes::Shared().windows, window);
    delete window;
    return taken;
  }
  // Undoes the overlap shift of InsertBelow when one group is left. With tops at -2 and 298 and
  // heights 300 and 200, removing the lower puts the upper back at 0 and shrinks the window by
  // 198.
  const float shift = groups.size() == 2 ? kStackOverlap : 0;
  const float height = group.GetSize().height;
  const auto place = std::ranges::find(groups, &group);
  std::unique_ptr<SCLDragPaletteContainer> taken = take();
  for (auto each = groups.begin(); each != groups.end(); ++each) {
    if (each == place) continue;
    (*each)->MoveBy({0, each < place ? shift : shift - height});
  }
  window->ResizeBy({0, shift - height});
  // The user value may still point to the group just taken out, as InsertBelow stores the newest
  // one there.
  window->SetUserValue(reinterpret_cast<intptr_t>(window->GetRootView()->GetSubviews().GetFirst()));
  SetStackResizeModes(window, true);
  for (SCLDragPaletteContainer* left : GetWindowContainers(window)) left->LayoutTabs();
  window->GetRootView()->Redraw();
  palettes::FlushPendingUpdates();
  return taken;
}

// Changes this group's size and passes the height difference on: going from 200 to 150 moves the
// groups below up by 50 and makes the window 50 shorter. Without a window only the group itself
// changes.
void SCLDragPaletteContainer::ResizeInWindow(SCLSize size) {
  const SCLSize old_size = GetSize();
  if (size == old_size) return;
  SCLWindow* window = GetWindow();
  if (!window) return ResizeTo(size);
  SetStackResizeModes(window, false);
  const float top = GetFrame().y;
  for (SCLDragPaletteContainer* group : GetWindowContainers(window)) {
    if (group->GetFrame().y > top) group->MoveBy({0, size.height - old_size.height});
  }
  window->ResizeBy({size.width - old_size.width, size.height - old_size.height});
  // Comes after the window's resize, so that the group ends at exactly the requested size whatever
  // that resize did to its width.
  ResizeTo(size);
  SetStackResizeModes(window, true);
  RedrawBelow(*window, top);
  UpdateWindowSizeLimits(window);
}

// Runs its own loop until the mouse button is released, resizing the window as the mouse moves.
// The modes set first send the whole height change into this group, while those above stay put and
// those below ride along.
void SCLDragPaletteContainer::TrackSplitter(const platform::EventRecord& event) {
  SCLWindow* window = GetWindow();
  if (!window) return;
  // The window can go away during tracking, so this is checked before each further use of it.
  const SCLWeakRef<SCLWindow> alive(window);
  const float top = GetFrame().y;
  for (SCLDragPaletteContainer* group : GetWindowContainers(window)) {
    if (group == this) {
      group->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
    } else if (group->GetFrame().y < top) {
      group->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
    } else {
      group->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kMove);
    }
  }
  const SCLDragPaletteView* view = GetCurrentPaletteView();
  const float palette_least = view ? view->GetMinSize().height : 0;
  const SCLRect from = window->GetFrame();
  // The window can shrink only by what this group has to spare. In a window of 500, a group of 300
  // that needs 100 for bar and palette can give up 200, so the limit is 300.
  const float least = std::trunc(from.height - (GetSize().height - (kBar + palette_least)));
  const float pressed = static_cast<float>(event.where.v);
  for (platform::MouseTrackingStep step;;) {
    step = platform::TrackMouseLocation();
    if (step.result == platform::kMouseTrackingMouseUp || !alive) break;
    // Measured from the height and mouse position at the start, not from the previous step, so
    // movement past the limit does not add up and the edge meets the mouse again on the way back.
    const float height = std::max(from.height + static_cast<float>(step.global.v) - pressed, least);
    {
      const platform::ScreenUpdateScope batch;
      window->SetSize({from.width, height});
    }
    if (window->GetRootView()) window->GetRootView()->Redraw();
  }
  if (!alive) return;
  // Replaces the modes used for dragging, so that later window resizes go to the lowest group
  // again.
  SetStackResizeModes(window, true);
  UpdateWindowSizeLimits(window);
}
