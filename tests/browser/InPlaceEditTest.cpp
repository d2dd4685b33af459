/*
 * Runs an in-place name edit inside a real window and checks what it returns, what it asks its
 * target and what it leaves behind. Input is queued on the scripted user before the edit starts,
 * because Run comes back just when the edit has ended; checks on the live field are queued the
 * same way, between the keys. The target first gets a query whether the name may change and then
 * the change itself, and it can refuse at either point.
 */
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "browser/SCLInPlaceEdit.h"
#include "browser/SCLTitle.h"
#include "controls/cells/SCLButton.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLEditUnicodeText.h"
#include "graphics/draw/SCLFont.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Keys.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// Takes or refuses the new name, and notes how it was asked.
struct NameTarget : SCLMessageHandler {
  // The message flag tells the two calls apart: with it the command is a query, without it the
  // name is to be taken. A plain commit of Budget therefore records "may Budget" and then "take
  // Budget".
  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandChangeName) return false;
    auto* edit = SCLCast<SCLInPlaceEdit>(message.GetSender());
    calls.push_back(message.GetFlag() ? "may " + edit->GetText().ToUTF8()
                                      : "take " + edit->GetText().ToUTF8());
    if (message.GetFlag()) return allows;
    if (refusals > 0) {
      // Counted down before refusing, so refusals = 1 turns down one take and the next one
      // succeeds. Queries don't use up a refusal.
      --refusals;
      // As a target says why, in an alert that takes the keyboard while it is up.
      SCLAlertWindow::CautionAlert(u"That name is taken.", {});
      return false;
    }
    return true;
  }

  bool allows = true;
  int refusals = 0;
  std::vector<std::string> calls;
};

class InPlaceEditTest : public ControlsTest {
 protected:
  InPlaceEditTest() {
    font.Init(1, 0, 12, 0);
    edit.Init(window->GetRootView(), &font, /*auto_grow=*/true, 0, &names);
  }

  SCLWString Edit(const SCLWString& text, bool select_name_part = false) {
    // Set on every call, so a choice made for one edit doesn't carry over to the next.
    edit.SetSelectNamePart(select_name_part);
    edit.Run(text, {20, 40, 150, 16}, 150, 0, 150, 18, true, false, true, 32767);
    return edit.GetText();
  }

  // Font and target are declared before the edit that gets their addresses, so they are destroyed
  // after it.
  SCLFont font;
  NameTarget names;
  SCLInPlaceEdit edit;
};

TEST_F(InPlaceEditTest, ReturnCommitsTheTypedName) {
  user.Types(u"Budget").Presses(Key::kReturn);
  EXPECT_EQ(Edit(u"Report"), u"Budget");
  EXPECT_THAT(names.calls, ElementsAre("may Budget", "take Budget"));
  EXPECT_FALSE(SCLInPlaceEdit::IsRunning());
  // The field is gone.
  EXPECT_EQ(window->GetRootView()->GetSubviews().GetCount(), 0);
}

TEST_F(InPlaceEditTest, TheNameBeforeItsExtensionIsSelected) {
  // Typing X replaces just the selection. In Report.final.pdf that is Report.final, up to the last
  // dot; a leading dot as in .profile starts no extension, so there the whole name goes.
  for (const auto& [name, typed] :
       {std::pair{u"Report.final.pdf", u"X.pdf"}, {u".profile", u"X"}, {u"README", u"X"}}) {
    user.Types(u"X").Presses(Key::kReturn);
    EXPECT_EQ(Edit(name, /*select_name_part=*/true), typed);
  }
}

TEST_F(InPlaceEditTest, CancellingKeysEndTheEditWithoutAsking) {
  user.Types(u"Budget").Presses(Key::kEscape);
  EXPECT_EQ(Edit(u"Report"), u"Report");
  user.Types(u"Budget").Presses(u'.', platform::kCmdKey);
  EXPECT_EQ(Edit(u"Report"), u"Report");
  user.Types(u"Budget").Presses(u'z', platform::kCmdKey);
  EXPECT_EQ(Edit(u"Report"), u"Report");
  // The record is never cleared, so this covers the three edits above together.
  EXPECT_TRUE(names.calls.empty());
}

TEST_F(InPlaceEditTest, AnUnchangedNameAsksNothing) {
  user.Presses(Key::kReturn);
  EXPECT_EQ(Edit(u"Report"), u"Report");
  EXPECT_TRUE(names.calls.empty());
}

// A refused query ends the edit at once: no take follows, and unlike a refused take it doesn't
// bring the field back.
TEST_F(InPlaceEditTest, ATargetThatRefusesTheQueryLeavesTheName) {
  names.allows = false;
  user.Types(u"Budget").Presses(Key::kReturn);
  EXPECT_EQ(Edit(u"Report"), u"Report");
  EXPECT_THAT(names.calls, ElementsAre("may Budget"));
}

