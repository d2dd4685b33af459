/*
 * Keeps one window reference in a global slot and checks it at each call; the port is reached
 * through the same function, so asking for either can create the window.
 */
#include "graphics/draw/SCLHiddenHost.h"

#include "platform/system/Global.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Windows.h"

platform::WindowRef SCLGetHiddenHostWindow() {
  constexpr platform::WindowAttributes kAttributes =
      platform::kWindowCloseBoxAttribute | platform::kWindowFullZoomAttribute |
      platform::kWindowCollapseBoxAttribute | platform::kWindowResizableAttribute;
  platform::WindowRef& window =
      platform::Global<platform::WindowRef, platform::kKeptWhileLoaded, struct HiddenHostWindow>();
  // Windows go with their display, so the next display gets a new one.
  if (!platform::IsValidWindowPtr(window)) {
    window = platform::CreateNewWindow(platform::kDocumentWindowClass, kAttributes,
                                       platform::MakeRect(0, 0, 100, 100));
    // A failed creation skips this and leaves null, so the next call tries again.
    if (window) platform::CreateRootControl(window);
  }
  return window;
}

// A replaced window has another port, so callers should ask again and not keep this one.
platform::GrafPtr SCLGetHiddenHostPort() {
  const platform::WindowRef window = SCLGetHiddenHostWindow();
  return window ? platform::GetWindowPort(window) : nullptr;
}
