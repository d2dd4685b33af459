// The inside of a drag. For the platform layer only.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/Transfer.h"
#include "platform/system/AEDescriptors.h"
#include "platform/windows/DragFeedback.h"
#include "platform/windows/Drags.h"

namespace platform {

struct Drag {
  struct Flavor {
    FlavorType type = 0;
    FlavorFlags flags = 0;
    std::optional<std::vector<std::byte>> data;  // Nothing while it is only promised.
    bool is_being_sent = false;
  };

  struct Item {
    DragItemRef ref = 0;
    Rect bounds;
    std::vector<Flavor> flavors;
  };

  std::vector<Item> items;
  std::unordered_map<DragItemRef, size_t> item_indexes;
  DragSendDataProc send_data;

  Point mouse;
  DragAttributes attributes = kDragInsideSenderApplication;
  AEDesc drop_location;
  OSType standard_drop_location = kDragStandardDropLocationUnknown;

  internal::DragImage image;
  std::optional<internal::DropHighlight> highlight;
};

namespace internal {

// Null for a drag that has been disposed of. A handler may do that while its caller holds this.
std::shared_ptr<Drag> FindDrag(DragRef drag);

// What other programs get of a drag: its text and its files, apart from promised ones.
TransferData ExportDrag(const Drag& drag);
// Replaces the drag's items by what another program offers.
void ImportDrag(Drag& drag, const TransferData& data);

}  // namespace internal
}  // namespace platform
