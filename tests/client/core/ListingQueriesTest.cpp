// What the dialogs list row by row, a file's versions, a group of alternates, the deleted items,
// the files in use, a Workspace's projects and the results of a search, is read from the store
// with a query for all the rows: a listing of many rows costs what one of few does.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::List;
using test::NamesOf;
using test::PropertyOf;
using test::Text;
using testing::ElementsAre;

constexpr int32_t kSize = 2;
constexpr int32_t kVersion = 3;
constexpr int32_t kComment = 4;
constexpr int32_t kModified = 5;
constexpr int32_t kHelpText = 10;
constexpr int32_t kDisplayName = 13;
// Passed to GetSpecialNode; the numbers above are properties read with PropertyOf.
constexpr int32_t kInUse = 201;

// The tests compare the queries of a short listing with those of a longer one instead of expecting
// a fixed number, so queries that do not depend on the number of rows can change without breaking
// them.
class ListingQueriesTest : public test::SampleStudio {
 protected:
  // SetUp runs after the members are built, so catalogue is taken before the login and used after
  // it.
  void SetUp() override { LogIn(); }

  // The store queries that the call makes.
  template <class Call>
  static int QueriesOf(Call call) {
    // The counter is a running total, so the difference covers whatever the call did, node lookups
    // included. That is why the nodes are fetched before a counted call.
    const int before = standins::CountStoreQueriesForTests();
    call();
    return standins::CountStoreQueriesForTests() - before;
  }

  // Lists the node's children into `listed`, which gives up what it held first, so that every row
  // is new to the core; answers the queries that it took.
  static int ListInto(const QNode& node, std::vector<QNode>& listed) {
    listed.clear();
    // Assigning without the clear above would build the new list while the old nodes were still
    // held.
    return QueriesOf([&] { listed = List(node); });
  }

  std::vector<std::string> Lines(const QTypedContainer<QVersion>& versions) const {
    std::vector<std::string> lines;
    for (const QVersion& version : versions) {
      const QNode node = CoreObjectCast<QNode>(version);
      // A finished row reads, for example, 12 Take 12 / Version 12 by Ann Lindqvist / 4 bytes.
      lines.push_back(PropertyOf(node, kVersion) + " " + PropertyOf(node, kComment) + " / " +
                      PropertyOf(node, kHelpText) + " / " + PropertyOf(node, kSize));
    }
    return lines;
  }

  const QProject catalogue = Catalogue();
};

TEST_F(ListingQueriesTest, AFilesVersionsAreReadWithOneQueryNewestFirstWithWhatEachCarries) {
  const std::string blossom = URLOf("Spring/Blossom.jpg");
  // Blossom.jpg starts with versions 1 and 2, so the first one added is 3. Odd numbers are by ben
  // and even ones by ann, and the four bytes of the content give the size in the rows.
  for (int32_t number = 3; number <= 12; ++number) {
    const std::string comment = "Take " + std::to_string(number);
    ASSERT_EQ(standins::AddVersionForTests(core.session(), blossom.c_str(),
                                           number % 2 ? "ben" : "ann", "take", comment.c_str()),
              number);
  }
  const QFile morning = File("Spring/Morning.jpg");
  const QFile file = File("Spring/Blossom.jpg");
  QTypedContainer<QVersion> versions;
  const auto list = [&](const QFile& of) {
    // A new container lets go of the earlier rows before the count starts, so that rows still held
    // do not lower it.
    versions = QTypedContainer<QVersion>();
    return QueriesOf(
        [&] { EXPECT_TRUE(catalogue.ExploreVersions(of, QFlags::New(), versions).IsSuccess()); });
  };
  const int for_three = list(morning);
  EXPECT_EQ(versions.Size(), 3);
  // Twelve rows take as many queries as the three of Morning.jpg; a query for each version would
  // add nine.
  EXPECT_EQ(list(file), for_three);
  ASSERT_EQ(versions.Size(), 12);
  const std::vector<std::string> lines = Lines(versions);
  EXPECT_EQ(lines[0], "12 Take 12 / Version 12 by Ann Lindqvist / 4 bytes");
  EXPECT_EQ(lines[1], "11 Take 11 / Version 11 by Ben Okafor / 4 bytes");
  // The comparison stops within the author's name, which leaves the sizes of the sample's own
  // versions out of it.
  EXPECT_EQ(lines[10].substr(0, 37), "2 Warmer colours / Version 2 by Ben O");
  EXPECT_EQ(lines[11].substr(0, 34), "1 First scan / Version 1 by Ann Li");
  for (int32_t i = 0; i < versions.Size(); ++i) {
    // Row 0 is version 12 and row 11 is version 1.
    EXPECT_EQ(versions.GetAt(i).GetVersion(), 12 - i);
    EXPECT_EQ(PropertyOf(CoreObjectCast<QNode>(versions.GetAt(i)), kComment),
              standins::GetCommentForTests(core.session(), blossom.c_str(), 12 - i));
  }
  // The head is the file's latest version, of its date; a version that is still held is the one
  // that the listing answers again.
  EXPECT_EQ(PropertyOf(CoreObjectCast<QNode>(versions.GetAt(0)), kModified),
            PropertyOf(CoreObjectCast<QNode>(file), kModified));
  // Row 10 is version 2; holding it keeps its object in use while the listing is read again.
  const QVersion second = versions.GetAt(10);
  EXPECT_TRUE(catalogue.ExploreVersions(file, QFlags::New(), versions).IsSuccess());
  EXPECT_EQ(CoreObjectCast<QNode>(versions.GetAt(10)), CoreObjectCast<QNode>(second));
}

