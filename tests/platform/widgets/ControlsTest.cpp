/*
 * Puts controls in a real window, lets a scripted user work them with mouse and keys, and checks
 * the hits, values and pixels that result. The fixture owns the window and a handler on it that
 * collects hit controls in `hits`. Calls on `user` queue steps, and Acts() plays them, so an
 * expectation about their effect belongs after Acts() or inside a Does() step. Drawing is compared
 * by fingerprint: a test takes one of a known state and later asks whether the pixels are the same
 * or differ.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/Shapes.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/EditTextControl.h"
#include "support/Canvas.h"
#include "support/ScriptedUser.h"

namespace platform {
namespace {

using test::Key;

constexpr Rect kContent = MakeRect(0, 0, 300, 260);
constexpr Rect kButton = MakeRect(20, 20, 120, 44);
constexpr Rect kSecondButton = MakeRect(20, 60, 120, 84);
// The thumb travels from 15 to 215 and is 50 long, so that one pixel stands for two values.
constexpr Rect kScrollBar = MakeRect(200, 0, 216, 230);

class ControlsTest : public testing::Test {
 protected:
  // The hit handler sits on the window's target, so one handler serves the controls a test adds
  // later. It sees a hit only if no handler on the control itself has answered the event with
  // kNoErr.
  ControlsTest() {
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive);
    ShowWindow(window);
    On(GetWindowEventTarget(window), kEventControlHit, [this](EventRef event) {
      hits.push_back(
          *GetEventParameter<ControlRef>(event, kEventParamDirectObject, kParamTypeControlRef));
    });
    user.Acts();
  }

  // The window comes back hidden, and the constructor shows only the fixture's own. All windows
  // made here share one place on the screen, so a second one that is shown covers the first
  // exactly.
  static OwnedWindow NewWindow() {
    return OwnedWindow(CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                       OffsetRect(kContent, 100, 100)));
  }

  // Returning kNoErr marks the event as handled and ends its way up from control to window. A
  // handler installed here on a control therefore keeps the hit out of `hits`.
  static void On(EventTargetRef target, EventKind kind, std::function<void(EventRef)> handler) {
    InstallEventHandler(target, {{kEventClassControl, kind}},
                        [handler](EventHandlerCallRef, EventRef event) {
                          handler(event);
                          return kNoErr;
                        });
  }

  // The initial value is 0 whatever the range, so a minimum above 0 also tests that the value is
  // pulled into it. For bevel buttons the minimum carries behavior flags and is no lower bound.
  ControlRef Add(int16_t proc_id, const Rect& bounds = kButton, int32_t minimum = 0,
                 int32_t maximum = 1) {
    return NewControl(window, bounds, u"Title", true, 0, minimum, maximum, proc_id);
  }

  // The track is 200 pixels for 300 values plus a view of 100, which makes the thumb 200 * 100 /
  // 400 = 50 long. The remaining 150 pixels of travel cover 300 values, and value v puts the top
  // of the thumb at 15 + v / 2.
  ControlRef AddScrollBar(int16_t proc_id) {
    const ControlRef bar = Add(proc_id, kScrollBar, 0, 300);
    SetControlViewSize(bar, 100);
    return bar;
  }

  test::Place At(int h, int v) const { return test::In(window, h, v); }
  // This overload gives a place for the mouse and has nothing to do with the static On above,
  // which installs a handler.
  test::Place On(const Rect& bounds) const { return At(bounds.Center().h, bounds.Center().v); }

  // PortScope limits the change of port to this call, so a test may take a fingerprint while it
  // has another port or its own colors set.
  uint64_t Pixels() const {
    const PortScope port(GetWindowPort(window));
    return test::Fingerprint(kContent);
  }

  // Members are built in this order, and `window` is read from `owned_window`, so it must stay
  // below it. `window` is a bare reference: once a test resets `owned_window` it refers to a
  // window that is gone.
  test::ScriptedUser user;
  OwnedWindow owned_window = NewWindow();
  WindowRef window = owned_window.get();
  std::vector<ControlRef> hits;
};

TEST_F(ControlsTest, OnlyAReleaseInsideAnActiveButtonIsAHit) {
  const ControlRef button = Add(kControlPushButtonProc);
  const uint64_t released = Pixels();
  user.PressesButton(On(kButton))
      .Does([&] { EXPECT_NE(Pixels(), released); })
      .MovesTo(At(200, 200))
      .Does([&] { EXPECT_EQ(Pixels(), released); })
      .ReleasesButton()
      .Acts();
  // Escape ends the tracking while the mouse is still down, so the release that follows counts for
  // nothing although it lies inside the button.
  user.PressesButton(On(kButton)).Presses(Key::kEscape).ReleasesButton().Acts();
  DeactivateControl(button);
  user.Clicks(On(kButton)).Acts();
  EXPECT_TRUE(hits.empty());

  ActivateControl(button);
  user.Clicks(On(kButton)).Acts();
  // Comparing the whole list proves both that this click counted once and that none of the earlier
  // attempts arrived late.
  EXPECT_EQ(hits, std::vector{button});
  EXPECT_EQ(Pixels(), released);
}

TEST_F(ControlsTest, EachKindHasItsPartAndItsValueAfterClicks) {
  // A plain check box or radio button changes its value on a click only if it toggles
  // automatically. The bevel buttons have that switched off and follow the flags in their minimum:
  // toggling goes 0, 1, 0, while sticky goes 0, 1 and stays. A second click does not clear a radio
  // button either.
  const struct {
    int16_t proc_id;
    int32_t minimum;
    bool auto_toggles;
    // A radio button reports the part code of a check box, and static text reports no part at all.
    ControlPartCode part;
    int32_t after_one, after_two;
  } cases[] = {
      {kControlCheckBoxProc + kControlUsesWindowFont, 0, false, kControlCheckBoxPart, 0, 0},
      {kControlCheckBoxProc, 0, true, kControlCheckBoxPart, 1, 0},
      {kControlRadioButtonProc, 0, true, kControlCheckBoxPart, 1, 1},
      {kControlBevelButtonNormalBevelProc, 0, false, kControlButtonPart, 0, 0},
      {kControlBevelButtonSmallBevelProc, kControlBehaviorToggles, false, kControlButtonPart, 1, 0},
      {kControlBevelButtonSmallBevelProc, kControlBehaviorSticky, false, kControlButtonPart, 1, 1},
      {kControlStaticTextProc, 0, false, kControlNoPart, 0, 0},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    const ControlRef control = Add(each.proc_id, kButton, each.minimum);
    SetControlAutoToggles(control, each.auto_toggles);
    EXPECT_EQ(FindControlUnderMouse(window, kButton.Center()).part, each.part);
    user.Clicks(On(kButton)).Acts();
    EXPECT_EQ(GetControlValue(control), each.after_one);
    user.Clicks(On(kButton)).Acts();
    EXPECT_EQ(GetControlValue(control), each.after_two);
    // The cases share one rectangle, so a control left behind would lie under the mouse in the
    // next round.
    DisposeControl(control);
  }
  EXPECT_EQ(Add(12345), nullptr);
}

// The initial 0 is raised to 10, and 99 is cut to 20. A maximum of 5 lies below the minimum of 10,
// so it drags the minimum down with it and the value follows, leaving the range 5 to 5.
TEST_F(ControlsTest, TheValueStaysInsideTheRange) {
  const ControlRef slider = Add(kControlSliderProc, kButton, 10, 20);
  EXPECT_EQ(GetControlValue(slider), 10);
  SetControlValue(slider, 99);
  EXPECT_EQ(GetControlValue(slider), 20);
  SetControlMaximum(slider, 5);
  EXPECT_EQ(GetControlMinimum(slider), 5);
  EXPECT_EQ(GetControlValue(slider), 5);
}

TEST_F(ControlsTest, DrawingAgainChangesNoPixelAndNoPortState) {
  const ControlRef box = Add(kControlCheckBoxProc);
  Add(kControlStaticTextProc, kSecondButton);
  const uint64_t first = Pixels();
  const PortScope port(GetWindowPort(window));
  // Black differs from the dialog background. A control that erased with the port's color would
  // leave black pixels, and one that set its own color without restoring it would fail the last
  // check.
  RGBBackColor(kBlack);
  SetControlValue(box, 1);
  EXPECT_NE(Pixels(), first);
  SetControlValue(box, 0);
  DrawControls(window);
  EXPECT_EQ(Pixels(), first);
  EXPECT_EQ(GetBackColor(), kBlack);
}

// The control starts hidden in a window that is never shown, moves into the visible one to be
// drawn, and goes back. Its image has to stay behind as mere pixels that no longer react to a
// click.
TEST_F(ControlsTest, AParkedControlCanBeStampedAndLeavesItsImage) {
  const OwnedWindow host = NewWindow();
  const ControlRef stamp = CreateDisclosureTriangleControl(host.get(), kButton, 0, true);
  const uint64_t blank = Pixels();
  ASSERT_EQ(EmbedControl(stamp, CreateRootControl(window)), kNoErr);
  EXPECT_EQ(GetControlOwner(stamp), window);
  ShowControl(stamp);
  const uint64_t stamped = Pixels();
  EXPECT_NE(stamped, blank);
  {
    const test::Canvas canvas(kContent.right, kContent.bottom);
    DrawControlInCurrentPort(stamp);
    // Ink at the button's center shows that the control keeps its window coordinates when it draws
    // into another port.
    EXPECT_TRUE(canvas.Ink().Contains(kButton.Center()));
  }
  // Hiding does not erase, and neither does the move to the other root. Code that parks a control
  // relies on both.
  HideControl(stamp);
  EmbedControl(stamp, GetRootControl(host.get()));
  user.Clicks(On(kButton)).Acts();
  EXPECT_EQ(Pixels(), stamped);
  EXPECT_TRUE(hits.empty());
}

TEST_F(ControlsTest, ADrawHandlerCanAddToTheControlsOwnDrawing) {
  const ControlRef button = Add(kControlBevelButtonNormalBevelProc);
  SetControlColorProc(button, [](ControlRef) { RGBBackColor(kBlack); });
  InstallEventHandler(GetControlEventTarget(button), {{kEventClassControl, kEventControlDraw}},
                      [](EventHandlerCallRef call, EventRef event) {
                        // The control's own drawing has to come first, since its face would
                        // otherwise cover the small square painted next.
                        const OSStatus status = CallNextEventHandler(call, event);
                        PaintRect(MakeRect(30, 30, 32, 32));
                        return status;
                      });
  const test::Canvas canvas(kContent.right, kContent.bottom);
  DrawControlInCurrentPort(button);
  // The color proc's black shows at the corner of the bounds, while the face stays white at (34,
  // 30). The black at (30, 30) can therefore only come from the handler's square.
  EXPECT_EQ(GetCPixel(kButton.left, kButton.top), kBlack);
  EXPECT_EQ(GetCPixel(30, 30), kBlack);
  EXPECT_EQ(GetCPixel(34, 30), kWhite);
}

TEST_F(ControlsTest, ABevelButtonPlacesItsPicture) {
  const test::Canvas canvas(kContent.right, kContent.bottom);
  constexpr RGBColor kRed = MakeColor(0xFF0000);
  // Drawing calls between OpenPicture and ClosePicture are recorded, the color included, so the
  // picture is a red square of 10 by 10.
  OpenPicture(MakeRect(0, 0, 10, 10));
  RGBForeColor(kRed);
  PaintRect(MakeRect(0, 0, 10, 10));
  const PicHandle picture = ClosePicture();
  const ControlRef button = Add(kControlBevelButtonNormalBevelProc, MakeRect(0, 0, 100, 60));
  SetBevelButtonContentInfo(button, picture);
  SetBevelButtonGraphicAlignment(button, Justification::kFlushRight, 8);

  // The picture and the title lie 4 pixels apart in a row, and 2 in a column.
  const int shift = (TextWidth(u"Title", ThemeFont::kSystem) + 4) / 2;
  // The points are the expected centers of the picture. With normal placement, the alignment and
  // its offset of 8 apply, and the picture spans 80 to 90. Otherwise picture and title are
  // centered together: for a title 30 wide, the shift is (30 + 4) / 2 = 17 and the picture's
  // center lies at 33 or 67.
  const std::pair<BevelTextPlacement, Point> cases[] = {
      {BevelTextPlacement::kNormally, MakePoint(85, 30)},
      {BevelTextPlacement::kRightOfGraphic, MakePoint(50 - shift, 30)},
      {BevelTextPlacement::kLeftOfGraphic, MakePoint(50 + shift, 30)},
      {BevelTextPlacement::kBelowGraphic, MakePoint(50, 21)},
      {BevelTextPlacement::kAboveGraphic, MakePoint(50, 39)}};
  for (const auto& [placement, center] : cases) {
    SetBevelButtonTextPlacement(button, placement);
    DrawControlInCurrentPort(button);
    // These two points lie one pixel inside opposite corners of the square, so a picture that is
    // off by two pixels in either direction misses one of them.
    EXPECT_EQ(GetCPixel(center.h - 4, center.v - 4), kRed) << static_cast<int>(placement);
    EXPECT_EQ(GetCPixel(center.h + 3, center.v + 3), kRed) << static_cast<int>(placement);
  }
  DisposeControl(button);
  // The picture is freed only after the button that was given its handle is gone.
  KillPicture(picture);
}

// The button itself is never deactivated or hidden here: both states come from the pane that
// encloses it. Subcontrols are counted from 1, and an index past the end gives null. Closing the
// window also disposes of the enclosed controls.
TEST_F(ControlsTest, EnclosedControlsFollowTheirContainer) {
  const ControlRef pane = Add(kControlUserPaneProc);
  const ControlRef button = Add(kControlPushButtonProc);
  ASSERT_EQ(EmbedControl(button, pane), kNoErr);
  EXPECT_EQ(GetIndexedSubControl(pane, 1), button);
  EXPECT_EQ(GetIndexedSubControl(pane, 2), nullptr);
  EXPECT_EQ(EmbedControl(pane, button), kCannotEmbedIntoSelfErr);
  EXPECT_EQ(EmbedControl(GetRootControl(window), pane), kCannotEmbedRootErr);
  HiliteControl(pane, kControlInactivePart);
  EXPECT_FALSE(IsControlActive(button));
  HideControl(pane);
  EXPECT_FALSE(IsControlVisible(button));
  owned_window.reset();
  EXPECT_FALSE(IsValidControlHandle(button));
}

TEST_F(ControlsTest, AHeldArrowRepeatsAfterAPauseAndOnlyUnderTheMouse) {
  int steps = 0;
  SetControlAction(AddScrollBar(kControlScrollBarProc), [&](ControlRef, ControlPartCode part) {
    EXPECT_EQ(part, kControlDownButtonPart);
    ++steps;
  });
  user.Clicks(At(208, 222)).Acts();
  EXPECT_EQ(steps, 1);

  // One at the press, and one every 0.05 s from 0.3 s on.
  steps = 0;
  // From 0.3 s to 1 s there are 0.7 / 0.05 + 1 = 15 repeats, which makes 16 with the first; the
  // tolerance allows for timing at the edges. The five seconds away from the arrow would add about
  // 100 more if repeating did not stop there.
  user.PressesButton(At(208, 222)).Waits(1).MovesTo(At(20, 20)).Waits(5).ReleasesButton().Acts();
  EXPECT_NEAR(steps, 16, 1);
}

// The action parks the bar elsewhere, as a caller that redraws it does.
TEST_F(ControlsTest, PagingStopsWhenTheThumbReachesTheMouse) {
  const OwnedWindow host = NewWindow();
  const ControlRef bar = AddScrollBar(kControlScrollBarProc);
  // The bar leaves the window in the middle of its own tracking, so the tracking must not depend
  // on the bar still being shown there. The value moves only because this action adds to it.
  SetControlAction(bar, [&](ControlRef, ControlPartCode) {
    HideControl(bar);
    EmbedControl(bar, CreateRootControl(host.get()));
    SetControlValue(bar, GetControlValue(bar) + 100);
  });
  // At 0 the thumb covers 15 to 65, at 100 it covers 65 to 115, and at 200 it covers 115 to 165.
  // The mouse at 140 is then on the thumb, so paging ends there although the button stays down and
  // the range goes on to 300.
  user.PressesButton(At(208, 140)).Waits(3).ReleasesButton().Acts();
  EXPECT_EQ(GetControlValue(bar), 200);
}

TEST_F(ControlsTest, OnlyALiveThumbReportsWhileItIsDragged) {
  for (const int16_t proc_id : {kControlScrollBarLiveProc, kControlScrollBarProc}) {
    const ControlRef bar = AddScrollBar(proc_id);
    std::vector<int32_t> reported;
    SetControlAction(
        bar, [&](ControlRef, ControlPartCode) { reported.push_back(GetControlValue(bar)); });
    // The first move is 10 pixels down, which gives 20, and the second ends 50 below the press,
    // which gives 100. It also lies 50 pixels left of the bar, so leaving the bar sideways does
    // not end the drag.
    user.PressesButton(At(208, 30)).MovesTo(At(208, 40)).MovesTo(At(150, 80));
    user.ReleasesButton().Acts();
    EXPECT_EQ(GetControlValue(bar), 100);
    const std::vector<int32_t> live = {20, 100};
    // The release adds no report of its own. The plain kind reports nothing at all, even though
    // its value ends at 100 too.
    EXPECT_EQ(reported, proc_id == kControlScrollBarLiveProc ? live : std::vector<int32_t>());
    DisposeControl(bar);
  }
}

TEST_F(ControlsTest, AThumbThatIsOnlyClickedOrIsCancelledKeepsItsValue) {
  const ControlRef bar = AddScrollBar(kControlScrollBarLiveProc);
  // An odd value falls between two pixels. Working it out again from the thumb's position would
  // yield an even number, so 101 survives the click only if the value is left alone.
  SetControlValue(bar, 101);
  user.Clicks(At(208, 90));
  // The 60 pixels of this drag stand for 120 values, which a live thumb applies as it moves.
  // Escape must therefore put the old value back and not just stop.
  user.PressesButton(At(208, 90)).MovesTo(At(208, 150)).Presses(Key::kEscape).ReleasesButton();
  user.Acts();
  EXPECT_EQ(GetControlValue(bar), 101);
}

TEST_F(ControlsTest, ASliderJumpsToTheMouseAndStepsWithTheKeys) {
  const ControlRef slider = Add(kControlSliderProc, MakeRect(0, 100, 116, 116), 0, 100);
  SetControlTakesFocus(slider, true);
  // The track starts 8 pixels in and gives one pixel to each value, so 78 means 70. The key then
  // takes a step of 10, and both the click and the key count as hits.
  user.Clicks(At(8 + 70, 108)).Acts();
  EXPECT_EQ(GetControlValue(slider), 70);
  user.Presses(Key::kLeft).Acts();
  EXPECT_EQ(GetControlValue(slider), 60);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(ControlsTest, TabVisitsWhatTakesTheFocusAndSpacePresses) {
  std::vector<ControlRef> buttons;
  for (int i = 0; i < 4; ++i) {
    buttons.push_back(Add(kControlPushButtonProc, OffsetRect(kButton, 0, 30 * i)));
    SetControlTakesFocus(buttons.back(), i != 1);
  }
  DeactivateControl(buttons[2]);
  EXPECT_EQ(SetKeyboardFocus(window, buttons[1], kControlButtonPart), kCouldNotSetFocusErr);
  // Only buttons 0 and 3 can be reached, as 1 takes no focus and 2 is inactive. Three tabs visit
  // 0, 3 and, after wrapping, 0 again; the shifted tab wraps backwards to 3.
  user.Types(u"\t \t \t ").Presses(Key::kTab, kShiftKey).Types(u" ").Acts();
  EXPECT_EQ(hits, (std::vector{buttons[0], buttons[3], buttons[0], buttons[3]}));

  const OwnedWindow other = NewWindow();
  // Button 3 holds the focus at this point. Moving it to another window must leave the first
  // without a focus, not with a reference to a control it no longer has.
  EmbedControl(buttons[3], CreateRootControl(other.get()));
  EXPECT_EQ(GetKeyboardFocus(window), nullptr);
}

TEST_F(ControlsTest, HandlersAndActionsMayDisposeOfTheControlOrItsWindow) {
  const ControlRef button = Add(kControlPushButtonProc);
  On(GetControlEventTarget(button), kEventControlHit, [&](EventRef) { DisposeControl(button); });
  user.Clicks(On(kButton)).Acts();
  EXPECT_FALSE(IsValidControlHandle(button));

  // The window, and the bar with it, goes away during the press, so the tracking and the release
  // have to cope with neither existing.
  SetControlAction(AddScrollBar(kControlScrollBarProc),
                   [&](ControlRef, ControlPartCode) { owned_window.reset(); });
  user.Clicks(At(208, 222)).Acts();
  EXPECT_EQ(owned_window, nullptr);
  // The button's own handler answered its hit with kNoErr, so the window's handler never heard of
  // it.
  EXPECT_TRUE(hits.empty());
}

// As on other desktops, a window behind another keeps its controls as they are: only the focus ring
// goes, and only a disabled control looks disabled.
TEST_F(ControlsTest, AnInactiveWindowDimsItsFocusRingAndNotItsControls) {
  SetPushButtonDefault(Add(kControlPushButtonProc), true);
  const ControlRef check_box = Add(kControlCheckBoxProc, kSecondButton);
  const ControlRef field =
      CreateEditUnicodeTextControl(window, MakeRect(20, 110, 180, 132), u"Ann");
  SetKeyboardFocus(window, field, kControlEditTextPart);
  user.Acts();
  const uint64_t active = Pixels();
  // The strip holds the default button and the check box but not the field, which starts at 110.
  // The lambda lets go of the port before the other window comes up.
  const uint64_t controls = [&] {
    const PortScope port(GetWindowPort(window));
    return test::Fingerprint(MakeRect(0, 0, 300, 90));
  }();

  const OwnedWindow other = NewWindow();
  ShowWindow(other.get());
  SelectWindow(other.get());
  user.Acts();
  EXPECT_NE(Pixels(), active);
  {
    const PortScope port(GetWindowPort(window));
    EXPECT_EQ(test::Fingerprint(MakeRect(0, 0, 300, 90)), controls);
  }
  DeactivateControl(check_box);
  {
    const PortScope port(GetWindowPort(window));
    // This proves that the strip would have shown a dimmed control, so the equality above means
    // something.
    EXPECT_NE(test::Fingerprint(MakeRect(0, 0, 300, 90)), controls);
  }
  ActivateControl(check_box);
  SelectWindow(window);
  user.Acts();
  EXPECT_EQ(Pixels(), active);
}

TEST_F(ControlsTest, AnIndeterminateBarMovesWhileItShows) {
  const ControlRef bar = Add(kControlProgressBarProc);
  SetProgressBarIndeterminate(bar, true);
  const uint64_t before = Pixels();
  user.Waits(0.4).Acts();
  const uint64_t after = Pixels();
  EXPECT_NE(after, before);
  HideControl(bar);
  user.Waits(0.4).Acts();
  // The last image stays after hiding, so the comparison is with `after` and not with an empty
  // background.
  EXPECT_EQ(Pixels(), after);
}

}  // namespace
}  // namespace platform
