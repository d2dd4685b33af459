// Clicks, keys, commands, scripts, drags and help tags.
#include "WindowFixtures.h"
#include "controls/cells/SCLButton.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/ButtonHelper.h"
#include "graphics/basic-controls/SCLSlider.h"
#include "platform/windows/HelpTags.h"

namespace test {
namespace {

using namespace platform;

TEST_F(WindowTest, TheFirstClickOnlyActivatesADocument) {
  const auto a = Open("a"), b = Open("b", kDocument, kAllBoxes, {600, 200, 100, 100});
  const WatchedView* view = AddView(*a);
  user.Clicks(At(*a, 20, 20)).Acts();
  EXPECT_EQ(SCLWindow::GetActiveWindow(), a.get());
  EXPECT_EQ(view->clicks, 0);
  user.Clicks(At(*a, 20, 20)).Acts();
  EXPECT_EQ(view->clicks, 1);

  user.SwitchesTo(b->GetWindowRef()).Acts();
  EXPECT_EQ(Order(), "ba");
  EXPECT_TRUE(b->IsHilited() && !a->IsHilited());
}

TEST_F(WindowTest, AFloatingWindowTakesTheKeysOnlyForAViewThatWantsThem) {
  const auto a = Open("a"), f = Open("f", kFloating, kAllBoxes, {600, 200, 100, 100});
  WatchedView* view = AddView(*f);
  user.Clicks(At(*f, 20, 20)).Acts();
  EXPECT_EQ(view->clicks, 1);
  EXPECT_EQ(GetUserFocusWindow(), a->GetWindowRef());

  view->takes_focus = true;
  user.Clicks(At(*f, 20, 20)).Acts();
  EXPECT_EQ(GetUserFocusWindow(), f->GetWindowRef());
  user.Clicks(At(*a, 20, 20)).Acts();
  EXPECT_EQ(SCLWindow::GetActiveFloatingWindow(), nullptr);
  EXPECT_EQ(GetUserFocusWindow(), a->GetWindowRef());
}

TEST_F(WindowTest, KeyOptionsEndAModalRun) {
  const auto window = Open("a", kModal, kWindowKindMovableDialog);
  window->SetKeyOptions(SCLWindow::kReturnEndsModal | SCLWindow::kEscapeCancelsModal);
  user.Types(u"x.\n");
  EXPECT_EQ(window->RunModal(), 1);
  user.Presses(u'.', kCmdKey);
  EXPECT_EQ(window->RunModal(), 0);
  window->SetKeyOptions(SCLWindow::kAnyKeyEndsModal);
  user.Presses(Key::kEscape);
  EXPECT_EQ(window->RunModal(), 1);
  EXPECT_EQ(window->GetKeyEvent(), nullptr);
}

TEST_F(WindowTest, ReturnAndEscapeClickTheDialogButtons) {
  const auto window = Open("a", kModal, kWindowKindMovableDialog);
  auto* ok = AddView<SCLButton>(*window, {200, 160, 70, 20});
  auto* other = AddView<SCLButton>(*window, {100, 160, 70, 20});
  for (SCLButton* button : {ok, other}) {
    button->SetTarget(window.get());
    button->SetCommand(button == ok ? kCommandOK : kCommandOther);
  }
  window->SetDialogButton(other, SCLDialogButton::kDefault);
  window->SetDialogButton(ok, SCLDialogButton::kDefault);
  window->SetDialogButton(other, SCLDialogButton::kCancel);
  EXPECT_EQ(ok->GetFrame(), (SCLRect{196, 156, 78, 28}));
  EXPECT_EQ(other->GetFrame(), (SCLRect{100, 160, 70, 20}));

  user.Presses(Key::kReturn);
  EXPECT_EQ(window->RunModal(), 1);
  user.Presses(Key::kEscape);
  EXPECT_EQ(window->RunModal(), 2);
}

TEST_F(WindowTest, OnlyACloseableDocumentClosesAndQueriesDoNothing) {
  const auto a = Open("a"), plain = Open("p", kDocument, kWindowKindStandard),
             f = Open("f", kFloating);
  EXPECT_FALSE(SendControlMessage(nullptr, plain.get(), kCommandClose));
  EXPECT_FALSE(SendControlMessage(nullptr, f.get(), kCommandClose));
  EXPECT_TRUE(SendControlMessage(nullptr, a.get(), kCommandClose));
  EXPECT_TRUE(SendControlMessage(nullptr, a.get(), kCommandHideWindow));
  EXPECT_EQ(Order(), "fpa");
  SendControlMessageNoFlag(nullptr, a.get(), kCommandClose);
  EXPECT_EQ(Order(), "fp");
  SendControlMessageNoFlag(nullptr, a.get(), kCommandOpen);
  EXPECT_EQ(Order(), "fap");
}

TEST_F(WindowTest, ScriptsReadPropertiesAndSetTheBounds) {
  const auto a = Open("a"), fixed = Open("b", kDocument, kWindowKindCloseBox);
  SCLASMessage message;
  message.Create(nullptr, kAECoreSuite, kAEGetData, true);
  auto reply = std::make_unique<AEVTMessage>();
  reply->Create(nullptr, kCoreEventClass, kAEAnswer, true);
  message.SetReply(std::move(reply));

  ASSERT_TRUE(a->GetScriptProperty(FourCC("pidx"), message));
  EXPECT_EQ(message.GetReply()->GetParamValue<int32_t>(kKeyDirectObject, kTypeSInt32), 2);
  ASSERT_TRUE(fixed->GetScriptProperty(FourCC("prsz"), message));
  EXPECT_EQ(message.GetReply()->GetParamValue<uint8_t>(kKeyDirectObject, kTypeBoolean), 0);
  EXPECT_FALSE(a->GetScriptProperty(FourCC("none"), message));

  const Rect bounds = MakeRect(50, 60, 250, 160);
  message.PutParamPtr(kKeyAEData, kParamTypeRect, &bounds, sizeof bounds);
  EXPECT_FALSE(fixed->SetScriptProperty(FourCC("pbnd"), message));
  EXPECT_TRUE(a->SetScriptProperty(FourCC("pbnd"), message));
  EXPECT_EQ(a->GetFrame(), (SCLRect{50, 60, 200, 100}));
}

TEST_F(WindowTest, TheWheelWorksTheNearestBarOfAHilitedWindow) {
  const auto window = Open("a");
  auto* inner = AddView<SCLSlider>(*window, {100, 0, 16, 100});
  auto* outer = AddView<SCLSlider>(*window, {280, 0, 16, 180});
  auto* bottom = AddView<SCLSlider>(*window, {0, 180, 280, 16});
  EXPECT_EQ(window->FindWheelSlider({50, 50}, false), inner);
  EXPECT_EQ(window->FindWheelSlider({150, 50}, false), outer);
  EXPECT_EQ(window->FindWheelSlider({50, 150}, false), outer);
  EXPECT_EQ(window->FindWheelSlider({50, 50}, true), bottom);
  EXPECT_EQ(window->FindWheelSlider({298, 50}, false), nullptr);

  const float start = inner->GetFloatValue();
  window->SetHilite(false);
  user.Scrolls(At(*window, 50, 50), -1).Acts();
  EXPECT_EQ(inner->GetFloatValue(), start);
  window->SetHilite(true);
  user.Scrolls(At(*window, 50, 50), -1).Acts();
  EXPECT_GT(inner->GetFloatValue(), start);
}

// Notes the phases of drags by their initials, and a run of the same one once.
struct DropView : SCLView {
  bool CanAcceptDrag(SCLDragMessage&, OSType) override { return true; }
  bool DragEnter(SCLDragMessage&) override { return Note('E'); }
  bool DragWithin(SCLDragMessage&) override { return ++within_count && Note('W'); }
  bool DragExit(SCLDragMessage&) override { return Note('X'); }
  bool Drop(SCLDragMessage&) override { return Note('D'); }
  bool Note(char phase) {
    if (!phases.ends_with(phase)) phases += phase;
    return true;
  }

