/*
 * Checks the pictures that the core hands out for assets and projects, and two things next to
 * them: the favourite of a deleted file and the folders made for benchmarks. The fixture logs in
 * before each test and finds assets by their path in the sample project. Pictures are compared as
 * wrappers, to see that asking again gives the same image.
 */
#include <gmock/gmock.h>

#include <string>

#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::NamesOf;

class ThumbnailTest : public test::SampleStudio {
 protected:
  ThumbnailTest() { LogIn(); }

  static std::string MimeOf(const QImage& image) { return test::TextOf(image.GetMimeType()); }
};

TEST_F(ThumbnailTest, AThumbnailStaysOneImageUntilItChanges) {
  const QAsset blossom = AssetAt("Spring/Blossom.jpg");
  const QImage first = blossom.GetThumbnail();
  ASSERT_TRUE(first);
  EXPECT_EQ(MimeOf(first), "image/jpeg");
  EXPECT_TRUE(blossom.GetThumbnail() == first);
  // The same asset found again hands the same picture.
  EXPECT_TRUE(AssetAt("Spring/Blossom.jpg").GetThumbnail() == first);

  // A new version by another user has no picture yet.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), URLOf("Spring/Blossom.jpg").c_str(), "ben",
                                         "new bytes", "Retouched"),
            3);
  EXPECT_FALSE(AssetAt("Spring/Blossom.jpg").GetThumbnail());
}

TEST_F(ThumbnailTest, SomeThumbnailsAreBMPImages) {
  const QImage hills = AssetAt("Autumn/Hills.jpg").GetThumbnail();
  ASSERT_TRUE(hills);
  EXPECT_EQ(MimeOf(hills), "image/bmp");
  // A BMP starts with a file header of 14 bytes and usually an info header of 40, so more than 54
  // bytes means that there are pixels too.
  ASSERT_GT(hills.GetDataLength(), 54);
  // The length 2 is needed, as the data is bytes and not a text that ends in zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(hills.GetData()), 2), "BM");
  EXPECT_EQ(MimeOf(AssetAt("Autumn/Fog.jpg").GetThumbnail()), "image/jpeg");
}

TEST_F(ThumbnailTest, AProjectIconStaysOneImage) {
  const QNode brand = test::ChildNamed(
      test::ChildNamed(CoreObjectCast<QNode>(session), "Design Studio", {1}), "Brand", {1});
  QImage first, second;
  ASSERT_TRUE(brand.GetPropertyIconData(13, 32, first));
  ASSERT_TRUE(brand.GetPropertyIconData(13, 32, second));
  EXPECT_TRUE(first == second);
  EXPECT_EQ(MimeOf(first), "image/png");
}

// The pages of deleted and found items list files outside their folders; each still has a
// favourite that leads to it.
TEST_F(ThumbnailTest, ADeletedFileHasAFavouriteThatLeadsToIt) {
  const QNode rain = Node("Spring/Rain.jpg");
  ASSERT_TRUE(rain.IsDeleted());
  const QFavorite favorite = rain.GetURITypeCanonicalFavorite();
  ASSERT_TRUE(favorite);
  QString type = QString::New();
  ASSERT_TRUE(favorite.GetURIType(type));
  EXPECT_EQ(test::TextOf(type), "ty");
  // Following the favourite has to end at the very URL of the file it was asked from.
  EXPECT_TRUE(favorite.GetFinalURL() == rain.GetURL());
}

TEST_F(ThumbnailTest, ABenchFolderIsMadeAtOnce) {
  // Answers how many files were made, and 0 when the URL leads to no folder, as at the end of this
  // test.
  EXPECT_EQ(
      standins::AddBenchFolderForTests(core.session(), URLOf("Spring").c_str(), "Bench", 1500),
      1500);
  const std::vector<QNode> files = test::List(Node("Spring/Bench"), {1});
  ASSERT_EQ(files.size(), 1500u);
  const std::vector<std::string> names = NamesOf(files);
  EXPECT_THAT(names, testing::Contains("Picture 000001.jpg"));
  EXPECT_THAT(names, testing::Contains("Picture 001500.jpg"));
  // The border lies between files 1000 and 1001: the one has a picture and the other has none.
  EXPECT_TRUE(AssetAt("Spring/Bench/Picture 001000.jpg").GetThumbnail());
  EXPECT_FALSE(AssetAt("Spring/Bench/Picture 001001.jpg").GetThumbnail());
  // Into a project's own root too; nowhere else.
  EXPECT_EQ(standins::AddBenchFolderForTests(core.session(), URLOf("").c_str(), "Many", 3), 3);
  EXPECT_EQ(test::List(Node("Many"), {1}).size(), 3u);
  EXPECT_EQ(standins::AddBenchFolderForTests(core.session(), "http://nowhere.example/", "X", 3), 0);
}

}  // namespace
}  // namespace ostrel::q
