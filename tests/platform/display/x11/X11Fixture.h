#pragma once

#include <gmock/gmock.h>

#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Windows.h"
#include "support/XDesktop.h"

// Waits until the expression has the value, and shows both if it never does.
#define EXPECT_SOON(expression, expected)                                 \
  do {                                                                    \
    if (!desktop.WaitUntil([&] { return (expression) == (expected); })) { \
      EXPECT_EQ(expression, expected);                                    \
    }                                                                     \
  } while (false)

namespace platform {

using WindowManager = test::XDesktop::WindowManager;

inline constexpr Rect kBounds = MakeRect(100, 120, 400, 320);
inline constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// The toolbox on a real X server. Every test runs with a window manager and without.
class X11Test : public testing::TestWithParam<WindowManager> {
 protected:
  ~X11Test() override {
    for (const EventHandlerRef handler : handlers_) RemoveEventHandler(handler);
  }

  WindowRef Create(WindowClass window_class, const Rect& bounds, WindowAttributes attributes = 0) {
    return windows_.emplace_back(CreateNewWindow(window_class, attributes, bounds)).get();
  }

  // Returns when the colour is on the screen.
  void Show(WindowRef window, uint32_t color) {
    SetWindowContentColor(window, MakeColor(color));
    ShowWindow(window);
    Paint(window, GetWindowPortBounds(window), color);
    ValidWindowRect(window, GetWindowPortBounds(window));
    EXPECT_SOON(desktop.GetPixel(GetWindowBounds(window).Center()), color);
  }

  // Opens a red window titled "Main", and answers its X id when it has the keyboard.
  std::string OpenMainWindow(WindowAttributes attributes = 0) {
    window = Create(kDocumentWindowClass, kBounds, attributes);
    SetWindowTitle(window, u"Main");
    Show(window, kRed);
    const std::string id = desktop.FindWindow("^Main$");
    EXPECT_SOON(desktop.Do("getwindowfocus"), id + "\n");
    return id;
  }

  static void Paint(WindowRef window, const Rect& rect, uint32_t color) {
    const PortScope port(GetWindowPort(window));
    RGBForeColor(MakeColor(color));
    PaintRect(rect);
  }

  // Takes such events before anything else sees them, for the length of the test.
  void On(EventTypeSpec type, std::function<void(EventRef)> action,
          EventTargetRef target = GetEventDispatcherTarget()) {
    handlers_.push_back(
        InstallEventHandler(target, {type}, [=](EventHandlerCallRef, EventRef event) {
          action(event);
          return kNoErr;
        }));
  }

  test::XDesktop desktop{GetParam()};
  WindowRef window = nullptr;

 private:
  std::vector<OwnedWindow> windows_;
  std::vector<EventHandlerRef> handlers_;
};

}  // namespace platform
