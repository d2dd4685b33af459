/*
 * Checks a text view on its own and inside a window: typing, commands, context menus, styles,
 * drawing and streaming. TextViewTest holds a view without a window and sends it messages
 * directly, while TextViewInWindowTest leaves the view to the root view and drives it through a
 * simulated user. A message sent with its flag set is a question that changes nothing in the view;
 * the same command without the flag is carried out. The scrap and the context menu manager are
 * shared, so tests put them in a known state first.
 */
#include <array>
#include <bit>

#include "../views/ViewTest.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/Scrap.h"
#include "support/Canvas.h"
#include "support/foundation/StreamBytes.h"

namespace test {
namespace {

using platform::kCmdKey;

constexpr SCLRect kFrame = {10, 10, 180, 80};

class TextViewTest : public testing::Test {
 protected:
  enum Answer { kAvailable, kRefused, kLeftToOthers };

  // No application runs here to dispose of the shared context menu manager when it stops.
  ~TextViewTest() override { SCLContextMenuManager::Dispose(); }

  // Tells apart the two ways of saying no: a message marked as handled was refused by the view
  // itself, an unmarked one is free for others to take.
  Answer Ask(OSType command) {
    SCLControlMsg query(view, command, true);
    if (view->HandleControlMessage(query)) return kAvailable;
    return query.IsHandled() ? kRefused : kLeftToOthers;
  }

  std::unique_ptr<SCLTextView> owned = SCLNewView<SCLTextView>(kFrame);
  // Initialised from owned, so it has to be declared after it.
  SCLTextView* view = owned.get();
};

class TextViewInWindowTest : public ViewTest {
 protected:
  SCLTextView* view = AddView<SCLTextView>(root(), kFrame);
};

TEST_F(TextViewInWindowTest, AClickGivesItTheKeysAndEachTypesOnce) {
  view->SetText(u"Notes");
  EXPECT_EQ(view->GetCursorAt({50, 20}), nullptr);
  user.Clicks(At(150, 20)).Types(u": é😀\rx").Acts();
  EXPECT_EQ(view->GetAllText(), u"Notes: é😀\rx");
  // Counted in UTF-16 units: "Notes: " is 7, é is 1, the emoji is a surrogate pair of 2, and the
  // return and x are 1 each.
  EXPECT_EQ(view->GetTextLength(), 12);
  EXPECT_EQ(view->GetCursorAt({50, 20}), SCLCursor::GetIBeamCursor());
  // 165 is still within the width of 180, yet it gets no I-beam.
  EXPECT_EQ(view->GetCursorAt({165, 20}), nullptr);

  view->SetSelection(0, 5);
  user.Presses(u'x', kCmdKey).Presses(Key::kEnd, kCmdKey).Presses(u'v', kCmdKey).Acts();
  // Command-V with Shift held does not paste, so "Notes" appears once in the result.
  user.Presses(u'v', kCmdKey | platform::kShiftKey).Acts();
  EXPECT_EQ(view->GetAllText(), u": é😀\rxNotes");
}

TEST_F(TextViewTest, CommandsAreAvailableWhenTheyCanDoSomething) {
  // Text left on the scrap would make Paste available below.
  platform::ClearCurrentScrap();
  for (const OSType command : {kCommandCut, kCommandCopy, kCommandPaste, kCommandSelectAll,
                               kCommandClear, kCommandDuplicate}) {
    EXPECT_EQ(Ask(command), kRefused);
  }
  EXPECT_EQ(Ask(kCommandContextMenuTarget), kAvailable);
  EXPECT_EQ(Ask(kCommandQuit), kLeftToOthers);

  view->SetText(u"text");
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandSelectAll));
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandCopy));
  EXPECT_EQ(Ask(kCommandCut), kAvailable);
  EXPECT_EQ(Ask(kCommandPaste), kAvailable);
  // Clear was refused while the view was empty. With text selected, the view leaves it to others.
  EXPECT_EQ(Ask(kCommandClear), kLeftToOthers);
  EXPECT_EQ(view->GetSelectedText(), u"text") << "a query does nothing";

  view->SetEditable(false);
  EXPECT_EQ(Ask(kCommandCut), kRefused);
  EXPECT_EQ(Ask(kCommandPaste), kRefused);
  view->SetSelectable(false);
  EXPECT_EQ(Ask(kCommandCopy), kRefused);
  view->SetEditable(true);
  // Making the text editable again also brings back the selecting that was switched off above.
  EXPECT_TRUE(view->IsSelectable());
}

