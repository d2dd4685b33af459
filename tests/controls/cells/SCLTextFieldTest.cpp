/*
 * Types, composes, pastes and drops text into a text field through the simulated user, and checks
 * the title, the commands its target receives, the scrap and the pixels. Keys reach the field that
 * has the focus, so a test clicks it or sets the focus before typing. Undo goes to the
 * application, which finds the last edit of the focused field. Further tests cover stored
 * versions, number text, fonts and the folding of full-width characters.
 */
#include "controls/cells/SCLTextField.h"
#include "controls/helpers/ControlHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/basic-controls/SCLComboBoxEx.h"
#include "graphics/draw/SCLFont.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Scrap.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using platform::kCmdKey;
using platform::TXNRange;
using test::Key;
using test::kTestCommand;
using Commands = std::vector<OSType>;

constexpr OSType kChanged = FourCC("chng");
constexpr OSType kLeft = FourCC("left");
constexpr OSType kEntered = FourCC("entr");

class SCLTextFieldTest : public test::ControlsTest {
 protected:
  static constexpr SCLRect kFrame = {10, 10, 200, 22};

  // Send carries the command out, while Offers just asks whether the field would take it.
  bool Send(OSType command) { return SendControlMessageNoFlag(&target, field, command); }
  bool Offers(OSType command) { return SendControlMessage(&target, field, command); }

  SCLTextField* field = Add(SCLNewView<SCLTextField>(kFrame));
};

TEST_F(SCLTextFieldTest, ReportsEachEditOnce) {
  field->SetEventCommand(kChanged, SCLFieldEvent::kTextChanged);
  std::vector<SCLWString> seen;
  target.on_command = [&] { seen.push_back(field->GetTitle()); };
  // Five edits change the text: "a", "é", the Backspace that removes the "a" left of the moved
  // caret, the finished composition and the undo. The arrow key and the unfinished "k" report
  // nothing.
  user.Clicks(At(50, 20)).Types(u"aé").Presses(Key::kLeft).Types(u"\b");
  user.Composes(u"k", false).Composes(u"か😀", true).Presses(u'z', kCmdKey).Acts();
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(std::vector(seen.begin(), seen.begin() + 4),
            (std::vector<SCLWString>{u"a", u"aé", u"é", u"か😀é"}));
  EXPECT_NE(seen[4], seen[3]);
}

TEST_F(SCLTextFieldTest, ReturnCommitsAndTabMovesOnAndSelects) {
  auto* next = Add(SCLNewView<SCLTextField>({10, 40, 200, 22}));
  next->SetTitle(u"next");
  field->SetEventCommand(kEntered, SCLFieldEvent::kEnter);
  field->SetEventCommand(kLeft, SCLFieldEvent::kFocusLost);
  int commits = 0;
  field->SetCommitHook([&](SCLControl&) { ++commits; });

  user.Clicks(At(50, 20)).Types(u"one\n").Acts();
  // Return keeps the focus in the field and selects its whole text, here 3 characters.
  EXPECT_EQ(field->GetSelection(), (TXNRange{0, 3}));
  user.Presses(Key::kKeypadEnter).Types(u"\t").Acts();
  EXPECT_EQ(target.commands, (Commands{kTestCommand, kEntered, kTestCommand, kLeft}));
  EXPECT_EQ(commits, 4);
  // Tab selects all 4 characters of the next field, which is why the "x" typed next replaces
  // "next".
  EXPECT_EQ(next->GetSelection(), (TXNRange{0, 4}));
  user.Types(u"x").Acts();
  EXPECT_EQ(field->GetTitle(), u"one");
  EXPECT_EQ(next->GetTitle(), u"x");
}

TEST_F(SCLTextFieldTest, ReturnWaitsForACompositionButNotForACancelledOne) {
  // While "k" is still being composed, Return belongs to the composition and sends no command. An
  // empty composition cancels the "n", and the Return after it commits.
  user.Clicks(At(50, 20)).Composes(u"k", false).Types(u"\n").Acts();
  EXPECT_EQ(target.commands, Commands{});
  user.Composes(u"n", false).Composes(u"", false).Types(u"\n").Acts();
  EXPECT_EQ(target.commands, Commands{kTestCommand});
}

TEST_F(SCLTextFieldTest, ATargetMayDeleteTheFieldOnAnyCommand) {
  // The fixture's own field has the same frame, and is hidden so that the clicks reach the field
  // made in the loop.
  field->SetVisible(false);
  for (const std::u16string_view keys : {u"a", u"\n", u"\t"}) {
    const SCLWeakRef<SCLTextField> doomed(Add(SCLNewView<SCLTextField>(kFrame)));
    doomed->SetEventCommand(kChanged, SCLFieldEvent::kTextChanged);
    // Deletes the field from inside its own command, while the key that caused it is still being
    // handled. The weak reference turns null, which also proves that the handler ran for each of
    // the three keys.
    target.on_command = [&] { doomed->RemoveFromParent().reset(); };
    user.Clicks(At(50, 20)).Types(keys).Acts();
    EXPECT_FALSE(doomed);
  }
}

