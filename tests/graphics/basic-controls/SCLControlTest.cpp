/*
 * Checks how a control sends commands, follows its target while idling, streams itself and answers
 * scripts, and how a text label looks and reacts. The window tests share the window, target and
 * simulated user of ControlsTest; Add moves a view into that window and leaves the test a raw
 * pointer. Commands that arrive are read from target.commands. The stream tests write an object to
 * bytes and read it back, and the script test passes values in through a message and out through
 * its reply.
 */
#include "controls/cells/SCLCell.h"
#include "foundation/system/SCLASMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLFont.h"
#include "support/foundation/StreamBytes.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

constexpr SCLRect kFrame = {20, 20, 100, 18};

struct FocusableControl : SCLControl {
  bool CanTakeKeyFocus() override { return true; }
};

// The label has neither window nor target yet. Tests that need them call Add or SetTarget.
std::unique_ptr<SCLStaticText> NewLabel(const char* text) {
  auto label = std::make_unique<SCLStaticText>();
  label->InitWithText(kFrame, text);
  return label;
}

using SCLControlTest = ControlsTest;

TEST_F(SCLControlTest, SendsToItsTargetOrThroughTheApplication) {
  const auto control = SCLNewView<SCLControl>(kFrame);
  EXPECT_FALSE(control->SendCommand());
  control->SetTarget(&target);
  EXPECT_TRUE(control->SendCommandWithValue(kTestCommand));
  EXPECT_TRUE(control->QueryCommandStatus());
  // The status query adds no entry, so the list holds just the command that was sent.
  EXPECT_EQ(target.commands, std::vector{kTestCommand});

  control->SetTarget(kRoutedTarget);
  control->SetCommand(kCommandQuit);
  EXPECT_TRUE(control->SendCommand());
  ASSERT_EQ(app().GetState(), SCLRunState::kQuitRequested);
  control->SetTarget(&target);
  // The same call to the same target succeeded above; with a quit requested it is turned down.
  EXPECT_FALSE(control->SendCommandWithValue(kTestCommand));
}

TEST_F(SCLControlTest, AnIdleControlFollowsItsTargetAndItsWindow) {
  SCLControl* control = Add(SCLNewView<SCLControl>(kFrame));
  control->SetWantsIdle(true);
  // A second request must not add a second entry to the idle list.
  control->SetWantsIdle(true);
  EXPECT_EQ(SCLControl::GetIdleList().GetCount(), 1);
  const auto enabled_after_idle = [control] {
    SCLControl::IdleAll();
    return control->IsEnabled();
  };
  target.available = false;
  EXPECT_FALSE(enabled_after_idle());
  target.available = true;
  EXPECT_TRUE(enabled_after_idle());

  // The new window becomes the active one, so the next idle round disables the control although
  // its target is available.
  const auto other = NewWindow({450, 100, 100, 100});
  EXPECT_FALSE(enabled_after_idle());
  window->Activate(true);
  EXPECT_TRUE(enabled_after_idle());
  // The control's window was active a moment ago, but a modal session for the other window shuts
  // it out.
  const SCLModalSession session = app().BeginModalSession(other.get());
  EXPECT_FALSE(enabled_after_idle());
  app().EndModalSession(session);

  // The list holds plain pointers to controls, so a control that is destroyed has to leave it
  // before the next round of IdleAll.
  control->RemoveFromParent().reset();
  EXPECT_TRUE(SCLControl::GetIdleList().IsEmpty());
}

// The control must agree to take the focus first, or there would be nothing to lose when it is
// disabled.
TEST_F(SCLControlTest, DisablingTakesTheKeyFocusAway) {
  SCLControl* control = Add(SCLNewView<FocusableControl>(kFrame));
  window->SetKeyFocus(control);
  ASSERT_EQ(window->GetKeyFocus(), control);
  control->SetEnabled(false);
  EXPECT_EQ(window->GetKeyFocus(), nullptr);
}

TEST(SCLControlStreamTest, StoresTargetCommandAndIdleAfterTheCell) {
  const auto label = NewLabel("Name");
  label->SetCommand(kTestCommand);
  label->SetAcceptsMouse(true);
  // Without a target, the label comes back refusing the mouse even though it was told to accept
  // it. With the target set below it comes back accepting.
  EXPECT_FALSE(Restored<SCLStaticText>(Stored(label.get(), 7))->AcceptsMouse());

  label->SetTarget(kRoutedTarget);
  label->SetWantsIdle(true);
  const std::string bytes = Stored(label.get(), 7);
  // The tail is the target, then the four bytes of the command, then the idle flag.
  EXPECT_TRUE(bytes.ends_with(Long(3) + "TEST" + Byte(1)));
  const auto read = Restored<SCLStaticText>(bytes);
  EXPECT_TRUE(read->AcceptsMouse());
  EXPECT_EQ(read->GetText(), u"Name");
  // The cell must point at the new label and not at the one that was stored.
  EXPECT_EQ(read->GetCell()->GetControl(), read.get());
  EXPECT_TRUE(SCLControl::GetIdleList().HasItem(read.get()));
}

TEST(SCLControlStreamTest, ALabelThatIsCutOffAnywhereStillHasItsCell) {
  const std::string bytes = Stored(NewLabel("Name").get(), 26);
  // Tries each proper prefix of the bytes. Reading may yield no label at all, but a label that it
  // does yield must be able to answer Wraps.
  for (size_t size = 0; size < bytes.size(); ++size) {
    SCLObjStream stream;
    Open(stream, bytes.substr(0, size));
    if (const auto label = stream.ReadOwnedObject<SCLStaticText>()) {
      EXPECT_TRUE(label->Wraps()) << size;
    }
  }
}

