#include "projects/CUIAlternateInfoView.h"

#include "app/application/SCLSystemUtilities.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/windows/Events.h"
#include "projects/CUIAlternatesDialogHandler.h"

SCL_DEFINE_CLASS(CUIAlternateInfoView);

void CUIAlternateInfoView::SetSelectedIndex(int32_t index) {
  selected_ = index;
  InvalidateAll();
}

void CUIAlternateInfoView::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  // A click beside every row clears the selection, and shows that it did.
  SetSelectedIndex(CUIInfoRows::RowAt(start.y, static_cast<size_t>(GetItemCount())));
  const platform::EventRecord& click = event.GetEventRecord();
  // A right click only selects: it is no part of a double click, nor is the click after it.
  if (platform::IsShowContextualMenuClick(click)) return SCLEndClickRun();
  const SCLPoint where = {static_cast<float>(click.where.h), static_cast<float>(click.where.v)};
  if (SCLGetClickCount(&where, click.when) < 2 || !handler_) return;
  SendControlMessageNoFlag(handler_->GetActionControl(), handler_,
                           CUIAlternatesDialogHandler::kCommandOpen);
}
