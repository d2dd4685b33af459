/*
 * Works out the screens afresh at each call from the display's monitors and the visible menu bar
 * window. GetScreens takes the bar off the main screen, and most other answers build on it.
 * GetRoomForMenuBar skips that step, so that the bar's place does not depend on where the bar
 * already is.
 */
#include "platform/windows/Screens.h"

#include <algorithm>
#include <cstdlib>

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace {

constexpr Rect kNominalScreen = MakeRect(0, 0, 1024, 768);

struct Desktop {
  Region region;
};

Rect GetMenuBarBounds() {
  for (const auto& window : internal::GetWindowOrder()) {
    if (window->visible && window->window_class == kMenuBarWindowClass) return window->bounds;
  }
  // The empty rectangle lets callers go on without a check: its bottom and height are 0.
  return {};
}

// What the desktop leaves, as if our menu bar were not there.
std::vector<Screen> GetScreensWithoutMenuBar() {
  display::Display* display = GetDisplay();
  std::vector<Screen> screens;
  if (display) {
    for (const display::Monitor& monitor : display->GetMonitors()) {
      screens.push_back({monitor.bounds, monitor.work_area});
    }
  } else {
    screens.push_back({kNominalScreen, kNominalScreen});
  }
  screens.front().is_main = true;
  return screens;
}

}  // namespace

std::vector<Screen> GetScreens() {
  std::vector<Screen> screens = GetScreensWithoutMenuBar();
  Screen& main = screens.front();
  // The lower edge wins: with a panel ending at 30 and the bar at 54, windows start at 54.
  main.available.top = std::max(main.available.top, GetMenuBarBounds().bottom);
  return screens;
}

Rect GetRoomForMenuBar() { return GetScreensWithoutMenuBar().front().available; }

Screen GetMainScreen() { return GetScreens().front(); }

std::optional<Screen> GetScreenAt(Point global) {
  for (const Screen& screen : GetScreens()) {
    if (screen.bounds.Contains(global)) return screen;
  }
  return std::nullopt;
}

Screen GetScreenFor(const Rect& global) {
  // Pairs compare the visible area first, so the distance between centres decides only between
  // equal areas, as when the rectangle is off every screen. It is negated to make the nearest the
  // greatest.
  return std::ranges::max(GetScreens(), {}, [&global](const Screen& screen) {
    const Rect shown = SectRect(global, screen.bounds);
    const Point distance = global.Center() - screen.bounds.Center();
    return std::pair(int64_t{shown.Width()} * shown.Height(),
                     -std::abs(distance.h) - std::abs(distance.v));
  });
}

// Each call rebuilds one shared region, so a handle from an earlier call sees the new contents.
RgnHandle GetGrayRgn() {
  Region& region = Global<Desktop, kKeptForEver>().region;
  region = Region();
  for (const Screen& screen : GetScreens()) region |= Region(screen.bounds);
  region -= Region(GetMenuBarBounds());
  return &region;
}

int GetMBarHeight() { return GetMenuBarBounds().Height(); }

}  // namespace platform
