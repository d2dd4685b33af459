/*
 * Checks the byte layout of stored values, what a stream does at the end of its data, and how
 * streams open and save handles, files, resources and other streams. Reading past the end gives
 * what is there, or zero, and leaves a damage mark, so a caller has to look at IsDamaged. A plain
 * SCLStream works directly in the handle it is given, while SCLBufferedStream works in a copy with
 * room to grow. Saving a buffered stream must therefore go by the size of the data and not of the
 * handle.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/system/Memory.h"
#include "support/TemporaryHome.h"
#include "support/foundation/StreamBytes.h"

namespace {

using platform::GetHandleSize;
using platform::kNoErr;
using platform::UniqueHandle;
using test::Byte;
using test::Long;
using test::Open;
using test::Short;

constexpr OSType kType = FourCC("DATA");

TEST(SCLStreamTest, ValuesAreBigEndian) {
  SCLStream stream;
  stream.OpenNew();
  stream << -2 << SCLPoint{1, 2} << SCLString("hi") << SCLWString(u"\u20AC");
  stream.WriteShort(-3);
  stream.WriteBool(true);
  stream.WriteRect({1, 2, -2, 0.5f});
  // The stream holds top, left, bottom, right, hence 2, 1, 4, 3 for a rectangle made from 1, 2, 3,
  // 4.
  stream.WriteQDRect(platform::MakeRect(1, 2, 3, 4));
  stream.WriteRGBColor({0xFF00, 2, 3});
  // The length of a C string includes its final zero, so abc is stored with 4; WriteString adds
  // neither length nor zero.
  stream.WriteCString("abc");
  stream.WriteString("raw");

  const std::string one_two = Long(0x3F800000) + Long(0x40000000);
  EXPECT_EQ(stream.GetBytes(), Long(0xFFFFFFFE) + one_two + Long(2) + "hi" + Long(1) +
                                   Short(0x20AC) + Short(0xFFFD) + Byte(1) + one_two +
                                   Long(0xC0000000) + Long(0x3F000000) + Short(2) + Short(1) +
                                   Short(4) + Short(3) + Short(0xFF00) + Short(2) + Short(3) +
                                   Long(4) + "abc" + Byte(0) + "raw");

  stream.Rewind();
  int32_t number = 0;
  SCLPoint point;
  SCLString text;
  SCLWString wide_text;
  stream >> number >> point >> text >> wide_text;
  EXPECT_EQ(number, -2);
  EXPECT_EQ(point, (SCLPoint{1, 2}));
  EXPECT_EQ(stream.ReadShort(), -3);
  EXPECT_TRUE(stream.ReadBool());
  EXPECT_EQ(stream.ReadRect(), (SCLRect{1, 2, -2, 0.5f}));
  EXPECT_EQ(stream.ReadQDRect(), platform::MakeRect(1, 2, 3, 4));
  EXPECT_EQ(stream.ReadRGBColor(), (platform::RGBColor{0xFF00, 2, 3}));
  EXPECT_EQ(stream.ReadCString(), "abc");
  EXPECT_FALSE(stream.IsDamaged());
}

TEST(SCLStreamTest, ReadingStopsAtTheEnd) {
  SCLStream stream;
  Open(stream, "abc");
  // Three bytes are too few for a long: the result is 0 and not a partial value, and the position
  // moves to the end.
  EXPECT_EQ(stream.ReadLong(), 0);
  EXPECT_TRUE(stream.IsAtEnd() && stream.IsDamaged());

  char buffer[] = "-----";
  // A negative position counts as 0, as the three bytes read below show.
  stream.SetPosition(-5);
  EXPECT_EQ(stream.ReadData(buffer, -1), 0);
  EXPECT_EQ(stream.ReadData(buffer, 5), 3);
  EXPECT_STREQ(buffer, "abc--");
}

TEST(SCLStreamTest, ShrinkingPullsThePositionBackAndGrowingAddsZeros) {
  SCLBufferedStream stream;
  stream.OpenNew();
  stream.WriteString("abcd");
  stream.SetSize(1);
  EXPECT_EQ(stream.GetPosition(), 1);
  // Growing must clear the new bytes, since the handle may still hold the b and c cut off above.
  stream.SetSize(3);
  EXPECT_EQ(stream.GetBytes(), "a" + Short(0));
}

TEST(SCLStreamTest, ACStringIsCutToItsBufferAndPassedWhole) {
  SCLStream stream;
  Open(stream, Long(7) + "abcdef" + Byte(0) + Long(1000) + "xy");
  char buffer[4];
  // Three characters and a zero fit the buffer, but all seven stored bytes are passed; otherwise
  // the next length would be read from the middle of the text.
  stream.ReadCString(buffer);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(stream.ReadCString(), "xy");
  EXPECT_TRUE(stream.IsDamaged());
}

TEST(SCLStreamTest, AHandleIsNoLongerThanTheBytesThatRemain) {
  // A count above the four bytes left is cut to 4, and a negative one gives an empty handle rather
  // than null.
  for (const auto& [count, size] : {std::pair{0, 0u}, {2, 2u}, {INT32_MAX, 4u}, {-1, 0u}}) {
    SCLStream stream;
    Open(stream, Long(count) + "abcd");
    const UniqueHandle handle(stream.ReadHandle());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GetHandleSize(handle.get()), size);
  }
}

TEST(SCLStreamTest, ElementsAreSwappedInTheStreamOnly) {
  const uint16_t units[] = {0x0102, 0x0304};
  const UniqueHandle handle(platform::PtrToHand(units, sizeof(units)));
  SCLStream stream;
  stream.OpenNew();
  stream.WriteHandle(handle.get(), sizeof(uint16_t), SCLSwapShort);
  EXPECT_EQ(stream.GetBytes(), Long(4) + Long(0x01020304));

  stream.Rewind();
  const UniqueHandle copy(stream.ReadHandle(sizeof(uint16_t), SCLSwapShort));
  EXPECT_EQ(std::memcmp(*copy, units, sizeof(units)), 0);
  EXPECT_EQ(std::memcmp(*handle, units, sizeof(units)), 0);
}

TEST(SCLStreamTest, APlainStreamWorksInTheCallersHandleAndABufferedOneInACopy) {
  const UniqueHandle handle(platform::PtrToHand("ab", 2));
  {
    SCLStream plain;
    plain.OpenWithHandle(handle.get());
    plain.WriteString("xyz");
    SCLBufferedStream buffered;
    // Starts from a copy of xyz, so the 1 changes only that copy. The handle outlives both streams
    // and still belongs to the caller.
    buffered.OpenWithHandle(handle.get());
    buffered.WriteString("1");
    EXPECT_EQ(buffered.GetBytes(), "1yz");
  }
  EXPECT_EQ(std::string(*handle, GetHandleSize(handle.get())), "xyz");
}

TEST(SCLStreamTest, ABufferedStreamGrowsByPowersOfTwo) {
  SCLBufferedStream stream;
  stream.OpenNew();
  // A size of 1000 needs 1024, and going down to 5 keeps that capacity.
  for (const auto& [size, capacity] : {std::pair{1, 1u}, {3, 4u}, {1000, 1024u}, {5, 1024u}}) {
    stream.SetSize(size);
    EXPECT_EQ(GetHandleSize(stream.GetHandle()), capacity);
  }
}

TEST(SCLStreamTest, AnEmbeddedStreamIsReadIntoABufferedOne) {
  auto inner = std::make_unique<SCLStream>();
  Open(*inner, "abc");
  inner->SetPosition(2);
  SCLStream outer;
  outer.OpenNew();
  SCLStreamPutStream(*inner, outer);
  outer.WriteLong(9);
  // The count 9 promises more than the single byte that follows, so the second read below gets
  // just z.
  outer.WriteString("z");
  EXPECT_EQ(outer.GetBytes(), Long(3) + "abc" + Long(9) + "z");

  outer.Rewind();
  SCLStreamGetStream(inner, outer);
  EXPECT_TRUE(SCLIsKindOf(inner.get(), "SCLBufferedStream"));
  EXPECT_EQ(inner->GetBytes(), "abc");
  EXPECT_EQ(inner->GetPosition(), 0);

  // Still set after the next call, because a stream that is already buffered is filled again in
  // place; the plain one above was replaced.
  const SCLWeakRef<SCLStream> reused = inner.get();
  inner->ReadLong();  // One byte too many.
  SCLStreamGetStream(inner, outer);
  EXPECT_TRUE(reused);
  EXPECT_FALSE(inner->IsDamaged());
  EXPECT_EQ(inner->GetBytes(), "z");
}

TEST(SCLStreamTest, AnEmbeddedStreamsBytesAreReadOnlyWhenTheyAreAllThere) {
  // Unlike with SCLStreamGetStream, a count that is too large yields nothing at all. On success
  // the stream stands just after the bytes, at z.
  for (const auto& [bytes, expected] :
       {std::pair<std::string, std::optional<std::string>>{Long(3) + "abcz", "abc"},
        {Long(0) + "z", ""},
        {Long(4) + "abc", std::nullopt},
        {Long(0xFFFFFFFF) + "abc", std::nullopt},
        {"abc", std::nullopt}}) {
    SCLStream stream;
    Open(stream, bytes);
    EXPECT_EQ(SCLStreamGetStreamBytes(stream), expected) << testing::PrintToString(bytes);
    if (expected) {
      EXPECT_EQ(stream.ReadByte(), 'z');
    }
  }
}

class StoredStreamTest : public testing::Test {
 protected:
  StoredStreamTest() { file.SetPOSIXPath(path.u16string()); }

  // Its handle is larger than its data.
  SCLStream& Holding(const SCLString& text) {
    buffered.OpenNew();
    buffered.WriteString(text);
    return buffered;
  }

  const std::filesystem::path path = test::TemporaryHome() / "stream";
  SCLFileAcc file;
  SCLBufferedStream buffered;
  SCLStream stream;
};

TEST_F(StoredStreamTest, AFileIsCreatedAndThenReplacedByExactlyTheData) {
  EXPECT_EQ(stream.OpenWithFile(file), platform::kFileNotFoundErr);
  EXPECT_EQ(stream.GetSize(), 0);

  // Each text is shorter than the last: were the file not cut, bye would be read back as byelo.
  for (const char* text : {"hello", "bye", ""}) {
    EXPECT_EQ(Holding(text).WriteToFile(file, kType, kType), kNoErr);
    EXPECT_EQ(stream.OpenWithFile(file), kNoErr);
    EXPECT_EQ(stream.GetBytes(), text);
  }
}

TEST_F(StoredStreamTest, ABusyFileIsLeftAlone) {
  ASSERT_EQ(Holding("precious").WriteToFile(file, kType, kType), kNoErr);
  SCLFileAcc writer(path.u16string(), SCLFileAcc::kModeWrite);
  EXPECT_EQ(Holding("new").WriteToFile(file, kType, kType), platform::kOpenForWritingErr);

  // Writing to the open file cuts nothing off: spa over the start of precious leaves cious, which
  // gives spacious.
  EXPECT_EQ(Holding("spa").WriteToRefNum(writer.GetRefNum(SCLFileAcc::kDataFork)), kNoErr);
  writer.Close();
  stream.OpenWithFile(file);
  EXPECT_EQ(stream.GetBytes(), "spacious");
}

TEST_F(StoredStreamTest, AResourceIsReplacedByExactlyTheData) {
  ASSERT_EQ(file.CreateWithCreatorAndType(kType, kType), kNoErr);
  ASSERT_EQ(file.OpenFork(SCLFileAcc::kResourceMap, platform::kReadWritePermission), kNoErr);
  EXPECT_EQ(Holding("first").WriteToResource(kType, 128), kNoErr);
  EXPECT_EQ(Holding("two").WriteToResource(kType, 128), kNoErr);
  EXPECT_EQ(buffered.GetBytes(), "two");

  ASSERT_EQ(file.OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission), kNoErr);
  // The map is now open for reading only, so the write fails and two stays in place.
  EXPECT_NE(Holding("refused").WriteToResource(kType, 128), kNoErr);
  stream.OpenWithResource(kType, 128);
  EXPECT_EQ(stream.GetBytes(), "two");
  // The test never passes this name to a write, so it is WriteToResource that gives it to the
  // resource.
  stream.OpenWithNamedResource(kType, "SCLStreamData");
  EXPECT_EQ(stream.GetBytes(), "two");
  stream.OpenWithIndResource(kType, 1);
  EXPECT_EQ(stream.GetBytes(), "two");

  // Indexes start at 1, and there is no second resource, as the second write replaced the first.
  // The stream then has no data, and reading yields 0.
  stream.OpenWithIndResource(kType, 2);
  EXPECT_EQ(stream.GetData(), nullptr);
  EXPECT_EQ(stream.ReadLong(), 0);
}

}  // namespace
