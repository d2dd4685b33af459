/*
 * Drives the undo manager with actions that type one letter each, and compares both the resulting
 * text and a log of what was done, undone, redone and dropped. The log shows the order of the
 * steps and on which side of the history a dropped action stood, which the text alone cannot show.
 * The position counts the recorded actions that can be undone, a whole transaction counting as
 * one; those beyond it can be redone. The current manager is shared by all tests in the process,
 * so a test that sets one must leave none behind.
 */
#include <functional>
#include <string>
#include <vector>

#include "app/documents/SCLUndoManager.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/object/SCLCommands.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using Log = std::vector<std::string>;

// Each action types one letter, and everything that happens to it is logged.
class Typist : public SCLMessageHandler {
 public:
  // One handler serves do, undo and redo, told apart by the state of the action. A lost letter
  // shows up as '?' in the text and the log.
  bool HandleUserCommand(SCLUserMessage& action) override {
    const char letter = action.GetValue<char>("letter").value_or('?');
    if (action.IsUndo()) {
      // Only a letter at the very end is removed, so undoing in the wrong order leaves a wrong
      // text.
      if (text.ends_with(letter)) text.pop_back();
      log.push_back(std::string("undo ") + letter);
    } else {
      text += letter;
      log.push_back((action.IsDo() ? "do " : "redo ") + std::string(1, letter));
    }
    // Called after the text and the log are updated, so whatever a test starts from here is logged
    // after the action that caused it.
    if (on_action) on_action(action);
    return true;
  }

  // Dropping an action never changes the text. `redo_side` tells whether the action stood beyond
  // the position when it was dropped.
  void DisposeUndoable(SCLUserMessage& action, bool redo_side) override {
    const char letter = action.GetValue<char>("letter").value_or('?');
    log.push_back((redo_side ? "drop redo " : "drop ") + std::string(1, letter));
  }

  // Only what happened since the last call.
  Log Take() { return std::exchange(log, {}); }

  std::string text;
  Log log;
  std::function<void(SCLUserMessage&)> on_action;
};

std::unique_ptr<SCLUserMessage> Letter(char letter) {
  auto action = SCLUserMessage::Create(FourCC("type"), SCLWString(u"Typing"));
  action->SetValue("letter", letter);
  return action;
}

class UndoManagerTest : public ToolkitTest {
 protected:
  void Type(std::string_view letters) {
    for (const char letter : letters) manager->Do(Letter(letter), &typist);
  }

  // The menu item's text after the query, and whether the command can be given.
  std::pair<std::u16string, bool> Ask(OSType command) {
    const auto item = SCLNew<SCLMenuItem>();
    item->Init(SCLWString(u"Undo"));
    // With the flag set the message only asks about the command. The same message without the flag
    // carries the command out, as the menu test does further down.
    SCLControlMsg query(item.get(), command, /*flag=*/true);
    const bool possible = manager->HandleMessage(query);
    return {std::u16string(item->GetText()), possible};
  }

  Typist typist;
  // Declared after `typist` and therefore destroyed before it: the manager still reports dropped
  // actions to the typist while it goes away.
  std::unique_ptr<SCLUndoManager> manager = SCLNew<SCLUndoManager>();
};

TEST_F(UndoManagerTest, ANewActionDropsWhatCouldBeRedone) {
  Type("abc");
  // Undoes c and b. The Redo below brings b back, so c alone can still be redone when x arrives.
  manager->MoveTo(1);
  EXPECT_EQ(typist.text, "a");
  manager->Redo();
  typist.Take();
  Type("x");
  // The redo side is dropped before the new action is done.
  EXPECT_EQ(typist.Take(), (Log{"drop redo c", "do x"}));
  manager->Redo();
  EXPECT_EQ(typist.text, "abx");
  EXPECT_EQ(manager->GetPosition(), 3);
}

TEST_F(UndoManagerTest, TheOldestActionsAreForgotten) {
  // The limit is 20, so these are 21 actions, one more than fits, and "a" is already forgotten
  // afterwards.
  Type("ab" + std::string(SCLUndoManager::kMaxActions - 1, 'x'));
  EXPECT_EQ(typist.Take().front(), "do a");
  Type("y");
  // Here the drop follows the new action: y goes in first and then pushes out the oldest.
  EXPECT_EQ(typist.Take(), (Log{"do y", "drop b"}));
  EXPECT_EQ(manager->GetPosition(), 20);
  // Positions outside the range are clamped. -5 acts as 0 and undoes the 20 kept actions, but the
  // letters of the two forgotten ones stay; 99 acts as 20.
  manager->MoveTo(-5);
  EXPECT_EQ(typist.text, "ab");
  manager->MoveTo(99);
  EXPECT_EQ(manager->GetPosition(), 20);
  EXPECT_EQ(typist.text.size(), 22);
}

