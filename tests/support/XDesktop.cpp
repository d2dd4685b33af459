/*
 * Runs a real X server and, if asked, a window manager as child processes, and works and inspects
 * windows from outside with command-line tools. Each child writes to files in memory, which can be
 * read while it runs and after it ends. Nearly all waiting goes through WaitUntil, which keeps
 * handling events for the program under test, so that it can answer what the tools do. Failures
 * quote what the child wrote to its standard error.
 */
#include "support/XDesktop.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sstream>

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Events.h"
#include "support/ScriptedUser.h"
#include "support/TemporaryHome.h"

namespace test {
namespace {

using platform::display::Display;

constexpr double kPatience = 30;
constexpr double kPollInterval = 0.005;
// What a shell also answers for a command it cannot find.
constexpr int kCannotRunStatus = 127;

// Words are split at white space and quotes mean nothing, so an argument with a space in it needs
// a CommandLine of its own, as in FindWindow.
CommandLine XdotoolCommand(const std::string& arguments) {
  std::istringstream words("xdotool " + arguments);
  return {std::istream_iterator<std::string>(words), {}};
}

// The server keeps its screen in a file there, and writes its number to its output once it is
// ready.
CommandLine ServerCommand() {
  const std::string size = std::to_string(XDesktop::kScreenBounds.Width()) + "x" +
                           std::to_string(XDesktop::kScreenBounds.Height()) + "x24";
  return {"Xvfb",      "-displayfd", "1",      "-screen",       "0",        size,
          "-nolisten", "tcp",        "-fbdir", TemporaryHome(), "-noreset", "-nocursor"};
}

// Answers 0 when the label is missing. White space before the number is skipped, so "Width: 200"
// gives 200.
int NumberAfter(const std::string& text, const std::string& label) {
  const size_t place = text.find(label);
  return place == std::string::npos ? 0 : std::stoi(text.substr(place + label.size()));
}

std::string ReadAll(int file) {
  struct stat about {};
  fstat(file, &about);
  std::string text(about.st_size, '\0');
  // The child shares this file's offset and writes at it. pread leaves the offset alone, where a
  // plain read would move it under the child. A failed read gives an empty text.
  text.resize(std::max<ssize_t>(pread(file, text.data(), text.size(), 0), 0));
  return text;
}

}  // namespace

// Files in memory, unlike pipes, can't fill up and block a child whose output is not being read.
// The copies made by dup2 stay open across exec, while the originals close.
ChildProcess::ChildProcess(const CommandLine& command)
    : name_(command.empty() ? std::string() : command[0]),
      output_(memfd_create("output", MFD_CLOEXEC)),
      errors_(memfd_create("errors", MFD_CLOEXEC)) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // Ends the child if the test process dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(output_, STDOUT_FILENO);
    dup2(errors_, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached when the program can't be run. Unlike exit, it neither runs the parent's exit
    // handlers nor flushes its buffered output a second time.
    _exit(kCannotRunStatus);
  }
  // With a status set, Stop leaves its loop at once and does not call kill with -1, which would
  // signal every process it may.
  if (pid_ < 0) status_ = kCannotRunStatus;
}

ChildProcess::~ChildProcess() {
  Stop();
  close(output_);
  close(errors_);
}

std::optional<int> ChildProcess::GetStatus() {
  int status = 0;
  // Once the child has been waited for, its number may go to another process, so the status is
  // kept and the number not used again.
  if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    // An exit with 3 gives 3, and an end by SIGTERM, signal 15, gives -15.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return status_;
}

std::string ChildProcess::GetOutput() const { return ReadAll(output_); }

std::string ChildProcess::GetErrors() const { return ReadAll(errors_); }

std::string ErrorsOf(const ChildProcess& child) {
  const std::string errors = child.GetErrors();
  std::string said = "\n";
  said.append(child.GetName());
  if (errors.empty()) return said.append(" wrote nothing to its standard error");
  return said.append(" wrote to its standard error:\n").append(errors);
}

// The request is repeated, since a program that is just going to sleep can miss it.
void ChildProcess::Stop() {
  const double deadline = Display::SystemTime() + kPatience;
  while (!GetStatus()) {
    kill(pid_, Display::SystemTime() < deadline ? SIGTERM : SIGKILL);
    platform::display::WaitForDescriptors({}, kPollInterval);
  }
}

XDesktop::XDesktop(WindowManager window_manager) : server_(ServerCommand()) {
  platform::InstallDisplay(nullptr);
  // The newline shows that the whole number has been written. Waiting also ends if the server
  // does, so a failed start is reported at once.
  const bool answered =
      WaitUntil([this] { return server_.GetOutput().ends_with('\n') || server_.GetStatus(); });
  if (!answered || server_.GetStatus()) {
    throw std::runtime_error("Xvfb did not start" + ErrorsOf(server_));
  }
  display_name_.emplace("DISPLAY", (":" + std::to_string(std::stoi(server_.GetOutput()))).c_str());
  if (window_manager == WindowManager::kNone) return;

  window_manager_ = std::make_unique<ChildProcess>(CommandLine{"openbox", "--sm-disable"});
  // It can overlook what it is sent while it starts, so it is ready only once it has obeyed.
  const bool ready = WaitUntil([this] {
    return Do("set_num_desktops 2 get_num_desktops") == "2\n" || window_manager_->GetStatus();
  });
  if (!ready || window_manager_->GetStatus()) {
    throw std::runtime_error("openbox did not start" + ErrorsOf(*window_manager_));
  }
}

