// The gallery's palettes on a desktop with a window manager, moved with the mouse as a user does:
// torn off, joined, stacked, collapsed, split, docked, slid, carried and asked for their menu,
// while the document keeps the keyboard.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "CloseRequest.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::XDesktop;

// Above a palette window's content: its own title bar, 20 high, and a border of 1 at the sides.
constexpr int kTitleBar = 20;
constexpr int kBorder = 1;
// In the layout: the tabs' middles along the bar (Brush's once Colour has gone), and the palettes'
// heights.
constexpr int kColourTab = 35, kBrushTab = 27, kLayersTab = 150, kInfoTab = 27;
constexpr int kBarMiddle = 8;
constexpr int kToolsHeight = 16 + 64;
constexpr int kLeastPaletteHeight = 56;
constexpr uint32_t kOpaque = 4294967295U;
// The menu bar and the toolbars' rows end above this.
constexpr int kBelowToolbars = 60;
// The Window menu's title, and its first item.
constexpr int kWindowMenuX = 103, kResetPalettesY = 43;

class GalleryPalettesTest : public testing::Test {
 protected:
  ~GalleryPalettesTest() override { Quit(); }

  void Quit() {
    if (!gallery_ || gallery_->GetStatus()) return;
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0) << test::ErrorsOf(*gallery_);
  }

  void Start() {
    gallery_ = std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "palettes"});
    document_ = desktop_.FindWindow("^Palettes$");
    tools_ = desktop_.FindWindow("^Tools$");
    info_ = desktop_.FindWindow("^Info$");
    ASSERT_TRUE(desktop_.WaitUntil([&] { return HasKeyboard(); }));
  }

  bool HasKeyboard() { return desktop_.Do("getwindowfocus") == document_ + "\n"; }

  std::set<std::string> VisibleWindows() { return desktop_.ListWindows("scl-gallery"); }

  // A palette window that has come up since `before`, or empty.
  std::string NewWindowSince(const std::set<std::string>& before) {
    for (const std::string& id : VisibleWindows()) {
      if (!before.contains(id)) return id;
    }
    return {};
  }

  bool IsVisible(const std::string& id) { return VisibleWindows().contains(id); }

  // The palette windows that show: every window of the gallery below the toolbars, but for its
  // documents.
  std::multiset<std::array<int, 4>> PaletteFrames() {
    std::multiset<std::array<int, 4>> frames;
    for (const std::string& id : VisibleWindows()) {
      const std::string name = desktop_.Run({"xdotool", "getwindowname", id});
      const platform::Rect bounds = desktop_.GetBounds(id);
      if (name == "Gallery\n" || name == "Palettes\n" || bounds.top < kBelowToolbars) continue;
      frames.insert({bounds.left, bounds.top, bounds.right, bounds.bottom});
    }
    return frames;
  }

  // A point of a palette window's content, for xdotool.
  std::string In(const std::string& window, int x, int y) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return std::to_string(bounds.left + kBorder + x) + " " +
           std::to_string(bounds.top + kTitleBar + y);
  }

  std::string Opacity(const std::string& window) {
    const std::string property = desktop_.GetProperty(window, "_NET_WM_WINDOW_OPACITY");
    const size_t equals = property.find("= ");
    if (equals == std::string::npos) return std::to_string(kOpaque);
    return property.substr(equals + 2, property.find('\n') - equals - 2);
  }

  // Presses at one point and moves to another in steps, leaving the button down.
  void PressAndCarry(const std::string& from, const std::string& to) {
    std::istringstream a(from), b(to);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    a >> x0 >> y0;
    b >> x1 >> y1;
    std::string steps = "mousemove " + from + " mousedown 1 sleep 0.2";
    for (int step = 1; step <= 6; ++step) {
      steps += " mousemove " + std::to_string(x0 + (x1 - x0) * step / 6) + " " +
               std::to_string(y0 + (y1 - y0) * step / 6) + " sleep 0.1";
    }
    desktop_.Do(steps);
  }

  // The pointer rests before the release, as a hand's does. What the drop does, the caller waits
  // for.
  void Drag(const std::string& from, const std::string& to) {
    PressAndCarry(from, to);
    desktop_.Do("sleep 0.2 mouseup 1");
  }

  // Drags the only tab of a palette window, which tears it off into a new one at once. Answers
  // that one.
  std::string DragOnlyTab(const std::string& window, const std::string& to) {
    std::set<std::string> before = VisibleWindows();
    before.erase(window);
    Drag(In(window, kColourTab, kBarMiddle), to);
    std::string made;
    EXPECT_TRUE(desktop_.WaitUntil([&] { return !(made = NewWindowSince(before)).empty(); }));
    return made;
  }

  int Height(const std::string& window) { return desktop_.GetBounds(window).Height(); }

  // A palette window's content. A shape hides the rest, but the window keeps its frame's place.
  platform::Rect Content(const std::string& window) {
    const platform::Rect bounds = desktop_.GetBounds(window);
    return platform::MakeRect(bounds.left + kBorder, bounds.top + kTitleBar, bounds.right - kBorder,
                              bounds.bottom - kBorder);
  }

  const test::ScopedVariable temporary_folder_{"TMPDIR", test::TemporaryHome().c_str()};
  XDesktop desktop_{XDesktop::WindowManager::kOpenbox};
  std::unique_ptr<ChildProcess> gallery_;
  std::string document_, tools_, info_;
};

