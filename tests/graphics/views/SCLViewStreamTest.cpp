/*
 * Writes views to object streams and reads them back, in each format version that can make the
 * round trip, and also reads records put together byte by byte. Stored() and Loaded() are the two
 * halves of the trip. RecordStart() builds the first part of a record, to which a test adds the
 * rest, so that old, odd and damaged data can be tried without a writer that produces them.
 */
#include "ViewTest.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "support/FatalErrors.h"
#include "support/foundation/StreamBytes.h"

namespace test {
namespace {

constexpr uint32_t kNewest = 25;

std::string Stored(SCLView& view, uint32_t version) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(version);
  stream.WriteObject(&view);
  return std::string(stream.GetBytes());
}

std::unique_ptr<SCLView> Loaded(std::string_view bytes) {
  SCLObjStream stream;
  Open(stream, bytes);
  auto view = stream.ReadOwnedObject<SCLView>();
  // Comes after the whole tree has been read.
  stream.CallAfterRead();
  return view;
}

// A record written by hand, up to the back colour. It lacks the transforms and the draw object.
std::string RecordStart(uint32_t version, const std::string& parent = NullObject()) {
  SCLObjStream handler;
  handler.OpenNew();
  handler.SetVersion(version);
  SCLNew<SCLMessageHandler>()->Write(handler);
  // The first four bytes hold the version, which the record below puts in front by itself.
  std::string inherited(handler.GetBytes().substr(4));
  if (version >= 16 && version <= 19) inherited.insert(4, Byte(0));  // The pad after the ID.
  const std::string size = Long(0x42200000) + Long(0x41A00000);      // 40 x 20
  return Long(version) + NewObject("SCLView") + inherited + NullObject() + parent + NullObject() +
         NullObject() + NullObject() + NullObject() + size + Long(2) + "rg" + NullObject() +
         Long(0) + Short(2) + Short(3) + Byte(0) + Byte(0) + NullObject() + Short(1) + Short(2) +
         Short(3);
}

TEST(ViewStreamTest, EachFieldIsKeptFromItsVersionOn) {
  const auto view = SCLNewView({0, 0, 40, 20});
  view->SetFlags(0x110);
  view->SetForeColor({1, 2, 3});
  view->SetThemeTextColor(3);
  view->SetToolTips(u"Größe", u"More");
  view->SetLayoutLines({{{1, 2}, {3, 4}, true}});
  view->SetLinkValue(9);

  for (uint32_t version = 3; version <= kNewest; ++version) {
    // These versions are read with a pad that is never written.
    if (version >= 16 && version <= 19) continue;
    SCOPED_TRACE(version);
    const auto copy = Loaded(Stored(*view, version));
    // The flag 0x8 is added when a record older than version 8 is read: 0x110 becomes 0x118.
    // Version 3 has no flags at all, which leaves 0x8 alone.
    EXPECT_EQ(copy->GetFlags(), version < 4 ? 0x8u : version < 8 ? 0x118u : 0x110u);
    EXPECT_EQ(copy->GetForeColor().blue, version < 5 ? 0 : 3);
    EXPECT_EQ(copy->GetThemeTextColor(), version < 15 ? -1 : 3);
    EXPECT_EQ(copy->GetToolTip(), SCLWString(version < 17 ? u"" : u"Größe"));
    EXPECT_EQ(copy->GetLayoutLines().size(), version < 19 ? 0u : 1u);
    EXPECT_EQ(copy->GetLinkValue(), version < 21 ? 0 : 9);
    EXPECT_EQ(copy->GetSecondToolTip(), SCLWString(version < 25 ? u"" : u"More"));
  }
}

TEST(ViewStreamTest, ReadsARecordWrittenByHand) {
  const std::string tip = "$$$/Tips/Pen=Draws";
  // Twenty bytes: four floats, of which the first is 1.0, and four bytes that hold the flag.
  const std::string line = Long(0x3F800000) + Long(0) + Long(0) + Long(0) + Long(0x00010000);
  const auto view =
      Loaded(RecordStart(21) + Long(0x10) + Short(4) + Short(5) + Short(6) + Short(7) + Short(8) +
             Short(9) + Byte(tip.size()) + tip + Long(1) + line + Long(5));

  EXPECT_EQ(VisibleBounds(*view), platform::MakeRect(0, 0, 40, 20));
  EXPECT_EQ(view->GetResizeModes(), (SCLResizeModes{SCLResizeMode::kMove, SCLResizeMode::kGrow}));
  EXPECT_EQ(view->GetBackColor(), (platform::RGBColor{1, 2, 3}));
  EXPECT_EQ(view->GetThemeBackgroundBrush(), 8);
  // The text is stored with its key, and only what follows the equals sign is shown.
  EXPECT_EQ(view->GetToolTip(), SCLWString(u"Draws"));
  ASSERT_EQ(view->GetLayoutLines().size(), 1u);
  EXPECT_EQ(view->GetLayoutLines()[0].start.x, 1);
  EXPECT_TRUE(view->GetLayoutLines()[0].moves_horizontally);
  EXPECT_EQ(view->GetLinkValue(), 5);
}

TEST(ViewStreamTest, ATreeComesBackReadyToDraw) {
  const auto root = SCLNewView({0, 0, 100, 100});
  AddView(*AddView(*root, {10, 10, 50, 50}), {40, 5, 30, 10})->SetID(FourCC("leaf"));

  const auto copy = Loaded(Stored(*root, kNewest));
  const SCLView* leaf = copy->FindViewByID(FourCC("leaf"));
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->GetParent()->GetParent(), copy.get());
  // The leaf would reach from 50 to 80, but its parent ends at 60. The visible region has to be
  // worked out anew after reading.
  EXPECT_EQ(VisibleBounds(*leaf), platform::MakeRect(50, 15, 60, 25));
  // The draw object must point to the coordinates of the new leaf, or it would draw in the wrong
  // place.
  EXPECT_EQ(leaf->GetDraw().GetCoord(), &leaf->GetWindowCoord());
}

