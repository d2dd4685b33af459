/*
 * Drives a movie cell inside a control by commands, by clicks on its bar and by the passing of
 * time, then checks pixels, movie time and the idle handler. A test starts from the bytes of a
 * one-second movie and hands the cell a movie built from them; stored and cloned cells are checked
 * by turning their movies back into bytes. The view tree owns the control until a test removes it,
 * so the fixture's pointer to it lasts no longer than that owner.
 */
#include <set>
#include <string>

#include "controls/cells/SCLQTMovieCell.h"
#include "foundation/object/SCLControlMsg.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Memory.h"
#include "resource-compiler/MovieMaker.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

// The picture fills 160 x 120, with the bar beneath.
constexpr SCLRect kFrame = {20, 20, 160, 136};
constexpr SCLRect kPicture = {20, 20, 160, 120};
// Wide enough for the message that movies cannot be played.
constexpr SCLRect kWideFrame = {10, 20, 280, 136};

using Cell = SCLQTMovieCell;

// PtrToHand copies the bytes into a handle that is disposed of on return, while the movie made
// from it lives on and passes to the caller.
platform::Movie MovieOf(const std::string& bytes) {
  const platform::UniqueHandle handle(platform::PtrToHand(bytes.data(), bytes.size()));
  platform::Movie movie = nullptr;
  platform::NewMovieFromHandle(&movie, handle.get(), platform::kNewMovieActive);
  return movie;
}

std::string BytesOf(platform::Movie movie) {
  // The handle starts at zero bytes and PutMovieIntoHandle gives it the size of the movie. The
  // span points into the handle, so its bytes are copied into the string before the handle goes.
  const platform::UniqueHandle handle(platform::NewHandle(0));
  platform::PutMovieIntoHandle(movie, handle.get());
  const std::span<uint8_t> bytes = platform::GetHandleBytes(handle.get());
  return {bytes.begin(), bytes.end()};
}

class SCLQTMovieCellTest : public ControlsTest {
 protected:
  // Undoes a changed Gestalt answer even when an assertion has ended the test early; otherwise
  // later tests in the same process would find no movies to play.
  ~SCLQTMovieCellTest() override { platform::ResetSystemAnswers(); }

  // A control of a movie of a second, at 25 frames a second.
  Cell& MakeMovieControl(const std::string& bytes, const SCLRect& frame = kFrame) {
    control = Add(SCLNewView<SCLControl>(frame));
    auto cell = std::make_unique<Cell>();
    // An empty string gives the cell a null movie.
    cell->InitWithMovie(bytes.empty() ? nullptr : MovieOf(bytes), control);
    control->SetCell(std::move(cell));
    control->InvalidateAll();
    return *SCLCast<Cell>(control->GetCell());
  }

  // A query asks whether the command is available and must not carry it out. The table of commands
  // relies on this: it asks about Play and Stop and expects the playing state to stay as it was.
  bool Send(OSType command, bool query = false) {
    return query ? SendControlMessage(nullptr, control, command)
                 : SendControlMessageNoFlag(nullptr, control, command);
  }

  bool IsIdleHandler(const Cell& cell) { return app().HasIdleHandler(&cell); }

  std::string movie = compiler::MakeMovie({.frames = 25});
  SCLControl* control = nullptr;
};

