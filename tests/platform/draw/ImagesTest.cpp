/*
 * Checks that a 2 x 2 image with opaque, half-transparent and clear pixels survives being stored
 * as a PNG, icon, picture, pattern or cursor. The sample is encoded, read back and usually drawn
 * into a test canvas, which becomes the current port and whose pixels are then compared. The
 * resource tests share a fixture that opens a resource file first, and they add the encoded bytes
 * before asking for them by type and ID. Other tests cover drawing contexts, data cut short,
 * reference counts and the system's file icons.
 */
#include <gmock/gmock.h>

#include "platform/draw/Contexts.h"
#include "platform/draw/CursorImages.h"
#include "platform/draw/DrawTestSupport.h"
#include "platform/draw/Icons.h"
#include "platform/draw/ImageResources.h"
#include "platform/draw/Images.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Shapes.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "support/Canvas.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using test::PixelAt;
using test::PortRows;
using test::Rows;
using test::SampleImage;

constexpr Rect kSampleRect = MakeRect(0, 0, 2, 2);

// Black at alpha 0x80 over white leaves 255 - 128 = 127, or 0x7F, in each channel, which PortRows
// shows as '?'. The clear pixel leaves the white as it was.
void ExpectSampleOnWhite() {
  EXPECT_EQ(PortRows(), (Rows{"rb", "?."}));
  EXPECT_EQ(PixelAt(0, 1), 0x7F7F7Fu);
}

TEST(ImagesTest, APNGFileKeepsItsAlpha) {
  const std::vector<uint8_t> png = CGImageEncodePNG(SampleImage().get());
  const OwnedCGImage image(
      CGImageCreateWithPNGFile(test::MakeFile("a.png", std::string(png.begin(), png.end()))));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(CGImageGetComponentCount(image.get()), 3);
  const test::Canvas canvas(2, 2);
  DrawCGImage(kSampleRect, image.get());
  ExpectSampleOnWhite();
}

TEST(ImagesTest, AGreyPNGHasOneComponentAndDrawsItsGreys) {
  // 2 x 1 pixels of 8-bit grey without alpha: black and 0x80.
  constexpr uint8_t kGreyPNG[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
      0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
      0x00, 0xD1, 0x49, 0x20, 0x56, 0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9C, 0x63, 0x60, 0x68, 0x00, 0x00, 0x00, 0x83, 0x00, 0x81, 0x87, 0xCF, 0xEC, 0xA4,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  const OwnedCGImage image(CGImageCreateWithPNGData(kGreyPNG));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(CGImageGetComponentCount(image.get()), 1);
  const test::Canvas canvas(2, 1);
  DrawCGImage(MakeRect(0, 0, 2, 1), image.get());
  EXPECT_EQ(PixelAt(0, 0), 0u);
  EXPECT_EQ(PixelAt(1, 0), 0x808080u);
}

TEST(ImagesTest, DamagedAndOversizedPNGsGiveNoImage) {
  std::vector<uint8_t> png = CGImageEncodePNG(SampleImage().get());
  // Every shorter length is tried, from no bytes at all to one byte short of the whole.
  for (size_t size = 0; size < png.size(); ++size) {
    EXPECT_EQ(CGImageCreateWithPNGData(std::span(png).first(size)), nullptr) << size;
  }
  // A PNG has 8 bytes of signature, then the length and type of its first chunk, 4 bytes each, so
  // the width starts at byte 16 and the height at 20.
  std::fill_n(png.begin() + 16, 8, 0xFF);  // the width and the height
  EXPECT_EQ(CGImageCreateWithPNGData(png), nullptr);
  EXPECT_EQ(CGImageCreateWithPNGFile(test::PathTo()), nullptr);
}

TEST(ContextTest, CountsUpwards) {
  const test::Canvas canvas(4, 3);
  CGContextRef context = CreateCGContextForPort(canvas.port());
  // The context's origin is the bottom left corner. In a port 3 high, a box from y = 1 to 3 covers
  // the top two rows, and the next one, from 0 to 2, the bottom two.
  CGContextDrawImage(context, {0, 1, 2, 2}, SampleImage().get());
  CGContextDrawImage(context, {2, 0, 2, 2}, SampleImage().get());
  CGContextRelease(context);
  EXPECT_EQ(PortRows(), (Rows{"rb..", "?.rb", "..?."}));
}

TEST(ContextTest, AStrokeGoesWithItsBoxGrownByHalfTheWidth) {
  const test::Canvas canvas(40, 40);
  CGContextRef context = CreateCGContextForPort(canvas.port());
  CGContextSetLineWidth(context, 2);
  // Moving up by the port's height and flipping makes y count downwards, so that path coordinates
  // equal the port's.
  CGContextTranslateCTM(context, 0, 40);
  CGContextScaleCTM(context, 1, -1);
  CGContextMoveToPoint(context, 5, 5);
  CGContextAddLineToPoint(context, 30, 5);
  CGContextAddCurveToPoint(context, 30, 10, 10, 12, 5, 12);
  // The points span 5 to 30 across and 5 to 12 down, which gives a width of 25 and a height of 7.
  EXPECT_EQ(CGContextGetPathBoundingBox(context), (CGRect{5, 5, 25, 7}));
  CGContextStrokePath(context);
  EXPECT_EQ(GetCPixel(10, 4), kBlack);
  // This is the path's box grown by 1, half the line width, on each side. Any ink left afterwards
  // would have been drawn outside it.
  CGContextClearRect(context, {4, 4, 27, 9});
  CGContextRelease(context);
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

class ImageResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(FSOpenResourceFile(test::RefTo(test::MakeFile("images")), Fork::kResource,
                                 kReadWritePermission, file_),
              kNoErr);
  }
  void TearDown() override { CloseResFile(file_); }

  // The bytes are copied into a new handle, so callers can pass temporaries. The resource goes
  // into the file that SetUp opened.
  static void Add(ResType type, ResID id, std::span<const uint8_t> bytes) {
    AddResource(PtrToHand(bytes.data(), bytes.size()), type, id, {});
  }

  const OwnedCGImage sample_ = SampleImage();
  const test::Canvas canvas_{2, 2};
  ResFileRefNum file_ = kNoResFile;
};

