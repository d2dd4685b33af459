/*
 * Every track is worked out as spans along and across it, relative to its bounds, and RectOf turns
 * a pair of spans into a rectangle for either direction. Travel, ThumbLength and ThumbSpan build
 * on one another, and drawing, hit testing and dragging share them, so what is seen and what is
 * clicked agree. GetThemeTrackValueAt runs the sums of ThumbSpan backwards, so the two must change
 * together. Nothing is kept between calls: it all comes from the ThemeTrackDrawInfo, except that
 * an indeterminate bar also reads the clock. The spinner stands apart and depends on its index.
 */
#include "platform/draw/ThemeTracks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/windows/Timers.h"

namespace platform {
namespace {

using internal::ThemePainter;
using Info = ThemeTrackDrawInfo;
using Kind = ThemeTrackKind;
using Part = ThemeTrackPart;
namespace style = internal::style;

// The most that an arrow takes. Travel cuts it to half of a short bar.
constexpr int kArrowLength = 15;
constexpr int kShortestScrollThumb = 20;
constexpr int kScrollThumbThickness = 8;
constexpr int kSliderThumbSize = 16;
constexpr int kSmallSliderThumbSize = 12;
constexpr int kSliderGrooveThickness = 4;
constexpr int kTickLength = 3;
// One more than the mark, which leaves a gap between it and the knob.
constexpr int kTickRoom = kTickLength + 1;

// A stretch along a track, from its top or left end.
struct Span {
  int start = 0;
  // Exclusive: a point at this offset belongs to the next part.
  int end = 0;

