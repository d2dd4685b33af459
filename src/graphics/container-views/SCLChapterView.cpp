#include "graphics/container-views/SCLChapterView.h"

#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"

namespace {

constexpr OSType kCommandIgnored = FourCC("AAAA");

}  // namespace

SCL_DEFINE_CLASS(SCLChapterView);

void SCLChapterView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SetAcceptsMouse(false);
}

void SCLChapterView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.GetVersion() < kSinceAcceptsMouse) SetAcceptsMouse(false);
}

void SCLChapterView::NotifyBuilt() {
  SendControlMessageNoFlag(this, GetTarget(), kCommandPageBuilt);
}

void SCLChapterView::NotifyShown() {
  SendControlMessageNoFlag(this, GetTarget(), kCommandPageShown);
}

void SCLChapterView::NotifyHidden() {
  SendControlMessageNoFlag(this, GetTarget(), kCommandPageHidden);
}

void SCLChapterView::Draw(const SCLRect& /*area*/) {
  PrepareDrawing();
  if (IsNoErase()) return;
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  SCLRect rect = GetBounds();
  draw.FrameRect(rect);
  SCLInsetRect(rect, 1, 1);
  draw.EraseRect(rect);
}

bool SCLChapterView::HandleCommand(SCLControlMsg& message) {
  return message.GetWhat() == kCommandIgnored || Inherited::HandleCommand(message);
}
