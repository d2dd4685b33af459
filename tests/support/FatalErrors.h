// Fixtures for code that logs, or that ends the process.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/Exit.h"
#include "platform/system/SystemLog.h"

namespace test {

struct ProcessEnded {};

// While it lives, ending the process throws ProcessEnded instead.
class ExitTrap {
 public:
  ExitTrap() : previous_(platform::SetExitHook([] { throw ProcessEnded(); })) {}
  ~ExitTrap() { platform::SetExitHook(std::move(previous_)); }
  ExitTrap(const ExitTrap&) = delete;
  ExitTrap& operator=(const ExitTrap&) = delete;

 private:
  platform::ExitHook previous_;
};

// While it lives, it collects what goes to the system log and to the debugger's output.
class LogCapture {
 public:
  LogCapture() {
    previous_ = platform::SetLogHook([this](std::string_view identifier, std::string_view message) {
      identifiers.emplace_back(identifier);
      messages.emplace_back(message);
    });
  }
  ~LogCapture() { platform::SetLogHook(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> identifiers;
  std::vector<std::string> messages;

 private:
  platform::LogHook previous_;
};

}  // namespace test
