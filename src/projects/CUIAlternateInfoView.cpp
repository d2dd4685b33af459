#include "projects/CUIAlternateInfoView.h"

#include "app/application/SCLSystemUtilities.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/windows/Events.h"
#include "projects/CUIAlternatesDialogHandler.h"

SCL_DEFINE_CLASS(CUIAlternateInfoView);

void CUIAlternateInfoView::Finalize() {
  rows_.RemoveAll();
  Inherited::Finalize();
}

void CUIAlternateInfoView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  selected_ = -1;
  SetRedrawWholeOnResize(true);
}

void CUIAlternateInfoView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  selected_ = -1;
  SetRedrawWholeOnResize(true);
}

CUIAlternateInfoItem* CUIAlternateInfoView::GetItem(int32_t index) const {
  return index < 0 ? nullptr : rows_.At(static_cast<size_t>(index));
}

void CUIAlternateInfoView::InsertItem(std::unique_ptr<CUIAlternateInfoItem> row, int32_t index) {
  rows_.Insert(std::move(row), index);
  UpdateSize();
}

void CUIAlternateInfoView::AddItem(std::unique_ptr<CUIAlternateInfoItem> row) {
  rows_.Insert(std::move(row), GetItemCount());
  UpdateSize();
}

void CUIAlternateInfoView::AddItems(Rows rows) {
  rows_.Append(std::move(rows));
  UpdateSize();
}

std::unique_ptr<CUIAlternateInfoItem> CUIAlternateInfoView::RemoveItemAt(int32_t index) {
  if (index < 0) return nullptr;
  std::unique_ptr<CUIAlternateInfoItem> row = rows_.Remove(static_cast<size_t>(index));
  UpdateSize();
  return row;
}

void CUIAlternateInfoView::DeleteAllItems() {
  selected_ = -1;
  rows_.RemoveAll();
  UpdateSize();
}

CUIAlternateInfoView::Rows CUIAlternateInfoView::RemoveAllItems() {
  Rows rows = rows_.RemoveAll();
  UpdateSize();
  return rows;
}

void CUIAlternateInfoView::SetSelectedIndex(int32_t index) {
  selected_ = index;
  InvalidateAll();
}

void CUIAlternateInfoView::UpdateSize() {
  SCLSize size = GetSize();
  if (size.width == 0 && GetParent()) size.width = GetParent()->GetSize().width;
  size.height = rows_.GetHeight();
  InvalidateAll();
  ResizeTo(size);
}

void CUIAlternateInfoView::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  Inherited::ParentSizeChanged(old_size, new_size);
  if (GetSize().width == new_size.width) return;
  ResizeTo({new_size.width, rows_.GetHeight()});
  InvalidateAll();
}

void CUIAlternateInfoView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  CUIInfoRows::DrawRows(
      *this, area, rows_.Size(),
      [this](size_t index) { return static_cast<int32_t>(index) == selected_; },
      [this](size_t index, float top) { rows_.At(index)->Draw(*this, top); });
}

void CUIAlternateInfoView::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  // A click beside every row clears the selection, and shows that it did.
  SetSelectedIndex(CUIInfoRows::RowAt(start.y, rows_.Size()));
  const platform::EventRecord& click = event.GetEventRecord();
  const SCLPoint where = {static_cast<float>(click.where.h), static_cast<float>(click.where.v)};
  if (SCLGetClickCount(&where, click.when) < 2 || !handler_) return;
  SendControlMessageNoFlag(handler_->GetActionControl(), handler_,
                           CUIAlternatesDialogHandler::kCommandOpen);
}
