#include "controls/cells/SCLFinderCountText.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using SCLFinderCountTextTest = test::ControlsTest;

TEST_F(SCLFinderCountTextTest, AGivenTextStaysUntilTheCountChanges) {
  auto* count = Add(SCLNewView<SCLFinderCountText>({10, 10, 200, 16}));
  EXPECT_EQ(count->GetText(), u"0 items");
  count->SetFitsWidth(true);
  count->SetCount(1, true);
  EXPECT_EQ(count->GetText(), u"1 item");
  const float narrow = count->GetSize().width;

  count->SetCountText(u"Still counting", true);
  count->SetCount(1, true);
  EXPECT_EQ(count->GetText(), u"Still counting");
  EXPECT_GT(count->GetSize().width, narrow);
  count->SetCount(SCLFinderCountText::kNoCount, false);
  count->SetCount(1, true);
  EXPECT_EQ(count->GetText(), u"1 item");
}

TEST_F(SCLFinderCountTextTest, StoredWordsAreLocalised) {
  const auto count = SCLNewView<SCLFinderCountText>({10, 10, 200, 16});
  count->SetWords(u"$$$/Count/One=файл", u"$$$/Count/Many=files");
  const auto copy = test::Restored<SCLFinderCountText>(test::Stored(count.get(), 26));
  EXPECT_EQ(copy->GetText(), u"0 files");
  copy->SetCount(1, false);
  EXPECT_EQ(copy->GetText(), u"1 файл");
}

}  // namespace
