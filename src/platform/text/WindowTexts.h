// For the platform layer only.
#pragma once

#include <vector>

#include "platform/text/TextEngine.h"
#include "platform/windows/Windows.h"

namespace platform::internal {

// What ties a window to its text objects: the focus among them, and the handlers that pass the
// window's events on. The objects are detached when it ends.
class WindowTexts final : public WindowAttachment {
 public:
  explicit WindowTexts(WindowRef window);
  ~WindowTexts() override;

  // Null until the window has had a text object, and once it is being disposed of.
  static WindowTexts* Of(WindowRef window) { return GetWindowAttachment<WindowTexts>(window); }

  std::vector<TXNObject> objects;
  TXNObject focus = nullptr;

 private:
  bool OnText(EventRef event);
  bool OnWheel(EventRef event);
  bool OnMiddleClick(EventRef event);
  bool OnKeyboardMoved(EventRef event);

  std::vector<EventHandlerRef> handlers_;
};

}  // namespace platform::internal
