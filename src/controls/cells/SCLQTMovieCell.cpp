/*
 * Plays a QuickTime movie in a cell by way of a movie controller. TakeMovie sets up movie and
 * controller together, and DisposeOfMovie takes both down. Play, Halt and BeginTracking keep
 * playing_ in step with the cell's place among the application's idle handlers; the null messages
 * that reach HandleMessage then give the controller its time. A movie that cannot be opened when
 * read is kept as plain bytes, which Write stores again.
 */
#include "controls/cells/SCLQTMovieCell.h"

#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/object/SCLMessage.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Ports.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Memory.h"
#include "platform/windows/Windows.h"

namespace {

// Every controller starts this small; drawing gives it the control's bounds.
constexpr platform::Rect kFirstControllerBounds = {0, 0, 10, 10};
// The message stands this far below the middle of the box.
constexpr float kMessageDrop = 8;
constexpr float kMessageMargin = 4;

constexpr char16_t kUnavailableText[] =
    u"$$$/SCL/MovieCell/Unavailable=Movies can't be played on this computer.";

platform::UniqueHandle BytesOf(platform::Movie movie) {
  // Starts empty; PutMovieIntoHandle resizes it to fit the movie. On an error the caller gets null
  // and the handle is released.
  platform::UniqueHandle bytes(platform::NewHandle(0));
  if (platform::PutMovieIntoHandle(movie, bytes.get()) != platform::kNoErr) return nullptr;
  return bytes;
}

platform::Movie MovieFrom(platform::Handle bytes) {
  // The result code is not passed on: a failure shows as a null movie.
  platform::Movie movie = nullptr;
  platform::NewMovieFromHandle(&movie, bytes, platform::kNewMovieActive);
  return movie;
}

}  // namespace

SCL_DEFINE_CLASS(SCLQTMovieCell);

bool SCLQTMovieCell::IsQuickTimeAvailable() {
  const std::optional<int32_t> features = platform::Gestalt(platform::kGestaltQuickTimeFeatures);
  // QuickTime must report a version, and its features must include the bit for movies.
  return platform::Gestalt(platform::kGestaltQuickTimeVersion) && features &&
         (*features & platform::kGestaltMoviesPresent) != 0;
}

void SCLQTMovieCell::InitWithMovie(platform::Movie movie, SCLControl* control) {
  SCLCell::Init(control);
  TakeMovie(movie);
  playing_ = false;
  looping_ = false;
}

// Takes ownership of the movie in either case. It overwrites the members without disposing of
// them, so an earlier movie must be gone before the call.
void SCLQTMovieCell::TakeMovie(platform::Movie movie) {
  if (!IsQuickTimeAvailable()) {
    platform::DisposeMovie(movie);
    return;
  }
  movie_ = movie;
  controller_ = platform::NewMovieController(movie, kFirstControllerBounds,
                                             platform::kMovieControllerScaleToFit);
}

void SCLQTMovieCell::SetMovie(platform::Movie movie) {
  DisposeOfMovie();
  // Otherwise Write would store the former movie's bytes whenever TakeMovie leaves the cell
  // without a movie.
  unplayable_bytes_.clear();
  TakeMovie(movie);
}

void SCLQTMovieCell::DisposeOfMovie() {
  if (!movie_) return;
  // The application must stop calling this cell before its movie goes away.
  if (playing_) {
    playing_ = false;
    if (SCLApplication* application = SCLApplication::Get()) application->RemoveIdleHandler(this);
  }
  platform::StopMovie(movie_);
  // The controller works on the movie, so it goes first. Both members become null, which makes a
  // second call return at once.
  platform::DisposeMovieController(std::exchange(controller_, nullptr));
  platform::DisposeMovie(std::exchange(movie_, nullptr));
}

