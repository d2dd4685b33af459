/*
 * Checks offscreen pixel worlds: their layout in memory, their lifetime, and copies between them
 * and a canvas by mode, clip, scale and mask. Drawing calls name no target and go to the current
 * port, so order matters: a new test::Canvas becomes current, and PortRows reads the port that is
 * current when it is called. Its rows use '#' for black, '.' for white, 'r' for red and 'b' for
 * blue, with '?' for a blend.
 */
#include <gmock/gmock.h>

#include <string_view>

#include "platform/draw/DrawTestSupport.h"
#include "platform/draw/Offscreen.h"
#include "platform/draw/Shapes.h"
#include "support/Canvas.h"

namespace platform {
namespace {

using test::PixelAt;
using test::PortRows;
using test::Rows;

constexpr Rect kRow = MakeRect(0, 0, 3, 1);

// Paints the top row of the current port: '#' is black, 'r' red, 'b' blue and '.' white.
void PaintRow(std::string_view pixels) {
  for (int h = 0; h < std::ssize(pixels); ++h) {
    RGBForeColor(pixels[h] == '#'   ? kBlack
                 : pixels[h] == 'r' ? test::kRed
                 : pixels[h] == 'b' ? test::kBlue
                                    : kWhite);
    PaintRect(MakeRect(h, 0, h + 1, 1));
  }
  RGBForeColor(kBlack);
}

// The bounds need not start at zero, since the fill uses the world's own coordinates. PortScope
// gives the former port back on return, so the caller goes on drawing where it was.
OwnedGWorld FilledWorld(int depth, const Rect& bounds, const RGBColor& color) {
  OwnedGWorld world(NewGWorld(depth, bounds));
  const PortScope scope(world.get());
  RGBForeColor(color);
  PaintRect(bounds);
  return world;
}

TEST(OffscreenTest, EachDepthLendsItsOwnLayout) {
  const struct {
    int depth;
    int row_bytes;
    size_t offset;
    std::vector<uint8_t> bytes;
  } cases[] = {{1, 4, 0, {0xE0}}, {8, 4, 0, {0x2D, 0x2D, 0x2D}}, {24, 12, 1, {0x12, 0x34, 0x56}}};
  // Three dark pixels at 1 bit make 1110 0000, or 0xE0. Rows are padded to 4 bytes at depths 1 and
  // 8, while depth 24 spends 4 bytes on a pixel, 12 in all, with the colour after a leading byte,
  // hence the offset of 1.
  for (const auto& [depth, row_bytes, offset, bytes] : cases) {
    const OwnedGWorld world = FilledWorld(depth, kRow, MakeColor(0x123456));
    EXPECT_EQ(GetPixRowBytes(world.get()), row_bytes);
    EXPECT_THAT(bytes,
                testing::ElementsAreArray(GetPixBaseAddr(world.get()) + offset, bytes.size()));
  }
}

TEST(OffscreenTest, LockedBytesAndDrawingSeeEachOther) {
  const test::Canvas canvas(3, 1);
  LockPixels(canvas.port());
  uint8_t* const bytes = GetPixBaseAddr(canvas.port());
  // With the colour starting at the second of 4 bytes, clearing 2 and 3 takes green and blue out
  // of white and leaves red. Byte 5 is the red of the middle pixel, and clearing 9 and 10 leaves
  // blue.
  bytes[2] = bytes[3] = 0;
  PaintRect(MakeRect(1, 0, 2, 1));
  EXPECT_EQ(bytes[5], 0);
  bytes[9] = bytes[10] = 0;
  UnlockPixels(canvas.port());
  EXPECT_EQ(PortRows(), Rows{"r#b"});
}

TEST(OffscreenTest, RefusesOddDepthsAndHugeSizesButNotEmptyOnes) {
  EXPECT_EQ(NewGWorld(7, kRow), nullptr);
  EXPECT_EQ(NewGWorld(32, kWideOpenRect), nullptr);
  const OwnedGWorld empty(NewGWorld(32, {}));
  ASSERT_NE(empty, nullptr);
  const test::Canvas canvas(3, 1);
  CopyBits(empty.get(), canvas.port(), kRow, kRow, kSrcCopy);
  CopyBits(canvas.port(), empty.get(), kRow, kRow, kSrcCopy);
  EXPECT_EQ(PortRows(), Rows{"..."});
}

TEST(OffscreenTest, ADisposedWorldCannotBeCurrent) {
  GWorldPtr world = NewGWorld(32, kRow);
  SetPort(world);
  {
    const test::Canvas other(1, 1);
    // The world goes while the other canvas is current, so the port from before that canvas no
    // longer exists when it ends.
    DisposeGWorld(world);
  }
  EXPECT_TRUE(GetPortBounds(GetPort()).IsEmpty());
}

TEST(OffscreenTest, CopiesScaleClipAndOverlap) {
  const OwnedGWorld source = FilledWorld(32, MakeRect(5, 5, 6, 6), test::kRed);
  const test::Canvas canvas(6, 2);
  CopyBits(source.get(), canvas.port(), MakeRect(5, 5, 6, 6), MakeRect(0, 0, 4, 2), kSrcCopy,
           ScopedRgn(MakeRect(1, 0, 6, 1)));
  EXPECT_EQ(PortRows(), (Rows{".rrr..", "......"}));
  // Source and target share columns 2 and 3. Copying in place from left to right would read column
  // 2 after overwriting it and give .r.r.r.
  CopyBits(canvas.port(), canvas.port(), MakeRect(0, 0, 4, 1), MakeRect(2, 0, 6, 1), kSrcCopy);
  EXPECT_EQ(PortRows(), (Rows{".r.rrr", "......"}));
}

// A copy at the same size, as a window's buffer is copied, is painted from the source's own
// pixels: they move by the offset of the two rects, within the clip, and nothing comes from
// beyond the source.
TEST(OffscreenTest, AnUnscaledCopyMovesThePixelsWithinTheClipAndNothingFromBeyondTheSource) {
  const OwnedGWorld source = FilledWorld(32, MakeRect(10, 10, 12, 11), test::kRed);
  {
    const PortScope scope(source.get());
    RGBForeColor(test::kBlue);
    PaintRect(MakeRect(11, 10, 12, 11));
  }
  const test::Canvas canvas(6, 1);
  CopyBits(source.get(), canvas.port(), MakeRect(10, 10, 12, 11), MakeRect(1, 0, 3, 1), kSrcCopy,
           ScopedRgn(MakeRect(2, 0, 6, 1)));
  EXPECT_EQ(PortRows(), Rows{"..b..."});
  CopyBits(source.get(), canvas.port(), MakeRect(10, 10, 13, 11), MakeRect(3, 0, 6, 1), kSrcCopy);
  EXPECT_EQ(PortRows(), Rows{"..brb."});
}

TEST(OffscreenTest, SourceOrDarkensAndSourceXorInvertsUnderBlack) {
  const test::Canvas source(3, 1);
  PaintRow("#.r");
  const struct {
    int16_t mode;
    const char* before;
    const char* after;
  } cases[] = {{kSrcOr, ".b.", "#br"}, {kSrcXor, "#b.", ".br"}, {kSrcXor, ".br", "#b."}};
  // Xor works with the inverse of the source: red becomes 00FFFF, which turns white into red and
  // red into white, so the third case undoes the second.
  for (const auto& [mode, before, after] : cases) {
    const test::Canvas canvas(3, 1);
    PaintRow(before);
    CopyBits(source.port(), canvas.port(), kRow, kRow, mode);
    EXPECT_EQ(PortRows(), Rows{after}) << mode << " " << before;
  }
}

TEST(OffscreenTest, AGreyMaskBlends) {
  const OwnedGWorld source = FilledWorld(32, kRow, test::kBlue);
  const OwnedGWorld mask(NewGWorld(8, kRow));
  std::ranges::copy(std::array<uint8_t, 3>{0, 0x40, 0xFF}, GetPixBaseAddr(mask.get()));
  const test::Canvas canvas(3, 1);
  // A mask value is the share of the target that stays: 0 takes the source, 0xFF keeps the canvas,
  // and 0x40 over white leaves 0x40 of red and green beside full blue.
  CopyDeepMask(source.get(), mask.get(), canvas.port(), kRow, kRow, kRow, kDitherCopy);
  EXPECT_EQ(PortRows(), Rows{"b?."});
  EXPECT_EQ(PixelAt(1, 0), 0x4040FFu);
}

TEST(OffscreenTest, SwappedColoursInvertAMaskAndItsRegion) {
  const test::Canvas source(3, 1);
  PaintRect(MakeRect(1, 0, 2, 1));
  const OwnedGWorld mask(NewGWorld(1, kRow));
  const PortScope scope(mask.get());
  RGBForeColor(kWhite);
  RGBBackColor(kBlack);
  // Black source pixels take the fore colour and white ones the back colour, so .#. arrives as #.#
  // and the region covers the two outer pixels.
  CopyBits(source.port(), mask.get(), kRow, kRow, kSrcCopy);
  const ScopedRgn region;
  EXPECT_EQ(BitMapToRegion(region, mask.get()), kNoErr);
  EXPECT_THAT(QDRegionToRects(region),
              testing::ElementsAre(MakeRect(0, 0, 1, 1), MakeRect(2, 0, 3, 1)));
}

}  // namespace
}  // namespace platform
