// The controller: the movie's picture above a bar with a play button and a position slider.
#include <algorithm>
#include <optional>

#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/draw/ThemeTracks.h"
#include "platform/media/MovieRecord.h"
#include "platform/media/Movies.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Windows.h"

namespace platform {

// Holds one controller's state. The movie is borrowed, and deleting the record leaves it alone, so
// the movie has to outlive its controller. Draw writes the drawn_ fields as its last step and
// MCIdle compares them with the movie's present state to decide what to draw again.
struct MovieControllerRecord {
  Movie movie = nullptr;
  Rect bounds;
  int32_t flags = 0;
  GrafPtr port = nullptr;
  // Both limits are optional. When one is empty, LimitOr puts the controller's bounds or the
  // picture area in its place.
  std::optional<ScopedRgn> clip;
  std::optional<ScopedRgn> movie_clip;
  bool active = true;
  // What the last drawing showed.
  uint64_t drawn_picture = 0;
  int32_t drawn_position = -1;
  bool drawn_playing = false;
  bool drawn_once = false;
};

namespace {

// The slider's units: thousandths of a second.
constexpr double kPositionUnits = 1000;
constexpr RGBColor kPictureBackground = MakeColor(0x000000);
constexpr RGBColor kGlyphColor = MakeColor(0x3C4048);
constexpr RGBColor kInactiveGlyphColor = MakeColor(0xA0A4AA);

// A copy of the limit, or else the whole of an area.
ScopedRgn LimitOr(const std::optional<ScopedRgn>& limit, const Rect& area) {
  return limit ? *limit : ScopedRgn(area);
}

// Takes the bar's 16 rows off the bottom. Bounds from 0 to 200 leave a picture from 0 to 184.
// Bounds from 0 to 10 would give a bottom of -6, which is raised to the top, and DrawPicture
// returns early for that empty area.
Rect PictureArea(const MovieControllerRecord& controller) {
  Rect area = controller.bounds;
  area.bottom =
      static_cast<int16_t>(std::max<int>(area.top, area.bottom - kMovieControllerBarHeight));
  return area;
}

// A square at the bar's left end, as wide as the bar is high, and cut off where the bounds are
// narrower. Bounds with top 0, left 0, bottom 200 and right 300 give top 184, left 0, bottom 200
// and right 16.
Rect ButtonArea(const MovieControllerRecord& controller) {
  const Rect& bounds = controller.bounds;
  const int top = std::max<int>(bounds.top, bounds.bottom - kMovieControllerBarHeight);
  return {ToCoordinate(top), bounds.left, bounds.bottom,
          ToCoordinate(std::min<int>(bounds.right, bounds.left + kMovieControllerBarHeight))};
}

// Leaves 4 units on both sides of the slider: with a button ending at 16 and bounds ending at 300
// it runs from 20 to 296. In narrow bounds the right edge is raised to the left one, so that the
// width is zero rather than negative.
Rect SliderArea(const MovieControllerRecord& controller) {
  const Rect button = ButtonArea(controller);
  return {button.top, ToCoordinate(button.right + 4), controller.bounds.bottom,
          ToCoordinate(std::max<int>(button.right + 4, controller.bounds.right - 4))};
}

// DrawBar draws from this and MCIdle compares its value, so both see the position in the same
// whole units. A movie of 2.5 seconds standing at 1.25 gives a maximum of 2500 and a value of
// 1250.
ThemeTrackDrawInfo SliderInfo(const MovieControllerRecord& controller) {
  const Movie movie = controller.movie;
  return {.kind = ThemeTrackKind::kSmallSlider,
          .bounds = SliderArea(controller),
          .min = 0,
          .max = Truncate(GetMovieDuration(movie) * kPositionUnits),
          .value = Truncate(GetMovieTime(movie) * kPositionUnits),
          .enable_state = controller.active ? ThemeTrackEnableState::kActive
                                            : ThemeTrackEnableState::kInactive};
}

// The picture fills the area, keeping its proportions, in the middle.
Rect FittedPicture(const MovieControllerRecord& controller) {
  const Rect area = PictureArea(controller);
  const Rect natural = GetMovieNaturalBounds(controller.movie);
  const int width = natural.right - natural.left;
  const int height = natural.bottom - natural.top;
  const int area_width = area.right - area.left;
  const int area_height = area.bottom - area.top;
  // A movie without pictures has empty natural bounds. Leaving here also keeps the divisions below
  // from dividing by zero.
  if (width <= 0 || height <= 0 || area_width <= 0 || area_height <= 0) return area;
  // Without the flag the picture keeps its natural size at the area's top left corner. It may
  // reach beyond the area, and the inner clip in DrawPicture cuts it there.
  if ((controller.flags & kMovieControllerScaleToFit) == 0) {
    return {area.top, area.left, ToCoordinate(area.top + height), ToCoordinate(area.left + width)};
  }
  // The smaller ratio makes both sides fit. A picture of 320 by 240 in an area of 400 by 184 has
  // ratios 1.25 and 0.767, becomes 245 by 184, and gets a left margin of (400 - 245) / 2 = 77.
  const double scale =
      std::min(static_cast<double>(area_width) / width, static_cast<double>(area_height) / height);
  const int fitted_width = Truncate(width * scale + 0.5);
  const int fitted_height = Truncate(height * scale + 0.5);
  const int left = area.left + (area_width - fitted_width) / 2;
  const int top = area.top + (area_height - fitted_height) / 2;
  return {ToCoordinate(top), ToCoordinate(left), ToCoordinate(top + fitted_height),
          ToCoordinate(left + fitted_width)};
}

void DrawPicture(const MovieControllerRecord& controller) {
  const Rect area = PictureArea(controller);
  if (area.bottom <= area.top) return;
  const ScopedRgn limit = LimitOr(controller.movie_clip, area);
  const ClipScope clip(limit.get());
  // The whole area is painted first, so that the bands beside a fitted picture are covered as
  // well.
  RGBForeColor(kPictureBackground);
  PaintRect(area);
  const ClipScope inside(area);
  DrawCGImage(FittedPicture(controller), controller.movie->picture.get());
}

// A triangle to play, two bars to pause.
void DrawButtonGlyph(const Rect& button, bool playing, bool active) {
  RGBForeColor(active ? kGlyphColor : kInactiveGlyphColor);
  // All offsets count from the centre. For a button from 0 to 16 across and 184 to 200 down, the
  // centre is 8, 192 and the pause bars cover 5 to 7 and 9 to 11, from 188 to 196.
  const int middle_h = (button.left + button.right) / 2;
  const int middle_v = (button.top + button.bottom) / 2;
  if (playing) {
    PaintRect({ToCoordinate(middle_v - 4), ToCoordinate(middle_h - 3), ToCoordinate(middle_v + 4),
               ToCoordinate(middle_h - 1)});
    PaintRect({ToCoordinate(middle_v - 4), ToCoordinate(middle_h + 1), ToCoordinate(middle_v + 4),
               ToCoordinate(middle_h + 3)});
    return;
  }
  const ScopedRgn triangle;
  const Point corners[] = {MakePoint(middle_h - 2, middle_v - 4), MakePoint(middle_h + 3, middle_v),
                           MakePoint(middle_h - 2, middle_v + 5)};
  PolyRgn(triangle.get(), corners);
  PaintRgn(triangle.get());
}

void DrawBar(const MovieControllerRecord& controller) {
  const Rect button = ButtonArea(controller);
  if (button.bottom <= button.top) return;
  // Has to come before EraseRect, which fills with the port's background. The button and the track
  // are then drawn over the erased bar.
  SetThemeBackground(controller.active ? kThemeBrushDialogBackgroundActive
                                       : kThemeBrushDialogBackgroundInactive);
  EraseRect(
      {button.top, controller.bounds.left, controller.bounds.bottom, controller.bounds.right});
  const bool playing = IsMoviePlaying(controller.movie);
  DrawThemeButton(
      button, ThemeButtonKind::kSmallBevel,
      {.state = controller.active ? ThemeDrawState::kActive : ThemeDrawState::kInactive});
  DrawButtonGlyph(button, playing, controller.active);
  DrawThemeTrack(SliderInfo(controller));
}

// A port set on the controller wins over the window's. The answer is null when there is neither,
// and Draw then does nothing.
GrafPtr PortOf(const MovieControllerRecord& controller, WindowRef window) {
  if (controller.port) return controller.port;
  return window ? GetWindowPort(window) : nullptr;
}

// Saves the port's colours and pen and puts them back, because DrawPicture and DrawBar change
// them. With a null port it returns before recording anything, so a controller that was never
// drawn still counts as such.
void Draw(MovieControllerRecord& controller, GrafPtr port, bool picture, bool bar) {
  if (!port) return;
  const PortScope in_port(port);
  const PenState pen = GetPenState();
  const RGBColor fore = GetForeColor();
  const RGBColor back = GetBackColor();
  {
    const ScopedRgn limit = LimitOr(controller.clip, controller.bounds);
    const ClipScope clip(limit.get());
    if (picture) DrawPicture(controller);
    if (bar) DrawBar(controller);
  }
  RGBForeColor(fore);
  RGBBackColor(back);
  SetPenState(pen);
  controller.drawn_picture = controller.movie->picture_serial;
  controller.drawn_position = SliderInfo(controller).value;
  controller.drawn_playing = IsMoviePlaying(controller.movie);
  controller.drawn_once = true;
}

// Follows the mouse along the slider until the button is released.
void TrackSlider(MovieControllerRecord& controller, GrafPtr port, Point where) {
  const PortScope in_port(port);
  const Rect slider = SliderArea(controller);
  // Turns the mouse's horizontal place into a time. On a slider from 20 to 220, a point at 70 is a
  // fraction of 0.25, or 2 seconds into a movie of 8. Points beyond the ends are held at 0 or 1,
  // and a width of at least 1 avoids a division by zero.
  const auto follow = [&](Point point) {
    const int width = std::max(slider.right - slider.left, 1);
    const double fraction =
        std::clamp(static_cast<double>(point.h - slider.left) / width, 0.0, 1.0);
    SetMovieTime(controller.movie, fraction * GetMovieDuration(controller.movie));
    Draw(controller, port, /*picture=*/true, /*bar=*/true);
  };
  // The press itself already moves the movie, before any dragging.
  follow(where);
  for (;;) {
    // This loop keeps MCClick from returning until the tracking ends. Cancelling leaves the movie
    // where the last step put it.
    const MouseTrackingStep step = TrackMouseLocation();
    if (step.result == kMouseTrackingMouseUp || step.result == kMouseTrackingUserCancelled) return;
    if (step.result == kMouseTrackingMouseDragged) follow(step.local);
  }
}

}  // namespace

MovieController NewMovieController(Movie movie, const Rect& bounds, int32_t flags) {
  if (!movie) return nullptr;
  return new MovieControllerRecord{.movie = movie, .bounds = bounds, .flags = flags};
}

void DisposeMovieController(MovieController controller) { delete controller; }

void MCIdle(MovieController controller) {
  if (!controller) return;
  MoviesTask(controller->movie);
  // Compares serial numbers instead of using what MoviesTask answers: the movie's own timer calls
  // MoviesTask too, and may have taken the new picture before this call.
  const bool picture = controller->drawn_picture != controller->movie->picture_serial;
  const bool bar = controller->drawn_position != SliderInfo(*controller).value ||
                   controller->drawn_playing != IsMoviePlaying(controller->movie);
  // Idling does not make the first drawing; that takes MCDraw or a click.
  if (!controller->drawn_once || (!picture && !bar)) return;
  // There is no window to fall back on here, so drawing needs a port given by MCSetControllerPort.
  Draw(*controller, controller->port, picture, bar);
}

void MCDraw(MovieController controller, WindowRef window) {
  if (controller) Draw(*controller, PortOf(*controller, window), true, true);
}

bool MCClick(MovieController controller, WindowRef window, Point where, uint32_t /*when*/,
             EventModifiers /*modifiers*/) {
  if (!controller || !controller->active) return false;
  const GrafPtr port = PortOf(*controller, window);
  if (ButtonArea(*controller).Contains(where)) {
    if (IsMoviePlaying(controller->movie)) {
      StopMovie(controller->movie);
    } else {
      StartMovie(controller->movie);
    }
    Draw(*controller, port, /*picture=*/false, /*bar=*/true);
    return true;
  }
  if (SliderArea(*controller).Contains(where)) {
    TrackSlider(*controller, port, where);
    return true;
  }
  // A click on the picture is claimed, though it changes nothing.
  return PictureArea(*controller).Contains(where);
}

void MCActivate(MovieController controller, WindowRef window, bool active) {
  if (!controller || controller->active == active) return;
  controller->active = active;
  // The active state shows in the bar alone, so the picture is left as it is.
  if (controller->drawn_once) Draw(*controller, PortOf(*controller, window), false, true);
}

void MCSetControllerPort(MovieController controller, GrafPtr port) {
  if (controller) controller->port = port;
}

// Stores the bounds without drawing. MCIdle does not look for changed bounds, so the caller has to
// use MCDraw to show them.
void MCSetControllerBoundsRect(MovieController controller, const Rect& bounds) {
  if (controller) controller->bounds = bounds;
}

void MCSetClip(MovieController controller, const Region* clip, const Region* movie_clip) {
  if (!controller) return;
  controller->clip.reset();
  controller->movie_clip.reset();
  if (clip) controller->clip.emplace(clip);
  if (movie_clip) controller->movie_clip.emplace(movie_clip);
}

}  // namespace platform
