/*
 * Tests SCLWString, a string of UTF-16 units whose copies share one block of characters until one
 * of them is changed. The first tests watch that block through GetCString, where equal addresses
 * mean sharing, and through GetMemorySize. Later ones cover searching, cutting and joining, then
 * conversion to and from UTF-8, other encodings, CFStrings and streams.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/streams/SCLStream.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

namespace {

using namespace std::literals;

TEST(SCLWStringTest, CopiesShareUntilOneIsChanged) {
  const std::function<void(SCLWString&)> changes[] = {
      [](SCLWString& s) { s += u'x'; },      [](SCLWString& s) { s.Insert(u"x", 1); },
      [](SCLWString& s) { s.Delete(0, 1); }, [](SCLWString& s) { s.SetLength(2); },
      [](SCLWString& s) { s.Clear(); },      [](SCLWString& s) { s[0] = u'x'; },
      [](SCLWString& s) { s.ToUpper(); },    [](SCLWString& s) { s.ReplaceAll(u"b", u"x"); },
  };
  const SCLWString source = u"abc";
  for (const auto& change : changes) {
    SCLWString copy = source;
    // Without this check the test would also pass for copies that never shared.
    EXPECT_EQ(copy.GetCString(), source.GetCString());
    change(copy);
    EXPECT_NE(copy, u"abc");
    EXPECT_EQ(source, u"abc");
  }
}

TEST(SCLWStringTest, CharactersHandedOutAreNotSharedUntilTheNextAssignment) {
  SCLWString text;
  char16_t* units = text.GetWritableBuffer(8);
  units[0] = u'a';
  text.UpdateLength();
  const SCLWString copy = text;
  // The pointer is still in use after the copy was made, so the copy must have received characters
  // of its own.
  units[0] = u'b';
  EXPECT_EQ(copy.View(), u"a");
  EXPECT_EQ(text.View(), u"b");

  text.AssignText("decoded");
  // The assignment has ended the hold on the characters, so a copy shares them again.
  EXPECT_EQ(SCLWString(text).GetCString(), text.GetCString());
}

TEST(SCLWStringTest, BlocksDoubleShrinkAndGo) {
  SCLWString text;
  EXPECT_EQ(text.GetMemorySize(), 8);
  text = u"abcd";
  EXPECT_EQ(text.GetMemorySize(), 12 + 2 * 4);
  text += u'e';
  // The fifth unit finds no room; the new block has room for 10, twice the length needed.
  EXPECT_EQ(text.GetMemorySize(), 12 + 2 * 10);
  text.SetLength(2);
  EXPECT_EQ(text.GetMemorySize(), 12 + 2 * 4);
  text.SetLength(3);
  EXPECT_EQ(text.View(), u"ab\0"sv);
  text.Clear();
  // Clear keeps the block, while SetLength(0) gives it up and returns to the size of an empty
  // string.
  EXPECT_EQ(text.GetMemorySize(), 12 + 2 * 4);
  text.SetLength(0);
  EXPECT_EQ(text.GetMemorySize(), 8);
}

TEST(SCLWStringTest, AnArgumentMayBeTheStringItself) {
  SCLWString text = u"ab";
  text += text;
  // The piece "ba" lies in the very characters that the insertion moves, so it must survive the
  // move: a + ba + bab.
  text.Insert(text.View().substr(1, 2), 1);
  EXPECT_EQ(text, u"ababab");
  text.Assign(text.GetCString() + 3);
  text.Format(u"%s-%s", text, text);
  EXPECT_EQ(text, u"bab-bab");
}

TEST(SCLWStringTest, SharersMayLiveOnDifferentThreads) {
  const SCLWString shared = u"shared";
  const auto churn = [&] {
    // Each round joins the sharers, leaves them to append, and destroys its own copy, so both
    // threads keep changing the record of who shares the text.
    for (int i = 0; i < 50'000; ++i) SCLWString(shared).Append(u'!');
  };
  std::thread other(churn);
  churn();
  other.join();
  EXPECT_EQ(shared, u"shared");
}

TEST(SCLWStringTest, FindsInBothDirections) {
  // A start of -1 means the natural end for the direction, 0 forward and the last position
  // backward; other negative starts count as 0. An empty text is found where the search starts.
  const struct {
    const char16_t* wanted;
    bool backward;
    int start;
    int index;
  } cases[] = {
      {u"ab", false, -1, 0}, {u"ab", false, 1, 3},      {u"ab", false, 4, -1},
      {u"ab", false, -7, 0}, {u"ab", true, -1, 3},      {u"ab", true, 2, 0},
      {u"ab", true, 99, 3},  {u"ab", true, -7, 0},      {u"", false, 2, 2},
      {u"x", false, -1, -1}, {u"abcabc", true, -1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SCLWString(u"abcab").Find(c.wanted, c.backward, c.start), c.index) << &c - cases;
  }
}

TEST(SCLWStringTest, PiecesAreClippedToTheText) {
  const SCLWString text = u"abcde";
  EXPECT_EQ(text.Mid(1, 2), u"bc");
  EXPECT_EQ(text.Mid(3), u"de");
  // The negative start becomes 0 without shortening the count.
  EXPECT_EQ(text.Mid(-3, 2), u"ab");
  EXPECT_EQ(text.Mid(9, 2), u"");
  EXPECT_EQ(text.Mid(4, INT32_MAX), u"e");
  EXPECT_EQ(text.Left(9), text);
  EXPECT_EQ(text.Right(2), u"de");
  EXPECT_EQ(text.Right(9), text);
}

TEST(SCLWStringTest, ReplaceAllDoesNotSearchWhatItInserts) {
  SCLWString text = u"aba";
  text.ReplaceAll(u"a", u"aa");
  EXPECT_EQ(text, u"aabaa");
  // The 1 is the index to start from: in "aabaa" the first a stays and the other three go.
  text.ReplaceAll(u"a", u"", 1);
  text.ReplaceAll(u"", u"x");
  EXPECT_EQ(text, u"ab");

  text = std::u16string(1'000'000, u'a');
  text.ReplaceAll(u"a", u"bc");
  EXPECT_EQ(text.GetLength(), 2'000'000);
}

TEST(SCLWStringTest, JoinsTextsUnitsAndNumbers) {
  const SCLWString name = u"v";
  EXPECT_EQ(u"<" + name + -12 + u' ' + 1.5f + u">"s, u"<v-12 1.500000>");
  EXPECT_EQ(u'[' + (7 + name), u"[7v");
  EXPECT_EQ(SCLWString(static_cast<const char16_t*>(nullptr)), u"");
}

TEST(SCLWStringTest, ReadsTheNumberAtItsStart) {
  // "Info" must give 0, although strtod would read its first three letters as infinity. ToLong
  // stops at the e of "2e3" and limits large values to INT32_MAX.
  const std::tuple<const char16_t*, int32_t, float> cases[] = {
      {u" +42px", 42, 42}, {u"-7.75", -7, -7.75},
      {u"2e3", 2, 2000},   {u"1,5", 1, 1},
      {u"", 0, 0},         {u"Info", 0, 0},
      {u"+-1", 0, 0},      {u"9999999999", INT32_MAX, 1e10},
  };
  for (const auto& [text, integer, real] : cases) {
    EXPECT_EQ(SCLWString(text).ToLong(), integer) << SCLWString(text);
    EXPECT_EQ(SCLWString(text).ToFloat(), real) << SCLWString(text);
  }
}

TEST(SCLWStringTest, BadUTF8BecomesOneQuestionMarkForEachByte) {
  // The third case is a surrogate pair written as two three-byte sequences, which is accepted.
  // Overlong forms such as C0 AF and values above U+10FFFF such as F4 90 80 80 are refused.
  const std::tuple<const char*, const char16_t*, bool> cases[] = {
      {"\xC3\xA9\xE2\x82\xAC", u"é€", true},
      {"\xF0\x9F\x98\x80", u"\U0001F600", true},
      {"\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600", true},
      {"\x80z", u"?z", false},
      {"\xE2\x82", u"??", false},
      {"\xC3z", u"?z", false},
      {"\xC0\xAF", u"??", false},
      {"\xE0\x80\x80", u"???", false},
      {"\xF4\x90\x80\x80", u"????", false},
  };
  for (const auto& [bytes, text, valid] : cases) {
    EXPECT_EQ(SCLWString::FromUTF8(bytes).View(), text);
    EXPECT_EQ(SCLString(bytes).IsValidUTF8(), valid) << bytes;
  }
}

TEST(SCLWStringTest, OnlyLoneSurrogatesAreLostInUTF8) {
  EXPECT_EQ(SCLWString(u"é€\U0001F600").ToUTF8(), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // The two halves are apart and in the wrong order, so neither has a partner.
  EXPECT_EQ(SCLWString(u"\xDE00z\xD83D").ToUTF8(), "?z?");
}

TEST(SCLWStringTest, AnUnknownEncodingChangesNothing) {
  constexpr platform::TextEncoding kUnknown = 0x7777;
  SCLWString wide(SCLString("caf\x8E"));
  SCLString narrow(wide);
  wide.AssignText(kUnknown, "x");
  SCLWString(u"x").ToText(kUnknown, narrow);
  EXPECT_EQ(wide, u"café");
  EXPECT_EQ(narrow, "caf\x8E");
  EXPECT_EQ(narrow.CreateCFString(kUnknown), nullptr);
}

TEST(SCLWStringTest, PassesThroughCFStrings) {
  SCLWString text = u"é";
  const platform::CFStringRef copy = text.CreateCFString();
  EXPECT_EQ(text.CreateCFStringNoCopy()->Text().data(), text.GetCString());
  text.Assign(platform::CFStringRef());
  // Assigning a null CFString has left "é" in place, so the appended copy makes two.
  text.Append(copy);
  EXPECT_EQ(text, u"éé");
  EXPECT_EQ(SCLString(copy, platform::kTextEncodingUTF8), "\xC3\xA9");
}

TEST(SCLWStringTest, CompareCollatesAndTheOperatorsDoNot) {
  EXPECT_EQ(SCLWString(u"a").Compare(u"B"), -1);
  EXPECT_GT(SCLWString(u"a"), u"B");
  EXPECT_NE(SCLWString(u"abc").Compare(u"ABC"), 0);
  EXPECT_EQ(SCLWString(u"abc").CompareIgnoringCase(u"ABC"), 0);
  EXPECT_EQ(SCLWStrNCmp(u"abc", u"abe", 2), 0);
  // The result is the difference of the first unequal units, c - e.
  EXPECT_EQ(SCLWStrNCmp(u"abc", u"abe", 9), -2);
}

TEST(SCLWStringTest, IsStoredBigEndianAfterItsLength) {
  SCLStream stream;
  stream.OpenNew();
  stream << SCLWString(u"a€") << SCLWString() << SCLString("xy");
  EXPECT_EQ(stream.GetBytes(), "\0\0\0\2\0a\x20\xAC\0\0\0\0\0\0\0\2xy"sv);

  SCLWString first;
  SCLWString second = u"old";
  SCLString third;
  stream.Rewind();
  stream >> first >> second >> third;
  EXPECT_EQ(first, u"a€");
  EXPECT_EQ(second, u"");
  EXPECT_EQ(third, "xy");
}

TEST(SCLWStringTest, AStoredLengthIsLimitedToTheBytesThatRemain) {
  // After the first length come three bytes, enough for one whole unit. A negative length and a
  // cut-off one give an empty text, not the old one.
  for (const auto& [bytes, expected] : {std::pair{"\x7F\xFF\xFF\xFF\0a\0"sv, u"a"sv},
                                        {"\xFF\xFF\xFF\xFE\0a"sv, u""sv},
                                        {"\0\0"sv, u""sv}}) {
    SCLStream stream;
    stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    SCLWString text = u"old";
    text.ReadFrom(stream);
    EXPECT_EQ(text.View(), expected);
  }
}

}  // namespace
