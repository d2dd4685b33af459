/*
 * Exercises the helpers for menus, popups, fields, questions, undo and drawing through a scripted
 * user and a recording command target. Modal work needs the user's actions queued before the call
 * that opens the menu or alert. Menu pools, the string dictionary and the current undo manager are
 * shared state, so the tests reset what they change there.
 */
#include "app/documents/SCLUndoManager.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "controls/helpers/ControlHelpers.h"
#include "controls/helpers/DrawingHelpers.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLObjectToken.h"
#include "platform/widgets/Alerts.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using test::kTestCommand;

class HelpersTest : public test::ControlsTest {
 protected:
  // The dictionary is global, and a text added by one test would otherwise translate the next
  // test's alerts.
  ~HelpersTest() override { SCLZStringDict::GetGlobal() = {}; }

  // Queues the check, because the alert's text can be read only while the alert is open. It
  // returns the user so that the key that answers the alert can be chained on.
  test::ScriptedUser& ReadsQuestion(const std::u16string& text) {
    return user.Does([text] {
      using namespace platform;
      const DialogRef alert = GetDialogFromWindow(FrontNonFloatingWindow());
      EXPECT_EQ(GetDialogItemText(alert, kAlertStdAlertMessage), text);
    });
  }

  static std::string ListCommands(uint32_t flags) {
    BuildMenuCommandTable(flags);
    // The path read before the first NextMenuCommand() gets no space after it. The expected lists
    // have a space after each entry, so they also show that this first path is empty.
    std::string list = GetMenuCommandPath(u"/").ToUTF8();
    while (NextMenuCommand()) list += GetMenuCommandPath(u"/").ToUTF8() + " ";
    return list;
  }
};

TEST_F(HelpersTest, PoolsReuseMenusAndDeleteItems) {
  SCLMenu* submenu = NewPooledMenu();
  submenu->AddBorrowedItem(*NewMenuItem(u"Name", &target, kTestCommand));
  submenu->SetEventTarget(&target);
  // Without a parent menu the new item lands in the shared context menu, as the check on its item
  // 0 shows.
  const SCLWeakRef<SCLMenuItem> item(AddMenuItem(u"Sort", nullptr, kNoMenuCommand, submenu));
  SCLMenu& context_menu = SCLContextMenuManager::GetInstance().GetMenu();
  EXPECT_EQ(context_menu.GetItem(0), item.get());
  // A pooled menu stays in use until the pools are reset, so a second request gets a different
  // one.
  EXPECT_NE(NewPooledMenu(), submenu);

  // The reset deletes the items but keeps the menus. The first request afterwards gets the same
  // menu back, emptied and without its event target.
  ResetMenuPools();
  EXPECT_FALSE(item);
  EXPECT_EQ(context_menu.CountItems(), 0);
  EXPECT_EQ(NewPooledMenu(), submenu);
  EXPECT_EQ(submenu->CountItems(), 0);
  EXPECT_FALSE(submenu->GetEventTarget());
}

TEST_F(HelpersTest, WhatAContextMenuWasBuiltOfGoesWhenItCloses) {
  SCLWeakRef<SCLMenuItem> built;
  SCLMenu* submenu = nullptr;
  // The items are made while the context menu asks its target for them. Making them before
  // ShowAtPoint() would not show that closing the menu clears what the request built.
  target.on_command = [&] {
    if (target.commands.back() != kCommandContextMenuForRequest) return;
    submenu = NewPooledMenu();
    submenu->AddBorrowedItem(*NewMenuItem(u"Name", &target, kTestCommand));
    built = AddMenuItem(u"Sort", nullptr, kNoMenuCommand, submenu);
  };
  target.available = false;
  // The weak reference is alive while the menu is open and empty once ShowAtPoint() returns.
  user.Does([&] { EXPECT_TRUE(built); }).ChoosesFromMenu({u"Sort", u"Name"});
  EXPECT_TRUE(SCLContextMenuManager::GetInstance().ShowAtPoint({150, 150}, &target));
  EXPECT_EQ(std::ranges::count(target.commands, kTestCommand), 1);
  EXPECT_FALSE(built);
  EXPECT_EQ(submenu->CountItems(), 0);
  // Getting the same address again shows that closing the menu also gave the submenu back to its
  // pool.
  EXPECT_EQ(NewPooledMenu(), submenu);
}

