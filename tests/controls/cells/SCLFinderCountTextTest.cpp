#include "controls/cells/SCLFinderCountText.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using SCLFinderCountTextTest = test::ControlsTest;

// Writes the label's record as older programs did: 8-bit words, and in version 2 after two unused
// strings.
class OldFinderCountText : public SCLFinderCountText {
  SCL_CLASS(OldFinderCountText, SCLFinderCountText);

 public:
  void Write(SCLObjStream& stream) override {
    SCLStaticText::Write(stream);
    stream.WriteLong(record_version);
    if (record_version > 3) return;
    if (record_version == 2) {
      SCLString("unused").WriteTo(stream);
      SCLString("unused").WriteTo(stream);
    }
    SCLString("$$$/Count/Old=fichier").WriteTo(stream);
    SCLString("fichiers").WriteTo(stream);
    stream.WriteBool(true);
  }

  int32_t record_version = 1;
};

SCL_DEFINE_CLASS(OldFinderCountText);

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

TEST_F(SCLFinderCountTextTest, OlderRecordsHoldTheirWordsInEightBits) {
  const auto old = SCLNewView<OldFinderCountText>({10, 10, 200, 16});
  for (const int32_t version : {1, 2, 4}) {
    old->record_version = version;
    auto* copy = Add(test::Restored<SCLFinderCountText>(test::Stored(old.get(), 26)));
    const float width = copy->GetSize().width;
    copy->SetCount(1, true);
    copy->SetCount(2, true);
    if (version > 3) {
      EXPECT_EQ(copy->GetText(), u"2 items");
      EXPECT_EQ(copy->GetSize().width, width);
    } else {
      EXPECT_EQ(copy->GetText(), u"2 fichiers") << version;
      copy->SetCount(1, true);
      EXPECT_EQ(copy->GetText(), u"1 fichier") << version;
      EXPECT_LT(copy->GetSize().width, width) << version;
    }
  }
}

}  // namespace
