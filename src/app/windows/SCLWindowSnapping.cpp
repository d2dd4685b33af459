// Dragging a window by its title bar. Floating windows snap to what is near.
#include <cstdlib>
#include <optional>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/draw/Regions.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Screens.h"

using namespace platform;

namespace {

// In pixels, and inclusive: an edge 6 away snaps and one 7 away does not.
constexpr int kSnapDistance = 6;

// A rectangle's extent along one axis.
struct Span {
  float start = 0;
  float end = 0;

  // Spans that merely touch do not overlap.
  bool Overlaps(Span other) const { return start < other.end && other.start < end; }
};

Span Horizontal(const SCLRect& rect) { return {rect.x, rect.Right()}; }
Span Vertical(const SCLRect& rect) { return {rect.y, rect.Bottom()}; }

// How far the window is to move along one axis. The first rule that applies settles it.
class AxisSnap {
 public:
  explicit AxisSnap(Span own) : own_(own) {}

  // Brings like edges together, start to start or else end to end, as for a window inside a
  // screen. DockAgainst brings opposite edges together, placing the window beside the other.
  bool AlignWith(Span other) { return Try(other.start - own_.start) || Try(other.end - own_.end); }
  bool DockAgainst(Span other) {
    return Try(other.end - own_.start) || Try(other.start - own_.end);
  }
  // Unlike Try, this replaces a shift that was settled before, and has no distance limit. It looks
  // at the original start, not the shifted one.
  void KeepFrom(float limit) {
    if (own_.start < limit) Settle(limit - own_.start);
  }

  bool Overlaps(Span other) const { return own_.Overlaps(other); }
  float GetShift() const { return shift_; }

 private:
  bool Try(float distance) {
    const int64_t whole = Truncate(distance);
    // Once an axis is settled this returns false, so later neighbours can neither move it nor set
    // off an alignment on the other axis.
    if (is_settled_ || std::abs(whole) > kSnapDistance) return false;
    Settle(static_cast<float>(whole));
    return true;
  }
  void Settle(float shift) {
    shift_ = shift;
    is_settled_ = true;
  }

  Span own_;
  float shift_ = 0;
  bool is_settled_ = false;
};

// One pixel larger than the window, so that neighbours keep a line between them.
SCLRect MeasureFrame(const SCLWindow& window) {
  const bool by_content = SCLAppExtras::Get().snaps_by_content(window);
  SCLRect frame = QDRectToSCLRect(
      GetWindowBounds(window.GetWindowRef(), by_content ? kWindowContentRgn : kWindowStructureRgn));
  // A window from 100 to 200 measures as ending at 201, where a docked neighbour then starts.
  frame.width += 1;
  frame.height += 1;
  return frame;
}

std::optional<SCLRect> FindScreen(SCLPoint origin, const SCLRect& frame) {
  const SCLApplication* application = SCLApplication::Get();
  if (!application) return std::nullopt;
  const SCLPoint center = {frame.x + frame.width / 2, frame.y + frame.height / 2};
  // The proposed origin decides first. The bottom right corner and the centre help when that point
  // lies on no screen.
  for (const SCLPoint point : {origin, SCLPoint{frame.Right(), frame.Bottom()}, center}) {
    if (const std::optional<SCLRect> screen = application->GetScreenBounds(point)) return screen;
  }
  return std::nullopt;
}

std::optional<SCLRect> FindToolbarFrame(const SCLWindow& moving) {
  const SCLWindow* toolbar = SCLAppExtras::Get().get_toolbar_window();
  if (!toolbar || toolbar == &moving || !toolbar->IsVisible()) return std::nullopt;
  return toolbar->GetFrame();
}

void SendWindowEvent(SCLWindow& window, EventKind kind) {
  SCLCarbonEvent event(&window, kEventClassWindow, kind);
  SetEventParameter(event.GetEventRef(), kEventParamDirectObject, kParamTypeWindowRef,
                    window.GetWindowRef());
  event.SendToTarget(GetWindowEventTarget(window.GetWindowRef()));
}

}  // namespace

