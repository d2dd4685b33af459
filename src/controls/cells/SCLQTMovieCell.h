#pragma once

#include <cstdint>
#include <string>

#include "controls/cells/SCLCell.h"
#include "platform/media/Movies.h"

class SCLMessage;

// Shows a movie inside its control, with the toolbox's controller bar under the picture. It answers
// the commands to play, stop, rewind and go to the end, plays in the application's idle time, may
// start over at the end, and passes clicks and activation to the controller. The movie is stored as
// the bytes of its file. Where movies cannot be played, the control says so in a framed box.
class SCLQTMovieCell : public SCLCell {
  SCL_CLASS(SCLQTMovieCell, SCLCell);

 public:
  static constexpr OSType kCommandPlay = FourCC("PLAY");
  static constexpr OSType kCommandStop = FourCC("STOP");
  static constexpr OSType kCommandToBeginning = FourCC("BEGM");
  static constexpr OSType kCommandToEnd = FourCC("ENDM");

  // Whether this system plays movies.
  static bool IsQuickTimeAvailable();

  SCLQTMovieCell() = default;

  // The cell owns the movie, which may be null. Where movies cannot be played, it is disposed of.
  virtual void InitWithMovie(platform::Movie movie, SCLControl* control);
  void Finalize() override;
  // The copy has a movie and a controller of its own.
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  // Bytes that cannot be played here are kept, and written again.
  void Read(SCLObjStream& stream) override;

  // Only the application's idle message.
  bool HandleMessage(SCLMessage& message) override;
  // Lets the controller catch up with the movie and draw.
  virtual void Idle();
  // Disposes of the present movie first.
  virtual void SetMovie(platform::Movie movie);
  platform::Movie GetMovie() const { return movie_; }
  platform::MovieController GetController() const { return controller_; }
  bool IsPlaying() const { return playing_; }
  virtual void SetLooping(bool looping) { looping_ = looping; }
  virtual bool IsLooping() const { return looping_; }

  void Draw(const SCLRect& bounds) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool CanTakeKeyFocus() override { return true; }
  bool HandleControlMessage(SCLControlMsg& message) override;

 private:
  void TakeMovie(platform::Movie movie);
  void DisposeOfMovie();
  void Play();
  void Halt();
  void Activate(bool active);
  void DrawUnavailable(const SCLRect& bounds);

  platform::Movie movie_ = nullptr;
  platform::MovieController controller_ = nullptr;
  bool playing_ = false;
  bool looping_ = false;
  // What was read but cannot be played here.
  std::string unplayable_bytes_;
};