TEST_F(SCLQTMovieCellTest, CommandsAreAvailableAsTheMovieStands) {
  Cell& cell = MakeMovieControl(movie);
  const struct {
    OSType command;
    bool while_stopped, while_playing;
  } rows[] = {
      {Cell::kCommandPlay, true, false},       {Cell::kCommandStop, false, true},
      {Cell::kCommandToBeginning, true, true}, {Cell::kCommandToEnd, true, true},
      {FourCC("ZZZZ"), false, false},
  };
  for (const bool playing : {false, true}) {
    if (playing) Send(Cell::kCommandPlay);
    for (const auto& row : rows) {
      EXPECT_EQ(Send(row.command, /*query=*/true), playing ? row.while_playing : row.while_stopped)
          << FourCCChars(row.command).data() << playing;
      EXPECT_EQ(cell.IsPlaying(), playing);
    }
  }
  EXPECT_TRUE(IsIdleHandler(cell));
  // Play while playing and Stop while stopped are refused, and the idle handler is there just as
  // long as the movie plays.
  EXPECT_FALSE(Send(Cell::kCommandPlay));
  EXPECT_TRUE(Send(Cell::kCommandStop));
  EXPECT_FALSE(IsIdleHandler(cell));
  EXPECT_FALSE(Send(Cell::kCommandStop));

  EXPECT_TRUE(Send(Cell::kCommandToEnd));
  EXPECT_TRUE(platform::IsMovieDone(cell.GetMovie()));
  EXPECT_TRUE(Send(Cell::kCommandToBeginning));
  EXPECT_EQ(platform::GetMovieTime(cell.GetMovie()), 0);

  cell.SetMovie(nullptr);
  for (const auto& row : rows) EXPECT_FALSE(Send(row.command, /*query=*/true));
}

TEST_F(SCLQTMovieCellTest, PlayingChangesThePictureAndStoppingHoldsIt) {
  MakeMovieControl(movie);
  const std::vector<uint32_t> first = Picture(kPicture);
  Send(Cell::kCommandPlay);
  // At 25 frames a second, 0.3 seconds pass about 7 frames, enough to change the picture. The same
  // wait after the stop shows that nothing moves on.
  user.Waits(0.3).Acts();
  const std::vector<uint32_t> later = Picture(kPicture);
  EXPECT_NE(later, first);
  Send(Cell::kCommandStop);
  user.Waits(0.3).Acts();
  EXPECT_EQ(Picture(kPicture), later);
  Send(Cell::kCommandToBeginning);
  EXPECT_EQ(Picture(kPicture), first);
}

TEST_F(SCLQTMovieCellTest, AtTheEndAMovieStopsUnlessItLoops) {
  for (const bool looping : {false, true}) {
    SCOPED_TRACE(looping);
    Cell& cell = MakeMovieControl(movie);
    cell.SetLooping(looping);
    Send(Cell::kCommandPlay);
    // Half a second past the end of the movie: a looping one is at 1.5 - 1 = 0.5 in its second
    // round, the other rests at 1 and has given up its idle handler.
    user.Waits(1.5).Acts();
    EXPECT_EQ(cell.IsPlaying(), looping);
    EXPECT_EQ(IsIdleHandler(cell), looping);
    const platform::EventTime time = platform::GetMovieTime(cell.GetMovie());
    if (looping) {
      EXPECT_NEAR(time, 0.5, 0.1);
    } else {
      EXPECT_NEAR(time, 1, 0.05);
    }
    // Deletes this pass's control, as the next pass adds another at the same place.
    control->RemoveFromParent().reset();
  }
}

TEST_F(SCLQTMovieCellTest, TheClickOnTheBarsButtonPlaysThroughTheCell) {
  Cell& cell = MakeMovieControl(movie);
  // The bar lies between y 140, where the picture ends, and y 156, where the frame ends. The point
  // is 8 pixels from its left end, on the button that starts and stops.
  user.Clicks(At(28, 148)).Acts();
  EXPECT_TRUE(cell.IsPlaying());
  EXPECT_TRUE(IsIdleHandler(cell));
  user.Clicks(At(28, 148)).Acts();
  EXPECT_FALSE(cell.IsPlaying());
}

