#include <gtest/gtest.h>

#include "TitleBarFixture.h"
#include "browser/SCLTitle.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Ports.h"
#include "platform/widgets/Controls.h"

namespace test {
namespace {

TEST(TitleTest, ANewTitleHasTheDefaults) {
  SCLTitle title;
  title.Init();
  EXPECT_EQ(title.GetTitle(), u"untitled");
  EXPECT_EQ(title.GetWidth(), 50);
  EXPECT_EQ(title.GetMinWidth(), 15);
  EXPECT_EQ(title.GetMargin(), 5);
  EXPECT_EQ(title.GetIconGap(), 6);
  EXPECT_EQ(title.GetAlignment(), kTitleAlignLeft);
  EXPECT_EQ(title.GetColumnID(), -1);
  EXPECT_EQ(title.GetHiddenPosition(), -1);
  for (const bool flag : {title.IsSortable(), title.IsMovable(), title.IsResizable(),
                          title.IsHideable(), title.GetSortDirection()}) {
    EXPECT_TRUE(flag);
  }
  for (const bool flag : {title.IsHidden(), title.IsSortColumn(), title.IsTransient(),
                          title.ShowsInPictureModes(), title.GetSpareFlag()}) {
    EXPECT_FALSE(flag);
  }
}

TEST(TitleTest, ResizeZonesLieAtBothEdges) {
  SCLTitle title;
  title.Init();
  title.SetFrame({50, 0, 60, 20});
  struct Case {
    float x;
    bool hit;
    bool right;
  };
  for (const Case& c : {Case{110, true, true},
                        {102, true, true},
                        {101, false, false},
                        {111, false, false},
                        {50, true, false},
                        {57, true, false},
                        {58, false, false}}) {
    bool right = !c.right;
    EXPECT_EQ(title.HitResizeEdge({c.x, 10}, right), c.hit) << c.x;
    if (c.hit) {
      EXPECT_EQ(right, c.right) << c.x;
    }
  }
  bool right = false;
  EXPECT_FALSE(title.HitResizeEdge({105, 20}, right)) << "below the frame";

  // A narrow title's left zone takes what lies left of its right zone.
  title.SetFrame({0, 0, 12, 20});
  EXPECT_TRUE(title.HitResizeEdge({2, 5}, right));
  EXPECT_FALSE(right);
  EXPECT_TRUE(title.HitResizeEdge({4, 5}, right));
  EXPECT_TRUE(right);
}

TEST(TitleTest, APlainRecordOfVersionOneKeepsWidthAndSortAndResetsTheRest) {
  SCLTitle title;
  title.Init();
  title.SetHidden(true, 3);
  title.SetSortDirection(false);
  const std::string bytes = BytesOf([](SCLStream& stream) {
    stream.WriteLong(1);
    stream.WriteLong(77);
    stream.WriteBool(true);
  });
  SCLStream stream;
  title.ReadPlainState(Open(stream, bytes));
  EXPECT_EQ(title.GetWidth(), 77);
  EXPECT_TRUE(title.IsSortColumn());
  EXPECT_FALSE(title.IsHidden());
  EXPECT_EQ(title.GetHiddenPosition(), -1);
  EXPECT_TRUE(title.GetSortDirection());
  EXPECT_TRUE(stream.IsAtEnd());
}

TEST(TitleTest, AStoredWidthIsAppliedOnlyToAResizableTitle) {
  for (const bool resizable : {true, false}) {
    SCLTitle title;
    title.Init();
    title.SetResizable(resizable);
    SCLTitle source;
    source.Init();
    source.SetWidthKeepPrevious(90);
    const std::string bytes = BytesOf([&](SCLStream& stream) { source.WritePlainState(stream); });
    SCLStream stream;
    title.ReadPlainState(Open(stream, bytes));
    EXPECT_EQ(title.GetWidth(), resizable ? 90 : 50);
  }
}

TEST(TitleTest, AStateStoresTheWidthWithoutTheScaleSteps) {
  SCLTitle title;
  title.Init();
  title.SetGrowsWithStep(true);
  title.SetStepGrowth(10);
  title.SetWidthKeepPrevious(100);
  title.SetMinWidth(40);
  title.SetScaleStep(3);
  ASSERT_EQ(title.GetWidth(), 120);
  EXPECT_EQ(title.GetMinWidth(), 60);

  for (const bool tagged : {false, true}) {
    const std::string bytes = BytesOf([&](SCLStream& stream) {
      tagged ? title.WriteTaggedState(stream) : title.WritePlainState(stream);
    });
    EXPECT_EQ(title.GetWidth(), 120);
    EXPECT_EQ(title.GetPreviousWidth(), 100);
    SCLTitle copy;
    copy.Init();
    SCLStream stream;
    if (tagged) {
      EXPECT_TRUE(copy.ReadTaggedState(Open(stream, bytes)));
    } else {
      copy.ReadPlainState(Open(stream, bytes));
    }
    EXPECT_EQ(copy.GetWidth(), 100);
  }

  // Never below the minimum width.
  title.SetWidthKeepPrevious(50);
  BytesOf([&](SCLStream& stream) { title.WritePlainState(stream); });
  EXPECT_EQ(title.GetPreviousWidth(), 60);
}

TEST(TitleTest, ATaggedRecordWritesBackWhatItDoesNotKnow) {
  const std::string bytes = BytesOf([](SCLStream& stream) {
    stream.WriteLong(4);
    stream.WriteLong(40);
    stream.WriteLong(3);
    stream.WriteData("abc", 3);
    stream.WriteLong(35);
    stream.WriteLong(4);
    stream.WriteLong(66);
    stream.WriteLong(30);
    stream.WriteLong(1);
    stream.WriteBool(true);
    stream.WriteLong(SCLTitle::kTagEnd);
  });
  SCLTitle title;
  title.Init();
  SCLStream stream;
  ASSERT_TRUE(title.ReadTaggedState(Open(stream, bytes)));
  EXPECT_EQ(title.GetWidth(), 66);
  EXPECT_TRUE(title.IsSortColumn());

  const std::string written = BytesOf([&](SCLStream& out) { title.WriteTaggedState(out); });
  const std::string record_40 = std::string(
      "\0\0\0\x28\0\0\0\x03"
      "abc",
      11);
  const std::string end = std::string("\0\0\0\x0a", 4);
  ASSERT_GE(written.size(), record_40.size() + end.size());
  EXPECT_EQ(written.substr(written.size() - end.size()), end);
  EXPECT_EQ(written.substr(written.size() - end.size() - record_40.size(), record_40.size()),
            record_40);
}

TEST(TitleTest, ATaggedRecordCutShortIsDropped) {
  const std::string whole = BytesOf([](SCLStream& stream) {
    stream.WriteLong(4);
    stream.WriteLong(35);
    stream.WriteLong(4);
    stream.WriteLong(66);
    stream.WriteLong(16);
    stream.WriteLong(1);
    stream.WriteBool(true);
    stream.WriteLong(SCLTitle::kTagEnd);
  });
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    SCLTitle title;
    title.Init();
    SCLStream stream;
    EXPECT_FALSE(title.ReadTaggedState(Open(stream, whole.substr(0, cut)))) << cut;
    EXPECT_EQ(title.GetWidth(), 50) << cut;
    EXPECT_FALSE(title.IsHidden()) << cut;
  }
}

// Writes the record of an older version, as its fields stand in the table.
std::string OldRecord(int32_t version) {
  SCLObjStream stream;
  stream.OpenNew();
  SCLTitle base;
  base.Init();
  base.SCLObject::Write(stream);
  stream.WriteLong(version);
  if (version >= 5) stream.WriteBool(true);
  if (version >= 4) stream.WriteBool(true);
  if (version >= 3) stream << SCLString();
  stream << SCLString("chart");
  stream.WriteBool(false);
  stream.WriteBool(true);
  stream.WriteLong(2);
  stream.WriteLong(7);
  stream.WriteLong(3);
  stream.WriteBool(true);
  stream.WriteLong(4);
  stream.WriteBool(false);
  stream.WriteBool(false);
  stream.WriteLong(30);
  stream.WriteBool(false);
  stream.WriteObject(nullptr);
  stream.WriteLong(5);
  stream << SCLString("Size");
  stream.WriteLong(88);
  stream.WriteLong(9);
  stream.WriteShort(kTitleAlignRight);
  stream.WriteBool(false);
  stream.WriteBool(true);
  return std::string(stream.GetBytes());
}

TEST(TitleTest, OlderStreamsTakeTheEightBitTexts) {
  for (const int32_t version : {5, 3}) {
    const std::string bytes = OldRecord(version);
    SCLObjStream stream;
    stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    SCLTitle title;
    title.Read(stream);
    EXPECT_TRUE(stream.IsAtEnd()) << version;
    EXPECT_EQ(title.GetTitle(), u"Size");
    EXPECT_EQ(title.GetIconName(), u"chart");
    EXPECT_EQ(title.ShowsInPictureModes(), version >= 5);
    EXPECT_EQ(title.GetSpareFlag(), version >= 5);
    EXPECT_TRUE(title.IsHidden());
    EXPECT_EQ(title.GetHiddenPosition(), 2);
    EXPECT_EQ(title.GetColumnData(), 7);
    EXPECT_TRUE(title.GrowsWithStep());
    EXPECT_EQ(title.GetStepGrowth(), 4);
    EXPECT_FALSE(title.GetSortDirection());
    EXPECT_FALSE(title.IsMovable());
    EXPECT_EQ(title.GetMinWidth(), 30);
    EXPECT_FALSE(title.IsSortable());
    EXPECT_EQ(title.GetColumnID(), 5);
    EXPECT_EQ(title.GetWidth(), 88);
    EXPECT_EQ(title.GetMargin(), 9);
    EXPECT_EQ(title.GetAlignment(), kTitleAlignRight);
    EXPECT_FALSE(title.IsResizable());
    EXPECT_TRUE(title.IsSortColumn());
  }
}

TEST_F(TitleBarTest, ATitleGoesThroughTheObjectStreamWithItsBar) {
  // A bar outside a window, as a layout holds it.
  std::unique_ptr<SCLView> held = bar->RemoveFromParent();
  SCLTitle* size = Title(2);
  size->SetTitle(u"Größe");
  size->SetShowsInPictureModes(true);
  size->SetSpareFlag(true);
  size->SetMinWidth(33);
  size->SetAlignment(kTitleAlignCenter, false);
  const std::string bytes = Stored(bar, SCLObjStream::kNewestVersion);
  const std::unique_ptr<SCLTitleBar> copy = Restored<SCLTitleBar>(bytes);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->GetTitleCount(), 4);
  const SCLTitle* read = copy->TitleWithID(2, false);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetTitle(), u"Größe");
  EXPECT_TRUE(read->ShowsInPictureModes());
  EXPECT_TRUE(read->GetSpareFlag());
  EXPECT_EQ(read->GetMinWidth(), 33);
  EXPECT_EQ(read->GetAlignment(), kTitleAlignCenter);
  EXPECT_EQ(read->GetWidth(), 60);
  EXPECT_EQ(read->GetTitleBar(), copy.get());
  EXPECT_EQ(copy->TitleAt(3)->GetFrame().x, 240);
}

