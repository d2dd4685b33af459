/*
 * Checks coordinate transforms and region paths with worked numbers. Points and rectangles go
 * through SCLCoord in both directions, and the entries of an SCLRegion are read back directly.
 * Stream cases take a record from RecordOf or build one by hand, then pass it to ReadRecord, which
 * also requires that no byte is left over.
 */
#include <cmath>

#include "DrawingTest.h"
#include "graphics/draw/SCLRegion.h"
#include "graphics/draw/SCLRegionUtilities.h"

namespace {

using platform::MakeRect;
using test::Byte;
using test::Long;

TEST(SCLCoordTest, RotatesThenScalesThenMovesAndBack) {
  SCLCoord coord;
  coord.SetOffset({10, 20});
  coord.SetScale({2, 3});
  EXPECT_EQ(coord.LocalToParent({1, 1}), (SCLPoint{12, 23}));

  // (1, 2) turns to (-2, 1), scales to (-4, 3) and moves to (6, 23). Scaling before turning would
  // give (4, 22).
  coord.SetRotation(90);
  const SCLPoint parent = coord.LocalToParent({1, 2});
  EXPECT_NEAR(parent.x, 6, 1e-4);
  EXPECT_NEAR(parent.y, 23, 1e-4);
  EXPECT_NEAR(coord.ParentToLocal(parent).x, 1, 1e-4);
  EXPECT_NEAR(coord.ParentToLocal(parent).y, 2, 1e-4);

  // A zero scale has no inverse, so the point comes back unchanged.
  coord.SetScale({0, 1});
  EXPECT_EQ(coord.ParentToLocal({4, 5}), (SCLPoint{4, 5}));
}

TEST(SCLCoordTest, RectanglesAreClampedAndNotReordered) {
  SCLCoord coord;
  // The right edge is -1e6 + 2e6 and is clamped to 32000; the bottom is 1.9 + 2 = 3.9 and loses
  // its fraction.
  EXPECT_EQ(coord.RectToParentQDRect({-1e6, 1.9F, 2e6, 2}), MakeRect(-32000, 1, 32000, 3));
  coord.SetScale({-1, 1});
  EXPECT_EQ(coord.RectToParentQDRect({1, 1, 4, 4}), MakeRect(-1, 1, -5, 5));
}

TEST(SCLCoordTest, ARotatedRectangleBecomesItsOutline) {
  SCLCoord coord;
  coord.SetOffset({50, 0});
  coord.SetRotation(45);
  const platform::ScopedRgn region;
  coord.RectToParentRegion({0, 0, 40, 40}, region);
  // The corners land near (50, 0), (78, 28), (50, 57) and (22, 28), so (25, 3) lies inside the
  // bounding box but outside the outline.
  EXPECT_TRUE(SCLPointInRegion(region, {50, 28}));
  EXPECT_FALSE(SCLPointInRegion(region, {25, 3}));
}

TEST(SCLCoordTest, ConcatenationSendsTheOffsetThroughTheOther) {
  SCLCoord inner;
  SCLCoord outer;
  inner.SetOffset({5, 5});
  inner.SetScale({2, 2});
  outer.SetOffset({10, 0});
  outer.SetScale({3, 1});
  // The inner transform runs first: (1, 1) becomes (7, 7), then 7 * 3 + 10 = 31 and 7 * 1 + 0 = 7.
  inner.Concatenate(outer);
  EXPECT_EQ(inner.LocalToParent({1, 1}), (SCLPoint{31, 7}));
}

TEST(SCLCoordTest, ReadingIgnoresTheStoredMatrices) {
  SCLCoord original;
  original.SetOffset({3, 4});
  original.SetScale({2, 5});
  std::string record = test::RecordOf(original, 26);
  ASSERT_EQ(record.size(), 23U * 4);
  // These 72 bytes are 18 four-byte values, two 3 x 3 matrices; the 20 bytes after them must be
  // enough to rebuild the transform.
  record.replace(0, 72, 72, '\x42');

  SCLCoord copy;
  test::ReadRecord(copy, 26, record);
  EXPECT_EQ(copy.LocalToParent({1, 1}), (SCLPoint{5, 9}));
}

TEST(SCLRegionTest, AnArcIsTwentyPointsWhateverItsExtent) {
  const auto near = [](SCLPoint a, SCLPoint b) {
    return std::abs(a.x - b.x) < 1e-3 && std::abs(a.y - b.y) < 1e-3;
  };
  SCLRegion region;
  region.AddArc({0, 0, 20, 10}, 90, 0);
  ASSERT_EQ(region.GetEntries().size(), 20U);
  EXPECT_TRUE(region.GetEntries().front().is_move);
  for (const SCLRegion::Entry& entry : region.GetEntries().subspan(1)) {
    EXPECT_FALSE(entry.is_move);
    EXPECT_TRUE(near(entry.point, {20, 5}));
  }

  region.Clear();
  region.AddOval({0, 0, 20, 10});
  EXPECT_TRUE(near(region.GetEntries().front().point, {10, 0}));
  EXPECT_TRUE(near(region.GetEntries().back().point, {10, 0}));

  region.Clear();
  // Corners of 40 do not fit into 10 x 6, so they are cut until no straight top edge is left and
  // the path starts at its middle.
  region.AddRoundRect({0, 0, 10, 6}, 40, 40);
  EXPECT_EQ(region.GetEntries().front().point, (SCLPoint{5, 0}));
  EXPECT_TRUE(near(region.GetEntries().back().point, {5, 0}));
}

TEST(SCLRegionTest, StoresWholeCoordinatesWithTheirSigns) {
  SCLRegion region;
  region.MoveTo(1.7F, 0);
  // 1 reversed is 2^24, whose float is 0x4B800000.
  EXPECT_EQ(test::RecordOf(region, 26),
            Long(1) + Long(10) + Byte(1) + Byte(0) + Long(0x0000804B) + Long(0));

  region.LineTo(16777215, 65536);
  // Fractions are dropped towards zero: -5.5 is kept as -5, not -6.
  region.LineTo(-5.5F, -300);
  SCLRegion copy;
  test::ReadRecord(copy, 26, test::RecordOf(region, 26));
  const std::vector<SCLRegion::Entry> expected = {
      {true, {1, 0}}, {false, {16777215, 65536}}, {false, {-5, -300}}};
  EXPECT_EQ(std::vector(copy.GetEntries().begin(), copy.GetEntries().end()), expected);
}

TEST(SCLRegionTest, ACountBeyondTheBlockIsCutToIt) {
  SCLRegion region;
  // An entry takes 10 bytes, so 25 bytes hold two whole ones, and the 5 left over must still be
  // consumed.
  test::ReadRecord(region, 26, Long(1000) + Long(25) + std::string(25, '\0'));
  EXPECT_EQ(region.GetEntries().size(), 2U);
}

}  // namespace