// Undo with nothing done and Redo with nothing undone leave no trace in the log, which holds just
// the three steps that had an effect.
TEST_F(UndoManagerTest, DoesNothingBeyondTheEnds) {
  manager->Undo();
  manager->Redo();
  Type("a");
  manager->Redo();
  EXPECT_EQ(manager->GetPosition(), 1);
  manager->Undo();
  manager->Undo();
  EXPECT_EQ(manager->GetPosition(), 0);
  manager->Redo();
  EXPECT_EQ(typist.Take(), (Log{"do a", "undo a", "redo a"}));
}

TEST_F(UndoManagerTest, ATransactionIsUndoneBackwardsAndAsOne) {
  SCLUndoManager::SetCurrent(manager.get());  // A finished transaction goes to the current one.
  Type("a");
  manager->BeginTransaction(SCLWString(u"Word"));
  Type("bcd");
  EXPECT_TRUE(manager->IsInTransaction());
  manager->EndTransaction();
  // The "a" is one step and the three letters of the transaction together are the other.
  EXPECT_EQ(manager->GetPosition(), 2);
  typist.Take();
  manager->Undo();
  EXPECT_EQ(typist.Take(), (Log{"undo d", "undo c", "undo b"}));
  manager->Redo();
  EXPECT_EQ(typist.Take(), (Log{"redo b", "redo c", "redo d"}));

  manager->BeginTransaction(SCLWString(u"Mistake"));
  Type("xy");
  // Cancelling undoes the letters typed so far. As the typist removes only a last letter, y has to
  // go before x for the text to come out right.
  manager->CancelTransaction();
  EXPECT_EQ(typist.text, "abcd");
  EXPECT_EQ(manager->GetPosition(), 2);
  // No last action is left after a cancel, although two recorded steps remain.
  EXPECT_EQ(manager->GetLastAction(), nullptr);
  SCLUndoManager::SetCurrent(nullptr);
}

TEST_F(UndoManagerTest, ATransactionLeftOpenIsDroppedAsItStands) {
  manager->BeginTransaction(SCLWString(u"First"));
  Type("ab");
  // Beginning a second transaction gives up the first: its actions are dropped in the order they
  // came and are not undone, so their letters stay in the text.
  manager->BeginTransaction(SCLWString(u"Second"));
  EXPECT_EQ(typist.Take(), (Log{"do a", "do b", "drop a", "drop b"}));

  Type("c");
  manager->EndTransaction();  // With no current manager it cannot be recorded.
  EXPECT_EQ(typist.Take(), (Log{"do c", "drop c"}));
  EXPECT_FALSE(manager->IsInTransaction());
  // With no transaction open, both calls do nothing.
  manager->EndTransaction();
  manager->CancelTransaction();
  EXPECT_EQ(manager->GetPosition(), 0);

  manager->BeginTransaction(SCLWString(u"Third"));
  Type("d");
  // Destroying the manager drops the actions of an open transaction too, again without undoing
  // them.
  manager.reset();
  EXPECT_EQ(typist.Take(), (Log{"do d", "drop d"}));
  EXPECT_EQ(typist.text, "abcd");
}

TEST_F(UndoManagerTest, AnActionThatComesDuringAnUndoIsDoneButNotRecorded) {
  Type("ab");
  typist.on_action = [this](SCLUserMessage& action) {
    // The check for a first-time action keeps '!' from starting another '!' without end.
    if (!action.IsDo()) manager->Do(Letter('!'), &typist);
  };
  typist.Take();
  manager->Undo();
  // The nested action is carried out and then dropped at once, since it cannot enter the history
  // while that is being walked.
  EXPECT_EQ(typist.Take(), (Log{"undo b", "do !", "drop !"}));
  EXPECT_EQ(manager->GetPosition(), 1);
  // Both a and b are still there: the nested action did not clear the redo side as an ordinary new
  // action would.
  EXPECT_EQ(manager->GetActions().size(), 2);
  manager->Redo();
  EXPECT_EQ(manager->GetPosition(), 2);
  EXPECT_FALSE(manager->IsBusy());
}

