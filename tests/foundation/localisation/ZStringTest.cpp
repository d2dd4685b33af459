/*
 * Turns strings of the form $$$/key=default into text, reads whole buffers of quoted ones and
 * builds such literals. The dictionary and the namespace are global to the process, so the fixture
 * empties both after each test; without that, a key defined by one test would decide the result of
 * the next.
 */
#include <gtest/gtest.h>

#include "foundation/localisation/Localize.h"
#include "foundation/localisation/SCLZStringDict.h"

namespace {

class ZStringTest : public testing::Test {
 protected:
  ~ZStringTest() override {
    SCLZStringDict::GetGlobal() = {};
    SCLZStringDict::GetNamespace().Clear();
  }

  // Relies on Find leaving the value as it was when the key is absent, which tells a missing key
  // from one with an empty value.
  static SCLWString ValueOf(std::u16string_view key) {
    SCLWString value = u"(none)";
    SCLZStringDict::GetGlobal().Find(key, value);
    return value;
  }
};

TEST_F(ZStringTest, TheFirstDefaultDefinesTheKey) {
  EXPECT_FALSE(HasZStringTranslation(u"$$$/Hello=x"));
  EXPECT_EQ(LocalizeZString(u"\"$$$/Hello=Caf#{eacute} \\\"A\\\"\" rest"), u"Café \"A\"");
  EXPECT_EQ(LocalizeZString("$$$/Hello=Other"), "Caf\x8E \"A\"");
  EXPECT_TRUE(HasZStringTranslation("$$$/Hello"));

  SCLWString text = u"$$$/a^=b=c";
  // A caret keeps the first equals sign in the key, so a^=b=c splits into the key a^=b, caret
  // included, and the value c.
  text.Localize();
  EXPECT_EQ(text, u"c");
  EXPECT_EQ(ValueOf(u"a^=b"), u"c");
}

TEST_F(ZStringTest, WhatHasNoKeyOrNoDefaultStaysAsItIs) {
  for (const SCLWString text : {u"plain", u"$$$/Key", u"$$$/Key=", u"$$$/=x", u"$$$/Key^", u""}) {
    EXPECT_EQ(LocalizeZString(text), text);
  }
}

TEST_F(ZStringTest, DecodesEscapes) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"A^Tb#{eacute}\\n", u"A™bé\n"},
      {u"^^^=^Q^#^{^}", u"^=\"⌘‘’"},
      {u"a^zb#{none}c", u"abc"},
      {u"\\q\\\\n", u"\\q\\n"},
      {u"x#y##{lt}", u"x#y#<"},
      {u"#{{}#{=}#{}", u"€€€"},
      {u"#{open", u"#{open"},
      {u"end^", u"end^"},
      {u"end\\", u"end\\"},
  };
  for (const auto& [written, meant] : cases) {
    SCLWString value = written;
    UnescapeZStringValue(value);
    EXPECT_EQ(value, meant);
  }
}

TEST_F(ZStringTest, MakesLiteralsOnlyInANamespace) {
  EXPECT_EQ(MakeZString(u"menu", u"Open"), u"Open");
  SCLZStringDict::GetNamespace() = u"App";
  EXPECT_EQ(MakeZString(u"menu", u"a=^\t€…"),
            u"\"$$$/App/menu/a^=^^#{tab}#{euro}...=a^=^^#{tab}#{euro}...\"");
  EXPECT_EQ(MakeZString("menu", "#{\\"), "\"$$$/App/menu/#{\\=#^z{\\\\^z\"");
  EXPECT_EQ(MakeZString(u"menu", u"\"$$$/a=b\""), u"\"$$$/a=b\"");
  EXPECT_EQ(MakeZString(u"menu", u""), u"");
}

TEST_F(ZStringTest, EveryMixOfSpecialCharactersSurvivesALiteral) {
  SCLZStringDict::GetNamespace() = u"App";
  const std::u16string_view alphabet = u"\\n#{}^=\"€z";
  for (const char16_t a : alphabet) {
    for (const char16_t b : alphabet) {
      for (const char16_t c : alphabet) {
        // The text is also part of the key, so each text must get a key of its own. If two shared
        // one, the first default would win and the second text would come back wrong.
        const SCLWString text = std::u16string{a, b, c};
        ASSERT_EQ(LocalizeZString(MakeZString(u"key", text)), text);
      }
    }
  }
}

TEST_F(ZStringTest, ABadLiteralCostsNoOther) {
  ParseZStringsBuffer(
      u"\uFEFF// A comment\n\"$$$/a=1\" \"$$$/=empty key\" \"$$$/b=2\"\n\"$$$/no value\""
      u"\"$$$/c=\\\"3\\\"\" \"no literal\" \"\" \"$$$/d=\" \"$$$/a=again\"");
  EXPECT_EQ(ValueOf(u"a"), u"1");
  EXPECT_EQ(ValueOf(u"b"), u"2");
  EXPECT_EQ(ValueOf(u"c"), u"\"3\"");
  EXPECT_EQ(ValueOf(u"d"), u"");
  EXPECT_EQ(ValueOf(u"no value"), u"(none)");
}

TEST_F(ZStringTest, ABufferNeedsAByteOrderMarkOfEitherOrder) {
  ParseZStringsBuffer(u"\"$$$/a=1\"");
  EXPECT_EQ(ValueOf(u"a"), u"(none)");
  // Each unit has its two bytes exchanged, so 0x2200 stands for the quote 0x0022 and 0xAC20 for
  // the euro sign 0x20AC.
  ParseZStringsBuffer(u"\xFFFE\x2200\x2400\x2400\x2400\x2F00\x6100\x3D00\xAC20\x2200");
  EXPECT_EQ(ValueOf(u"a"), u"€");
}

TEST_F(ZStringTest, ParsingStopsAtTheEndOfTheBuffer) {
  const std::u16string_view text = u"\uFEFF\"$$$/a^=b=c#{lt}\\\"^T\" \"$$$/d=e\"";
  // Stops before the d, so that key is never whole. The vector ends exactly with the prefix, where
  // a memory checker can notice a read beyond it; the view has the rest of the text behind it.
  for (size_t size = 0; size < text.find(u'd'); ++size) {
    const std::vector<char16_t> exact(text.begin(), text.begin() + size);
    ParseZStringsBuffer({exact.data(), size});
    ParseZStringsBuffer(text.substr(0, size));
  }
  EXPECT_EQ(ValueOf(u"d"), u"(none)");
}

}  // namespace