TEST_F(GalleryPalettesTest, TabsTearOffJoinStackCollapseAndSplit) {
  Start();
  const std::set<std::string> at_start = VisibleWindows();

  // Torn off, the palette follows at 70 % and is opaque once it is dropped.
  const std::string colour_tab = In(tools_, kColourTab, kBarMiddle);
  std::istringstream parts(colour_tab);
  int x = 0, y = 0;
  parts >> x >> y;
  PressAndCarry(colour_tab, std::to_string(x) + " " + std::to_string(y + 80));
  std::string colour;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return !(colour = NewWindowSince(at_start)).empty(); }));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Opacity(colour) != std::to_string(kOpaque); }));
  desktop_.Do("sleep 0.2 mouseup 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Opacity(colour) == std::to_string(kOpaque); }));
  EXPECT_TRUE(IsVisible(colour));

  // Brush is fixed: now the first tab, and it stays.
  const std::set<std::string> with_colour = VisibleWindows();
  Drag(In(tools_, kBrushTab, kBarMiddle), In(tools_, kBrushTab, kBarMiddle + 80));
  // That nothing comes of it shows only as time passes.
  desktop_.Do("sleep 0.3");
  EXPECT_EQ(VisibleWindows(), with_colour);
  colour = DragOnlyTab(colour, "1000 500");

  // Info joins the tools as a fourth tab, and its window goes.
  const int tools_height = Height(tools_);
  Drag(In(info_, kInfoTab, kBarMiddle), In(tools_, 200, kBarMiddle));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !IsVisible(info_); }));
  EXPECT_EQ(Height(tools_), tools_height);

  // Over the bottom band the colours stack below: the window grows by their group less 2.
  Drag(In(colour, kColourTab, kBarMiddle), In(tools_, 120, kToolsHeight - 3));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !IsVisible(colour); }));
  EXPECT_TRUE(
      desktop_.WaitUntil([&] { return Height(tools_) == tools_height + kToolsHeight - 2; }));

  // A double click on the current tab collapses the first group to its bar; a click expands it.
  const int stacked = Height(tools_);
  desktop_.Do("mousemove " + In(tools_, 40, kBarMiddle - 2) + " click --repeat 2 --delay 80 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Height(tools_) == stacked - 64; }));
  // After the double click's time, so that the click is one of its own.
  desktop_.Do("sleep 0.6 mousemove " + In(tools_, 40, kBarMiddle - 2) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Height(tools_) == stacked; }));

  // The splitter at the top of the second group stops at the first palette's least height.
  const int boundary = kToolsHeight - 2;
  Drag(In(tools_, 120, boundary + 1), In(tools_, 120, boundary + 31));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Height(tools_) == stacked + 30; }));
  Drag(In(tools_, 120, boundary + 31), In(tools_, 120, 0));
  EXPECT_TRUE(desktop_.WaitUntil(
      [&] { return Height(tools_) == stacked - (kToolsHeight - 16 - kLeastPaletteHeight); }));
  EXPECT_TRUE(HasKeyboard());
}

TEST_F(GalleryPalettesTest, APaletteDocksSlidesAndIsCarriedWithSuperAlt) {
  Start();
  const std::set<std::string> at_start = VisibleWindows();
  // Away from the right edge, where the palettes stand at first.
  Drag(In(tools_, kColourTab, kBarMiddle), In(tools_, kColourTab - 400, 300));
  std::string colour;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return !(colour = NewWindowSince(at_start)).empty(); }));

  // Within 25 pixels of the right edge it docks as a strip of 16, with the desktop beside it.
  const platform::Point beside = platform::MakePoint(XDesktop::kScreenBounds.right - 17, 440);
  const uint32_t desktop_pixel = desktop_.GetPixel(beside);
  colour = DragOnlyTab(colour, "1270 420");
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    const platform::Rect content = Content(colour);
    return content.left == 1264 && content.Width() == 16;
  }));
  EXPECT_EQ(desktop_.GetPixel(beside), desktop_pixel);

  // A click on its tab slides it out, and a second slides it back.
  desktop_.Do("mousemove 1272 " + std::to_string(Content(colour).top + 30) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Content(colour).Width() == 240 + 16; }));
  EXPECT_EQ(Content(colour).right, 1280);
  // After the double click's time, so that the click is one of its own.
  desktop_.Do("sleep 0.6 mousemove " + In(colour, 8, 30) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Content(colour).Width() == 16; }));

  // Super+Alt carries a palette window by its content, and it snaps to the screen's edge.
  desktop_.Do("keydown super keydown alt");
  Drag(In(info_, 120, 40), In(info_, 120 - desktop_.GetBounds(info_).left + 3, 80));
  desktop_.Do("keyup alt keyup super");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetBounds(info_).left == 0; }));
  EXPECT_TRUE(HasKeyboard());
}

