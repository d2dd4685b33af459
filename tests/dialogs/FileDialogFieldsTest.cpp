#include <gtest/gtest.h>

#include <memory>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "controls/cells/SCLButton.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUITextField.h"
#include "dialogs/MySCLComboBoxEx.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/FrameworkTest.h"

namespace test {
namespace {

using platform::kCmdKey;
using platform::kShiftKey;

// Counts the changes of the name that reach the dialog's message handler.
class NameWatcher : public SCLMessageHandler {
 public:
  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandNameChanged) return false;
    seen.push_back(box ? std::u16string(box->GetEditText().View()) : u"");
    return true;
  }

  MySCLComboBoxEx* box = nullptr;
  std::vector<std::u16string> seen;
};

// A small dialog beside the browsing window: a name box, a text field, OK and Cancel.
class FileDialogFieldsTest : public FrameworkTest {
 protected:
  FileDialogFieldsTest() {
    dialog.module.fields.message_handler = &watcher;
    window->Create({100, 520, 400, 120}, "Fields", true, kWindowKindMovableDialog);
    window->SetKeyOptions(0);
    SCLView& root = *window->GetRootView();
    box = root.AddSubview(SCLNewView<MySCLComboBoxEx>({10, 10, 240, 23}));
    box->SetModule(&dialog.module);
    watcher.box = box;
    field = root.AddSubview(SCLNewView<CUITextField>({10, 44, 240, 22}));
    ok = root.AddSubview(SCLNewView<SCLButton>({300, 80, 80, 24}));
    cancel = root.AddSubview(SCLNewView<SCLButton>({210, 80, 80, 24}));
    ok->SetCommand(kCommandOK);
    cancel->SetCommand(kCommandCancel);
    for (SCLButton* button : {ok, cancel}) button->SetTarget(window.get());
    window->SetDialogButton(ok, SCLDialogButton::kDefault);
    window->SetDialogButton(cancel, SCLDialogButton::kCancel);
    window->Select();
    user.Acts();
  }

  platform::WindowRef ref() { return window->GetWindowRef(); }
  int32_t Run() { return SCLApplication::Get()->RunModal(window.get()); }
  // Runs the dialog through what the user does, and then ends it.
  void RunThrough() {
    user.Does([this] { window->EndModal(kModalResultCancel); });
    Run();
  }

  const ResourceScope resources{nullptr};
  BrowserWindow dialog;
  NameWatcher watcher;
  std::unique_ptr<SCLWindow> window = std::make_unique<SCLWindow>();
  MySCLComboBoxEx* box = nullptr;
  CUITextField* field = nullptr;
  SCLButton* ok = nullptr;
  SCLButton* cancel = nullptr;
};

TEST_F(FileDialogFieldsTest, EachKeyTypedInTheNameBoxIsReportedWithTheNewText) {
  user.Clicks(In(ref(), 100, 21)).Types(u"ab").Presses(Key::kBackspace);
  RunThrough();
  EXPECT_EQ(watcher.seen, (std::vector<std::u16string>{u"a", u"ab", u"a"}));
  // A choice from the box's entries is a change too.
  watcher.seen.clear();
  EXPECT_TRUE(SendControlMessageNoFlag(box, box, kCommandComboChoice));
  EXPECT_EQ(watcher.seen.size(), 1u);
  // Without a module there is nobody to tell.
  box->SetModule(nullptr);
  user.Presses(Key::kRight).Types(u"c");
  RunThrough();
  EXPECT_EQ(box->GetEditText(), u"ac");
  EXPECT_EQ(watcher.seen.size(), 1u);
}

// A name cut or pasted changes what OK may confirm as much as a typed one.
TEST_F(FileDialogFieldsTest, CutAndPasteInTheNameBoxAreReported) {
  user.Clicks(In(ref(), 100, 21))
      .Types(u"ab")
      .Presses(u'a', kCmdKey)
      .Presses(u'x', kCmdKey)
      .Presses(u'v', kCmdKey)
      .Presses(u'v', kCmdKey);
  RunThrough();
  EXPECT_EQ(watcher.seen, (std::vector<std::u16string>{u"a", u"ab", u"", u"ab", u"abab"}));
  // A paste from the box's context menu is the same command.
  watcher.seen.clear();
  EXPECT_TRUE(SendControlMessageNoFlag(box, box, kCommandPaste));
  EXPECT_EQ(watcher.seen, (std::vector<std::u16string>{u"ababab"}));
}