TEST_F(SCLQTMovieCellTest, ItStoresItsMovieAndReadsItStopped) {
  Cell& cell = MakeMovieControl(movie);
  cell.SetLooping(true);
  Send(Cell::kCommandPlay);
  control->SetTarget(nullptr);
  // Holding the control here keeps the reference to its cell valid for the Clone below.
  const auto owned = control->RemoveFromParent();
  const auto copy = Restored<SCLControl>(Stored(owned.get(), 26));
  auto* read = SCLCast<Cell>(copy->GetCell());
  ASSERT_TRUE(read && read->GetMovie() && read->GetController());
  EXPECT_EQ(BytesOf(read->GetMovie()), movie);
  EXPECT_TRUE(read->IsLooping());
  EXPECT_FALSE(read->IsPlaying());
  EXPECT_FALSE(platform::IsMoviePlaying(read->GetMovie()));

  // A copy plays a movie of its own.
  const auto clone = SCLCast<Cell>(cell.Clone());
  ASSERT_TRUE(clone->GetMovie() && clone->GetController());
  EXPECT_NE(clone->GetMovie(), cell.GetMovie());
  EXPECT_EQ(BytesOf(clone->GetMovie()), movie);
}

TEST_F(SCLQTMovieCellTest, BytesThatCannotBePlayedAreKeptAndAnEmptyRecordDrawsABox) {
  MakeMovieControl(movie);
  control->SetTarget(nullptr);
  std::string damaged = Stored(control->RemoveFromParent().get(), 26);
  const size_t at = damaged.find(movie);
  ASSERT_NE(at, std::string::npos);
  // Overwrites the movie in place and at the same length, so the rest of the record still reads as
  // before. The cell has no movie then, but storing it again must give back the same bytes.
  std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(at), movie.size(), 'x');
  const auto read = Restored<SCLControl>(damaged);
  EXPECT_EQ(SCLCast<Cell>(read->GetCell())->GetMovie(), nullptr);
  EXPECT_EQ(Stored(read.get(), 26), damaged);

  // Without a movie: a frame around white.
  Cell& empty = MakeMovieControl({});
  EXPECT_EQ(empty.GetMovie(), nullptr);
  const std::vector<uint32_t> box = Picture(kFrame);
  EXPECT_EQ(box.front(), 0u);
  // Exactly two colours, black and white, so the box holds no message and no smoothed edges.
  EXPECT_EQ(std::set<uint32_t>(box.begin(), box.end()), (std::set<uint32_t>{0, 0xFFFFFF}));
  control->SetTarget(nullptr);
  const auto copy = Restored<SCLControl>(Stored(control->RemoveFromParent().get(), 26));
  EXPECT_EQ(SCLCast<Cell>(copy->GetCell())->GetMovie(), nullptr);
}

TEST_F(SCLQTMovieCellTest, WithoutMoviesTheBoxSaysSoAndClicksDoNothing) {
  // The answer is withdrawn before the control is made, so the cell starts without movies although
  // it is offered the bytes of a good one.
  platform::SetGestaltValue(platform::kGestaltQuickTimeVersion, std::nullopt);
  Cell& cell = MakeMovieControl(movie, kWideFrame);
  EXPECT_EQ(cell.GetMovie(), nullptr);
  EXPECT_EQ(cell.GetController(), nullptr);
  const std::vector<uint32_t> box = Picture(kWideFrame);
  // Dark text in the middle, between the frame's sides.
  const std::vector<uint32_t> middle = Picture({kWideFrame.x + 1, 86, kWideFrame.width - 2, 8});
  EXPECT_GT(std::ranges::count_if(middle, [](uint32_t pixel) { return pixel < 0x404040; }), 20);
  // The click where the button would be, the gain and loss of focus and the query all meet a null
  // controller, and must leave the picture as it was.
  user.Clicks(At(28, 148)).Acts();
  control->GetWindow()->SetKeyFocus(control);
  control->GetWindow()->SetKeyFocus(nullptr);
  EXPECT_FALSE(Send(Cell::kCommandPlay, /*query=*/true));
  EXPECT_EQ(Picture(kWideFrame), box);

  // A copy and a stored one have no movie either.
  EXPECT_EQ(SCLCast<Cell>(cell.Clone())->GetMovie(), nullptr);
}

}  // namespace
}  // namespace test