TEST_F(SCLTextFieldTest, CutsPastesClearsAndUndoesThroughTheApplication) {
  // An empty field without the focus offers none of these.
  for (const OSType command : {kCommandCut, kCommandCopy, kCommandPaste, kCommandClear,
                               kCommandSelectAll, kCommandDuplicate}) {
    EXPECT_FALSE(Offers(command));
  }
  user.Clicks(At(50, 20)).Types(u"né").Presses(u'a', kCmdKey).Presses(u'x', kCmdKey).Acts();
  EXPECT_TRUE(field->IsEmpty());
  user.Presses(u'v', kCmdKey).Presses(u'v', kCmdKey).Acts();
  EXPECT_EQ(field->GetTitle(), u"néné");
  SendControlMessageNoFlag(&target, &app(), kCommandUndo);
  // One undo takes back the second paste, and the next brings it back: a second undo works as a
  // redo.
  EXPECT_EQ(field->GetTitle(), u"né");
  SendControlMessageNoFlag(&target, &app(), kCommandUndo);
  EXPECT_EQ(field->GetTitle(), u"néné");

  field->SetSelection({0, 1});
  EXPECT_TRUE(Send(kCommandClear));
  EXPECT_EQ(field->GetTitle(), u"éné");
  // Clear removes the "n" without touching the scrap, which still holds the text cut before.
  EXPECT_EQ(platform::GetScrapText(), u"né");
  window->SetKeyFocus(nullptr);
  EXPECT_FALSE(SendControlMessage(&target, &app(), kCommandUndo));
}

TEST_F(SCLTextFieldTest, APasswordShowsBulletsAndStaysInTheField) {
  field->SetPasswordEcho(true);
  // Three wide letters and then three narrow ones: the pictures can be equal only if both are
  // drawn as the same three bullets.
  field->SetTitle(u"WWW");
  const auto bullets = Picture(kFrame);
  field->SetTitle(u"iii");
  EXPECT_EQ(Picture(kFrame), bullets);

  // Known text on the scrap shows whether a copy or a cut gets through. Neither may, and the cut
  // must leave the title alone too.
  platform::PutScrapText(u"before");
  window->SetKeyFocus(field);
  user.Presses(u'c', kCmdKey).Presses(u'x', kCmdKey).Acts();
  EXPECT_FALSE(Send(kCommandCopy));
  EXPECT_EQ(platform::GetScrapText(), u"before");
  EXPECT_EQ(field->GetTitle(), u"iii");

  user.RightClicks(At(50, 20)).Does([] {
    EXPECT_EQ(test::GetOpenMenuItems(),
              (std::vector<std::string>{"Paste", "Delete", "Select All"}));
    EXPECT_FALSE(SCLContextMenuManager::GetInstance().GetSelectionData());
  });
  user.Presses(Key::kEscape).Acts();
}

TEST_F(SCLTextFieldTest, TakesDroppedTextButNoFiles) {
  field->SetTitle(u"old");
  // A drop with files and no text leaves the title alone. Dropped text replaces the old title, and
  // a single undo restores it.
  user.DropsFromAnotherProgram({.text = std::nullopt, .files = {"/tmp"}}, At(50, 20)).Acts();
  EXPECT_EQ(field->GetTitle(), u"old");
  user.DropsFromAnotherProgram({.text = "naïve ☃", .files = {}}, At(50, 20)).Acts();
  EXPECT_EQ(field->GetTitle(), u"naïve ☃");
  SendControlMessageNoFlag(&target, &app(), kCommandUndo);
  EXPECT_EQ(field->GetTitle(), u"old");
}

TEST_F(SCLTextFieldTest, TypedTextSurvivesAnotherWindowAndCanBeCleared) {
  user.Clicks(At(50, 20)).Types(u"kept").Acts();
  const auto other = NewWindow({450, 100, 300, 200});
  // The field passes straight from one window's tree to the other's, and its typed text has to
  // come along.
  other->GetRootView()->AddSubview(field->RemoveFromParent());
  other->SetKeyFocus(field);
  user.Presses(Key::kEnd).Types(u"!").Acts();
  EXPECT_EQ(field->GetTitle(), u"kept!");
  user.Types(u"?").Acts();
  // The title was last read as "kept!", and the "?" was typed since. Setting that same title must
  // still rewrite the text, so the check reads the text object itself.
  field->SetTitle(u"kept!");
  EXPECT_EQ(platform::TXNGetData(field->GetTXNObject()), u"kept!");
}

