#pragma once

#include "foundation/object/SCLMessage.h"
#include "foundation/system/SCLGeometry.h"

// The phases of a drag: the what codes of a drag message.
inline constexpr OSType kDragPhaseEnter = FourCC("DENT");
inline constexpr OSType kDragPhaseWithin = FourCC("DCNT");
inline constexpr OSType kDragPhaseExit = FourCC("DEXT");
inline constexpr OSType kDragPhaseDrop = FourCC("DDRP");

// The kind of a drag that the Drag Manager runs. Its message is an SCLDragMgrMsg.
inline constexpr OSType kDragKindDragManager = FourCC("DMGR");

// Tells a handler that something is being dragged over it, or has been dropped on it.
class SCLDragMessage : public SCLMessage {
  SCL_CLASS(SCLDragMessage, SCLMessage);

 public:
  void SetDrag(SCLSender sender, SCLPoint mouse, SCLPoint second_point, OSType phase, OSType kind,
               SCLObject* source);

  // In the coordinates that the sender chose.
  SCLPoint GetMouse() const { return mouse_; }
  void SetMouse(SCLPoint mouse) { mouse_ = mouse; }
  SCLPoint GetSecondPoint() const { return second_point_; }
  void SetSecondPoint(SCLPoint point) { second_point_ = point; }

  OSType GetDragKind() const { return kind_; }
  // Where the drag comes from. For the Drag Manager's drags that is the message itself.
  SCLObject* GetDragSource() const { return source_; }

 private:
  SCLPoint mouse_;
  SCLPoint second_point_;
  OSType kind_ = 0;
  SCLObject* source_ = nullptr;
};