  std::string phases;
  int within_count = 0;
};

struct DragSource : SCLView {
  bool HandleMouseDown(SCLEventMessage& event) override {
    SCLDragMgrMsg drag;
    drag.BeginOutgoingDrag(event);
    drag.AddItemFlavor(1, kDragFlavorTypeText, "x", 1, false, nullptr, nullptr);
    result = TrackDrag(drag.GetDragRef(), event.GetEventRecord(), drag.GetDragRegion());
    return true;
  }

  OSErr result = kParamErr;
};

TEST_F(WindowTest, ADragKeepsItsTargetInformedWhileItRests) {
  const auto window = Open("a");
  const auto* source = AddView<DragSource>(*window, {0, 0, 50, 50});
  const auto* passed = AddView<DropView>(*window, {100, 0, 50, 50});
  const auto* target = AddView<DropView>(*window, {200, 0, 50, 50});
  user.PressesButton(At(*window, 10, 10)).MovesTo(At(*window, 110, 10));
  user.MovesTo(At(*window, 210, 10)).Waits(1.2).ReleasesButton().Acts();
  EXPECT_TRUE(passed->phases == "EX" || passed->phases == "EWX") << passed->phases;
  EXPECT_EQ(target->phases, "EWDX");
  EXPECT_GE(target->within_count, 4);
  EXPECT_EQ(source->result, kNoErr);

  user.Drags(At(*window, 10, 10), At(*window, 10, 150)).Acts();
  EXPECT_EQ(source->result, kUserCanceledErr);
}

TEST_F(WindowTest, OnlyAHilitedWindowShowsTooltips) {
  const auto window = Open("a");
  AddView(*window, {0, 0, 50, 20})->SetToolTips(u"Small");
  AddView(*window, {0, 100, 250, 80})->SetToolTips(u"Large");
  user.MovesTo(At(*window, 10, 10)).Waits(2).Acts();
  EXPECT_EQ(HMGetDisplayedText(), u"Small");
  user.MovesTo(At(*window, 10, 110)).Waits(2).Acts();
  EXPECT_EQ(HMGetDisplayedText(), u"Large");
  window->SetHilite(false);
  user.MovesTo(At(*window, 10, 10)).Waits(2).Acts();
  EXPECT_EQ(HMGetDisplayedText(), u"");
}

TEST_F(WindowTest, NoTooltipShowsWhileTheyAreSwitchedOff) {
  const auto window = Open("a");
  AddView(*window, {0, 0, 50, 20})->SetToolTips(u"Small");
  ButtonHelper::SetHelpTagsEnabled(false);
  user.MovesTo(At(*window, 10, 10)).Waits(2).Acts();
  ButtonHelper::SetHelpTagsEnabled(true);
  EXPECT_EQ(HMGetDisplayedText(), u"");
}

}  // namespace
}  // namespace test
