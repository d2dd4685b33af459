/*
 * Checks a container whose element size is set at run time and one whose element type is fixed at
 * compile time. Stored arrays are assembled by hand as bytes, so that reading and writing can be
 * compared exactly and headers can contradict their data. A bad index, a value of the wrong size
 * or a damaged record must leave a usable array behind.
 */
#include <gmock/gmock.h>

#include "foundation/containers/SCLArray.h"
#include "foundation/containers/SCLTypedArray.h"
#include "foundation/streams/SCLObjStream.h"
#include "support/foundation/StreamBytes.h"

namespace {

using test::Long;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int32_t> Values(const SCLArray& array) {
  const std::span<const int32_t> items = array.Items<int32_t>();
  return {items.begin(), items.end()};
}

// After the object's head come the element count, the size of one element and the length of the
// data in bytes: two longs give 2, 4, 8.
std::string ArrayEntry(uint32_t count, uint32_t element_size, uint32_t length) {
  return test::NewObject("SCLArray") + "0000" + Long(count) + Long(element_size) + Long(length);
}

TEST(SCLArrayTest, BadIndexesAndTypesChangeNothing) {
  SCLArray array(sizeof(int32_t));
  array.Add(2);
  // The index comes first: -1 is clamped to the front, 9 to the end, and an insert without a value
  // puts a zero at place 2. Place 4 is then past the end, and an 8-byte value does not fit 4-byte
  // elements, so the next three calls do nothing.
  array.Insert(-1, 1);
  array.Insert(9, 4);
  array.Insert(2);
  array.SetAt(4, 9);
  array.RemoveAt(4);
  array.Add(int64_t{9});
  EXPECT_THAT(Values(array), ElementsAre(1, 2, 0, 4));
  EXPECT_EQ(array.GetAt<int32_t>(4), std::nullopt);
  EXPECT_EQ(array.GetAt<int64_t>(0), std::nullopt);

  array.RemoveAt(0);
  array.SetCount(1);
  array.SetCount(2);
  EXPECT_THAT(Values(array), ElementsAre(2, 0));
}

TEST(SCLArrayTest, AnArrayMentionedTwiceIsStoredOnceAndSwappedOnce) {
  const std::string bytes =
      Long(0) + ArrayEntry(2, 4, 8) + Long(1) + Long(2) + test::BackReference(0) + Long(2);
  SCLObjStream in;
  test::Open(in, bytes);
  const auto first = SCLReadArray(in, SCLSwapLong);
  EXPECT_THAT(Values(*first), ElementsAre(1, 2));
  // The back reference yields elements that are already swapped; a second swap would turn 1 into
  // 0x01000000. The closing Long(2) reads as a null array.
  EXPECT_THAT(Values(*SCLReadArray(in, SCLSwapLong)), ElementsAre(1, 2));
  EXPECT_EQ(SCLReadArray(in, SCLSwapLong), nullptr);
  EXPECT_FALSE(in.IsDamaged());

  SCLObjStream out;
  out.OpenNew();
  SCLWriteArray(first.get(), out, nullptr);  // the function of an earlier write must not stick
  out.OpenNew();
  SCLWriteArray(first.get(), out, SCLSwapLong);
  SCLWriteArray(first.get(), out, SCLSwapLong);
  SCLWriteArray(nullptr, out, SCLSwapLong);
  EXPECT_EQ(out.GetBytes(), bytes);
}

TEST(SCLArrayTest, FiguresThatDisagreeGiveAnEmptyArray) {
  // 0x40000002 * 4 is 0x100000008, whose low 32 bits are the stated 8. -2 * -4 is 8 too, and with
  // elements of size 0 any count agrees with a length of 0.
  const std::string kEntries[] = {
      ArrayEntry(1, 4, 8),           // more bytes than elements
      ArrayEntry(3, 4, 12),          // more bytes than the stream has
      ArrayEntry(0x40000002, 4, 8),  // agrees only in 32 bits
      ArrayEntry(-2, -4, 8),        ArrayEntry(0x7FFFFFFF, 0, 0),
  };
  for (const std::string& entry : kEntries) {
    SCLObjStream stream;
    test::Open(stream, Long(0) + entry + "12345678");
    const auto array = SCLReadArray(stream, SCLSwapLong);
    EXPECT_EQ(array->GetCount(), 0);
    EXPECT_THAT(Values(*array), IsEmpty());
    EXPECT_TRUE(stream.IsDamaged());
  }
}

TEST(SCLTypedArrayTest, KeepsSortedValuesAndGivesMemoryBack) {
  SCLTypedArray<int> array;
  array.Init();
  for (const int value : {20, 30, 10}) array.InsertSorted(value, std::minus());
  EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(10, 20, 30));
  EXPECT_EQ(array.GetCapacity(), 4);

  array.Remove(20);
  array.Remove(99);
  array.RemoveAt(0);
  EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(30));
  EXPECT_EQ(array.GetCapacity(), 2);
}

}  // namespace
