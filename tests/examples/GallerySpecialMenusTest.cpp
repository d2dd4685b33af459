// The gallery's Font and Colour menus and its key with two meanings, worked by a user on a real
// desktop.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "CloseRequest.h"
#include "platform/draw/Rects.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::XDesktop;

// Where things are, as the menu bar, the menus and the scene's layout put them. The scene's menus
// follow the application's Window menu.
constexpr int kWindowTitleWidth = 70;
constexpr platform::Point kFontTitle = {12, 92 + kWindowTitleWidth};     // v, h
constexpr platform::Point kColourTitle = {12, 147 + kWindowTitleWidth};  // v, h
constexpr int kMenuRowHeight = 24;
constexpr int kFontItemsLeft = 130 + kWindowTitleWidth;
constexpr int kFirstFontItem = 43;
constexpr int kSubmenuLeft = 240 + kWindowTitleWidth;
constexpr int kBoldRow = 1;
constexpr int kSizeEighteenRow = 8;
// The colour grid drops from its title's left edge; its swatches are 15 apart.
constexpr int kGridLeft = 117 + kWindowTitleWidth + 4;
constexpr int kGridTop = 26 + 4;
constexpr int kSwatchStep = 15;
constexpr int kSwatchMiddle = 6;
// In the scene's window.
constexpr platform::Rect kFirstTextLine = {46, 24, 68, 370};  // top, left, bottom, right
constexpr platform::Rect kBelowTheFirstLine = {68, 24, 94, 370};
// A place in the scene list that is no button.
constexpr platform::Point kInSceneList = {90, 50};
constexpr platform::Point kSample = {194, 80};
constexpr uint32_t kStartColour = 0x2F6FDB;
constexpr int kSliderMiddle = 246;  // v
constexpr int kSliderStart = 156;   // h
constexpr int kSliderEnd = 396;

class GallerySpecialMenusTest : public testing::Test {
 protected:
  ~GallerySpecialMenusTest() override {
    if (!gallery_ || gallery_->GetStatus()) return;
    test::RequestClose(desktop_.FindWindow("^Gallery$"));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return gallery_->GetStatus().has_value(); }));
    EXPECT_EQ(gallery_->GetStatus(), 0) << test::ErrorsOf(*gallery_);
  }

  void Start() {
    gallery_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{GALLERY_PATH, "special-menus"});
    scene_ = desktop_.FindWindow("^Special Menus$");
    ASSERT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == scene_ + "\n"; }));
    bounds_ = desktop_.GetBounds(scene_);
  }

  static std::string At(platform::Point global) {
    return std::to_string(global.h) + " " + std::to_string(global.v);
  }

  platform::Point InScene(int h, int v) const {
    return platform::MakePoint(bounds_.left + h, bounds_.top + v);
  }

  static platform::Point FontItem(int row) {
    return platform::MakePoint(kFontItemsLeft, kFirstFontItem + row * kMenuRowHeight);
  }

  // A submenu's first row is level with the item that opens it.
  static platform::Point SubmenuItem(int submenu, int row) {
    return platform::MakePoint(kSubmenuLeft, kFirstFontItem + (submenu + row) * kMenuRowHeight);
  }

  static platform::Point Swatch(int column, int row) {
    return platform::MakePoint(kGridLeft + column * kSwatchStep + kSwatchMiddle,
                               kGridTop + row * kSwatchStep + kSwatchMiddle);
  }

  // How many of the gallery's windows show: each open menu is one.
  size_t CountWindows() { return desktop_.CountWindows("scl-gallery"); }

  // Opens a menu of the bar, and leaves it open once it shows. Answers how many windows showed
  // before.
  size_t Open(platform::Point title) {
    const size_t before = CountWindows();
    desktop_.Do("mousemove " + At(title) + " click 1");
    EXPECT_TRUE(desktop_.WaitUntil([&] { return CountWindows() > before; })) << "no menu";
    return before;
  }

  // Opens the Font menu and chooses from one of its submenus, once it shows, and returns once
  // the menus have gone. The pointer rests on the submenu's first item and then on the one chosen,
  // as a hand does.
  void ChooseFont(int submenu, int row) {
    const size_t before = Open(kFontTitle);
    desktop_.Do("mousemove " + At(FontItem(submenu)));
    EXPECT_TRUE(desktop_.WaitUntil([&] { return CountWindows() > before + 1; })) << "no submenu";
    desktop_.Do("mousemove " + At(SubmenuItem(submenu, 0)) + " sleep 0.2");
    desktop_.Do("mousemove " + At(SubmenuItem(submenu, row)) + " sleep 0.3 click 1");
    EXPECT_TRUE(desktop_.WaitUntil([&] { return CountWindows() == before; }));
  }

  // Brings the scene list to the front with a click where it has no button.
  void ClickSceneList() {
    const std::string list = desktop_.FindWindow("^Gallery$");
    desktop_.Do("mousemove " + At(kInSceneList) + " click 1");
    EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.Do("getwindowfocus") == list + "\n"; }));
  }

  // How many pixels of an area of the scene's window are dark, as text is.
  int CountDark(const platform::Rect& area) {
    int dark = 0;
    for (int v = area.top; v < area.bottom; ++v) {
      for (int h = area.left; h < area.right; ++h) {
        const uint32_t pixel = desktop_.GetPixel(InScene(h, v));
        if ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0x60) ++dark;
      }
    }
    return dark;
  }

  int CountDarkGlobal(const platform::Rect& area) {
    return CountDark(platform::OffsetRect(area, -bounds_.left, -bounds_.top));
  }

  uint32_t SampleColour() { return desktop_.GetPixel(InScene(kSample.h, kSample.v)); }

  XDesktop desktop_{XDesktop::WindowManager::kNone};
  std::unique_ptr<ChildProcess> gallery_;
  std::string scene_;
  platform::Rect bounds_ = {};
};