// The body runs before the members are destroyed, so the headless display is installed while the
// server still runs.
XDesktop::~XDesktop() { InstallHeadlessDisplay(); }

// The condition is tested before the deadline, so one that already holds succeeds without any
// waiting. With a display open, each turn handles events; without one, it just sleeps briefly.
// Answers false when time runs out.
bool XDesktop::WaitUntil(const std::function<bool()>& condition) {
  const double deadline = Display::SystemTime() + kPatience;
  while (!condition()) {
    if (Display::SystemTime() > deadline) return false;
    if (platform::GetDisplayIfOpen() && loop_pass_) {
      loop_pass_();
    } else if (platform::GetDisplayIfOpen()) {
      platform::EventRecord unhandled;
      platform::WaitNextEvent(platform::kEveryEvent, unhandled, 1);
    } else {
      platform::display::WaitForDescriptors({}, kPollInterval);
    }
  }
  return true;
}

std::string XDesktop::Run(const CommandLine& command) {
  // If the command does not end in time, the child's destructor stops it.
  ChildProcess child(command);
  EXPECT_TRUE(WaitUntil([&child] { return child.GetStatus().has_value(); }))
      << testing::PrintToString(command) << " does not end" << ErrorsOf(child);
  EXPECT_NE(child.GetStatus(), kCannotRunStatus) << command[0] << " is not installed";
  return child.GetOutput();
}

std::string XDesktop::Do(const std::string& arguments) {
  const CommandLine command = XdotoolCommand(arguments);
  std::string output = Run(command);
  const bool clicks = std::ranges::any_of(command, [](const std::string& word) {
    return word == "click" || word == "mousedown" || word == "mouseup";
  });
  if (clicks) AwaitWindowManager();
  return output;
}

// It handles its events in order, and hands a click on as it handles it; so once it has changed
// the number of desktops as asked after the click, the click is on its way to the window.
void XDesktop::AwaitWindowManager() {
  if (!window_manager_) return;
  // Switching between 2 and 3 makes each request differ from the one before, so an old count can't
  // pass for the answer.
  desktops_ = desktops_ == 2 ? 3 : 2;
  const std::string count = std::to_string(desktops_);
  Run(XdotoolCommand("set_num_desktops " + count));
  EXPECT_TRUE(WaitUntil([&] { return Run(XdotoolCommand("get_num_desktops")) == count + "\n"; }))
      << "the window manager does not answer" << ErrorsOf(*window_manager_);
}

// Doesn't wait, so the input can arrive while the caller runs modal code. The caller must keep the
// result, as destroying it stops the command. Clicks sent this way are not followed by
// AwaitWindowManager.
std::unique_ptr<ChildProcess> XDesktop::Begin(const std::string& arguments) {
  return std::make_unique<ChildProcess>(XdotoolCommand(arguments));
}

std::string XDesktop::FindWindow(const std::string& title) {
  std::string found;
  EXPECT_TRUE(WaitUntil([&] {
    found = Run({"xdotool", "search", "--onlyvisible", "--name", title});
    return !found.empty();
  })) << "no window is titled "
      << title;
  // The search gives one window on each line, and the first is taken. If none turned up, the
  // answer is empty.
  return found.substr(0, found.find('\n'));
}

// Asks once, without waiting for a window to appear; the set is empty if there is none.
std::set<std::string> XDesktop::ListWindows(const std::string& of_class) {
  std::istringstream ids(Run({"xdotool", "search", "--onlyvisible", "--class", of_class}));
  std::set<std::string> found;
  for (std::string id; std::getline(ids, id);) found.insert(id);
  return found;
}

platform::Rect XDesktop::GetBounds(const std::string& window) {
  const std::string info = Run({"xwininfo", "-id", window});
  // xwininfo gives the corner outside the window's edge.
  const int edge = NumberAfter(info, "Border width:");
  // A corner at 100 with a border of 2 gives a left of 102, and a width of 200 then a right of
  // 302.
  const int left = NumberAfter(info, "Absolute upper-left X:") + edge;
  const int top = NumberAfter(info, "Absolute upper-left Y:") + edge;
  return platform::MakeRect(left, top, left + NumberAfter(info, "Width:"),
                            top + NumberAfter(info, "Height:"));
}

std::string XDesktop::GetProperty(const std::string& window, const std::string& name) {
  return Run({"env", "LC_ALL=C.UTF-8", "xprop", "-id", window, name});
}

// The pixels are the end of the server's file.
uint32_t XDesktop::GetPixel(platform::Point where) {
  const int file = open((TemporaryHome() / "Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
  // Counted in pixels back from the end, so the length of what precedes the pixels doesn't matter.
  // The bottom right pixel gives 1, the top left one width times height.
  const off_t from_end = (kScreenBounds.Height() - where.v) * kScreenBounds.Width() - where.h;
  uint32_t pixel = 0;
  lseek(file, -from_end * static_cast<off_t>(sizeof pixel), SEEK_END);
  EXPECT_EQ(read(file, &pixel, sizeof pixel), static_cast<ssize_t>(sizeof pixel));
  close(file);
  // Each pixel takes four bytes, of which the top one is no part of the colour.
  return pixel & 0xFFFFFF;
}

}  // namespace test