void SCLQTMovieCell::Finalize() {
  DisposeOfMovie();
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLQTMovieCell::Clone() {
  std::unique_ptr<SCLQTMovieCell> copy = SCLCast<SCLQTMovieCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->looping_ = looping_;
  copy->unplayable_bytes_ = unplayable_bytes_;
  // Each cell disposes of its own movie, so the two cannot share one: the copy's is rebuilt from
  // bytes. If those cannot be had, the copy has no movie.
  if (movie_) {
    if (const platform::UniqueHandle bytes = BytesOf(movie_))
      copy->TakeMovie(MovieFrom(bytes.get()));
  }
  return copy;
}

// The stored form

void SCLQTMovieCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  platform::UniqueHandle bytes;
  // A live movie comes first, then the bytes that Read could not open. With neither, only false
  // and the looping flag follow the inherited part.
  if (movie_) {
    bytes = BytesOf(movie_);
  } else if (!unplayable_bytes_.empty()) {
    bytes.reset(platform::PtrToHand(unplayable_bytes_.data(), unplayable_bytes_.size()));
  }
  stream.WriteBool(bytes != nullptr);
  if (bytes) stream.WriteHandle(bytes.get());
  stream.WriteBool(looping_);
}

void SCLQTMovieCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  DisposeOfMovie();
  unplayable_bytes_.clear();
  if (stream.ReadBool()) {
    const platform::UniqueHandle bytes(stream.ReadHandle());
    // Null without QuickTime as well as for bytes that do not open; both cases keep the bytes
    // below.
    platform::Movie movie = IsQuickTimeAvailable() && bytes ? MovieFrom(bytes.get()) : nullptr;
    if (movie) {
      TakeMovie(movie);
    } else if (bytes) {
      // The span points into the handle, so the bytes are copied out before the handle is
      // released.
      const std::span<const uint8_t> kept = platform::GetHandleBytes(bytes.get());
      unplayable_bytes_.assign(kept.begin(), kept.end());
    }
  }
  playing_ = false;
  // Stored with or without a movie, so it must be read in both cases to keep the stream in step.
  looping_ = stream.ReadBool();
}

// Playing

void SCLQTMovieCell::Play() {
  // Needs a movie that is not yet playing, as HandleControlMessage checks before it calls this.
  // Halt is the counterpart and takes the cell off the idle handlers again.
  if (SCLApplication* application = SCLApplication::Get()) application->AddIdleHandler(this);
  platform::StartMovie(movie_);
  playing_ = true;
}

void SCLQTMovieCell::Halt() {
  if (SCLApplication* application = SCLApplication::Get()) application->RemoveIdleHandler(this);
  platform::StopMovie(movie_);
  playing_ = false;
}

void SCLQTMovieCell::Idle() {
  SCLControl* control = GetControl();
  SCLWindow* window = control ? control->GetWindow() : nullptr;
  // Callers need not check for a window: without one this does nothing.
  if (!movie_ || !controller_ || !window) return;
  const SCLFocusScope focus(*control);
  // The control may have moved to another window since it last drew.
  platform::MCSetControllerPort(controller_, platform::GetWindowPort(window->GetWindowRef()));
  platform::MCIdle(controller_);
}

bool SCLQTMovieCell::HandleMessage(SCLMessage& message) {
  // Null messages alone are handled here, and they count as handled even when nothing plays.
  if (message.GetClass() != kMessageClassNull || message.GetWhat() != kCommandNull) return false;
  if (!movie_ || !playing_) return true;
  Idle();
  if (platform::IsMovieDone(movie_)) {
    // A looping movie goes back to its start and remains an idle handler; another one is halted
    // and leaves them.
    if (looping_) {
      platform::GoToBeginningOfMovie(movie_);
    } else {
      Halt();
    }
    // Lets the controller take in the rewind or the stop without waiting for the next null
    // message.
    Idle();
  }
  return true;
}

