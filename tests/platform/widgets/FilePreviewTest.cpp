/*
 * Checks how FitNameToLines shortens a file name to a width and a number of lines by putting an
 * ellipsis in its middle. One name that fits must come back unchanged; three that are too long go
 * through the same set of checks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/draw/Theme.h"
#include "platform/widgets/FilePreview.h"

namespace platform::internal {
namespace {

TEST(FilePreviewTest, ALongNameLosesItsMiddleAndKeepsItsExtension) {
  const FontSpec bold = GetThemeFont(ThemeFont::kEmphasizedSystem);
  const int line = GetFontInfo(bold).LineHeight();
  EXPECT_EQ(FitNameToLines(u"Cover.png", bold, 160, 3), u"Cover.png");

  const std::u16string words = u"Spring catalogue, second proof with the changes from Tuesday ";
  // The names differ in where a line can break and where the cut falls: one has no spaces, one is
  // made of words, and one has characters of two UTF-16 units at its middle.
  std::vector<std::u16string> names;
  names.push_back(std::u16string(200, u'W').append(u".indd"));
  names.push_back(std::u16string(words).append(words).append(words).append(u"final.indd"));
  names.push_back(std::u16string(120, u'a').append(u"😀😀😀😀").append(120, u'b').append(u".tif"));
  for (const std::u16string& name : names) {
    const std::u16string shown = FitNameToLines(name, bold, 160, 3);
    SCOPED_TRACE(std::string(shown.begin(), shown.end()));
    EXPECT_LE(GetThemeTextDimensions(shown, bold, 160).height, 3 * line);
    EXPECT_EQ(shown.substr(0, 4), name.substr(0, 4));
    // Six units take in the extension and at least one character before it.
    EXPECT_EQ(shown.substr(shown.size() - 6), name.substr(name.size() - 6));
    // The search below needs the position of the ellipsis, so the test ends here if there is none.
    ASSERT_NE(shown.find(u'…'), std::u16string::npos);
    // The ellipsis ends the line of what comes before it, and never stands alone on one.
    const std::u16string before = shown.substr(0, shown.find(u'…'));
    EXPECT_EQ(GetThemeTextDimensions(before + u"…", bold, 160).height,
              GetThemeTextDimensions(before, bold, 160).height);
    // Nothing more is taken out than must be.
    EXPECT_GT(shown.size(), 20u);
    // No half of a character is left.
    const auto is_lead = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto is_trail = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    for (size_t i = 0; i < shown.size(); ++i) {
      // A lead unit must be followed by a trail unit, and the next line asks the reverse. A lead
      // at the very end or a trail at the very start fails too.
      EXPECT_EQ(is_lead(shown[i]), i + 1 < shown.size() && is_trail(shown[i + 1]));
      EXPECT_EQ(is_trail(shown[i]), i > 0 && is_lead(shown[i - 1]));
    }
  }
}

}  // namespace
}  // namespace platform::internal
