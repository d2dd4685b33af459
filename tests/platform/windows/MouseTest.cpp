/*
 * Checks what follows from the position of the mouse: tracking loops inside a press, the wheel,
 * tracking regions and help tags. The press tests run their loop inside a mouse-down handler, so
 * the loop itself takes the rest of the script's input while the press is still being handled.
 * Positions are given inside a window whose corner is at (100, 100), and the screen values
 * expected are larger by that amount.
 */
#include "platform/windows/HelpTags.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/WindowsFixture.h"

namespace platform {
namespace {

class MouseTest : public WindowsFixture {
 protected:
  void OnPress(std::function<void()> action) {
    // The action is copied into the handler because it runs long after this call has returned.
    // With kNoErr the press counts as handled and does not show up among the leftover events.
    On(
        GetWindowEventTarget(window), {kEventClassMouse, kEventMouseDown},
        [action](EventRef) { action(); }, kNoErr);
  }

  const WindowRef window = Open();
};

TEST_F(MouseTest, TrackingFollowsThePressAndLeavesKeysInTheQueue) {
  std::vector<MouseTrackingResult> results;
  MouseTrackingStep step;
  OnPress([&] {
    // The local point in each step is measured in the current port, so the window's port has to be
    // set first.
    const PortScope port(GetWindowPort(window));
    while (step.result != kMouseTrackingMouseUp) {
      results.push_back((step = TrackMouseLocation(1)).result);
    }
    // Asking again after the release gives the same answer at once instead of waiting for another
    // one.
    EXPECT_EQ(TrackMouseLocation().result, kMouseTrackingMouseUp);
  });
  // The wait of 1.5 seconds is longer than the limit of 1 second, so it gives exactly one timeout.
  user.PressesButton(In(window, 5, 5)).MovesTo(In(window, 500, 9)).Types(u"k").Waits(1.5);
  user.Holds(kOptionKey).Presses(Key::kEscape).ReleasesButton().Acts();

  EXPECT_THAT(results, ElementsAre(kMouseTrackingMouseDragged, kMouseTrackingTimedOut,
                                   kMouseTrackingKeyModifiersChanged, kMouseTrackingUserCancelled,
                                   kMouseTrackingMouseUp));
  EXPECT_EQ(step.local, MakePoint(500, 9));
  EXPECT_EQ(step.global, MakePoint(600, 109));
  // Escape was used up as the cancel result, while the ordinary key stays in the queue for later.
  EXPECT_THAT(Unhandled(kKeyDown), ElementsAre(testing::Property(&EventRecord::CharCode, 'k')));
}

TEST_F(MouseTest, ADragStartsOnlyBeyondTheThreshold) {
  std::vector<bool> moved;
  OnPress([&] { moved.push_back(WaitMouseMoved(GetGlobalMouse())); });
  // Three pixels in both directions do not count as a drag, but four in one direction do. When no
  // drag starts, the release is left in the queue for the caller.
  user.Drags(In(window, 5, 5), In(window, 8, 8)).Acts();
  EXPECT_EQ(Unhandled(kMouseUp).size(), 1u);
  user.Drags(In(window, 5, 5), In(window, 5, 9)).Acts();
  EXPECT_THAT(moved, ElementsAre(false, true));
}

TEST_F(MouseTest, LoopsThatOnlyPollStillEnd) {
  Point last;
  OnPress([&] {
    while (WaitMouseUp()) last = GetGlobalMouse();
  });
  user.Drags(In(window, 0, 0), In(window, 40, 0)).Acts();
  // The last position seen is the one of the release: 40 inside the window is 140 on the screen.
  EXPECT_EQ(last, MakePoint(140, 100));
  // Unlike WaitMouseMoved, this loop takes the release out of the queue.
  EXPECT_THAT(Unhandled(kMouseUp), IsEmpty());

  const uint32_t end = TickCount() + 8;
  // The empty body is the point of this loop: reading the tick count must be enough to make time
  // go on.
  while (TickCount() < end) {
  }
}

TEST_F(MouseTest, TheWheelGoesToTheWindowUnderTheMouse) {
  Open(kDocumentWindowClass, kSecondBounds);
  int total = 0;
  On(GetWindowEventTarget(window), {kEventClassMouse, kEventMouseWheelMoved}, [&](EventRef event) {
    total += *GetEventParameter<int32_t>(event, kEventParamMouseWheelDelta, kParamTypeSInt32);
    EXPECT_EQ(GetEventParameter<EventMouseWheelAxis>(event, kEventParamMouseWheelAxis,
                                                     kParamTypeMouseWheelAxis),
              kEventMouseWheelAxisY);
  });
  // The second spot belongs to the other window, so the total stays at -3 and does not become -2.
  user.Scrolls(In(window, 5, 5), -3).Scrolls(In(window, 190, 90), 1).Acts();
  EXPECT_EQ(total, -3);
}

TEST_F(MouseTest, RegionsReportCrossings) {
  // The regions keep pointers to these strings, so the array has to outlive both of them.
  std::string names[] = {"left", "right"};
  const MouseTrackingRef left =
      CreateMouseTrackingRegion(window, ScopedRgn(MakeRect(0, 0, 50, 50)), {}, &names[0]);
  const MouseTrackingRef right =
      CreateMouseTrackingRegion(window, ScopedRgn(MakeRect(50, 0, 99, 50)), {}, &names[1]);
  for (const auto& [kind, verb] : {std::pair{kEventMouseEntered, "+"}, {kEventMouseExited, "-"}}) {
    // The sign is copied into the handler, which is called after the loop has ended.
    On(GetWindowEventTarget(window), {kEventClassMouse, kind}, [this, sign = verb](EventRef event) {
      const auto region = GetEventParameter<MouseTrackingRef>(event, kEventParamMouseTrackingRef,
                                                              kParamTypeMouseTrackingRef);
      log.push_back(sign + *static_cast<std::string*>(GetMouseTrackingRegionRefCon(*region)));
    });
  }
  // The regions meet at 50, which belongs to the right one: moving from 5 to 49 logs nothing, and
  // the step to 50 leaves one and enters the other.
  user.MovesTo(In(window, 5, 5)).MovesTo(In(window, 49, 5)).MovesTo(In(window, 50, 5));
  user.Does([&] { user.display().Inject(display::PointerLeft{MakePoint(150, 105)}); });
  // The left region is switched off before the mouse returns to it, so there is no second "+left".
  user.Does([&] { SetMouseTrackingRegionEnabled(left, false); }).MovesTo(In(window, 5, 5)).Acts();
  EXPECT_THAT(log, ElementsAre("+left", "-left", "+right", "-right"));
  ReleaseMouseTrackingRegion(left);
  ReleaseMouseTrackingRegion(right);
}

TEST_F(MouseTest, AHelpTagAppearsAfterARestAndGoesWithTheMouseOrTheWindow) {
  HMInstallWindowContentCallback(
      window,
      {[](WindowRef, Point) {
         return HMHelpContent{MakeRect(100, 100, 150, 120), kHMDefaultSide, u"Up", u"Go up"};
       },
       [this](const HMHelpContent&) { log.push_back("disposed"); }});
  const auto shows = [](std::u16string text) {
    return [text] { EXPECT_EQ(HMGetDisplayedText(), text); };
  };
  // Half a second of rest is not enough for the tag, but a whole second is.
  user.MovesTo(In(window, 5, 5)).Waits(0.5).Does(shows(u"")).Waits(0.5).Does(shows(u"Up"));
  // The mouse stays within the tag's rectangle, so the tag remains, and holding Command switches
  // to the longer text.
  user.MovesTo(In(window, 9, 9)).Holds(kCmdKey).Does(shows(u"Go up")).Holds(0).Acts();
  const Rect tag = GetWindowBounds(GetVisibleWindows().front());
  // The rectangle ends at 120 and the tag starts 4 pixels below it. The search in the next check
  // looks through the tag to the window behind it.
  EXPECT_EQ(tag.top, 124);
  EXPECT_EQ(FindWindow(tag.Center()).window, window);

  // Leaving the rectangle hides the tag and gives its content back once. The tag then returns
  // after a new rest, so that closing the window has one to take along.
  user.MovesTo(In(window, 90, 9)).Does(shows(u"")).MovesTo(In(window, 5, 5)).Waits(1).Acts();
  EXPECT_THAT(log, ElementsAre("disposed"));
  EXPECT_EQ(HMGetDisplayedText(), u"Up");
  DisposeWindow(window);
  EXPECT_THAT(user.display().GetWindows(), IsEmpty());
}

TEST_F(MouseTest, ATagAtTheEdgeOfTheScreenChangesSides) {
  HMDisplayTag({MakeRect(1270, 790, 1280, 800), kHMOutsideBottomLeftAligned, u"In the corner"});
  const Rect tag = GetWindowBounds(GetVisibleWindows().front());
  // There is no room below a rectangle that ends at 800, so the tag sits 4 pixels above its top at
  // 790 and is pushed left to end at 1280.
  EXPECT_EQ(tag.bottom, 786);
  EXPECT_EQ(tag.right, 1280);
  HMSetHelpTagsDisplayed(false);
  EXPECT_EQ(HMGetDisplayedText(), u"");
  // The setting is not tied to one tag, so it is switched on again for whatever runs next.
  HMSetHelpTagsDisplayed(true);
}

}  // namespace
}  // namespace platform
