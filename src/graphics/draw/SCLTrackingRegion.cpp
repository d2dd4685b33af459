/*
 * Keeps mouse tracking regions for views in a table keyed by the view's address. Add makes a
 * record and UpdateRegion gives it a platform region, reshapes that region, or replaces it when
 * the window changes. The region carries the record's address, which is how FromEvent gets from a
 * mouse event back to the record. Records refer to their view, so RemoveAllForView has to run
 * before the view goes away. The first Add makes the table, and removing the last view's records
 * deletes it.
 */
#include "graphics/draw/SCLTrackingRegion.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"
#include "platform/windows/MouseTracking.h"

namespace {

using Record = std::unique_ptr<SCLTrackingRegion>;
using Table = std::unordered_map<const SCLView*, std::vector<Record>>;

// There only while it holds records, so that views may be deleted at any point of the program's
// end.
Table*& RegionTable() {
  return platform::Global<Table*, platform::kKeptForEver, struct RegionTableTag>();
}
int32_t& LastRegionId() {
  return platform::Global<int32_t, platform::kKeptForEver, struct LastRegionIdTag>();
}

// Looks the view up without adding an entry for it. The span points into the view's vector, so it
// must not be used after a record of that view is added or released.
std::span<const Record> RecordsOf(const SCLView& view) {
  if (!RegionTable()) return {};
  const auto entry = RegionTable()->find(&view);
  if (entry == RegionTable()->end()) return {};
  return entry->second;
}

}  // namespace

SCLTrackingRegion& SCLTrackingRegion::Add(SCLView& view, const SCLRect& rect) {
  if (!RegionTable()) RegionTable() = new Table;
  SCLTrackingRegion& record =
      *(*RegionTable())[&view].emplace_back(new SCLTrackingRegion(view, rect));
  record.UpdateRegion();
  return record;
}

SCLTrackingRegion* SCLTrackingRegion::FindAutoSized(const SCLView& view) {
  for (const Record& record : RecordsOf(view)) {
    if (record->auto_sized_) return record.get();
  }
  return nullptr;
}

SCLTrackingRegion* SCLTrackingRegion::FromEvent(const SCLCarbonEvent& event) {
  if (!event.GetEventRef()) return nullptr;
  if (platform::GetEventClass(event.GetEventRef()) != platform::kEventClassMouse) return nullptr;
  const auto tracking = event.GetWordParameter<platform::MouseTrackingRef>(
      platform::kEventParamMouseTrackingRef, platform::kParamTypeMouseTrackingRef);
  if (!tracking) return nullptr;
  // The value is the record that Create passed as `this`.
  return static_cast<SCLTrackingRegion*>(platform::GetMouseTrackingRegionRefCon(*tracking));
}

void SCLTrackingRegion::UpdateViewRegions(SCLView& view) {
  const SCLSize size = view.GetContentSize();
  for (const Record& record : RecordsOf(view)) {
    // Setting a record's own rectangle again is not idle: SetRect also recomputes the region for
    // the view's present place and window.
    record->SetRect(record->auto_sized_ ? SCLRect{0, 0, size.width, size.height} : record->rect_);
  }
}

void SCLTrackingRegion::RemoveAllForView(const SCLView& view) {
  if (!RegionTable()) return;
  // Erasing the entry destroys its records, and their destructors release the platform regions.
  RegionTable()->erase(&view);
  if (RegionTable()->empty()) delete std::exchange(RegionTable(), nullptr);
}

SCLTrackingRegion::~SCLTrackingRegion() {
  if (tracking_) platform::ReleaseMouseTrackingRegion(tracking_);
}

void SCLTrackingRegion::Release() {
  // The view is taken out of the member first, because erase_if deletes this record and nothing of
  // it may be touched afterwards.
  const SCLView& view = view_;
  std::vector<Record>& records = RegionTable()->at(&view);
  std::erase_if(records, [this](const Record& record) { return record.get() == this; });
  if (records.empty()) RemoveAllForView(view);
}

void SCLTrackingRegion::SetRect(const SCLRect& rect) {
  rect_ = rect;
  UpdateRegion();
}

void SCLTrackingRegion::UpdateRegion() {
  const SCLWindow* owner = view_.GetWindow();
  const platform::WindowRef window = owner ? owner->GetCarbonWindow() : nullptr;
  // The region is gone with its window, even when a new window has taken the same address.
  if (tracking_ && (window != window_ || !platform::GetMouseTrackingRegionRefCon(tracking_))) {
    platform::ReleaseMouseTrackingRegion(std::exchange(tracking_, nullptr));
  }
  // Without a window the record simply waits; a later update creates the region.
  if (!window) return;

  // The rectangle goes from content to window coordinates before it is cut to the visible region,
  // so that both shapes are in the same system.
  const platform::ScopedRgn region(view_.GetWindowCoord().RectToParentQDRect(rect_));
  platform::SectRgn(region, view_.GetVisibleRegion(), region);
  // An existing region is changed in place and keeps its id.
  if (tracking_) {
    platform::ChangeMouseTrackingRegion(tracking_, region);
  } else {
    Create(window, region);
  }
}

void SCLTrackingRegion::Create(platform::WindowRef window, platform::RgnHandle region) {
  // Each creation takes a new number, even for a record that had a region before, so the id does
  // not identify the record; the last argument below does.
  const platform::MouseTrackingRegionID id{SCLAppServices::Get().GetApplicationCreator(),
                                           ++LastRegionId()};
  window_ = window;
  tracking_ = platform::CreateMouseTrackingRegion(window, region, id, this);
  // A record may have been disabled before it had a region, or in an earlier window, so the stored
  // state is applied to the new one.
  if (!enabled_) SetEnabled(false);
}

void SCLTrackingRegion::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (tracking_) platform::SetMouseTrackingRegionEnabled(tracking_, enabled);
}

// One pass sets this record's flag and clears it on the view's others, which keeps the auto-sized
// record unique.
void SCLTrackingRegion::MakeAutoSized() {
  for (const Record& record : RecordsOf(view_)) record->auto_sized_ = record.get() == this;
}
