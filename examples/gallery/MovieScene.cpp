// A movie with buttons that play, stop and wind it, and a box that has it start over at its end.
#include "controls/cells/SCLQTMovieCell.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"

namespace {

constexpr OSType kCommandLoop = FourCC("LOOP");

class MovieScene : public SCLMessageHandler {
  SCL_CLASS(MovieScene, SCLMessageHandler);

 public:
  static inline const SCLReferences<SCLControl, SCLControl> kReferences{GetClassInfo(),
                                                                        {"movie", "loop"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, movie_, loop_);
  }

  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandLoop) return false;
    if (message.GetFlag()) return true;
    if (auto* cell = SCLCast<SCLQTMovieCell>(movie_->GetCell()))
      cell->SetLooping(loop_->IsSelected());
    return true;
  }

 private:
  SCLControl* movie_ = nullptr;
  SCLControl* loop_ = nullptr;
};
SCL_DEFINE_CLASS(MovieScene);

}  // namespace
