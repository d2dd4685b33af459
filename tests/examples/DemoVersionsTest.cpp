// The demo's versions and alternates dialogs, worked by a user on a real desktop.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::XDesktop;
using testing::HasSubstr;
using testing::MatchesRegex;

// Where the layouts put things, in their windows' coordinates. Rows are 100 high.
constexpr int kRowLeft = 300;
constexpr int kEarlierFirstRowMiddle = 174 + 50;
constexpr int kMemberFirstRowMiddle = 20 + 50;
constexpr int kRowHeight = 100;
constexpr platform::Point kDeleteButton = {.v = 546, .h = 62};
constexpr platform::Point kPromoteButton = {.v = 546, .h = 158};
constexpr platform::Point kMakePrimaryButton = {.v = 490, .h = 236};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class DemoVersionsTest : public testing::Test {
 protected:
  DemoVersionsTest() : desktop_(XDesktop::WindowManager::kOpenbox) {
    desktop_.Run({"setxkbmap", "us"});
  }

  // Starts the demo, logs in as Ann, and answers the id of the dialog once it has the keyboard.
  std::string Start(std::vector<std::string> options, const std::string& title) {
    std::vector<std::string> line = {DEMO_PATH, "versions"};
    line.insert(line.end(), options.begin(), options.end());
    demo_ = std::make_unique<ChildProcess>(line);
    // The studio proposes Ann, who worked there last, and asks for her password.
    AwaitFocus("^Workspace Login$");
    desktop_.Do("type secret");
    desktop_.Do("key Return");
    return window_ = AwaitFocus(title);
  }
  std::string AwaitFocus(const std::string& title) {
    const std::string window = desktop_.FindWindow(title);
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == window + "\n"; }))
        << title << " never gets the keyboard";
    return window;
  }
  int Finish() {
    EXPECT_TRUE(desktop_.WaitUntil([this] { return demo_->GetStatus().has_value(); })) << Errors();
    return demo_->GetStatus().value_or(-1);
  }
  // For a check of its end or output that fails.
  std::string Errors() const { return test::ErrorsOf(*demo_); }

  void Click(platform::Point in_window, int clicks = 1) {
    const platform::Rect bounds = desktop_.GetBounds(window_);
    desktop_.Do("mousemove " + std::to_string(bounds.left + in_window.h) + " " +
                std::to_string(bounds.top + in_window.v) + " click --repeat " +
                std::to_string(clicks) + " --delay 80 1");
  }
  static platform::Point Row(int first_middle, int row) {
    return {.v = static_cast<int16_t>(first_middle + row * kRowHeight), .h = kRowLeft};
  }
  // What the screen shows, into the build folder, to be looked at.
  void Picture(const std::string& name) {
    std::string command = "xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > '";
    command.append(DEMO_PICTURES).append("/demo-").append(name).append(".png'");
    desktop_.Run({"sh", "-c", command});
  }
  // The path that the demo printed after "action: 2".
  std::string OpenedPath() const {
    const std::string output = demo_->GetOutput();
    const size_t start = output.find('\n') + 1;
    return output.substr(start, output.size() - start - 1);
  }
  std::string WorkingCopy(const std::string& path) const {
    return (test::TemporaryHome() / ".local/share/tessary/Workspaces/Design Studio/Catalogue" /
            path)
        .string();
  }

  XDesktop desktop_;
  std::unique_ptr<ChildProcess> demo_;
  std::string window_;
};

TEST_F(DemoVersionsTest, ArrowsChooseAVersionAndOpenHandsBackItsBytes) {
  Start({}, "^Versions of cover.jpg$");
  // Earlier rows: versions 3, 2 and 1.
  Click(Row(kEarlierFirstRowMiddle, 0));
  desktop_.Do("key Down");
  desktop_.Do("key Down");
  desktop_.Do("key Up");
  Picture("versions");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_THAT(demo_->GetOutput(), MatchesRegex("action: 2\n.*/versions/[0-9]+\\.2/cover.jpg\n"))
      << Errors();
  const std::string copy = ReadFile(OpenedPath());
  EXPECT_EQ(copy.substr(0, 2), "\xFF\xD8");
  // The working copy is version 4's.
  EXPECT_NE(copy, ReadFile(WorkingCopy("cover.jpg")));
}

TEST_F(DemoVersionsTest, APromotedVersionIsTheNewestNextTime) {
  Start({}, "^Versions of cover.jpg$");
  Click(Row(kEarlierFirstRowMiddle, 2));
  Click(kPromoteButton);
  // The promoted version is checked in as a new one, with a comment.
  AwaitFocus("^Check In \u201Ccover.jpg\u201D$");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "action: 1\n") << Errors();

  // Version 4 now heads the earlier ones.
  Start({}, "^Versions of cover.jpg$");
  Click(Row(kEarlierFirstRowMiddle, 0));
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_THAT(demo_->GetOutput(), MatchesRegex("action: 2\n.*/versions/[0-9]+\\.4/cover.jpg\n"))
      << Errors();
}

TEST_F(DemoVersionsTest, DeletedVersionsAreGoneAndDisabledOpenDoesNothing) {
  Start({"--disable-open"}, "^Versions of cover.jpg$");
  Click(Row(kEarlierFirstRowMiddle, 2));
  Click(kDeleteButton);
  // A deleted version is gone for good, so the dialog asks first. Keys pressed before the question
  // has the keyboard would go to the list, and those pressed before the list has it back would go
  // to the question.
  AwaitFocus("^Warning$");
  desktop_.Do("key Return");
  AwaitFocus("^Versions of cover.jpg$");
  // Versions 3 and 2 are left, and Return on 3 opens nothing.
  Click(Row(kEarlierFirstRowMiddle, 0));
  desktop_.Do("key Return");
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "action: 0\n") << Errors();

  // Down stops at version 2, the last one.
  Start({}, "^Versions of cover.jpg$");
  Click(Row(kEarlierFirstRowMiddle, 1));
  desktop_.Do("key Down");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_THAT(demo_->GetOutput(), MatchesRegex("action: 2\n.*/versions/[0-9]+\\.2/cover.jpg\n"))
      << Errors();
}

TEST_F(DemoVersionsTest, MakePrimaryKeepsTheAlternatesOpenAndADoubleClickOpensAMember) {
  const std::string fog = WorkingCopy("Autumn/Fog.jpg");
  Start({"--alternates", "--relink", fog}, "^Alternates of Fog.jpg$");
  // Members: Leaves (primary), Dusk, Fog. Fog goes to the top.
  Click(Row(kMemberFirstRowMiddle, 2));
  Click(kMakePrimaryButton);
  Click(Row(kMemberFirstRowMiddle, 1));
  Picture("alternates");
  Click(Row(kMemberFirstRowMiddle, 0), 2);
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "action: 2\n" + fog + "\n") << Errors();
}

}  // namespace
