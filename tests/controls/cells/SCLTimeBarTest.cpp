/*
 * Checks when a time bar needs a redraw and what it shows, by counting accent-coloured pixels or
 * comparing whole pictures. Values reach the bar directly or through control messages from a
 * source control, and animation moves when the cell is stepped by hand.
 */
#include <algorithm>

#include "controls/cells/SCLTimeBar.h"
#include "controls/cells/SCLTimeBarCell.h"
#include "platform/draw/ThemeStyle.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

using SCLTimeBarTest = ControlsTest;

TEST(SCLTimeBarValueTest, NeedsARedrawOnlyForAnotherPixelOrDegree) {
  const auto bar = SCLNewView<SCLTimeBar>({0, 0, 102, 10});
  bar->SetFloatValue(0.25f);
  // On about a hundred pixels 0.004 moves the fill by less than half a pixel, 0.01 by a whole one.
  EXPECT_FALSE(bar->NeedsRedrawForValue(0.254f));
  EXPECT_TRUE(bar->NeedsRedrawForValue(0.26f));
  // An empty range leaves nothing to fill, so even a far value changes no pixel.
  bar->SetRange(3, 3);
  EXPECT_FALSE(bar->NeedsRedrawForValue(100));

  const auto spinner = SCLNewView<SCLTimeBar>({0, 0, 20, 20});
  // A square frame makes a spinner, measured in degrees: 0.002 of 360 is 0.72, 0.003 is 1.08.
  EXPECT_FALSE(spinner->NeedsRedrawForValue(0.002f));
  EXPECT_TRUE(spinner->NeedsRedrawForValue(0.003f));
}

TEST_F(SCLTimeBarTest, FillsInProportionToAValueThatItTakes) {
  SCLTimeBar* bar = Add(SCLNewView<SCLTimeBar>({20, 20, 200, 16}));
  const auto filled = [this] {
    // One row through the bar, so the count is the filled width.
    const auto row = Picture({20, 27, 200, 1});
    return std::count_if(row.begin(), row.end(), [](uint32_t pixel) {
      return platform::MakeColor(pixel) == platform::internal::style::kAccent;
    });
  };
  const auto source = SCLNewView<SCLControl>({});
  source->SetFloatValue(0.3f);
  EXPECT_TRUE(SendControlMessage(source.get(), bar, kCommandTakeFloatValue));
  EXPECT_EQ(filled(), 0);
  SendControlMessageNoFlag(source.get(), bar, kCommandTakeFloatValue);
  EXPECT_NEAR(filled(), 60, 2);
  EXPECT_EQ(target.commands.size(), 1u);

  bar->SetRange(0, 0);
  SendControlMessageNoFlag(source.get(), bar, kCommandTakeLongValue);
  EXPECT_EQ(bar->GetFloatValue(), 1);
  // The value is 1, yet the empty range draws no fill.
  EXPECT_EQ(filled(), 0);

  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, bar, kCommandIndeterminate));
  user.Waits(0.5).Acts();
  bar->GetCell()->StepAnimation();
  EXPECT_GT(filled(), 0);
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, bar, kCommandDeterminate));
  EXPECT_EQ(filled(), 0);
}

TEST_F(SCLTimeBarTest, ASpinnerTurnsOnlyWhenItIsStepped) {
  const SCLRect frame = {20, 20, 30, 30};
  SCLTimeBar* spinner = Add(SCLNewView<SCLTimeBar>(frame));
  const auto first = Picture(frame);
  spinner->SetFloatValue(0.5f);
  EXPECT_EQ(Picture(frame), first);
  spinner->GetCell()->StepAnimation();
  EXPECT_NE(Picture(frame), first);
}

}  // namespace
}  // namespace test