TEST_F(ImageResourcesTest, AColourIconKeepsItsAlphaPlottedOrCopied) {
  Add(kColorIconResourceType, 1, EncodeColorIcon(sample_.get()));
  CIconHandle icon = GetCIcon(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(GetCIconBounds(icon), kSampleRect);
  // Colours and alpha come from the icon as two separate pixel maps, and the copy has to join them
  // again.
  CopyDeepMask(GetCIconPixels(icon), GetCIconMask(icon), GetPort(), kSampleRect, kSampleRect,
               kSampleRect, kSrcCopy);
  ExpectSampleOnWhite();
  // Disabled mixes the red half with white; selected darkens it to 0.6 of its value, 255 to 153 or
  // 0x99.
  for (const auto& [transform, red] : {std::pair{kTransformNone, 0xFF0000u},
                                       {kTransformDisabled, 0xFF7F7Fu},
                                       {kTransformSelected, 0x990000u}}) {
    // Without this each plot would blend with the one before it.
    EraseRect(kSampleRect);
    PlotCIconHandle(kSampleRect, transform, icon);
    EXPECT_EQ(PixelAt(0, 0), red);
    EXPECT_EQ(GetCPixel(1, 1), kWhite);
  }
  DisposeCIcon(icon);
}

TEST_F(ImageResourcesTest, APictureKeepsItsAlpha) {
  Add(kPictureResourceType, 1, EncodePicture(sample_.get()));
  EXPECT_EQ(GetPictureFrame(GetPicture(1)), kSampleRect);
  DrawPicture(GetPicture(1), kSampleRect);
  ExpectSampleOnWhite();
}

TEST_F(ImageResourcesTest, APixelPatternRepeatsAndOutlivesItsHandle) {
  Add(kPixPatResourceType, 1, EncodePixPat(sample_.get()));
  const test::Canvas wider(3, 3);
  PixPatHandle pattern = GetPixPat(1);
  BackPixPat(pattern);
  // The handle is gone before anything is drawn, so the port has to hold on to the pattern by
  // itself.
  DisposePixPat(pattern);
  // The left column is now h = -1. The pattern is aligned to h = 0, so that column shows the
  // pattern's second one and the rows begin with blue.
  SetOrigin(-1, 0);
  EraseRect(kWideOpenRect);
  EXPECT_EQ(PortRows(), (Rows{"brb", ".?.", "brb"}));
}

TEST_F(ImageResourcesTest, CursorsComeFromResourcesOrAreStandard) {
  // The hot spot lies outside the 2 pixel wide image and is brought back to its last column, 1.
  Add(kColorCursorResourceType, 1, EncodeColorCursor(sample_.get(), MakePoint(9, 0)));
  EXPECT_EQ(
      GetCCursor(1),
      (Cursor{
          CursorShape::kCustom, 2, 2, MakePoint(1, 0), {0xFFFF0000, 0xFF0000FF, 0x80000000, 0}}));
  // The layout is 32 bytes of image, 32 of mask, then the hot spot, vertical before horizontal. In
  // the first row the image sets one pixel and the mask two, which gives black, white and then
  // clear.
  std::array<uint8_t, 68> bits{0x80};
  bits[32] = 0xC0;  // the mask
  bits[65] = 3;     // the hot spot
  bits[67] = 4;
  Add(kCursorResourceType, 200, bits);
  const Cursor plain = GetCursor(200).value();
  EXPECT_EQ(plain.hot_spot, MakePoint(4, 3));
  EXPECT_THAT(std::span(plain.pixels).first(3), testing::ElementsAre(0xFF000000, 0xFFFFFFFF, 0));
  EXPECT_EQ(GetCursor(4).value().shape, CursorShape::kWatch);
  EXPECT_FALSE(GetCursor(5));
}

TEST_F(ImageResourcesTest, ANamedCursorTakesItsAlphaFromAGreyWorld) {
  const OwnedGWorld alpha(NewGWorld(8, kSampleRect));
  GetPixBaseAddr(alpha.get())[0] = 0x40;
  ASSERT_EQ(QDRegisterNamedPixMapCursor(GetPort(), alpha.get(), {}, "faint"), kNoErr);
  // Cursor pixels are premultiplied: the port's white at alpha 0x40 becomes 0x40 in every channel.
  EXPECT_EQ(FindNamedPixMapCursor("faint")->pixels[0], 0x40404040u);
  // An alpha world smaller than the 2 x 2 image is refused, and the name stays unregistered.
  const OwnedGWorld too_small(NewGWorld(8, MakeRect(0, 0, 1, 1)));
  EXPECT_EQ(QDRegisterNamedPixMapCursor(GetPort(), too_small.get(), {}, "bad"), kParamErr);
  EXPECT_FALSE(QDIsNamedPixMapCursorRegistered("bad"));
}

TEST_F(ImageResourcesTest, ResourcesThatAreCutShortGiveNothing) {
  const std::vector<uint8_t> bytes = EncodeColorIcon(sample_.get());
  // The length doubles as the resource ID, so each cut has a resource of its own.
  for (ResID size = 0; size < std::ssize(bytes); ++size) {
    Add(kColorIconResourceType, size, std::span(bytes).first(size));
    EXPECT_EQ(GetCIcon(size), nullptr);
  }
  // One byte short of the 68 that a cursor takes.
  Add(kCursorResourceType, 200, std::array<uint8_t, 67>{});
  EXPECT_FALSE(GetCursor(200));
}

TEST_F(ImageResourcesTest, AFamilyShowsTheSizeThatFitsUntilItsLastRelease) {
  const OwnedCGImage tiny(CGImageCreate(1, 1, std::array{0xFF000000u}));
  IconRef icon = GetIconRefFromIconFamily(EncodeIconFamily(std::array{sample_.get(), tiny.get()}));
  PlotIconRef(kSampleRect, kTransformNone, icon);
  ExpectSampleOnWhite();
  // The count goes from 1 to 2 and back to 1, so the icon can still be plotted. The release after
  // that is the last, and the reference is then no longer accepted.
  EXPECT_EQ(AcquireIconRef(icon), kNoErr);
  EXPECT_EQ(ReleaseIconRef(icon), kNoErr);
  // A 1 x 1 box picks the tiny black image; the sample would have left this pixel white.
  PlotIconRef(MakeRect(1, 1, 2, 2), kTransformNone, icon);
  EXPECT_EQ(GetCPixel(1, 1), kBlack);
  EXPECT_EQ(ReleaseIconRef(icon), kNoErr);
  EXPECT_EQ(AcquireIconRef(icon), kParamErr);
}

TEST(SystemIconsTest, FilesLookLikeTheirKind) {
  // Draws the icon on a fresh canvas and uses up the caller's reference. Comparing fingerprints
  // compares what is seen, not which reference was returned.
  const auto look = [](IconRef icon) {
    const test::Canvas canvas(16, 16);
    PlotIconRef(MakeRect(0, 0, 16, 16), kTransformNone, icon);
    EXPECT_EQ(ReleaseIconRef(icon), kNoErr);
    return canvas.Fingerprint();
  };
  const uint64_t document = look(GetIconRef(kGenericDocumentIcon));
  // The ending counts in capitals too, and the dot in the folder's name does not confuse it.
  const uint64_t image = look(GetIconRefFromFile(test::MakeFile("a.b/COVER.JPG")));
  EXPECT_NE(image, document);
  EXPECT_EQ(look(GetIconRefFromFileName("x.png")), image);
  // The ending is all that follows the last dot, here "png jpg", which is no known kind.
  EXPECT_EQ(look(GetIconRefFromFileName("x.png jpg")), document);
  // The folder exists because the COVER.JPG file was made inside it above.
  EXPECT_EQ(look(GetIconRefFromFile(test::PathTo("a.b"))), look(GetIconRef(kGenericFolderIcon)));
  EXPECT_EQ(GetIconRefFromFile(test::PathTo("missing")), nullptr);
}

}  // namespace
}  // namespace platform
