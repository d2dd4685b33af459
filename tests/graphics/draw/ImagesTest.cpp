/*
 * Checks icons, pictures, pixel maps and the shared offscreen map by drawing them and reading the
 * pixels back. Images are encoded in memory from solid colours and then added as resources, put
 * into a bundle or written to a file, so each expected size and colour is known. Results on the
 * canvas are measured as the bounds of what is not white, those in a map through InkOf. Many cases
 * ask for something absent or damaged and check what is kept or shown instead.
 */
#include "DrawingTest.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/system/SCLException.h"
#include "foundation/system/SCLScrap.h"
#include "graphics/draw/SCLAlphaIcon.h"
#include "graphics/draw/SCLOffscreen.h"
#include "graphics/draw/SCLPNGReader.h"
#include "graphics/draw/SCLPict.h"
#include "platform/draw/ImageResources.h"
#include "support/ScriptedUser.h"
#include "support/TestBundle.h"

namespace {

using platform::MakeRect;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;

class ImagesTest : public test::DrawingTest {
 protected:
  static void AddIcon(int16_t id, int side, uint32_t rgb) {
    AddResource(platform::kColorIconResourceType, id,
                platform::EncodeColorIcon(SolidImage(side, side, rgb).get()));
  }

  static std::string PNG(int width, int height, uint32_t rgb) {
    const auto bytes = platform::CGImageEncodePNG(SolidImage(width, height, rgb).get());
    return {bytes.begin(), bytes.end()};
  }

  static SCLFileSpec FileWith(std::string_view bytes) {
    SCLFileSpec file;
    file.SetPOSIXPath(SCLWString::FromUTF8(test::MakeFile("image.png", bytes)));
    return file;
  }

  // A map of 3 x 2, white but for a red top left pixel.
  static void InitMarked(SCLPixMap& map, int32_t depth = 32) {
    // The three by two shape and the single marked corner make each turn or flip recognisable from
    // the ink bounds alone. The draw object is fetched inside the scope so that the red goes into
    // the map and leaves the canvas white.
    map.InitWithDepth(depth, {3, 2});
    const SCLPixMap::DrawingScope drawing(map);
    SCLDraw::GetCurrent()->SetForeColor(platform::MakeColor(kRed));
    SCLDraw::GetCurrent()->PaintRect({0, 0, 1, 1});
  }

  // The scope makes the map's port current, because ink is measured in the current port.
  static platform::Rect InkOf(SCLPixMap& map) {
    const SCLPixMap::DrawingScope drawing(map);
    return test::InkBounds(platform::GetPortBounds(map.GetGWorld()));
  }

  test::ScriptedUser user;
};

TEST_F(ImagesTest, ANumberNamesAColourIconOrAPicture) {
  AddIcon(128, 4, kRed);
  // A positive number names a colour icon and a negative one a picture, so this picture 200 is
  // asked for as -200 below.
  AddResource(platform::kPictureResourceType, 200,
              platform::EncodePicture(SolidImage(6, 3, 0x0000FF).get()));
  SCLIcon(SCLWString(u"128")).Draw({10, 10});
  EXPECT_EQ(canvas.Ink(), MakeRect(10, 10, 14, 14));

  SCLIcon picture(int16_t{-200});
  SCLIcon copy(picture);
  // The copy has to keep the image alive on its own once the original has let go of it.
  picture.Release();
  copy.Draw({20, 20});
  EXPECT_EQ(copy.GetName(), u"-200");
  EXPECT_EQ(PixelAt(25, 22), 0x0000FFU);

  // There is no icon 129, so the load changes nothing and the picture stays.
  copy.LoadID(129);
  EXPECT_EQ(copy.GetResID(), -200);
  // Version 25 is read from a hand-built record, as its layout differs from the one that RecordOf
  // writes for version 26 below.
  test::ReadRecord(copy, 25, test::Long(0) + test::Long(0) + test::Short(128));
  EXPECT_EQ(copy.GetSize(), (SCLSize{4, 4}));
  test::ReadRecord(picture, 26, test::RecordOf(copy, 26));
  EXPECT_EQ(picture.GetResID(), 128);
}

TEST_F(ImagesTest, WhatIsMissingBecomesTheDefaultIconAlsoInACopy) {
  AddIcon(128, 4, kRed);
  AddIcon(SCLIcon::kDefaultIconID, 16, kRed);  // For a build without the library's own.
  // "0128" does not count as the number 128, although icon 128 exists. That icon is 4 pixels wide,
  // so ink wider than 10 can only come from the default.
  for (const char16_t* name : {u"0128", u"-200", u"nothing"}) {
    SCLIcon icon{SCLWString(name)};
    EXPECT_EQ(icon.GetResID(), 0);
    EXPECT_FALSE(icon.IsValid());
    // Without this the ink of the previous name would satisfy the check for the next one.
    draw.EraseRect({0, 0, 100, 100});
    SCLIcon(icon).Draw({});
    EXPECT_GT(canvas.Ink().Width(), 10);
  }
}

TEST_F(ImagesTest, ABundleImageComesBeforeAResourceAndDimsToHalf) {
  AddIcon(128, 4, kRed);
  const test::TestBundle bundle("Images.bundle");
  bundle.AddResource("PNG/128.png", PNG(5, 5, 0x000000));
  const auto layer = SCLResourceLayer::ForBundle(bundle.Open());
  layer->Push();
  SCLIcon icon(int16_t{128});
  // The layer matters only while the icon is being made; the 5 x 5 bundle image is still drawn
  // after the pop, not the 4 x 4 resource.
  layer->Pop();

  icon.Draw({}, platform::kTransformDisabled);
  EXPECT_EQ(canvas.Ink(), MakeRect(0, 0, 5, 5));
  // Black at half strength over white gives about 0x80.
  EXPECT_NEAR(PixelAt(2, 2) & 0xFF, 0x80, 1);
  // The layer is gone, so no PNG answers to this name, and the colour icon 128 does not stand in
  // for one.
  EXPECT_THROW(SCLPNGReader(SCLWString(u"128"), true), SCLResourceException);
}

TEST_F(ImagesTest, PNGBytesBecomeAnIconOfTheirSizeOrElseTheDefault) {
  const auto bytes = platform::CGImageEncodePNG(SolidImage(6, 3, 0x0000FF).get());
  SCLIcon icon{std::span<const uint8_t>(bytes)};
  EXPECT_TRUE(icon.IsValid());
  EXPECT_EQ(icon.GetSize(), (SCLSize{6, 3}));
  SCLIcon(icon).Draw({10, 20});
  EXPECT_EQ(canvas.Ink(), MakeRect(10, 20, 16, 23));
  EXPECT_EQ(PixelAt(12, 21), 0x0000FFU);

  AddIcon(SCLIcon::kDefaultIconID, 16, kRed);  // For a build without the library's own.
  const std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + std::ssize(bytes) / 2);
  // Half a PNG and no bytes at all are treated alike: no exception, but an invalid icon with the
  // size of the default.
  for (const auto& wrong : {damaged, std::vector<uint8_t>()}) {
    const SCLIcon missing{std::span<const uint8_t>(wrong)};
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(missing.GetSize(), (SCLSize{16, 16}));
  }
}

