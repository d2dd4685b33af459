/*
 * Records drawing as pictures and PDF pages, plays it back and compares the result with what was
 * drawn or with the same calls made directly. Record runs a draw function on a throwaway canvas,
 * and the tests replay the handle it returns on a canvas of their own. Text and artwork are
 * compared by the bounds of their ink, within a tolerance, and flat shapes by exact rows. The PDF
 * tests pass a finished document through command-line tools and look at the text and page image
 * that come back.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/draw/DrawTestSupport.h"
#include "platform/draw/PDFDocument.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/system/Memory.h"
#include "platform/text/TextDrawing.h"
#include "support/Canvas.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using test::PortRows;
using test::Rows;

// The draw function is a plain pointer, so lambdas passed here capture nothing. The one-pixel
// canvas must stay white, which shows that recording does not paint as well.
UniqueHandle Record(const Rect& frame, void (*draw)()) {
  const test::Canvas canvas(1, 1);
  OpenPicture(frame);
  draw();
  UniqueHandle picture(ClosePicture());
  EXPECT_EQ(PortRows(), Rows{"."});
  return picture;
}

void DrawWords() {
  TextSize(14);
  MoveTo(20, 30);
  DrawText(u"Café menu");
}

void ExpectNear(const Rect& actual, const Rect& expected, int tolerance) {
  EXPECT_NEAR(actual.left, expected.left, tolerance);
  EXPECT_NEAR(actual.top, expected.top, tolerance);
  EXPECT_NEAR(actual.right, expected.right, tolerance);
  EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
}

TEST(PicturesTest, ReplayScalesAndKeepsClipsOriginsAndModes) {
  const UniqueHandle picture = Record(MakeRect(-2, 0, 2, 2), [] {
    RGBForeColor(test::kRed);
    PaintRect(MakeRect(-9, 0, -1, 1));
    SetOrigin(10, 0);
    ClipRect(MakeRect(10, 0, 11, 2));
    InvertRect(kWideOpenRect);
  });
  const test::Canvas canvas(9, 2);
  // The frame is 4 wide and the target 8, so widths double. The red is cut at the frame's left
  // edge and lands in columns 1 and 2. After SetOrigin(10, 0), h 10 lies where 0 was, which maps
  // to 1 + 2 * 2 = 5, so the inversion fills columns 5 and 6.
  DrawPicture(picture.get(), MakeRect(1, 0, 9, 2));
  EXPECT_EQ(PortRows(), (Rows{".rr..##..", ".....##.."}));
}

TEST(PicturesTest, AWorldCanRecordItsOwnPixels) {
  const Rect bounds = MakeRect(0, 0, 3, 1);
  const test::Canvas canvas(3, 1);
  FillRect(bounds, kGrayPattern);
  OpenPicture(bounds);
  CopyBits(GetPort(), GetPort(), bounds, bounds, kSrcCopy);
  const UniqueHandle picture(ClosePicture());
  // A picture that referred to the port instead of holding the copied pixels would replay this
  // inverted row, .#.
  InvertRect(bounds);
  DrawPicture(picture.get(), bounds);
  EXPECT_EQ(PortRows(), Rows{"#.#"});
}

TEST(PicturesTest, TextAndArtworkLandWhereTheyWouldBeDrawn) {
  const auto draw_ring = [] { DrawThemeFocusRect(MakeRect(20, 20, 60, 40), true); };
  for (void (*draw)() : {&DrawWords, +draw_ring}) {
    const test::Canvas direct(120, 60);
    draw();
    // The frame starts at (10, 10) and is replayed at twice its size from (0, 0), so the ink moves
    // back by 10 and then doubles. The tolerance of 2 is one pixel of the direct drawing.
    const Rect ink = OffsetRect(direct.Ink(), -10, -10);
    const UniqueHandle picture = Record(MakeRect(10, 10, 120, 60), draw);
    const test::Canvas replayed(220, 100);
    DrawPicture(picture.get(), MakeRect(0, 0, 220, 100));
    ExpectNear(replayed.Ink(), MakeRect(2 * ink.left, 2 * ink.top, 2 * ink.right, 2 * ink.bottom),
               2);
  }
}

TEST(PicturesTest, ANestedRecordingTakesWhatIsDrawnWhileItIsOpen) {
  const Rect bounds = MakeRect(0, 0, 3, 1);
  const test::Canvas canvas(3, 1);
  OpenPicture(bounds);
  PaintRect(MakeRect(0, 0, 1, 1));
  OpenPicture(bounds);
  RGBForeColor(test::kRed);
  PaintRect(MakeRect(1, 0, 2, 1));
  // Closing ends the innermost recording and the outer one resumes, so the inner picture has the
  // red alone and the outer one the black and the blue.
  const UniqueHandle inner(ClosePicture());
  RGBForeColor(test::kBlue);
  PaintRect(MakeRect(2, 0, 3, 1));
  const UniqueHandle outer(ClosePicture());
  EXPECT_EQ(ClosePicture(), nullptr);
  EXPECT_EQ(PortRows(), Rows{"..."});
  DrawPicture(outer.get(), bounds);
  EXPECT_EQ(PortRows(), Rows{"#.b"});
  EraseRect(bounds);
  DrawPicture(inner.get(), bounds);
  EXPECT_EQ(PortRows(), Rows{".r."});
}

// The longest row of pixels of the current port, within an area, that are not white.
int LongestInkedRun(const Rect& area) {
  int longest = 0;
  for (int v = area.top; v < area.bottom; ++v) {
    for (int h = area.left, run = 0; h < area.right; ++h) {
      run = GetCPixel(h, v) == kWhite ? 0 : run + 1;
      longest = std::max(longest, run);
    }
  }
  return longest;
}

// True when every pixel that is not white is the fore colour red, or red blended with white.
bool IsInkedInRed(const Rect& area) {
  for (int v = area.top; v < area.bottom; ++v) {
    for (int h = area.left; h < area.right; ++h) {
      const RGBColor pixel = GetCPixel(h, v);
      // White, red and their blends all have full red and equal green and blue, while grey or
      // black fails on red. A blank area passes too, so the caller has to check the ink as well.
      if (pixel.red != 0xFFFF || pixel.green != pixel.blue) return false;
    }
  }
  return true;
}

TEST(PicturesTest, TextKeepsItsColourAndUnderlineWhenReplayed) {
  const Rect frame = MakeRect(0, 0, 120, 40);
  const auto draw = [] {
    RGBForeColor(test::kRed);
    TextFace(kFaceUnderline);
    DrawWords();
  };
  const test::Canvas direct(120, 40);
  draw();
  const Rect ink = direct.Ink();
  // The baseline is at 30 and no letter of the words hangs below it, so a long run from 31 down
  // has to be the underline.
  const Rect below_baseline = MakeRect(0, 31, 120, 40);
  const UniqueHandle picture = Record(frame, draw);
  const test::Canvas replayed(120, 40);
  DrawPicture(picture.get(), frame);
  ExpectNear(replayed.Ink(), ink, 1);
  EXPECT_TRUE(IsInkedInRed(frame));
  EXPECT_GT(LongestInkedRun(below_baseline), ink.Width() * 3 / 4);
}

TEST(PicturesTest, DamagedBytesStayInsideTheRectangle) {
  const UniqueHandle picture = Record(MakeRect(0, 0, 100, 40), [] {
    FrameRect(MakeRect(5, 5, 30, 30));
    DrawCGImage(MakeRect(40, 5, 60, 25), test::SampleImage().get());
    DrawWords();
  });
  const Rect target = MakeRect(5, 5, 55, 25);
  const test::Canvas canvas(60, 30);
  // A second flip restores the byte, so one byte at a time is wrong. The canvas is not cleared in
  // between, so the single check after the loop covers all the drawings.
  for (uint8_t& byte : GetHandleBytes(picture.get())) {
    for (const uint8_t flipped : {0x01, 0x40, 0xFF}) {
      byte ^= flipped;
      DrawPicture(picture.get(), target);
      byte ^= flipped;
    }
  }
  EXPECT_EQ(UnionRect(canvas.Ink(), target), target);
  SetHandleSize(picture.get(), 13);
  EXPECT_EQ(GetPictureFrame(picture.get()), Rect{});
}

// Answers the text that a PDF reader finds in a document, and renders its pages at 72 dots to the
// inch into the files page-1.png, page-2.png and so on.
std::string ReadPDF(const std::vector<uint8_t>& pdf) {
  test::MakeFile("a.pdf", std::string(pdf.begin(), pdf.end()));
  // The tools write a.txt and the page images beside a.pdf, so this has to run before a test opens
  // page-1.png. If either tool fails, the answer is a text that matches no expectation.
  const std::string command =
      "cd '" + test::PathTo() + "' && pdftotext a.pdf && pdftoppm -png -r 72 a.pdf page";
  if (std::system(command.c_str()) != 0) return "(unreadable)";
  return test::ContentOf(test::PathTo("a.txt"));
}

TEST(PDFDocumentTest, APDFReaderFindsTheTextAndTheShapes) {
  const Rect paper = MakeRect(-10, -10, 130, 70);
  const Rect page = MakeRect(0, 0, 120, 60);
  const UniqueHandle picture = Record(page, DrawWords);
  PDFDocument document;
  const PortScope on_page(document.GetPort());
  document.BeginPage(paper, page);
  DrawWords();
  RGBForeColor(test::kRed);
  // The page starts at 0 on paper that starts at -10. The red is cut at the page's edge, so h -5
  // stays white while 5 is red.
  PaintRect(MakeRect(-50, 40, 10, 50));
  InvertRect(MakeRect(20, 40, 30, 50));
  document.BeginPage(paper, page);
  DrawPicture(picture.get(), page);
  const std::vector<uint8_t> pdf = document.Finish();

  EXPECT_EQ(ReadPDF(pdf), "Café menu\n\n\fCafé menu\n\n\f");
  const test::Canvas sheet(140, 80);
  // At 72 dots to the inch the paper is 140 by 80 pixels, and this origin lets the checks below
  // use page coordinates.
  SetOrigin(-10, -10);
  DrawCGImage(paper, OwnedCGImage(CGImageCreateWithPNGFile(test::PathTo("page-1.png"))).get());
  EXPECT_EQ(GetCPixel(-5, 45), kWhite);
  EXPECT_EQ(GetCPixel(5, 45), test::kRed);
  EXPECT_EQ(GetCPixel(25, 45), kBlack);
}

TEST(PDFDocumentTest, AControlOnAPageHasItsArtworkAndTextAsText) {
  const Rect page = MakeRect(0, 0, 120, 60);
  const Rect button = MakeRect(10, 10, 106, 34);
  PDFDocument document;
  {
    const PortScope on_page(document.GetPort());
    document.BeginPage(page, page);
    DrawThemeButton(button, ThemeButtonKind::kPush, {});
    DrawTextLabel(u"Check In", GetThemeFont(ThemeFont::kSystem),
                  GetThemeButtonTextColor(ThemeButtonKind::kPush, {}),
                  GetThemeButtonContentBounds(button, ThemeButtonKind::kPush),
                  Justification::kCenter);
  }
  const std::vector<uint8_t> pdf = document.Finish();

  EXPECT_EQ(ReadPDF(pdf), "Check In\n\n\f");
  const test::Canvas direct(120, 60);
  // The label is left out here: it lies inside the button and does not move the bounds of the ink.
  DrawThemeButton(button, ThemeButtonKind::kPush, {});
  const test::Canvas sheet(120, 60);
  DrawCGImage(page, OwnedCGImage(CGImageCreateWithPNGFile(test::PathTo("page-1.png"))).get());
  ExpectNear(sheet.Ink(), direct.Ink(), 1);
}

}  // namespace
}  // namespace platform