TEST_F(HelpersTest, OnlyUsableItemsAreCopied) {
  const auto source = NewMenuItemEx(u"Icons", nullptr, kNoMenuCommand, false);
  SetMenuItemBullet(*source, true);
  // The copy carries the source's object token as its ID, so whoever gets the copy can find the
  // original item.
  EXPECT_EQ(SCLResolveObjectToken(CopyMenuItem(*source, &target, kTestCommand)->GetID()),
            source.get());
  EXPECT_FALSE(CopyMenuItemWithMark(*source, &target, kTestCommand, false));
  // The check mark turns the results round: the plain copy is now refused, and the marked copy
  // succeeds and has a mark.
  source->SetMark(platform::kCheckMark);
  EXPECT_FALSE(CopyMenuItem(*source, &target, kTestCommand));
  EXPECT_TRUE(MenuItemHasMark(*CopyMenuItemWithMark(*source, &target, kTestCommand, true)));
  // A disabled item is refused even with the arguments that worked a moment ago.
  source->SetEnabled(false);
  EXPECT_FALSE(CopyMenuItemWithMark(*source, &target, kTestCommand, true));
}

TEST_F(HelpersTest, RemovingItemsDeletesTheirSubmenusUnlessTheyArePooled) {
  const auto menu = SCLNew<SCLMenu>(u"File");
  // Nobody owns this menu after release(), so its deletion depends on RemoveMenuItems(), and the
  // weak reference tells whether that happened.
  const SCLWeakRef<SCLMenu> own(SCLNew<SCLMenu>(u"Own").release());
  const SCLWeakRef<SCLMenu> pooled(NewPooledMenu());
  menu->AddItem(NewSeparatorItem());
  menu->InsertSubmenu(*own, 1);
  own->AddBorrowedItem(*NewMenuItem(u"Pooled", nullptr, kNoMenuCommand, pooled.get()));
  // Removal starts at index 1, so the separator at index 0 stays. The pooled menu hangs below the
  // deleted one and must survive it.
  RemoveMenuItems(*menu, 1);
  EXPECT_EQ(menu->CountItems(), 1);
  EXPECT_FALSE(own);
  EXPECT_TRUE(pooled);
}

TEST_F(HelpersTest, TheCommandTableFollowsItsFlags) {
  const auto file = SCLNew<SCLMenu>(u"File");
  const auto recent = SCLNew<SCLMenu>(u"Recent");
  file->AddItem(NewSeparatorItem());
  file->AddItem(SCLNew<SCLMenuItem>(u"Open"))->SetSubmenu(recent.get());
  recent->AddItem(SCLNew<SCLMenuItem>(u"a"));
  SCLMenuBar::GetMenuBar()->AddMenu(file.get());
  // Without flags each menu gets a header ending in a slash, while the separator and the item that
  // opens a submenu are left out.
  EXPECT_EQ(ListCommands(0), "File/ File/Recent/ File/Recent/a ");
  EXPECT_EQ(ListCommands(kMenuTableSeparators | kMenuTableNoHeaders), "File/- File/Recent/a ");
  // Here the item that opens the submenu is listed under its own text, Open, in place of the
  // submenu's header.
  EXPECT_EQ(ListCommands(kMenuTableItemHeaders), "File/Open File/Recent/a ");
}

TEST_F(HelpersTest, APopupKeepsOneCustomItem) {
  auto* popup = Add(SCLNewView<SCLPopup>({10, 10, 100, 22}));
  popup->AppendItem("50%");
  popup->AppendItem("100%");
  EXPECT_EQ(SetPopupCustomItem(*popup, u"33%"), 4);
  // The same position comes back because the second custom text replaces the first instead of
  // being added below it.
  EXPECT_EQ(SetPopupCustomItem(*popup, u"66%"), 4);
  EXPECT_TRUE(SetPopupSelection(*popup, 3, true));
  // Repeating a selection that is already made reports no change.
  EXPECT_FALSE(SetPopupSelection(*popup, 3, true));
  EXPECT_EQ(GetPopupItemText(*popup, -1), u"66%");
}

