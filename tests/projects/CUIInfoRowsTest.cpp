/*
 * Checks the drawing and hit testing of info rows by painting into a small canvas and measuring
 * the ink left there. The numbers follow from rows 100 high with a picture box of 64 by 64, placed
 * 16 from the left and 18 below the top of the row.
 */
#include <gtest/gtest.h>

#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPixMap.h"
#include "projects/CUIInfoRows.h"
#include "support/Canvas.h"
#include "support/framework/FrameworkTest.h"

namespace {

using platform::MakeRect;

class InfoRowsTest : public test::FrameworkTest {};

std::unique_ptr<SCLPixMap> RedMap(float width, float height) {
  auto map = std::make_unique<SCLPixMap>();
  map->InitWithDepth(32, {width, height});
  // Drawing goes to the map while this scope lives, so it has to come before the draw object is
  // fetched.
  SCLPixMap::DrawingScope drawing(*map);
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetForeColor({0xFFFF, 0, 0});
  draw.PaintRect({0, 0, width, height});
  return map;
}

TEST_F(InfoRowsTest, APictureIsFittedIntoItsBoxWithItsShadowBelowAndRight) {
  struct Case {
    float width, height;
    float picture_top;
    // The picture and the five shadow lines: the outermost vertical one runs a pixel further down
    // than the horizontal ones.
    platform::Rect ink;
  };
  // A picture of 200 by 100 becomes 64 by 32 and is centred down the box: 18 + 16 is 34. The
  // upright one is centred across instead, at x 32, and the small one is enlarged to fill the box.
  const Case cases[] = {
      {200, 100, 34, MakeRect(16, 34, 16 + 64 + 5, 34 + 32 + 6)},
      {100, 200, 18, MakeRect(32, 18, 32 + 32 + 5, 18 + 64 + 6)},
      {50, 50, 18, MakeRect(16, 18, 16 + 64 + 5, 18 + 64 + 6)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.width);
    const test::Canvas canvas(200, 100);
    const std::unique_ptr<SCLPixMap> map = RedMap(each.width, each.height);
    SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
    draw.SetBackColor(platform::kWhite);
    EXPECT_EQ(CUIInfoRows::DrawThumbnail(draw, map.get(), 0), each.picture_top);
    EXPECT_EQ(canvas.Ink(), each.ink);
    // The line next to the picture is the darkest.
    EXPECT_EQ(platform::GetCPixel(each.ink.right - 5, each.ink.top + 10).red, 127 * 257);
  }
}

TEST_F(InfoRowsTest, WithoutAPictureNothingIsDrawn) {
  const test::Canvas canvas(200, 100);
  // The top of the box is returned all the same, 18 below the row's top at 100.
  EXPECT_EQ(CUIInfoRows::DrawThumbnail(SCLDraw::GetCurrentOrPlain(), nullptr, 100), 118);
  EXPECT_EQ(canvas.Ink(), platform::Rect());
}

TEST_F(InfoRowsTest, ARowIsHitOnlyStrictlyInside) {
  // The borders between rows belong to neither row, so 100 misses, as do both ends of the list.
  const std::pair<float, int32_t> cases[] = {{0, -1},  {0.5f, 0}, {99.5f, 0}, {100, -1},
                                             {150, 1}, {299, 2},  {300, -1},  {-5, -1}};
  for (const auto& [y, row] : cases) EXPECT_EQ(CUIInfoRows::RowAt(y, 3), row) << y;
}

}  // namespace
