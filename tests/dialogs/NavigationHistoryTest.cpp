#include <gtest/gtest.h>

#include <vector>

#include "client/core/QClient.h"
#include "dialogs/NavigationHistory.h"
#include "support/client/CoreNodes.h"
#include "support/framework/FrameworkTest.h"

namespace {

using namespace ostrel::q;

class NavigationHistoryTest : public test::FrameworkTest {
 protected:
  // The locations /0/, /1/, ... that the tests visit.
  QFavorite Location(int number) {
    while (static_cast<int>(locations.size()) <= number) {
      const QFavorite favorite = QFavorite::New();
      favorite.PrependURITypeBreadCrumb(
          test::Text("fs"),
          GlobalSession().GetURL(test::Text("/" + std::to_string(locations.size()) + "/")));
      locations.push_back(favorite);
    }
    return locations[static_cast<size_t>(number)];
  }

  int NumberOf(const QFavorite& favorite) {
    if (!favorite) return -1;
    for (size_t i = 0; i < locations.size(); ++i) {
      if (locations[i].Equals(favorite)) return static_cast<int>(i);
    }
    return -2;
  }

  void Visit(std::initializer_list<int> numbers) {
    for (const int number : numbers) AddLocationToHistory(Location(number));
  }

  void GoBackTo(int number) {
    while (CanGoBackInHistory()) {
      if (NumberOf(GoBackInHistory()) == number) return;
    }
    ADD_FAILURE() << "/" << number << "/ is not behind the current location";
  }

  // The locations from the first to the current one, which is given, going back through them.
  std::vector<int> BackToTheStart(int current) {
    std::vector<int> seen = {current};
    while (CanGoBackInHistory()) seen.insert(seen.begin(), NumberOf(GoBackInHistory()));
    return seen;
  }

  std::vector<QFavorite> locations;
};

TEST_F(NavigationHistoryTest, StartsEmptyAndGoesNowhere) {
  EXPECT_FALSE(CanGoBackInHistory());
  EXPECT_FALSE(CanGoForwardInHistory());
  EXPECT_FALSE(GoBackInHistory());
  EXPECT_FALSE(GoForwardInHistory());
}

TEST_F(NavigationHistoryTest, GoesBackAndForwardAndStopsAtTheEnds) {
  Visit({0, 1, 2});
  EXPECT_FALSE(CanGoForwardInHistory());
  EXPECT_FALSE(GoForwardInHistory());
  EXPECT_EQ(NumberOf(GoBackInHistory()), 1);
  EXPECT_EQ(NumberOf(GoBackInHistory()), 0);
  EXPECT_FALSE(CanGoBackInHistory());
  EXPECT_FALSE(GoBackInHistory());
  EXPECT_EQ(NumberOf(GoForwardInHistory()), 1);
  EXPECT_EQ(NumberOf(GoForwardInHistory()), 2);
  EXPECT_FALSE(GoForwardInHistory());
  EXPECT_EQ(NumberOf(GoBackInHistory()), 1);
}

TEST_F(NavigationHistoryTest, TheCurrentLocationAgainChangesNothing) {
  Visit({0, 1, 2});
  GoBackInHistory();
  AddLocationToHistory(Location(1));
  EXPECT_TRUE(CanGoForwardInHistory());
  EXPECT_EQ(NumberOf(GoForwardInHistory()), 2);
  // An equal favourite, not only the same object, counts as the current one.
  const QFavorite same = QFavorite::New();
  same.PrependURITypeBreadCrumb(test::Text("fs"), GlobalSession().GetURL(test::Text("/2/")));
  AddLocationToHistory(same);
  EXPECT_EQ(NumberOf(GoBackInHistory()), 1);
  EXPECT_EQ(NumberOf(GoBackInHistory()), 0);
  EXPECT_FALSE(CanGoBackInHistory());
}

TEST_F(NavigationHistoryTest, ANewLocationAfterGoingBackForgetsTheForwardPart) {
  Visit({0, 1, 2, 3});
  GoBackInHistory();
  GoBackInHistory();
  Visit({4});
  EXPECT_FALSE(CanGoForwardInHistory());
  EXPECT_EQ(NumberOf(GoBackInHistory()), 1);
  EXPECT_EQ(NumberOf(GoBackInHistory()), 0);
  EXPECT_FALSE(CanGoBackInHistory());
}

TEST_F(NavigationHistoryTest, KeepsTheLatestTwentyFive) {
  for (int i = 0; i < 30; ++i) Visit({i});
  const std::vector<int> seen = BackToTheStart(29);
  ASSERT_EQ(seen.size(), 25u);
  EXPECT_EQ(seen.front(), 5);
  EXPECT_EQ(seen.back(), 29);
}

TEST_F(NavigationHistoryTest, AFullHistoryLosesItsOldestOnlyWhenTheCurrentIsPastTheThird) {
  for (int i = 0; i < 25; ++i) Visit({i});
  // At the third: the forward part goes, the oldest stays.
  GoBackTo(2);
  Visit({100});
  EXPECT_EQ(BackToTheStart(100), (std::vector<int>{0, 1, 2, 100}));

  ReleaseNavigationHistory();
  for (int i = 0; i < 25; ++i) Visit({i});
  // At the fourth: the oldest goes as well.
  GoBackTo(3);
  Visit({100});
  EXPECT_EQ(BackToTheStart(100), (std::vector<int>{1, 2, 3, 100}));
}

TEST_F(NavigationHistoryTest, EndsWithTheFrameworkAndStartsEmptyAgain) {
  Visit({0, 1});
  locations.clear();
  TYUI_Terminate();
  EXPECT_FALSE(CanGoBackInHistory());
  // A history that outlived the framework would still go back to /0/ here.
  ASSERT_EQ(TYUI_Initialize(StandInLookUp, nullptr, core.session()), 1);
  EXPECT_FALSE(CanGoBackInHistory());
  EXPECT_FALSE(CanGoForwardInHistory());
  Visit({0});
  EXPECT_FALSE(CanGoBackInHistory());
}

}  // namespace