TEST_F(TextViewTest, AContextMenuIsAboutTheSelection) {
  constexpr platform::DescType kEarlier = FourCC("erlr");
  SCLContextMenuManager& manager = SCLContextMenuManager::GetInstance();
  // A marker: if it is still there after the command, the view offered nothing.
  manager.SetSelectionData(kEarlier, nullptr, 0);
  view->SetText(u"one ☃ two");
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandContextMenuForClick));
  EXPECT_EQ(manager.GetSelectionData()->type, kEarlier);

  view->SetSelection(4, 5);
  EXPECT_TRUE(SendControlMessageNoFlag(view, view, kCommandContextMenuForClick));
  const platform::AEDesc& offered = *manager.GetSelectionData();
  EXPECT_EQ(offered.type, platform::kScrapFlavorTypeUnicode);
  ASSERT_EQ(offered.data.size(), sizeof(char16_t));
  // The snowman is one UTF-16 unit, offered as two bytes in the byte order of the machine.
  EXPECT_EQ(std::bit_cast<char16_t>(std::array{offered.data[0], offered.data[1]}), u'☃');
}

TEST_F(TextViewTest, TheFontCommandRestylesTheSelectionOrAllOfAMonoStyledText) {
  view->SetText(u"one two");
  view->SetSelection(4, 7);
  SCLFont font;
  font.Init(platform::kSerifFont, platform::kFaceBold, 18, 0);
  EXPECT_TRUE(SendControlMessageNoFlag(&font, view, kCommandFont));
  ASSERT_EQ(view->CountStyleRuns(), 2);
  SCLWString text;
  SCLFont found;
  view->GetStyleRun(0, &text, &found);
  EXPECT_EQ(text, u"one ");
  EXPECT_EQ(found.GetATSUStyle(), (platform::FontSpec{platform::GetSysFont(), 12}));
  // Here the flag asks for the font of the selection, which replaces the one that found held for
  // "one ".
  EXPECT_TRUE(SendControlMessage(&found, view, kCommandFont));
  EXPECT_EQ(found.GetATSUStyle(), font.GetATSUStyle());

  view->SetMonoStyled(true);
  SendControlMessageNoFlag(&font, view, kCommandFont);
  EXPECT_EQ(view->CountStyleRuns(), 1);
}

TEST_F(TextViewInWindowTest, ItDrawsOnlyWhereItShows) {
  const platform::PortScope port(window->GetPort());
  // Keeps clear of the frame's edges, so that what is measured is the text.
  const platform::Rect inside = platform::MakeRect(14, 14, 170, 86);
  root().Redraw();
  view->SetText(u"shown");
  EXPECT_FALSE(InkBounds(inside).IsEmpty());

  view->SetVisible(false);
  // Lets the window repaint the place that the hidden view has left before the fingerprint is
  // taken.
  user.Acts();
  const uint64_t without_view = Fingerprint(inside);
  view->AppendText(u" no more");
  EXPECT_EQ(Fingerprint(inside), without_view);
}

TEST_F(TextViewInWindowTest, LeavingItsWindowKeepsTheTextAndNotTheStyles) {
  // Takes 4 of the bytes, and 0x8E is é in Mac Roman.
  view->SetTextBytes("caf\x8E au lait", 4);
  view->SetATSUIStyle({.size = 20}, 0, 2);
  // Holding the result keeps the view alive for the checks that follow.
  const std::unique_ptr<SCLView> removed = view->RemoveFromParent();
  EXPECT_FALSE(platform::TXNIsObjectAttachedToWindow(view->GetTXNObject()));
  EXPECT_EQ(view->GetAllText(), u"café");
  EXPECT_EQ(view->CountStyleRuns(), 1);
}

TEST_F(TextViewTest, AStreamKeepsTheTextInEightBitsAndFromVersionOneTheSettings) {
  view->SetText(u"café 日");
  // A size that needs two bytes, 0x12 and 0x01, so the search below also fixes their order.
  view->GetFont()->SetSize(0x112);
  view->SetMonoStyled(true);
  view->SetEditable(false);

  for (const uint32_t version : {0, 1, 26}) {
    SCLObjStream out;
    out.OpenNew();
    out.SetVersion(version);
    out.WriteObject(view);
    const std::string style_tail = "\x12\x01" + std::string(8, '\0');
    // Written in each version: the style, a length of 6, then one byte per character, with a
    // question mark for the one that Mac Roman lacks.
    EXPECT_NE(out.GetBytes().find(style_tail + Long(6) + "caf\x8E ?"), std::string::npos);

    SCLObjStream in;
    Open(in, out.GetBytes());
    const auto loaded = in.ReadOwnedObject<SCLTextView>();
    in.CallAfterRead();
    ASSERT_TRUE(loaded) << version;
    EXPECT_TRUE(in.IsAtEnd());
    EXPECT_EQ(loaded->GetAllText(), u"café ?");
    // Version 0 comes back with the defaults, although the bytes above hold the size.
    EXPECT_EQ(loaded->GetFont()->GetSize(), version == 0 ? 12 : 0x112);
    EXPECT_EQ(loaded->IsMonoStyled(), version > 0);
    EXPECT_EQ(loaded->IsEditable(), version == 0);
  }
}

}  // namespace
}  // namespace test
