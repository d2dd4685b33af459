// What a large folder of the disk costs the project browser: the bytes that each listed row keeps,
// with its node, data object and the core's listing, and the core calls that opening and sorting
// it make.
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
namespace fs = std::filesystem;

constexpr int32_t kFiles = 2000;

int CallsTo(const std::vector<std::string>& log, const std::string& name) {
  int count = 0;
  for (const std::string& call : log) count += call.ends_with(name) ? 1 : 0;
  return count;
}

size_t HeapInUse() { return mallinfo2().uordblks; }

class ProjectBrowserLargeFolderTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserLargeFolderTest() {
    // Names of 15 characters, which a short string holds in place, so that what is measured is
    // the rows' own keeping; file i is i * 7 bytes long, modulo 13.
    folder = TemporaryHome() / "Many";
    fs::create_directories(folder);
    char name[32];
    for (int32_t i = 0; i < kFiles; ++i) {
      std::snprintf(name, sizeof name, "f-%09d.txt", static_cast<int>(i));
      std::ofstream(folder / name) << std::string(static_cast<size_t>(i * 7 % 13), 'x');
    }
  }

  // Enters the folder and paints the dialog.
  void Open(const fs::path& where, int32_t files) {
    const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + where.string() + "/").c_str());
    QTypedContainer<QURL> path;
    ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
    ASSERT_TRUE(browser.GoToPathURLs(path, true, false));
    dialog->window->Draw();
    ASSERT_EQ(dialog->root()->CountChildren(), files);
  }
  void Open() { Open(folder, kFiles); }

  void SortBy(int32_t column) {
    SCLTitleBar* bar = dialog->headers[0];
    bar->SetSortTitle(bar->TitleWithID(column, false), false);
    dialog->window->Draw();
  }

  fs::path folder;
};

// Each row keeps its node, its data object and its place in the view, and nothing that only a
// search by name or a look at its location needs: no name key, no URL, no focus links.
TEST_F(ProjectBrowserLargeFolderTest, AListedRowKeepsLittleAndNoRowIsNamedUntilAsked) {
  // An empty folder first, which pays for what the first opening of any folder makes: the
  // window's buffers, caches of icons and fonts.
  const fs::path empty = TemporaryHome() / "None";
  fs::create_directories(empty);
  Open(empty, 0);

  const size_t before = HeapInUse();
  Open();
  const size_t listed = HeapInUse() - before;
  // The heap's own count, where a sanitizer's allocator keeps it from seeing the rows.
  if (listed > static_cast<size_t>(kFiles) * 16) {
    EXPECT_LT(static_cast<double>(listed) / kFiles, 435) << "bytes per row";
  }

  dialog->root()->SetChildrenSelected(&dialog->view(), false, false);
  standins::StartCallLog();
  dialog->window->Draw();
  dialog->browser().RefreshRoot();
  const std::vector<std::string> log = standins::TakeCallLog();
  // The rows shown on screen are named; the others are not, a merge included.
  EXPECT_LT(CallsTo(log, ".GetURL"), 100);
}

// The first name looked for puts the rows in name order, which names every row. A disk file is
// named by its own name there: none makes the URL that its node would keep.
TEST_F(ProjectBrowserLargeFolderTest, TheFirstNameLookedForMakesNoURLForEachRow) {
  Open();
  const int urls = standins::CountURLsForTests();
  SCLFinderObject* found = dialog->module.FindItemByName(SCLWString(u"f-000001234.txt"));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(NameOf(found), "f-000001234.txt");
  EXPECT_EQ(dialog->module.FindItemByName(SCLWString(u"f-000001234.tx")), nullptr);
  EXPECT_LT(standins::CountURLsForTests() - urls, 10) << "URLs made for " << kFiles << " rows";
}

// A sort takes each row's node once and has the core compare nodes; the order is the core's.
TEST_F(ProjectBrowserLargeFolderTest, ASortTakesEachNodeOnceAndKeepsTheCoresOrder) {
  Open();
  standins::StartCallLog();
  SortBy(2);
  const std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_GT(CallsTo(log, ".ComparePropertyValue"), kFiles);
  // A reference for each row's node while it is sorted, and some for the rows on screen; not four
  // for each comparison.
  EXPECT_LT(CallsTo(log, ".AddRef"), 2 * kFiles);

  // By size, then in the order of arrival, which was by name.
  std::vector<std::string> names = Names(dialog->root());
  std::vector<std::string> expected;
  char name[32];
  for (int32_t size = 0; size < 13; ++size) {
    for (int32_t i = 0; i < kFiles; ++i) {
      if (i * 7 % 13 != size) continue;
      std::snprintf(name, sizeof name, "f-%09d.txt", static_cast<int>(i));
      expected.emplace_back(name);
    }
  }
  EXPECT_EQ(names, expected);
  SortBy(0);
  names = Names(dialog->root());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace test
