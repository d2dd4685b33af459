#include "foundation/system/SCLDragMgrMsg.h"

#include <algorithm>
#include <utility>

#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLSystem.h"
#include "platform/draw/Regions.h"
#include "platform/system/Gestalt.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Windows.h"

using platform::DragItemRef;

SCL_DEFINE_CLASS(SCLDragMgrMsg);

bool SCLDragMgrMsg::CanDrag() {
  return SCLGetSystemFeature(platform::kGestaltDragAttributes).value_or(0) &
         platform::kGestaltDragPresent;
}

bool SCLDragMgrMsg::WaitMouseMoved(SCLPoint start) {
  return platform::WaitMouseMoved(SCLPointToQDPoint(start));
}

void SCLDragMgrMsg::Finalize() {
  ReleaseDrag();
  Inherited::Finalize();
}

void SCLDragMgrMsg::BeginOutgoingDrag(SCLEventMessage& mouse_down) {
  Adopt(platform::NewDrag(), mouse_down.GetEventRecord().where, &mouse_down);
  owns_drag_ = true;
}

void SCLDragMgrMsg::AttachIncomingDrag(platform::DragRef drag) {
  Adopt(drag, platform::GetDragMouse(drag), nullptr);
}

void SCLDragMgrMsg::Adopt(platform::DragRef drag, platform::Point mouse,
                          SCLEventMessage* source_message) {
  ReleaseDrag();
  SetDrag(nullptr, QDPointToSCLPoint(mouse), {}, 0, kDragKindDragManager, this);
  drag_ = drag;
  source_message_ = source_message;
  drag_region_ = platform::NewRgn();
}

void SCLDragMgrMsg::ReleaseDrag() {
  platform::DisposeRgn(std::exchange(drag_region_, nullptr));
  if (std::exchange(owns_drag_, false)) platform::DisposeDrag(drag_);
  drag_ = nullptr;
}

void SCLDragMgrMsg::AddItemFlavor(DragItemRef item, OSType type, const void* data, size_t size,
                                  bool sender_only, platform::WindowRef window,
                                  platform::RgnHandle region) {
  AddItemFlavorWithOffset(item, type, data, size, sender_only ? platform::kFlavorSenderOnly : 0,
                          window, region);
}

void SCLDragMgrMsg::AddItemFlavorWithOffset(DragItemRef item, OSType type, const void* data,
                                            size_t size, platform::FlavorFlags flags,
                                            platform::WindowRef window,
                                            platform::RgnHandle region) {
  platform::AddDragItemFlavor(drag_, item, type, data, size, flags);
  if (region && drag_region_) AddOutline(item, window, region);
}

void SCLDragMgrMsg::AddOutline(DragItemRef item, platform::WindowRef window,
                               platform::RgnHandle region) {
  const platform::ScopedRgn frame(region);
  platform::InsetRgn(frame, 1, 1);
  platform::DiffRgn(region, frame, frame);
  const platform::Point origin = platform::WindowToGlobal(window, {});
  platform::OffsetRgn(frame, origin.h, origin.v);
  platform::UnionRgn(drag_region_, frame, drag_region_);
  platform::SetDragItemBounds(drag_, item, platform::GetRegionBounds(frame));
}

int32_t SCLDragMgrMsg::CountItems() const { return platform::CountDragItems(drag_); }

DragItemRef SCLDragMgrMsg::GetItemReference(int32_t index) const {
  return platform::GetDragItemReferenceNumber(drag_, index + 1).value_or(0);
}

int32_t SCLDragMgrMsg::CountItemFlavors(DragItemRef item) const {
  return platform::CountDragItemFlavors(drag_, item);
}

OSType SCLDragMgrMsg::GetFlavorType(DragItemRef item, int32_t index) const {
  return platform::GetFlavorType(drag_, item, index + 1).value_or(kNoFlavor);
}

bool SCLDragMgrMsg::HasFlavor(OSType type) const {
  for (int32_t index = 0; index < CountItems(); ++index) {
    if (ItemHasFlavor(GetItemReference(index), type)) return true;
  }
  return false;
}

bool SCLDragMgrMsg::ItemHasFlavor(DragItemRef item, OSType type) const {
  return platform::GetFlavorFlags(drag_, item, type).has_value();
}

int32_t SCLDragMgrMsg::GetFlavorDataSize(DragItemRef item, OSType type) const {
  const auto data = platform::GetFlavorData(drag_, item, type);
  return data ? static_cast<int32_t>(data->size()) : 0;
}

bool SCLDragMgrMsg::GetFlavorData(DragItemRef item, OSType type,
                                  std::span<std::byte> buffer) const {
  const auto data = platform::GetFlavorData(drag_, item, type);
  if (!data || data->size() > buffer.size()) return false;
  std::copy(data->begin(), data->end(), buffer.begin());
  return true;
}

bool SCLDragMgrMsg::HasLeftSenderWindow() const {
  return platform::GetDragAttributes(drag_) & platform::kDragHasLeftSenderWindow;
}

bool SCLDragMgrMsg::IsInsideSenderApplication() const {
  return platform::GetDragAttributes(drag_) & platform::kDragInsideSenderApplication;
}

bool SCLDragMgrMsg::IsInsideSenderWindow() const {
  return platform::GetDragAttributes(drag_) & platform::kDragInsideSenderWindow;
}

void SCLDragMgrMsg::ShowHilite(platform::RgnHandle region, bool inside) {
  platform::ShowDragHilite(drag_, region, inside);
}

void SCLDragMgrMsg::HideHilite() { platform::HideDragHilite(drag_); }
