// The contents of a drag. DragTracking.cpp runs it.

#include "platform/windows/Drags.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/draw/Ports.h"
#include "platform/windows/DragData.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using internal::FindDrag;

// Owns the drags and decides which references are valid. A DragRef is the address of its Drag, so
// it must be found here before it is followed.
auto& LiveDrags() {
  return Global<std::unordered_map<DragRef, std::shared_ptr<Drag>>, kKeptForEver>();
}

// The result points into a vector, so it holds only until an item is added or the drag goes away.
Drag::Item* FindItem(DragRef drag, DragItemRef item) {
  if (!FindDrag(drag)) return nullptr;
  const auto found = drag->item_indexes.find(item);
  return found != drag->item_indexes.end() ? &drag->items[found->second] : nullptr;
}

Drag::Flavor* FindFlavor(DragRef drag, DragItemRef item, FlavorType type) {
  Drag::Item* owner = FindItem(drag, item);
  if (!owner) return nullptr;
  const auto found = std::find_if(owner->flavors.begin(), owner->flavors.end(),
                                  [type](const Drag::Flavor& each) { return each.type == type; });
  return found != owner->flavors.end() ? &*found : nullptr;
}

// For use after a failed search. Checks from the outside in, so the error names the first thing
// that is missing: the drag, the item or the flavour.
OSErr WhyMissing(DragRef drag, DragItemRef item) {
  if (!FindDrag(drag)) return kBadDragRefErr;
  return FindItem(drag, item) ? kBadDragFlavorErr : kBadDragItemErr;
}

// The send procedure may add flavours or dispose of the drag, so no pointer is kept across it.
void AskForPromisedData(DragRef drag, DragItemRef item, FlavorType type) {
  // A copy, so the function survives when it disposes of the drag or sets another procedure while
  // it runs.
  const DragSendDataProc send = drag->send_data;
  // The flavour must exist, which GetFlavorData has checked. The flag stops a send procedure that
  // asks for the very flavour it is sending: the inner request returns without data where it would
  // otherwise recurse.
  if (!send || std::exchange(FindFlavor(drag, item, type)->is_being_sent, true)) return;
  const OSErr error = send(type, item, drag);
  if (Drag::Flavor* flavor = FindFlavor(drag, item, type)) {
    flavor->is_being_sent = false;
    // Drops what was stored before the failure, so the flavour is a promise again and the next
    // request asks anew.
    if (error != kNoErr) flavor->data.reset();
  }
}

// Changes a drag, if it exists.
template <typename Change>
OSErr Update(DragRef drag, Change change) {
  if (!FindDrag(drag)) return kBadDragRefErr;
  change();
  return kNoErr;
}

}  // namespace

std::shared_ptr<Drag> internal::FindDrag(DragRef drag) {
  const auto found = LiveDrags().find(drag);
  return found != LiveDrags().end() ? found->second : nullptr;
}

DragRef NewDrag() {
  const auto drag = std::make_shared<Drag>();
  LiveDrags()[drag.get()] = drag;
  return drag.get();
}

// An unknown or null reference changes nothing. A drag that is being tracked leaves the table now,
// but its memory stays until the tracking lets go of it.
void DisposeDrag(DragRef drag) { LiveDrags().erase(drag); }

OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                        size_t size, FlavorFlags flags) {
  if (!FindDrag(drag)) return kBadDragRefErr;
  // Checked before the item is made, so a refused flavour leaves the drag as it was.
  if (FindFlavor(drag, item, type)) return kDuplicateFlavorErr;
  // Inserts only for a new item, with the position that push_back is about to fill: the third item
  // gets index 2.
  if (drag->item_indexes.emplace(item, drag->items.size()).second) {
    drag->items.push_back({.ref = item});
  }
  Drag::Flavor flavor{.type = type, .flags = flags};
  // With null data the size is ignored and the flavour stays a promise. Otherwise the bytes are
  // copied, and the caller may free its own.
  if (const auto* bytes = static_cast<const std::byte*>(data)) {
    flavor.data.emplace(bytes, bytes + size);
  }
  FindItem(drag, item)->flavors.push_back(std::move(flavor));
  return kNoErr;
}

OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type,
                            std::span<const std::byte> data, size_t offset) {
  Drag::Flavor* flavor = FindFlavor(drag, item, type);
  if (!flavor) return WhyMissing(drag, item);
  // A promise counts as 0 bytes long, so its first piece must start at 0. The check comes before
  // emplace, so a refused call leaves the promise open.
  if (offset > (flavor->data ? flavor->data->size() : 0)) return kParamErr;
  if (!flavor->data) flavor->data.emplace();
  // Cuts off everything from the offset on before adding: 10 bytes, with 3 stored at offset 4, end
  // up as 7.
  flavor->data->resize(offset);
  flavor->data->insert(flavor->data->end(), data.begin(), data.end());
  return kNoErr;
}

OSErr SetDragSendProc(DragRef drag, DragSendDataProc send) {
  return Update(drag, [&] { drag->send_data = std::move(send); });
}

OSErr SetDragItemBounds(DragRef drag, DragItemRef item, const Rect& bounds) {
  Drag::Item* found = FindItem(drag, item);
  if (!found) return WhyMissing(drag, item);
  found->bounds = bounds;
  return kNoErr;
}

std::optional<Rect> GetDragItemBounds(DragRef drag, DragItemRef item) {
  const Drag::Item* found = FindItem(drag, item);
  return found ? std::optional(found->bounds) : std::nullopt;
}

int CountDragItems(DragRef drag) {
  return FindDrag(drag) ? static_cast<int>(drag->items.size()) : 0;
}

std::optional<DragItemRef> GetDragItemReferenceNumber(DragRef drag, int index) {
  // The count is 0 for a drag that does not exist, so this test also guards the access below.
  if (index < 1 || index > CountDragItems(drag)) return std::nullopt;
  return drag->items[index - 1].ref;
}

int CountDragItemFlavors(DragRef drag, DragItemRef item) {
  const Drag::Item* found = FindItem(drag, item);
  return found ? static_cast<int>(found->flavors.size()) : 0;
}

std::optional<FlavorType> GetFlavorType(DragRef drag, DragItemRef item, int index) {
  if (index < 1 || index > CountDragItemFlavors(drag, item)) return std::nullopt;
  return FindItem(drag, item)->flavors[index - 1].type;
}

std::optional<FlavorFlags> GetFlavorFlags(DragRef drag, DragItemRef item, FlavorType type) {
  const Drag::Flavor* flavor = FindFlavor(drag, item, type);
  return flavor ? std::optional(flavor->flags) : std::nullopt;
}

std::optional<std::vector<std::byte>> GetFlavorData(DragRef drag, DragItemRef item,
                                                    FlavorType type) {
  const Drag::Flavor* flavor = FindFlavor(drag, item, type);
  if (flavor && !flavor->data) {
    AskForPromisedData(drag, item, type);
    // Looked up again because the send procedure may have added flavours, which moves them in
    // memory, or disposed of the drag.
    flavor = FindFlavor(drag, item, type);
  }
  return flavor ? flavor->data : std::nullopt;
}

Point GetDragMouse(DragRef drag) { return FindDrag(drag) ? drag->mouse : Point(); }

DragAttributes GetDragAttributes(DragRef drag) { return FindDrag(drag) ? drag->attributes : 0; }

OSErr SetDropLocation(DragRef drag, const AEDesc& location) {
  return Update(drag, [&] { drag->drop_location = location; });
}

OSErr GetDropLocation(DragRef drag, AEDesc& location) {
  if (!FindDrag(drag)) return kBadDragRefErr;
  location = drag->drop_location;
  return kNoErr;
}

OSErr SetStandardDropLocation(DragRef drag, OSType location) {
  return Update(drag, [&] { drag->standard_drop_location = location; });
}

OSType GetStandardDropLocation(DragRef drag) {
  return FindDrag(drag) ? drag->standard_drop_location : 0;
}

OSErr SetDragImage(DragRef drag, GrafPtr image, RgnHandle mask, Point offset,
                   DragImageFlags flags) {
  if (!image) return kParamErr;
  return Update(drag, [&] {
    // The picture is copied now, so later drawing in the caller's world does not show in the drag.
    drag->image = internal::CaptureDragImage(image, mask, offset, flags & kDragRegionAndImage);
  });
}

OSErr ShowDragHilite(DragRef drag, RgnHandle region, bool inside) {
  if (!region) return kParamErr;
  // emplace destroys the old highlight first, which puts its pixels back. The new one could
  // otherwise save the old frame's colour as what it covers, and leave it behind.
  return Update(drag, [&] { drag->highlight.emplace(GetPort(), *region, inside); });
}

OSErr HideDragHilite(DragRef drag) {
  // Destroying the highlight is what restores the pixels. Without one this does nothing and still
  // answers kNoErr.
  return Update(drag, [&] { drag->highlight.reset(); });
}

}  // namespace platform
