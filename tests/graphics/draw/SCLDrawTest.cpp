/*
 * Checks what SCLDraw does to the port: shapes, pen, text, colours, themed furniture, the backdrop
 * and images, and last its stream record. A case usually sets up the fixture's coord or draw,
 * draws, and compares pixels, ink bounds or port state with numbers worked out by hand. The pure
 * theme and the backdrop are settings shared by all draw objects, so whatever a test switches has
 * to be put back.
 */
#include <functional>

#include "DrawingTest.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/ImageResources.h"
#include "support/foundation/FakeAppServices.h"

namespace {

using platform::MakeColor;
using platform::MakePoint;
using platform::MakeRect;
using platform::Verb;
using test::Long;
using test::Short;

class SCLDrawTest : public test::DrawingTest {
 protected:
  // Restores the theme even when a test stops early, so later tests do not inherit its choice.
  ~SCLDrawTest() override { SCLSetPureTheme(was_pure_); }

 private:
  const bool was_pure_ = SCLIsPureTheme();
};

TEST_F(SCLDrawTest, ShapesPenAndTextFollowTheTransform) {
  coord.SetOffset({10, 20});
  coord.SetScale({2, 3});
  draw.PaintRect({1, 1, 5, 4});
  // The right edge is (1 + 5) * 2 + 10 = 22 and the bottom (1 + 4) * 3 + 20 = 35.
  EXPECT_EQ(canvas.Ink(), MakeRect(12, 23, 22, 35));

  draw.MoveTo(1, 1);
  draw.Move(2, 2);
  EXPECT_EQ(platform::GetPen(), MakePoint(16, 29));
  coord.SetOffset({10.5F, 20.5F});
  // The pen's fractions count: from local (3, 3) the line ends at (3.3, 3.2), which maps to (17.1,
  // 30.1). Adding 0.6 to the whole pixel 16 and cutting would not move the pen.
  draw.Line(0.3F, 0.2F);
  EXPECT_EQ(platform::GetPen(), MakePoint(17, 30));
  // 0.3 * 2 is less than a pixel, but the pen does not become thinner than 1.
  draw.SetPenSize(0.3F, 2);
  EXPECT_EQ(platform::GetPenState().size, MakePoint(1, 6));
  draw.SetTextSize(0);
  EXPECT_EQ(platform::GetTextState().size, 24);
  // The width is given in local units, so the horizontal scale of 2 is divided out again.
  EXPECT_EQ(draw.GetStringWidth("Hello") * 2, platform::TextWidth(u"Hello"));
}

TEST_F(SCLDrawTest, RotatedShapesAreSolidAndInvertingTwiceRestores) {
  const SCLRect rect{-30, -20, 60, 40};
  const std::function<void(Verb)> shapes[] = {
      [&](Verb verb) { draw.DrawRect(rect, verb); }, [&](Verb verb) { draw.DrawOval(rect, verb); },
      [&](Verb verb) { draw.DrawRoundRect(rect, 20, 20, verb); },
      [&](Verb verb) { draw.DrawArc(rect, 0, 180, verb); }};
  // Turned by 90 degrees about (50, 50), the 60 x 40 box covers 30 to 70 across and 20 to 80 down.
  // (50, 76) is inside only when turned and (76, 52) only when not. Both dark points also lie in
  // the half that the arc covers.
  coord.SetOffset({50, 50});
  coord.SetRotation(90);
  for (const auto& shape : shapes) {
    shape(Verb::kInvert);
    EXPECT_EQ(PixelAt(50, 60), 0x000000U);
    EXPECT_EQ(PixelAt(50, 76), 0x000000U);
    EXPECT_EQ(PixelAt(76, 52), 0xFFFFFFU);
    // A pixel touched twice within one shape would show here, as the second inversion has to clear
    // everything.
    shape(Verb::kInvert);
    EXPECT_TRUE(canvas.Ink().IsEmpty());
  }
}

TEST_F(SCLDrawTest, ACurveBendsTowardsItsControlPointsAndEndsOnItsEnd) {
  draw.MoveTo(10, 80);
  SCLDraw::CurveTo(MakePoint(10, 0), MakePoint(90, 0), MakePoint(90, 80));
  EXPECT_EQ(platform::GetPen(), MakePoint(90, 80));
  // Halfway along, the curve is at 80 / 8 + 80 / 8 = 20, its highest point. The pen hangs right of
  // and below its position, hence 91 and 81.
  EXPECT_EQ(canvas.Ink(), MakeRect(10, 20, 91, 81));
}

TEST_F(SCLDrawTest, BecomingCurrentRestoresTheStateAndDeletionEndsIt) {
  draw.SetForeColor(MakeColor(0x336699));
  {
    const auto other = SCLNew<SCLDraw>(nullptr);
    SCLDraw::SetCurrent(other.get());
    EXPECT_EQ(platform::GetForeColor(), platform::kBlack);
  }
  // The current object has just been deleted, so none is current until the fixture's own is set
  // again, which brings its colour back.
  EXPECT_EQ(SCLDraw::GetCurrent(), nullptr);
  SCLDraw::SetCurrent(&draw);
  EXPECT_EQ(platform::GetForeColor(), MakeColor(0x336699));
}

TEST_F(SCLDrawTest, AOneBitPortChoosesByRedAndBlue) {
  SCLPixMap map;
  map.InitWithDepth(1, {4, 4});
  const SCLPixMap::DrawingScope drawing(map);
  SCLDraw::GetCurrent()->SetForeColor({0x4000, 0, 0x4000});
  EXPECT_EQ(platform::GetForeColor(), platform::kWhite);
  // Even full green does not count; only red and blue decide between black and white.
  SCLDraw::GetCurrent()->SetForeColor({0x3000, 0xFFFF, 0x3000});
  EXPECT_EQ(platform::GetForeColor(), platform::kBlack);
}

TEST_F(SCLDrawTest, AStringStandsOnThePenAndMovesItOnlyWhenPrinted) {
  draw.MoveTo(10, 50);
  draw.DrawString("HH");
  // The letters rest on the pen's line, so their ink ends exactly at 50.
  EXPECT_EQ(canvas.Ink().bottom, 50);
  EXPECT_EQ(platform::GetPen(), MakePoint(10, 50));

  const SCLPrintingScope printing;
  draw.DrawString("HH");
  EXPECT_GT(platform::GetPen().h, 20);
}

TEST_F(SCLDrawTest, TextBoxesEraseAndOnlyTheCountedOneDoesNotWrap) {
  const SCLRect box{0, 0, 40, 100};
  draw.TextBox("one two three", box, platform::Justification::kFlushLeft);
  EXPECT_GT(canvas.Ink().bottom, 24);
  // This passes only if the box is erased first, since the wrapped lines from the call before
  // reach below 24.
  draw.TextBox("one two three", 13, box, platform::Justification::kFlushLeft);
  EXPECT_FALSE(canvas.Ink().IsEmpty());
  EXPECT_LT(canvas.Ink().bottom, 20);
}

TEST_F(SCLDrawTest, FurnitureIsFlatWithThePureThemeAndBevelledWithout) {
  draw.SetForeColor(MakeColor(0x112233));
  draw.SetBackColor(MakeColor(0xEEEEEE));
  SCLSetPureTheme(true);
  draw.DrawGroupFrame({0, 0, 20, 20}, false);
  // The line runs along the longer side and through the middle: row 32 of 30 to 35, with plain
  // background just below it.
  draw.DrawSeparator({0, 30, 20, 5}, true);
  EXPECT_EQ(PixelAt(19, 19), 0xC9C9C9U);
  EXPECT_EQ(PixelAt(19, 32), 0x8A8A8AU);
  EXPECT_EQ(PixelAt(19, 33), 0xEEEEEEU);

  SCLSetPureTheme(false);
  draw.DrawSeparator({30, 0, 5, 20}, true);
  draw.DrawPlacard({50, 50, 20, 20}, true);
  // Without the pure theme the separator is two lines, a dark one at 32 and a white one beside it
  // at 33.
  EXPECT_EQ(PixelAt(32, 19), 0x888888U);
  EXPECT_EQ(PixelAt(33, 19), 0xFFFFFFU);
  EXPECT_EQ(PixelAt(50, 69), 0x000000U);
  EXPECT_EQ(PixelAt(69, 51), 0x888888U);
  // Drawing furniture uses its own colours but must hand the caller's foreground colour back.
  EXPECT_EQ(platform::GetForeColor(), MakeColor(0x112233));
}

TEST_F(SCLDrawTest, ThemeBrushesApplyOnlyWithThePureTheme) {
  constexpr platform::ThemeBrush kBrush = platform::kThemeBrushFocusHighlight;
  SCLSetPureTheme(false);
  draw.SetThemeBackground(kBrush);
  EXPECT_EQ(platform::GetBackColor(), platform::kWhite);
  SCLSetPureTheme(true);
  draw.SetThemeBackground(kBrush);
  EXPECT_EQ(platform::GetBackColor(), platform::GetThemeBrushAsColor(kBrush));
  // Taking the theme away returns the background to white.
  draw.SetThemeBackground(SCLDraw::kNoTheme);
  EXPECT_EQ(platform::GetBackColor(), platform::kWhite);
}

TEST_F(SCLDrawTest, TheBackdropReplacesTheBackgroundWhileItIsOn) {
  struct Application : test::FakeAppServices {
    void RedrawAllWindows() override { ++redraws; }
    int redraws = 0;
  } application;
  // For a build without the library's own tile.
  AddResource(platform::kPixPatResourceType, 20000,
              platform::EncodePixPat(SolidImage(8, 8, 0x00FF00).get()));
  // True when an erase with the white pattern really leaves white, which the backdrop's tile
  // prevents.
  const auto erases_to_white = [&] {
    draw.SetBackPattern(platform::kWhitePattern);
    draw.EraseRect({0, 0, 100, 100});
    return canvas.Ink().IsEmpty();
  };
  SCLDraw::TogglePatternBackdrop();
  EXPECT_FALSE(erases_to_white());
  // The second toggle also leaves the shared switch off for later tests. Each toggle asks the
  // application for one redraw.
  SCLDraw::TogglePatternBackdrop();
  EXPECT_TRUE(erases_to_white());
  EXPECT_EQ(application.redraws, 2);
}

TEST_F(SCLDrawTest, AnImageLandsInItsRectangle) {
  coord.SetOffset({10, 20});
  draw.DrawCGImage({1, 2, 8, 4}, SolidImage(2, 2, 0xFF0000).get());
  // The 2 x 2 image is stretched to the 8 x 4 rectangle, and the offset moves it.
  EXPECT_EQ(canvas.Ink(), MakeRect(11, 22, 19, 26));
  EXPECT_EQ(draw.GetCGContext(), nullptr);
}

// Version 4 has no face, version 6 puts it after the colours and version 7 before them. A face
// looked for in the wrong place shifts the colours as well: version 7 read like version 4 would
// give {1, 1, 2} instead of {1, 2, 3}.
TEST_F(SCLDrawTest, TheFaceHasItsPlaceInEachStreamVersion) {
  const std::string start = test::NullObject() + test::NullObject() + Long(0x3F800000) +
                            Long(0x3F800000) + Short(8) + std::string(8, '\xFF') +
                            std::string(10, '\0') + Short(8) + Long(0x41400000) + Short(4);
  const std::string colors = Short(1) + Short(2) + Short(3) + std::string(6, '\xFF');
  const struct {
    uint32_t version;
    std::string record;
    int face;
  } cases[] = {
      {4, start + colors, 0}, {6, start + colors + Short(2), 2}, {7, start + Short(1) + colors, 1}};
  for (const auto& [version, record, face] : cases) {
    test::ReadRecord(draw, version, record);
    EXPECT_EQ(draw.GetContext().face, face);
    EXPECT_EQ(draw.GetForeColor(), (platform::RGBColor{1, 2, 3}));
  }
  // This relies on the version 7 case being the last one read, because draw still holds its
  // values.
  EXPECT_EQ(test::RecordOf(draw, 7), cases[2].record);
}

}  // namespace
