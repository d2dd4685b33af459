/*
 * Owns the one display that the program works on, and opens the X server on the first call that
 * needs it. GetDisplayIfOpen only looks, while GetDisplay, IsDisplayLost and SysBeep may open it.
 * A failed opening leaves the pointer null, so the next call tries again.
 */
#include "platform/windows/DisplayConnection.h"

#include "platform/text/Fonts.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/HelpTags.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace {

struct Connection {
  std::unique_ptr<display::Display> display;
};

}  // namespace

void InstallDisplay(std::unique_ptr<display::Display> display) {
  HMHideTag();
  // Comes before the assignment below, which destroys the old display that the windows are still
  // on.
  internal::WithdrawAllWindows();
  Global<Connection, kKeptForEver>().display = std::move(display);
  internal::SetApplicationActive(true);
  internal::ResetEventQueue();
  InitCursor();
}

display::Display* GetDisplay() {
  auto& display = Global<Connection, kKeptForEver>().display;
  if (!display) {
    // Windows with text follow, so the fonts are read while the connection is made and the
    // windows are prepared.
    PrepareFonts();
    display = display::OpenX11Display();
    // The cursor may have been chosen before there was a display to show it.
    if (display) display->SetCursor(GetCurrentCursor());
  }
  return display.get();
}

display::Display* GetDisplayIfOpen() { return Global<Connection, kKeptForEver>().display.get(); }

bool IsDisplayLost() {
  const display::Display* display = GetDisplay();
  // A display that cannot be opened counts as lost.
  return !display || display->IsLost();
}

void SysBeep() {
  if (display::Display* display = GetDisplay()) {
    display->Beep();
    display->Flush();
  }
}

}  // namespace platform