TEST_F(GalleryPalettesTest, ThePaletteMenuOpensFromItsButtonAndAddsALayer) {
  Start();
  // The third layer's box comes where there is only the panel now, and the Colour tab has a swatch.
  const platform::Rect tools = desktop_.GetBounds(tools_);
  const platform::Point box =
      platform::MakePoint(tools.left + kBorder + 120 + 8, tools.top + kTitleBar + 16 + 12 + 10);
  const uint32_t swatch = desktop_.GetPixel(box);
  desktop_.Do("mousemove " + In(tools_, kLayersTab, kBarMiddle) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(box) != swatch; }))
      << "the Layers tab does not show";
  const uint32_t panel = desktop_.GetPixel(box);
  // Past the end of its title, the new box shows the panel.
  const platform::Point past_title = platform::MakePoint(box.h + 88, box.v);
  const uint32_t panel_past_title = desktop_.GetPixel(past_title);

  const std::set<std::string> before = VisibleWindows();
  desktop_.Do("mousemove " + In(tools_, 232, kBarMiddle) + " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !NewWindowSince(before).empty(); })) << "no menu";
  const platform::Rect menu = desktop_.GetBounds(NewWindowSince(before));
  desktop_.Do("mousemove " + std::to_string(menu.left + 30) + " " + std::to_string(menu.top + 14) +
              " click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(box) != panel; }));
  EXPECT_EQ(desktop_.GetPixel(past_title), panel_past_title);
  EXPECT_TRUE(HasKeyboard());
}

// The palettes stand at the right edge at first. Torn off, stacked, collapsed and docked, they
// are so again after a restart; Reset Palettes brings the first arrangement back.
TEST_F(GalleryPalettesTest, ARestartKeepsTheirArrangementAndResetBringsTheFirstOneBack) {
  Start();
  const std::multiset<std::array<int, 4>> at_first = PaletteFrames();
  EXPECT_EQ(Content(tools_).right, XDesktop::kScreenBounds.right);
  EXPECT_EQ(Content(info_).right, XDesktop::kScreenBounds.right);

  std::set<std::string> before = VisibleWindows();
  Drag(In(tools_, kLayersTab, kBarMiddle), "300 480");
  std::string layers;
  ASSERT_TRUE(desktop_.WaitUntil([&] { return !(layers = NewWindowSince(before)).empty(); }));
  Drag(In(info_, kInfoTab, kBarMiddle), In(layers, 120, Content(layers).Height() - 3));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !IsVisible(info_); }));
  const int stacked = Height(layers);
  desktop_.Do("mousemove " + In(layers, 30, kBarMiddle - 2) + " click --repeat 2 --delay 80 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return Height(layers) < stacked; })) << "not collapsed";
  before = VisibleWindows();
  Drag(In(tools_, kColourTab, kBarMiddle), "6 600");
  std::string colour;
  EXPECT_TRUE(desktop_.WaitUntil([&] {
    colour = NewWindowSince(before);
    return !colour.empty() && Content(colour).left == 0 && Content(colour).Width() == 16;
  })) << "not docked at the left side";
  // Away from the palettes, which then stay as they are; nothing shows that the pointer has left.
  desktop_.Do("mousemove 700 780 sleep 0.3");
  const std::multiset<std::array<int, 4>> arranged = PaletteFrames();
  EXPECT_EQ(arranged.size(), 3U);

  Quit();
  Start();
  EXPECT_TRUE(desktop_.WaitUntil([&] { return PaletteFrames() == arranged; }));

  before = VisibleWindows();
  desktop_.Do("mousemove " + std::to_string(kWindowMenuX) + " 12 click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return !NewWindowSince(before).empty(); })) << "no menu";
  desktop_.Do("mousemove 130 " + std::to_string(kResetPalettesY) + " sleep 0.2 click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return PaletteFrames() == at_first; }));
  desktop_.FindWindow("^Tools$");
  desktop_.FindWindow("^Info$");
}

}  // namespace
