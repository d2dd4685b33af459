/*
 * Checks the pixels that lines, shapes, patterns, pen modes, highlighting and scrolling touch on
 * small canvases. The expected rows can be read as pictures of the result, one character to a
 * pixel. Pen, colours, origin and clip belong to the current port, so a fresh canvas for a case
 * keeps its settings from reaching the next.
 */
#include <gmock/gmock.h>

#include "platform/draw/DrawTestSupport.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "support/Canvas.h"

namespace platform {
namespace {

using test::PortRows;
using test::Rows;

constexpr Rect kSquare = MakeRect(0, 0, 6, 6);

TEST(ShapesTest, EachCoversTheRightPixels) {
  const struct {
    const char* name;
    void (*draw)();
    Rows expected;
  } cases[] = {
      {"a line has both ends, and the pen hangs below and to the right",
       [] {
         PenSize(2, 1);
         MoveTo(3, 0);
         Line(-3, 3);
         // The pen is 2 wide, so a line from 1 to 3 covers columns 1 to 4.
         MoveTo(1, 5);
         LineTo(3, 5);
       },
       {"...##.", "..##..", ".##...", "##....", "......", ".####."}},
      {"a frame lies inside",
       [] {
         PenSize(2, 1);
         FrameRect(MakeRect(0, 1, 6, 5));
       },
       {"......", "######", "##..##", "##..##", "######", "......"}},
      {"oval",
       [] { DrawOval(kSquare, Verb::kFrame); },
       {".####.", "##..##", "#....#", "#....#", "##..##", ".####."}},
      {"round rectangle",
       [] { DrawRoundRect(MakeRect(0, 0, 6, 5), 4, 4, Verb::kPaint); },
       {".####.", "######", "######", "######", ".####.", "......"}},
      {"a wedge clockwise, an arc anticlockwise",
       [] {
         // Angles run clockwise from the top: 0 to 90 is the upper right quarter, and 270 turned
         // back by 90 ends at the bottom, which gives the lower left one.
         DrawArc(kSquare, 0, 90, Verb::kPaint);
         DrawArc(kSquare, 270, -90, Verb::kFrame);
       },
       {"...##.", "...###", "...###", "#.....", "##....", ".##..."}},
      {"the clip and patterns move with the origin",
       [] {
         // Coordinate (0, 0) is now the pixel at column 1, row 2, and the clip covers columns 1 to
         // 4 of rows 2 and 3. The pattern starts there with red; fixed to the canvas's corner
         // instead, it would start with blue.
         SetOrigin(-1, -2);
         const ClipScope clip(MakeRect(0, 0, 4, 2));
         RGBForeColor(test::kRed);
         RGBBackColor(test::kBlue);
         FillRect(kWideOpenRect, kGrayPattern);
       },
       {"......", "......", ".rbrb.", ".brbr.", "......", "......"}},
  };
  for (const auto& [name, draw, expected] : cases) {
    const test::Canvas canvas(6, 6);
    draw();
    EXPECT_EQ(PortRows(), expected) << name;
  }
}

TEST(ShapesTest, PenModesTreatSetAndClearBits) {
  // The first pair names the type that the other braces take. The pattern is set, clear, set,
  // clear over ##.., so both kinds of bit meet black and white.
  for (const auto& [mode, expected] :
       {std::pair{kPatCopy, "rbrb"}, {kPatOr, "r#r."}, {kPatXor, ".##."}, {kPatBic, "b#b."}}) {
    const test::Canvas canvas(4, 1);
    PaintRect(MakeRect(0, 0, 2, 1));
    RGBForeColor(test::kRed);
    RGBBackColor(test::kBlue);
    PenPat(kGrayPattern);
    PenMode(mode);
    PaintRect(MakeRect(0, 0, 4, 1));
    EXPECT_EQ(PortRows(), Rows{expected}) << mode;
  }
}

TEST(ShapesTest, InvertingUndoesItselfWhicheverWayALineRuns) {
  const test::Canvas canvas(20, 20);
  RGBForeColor(MakeColor(0x123456));
  DrawOval(MakeRect(2, 2, 18, 18), Verb::kPaint);
  const uint64_t before = canvas.Fingerprint();
  // The 2 by 2 pen overlaps itself from step to step, yet a pixel must be inverted once in a line.
  // The way back must cover the very same pixels, or the fingerprint would differ.
  PenMode(kPatXor);
  PenSize(2, 2);
  MoveTo(0, 3);
  LineTo(18, 12);
  EXPECT_EQ(test::PixelAt(10, 8), 0xEDCBA9u);
  LineTo(0, 3);
  EXPECT_EQ(canvas.Fingerprint(), before);
}

TEST(ShapesTest, HighlightingChangesOnlyTheBackground) {
  const test::Canvas canvas(2, 1);
  PaintRect(MakeRect(0, 0, 1, 1));
  DrawRect(kSquare, Verb::kHilite);
  EXPECT_EQ(GetCPixel(0, 0), kBlack);
  EXPECT_EQ(GetCPixel(1, 0), GetThemeHighlightColor());
  DrawRect(kSquare, Verb::kHilite);
  EXPECT_EQ(PortRows(), Rows{"#."});
}

TEST(ShapesTest, ScrollingUncoversWhatItCannotTakeFromWithinTheClip) {
  const test::Canvas canvas(5, 3);
  SetOrigin(10, 0);
  MoveTo(10, 0);
  Line(2, 2);
  RGBBackColor(test::kBlue);
  ClipRect(MakeRect(11, 0, 15, 3));
  const ScopedRgn uncovered;
  // A pixel is fetched from one to the left and one below. Column 0 lies outside the clip, so it
  // stays as it is and is no source either: column 1 in the upper rows and the whole bottom row
  // within the clip take the back colour.
  ScrollRect(MakeRect(10, 0, 15, 3), 1, -1, uncovered);
  EXPECT_EQ(PortRows(), (Rows{"#b#..", ".b.#.", ".bbbb"}));
  EXPECT_THAT(QDRegionToRects(uncovered),
              testing::ElementsAre(MakeRect(11, 0, 12, 2), MakeRect(11, 2, 15, 3)));
}

}  // namespace
}  // namespace platform
