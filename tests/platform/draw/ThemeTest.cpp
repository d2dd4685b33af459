/*
 * Checks the theme's colours, controls and tracks by measurement rather than against stored
 * images. Drawn elements are judged by the bounds of their ink and by fingerprints, which need
 * only differ or agree between states. Tracks are also asked for their geometry without drawing:
 * thumb bounds, the part under a point and the value at a point all have to follow from the same
 * info.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/draw/Theme.h"
#include "platform/draw/ThemeTracks.h"
#include "platform/windows/Timers.h"
#include "support/Canvas.h"

namespace platform {
namespace {

using Kind = ThemeButtonKind;
using Part = ThemeTrackPart;
using State = ThemeDrawState;

// The contrast ratio of the accessibility guidelines, from 1 to 21.
double Contrast(const RGBColor& a, const RGBColor& b) {
  const auto luminance = [](const RGBColor& color) {
    const auto linear = [](uint16_t value) {
      return std::pow((value / 65535.0 + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
  };
  const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
  // Either colour may be the lighter one: a ratio of 0.2 in one order counts as 5, as it would in
  // the other.
  return std::max(ratio, 1 / ratio);
}

TEST(ThemeTest, TextIsLegibleOnItsBackground) {
  const std::pair<ThemeTextColor, ThemeBrush> pairs[] = {
      {kThemeTextColorDialogActive, kThemeBrushDialogBackgroundActive},
      {kThemeTextColorSecondary, kThemeBrushDialogBackgroundActive},
      {kThemeTextColorListView, kThemeBrushSecondaryHighlight},
      {kThemeTextColorListView, kThemeBrushPrimaryHighlight},
      {kThemeTextColorMenuItemSelected, kThemeBrushAlternatePrimaryHighlight}};
  for (const auto& [text, brush] : pairs) {
    EXPECT_GE(Contrast(GetThemeTextColor(text), GetThemeBrushAsColor(brush)), 4.5) << text;
  }
}

TEST(ThemeTest, ButtonsStayInBoundsAndShowTheirStates) {
  const Rect bounds = MakeRect(5, 5, 65, 27);
  for (const Kind kind : {Kind::kPush, Kind::kCheckBox, Kind::kSmallRadio, Kind::kBevel,
                          Kind::kSmallBevel, Kind::kArrow, Kind::kPopup, Kind::kDisclosure}) {
    std::set<uint64_t> looks;
    for (const State state : {State::kActive, State::kPressed, State::kInactive}) {
      // The canvas leaves 5 pixels around the button, so ink outside the bounds shows. A fresh one
      // for each state keeps fingerprints comparable, and two states that look alike would leave
      // fewer than 3 in the set.
      const test::Canvas canvas(70, 32);
      DrawThemeButton(bounds, kind, {.state = state});
      EXPECT_EQ(UnionRect(canvas.Ink(), bounds), bounds);
      looks.insert(canvas.Fingerprint());
    }
    EXPECT_EQ(looks.size(), 3u) << static_cast<int>(kind);
  }
}

TEST(ThemeTest, FocusRingSurroundsItsRectangleAndComesOffAgain) {
  const test::Canvas canvas(60, 40);
  const Rect field = MakeRect(10, 10, 50, 30);
  DrawThemeFocusRect(field, true);
  // The ring reaches 3 pixels beyond the field on all sides, so whoever draws one needs that much
  // room around it, and taking it off has to clear the same pixels.
  EXPECT_EQ(canvas.Ink(), MakeRect(7, 7, 53, 33));
  DrawThemeFocusRect(field, false);
  EXPECT_TRUE(canvas.Ink().IsEmpty());
}

TEST(ThemeTest, TitleBarHasOnlyTheWidgetsAskedFor) {
  const Rect bar = MakeRect(0, 0, 200, 20);
  const ThemeTitleBarInfo info = {.has_close_box = true, .has_collapse_box = true};
  for (const auto widget : {ThemeTitleBarWidget::kClose, ThemeTitleBarWidget::kCollapse}) {
    const Rect box = GetThemeTitleBarWidgetBounds(bar, info, widget);
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_EQ(UnionRect(box, bar), bar);
  }
  EXPECT_TRUE(GetThemeTitleBarWidgetBounds(bar, info, ThemeTitleBarWidget::kZoom).IsEmpty());
}

// The arrows take 15 pixels each and leave 200, of which a quarter is in view.
TEST(ThemeTrackTest, ScrollBarGeometry) {
  ThemeTrackDrawInfo bar = {.bounds = MakeRect(0, 100, 16, 330),
                            .max = 300,
                            .value = 100,
                            .horizontal = false,
                            .view_size = 100};
  // The track runs from 115 to 315. The thumb is 200 * 100 / (300 + 100) = 50 long, which leaves
  // 150 to travel, and a value of 100 out of 300 moves it 50 down, to 165.
  EXPECT_EQ(GetThemeTrackThumbBounds(bar), MakeRect(0, 165, 16, 215));
  // Parts include their first pixel and not their end: 165 is the thumb, and 215 is already the
  // page below it.
  const std::pair<int, Part> parts[] = {{99, Part::kNone},      {114, Part::kLineUp},
                                        {164, Part::kPageUp},   {165, Part::kThumb},
                                        {215, Part::kPageDown}, {315, Part::kLineDown}};
  for (const auto& [v, part] : parts) EXPECT_EQ(HitTestThemeTrack(bar, MakePoint(8, v)), part) << v;
  // The point stands for the top of the thumb, not its middle: 190 is 75 into a travel of 150,
  // which is half of 300. Points beyond the track are held to the ends of the range.
  EXPECT_EQ(GetThemeTrackValueAt(bar, MakePoint(0, 190)), 150);
  EXPECT_EQ(GetThemeTrackValueAt(bar, MakePoint(0, -5000)), 0);
  EXPECT_EQ(GetThemeTrackValueAt(bar, MakePoint(0, 5000)), 300);

  // With no range there is nothing to hit, not even the arrow at 105.
  bar.max = 0;
  EXPECT_TRUE(GetThemeTrackThumbBounds(bar).IsEmpty());
  EXPECT_EQ(HitTestThemeTrack(bar, MakePoint(8, 105)), Part::kNone);
}

// Its arrows are those of a bar in an inactive window, and there is no thumb between them.
TEST(ThemeTrackTest, ScrollBarWithNothingToScrollLooksInactive) {
  const Rect bounds = MakeRect(0, 0, 16, 120);
  const Rect arrows[] = {MakeRect(0, 0, 16, 15), MakeRect(0, 105, 16, 120)};
  const Rect track = MakeRect(0, 15, 16, 105);
  const auto draw = [&](ThemeTrackEnableState state, int32_t max, const Rect& area) {
    const test::Canvas canvas(16, 120);
    DrawThemeTrack({.bounds = bounds,
                    .max = max,
                    .horizontal = false,
                    .enable_state = state,
                    .view_size = 40});
    return test::Fingerprint(area);
  };
  for (const Rect& arrow : arrows) {
    const uint64_t inactive = draw(ThemeTrackEnableState::kInactive, 100, arrow);
    EXPECT_EQ(draw(ThemeTrackEnableState::kActive, 0, arrow), inactive);
    // Shows that active and inactive arrows do differ, without which the match above would prove
    // nothing.
    EXPECT_NE(draw(ThemeTrackEnableState::kActive, 100, arrow), inactive);
  }
  const test::Canvas canvas(16, 120);
  DrawThemeTrack({.bounds = bounds, .max = 0, .horizontal = false});
  // The colour in the middle counts as the background, so a thumb anywhere in the track would show
  // up as ink. The inset skips the track's side edges.
  EXPECT_TRUE(test::InkBounds(InsetRect(track, 1, 0), GetCPixel(8, 60)).IsEmpty());
}

TEST(ThemeTrackTest, UprightSliderGrowsUpwardOverTheWidestRange) {
  // The range spans 2^32 - 1, more than an int32_t holds, so the difference of max and min has to
  // be taken in a wider type. The greatest value puts the thumb at the top, and a point near the
  // bottom gives the least.
  const ThemeTrackDrawInfo slider = {.kind = ThemeTrackKind::kSlider,
                                     .bounds = MakeRect(0, 0, 16, 116),
                                     .min = INT32_MIN,
                                     .max = INT32_MAX,
                                     .value = INT32_MAX,
                                     .horizontal = false};
  EXPECT_EQ(GetThemeTrackThumbBounds(slider).top, 0);
  EXPECT_EQ(GetThemeTrackValueAt(slider, MakePoint(0, 100)), INT32_MIN);
}

TEST(ThemeTrackTest, ProgressBarFillsInProportion) {
  const test::Canvas canvas(102, 12);
  DrawThemeTrack({.kind = ThemeTrackKind::kProgressBar,
                  .bounds = MakeRect(0, 0, 102, 12),
                  .max = 32000,
                  .value = 8000});
  const RGBColor accent = GetThemeBrushAsColor(kThemeBrushAlternatePrimaryHighlight);
  // A quarter of 102 is 25.5, so 23 lies in the filled part and 27 beyond it. The columns between
  // are left open because the exact edge depends on how the bar is framed and rounded.
  EXPECT_EQ(GetCPixel(23, 6), accent);
  EXPECT_NE(GetCPixel(27, 6), accent);
}

}  // namespace
}  // namespace platform