TEST(SCLControlScriptTest, ReadsAndSetsProperties) {
  const auto control = SCLNewView<SCLControl>(kFrame);
  SCLASMessage message;
  message.Create(nullptr, FourCC("core"), FourCC("setd"), false);
  auto reply = std::make_unique<AEVTMessage>();
  reply->Create(nullptr, FourCC("aevt"), FourCC("ansr"), false);
  // The message takes over the reply, which is where GetScriptProperty leaves its answer.
  message.SetReply(std::move(reply));

  const double ten = 10;
  message.PutParamPtr(platform::kKeyAEData, platform::kTypeFloat64, &ten, sizeof ten);
  EXPECT_TRUE(control->SetScriptProperty(FourCC("maxi"), message));
  EXPECT_EQ(control->GetCell()->GetMinimum(), 0);
  EXPECT_TRUE(control->GetScriptProperty(FourCC("maxi"), message));
  EXPECT_EQ(
      message.GetReply()->GetParamValue<double>(platform::kKeyDirectObject, platform::kTypeFloat64),
      10);

  message.PutParamPtr(platform::kKeyAEData, platform::kTypeChar, "Hi", 2);
  EXPECT_TRUE(control->SetScriptProperty(FourCC("titl"), message));
  EXPECT_EQ(control->GetText(), u"Hi");
  // The scripted title becomes the text of the control; GetTitle stays empty.
  EXPECT_EQ(control->GetTitle(), u"");
  EXPECT_FALSE(control->SetScriptProperty(FourCC("what"), message));
  EXPECT_FALSE(control->GetScriptProperty(FourCC("what"), message));
}

using SCLStaticTextTest = ControlsTest;

TEST_F(SCLStaticTextTest, TakesClicksOnlyWithATargetWhereverTheyEnd) {
  EXPECT_FALSE(NewLabel("Name")->AcceptsMouse());
  Add(NewLabel("Name"));
  // The label covers x 20 to 120 and y 20 to 38, so the press is inside and the release well
  // outside, and the command is still sent once.
  user.Drags(At(30, 25), At(200, 100)).Acts();
  EXPECT_EQ(target.commands.size(), 1u);
}

TEST_F(SCLStaticTextTest, EachSettingHasItsOwnLook) {
  SCLStaticText* label = Add(NewLabel("A text that is too long for its label"));
  // The changes add up, and each picture is compared with the one just before it, so their order
  // matters: the text is shortened before the alignments move it.
  const std::function<void()> changes[] = {
      [&] { label->SetWraps(false); },
      [&] { label->SetTruncation(SCLTruncation::kMiddle); },
      [&] { label->SetText(u"Short"); },
      [&] { label->SetAlignment(SCLAlignment::kRight); },
      [&] { label->SetAlignment(SCLAlignment::kCenter); },
      [&] { label->SetEnabled(false); },
      [&] { label->SetSelected(true); },
  };
  for (const auto& change : changes) {
    const auto before = Picture(kFrame);
    change();
    label->Redraw();
    // The difference of the pointers is the index of the change that made no difference.
    EXPECT_NE(Picture(kFrame), before) << &change - changes;
  }
}

TEST_F(SCLStaticTextTest, ShowsASendersValueOnItsParentsBackground) {
  window->GetRootView()->SetBackColor(platform::MakeColor(0xFFEE00));
  // With the theme brush gone, the back colour is what fills the root view.
  window->GetRootView()->SetThemeBackgroundBrush(SCLView::kNoThemeValue);
  SCLStaticText* label = Add(NewLabel("7"));
  label->SetNoErase(true);
  const auto seven = Picture(kFrame);
  EXPECT_EQ(seven.back(), 0xFFEE00u);

  const auto source = SCLNewView<SCLControl>({});
  source->SetFloatValue(7.5f);
  EXPECT_TRUE(SendControlMessageNoFlag(source.get(), label, kCommandTakeFloatValue));
  EXPECT_EQ(label->GetText(), u"7.500000");
  EXPECT_TRUE(SendControlMessageNoFlag(source.get(), label, kCommandTakeLongValue));
  // 7.5 taken as a long gives "7" again. Equal pictures mean that nothing of "7.500000" stays
  // behind, although the label does not erase for itself.
  EXPECT_EQ(Picture(kFrame), seven);
  EXPECT_EQ(target.commands.size(), 2u);
  EXPECT_FALSE(SendControlMessage(source.get(), label, kCommandTakeLongValue));
  EXPECT_FALSE(SendControlMessageNoFlag(&target, label, kCommandTakeLongValue));
}

TEST_F(SCLStaticTextTest, TakesAFontExceptInAWindowWithoutAParent) {
  auto label = NewLabel("Name");
  SCLFont font;
  font.Init(0, 0, 20, 0);
  EXPECT_FALSE(SendControlMessageNoFlag(&target, label.get(), kCommandFont));
  EXPECT_TRUE(SendControlMessageNoFlag(&font, label.get(), kCommandFont));
  // With the flag set, the message asks for the font, and the label answers by making its font the
  // sender.
  SCLControlMsg query(nullptr, kCommandFont, /*flag=*/true);
  ASSERT_TRUE(query.Send(label.get()));
  EXPECT_EQ(SCLCast<SCLFont>(query.GetSender())->GetSize(), 20);
  EXPECT_FALSE(SendControlMessage(nullptr, Add(std::move(label)), kCommandFont));
}

}  // namespace
}  // namespace test
