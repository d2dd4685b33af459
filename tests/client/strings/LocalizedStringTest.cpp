/*
 * Follows a translated text from its file to the caller: finding the file for a locale, decoding
 * its byte order, scanning its entries, expanding escapes and falling back to the English default.
 * The fixture tests write a strings file to the temporary home and read it through the ui_strings
 * constants. Looked-up texts are kept, so the dictionary has to be released whenever the file or
 * the locale changes. The later tests call the single steps directly and need no session.
 */
#include <gmock/gmock.h>

#include <bit>
#include <filesystem>
#include <fstream>

#include "client/strings/LocaleStringsFile.h"
#include "client/strings/StringSyntax.h"
#include "client/strings/UIStrings.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"

namespace {

// Each test releases the texts that it had translated.
class LocalizedStringTest : public testing::Test {
 protected:
  // The folder and the locale must be set before the first lookup, as that is when the file is
  // read.
  LocalizedStringTest() {
    StandInSetDictionaryFolder(core.session(), test::TemporaryHome().c_str());
    StandInSetLocale(core.session(), "de-DE");
  }
  // Runs before the member core is destroyed, so the session still exists during the release.
  ~LocalizedStringTest() override { ReleaseStringDictionary(); }

  // Writes a byte order mark and then each unit with its high byte first. The release at the end
  // makes the next lookup read the new file.
  static void WriteBigEndian(const std::string& locale, const std::u16string& text) {
    std::ofstream file(test::TemporaryHome() / ("tessaryui_" + locale + ".zstrings"));
    for (const char16_t unit : u"\uFEFF" + text) file.put(unit >> 8).put(unit & 0xFF);
    ReleaseStringDictionary();
  }

  test::BoundCore core;
};

TEST_F(LocalizedStringTest, APartlyTranslatedFileGivesItsTextsAndEnglishForTheRest) {
  WriteBigEndian("de_de",
                 u"\"$$$/reusable/control/Open=Erst\"\r\nnot an entry\n\"$$$/unknown=x\"\n"
                 u"\"$$$/reusable/control/Open=#{Ouml}ffnen\" \"$$$/reusable/control/No=skipped\"\n"
                 u"\"$$$/reusable/control/Yes=\"\n"
                 u"\"$$$/generalStrings/main/TessarySystemButton_Width_Mac=160\"\n"
                 u"$$$/reusable/control/Done=two\nlines^");
  // The later of two entries for one key wins, so "Erst" is replaced. The entry for No stands
  // second on its line and is skipped, and the empty one for Yes counts as untranslated.
  EXPECT_EQ(ui_strings::kButtonOpen.GetText(), u"Öffnen");
  EXPECT_EQ(ui_strings::kButtonYes.GetText(), u"Yes");
  EXPECT_EQ(ui_strings::kButtonNo.GetText(), u"No");
  // An entry without quotes runs on over the line break to the end of the file, and a lone ^ there
  // is kept.
  EXPECT_EQ(ui_strings::kButtonDone.GetText(), u"two\nlines^");
  EXPECT_EQ(GetSystemButtonWidth(), 160);
}

TEST_F(LocalizedStringTest, AMissingLocaleFallsBackToTheEnglishFile) {
  // The session asks for German, for which there is no file in this test.
  WriteBigEndian("en_us", u"\"$$$/reusable/control/Save=Keep\"");
  EXPECT_EQ(ui_strings::kButtonSave.GetText(), u"Keep");
}

// As after the library has ended and started again with a session in another language.
TEST_F(LocalizedStringTest, AfterAReleaseATextThatTheNextFileLeavesOutIsItsDefault) {
  WriteBigEndian("de_de",
                 u"\"$$$/reusable/control/Open=#{Ouml}ffnen\"\n"
                 u"\"$$$/reusable/control/Save=Sichern\"");
  EXPECT_EQ(ui_strings::kButtonOpen.GetText(), u"Öffnen");
  EXPECT_EQ(ui_strings::kButtonSave.GetText(), u"Sichern");
  StandInSetLocale(core.session(), "fr-FR");
  WriteBigEndian("fr_fr", u"\"$$$/reusable/control/Save=Enregistrer\"");
  EXPECT_EQ(ui_strings::kButtonSave.GetText(), u"Enregistrer");
  // This text had been German before. It must not keep the old translation merely because the
  // French file says nothing about it.
  EXPECT_EQ(ui_strings::kButtonOpen.GetText(), u"Open");
}

TEST_F(LocalizedStringTest, ATranslatedSizeFormatMayAskOnlyForTwoIntegers) {
  // A translated format goes to a printf-like function with two integers. %s would take a number
  // for a pointer, %n would write to memory, and a third %d would read an argument that is not
  // there, so these give the default.
  for (const auto& [format, text] : {std::pair{u"%d,%02d", u"1,05"},
                                     {u"%s%n", u"1.05"},
                                     {u"%d%d%d", u"1.05"},
                                     {u"%99999999d", u"1.05"}}) {
    WriteBigEndian("de_de", u"$$$/generalStrings/Format/FileSizeFormat=" + std::u16string(format));
    EXPECT_EQ(FormatFileSizeNumber(1, 5), text);
  }
}

TEST(LocaleFileTest, OnlyFiveUnitNamesAreNormalised) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"de-DE", u"de_de"}, {u"fr_FR", u"fr_fr"}, {u"en", u"en"},
      {u"", u"en_us"},      {u"ÄÖ-XY", u"ÄÖ_xy"}, {u"PT-BR-x", u"PT-BR-x"},
  };
  // Five units become lower case with an underscore, though just the ASCII letters change: "ÄÖ-XY"
  // gives "ÄÖ_xy". Other lengths pass unchanged, and an empty name means en_us.
  for (const auto& [locale, name] : cases) EXPECT_EQ(NormalizeLocaleName(locale), name);
}

