/*
 * Gives view tests an active window, short ways to add views to it, and means to read back pixels,
 * visible areas and pending updates. Positions passed to At() and Pixel() count from the window's
 * corner.
 */
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Ports.h"
#include "support/toolkit/ToolkitTest.h"

// Lives outside the test namespace because GoogleTest finds it through the namespace of SCLRect.
inline void PrintTo(const SCLRect& rect, std::ostream* out) {
  *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

namespace test {

template <typename View = SCLView>
View* AddView(SCLView& parent, const SCLRect& frame) {
  // The parent owns the view; the pointer is good only as long as the view exists.
  return parent.AddSubview(SCLNewView<View>(frame));
}

inline platform::Rect VisibleBounds(const SCLView& view) {
  return platform::GetRegionBounds(view.GetVisibleRegion());
}

// An active window of 200 x 100 with nothing left to update.
class ViewTest : public ToolkitTest {
 protected:
  ViewTest() {
    window->Create({100, 100, 200, 100}, "Views", true, kWindowKindStandard);
    window->Select();
    user.Acts();
  }

  SCLView& root() { return *window->GetRootView(); }
  Place At(int x, int y) { return In(window->GetWindowRef(), x, y); }

  platform::RGBColor Pixel(int x, int y) {
    const platform::PortScope port(window->GetPort());
    return platform::GetCPixel(x, y);
  }

  // The bounds of what awaits an update.
  platform::Rect Damage() {
    const platform::ScopedRgn region;
    platform::GetWindowRegion(window->GetWindowRef(), platform::kWindowUpdateRgn, region);
    if (platform::EmptyRgn(region)) return {};
    // The update region is in global coordinates. The global origin, seen from the window, is the
    // shift that brings it into local ones.
    const platform::Point shift = SCLPointToQDPoint(window->GlobalToLocal({0, 0}));
    platform::OffsetRgn(region, shift.h, shift.v);
    return platform::GetRegionBounds(region);
  }

  std::unique_ptr<SCLWindow> window = std::make_unique<SCLWindow>();
};

}  // namespace test
