/*
 * Plays generated movies under a scripted clock and checks what the controller draws on an
 * off-screen canvas. The fixture's Open() builds the movie's bytes from a recipe, makes a movie
 * and then a controller from them, points the controller at the canvas and draws once. Tests move
 * time by seeking or by scripted waits, then call Shown(), which idles the controller before it
 * fingerprints the picture area. Comparing fingerprints tells which frame is visible without
 * knowing what a frame looks like.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/Movies.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Memory.h"
#include "resource-compiler/MovieMaker.h"
#include "support/Canvas.h"
#include "support/ScriptedUser.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 25;
// The controller's picture fills 160 x 120 above its bar.
constexpr Rect kBounds = MakeRect(0, 0, 160, 120 + kMovieControllerBarHeight);
constexpr Rect kPicture = MakeRect(0, 0, 160, 120);

// In a call such as NewMovieFromHandle(&movie, HandleOf(bytes).get(), ...) the owner is a
// temporary that ends with the full expression, so the raw handle must not be kept beyond it.
UniqueHandle HandleOf(const std::string& bytes) {
  return UniqueHandle(PtrToHand(bytes.data(), bytes.size()));
}

// Disposes the controller before the movie it was made from. Both are still null in tests that
// never call Open(), so the two calls receive null there.
struct OwnedMovie {
  ~OwnedMovie() {
    DisposeMovieController(controller);
    DisposeMovie(movie);
  }
  Movie movie = nullptr;
  MovieController controller = nullptr;
};

class MoviesTest : public testing::Test {
 protected:
  // A movie of two seconds, with its controller drawing into the canvas.
  void Open(const compiler::MovieRecipe& recipe = {}) {
    bytes = compiler::MakeMovie(recipe);
    // A failed assertion returns from Open() only; the calling test carries on without a
    // controller.
    ASSERT_FALSE(bytes.empty());
    ASSERT_EQ(NewMovieFromHandle(&made.movie, HandleOf(bytes).get(), kNewMovieActive), kNoErr);
    made.controller = NewMovieController(made.movie, kBounds, kMovieControllerScaleToFit);
    MCSetControllerPort(made.controller, canvas.port());
    MCDraw(made.controller, nullptr);
  }

  // What the picture shows once the movie has caught up.
  uint64_t Shown() {
    MCIdle(made.controller);
    return test::Fingerprint(kPicture);
  }

  test::ScriptedUser user;
  test::Canvas canvas{160, 136};
  std::string bytes;
  // Declared last and so destroyed first, while the canvas that the controller draws into still
  // exists.
  OwnedMovie made;
};

TEST_F(MoviesTest, TheSelectorsTellWhetherMoviesPlayAndATestCanTakeThatAway) {
  EXPECT_EQ(Gestalt(kGestaltQuickTimeFeatures), kGestaltMoviesPresent);
  // A missing answer counts as 0 and fails the comparison.
  EXPECT_GE(Gestalt(kGestaltQuickTimeVersion).value_or(0), 0x01000000);
  SetGestaltValue(kGestaltQuickTimeVersion, std::nullopt);
  EXPECT_EQ(Gestalt(kGestaltQuickTimeVersion), std::nullopt);
  ResetSystemAnswers();
  EXPECT_EQ(Gestalt(kGestaltQuickTimeFeatures), kGestaltMoviesPresent);
}

TEST_F(MoviesTest, BytesThatDoNotPlayMakeNoMovie) {
  Movie movie = nullptr;
  for (const std::string& bytes : {std::string("not a movie at all"), std::string()}) {
    EXPECT_EQ(NewMovieFromHandle(&movie, HandleOf(bytes).get(), kNewMovieActive), kInvalidMovieErr);
    EXPECT_EQ(movie, nullptr);
  }
  // The byte "x" is no movie either, so this shows that a null result pointer is reported ahead of
  // bad content.
  EXPECT_EQ(NewMovieFromHandle(nullptr, HandleOf("x").get(), 0), kParamErr);
}

TEST_F(MoviesTest, AMovieKeepsTheBytesThatItWasMadeFrom) {
  Open();
  const UniqueHandle stored(NewHandle(3));
  ASSERT_EQ(PutMovieIntoHandle(made.movie, stored.get()), kNoErr);
  const std::span<uint8_t> kept = GetHandleBytes(stored.get());
  EXPECT_EQ(std::string(kept.begin(), kept.end()), bytes);
  EXPECT_EQ(GetMovieNaturalBounds(made.movie), kPicture);
  EXPECT_NEAR(GetMovieDuration(made.movie), 2, kFrame);
}

TEST_F(MoviesTest, PlayingShowsEachFrameWhenItIsDueAndStoppingHoldsIt) {
  Open({.frames = 25, .sound = false});
  // What each moment looks like, found by going there.
  std::vector<uint64_t> frames;
  for (int frame = 0; frame < 25; ++frame) {
    // Aims at the middle of a frame, away from its edges: frame 3 is sought at 3 * 0.04 + 0.02 =
    // 0.14 s.
    SetMovieTime(made.movie, frame * kFrame + kFrame / 2);
    frames.push_back(Shown());
  }
  EXPECT_NE(frames[0], frames[1]);
  GoToBeginningOfMovie(made.movie);
  EXPECT_EQ(Shown(), frames[0]);

  StartMovie(made.movie);
  for (const int frame : {3, 4, 10, 17}) {
    // Waits only for the time still missing by the movie's own clock, so errors do not add up:
    // from 0.14 s to frame 4 at 0.18 s is 0.04 s.
    user.Waits(frame * kFrame + kFrame / 2 - GetMovieTime(made.movie)).Acts();
    EXPECT_EQ(Shown(), frames[frame]) << frame;
  }
  StopMovie(made.movie);
  const EventTime stopped_at = GetMovieTime(made.movie);
  // A movie still running would go from 0.70 s to 1.2 s here, past its 25 frames of 0.04 s.
  user.Waits(0.5).Acts();
  EXPECT_EQ(GetMovieTime(made.movie), stopped_at);
  EXPECT_EQ(Shown(), frames[17]);
  EXPECT_FALSE(IsMovieDone(made.movie));

  StartMovie(made.movie);
  user.Waits(1).Acts();
  EXPECT_TRUE(IsMovieDone(made.movie));
  EXPECT_EQ(Shown(), frames[24]);
  StopMovie(made.movie);
  GoToEndOfMovie(made.movie);
  EXPECT_TRUE(IsMovieDone(made.movie));
  // Playing from the end starts over.
  StartMovie(made.movie);
  EXPECT_FALSE(IsMovieDone(made.movie));
  EXPECT_EQ(Shown(), frames[0]);
}

TEST_F(MoviesTest, TheControllerFitsThePictureAndPlaysAndSeeksFromItsBar) {
  Open();
  const uint64_t first = Shown();
  // Twice as wide: the picture stands in the middle of the left half of the canvas no more.
  MCSetControllerBoundsRect(made.controller, MakeRect(0, 0, 160, 60 + kMovieControllerBarHeight));
  MCDraw(made.controller, nullptr);
  // Fitted to a height of 60, the picture shrinks to 80 x 60, and centring leaves (160 - 80) / 2 =
  // 40 on either side.
  EXPECT_EQ(test::InkBounds(MakeRect(0, 0, 160, 60), kBlack), MakeRect(40, 0, 120, 60));
  MCSetControllerBoundsRect(made.controller, kBounds);

  const Point button = MakePoint(8, 128);
  EXPECT_TRUE(MCClick(made.controller, nullptr, button, 0, 0));
  EXPECT_TRUE(IsMoviePlaying(made.movie));
  EXPECT_TRUE(MCClick(made.controller, nullptr, button, 0, 0));
  EXPECT_FALSE(IsMoviePlaying(made.movie));

  // Half way along the slider, with the button already up.
  EXPECT_TRUE(MCClick(made.controller, nullptr, MakePoint(90, 128), 0, 0));
  EXPECT_NEAR(GetMovieTime(made.movie), 1, 0.1);
  EXPECT_NE(Shown(), first);

  // An inactive controller declines the same click that started the movie above.
  MCActivate(made.controller, nullptr, false);
  EXPECT_FALSE(MCClick(made.controller, nullptr, button, 0, 0));
  EXPECT_FALSE(IsMoviePlaying(made.movie));
}

TEST_F(MoviesTest, EveryCallIsHarmlessWithoutAMovie) {
  EXPECT_EQ(NewMovieController(nullptr, kBounds, 0), nullptr);
  StartMovie(nullptr);
  MCIdle(nullptr);
  MCDraw(nullptr, nullptr);
  EXPECT_FALSE(MCClick(nullptr, nullptr, {}, 0, 0));
  EXPECT_FALSE(IsMovieDone(nullptr));
  EXPECT_EQ(PutMovieIntoHandle(nullptr, HandleOf("x").get()), kParamErr);
}

}  // namespace
}  // namespace platform
