/*
 * Checks which of a view's tracking records follows its size, and that releasing that record
 * leaves none in the role.
 */
#include <gtest/gtest.h>

#include "graphics/draw/SCLTrackingRegion.h"
#include "graphics/views/SCLView.h"

namespace {

TEST(SCLTrackingRegionTest, OnlyTheLastAutoSizedRecordFollowsItsView) {
  const auto view = SCLNewView<SCLView>({0, 0, 10, 10});
  SCLTrackingRegion& first = SCLTrackingRegion::Add(*view, {1, 2, 3, 4});
  SCLTrackingRegion& second = SCLTrackingRegion::Add(*view, {});
  first.MakeAutoSized();
  second.MakeAutoSized();
  view->ResizeTo({30, 20});
  // The second MakeAutoSized took the role over, so the first record keeps its own rectangle when
  // the view grows.
  EXPECT_EQ(first.GetRect(), (SCLRect{1, 2, 3, 4}));
  EXPECT_EQ(second.GetRect(), (SCLRect{0, 0, 30, 20}));
  EXPECT_EQ(second.GetTrackingRef(), nullptr);

  EXPECT_EQ(SCLTrackingRegion::FindAutoSized(*view), &second);
  second.Release();
  EXPECT_EQ(SCLTrackingRegion::FindAutoSized(*view), nullptr);
}

}  // namespace
