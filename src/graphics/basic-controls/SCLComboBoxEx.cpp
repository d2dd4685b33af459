/*
 * Implements a combo box as a thin layer over its SCLComboBoxExCell, which holds the text, the
 * entries and the selection. The control itself keeps the kind and the two commands that frame a
 * press on the arrow. Its entry methods forward to the cell, so InitWithFrame or Read must have
 * run before them. BeginTracking sends the opening command ahead of the inherited tracking, and
 * EndTracking sends the closing one.
 */
#include "graphics/basic-controls/SCLComboBoxEx.h"

#include <utility>

#include "controls/cells/SCLComboBoxExCell.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLIcon.h"

SCL_DEFINE_CLASS(SCLComboBoxEx);

void SCLComboBoxEx::InitWithKind(const SCLRect& frame, int32_t kind) {
  InitWithFrame(frame);
  kind_ = kind;
}

// Read takes the same values in the same order, so a change to one needs the matching change to
// the other.
void SCLComboBoxEx::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteULong(open_command_);
  stream.WriteULong(close_command_);
}

void SCLComboBoxEx::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  open_command_ = stream.ReadULong();
  close_command_ = stream.ReadULong();
}

std::unique_ptr<SCLCell> SCLComboBoxEx::CreateCell() { return SCLNew<SCLComboBoxExCell>(this); }

// When the stream yields no cell, SCLControl::Read falls back on CreateCell, which makes the same
// type.
std::unique_ptr<SCLCell> SCLComboBoxEx::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLComboBoxExCell>();
}

SCLComboBoxExCell& SCLComboBoxEx::GetComboCell() const {
  // The cast is unchecked. It holds because CreateCell and ReadCell both supply this type, and a
  // cell passed to SetCell has to be of it too.
  return static_cast<SCLComboBoxExCell&>(*GetCell());
}

void SCLComboBoxEx::SetKind(int32_t kind) {
  kind_ = kind;
  GetComboCell().SetTextEnabled(kind != kKindListOnly);
}

void SCLComboBoxEx::SetArrowCommands(OSType opening, OSType closed) {
  open_command_ = opening;
  close_command_ = closed;
}

void SCLComboBoxEx::SetEditText(const SCLWString& text) { GetCell()->SetTitle(text); }

// The entries

void SCLComboBoxEx::SetPopupMenu(SCLMenu* menu) { GetComboCell().SetMenu(menu); }
SCLMenu* SCLComboBoxEx::GetPopupMenu() { return GetComboCell().GetMenu(); }
int32_t SCLComboBoxEx::CountItems() { return GetComboCell().CountItems(); }
void SCLComboBoxEx::RemoveItem(int32_t index) { GetComboCell().RemoveItem(index); }
void SCLComboBoxEx::SelectItem(int32_t index) { GetComboCell().SetSelectedIndex(index); }
int32_t SCLComboBoxEx::GetSelectedItem() const { return GetComboCell().GetSelectedIndex(); }

void SCLComboBoxEx::AppendItem(const SCLWString& text, std::unique_ptr<SCLIcon> icon,
                               int32_t indent) {
  // As a position to insert at, kNoItem means the end of the list; in GetItem the same value means
  // the edit text.
  InsertItem(kNoItem, text, std::move(icon), indent);
}

void SCLComboBoxEx::InsertItem(int32_t after, const SCLWString& text) {
  InsertItem(after, text, nullptr, 0);
}

void SCLComboBoxEx::InsertItem(int32_t after, const SCLWString& text, std::unique_ptr<SCLIcon> icon,
                               int32_t indent) {
  GetComboCell().InsertItem(after, text, std::move(icon), indent);
}

void SCLComboBoxEx::RemoveAllItems() {
  // Goes from the last entry to the first, so that a removal does not shift the entries still to
  // come: three entries go as 2, 1, 0. An empty list starts at -1 and removes nothing.
  for (int32_t index = CountItems() - 1; index >= 0; --index) RemoveItem(index);
}

std::optional<SCLComboBoxEx::Item> SCLComboBoxEx::GetItem(int32_t index) {
  return GetComboCell().GetItem(index);
}

SCLWString SCLComboBoxEx::GetItemText(int32_t index) {
  const std::optional<Item> item = GetItem(index);
  // An index without an entry gives the empty string. GetEditText comes through here as well, with
  // kNoItem.
  return item ? item->text : SCLWString();
}

// The mouse

void SCLComboBoxEx::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  // The receiver of the opening command may delete this box, so the inherited tracking runs only
  // if the box is still there.
  const SCLWeakRef<SCLComboBoxEx> alive(this);
  if (SCLComboBoxExCell::IsInArrow(start, GetBounds())) SendCommandWithValue(open_command_);
  if (alive) Inherited::BeginTracking(start, event);
}

// The cell has done all its tracking by now.
void SCLComboBoxEx::EndTracking(SCLPoint start, SCLPoint /*current*/, SCLPoint /*previous*/,
                                SCLEventMessage&) {
  // Goes by where the press started, not where it ended, so the closing command follows a press on
  // the arrow even if the mouse was released elsewhere.
  if (SCLComboBoxExCell::IsInArrow(start, GetBounds())) SendCommandWithValue(close_command_);
}