TEST_F(GallerySpecialMenusTest, TheFontMenuStylesTheFocusedTextAndAltRResetsIt) {
  Start();
  const int plain = CountDark(kFirstTextLine);
  ASSERT_GT(plain, 0);
  // The text is drawn anew once the menus have gone.
  ChooseFont(1, kBoldRow);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kFirstTextLine) > plain + plain / 5; }))
      << "bold text is darker";
  ASSERT_EQ(CountDark(kBelowTheFirstLine), 0);
  ChooseFont(2, kSizeEighteenRow);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kBelowTheFirstLine) > 0; }))
      << "the line grows";
  const int bold = CountDark(kFirstTextLine);

  // Plain takes every style away; the size stays.
  ChooseFont(1, 0);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kFirstTextLine) < bold - bold / 10; }));
  EXPECT_GT(CountDark(kBelowTheFirstLine), 0);

  // The text has the focus, so Alt+R means Reset Text.
  desktop_.Do("key alt+r");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDark(kBelowTheFirstLine) == 0; }));
  // Within what the caret may add.
  EXPECT_NEAR(CountDark(kFirstTextLine), plain, plain / 20);
  EXPECT_EQ(SampleColour(), kStartColour);

  // With the scene list in front nothing answers the menu, so its submenus stay shut: a pause
  // as long as the one that opens them shows it.
  ClickSceneList();
  const platform::Point bold_item = SubmenuItem(1, kBoldRow);
  const platform::Rect where_bold_would_be =
      platform::MakeRect(bold_item.h - 20, bold_item.v - 8, bold_item.h + 20, bold_item.v + 8);
  const int before = CountDarkGlobal(where_bold_would_be);
  const size_t windows = Open(kFontTitle);
  desktop_.Do("mousemove " + At(FontItem(1)) + " sleep 0.4");
  EXPECT_EQ(CountDarkGlobal(where_bold_would_be), before);
  EXPECT_EQ(CountWindows(), windows + 1);
  desktop_.Do("key Escape");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountWindows() == windows; }));
}

TEST_F(GallerySpecialMenusTest, TheSliderBlendsTheSampleWhileItIsDraggedAndFarBelowPutsItBack) {
  Start();
  const auto at = [this](int h, int v) { return At(InScene(h, v)); };
  desktop_.Do("mousemove " + at(kSliderStart, kSliderMiddle) + " mousedown 1 sleep 0.2");
  desktop_.Do("mousemove " + at((kSliderStart + kSliderEnd) / 2, kSliderMiddle));
  uint32_t halfway = kStartColour;
  EXPECT_TRUE(desktop_.WaitUntil([&] { return (halfway = SampleColour()) != kStartColour; }))
      << "the sample follows the drag";
  desktop_.Do("mousemove " + at(kSliderEnd, kSliderMiddle));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return SampleColour() == 0xF2C879U; }))
      << "the sample is not the end's colour";
  EXPECT_NE(halfway, 0xF2C879U);
  desktop_.Do("mousemove " + at(kSliderEnd, kSliderMiddle + 120));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return SampleColour() == kStartColour; }))
      << "far below, the sample is not put back";
  desktop_.Do("mouseup 1");
}

TEST_F(GallerySpecialMenusTest, TheColourMenuShowsAndPaintsItsSwatchesAndAltRResetsTheColour) {
  Start();
  ASSERT_TRUE(desktop_.WaitUntil([&] { return SampleColour() == kStartColour; }));
  // Each step waits for what it needs to see, as a loaded machine may be slow to show it.
  desktop_.Do("mousemove " + At(kColourTitle) + " click 1");
  // Row 2 starts with FF33FF and ends with FF0000.
  const platform::Point red = Swatch(11, 2);
  EXPECT_TRUE(desktop_.WaitUntil([&] { return desktop_.GetPixel(red) == 0xFF0000U; }))
      << "the menu shows its swatches";
  EXPECT_EQ(desktop_.GetPixel(Swatch(0, 2)), 0xFF33FFU);
  desktop_.Do("mousemove " + At(Swatch(0, 2)));
  // The label line under the 18 rows names the colour under the mouse.
  const int label_top = kGridTop + 18 * kSwatchStep;
  const platform::Rect label = {static_cast<int16_t>(label_top), kGridLeft,
                                static_cast<int16_t>(label_top + 16), kGridLeft + 178};
  int named = 0;
  EXPECT_TRUE(desktop_.WaitUntil([&] { return (named = CountDarkGlobal(label)) > 0; }));

  // Shift and Command scroll the verse there instead.
  desktop_.Do("keydown shift keydown ctrl");
  int verse = named;
  EXPECT_TRUE(desktop_.WaitUntil([&] { return (verse = CountDarkGlobal(label)) != named; }));
  EXPECT_TRUE(desktop_.WaitUntil([&] { return CountDarkGlobal(label) != verse; }))
      << "the verse moves";
  desktop_.Do("keyup ctrl keyup shift");

  desktop_.Do("mousemove " + At(red) + " sleep 0.3 click 1");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return SampleColour() == 0xFF0000U; }));

  // The text has the focus, so Alt+R first resets the text, which is as it was; in the scene list
  // it means the colour. That the colour stays shows only as time passes.
  desktop_.Do("key alt+r sleep 0.3");
  EXPECT_EQ(SampleColour(), 0xFF0000U);
  ClickSceneList();
  desktop_.Do("key alt+r");
  EXPECT_TRUE(desktop_.WaitUntil([&] { return SampleColour() == kStartColour; }));
}

}  // namespace
