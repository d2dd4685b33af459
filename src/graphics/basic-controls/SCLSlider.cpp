/*
 * Gives a control a slider cell and passes the steps, visible size and options straight to it.
 * CreateCell and ReadCell both supply an SCLSliderCell, which the cast in GetCell depends on.
 */
#include "graphics/basic-controls/SCLSlider.h"

#include "controls/cells/SCLSliderCell.h"
#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLSlider);

void SCLSlider::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // Set after the inherited read, so that it overrides whatever the stream held.
  SetRedrawMark(true);
}

std::unique_ptr<SCLCell> SCLSlider::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLSliderCell>();
}

std::unique_ptr<SCLCell> SCLSlider::CreateCell() {
  SetRedrawMark(true);
  auto cell = std::make_unique<SCLSliderCell>();
  // The direction is chosen from the size at this moment: 200 by 16 is horizontal, 16 by 200
  // vertical, and 20 by 20 horizontal. The frame must therefore be set before the cell is made.
  cell->InitSlider(/*horizontal=*/GetSize().width >= GetSize().height, this);
  return cell;
}

SCLSliderCell* SCLSlider::GetCell() const {
  return static_cast<SCLSliderCell*>(Inherited::GetCell());
}

void SCLSlider::SetPageStep(float step) { GetCell()->SetPageStep(step); }
float SCLSlider::GetPageStep() const { return GetCell()->GetPageStep(); }
void SCLSlider::SetLineStep(float step) { GetCell()->SetLineStep(step); }
float SCLSlider::GetLineStep() const { return GetCell()->GetLineStep(); }
void SCLSlider::SetVisibleSize(float size) { GetCell()->SetViewSize(size); }
float SCLSlider::GetVisibleSize() const { return GetCell()->GetViewSize(); }
void SCLSlider::SetLiveTracking(int16_t options) { GetCell()->SetOptions(options); }
int16_t SCLSlider::GetLiveTracking() const { return GetCell()->GetOptions(); }