TEST_F(FileDialogFieldsTest, ReturnInTheNameBoxClicksOKOnlyWhileItIsEnabled) {
  ok->SetEnabled(false);
  user.Clicks(In(ref(), 100, 21))
      .Types(u"Report")
      .Presses(Key::kReturn)
      .Does([&] {
        EXPECT_TRUE(window->IsVisible()) << "a disabled OK was clicked";
        EXPECT_EQ(watcher.seen.back(), u"Report");
        ok->SetEnabled(true);
      })
      .Presses(Key::kKeypadEnter);
  EXPECT_EQ(Run(), kModalResultOK);
  EXPECT_EQ(box->GetEditText(), u"Report");
}

TEST_F(FileDialogFieldsTest, EscapeAndCommandPeriodInTheNameBoxClickCancel) {
  for (const ScriptedUser::Modifiers modifiers : {0u, uint32_t{kCmdKey}}) {
    ok->SetEnabled(true);
    user.Clicks(In(ref(), 100, 21));
    if (modifiers) {
      user.Presses(u'.', modifiers);
    } else {
      user.Presses(Key::kEscape);
    }
    EXPECT_EQ(Run(), kModalResultCancel);
  }
}

TEST_F(FileDialogFieldsTest, CommandDigitsInATextFieldSwitchTheDialogsViewMode) {
  field->SetModule(&dialog.module);
  user.Clicks(In(ref(), 100, 55)).Types(u"Note").Presses(u'3', kCmdKey);
  RunThrough();
  EXPECT_EQ(dialog.module.GetViewMode(), CUIProjectBrowserHandler::kModeThumbnails);
  EXPECT_EQ(dialog.view().GetDisplayMode(), SCLFinderDisplayMode::kThumbnails);
  user.Presses(u'2', kCmdKey);
  RunThrough();
  EXPECT_EQ(dialog.module.GetViewMode(), CUIProjectBrowserHandler::kModeIcons);
  EXPECT_EQ(field->GetTitle(), u"Note");
}

// The dialog takes Command-C and Command-V without Shift and does nothing with them; in a text
// field they copy and paste.
TEST_F(FileDialogFieldsTest, ATextFieldKeepsItsCopyAndPaste) {
  field->SetModule(&dialog.module);
  user.Clicks(In(ref(), 100, 55))
      .Types(u"Spring")
      .Presses(u'a', kCmdKey)
      .Presses(u'c', kCmdKey)
      .Presses(Key::kRight)
      .Presses(u'v', kCmdKey);
  RunThrough();
  EXPECT_EQ(field->GetTitle(), u"SpringSpring");
  EXPECT_EQ(dialog.module.GetViewMode(), CUIProjectBrowserHandler::kModeList);
}

// The field leaves Return to the window, whose default button it clicks.
TEST_F(FileDialogFieldsTest, ReturnInATextFieldConfirmsTheDialog) {
  field->SetModule(&dialog.module);
  window->SetKeyOptions(SCLWindow::kReturnClicksDefault);
  user.Clicks(In(ref(), 100, 55)).Types(u"Note").Presses(Key::kReturn);
  EXPECT_EQ(Run(), kModalResultOK);
  EXPECT_EQ(field->GetTitle(), u"Note");
}

TEST_F(FileDialogFieldsTest, ATextFieldWithoutAModuleEditsWithItsCommandKeys) {
  user.Clicks(In(ref(), 100, 55)).Types(u"Spring").Presses(u'a', kCmdKey).Types(u"X");
  RunThrough();
  EXPECT_EQ(field->GetTitle(), u"X");
  user.Presses(u'3', kCmdKey);
  RunThrough();
  EXPECT_EQ(dialog.module.GetViewMode(), CUIProjectBrowserHandler::kModeList);
}

}  // namespace
}  // namespace test
