/*
 * Binds the collision window's controls by name from the stream, runs the window modally and keeps
 * the check box's command from ending it.
 */
#include "dialogs/CUIFileCollisionHandler.h"

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"

SCL_DEFINE_CLASS(CUIFileCollisionHandler);

namespace {

// Names and types pair by position with the arguments in Read: "project copy" fills
// second_description_, "local copy" first_description_.
const SCLReferences<SCLControl, SCLControl, SCLControl, SCLControl, SCLControl, SCLControl,
                    SCLWindow>
    kReferences(CUIFileCollisionHandler::GetClassInfo(),
                {"message", "project copy", "local copy", "folder", "project", "apply to all",
                 "window"});

}  // namespace

void CUIFileCollisionHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, message_, second_description_, first_description_, folder_, project_,
                   apply_to_all_, window_);
}

bool CUIFileCollisionHandler::HandleCommand(SCLControlMsg& message) {
  // Answered here without reaching the inherited handler, so ticking the box has no further
  // effect.
  if (message.GetWhat() == kCommandApplyToAll) return true;
  return Inherited::HandleCommand(message);
}

int32_t CUIFileCollisionHandler::RunModal() {
  return window_ ? window_->RunModal() : kModalResultCancel;
}
