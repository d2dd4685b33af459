/*
 * Checks region arithmetic by listing the rectangles a region breaks into, from top to bottom and
 * then from left to right. Operations write into a handle the caller supplies, which may also be
 * an operand, so several tests change one region step by step and each step starts from the last
 * result.
 */
#include <gmock/gmock.h>

#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/draw/Shapes.h"
#include "support/Canvas.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(RegionsTest, SetOperationsMayOverwriteAnOperand) {
  const struct {
    void (*operation)(const Region*, const Region*, RgnHandle);
    std::vector<Rect> expected;
  } cases[] = {
      {UnionRgn, {MakeRect(0, 0, 4, 2), MakeRect(0, 2, 6, 4), MakeRect(2, 4, 6, 6)}},
      {SectRgn, {MakeRect(2, 2, 4, 4)}},
      {DiffRgn, {MakeRect(0, 0, 4, 2), MakeRect(0, 2, 2, 4)}},
  };
  for (const auto& [operation, expected] : cases) {
    const ScopedRgn a(MakeRect(0, 0, 4, 4));
    const ScopedRgn b(MakeRect(2, 2, 6, 6));
    // An operation that cleared its result first would lose b, and the difference would then be
    // the whole of a.
    operation(a, b, b);
    EXPECT_EQ(QDRegionToRects(b), expected);
  }
}

TEST(RegionsTest, AllEmptyRegionsAreAlike) {
  const ScopedRgn apart(MakeRect(10, 10, 20, 20));
  SectRgn(apart, ScopedRgn(MakeRect(30, 30, 40, 40)), apart);
  EXPECT_TRUE(EqualRgn(apart, ScopedRgn(MakeRect(5, 5, 1, 9))));
  EXPECT_EQ(GetRegionBounds(apart), Rect{});
  EXPECT_FALSE(RectInRgn(kWideOpenRect, apart));
}

TEST(RegionsTest, InsetFollowsTheOutlineOfHolesToo) {
  const ScopedRgn ring(MakeRect(0, 0, 10, 10));
  DiffRgn(ring, ScopedRgn(MakeRect(4, 4, 6, 6)), ring);
  // The outside shrinks to (1, 2, 9, 8) while the hole grows to (3, 2, 7, 8), as tall as what is
  // left, so two bars remain. Widening them by 2 makes them meet at 5.
  InsetRgn(ring, 1, 2);
  EXPECT_THAT(QDRegionToRects(ring), ElementsAre(MakeRect(1, 2, 3, 8), MakeRect(7, 2, 9, 8)));
  InsetRgn(ring, -2, 1);
  EXPECT_THAT(QDRegionToRects(ring), ElementsAre(MakeRect(-1, 3, 11, 7)));
}

TEST(RegionsTest, MapsAndStaysOnThePlane) {
  const ScopedRgn region(MakeRect(1, 1, 2, 3));
  MapRgn(region, MakeRect(0, 0, 4, 4), MakeRect(10, 20, 18, 32));
  EXPECT_EQ(GetRegionBounds(region), MakeRect(12, 23, 14, 29));
  // The right edge, 14, would land one past INT16_MAX and is cut there, leaving a strip one wide.
  // The next offset would overflow 32 bits if simply added, and has to give an empty region.
  OffsetRgn(region, INT16_MAX - 13, 0);
  EXPECT_EQ(GetRegionBounds(region), MakeRect(INT16_MAX - 1, 23, INT16_MAX, 29));
  OffsetRgn(region, INT32_MAX, 0);
  EXPECT_TRUE(EmptyRgn(region));
}

TEST(RegionsTest, RecordedLinesOutlineARegionAndDrawNothing) {
  const test::Canvas canvas(12, 12);
  const ScopedRgn region;
  OpenRgn();
  MoveTo(0, 0);
  LineTo(10, 0);
  MoveTo(10, 1);  // a piece that misses the last one by a pixel
  LineTo(10, 10);
  LineTo(0, 10);
  FrameRect(MakeRect(2, 0, 4, 10));
  // The outline is closed although no line runs back from (0, 10) to (0, 0), and the framed
  // rectangle inside it cuts a gap from 2 to 4.
  CloseRgn(region);
  EXPECT_THAT(QDRegionToRects(region), ElementsAre(MakeRect(0, 0, 2, 10), MakeRect(4, 0, 10, 10)));
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

}  // namespace
}  // namespace platform
