// The demo's file dialogs, worked by a user on a real desktop.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::XDesktop;

// The dialog's list, in its window's coordinates: rows are 26 pixels high, and the first is the
// only folder.
constexpr int kNameLeft = 224;
constexpr int kFirstRowMiddle = 96;
constexpr int kRowHeight = 26;
// A row's highlight starts there, and its icon and name end before the other.
constexpr int kRowStart = 172;
constexpr int kRowNameEnd = kNameLeft + 60;
// A row below the last file, where the list shows only its background.
constexpr int kEmptyRow = 10;
// The area below the list, from the window's bottom.
constexpr int kTypeMenuFromBottom = 26;
constexpr int kCheckBoxFromBottom = 69;
constexpr int kCheckBoxLeft = 20;
constexpr int kPatienceMs = 30000;
// The type menu opens with the chosen item over the menu, and the next ones below it.
constexpr int kMenuItemHeight = 24;

class DemoFileDialogTest : public testing::Test {
 protected:
  explicit DemoFileDialogTest(
      XDesktop::WindowManager window_manager = XDesktop::WindowManager::kOpenbox)
      : desktop_(window_manager) {
    fs::create_directories(folder_ / "sub");
    for (const char* name : {"alpha.txt", "beta.md", "gamma.txt", "it's ü.txt"})
      std::ofstream(folder_ / name) << name;
    desktop_.Run({"setxkbmap", "us"});
  }

  // Starts the demo, and answers the id of its window once it shows and has the keyboard.
  std::string Start(const std::string& command, std::vector<std::string> options = {}) {
    std::vector<std::string> line = {DEMO_PATH, command, "--at", folder_};
    line.insert(line.end(), options.begin(), options.end());
    demo_ = std::make_unique<ChildProcess>(line);
    return AwaitFocus(command == "save" ? "^Save" : "^Open");
  }

  // The window manager gives a new window the keyboard a little after showing it; keys typed
  // before then go elsewhere.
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
  std::string Errors() const { return test::ErrorsOf(*demo_); }

  void Click(platform::Point where, const std::string& modifiers = "") {
    const std::string move =
        "mousemove " + std::to_string(where.h) + " " + std::to_string(where.v) + " ";
    if (modifiers.empty()) {
      desktop_.Do(move + "click 1");
    } else {
      desktop_.Do(move + "keydown " + modifiers + " click 1 keyup " + modifiers);
    }
  }

  platform::Point Row(const std::string& window, int row) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return {.v = static_cast<int16_t>(bounds.top + kFirstRowMiddle + row * kRowHeight),
            .h = static_cast<int16_t>(bounds.left + kNameLeft)};
  }

  // What a row of the list shows along its middle, from its start to past its name.
  std::vector<uint32_t> RowPixels(const std::string& window, int row) {
    const platform::Point middle = Row(window, row);
    std::vector<uint32_t> pixels;
    for (int h = kRowStart; h < kRowNameEnd; ++h) {
      pixels.push_back(
          desktop_.GetPixel({.v = middle.v, .h = static_cast<int16_t>(middle.h - kNameLeft + h)}));
    }
    return pixels;
  }
  uint32_t Background(const std::string& window) { return RowPixels(window, kEmptyRow).front(); }
  bool IsSelected(const std::string& window, int row) {
    return RowPixels(window, row).front() != Background(window);
  }
  bool ShowsRow(const std::string& window, int row) {
    const uint32_t background = Background(window);
    return std::ranges::any_of(RowPixels(window, row),
                               [background](uint32_t pixel) { return pixel != background; });
  }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  XDesktop desktop_;
  const fs::path folder_ = test::TemporaryHome() / "files";
  std::unique_ptr<ChildProcess> demo_;
};

TEST_F(DemoFileDialogTest, TheHostGetsTheThreeFilesThatTheUserPicks) {
  const std::string window = Start("open", {"--multiple"});
  // Rows: sub, alpha.txt, beta.md, gamma.txt, it's ü.txt.
  Click(Row(window, 1));
  Click(Row(window, 3), "ctrl");
  Click(Row(window, 4), "ctrl");
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(),
            Path("alpha.txt") + "\n" + Path("gamma.txt") + "\n" + Path("it's ü.txt") + "\n")
      << Errors();
}

// With a window manager and without one.
class DemoFileDialogOnEveryDesktopTest
    : public DemoFileDialogTest,
      public testing::WithParamInterface<XDesktop::WindowManager> {
 protected:
  DemoFileDialogOnEveryDesktopTest() : DemoFileDialogTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, DemoFileDialogOnEveryDesktopTest,
                         testing::Values(XDesktop::WindowManager::kNone,
                                         XDesktop::WindowManager::kOpenbox),
                         [](const auto& info) {
                           return info.param == XDesktop::WindowManager::kNone ? "Bare" : "Openbox";
                         });

