/*
 * Plays a user with mouse and keyboard against buttons in a test window and checks the commands
 * they send, their state and their pixels. Input is queued on user and takes effect when Acts
 * runs, with Does slipping checks in between. The fixture's target records each command and can
 * run a handler, which some tests use to delete the button in the middle of its own click.
 * Pictures of the button's frame are compared to tell whether its look has changed.
 */
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLButtonCell.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/draw/SCLIcon.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

// Origin and size, so the button covers 20 to 100 across and 20 to 48 down. The points clicked in
// the tests are chosen to fit this.
constexpr SCLRect kFrame = {20, 20, 80, 28};

// A plain square, to tell which icon a button shows.
struct ColorIcon : SCLIcon {
  explicit ColorIcon(uint32_t rgb) : color(platform::MakeColor(rgb)) { InitWithSize({16, 16}); }
  void DrawInRect(const SCLRect& rect, int16_t) override {
    SCLDraw::GetCurrent()->SetForeColor(color);
    SCLDraw::GetCurrent()->PaintRect(rect);
  }
  platform::RGBColor color;
};

class SCLButtonTest : public ControlsTest {
 protected:
  SCLButton* AddButton(SCLButtonKind kind) {
    auto button = std::make_unique<SCLButton>();
    button->InitWithKind(kFrame, kind);
    button->SetText(u"Go");
    // The window's view takes ownership, and the pointer returned here is valid until Delete.
    return Add(std::move(button));
  }

  // The colour of each icon is its place plus one.
  SCLButton* AddIconButton() {
    SCLButton* button = AddButton(SCLButtonKind::kIcon);
    for (int place = 0; place < 5; ++place) {
      button->SetIcon(std::make_unique<ColorIcon>(place + 1), SCLIconPlace{place});
    }
    return button;
  }

  // Samples one pixel near the corner of the frame, where the square of the icon has to reach.
  uint32_t IconShown() { return user.Sees(At(25, 25)); }
  // Removing a view hands back its ownership, and the reset then destroys it.
  static void Delete(SCLView* view) { view->RemoveFromParent().reset(); }
};

constexpr SCLButtonKind kKinds[] = {SCLButtonKind::kPush,      SCLButtonKind::kCheckBox,
                                    SCLButtonKind::kRadio,     SCLButtonKind::kIcon,
                                    SCLButtonKind::kIconText,  SCLButtonKind::kBevel,
                                    SCLButtonKind::kSingleIcon};

TEST_F(SCLButtonTest, OnlyAReleaseInsideAnEnabledButtonCounts) {
  for (const SCLButtonKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The target is shared by all kinds, so the commands of the previous round have to go.
    target.commands.clear();
    SCLButton* button = AddButton(kind);
    button->SetBehavior(SCLButtonBehavior::kToggle);
    // The click counts. The drag starts inside but is released outside, and the click further down
    // meets a disabled button, so one command and one toggle remain.
    user.Clicks(At(30, 30)).Drags(At(30, 30), At(200, 100)).Acts();
    button->SetEnabled(false);
    user.Clicks(At(30, 30)).Acts();
    EXPECT_EQ(target.commands, std::vector{kTestCommand});
    EXPECT_TRUE(button->IsSelected());
    EXPECT_FALSE(button->IsPressed());

    button->SetEnabled(true);
    button->SetBehavior(SCLButtonBehavior::kMomentary);
    user.Clicks(At(30, 30)).Acts();
    // The button went in selected from the toggling above, and a momentary click must not leave it
    // so.
    EXPECT_FALSE(button->IsSelected());
    Delete(button);
  }
}

TEST_F(SCLButtonTest, AHeldButtonRepeatsAndItsHandlerMayDeleteIt) {
  SCLButton* button = AddButton(SCLButtonKind::kPush);
  button->SetAutoRepeat(true);
  user.PressesButton(At(30, 30)).Waits(0.5).ReleasesButton().Acts();
  // Half a second of holding gives 8 to 10 commands, with room for the timing.
  EXPECT_NEAR(target.commands.size(), 9, 1);
  Delete(button);

  for (const SCLButtonKind kind : {SCLButtonKind::kPush, SCLButtonKind::kIcon}) {
    target.commands.clear();
    button = AddButton(kind);
    button->SetAutoRepeat(true);
    target.on_command = [&] {
      // Deletes the button while the mouse is still down and the repeat is running. Three seconds
      // would bring many more commands, so a count of 2 shows that the repeat ended with the
      // button.
      if (target.commands.size() == 2) Delete(button);
    };
    user.PressesButton(At(30, 30)).Waits(3).ReleasesButton().Acts();
    EXPECT_EQ(target.commands.size(), 2u);
  }
}