TEST(ViewStreamTest, ALongShortToolTipIsCut) {
  const auto view = SCLNewView({});
  view->SetToolTips(std::u16string(300, u'x'));
  view->SetLinkValue(9);
  const auto copy = Loaded(Stored(*view, 24));
  // The length is stored in one byte, so 255 characters are the most that fit. The link value
  // comes later in the record and is right only if the length and the text still agree.
  EXPECT_EQ(copy->GetToolTip(), SCLWString(std::u16string(255, u'x')));
  EXPECT_EQ(copy->GetLinkValue(), 9);
}

TEST(ViewStreamTest, ALineCountThatCannotBeTrueGivesNoLines) {
  // Zeros for the flags, for two groups of three shorts and for the length of an empty tool tip.
  // The line count comes next.
  const std::string up_to_count = RecordStart(19) + std::string(4 + 6 + 6 + 1, '\0');
  // Two lines need 40 bytes and only 39 follow. The large counts would wrap around in 32 bits when
  // multiplied by 20, so a check that multiplies them could take them for small.
  for (const uint32_t count : {2u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    EXPECT_TRUE(
        Loaded(up_to_count + Long(count) + std::string(39, '\0'))->GetLayoutLines().empty());
  }
  EXPECT_EQ(Loaded(up_to_count + Long(2) + std::string(40, '\0'))->GetLayoutLines().size(), 2u);
}

TEST(ViewStreamTest, DamagedRecordsGiveUsableViews) {
  const LogCapture complaints;
  // The first object in the stream is the view itself, so it names itself as its parent. Taken at
  // its word, that would be an endless chain.
  const auto own_parent = Loaded(RecordStart(3, BackReference(1)));
  EXPECT_EQ(own_parent->GetParent(), nullptr);

  const auto root = SCLNewView({0, 0, 100, 100});
  AddView(*root, {10, 10, 50, 50});
  const std::string bytes = Stored(*root, kNewest);
  // Cuts the record after each byte in turn. A cut may give no view, but a view that does come
  // back must stand resizing and drawing.
  for (size_t size = 0; size < bytes.size(); ++size) {
    const auto view = Loaded(bytes.substr(0, size));
    if (!view) continue;
    view->ResizeTo({20, 20});
    view->DrawTree();
    EXPECT_EQ(view->GetDraw().GetCoord(), &view->GetWindowCoord());
  }
}

}  // namespace
}  // namespace test
