// A GTK 3 program as the host, on a desktop with a window manager: each dialog stands over the
// host's window as its dialog, and the host gets the user's answers.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::XDesktop;
using testing::HasSubstr;

// The id in a property that names a window, as xprop prints it: "... window id # 0x1a00003".
unsigned long WindowIn(const std::string& property) {
  const size_t at = property.find("0x");
  return at == std::string::npos ? 0 : std::stoul(property.substr(at), nullptr, 16);
}

class GtkHostTest : public testing::Test {
 protected:
  GtkHostTest() {
    fs::create_directories(folder_);
    for (const char* name : {"a.txt", "b.txt"}) std::ofstream(folder_ / name) << name;
    desktop_.Run({"setxkbmap", "us"});
  }

  // The window that has the keyboard once it is none of those before, and has a name.
  std::string AwaitNewFocus(const std::vector<std::string>& before) {
    std::string focus;
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      focus = desktop_.Do("getwindowfocus");
      if (!focus.empty() && focus.back() == '\n') focus.pop_back();
      return !focus.empty() && std::ranges::find(before, focus) == before.end() &&
             !desktop_.GetProperty(focus, "WM_NAME").empty();
    })) << "no new window takes the keyboard";
    return focus;
  }

  // The dialog is the host's, above it in the window manager's stacking, and over its window.
  void CheckOwnedByHost(const std::string& dialog, const std::string& host) {
    EXPECT_EQ(WindowIn(desktop_.GetProperty(dialog, "WM_TRANSIENT_FOR")), std::stoul(host));
    EXPECT_THAT(desktop_.GetProperty(dialog, "_NET_WM_WINDOW_TYPE"), HasSubstr("_TYPE_DIALOG"));
    const std::string stacking = desktop_.Run({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"});
    const auto hex = [](const std::string& id) {
      char text[32];
      snprintf(text, sizeof(text), "0x%lx", std::stoul(id));
      return std::string(text);
    };
    const size_t host_at = stacking.find(hex(host) + ",");
    const size_t dialog_at = stacking.find(hex(dialog));
    ASSERT_NE(host_at, std::string::npos) << stacking;
    ASSERT_NE(dialog_at, std::string::npos) << stacking;
    EXPECT_GT(dialog_at, host_at) << "the dialog stands above its host: " << stacking;
    const platform::Rect outer = desktop_.GetBounds(host);
    const platform::Rect inner = desktop_.GetBounds(dialog);
    const int middle_h = (inner.left + inner.right) / 2;
    const int middle_v = (inner.top + inner.bottom) / 2;
    EXPECT_TRUE(middle_h > outer.left && middle_h < outer.right && middle_v > outer.top &&
                middle_v < outer.bottom)
        << "the dialog stands over its host's window";
  }

  const fs::path folder_ = test::TemporaryHome() / "files";
  XDesktop desktop_{XDesktop::WindowManager::kOpenbox};
};

TEST_F(GtkHostTest, EachDialogStandsOverTheHostsWindowAsItsDialogAndAnswersIt) {
  // GTK keeps what it made until the process ends, which is none of our leaks.
  ChildProcess host({"env", "NO_AT_BRIDGE=1", "GDK_BACKEND=x11", "ASAN_OPTIONS=detect_leaks=0",
                     GTK_HOST_PATH, folder_.string(), "alert", "login", "open", "save"});
  const std::string window = desktop_.FindWindow("^GTK Host$");
  std::vector<std::string> seen = {window};
  const struct {
    const char* dialog;
    std::vector<std::string> keys;  // what the user does, as xdotool says it
    const char* answer;
  } steps[] = {
      {"alert", {"key Return"}, "alert 1"},
      {"login", {"type ann", "key Tab", "type secret", "key Return"}, "login 1"},
      {"open", {"type b.txt", "key Return"}, "open 0 b.txt"},
      {"save", {"key Return"}, "save 0 Untitled.txt"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.dialog);
    const std::string dialog = AwaitNewFocus(seen);
    seen.push_back(dialog);
    CheckOwnedByHost(dialog, window);
    for (const std::string& keys : step.keys) desktop_.Do(keys);
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      return host.GetOutput().find(std::string(step.answer) + "\n") != std::string::npos;
    })) << host.GetOutput();
  }
  EXPECT_TRUE(desktop_.WaitUntil([&] { return host.GetStatus().has_value(); }));
  EXPECT_EQ(host.GetStatus(), 0) << test::ErrorsOf(host);
  EXPECT_EQ(host.GetOutput(),
            "window " + window + "\nalert 1\nlogin 1\nopen 0 b.txt\nsave 0 Untitled.txt\n")
      << test::ErrorsOf(host);
}

}  // namespace
