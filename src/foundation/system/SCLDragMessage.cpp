#include "foundation/system/SCLDragMessage.h"

SCL_DEFINE_CLASS(SCLDragMessage);

void SCLDragMessage::SetDrag(SCLSender sender, SCLPoint mouse, SCLPoint second_point, OSType phase,
                             OSType kind, SCLObject* source) {
  Set(sender, kMessageClassDrag, phase);
  mouse_ = mouse;
  second_point_ = second_point;
  kind_ = kind;
  source_ = source;
}
