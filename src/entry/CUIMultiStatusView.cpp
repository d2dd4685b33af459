#include "entry/CUIMultiStatusView.h"

#include "graphics/draw/SCLDraw.h"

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
