#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "support/TemporaryHome.h"
#include "support/client/CoreNodes.h"
#include "support/client/StandInCore.h"
#include "tessaryui/standins.h"

namespace ostrel::q {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr int32_t kDisplayName = 13;

using test::ChildNamed;
using test::List;
using test::PropertyOf;
using test::Text;
using test::TextOf;

std::vector<std::string> SortedNamesOf(const std::vector<QNode>& nodes) {
  std::vector<std::string> names = test::NamesOf(nodes);
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> TextsOf(const QTypedContainer<QURL>& urls) {
  std::vector<std::string> texts;
  for (const QURL& url : urls) texts.push_back(TextOf(url.GetCompleteURL()));
  return texts;
}

void Write(const fs::path& path, size_t size) { std::ofstream(path) << std::string(size, 'x'); }

class DiskTreeTest : public testing::Test {
 protected:
  DiskTreeTest() {
    fs::create_directories(root / "Spring" / "empty");
    Write(root / "Spring" / "cover.jpg", 2000);
    Write(root / "Spring" / "file10.txt", 10);
    Write(root / "Spring" / "File2.txt", 5);
    fs::create_directory_symlink(root / "Spring", root / "to spring");
    fs::create_symlink(root / "gone", root / "dangling");
  }

  QNode NodeAt(const fs::path& path) const {
    return session.GetKnownNode(session.GetURL(Text(path.native())));
  }

  test::BoundCore core;
  QSession& session = GlobalSession();
  const fs::path root = test::TemporaryHome() / "disk";
};

TEST_F(DiskTreeTest, AFolderListsItsItemsWithOneHandleForEach) {
  const QNode spring = NodeAt(root / "Spring");
  ASSERT_TRUE(spring);
  EXPECT_TRUE(spring.IsContainer());
  EXPECT_THAT(SortedNamesOf(List(spring)),
              ElementsAre("File2.txt", "cover.jpg", "empty", "file10.txt"));

  // The same file listed again, or looked up, is the same object.
  const QNode cover = ChildNamed(spring, "cover.jpg");
  EXPECT_TRUE(cover == ChildNamed(spring, "cover.jpg"));
  EXPECT_TRUE(cover == NodeAt(root / "Spring" / "cover.jpg"));
  EXPECT_TRUE(cover.GetURL() == session.GetURL(Text((root / "Spring/cover.jpg").native())));
  EXPECT_FALSE(cover.IsContainer());
  EXPECT_FALSE(NodeAt(root / "nothing"));
  EXPECT_FALSE(NodeAt(root / "Spring/cover.jpg/inside"));

  // A folder's URL ends in "/", and its name is its last component.
  const QURL empty = ChildNamed(spring, "empty").GetURL();
  EXPECT_TRUE(empty.IsFolder());
  EXPECT_EQ(TextOf(empty.GetCompleteURL()), "file://" + (root / "Spring/empty/").native());
  EXPECT_EQ(TextOf(empty.GetFileName()), "empty");

  // Every disk path lies in the desktop project, whose root is node 100.
  const QProject project = cover.GetProject();
  ASSERT_TRUE(project);
  EXPECT_TRUE(project.IsDesktopProject() && project.GetOnline());
  QAsset root_asset;
  EXPECT_TRUE(project.GetRootAsset(root_asset, QFlags::New()).IsSuccess());
  EXPECT_TRUE(CoreObjectCast<QNode>(root_asset) == session.GetSpecialNode(100));
  EXPECT_EQ(TextOf(session.GetSpecialNode(100).GetURL().GetCompleteURL()), "file:///");
}

// A listed item's node keeps its name in its own block and costs the table of nodes a pointer;
// names of any length are found again.
TEST_F(DiskTreeTest, AListedNodeKeepsItsNameInPlace) {
  constexpr int32_t kFiles = 2000;
  const fs::path many = root / "many";
  fs::create_directories(many);
  char name[32];
  for (int32_t i = 0; i < kFiles; ++i) {
    // 16 characters, one more than a short string holds in place.
    std::snprintf(name, sizeof name, "photo-%06d.jpg", static_cast<int>(i));
    Write(many / name, 0);
  }
  const std::string long_name(255, 'n');
  Write(root / long_name, 0);
  const QNode folder = NodeAt(many);
  const size_t before = mallinfo2().uordblks;
  const std::vector<QNode> listed = List(folder);
  const size_t used = mallinfo2().uordblks - before;
  ASSERT_EQ(listed.size(), static_cast<size_t>(kFiles));
  // The heap's own count, where a sanitizer's allocator keeps it from seeing the nodes.
  if (used > static_cast<size_t>(kFiles) * 16) {
    EXPECT_LT(static_cast<double>(used) / kFiles, 130) << "bytes per node";
  }

  // Sorted by name, each keeps its name's key in one of the heap's smallest blocks.
  std::vector<QNode> sorted = listed;
  // The first comparison opens the collator, which the process keeps.
  EXPECT_NE(listed[0].ComparePropertyValue(kDisplayName, listed[1], QFlags::New()), 0);
  const size_t unsorted = mallinfo2().uordblks;
  std::sort(sorted.begin(), sorted.end(), [](const QNode& a, const QNode& b) {
    return a.ComparePropertyValue(kDisplayName, b, QFlags::New()) < 0;
  });
  const size_t keys = mallinfo2().uordblks - unsorted;
  if (used > static_cast<size_t>(kFiles) * 16) {
    EXPECT_LT(static_cast<double>(keys) / kFiles, 40) << "bytes per key";
  }
  EXPECT_TRUE(sorted.front() == NodeAt(many / "photo-000000.jpg"));
  EXPECT_TRUE(sorted.back() == NodeAt(many / "photo-001999.jpg"));
  EXPECT_TRUE(ChildNamed(folder, "photo-001999.jpg") == NodeAt(many / "photo-001999.jpg"));
  EXPECT_EQ(PropertyOf(ChildNamed(folder, "photo-000007.jpg"), kDisplayName), "photo-000007.jpg");
  const QNode longest = NodeAt(root / long_name);
  ASSERT_TRUE(longest);
  EXPECT_EQ(TextOf(longest.GetURL().GetFileName()), long_name);
  EXPECT_FALSE(NodeAt(root / (long_name + "n")));
}

TEST_F(DiskTreeTest, DifferencesOfTwoListingsGoByHandle) {
  const QNode spring = NodeAt(root / "Spring");
  QContainer before;
  ASSERT_TRUE(spring.ExploreNodes(before, QFlags::New()).IsSuccess());
  fs::remove(root / "Spring/file10.txt");
  Write(root / "Spring/new.txt", 1);
  QContainer after;
  ASSERT_TRUE(spring.ExploreNodes(after, QFlags::New()).IsSuccess());

  std::vector<void*> rows(before.Size(), reinterpret_cast<void*>(1));
  QContainer added;
  ASSERT_TRUE(spring.CalculateDifferences(added, rows.data(), before, after).IsSuccess());
  ASSERT_EQ(added.Size(), 1);
  EXPECT_EQ(PropertyOf(CoreObjectCast<QNode>(added.GetAt(0)), kDisplayName), "new.txt");
  // Only the row of the removed file is left.
  for (int32_t i = 0; i < before.Size(); ++i) {
    const bool is_gone =
        PropertyOf(CoreObjectCast<QNode>(before.GetAt(i)), kDisplayName) == "file10.txt";
    EXPECT_EQ(rows[i] != nullptr, is_gone) << i;
  }
}

TEST_F(DiskTreeTest, APathRunsDownFromTheRootAndBackByListings) {
  const QNode cover = NodeAt(root / "Spring/cover.jpg");
  QTypedContainer<QURL> urls;
  ASSERT_TRUE(cover.ExploreCanonicalPathURLs(urls));
  const std::vector<std::string> texts = TextsOf(urls);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "file:///" + (++root.begin())->native() + "/");
  EXPECT_EQ(texts.back(), "file://" + (root / "Spring/cover.jpg").native());

  // Each step is a child of the one before it, starting below the root.
  EXPECT_TRUE(test::Walk(session.GetSpecialNode(100), urls) == cover);

  QTypedContainer<QURL> browsed;
  ASSERT_TRUE(cover.ExploreBrowsedPathURLs(browsed));
  EXPECT_EQ(TextsOf(browsed).front(), "file:///");
  EXPECT_EQ(TextsOf(browsed).size(), texts.size() + 1);

  QProject project;
  QAsset asset;
  ASSERT_TRUE(session.GetKnownProjectAssetForURL(cover.GetURL(), project, asset, QFlags::New())
                  .IsSuccess());
  EXPECT_TRUE(project.IsDesktopProject());
  EXPECT_TRUE(CoreObjectCast<QNode>(asset) == cover);
  EXPECT_TRUE(cover.PreflightTargetNode() == cover);
  QFile file;
  EXPECT_TRUE(
      session.GetKnownProjectFile(cover.GetURL().GetCompleteURL(), project, file, QFlags::New())
          .IsSuccess());
  QFolder folder;
  EXPECT_FALSE(session.GetKnownProjectFolderForURL(cover.GetURL(), project, folder, QFlags::New())
                   .IsSuccess());
  EXPECT_FALSE(folder);
}

TEST_F(DiskTreeTest, AnAliasLeadsToItsTargetAndAGoneOneAnswersThree) {
  const QNode alias = NodeAt(root / "to spring");
  ASSERT_TRUE(alias);
  EXPECT_TRUE(alias.IsAlias() && alias.IsContainer());
  QNode target;
  EXPECT_TRUE(alias.ResolveAlias(target, QFlags::New()).IsSuccess());
  EXPECT_TRUE(target == NodeAt(root / "Spring"));
  EXPECT_THAT(SortedNamesOf(List(alias)),
              ElementsAre("File2.txt", "cover.jpg", "empty", "file10.txt"));

  const QNode dangling = NodeAt(root / "dangling");
  ASSERT_TRUE(dangling);
  EXPECT_TRUE(dangling.IsAlias());
  EXPECT_FALSE(dangling.IsContainer());
  EXPECT_EQ(dangling.ResolveAlias(target, QFlags::New()).GetStatusCode(), 3);
  EXPECT_FALSE(target);
}

TEST_F(DiskTreeTest, PropertiesReadTheItemAndSortByTheirKind) {
  const QNode spring = NodeAt(root / "Spring");
  const QNode cover = ChildNamed(spring, "cover.jpg");
  EXPECT_EQ(PropertyOf(cover, 2), "2.0 KB");
  EXPECT_EQ(PropertyOf(cover, 6), "JPEG image");
  EXPECT_EQ(PropertyOf(cover, 7), (root / "Spring").native());
  EXPECT_THAT(PropertyOf(cover, 5), testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-.*"));
  EXPECT_EQ(PropertyOf(ChildNamed(spring, "empty"), 2), "(none)");
  EXPECT_EQ(PropertyOf(ChildNamed(spring, "empty"), 6), "Folder");
  EXPECT_EQ(PropertyOf(cover, 17), "(none)");
  int32_t icon = 0;
  EXPECT_TRUE(cover.GetPropertyIcon(kDisplayName, icon));
  EXPECT_EQ(icon, 1);
  EXPECT_TRUE(ChildNamed(spring, "empty").GetPropertyIcon(kDisplayName, icon));
  EXPECT_EQ(icon, 2);

  const QFile file = CoreObjectCast<QFile>(cover);
  ASSERT_TRUE(file);
  EXPECT_EQ(file.GetSize64(0), 2000u);
  EXPECT_EQ(TextOf(file.GetMimeType(0)), "image/jpeg");
  EXPECT_FALSE(CoreObjectCast<QFolder>(cover));
  EXPECT_FALSE(CoreObjectCast<QVersion>(cover));
  EXPECT_TRUE(CoreObjectCast<QFolder>(spring));

  // Names go by the browser's order, sizes by number.
  std::vector<QNode> nodes = List(spring);
  const auto sorted_by = [&](int32_t property) {
    std::sort(nodes.begin(), nodes.end(), [&](const QNode& a, const QNode& b) {
      return a.ComparePropertyValue(property, b, QFlags::New()) < 0;
    });
    std::vector<std::string> names;
    for (const QNode& node : nodes) names.push_back(PropertyOf(node, kDisplayName));
    return names;
  };
  EXPECT_THAT(sorted_by(kDisplayName),
              ElementsAre("cover.jpg", "empty", "File2.txt", "file10.txt"));
  EXPECT_THAT(sorted_by(2), ElementsAre("empty", "File2.txt", "file10.txt", "cover.jpg"));
  // Each node keeps the keys of both orders, and of properties whose numbers are out of the
  // common range, which have no values.
  for (const int32_t property : {1000, -1}) {
    EXPECT_EQ(nodes[0].ComparePropertyValue(property, nodes[1], QFlags::New()), 0) << property;
  }
  EXPECT_THAT(sorted_by(kDisplayName),
              ElementsAre("cover.jpg", "empty", "File2.txt", "file10.txt"));
  EXPECT_THAT(sorted_by(2), ElementsAre("empty", "File2.txt", "file10.txt", "cover.jpg"));
}

// The file of texts for the session's locale gives the core its own words in that language; a
// locale without one keeps the English words, as does a word that the file leaves out.
TEST_F(DiskTreeTest, TheCoreWordsItsPropertiesInTheLanguageOfItsLocale) {
  const fs::path folder = test::TemporaryHome() / "dictionaries";
  fs::create_directories(folder);
  const std::u16string texts =
      u"\uFEFF\"$$$/Toolbox/Home=Benutzerordner\"\r\n"
      u"\"$$$/Core/Home=Persönlicher Ordner\"\r\n"
      u"\"$$$/Core/Projects=Projekte\"\n"
      u"\"$$$/Core/ bytes= Bytes\"\n"
      u"\"$$$/Core/Folder=Ordner\"\n";
  std::ofstream(folder / "tessaryui_de_de.zstrings", std::ios::binary)
      .write(reinterpret_cast<const char*>(texts.data()),
             static_cast<std::streamsize>(texts.size() * sizeof(char16_t)));
  StandInSetDictionaryFolder(core.session(), folder.c_str());
  const QNode spring = NodeAt(root / "Spring");
  const auto words = [&] {
    std::vector<std::string> shown;
    for (const QFavorite& place : session.GetPlaces()) {
      shown.push_back(PropertyOf(CoreObjectCast<QNode>(place), kDisplayName));
    }
    for (const char* name : {"file10.txt", "empty", "cover.jpg"}) {
      shown.push_back(PropertyOf(ChildNamed(spring, name), 2));
      shown.push_back(PropertyOf(ChildNamed(spring, name), 6));
    }
    return shown;
  };
  StandInSetLocale(core.session(), "de-DE");
  EXPECT_THAT(words(), ElementsAre("Projekte", "Persönlicher Ordner", "Computer", "10 Bytes",
                                   "Plain text", "(none)", "Ordner", "2.0 KB", "JPEG image"));
  StandInSetLocale(core.session(), "fr_fr");
  EXPECT_THAT(words(), ElementsAre("Projects", "Home", "Computer", "10 bytes", "Plain text",
                                   "(none)", "Folder", "2.0 KB", "JPEG image"));
}

TEST_F(DiskTreeTest, PlacesComeInTheirOrderAndFavouritesOutliveTheSession) {
  std::vector<int32_t> kinds;
  std::vector<std::string> names;
  for (const QFavorite& place : session.GetPlaces()) {
    kinds.push_back(place.GetPlaceType());
    names.push_back(PropertyOf(CoreObjectCast<QNode>(place), kDisplayName));
  }
  // The test's home has no desktop folder.
  EXPECT_THAT(kinds, ElementsAre(1, 6, 4));
  EXPECT_THAT(names, ElementsAre("Projects", "Home", "Computer"));
  const QFavorite computer = session.GetPlaces().GetAt(2);
  EXPECT_TRUE(CoreObjectCast<QNode>(computer).PreflightTargetNode() == session.GetSpecialNode(100));
  const QFavorite revealed = session.GetFavoriteForPlace(5);
  ASSERT_TRUE(revealed);
  EXPECT_EQ(TextOf(revealed.GetFinalURL().GetCompleteURL()),
            "file://" + test::TemporaryHome().native() + "/");
  EXPECT_FALSE(session.GetFavoriteForPlace(9));
  // A place's trail leads from the disk's top down, as a browser walks it.
  const std::vector<std::string> trail = TextsOf(session.GetFavoriteForPlace(6).GetPathURLs());
  ASSERT_GE(trail.size(), 2U);
  EXPECT_EQ(trail.front(), "file:///");
  EXPECT_EQ(trail.back(), "file://" + test::TemporaryHome().native() + "/");
  for (size_t i = 1; i < trail.size(); ++i) {
    EXPECT_TRUE(trail[i].starts_with(trail[i - 1])) << trail[i];
  }

  const QFavorite favorite =
      CoreObjectCast<QNode>(NodeAt(root / "Spring")).GetURITypeCanonicalFavorite();
  ASSERT_TRUE(favorite);
  QString type = QString::New();
  EXPECT_TRUE(favorite.GetURIType(type));
  EXPECT_EQ(TextOf(type), "fs");
  EXPECT_TRUE(session.AddFavorite(favorite));
  {
    const test::StandInCore other;
    const QSession later(other.session());
    const QTypedContainer<QFavorite> kept = later.GetFavorites();
    ASSERT_EQ(kept.Size(), 1);
    EXPECT_TRUE(kept.GetAt(0).Equals(favorite));
    EXPECT_TRUE(kept.GetAt(0).GetURIType(type));
    EXPECT_EQ(TextOf(type), "fs");
    int32_t icon = 0;
    EXPECT_TRUE(CoreObjectCast<QNode>(kept.GetAt(0)).GetPropertyIcon(kDisplayName, icon));
    EXPECT_EQ(icon, 55);
  }
  // A favourite of one of the user's folders shows that folder's icon.
  fs::create_directory(test::TemporaryHome() / "Documents");
  const QURL documents = session.GetSpecialNodeURL(105);
  ASSERT_TRUE(documents);
  EXPECT_EQ(TextOf(documents.GetCompleteURL()),
            "file://" + (test::TemporaryHome() / "Documents/").native());
  const QFavorite to_documents = QFavorite::New();
  to_documents.PrependURITypeBreadCrumb(Text("fs"), documents);
  EXPECT_EQ(test::IconOf(CoreObjectCast<QNode>(to_documents), kDisplayName), 49);

  // An empty favourite leads nowhere.
  const QNode nowhere = CoreObjectCast<QNode>(QFavorite::New());
  ASSERT_TRUE(nowhere);
  EXPECT_FALSE(nowhere.GetURL() || nowhere.PreflightTargetNode() ||
               nowhere.GetURITypeCanonicalFavorite());
  QTypedContainer<QURL> no_urls;
  EXPECT_TRUE(nowhere.ExploreCanonicalPathURLs(no_urls));
  EXPECT_EQ(no_urls.Size(), 0);
  EXPECT_EQ(PropertyOf(nowhere, kDisplayName), "(none)");
  QContainer children;
  EXPECT_EQ(nowhere.ExploreNodes(children, QFlags::New()).GetStatusCode(), 3);

  EXPECT_TRUE(session.RemoveFavorite(favorite));
  const test::StandInCore other;
  EXPECT_EQ(QSession(other.session()).GetFavorites().Size(), 0);
}

}  // namespace
}  // namespace ostrel::q
