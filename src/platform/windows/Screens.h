// The screens that make up the desktop. The main screen's top left corner is (0, 0).
#pragma once

#include <optional>
#include <vector>

#include "platform/Types.h"

namespace platform {

struct Screen {
  Rect bounds;
  Rect available;  // Where windows belong: without the desktop's panels and our menu bar.
  bool is_main = false;
};

// The main screen comes first. Without a display there is one nominal screen.
std::vector<Screen> GetScreens();
Screen GetMainScreen();
std::optional<Screen> GetScreenAt(Point global);
// The screen that shows most of the rectangle, else the nearest one.
Screen GetScreenFor(const Rect& global);

// The main screen's room as if our menu bar were not there: where the bar itself belongs.
Rect GetRoomForMenuBar();

// All the screens, without the menu bar. The region is not the caller's.
RgnHandle GetGrayRgn();
// The height of the menu bar's window; 0 while none is shown.
int GetMBarHeight();

}  // namespace platform
