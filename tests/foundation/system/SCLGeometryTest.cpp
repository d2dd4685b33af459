/*
 * Calls the geometry helpers on literal values: conversions from float shapes to integer pixels,
 * and tests and combinations of rectangles stored as an origin and a size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/system/SCLGeometry.h"

namespace {

using platform::MakePoint;
using platform::MakeRect;

TEST(SCLGeometryTest, FarEdgesAreTruncatedAfterTheAddition) {
  // The right edge is 1.9 + 10.5 = 12.4, cut to 12; cutting both terms first would give 11.
  EXPECT_EQ(SCLRectToQDRect({1.9f, 2.9f, 10.5f, 0.5f}), MakeRect(1, 2, 12, 3));
  EXPECT_EQ(SCLPointToQDPoint({-1.9f, 7.9f}), MakePoint(-1, 7));
  EXPECT_EQ(SCLSizeToQDPoint({30.9f, 20.5f}), MakePoint(30, 20));
}

TEST(SCLGeometryTest, WildValuesGiveDefinedPixels) {
  EXPECT_EQ(SCLPointToQDPoint({NAN, INFINITY}), MakePoint(0, 32767));
  EXPECT_EQ(SCLPointToQDPoint({-1e20f, 40000}), MakePoint(-32768, 32767));
}

TEST(SCLGeometryTest, RightAndBottomEdgesAreOutside) {
  const SCLRect rect{10, 20, 5, 5};
  EXPECT_TRUE(SCLPointInRect({10, 20}, rect));
  EXPECT_FALSE(SCLPointInRect({15, 20}, rect));
  EXPECT_FALSE(SCLPointInRect({10, 25}, rect));
  EXPECT_FALSE(SCLRectsIntersect(rect, {15, 20, 5, 5}));
}

TEST(SCLGeometryTest, CombinesRectangles) {
  const SCLRect a{0, 0, 10, 10};
  const SCLRect b = SCLRectFromPoints({20, 4}, {14, 12});
  EXPECT_EQ(b, (SCLRect{14, 4, 6, 8}));
  EXPECT_EQ(SCLUnionRect(a, b), (SCLRect{0, 0, 20, 12}));

  SCLRect overlap;
  EXPECT_FALSE(SCLSectRect(a, b, overlap));
  // Even without an overlap the result is written: left 14 and right 10 give the width -4.
  EXPECT_EQ(overlap, (SCLRect{14, 4, -4, 6}));

  EXPECT_EQ(SCLInsetRectBy(a, 2), (SCLRect{2, 2, 6, 6}));
  EXPECT_EQ(SCLInsetRectBy(b, -1), (SCLRect{13, 3, 8, 10}));
}

}  // namespace
