// The gallery's toolbars and Window menu, worked by a user on a desktop with a window manager.
#include <gmock/gmock.h>

#include <memory>
#include <set>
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
// The middle of Format's Bold button, from its left edge.
constexpr int kBoldX = 21;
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
    EXPECT_EQ(gallery_->GetStatus(), 0) << test::ErrorsOf(*gallery_);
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

  // What the drop does, the caller waits for.
  void Release() { desktop_.Do("mouseup 1"); }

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
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kFloatX, kFloatY, 90, 24) == 45 * 12; }))
      << "its window has gone";
}

// The scene opens a sheet, and Format's Bold sets its text in bold.
TEST_F(GalleryToolbarsTest, TheToolbarsActOnTheSheetInFront) {
  Start();
  const platform::Rect sheet = desktop_.GetBounds(desktop_.FindWindow("^untitled$"));
  const auto text_ink = [&] { return CountDark(sheet.left + 12, sheet.top + 12, 360, 20); };
  const int plain = text_ink();
  EXPECT_GT(plain, 20);
  desktop_.Do("mousemove " + At(kStandardWidth + kBoldX, kRowsTop + kGrabY) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return text_ink() > plain; }));
}

TEST_F(GalleryToolbarsTest, TheWindowMenuShowsAndHidesPalettesAndSuperTabAllAtOnce) {
  Start();
  const std::string opening = desktop_.FindWindow("^Gallery$");
  // Once the menu shows; the pointer rests on the item before the click, and the menu goes.
  const auto choose_colour = [&] {
    const std::set<std::string> before = desktop_.ListWindows("scl-gallery");
    desktop_.Do("mousemove " + At(kWindowTitleX, 12) + " click 1");
    std::string menu;
    EXPECT_TRUE(desktop_.WaitUntil([&] {
      for (const std::string& id : desktop_.ListWindows("scl-gallery")) {
        if (!before.contains(id)) menu = id;
      }
      return !menu.empty();
    })) << "no menu";
    desktop_.Do("mousemove " + At(kMenuItemX, kColourItemY) + " sleep 0.2 click 1");
    EXPECT_TRUE(
        desktop_.WaitUntil([&] { return !desktop_.ListWindows("scl-gallery").contains(menu); }));
  };
  const auto tools_shown = [&] {
    return !desktop_.Run({"xdotool", "search", "--onlyvisible", "--name", "^Tools$"}).empty();
  };
  // Its palette's window comes to the front of the palettes, then the item hides and shows it.
  choose_colour();
  EXPECT_TRUE(tools_shown());
  choose_colour();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !tools_shown(); }));
  choose_colour();
  desktop_.FindWindow("^Tools$");

  desktop_.Do("key super+Tab");
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    return desktop_.Run({"xdotool", "search", "--onlyvisible", "--name", "^(Tools|Info|Gallery)$"})
        .empty();
  })) << "the palettes and the registered opening window are hidden";
  desktop_.FindWindow("^Toolbars$");

  desktop_.Do("key super+Tab");
  desktop_.FindWindow("^Tools$");
  desktop_.FindWindow("^Info$");
  desktop_.FindWindow("^Gallery$");
}

}  // namespace
