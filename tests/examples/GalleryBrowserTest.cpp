// The gallery's browser, worked by a user on a real desktop: renaming on the disk, and column
// headers that are as the user left them when the gallery starts again.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "CloseRequest.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::XDesktop;

// The browser window's layout: its list's rows, and the header bar above them.
constexpr int kRowLeft = 150;
constexpr int kFirstRowMiddle = 77;
constexpr int kRowHeight = 18;
constexpr int kHeaderMiddle = 56;
constexpr int kNameEdge = 12 + 320;  // the right edge of the Name column, as the layout has it
// Where a row shows its highlight, left of its icon.
constexpr int kHighlightLeft = 20;

class GalleryBrowserTest : public testing::Test {
 protected:
  GalleryBrowserTest() { fs::create_directories(temporary_); }

  ~GalleryBrowserTest() override {
    if (gallery_ && !gallery_->GetStatus()) Quit();
  }

  // Starts the gallery's browser, and answers its window once it has the keyboard.
  std::string Start() {
    gallery_ = std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "browser"});
    browser_ = desktop_.FindWindow("^Browser$");
    EXPECT_TRUE(
        desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == browser_ + "\n"; }));
    bounds_ = desktop_.GetBounds(browser_);
    return browser_;
  }

  // Closes the scene list, which quits the gallery, and waits for its end.
  void Quit() {
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0) << test::ErrorsOf(*gallery_);
  }

  // The sample tree of the running gallery.
  fs::path Samples() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(temporary_)) {
      if (fs::exists(entry.path() / "Samples")) return entry.path() / "Samples";
    }
    return {};
  }

  std::string At(int x, int y) const {
    return std::to_string(bounds_.left + x) + " " + std::to_string(bounds_.top + y);
  }

  std::string Row(int row) const { return At(kRowLeft, kFirstRowMiddle + row * kRowHeight); }

  // How many windows show.
  size_t CountWindows() {
    const std::string ids = desktop_.Run({"xdotool", "search", "--onlyvisible", "--name", "."});
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), '\n'));
  }

  uint32_t Pixel(int x, int y) {
    return desktop_.GetPixel(platform::MakePoint(bounds_.left + x, bounds_.top + y));
  }
  uint32_t Highlight(int row) { return Pixel(kHighlightLeft, kFirstRowMiddle + row * kRowHeight); }

  // Selects a row with a click and starts to edit its name with Return, and returns once the edit
  // has the keyboard: the row's highlight changes with the click, and again as the list hands the
  // keyboard to the edit. Answers the selected row's highlight.
  uint32_t EditName(int row) {
    const uint32_t unselected = Highlight(row);
    desktop_.Do("mousemove " + Row(row) + " click 1");
    uint32_t selected = unselected;
    EXPECT_TRUE(desktop_.WaitUntil([&] { return (selected = Highlight(row)) != unselected; }))
        << "the row is not selected";
    desktop_.Do("key Return");
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      const uint32_t now = Highlight(row);
      return now != selected && now != unselected;
    })) << "the name is not edited";
    return selected;
  }

  bool HasKeyboard(const std::string& window) {
    return desktop_.Do("getwindowfocus") == window + "\n";
  }

  const fs::path temporary_ = test::TemporaryHome() / "tmp";
  const test::ScopedVariable temporary_folder_{"TMPDIR", temporary_.c_str()};
  XDesktop desktop_{XDesktop::WindowManager::kNone};
  std::unique_ptr<ChildProcess> gallery_;
  std::string browser_;
  platform::Rect bounds_ = {};
};

// The sample folder sorted by name: "A very long…", "Documents", "it's ü.txt", "Many files",
// "Pictures", "Projects".
TEST_F(GalleryBrowserTest, ANameIsEditedInPlaceAndRenamesTheFile) {
  Start();
  const fs::path samples = Samples();
  ASSERT_FALSE(samples.empty());
  ASSERT_TRUE(fs::exists(samples / "it's ü.txt"));

  // The name before its extension is selected, so the typing keeps ".txt".
  EditName(2);
  desktop_.Do("type --delay 40 Plans");
  desktop_.Do("key Return");
  ASSERT_TRUE(desktop_.WaitUntil([&] { return fs::exists(samples / "Plans.txt"); }));
  EXPECT_FALSE(fs::exists(samples / "it's ü.txt"));

  // A name in use is refused: the alert says why, and the edit goes on until Escape. "Pictures" is
  // the fourth row now.
  const size_t windows = CountWindows();
  const uint32_t selected = EditName(3);
  desktop_.Do("type --delay 40 Projects");
  desktop_.Do("key Return");
  const std::string alert = desktop_.FindWindow("^Warning$");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasKeyboard(alert); }))
      << "the alert is not in front";
  desktop_.Do("key Return");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountWindows() == windows; }));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasKeyboard(browser_); }));
  desktop_.Do("key Escape");
  // The list has the keyboard again.
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Highlight(3) == selected; }));
  EXPECT_TRUE(fs::is_directory(samples / "Pictures"));
  EXPECT_TRUE(fs::is_directory(samples / "Projects"));
  EXPECT_TRUE(fs::exists(samples / "Plans.txt"));
}

TEST_F(GalleryBrowserTest, TheColumnsAreAsLeftWhenTheGalleryStartsAgain) {
  Start();
  // The divider at the right edge of a title, once the header is drawn: the window may have the
  // keyboard before it has drawn what it holds.
  uint32_t divider = 0;
  ASSERT_TRUE(desktop_.WaitUntil([&] {
    divider = Pixel(kNameEdge - 1, kHeaderMiddle);
    return divider != Pixel(kNameEdge - 4, kHeaderMiddle);
  })) << "no divider where the layout puts it";
  desktop_.Do("mousemove " + At(kNameEdge - 1, kHeaderMiddle) + " mousedown 1 sleep 0.2");
  desktop_.Do("mousemove " + At(kNameEdge - 40, kHeaderMiddle) + " sleep 0.2");
  // The request to quit comes after the release, as the display has it.
  desktop_.Do("mousemove " + At(kNameEdge - 60, kHeaderMiddle) + " sleep 0.2 mouseup 1");
  Quit();

  Start();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Pixel(kNameEdge - 61, kHeaderMiddle) == divider; }))
      << "the edge stays where it was left";
  EXPECT_NE(Pixel(kNameEdge - 1, kHeaderMiddle), divider) << "no edge where the layout puts it";
}

}  // namespace
