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

// Runs passes of the application's loop, each waiting at most a tick for an event, and after each
// `each_pass`, until the condition holds. False after some seconds.
inline bool LoopUntil(const std::function<bool()>& condition,
                      const std::function<void()>& each_pass = nullptr) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    SCLApplication& application = *SCLApplication::Get();
    application.SendIdleMessages();
    application.DispatchPostedMessages();
    platform::EventRecord event;
    const bool got = platform::WaitNextEvent(platform::kEveryEvent, event, 1);
    application.AdjustCursor(event);
    if (got) application.DispatchEvent(event);
    if (each_pass) each_pass();
  }
  return true;
}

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
