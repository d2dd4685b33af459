// Draws every element of the theme in every state on one sheet. To look at it, name a PNG file in
// the environment variable TESSARY_THEME_SHEET.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/draw/Images.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/ThemeTracks.h"
#include "platform/text/TextDrawing.h"
#include "support/Canvas.h"

namespace platform {
namespace {

using Kind = ThemeButtonKind;
using State = ThemeDrawState;
using Value = ThemeButtonValue;

constexpr Rect kSheet = MakeRect(0, 0, 900, 720);
constexpr int kMargin = 20;
// Buttons 96 wide leave gaps of 12, while list headers fill the column and touch. The eighth
// column starts at 20 + 7 * 108 = 776 and ends at 884, exactly where the checked area ends, so
// neither this nor the number of looks can grow without a wider sheet.
constexpr int kColumn = 108;

// The entries without names rely on the order state, value, adornment. Adornments are bits and may
// be combined.
constexpr ThemeButtonDrawInfo kLooks[] = {
    {},
    {.state = State::kPressed},
    {.adornment = kThemeAdornmentFocus},
    {.state = State::kInactive},
    {.value = Value::kOn, .adornment = kThemeAdornmentDefault | kThemeAdornmentSortUp},
    {State::kPressed, Value::kMixed, kThemeAdornmentDefault | kThemeAdornmentSortDown},
    {State::kActive, Value::kOn, kThemeAdornmentDefault | kThemeAdornmentFocus},
    {State::kInactive, Value::kOn, kThemeAdornmentDefault},
};

Rect At(int left, int top, int width, int height) {
  return MakeRect(left, top, left + width, top + height);
}

// DrawThemeButton takes no title, so the label goes on top afterwards, in the text colour for the
// same kind and look and within the room the button leaves for content. Push and bevel buttons
// centre it, and the others start it at the left.
void DrawButtonRow(int top, int height, Kind kind, std::u16string_view title, ThemeFont font) {
  const bool centered = kind == Kind::kPush || kind == Kind::kBevel;
  int left = kMargin;
  for (const ThemeButtonDrawInfo& look : kLooks) {
    const Rect bounds = At(left, top, kind == Kind::kListHeader ? kColumn : 96, height);
    DrawThemeButton(bounds, kind, look);
    DrawTextLabel(title, GetThemeFont(font), GetThemeButtonTextColor(kind, look),
                  GetThemeButtonContentBounds(bounds, kind),
                  centered ? Justification::kCenter : Justification::kFlushLeft);
    left += kColumn;
  }
}

// The tops are set by hand so that rows do not touch: the first ends at 44 and the next starts at
// 54. The last ends at 316, just above the tracks at 326.
void DrawButtons() {
  DrawButtonRow(20, 24, Kind::kPush, u"Check In", ThemeFont::kSystem);
  DrawButtonRow(54, 20, Kind::kPush, u"Cancel", ThemeFont::kSmallSystem);
  DrawButtonRow(84, 18, Kind::kCheckBox, u"Versions", ThemeFont::kSystem);
  DrawButtonRow(108, 18, Kind::kRadio, u"Local", ThemeFont::kSystem);
  DrawButtonRow(132, 17, Kind::kSmallCheckBox, u"Versions", ThemeFont::kSmallSystem);
  DrawButtonRow(154, 17, Kind::kSmallRadio, u"Local", ThemeFont::kSmallSystem);
  DrawButtonRow(180, 24, Kind::kPopup, u"Projects", ThemeFont::kSystem);
  DrawButtonRow(212, 17, Kind::kSmallPopup, u"All Files", ThemeFont::kSmallSystem);
  DrawButtonRow(238, 26, Kind::kBevel, u"Details", ThemeFont::kSmallSystem);
  DrawButtonRow(274, 22, Kind::kListHeader, u"Name", ThemeFont::kSmallSystem);
  DrawButtonRow(302, 14, Kind::kDisclosure, u"", ThemeFont::kSystem);
}

// Draws one column of five tracks, 24 apart, the last from 422 to 438, above the fields at 460.
// The calls in the test are 216 apart for tracks 190 wide.
void DrawTracks(int left, ThemeTrackEnableState enable_state, ThemeTrackPart pressed) {
  ThemeTrackDrawInfo info = {
      .max = 100, .value = 40, .enable_state = enable_state, .pressed = pressed, .view_size = 40};
  int top = 326;
  for (const auto kind :
       {ThemeTrackKind::kScrollBar, ThemeTrackKind::kSlider, ThemeTrackKind::kSmallSlider,
        ThemeTrackKind::kProgressBar, ThemeTrackKind::kLargeIndeterminateBar}) {
    // One info serves all the tracks, so kind, tick marks and bounds are set anew in each pass;
    // otherwise the small slider's 6 marks would carry over to the progress bar.
    info.kind = kind;
    info.tick_marks = kind == ThemeTrackKind::kSmallSlider ? 6 : 0;
    info.bounds = At(left, top, 190, 16);
    DrawThemeTrack(info);
    top += 24;
  }
}

// The brush has to be set before EraseRect, which fills with it, and the text comes last so that
// the erasing does not cover it. The brush is not put back, so the sheet's own background must be
// erased before any field is drawn.
void DrawField(const Rect& bounds, State state, bool focused) {
  SetThemeBackground(kThemeBrushListViewBackground);
  EraseRect(bounds);
  DrawThemeEditTextFrame(bounds, state);
  if (focused) DrawThemeFocusRect(bounds, true);
  DrawThemeTextBox(u"Spring catalogue.pdf", ThemeFont::kSystem, state, false,
                   InsetRect(bounds, 4, 3), Justification::kFlushLeft);
}

void DrawFrames() {
  SetThemeTextColor(kThemeTextColorDialogActive);
  DrawField(At(20, 460, 160, 22), State::kActive, false);
  DrawField(At(200, 460, 160, 22), State::kActive, true);
  DrawField(At(380, 460, 160, 22), State::kInactive, false);
  DrawThemeButton(At(560, 460, 18, 22), Kind::kArrow, {});
  DrawThemePopupArrow(At(566, 469, 9, 7), ThemeArrowOrientation::kDown, ThemeArrowSize::kSmall,
                      State::kActive);
  DrawThemePrimaryGroup(At(590, 456, 60, 30), State::kActive);
  DrawThemeListBoxFrame(At(660, 457, 60, 28), State::kActive);
  DrawThemeChasingArrows(At(800, 462, 16, 16), 2, State::kActive);
  DrawThemeChasingArrows(At(830, 454, 32, 32), 2, State::kActive);
  DrawThemeSeparator(At(20, 496, 860, 3), State::kActive);
}

void DrawMenu() {
  using MenuState = ThemeMenuState;
  const FontSpec font = GetThemeFont(ThemeFont::kMenuItem);
  DrawThemeMenuBarBackground(At(20, 510, 220, 26));
  DrawThemeMenuTitle(At(24, 510, 48, 26), MenuState::kSelected);
  DrawTextLabel(u"View", font, GetThemeMenuTextColor(MenuState::kSelected), At(33, 510, 40, 25));
  // The background goes under the items, and the frame is drawn last because the items are as wide
  // as the menu and would cover its sides. From 536 to 651 the menu holds 5 pixels, three items of
  // 24, a separator of 9, a fourth item and 5 pixels more.
  DrawThemeMenuBackground(At(24, 536, 200, 115));
  const struct {
    int top;
    std::u16string_view text;
    MenuState state;
    ThemeMenuGlyph glyph;
  } items[] = {{541, u"Details", MenuState::kActive, ThemeMenuGlyph::kCheck},
               {565, u"Thumbnails", MenuState::kSelected, ThemeMenuGlyph::kBullet},
               {589, u"Tiles", MenuState::kDisabled, ThemeMenuGlyph::kDash},
               {622, u"Sort By", MenuState::kActive, ThemeMenuGlyph::kSubmenu}};
  for (const auto& item : items) {
    DrawThemeMenuItem(At(24, item.top, 200, 24), item.state);
    DrawTextLabel(item.text, font, GetThemeMenuTextColor(item.state), At(52, item.top, 150, 24));
    // The submenu arrow stands at the right end, from 200 to 216. The other glyphs take 32 to 48,
    // left of the text at 52.
    const int left = item.glyph == ThemeMenuGlyph::kSubmenu ? 200 : 32;
    DrawThemeMenuGlyph(At(left, item.top, 16, 24), item.glyph, item.state);
  }
  DrawThemeMenuSeparator(At(24, 613, 200, 9));
  DrawThemeMenuFrame(At(24, 536, 200, 115));
}

// The frame spans the whole palette, 180 by 60, with the title bar in its top 20 pixels. The grow
// box starts 16 from the right and bottom edges, at 440 - 16 = 424 and top + 60 - 16.
void DrawPalette(int top, bool active) {
  DrawThemeTitleBar(At(260, top, 180, 20),
                    {u"Properties", active, true, true, true,
                     active ? ThemeTitleBarWidget::kZoom : ThemeTitleBarWidget::kNone});
  DrawThemeStandaloneGrowBox(MakePoint(424, top + 44), ThemeStateFor(active));
  DrawThemeWindowFrame(At(260, top, 180, 60), ThemeStateFor(active));
}

void DrawTexts() {
  const std::u16string_view tag = u"Shows the versions of this file";
  // The tag is measured from its text and then moved into place below the second palette, which
  // ends at 645.
  DrawThemeHelpTag(OffsetRect(GetThemeHelpTagBounds(tag), 260, 660), tag);
  int top = 510;
  for (const ThemeFont font : {ThemeFont::kEmphasizedSystem, ThemeFont::kSystem, ThemeFont::kViews,
                               ThemeFont::kSmallSystem, ThemeFont::kMiniSystem}) {
    // The sample mixes Latin, Cyrillic, Hebrew and Arabic, so a box has to cope with several
    // scripts and both writing directions. Boxes 36 high at steps of 39 end at 666 + 36 = 702,
    // inside the limit of 704.
    DrawThemeTextBox(
        u"A newer version of “Illustration 11.tif” is available in the Workspace. "
        u"Größe, Версия, גרסה, نسخة.",
        font, State::kActive, true, At(470, top, 410, 36), Justification::kFlushLeft);
    top += 39;
  }
}

TEST(ThemeSheetTest, NothingStraysIntoTheMargin) {
  const test::Canvas canvas(kSheet.right, kSheet.bottom);
  SetThemeBackground(kThemeBrushDialogBackgroundActive);
  EraseRect(kSheet);
  DrawButtons();
  DrawTracks(20, ThemeTrackEnableState::kActive, ThemeTrackPart::kNone);
  DrawTracks(236, ThemeTrackEnableState::kActive, ThemeTrackPart::kThumb);
  DrawTracks(452, ThemeTrackEnableState::kActive, ThemeTrackPart::kLineDown);
  DrawTracks(668, ThemeTrackEnableState::kInactive, ThemeTrackPart::kNone);
  DrawFrames();
  DrawMenu();
  DrawPalette(510, true);
  DrawPalette(585, false);
  DrawTexts();

  // Elements start at 20 and the margin ends at 16, which leaves 4 pixels for edges drawn outside
  // a rectangle, such as a focus ring. Ink means pixels unlike the dialog background, since the
  // sheet is not white. The union equals the inner area as long as no ink lies beyond it.
  const Rect inside = InsetRect(kSheet, 16, 16);
  const Rect ink = test::InkBounds(kSheet, GetThemeBrushAsColor(kThemeBrushDialogBackgroundActive));
  EXPECT_EQ(UnionRect(ink, inside), inside);

  // The expectation above does not end the test when it fails, so the sheet can still be written
  // and looked at.
  if (const char* path = std::getenv("TESSARY_THEME_SHEET")) {
    const auto png = CGImageEncodePNG(OwnedCGImage(CGImageCreateFromPort(canvas.port())).get());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  }
}

}  // namespace
}  // namespace platform