TEST_F(TitleBarTest, ThemeDrawingShowsNoTextAtAWidthOf24) {
  ASSERT_TRUE(SCLTitle::ThemeControlsAvailable());
  SCLTitle* name = Title(0);
  for (const int32_t width : {23, 24, 25}) {
    name->SetWidth(width, false);
    name->DrawThemeButton(false, false);
    const std::u16string shown =
        platform::GetControlTitle(SCLTitle::ControlForKind(SCLTitleButtonKind::kTitle));
    EXPECT_EQ(shown.empty(), width == 24) << width;
  }
  name->SetWidth(100, false);
  name->SetMinWidth(24);
  name->DrawThemeButton(false, false);
  EXPECT_TRUE(
      platform::GetControlTitle(SCLTitle::ControlForKind(SCLTitleButtonKind::kTitle)).empty());
}

TEST_F(TitleBarTest, ThemeDrawingStampsTheSharedControlAndTakesItAway) {
  const std::vector<uint32_t> before = Picture({0, 0, 300, 20});
  platform::ControlRef control = SCLTitle::ControlForKind(SCLTitleButtonKind::kTitle);
  EXPECT_FALSE(platform::IsControlVisible(control));
  EXPECT_NE(platform::GetControlOwner(control), window->GetWindowRef());
  // The header is drawn, not left white.
  EXPECT_NE(std::count(before.begin(), before.end(), 0xFFFFFFu),
            static_cast<std::ptrdiff_t>(before.size()));
}

