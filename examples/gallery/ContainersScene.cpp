// A line that is dragged from one window to another.
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "graphics/draw/SCLCoord.h"

namespace {

// A box that starts a line, and takes one from any other.
class LineSocket : public SCLBoxView {
  SCL_CLASS(LineSocket, SCLBoxView);

 public:
  void AfterRead() override { SetAcceptsMouse(true); }

  bool TrackMouse(SCLEventMessage&) override {
    const SCLPoint center = {GetSize().width / 2, GetSize().height / 2};
    SCLLineDragger::TrackLine(reinterpret_cast<intptr_t>(this),
                              GetWindowCoord().LocalToParent(center), *GetWindow());
    return true;
  }

  bool HandleCommand(SCLControlMsg& message) override {
    const auto* dragger = SCLCast<SCLLineDragger>(message.GetSender());
    if (!dragger || dragger->GetOwner() == reinterpret_cast<intptr_t>(this)) return false;
    if (message.GetWhat() == kCommandLineAccepted) {
      SetTitle(u"Connected");
      Redraw();
    }
    return true;
  }
};
SCL_DEFINE_CLASS(LineSocket);

}  // namespace