TEST_F(ListingQueriesTest, AGroupOfAlternatesIsReadWithOneQuery) {
  const QFile fog = File("Autumn/Fog.jpg");
  const QFile hills = File("Autumn/Hills.jpg");
  QTypedContainer<QFile> files;
  const auto list = [&](const QFile& of) {
    files = QTypedContainer<QFile>();
    return QueriesOf(
        [&] { EXPECT_TRUE(catalogue.ExploreAlternates(of, QFlags::New(), files).IsSuccess()); });
  };
  // A file of no group asks for its group; a group's members come with one more query.
  const int alone = list(hills);
  const int group = list(fog);
  // The group has three members, so a query for each of them would exceed this limit.
  EXPECT_LE(group, alone + 1);
  std::vector<std::string> names;
  for (const QFile& member : files) {
    // The star marks the preferred alternate, which leads the list although Dusk.jpg and Fog.jpg
    // come before it by name.
    names.push_back(PropertyOf(CoreObjectCast<QNode>(member), kDisplayName) +
                    (member.IsPreferredAlternate() ? "*" : ""));
  }
  EXPECT_THAT(names, ElementsAre("Leaves.jpg*", "Dusk.jpg", "Fog.jpg"));
  // A member found through the listing knows the size of its group, itself included.
  EXPECT_EQ(files.GetAt(1).GetAlternatesCount(), 3);
}

TEST_F(ListingQueriesTest, TheDeletedItemsAreReadWithOneQuery) {
  QTypedContainer<QAsset> deleted;
  const auto list = [&] {
    deleted = QTypedContainer<QAsset>();
    return QueriesOf(
        [&] { EXPECT_TRUE(catalogue.ExploreDeletedAssets(deleted, QFlags::New()).IsSuccess()); });
  };
  // The sample has one item in the trash, Rain.jpg, which makes the short listing.
  const int for_one = list();
  ASSERT_EQ(deleted.Size(), 1);
  // Three more items make four rows. They are passed as Lake, Meadow and Blossom but expected by
  // name, so the order of deletion does not show.
  ASSERT_TRUE(
      catalogue
          .DeleteAssets(AssetsAt({"Spring/Lake.jpg", "Spring/Meadow.jpg", "Spring/Blossom.jpg"}),
                        QFlags::New())
          .IsSuccess());
  EXPECT_EQ(list(), for_one);
  std::vector<std::string> names;
  for (const QAsset& asset : deleted) {
    const QNode node = CoreObjectCast<QNode>(asset);
    EXPECT_TRUE(node.IsDeleted());
    names.push_back(PropertyOf(node, kDisplayName) + " " + PropertyOf(node, kVersion));
  }
  EXPECT_THAT(names, ElementsAre("Blossom.jpg 2", "Lake.jpg 2", "Meadow.jpg 1", "Rain.jpg 1"));
}

