/*
 * Exercises resource files from opening and searching to the bytes written back. Open files form a
 * chain, with a current file at which searches begin, and this state outlives a single call, so
 * the tests close the files they open. Additions and removals stay in memory until CloseResFile
 * writes them. Many calls return no error themselves but leave it for ResError, which has to be
 * read before another call replaces it.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/system/Memory.h"
#include "platform/system/ResourceFormat.h"
#include "platform/system/Resources.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using namespace test;
using namespace std::literals;

constexpr ResType kText = FourCC("TEXT");
constexpr ResType kData = FourCC("DATA");

// 'TEXT' 128, named "N", holding "hi".
constexpr std::string_view kHandMadeFile =
    "\0\0\0\x10\0\0\0\x16\0\0\0\x06\0\0\0\x34"  // Header.
    "\0\0\0\x02hi"                              // Data.
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x1C\0\x32"
    "\0\0TEXT\0\0\0\x0A"          // Types.
    "\0\x80\0\0\0\0\0\0\0\0\0\0"  // References.
    "\x01N"sv;

std::string TextOf(Handle handle) {
  return handle ? std::string(*handle, GetHandleSize(handle)) : "(none)";
}

// Adds a copy of the text to the current file. A failed assertion ends only this helper, not the
// test that called it.
void Add(ResType type, ResID id, std::string_view text, std::string_view name = {}) {
  AddResource(PtrToHand(text.data(), text.size()), type, id, name);
  ASSERT_EQ(ResError(), kNoErr);
}

// Opening also makes the file the current one, so the calls that follow act on it.
ResFileRefNum Open(const std::string& path, Permission permission = kReadWritePermission,
                   Fork fork = Fork::kResource) {
  ResFileRefNum ref_num = kNoResFile;
  EXPECT_EQ(FSOpenResourceFile(RefTo(path), fork, permission, ref_num), kNoErr);
  return ref_num;
}

TEST(ResourcesTest, AHandMadeFileIsReadByIdNameAndIndex) {
  const ResFileRefNum file = Open(MakeFile("a", kHandMadeFile), kReadPermission, Fork::kData);
  const Handle handle = GetResource(kText, 128);
  EXPECT_EQ(TextOf(handle), "hi");
  // Names match regardless of case, and every way of looking a resource up yields the same handle.
  EXPECT_EQ(GetNamedResource(kText, "n"), handle);
  EXPECT_EQ(Get1IndResource(kText, 1), handle);
  EXPECT_EQ(GetResInfo(handle)->name, "N");
  EXPECT_EQ(Count1Resources(kText), 1);
  EXPECT_EQ(Get1IndResource(kText, 2), nullptr);
  EXPECT_EQ(ResError(), kResNotFoundErr);

  // The file was opened for reading only, so removal is refused. Detaching is still allowed and
  // leaves the handle to the caller, who must then free it.
  RemoveResource(handle);
  EXPECT_EQ(ResError(), kRemoveResFailedErr);
  DetachResource(handle);
  const UniqueHandle mine(handle);
  **mine = 'H';
  // With the first handle detached, the lookup gives a fresh one with the file's bytes, untouched
  // by the edit.
  EXPECT_EQ(TextOf(GetResource(kText, 128)), "hi");
  CloseResFile(file);
  EXPECT_EQ(TextOf(mine.get()), "Hi");
}

TEST(ResourcesTest, FontToolsReadsWhatWeWrite) {
  const std::string path = MakeFile("a.rsrc");
  // An entirely empty fork would be refused with kEndOfFileErr, so it needs an empty map first.
  ASSERT_EQ(FSCreateResourceFork(RefTo(path), Fork::kData), kNoErr);
  const ResFileRefNum file = Open(path, kReadWritePermission, Fork::kData);
  // Byte 8E is an e with an acute accent in Mac OS Roman, which the script prints as \xe9.
  Add(kText, 128, "first", "Caf\x8E");
  Add(kText, -5, "");
  Add(kData, 7, "third", "Caf\x8E");
  CloseResFile(file);

  const std::string script = MakeFile("list.py", R"(
import sys
from fontTools.misc.macRes import ResourceReader
reader = ResourceReader(open(sys.argv[1], "rb"))
for kind in reader.types:
    for each in reader[kind]:
        print(kind, each.id, ascii(each.name), each.data)
)");
  const std::string command = "/usr/bin/python3 " + script + " " + path + " >" + PathTo("out");
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ContentOf(PathTo("out")),
            "DATA 7 'Caf\\xe9' b'third'\nTEXT 128 'Caf\\xe9' b'first'\nTEXT -5 None b''\n");
}

TEST(ResourcesTest, ChangesReachTheDiskTogetherOnClosing) {
  const std::string path = MakeFile("a");
  const ResFileRefNum first = Open(path);
  Add(kText, 1, "one");
  Add(kData, 2, "two");
  // Only the file made above exists so far, as nothing is stored beside it before closing.
  EXPECT_EQ(NamesIn(PathTo()).size(), 1u);
  CloseResFile(first);

  const ResFileRefNum second = Open(path);
  EXPECT_NE(second, first);
  // Removal hands the handle to the caller. Adding it again fails because TEXT 1 exists, so it
  // stays the caller's and is freed here once.
  const UniqueHandle removed(Get1Resource(kData, 2));
  RemoveResource(removed.get());
  AddResource(removed.get(), kText, 1, "");
  EXPECT_EQ(ResError(), kAddResFailedErr);
  const Handle changed = Get1Resource(kText, 1);
  **changed = 'O';
  WriteResource(changed);
  CloseResFile(second);

  const ResFileRefNum third = Open(path, kReadPermission);
  EXPECT_EQ(TextOf(GetResource(kText, 1)), "One");
  EXPECT_EQ(Count1Resources(kData), 0);
  CloseResFile(third);
}

TEST(ResourcesTest, AMapTooLargeForTheFormatLeavesTheFileAsItWas) {
  const std::string path = MakeFile("a", kHandMadeFile);
  const ResFileRefNum file = Open(path, kReadWritePermission, Fork::kData);
  // The format keeps data offsets in 24 bits, at most 16,777,215. Data placed after this block's
  // 4-byte length and 16,777,216 bytes would start beyond that.
  Add(kData, 1, std::string(1 << 24, 'x'));
  CloseResFile(file);
  // Adding succeeded; the failure shows only when closing tries to write the map.
  EXPECT_EQ(ResError(), kAddResFailedErr);
  EXPECT_EQ(ContentOf(path), kHandMadeFile);
}

TEST(ResourcesTest, SearchesGoDownTheChainFromTheCurrentFile) {
  const ResFileRefNum lower = Open(MakeFile("lower"));
  Add(kText, 1, "lower");
  Add(kText, 2, "only lower");
  const ResFileRefNum upper = Open(MakeFile("upper"));
  Add(kText, 1, "upper");
  Add(kText, 3, "only upper");

  EXPECT_EQ(TextOf(GetResource(kText, 1)), "upper");
  EXPECT_EQ(TextOf(GetResource(kText, 2)), "only lower");
  EXPECT_EQ(Get1Resource(kText, 2), nullptr);
  // Searches go from the current file downwards, so upper's resources are now out of reach.
  UseResFile(lower);
  EXPECT_EQ(GetResource(kText, 3), nullptr);

  DetachResourceFile(lower);
  UseResFile(upper);
  EXPECT_EQ(GetResource(kText, 2), nullptr);
  // Inserting puts the file ahead of upper. Insertions add up: after two of them, one detachment
  // still leaves it in the chain.
  InsertResourceFile(lower);
  InsertResourceFile(lower);
  DetachResourceFile(lower);
  EXPECT_EQ(TextOf(GetResource(kText, 1)), "lower");
  EXPECT_EQ(TextOf(GetResource(kText, 3)), "only upper");

  CloseResFile(lower);
  // Closing the current file makes the next one in the chain current, and the system file once
  // none is left.
  EXPECT_EQ(CurResFile(), upper);
  UseResFile(lower);
  EXPECT_EQ(ResError(), kResFileNotFoundErr);
  CloseResFile(upper);
  EXPECT_EQ(CurResFile(), kSystemResFile);
}

TEST(ResourcesTest, DamagedFilesAreRefused) {
  for (size_t size = 0; size < kHandMadeFile.size(); ++size) {
    ResFileRefNum file = 0;
    EXPECT_EQ(FSOpenResourceFile(RefTo(MakeFile("a", kHandMadeFile.substr(0, size))), Fork::kData,
                                 kReadWritePermission, file),
              size == 0 ? kEndOfFileErr : kMapReadErr);
    EXPECT_EQ(file, kNoResFile);
  }
  // The data's length, the two list offsets, the two counts, and the offsets of name and data.
  for (const size_t position : {19, 47, 49, 51, 57, 59, 63, 67, 72}) {
    std::string bytes(kHandMadeFile);
    // At position 19 this turns the data's length from 2 into 127, more than the whole 74-byte
    // file. At 51 it turns the number of types, stored less one, from 1 into 128.
    bytes[position] = '\x7F';
    EXPECT_EQ(internal::DecodeResources(ByteSpan(bytes)), std::nullopt) << position;
  }
}

}  // namespace
}  // namespace platform