TEST_F(SCLButtonTest, TheClickCommandWorksACheckBox) {
  auto made = std::make_unique<SCLButton>();
  made->InitCheckBox(kFrame);
  SCLButton* box = Add(std::move(made));
  const auto unticked = Picture(kFrame);
  EXPECT_TRUE(SendControlMessage(nullptr, box, kCommandClick));
  // This call reports that the command can be handled but does not click. The variant on the next
  // line does.
  EXPECT_TRUE(target.commands.empty());
  EXPECT_TRUE(SendControlMessageNoFlag(nullptr, box, kCommandClick));
  EXPECT_NE(Picture(kFrame), unticked);
  box->SimulateClick();
  EXPECT_EQ(Picture(kFrame), unticked);
  // One command from the handled click and one from SimulateClick, which also took the tick away
  // again.
  EXPECT_EQ(target.commands.size(), 2u);
  box->SetEnabled(false);
  EXPECT_FALSE(SendControlMessage(nullptr, box, kCommandClick));

  box->SetEnabled(true);
  // The handler destroys the box inside its own click, so nothing may touch the box after the
  // command is sent.
  target.on_command = [box] { Delete(box); };
  box->SimulateClick();
  EXPECT_TRUE(window->GetRootView()->GetSubviews().IsEmpty());
}

TEST_F(SCLButtonTest, AnIconButtonShowsTheIconOfItsState) {
  SCLButton* button = AddIconButton();
  button->SetBehavior(SCLButtonBehavior::kToggle);
  // Without a rollover icon, the mouse resting over the button cannot hide the icons of the other
  // states.
  button->SetIcon(nullptr, SCLIconPlace::kRollover);
  user.Acts();
  EXPECT_EQ(IconShown(), 1u);
  user.PressesButton(At(30, 30)).Does([&] { EXPECT_EQ(IconShown(), 2u); });
  // Dragging out with the button held shows the normal icon again, and coming back before the
  // release still counts as a click. The toggle then selects the button, which shows the third
  // icon.
  user.MovesTo(At(200, 30)).Waits(0.1).Does([&] { EXPECT_EQ(IconShown(), 1u); });
  user.MovesTo(At(30, 30)).Waits(0.1).ReleasesButton().Acts();
  EXPECT_EQ(IconShown(), 3u);
  button->SetEnabled(false);
  EXPECT_EQ(IconShown(), 4u);
}

// A window behind another keeps its buttons as they are; only disabling one changes it.
TEST_F(SCLButtonTest, AButtonLooksTheSameInAWindowBehindAnother) {
  for (const SCLButtonKind kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    SCLButton* button = kind == SCLButtonKind::kIcon ? AddIconButton() : AddButton(kind);
    const std::vector<uint32_t> in_front = Picture(kFrame);
    window->Activate(false);
    // Forces a redraw. Otherwise the old pixels would still be there and the comparison would
    // prove nothing.
    button->InvalidateAll();
    EXPECT_EQ(Picture(kFrame), in_front);
    button->SetEnabled(false);
    EXPECT_NE(Picture(kFrame), in_front);
    window->Activate(true);
    Delete(button);
  }
}

