/*
 * Tests a menu whose items are colour swatches, from the twelve-digit key in each item's text to
 * the drawn grid. An item targets its own menu, which turns a choice into a colour and sends it on
 * as a command; ColorTaker and CommandRecorder stand at the receiving end. Layout and hit testing
 * are checked by calling ColorMenuDef with single messages, and pop-ups by queuing user actions
 * and reading screen pixels. The grid metrics are shared by all colour menus, so whatever changes
 * them has to put the standard ones back.
 */
#include <gmock/gmock.h>

#include "MenuTestSupport.h"
#include "controls/menus/ColorMenuDef.h"
#include "controls/menus/SCLWebColorMenu.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Keys.h"
#include "support/Canvas.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

using platform::MakePoint;
using platform::MenuDefMessage;
using platform::RGBColor;

bool Same(const RGBColor& a, const RGBColor& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Takes the routed colour commands, and notes each colour that it is sent.
class ColorTaker : public SCLObject {
 public:
  // A message that was not delegated leaves the command null and is declined. With the flag set
  // the command is a question, answered from available without noting anything. Otherwise the ID
  // is noted even when no colour came along, so ids can grow longer than colors.
  bool HandleMessage(SCLMessage& message) override {
    auto* delegated = SCLCast<SCLDelegateMsg>(&message);
    auto* command = SCLCast<SCLControlMsg>(delegated ? delegated->GetCarriedMessage() : nullptr);
    if (!command || command->GetWhat() != kCommandWebColor) return false;
    if (command->GetFlag()) return available;
    const RGBColor* color = command->GetSenderData<RGBColor>();
    if (color) colors.push_back(*color);
    ids.push_back(command->GetID());
    return true;
  }

  bool available = true;
  std::vector<RGBColor> colors;
  std::vector<OSType> ids;
};

class SCLWebColorMenuTest : public ControlsTest {
 protected:
  // The base fixture is torn down after this class's members, so the taker has to be withdrawn
  // from the application before it is destroyed.
  ~SCLWebColorMenuTest() override { app().RemoveDelegate(&taker); }

  static std::string Text(const SCLMenu& menu, int32_t index) {
    return menu.GetItem(index)->GetText().ToUTF8();
  }

  ColorTaker taker;
  std::unique_ptr<SCLWebColorMenu> menu = SCLNew<SCLWebColorMenu>(SCLWString(u"Colour"));
};

TEST_F(SCLWebColorMenuTest, HoldsTheWebColoursOrTheNamedOnes) {
  ASSERT_EQ(menu->CountItems(), 216);
  EXPECT_EQ(menu->GetKind(), SCLMenuKind::kWebColor);
  EXPECT_EQ(platform::GetMenuDefinition(menu->GetMenuRef()), GetColorMenuDefUPP());
  // The keys run down from white with blue changing fastest, then green, then red, in six levels
  // each. Index 35 is 5 * 6 + 5, the end of the first red block, so green and blue have reached
  // zero while red is still full.
  for (const auto& [index, key] : {std::pair{0, "FFFFFFFFFFFF"},
                                   {1, "FFFFFFFFCCCC"},
                                   {6, "FFFFCCCCFFFF"},
                                   {35, "FFFF00000000"},
                                   {215, "000000000000"}}) {
    EXPECT_EQ(Text(*menu, index), key);
  }
  EXPECT_EQ(menu->GetItem(35)->GetCommand(), kCommandColorItem);
  EXPECT_EQ(menu->GetItem(35)->GetID(), 35U);
  // Items report to their menu and not to the menu's target, so the menu can translate an index
  // into a colour first.
  EXPECT_EQ(menu->GetItem(35)->GetTarget(), menu.get());

  menu->SetColorSet(kColorSetNamed);
  ASSERT_EQ(menu->CountItems(), 140);
  EXPECT_EQ(Text(*menu, 1), "696969696969");
  EXPECT_EQ(Text(*menu, 139), "FFFFF0F0F5F5");
  // An unknown set empties the menu but is still remembered as the current set.
  menu->SetColorSet(FourCC("what"));
  EXPECT_EQ(menu->CountItems(), 0);
  EXPECT_EQ(menu->GetColorSet(), FourCC("what"));
}

TEST_F(SCLWebColorMenuTest, MarksByTheStoredSetAndNeverReadsPastIt) {
  menu->SetColorSet(kColorSetNamed);
  const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
  // The result is a position counted from 1, so 9 stands for the item at index 8, and 0 means that
  // nothing matched.
  EXPECT_EQ(menu->MarkColor(white, kColorSetNamed), 9);
  EXPECT_EQ(menu->GetItem(8)->GetMark(), platform::kCheckMark);
  // Counting by the web set, which is longer, still reads only the 140 named colours.
  EXPECT_EQ(menu->MarkColor({0, 0, 0}, kColorSetWeb), 1);
  EXPECT_EQ(menu->GetItem(8)->GetMark(), platform::kNoMark);
  RGBColor color{1, 2, 3};
  // Index 140 is one past the last named colour. The call fails and leaves the caller's colour
  // untouched.
  EXPECT_FALSE(menu->GetColor(140, color));
  EXPECT_TRUE(Same(color, {1, 2, 3}));
  // A caller's list is never marked, nor are its marks cleared.
  EXPECT_EQ(menu->MarkColor({0, 0, 0}, kColorSetCustom), 0);
  EXPECT_EQ(menu->GetItem(0)->GetMark(), platform::kCheckMark);
}

TEST_F(SCLWebColorMenuTest, TakesACallersColoursAndKeepsItsSettingsInItsStoredForm) {
  SCLListOf<SCLList> colors;
  // The lists are handed bare pointers, so this vector owns the streams and entries and must live
  // until SetCustomColors has run.
  std::vector<std::unique_ptr<SCLObject>> kept;
  for (const RGBColor& color : {RGBColor{0x1234, 0x5678, 0x9ABC}, RGBColor{0, 0xFFFF, 0}}) {
    auto stream = SCLNew<SCLStream>();
    stream->OpenNew();
    // The stream is left at its end after the write, and SetCustomColors still has to find the
    // colour at its start.
    stream->WriteRGBColor(color);
    auto entry = SCLNew<SCLList>();
    entry->Add(stream.get());
    colors.Add(entry.get());
    kept.push_back(std::move(stream));
    kept.push_back(std::move(entry));
  }
  menu->SetCustomColors(colors);
  EXPECT_EQ(TextsOf(*menu), "123456789ABC|0000FFFF0000");
  EXPECT_EQ(menu->GetColorSet(), kColorSetCustom);

  CommandRecorder recorder;
  menu->SetTarget(&recorder);
  menu->SetCommand(FourCC("PANT"));
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  // The target goes into the stream ahead of the menu, so the menu that is read can refer to the
  // copy of the recorder.
  stream.WriteObject(&recorder);
  stream.WriteObject(menu.get());
  stream.Rewind();
  const auto target = stream.ReadOwnedObject<SCLMessageHandler>();
  const auto read = stream.ReadOwnedObject<SCLWebColorMenu>();
  stream.CallAfterRead();
  ASSERT_TRUE(read);
  EXPECT_FALSE(stream.IsDamaged());
  EXPECT_EQ(TextsOf(*read), "123456789ABC|0000FFFF0000");
  EXPECT_EQ(read->GetColorSet(), kColorSetCustom);
  EXPECT_EQ(read->GetCommand(), FourCC("PANT"));
  EXPECT_EQ(read->GetTarget(), target.get());
  // The items of the copy must point at the copy; pointing at the original would send choices to
  // the wrong menu.
  EXPECT_EQ(read->GetItem(1)->GetTarget(), read.get());
  EXPECT_EQ(platform::GetMenuDefinition(read->GetMenuRef()), GetColorMenuDefUPP());
  // Reading such a menu also makes it the shared web colour menu.
  EXPECT_EQ(SCLMenu::GetWebColorMenu(), read.get());
}

TEST_F(SCLWebColorMenuTest, ReadsColourKeysWithUpperCaseDigitsAndMissingOnesAsZero) {
  EXPECT_TRUE(Same(ParseColorKey(u"FFFF00000000"), {0xFFFF, 0, 0}));
  // Twelve digits are used, four for each channel, and the text after them is ignored.
  EXPECT_TRUE(Same(ParseColorKey(u"12AB34CD56EF Name"), {0x12AB, 0x34CD, 0x56EF}));
  EXPECT_FALSE(Same(ParseColorKey(u"ffff00000000"), {0xFFFF, 0, 0}));
  // The two digits fill the upper half of red and the ten missing ones count as zero, so red
  // becomes 0xFF00 and not 0x00FF.
  EXPECT_TRUE(Same(ParseColorKey(u"FF"), {0xFF00, 0, 0}));
  EXPECT_TRUE(Same(ParseColorKey(u""), {0, 0, 0}));
  EXPECT_EQ(MakeColorKey({0x8B8B, 0x4545, 0x1313}), u"8B8B45451313");
}

TEST_F(SCLWebColorMenuTest, AChoiceSendsItsColourAndAnItemQueryChangesNothing) {
  // The menu has been given no target, so its command takes the routed path, on which the
  // application's delegates are asked.
  app().AddDelegate(&taker);
  menu->SetColorSet(kColorSetNamed);
  SCLMenuItem* red = menu->GetItem(11);
  ASSERT_EQ(red->GetText(), u"FFFF00000000");

  // Showing the menu in the bar asks each item whether it is enabled.
  EXPECT_TRUE(red->QueryEnabled());
  taker.available = false;
  EXPECT_FALSE(red->QueryEnabled());
  EXPECT_TRUE(taker.colors.empty());
  // White is the colour the menu starts with. A query that went through the code for a choice
  // would have changed it to red.
  EXPECT_TRUE(Same(menu->GetCurrentColor(), {0xFFFF, 0xFFFF, 0xFFFF}));

  // The taker still answers queries with false, but that does not hold back a choice executed
  // directly. One choice sends one command and updates the current colour.
  EXPECT_TRUE(menu->ExecuteItem(11));
  ASSERT_EQ(taker.colors.size(), 1U);
  EXPECT_TRUE(Same(taker.colors[0], {0xFFFF, 0, 0}));
  EXPECT_EQ(taker.ids[0], kColorChosenMessageID);
  EXPECT_TRUE(Same(menu->GetCurrentColor(), {0xFFFF, 0, 0}));

  // Without a target the choice is reported as not handled, and the taker's list does not grow.
  menu->SetTarget(nullptr);
  EXPECT_FALSE(menu->ColorChosen(menu->GetItem(0)));
  EXPECT_EQ(taker.colors.size(), 1U);
}

TEST_F(SCLWebColorMenuTest, ItemsAreEnabledByTheTargetOrByTheDefault) {
  CommandRecorder recorder;
  menu->SetTarget(&recorder);
  recorder.available = false;
  menu->UpdateItemStates();
  EXPECT_FALSE(menu->GetItem(100)->IsEnabled());
  recorder.available = true;
  menu->UpdateItemStates();
  EXPECT_TRUE(menu->GetItem(100)->IsEnabled());
  // The target would still say yes, but with automatic enabling off the default decides, and that
  // is false until it is set.
  menu->SetAutoEnable(false);
  menu->UpdateItemStates();
  EXPECT_FALSE(menu->GetItem(100)->IsEnabled());
  menu->SetEnabledDefault(true);
  menu->SetTarget(nullptr);
  menu->UpdateItemStates();
  EXPECT_TRUE(menu->GetItem(100)->IsEnabled());
}

TEST_F(SCLWebColorMenuTest, TheGridHasItsColumnsSizeAndHitsTheLaterSwatchInTheSpacing) {
  // In most of these cases the result is the side of the smallest square that holds the count: 17
  // needs 5 and 145 needs 13. The exceptions are 0, which still gets 2; 4, which gets 3; 216,
  // which gets 12 and not 15; and 400, which is held at 16.
  for (const auto& [count, columns] : {std::pair{0, 2},
                                       {3, 2},
                                       {4, 3},
                                       {9, 3},
                                       {16, 4},
                                       {17, 5},
                                       {100, 10},
                                       {140, 12},
                                       {144, 12},
                                       {145, 13},
                                       {216, 12},
                                       {225, 15},
                                       {226, 16},
                                       {400, 16}}) {
    EXPECT_EQ(ColorGridColumns(count), columns) << count;
  }
  platform::Rect rect;
  platform::MenuDefData data;
  // The size message fills in the rectangle that the later messages need, so it comes first.
  ColorMenuDef(MenuDefMessage::kSize, menu->GetMenuRef(), rect, {}, data);
  const platform::FontInfo label =
      platform::GetFontInfo(platform::GetThemeFont(platform::ThemeFont::kViews));
  // Twelve swatches of 13, eleven gaps of 2 and a margin of 4 on both sides make 156 + 22 + 8 =
  // 186. Eighteen rows make 234 + 34 + 8 = 276, and the label line adds the font's height.
  EXPECT_EQ(rect.Width(), 186);
  EXPECT_EQ(rect.Height(), 276 + label.ascent + label.descent);

  // Swatch 0 spans 4 to 17 across, swatch 1 starts at 19, and the spacing between belongs to 1.
  rect = platform::OffsetRect(rect, 100, 50);
  // With the menu moved 100 to the right, swatch 0 covers 104 to 116. The items found are counted
  // from 1, so item 2 is swatch 1.
  for (const auto& [h, item] : {std::pair{104, 1}, {116, 1}, {117, 2}, {118, 2}, {119, 2}}) {
    ColorMenuDef(MenuDefMessage::kFindItem, menu->GetMenuRef(), rect, MakePoint(h, 60), data);
    EXPECT_EQ(data.tracking.item_selected, item) << h;
  }
  // One pixel left of the menu nothing is hit, and the item rectangle has to be emptied as well.
  ColorMenuDef(MenuDefMessage::kFindItem, menu->GetMenuRef(), rect, MakePoint(99, 60), data);
  EXPECT_EQ(data.tracking.item_under_mouse, 0);
  EXPECT_TRUE(data.tracking.item_rect.IsEmpty());
  const platform::Rect label_rect = ColorLabelRect(rect);
  EXPECT_EQ(label_rect.left, 104);
  EXPECT_EQ(label_rect.bottom, rect.bottom - 2);
}

TEST_F(SCLWebColorMenuTest, AShortItemTextIsLabelledAsItsSwatchIsPainted) {
  // An item that a description gives as "FFFF0" is painted red, so its label says FF0000. Six
  // columns make the label line wide enough for the whole text.
  const auto label_of = [](const char16_t* text) {
    auto one = SCLNew<SCLWebColorMenu>(SCLWString(u"One"));
    one->RemoveAllItems();
    one->AddItem(SCLNew<SCLMenuItem>(SCLWString(text)));
    while (one->CountItems() < 36) one->AddItem(SCLNew<SCLMenuItem>(SCLWString(u"000000000000")));
    // The canvas stays in scope while the menu is drawn and its pixels are read.
    const Canvas canvas(120, 140);
    platform::Rect rect;
    platform::MenuDefData data;
    ColorMenuDef(MenuDefMessage::kSize, one->GetMenuRef(), rect, {}, data);
    ColorMenuDef(MenuDefMessage::kDraw, one->GetMenuRef(), rect, {}, data);
    // The highlight moves from no item to item 1, which is what makes the label appear.
    data.hilite = {0, 1};
    ColorMenuDef(MenuDefMessage::kHiliteItem, one->GetMenuRef(), rect, {}, data);
    const platform::Rect label = ColorLabelRect(rect);
    // Two empty labels would have equal fingerprints, so the label must contain ink. The pixel in
    // its upper right corner serves as the background.
    EXPECT_FALSE(InkBounds(label, platform::GetCPixel(label.right - 1, label.top)).IsEmpty());
    return Fingerprint(label);
  };
  EXPECT_EQ(label_of(u"FFFF0"), label_of(u"FFFF00000000"));
  // Yellow must give another label, which shows that the fingerprint can tell two texts apart.
  EXPECT_NE(label_of(u"FFFF0"), label_of(u"FFFFFFFF0000"));
}

TEST_F(SCLWebColorMenuTest, APopUpPutsTheMarkedSwatchUnderTheMouseAndAnswersTheChoice) {
  // A menu that goes does not take from another what it draws with.
  SCLNew<SCLWebColorMenu>(SCLWString(u"Gone")).reset();
  const platform::Point at = MakePoint(300, 300);
  platform::EventRecord record;
  record.where = at;
  const SCLEventMessage event(nullptr, record);

  RGBColor color{0xFFFF, 0, 0};
  uint32_t under_mouse = 0;
  // The script is queued before the pop-up opens and plays while it tracks. Clicking without
  // moving chooses the marked swatch, so the colour comes back as it went in.
  user.MovesTo(at).Does([&] { under_mouse = user.Sees(at); }).Clicks(at);
  EXPECT_TRUE(SCLWebColorMenu::PopUpColorMenu(event, kColorSetNamed, color, true));
  EXPECT_EQ(under_mouse, 0xFF0000U);
  EXPECT_TRUE(Same(color, {0xFFFF, 0, 0}));

  // The compact swatches are 12 apart; to the left of Red stands DarkRed.
  user.Clicks(MakePoint(at.h - 12, at.v));
  EXPECT_TRUE(SCLWebColorMenu::PopUpColorMenu(event, kColorSetNamed, color, true));
  EXPECT_TRUE(Same(color, {0x8B8B, 0, 0}));
  // The pop-up uses the compact grid for itself, and the standard metrics must be back once it has
  // closed.
  EXPECT_EQ(GetColorGridMetrics().size, kStandardColorGrid.size);

  // Escape chooses nothing, and the call answers false.
  user.Presses(Key::kEscape);
  EXPECT_FALSE(SCLWebColorMenu::PopUpColorMenu(event, kColorSetNamed, color, false));
}

TEST_F(SCLWebColorMenuTest, TheVerseScrollsInTheLabelLineWhileShiftAndCommandAreHeld) {
  EXPECT_GT(CountVerseLines(), 2);
  // Verse lines are counted from 1, and asking for one past the last gives an empty line.
  EXPECT_FALSE(GetVerseLine(1).IsEmpty());
  EXPECT_TRUE(GetVerseLine(CountVerseLines() + 1).IsEmpty());

  // Unmarked, the compact grid of 216 opens at (82, 82): 147 wide, and 18 rows of 11 with 1
  // between and 2 around them above the label line, which ends 1 above the bottom.
  const platform::Point at = MakePoint(80, 80);
  platform::EventRecord record;
  record.where = at;
  const SCLEventMessage event(nullptr, record);
  // Samples the label area in steps of 3 across and 2 down, from 2 inside the menu's left edge at
  // 82. That is coarse but enough to notice moving text.
  const auto pixels = [this](int top, int bottom) {
    std::vector<uint32_t> seen;
    for (int v = top; v < bottom; v += 2) {
      for (int h = 84; h < 227; h += 3) seen.push_back(user.Sees(MakePoint(h, v)));
    }
    return seen;
  };
  const platform::FontInfo font =
      platform::GetFontInfo(platform::GetThemeFont(platform::ThemeFont::kViews));
  // This comes to 82 + 198 + 17 + 4 - 1 = 300.
  const int label_top = 82 + 18 * 11 + 17 + 4 - 1;
  const auto label = [&] { return pixels(label_top, label_top + font.ascent + font.descent); };
  std::vector<uint32_t> first, later;
  // The two samples are taken 0.3 seconds apart with the keys held, so they differ only if the
  // text moves in that time.
  user.Holds(platform::kShiftKey | platform::kCmdKey)
      .Waits(0.3)
      .Does([&] { first = label(); })
      .Waits(0.3)
      .Does([&] { later = label(); })
      .Presses(Key::kEscape);
  RGBColor color{1, 2, 3};  // No web colour, so nothing is marked.
  EXPECT_FALSE(SCLWebColorMenu::PopUpColorMenu(event, kColorSetWeb, color, true));
  EXPECT_NE(first, later) << "the verse moves";
}

TEST_F(SCLWebColorMenuTest, TheVerseDrawsNothingOnceTheMenuHasClosed) {
  // A menu that outlives its pop-up, such as one of the menu bar. In the compact grid of the 140
  // named colours, opened at the screen's corner, the label line lies at about (8, 150) to
  // (151, 166): inside the test window when read as its own coordinates, and partly under the
  // window on the screen.
  menu->SetColorSet(kColorSetNamed);
  // The menu is opened directly through the platform here and not by PopUpColorMenu, so the test
  // switches the shared metrics itself and sets them back afterwards.
  SetColorGridMetrics(kCompactColorGrid);
  const SCLRect whole = {0, 0, 300, 200};
  // Both the window's picture and the screen pixel are taken before the menu opens, since a late
  // drawing could show in either place.
  const std::vector<uint32_t> before = Picture(whole);
  const platform::Point on_screen = MakePoint(120, 160);
  const uint32_t seen_before = user.Sees(on_screen);

  user.Holds(platform::kShiftKey | platform::kCmdKey).Waits(0.3).Presses(Key::kEscape);
  EXPECT_EQ(platform::PopUpMenuSelect(menu->GetMenuRef(), 2, 2, 0).item, 0);
  SetColorGridMetrics(kStandardColorGrid);

  // The keys stay down, and the window is the current port, where a stray timer would draw.
  {
    const platform::PortScope port(platform::GetWindowPort(window->GetWindowRef()));
    user.Waits(1).Acts();
  }
  EXPECT_EQ(PictureNow(whole), before);
  EXPECT_EQ(user.Sees(on_screen), seen_before);
  // Releases the keys, so that no modifiers stay held after the test.
  user.Holds(0).Acts();
}

}  // namespace
}  // namespace test
