#include <cmath>
#include <set>

#include "controls/cells/SCLCell.h"
#include "controls/cells/SCLColorSlider.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

// 115 wide, so the band is 101 columns long, its colours fill the 103 around it, and its thumb
// travels 100 pixels. The top row of the colours lies above the thumb, and the track's corners
// hide its ends.
constexpr SCLRect kFrame = {20, 20, 115, 20};
constexpr int kBandRow = 21;
constexpr int kThumbRow = 30;

uint8_t Red(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }

class SCLColorSliderTest : public ControlsTest {
 protected:
  SCLColorSliderTest() {
    slider->SetRange(0, 100);
    slider->SetFloatValue(80);
  }

  // Where the middle of the thumb stands, in the slider's own coordinates: the middle of what is
  // blue in a row across it.
  float ThumbMiddle() {
    const std::vector<uint32_t> row = Picture({kFrame.x, kThumbRow, kFrame.width, 1});
    int first = -1;
    int last = -1;
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      const uint32_t pixel = row[x];
      const bool blue = static_cast<int>(pixel & 0xFF) > Red(pixel) + 0x40;
      if (!blue) continue;
      if (first < 0) first = x;
      last = x;
    }
    return first < 0 ? -1 : static_cast<float>(first + last + 1) / 2;
  }

  // From the second column of colours to the last but one.
  std::vector<uint32_t> Band() { return Picture({kFrame.x + 7, kBandRow, 101, 1}); }

  SCLColorSlider* slider = Add(SCLNewView<SCLColorSlider>(kFrame));
};

TEST_F(SCLColorSliderTest, TheThumbStandsAtItsValueAndAtTheLeftForAnEmptyRange) {
  // A thumb is 11 wide, and its left edge travels from 2 to w - 13.
  for (const auto& [value, middle] : {std::pair{0.0f, 7.5f}, {100.0f, 107.5f}, {50.0f, 57.5f}}) {
    slider->SetFloatValue(value);
    EXPECT_EQ(ThumbMiddle(), middle) << value;
  }
  slider->SetRange(40, 40);
  slider->InvalidateAll();
  EXPECT_EQ(ThumbMiddle(), 7.5f);
}

TEST_F(SCLColorSliderTest, TheBandRunsFromTheStartColourToTheEnd) {
  slider->SetColors(platform::MakeColor(0xFF0000), platform::MakeColor(0x0000FF));
  const std::vector<uint32_t> band = Band();
  // Column i of 103 has gone i / 102 of the way, truncated.
  EXPECT_EQ(band.front(), 0xFD0002u);
  EXPECT_EQ(band[50], 0x7F007Fu);
  EXPECT_EQ(band.back(), 0x0200FDu);
}

TEST_F(SCLColorSliderTest, AWebSafeBandShowsSixLevels) {
  std::set<uint32_t> levels;
  for (const uint32_t pixel : Band()) levels.insert(pixel);
  EXPECT_GT(levels.size(), 6u);

  slider->SetWebSafe(true, /*redraw=*/true);
  levels.clear();
  for (const uint32_t pixel : Band()) levels.insert(pixel);
  EXPECT_EQ(levels, (std::set<uint32_t>{0xFFFFFF, 0xCCCCCC, 0x999999, 0x666666, 0x333333, 0}));
  EXPECT_EQ(slider->ColorAt(0.5f), platform::MakeColor(0x666666));
}

TEST_F(SCLColorSliderTest, ADragFollowsTheMouseAndFarAwayPutsTheStartBack) {
  std::vector<float> reported;
  std::vector<bool> tracking;
  target.on_command = [&] {
    reported.push_back(std::round(slider->GetFloatValue()));
    tracking.push_back(slider->IsTracking());
  };
  // Local x 37 is 30 along the band; far below the band the value goes back to 80, once.
  user.PressesButton(At(57, 22))
      .MovesTo(At(77, 24))
      .MovesTo(At(77, 90))
      .MovesTo(At(60, 95))
      .MovesTo(At(170, 22))
      .MovesTo(At(47, 22))
      .ReleasesButton()
      .Acts();
  EXPECT_EQ(reported, (std::vector<float>{30, 50, 80, 100, 20, 20}));
  EXPECT_EQ(tracking, (std::vector<bool>{true, true, true, true, true, false}));
}

TEST_F(SCLColorSliderTest, WhileDraggingTheStartStaysAsADimmedThumb) {
  const std::vector<uint32_t> before = Picture(kFrame);
  std::vector<uint32_t> held;
  user.PressesButton(At(37, 22)).Does([&] { held = PictureNow(kFrame); }).ReleasesButton().Acts();
  EXPECT_EQ(slider->GetFloatValue(), 10);
  // At 80 the thumb is no longer blue but still there.
  const auto pixel = [&](const std::vector<uint32_t>& picture, int x) {
    return picture[static_cast<size_t>((kThumbRow - kFrame.y) * kFrame.width) + x];
  };
  EXPECT_NE(pixel(held, 87), pixel(before, 87));
  EXPECT_NE(pixel(held, 87), pixel(Picture(kFrame), 87));
}

TEST_F(SCLColorSliderTest, DisabledOrInAnInactiveWindowItShowsNoBandAndIgnoresClicks) {
  const std::vector<uint32_t> active = Picture(kFrame);
  for (const bool disable : {true, false}) {
    SCOPED_TRACE(disable);
    if (disable) {
      slider->SetEnabled(false);
    } else {
      slider->SetEnabled(true);
      window->Activate(false);
    }
    const std::vector<uint32_t> band = Band();
    EXPECT_EQ(std::set<uint32_t>(band.begin(), band.end()).size(), 1u);
    EXPECT_EQ(ThumbMiddle(), -1);  // dimmed
    EXPECT_NE(Picture(kFrame), active);
  }
  slider->SetEnabled(false);
  user.Clicks(At(57, 22)).Acts();
  EXPECT_EQ(slider->GetFloatValue(), 80);
  EXPECT_TRUE(target.commands.empty());
}

TEST_F(SCLColorSliderTest, ANarrowSliderDragsToItsMinimum) {
  for (const float width : {15.0f, 10.0f}) {
    slider->SetFrame({20, 20, width, 20});
    slider->SetRange(5, 9);
    user.Drags(At(22, 22), At(60, 22)).Acts();
    EXPECT_EQ(slider->GetFloatValue(), 5) << width;
  }
}

TEST_F(SCLColorSliderTest, ItStoresItsColoursButNotTheWebSafeFlag) {
  slider->SetColorBytes({0x12, 0x34, 0x56}, {0xAB, 0xCD, 0xEF});
  slider->SetWebSafe(true, /*redraw=*/false);
  slider->SetTarget(nullptr);
  const auto copy = Restored<SCLColorSlider>(Stored(slider->RemoveFromParent().get(), 26));
  SCLColorBytes start;
  SCLColorBytes end;
  copy->GetColorBytes(start, end);
  EXPECT_EQ(start, (SCLColorBytes{0x12, 0x34, 0x56}));
  EXPECT_EQ(end, (SCLColorBytes{0xAB, 0xCD, 0xEF}));
  platform::RGBColor start_color;
  platform::RGBColor end_color;
  copy->GetColors(start_color, end_color);
  EXPECT_EQ(start_color, platform::MakeColor(0x123456));
  EXPECT_FALSE(copy->IsWebSafe());
  EXPECT_EQ(copy->GetFloatValue(), 80);
}

TEST_F(SCLColorSliderTest, TheIgnoredCommandIsSwallowed) {
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, slider, FourCC("AAAA")));
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, slider, FourCC("ZZZZ")));
}

}  // namespace
}  // namespace test