TEST_F(ListingQueriesTest, TheFilesInUseAreReadWithOneQuery) {
  const QNode in_use = catalogue.GetSpecialNode(kInUse);
  // A fatal ASSERT leaves just the lambda, so after a failed lock the test runs on to its other
  // checks.
  const auto take = [&](const char* path) {
    ASSERT_TRUE(standins::SetLockForTests(core.session(), URLOf(path).c_str(), "ann"));
  };
  std::vector<QNode> listed;
  take("Spring/Blossom.jpg");
  const int for_one = ListInto(in_use, listed);
  // Orchard.jpg, which Ben holds in the sample, is not among the rows: the node lists the files
  // that ann has in use.
  EXPECT_EQ(listed.size(), 1u);
  take("Spring/Lake.jpg");
  take("Spring/Meadow.jpg");
  take("Spring/Morning.jpg");
  EXPECT_EQ(ListInto(in_use, listed), for_one);
  EXPECT_THAT(NamesOf(listed), ElementsAre("Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg"));
  // The row for Lake.jpg has to give the same state text as the node found by its path.
  EXPECT_EQ(PropertyOf(listed[1], 1), PropertyOf(Node("Spring/Lake.jpg"), 1));
}

TEST_F(ListingQueriesTest, AWorkspacesProjectsAreReadWithOneQuery) {
  const QServer studio = catalogue.GetServer();
  const QNode node = CoreObjectCast<QNode>(studio);
  std::vector<QNode> listed;
  const int for_two = ListInto(node, listed);
  EXPECT_THAT(NamesOf(listed), ElementsAre("Brand", "Catalogue"));
  // The projects are made outside the counted call. Their names sort behind the two of the sample,
  // which puts Posters at index 2.
  for (const char* name : {"Posters", "Prints"}) {
    QProject made;
    ASSERT_TRUE(
        studio.CreateProject(Text(name), Text("For the fair"), QFlags::New(), made).IsSuccess());
  }
  EXPECT_EQ(ListInto(node, listed), for_two);
  EXPECT_THAT(NamesOf(listed), ElementsAre("Brand", "Catalogue", "Posters", "Prints"));
  EXPECT_EQ(PropertyOf(listed[2], kHelpText), "Posters\nFor the fair");
}

TEST_F(ListingQueriesTest, ASearchOfKeywordsReadsAFoldersPacketsWithOneQuery) {
  const auto search = [&](std::vector<std::string>& found) {
    QTypedContainer<QString> properties;
    properties.Add(Text("keywords"));
    // The scope stays empty, and the matches in Spring are found all the same.
    QTypedContainer<QNode> scope;
    QTypedContainer<QNode> results;
    const int queries = QueriesOf([&] {
      EXPECT_TRUE(
          catalogue.SearchText(properties, scope, Text("tree"), false, results, QFlags::New())
              .IsSuccess());
    });
    found.clear();
    for (const QNode& node : results) found.push_back(PropertyOf(node, kDisplayName));
    return queries;
  };
  std::vector<std::string> found;
  const int before = search(found);
  EXPECT_THAT(found, ElementsAre("Blossom.jpg", "Orchard.jpg"));
  const std::string spring = URLOf("Spring/");
  // The new files do not match, but they give the search more to read in Spring. A query for each
  // file would raise the count by three while the results stayed the same.
  for (const char* name : {"Fern.jpg", "Ivy.jpg", "Moss.jpg"}) {
    ASSERT_TRUE(standins::AddFileForTests(core.session(), spring.c_str(), name));
  }
  EXPECT_EQ(search(found), before);
  EXPECT_THAT(found, ElementsAre("Blossom.jpg", "Orchard.jpg"));
}

}  // namespace
}  // namespace ostrel::q
