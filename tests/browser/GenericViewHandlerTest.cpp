/*
 * Checks how a generic view handler turns the calls of a view into command messages for a
 * delegate, and how the delegate's answers come back. The handler stores the arguments of a call,
 * sends itself as the sender, and afterwards reads out whatever result the delegate has set on it.
 * Cell data takes another way: there the message carries a record, which the delegate fills in.
 * The recording delegate here keeps each code with its query flag, so the tests can compare the
 * exact sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLGenericViewHandler.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLControlMsg.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Notes each command with its query flag, reads what it is told from the generic handler, and
// answers handled for the codes that it is given.
struct Delegate : SCLMessageHandler {
  bool HandleCommand(SCLControlMsg& message) override {
    const OSType code = message.GetWhat();
    seen.emplace_back(code, message.GetFlag());
    // This message has a cell record for its sender data, not the handler, so it is dealt with
    // before the cast below. It also returns early, so the handled switch has no effect on it.
    if (code == kCommandGetCellData) {
      auto* record = message.GetSenderData<SCLGenericCellRecord>();
      if (!record) return false;
      record->text = u"cell text";
      seen_column = record->column;
      return true;
    }
    auto* handler = SCLCast<SCLGenericViewHandler>(message.GetSender());
    if (!handler) return false;
    seen_object = handler->GetObject();
    // Despite its name GetOpenFlag yields an object: the parent that was passed to the call.
    seen_parent = handler->GetOpenFlag();
    if (code == kCommandDeleteObject) handler->SetResultCode(-45);
    if (code == kCommandGetViewCursor && set_cursor) handler->SetResultValue(cursor_value);
    return handled;
  }

  std::vector<std::pair<OSType, bool>> seen;
  SCLObject* seen_object = nullptr;
  SCLFinderObject* seen_parent = nullptr;
  int32_t seen_column = -2;
  bool handled = true;
  bool set_cursor = false;
  intptr_t cursor_value = 0;
};

class GenericViewHandlerTest : public testing::Test {
 protected:
  GenericViewHandlerTest() {
    // The two objects differ only in the third argument, which is true for the folder.
    row.InitItem(nullptr, nullptr, false, nullptr, false, false, false, 0, false, false);
    folder.InitItem(nullptr, nullptr, true, nullptr, false, false, false, 0, false, false);
    handler.SetDelegate(&delegate);
  }

  SCLFinderObject row;
  SCLFinderObject folder;
  Delegate delegate;
  // Declared after the delegate and so destroyed before it: the handler never holds a pointer to a
  // dead delegate.
  SCLGenericViewHandler handler;
};

TEST_F(GenericViewHandlerTest, QueriesAndActionsShareACodeAndDifferByTheFlag) {
  // The question and the action send the same code. Only the flag tells them apart, true for the
  // question and false for the action.
  EXPECT_TRUE(handler.CanOpenContainer(nullptr, &row, &folder));
  EXPECT_EQ(delegate.seen_parent, &folder);
  handler.OpenContainer(nullptr, &row, &folder);
  EXPECT_TRUE(handler.LoadChildren(nullptr, &folder));
  EXPECT_EQ(delegate.seen_object, &folder);
  handler.ObjectDoubleClicked(nullptr, &row, nullptr);
  EXPECT_THAT(
      delegate.seen,
      ElementsAre(Pair(kCommandOpenContainer, true), Pair(kCommandOpenContainer, false),
                  Pair(kCommandLoadChildren, false), Pair(kCommandObjectDoubleClicked, false)));
}

TEST_F(GenericViewHandlerTest, TheDelegatesAnswersComeBackThroughTheHandler) {
  // The delegate sets -45 on the handler during the message, and DeleteObject returns it. The
  // third argument stays readable as the delete flag.
  EXPECT_EQ(handler.DeleteObject(nullptr, &row, true), -45);
  EXPECT_TRUE(handler.GetDeleteFlag());

  // A cursor that the delegate handled without setting a value is the one from before.
  EXPECT_EQ(handler.GetViewCursor(nullptr, &row, nullptr), nullptr);
  delegate.handled = false;
  EXPECT_EQ(handler.GetViewCursor(nullptr, &row, nullptr), nullptr);

  SCLWString text;
  SCLFont* font = nullptr;
  SCLIcon* icon = nullptr;
  // This succeeds although handled is false by now, because the delegate answers cell data on its
  // own path.
  EXPECT_TRUE(handler.GetCellData(nullptr, &row, 3, text, font, icon));
  EXPECT_EQ(text, SCLWString(u"cell text"));
  EXPECT_EQ(delegate.seen_column, 3);
}

TEST_F(GenericViewHandlerTest, WithoutADelegateNothingIsSentAndTheDefaultsAnswer) {
  SCLGenericViewHandler lone;
  lone.SetDelegate(nullptr);
  EXPECT_FALSE(lone.LoadChildren(nullptr, &folder));
  EXPECT_FALSE(lone.CanOpenContainer(nullptr, &row, &folder));
  EXPECT_EQ(lone.DeleteObject(nullptr, &row, false), 0);
  SCLList records;
  // Even with nobody to ask, the call stores its arguments: 3 and 4 come back as the drop
  // location, and GetList returns the address of the caller's own list, not a copy.
  EXPECT_EQ(lone.SendDragData(nullptr, 0, FourCC("TEXT"), 3, 4, records), 0);
  int16_t volume = 0;
  int32_t folder_id = 0;
  lone.GetDropLocation(volume, folder_id);
  EXPECT_EQ(volume, 3);
  EXPECT_EQ(folder_id, 4);
  EXPECT_EQ(lone.GetList(), &records);
}

TEST_F(GenericViewHandlerTest, APromiseNamesItsRowByToken) {
  SCLList records;
  // The row is passed as a token, and the handler turns it back into the object before the
  // delegate is asked.
  handler.SendDragData(nullptr, SCLGetObjectToken(&row), FourCC("furl"), -1, -1, records);
  EXPECT_EQ(delegate.seen_object, &row);
  EXPECT_EQ(handler.GetFlavor(), FourCC("furl"));
}

}  // namespace
