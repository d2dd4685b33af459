#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/core/QImage.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Images.h"
#include "projects/CUIRowPictures.h"
#include "standins/TestAids.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/TestJPEG.h"

namespace test {
namespace {

using ostrel::q::QImage;

QImage JPEGImage(int width, int height) {
  return QImage(standins::NewImage(u"image/jpeg", MakeJPEG(width, height, {200, 100, 30})));
}

QImage PNGImage(int side) {
  const std::vector<uint32_t> pixels(size_t(side) * side, 0xFF00FF00);
  const platform::OwnedCGImage image(platform::CGImageCreate(side, side, pixels));
  return QImage(standins::NewImage(u"image/png", platform::CGImageEncodePNG(image.get())));
}

class CUIRowPicturesTest : public FrameworkTest {};

TEST_F(CUIRowPicturesTest, ARowDecodesItsThumbnailOnceWhileTheImageStaysTheSame) {
  CUIRowPictures row;
  const QImage image = JPEGImage(40, 30);
  SCLPixMap* first = row.GetThumbnail(image);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetSize(), (SCLSize{40, 30}));
  EXPECT_EQ(row.GetThumbnail(image), first);

  // Another image, even of the same bytes, is decoded anew.
  SCLPixMap* second = row.GetThumbnail(JPEGImage(20, 10));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetSize(), (SCLSize{20, 10}));

  // Bytes that are no picture are not decoded again either; nothing for an empty image.
  const QImage damaged(standins::NewImage(u"image/jpeg", std::vector<uint8_t>{0xFF, 0xD8, 1, 2}));
  EXPECT_EQ(row.GetThumbnail(damaged), nullptr);
  EXPECT_EQ(row.GetThumbnail(damaged), nullptr);
  EXPECT_EQ(row.GetThumbnail(QImage()), nullptr);
}

TEST_F(CUIRowPicturesTest, ARowKeepsOneIconForEachSize) {
  CUIRowPictures row;
  const QImage image = PNGImage(32);
  SCLIcon* small = row.GetPNGIcon(image, 16);
  SCLIcon* large = row.GetPNGIcon(image, 48);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_NE(small, large);
  EXPECT_EQ(small->GetSize(), (SCLSize{16, 16}));
  EXPECT_EQ(large->GetSize(), (SCLSize{48, 48}));
  EXPECT_EQ(row.GetPNGIcon(image, 16), small);
  EXPECT_EQ(row.GetPNGIcon(image, 48), large);
  // The thumbnail is kept beside them.
  const QImage thumbnail = JPEGImage(8, 8);
  SCLPixMap* map = row.GetThumbnail(thumbnail);
  EXPECT_EQ(row.GetPNGIcon(image, 16), small);
  EXPECT_EQ(row.GetThumbnail(thumbnail), map);
}

// Only the rows hold these images, so each one that a row lets go leaves the core.
TEST_F(CUIRowPicturesTest, ForgettingOrGoingDropsTheRowsPictures) {
  auto row = std::make_unique<CUIRowPictures>();
  const int before = standins::LiveObjectCount();
  ASSERT_NE(row->GetThumbnail(JPEGImage(8, 8)), nullptr);
  ASSERT_NE(row->GetPNGIcon(PNGImage(8), 16), nullptr);
  EXPECT_EQ(standins::LiveObjectCount(), before + 2);
  row->Forget();
  EXPECT_EQ(standins::LiveObjectCount(), before);

  ASSERT_NE(row->GetThumbnail(JPEGImage(8, 8)), nullptr);
  row = nullptr;
  EXPECT_EQ(standins::LiveObjectCount(), before);
}

TEST_F(CUIRowPicturesTest, TheLeastRecentlyDrawnGoFirstWhenTheSetIsFull) {
  std::vector<std::unique_ptr<CUIRowPictures>> rows;
  std::vector<QImage> images;
  std::vector<SCLPixMap*> maps;
  for (size_t i = 0; i < CUIRowPictures::kThumbnailLimit; ++i) {
    rows.push_back(std::make_unique<CUIRowPictures>());
    images.push_back(JPEGImage(4, 4));
    maps.push_back(rows.back()->GetThumbnail(images.back()));
  }
  // Row 0 is drawn again, so row 1 is now the least recent; only row 1 holds its image.
  EXPECT_EQ(rows[0]->GetThumbnail(images[0]), maps[0]);
  images[1] = QImage();
  const int before = standins::LiveObjectCount();
  rows.push_back(std::make_unique<CUIRowPictures>());
  ASSERT_NE(rows.back()->GetThumbnail(JPEGImage(4, 4)), nullptr);
  // The new image came in and row 1's went out.
  EXPECT_EQ(standins::LiveObjectCount(), before);
  EXPECT_EQ(rows[0]->GetThumbnail(images[0]), maps[0]);
  EXPECT_EQ(rows[2]->GetThumbnail(images[2]), maps[2]);

  // Rows that go leave no entries behind, in any order.
  rows.erase(rows.begin() + 5, rows.begin() + 50);
  rows.clear();
  images.clear();
  CUIRowPictures last;
  const int empty = standins::LiveObjectCount();
  ASSERT_NE(last.GetThumbnail(JPEGImage(4, 4)), nullptr);
  EXPECT_EQ(standins::LiveObjectCount(), empty + 1);
}

}  // namespace
}  // namespace test
