/*
 * Stores values by name in user messages, then checks the text that placeholders make of them,
 * single values against arrays, and posting. A placeholder gives a type letter and a name, and the
 * value is looked up when the text is formatted, so one message can serve many patterns.
 */
#include <gtest/gtest.h>

#include "foundation/object/SCLUserMessage.h"
#include "foundation/system/SCLGeometry.h"
#include "support/foundation/FakeAppServices.h"

namespace {

constexpr OSType kCommandMove = FourCC("MOVE");

TEST(SCLUserMessageTest, FillsInThePlaceholdersOfItsText) {
  const auto action = SCLUserMessage::Create(kCommandMove, u"");
  action->SetValue("count", int32_t{4});
  // Coordinates lose their fraction toward zero: 3.7 is shown as 3 and -1.2 as -1.
  action->SetValue("offset", SCLPoint{3.7F, -1.2F});
  action->SetValue("frame", SCLRect{0, 2.9F, 30, 40});
  action->SetParam("name", SCLString("Caf\x8E"));

  const std::pair<const char16_t*, const char*> cases[] = {
      {u"$$$/Test/Move=Move %D:count% by %P:offset%", "Move 4 by 3,-1"},
      {u"%R:frame%/%B:offset%", "0,2,30,40/3,-1"},
      {u"Rename %S:name", "Rename Café"},
      {u"100%% of %D:count%%%", "100% of 4%"},
      {u"a%D:missing%b%X:count%c%D:frame%d", "abcd"},
      {u"cut %D", "cut "},
      {u"cut %", "cut "},
  };
  // A placeholder whose name is missing, whose letter is unknown or whose value does not fit the
  // letter gives nothing, and the text around it stays. One left open by the end of the text still
  // counts, as %S:name does.
  for (const auto& [pattern, expected] : cases) {
    action->SetText(pattern, 0);
    EXPECT_EQ(action->FormatText().ToUTF8(), expected);
  }
}

TEST(SCLUserMessageTest, ANameHoldsOneValueOrAnArray) {
  const auto action = SCLUserMessage::Create(kCommandMove, u"");
  EXPECT_EQ(action->GetParamSize("items"), -1);
  action->SetParam("items", SCLWString(u"αβγ"));
  EXPECT_EQ(action->GetParamSize("items"), 6);
  EXPECT_EQ(action->GetArrayCount("items"), 0);
  SCLWString text;
  EXPECT_TRUE(action->GetParam("items", text));
  EXPECT_EQ(text.ToUTF8(), "αβγ");
  // Three UTF-16 units take six bytes, so a buffer of four is too small and the call fails.
  std::byte small[4];
  EXPECT_FALSE(action->GetParam("items", small));

  // The first set turns the single text into an array. Index 5 is beyond the end, yet its value 2
  // is kept with no gap before it: after the removals the array is 4, 2.
  for (const auto& [index, value] : {std::pair{0, 1}, {5, 2}, {-1, 3}, {1, 4}}) {
    action->SetArrayValue("items", index, value);
  }
  action->RemoveArrayParam("items", 0);
  action->RemoveArrayParam("items", 9);
  EXPECT_EQ(action->GetArrayCount("items"), 2);
  EXPECT_EQ(action->GetArrayValue<int>("items", 0), 4);
  EXPECT_EQ(action->GetArrayValue<int>("items", 1), 2);
  EXPECT_EQ(action->GetArrayParamSize("items", 2), -1);

  action->SetValue("items", 7);
  EXPECT_EQ(action->GetArrayCount("items"), 0);
  action->RemoveParam("items");
  EXPECT_FALSE(action->HasParam("items"));
}

TEST(SCLUserMessageTest, PostingNeedsAnUndoManager) {
  struct Receiver : SCLMessageHandler {
    bool HandleUserCommand(SCLUserMessage& action) override { return done = action.IsDo(); }
    bool done = false;
  } receiver;
  auto action = SCLUserMessage::Create(kCommandMove, u"Move");
  action->SetReceiver(&receiver);
  // A failed Post leaves the message with the caller; a successful one takes it, so the pointer is
  // null afterwards, and the receiver has been called by the time it returns.
  EXPECT_FALSE(SCLUserMessage::Post(action));
  ASSERT_TRUE(action);

  const test::FakeAppServices services;
  EXPECT_TRUE(SCLUserMessage::Post(action));
  EXPECT_FALSE(action);
  EXPECT_TRUE(receiver.done);
}

}  // namespace
