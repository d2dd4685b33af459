// The C functions through which a host reaches windows.
#include "platform/windows/DisplayConnection.h"
#include "tessaryui/toolbox.h"

int ToolboxOpenDisplay() { return platform::GetDisplay() != nullptr; }

int ToolboxIsDisplayLost() {
  const platform::display::Display* display = platform::GetDisplayIfOpen();
  return display && display->IsLost();
}
