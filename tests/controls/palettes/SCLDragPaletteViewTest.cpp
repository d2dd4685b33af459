#include <gtest/gtest.h>

#include "controls/palettes/PaletteTest.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using test::Restored;
using test::Stored;

constexpr uint32_t kVersion = 26;

class PaletteViewTest : public test::PaletteTest {};

TEST_F(PaletteViewTest, ItsStoredFormKeepsWhatTheTabsNeed) {
  auto view = NewPalette(u"Brush", {240, 80}, 7);
  view->SetName(SCLWString(u"brush"));
  view->SetExtraText(SCLWString(u"kept"));
  view->SetFixed(true);
  view->SetMinSize({150, 50});
  view->SetMaxSize({600, 400});
  view->GetTabRect() = {4, 1, 50, 15};

  const auto read = Restored<SCLDragPaletteView>(Stored(view.get(), kVersion));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetTitle(), SCLWString(u"Brush"));
  EXPECT_EQ(read->GetName(), SCLWString(u"brush"));
  EXPECT_EQ(read->GetExtraText(), SCLWString(u"kept"));
  EXPECT_TRUE(read->IsFixed());
  EXPECT_EQ(read->GetOrderKey(), 7);
  EXPECT_EQ(read->GetMaxSize(), (SCLSize{600, 400}));
  EXPECT_EQ(read->GetTabRect(), (SCLRect{4, 1, 50, 15}));
  // Below the tab bar, whatever the stored frame said.
  EXPECT_EQ(read->GetFrame().Origin(), (SCLPoint{0, 16}));
  EXPECT_EQ(SCLDragPaletteView::FindByName(SCLWString(u"brush")), view.get());
}

// An older stream: its version word says 3, and what version 4 adds is left off.
TEST_F(PaletteViewTest, AnOlderStreamGetsTheOlderLimits) {
  auto view = NewPalette(u"Old");
  std::string bytes = Stored(view.get(), kVersion);
  const std::string version4 = {0, 0, 0, 4};
  const size_t at = bytes.rfind(version4, bytes.find("Old"));
  ASSERT_NE(at, std::string::npos);
  bytes[at + 3] = 3;
  // The sizes 100 x 40 and 9999 x 9999, as big-endian floats.
  const std::string limits = {0x42, '\xC8', 0,    0, 0x42, 0x20, 0,    0,
                              0x46, 0x1C,   0x3C, 0, 0x46, 0x1C, 0x3C, 0};
  const size_t sizes = bytes.find(limits);
  ASSERT_NE(sizes, std::string::npos);
  bytes.erase(sizes, limits.size());

  const auto read = Restored<SCLDragPaletteView>(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetMaxSize(), (SCLSize{1000, 1000}));
  EXPECT_EQ(read->GetMinSize(), (SCLSize{222, 10}));
  EXPECT_EQ(NewPalette(u"New")->GetMaxSize(), (SCLSize{9999, 9999}));
}

// The texts are as long as the stream says, and no longer than what it holds.
TEST_F(PaletteViewTest, ALongTitleIsReadWholeAndAShortStreamIsDamaged) {
  const std::u16string long_title(600, u'x');
  auto view = NewPalette(long_title.c_str());
  const std::string bytes = Stored(view.get(), kVersion);
  const auto read = Restored<SCLDragPaletteView>(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetTitle().GetLength(), 600);

  SCLObjStream cut;
  const std::string half = bytes.substr(0, bytes.size() / 2);
  cut.OpenWithBytes(half.data(), static_cast<int32_t>(half.size()));
  const auto damaged = cut.ReadOwnedObject<SCLDragPaletteView>();
  EXPECT_TRUE(cut.IsDamaged());
}

TEST_F(PaletteViewTest, EveryPaletteIsAtLeastTheGlobalWidth) {
  auto view = NewPalette(u"Narrow");
  view->SetMinSize({150, 30});
  EXPECT_EQ(view->GetMinSize(), (SCLSize{222, 30}));
  view->SetMinSize({300, 30});
  EXPECT_EQ(view->GetMinSize(), (SCLSize{300, 30}));
  EXPECT_TRUE(view->GetMinimumSize(nullptr));
}

TEST_F(PaletteViewTest, ItSwallowsOneCommand) {
  auto view = NewPalette(u"Quiet");
  SCLControlMsg swallowed(nullptr, SCLDragPaletteView::kCommandSwallowed);
  SCLControlMsg other(nullptr, FourCC("OTHR"));
  EXPECT_TRUE(view->HandleCommand(swallowed));
  EXPECT_FALSE(view->HandleCommand(other));
}

TEST_F(PaletteViewTest, HidingTheCurrentTabShowsTheNextAndTakesItsViewAway) {
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"A", u"B", u"C"});
  SCLDragPaletteView* a = group->GetPaletteViews().GetItem(0);
  SCLDragPaletteView* b = group->GetPaletteViews().GetItem(1);

  a->SetListed(false);
  EXPECT_FALSE(a->IsListed());
  EXPECT_EQ(TitlesOf(*group), (std::vector<std::u16string>{u"B", u"C"}));
  EXPECT_EQ(group->GetCurrentPaletteView(), b);
  EXPECT_EQ(b->GetParent(), group);
  // Nothing of the hidden palette is left under the new one.
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(group->GetSubviews().GetCount(), 1);

  a->SetListed(true);
  EXPECT_EQ(TitlesOf(*group), (std::vector<std::u16string>{u"A", u"B", u"C"}));
  EXPECT_EQ(group->GetCurrentPaletteView(), b);
  EXPECT_EQ(a->GetParent(), nullptr);
}

TEST_F(PaletteViewTest, TheLastTabStays) {
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"Only"});
  group->GetCurrentPaletteView()->SetListed(false);
  EXPECT_EQ(TitlesOf(*group), (std::vector<std::u16string>{u"Only"}));
}

}  // namespace
