#include <string>

#include "app/documents/SCLUndoManager.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

// Each action types one letter.
class Typist : public SCLMessageHandler {
 public:
  bool HandleUserCommand(SCLUserMessage& action) override {
    const char letter = action.GetValue<char>("letter").value_or('?');
    if (!action.IsUndo()) {
      text += letter;
    } else if (text.ends_with(letter)) {
      text.pop_back();
    }
    return true;
  }

  std::string text;
};

class UndoManagerTest : public ToolkitTest {
 protected:
  void Type(SCLUndoManager& manager, std::string_view letters) {
    for (const char letter : letters) {
      auto action = SCLUserMessage::Create(FourCC("type"), SCLWString(u"Typing"));
      action->SetValue("letter", letter);
      manager.Do(std::move(action), &typist);
    }
  }

  Typist typist;
};

TEST_F(UndoManagerTest, ANewActionDropsWhatCouldBeRedone) {
  const auto manager = SCLNew<SCLUndoManager>();
  Type(*manager, "abc");
  manager->MoveTo(1);
  EXPECT_EQ(typist.text, "a");
  manager->Redo();
  Type(*manager, "x");
  manager->Redo();
  EXPECT_EQ(typist.text, "abx");
}

TEST_F(UndoManagerTest, TheOldestActionsAreForgotten) {
  const auto manager = SCLNew<SCLUndoManager>();
  Type(*manager, "ab" + std::string(SCLUndoManager::kMaxActions, 'x'));
  manager->MoveTo(0);
  manager->Undo();
  EXPECT_EQ(typist.text, "ab");
}

TEST_F(UndoManagerTest, ATransactionIsUndoneBackwardsAndAsOne) {
  const auto manager = SCLNew<SCLUndoManager>();
  SCLUndoManager::SetCurrent(manager.get());  // A finished transaction goes to the current one.
  Type(*manager, "a");
  manager->BeginTransaction(SCLWString(u"Word"));
  Type(*manager, "bcd");
  manager->EndTransaction();
  manager->Undo();
  EXPECT_EQ(typist.text, "a");
  manager->Redo();
  EXPECT_EQ(typist.text, "abcd");

  manager->BeginTransaction(SCLWString(u"Mistake"));
  Type(*manager, "xy");
  manager->CancelTransaction();
  EXPECT_EQ(typist.text, "abcd");
  EXPECT_EQ(manager->GetPosition(), 2);
}

}  // namespace
}  // namespace test
