#include <gtest/gtest.h>

#include "dialogs/JPEGDecoder.h"
#include "foundation/streams/SCLStream.h"
#include "platform/draw/Ports.h"
#include "support/framework/TestJPEG.h"

namespace {

using test::MakeJPEG;

std::unique_ptr<SCLPixMap> Decode(const std::vector<uint8_t>& bytes) {
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  return DecodeJPEGToPixMap(stream);
}

void ExpectColorAt(const SCLPixMap& map, int x, int y, int red, int green, int blue) {
  const platform::PortScope port(map.GetGWorld());
  const platform::RGBColor color = platform::GetCPixel(x, y);
  EXPECT_NEAR(color.red >> 8, red, 2);
  EXPECT_NEAR(color.green >> 8, green, 2);
  EXPECT_NEAR(color.blue >> 8, blue, 2);
}

TEST(JPEGDecoderTest, ColourAndGreyImagesAreDecodedToTheirLastPixel) {
  const auto colour = Decode(MakeJPEG(13, 7, {200, 100, 30}));
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->GetSize(), (SCLSize{13, 7}));
  EXPECT_EQ(colour->GetDepth(), 32);
  ExpectColorAt(*colour, 12, 6, 200, 100, 30);

  const auto grey = Decode(MakeJPEG(13, 7, {60}));
  ASSERT_TRUE(grey);
  EXPECT_EQ(grey->GetDepth(), 8);
  ExpectColorAt(*grey, 12, 6, 60, 60, 60);
}

TEST(JPEGDecoderTest, AMarkerLongerThanTheBufferIsSkipped) {
  std::vector<uint8_t> bytes = MakeJPEG(13, 7, {200, 100, 30});
  // After the start of the image: an application marker that the decoder does not read, full of
  // ends of images that a decoder which did not skip it all would come upon.
  constexpr int kLength = 10000;
  std::vector<uint8_t> marker = {0xFF, 0xEF, kLength >> 8, kLength & 0xFF};
  while (marker.size() < 2 + kLength) marker.insert(marker.end(), {0xFF, 0xD9});
  bytes.insert(bytes.begin() + 2, marker.begin(), marker.end());
  const auto map = Decode(bytes);
  ASSERT_TRUE(map);
  ExpectColorAt(*map, 12, 6, 200, 100, 30);
}

TEST(JPEGDecoderTest, WhatCannotBeShownGivesNoPicture) {
  EXPECT_FALSE(Decode({}));
  EXPECT_FALSE(Decode({'G', 'I', 'F', '8', '9', 'a'}));
  EXPECT_FALSE(Decode(MakeJPEG(13, 7, {1, 2, 3, 4})));
  EXPECT_FALSE(Decode(MakeJPEG(40000, 1, {60})));
}

TEST(JPEGDecoderTest, AnImageThatIsCutShortGivesItsBeginningOrNothing) {
  std::vector<uint8_t> bytes = MakeJPEG(64, 64, {200, 100, 30});
  bytes.resize(bytes.size() - 10);
  const auto beginning = Decode(bytes);
  ASSERT_TRUE(beginning);
  ExpectColorAt(*beginning, 0, 0, 200, 100, 30);

  for (; !bytes.empty(); bytes.pop_back()) {
    const auto map = Decode(bytes);
    EXPECT_TRUE(!map || map->GetSize() == (SCLSize{64, 64})) << bytes.size();
  }
}

}  // namespace
