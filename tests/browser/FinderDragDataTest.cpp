/*
 * Checks what a drag data object keeps of its input: bytes with their size, or a file object made
 * from a file spec.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "browser/SCLFinderDragData.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLFileSpec.h"

namespace {

TEST(FinderDragDataTest, DataIsCopiedAndNullDataKeepsItsSize) {
  char bytes[] = "abcd";
  SCLFinderDragData copy;
  copy.InitWithData(FourCC("TEXT"), bytes, 4, 1);
  // Had the object kept the caller's pointer, it would now read "zbcd".
  bytes[0] = 'z';
  ASSERT_NE(copy.GetData(), nullptr);
  EXPECT_EQ(std::memcmp(copy.GetData(), "abcd", 4), 0);
  EXPECT_EQ(copy.GetDataSize(), 4);
  EXPECT_EQ(copy.GetFlavorType(), FourCC("TEXT"));
  EXPECT_EQ(copy.GetFlavorFlags(), 1u);
  EXPECT_EQ(copy.GetFile(), nullptr);

  SCLFinderDragData empty;
  empty.InitWithData(FourCC("TEXT"), nullptr, 12, 0);
  EXPECT_EQ(empty.GetData(), nullptr);
  EXPECT_EQ(empty.GetDataSize(), 12);
}

TEST(FinderDragDataTest, AFileFlavourOffersItsFileObject) {
  SCLFileSpec spec;
  spec.SetPOSIXPath(u"/tmp/notes.txt");
  SCLFinderDragData data;
  data.InitWithFile(FourCC("furl"), spec, 0);
  ASSERT_NE(data.GetFile(), nullptr);
  EXPECT_EQ(data.GetData(), data.GetFile());
  EXPECT_EQ(data.GetFile()->GetName(), SCLWString(u"notes.txt"));
  // The size stays 0 although GetData is not null, because it returns the file object and not
  // bytes.
  EXPECT_EQ(data.GetDataSize(), 0);
}

}  // namespace
