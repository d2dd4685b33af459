// The mouse wheel works the scroll bar that belongs to what is under the mouse.
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLSliderCell.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "graphics/basic-controls/SCLSlider.h"

using namespace platform;

namespace {

constexpr int kLinesPerNotch = 2;
// A bar whose far edge is this far away or farther is never chosen.
constexpr int32_t kTooFar = 10000;

// From the point to the far edge of a bar that lies beside it; 0 for any other bar.
int32_t DistanceToBar(SCLPoint point, const SCLRect& bar, bool horizontal) {
  // For a point at (50, 100), an upright bar at x 200 that is 15 wide and spans y 0 to 300 gives
  // 215. A point past the far edge gives a negative number, and a square bar counts for neither
  // direction.
  if (horizontal) {
    const bool is_beside = bar.width > bar.height && point.x >= bar.x && point.x <= bar.Right();
    return is_beside ? Truncate(bar.Bottom() - point.y) : 0;
  }
  const bool is_beside = bar.height > bar.width && point.y >= bar.y && point.y <= bar.Bottom();
  return is_beside ? Truncate(bar.Right() - point.x) : 0;
}

}  // namespace

SCLSlider* SCLWindow::FindWheelSlider(SCLPoint point, bool horizontal) {
  SCLListOf<SCLSlider> sliders;
  root_view_->CollectViewsOfClass("SCLSlider", sliders);
  SCLSlider* nearest = nullptr;
  int32_t least = kTooFar;
  for (SCLSlider* slider : sliders) {
    const SCLRect bar = QDRectToSCLRect(slider->LocalToWindow(slider->GetBounds()));
    const int32_t distance = DistanceToBar(point, bar, horizontal);
    // Distances below 1 cover both bars that are not beside the point and bars that it has passed.
    // Of two equally near bars the first one collected wins.
    if (!slider->IsEnabled() || distance < 1 || distance >= least) continue;
    nearest = slider;
    least = distance;
  }
  return nearest;
}

bool SCLWindow::HandleWheel(SCLCarbonEvent& event) {
  const Point point = GlobalToWindow(window_, GetEventMouseLocation(event.GetEventRef()));
  const bool horizontal =
      event.GetWordParameter<EventMouseWheelAxis>(
          kEventParamMouseWheelAxis, kParamTypeMouseWheelAxis) == kEventMouseWheelAxisX;
  // Just the sign of the delta counts, so a large turn moves no farther than a small one; a
  // missing delta reads as 0 and steps forward.
  const bool backward = event.GetSInt32Parameter(kEventParamMouseWheelDelta).value_or(0) > 0;

  // Stepping can run code that destroys the slider, so it is held weakly and tested again before
  // each use.
  const SCLWeakRef<SCLSlider> slider(FindWheelSlider(QDPointToSCLPoint(point), horizontal));
  for (int line = 0; line < kLinesPerNotch && slider; ++line) slider->GetCell()->LineStep(backward);
  if (slider) slider->InvalidateRect(slider->GetBounds());
  // The event counts as handled even when no bar was found.
  return true;
}