TEST_F(ImagesTest, AnAlphaIconBlendsThroughItsMask) {
  AddIcon(1, 4, 0x000000);
  AddIcon(2, 4, 0xC0C0C0);
  SCLAlphaIcon icon;
  icon.InitWithIDs(1, 2);
  // There is no icon 3, so the earlier pair stays in use, as the mask ID shows.
  icon.LoadIDs(1, 3);
  icon.Draw({});
  EXPECT_EQ(icon.GetMaskID(), 2);
  // The mask's value is the share of the background that remains: black drawn through 0xC0 over
  // white leaves 0xC0.
  EXPECT_NEAR(PixelAt(2, 2) & 0xFF, 0xC0, 1);
}

TEST_F(ImagesTest, APictureSurvivesTheClipboardAndAStream) {
  SCLPixMap map;
  InitMarked(map);
  SCLPict picture;
  SCLScrap::ClearScrap();
  picture.InitFromScrap();
  // An empty clipboard gives a picture of no size instead of an error.
  EXPECT_EQ(picture.GetSize(), SCLSize{});

  picture.InitWithHandle(map.ToPicture());
  picture.PutOnScrap();
  SCLPict pasted;
  pasted.InitFromScrap();
  SCLPict read;
  test::ReadRecord(read, 26, test::RecordOf(pasted, 26));
  read.Draw({10, 10});
  // Only the marked pixel shows, since the other five are white on white.
  EXPECT_EQ(canvas.Ink(), MakeRect(10, 10, 11, 11));

  picture.InitWithResource(999);
  picture.Draw({0, 0});
  // A missing picture is drawn as a 32 x 32 substitute, which also covers the ink left at (10,
  // 10).
  EXPECT_EQ(canvas.Ink(), MakeRect(0, 0, 32, 32));
}

TEST_F(ImagesTest, AMapIsRotatedFlippedClonedAndMadeGrey) {
  SCLPixMap map;
  InitMarked(map);
  SCLPixMap turned;
  turned.InitWithDepth(32, {2, 3});
  // False turns clockwise, taking the top left pixel to the top right; true turns the other way,
  // to the bottom left. The second call must overwrite the whole target, or the first mark would
  // still show.
  map.RotateInto(turned, false);
  EXPECT_EQ(InkOf(turned), MakeRect(1, 0, 2, 1));
  map.RotateInto(turned, true);
  EXPECT_EQ(InkOf(turned), MakeRect(0, 2, 1, 3));

  map.FlipVertical();
  map.ConvertToGray();
  SCLCast<SCLPixMap>(map.Clone())->DrawAtPoint({10, 10});
  EXPECT_EQ(canvas.Ink(), MakeRect(10, 11, 11, 12));
  // Grey is the plain mean of the channels: 255 / 3 = 85, which is 0x55.
  EXPECT_EQ(PixelAt(10, 11), 0x555555U);
}

