// The gallery's toolbars and Window menu, worked by a user on a desktop with a window manager.
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CloseRequest.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::XDesktop;

// The toolbar window lies below the menu bar, in rows of 26. A toolbar's grip has dots 4 pixels
// in from its left edge, 5 below the top of its row.
constexpr int kRowsTop = 26;
constexpr int kRowHeight = 26;
constexpr int kGripDotX = 4;
constexpr int kGripDotY = 5;
// Where the gallery's description puts them at first: Standard, then Format.
constexpr int kStandardWidth = 94;
constexpr int kFormatWidth = 164;
// Grabbing a grip this far from the toolbar's corner.
constexpr int kGrabX = 6;
constexpr int kGrabY = 13;

// Where a torn-off toolbar's window is left.
constexpr int kFloatX = 400;
constexpr int kFloatY = 500;

// The Window menu's items, as its description, the toolbars and the registered windows make it.
constexpr int kWindowTitleX = 103;
constexpr int kMenuItemX = 130;
constexpr int kColourItemY = 166;

class GalleryToolbarsTest : public testing::Test {
 protected:
  ~GalleryToolbarsTest() override { Quit(); }

  void Start() {
    gallery_ = std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "toolbars"});
    desktop_.FindWindow("^Toolbars$");
    ASSERT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(0, 0); })) << "no toolbar in the rows";
  }

  void Quit() {
    if (!gallery_ || gallery_->GetStatus()) return;
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0);
  }

  static std::string At(int h, int v) { return std::to_string(h) + " " + std::to_string(v); }

  bool IsDark(int h, int v) {
    const uint32_t pixel = desktop_.GetPixel(platform::MakePoint(h, v));
    return (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0xC8;
  }

  int CountDark(int left, int top, int width, int height) {
    int dark = 0;
    for (int v = top; v < top + height; v += 2) {
      for (int h = left; h < left + width; h += 2) dark += IsDark(h, v) ? 1 : 0;
    }
    return dark;
  }

  // A grip's dot, and the light gap beside it.
  bool HasGripAt(int x, int row) {
    const int v = kRowsTop + row * kRowHeight + kGripDotY;
    return IsDark(x + kGripDotX, v) && !IsDark(x + kGripDotX + 2, v);
  }

  // Presses the grip of the toolbar at x in that row, and moves in steps of a few pixels.
  void PressGrip(int x, int row) {
    pointer_ = {x + kGrabX, kRowsTop + row * kRowHeight + kGrabY};
    desktop_.Do("mousemove " + At(pointer_.h, pointer_.v) + " mousedown 1 sleep 0.1");
  }

  void MoveTo(int h, int v) {
    std::string steps;
    const int count = 8;
    for (int step = 1; step <= count; ++step) {
      const int x = pointer_.h + (h - pointer_.h) * step / count;
      const int y = pointer_.v + (v - pointer_.v) * step / count;
      steps += "mousemove " + At(x, y) + " sleep 0.03 ";
    }
    desktop_.Do(steps + "sleep 0.2");
    pointer_ = {h, v};
  }

  void Release() { desktop_.Do("mouseup 1 sleep 0.3"); }

  XDesktop desktop_{XDesktop::WindowManager::kOpenbox};
  std::unique_ptr<ChildProcess> gallery_;
  struct {
    int h = 0;
    int v = 0;
  } pointer_;
};

TEST_F(GalleryToolbarsTest, DraggingPushesAlongMakesARowAndARestartKeepsIt) {
  Start();
  EXPECT_TRUE(HasGripAt(kStandardWidth, 0)) << "Format stands right of Standard";

  // Format's grip into Standard pushes it along; back again, it springs back.
  PressGrip(kStandardWidth, 0);
  MoveTo(1, pointer_.v);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(kFormatWidth, 0); }));
  EXPECT_TRUE(HasGripAt(0, 0));
  MoveTo(300 + kGrabX, pointer_.v);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(300, 0); }));
  EXPECT_TRUE(HasGripAt(0, 0)) << "Standard is back in its place";

  // 27 pixels below the last row a new row opens; further down the toolbar would tear off.
  MoveTo(pointer_.h, pointer_.v + kRowHeight - 1);
  MoveTo(pointer_.h, pointer_.v + 2);
  Release();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(300, 1); }));
  EXPECT_TRUE(HasGripAt(0, 0));
  EXPECT_FALSE(HasGripAt(300, 0));

  Quit();
  Start();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(300, 1); })) << "the rows are kept";
  EXPECT_TRUE(HasGripAt(0, 0));
}

