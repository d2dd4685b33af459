// Which display the toolbox works on. It is the X server, opened when first needed, unless the
// program has installed another.
#pragma once

#include <memory>

#include "platform/display/Display.h"

namespace platform {

// Takes the place of the present display; with null the X server is opened on the next need.
// Queued events are dropped, and visible windows move over.
void InstallDisplay(std::unique_ptr<display::Display> display);

// Opens the display if need be. Null when that fails.
display::Display* GetDisplay();
// Null while none has been opened.
display::Display* GetDisplayIfOpen();

}  // namespace platform
