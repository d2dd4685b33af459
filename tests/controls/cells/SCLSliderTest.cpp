/*
 * Works a slider by mouse and through its settings, and checks the values its target sees, the
 * pixels and the numbers held by the toolbox control underneath. The fixture's bar starts at 50 in
 * a range of 0 to 100 with steps of 1 and 30, and the expected values count from there. A second
 * kind of slider is linked to a view that records the scrolling asked of it during a drag.
 */
#include "controls/cells/SCLAutoScrollSlider.h"
#include "controls/cells/SCLSliderCell.h"
#include "foundation/system/SCLDragMessage.h"
#include "graphics/views/SCLAutoScrollTarget.h"
#include "platform/widgets/ControlKinds.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

constexpr SCLRect kFrame = {20, 20, 200, 16};

// The toolbox control's maximum, view size and value.
std::vector<int32_t> Thumb(SCLCell& cell) {
  const platform::ControlRef control = cell.GetControlRef();
  return {platform::GetControlMaximum(control), platform::GetControlViewSize(control),
          platform::GetControlValue(control)};
}

class SCLSliderTest : public ControlsTest {
 protected:
  SCLSliderTest() {
    bar->SetRange(0, 100);
    bar->SetLineStep(1);
    bar->SetPageStep(30);
    bar->SetFloatValue(50);
  }

  SCLSlider* bar = Add(SCLNewView<SCLSlider>(kFrame));
  // The bar runs from x 20 to 220. So 25 is on the left arrow, 120 on the thumb, which stands in
  // the middle at value 50, and 195 on the track to the right of it. The right arrow is hit at
  // 214.
  const Place left_arrow = At(25, 28);
  const Place thumb = At(120, 28);
  const Place right_page = At(195, 28);
};

TEST_F(SCLSliderTest, ArrowsAndPagesStepWithinTheRange) {
  std::vector<float> reported;
  target.on_command = [&] { reported.push_back(bar->GetFloatValue()); };
  user.Clicks(left_arrow).Clicks(right_page).Clicks(At(214, 28)).Acts();
  bar->SetLineStep(50);
  user.Clicks(At(214, 28)).Acts();
  bar->SetEnabled(false);
  user.Clicks(left_arrow).Acts();
  // 50 - 1 = 49, then a page to 79 and a line to 80. With a line step of 50 the next click would
  // reach 130 and is held at 100. The click on the disabled bar reports nothing.
  EXPECT_EQ(reported, (std::vector<float>{49, 79, 80, 100}));
}

TEST_F(SCLSliderTest, AStepCommandComesBeforeTheChangeAndInPlaceOfTheOwnOne) {
  constexpr OSType kStep = FourCC("STEP");
  bar->GetCell()->SetStepCommand(kStep);
  // The handler still sees 50, as the step is taken after it returns: 50 + 30 = 80. The bar's own
  // command is not sent for this click, but stays set.
  target.on_command = [&] { EXPECT_EQ(bar->GetFloatValue(), 50); };
  user.Clicks(right_page).Acts();
  EXPECT_EQ(target.commands, std::vector{kStep});
  EXPECT_EQ(bar->GetCell()->GetStepPart(), SCLStepPart::kPageIncrease);
  EXPECT_EQ(bar->GetFloatValue(), 80);
  EXPECT_EQ(bar->GetCommand(), kTestCommand);
}

TEST_F(SCLSliderTest, TheThumbReportsAtOnceOnlyWhenItIsLive) {
  // Of the options 0 to 3, those with the live bit move the value to 100 while the button is down;
  // the others wait for the release. Both ways send one command. The pointer goes to x 290, well
  // past the bar's end, so the value stops at the maximum.
  for (const int16_t options : {0, 1, 2, 3}) {
    SCOPED_TRACE(options);
    bar->SetLiveTracking(options);
    bar->SetFloatValue(50);
    float while_held = -1;
    target.commands.clear();
    user.PressesButton(thumb).MovesTo(At(290, 28)).Waits(0.1);
    user.Does([&] { while_held = bar->GetFloatValue(); }).ReleasesButton().Acts();
    EXPECT_EQ(while_held, options & SCLSlider::kLiveTracking ? 100 : 50);
    EXPECT_EQ(bar->GetFloatValue(), 100);
    EXPECT_EQ(target.commands.size(), 1u);
  }
}

TEST_F(SCLSliderTest, AHandlerMayRedrawOrDeleteTheBarWhileItIsHeld) {
  target.on_command = [&] {
    bar->Redraw();
    // A held arrow repeats its command. The third one deletes the bar while its mouse tracking is
    // still running, and no command may follow; the fixture's pointer must not be used after this.
    if (target.commands.size() == 3) bar->RemoveFromParent().reset();
  };
  user.PressesButton(left_arrow).Waits(1).ReleasesButton().Acts();
  EXPECT_EQ(target.commands.size(), 3u);
}

