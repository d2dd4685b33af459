/*
 * Binds a control to SCLTimeBarCell. Cells read from a stream and newly created ones both have
 * that type, which GetCell's unchecked cast relies on. Reading and creating also both turn on the
 * redraw mark.
 */
#include "controls/cells/SCLTimeBar.h"

#include "controls/cells/SCLTimeBarCell.h"
#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLTimeBar);

void SCLTimeBar::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SetRedrawMark(true);
}

std::unique_ptr<SCLCell> SCLTimeBar::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLTimeBarCell>();
}

std::unique_ptr<SCLCell> SCLTimeBar::CreateCell() {
  SetRedrawMark(true);
  return SCLNew<SCLTimeBarCell>(this);
}

SCLTimeBarCell* SCLTimeBar::GetCell() const {
  return static_cast<SCLTimeBarCell*>(Inherited::GetCell());
}

bool SCLTimeBar::NeedsRedrawForValue(float value) const {
  return GetCell()->NeedsRedrawForValue(value, GetBounds());
}