// The dark pixels of a classic title's arrow column, from top to bottom.
std::vector<bool> ArrowColumn(SCLTitle& title, float x) {
  auto image = std::make_unique<SCLPixMap>();
  image->InitWithSize({100, 20});
  image->BeginDrawing();
  title.Draw(false);
  std::vector<bool> dark;
  for (int y = 7; y < 12; ++y) {
    dark.push_back(platform::GetCPixel(static_cast<int>(x), y).red < 0x4000);
  }
  image->EndDrawing();
  return dark;
}

TEST_F(TitleBarTest, AClassicPressedSortColumnShowsTheReversedArrow) {
  SCLTitle::DisposeSharedControls();
  SCLTitle title;
  title.Init();
  title.SetFrame({0, 0, 100, 20});
  title.SetSortColumn(true, false);
  // The wide row lies on top with the direction set; the second-outermost pixel is in it only.
  const std::vector<bool> down = ArrowColumn(title, 86);
  EXPECT_TRUE(down.front());
  EXPECT_FALSE(down[3]);
  title.SetPressed(true);
  const std::vector<bool> up = ArrowColumn(title, 86);
  EXPECT_FALSE(up.front());
  EXPECT_TRUE(up[4]);
  SCLTitle::CreateSharedControls(bar);
}

}  // namespace
}  // namespace test