// Icons, disabled buttons and hidden ones are passed over.
TEST_F(SCLButtonTest, TabReachesTheButtonsThatWorkAndSpacePressesTheFocusedOne) {
  SCLButton* push = AddButton(SCLButtonKind::kPush);
  // Taken before the other buttons exist, while this one has no focus. It is the reference for the
  // ring below.
  const std::vector<uint32_t> unfocused = Picture(kFrame);
  SCLButton* check_box = AddButton(SCLButtonKind::kCheckBox);
  check_box->SetBehavior(SCLButtonBehavior::kToggle);
  // New buttons start in the same frame, so each one is moved away from the first.
  check_box->MoveTo({20, 60});
  AddIconButton()->MoveTo({120, 20});
  SCLButton* disabled = AddButton(SCLButtonKind::kPush);
  disabled->MoveTo({20, 100});
  disabled->SetEnabled(false);
  SCLButton* hidden = AddButton(SCLButtonKind::kRadio);
  hidden->MoveTo({20, 140});
  hidden->SetVisible(false);

  std::vector<SCLMessageHandler*> reached;
  for (int i = 0; i < 3; ++i) {
    user.Presses(Key::kTab).Does([&] { reached.push_back(window->GetKeyFocus()); });
  }
  user.Acts();
  // The third Tab wraps round to the first button, as the icon, disabled and hidden ones do not
  // take part.
  EXPECT_EQ(reached, (std::vector<SCLMessageHandler*>{push, check_box, push}));
  EXPECT_NE(Picture(kFrame), unfocused) << "the focused button shows a ring";

  // Hits the check box, which now lies between 60 and 88, and ticks it.
  user.Clicks(At(30, 70)).Acts();
  EXPECT_EQ(window->GetKeyFocus(), push) << "a click leaves the focus";
  target.commands.clear();
  // The first space presses push, Shift and Tab go back to the check box, and the second space
  // unticks it.
  user.Presses(u' ').Presses(Key::kTab, platform::kShiftKey).Presses(u' ').Acts();
  EXPECT_EQ(target.commands, (std::vector{kTestCommand, kTestCommand}));
  EXPECT_EQ(window->GetKeyFocus(), check_box);
  EXPECT_FALSE(check_box->IsSelected()) << "ticked by the click, and back by Space";
  EXPECT_EQ(Picture(kFrame), unfocused);
}

TEST_F(SCLButtonTest, TheRolloverIconComesAndGoesWithTheMouse) {
  SCLButton* button = AddIconButton();
  user.MovesTo(At(30, 30)).Waits(0.5).Acts();
  EXPECT_EQ(IconShown(), 5u);
  user.MovesTo(At(200, 30)).Waits(0.5).Acts();
  EXPECT_EQ(IconShown(), 1u);

  // The button is disabled between entering and leaving, and the late exit must not bring back the
  // normal icon.
  button->MouseEntered();
  button->SetEnabled(false);
  button->MouseExited();
  EXPECT_EQ(IconShown(), 4u);

  button->SetEnabled(true);
  button->MouseEntered();
  // The mouse is still inside when the button goes, so the shared pointer to the rollover cell has
  // to be cleared or it would dangle.
  Delete(button);
  EXPECT_EQ(SCLButtonCell::GetRolloverCell(), nullptr);
}

TEST_F(SCLButtonTest, OnlyAShownEnabledDefaultButtonStaysInTheWindow) {
  const auto empty = Picture(kFrame);
  SCLButton* button = AddButton(SCLButtonKind::kPush);
  const auto plain = Picture(kFrame);
  const platform::ControlRef control = button->GetCell()->GetControlRef();
  // An ordinary button keeps its control in a hidden window, and the button seen on screen is
  // drawn from there.
  EXPECT_EQ(platform::GetControlOwner(control), SCLGetHiddenHostWindow());

  button->SetDefault(true);
  EXPECT_EQ(platform::GetControlOwner(control), window->GetWindowRef());
  // The control sits 4 units inside the frame on each side: 20 + 4 and 100 - 4 across, 20 + 4 and
  // 48 - 4 down.
  EXPECT_EQ(platform::GetControlBounds(control), platform::MakeRect(24, 24, 96, 44));
  user.Clicks(At(30, 30)).Acts();
  EXPECT_EQ(target.commands.size(), 1u);

  button->SetVisible(false);
  window->GetRootView()->InvalidateAll();
  EXPECT_EQ(Picture(kFrame), empty);
  button->SetVisible(true);
  button->SetEnabled(false);
  // Disabling sends the control back to the hidden window although the button is still the
  // default.
  EXPECT_EQ(platform::GetControlOwner(control), SCLGetHiddenHostWindow());
  button->SetEnabled(true);
  button->SetDefault(false);
  // After the moves between the windows, the button must look exactly as it did at first.
  EXPECT_EQ(Picture(kFrame), plain);
}

TEST_F(SCLButtonTest, AStoredButtonWorksWhenReadBack) {
  SCLButton made;
  made.InitRadioButton(kFrame);
  // Writes the button out and adds the one read back to the window. Its kind and its command have
  // to come through for the click to select it and reach the target.
  SCLButton* button = Add(Restored<SCLButton>(Stored(&made, 26)));
  user.Clicks(At(30, 30)).Acts();
  EXPECT_TRUE(button->IsSelected());
  EXPECT_EQ(target.commands.size(), 1u);
}

}  // namespace
}  // namespace test
