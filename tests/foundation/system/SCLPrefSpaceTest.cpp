/*
 * Exercises a store of keyed byte values at three levels: the bytes of the whole store, the bytes
 * of one typed value, and the resource file that carries the store between processes. SpaceFrom
 * turns bytes into a space and StoredForm turns a space back into bytes, so a test can compare a
 * complete store with kCurrentForm. RawValue looks at a single entry instead.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLPrefSpace.h"
#include "support/TestFiles.h"

namespace {

using namespace test;
using namespace std::literals;

// "a" is 1, "b" is "xy" and "c" is empty.
constexpr std::string_view kCurrentForm =
    "\xFF\xFF\xFF\xFF\0\0\0\1\0\0\0\3"
    "\0\0\0\1a\0\0\0\1\1"
    "\0\0\0\1b\0\0\0\3xy\0"
    "\0\0\0\1c\0\0\0\0"sv;

std::unique_ptr<SCLPrefSpace> SpaceFrom(std::string_view bytes) {
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  auto space = std::make_unique<SCLPrefSpace>();
  space->ReadFromStream(stream);
  return space;
}

std::string StoredForm(const SCLPrefSpace& space) {
  SCLBufferedStream stream;
  stream.OpenNew();
  space.WriteToStream(stream);
  return std::string(stream.GetBytes());
}

// The key must have a value that is not empty, since GetStream gives null for an empty one.
std::string RawValue(const SCLPrefSpace& space, std::string_view key) {
  return std::string(space.GetStream(key)->GetBytes());
}

TEST(SCLPrefSpaceTest, EntriesAreStoredOnceEachInTheOrderOfTheirKeys) {
  SCLPrefSpace space;
  space.SetLong("b", 5);
  space.SetBool("a", true);
  space.SetBool("gone", true);
  space.SetData("c", {});
  // The second value for "b" replaces the long, and its stored length of 3 counts the closing NUL.
  space.SetString("b", "xy");
  space.Remove("gone");
  EXPECT_EQ(StoredForm(space), kCurrentForm);
  EXPECT_EQ(space.GetSize("c"), 0u);
  EXPECT_FALSE(space.Exists("c"));
  EXPECT_EQ(space.GetStream("c"), nullptr);
}

TEST(SCLPrefSpaceTest, EitherFormIsReadInAnyOrder) {
  // The older form starts directly with the count, has four more bytes before each value length,
  // and ends a key at its first NUL, so a stored key of three bytes can still name "a".
  constexpr auto kOlder =
      "\0\0\0\3"
      "\0\0\0\2c\0....\0\0\0\0"
      "\0\0\0\3a\0?....\0\0\0\1\1"
      "\0\0\0\2b\0....\0\0\0\3xy\0"sv;
  constexpr auto kUnsorted =
      "\xFF\xFF\xFF\xFF\0\0\0\7\0\0\0\3"
      "\0\0\0\1c\0\0\0\0"
      "\0\0\0\1b\0\0\0\3xy\0"
      "\0\0\0\1a\0\0\0\1\1"sv;
  for (const auto bytes : {kCurrentForm, kOlder, kUnsorted}) {
    EXPECT_EQ(StoredForm(*SpaceFrom(bytes)), kCurrentForm);
  }
}

TEST(SCLPrefSpaceTest, EntriesBeforeTheDamageAreKept) {
  for (size_t size = 0; size < kCurrentForm.size(); ++size) {
    const auto space = SpaceFrom(kCurrentForm.substr(0, size));
    // The header takes 12 bytes and the entries 10, 12 and 9, so "a" is complete at 22 and "b" at
    // 34, while "c" needs all 43.
    EXPECT_EQ(space->GetSize("a").has_value(), size >= 22) << size;
    EXPECT_EQ(space->GetSize("b").has_value(), size >= 34) << size;
    EXPECT_FALSE(space->GetSize("c").has_value()) << size;
  }
  std::string bytes(kCurrentForm);
  bytes[8] = '\x7F';   // A huge count.
  bytes[27] = '\xFF';  // A negative length for "b".
  EXPECT_EQ(StoredForm(*SpaceFrom(bytes)).size(), 22u);
}

TEST(SCLPrefSpaceTest, TypedValuesHaveTheirEncodings) {
  SCLPrefSpace space;
  space.SetLong("long", 1);
  space.SetWString("text", u"a€");
  space.SetRect("rect", {1, 2, 0, -2});
  // The long has its low byte first, while text units and rectangle floats have the high byte
  // first; the text also ends in a zero unit.
  EXPECT_EQ(RawValue(space, "long"), "\1\0\0\0"sv);
  EXPECT_EQ(RawValue(space, "text"), "\0a\x20\xAC\0\0"sv);
  EXPECT_EQ(RawValue(space, "rect"), "\x3F\x80\0\0\x40\0\0\0\0\0\0\0\xC0\0\0\0"sv);
  EXPECT_EQ(space.GetLong("long", 7), 1);
  EXPECT_EQ(space.GetWString("text"), u"a€");
  EXPECT_EQ(space.GetRect("rect"), (SCLRect{1, 2, 0, -2}));
}

TEST(SCLPrefSpaceTest, AMissingOrMisfitValueGivesTheDefault) {
  SCLPrefSpace space;
  space.SetData("odd", ByteSpan("abc"));
  space.SetData("even", ByteSpan("\0x"sv));
  for (const auto key : {"none", "odd"}) {
    EXPECT_EQ(space.GetLong(key, 7), 7);
    EXPECT_FALSE(space.GetBool(key, false));
    EXPECT_EQ(space.GetRect(key, {1, 2, 3, 4}), (SCLRect{1, 2, 3, 4}));
    EXPECT_EQ(space.GetWString(key, u"default"), u"default");
    EXPECT_EQ(space.GetObject(key), nullptr);
  }
  EXPECT_EQ(space.GetString("none", "default"), "default");
  EXPECT_EQ(space.GetString("odd", "default"), "abc");
  EXPECT_EQ(space.GetWString("even"), u"x");

  std::array<uint8_t, 2> buffer = {};
  // A buffer shorter than the value is filled with its beginning, and that still counts as
  // success.
  EXPECT_TRUE(space.GetData("odd", buffer));
  EXPECT_THAT(buffer, testing::ElementsAre('a', 'b'));
}

TEST(SCLPrefSpaceTest, AnObjectIsStoredAsAnObjectStream) {
  const auto object = SCLNew<SCLObject>();
  object->SetID(FourCC("mine"));
  SCLPrefSpace space;
  space.SetObject("object", object.get());
  EXPECT_EQ(space.GetObject("object")->GetID(), FourCC("mine"));

  const auto stream = SCLCast<SCLObjStream>(space.GetStream("object", true));
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->GetPosition(), 4);
}

TEST(SCLPrefSpaceTest, WhatOneProcessSavesTheNextReads) {
  SCLFileAcc file;
  file.SetCFURL(MakeFile("preferences"));
  // Each save runs in a child process, which EXPECT_EXIT starts, and hands its result back as the
  // exit code, so the count read below can have come only from the file.
  const auto save = [&](int32_t value) {
    SCLPrefSpace space;
    space.SetLong("count", value);
    std::_Exit(space.SaveToResource(file));
  };
  EXPECT_EXIT(save(1), testing::ExitedWithCode(0), "");
  EXPECT_EXIT(save(2), testing::ExitedWithCode(0), "");
  // Saving an empty space must not wipe out the stored count of 2.
  SCLPrefSpace().SaveToResource(file);

  file.SetLocked(true);
  const auto space = SCLPrefSpace::LoadFromResource(file);
  EXPECT_EQ(space->GetLong("count", 0), 2);
  EXPECT_EQ(space->SaveToResource(file), platform::kPermissionErr);
}

TEST(SCLPrefSpaceTest, AFileWithoutPreferencesDoesNotBorrowThoseOfAnother) {
  SCLFileAcc other;
  other.SetCFURL(MakeFile("other"));
  SpaceFrom(kCurrentForm)->SaveToResource(other);
  // The other file's resource map stays open and current, so a lookup that went on through the
  // open resource files would find its "a".
  ASSERT_EQ(other.OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission), platform::kNoErr);

  SCLFileSpec file;
  file.SetCFURL(MakeFile("without"));
  platform::FSCreateResourceFork(RefTo(PathTo("without")), platform::Fork::kResource);
  EXPECT_FALSE(SCLPrefSpace::LoadFromResource(file)->Exists("a"));
  EXPECT_EQ(platform::CurResFile(), other.GetRefNum(SCLFileAcc::kResourceMap));
}

}  // namespace