// The list follows what others do in its folder, and keeps the selection.
TEST_P(DemoFileDialogOnEveryDesktopTest, TheListFollowsTheFolderAndKeepsTheSelection) {
  std::string window = Start("open");
  Click(Row(window, 3));  // gamma.txt
  // Without a window manager nothing holds the click until it has reached the dialog, which could
  // otherwise see the folder change first.
  ASSERT_TRUE(desktop_.WaitUntil([&] { return IsSelected(window, 3); }));
  std::ofstream(folder_ / "delta.txt") << "new";
  fs::remove(folder_ / "alpha.txt");
  fs::rename(folder_ / "beta.md", folder_ / "omega.md");
  // Rows: sub, delta.txt, gamma.txt, it's ü.txt, omega.md.
  EXPECT_TRUE(desktop_.WaitUntil([&] { return IsSelected(window, 2) && !IsSelected(window, 3); }))
      << "gamma.txt moves up a row, and stays selected";
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), Path("gamma.txt") + "\n") << Errors();

  window = Start("open");
  ASSERT_FALSE(ShowsRow(window, 5));
  std::ofstream(folder_ / "epsilon.txt") << "newer";
  EXPECT_TRUE(desktop_.WaitUntil([&] { return ShowsRow(window, 5); })) << "no sixth row";
  desktop_.Do("type epsilon");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), Path("epsilon.txt") + "\n") << Errors();
}

TEST_F(DemoFileDialogTest, SavingOverAFileAsksFirst) {
  const std::string window = Start("save");
  Click(Row(window, 2));  // beta.md
  desktop_.Do("key Return");
  AwaitFocus("^Replace File$");
  EXPECT_FALSE(demo_->GetStatus().has_value()) << Errors();
  desktop_.Do("key ctrl+27");  // Replace, by the place of R

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), Path("beta.md") + "\n") << Errors();
}

TEST_F(DemoFileDialogTest, TheDialogOpensWhereTheUserLeftIt) {
  std::string window = Start("open");
  const platform::Rect first = desktop_.GetBounds(window);
  // Dragged by its title bar, in steps, as the window manager wants to see it move.
  desktop_.Do("mousemove " + std::to_string(first.left + 100) + " " +
              std::to_string(first.top - 8) + " mousedown 1");
  for (int step = 0; step < 4; ++step) desktop_.Do("mousemove_relative -- -30 15");
  desktop_.Do("mouseup 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetBounds(window) != first; }));
  const platform::Rect moved = desktop_.GetBounds(window);
  EXPECT_EQ(moved.left, first.left - 120);
  EXPECT_EQ(moved.top, first.top + 60);
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "") << Errors();

  window = Start("open");
  EXPECT_EQ(desktop_.GetBounds(window), moved);
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
}

TEST_F(DemoFileDialogTest, TheHostsItemsWorkAndTheTypeChangesTheExtension) {
  const std::string window = Start("save", {"--custom"});
  const platform::Rect bounds = desktop_.GetBounds(window);
  Click({.v = static_cast<int16_t>(bounds.bottom - kCheckBoxFromBottom),
         .h = static_cast<int16_t>(bounds.left + kCheckBoxLeft)});
  const platform::Point menu = {.v = static_cast<int16_t>(bounds.bottom - kTypeMenuFromBottom),
                                .h = static_cast<int16_t>(bounds.left + 160)};
  Click(menu);
  Click({.v = static_cast<int16_t>(menu.v + kMenuItemHeight), .h = menu.h});  // Markdown
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), Path("Untitled.md") + "\ntype: Markdown\nfavourite: yes\n")
      << Errors();
}

// The host lists the files of the type chosen, as the dialog leaves that to its filter.
TEST_F(DemoFileDialogTest, TheOpenDialogListsTheTypeChosen) {
  const std::string window = Start("open", {"--custom"});
  const platform::Rect bounds = desktop_.GetBounds(window);
  const platform::Point menu = {.v = static_cast<int16_t>(bounds.bottom - kTypeMenuFromBottom),
                                .h = static_cast<int16_t>(bounds.left + 160)};
  Click(menu);
  Click({.v = static_cast<int16_t>(menu.v + kMenuItemHeight), .h = menu.h});  // Markdown
  // Rows: sub, beta.md.
  Click(Row(window, 1));
  desktop_.Do("key Return");

  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), Path("beta.md") + "\ntype: Markdown\nfavourite: no\n") << Errors();
}

TEST(DemoWithoutDisplayTest, SaysSoInOneLineAndFails) {
  ChildProcess demo({"sh", "-c", "env -u DISPLAY \"$0\" open 2>&1", DEMO_PATH});
  for (int waited = 0; !demo.GetStatus() && waited < kPatienceMs; ++waited) usleep(1000);
  EXPECT_EQ(demo.GetStatus(), 2);
  EXPECT_EQ(demo.GetOutput(), "tessary-demo: cannot open a display\n");
}

// A file is saved under one name, so a save that asks for several is told so rather than ignored.
TEST(DemoCommandLineTest, SaveRefusesSeveralNames) {
  ChildProcess demo({"sh", "-c", "env -u DISPLAY \"$0\" save --multiple 2>&1", DEMO_PATH});
  for (int waited = 0; !demo.GetStatus() && waited < kPatienceMs; ++waited) usleep(1000);
  EXPECT_EQ(demo.GetStatus(), 2);
  EXPECT_THAT(demo.GetOutput(), testing::HasSubstr("--multiple"));
  EXPECT_THAT(demo.GetOutput(), testing::Not(testing::HasSubstr("display")));
}

}  // namespace
