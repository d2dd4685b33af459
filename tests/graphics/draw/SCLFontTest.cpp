/*
 * Checks how SCLFont chooses, stores and measures fonts. Configure writes two text resources of
 * the form "family,size" and reloads the static standard fonts from them, so a test must call it
 * before it asks for a standard font. The stream tests read hand-built records and compare what
 * comes back, and the last test measures real text.
 */
#include "DrawingTest.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLFont.h"

namespace {

using test::Byte;
using test::Long;
using test::Short;

class SCLFontTest : public test::DrawingTest {
 protected:
  // The standard fonts are static and outlive the test object, so they are loaded again here,
  // before the base class is torn down.
  ~SCLFontTest() override { SCLFont::LoadStandardFonts(); }

  static void Configure(std::string_view localized, std::string_view roman) {
    AddResource(FourCC("TEXT"), 1, test::ByteSpan(localized), "LocalizerFont");
    AddResource(FourCC("TEXT"), 2, test::ByteSpan(roman), "RomanFont");
    SCLFont::LoadStandardFonts();
  }

  const std::string mono_ = SCLWString(platform::GetFontName(platform::kMonospaceFont)).ToUTF8();
};

TEST_F(SCLFontTest, OnlyTheRomanResourceChoosesAFamily) {
  Configure(mono_ + ",10", mono_ + ",11");
  // The localized resource names the monospace family too, but only its size, 10, is taken.
  EXPECT_NE(SCLFont::GetStandardFontID(SCLFont::kLocalized), platform::kMonospaceFont);
  EXPECT_EQ(SCLFont::GetStandardFontSize(SCLFont::kApplication), 10);

  SCLFont font;
  font.InitStandard(SCLFont::kRoman, 0, 0);
  font.SetFace(platform::kFaceBold);
  EXPECT_EQ(font.GetATSUStyle(),
            (platform::FontSpec{platform::kMonospaceFont, 11, platform::kFaceBold}));
  SCLFont copy = font;
  EXPECT_TRUE(copy.IsEqual(font));
  // The standard Roman size is already 11, yet setting it explicitly makes the copy differ.
  copy.SetSize(11);
  EXPECT_FALSE(copy.IsEqual(font));
}

TEST_F(SCLFontTest, AResourceWithoutACommaGivesTheApplicationFont) {
  Configure("ApplFont,12", mono_);
  EXPECT_EQ(SCLFont::GetStandardFontSize(SCLFont::kLocalized), 12);
  EXPECT_EQ(SCLFont::GetStandardFontID(SCLFont::kRoman), platform::kApplicationFont);
  EXPECT_EQ(SCLFont::GetStandardFontSize(SCLFont::kRoman), 9);
}

TEST_F(SCLFontTest, EveryStreamVersionFindsTheFamilyByName) {
  const uint32_t length = mono_.size();
  const std::string plain = Long(length + 1) + mono_ + Byte(0);
  // The outer count covers two length bytes, the name and the closing zero, hence length + 3.
  const std::string early = Long(length + 3) + Byte(length + 1) + Byte(length) + mono_ + Byte(0);
  const std::pair<uint32_t, std::string> endings[] = {
      {5, early}, {6, plain}, {17, plain + Short(3)}};
  for (const auto& [version, ending] : endings) {
    SCLFont font;
    test::ReadRecord(font, version, Short(1) + Short(999) + Short(2) + Short(0) + ending);
    // The stored family 999 gives way to 4, found by the name, and size 0 comes back as 12.
    EXPECT_EQ(test::RecordOf(font, version), Short(1) + Short(4) + Short(2) + Short(12) + ending);
  }
}

TEST_F(SCLFontTest, OldStreamsTellTheStandardFontsByFamilyAndSize) {
  Configure("ApplFont,11", "ApplFont,10");
  // The configured sizes differ from the stored 9, which shows that a recognised standard font
  // takes its size from the resources.
  const int cases[][4] = {// family and size as stored; kind and size as read
                          {1, 9, SCLFont::kLocalized, 11},
                          {3, 9, SCLFont::kRoman, 10},
                          {3, 14, SCLFont::kExplicit, 14}};
  for (const auto& [family, stored_size, kind, size] : cases) {
    SCLFont font;
    test::ReadRecord(font, 0, Short(1) + Short(family) + Short(0) + Short(stored_size));
    EXPECT_EQ(font.GetStandardKind(), kind);
    EXPECT_EQ(font.GetSize(), size);
  }
}

TEST_F(SCLFontTest, TruncatesToItsOwnMeasureAndLeavesThePortAlone) {
  SCLFont font;
  font.Init(platform::kApplicationFont, platform::kFaceBold, 20, 0);
  SCLWString wide = u"A rather long name.tif";
  font.TruncateThemeText(120, wide, true);
  EXPECT_LE(font.GetThemeTextWidth(wide), 120);
  EXPECT_EQ(wide.Right(3), u"tif");

  char bytes[] = "A rather long name.tif";
  const int32_t length = font.TruncateText(120, bytes, false);
  // The view of the bytes ends at the terminator, so this also proves that the returned length is
  // the new end of the text.
  EXPECT_EQ(std::string_view(bytes).substr(length - 1), "\xC9");
  EXPECT_LE(font.GetTextWidth(bytes), 120);
  EXPECT_EQ(platform::GetTextState().size, 12);
}

}  // namespace
