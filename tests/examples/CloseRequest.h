// What a taskbar does to close a window: it asks the window's program, as the window manager's
// close button does.
#pragma once

#include <string>

namespace test {

// The window's id in decimal, as XDesktop answers it. Uses the display that DISPLAY names.
void RequestClose(const std::string& window);

}  // namespace test
