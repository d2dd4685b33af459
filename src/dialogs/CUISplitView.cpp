/*
 * Keeps the second pane hidden from the end of reading until a split command without its flag
 * toggles it. Whether it is shown is asked of the split view each time, not stored here.
 */
#include "dialogs/CUISplitView.h"

#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "projects/CUICommandCodes.h"

SCL_DEFINE_CLASS(CUISplitView);

namespace {

const SCLReferences<SCLObject> kReferences(CUISplitView::GetClassInfo(), {"linked"});

}  // namespace

void CUISplitView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, linked_);
}

void CUISplitView::AfterReadAll() {
  Inherited::AfterReadAll();
  ShowPanes(true, false);
}

bool CUISplitView::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != CUICommandCodes::kCommandSplit) return Inherited::HandleCommand(message);
  // A split command with its flag set is claimed but changes nothing.
  if (!message.GetFlag()) ToggleSecondPane();
  return true;
}

void CUISplitView::ToggleSecondPane() {
  const bool show = !IsSecondPaneShown();
  ShowPanes(true, show);
  if (!show) return;
  // Hiding forgets where the divider stood, so that the pane always comes back the same size.
  SetDividerPercent(kShownPercent);
  Redraw();
}
