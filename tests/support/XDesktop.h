// A real X desktop of a test's own, and the programs that run on it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "support/ScopedVariable.h"

namespace test {

using CommandLine = std::vector<std::string>;

// A program that runs beside the test, and is ended with this object or with the test process.
class ChildProcess {
 public:
  explicit ChildProcess(const CommandLine& command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  // Its exit status; nothing while it runs.
  std::optional<int> GetStatus();
  // What it has written to its standard output so far.
  std::string GetOutput() const;
  // And to its standard error, where a sanitizer or a fatal error says why it ended as it did.
  std::string GetErrors() const;
  const std::string& GetName() const { return name_; }
  void Stop();

 private:
  std::string name_;
  int output_ = -1;
  int errors_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// For a failed check of a child's status or output: what it wrote to its standard error.
// EXPECT_EQ(Finish(), 0) << test::ErrorsOf(*demo_);
std::string ErrorsOf(const ChildProcess& child);

// Starts Xvfb and points DISPLAY at it, for child processes and for this one: the toolbox leaves
// the headless display until the desktop ends. Nothing here sleeps for a fixed time; whatever takes
// too long fails the test.
class XDesktop {
 public:
  enum class WindowManager { kNone, kOpenbox };
  static constexpr platform::Rect kScreenBounds = platform::MakeRect(0, 0, 1280, 800);

  explicit XDesktop(WindowManager window_manager);
  ~XDesktop();

  bool HasWindowManager() const { return window_manager_ != nullptr; }
  // Breaks every connection.
  void StopServer() { server_.Stop(); }

  // Runs the toolbox's event loop, if it is on a display, until the condition holds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
  // One pass of that loop, which waits a moment at most. At first it leaves events to the
  // toolbox's installed handlers and drops what none of them took, as suits the toolbox alone; a
  // test with windows of the class library gives its application's pass, so that nothing that
  // arrives while the desktop is asked or xdotool runs is lost.
  void SetEventLoop(std::function<void()> pass) { loop_pass_ = std::move(pass); }
  // Runs a program to its end, with the event loop as above, and answers its output.
  std::string Run(const CommandLine& command);
  // Runs xdotool with arguments that are separated by spaces: "mousemove 10 20 click 1". A click
  // has reached its window when it returns, before any key that follows.
  std::string Do(const std::string& arguments);
  // Returns once the window manager has handled everything that came before. It holds a click on
  // a window until it has seen it, while keys go straight on: a key pressed after a click could
  // otherwise reach the window first.
  void AwaitWindowManager();
  // As Do, but returns at once, for input to a modal loop.
  [[nodiscard]] static std::unique_ptr<ChildProcess> Begin(const std::string& arguments);

  // Waits for a visible window whose title matches a regular expression. Answers its id in decimal.
  std::string FindWindow(const std::string& title);
  // The windows of a class that show, such as a program's menus and palettes, and how many.
  std::set<std::string> ListWindows(const std::string& of_class);
  size_t CountWindows(const std::string& of_class) { return ListWindows(of_class).size(); }
  // Global, without the window manager's frame.
  platform::Rect GetBounds(const std::string& window);
  // What xprop prints for a property.
  std::string GetProperty(const std::string& window, const std::string& name);
  // What the screen shows, as 0xRRGGBB.
  uint32_t GetPixel(platform::Point where);

 private:
  ChildProcess server_;
  std::optional<ScopedVariable> display_name_;
  std::unique_ptr<ChildProcess> window_manager_;
  // What AwaitWindowManager last asked it to make, since the number changes each time.
  int desktops_ = 2;
  std::function<void()> loop_pass_;
};

// For the names of tests that run on each kind of desktop.
inline void PrintTo(XDesktop::WindowManager manager, std::ostream* out) {
  *out << (manager == XDesktop::WindowManager::kNone ? "no window manager" : "openbox");
}

}  // namespace test
