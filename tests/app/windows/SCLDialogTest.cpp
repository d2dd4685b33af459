#include "WindowFixtures.h"
#include "app/windows/SCLDialog.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"

namespace test {
namespace {

using namespace platform;

class DialogTest : public WindowTest {
 protected:
  // They become items 2 and 3.
  void AddButtons() {
    const DialogItemTemplate buttons[] = {
        {DialogItemKind::kButton, MakeRect(200, 160, 280, 180), u"OK"},
        {DialogItemKind::kButton, MakeRect(100, 160, 180, 180), u"Cancel"}};
    AppendDITL(dialog->GetDialogRef(), buttons, kOverlayDITL);
    for (const DialogItemIndex item : {2, 3}) SetControlTakesFocus(Item(item), true);
  }

  WatchedView* AddField(float y) {
    WatchedView* view = AddView(*dialog, {10, y, 80, 20});
    view->takes_focus = true;
    return view;
  }

  ControlRef Item(DialogItemIndex item) {
    return GetDialogItemAsControl(dialog->GetDialogRef(), item);
  }
  ControlRef FocusedItem() { return GetKeyboardFocus(dialog->GetWindowRef()); }
  void Tab(EventModifiers modifiers = 0) { user.Presses(Key::kTab, modifiers).Acts(); }

  std::unique_ptr<SCLDialog> dialog = std::make_unique<SCLDialog>(kFrame, u"Dialog");
};

TEST_F(DialogTest, TheDefaultAndCancelItemsEndTheRunWithTheirNumbers) {
  AddButtons();
  SetDialogDefaultItem(dialog->GetDialogRef(), 2);
  user.Clicks(At(*dialog, 140, 170)).Clicks(At(*dialog, 240, 170));
  EXPECT_EQ(dialog->RunModal(), 2);
  SetDialogCancelItem(dialog->GetDialogRef(), 3);
  user.Clicks(At(*dialog, 140, 170));
  EXPECT_EQ(dialog->RunModal(), 3);
}

TEST_F(DialogTest, HidingEndsOnlyTheDialogsOwnRun) {
  dialog->SetKeyOptions(SCLWindow::kReturnEndsModal);
  user.Does([] { SCLDialog(kFrame, u"Inner").Show(); }).Presses(Key::kReturn);
  EXPECT_EQ(dialog->RunModal(), 1);
  user.Does([&] { dialog->Hide(); });
  EXPECT_EQ(dialog->RunModal(), -1);
}

TEST_F(DialogTest, ADeletedDialogTellsItsOwnerAndDoesNotAskIt) {
  WindowOwner owner;
  dialog->SetHandler(&owner);
  dialog->Show();
  const WindowRef ref = dialog->GetWindowRef();
  dialog.reset();
  EXPECT_EQ(owner.removals, 1);
  EXPECT_EQ(owner.hide_requests, 0);
  EXPECT_FALSE(IsValidWindowPtr(ref));
}

TEST_F(DialogTest, TabGoesThroughItemsAndViews) {
  AddButtons();
  WatchedView* field = AddField(10);
  dialog->Show();
  dialog->SetKeyFocus(field);
  Tab();
  EXPECT_EQ(FocusedItem(), Item(2));
  EXPECT_EQ(dialog->GetKeyFocus(), nullptr);
  Tab();
  EXPECT_EQ(FocusedItem(), Item(3));
  Tab();
  EXPECT_EQ(FocusedItem(), nullptr);
  EXPECT_EQ(dialog->GetKeyFocus(), field);
  Tab(kShiftKey);
  EXPECT_EQ(FocusedItem(), Item(3));
}

TEST_F(DialogTest, WithoutItemsTabGoesRoundTheViews) {
  WatchedView* const fields[] = {AddField(10), AddField(40), AddField(70)};
  dialog->Show();
  for (const int index : {0, 1, 2, 0}) {
    Tab();
    EXPECT_EQ(dialog->GetKeyFocus(), fields[index]) << index;
  }
}

TEST_F(DialogTest, TabEndsWhenNothingTakesTheFocus) {
  AddButtons();
  for (const DialogItemIndex item : {2, 3}) {
    SetControlReference(Item(item), SCLDialog::kCellControlReference);
  }
  dialog->Show();
  EXPECT_FALSE(dialog->MoveKeyFocus(nullptr, true));
  AddView(*dialog)->InsertInFocusChain(dialog.get());
  EXPECT_FALSE(dialog->MoveKeyFocus(nullptr, true));
  EXPECT_EQ(FocusedItem(), nullptr);
}

}  // namespace
}  // namespace test
