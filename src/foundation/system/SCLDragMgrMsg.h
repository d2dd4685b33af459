#pragma once

#include <cstddef>
#include <span>

#include "foundation/system/SCLDragMessage.h"
#include "platform/windows/Drags.h"

class SCLEventMessage;

// The message of a drag that the Drag Manager runs. A source starts a drag with one and fills it
// with items; a receiver gets one that wraps the drag over it, and reads the items. Failures read
// as 0 or false. An item that is an object is named by its token (SCLObjectToken.h).
class SCLDragMgrMsg : public SCLDragMessage {
  SCL_CLASS(SCLDragMgrMsg, SCLDragMessage);

 public:
  static constexpr OSType kNoFlavor = FourCC("\?\?\?\?");

  // Whether drags can be started at all, as SCLProbeSystemFeatures found.
  static bool CanDrag();
  // Whether the mouse moves far enough from the global point to start a drag before it is released.
  static bool WaitMouseMoved(SCLPoint start);

  void Finalize() override;

  // Makes a drag, which the message owns. `mouse_down` must outlive the message.
  void BeginOutgoingDrag(SCLEventMessage& mouse_down);
  // Wraps a drag that stays its owner's.
  void AttachIncomingDrag(platform::DragRef drag);

  platform::DragRef GetDragRef() const { return drag_; }
  // Null for an incoming drag.
  SCLEventMessage* GetSourceMessage() const { return source_message_; }
  // The outlines of the items, in global coordinates.
  platform::RgnHandle GetDragRegion() const { return drag_region_; }

  // Null data is a promise. The frame of `region`, which is in the window's coordinates and may be
  // null, joins the drag region.
  void AddItemFlavor(platform::DragItemRef item, OSType type, const void* data, size_t size,
                     bool sender_only, platform::WindowRef window, platform::RgnHandle region);
  void AddItemFlavorWithOffset(platform::DragItemRef item, OSType type, const void* data,
                               size_t size, platform::FlavorFlags flags, platform::WindowRef window,
                               platform::RgnHandle region);

  // Indexes count from 0.
  int32_t CountItems() const;
  platform::DragItemRef GetItemReference(int32_t index) const;
  int32_t CountItemFlavors(platform::DragItemRef item) const;
  // kNoFlavor when there is none.
  OSType GetFlavorType(platform::DragItemRef item, int32_t index) const;

  bool HasFlavor(OSType type) const;
  bool ItemHasFlavor(platform::DragItemRef item, OSType type) const;
  int32_t GetFlavorDataSize(platform::DragItemRef item, OSType type) const;
  // False when the item lacks the flavour, or when the data does not fit.
  bool GetFlavorData(platform::DragItemRef item, OSType type, std::span<std::byte> buffer) const;

  bool HasLeftSenderWindow() const;
  bool IsInsideSenderApplication() const;
  bool IsInsideSenderWindow() const;

  // `region` is in the current port.
  void ShowHilite(platform::RgnHandle region, bool inside);
  void HideHilite();

 private:
  void Adopt(platform::DragRef drag, platform::Point mouse, SCLEventMessage* source_message);
  void ReleaseDrag();
  void AddOutline(platform::DragItemRef item, platform::WindowRef window,
                  platform::RgnHandle region);

  platform::DragRef drag_ = nullptr;
  SCLEventMessage* source_message_ = nullptr;
  platform::RgnHandle drag_region_ = nullptr;
  bool owns_drag_ = false;
};
