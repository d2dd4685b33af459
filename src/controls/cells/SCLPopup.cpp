/*
 * Forwards a popup's calls to its cell and to the cell's menu, keeping no items or index itself.
 * Selecting, appending and clearing go through the cell; counting, inserting, removing and
 * renaming go straight to the menu. ReadCell and CreateCell both make an SCLPopupCell, which the
 * unchecked cast in GetCell relies on.
 */
#include "controls/cells/SCLPopup.h"

#include "controls/cells/SCLPopupCell.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLPopup);

void SCLPopup::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetRedrawMark(true);
}

std::unique_ptr<SCLCell> SCLPopup::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLPopupCell>();
}

std::unique_ptr<SCLCell> SCLPopup::CreateCell() {
  SetRedrawMark(true);
  return SCLNew<SCLPopupCell>(this);
}

SCLPopupCell* SCLPopup::GetCell() const { return static_cast<SCLPopupCell*>(Inherited::GetCell()); }
SCLMenu* SCLPopup::GetMenu() const { return GetCell()->GetMenu(); }

int32_t SCLPopup::GetSelectedIndex() const { return GetCell()->GetSelectedIndex(); }
void SCLPopup::SetSelectedIndex(int32_t index) { GetCell()->SetSelectedIndex(index); }

int32_t SCLPopup::CountItems() const { return GetMenu()->CountItems(); }
void SCLPopup::AppendItem(const SCLWString& text) { GetCell()->AppendItem(text); }
void SCLPopup::AddSeparator() { AppendItem(u"--"); }
void SCLPopup::RemoveAllItems() { GetCell()->RemoveAllItems(); }

void SCLPopup::InsertItem(const SCLWString& text, int32_t position) {
  // Unlike the cell's AppendItem, this leaves the new item's auto-enable setting as it was
  // created.
  GetMenu()->InsertItemAt(SCLNew<SCLMenuItem>(text), position);
}

std::unique_ptr<SCLMenuItem> SCLPopup::RemoveItemAt(int32_t index) {
  // Ownership of the removed item passes to the caller.
  return GetMenu()->RemoveItemAt(index);
}

void SCLPopup::SetItemText(int32_t index, const SCLWString& text) {
  // An index without an item is ignored.
  if (SCLMenuItem* item = GetMenu()->GetItem(index)) item->SetText(text);
}

SCLWString SCLPopup::GetItemText(int32_t index) const {
  const SCLMenuItem* item = GetMenu()->GetItem(index);
  return item ? item->GetText() : SCLWString();
}
