/*
 * Tests SCLString, a string of single bytes, on literal cases around its edges: indexes, length
 * limits, embedded NULs, and letters beyond ASCII.
 */
#include <gtest/gtest.h>

#include "foundation/text/SCLString.h"

namespace {

TEST(SCLStringTest, DeleteIgnoresABadIndexAndCutsOnANegativeCount) {
  const std::tuple<int, int, const char*> cases[] = {
      {2, 2, "abef"}, {2, -1, "ab"},     {2, -5, "ab"},    {2, INT32_MAX, "ab"},
      {0, -1, ""},    {-1, 2, "abcdef"}, {6, 1, "abcdef"},
  };
  for (const auto& [index, count, expected] : cases) {
    SCLString text = "abcdef";
    // INT32_MAX is among the counts because 2 + INT32_MAX would overflow an int.
    text.Delete(index, count);
    EXPECT_EQ(text, expected) << index << ", " << count;
  }
}

TEST(SCLStringTest, HasAPascalForm) {
  const unsigned char pascal_string[] = {2, 'a', 'b', 'x'};
  SCLString text(pascal_string);
  text.Append(text.GetPString());
  EXPECT_STREQ(reinterpret_cast<const char*>(text.GetPString()), "\4abab");
  EXPECT_EQ(SCLString().GetPString()[0], 0);
  // One length byte cannot hold 300.
  EXPECT_EQ(SCLString(std::string(300, 'x')).GetPString()[0], 255);
}

TEST(SCLStringTest, CanBeCutByStoringANul) {
  SCLString text = "abcdef";
  text[3] = '\0';
  // Comparison and hash stop at the NUL already, while the length is corrected by UpdateLength.
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(text.Hash(), SCLString("abc").Hash());
  text.UpdateLength();
  EXPECT_EQ(text.GetLength(), 3);
}

TEST(SCLStringTest, ChangesTheCaseOfAccentedLetters) {
  SCLString text = "caf\x8E \xA7\xB5";  // café ßµ
  text.ToUpper();
  EXPECT_EQ(text, "CAF\x83 \xA7\xB5");
  text.ToLower();
  EXPECT_EQ(text, "caf\x8E \xA7\xB5");
}

TEST(SCLStringTest, CompareCollatesTheWholeText) {
  EXPECT_EQ(SCLString("\x8E").Compare("f"), -1);
  // The operator goes by bytes, and 0x8E is greater than 'f', whereas Compare sorts é before it.
  EXPECT_GT(SCLString("\x8E"), "f");
  const std::string start(70'000, 'a');
  EXPECT_EQ(SCLString(start + "c").Compare(start + "b"), 1);
}

}  // namespace
