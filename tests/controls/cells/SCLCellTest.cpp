#include "controls/cells/SCLButtonCell.h"
#include "controls/cells/SCLButtonLayout.h"
#include "controls/cells/SCLCell.h"
#include "controls/cells/SCLTextCell.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLIcon.h"
#include "support/foundation/StreamBytes.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

// A stream up to the end of the base cell's record: no control or font, value 0.5 in -2 to 1,
// enabled and selected.
std::string CellBytes(uint32_t version, const char* class_name, const std::string& texts) {
  return Long(version) + NewObject(class_name) + "0000" + NullObject() + NullObject() + texts +
         Long(0x3F000000) + Long(0xC0000000) + Long(0x3F800000) + Byte(1) + Byte(1) + Byte(0);
}

std::string CString(const std::string& text) { return Long(text.size() + 1) + text + Byte(0); }

std::unique_ptr<SCLButtonCell> NewButtonCell(SCLButtonKind kind) {
  auto cell = std::make_unique<SCLButtonCell>();
  cell->InitButtonCell(kind, nullptr, SCLBevel::kLarge);
  return cell;
}

TEST(SCLCellTest, OnlySetRangeClamps) {
  const auto cell = SCLNew<SCLCell>(nullptr);
  cell->SetRange(5, 2);
  EXPECT_EQ(cell->GetMinimum(), 2);
  EXPECT_EQ(cell->GetFloatValue(), 2);
  cell->SetFloatValue(-2.7f);
  EXPECT_EQ(cell->GetLongValue(), -2);
  cell->SetLongValue(15);
  cell->SetRange(0, 10);
  EXPECT_EQ(cell->GetFloatValue(), 10);
}

TEST(SCLCellTest, ReadsItsRecordAndLocalisesTheTexts) {
  const auto cell = Restored<SCLCell>(
      CellBytes(12, "SCLCell", Long(15) + "$$$/Cell/A=Name" + Long(4) + "Caf\x8E"));
  EXPECT_EQ(cell->GetTitle(), u"Name");
  EXPECT_EQ(cell->GetText(), u"Caf\u00E9");
  EXPECT_EQ(cell->GetFloatValue(), 0.5f);
  EXPECT_EQ(cell->GetMinimum(), -2);
  EXPECT_TRUE(cell->IsSelected());
  EXPECT_FALSE(cell->IsPressed());
  EXPECT_NE(cell->GetFont(), nullptr);
}

TEST(SCLCellTest, AnOldOverlongTitleIsCutAndWhatFollowsIsRead) {
  const auto cell = Restored<SCLTextCell>(
      CellBytes(10, "SCLTextCell", CString(std::string(400, 'x')) + CString("Next")) + Byte(0) +
      Short(2));
  EXPECT_EQ(cell->GetTitle(), SCLWString(std::u16string(255, u'x')));
  EXPECT_EQ(cell->GetText(), u"Next");
  EXPECT_EQ(cell->GetTruncation(), SCLTruncation::kEnd);
  EXPECT_EQ(cell->GetAlignment(), SCLAlignment::kCenter);
  EXPECT_TRUE(Stored(cell.get(), 11).ends_with(Short(1) + Short(2)));
  EXPECT_EQ(Restored<SCLTextCell>(Stored(cell.get(), 0))->GetAlignment(), SCLAlignment::kLeft);
}

TEST(SCLCellTest, AButtonCellStoresWhatEachVersionHolds) {
  const auto cell = NewButtonCell(SCLButtonKind::kIconText);
  cell->SetBehavior(SCLButtonBehavior::kToggle);
  cell->SetTextPlacement(SCLTextPlacement::kAbove);
  cell->SetAutoRepeat(true);
  cell->SetIcon(u"go", SCLIconPlace::kRollover);
  const std::string head = Long(1) + Long(4) + Byte(0);
  const std::string no_ids(8, '\0');
  const std::string names = std::string(16, '\0') + Long(2) + Short('g') + Short('o');
  const std::pair<uint32_t, std::string> cases[] = {
      {3, head + no_ids},
      {4, head + no_ids + Long(3)},
      {8, head + no_ids + Long(3) + Byte(1)},
      {25, head + no_ids + Long(3) + Byte(1) + Long(34)},
      {26, head + names + Long(3) + Byte(1) + Long(34)},
  };
  for (const auto& [version, record] : cases) {
    SCOPED_TRACE(version);
    const std::string bytes = Stored(cell.get(), version);
    EXPECT_TRUE(bytes.ends_with(record));
    const auto read = Restored<SCLButtonCell>(bytes);
    EXPECT_EQ(read->GetTextPlacement(),
              version < 4 ? SCLTextPlacement::kRight : SCLTextPlacement::kAbove);
    EXPECT_EQ(read->IsAutoRepeat(), version >= 8);
    EXPECT_EQ(read->GetBevelProcedure(), version < 15 ? SCLBevel::kNormal : SCLBevel::kLarge);
    EXPECT_EQ(read->GetIconName(SCLIconPlace::kRollover), version < 26 ? u"" : u"go");
  }
}

