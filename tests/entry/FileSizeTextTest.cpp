#include <gtest/gtest.h>

#include "entry/FileSizeText.h"
#include "entry/ResourceScope.h"
#include "support/framework/FrameworkTest.h"

namespace {

class FileSizeTextTest : public test::FrameworkTest {
 protected:
  const ResourceScope resources{nullptr};
};

TEST_F(FileSizeTextTest, EachSizeHasItsUnitAndCutHundredths) {
  constexpr uint64_t kGiga = uint64_t{1} << 30;
  const std::pair<uint64_t, const char16_t*> cases[] = {
      {0, u"0 Bytes"},
      {1023, u"1023 Bytes"},
      {1024, u"1 KB"},
      {1536, u"1.50 KB"},
      {1024 + 10, u"1 KB"},  // 0.0098 KB is cut to nothing.
      {(uint64_t{1} << 20) - 1, u"1023.99 KB"},
      {3 * (uint64_t{1} << 20) + (uint64_t{1} << 20) / 4, u"3.25 MB"},
      {5 * kGiga, u"5 GB"},
      // Past 32 bits in the whole part, and past 64 bits were the bytes multiplied by 100.
      {uint64_t{0xFFFFFFFFFFFFFFFF}, u"17179869183.99 GB"},
      {uint64_t{5000} * kGiga + kGiga / 4, u"5000.25 GB"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(FormatFileSizeText(bytes), text) << bytes;
  }
}

TEST_F(FileSizeTextTest, OnlyAFormatOfTwoIntegersIsTakenFromATranslation) {
  const std::pair<const char16_t*, bool> cases[] = {
      {u"%d.%02d", true},    {u"%d,%02d", true},  {u"%1$d,%2$02d", true}, {u"%u %% %i", true},
      {u"%d.%02d%s", false}, {u"%s.%02d", false}, {u"%d", false},         {u"%*d.%d", false},
      {u"%d.%02f", false},   {u"%n%d", false},    {u"", false},           {u"%d.%", false},
  };
  for (const auto& [format, taken] : cases) {
    EXPECT_EQ(IsTwoIntegerFormat(format), taken) << SCLWString(format);
  }
}

}  // namespace
