/*
 * Fills the test folder with files, lists it through FolderListing with a filter that accepts
 * everything, and compares the order of the rows with an expected one. One test spells that order
 * out by hand; the other sorts thousands of generated names by their full collation keys, so the
 * listing has to agree with a plain comparison of keys. Both read the rows through ListedNames,
 * which builds a new listing at each call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/FolderListing.h"
#include "support/TestFiles.h"

namespace platform::internal {
namespace {

using Names = std::vector<std::string>;

Names ListedNames(FileOrder order = {}) {
  const FolderListing listing(
      test::PathTo(), [](const std::string&, const FolderEntry&) { return true; }, order);
  Names names;
  for (int row = 0; row < listing.size(); ++row) names.push_back(listing.At(row).name);
  return names;
}

TEST(FolderListingTest, NamesSortByCollationWhateverTheyShare) {
  for (const char* name : {"report 10.txt", "Report 9.txt", "report 9.txt", "report 9a.txt",
                           "report.txt", "repo", "a", "résumé.txt", "resume.txt"}) {
    test::MakeFile(name);
  }
  // This makes a folder, which stays ahead of the files even in descending order.
  test::MakeFile("report 2/plan.txt");
  // Names that differ only in case keep the order of their bytes.
  EXPECT_EQ(ListedNames(),
            (Names{"report 2", "a", "repo", "Report 9.txt", "report 9.txt", "report 9a.txt",
                   "report 10.txt", "report.txt", "resume.txt", "résumé.txt"}));
  EXPECT_EQ(ListedNames({.descending = true}),
            (Names{"report 2", "résumé.txt", "resume.txt", "report.txt", "report 10.txt",
                   "report 9a.txt", "report 9.txt", "Report 9.txt", "repo", "a"}));
}

// Many names that share long starts, and differ only late, or only in case.
TEST(FolderListingTest, ManyNamesSortAsTheirKeysDo) {
  // A fixed seed gives the same names on every run.
  std::mt19937 random(7);
  const std::string parts[] = {"photo-", "Photo-", "photo-0", "IMG_", "ü", "0", "9", "a", "."};
  Names expected;
  while (expected.size() < 3000) {
    std::string name = "shared start ";
    // Counting down through 0 appends one to six parts.
    for (int part = static_cast<int>(random() % 6); part >= 0; --part)
      name += parts[random() % std::size(parts)];
    // A folder cannot hold one name twice, so a repeat would make expected longer than the
    // listing.
    if (std::ranges::find(expected, name) != expected.end()) continue;
    test::MakeFile(name);
    expected.push_back(name);
  }
  const auto key = [](const std::string& name) {
    std::string key;
    EXPECT_TRUE(UCAppendCollationKey(kCollateIgnoringCase | kUCCollateDigitsAsNumberMask,
                                     UTF8ToUTF16(name), key));
    return key;
  };
  std::ranges::sort(expected, [&](const std::string& a, const std::string& b) {
    // Names with equal keys fall back to bytes, which puts "Photo-" before "photo-".
    const int order = key(a).compare(key(b));
    return order != 0 ? order < 0 : a < b;
  });
  EXPECT_EQ(ListedNames(), expected);
}

}  // namespace
}  // namespace platform::internal
