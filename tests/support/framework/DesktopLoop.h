// The class library's event loop for tests that drive a dialog on a real desktop with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/application/SCLApplication.h"
#include "platform/windows/Events.h"
#include "support/XDesktop.h"

namespace test {

// One pass of the application's loop, waiting at most a tick for an event. Before the framework
// starts and after it ends there is only the toolbox to wait in.
inline void ApplicationLoopPass() {
  SCLApplication* application = SCLApplication::Get();
  if (application) {
    application->SendIdleMessages();
    application->DispatchPostedMessages();
  }
  platform::EventRecord event;
  const bool got = platform::WaitNextEvent(platform::kEveryEvent, event, 1);
  if (!application) return;
  application->AdjustCursor(event);
  if (got) application->DispatchEvent(event);
}

// Runs passes of the application's loop, and after each `each_pass`, until the condition holds.
// False after some seconds.
inline bool LoopUntil(const std::function<bool()>& condition,
                      const std::function<void()>& each_pass = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ApplicationLoopPass();
    if (each_pass) each_pass();
  }
  return true;
}

// A desktop whose waits run the application's loop.
class ApplicationDesktop : public XDesktop {
 public:
  explicit ApplicationDesktop(WindowManager window_manager) : XDesktop(window_manager) {
    SetEventLoop(ApplicationLoopPass);
  }
};

// Has xdotool do it while the loop hands the input on.
inline void LoopWhileTyping(const std::string& arguments,
                            const std::function<void()>& each_pass = nullptr) {
  const auto typist = XDesktop::Begin(arguments);
  EXPECT_TRUE(LoopUntil([&] { return typist->GetStatus().has_value(); }, each_pass)) << arguments;
}

// Saves what the screen shows as a PNG file.
inline void SaveScreen(XDesktop& desktop, const std::string& path) {
  desktop.Run({"sh", "-c", "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '" + path + "'"});
}

}  // namespace test
