// For the platform layer only.
#pragma once

#include <memory>
#include <vector>

#include "platform/draw/DrawingScope.h"
#include "platform/widgets/Control.h"
#include "platform/windows/Windows.h"

namespace platform::internal {

// What ties a window to its controls: the root, the focus, and the handlers that pass the window's
// events on. The controls end with it.
class WindowControls final : public WindowAttachment {
 public:
  explicit WindowControls(WindowRef window);
  ~WindowControls() override;

  // Null until the window has had a root control.
  static WindowControls* Of(WindowRef window) {
    return GetWindowAttachment<WindowControls>(window);
  }

  ControlRef root = nullptr;
  ControlRef focus = nullptr;
};

// The control and all that it encloses, back to front. They stay alive with the list.
std::vector<std::shared_ptr<Control>> ControlsIn(Control& control);

// Makes the current port erase to the window's colour.
void UseWindowBackground(WindowRef window);

// Draws in a window for a scope, on its background and whatever clip its port was left with.
class WindowDrawingScope {
 public:
  explicit WindowDrawingScope(WindowRef window);

 private:
  DrawingScope scope_;
};

}  // namespace platform::internal