bool SCLQTMovieCell::HandleControlMessage(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  bool available = false;
  switch (command) {
    case kCommandPlay:
      // Play is available only while stopped and Stop only while playing, so the cell is not added
      // to the idle handlers twice in a row.
      available = movie_ && !playing_;
      break;
    case kCommandStop:
      available = movie_ && playing_;
      break;
    case kCommandToBeginning:
    case kCommandToEnd:
      available = movie_ != nullptr;
      break;
    default:
      return false;
  }
  if (!available) {
    // Refused here, so that nobody further along enables it.
    message.SetHandled(true);
    return false;
  }
  // With the flag set the message only asks whether the command is available, so nothing is
  // carried out.
  if (message.GetFlag()) return true;
  if (command == kCommandPlay) {
    Play();
  } else if (command == kCommandStop) {
    Halt();
  } else if (command == kCommandToBeginning) {
    platform::GoToBeginningOfMovie(movie_);
  } else {
    platform::GoToEndOfMovie(movie_);
  }
  // A stopped movie gets no time from HandleMessage, so a jump to either end needs this call to
  // reach the controller.
  Idle();
  return true;
}

// Drawing and the mouse

void SCLQTMovieCell::DrawUnavailable(const SCLRect& bounds) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.EraseRect(bounds);
  draw.FrameRect(bounds);
  SCLWString text = LocalizeZString(SCLWString(kUnavailableText));
  // A narrow box shows as much as fits.
  SCLDraw::TruncateThemeText(Truncate(bounds.width - 2 * kMessageMargin), text, /*middle=*/false);
  // Measured after truncating, so that the shortened text is centred. In a box 200 wide at x = 0,
  // a text of 120 starts at 40.
  const float width = draw.GetThemeTextWidth(text.View());
  draw.MoveTo(bounds.x + bounds.width / 2 - width / 2, bounds.y + bounds.height / 2 + kMessageDrop);
  draw.DrawThemeString(text.View());
}

void SCLQTMovieCell::Draw(const SCLRect& bounds) {
  if (!IsQuickTimeAvailable()) {
    DrawUnavailable(bounds);
    return;
  }
  SCLControl* control = GetControl();
  SCLWindow* window = GetWindow();
  // Without a controller, as when Read has kept only bytes, the cell shows an empty frame.
  if (!controller_ || !window) {
    SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
    draw.EraseRect(bounds);
    draw.FrameRect(bounds);
    return;
  }
  const platform::WindowRef window_ref = window->GetWindowRef();
  platform::MCSetControllerPort(controller_, platform::GetWindowPort(window_ref));
  // Set at each drawing, since the control may have moved or changed size; this also replaces the
  // controller's first bounds.
  platform::MCSetControllerBoundsRect(controller_, SCLDraw::GetCurrentOrPlain().RectToPort(bounds));
  // The same region clips both the controller and the movie inside it.
  platform::MCSetClip(controller_, control->GetVisibleRegion(), control->GetVisibleRegion());
  platform::MCDraw(controller_, window_ref);
}

void SCLQTMovieCell::BeginTracking(SCLPoint /*start*/, SCLEventMessage& event,
                                   const SCLRect& /*bounds*/) {
  SCLControl* control = GetControl();
  SCLWindow* window = GetWindow();
  if (!controller_ || !control || !window) return;
  const SCLFocusScope focus(*control);
  const platform::EventRecord& record = event.GetEventRecord();
  platform::MCClick(controller_, window->GetWindowRef(), platform::GlobalToLocal(record.where),
                    record.when, record.modifiers);
  // The controller's button may have started or stopped the movie.
  const bool playing = platform::IsMoviePlaying(movie_);
  SCLApplication* application = SCLApplication::Get();
  // With no change the idle registration already fits. Without an application there is nothing to
  // register with, and playing_ keeps its value.
  if (playing == playing_ || !application) return;
  playing_ = playing;
  if (playing) {
    application->AddIdleHandler(this);
  } else {
    application->RemoveIdleHandler(this);
  }
}

void SCLQTMovieCell::Activate(bool active) {
  SCLControl* control = GetControl();
  SCLWindow* window = GetWindow();
  // A focus change before the cell has a controller or a window is ignored.
  if (!controller_ || !control || !window) return;
  const SCLFocusScope focus(*control);
  platform::MCActivate(controller_, window->GetWindowRef(), active);
}

void SCLQTMovieCell::KeyFocusGained() { Activate(true); }

void SCLQTMovieCell::KeyFocusLost() { Activate(false); }