TEST(LocaleFileTest, EitherByteOrderGivesTheSameTexts) {
  const std::filesystem::path folder = test::TemporaryHome() / "byte orders";
  std::filesystem::create_directories(folder);
  const std::u16string text = u"$$$/k=Größe";
  const auto write = [&](const std::string& locale, bool big_endian, bool marked) {
    std::ofstream file(folder / ("tessaryui_" + locale + ".zstrings"), std::ios::binary);
    for (const char16_t unit : (marked ? u"\uFEFF" : u"") + text) {
      const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
      file.put(big_endian ? high : low).put(big_endian ? low : high);
    }
  };
  write("de_de", /*big_endian=*/true, /*marked=*/true);
  write("fr_fr", /*big_endian=*/false, /*marked=*/true);
  // Without a mark, the file is taken to be in the byte order of the machine.
  write("it_it", std::endian::native == std::endian::big, /*marked=*/false);

  const std::u16string path = folder.u16string();
  for (const auto& [where, locale] :
       {std::pair{path, u"de-DE"}, {path + u"/", u"fr-FR"}, {path, u"it_IT"}}) {
    const LocaleStringsBuffer file = ReadLocaleStringsFile(where, locale);
    EXPECT_EQ(file.error, 0);
    // Compares the end alone, so it does not matter whether the buffer still starts with the mark.
    EXPECT_EQ(std::u16string_view(file.buffer).substr(file.buffer.size() - text.size()), text);
  }
  EXPECT_EQ(ReadLocaleStringsFile(path, u"nl-NL").error, platform::kFileNotFoundErr);
  EXPECT_TRUE(ReadLocaleStringsFile(u"", u"de-DE").buffer.empty());
}

TEST(StringTableTest, WithoutASessionTextsReadAsTheirDefaults) {
  EXPECT_EQ(LookupLocalizedString(u"generalStrings/AssetKind/JPEG"), u"JPEG image");
  EXPECT_EQ(LookupLocalizedString(u"generalStrings/AssetKind/none"), u"");
  EXPECT_NE(ui_strings::kAlertBadName.GetText().find(u"\\ / * ? \" < >"), std::u16string::npos);
}

TEST(StringSyntaxTest, ExpandsKnownEscapesAndKeepsTheOthers) {
  // The doubled backslash is consumed as a pair, so the n after it stays a letter and makes no
  // line break.
  EXPECT_EQ(ExpandStringEscapes(uR"(^Q^C\n\\n#{lt}#{gt}#{=})"), u"\"©\n\\n<>€");
  // Unknown and unfinished escapes stay as written. After an unclosed #{ even the ^Q is left
  // alone.
  for (const std::u16string_view text : {u"^^Q", u"^x\\x", u"#{nosuch}#", u"#{open^Q", u"end\\"}) {
    EXPECT_EQ(ExpandStringEscapes(text), text);
  }
}

TEST(StringSyntaxTest, ScansStopAtTheEndOfTheirText) {
  // The ^ protects the first equals sign, so the key ends at the second. The ^ itself stays in the
  // key.
  EXPECT_EQ(ParseLocalizedKey(u"\"$$$/a^=b=c"), u"a^=b");
  for (const auto* text : {u"$$$/=c", u"$$$/key", u"$$$/key^", u"$$/a=b"}) {
    EXPECT_FALSE(ParseLocalizedKey(text));
  }
  // A quote behind a backslash does not end the value, even where that backslash follows another
  // one.
  EXPECT_EQ(FindLocalizedValue(uR"(a\\" b" c)"), uR"(a\\" b)");
}

TEST(PlaceholdersTest, OnlyTheFirstIsReplacedAndInsertedTextIsScannedToo) {
  // The first ${1} becomes <${2}>, whose inner placeholder is then filled with b. The second ${1}
  // stays.
  EXPECT_EQ(ReplacePlaceholders(u"${1} ${1} ${3}", u"<${2}>", u"b", u"c"), u"<b> ${1} c");
}

}  // namespace