TEST_F(UndoManagerTest, StaysBusyThroughANestedAction) {
  std::vector<bool> busy;
  typist.on_action = [&](SCLUserMessage& action) {
    if (action.GetValue<char>("letter") == 'a') Type("b");
    // The first entry is noted by b, the second by a after b has finished. The end of the inner
    // action must not make the manager look idle while the outer one still runs.
    busy.push_back(manager->IsBusy());
  };
  manager->BeginTransaction(SCLWString(u"Nest"));
  Type("a");
  EXPECT_EQ(busy, (std::vector<bool>{true, true}));
  EXPECT_FALSE(manager->IsBusy());
}

TEST_F(UndoManagerTest, ClearingForgetsEveryAction) {
  Type("abc");
  manager->MoveTo(1);
  typist.Take();
  manager->Clear();
  // The redo side goes first, from its far end, and then what could be undone.
  EXPECT_EQ(typist.Take(), (Log{"drop redo c", "drop redo b", "drop a"}));
  EXPECT_EQ(manager->GetLastAction(), nullptr);
  EXPECT_EQ(manager->GetPosition(), 0);
  EXPECT_TRUE(manager->GetActions().empty());
}

TEST_F(UndoManagerTest, TheMenuItemsNameWhatWouldBeUndoneAndRedone) {
  EXPECT_EQ(Ask(kCommandUndoAction), std::pair(std::u16string(u"Can't Undo"), false));
  EXPECT_EQ(Ask(kCommandRedoAction), std::pair(std::u16string(u"Can't Redo"), false));
  Type("a");
  manager->BeginTransaction(SCLWString(u"Word"));
  // The open transaction is not on offer yet, so the item names the last recorded action.
  EXPECT_EQ(Ask(kCommandUndoAction), std::pair(std::u16string(u"Undo Typing"), true));
  manager->CancelTransaction();
  manager->Undo();
  EXPECT_EQ(Ask(kCommandRedoAction), std::pair(std::u16string(u"Redo Typing"), true));

  SCLControlMsg redo(nullptr, kCommandRedoAction);
  EXPECT_TRUE(manager->HandleMessage(redo));
  EXPECT_EQ(typist.text, "a");
  SCLControlMsg again(nullptr, kCommandRedoAction);
  // Nothing is left to redo, so the command is refused.
  EXPECT_FALSE(manager->HandleMessage(again));
}

// The owner of a manager answers for it when the application routes the question.
class Owner : public SCLObject {
 public:
  // The question arrives wrapped in a delegate message. The answer is given by making the manager
  // the sender of the carried question.
  bool HandleMessage(SCLMessage& message) override {
    auto* delegated = SCLCast<SCLDelegateMsg>(&message);
    SCLMessage* question = delegated ? delegated->GetCarriedMessage() : nullptr;
    if (!SCLCast<SCLControlMsg>(question) || question->GetWhat() != kCommandGetUndoManager) {
      return false;
    }
    question->SetSender(manager);
    return true;
  }
  SCLUndoManager* manager = nullptr;
};

TEST_F(UndoManagerTest, TheCurrentManagerIsTheOneThatIsSetOrElseTheOneThatIsRouted) {
  EXPECT_EQ(SCLUndoManager::GetCurrent(), nullptr);
  Owner owner;
  owner.manager = manager.get();
  app().AddDelegate(&owner);
  EXPECT_EQ(SCLUndoManager::GetCurrent(), manager.get());
  // A manager found by routing is not cached, so it stops being current when its owner no longer
  // answers.
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), nullptr);

  auto action = Letter('p');
  action->SetReceiver(&typist);
  EXPECT_TRUE(SCLUserMessage::Post(action));
  EXPECT_EQ(typist.text, "p");
  EXPECT_EQ(manager->GetPosition(), 1);
  // The application must not keep a delegate that is about to go out of scope.
  app().RemoveDelegate(&owner);

  auto other = SCLNew<SCLUndoManager>();
  SCLUndoManager::SetCurrent(other.get());
  EXPECT_EQ(SCLUndoManager::GetCurrent(), other.get());
  // Destroying the current manager also clears the cached pointer, which would otherwise dangle.
  other.reset();
  EXPECT_EQ(SCLUndoManager::GetCachedCurrent(), nullptr);
}

}  // namespace
}  // namespace test