  int Length() const { return end - start; }
};

bool IsSlider(const Info& info) {
  return info.kind == Kind::kSlider || info.kind == Kind::kSmallSlider;
}
// Disabled and inactive tracks look the same, as both fail this test.
bool IsActive(const Info& info) { return info.enable_state == ThemeTrackEnableState::kActive; }
// Where this holds, the minimum is at the bottom while offsets still count from the top, so
// positions and values have to be flipped.
bool GrowsUpward(const Info& info) { return !info.horizontal && info.kind != Kind::kScrollBar; }
int Length(const Info& info) {
  return info.horizontal ? info.bounds.Width() : info.bounds.Height();
}
int Thickness(const Info& info) {
  return info.horizontal ? info.bounds.Height() : info.bounds.Width();
}
// May be negative or lie past the end. Callers check or clamp it.
int Along(const Info& info, Point where) {
  return info.horizontal ? where.h - info.bounds.left : where.v - info.bounds.top;
}
// Subtracts as double, because the distance between two int32_t limits can exceed what an int
// holds.
double Range(const Info& info) { return static_cast<double>(info.max) - info.min; }
int Rounded(double value) { return Truncate(std::round(value)); }

// How far the value is from min to max: 15 between 10 and 30 gives 0.25. Values outside the limits
// count as the nearest one, and an empty range gives 0 instead of a division by zero.
double Fraction(const Info& info) {
  if (Range(info) <= 0) return 0;
  return std::clamp((static_cast<double>(info.value) - info.min) / Range(info), 0.0, 1.0);
}

// The rectangle that covers one span along the track and another across it.
Rect RectOf(const Info& info, Span along, Span across) {
  // For a vertical track at left 100 and top 50, along {10, 30} and across {4, 12} give left 104,
  // top 60, right 112, bottom 80.
  const Rect rect = info.horizontal ? MakeRect(along.start, across.start, along.end, across.end)
                                    : MakeRect(across.start, along.start, across.end, along.end);
  return OffsetRect(rect, info.bounds.left, info.bounds.top);
}

// An odd pixel left over goes to the end: 8 within {0, 15} gives {3, 11}. A length larger than the
// stretch sticks out on both sides.
Span Centered(int length, Span in) {
  const int start = in.start + (in.Length() - length) / 2;
  return {start, start + length};
}

Span Across(const Info& info) { return {0, Thickness(info)}; }

// What a slider's tick marks leave of its thickness.
Span SliderLane(const Info& info) {
  Span lane = Across(info);
  // With marks, a plain thumb is treated like one that points down or right.
  if (info.tick_marks <= 0) return lane;
  if (info.thumb_direction == ThemeThumbDirection::kUpOrLeft) {
    lane.start += kTickRoom;
  } else {
    lane.end -= kTickRoom;
  }
  return lane;
}

// The stretch that the thumb moves in.
Span Travel(const Info& info) {
  if (IsSlider(info)) return {0, Length(info)};
  // A bar of 24 gets two arrows of 12 and no room between them.
  const int arrow = std::min(kArrowLength, Length(info) / 2);
  return {arrow, Length(info) - arrow};
}

// 0 when there is no thumb.
int ThumbLength(const Info& info) {
  const int room = Travel(info).Length();
  if (IsSlider(info)) {
    const int size = info.kind == Kind::kSlider ? kSliderThumbSize : kSmallSliderThumbSize;
    // The knob is square, so the lane across the track limits it as well. A track thinner than
    // kTickRoom makes the lane negative, hence the lower limit of 0. Unlike a scroll bar, a slider
    // keeps its knob when its range is empty.
    return std::max(0, std::min({size, room, SliderLane(info).Length()}));
  }
  if (info.kind != Kind::kScrollBar || Range(info) <= 0 || room < kShortestScrollThumb) return 0;
  const double view = std::max(info.view_size, 0);
  // The whole content is the range plus one view. With a room of 200, a range of 300 and a view of
  // 100, the thumb is 200 * 100 / 400 = 50 long.
  return std::max(Rounded(room * view / (Range(info) + view)), kShortestScrollThumb);
}

Span ThumbSpan(const Info& info) {
  const Span travel = Travel(info);
  const int length = ThumbLength(info);
  const double fraction = GrowsUpward(info) ? 1 - Fraction(info) : Fraction(info);
  // The start moves over the travel less the thumb, so the thumb's end meets the end of the travel
  // at the maximum. Travel {15, 215}, a thumb of 50 and a fraction of 0.5 give {90, 140}.
  const int start = travel.start + Rounded((travel.Length() - length) * fraction);
  return {start, start + length};
}

// A bar with nothing to scroll looks as an inactive one does, and has no thumb.
bool CanScroll(const Info& info) { return Range(info) > 0; }

void DrawScrollArrow(ThemePainter& painter, const Info& info, Part part) {
  using Orientation = ThemeArrowOrientation;
  const bool up = part == Part::kLineUp;
  const Span travel = Travel(info);
  // The outer end stays 1 short of the bounds, clear of the bar's frame.
  const Rect box =
      RectOf(info, up ? Span{1, travel.start} : Span{travel.end, Length(info) - 1}, Across(info));
  if (info.pressed == part) painter.Fill(InsetRect(box, 1, 1), style::kButtonPressed, 2);
  const Orientation backward = info.horizontal ? Orientation::kLeft : Orientation::kUp;
  const Orientation forward = info.horizontal ? Orientation::kRight : Orientation::kDown;
  painter.Chevron(ThemePainter::CenterOf(box), up ? backward : forward, 3,
                  IsActive(info) && CanScroll(info) ? style::kStrongOutline : style::kFaintOutline);
}

// The bar has a frame of its own, which stands in for that of the view along its edge.
void DrawScrollBar(ThemePainter& painter, const Info& info) {
  painter.Box(info.bounds, style::kBar, style::kFaintOutline);
  DrawScrollArrow(painter, info, Part::kLineUp);
  DrawScrollArrow(painter, info, Part::kLineDown);
  if (ThumbLength(info) == 0) return;
  RGBColor color = IsActive(info) ? style::kScrollThumb : style::kGroove;
  // Later tests win: a pressed thumb shows as pressed even with the focus, and the focus outweighs
  // the enable state.
  if (info.has_focus) color = style::kAccentTintOutline;
  if (info.pressed == Part::kThumb) color = style::kScrollThumbPressed;
  painter.Fill(RectOf(info, ThumbSpan(info), Centered(kScrollThumbThickness, Across(info))), color,
               ThemePainter::kRound);
}

void DrawTickMarks(ThemePainter& painter, const Info& info, Span thumb_across) {
  const bool before = info.thumb_direction == ThemeThumbDirection::kUpOrLeft;
  // Placed from the knob and not from the edge of the bounds, so the marks stay next to it on a
  // thick track.
  const Span across = before ? Span{thumb_across.start - kTickRoom, thumb_across.start - 1}
                             : Span{thumb_across.end + 1, thumb_across.end + kTickRoom};
  const int thumb = ThumbLength(info);
  // Limits the work to one mark for every two pixels of length, however many are asked for.
  const int count = std::min(info.tick_marks, Length(info) / 2);
  for (int i = 0; i < count; ++i) {
    // Marks line up with the middle of the knob at each stop, not with the ends of the track. A
    // length of 101, a knob of 16 and 5 marks give 8, 29, 50, 71 and 92. A single mark stands at
    // the first place, without a division by zero.
    const int at = thumb / 2 + (Length(info) - thumb - 1) * i / std::max(count - 1, 1);
    painter.Fill(RectOf(info, {at, at + 1}, across),
                 IsActive(info) ? style::kStrongOutline : style::kFaintOutline);
  }
}

void DrawSlider(ThemePainter& painter, const Info& info) {
  const Span thumb = ThumbSpan(info);
  const Span thumb_across = Centered(thumb.Length(), SliderLane(info));
  const Span groove_across = Centered(kSliderGrooveThickness, thumb_across);
  const Span groove = {2, Length(info) - 2};
  // The fill ends beneath the middle of the knob, which is drawn later and hides the seam.
  const int middle = thumb.start + thumb.Length() / 2;
  const Span filled = GrowsUpward(info) ? Span{middle, groove.end} : Span{groove.start, middle};
  painter.Fill(RectOf(info, groove, groove_across), style::kGroove, ThemePainter::kRound);
  painter.Fill(RectOf(info, filled, groove_across),
               IsActive(info) ? style::kAccent : style::kAccentDisabled, ThemePainter::kRound);
  DrawTickMarks(painter, info, thumb_across);

  const Rect knob = RectOf(info, thumb, thumb_across);
  painter.Box(knob, info.pressed == Part::kThumb ? style::kButtonPressed : style::kButton,
              IsActive(info) ? style::kStrongOutline : style::kFaintOutline, ThemePainter::kRound);
  if (info.has_focus) painter.Frame(knob, style::kAccent, ThemePainter::kRound, 2);
}

// A segment that swings from end to end and slows down at each.
Span BusySpan(Span groove, double seconds) {
  constexpr double kSecondsPerSwing = 1.1;
  const int length = groove.Length() * 3 / 10;
  // The cosine takes this from 0 to 1 in 1.1 seconds and back to 0 by 2.2. In a groove of 100 the
  // segment is 30 long and its start moves between 0 and 70.
  const double place = (1 - std::cos(seconds / kSecondsPerSwing * std::numbers::pi)) / 2;
  const int start = groove.start + Rounded((groove.Length() - length) * place);
  return {start, start + length};
}

void DrawProgressBar(ThemePainter& painter, const Info& info) {
  const bool large =
      info.kind == Kind::kLargeProgressBar || info.kind == Kind::kLargeIndeterminateBar;
  const int wanted = large ? style::kLargeProgressBarThickness : style::kProgressBarThickness;
  const Span across = Centered(std::min(wanted, Thickness(info)), Across(info));
  const Span groove = {1, Length(info) - 1};
  painter.Fill(RectOf(info, groove, across), style::kGroove, ThemePainter::kRound);

  // At the minimum this is 0, and the painter draws nothing for the empty span.
  const int done = Rounded(groove.Length() * Fraction(info));
  Span filled = GrowsUpward(info) ? Span{groove.end - done, groove.end}
                                  : Span{groove.start, groove.start + done};
  if (info.kind == Kind::kIndeterminateBar || info.kind == Kind::kLargeIndeterminateBar) {
    // Replaces the span found from the value, which has no meaning here.
    filled = BusySpan(groove, GetCurrentEventTime());
  }
  painter.Fill(RectOf(info, filled, across), IsActive(info) ? style::kAccent : style::kScrollThumb,
               ThemePainter::kRound);
}

}  // namespace

ThemeTrackKind GetThemeProgressTrackKind(int thickness, bool indeterminate) {
  using Kind = ThemeTrackKind;
  if (thickness > GetThemeMetric(ThemeMetric::kLargeProgressBarThickness)) {
    return indeterminate ? Kind::kLargeIndeterminateBar : Kind::kLargeProgressBar;
  }
  return indeterminate ? Kind::kIndeterminateBar : Kind::kProgressBar;
}

void DrawThemeTrack(const ThemeTrackDrawInfo& info) {
  if (info.bounds.IsEmpty()) return;
  ThemePainter painter(info.bounds);
  if (info.kind == Kind::kScrollBar) {
    DrawScrollBar(painter, info);
  } else if (IsSlider(info)) {
    DrawSlider(painter, info);
  } else {
    DrawProgressBar(painter, info);
  }
}

// Covers the full thickness of the track, which is more than the drawn thumb of a scroll bar takes
// up.
Rect GetThemeTrackThumbBounds(const ThemeTrackDrawInfo& info) {
  return ThumbLength(info) == 0 ? Rect{} : RectOf(info, ThumbSpan(info), Across(info));
}

// Parts go by position, not by value: kPageUp is the stretch above or left of the thumb, even on a
// vertical slider, where values are larger there. The travel of a slider is its whole length, so
// it never yields an arrow.
ThemeTrackPart HitTestThemeTrack(const ThemeTrackDrawInfo& info, Point where) {
  const bool has_parts = info.kind == Kind::kScrollBar || IsSlider(info);
  if (!has_parts || Range(info) <= 0 || !info.bounds.Contains(where)) return Part::kNone;
  const int along = Along(info, where);
  if (along < Travel(info).start) return Part::kLineUp;
  if (along >= Travel(info).end) return Part::kLineDown;
  if (ThumbLength(info) == 0) return Part::kNone;
  const Span thumb = ThumbSpan(info);
  if (along < thumb.start) return Part::kPageUp;
  return along < thumb.end ? Part::kThumb : Part::kPageDown;
}

int32_t GetThemeTrackValueAt(const ThemeTrackDrawInfo& info, Point thumb_origin) {
  const int room = Travel(info).Length() - ThumbLength(info);
  // A thumb that cannot move leaves the value as it is.
  if (room <= 0 || Range(info) <= 0) return info.value;
  const double offset = Along(info, thumb_origin) - Travel(info).start;
  // Dragging past either end stops at the limit. With a travel from 15, a room of 150 and a thumb
  // at 90, the fraction is 75 / 150 = 0.5.
  const double fraction = std::clamp(offset / room, 0.0, 1.0);
  return Rounded(info.min + Range(info) * (GrowsUpward(info) ? 1 - fraction : fraction));
}

void DrawThemeChasingArrows(const Rect& bounds, uint32_t index, ThemeDrawState state) {
  constexpr uint32_t kSpokes = 12;
  const double radius = std::min(bounds.Width(), bounds.Height()) / 2.0;
  if (radius <= 0) return;
  const double width = radius / 5.5;
  const double inner = radius / 2;
  // Half a line width short of the radius, since the round end of the stroke reaches that much
  // further.
  const double outer = radius - width / 2;
  const bool inactive = state == ThemeDrawState::kInactive;
  ThemePainter painter(bounds);
  for (uint32_t spoke = 0; spoke < kSpokes; ++spoke) {
    const double angle = 2 * std::numbers::pi * spoke / kSpokes;
    const double x = std::sin(angle);
    // Spoke 0 points straight up and the following ones go clockwise, as y grows downward.
    const double y = -std::cos(angle);
    // Steps since the spoke was the leading one. Adding kSpokes first keeps the unsigned
    // difference from wrapping: index 2 and spoke 11 give 3. Opacity falls from 0.85 at age 0 to
    // 0.10 at age 11.
    const uint32_t age = (index % kSpokes + kSpokes - spoke) % kSpokes;
    painter.Stroke(ThemePainter::CenterOf(bounds), {{x * inner, y * inner}, {x * outer, y * outer}},
                   inactive ? style::kDisabledText : style::kText, width,
                   0.85 - 0.75 * age / (kSpokes - 1));
  }
}

}  // namespace platform
