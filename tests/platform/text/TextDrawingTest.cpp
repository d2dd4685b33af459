/*
 * Checks font lookup, measuring, truncation, wrapping and drawing of text. The drawing tests make
 * a small test canvas, draw through the ordinary port calls and read back ink bounds, pixels or a
 * fingerprint. Port settings such as face, size and pen are made after the canvas, since they
 * belong to the port that is drawn in. Where glyph shapes matter, expected values are relative to
 * measured widths or leave a pixel or two of tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/Shapes.h"
#include "platform/text/TextDrawing.h"
#include "support/Canvas.h"

namespace platform {
namespace {

constexpr FontSpec kFont = {kSystemFont, 13};
constexpr auto kActive = ThemeDrawState::kActive;

TEST(FontsTest, NamesAndNumbersLeadToEachOther) {
  const std::vector<std::u16string> names = GetFontFamilyNames();
  ASSERT_GT(names.size(), 4u);
  for (const std::u16string& name : names) EXPECT_EQ(GetFontName(GetFNum(name)), name);
  EXPECT_EQ(GetFNum(GetFontName(kSystemFont)), GetSysFont());
  EXPECT_EQ(GetFNum(GetFontName(kSansFont)), kSansFont);
  // Names are matched without regard to case. An unknown name gives 0, and an unknown number gives
  // an empty name.
  EXPECT_EQ(GetFNum(u"MONOSPACE"), kMonospaceFont);
  EXPECT_EQ(GetFNum(u"No Such Family"), 0);
  EXPECT_EQ(GetFontName(-7), u"");
}

// Inter rises 0.969 and falls 0.241 of its size.
TEST(FontsTest, ThemeFontsHaveTheMetricsOfInter) {
  // The products are rounded to the nearest pixel: at size 13, 12.6 and 3.1 give 13 and 3. With no
  // leading, a line of that size is 16 high, the unit of the heights expected by the text box
  // tests.
  const struct {
    ThemeFont font;
    int ascent, descent;
  } cases[] = {{ThemeFont::kSystem, 13, 3},
               {ThemeFont::kSmallSystem, 11, 3},
               {ThemeFont::kMiniSystem, 9, 2}};
  for (const auto& each : cases) {
    const FontInfo info = GetFontInfo(GetThemeFont(each.font));
    EXPECT_EQ(info.ascent, each.ascent);
    EXPECT_EQ(info.descent, each.descent);
    EXPECT_EQ(info.leading, 0);
  }
}

TEST(TextWidthTest, FollowsThePortsFont) {
  const test::Canvas canvas(1, 1);
  const std::u16string_view text = u"Check In";
  const int plain = TextWidth(text);
  EXPECT_EQ(TextWidth(u""), 0);
  // Measuring stops at the return, so the second line adds nothing. The unknown family on the next
  // line falls back to the same font.
  EXPECT_EQ(TextWidth(u"Check In\rOut"), plain);
  EXPECT_EQ(TextWidth(text, {.family = 999}), plain);
  TextFace(kFaceBold);
  EXPECT_GT(TextWidth(text), plain);
  TextFace(kFaceCondense);
  EXPECT_LT(TextWidth(text), plain);
  TextFace(kFacePlain);
  TextSize(26);
  EXPECT_NEAR(TextWidth(text), 2 * plain, 2);
}

TEST(TextWidthTest, MalformedTextIsMeasuredToItsEnd) {
  for (const char16_t odd : {char16_t{0}, char16_t{0xD800}, char16_t{0xFFFF}}) {
    std::u16string text = u"left right side";
    // Replaces the space after "left". Measuring that stopped at the odd character would give the
    // width of "left" alone, and the ending "de" below shows that truncation also sees the text
    // behind it.
    text[4] = odd;
    EXPECT_GE(TextWidth(text, kFont), TextWidth(u"leftright side", kFont) - 1);
    EXPECT_TRUE(TruncateThemeText(text, kFont, 60, Truncation::kMiddle));
    EXPECT_TRUE(text.ends_with(u"de"));
  }
}

TEST(TruncationTest, KeepsAsMuchAsFits) {
  const FontSpec mono = {kMonospaceFont, 20};
  const struct {
    Truncation where;
    std::u16string_view result;
  } cases[] = {{Truncation::kEnd, u"abcd…"}, {Truncation::kMiddle, u"ab…ij"},
               {Truncation::kEnd, u"…"},     {Truncation::kMiddle, u"…"},
               {Truncation::kEnd, u""},      {Truncation::kEnd, u"abcdefghij"}};
  for (const auto& each : cases) {
    std::u16string text = u"abcdefghij";
    // The limit is the width of the expected result plus two pixels, less than one more character
    // of this font, so exactly that much must be kept. For the empty result, two pixels do not
    // even hold the ellipsis.
    const bool changed =
        TruncateThemeText(text, mono, TextWidth(each.result, mono) + 2, each.where);
    EXPECT_EQ(text, each.result);
    EXPECT_EQ(changed, each.result != u"abcdefghij");
  }
}

TEST(TruncationTest, AlwaysFitsAndNeverSplitsACharacter) {
  for (const std::u16string_view piece : {u"e\u0301", u"\U0001D400", u"\u0644\u064E"}) {
    std::u16string whole;
    for (int i = 0; i < 20; ++i) whole += piece;
    // The width stays below that of the whole text, so something has to be cut in each round.
    for (int width = 0; width < TextWidth(whole, kFont); width += 3) {
      std::u16string text = whole;
      ASSERT_TRUE(TruncateThemeText(text, kFont, width, Truncation::kMiddle));
      EXPECT_LE(TextWidth(text, kFont), width);
      if (text.empty()) continue;
      // Each piece is two UTF-16 units long. Whole pieces before the ellipsis put it at an even
      // index, and whole pieces on both sides make the total odd: two before and one behind give
      // index 4 and size 7.
      EXPECT_EQ(text.find(u'…') % 2, 0u);
      EXPECT_EQ(text.size() % 2, 1u);
    }
  }
}

TEST(TextBoxTest, WrapsAtSpacesAndBreaksAtReturns) {
  const int width = TextWidth(u"one two", kFont);
  EXPECT_EQ(GetThemeTextDimensions(u"one two", kFont, width).height, 16);
  // One pixel less than the text needs moves the second word to a line of its own.
  EXPECT_EQ(GetThemeTextDimensions(u"one two", kFont, width - 1).height, 32);
  // The space at which the line wraps does not count towards the width.
  EXPECT_EQ(GetThemeTextDimensions(u"one two one two", kFont, width).width, width);
  // A return followed by a line feed is one break, so there are four lines, one of them empty, and
  // 4 * 16 is 64.
  EXPECT_EQ(GetThemeTextDimensions(u"a\r\rb\r\nc", kFont).height, 64);
  EXPECT_EQ(GetThemeTextDimensions(u"", kFont).height, 16);
}

TEST(TextBoxTest, JustifiesOnTheFirstBaseline) {
  const Rect box = MakeRect(10, 10, 110, 40);
  const auto ink = [&](Justification justification) {
    const test::Canvas canvas(120, 50);
    DrawThemeTextBox(u"HH", kFont, kActive, false, box, justification);
    return canvas.Ink();
  };
  EXPECT_NEAR(ink(Justification::kFlushLeft).left, 10, 2);
  EXPECT_NEAR(ink(Justification::kCenter).Center().h, 60, 1);
  EXPECT_NEAR(ink(Justification::kFlushRight).right, 110, 2);
  // The letters have no descender, so their ink ends on the first baseline, the ascent of 13 below
  // the top of the box.
  EXPECT_EQ(ink(Justification::kFlushLeft).bottom, 10 + 13);
}

TEST(TextBoxTest, CutsOffWhatDoesNotFit) {
  const test::Canvas canvas(120, 80);
  const Rect box = MakeRect(10, 10, 60, 35);
  DrawThemeTextBox(u"Much more text than this box can hold", kFont, kActive, true, box,
                   Justification::kFlushLeft);
  // The union equals the box only if no ink lies outside it.
  EXPECT_EQ(UnionRect(canvas.Ink(), box), box);
  // The box is 25 high, one line of 16 and part of another. Ink on its last row shows that the
  // second line is clipped and not left out.
  EXPECT_EQ(canvas.Ink().bottom, box.bottom);
}

TEST(TextBoxTest, GrayishModeAndInactiveStateDim) {
  const auto stem = [](int16_t mode, ThemeDrawState state) {
    const test::Canvas canvas(40, 80);
    TextMode(mode);
    DrawThemeTextBox(u"I", {.size = 36, .face = kFaceBold}, state, false, MakeRect(0, 0, 40, 80),
                     Justification::kCenter);
    // The middle of the ink lies inside the thick stem, away from its smoothed edges, so the pixel
    // has the full text colour.
    const Point middle = canvas.Ink().Center();
    return GetCPixel(middle.h, middle.v);
  };
  EXPECT_EQ(stem(kPatOr, kActive), kBlack);
  EXPECT_GT(stem(kGrayishTextOr, kActive).red, 0x7000);
  // Dimming is not applied twice when mode and state both ask for it.
  EXPECT_EQ(stem(kGrayishTextOr, ThemeDrawState::kInactive), stem(kGrayishTextOr, kActive));
}

TEST(DrawTextTest, StandsOnThePenAndMovesIt) {
  const test::Canvas canvas(100, 40);
  MoveTo(20, 25);
  DrawText(u"HILL");
  EXPECT_EQ(GetPen(), MakePoint(20 + TextWidth(u"HILL"), 25));
  EXPECT_EQ(canvas.Ink().bottom, 25);
  EXPECT_NEAR(canvas.Ink().right, GetPen().h, 2);
}

TEST(DrawTextTest, SmoothingCanBeSwitchedOffAndKeepsSmallTextHard) {
  // Read before the first call of edge_pixels, which replaces the setting.
  const TextSmoothing usual = GetAntiAliasedTextEnabled();
  // How many pixels of a black text are neither black nor white.
  const auto edge_pixels = [](TextSmoothing smoothing) {
    SetAntiAliasedTextEnabled(smoothing);
    const test::Canvas canvas(100, 30);
    MoveTo(2, 20);
    DrawText(u"Sways");
    int count = 0;
    for (int v = 0; v < 30; ++v) {
      for (int h = 0; h < 100; ++h) count += GetCPixel(h, v) != kWhite && GetCPixel(h, v) != kBlack;
    }
    return count;
  };
  for (const auto& [smoothing, is_smooth] : {std::pair{TextSmoothing{}, true},
                                             {{.minimum_size = 7}, true},
                                             {{.enabled = false}, false},
                                             {{.minimum_size = 14}, false}}) {
    // The text is drawn at the port's usual size, which is below 14, so a minimum of 14 switches
    // smoothing off and one of 7 does not.
    EXPECT_EQ(edge_pixels(smoothing) > 0, is_smooth) << smoothing.minimum_size;
  }
  EXPECT_GT(edge_pixels(usual), 0);  // and puts the usual setting back
}

TEST(DrawTextTest, EveryFaceLooksDifferent) {
  std::vector<uint64_t> seen;
  // Visits 0 and then the single bits 1, 2, 4 and so on; max is needed because doubling 0 would
  // never leave it.
  for (int face = 0; face <= kFaceExtend; face = std::max(face * 2, 1)) {
    const test::Canvas canvas(100, 30);
    TextFace(static_cast<int16_t>(face));
    MoveTo(2, 20);
    DrawText(u"Face");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), canvas.Fingerprint()), 0) << face;
    seen.push_back(canvas.Fingerprint());
  }
}

}  // namespace
}  // namespace platform