TEST_F(GalleryToolbarsTest, ATornOffToolbarFloatsAndDocksOverTheRows) {
  Start();
  // Torn off, the window hangs 26 above the mouse, level with it.
  PressGrip(kStandardWidth, 0);
  MoveTo(kFloatX, kFloatY + kRowHeight);
  Release();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !HasGripAt(kStandardWidth, 0); }));
  EXPECT_TRUE(HasGripAt(0, 0)) << "the row closes up";
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kFloatX, kFloatY, 90, 24) > 20; }))
      << "the Format toolbar floats by the mouse, without its grip";

  Quit();
  Start();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kFloatX, kFloatY, 90, 24) > 20; }))
      << "it still floats there";
  EXPECT_FALSE(HasGripAt(kStandardWidth, 0));

  // Its title bar is at its left side, the close box at the top of it. Carried over the rows, it
  // docks where the mouse is.
  pointer_ = {kFloatX - 10, kFloatY + kRowHeight - 3};
  desktop_.Do("mousemove " + At(pointer_.h, pointer_.v) + " mousedown 1 sleep 0.1");
  MoveTo(200 + kGrabX, kRowsTop + kGrabY);
  Release();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return HasGripAt(200, 0); }));
  EXPECT_TRUE(HasGripAt(0, 0));
  // Where nothing stands, the desktop is black.
  EXPECT_EQ(CountDark(kFloatX, kFloatY, 90, 24), 45 * 12) << "its window has gone";
}

TEST_F(GalleryToolbarsTest, TheWindowMenuShowsAndHidesPalettesAndSuperTabAllAtOnce) {
  Start();
  const std::string opening = desktop_.FindWindow("^Gallery$");
  desktop_.Do("mousemove " + At(kWindowTitleX, 12) + " click 1 sleep 0.4");
  desktop_.Do("mousemove " + At(kMenuItemX, kColourItemY) + " sleep 0.2 click 1 sleep 0.4");
  desktop_.FindWindow("^Tools$");

  desktop_.Do("key super+Tab sleep 0.4");
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    return desktop_.Run({"xdotool", "search", "--onlyvisible", "--name", "^(Tools|Gallery)$"})
        .empty();
  })) << "the palette and the registered opening window are hidden";
  desktop_.FindWindow("^Toolbars$");

  desktop_.Do("key super+Tab sleep 0.4");
  desktop_.FindWindow("^Tools$");
  desktop_.FindWindow("^Gallery$");
}

}  // namespace

namespace {

// The palettes' windows: a title bar of 20 above the content, and an edge of 1 around it.
constexpr int kPaletteTitleBar = 20;
constexpr int kPaletteBorder = 1;
constexpr int kLayersTab = 150;
constexpr int kTabBarMiddle = 8;
constexpr int kTornOffX = 300;
constexpr int kTornOffY = 480;

class GalleryPaletteLayoutTest : public testing::Test {
 protected:
  ~GalleryPaletteLayoutTest() override { Quit(); }

  void Start() {
    gallery_ = std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "palettes"});
    desktop_.FindWindow("^Palettes$");
    tools_ = desktop_.FindWindow("^Tools$");
  }

  void Quit() {
    if (!gallery_ || gallery_->GetStatus()) return;
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0);
  }

  std::vector<std::string> UntitledPaletteWindows() {
    std::vector<std::string> found;
    std::istringstream ids(
        desktop_.Run({"xdotool", "search", "--onlyvisible", "--class", "scl-gallery"}));
    for (std::string id; std::getline(ids, id);) {
      const std::string name = desktop_.Run({"xdotool", "getwindowname", id});
      const platform::Rect bounds = desktop_.GetBounds(id);
      if (name == "\n" && bounds.Height() > kPaletteTitleBar + 16 && bounds.top > 100) {
        found.push_back(id);
      }
    }
    return found;
  }

  const test::ScopedVariable temporary_folder_{"TMPDIR", test::TemporaryHome().c_str()};
  XDesktop desktop_{XDesktop::WindowManager::kOpenbox};
  std::unique_ptr<ChildProcess> gallery_;
  std::string tools_;
};

TEST_F(GalleryPaletteLayoutTest, ATornOffPaletteIsWhereItWasAfterARestart) {
  Start();
  const platform::Rect tools = desktop_.GetBounds(tools_);
  const int from_x = tools.left + kPaletteBorder + kLayersTab;
  const int from_y = tools.top + kPaletteTitleBar + kTabBarMiddle;
  std::string steps = "mousemove " + std::to_string(from_x) + " " + std::to_string(from_y) +
                      " mousedown 1 sleep 0.2";
  for (int step = 1; step <= 6; ++step) {
    steps += " mousemove " + std::to_string(from_x + (kTornOffX - from_x) * step / 6) + " " +
             std::to_string(from_y + (kTornOffY - from_y) * step / 6) + " sleep 0.1";
  }
  desktop_.Do(steps + " sleep 0.2 mouseup 1 sleep 0.4");
  std::vector<std::string> torn;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return (torn = UntitledPaletteWindows()).size() == 1; }));
  const platform::Rect placed = desktop_.GetBounds(torn.front());
  const platform::Rect tools_after = desktop_.GetBounds(tools_);

  Quit();
  Start();
  std::vector<std::string> again;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return (again = UntitledPaletteWindows()).size() == 1; }));
  EXPECT_EQ(desktop_.GetBounds(again.front()), placed);
  EXPECT_EQ(desktop_.GetBounds(tools_), tools_after);
}

}  // namespace