TEST_F(SCLTextFieldTest, AHiddenFieldDrawsNothingAtItsOldPlace) {
  // Lets pending drawing finish first. The picture without the field is taken after a full redraw,
  // so any later difference comes from the hidden field.
  user.Acts();
  field->SetVisible(false);
  window->GetRootView()->Redraw();
  const auto empty = Picture(kFrame);
  field->SetTitle(u"unseen");
  EXPECT_EQ(Picture(kFrame), empty);
}

TEST_F(SCLTextFieldTest, TheFocusedFieldOfTheActiveWindowHasARing) {
  // Just outside the field's frame, where only the ring draws.
  const SCLRect above = {kFrame.x + 20, kFrame.y - 3, 40, 3};
  user.Acts();
  const auto plain = Picture(above);
  window->SetKeyFocus(field);
  EXPECT_NE(Picture(above), plain);
  window->Activate(false);
  EXPECT_EQ(Picture(above), plain);
  window->Activate(true);
  EXPECT_NE(Picture(above), plain);
  window->SetKeyFocus(nullptr);
  EXPECT_EQ(Picture(above), plain);

  // The click that opens its menu gives the combo box the focus.
  auto* combo = Add(SCLNewView<SCLComboBoxEx>({10, 60, 200, 23}));
  combo->AppendItem(u"one");
  window->SetKeyFocus(field);
  // The menu is open while these checks run, so they show that the ring goes at once and not when
  // the menu closes.
  user.Clicks(At(200, 70)).Does([&] {
    EXPECT_EQ(window->GetKeyFocus(), combo);
    EXPECT_EQ(PictureNow(above), plain);
  });
  user.Presses(Key::kEscape).Acts();
}

TEST_F(SCLTextFieldTest, ReadingANumberRewritesTheText) {
  // An ideographic space and full-width digits are read as 12.5, and the title becomes the plain
  // number with six decimals. Reading it as a long then cuts it to "12".
  field->SetTitle(u"\u3000１２.５");
  EXPECT_TRUE(field->IsFloatText());
  EXPECT_EQ(field->GetFloatValue(), 12.5f);
  EXPECT_EQ(field->GetTitle(), u"12.500000");
  EXPECT_EQ(field->GetLongValue(), 12);
  EXPECT_EQ(field->GetTitle(), u"12");

  // In a hidden window the number is still read, but the text keeps its leading space.
  window->Hide();
  field->SetTitle(u" 7");
  EXPECT_EQ(field->GetLongValue(), 7);
  EXPECT_EQ(field->GetTitle(), u" 7");
}

TEST_F(SCLTextFieldTest, EachStreamVersionKeepsWhatItHasRoomFor) {
  user.Clicks(At(50, 20)).Types(u"typéd").Acts();
  field->SetEventCommand(kLeft, SCLFieldEvent::kFocusLost);
  field->SetEventCommand(kChanged, SCLFieldEvent::kTextChanged);
  field->SetAuxFlag(true);
  // Owns the field for the rest of the test, so the raw pointer can be stored again for each
  // version.
  const auto stored = field->RemoveFromParent();
  field->SetTarget(nullptr);
  for (const uint32_t version : {0u, 10u, 15u, 26u}) {
    const auto copy = test::Restored<SCLTextField>(test::Stored(field, version));
    const SCLTextFieldCell& cell = copy->GetFieldCell();
    EXPECT_EQ(platform::TXNGetData(copy->GetTXNObject()), u"typéd");
    // Version 0 keeps neither command nor flag. Of the others, 10 adds the command for lost focus,
    // 15 the flag and 26 the command for changed text. The typed text is kept by all four.
    EXPECT_EQ(cell.GetEventCommand(SCLFieldEvent::kFocusLost), version > 0 ? kLeft : 0);
    EXPECT_EQ(cell.GetAuxFlag(), version > 10);
    EXPECT_EQ(cell.GetEventCommand(SCLFieldEvent::kTextChanged), version > 17 ? kChanged : 0);
  }
}

TEST_F(SCLTextFieldTest, TakesTheValueOfAnotherControl) {
  const auto source = SCLNewView<SCLTextField>(kFrame);
  source->SetTitle(u"2.5");
  // The query is answered with no and must leave the field empty, though the same command works
  // when it is carried out.
  EXPECT_FALSE(SendControlMessage(source.get(), field, kCommandTakeFloatValue));
  EXPECT_TRUE(field->IsEmpty());
  EXPECT_TRUE(SendControlMessageNoFlag(source.get(), field, kCommandTakeFloatValue));
  EXPECT_EQ(field->GetTitle(), u"2.500000");
  EXPECT_TRUE(SendControlMessageNoFlag(source.get(), field, kCommandTakeLongValue));
  EXPECT_EQ(field->GetTitle(), u"2");
}

