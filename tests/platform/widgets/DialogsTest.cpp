/*
 * Runs dialogs and alerts against a scripted user and checks which item they answer with.
 * ModalDialog, RunStandardAlert and Alert return only once they have an answer, so the steps are
 * queued before the call and played inside it. Each DialogsTest has its own open resource file,
 * where Store() puts the templates that the library then looks up by type and number. Item lists
 * are also tested alone, in their stored form.
 */
#include <gtest/gtest.h>

#include "platform/draw/Rects.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Menus.h"
#include "support/ScriptedUser.h"
#include "support/TestFiles.h"
#include "tessaryui/toolbox.h"

namespace platform {
namespace {

using Kind = DialogItemKind;
using test::Key;

// The place is worked out when the step is played, not when it is queued, because an alert often
// does not exist until the call that runs it. At that moment the front window must be a dialog
// that has this item.
test::Place Item(DialogItemIndex item) {
  return [item] {
    const WindowRef window = FrontNonFloatingWindow();
    return WindowToGlobal(window, GetDialogItem(GetDialogFromWindow(window), item)->box.Center());
  };
}

// Items are numbered from 1 in this order: 4 is the disabled button and 5 the icon. The tests use
// the bare numbers, so new entries belong at the end.
const DialogItemList kItems = {
    {.kind = Kind::kButton, .box = MakeRect(200, 100, 280, 124), .text = u"OK"},
    {.kind = Kind::kButton, .box = MakeRect(110, 100, 190, 124), .text = u"Cancel"},
    {.kind = Kind::kCheckBox, .box = MakeRect(10, 10, 150, 28), .text = u"Größe"},
    {.kind = Kind::kButton, .box = MakeRect(10, 100, 90, 124), .text = u"Mute", .enabled = false},
    {.kind = Kind::kIcon, .box = MakeRect(240, 10, 272, 42), .resource_id = kNoteIcon}};

class DialogsTest : public testing::Test {
 protected:
  // Opening the file makes it the current one, which is where AddResource puts what Store() is
  // given.
  void SetUp() override {
    const FSRef file = test::RefTo(test::MakeFile("dialogs.rsrc"));
    ASSERT_EQ(FSCreateResourceFork(file, Fork::kData), kNoErr);
    ASSERT_EQ(FSOpenResourceFile(file, Fork::kData, kReadWritePermission, resources_), kNoErr);
  }
  void TearDown() override { CloseResFile(resources_); }

  static void Store(OSType type, int16_t id, const std::vector<uint8_t>& bytes) {
    // PtrToHand makes a copy, so the bytes may be temporary. The new handle then belongs to the
    // resource file and is not freed here.
    AddResource(PtrToHand(bytes.data(), bytes.size()), type, id, "");
  }
  static OwnedDialog NewDialog() {
    return OwnedDialog(NewFeaturesDialog(MakeRect(100, 100, 400, 240), u"Test", true, kItems,
                                         kMovableModalWindowClass,
                                         kWindowStandardHandlerAttribute));
  }

  test::ScriptedUser user;

 private:
  ResFileRefNum resources_ = kNoResFile;
};

TEST(ItemListTest, HasItsStoredForm) {
  const std::vector<uint8_t> bytes = {0, 1,  //
                                      0, 0, 0, 0, 0, 9, 0xFF, 0x74, 0, 29, 0, 0, 132, 1, 'A', 0,
                                      0, 0, 0, 0, 0, 1, 0,    2,    0, 3,  0, 4, 32,  2, 1,   0};
  const DialogItemList items = {
      {.kind = Kind::kButton, .box = MakeRect(-140, 9, 0, 29), .text = u"A", .enabled = false},
      {.kind = Kind::kIcon, .box = MakeRect(2, 1, 4, 3), .resource_id = 256}};
  // The same bytes are the result of one call and the input of the other, so a matching mistake in
  // both directions cannot go unnoticed.
  EXPECT_EQ(EncodeItemList(items), bytes);
  EXPECT_EQ(DecodeItemList(bytes), items);
  // Data cut short at any length, down to nothing, has to fail as a whole and not yield the items
  // read so far.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(DecodeItemList(std::span(bytes).first(size))) << size;
  }
  // A list without items is a valid result and differs from a failure.
  EXPECT_EQ(DecodeItemList(std::vector<uint8_t>{0xFF, 0xFF}), DialogItemList{});