TEST_F(InPlaceEditTest, ARefusedNameShowsTheEditAgainWithTheFirstName) {
  names.refusals = 1;
  bool shown_again = false;
  SCLWString shown;
  platform::ControlRef focus_at_start = nullptr;
  platform::ControlRef focus_again = nullptr;
  platform::TXNRange selected_again = {0, 0};
  std::vector<uint32_t> seen_at_start;
  std::vector<uint32_t> seen_again;
  const SCLRect field_area = {10, 30, 80, 32};
  // Noted before the first key, as the state that the field must return to after the refusal.
  user.Does([&] {
    focus_at_start = platform::GetKeyboardFocus(window->GetWindowRef());
    seen_at_start = PictureNow(field_area);
  });
  // The first Return commits Budget, which is refused; the second one answers the alert. The
  // checks that follow run while the field is up again.
  user.Types(u"Budget").Presses(Key::kReturn).Waits(1).Presses(Key::kReturn).Does([&] {
    SCLEditUnicodeText* field = edit.GetField();
    shown_again = field && field->IsShown();
    // Guarded, so that a missing field fails the expectations below instead of crashing inside the
    // script.
    if (field) shown = field->GetTitle();
    if (field) selected_again = field->GetSelection();
    focus_again = platform::GetKeyboardFocus(window->GetWindowRef());
  });
  user.Waits(1).Does([&] { seen_again = PictureNow(field_area); });
  user.Types(u"Plan").Presses(Key::kReturn);
  EXPECT_EQ(Edit(u"Report"), u"Plan");
  EXPECT_TRUE(shown_again);
  EXPECT_EQ(shown, u"Report");
  // Once the alert is gone, the field is back as it started: its size, its selection and the focus.
  ASSERT_NE(focus_at_start, nullptr);
  // The assertion before this matters: two null focuses would compare equal and prove nothing.
  EXPECT_EQ(focus_again, focus_at_start);
  EXPECT_EQ(selected_again.start, 0);
  // Report has six characters, so 0 to 6 is the whole name, and typing Plan replaces it
  // completely.
  EXPECT_EQ(selected_again.end, 6);
  EXPECT_EQ(seen_again, seen_at_start);
  EXPECT_THAT(names.calls, ElementsAre("may Budget", "take Budget", "may Plan", "take Plan"));
}

TEST_F(InPlaceEditTest, AClickOutsideCommitsAndIsThenHandled) {
  Add(SCLNewView<SCLButton>({20, 120, 100, 24}))->SetText(u"Other");
  // The point is the middle of the button: 20 + 100 / 2 and 120 + 24 / 2.
  user.Types(u"Budget").Clicks(At(70, 132));
  EXPECT_EQ(Edit(u"Report"), u"Budget");
  // The click has only ended the edit so far; the button gets it here, once events run again.
  user.Acts();
  EXPECT_THAT(target.commands, ElementsAre(kTestCommand));
  EXPECT_THAT(names.calls, ElementsAre("may Budget", "take Budget"));
}

TEST_F(InPlaceEditTest, TheWindowStaysOpenDuringAnEdit) {
  // Sent while the field is up. The edit goes on regardless, and it takes the Escape to end it.
  user.Does([&] { SCLControlMsg(nullptr, kCommandHideWindow).Send(window.get()); });
  user.Presses(Key::kEscape);
  Edit(u"Report");
  EXPECT_TRUE(window->IsVisible());
  EXPECT_FALSE(window->GetRootView()->GetSubviews().GetCount());
}

TEST_F(InPlaceEditTest, TheFieldGrowsWithTheTextUpToTheMaximum) {
  float narrow = 0;
  float wide = 0;
  user.Types(u"ab").Does([&] { narrow = edit.GetField()->GetSize().width; });
  // These go in after "ab" in the same edit. Both widths must be read from within the script,
  // since the field is gone once Edit returns.
  user.Types(std::u16string(80, u'w')).Does([&] { wide = edit.GetField()->GetSize().width; });
  user.Presses(Key::kEscape);
  Edit(u"Report");
  EXPECT_LT(narrow, 150);
  EXPECT_EQ(wide, 150 + SCLInPlaceEdit::kFieldPadding);
}

TEST_F(InPlaceEditTest, EditTextAnswersWhetherTheTextChanged) {
  SCLWString text = u"Report.pdf";
  user.Types(u"Notes").Presses(Key::kReturn);
  EXPECT_TRUE(SCLInPlaceEdit::EditText(text, {20, 40, 150, 16}, window->GetRootView(), &font,
                                       {.alignment = kTitleAlignLeft, .target = &names}));
  // The extension survives without being asked for in the options, so the name part was what the
  // typing replaced.
  EXPECT_EQ(text, u"Notes.pdf");
  user.Presses(Key::kEscape);
  EXPECT_FALSE(SCLInPlaceEdit::EditText(text, {20, 40, 150, 16}, window->GetRootView(), &font,
                                        {.target = &names}));
}

TEST(InPlaceEditChangesTest, TheChangedPartLiesBetweenWhatBothShare) {
  struct Case {
    std::u16string text;
    std::u16string other;
    std::u16string part;
    int32_t start;
    int32_t count;
  };
  // In the first case both share Report in front and .pdf behind, which leaves " 2" at 6. Equal
  // texts are used up by the shared front, so the empty part starts at the end, 3.
  for (const Case& c : {Case{u"Report 2.pdf", u"Report.pdf", u" 2", 6, 2},
                        {u"Report.pdf", u"", u"Report.pdf", 0, 10},
                        {u"abc", u"abc", u"", 3, 0},
                        {u"Plan.txt", u"Report.txt", u"Plan", 0, 4}}) {
    SCLInPlaceEdit edit;
    SCLWString part;
    // Values that no case expects, so an output left unset shows up.
    int32_t start = -1;
    int32_t count = -1;
    const bool changed = edit.GetChangedPart(c.text, c.other, part, start, count);
    EXPECT_EQ(part, c.part) << SCLWString(c.text);
    EXPECT_EQ(start, c.start) << SCLWString(c.text);
    EXPECT_EQ(count, c.count) << SCLWString(c.text);
    EXPECT_EQ(changed, !c.part.empty());
  }
}

}  // namespace
}  // namespace test