SCLPoint SCLWindow::SnapWindowPosition(const SCLWindow& window, SCLPoint proposed) {
  if (window.GetHandler()) return proposed;
  SCLRect frame = MeasureFrame(window);
  // The measured frame may be the structure, whose corner differs from the content's, so it is
  // shifted by the movement instead of being set to the proposed point.
  const SCLPoint movement = proposed - window.GetFrame().Origin();
  frame.x += movement.x;
  frame.y += movement.y;
  AxisSnap x(Horizontal(frame));
  AxisSnap y(Vertical(frame));

  // The screen comes before the toolbar and the neighbours, so its edges win where several are in
  // reach.
  if (const std::optional<SCLRect> screen = FindScreen(proposed, frame)) {
    x.AlignWith(Horizontal(*screen));
    y.AlignWith(Vertical(*screen));
    y.KeepFrom(screen->y);
  }
  if (const std::optional<SCLRect> toolbar = FindToolbarFrame(window)) {
    if (x.Overlaps(Horizontal(*toolbar))) y.KeepFrom(toolbar->Bottom() + 1);
  }
  for (const SCLWindow* other : GetWindowList()) {
    if (other == &window || !other->IsFloating()) continue;
    const SCLRect neighbour = MeasureFrame(*other);
    const Span across = Horizontal(neighbour);
    const Span down = Vertical(neighbour);
    // Docking sideways counts only if the windows overlap vertically. A frame starting at 304
    // beside a neighbour ending at 301 shifts by -3, and then the tops or bottoms line up if they
    // are near as well.
    if (y.Overlaps(down) && x.DockAgainst(across)) y.AlignWith(down);
    if (x.Overlaps(across) && y.DockAgainst(down)) x.AlignWith(across);
  }
  return proposed + SCLPoint{x.GetShift(), y.GetShift()};
}

void SCLWindow::DragWindow(Point start) {
  // False means that the button is already up, so a plain click moves nothing.
  if (!WaitMouseUp()) return;
  if (IsFloating()) return DragFloating(start);

  // Events are handled during the drag and may delete the window, so no member is touched
  // afterwards without this check.
  const SCLWeakRef<SCLWindow> alive(this);
  platform::DragWindow(window_, start, GetRegionBounds(GetGrayRgn()));
  // Holding Option at the end of the drag leaves the window where it was dropped, even over the
  // toolbar.
  if (alive && !(GetCurrentKeyModifiers() & kOptionKey)) KeepBelowToolbar();
}

void SCLWindow::DragFloating(Point start) {
  const SCLWeakRef<SCLWindow> alive(this);
  // Kept for the whole drag, so each step starts from the mouse and not from the last snapped
  // place. That lets the window come loose from an edge once the mouse has gone far enough.
  const Point grab_offset = start - GetWindowBounds(window_).TopLeft();
  SendWindowEvent(*this, kEventWindowDragStarted);
  for (MouseTrackingStep step; alive && step.result != kMouseTrackingMouseUp;) {
    step = TrackMouseLocation();
    if (!alive) return;
    const SCLPoint proposed = QDPointToSCLPoint(step.global - grab_offset);
    // Command alone turns snapping off for this step.
    MoveTo(ModifiersAre(step.modifiers, kCmdKey) ? proposed : SnapWindowPosition(*this, proposed));
  }
  if (alive) SendWindowEvent(*this, kEventWindowDragCompleted);
}

void SCLWindow::KeepBelowToolbar() {
  const std::optional<SCLRect> toolbar = FindToolbarFrame(*this);
  const Rect structure = GetWindowBounds(window_, kWindowStructureRgn);
  if (toolbar && SCLRectsIntersect(*toolbar, QDRectToSCLRect(structure))) {
    // The left edge stays. With the toolbar's bottom at 40, the structure's top goes to 41.
    MoveWindowStructure(window_, structure.left, Truncate(toolbar->Bottom() + 1));
  }
}
