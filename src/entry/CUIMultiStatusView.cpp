#include "entry/CUIMultiStatusView.h"

#include "foundation/system/SCLEventMessage.h"
#include "graphics/container-views/SCLScrollView.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/windows/Events.h"

SCL_DEFINE_CLASS(CUIMultiStatusView);

void CUIMultiStatusView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SetRedrawWholeOnResize(true);
}

void CUIMultiStatusView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetRedrawWholeOnResize(true);
}

bool CUIMultiStatusView::MeasureForWidth(SCLSize& size) {
  if (size.width == measured_width_) return false;
  measured_width_ = size.width;
  size.height = 0;
  for (CUIMultiStatusItem& item : items_) {
    size.height += item.LayoutForWidth(size.height, size.width);
  }
  return true;
}

void CUIMultiStatusView::Relayout() {
  measured_width_ = 0;
  if (items_.empty()) return ResizeTo({});
  SCLSize size = GetSize();
  // A list that has been empty has no width of its own left.
  if (size.width == 0 && GetParent()) size.width = GetParent()->GetSize().width;
  MeasureForWidth(size);
  ResizeTo(size);
}

void CUIMultiStatusView::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  Inherited::ParentSizeChanged(old_size, new_size);
  if (!MeasureForWidth(new_size)) return;
  SetSize(new_size);
  InvalidateAll();
}

void CUIMultiStatusView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  SCLDraw::GetCurrentOrPlain().SetForeColor(platform::kBlack);
  for (const CUIMultiStatusItem& item : items_) {
    SCLRect overlap;
    if (SCLSectRect(item.GetFrame(), area, overlap)) item.Draw();
  }
}

SCLScrollView* CUIMultiStatusView::FindScrollView() const {
  for (SCLView* view = GetParent(); view; view = view->GetParent()) {
    if (auto* scroll_view = SCLCast<SCLScrollView>(view)) return scroll_view;
  }
  return nullptr;
}

void CUIMultiStatusView::KeyFocusGained() {
  if (SCLScrollView* scroll_view = FindScrollView()) scroll_view->SetShowsFocus(true);
}

void CUIMultiStatusView::KeyFocusLost() {
  if (SCLScrollView* scroll_view = FindScrollView()) scroll_view->SetShowsFocus(false);
}

bool CUIMultiStatusView::HandleKey(SCLEventMessage& event) {
  const platform::EventRecord& key = event.GetEventRecord();
  if (key.what != platform::kKeyDown && key.what != platform::kAutoKey) return false;
  SCLScrollView* scroll_view = FindScrollView();
  return scroll_view && scroll_view->ScrollForKey(key.CharCode());
}
