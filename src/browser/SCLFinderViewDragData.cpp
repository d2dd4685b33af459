/*
 * Answers the drag manager's request for the data of a dragged item. SupplyDragData finds the
 * folder of the drop, lets the handler fill drag_flavor_records_ with records for it, passes their
 * bytes to the drag and then frees them.
 */
#include <span>
#include <vector>

#include "browser/SCLFinderDragData.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "foundation/system/SCLFileSpec.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Files.h"
#include "platform/windows/Drags.h"

namespace {

// The folder where the drag went, as a volume and a folder id; -1 and -1 when it went elsewhere.
void ResolveDropFolder(platform::DragRef drag, int16_t& volume, int32_t& folder) {
  // Both results are set before the first call that can fail, so each early return leaves the pair
  // at -1 and never half filled.
  volume = -1;
  folder = -1;
  platform::AEDesc location;
  if (platform::GetDropLocation(drag, location) != platform::kNoErr) return;
  SCLFileSpec spec;
  if (spec.SetAEDesc(location) != platform::kNoErr) return;
  platform::FSCatalogInfo info;
  if (spec.GetCatalogInfo(platform::kFSCatInfoVolume | platform::kFSCatInfoNodeID, info) !=
      platform::kNoErr) {
    return;
  }
  volume = static_cast<int16_t>(info.volume);
  folder = static_cast<int32_t>(info.node_id);
}

}  // namespace

int16_t SCLFinderView::SupplyDragData(OSType flavor, uintptr_t item, platform::DragRef drag) {
  SCLFinderViewHandler* handler = GetHandler();
  // The handler has to agree before the drop folder is looked up; a refusal counts as success with
  // no data.
  if (!handler || !handler->CanSendDragData(this)) return platform::kNoErr;
  int16_t volume = -1;
  int32_t folder = -1;
  ResolveDropFolder(drag, volume, folder);
  const int16_t error = handler->SendDragData(this, static_cast<SCLObjectToken>(item), flavor,
                                              volume, folder, drag_flavor_records_);
  if (error != platform::kNoErr) return error;
  for (SCLFinderDragData* record : drag_flavor_records_.Snapshot<SCLFinderDragData>()) {
    // A record that has a file is not copied into the drag, only deleted.
    if (const void* data = record->GetData(); data && !record->GetFile()) {
      const auto* bytes = static_cast<const std::byte*>(data);
      platform::SetDragItemFlavorData(
          drag, item, flavor,
          std::span<const std::byte>(bytes, static_cast<size_t>(record->GetDataSize())));
    }
    delete record;
  }
  // The records were deleted in the loop, so the list must drop its pointers before the next
  // request fills it.
  drag_flavor_records_.RemoveAll();
  return platform::kNoErr;
}