TEST(SCLCellTest, PlacesThatShowOneIconShareItWhenReadBack) {
  const auto cell = NewButtonCell(SCLButtonKind::kIcon);
  cell->SetIcon(u"go", SCLIconPlace::kNormal);
  cell->SetIcon(u"go", SCLIconPlace::kPressed);
  cell->SetIcon(u"stop", SCLIconPlace::kRollover);
  const auto read = Restored<SCLButtonCell>(Stored(cell.get(), 26));
  const auto handle = [&read](SCLIconPlace place) { return read->GetIcon(place)->GetHandle(); };
  EXPECT_EQ(read->GetIconName(SCLIconPlace::kPressed), u"go");
  EXPECT_EQ(read->GetIconName(SCLIconPlace::kRollover), u"stop");
  ASSERT_NE(handle(SCLIconPlace::kNormal), nullptr);
  EXPECT_EQ(handle(SCLIconPlace::kPressed), handle(SCLIconPlace::kNormal));
  EXPECT_NE(handle(SCLIconPlace::kRollover), handle(SCLIconPlace::kNormal));
}

TEST(SCLCellTest, ACloneSharesNothing) {
  const auto cell = NewButtonCell(SCLButtonKind::kBevel);
  cell->SetText(u"Go");
  cell->SetRange(2, 9);
  cell->GetFont()->SetSize(20);
  cell->SetIcon(u"go", SCLIconPlace::kNormal);
  const auto copy = SCLCast<SCLButtonCell>(cell->Clone());
  cell->GetFont()->SetSize(9);
  cell->SetButtonKind(SCLButtonKind::kPush);
  EXPECT_EQ(copy->GetText(), u"Go");
  EXPECT_EQ(copy->GetMaximum(), 9);
  EXPECT_EQ(copy->GetFont()->GetSize(), 20);
  EXPECT_EQ(copy->GetIconName(SCLIconPlace::kNormal), u"go");
  EXPECT_TRUE(platform::IsValidControlHandle(copy->GetControlRef()));
}

TEST(SCLCellTest, AnIconButtonThatBecomesABevelKeepsOnlyItsFirstIcon) {
  const auto cell = NewButtonCell(SCLButtonKind::kIcon);
  cell->SetText(u"Go");
  cell->SetIcon(u"a", SCLIconPlace::kNormal);
  cell->SetIcon(u"b", SCLIconPlace::kPressed);
  EXPECT_EQ(cell->GetControlRef(), nullptr);
  cell->SetButtonKind(SCLButtonKind::kBevel);
  EXPECT_NE(cell->GetIcon(SCLIconPlace::kNormal), nullptr);
  EXPECT_EQ(cell->GetIcon(SCLIconPlace::kPressed), nullptr);
  EXPECT_EQ(cell->GetTextPlacement(), SCLTextPlacement::kCentered);
  EXPECT_EQ(cell->GetText(), u"");
  EXPECT_NE(cell->GetControlRef(), nullptr);
}

TEST(SCLCellTest, OnlyOneLineOfTextHasABestSize) {
  const auto button = NewButtonCell(SCLButtonKind::kPush);
  const auto label = std::make_unique<SCLTextCell>();
  label->InitWithText(u"Save", nullptr);
  button->SetText(u"Save");
  const platform::FontInfo info = label->GetFont()->GetFontInfo();
  const float height = info.ascent + info.descent;
  const float width = label->GetFont()->GetThemeTextWidth(u"Save");
  ASSERT_GT(height, 12);  // So the button is a tall one.

  const auto best = [](SCLCell& cell, float room) {
    SCLSize size = {200, room};
    return cell.GetBestSize(size) ? size : SCLSize{};
  };
  EXPECT_EQ(best(*label, 2 * height - 1), (SCLSize{width + 2, height}));
  EXPECT_EQ(best(*label, 2 * height), SCLSize{});
  EXPECT_EQ(best(*button, 20), (SCLSize{width + 28, height + 5}));
  EXPECT_EQ(best(*button, 2 * height), SCLSize{});
  button->SetDefault(true);
  EXPECT_EQ(best(*button, 2 * height), (SCLSize{width + 36, height + 13}));
  label->SetText(u"Two\rlines");
  EXPECT_EQ(best(*label, 10), SCLSize{});
}

TEST(SCLButtonLayoutTest, PlacesIconAndText) {
  const struct {
    SCLTextPlacement placement;
    SCLPoint edge_icon;
    SCLRect edge_text;
    SCLPoint together_icon;
    SCLPoint together_text;
  } cases[] = {
      {SCLTextPlacement::kLeft, {90, 22}, {10, 23.5, 76, 13}, {73, 22}, {27, 23.5}},
      {SCLTextPlacement::kRight, {10, 22}, {34, 23.5, 76, 13}, {27, 22}, {50, 23.5}},
      {SCLTextPlacement::kBelow, {50, 0}, {10, 22, 100, 38}, {50, 14}, {38.5, 33}},
      {SCLTextPlacement::kAbove, {50, 44}, {10, 0, 100, 38}, {50, 30}, {38.5, 14}},
      {SCLTextPlacement{9}, {50, 22}, {10, 23.5, 100, 13}, {50, 22}, {38.5, 23.5}},
  };
  const SCLRect bounds = {10, 0, 100, 60};
  for (const auto& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.placement));
    const SCLButtonLayout edge = SCLLayOutAtEdge(bounds, {20, 16}, 13, each.placement);
    EXPECT_EQ(edge.icon, each.edge_icon);
    EXPECT_EQ(edge.text, each.edge_text);
    const SCLButtonLayout together = SCLLayOutTogether(bounds, {20, 16}, {43, 13}, each.placement);
    EXPECT_EQ(together.icon, each.together_icon);
    EXPECT_EQ(together.text.Origin(), each.together_text);
  }
  EXPECT_EQ(SCLLayOutTogether(bounds, {20, 16}, {500, 13}, SCLTextPlacement::kRight).text.width,
            77);
}

}  // namespace
}  // namespace test