TEST_F(HelpersTest, ANumberOutOfRangeIsCorrectedWithABeep) {
  auto* field = Add(SCLNewView<SCLTextField>({10, 10, 100, 22}));
  field->SetTitle(u"１００");
  // Full-width digits are read as plain ones. Without write-back the helper just returns the
  // converted text.
  EXPECT_EQ(GetFieldText(*field, /*write_back=*/false), u"100");
  EXPECT_EQ(ClampFieldValue(1, 100, 10, *field, true, true), 100);
  field->SetTitle(u"250");
  // A number outside 1 to 100 gives the fallback 10, not the nearer bound 100. With the first flag
  // off the field keeps its 250, which is why the next call still finds something to correct and
  // beeps.
  EXPECT_EQ(ClampFieldValue(1, 100, 10, *field, false, true), 10);
  EXPECT_EQ(user.desktop().beeps, 0);
  EXPECT_EQ(ClampFieldValue(1, 100, 10, *field, true, true), 10);
  EXPECT_EQ(field->GetTitle(), u"10");
  EXPECT_EQ(user.desktop().beeps, 1);
}

TEST_F(HelpersTest, ATranslatedQuestionIsNoFormat) {
  ReadsQuestion(u"An item named \"☃\" already exists in this location. Do you want to replace it?");
  user.Presses(test::Key::kReturn);
  EXPECT_TRUE(AskReplace(SCLWString(u"☃")));

  SCLZStringDict::GetGlobal() = {};  // It has learnt the English text.
  // The translation holds a stray %d and a second %s. Only the first %s takes the name, and the %s
  // inside the name 5%s is not filled in again, so the result is "%d: 5%s, %s?".
  SCLZStringDict::GetGlobal().Add(u"AlertAskReplaceS", u"%d: %s, %s?");
  ReadsQuestion(u"%d: 5%s, %s?").Presses(test::Key::kEscape);
  EXPECT_FALSE(AskReplace(SCLString("5%s")));
}

