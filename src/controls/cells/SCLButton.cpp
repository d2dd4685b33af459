#include "controls/cells/SCLButton.h"

#include <utility>

#include "controls/cells/SCLButtonCell.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLIcon.h"

namespace {

// `Source` is a resource id or the name of an image.
template <typename Source>
void SetStateIcons(SCLButtonCell& cell, const Source& normal, const Source& pressed,
                   const Source& selected, const Source& disabled) {
  cell.SetIcon(normal, SCLIconPlace::kNormal);
  cell.SetIcon(pressed, SCLIconPlace::kPressed);
  cell.SetIcon(selected, SCLIconPlace::kSelected);
  cell.SetIcon(disabled, SCLIconPlace::kDisabled);
}

}  // namespace

SCL_DEFINE_CLASS(SCLButton);

void SCLButton::InitButton(const SCLRect& frame, SCLButtonKind kind, SCLBevel bevel) {
  kind_ = kind;
  bevel_ = bevel;
  Inherited::InitWithFrame(frame);
  SetRedrawMark(true);
}

void SCLButton::InitWithFrame(const SCLRect& frame) { InitButton(frame, SCLButtonKind::kPush); }
void SCLButton::InitRadioButton(const SCLRect& frame) { InitButton(frame, SCLButtonKind::kRadio); }
void SCLButton::InitCheckBox(const SCLRect& frame) { InitButton(frame, SCLButtonKind::kCheckBox); }

void SCLButton::InitBevelButton(const SCLRect& frame, SCLBevel bevel) {
  InitButton(frame, SCLButtonKind::kBevel, bevel);
}

void SCLButton::InitSingleIconButton(const SCLRect& frame, int16_t icon) {
  InitButton(frame, SCLButtonKind::kSingleIcon);
  SetIcon(icon, SCLIconPlace::kNormal);
}

void SCLButton::InitIconButton(const SCLRect& frame, int16_t normal, int16_t pressed,
                               int16_t selected, int16_t disabled) {
  InitButton(frame, SCLButtonKind::kIcon);
  SetStateIcons(*GetCell(), normal, pressed, selected, disabled);
}

void SCLButton::InitIconButton(const SCLRect& frame, const SCLWString& normal,
                               const SCLWString& pressed, const SCLWString& selected,
                               const SCLWString& disabled) {
  InitButton(frame, SCLButtonKind::kIcon);
  SetStateIcons(*GetCell(), normal, pressed, selected, disabled);
}

void SCLButton::InitIconTextButton(const SCLRect& frame, int16_t normal, int16_t pressed,
                                   int16_t selected, int16_t disabled, SCLTextPlacement placement) {
  InitButton(frame, SCLButtonKind::kIconText);
  SetStateIcons(*GetCell(), normal, pressed, selected, disabled);
  SetTextPlacement(placement);
}

void SCLButton::InitIconTextButton(const SCLRect& frame, const SCLWString& normal,
                                   const SCLWString& pressed, const SCLWString& selected,
                                   const SCLWString& disabled, SCLTextPlacement placement) {
  InitButton(frame, SCLButtonKind::kIconText);
  SetStateIcons(*GetCell(), normal, pressed, selected, disabled);
  SetTextPlacement(placement);
}

void SCLButton::InitWithKind(const SCLRect& frame, SCLButtonKind kind) {
  InitWithFrame(frame);
  GetCell()->SetButtonKind(kind);
}

void SCLButton::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteShort(static_cast<int16_t>(kind_));
}

void SCLButton::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kind_ = static_cast<SCLButtonKind>(stream.ReadShort());
  SetRedrawMark(true);
}

std::unique_ptr<SCLCell> SCLButton::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLButtonCell>();
}

std::unique_ptr<SCLCell> SCLButton::CreateCell() {
  auto cell = std::make_unique<SCLButtonCell>();
  cell->InitButtonCell(kind_, this, bevel_);
  return cell;
}

SCLButtonCell* SCLButton::GetCell() const {
  return static_cast<SCLButtonCell*>(Inherited::GetCell());
}

void SCLButton::SetIcon(int16_t id, SCLIconPlace place) { GetCell()->SetIcon(id, place); }

void SCLButton::SetIcon(std::unique_ptr<SCLIcon> icon, SCLIconPlace place) {
  GetCell()->SetIcon(std::move(icon), place);
}

int16_t SCLButton::GetIconID(SCLIconPlace place) const { return GetCell()->GetIconID(place); }
void SCLButton::SetBehavior(SCLButtonBehavior behavior) { GetCell()->SetBehavior(behavior); }
SCLButtonBehavior SCLButton::GetBehavior() const { return GetCell()->GetBehavior(); }
void SCLButton::SetDefault(bool is_default) { GetCell()->SetDefault(is_default); }
bool SCLButton::IsDefault() const { return GetCell()->IsDefault(); }

void SCLButton::SetTextPlacement(SCLTextPlacement placement) {
  GetCell()->SetTextPlacement(placement);
}

SCLTextPlacement SCLButton::GetTextPlacement() const { return GetCell()->GetTextPlacement(); }
void SCLButton::SetAutoRepeat(bool repeats) { GetCell()->SetAutoRepeat(repeats); }
bool SCLButton::IsAutoRepeat() const { return GetCell()->IsAutoRepeat(); }
void SCLButton::SimulateClick() { GetCell()->SimulateClick(); }

void SCLButton::ComputeVisibleRegion(const platform::Region* parent_region) {
  Inherited::ComputeVisibleRegion(parent_region);
  if (GetCell()) GetCell()->FollowControl();
}

void SCLButton::ActivateChanged(bool active) {
  Inherited::ActivateChanged(active);
  GetCell()->ActivateChanged(active);
}
