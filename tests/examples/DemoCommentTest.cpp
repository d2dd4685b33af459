// The demo's check-in comment and collision dialogs, worked by a user on a real desktop.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "support/TemporaryHome.h"
#include "support/XDesktop.h"
#include "tests/examples/DemoOnXFixture.h"

namespace {

// Where the collision layout puts its check box and its Save As New, in the window.
constexpr platform::Point kApplyToAll = {.v = 250, .h = 30};
constexpr platform::Point kSaveAsNew = {.v = 284, .h = 378};

class DemoCommentTest : public test::DemoOnX {
 protected:
  std::string Start(const std::vector<std::string>& arguments, const std::string& title) {
    Launch(arguments);
    window_ = AwaitFocus(title);
    return window_;
  }
  void Click(platform::Point in_window) {
    const platform::Rect bounds = desktop_.GetBounds(window_);
    desktop_.Do("mousemove " + std::to_string(bounds.left + in_window.h) + " " +
                std::to_string(bounds.top + in_window.v) + " click 1");
  }
  static std::string WorkingCopy(const std::string& path) {
    return (test::TemporaryHome() / ".local/share/tessary/Workspaces/Design Studio/Catalogue" /
            path)
        .string();
  }

  std::string window_;
};

TEST_F(DemoCommentTest, TheCommentNamesTheFileAndComesBackAsTyped) {
  // cover.jpg is at version 4.
  Start({"comment"}, "^Check In \u201Ccover.jpg\u201D$");
  // xdotool reads its text by the locale, and the tests' own may not be installed. It types a
  // character that no key has by binding a spare key for the moment of the stroke; the delay keeps
  // that binding until a dialog slowed by the sanitizers has read the changed keyboard map.
  desktop_.Run({"env", "LC_ALL=C.UTF-8", "xdotool", "type", "--delay", "400",
                "Gr\u00FCner Himmel \U0001F337"});
  SavePicture("comment");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "Gr\u00FCner Himmel \U0001F337\n") << Errors();
}

TEST_F(DemoCommentTest, ALongPasteComesBackAsItsFirst2048Units) {
  desktop_.Run({"sh", "-c",
                "head -c 2100 /dev/zero | tr '\\0' x | xclip -selection clipboard >/dev/null "
                "2>&1"});
  Start({"comment", "--batch", "3"}, "^Check In 3 Files$");
  desktop_.Do("key ctrl+v");
  desktop_.Do("key Return");
  EXPECT_EQ(Finish(), 0) << Errors();
  std::string expected(2048, 'x');
  expected += '\n';
  EXPECT_EQ(demo_->GetOutput(), expected) << Errors();
}

TEST_F(DemoCommentTest, ACancelledDocumentCommentIsNone) {
  Start({"comment", "--document"}, "^Check In \u201Ccover.jpg\u201D$");
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "cancelled\n") << Errors();
}

// Meadow.jpg has changed on this computer, and the demo has another user check in a new version.
TEST_F(DemoCommentTest, TheCollisionNamesTheFileAndAnswersTheChoice) {
  const std::string meadow = WorkingCopy("Spring/Meadow.jpg");
  Start({"collision", meadow}, "^Both Copies Have Changed$");
  SavePicture("collision");
  desktop_.Do("key Escape");
  EXPECT_EQ(Finish(), 1) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "choice: 0\napply to all: 0\n") << Errors();

  Start({"collision", meadow}, "^Both Copies Have Changed$");
  Click(kApplyToAll);
  Click(kSaveAsNew);
  EXPECT_EQ(Finish(), 0) << Errors();
  EXPECT_EQ(demo_->GetOutput(), "choice: 2\napply to all: 1\n") << Errors();
}

}  // namespace