TEST_F(HelpersTest, AStepJoinsTheNewestActionOfTheCurrentUndoManager) {
  constexpr OSType kType = FourCC("type");
  struct Receiver : SCLMessageHandler {
    bool HandleUserCommand(SCLUserMessage&) override { return ++performed, true; }
    int performed = 0;
  } receiver, other_receiver;
  std::unique_ptr<SCLUserMessage> created;
  // With neither a current manager nor one passed in, posting fails. Looking for a message still
  // makes one and hands its ownership over through created.
  EXPECT_FALSE(PostUndoableAction(&receiver, kType, u"Typing", 0, nullptr));
  EXPECT_TRUE(FindOrCreateUndoMessage(&receiver, kType, u"Typing", 0, created));
  EXPECT_TRUE(created);

  const auto manager = SCLNew<SCLUndoManager>();
  const auto other = SCLNew<SCLUndoManager>();
  SCLUndoManager::SetCurrent(manager.get());
  EXPECT_TRUE(PostUndoableAction(&receiver, kType, u"Typing", 7, nullptr));
  EXPECT_EQ(receiver.performed, 1);
  // The manager owns the action, so this is a plain pointer kept for comparing identity.
  SCLUserMessage* newest = manager->GetActions().back().get();
  EXPECT_EQ(newest->GetTextValue(), 7);
  // Receiver, command and text all match, so the newest action is returned and created is emptied.
  EXPECT_EQ(FindOrCreateUndoMessage(&receiver, kType, u"Typing", 0, created), newest);
  EXPECT_FALSE(created);
  // The lookup by command ignores the text, so Pasting still joins the Typing action.
  EXPECT_EQ(FindOrCreateUndoMessageByCommand(&receiver, kType, u"Pasting", 0, created), newest);
  EXPECT_FALSE(created);

  // Each row differs from the newest action in exactly one of receiver, command and text, and one
  // difference is enough to get a new message.
  const struct {
    SCLMessageHandler* receiver;
    OSType command;
    const char16_t* text;
  } strangers[] = {{&receiver, kType, u"Pasting"},
                   {&other_receiver, kType, u"Typing"},
                   {&receiver, FourCC("past"), u"Typing"}};
  for (const auto& stranger : strangers) {
    SCLUserMessage* made =
        FindOrCreateUndoMessage(stranger.receiver, stranger.command, stranger.text, 3, created);
    ASSERT_TRUE(created);
    EXPECT_EQ(made, created.get());
    EXPECT_EQ(made->GetReceiver(), stranger.receiver);
    EXPECT_EQ(made->GetWhat(), stranger.command);
    EXPECT_EQ(made->GetText(), stranger.text);
    EXPECT_EQ(made->GetTextValue(), 3);
  }
  manager->Undo();  // It could be redone, so nothing joins it.
  EXPECT_NE(FindOrCreateUndoMessageByCommand(&receiver, kType, u"Typing", 0, created), newest);
  EXPECT_TRUE(created);

  // A manager passed in takes the action without becoming the current one.
  EXPECT_TRUE(PostUndoableAction(&other_receiver, kType, u"Typing", 0, other.get()));
  EXPECT_EQ(other->GetActions().size(), 1u);
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), manager.get());

  // Each push remembers the manager that was current, even when it is the same one, so two pushes
  // need two pops. The third pop finds nothing to restore and leaves the current manager alone.
  PushUndoManager(other.get());
  PushUndoManager(other.get());
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), other.get());
  PopUndoManager();
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), other.get());
  PopUndoManager();
  PopUndoManager();
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), manager.get());
  // The current manager is shared state, so it is cleared before the local managers are destroyed.
  SCLUndoManager::SetCurrent(nullptr);
}

TEST_F(HelpersTest, TheMouseIsNotInAViewThatAWindowCovers) {
  const SCLView* field = Add(SCLNewView<SCLTextField>({10, 10, 100, 22}));
  SCLPoint point;
  user.MovesTo(At(15, 20)).Acts();
  EXPECT_TRUE(SCLGetMouseInView(*field, point));
  // The point is local to the view: (15, 20) in the window less the view's origin (10, 10) gives
  // (5, 10).
  EXPECT_EQ(point, (SCLPoint{5, 10}));
  const auto cover = NewWindow({90, 90, 100, 100});
  // The mouse has not moved. The window in front of it is enough to turn the answer to false.
  EXPECT_FALSE(SCLGetMouseInView(*field, point));
}

TEST_F(HelpersTest, APatternLineIsDottedAndThePortStateComesBack) {
  user.Acts();
  const SCLFocusScope focus(*window->GetRootView());
  constexpr platform::RGBColor kRed = {0xFFFF, 0, 0};
  platform::PenSize(3, 3);
  // The state is saved with the pen at 3 by 3, so the line drawn with a pen of 1 and the red
  // colour both have to be undone by the restore.
  SCLPortState state;
  SavePortState(state);
  DrawPatternLine(10, 20, 5, platform::kPatOr, 1, &kRed);
  // Of two neighbouring pixels exactly one is red. Comparing them this way accepts either phase of
  // the pattern.
  EXPECT_NE(platform::GetCPixel(12, 5) == kRed, platform::GetCPixel(13, 5) == kRed);
  DrawShadowedText(SCLString("Aa"), {10, 10}, nullptr, kRed, platform::kBlack);
  EXPECT_EQ(platform::GetTextState().mode, platform::kSrcCopy);
  RestorePortState(state);
  EXPECT_EQ(platform::GetPenState().size, platform::MakePoint(3, 3));
  EXPECT_NE(platform::GetForeColor(), kRed);
}

}  // namespace