TEST_F(SCLSliderTest, TheVisibleSizeSurvivesEachNewToolboxControl) {
  // The toolbox control counts in 10000 parts. A visible size of 25 in a range of 100 takes 2500
  // of them, kept as 2499, which leaves a maximum of 7500; the value 50 is half of that, 3750.
  const std::vector<int32_t> quarter = {7500, 2499, 3750};
  bar->SetVisibleSize(25);
  EXPECT_EQ(Thumb(*bar->GetCell()), quarter);
  bar->SetLiveTracking(0);
  EXPECT_EQ(Thumb(*bar->GetCell()), quarter);
  bar->GetCell()->RecreateControlInWindow(window->GetWindowRef());
  EXPECT_EQ(Thumb(*bar->GetCell()), quarter);
  EXPECT_EQ(Thumb(*SCLCast<SCLCell>(bar->GetCell()->Clone())), quarter);

  bar->SetTarget(nullptr);
  const auto copy = Restored<SCLSlider>(Stored(bar->RemoveFromParent().get(), 26));
  EXPECT_EQ(Thumb(*copy->GetCell()), quarter);
  EXPECT_EQ(copy->GetLiveTracking(), 0);
  EXPECT_EQ(copy->GetPageStep(), 30);
}

TEST_F(SCLSliderTest, AnEmptyRangeOrAFullThumbHasNoTravel) {
  bar->SetVisibleSize(100);
  // A thumb as large as the range leaves no travel, so both maximum and value are 0. In the range
  // from 7 to 7 there is nothing to divide by, and the value has to stay 7 even when the thumb is
  // dragged.
  EXPECT_EQ(Thumb(*bar->GetCell()), (std::vector{0, 9999, 0}));
  bar->SetRange(7, 7);
  bar->SetVisibleSize(1);
  EXPECT_EQ(Thumb(*bar->GetCell()), (std::vector{10000, 0, 0}));
  user.Drags(At(45, 28), right_page).Acts();
  EXPECT_EQ(bar->GetFloatValue(), 7);
}

TEST_F(SCLSliderTest, ADisabledBarHidesItsThumbAndKeepsItsValue) {
  const auto enabled = Picture(kFrame);
  bar->SetEnabled(false);
  const auto disabled = Picture(kFrame);
  // A new value must not bring the thumb back while the bar is disabled. It is set to 50 again
  // before enabling, so that the picture can be compared with the first one.
  bar->SetFloatValue(10);
  EXPECT_EQ(Picture(kFrame), disabled);
  bar->SetFloatValue(50);
  bar->SetEnabled(true);
  EXPECT_EQ(Picture(kFrame), enabled);
  EXPECT_NE(enabled, disabled);
}

TEST_F(SCLSliderTest, OldStreamsKeepTheOptionsInTheViewFlags) {
  const auto old = SCLNewView<SCLSlider>(kFrame);
  // Reading version 14 takes the top bits, 0x90000000, out of the view flags and turns them into
  // options; the 8 stays a flag.
  old->SetFlags(0x90000008);
  const auto read = Restored<SCLSlider>(Stored(old.get(), 14));
  EXPECT_EQ(read->GetLiveTracking(), 1 + 2 + 16);
  EXPECT_EQ(read->GetFlags(), 8u);
}

TEST_F(SCLSliderTest, TakesTheValueOfAnotherControl) {
  const auto other = SCLNewView<SCLSlider>(kFrame);
  other->SetFloatValue(12.5f);
  EXPECT_FALSE(SendControlMessage(other.get(), bar, kCommandTakeFloatValue));
  // The long value drops the fraction, so 12.5 arrives as 12.
  EXPECT_TRUE(SendControlMessageNoFlag(other.get(), bar, kCommandTakeLongValue));
  EXPECT_EQ(bar->GetFloatValue(), 12);
}

struct ScrollingView : SCLView, SCLAutoScrollTarget {
  // Answers false the first time and true from then on, as if the delay ran out between two calls.
  bool AutoScrollDelayElapsed() override { return std::exchange(due, true); }
  bool ScrollForDragIfNeeded(SCLPoint, bool horizontal, bool vertical) override {
    scrolls += horizontal ? "h" : vertical ? "v" : "-";
    return true;
  }
  void AutoScrollDuringDrag(SCLDragMessage&, bool horizontal, bool vertical, bool) override {
    ScrollForDragIfNeeded({}, horizontal, vertical);
  }
  std::optional<SCLPoint> GetLineDragPoint() override { return SCLPoint{}; }
  bool CanAcceptDrag(SCLDragMessage&, OSType) override { return true; }
  bool HandleCommand(SCLControlMsg&) override { return true; }

  bool due = false;
  std::string scrolls;
};

TEST_F(SCLSliderTest, AnAutoScrollSliderPassesDragsToItsView) {
  const auto tall = Restored<SCLAutoScrollSlider>(
      Stored(SCLNewView<SCLAutoScrollSlider>({0, 0, 16, 100}).get(), 26));
  SCLDragMessage drag;
  // With no linked view the drag is refused and the refusal remembered, yet DragWithin and the
  // continue command still report success.
  EXPECT_FALSE(tall->CanAcceptDrag(drag, 0));
  EXPECT_TRUE(tall->WasDragRefused());
  EXPECT_TRUE(tall->DragWithin(drag));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, tall.get(), kCommandLineContinue));
  EXPECT_FALSE(SendControlMessageNoFlag(nullptr, tall.get(), kCommandLineEnter));

  const auto view = SCLNewView<ScrollingView>(kFrame);
  tall->SetLinkedView(view.get());
  EXPECT_TRUE(tall->CanAcceptDrag(drag, 0));
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, tall.get(), kCommandLineEnter));
  tall->DragWithin(drag);
  tall->DragWithin(drag);
  // Two drags and one command leave two letters, as the first question about the delay is answered
  // with false.
  SendControlMessageNoFlag(nullptr, tall.get(), kCommandLineContinue);
  EXPECT_EQ(view->scrolls, "hv");
}

}  // namespace
}  // namespace test
