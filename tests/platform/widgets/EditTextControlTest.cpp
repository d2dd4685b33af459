/*
 * Types, clicks and sends commands to a plain text field and a password field in one window, then
 * checks the text, the focus and what other programs could get at. Steps queued on `user` take
 * effect in Acts(), while calls such as SetEditText act directly. The two fields are built in
 * order, which makes the password field the next stop after the name.
 */
#include <gtest/gtest.h>

#include "platform/widgets/EditTextControl.h"
#include "platform/windows/Scrap.h"
#include "support/Canvas.h"
#include "support/ScriptedUser.h"

namespace platform {
namespace {

constexpr Rect kName = MakeRect(20, 20, 220, 40);
constexpr Rect kSecret = MakeRect(20, 60, 220, 80);

class EditTextControlTest : public testing::Test {
 protected:
  EditTextControlTest() {
    SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive);
    ShowWindow(window);
    user.Acts();
  }

  test::ScriptedUser user;
  OwnedWindow owned{CreateNewWindow(kDocumentWindowClass, kWindowStandardHandlerAttribute,
                                    MakeRect(100, 100, 340, 200))};
  WindowRef window = owned.get();
  // Both controls are made from `window`, so they must stay below it. They exist before the
  // constructor's body shows the window.
  ControlRef name = CreateEditUnicodeTextControl(window, kName, u"Report");
  ControlRef secret =
      NewControl(window, kSecret, u"old", true, 0, 0, 0, kControlEditTextPasswordProc);
};

TEST_F(EditTextControlTest, AClickPlacesTheCaretAndTabMovesOnAndSelects) {
  int changes = 0;
  SetControlAction(name, [&](ControlRef, ControlPartCode) { ++changes; });
  // The click lies right of the text and puts the caret at its end. On a single line Return adds
  // nothing, so the action runs twice: for the space and for the emoji, which is two UTF-16 units
  // but one change. Tab selects the old password, and typing replaces it.
  user.Clicks(test::In(window, 200, 30)).Types(u" 😀\r\tnew").Acts();
  EXPECT_EQ(GetEditText(name), u"Report 😀");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(GetEditText(secret), u"new");
  EXPECT_EQ(GetControlTitle(secret), u"");
}

// As on every X desktop: what is selected is offered, and a middle click pastes it where it is.
TEST_F(EditTextControlTest, TheSelectionIsOfferedAndAMiddleClickPastesIt) {
  user.DoubleClicks(test::In(window, 60, 30)).Acts();
  EXPECT_EQ(GetPrimarySelectionText(), u"Report");
  // The click lies past the end of the password, so the text is added there.
  user.MiddleClicks(test::In(window, 210, 70)).Acts();
  EXPECT_EQ(GetEditText(secret), u"oldReport");
  EXPECT_EQ(GetEditText(name), u"Report");

  // A password is never offered.
  SetKeyboardFocus(window, secret, kControlEditTextPart);
  SetEditTextSelection(secret, {0, 3});
  user.Acts();
  EXPECT_EQ(GetPrimarySelectionText(), u"Report");
}

TEST_F(EditTextControlTest, CommandsReachTheFocusedControlButCopyNoPassword) {
  SetEditTextSelection(name, {0, 3});
  SetKeyboardFocus(window, name, kControlEditTextPart);
  EXPECT_EQ(ProcessHICommand({.command_id = kHICommandCut}), kNoErr);
  // A command the field does not know is reported as not handled, so that others can still answer
  // it.
  EXPECT_EQ(ProcessHICommand({.command_id = kHICommandQuit}), kEventNotHandledErr);
  EXPECT_EQ(GetEditText(name), u"ort");

  // Moving on selects the whole password. Copying must leave the "Rep" from the cut in place,
  // which the paste then puts over the selection; a copied password would paste back as "old".
  AdvanceKeyboardFocus(window);
  ProcessHICommand({.command_id = kHICommandCopy});
  ProcessHICommand({.command_id = kHICommandPaste});
  EXPECT_EQ(GetEditText(secret), u"Rep");
}

TEST_F(EditTextControlTest, OnManyLinesReturnIsTextAndTabStillMovesOn) {
  SetEditTextSingleLine(name, false);
  SetKeyboardFocus(window, name, kControlEditTextPart);
  user.Types(u"\rx\t").Acts();
  EXPECT_EQ(GetEditText(name), u"Report\rx");
  EXPECT_EQ(GetKeyboardFocus(window), secret);
}

TEST_F(EditTextControlTest, ComposedTextStaysWhereItWasWhenTheFocusMoves) {
  SetKeyboardFocus(window, name, kControlEditTextPart);
  // The text is still being composed when the focus moves. Finishing it afterwards must not put it
  // into the field that now has the focus.
  user.Composes(u"に", false).Acts();
  AdvanceKeyboardFocus(window);
  FixTextInput();
  EXPECT_EQ(GetEditText(name), u"に");
  EXPECT_EQ(GetEditText(secret), u"old");
}

TEST_F(EditTextControlTest, AHiddenOrInactiveControlNeitherDrawsNorTypes) {
  SetKeyboardFocus(window, name, kControlEditTextPart);
  DeactivateControl(name);
  // The field still had the focus when it was deactivated, yet the key is dropped.
  user.Types(u"x").Acts();
  EXPECT_EQ(GetEditText(name), u"Report");
  ActivateControl(name);

  const PortScope port(GetWindowPort(window));
  HideControl(name);
  // The fingerprint is taken after hiding, so it covers only what the new text, the key or a
  // blinking caret might draw.
  const uint64_t before = test::Fingerprint(kName);
  SetEditText(name, u"unseen");
  user.Types(u"x").Waits(0.7).Acts();
  EXPECT_EQ(test::Fingerprint(kName), before);
  EXPECT_EQ(GetEditText(name), u"unseen");
}

TEST_F(EditTextControlTest, ItsActionMayDisposeOfTheWindow) {
  SetControlAction(name, [this](ControlRef, ControlPartCode) { owned.reset(); });
  SetKeyboardFocus(window, name, kControlEditTextPart);
  // The window goes away inside the handling of the key. The second of waiting gives anything
  // timed for the field, such as its caret, the chance to run after it is gone.
  user.Types(u"a").Waits(1).Acts();
  EXPECT_FALSE(IsEditTextControl(name));
}

}  // namespace
}  // namespace platform