  const DialogItemList too_long = {{.kind = Kind::kStaticText, .text = std::u16string(200, u'é')}};
  // Text beyond 127 characters is dropped when it is stored, and the list can still be read.
  EXPECT_EQ(DecodeItemList(EncodeItemList(too_long))->front().text, std::u16string(127, u'é'));
}

TEST_F(DialogsTest, ModalDialogAnswersOnlyEnabledItemsThatWereHit) {
  const OwnedDialog dialog = NewDialog();
  // One call has to swallow the first three steps: item 4 is disabled, the drag ends on another
  // button, and Escape means nothing while no cancel item is set. Only the click on 3 gives an
  // answer.
  user.Clicks(Item(4)).Drags(Item(1), Item(2)).Presses(Key::kEscape).Clicks(Item(3));
  EXPECT_EQ(ModalDialog(dialog.get()), 3);
  // A hit on a check box does not change it; the value is left to the caller.
  EXPECT_EQ(GetControlValue(GetDialogItemAsControl(dialog.get(), 3)), 0);

  user.Clicks(Item(5));
  EXPECT_EQ(ModalDialog(dialog.get()), 5);

  SetDialogDefaultItem(dialog.get(), 1);
  SetDialogCancelItem(dialog.get(), 2);
  // With its default button inactive, Return gives no answer, so the call goes on until
  // Command-period picks the cancel item.
  DeactivateControl(GetDialogItemAsControl(dialog.get(), 1));
  user.Presses(Key::kReturn).Presses(u'.', kCmdKey);
  EXPECT_EQ(ModalDialog(dialog.get()), 2);
}

TEST_F(DialogsTest, ClicksOnItemsComeBackForDialogSelect) {
  const OwnedDialog dialog = NewDialog();
  std::vector<DialogItemIndex> hits;
  // This loop takes the place of the usual event handling while Acts() plays the steps. It handles
  // at most one event per call and passes over those that are not for a dialog.
  user.SetEventLoop([&] {
    EventRecord event;
    if (!WaitNextEvent(kEveryEvent, event, 1) || !IsDialogEvent(event)) return;
    if (const DialogHit hit = DialogSelect(event)) hits.push_back(hit.item);
  });
  // The click in the middle, at (150, 60), lies in the dialog but on no item, so it must leave no
  // entry between the other two.
  user.Clicks(Item(2)).Clicks(test::InFrontWindow(150, 60)).Clicks(Item(1)).Acts();
  EXPECT_EQ(hits, (std::vector<DialogItemIndex>{2, 1}));
}

TEST_F(DialogsTest, AppendsHidesAndMovesItems) {
  const OwnedDialog owned = NewDialog();
  const DialogRef dialog = owned.get();
  // The item list names this control template by its number, 9, so both must be stored before the
  // list is appended.
  Store(kControlResourceType, 9,
        EncodeControlTemplate(
            {.proc_id = kControlPopupButtonProc, .value = 2, .menu_items = {u"None", u"Date"}}));
  Store(kItemListResourceType, 500,
        EncodeItemList(DialogItemList{
            {.kind = Kind::kControl, .box = MakeRect(5, 5, 105, 25), .resource_id = 9}}));

  EXPECT_EQ(AppendDialogItemList(dialog, 501, kAppendDITLBottom), kResNotFoundErr);
  ASSERT_EQ(AppendDialogItemList(dialog, 500, kAppendDITLBottom), kNoErr);
  ASSERT_EQ(AppendDialogItemList(dialog, 500, RelativeToDialogItem(3)), kNoErr);
  // The dialog is 140 high, so an item at 5 lands at 145 when appended at the bottom, and the
  // window has to grow to at least 165.
  EXPECT_EQ(GetDialogItem(dialog, 6)->box, MakeRect(5, 145, 105, 165));
  EXPECT_GE(GetWindowBounds(GetDialogWindow(dialog)).Height(), 165);
  const ControlRef popup = GetDialogItemAsControl(dialog, 7);
  EXPECT_EQ(GetMenuItemText(GetControlPopupMenuHandle(popup), GetControlValue(popup)), u"Date");

  // Item 7 was placed relative to item 3, whose corner is (10, 10), so it starts at (15, 15) and
  // covers part of it. Hiding moves it 16384 to the right, and the point falls through to item 3.
  HideDialogItem(dialog, 7);
  EXPECT_EQ(FindDialogItem(dialog, MakePoint(20, 20)), 3);
  EXPECT_EQ(GetDialogItem(dialog, 7)->box.left, 15 + 16384);
  ShowDialogItem(dialog, 7);
  // A second call must not move the item again, or it would end up 16384 too far to the left.
  ShowDialogItem(dialog, 7);
  EXPECT_EQ(GetDialogItem(dialog, 7)->box, MakeRect(15, 15, 115, 35));
  EXPECT_EQ(FindDialogItem(dialog, MakePoint(20, 20)), 7);

  // A host finds the item under a click of the screen.
  const WindowRef window = GetDialogWindow(dialog);
  const Point on_item = WindowToGlobal(window, MakePoint(20, 20));
  // The host's function takes a point of the screen and uses the same numbers, but answers -1 for
  // a miss or a missing window.
  EXPECT_EQ(ToolboxFindDialogItem(window, {.v = on_item.v, .h = on_item.h}), 7);
  EXPECT_EQ(ToolboxFindDialogItem(window, {.v = 0, .h = 0}), -1);
  EXPECT_EQ(ToolboxFindDialogItem(nullptr, {.v = on_item.v, .h = on_item.h}), -1);
}

TEST_F(DialogsTest, StandardAlertAnswersItsButtons) {
  const auto ask = [](DialogItemIndex default_button = kAlertStdAlertOKButton) {
    return RunStandardAlert(CreateStandardAlert(
        kAlertCautionAlert, u"Save?", u"",
        {.cancel_text = u"", .other_text = u"", .default_button = default_button}));
  };
  // Each button is tried twice, once by a click and once as the default button that Return
  // presses.
  for (const DialogItemIndex button : {1, 2, 3}) {
    user.Clicks(Item(button));
    EXPECT_EQ(ask(), button);
    user.Presses(Key::kReturn);
    EXPECT_EQ(ask(button), button);
  }
  // Closing the window counts as Cancel, and so does having no alert at all, as the last line
  // shows.
  user.ClosesWindow();
  EXPECT_EQ(ask(), 2);
  user.Types(u"\t ");
  EXPECT_EQ(ask(), 3);
  // The second tab reaches button 2, and the newline presses that one and not the default button
  // 1.
  user.Types(u"\t\t\n");
  EXPECT_EQ(ask(), 2);
  EXPECT_TRUE(GetVisibleWindows().empty());
  EXPECT_EQ(RunStandardAlert(nullptr), 2);
}

TEST_F(DialogsTest, EscapeClosesAnAlertWithOneButtonUnlessToldNotTo) {
  user.Presses(Key::kEscape);
  EXPECT_EQ(RunStandardAlert(CreateStandardAlert(kAlertNoteAlert, u"Done", u"")), 1);

  user.Presses(Key::kEscape).Presses(u'd', kCmdKey);
  // The filter sees events before the alert does. An empty answer leaves the event to the alert,
  // while a number ends it, even the number of a button this alert does not show.
  const auto filter = [](DialogRef, const EventRecord& event) {
    return event.CharCode() == 'd' ? std::optional(kAlertStdAlertOtherButton) : std::nullopt;
  };
  const DialogRef alert = CreateStandardAlert(kAlertNoteAlert, u"Done", u"", {.cancel_button = 0});
  EXPECT_EQ(RunStandardAlert(alert, filter), 3);
}

TEST_F(DialogsTest, AnEndlessMessageLeavesTheButtonOnTheScreen) {
  std::u16string message;
  for (int i = 0; i < 300; ++i) message += u"line\n";
  // The check runs while the alert is up, before the click that ends it.
  user.Does([] { EXPECT_TRUE(GetMainScreen().available.Contains(Item(1)())); }).Clicks(Item(1));
  EXPECT_EQ(RunStandardAlert(CreateStandardAlert(kAlertStopAlert, message, message)), 1);
}

TEST_F(DialogsTest, StoredAlertShowsTheParameterTexts) {
  Store(kAlertResourceType, 10, EncodeAlertTemplate({MakeRect(0, 0, 300, 140), 11}));
  Store(kItemListResourceType, 11,
        EncodeItemList(DialogItemList{
            {.kind = Kind::kButton, .box = MakeRect(200, 100, 280, 124), .text = u"^0"},
            {.kind = Kind::kStaticText, .box = MakeRect(10, 10, 280, 90), .text = u"^1, ^9^"}}));
  ParamText(u"Fine", u"2^0");
  user.Does([] {
        const DialogRef alert = GetDialogFromWindow(FrontNonFloatingWindow());
        EXPECT_EQ(GetDialogItemText(alert, 1), u"Fine");
        // Texts are filled in just once: the ^0 that came in with the second text stays as it is.
        // So do ^9, which stands for no text, and a lone caret at the end.
        EXPECT_EQ(GetDialogItemText(alert, 2), u"2^0, ^9^");
      })
      .Presses(Key::kReturn);
  EXPECT_EQ(Alert(10), 1);
  EXPECT_EQ(Alert(12), kNoDialogItem);
}

}  // namespace
}  // namespace platform