// Only where a floating window's font menu can reach it.
TEST_F(SCLTextFieldTest, TakesAndTellsTheFontOfAFontMenu) {
  SCLFont chosen;
  chosen.Init(platform::kApplicationFont, platform::kFaceBold, 18, platform::kSrcCopy);
  EXPECT_FALSE(SendControlMessageNoFlag(&chosen, field, kCommandFont));

  // In its window the field refused the font; taken out of it, and owned here, it accepts. The
  // query answers with the field's own font object.
  const auto loose = field->RemoveFromParent();
  EXPECT_EQ(QueryControlMessage(&chosen, field, kCommandFont).AsObject(),
            field->GetCell()->GetFont().get());
  EXPECT_TRUE(SendControlMessageNoFlag(&chosen, field, kCommandFont));
  EXPECT_EQ(field->GetCell()->GetFont()->GetSize(), 18);
  // Read from the text object, to show that the new font reached the text and not just the cell.
  const platform::TXNTypeAttributes shown =
      platform::TXNGetContinuousTypeAttributes(field->GetTXNObject());
  EXPECT_EQ(shown.size, 18);
  EXPECT_EQ(shown.face, platform::kFaceBold);
}

// An item of files comes first, and the 8-bit text ends at its terminating zero.
TEST_F(SCLTextFieldTest, TakesTheEightBitTextOfADroppedItem) {
  const platform::DragRef drag = platform::NewDrag();
  platform::AddDragItemFlavor(drag, 1, platform::kDragFlavorTypeHFS, nullptr, 0, 0);
  // The length 5 counts "caf", the byte for "é" and the zero written out in the literal. That zero
  // ends the text and must not show up in the title.
  platform::AddDragItemFlavor(drag, 2, platform::kDragFlavorTypeText, "caf\x8E\0", 5, 0);
  {
    // The message lives in a block of its own, so it is gone before the drag it is attached to is
    // disposed of.
    SCLDragMgrMsg dropped;
    dropped.AttachIncomingDrag(drag);
    SCLCell& cell = *field->GetCell();
    ASSERT_TRUE(cell.CanAcceptDrag(dropped, kDragKindDragManager));
    EXPECT_TRUE(cell.Drop(dropped));
  }
  platform::DisposeDrag(drag);
  EXPECT_EQ(field->GetTitle(), u"café");
}

TEST(NumberTextTest, TheBeginningOfANumberCounts) {
  // Text is judged as it is being typed, so a lone sign or leading spaces may still become a
  // number of either kind.
  for (const char* text : {"  ", "-", "+12", " 0"}) {
    EXPECT_TRUE(SCLTextFieldCell::IsIntegerString(text) && SCLTextFieldCell::IsFloatString(text));
  }
  // A point or an exponent makes it a float only, and it may stop right after the "." or the "e".
  for (const char* text : {".", ".5", "1.", "1e", "-1.5E-", "2e+10"}) {
    EXPECT_TRUE(SCLTextFieldCell::IsFloatString(text)) << text;
    EXPECT_FALSE(SCLTextFieldCell::IsIntegerString(text)) << text;
  }
  // Neither kind takes an empty string, a space at the end, a second sign or a point inside the
  // exponent.
  for (const char* text : {"", "-.5", "1 ", "1.e3", "e", "--1", "1e2.", "1..", "x"}) {
    EXPECT_FALSE(SCLTextFieldCell::IsFloatString(text) || SCLTextFieldCell::IsIntegerString(text))
        << text;
  }
}

TEST(TransliterationTest, FoldsFullWidthFormsAndKeepsTheRest) {
  // The same two bytes stay as they are under script 0 and become "A" under script 1. Pairs with
  // no plain form are kept, and so is a first byte whose second is missing, as at the end of the
  // third and the last row.
  const struct {
    int16_t script;
    const char *input, *output;
  } cases[] = {
      {0, "\x82\x60", "\x82\x60"},
      {1, "x\x82\x60\x81\x7C\x82\xA0", "xA-\x82\xA0"},
      {1, "\x81\x60\x82", "\x81\x60\x82"},
      {2, "\xA2\xB0", "1"},
      {3, "\xA3\xC1", "A"},
      {25, "\xA3\xE1\xB0", "a\xB0"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(SCLTextField::TransliterateInput(each.script, each.input), each.output);
  }
}

}  // namespace
