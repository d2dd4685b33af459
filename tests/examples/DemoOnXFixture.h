// The demo as a program of its own on a real desktop with a window manager, for tests that work
// its dialogs with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/XDesktop.h"

namespace test {

class DemoOnX : public testing::Test {
 protected:
  DemoOnX() : desktop_(XDesktop::WindowManager::kOpenbox) { desktop_.Run({"setxkbmap", "us"}); }

  void Launch(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {DEMO_PATH};
    line.insert(line.end(), arguments.begin(), arguments.end());
    demo_ = std::make_unique<ChildProcess>(line);
  }
  // The window once it has the keyboard.
  std::string AwaitFocus(const std::string& title) {
    const std::string window = desktop_.FindWindow(title);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == window + "\n"; }))
        << title << " never gets the keyboard";
    return window;
  }
  // The demo's exit status, once it has ended.
  int Finish() {
    EXPECT_TRUE(desktop_.WaitUntil([this] { return demo_->GetStatus().has_value(); })) << Errors();
    return demo_->GetStatus().value_or(-1);
  }
  // For a check of its end or output that fails.
  std::string Errors() const { return ErrorsOf(*demo_); }
  // What the screen shows, into the build folder as demo-`name`.png, to be looked at.
  void SavePicture(const std::string& name) {
    std::string command = "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '";
    command.append(DEMO_PICTURES).append("/demo-").append(name).append(".png'");
    desktop_.Run({"sh", "-c", command});
  }

  XDesktop desktop_;
  std::unique_ptr<ChildProcess> demo_;
};

}  // namespace test