TEST_F(ImagesTest, PixelsOfAnotherDepthOrSizeAreLeftAlone) {
  SCLPixMap gray;
  InitMarked(gray, 8);
  gray.FlipVertical();
  gray.ConvertToGray();
  // Flipping and greying leave an 8-bit map as it was, so the mark is still in the top row.
  EXPECT_EQ(InkOf(gray), MakeRect(0, 0, 1, 1));

  SCLPixMap map;
  InitMarked(map);
  SCLPixMap large;
  large.InitWithDepth(32, {50, 50});
  // Turning a 3 x 2 map needs a 2 x 3 target; any other size, even a larger one, is not written
  // to.
  map.RotateInto(large, true);
  EXPECT_TRUE(InkOf(large).IsEmpty());

  large.SetDepth(3);
  // The depth asked for is remembered as given, while the pixels are stored at a depth that
  // exists.
  EXPECT_EQ(large.GetDepth(), 3);
  EXPECT_EQ(large.GetStorageDepth(), 1);
}

TEST_F(ImagesTest, AMaskBlendsOnScreenAndCutsInPrint) {
  SCLPixMap map;
  map.LoadPNGFile(FileWith(PNG(3, 2, 0x000000)));
  SCLPixMap mask;
  InitMarked(mask, 8);
  // White in the mask hides the black image and the red pixel lets it through, only partly on
  // screen but fully in print.
  map.CopyMaskToPort({0, 0}, mask);
  EXPECT_EQ(canvas.Ink(), MakeRect(0, 0, 1, 1));
  EXPECT_NE(PixelAt(0, 0), 0x000000U);

  const SCLPrintingScope printing;
  map.CopyMaskToPort({10, 0}, mask);
  EXPECT_EQ(PixelAt(10, 0), 0x000000U);
  EXPECT_EQ(PixelAt(11, 0), kWhite);

  // Holding Option while printing swaps the two: the marked pixel is hidden and the rest is
  // printed.
  user.Holds(platform::kOptionKey).Acts();
  map.CopyMaskToPort({20, 0}, mask);
  EXPECT_EQ(PixelAt(20, 0), kWhite);
  EXPECT_EQ(PixelAt(21, 0), 0x000000U);
}

// A width of 5000 is accepted and 40000 is not. Depth 24 still takes four bytes a pixel, hence
// 5000 * 4 = 20000 per row. The literal below contains zero bytes, so its length is passed along;
// otherwise the string would end at the first of them.
TEST_F(ImagesTest, APNGThatIsDamagedOrTooWideGivesOnePixel) {
  SCLPixMap map;
  map.LoadPNGFile(FileWith(PNG(5000, 2, kRed)));
  EXPECT_EQ(map.GetDepth(), 24);
  EXPECT_EQ(map.GetRowBytes(), 20000);

  // A well-formed black image of 40000 x 1.
  const std::string wide(
      "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x9C\x40\x00\x00"
      "\x00\x01\x01\x00\x00\x00\x00\x95\x1B\xF6\x29\x00\x00\x00\x1C\x49\x44\x41\x54\x78\xDA\xED"
      "\xC1\x31\x01\x00\x00\x00\xC2\xA0\xF5\x4F\x6D\x0A\x3F\xA0\x00\x00\x00\x00\x80\xBB\x01\x13"
      "\x89\x00\x01\xA0\x98\x66\xDD\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
      85);
  for (const std::string& bytes : {std::string("no image"), wide}) {
    map.LoadPNGFile(FileWith(bytes));
    EXPECT_EQ(map.GetSize(), (SCLSize{1, 1}));
    EXPECT_EQ(map.GetDepth(), 32);
  }
}

// The map is at least 600 x 500, and a request without a size keeps the present one. It also
// shrinks: after 5000 wide, asking for 100 gives 600. The purgeable size is rows times row bytes
// plus 106, so at depth 8 a row counts 600 bytes. A second purge finds nothing to free. The map is
// shared, so the test disposes of it at the end.
TEST_F(ImagesTest, TheSharedMapFollowsTheSizeAndDepthAskedFor) {
  EXPECT_EQ(SCLOffscreen::Acquire(SCLSize{5000, 300}, this).GetSize(), (SCLSize{5000, 500}));
  EXPECT_EQ(SCLOffscreen::Acquire(std::nullopt, this).GetWidth(), 5000);
  EXPECT_EQ(SCLOffscreen::GetShared()->GetPurgeableSize(), 500 * 20000 + 106);
  EXPECT_EQ(SCLOffscreen::Acquire(SCLSize{100, 100}, this).GetSize(), (SCLSize{600, 500}));
  EXPECT_EQ(SCLOffscreen::Acquire(std::nullopt, this, 8).GetStorageDepth(), 8);

  EXPECT_EQ(SCLOffscreen::GetShared()->Purge(), 500 * 600 + 106);
  EXPECT_EQ(SCLOffscreen::GetShared()->Purge(), 0);
  SCLOffscreen::DisposeShared();
}

}  // namespace
