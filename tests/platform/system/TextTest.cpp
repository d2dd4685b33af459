/*
 * Compares the Mac Roman and UTF-8 conversions with iconv as an independent reference, and checks
 * other encodings, collation, case mapping and locale lookup against fixed tables. The table and
 * iconv comparisons run both ways, so an error in one direction cannot be hidden by its opposite.
 * The locale test sets environment variables in steps, and their order of declaration matters to
 * what it expects.
 */
#include <gmock/gmock.h>
#include <iconv.h>

#include "platform/system/Locales.h"
#include "platform/system/TextEncodings.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"
#include "support/ScopedVariable.h"

namespace platform {
namespace {

std::string Iconv(const char* from, const char* to, std::string input) {
  const iconv_t converter = iconv_open(to, from);
  // Four bytes for each input byte is room enough here: one Mac Roman byte becomes at most three
  // bytes of UTF-8, and so does one two-byte unit of UTF-16.
  std::string output(4 * input.size(), '\0');
  char* in = input.data();
  char* out = output.data();
  size_t in_left = input.size();
  size_t out_left = output.size();
  iconv(converter, &in, &in_left, &out, &out_left);
  iconv_close(converter);
  // iconv lowers out_left by what it writes, so the difference is the length of the result.
  return output.substr(0, output.size() - out_left);
}

TEST(TextTest, MacRomanAgreesWithIconv) {
  // The C library has a Greek delta for the increment sign, and another private-use character.
  const std::map<int, std::u16string> differences = {{0xC6, u"\u2206"}, {0xF0, u"\uF8FF"}};
  for (int byte = 0; byte <= 0xFF; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    const std::u16string expected = differences.contains(byte)
                                        ? differences.at(byte)
                                        : UTF8ToUTF16(Iconv("MACINTOSH", "UTF-8", text));
    EXPECT_EQ(MacRomanToUTF16(text), expected) << byte;
    EXPECT_EQ(UTF16ToMacRoman(expected), text) << byte;
  }
}

TEST(TextTest, UTF8AgreesWithIconvForEveryCharacter) {
  std::u16string text;
  for (char32_t code_point = 0; code_point <= 0x10FFFF; ++code_point) {
    // Surrogates are not characters and have no UTF-8 form, so iconv would stop at the first one.
    if (!IsSurrogate(code_point)) AppendCodePoint(text, code_point);
  }
  // The units are handed over as raw memory, so the length is in bytes and the encoding names the
  // byte order of a little-endian host.
  const std::string expected =
      Iconv("UTF-16LE", "UTF-8", {reinterpret_cast<const char*>(text.data()), 2 * text.size()});
  // Comparing inside EXPECT_TRUE keeps a failure from printing strings of more than a million
  // characters.
  EXPECT_TRUE(UTF16ToUTF8(text) == expected);
  EXPECT_TRUE(UTF8ToUTF16(expected) == text);
}

TEST(TextTest, MacRomanFallsBackOnTheNearestCharacter) {
  // The letter and its accent combine into the single byte 8E, the full-width A and the
  // superscript lose their form, and the last two characters before the ellipsis become one
  // question mark apiece, though the second takes two UTF-16 units. The expected literal is split
  // because the hex escape would otherwise swallow the A and the 2.
  EXPECT_EQ(UTF16ToMacRoman(u"e\u0301\uFF21²日\U0001F600…"),
            "\x8E"
            "A2??\xC9");
}

TEST(TextTest, ConvertsOtherEncodings) {
  const std::tuple<TextEncoding, const char16_t*, const char*> cases[] = {
      {kTextEncodingMacJapanese, u"日本", "\x93\xFA\x96\x7B"},
      {kTextEncodingMacChineseTrad, u"中", "\xA4\xA4"},
      {kTextEncodingMacChineseSimp, u"中", "\xD6\xD0"},
      {kTextEncodingMacKorean, u"가", "\xB0\xA1"},
      {kTextEncodingMacGreek, u"Γ", "\xA1"},
      {kTextEncodingMacCyrillic, u"Б", "\x81"},
      {kTextEncodingMacCentralEurRoman, u"Ā", "\x81"},
      {kTextEncodingMacTurkish, u"Ğ", "\xDA"},
      {kTextEncodingISOLatin1, u"é", "\xE9"},
      {kTextEncodingWindowsLatin1, u"€", "\x80"},
      {kTextEncodingASCII, u"", ""},
  };
  for (const auto& [encoding, text, bytes] : cases) {
    EXPECT_EQ(ConvertFromTextToUnicode(encoding, bytes), text) << encoding;
    EXPECT_EQ(ConvertFromUnicodeToText(encoding, text), bytes) << encoding;
  }
  EXPECT_EQ(ConvertFromUnicodeToText(kTextEncodingASCII, u"a日"), "a?");
}

TEST(TextTest, CollationAndItsKeysGiveTheSameOrder) {
  // An accent weighs more than case, so é follows E with either option, while composed and
  // decomposed or wide and narrow forms are equal. The hyphen counts as well: without it, "a-c"
  // would read as "ac" and sort after "ab".
  const struct {
    const char16_t* a;
    const char16_t* b;
    int with_case;
    int ignoring_case;
  } cases[] = {
      {u"a", u"B", -1, -1},    {u"abc", u"ABC", -1, 0}, {u"é", u"e\u0301", 0, 0},
      {u"é", u"E", 1, 1},      {u"\uFF21", u"A", 0, 0}, {u"\uFF76\uFF9E", u"ガ", 0, 0},
      {u"a-c", u"ab", -1, -1}, {u"", u"a", -1, -1},
  };
  for (const auto& c : cases) {
    for (const auto& [options, order] :
         {std::pair{kCollateWithCase, c.with_case}, {kCollateIgnoringCase, c.ignoring_case}}) {
      EXPECT_EQ(UCCompareTextDefault(options, c.a, c.b), order) << &c - cases;
      std::string a_key;
      std::string b_key;
      ASSERT_TRUE(UCAppendCollationKey(options, c.a, a_key));
      ASSERT_TRUE(UCAppendCollationKey(options, c.b, b_key));
      // Keys are compared as plain bytes, and their order must have the same sign as the direct
      // comparison.
      EXPECT_EQ(a_key <=> b_key, order <=> 0) << &c - cases;
      std::string keys = "k";  // Appended keys leave what stands before them.
      EXPECT_TRUE(UCAppendCollationKey(options, c.a, keys));
      EXPECT_EQ(keys, "k" + a_key) << &c - cases;
    }
  }
}

TEST(TextTest, MapsCaseAndComparesFileNames) {
  EXPECT_EQ(UppercaseText(u"straße i"), u"STRASSE I");
  EXPECT_EQ(UppercaseText(u"*.ustb {~@}"), u"*.USTB {~@}");
  // The zero-width joiner is skipped and case is ignored, so the names are equal despite their
  // different lengths.
  EXPECT_EQ(FastUnicodeCompare(u"É\u200Dx", u"éX"), 0);
  EXPECT_EQ(FastUnicodeCompare(u"a", u"AB"), -1);
}

TEST(TextTest, FoldsCaseForComparison) {
  EXPECT_EQ(FoldCase(u"Report.TXT"), u"report.txt");
  EXPECT_EQ(FoldCase(u"STRASSE"), FoldCase(u"Straße"));
  EXPECT_EQ(FoldCase(u"ÜBER Ärger"), u"über ärger");
  EXPECT_EQ(FoldCase(u"ΣΊΣΥΦΟΣ"), FoldCase(u"σίσυφος"));  // final and medial sigma fold alike
  EXPECT_EQ(FoldCase(u""), u"");
}

TEST(LocalesTest, FollowTheEnvironment) {
  const test::ScopedVariable lang("LANG", "de_DE.UTF-8@euro");
  const test::ScopedVariable collation("LC_COLLATE", "C.UTF-8");
  const test::ScopedVariable languages("LANGUAGE", "fr_CA::it");
  // LC_COLLATE wins over LANG, and its C locale is answered with en_US. The language list skips
  // the empty item in LANGUAGE and ends with LANG, stripped of encoding and modifier.
  EXPECT_EQ(GetUserLocale(LocaleCategory::kCollation), "en_US");
  EXPECT_THAT(GetPreferredLanguages(), testing::ElementsAre("fr_CA", "it", "de_DE"));
  // Set after the checks above, because LC_ALL overrides LC_COLLATE.
  const test::ScopedVariable all("LC_ALL", "sv_SE");
  EXPECT_EQ(GetUserLocale(LocaleCategory::kCollation), "sv_SE");
}

TEST(LocalesTest, HaveScriptManagerCodes) {
  // A name that is not recognised, the empty one included, gives -128 for both codes.
  const std::tuple<const char*, int, int> cases[] = {
      {"en_US", 0, 0}, {"fr", 1, 1}, {"fr-ca", 1, 11}, {"French", -128, -128}, {"", -128, -128}};
  for (const auto& [name, language, region] : cases) {
    EXPECT_EQ(LocaleStringToLangAndRegionCodes(name).language, language) << name;
    EXPECT_EQ(LocaleStringToLangAndRegionCodes(name).region, region) << name;
  }
}

}  // namespace
}  // namespace platform
