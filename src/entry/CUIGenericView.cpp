#include "entry/CUIGenericView.h"

#include "app/windows/SCLWindow.h"
#include "entry/CUIGenericDialogHandler.h"
#include "graphics/draw/SCLDraw.h"

SCL_DEFINE_CLASS(CUIGenericView);

void CUIGenericView::InitWithFrame(const SCLRect& frame) {
  handler_ = nullptr;
  Inherited::InitWithFrame(frame);
}

void CUIGenericView::SetHandler(CUIGenericDialogHandler* handler) { handler_ = handler; }

void CUIGenericView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  if (!SCLDraw::GetCurrent() || !handler_ || !handler_->GetPresentation()) return;
  const SCLView* parent = GetParent();
  const SCLRect frame = parent ? parent->GetFrame() : GetFrame();
  const SCLWindow* window = GetWindow();
  handler_->GetPresentation().DrawVisuals(
      SCLDraw::GetCurrentPort(), Truncate(frame.x), Truncate(frame.y), Truncate(frame.width),
      Truncate(frame.height), window ? window->GetCarbonWindow() : nullptr);
}

void CUIGenericView::BeginTracking(SCLPoint start, SCLEventMessage&) {
  if (!handler_ || !handler_->GetPresentation()) return;
  handler_->GetPresentation().Click(Truncate(start.x), Truncate(start.y));
  // What the click changed is seen at once.
  InvalidateAll();
}
