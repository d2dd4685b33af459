/*
 * Checks the small widgets that the dialogs are built from: a button that shortens its title to
 * fit, a text view that reports keys and limits pastes, and a help tip tied to the mouse. The
 * fixture opens one window, and the tests add a widget to it, change it and let the user act
 * before they read what was drawn. What a button shows is read from its cell, while its full title
 * comes from the button itself. The modal tests script their keys first and rely on a message
 * target to end the window.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButtonCell.h"
#include "dialogs/CUITextButton.h"
#include "dialogs/CUITextView.h"
#include "dialogs/CUIToolTip.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "platform/windows/HelpTags.h"
#include "support/toolkit/ControlsTest.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using platform::kCmdKey;

// Ends the window on Return, and counts the keys that the text view reports.
class TextTarget : public SCLMessageHandler {
 public:
  bool HandleCommand(SCLControlMsg& message) override {
    // The window must be set before a Return arrives, as it is used here without a check. The 1
    // passed here is what RunModal returns in the tests.
    if (message.GetWhat() == kCommandTextReturn) window->EndModal(1);
    if (message.GetWhat() == kCommandTextKeyUp) ++key_ups;
    return true;
  }

  // Borrowed from the fixture, which owns the window.
  SCLWindow* window = nullptr;
  int key_ups = 0;
};

class DialogWidgetsTest : public ToolkitTest {
 protected:
  DialogWidgetsTest() {
    window->Create({100, 100, 360, 140}, "Widgets", true, kWindowKindStandard);
    window->Select();
    // Gives the new window its turn to be shown and drawn before a test adds anything.
    user.Acts();
  }

  SCLView& root() { return *window->GetRootView(); }

  // The view tree takes ownership, so the returned pointer is valid as long as the view stays in
  // the window.
  template <typename View>
  View* Add(const SCLRect& frame) {
    return root().AddSubview(SCLNewView<View>(frame));
  }

  // What the button showed when it last drew.
  static SCLWString Shown(CUITextButton& button) { return button.GetCell()->GetText(); }

  std::unique_ptr<SCLWindow> window = std::make_unique<SCLWindow>();
};

TEST_F(DialogWidgetsTest, AButtonShowsWhatFitsOfItsTitleAndKeepsAllOfIt) {
  const SCLWString title = u"Quarterly report of the northern studio, final version";
  auto* button = Add<CUITextButton>({20, 20, 140, 20});
  button->SetText(title);
  user.Acts();
  const SCLWString narrow = Shown(*button);
  EXPECT_LT(narrow.View().size(), title.View().size());
  // Stops the test here for an empty text, because the next line reads its last character.
  ASSERT_FALSE(narrow.IsEmpty());
  EXPECT_EQ(narrow.View().back(), u'…');
  // Without its last character, the ellipsis, the shown text must be the exact beginning of the
  // title: "Quarterly rep…" would pass, a text cut in the middle would not.
  EXPECT_TRUE(title.View().starts_with(narrow.View().substr(0, narrow.View().size() - 1)));
  EXPECT_EQ(button->GetText(), title);
  user.SavesPNG(std::filesystem::current_path() / "text-button-narrow.png", window->GetWindowRef());

  // A new frame alone does not refit the text. The cell gets its text when the button draws, hence
  // the redraw and the turn for the user before it is read.
  button->SetFrame({20, 20, 320, 20});
  button->Redraw();
  user.Acts();
  EXPECT_EQ(Shown(*button), title);
  user.SavesPNG(std::filesystem::current_path() / "text-button-wide.png", window->GetWindowRef());

  // A new title after a narrow drawing is kept whole, and shown whole where it fits.
  button->SetFrame({20, 20, 140, 20});
  button->Redraw();
  user.Acts();
  button->SetText(u"Short");
  user.Acts();
  EXPECT_EQ(button->GetText(), u"Short");
  EXPECT_EQ(Shown(*button), u"Short");
  // The second way to set a title, from a plain string, must be shortened in the same way.
  button->SetTextString("Another quite long title for a narrow button");
  user.Acts();
  EXPECT_EQ(button->GetText(), u"Another quite long title for a narrow button");
  EXPECT_EQ(Shown(*button).View().back(), u'…');
}

// A stored button holds its title in its cell, as a layout does; the button takes it from there.
// One stored after a narrow drawing keeps its whole title too.
TEST_F(DialogWidgetsTest, AButtonReadBackKeepsItsWholeTitle) {
  const SCLWString title = u"Quarterly report of the northern studio, final version";
  auto* made = Add<CUITextButton>({20, 20, 140, 20});
  made->SetText(title);
  user.Acts();
  ASSERT_EQ(Shown(*made).View().back(), u'…');
  // Keeps the removed button alive, since it is stored and read again below.
  const std::unique_ptr<SCLView> taken = made->RemoveFromParent();
  CUITextButton* button = root().AddSubview(Restored<CUITextButton>(Stored(made, 26)));
  EXPECT_EQ(Shown(*made).View().back(), u'…') << "storing changed what the button shows";
  // A layout widens a button to its title; a narrow window narrows it again.
  button->SetFrame({20, 20, 140, 20});
  // Checked before the restored button draws in its narrow frame, so the whole title must have
  // come through storing and not from a later redraw.
  EXPECT_EQ(button->GetText(), title);
  button->Redraw();
  user.Acts();
  EXPECT_EQ(Shown(*button).View().back(), u'…');
  button->SetFrame({20, 20, 320, 20});
  button->Redraw();
  user.Acts();
  EXPECT_EQ(Shown(*button), title);
}

TEST_F(DialogWidgetsTest, ATextViewEndsItsWindowOnReturnButNotOnCommandReturn) {
  auto* view = Add<CUITextView>({10, 10, 240, 120});
  TextTarget target;
  target.window = window.get();
  view->SetTarget(&target);
  // The click gives the text view the keyboard; the steps run once RunModal starts below.
  user.Clicks(In(window->GetWindowRef(), 100, 50))
      .Types(u"Notes")
      .Presses(Key::kReturn, kCmdKey)
      .Does([&] {
        EXPECT_TRUE(window->IsVisible()) << "Command-Return ended the window";
        // Five letters of "Notes" and the Return pressed with Command make six. Command-Return is
        // thus reported as a key, but not as a Return that ends the window.
        EXPECT_EQ(target.key_ups, 6);
      })
      .Presses(Key::kReturn);
  EXPECT_EQ(SCLApplication::Get()->RunModal(window.get()), 1);
  // Neither of the two Returns may have left a line break in the text.
  EXPECT_EQ(view->GetAllText(), u"Notes");
}

TEST_F(DialogWidgetsTest, EnterEndsItsWindowToo) {
  auto* view = Add<CUITextView>({10, 10, 240, 120});
  TextTarget target;
  target.window = window.get();
  view->SetTarget(&target);
  // The keypad's Enter has to arrive as the same text-return command, the one thing that makes the
  // target end the window with 1.
  user.Clicks(In(window->GetWindowRef(), 100, 50)).Presses(Key::kKeypadEnter);
  EXPECT_EQ(SCLApplication::Get()->RunModal(window.get()), 1);
  EXPECT_EQ(view->GetAllText(), u"");
}

TEST_F(DialogWidgetsTest, APasteKeepsTheFirst2048Characters) {
  auto* view = Add<CUITextView>({10, 10, 240, 120});
  std::u16string long_text;
  // The letters run in a cycle, so a cut that is off by one changes the text and not just its
  // length: unit 2047 is "t", unit 2048 is "u".
  for (int i = 0; i < 3000; ++i) long_text += static_cast<char16_t>(u'a' + i % 26);
  // A character of two units that would be cut in half goes whole.
  std::u16string split = long_text;
  // The emoji takes units 2047 and 2048, so a cut after 2048 units would keep its first half. The
  // paste must stop at 2047 instead. The length stays 3000.
  split.replace(2047, 2, u"😀");
  for (const std::u16string& pasted : {long_text, split}) {
    view->SetText(pasted);
    ASSERT_TRUE(SendControlMessageNoFlag(view, view, kCommandSelectAll));
    ASSERT_TRUE(SendControlMessageNoFlag(view, view, kCommandCopy));
    // Emptied after the copy, so that whatever the view holds afterwards came from the paste.
    view->SetText(u"");
    EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandPaste));
    const size_t kept = pasted == split ? 2047 : 2048;
    EXPECT_EQ(std::u16string(view->GetAllText().View()), pasted.substr(0, kept));
  }
  // A paste that stays short is left alone.
  view->SetText(u"");
  view->SetText(u"abc");
  ASSERT_TRUE(SendControlMessageNoFlag(view, view, kCommandSelectAll));
  ASSERT_TRUE(SendControlMessageNoFlag(view, view, kCommandCopy));
  // "abc" is still selected after the copy, so the first paste replaces it with itself and the
  // second adds to it, which gives "abcabc".
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandPaste));
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandPaste));
  EXPECT_EQ(view->GetAllText(), u"abcabc");
  // A command that the view has no use for is still accepted, but must not alter the text.
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandTextViewIgnored));
  EXPECT_EQ(view->GetAllText(), u"abcabc");
}

TEST_F(DialogWidgetsTest, ATipStaysWhileTheMouseIsInTheSquareAtIt) {
  CUIToolTip tip(7);
  // The mouse is placed before Show, because the tip belongs to the place where the mouse is at
  // that time.
  user.MovesTo(In(window->GetWindowRef(), 100, 20)).Acts();
  tip.Show(u"Projects");
  EXPECT_EQ(platform::HMGetDisplayedText(), u"Projects");
  // 12 to the right and 12 down is still within the square.
  user.MovesTo(In(window->GetWindowRef(), 112, 32)).Acts();
  EXPECT_EQ(platform::HMGetDisplayedText(), u"Projects");
  // 20 down is outside it, and the tip goes away without any call to hide it.
  user.MovesTo(In(window->GetWindowRef(), 100, 40)).Acts();
  EXPECT_EQ(platform::HMGetDisplayedText(), u"");
}

}  // namespace
}  // namespace test
