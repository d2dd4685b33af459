/*
 * Tests free functions that fold, compare, replace, match, parse and format text; several are
 * called with both narrow and wide strings, and the edge cases sit beside the ordinary ones.
 */
#include <gtest/gtest.h>

#include "foundation/text/SCLStringUtilities.h"
#include "support/ScopedVariable.h"

namespace {

TEST(SCLStringUtilitiesTest, FoldsFullWidthForms) {
  SCLWString text = u"\uFF01\uFF21\u3000\uFF5E\uFF5F";
  // Full-width forms lie 0xFEE0 above ASCII: U+FF21 becomes 0x41, "A". The ideographic space is a
  // case of its own, and U+FF5F is past the range.
  EXPECT_EQ(FoldFullWidth(text), u"!A ~\uFF5F");
}

TEST(SCLStringUtilitiesTest, ACodeEndsAtItsFirstZeroByte) {
  EXPECT_EQ(FourCharCodeToString(FourCC("TEXT")), "TEXT");
  EXPECT_EQ(FourCharCodeToString(0x41420043).View(), "AB");
  EXPECT_EQ(FourCharCodeToString(0x00414243).View(), "");
}

TEST(SCLStringUtilitiesTest, ComparesWithoutCase) {
  EXPECT_EQ(CompareIgnoringCase("abc", "ABC"), 0);
  EXPECT_EQ(CompareIgnoringCase("a", "B"), -1);
  EXPECT_EQ(CompareIgnoringCase("\x8E", "z"), 1);
  EXPECT_TRUE(EqualIgnoringCase(u"É", u"é"));
  EXPECT_TRUE(PrefixEqualIgnoringCase(u"REPx", u"report", 3));
  EXPECT_TRUE(PrefixEqualIgnoringCase(u"RE", u"report", 9));
  // The first text, cut to the count, must begin the second: "rep" does not begin "re", while "RE"
  // above does begin "report".
  EXPECT_FALSE(PrefixEqualIgnoringCase(u"report", u"re", 3));
  // The low bytes of these units are 'A' and a line feed.
  EXPECT_EQ(SCLUniToLower(0x0141), 0x0141);
  EXPECT_FALSE(SCLUniIsCntrl(0x010A));
}

TEST(SCLStringUtilitiesTest, TellsWhetherAnythingWasReplaced) {
  SCLString text = "a/b/c";
  EXPECT_TRUE(ReplaceAllOccurrences(text, "/", "_"));
  EXPECT_FALSE(ReplaceAllOccurrences(text, "/", "_"));
  EXPECT_FALSE(ReplaceAllOccurrences(text, "", "_"));
  EXPECT_EQ(ReplacedCopy(text, "_", ", "), "a, b, c");
}

TEST(SCLStringUtilitiesTest, ConvertsLineEndings) {
  using enum SCLLineEnding;
  // The source ending is replaced wherever its characters occur: from kLF, the line feed inside a
  // CRLF pair is converted too, so with kCRLF as the target that pair grows to CR CR LF.
  const std::tuple<SCLLineEnding, SCLLineEnding, const char*> cases[] = {
      {kCRLF, kLF, "a\n\nb\nc\n"},         {kCRLF, kCR, "a\r\rb\rc\r"},
      {kLF, kCR, "a\r\r\rb\rc\r"},         {kCR, kLF, "a\n\n\nb\nc\n"},
      {kLF, kCRLF, "a\r\r\n\r\nb\r\nc\r"}, {kCR, kCRLF, "a\r\n\n\nb\nc\r\n"},
      {kCRLF, kCRLF, "a\r\n\nb\nc\r"},
  };
  for (const auto& [from, to, expected] : cases) {
    SCLString text = "a\r\n\nb\nc\r";
    SCLWString wide(text);
    ConvertLineEndings(text, from, to);
    ConvertLineEndings(wide, from, to);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(wide.ToUTF8(), expected);
  }
}

TEST(SCLStringUtilitiesTest, MatchesWildcards) {
  for (const char* pattern : {"*.pdf", "r?port*", "*", "**?*f", "*r*r*", "report.pdf*"}) {
    EXPECT_TRUE(WildcardMatch("report.pdf", pattern, false)) << pattern;
  }
  for (const char* pattern : {"*.PDF", "?", "", "*.pd", "report.pdf?", "*r*r*r*"}) {
    EXPECT_FALSE(WildcardMatch("report.pdf", pattern, false)) << pattern;
  }
  // The ? takes the emoji whole, although it is two units long.
  EXPECT_TRUE(WildcardMatch(u"été\U0001F600", u"É*É?", true));
  // Trying every way to divide the text among the stars would take practically forever here, so
  // the matcher must not do that.
  EXPECT_FALSE(WildcardMatch(std::string(5000, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*b", false));
}

TEST(SCLStringUtilitiesTest, ParsesPercentages) {
  float value = 0;
  EXPECT_TRUE(ParsePercent(u"12.5%", value));
  EXPECT_EQ(value, 12.5f);
  EXPECT_FALSE(ParsePercent("3", value));
  // The number is stored even when the percent sign is missing and the result is false.
  EXPECT_EQ(value, 3);
}

TEST(SCLStringUtilitiesTest, FormatsNumbersWithTheUsersSeparators) {
  EXPECT_EQ(FormatLocalizedNumber(-1234567.891, 2), "-1,234,567.89");
  EXPECT_EQ(FormatLocalizedNumber(123456, 0), "123,456.");
  // Surplus decimals are cut off, not rounded.
  EXPECT_EQ(FormatLocalizedNumber(1.239, 2), "1.23");
  EXPECT_EQ(FormatLocalizedNumber(0.5, 8), "0.50000000");
  for (const auto& [locale, expected] :
       {std::pair{"de_DE.UTF-8", "1.234,5"}, {"fr_FR.UTF-8", "1 234,5"}}) {
    // The calls above used other separators in this same process, so they must be looked up again
    // and not remembered.
    const test::ScopedVariable numbers("LC_NUMERIC", locale);
    EXPECT_EQ(FormatLocalizedNumber(1234.5, 1), expected);
  }
}

}  // namespace
