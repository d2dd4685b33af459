// Movies: the bytes of a media file, played with their sound, and the controller that shows one
// with a bar to play it and to move through it.
//
// On a display with the real clock a movie plays in real time, with its sound through the desktop's
// output. Where the display keeps its own time, as the headless one does, that clock paces the
// pictures and the sound goes nowhere, so that a movie plays the same on every run.
#pragma once

#include <cstdint>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/windows/Events.h"
#include "platform/windows/Timers.h"

namespace platform {

using Movie = struct MovieRecord*;
using MovieController = struct MovieControllerRecord*;

// The movie can be played at once.
inline constexpr int16_t kNewMovieActive = 1 << 0;

// The movie is scaled to fill the controller's bounds above its bar, keeping its proportions.
inline constexpr int32_t kMovieControllerScaleToFit = 1 << 1;

// The bar under the picture.
inline constexpr int kMovieControllerBarHeight = 16;

// Fails with kMovieUnavailableErr when movies cannot be played here, and with kInvalidMovieErr for
// bytes that the library cannot play. The bytes are copied.
OSErr NewMovieFromHandle(Movie* movie, Handle bytes, int16_t flags);
// Null is allowed. Dispose of its controllers first.
void DisposeMovie(Movie movie);
// Replaces what the handle holds with the bytes that the movie was made from.
OSErr PutMovieIntoHandle(Movie movie, Handle bytes);

void StartMovie(Movie movie);
void StopMovie(Movie movie);
bool IsMoviePlaying(Movie movie);
void GoToBeginningOfMovie(Movie movie);
void GoToEndOfMovie(Movie movie);
// Playing has reached the end.
bool IsMovieDone(Movie movie);
// Seconds.
EventTime GetMovieDuration(Movie movie);
EventTime GetMovieTime(Movie movie);
void SetMovieTime(Movie movie, EventTime time);
// The size of its pictures; empty for a movie without any.
Rect GetMovieNaturalBounds(Movie movie);
// Brings the picture up to the time that is due, waiting a bounded time for the library. Answers
// whether it changed.
bool MoviesTask(Movie movie);

// A controller draws its movie and bar inside the bounds, in its port's coordinates. Each call is
// harmless with a null controller.
[[nodiscard]] MovieController NewMovieController(Movie movie, const Rect& bounds, int32_t flags);
void DisposeMovieController(MovieController controller);
// Draws what has changed since it last drew.
void MCIdle(MovieController controller);
void MCDraw(MovieController controller, WindowRef window);
// A click at a point in the port's coordinates: on the button, playing starts or stops; on the
// bar, the movie follows the mouse until it is released. Answers whether the click was the
// controller's.
bool MCClick(MovieController controller, WindowRef window, Point where, uint32_t when,
             EventModifiers modifiers);
void MCActivate(MovieController controller, WindowRef window, bool active);
void MCSetControllerPort(MovieController controller, GrafPtr port);
void MCSetControllerBoundsRect(MovieController controller, const Rect& bounds);
// Drawing stays inside the first; the picture also inside the second. Either may be null, for no
// limit. Both are copied.
void MCSetClip(MovieController controller, const Region* clip, const Region* movie_clip);

}  // namespace platform
