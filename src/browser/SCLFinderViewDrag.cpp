// The browser view's drags: its selection dragged out, onto the Trash or into a folder of another
// program, a row moved among its siblings, and drags received from elsewhere.

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderDragData.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLFileSpec.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Patterns.h"
#include "platform/draw/Regions.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "platform/system/Folders.h"
#include "platform/system/Gestalt.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "platform/windows/HFSFlavor.h"

namespace {

SCLPoint Minus(SCLPoint a, SCLPoint b) { return {a.x - b.x, a.y - b.y}; }

void NormalPen() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetPenSize(1, 1);
  draw.SetPenMode(platform::kPatCopy);
  draw.SetPenPattern(platform::kBlackPattern);
}

// Adds a token flavour to item 0 of the drag.
void AddTokenFlavor(SCLDragMgrMsg& message, OSType type, SCLObject* object,
                    platform::WindowRef window) {
  const SCLObjectToken token = SCLGetObjectToken(object);
  message.AddItemFlavor(0, type, &token, sizeof(token), true, window, nullptr);
}

// The file that an 'hfs ' flavour names, as a path; empty when it names none.
std::string PathOfFlavor(const std::vector<std::byte>& data) {
  if (data.size() < sizeof(platform::HFSFlavor)) return {};
  platform::HFSFlavor flavor;
  std::memcpy(&flavor, data.data(), sizeof(flavor));
  platform::FSRef ref;
  std::string path;
  if (platform::FSpMakeFSRef(flavor.spec, ref) != platform::kNoErr ||
      platform::FSRefMakePath(ref, path) != platform::kNoErr) {
    return {};
  }
  return path;
}

// The Trash of the volume that holds the file; empty when there is none.
std::string TrashFolderFor(const std::string& path) {
  platform::FSRef ref;
  platform::FSCatalogInfo info;
  if (platform::FSPathMakeRef(path, ref) != platform::kNoErr ||
      platform::FSGetCatalogInfo(ref, platform::kFSCatInfoVolume, &info) != platform::kNoErr) {
    return {};
  }
  platform::FSRef trash;
  std::string trash_path;
  if (platform::FSFindFolder(info.volume, platform::kTrashFolderType, true, trash) !=
          platform::kNoErr ||
      platform::FSRefMakePath(trash, trash_path) != platform::kNoErr) {
    return {};
  }
  return trash_path;
}

}  // namespace

// Drags of the selection

std::unique_ptr<SCLFinderDragMgrMsg> SCLFinderView::CreateDragMessage(SCLEventMessage& event) {
  auto message = std::make_unique<SCLFinderDragMgrMsg>();
  message->Init();
  message->BeginFinderDrag(event, this);
  return message;
}

bool SCLFinderView::CanDragFromMouseDown() {
  if (!HasOption(kOptionDragsOut)) return false;
  const SCLFinderObject* row = FindObjectAt(Minus(GetLocalMouseDownPoint(), content_offset_));
  return row && !row->IsDisabled();
}

void SCLFinderView::SendWindowCommand(OSType command) {
  SCLWindow* window = GetWindow();
  if (!window || !window_message_) return;
  window_message_->Set(this, command);
  window_message_->Send(window);
}

bool SCLFinderView::SetDragImage(SCLDragMgrMsg& message, SCLFinderObject* object,
                                 std::unique_ptr<SCLPixMap>& image, platform::RgnHandle& region) {
  image.reset();
  region = nullptr;
  const std::optional<int32_t> drag = platform::Gestalt(platform::kGestaltDragAttributes);
  const bool images = drag && (*drag & platform::kGestaltDragImagesPresent) != 0;
  if (!images || !object) return images;
  std::unique_ptr<SCLPixMap> made;
  platform::RgnHandle mask = nullptr;
  SCLPoint origin;
  uint32_t flags = 0;
  if (object->CreateDragImage(made, mask, origin, flags)) {
    platform::SetDragImage(message.GetDragRef(), made->GetGWorld(), mask, SCLPointToQDPoint(origin),
                           flags);
    image = std::move(made);
    region = mask;
  }
  return images;
}

void SCLFinderView::AddSelectionToDrag(SCLDragMgrMsg& message) {
  drag_items_.RemoveAll();
  if (!root_) return;
  root_->CollectItems(drag_items_, true, false);
  SCLWindow* window = GetWindow();
  const platform::WindowRef window_ref = window ? window->GetWindowRef() : nullptr;
  // The rows' outlines are those of what is in sight.
  const SCLSize size = GetSize();
  const SCLRect shown = {-content_offset_.x, -content_offset_.y, size.width, size.height};
  const bool can_add = handler_ && handler_->CanAddDragData(this, message);
  for (SCLFinderObject* row : drag_items_.Snapshot<SCLFinderObject>()) {
    platform::RgnHandle region = nullptr;
    if (HasOption(kOptionDragOutlines)) {
      row->AddToDrag(message, shown);
    } else {
      region = row->GetSubtreeRegion(shown);
    }
    if (can_add) {
      handler_->AddDragData(this, message, row, drag_flavor_records_);
      if (!region) region = platform::NewRgn();
      for (SCLFinderDragData* record : drag_flavor_records_.Snapshot<SCLFinderDragData>()) {
        message.AddItemFlavorWithOffset(row->GetDragItemRef(), record->GetFlavorType(),
                                        record->GetData(),
                                        static_cast<size_t>(record->GetDataSize()),
                                        record->GetFlavorFlags(), window_ref, region);
        delete record;
      }
      drag_flavor_records_.RemoveAll();
    }
    if (region) platform::DisposeRgn(region);
  }
}

void SCLFinderView::DragSelection(SCLEventMessage& event, SCLFinderObject* source) {
  ResetTypeSelect();
  SCLApplication* application = SCLApplication::Get();
  if (!application || !source) return;
  const bool rearrange =
      HasOption(kOptionInternalDrags) && handler_ && handler_->CanRearrangeObject(this, source);
  SCLWindow* window = GetWindow();
  const platform::WindowRef window_ref = window ? window->GetWindowRef() : nullptr;
  const SCLWeakRef<SCLFinderView> alive(this);

  if (rearrange && !HasOption(kOptionDragsOut)) {
    double_click_ = false;
    std::unique_ptr<SCLFinderDragMgrMsg> message = CreateDragMessage(event);
    std::unique_ptr<SCLPixMap> image;
    platform::RgnHandle region = nullptr;
    SetDragImage(*message, source, image, region);
    AddTokenFlavor(*message, kDraggedObjectFlavor, source, window_ref);
    AddTokenFlavor(*message, kDragSourceViewFlavor, this, window_ref);
    own_drag_ = true;
    internal_drag_ = true;
    dragged_object_ = source;
    HideToolTip(source);
    application->TrackDrag(*message);
    if (alive) {
      own_drag_ = false;
      internal_drag_ = false;
      dragged_object_ = nullptr;
    }
    image.reset();
    if (region) platform::DisposeRgn(region);
    return;
  }
  if (!HasOption(kOptionDragsOut) || drag_during_click_) return;

  double_click_ = false;
  std::unique_ptr<SCLFinderDragMgrMsg> message = CreateDragMessage(event);
  AddSelectionToDrag(*message);
  own_drag_ = true;
  std::unique_ptr<SCLPixMap> image;
  platform::RgnHandle region = nullptr;
  SetDragImage(*message, source, image, region);
  if (rearrange) {
    AddTokenFlavor(*message, kDraggedObjectFlavor, source, window_ref);
    AddTokenFlavor(*message, kDragSourceViewFlavor, this, window_ref);
    internal_drag_ = true;
    dragged_object_ = source;
  }
  HideToolTip(source);
  const bool ok = application->TrackDrag(*message);
  image.reset();
  if (region) platform::DisposeRgn(region);
  if (!alive) return;
  own_drag_ = false;

  if (ok && !internal_drag_) {
    const bool mode = GetHandlerMode();
    SetHandlerMode(false);
    SendWindowCommand(kCommandFinderDragDone);
    if (alive && !message->IsInsideSenderApplication()) {
      const OSType location = platform::GetStandardDropLocation(message->GetDragRef());
      if (location == platform::kDragStandardDropLocationTrash) {
        MoveDraggedItemsToTrash(*message);
      } else {
        platform::AEDesc place;
        if (platform::GetDropLocation(message->GetDragRef(), place) == platform::kNoErr) {
          SCLFileSpec spec;
          if (spec.SetAEDesc(place) == platform::kNoErr) NotifyDroppedOutside(drag_items_, spec);
        }
      }
    }
    if (alive) SetHandlerMode(mode);
  }
  if (!alive) return;
  internal_drag_ = false;
  dragged_object_ = nullptr;
  message.reset();
  drag_during_click_ = true;
  drag_items_.RemoveAll();
}

void SCLFinderView::NotifyDroppedOutside(SCLList& objects, const SCLFileSpec& location) {
  if (handler_) handler_->ObjectsDroppedOutside(this, objects, location);
}

// The rows go only once the view and its handler agreed to delete them, and a row whose file
// stayed where it was stays in the view.
void SCLFinderView::MoveDraggedItemsToTrash(SCLDragMgrMsg& message) {
  if (!HasOption(kOptionDeletable) || !root_) return;
  SCLList rows;
  root_->CollectItems(rows, true, false);
  if (handler_ && !(handler_->RequestDeleteObjects(this, rows, true) &&
                    handler_->CanDeleteObjects(this, rows, true))) {
    return;
  }
  std::unordered_set<SCLObjectToken> stayed;
  for (int32_t i = 0; i < message.CountItems(); ++i) {
    const platform::DragItemRef item = message.GetItemReference(i);
    for (int32_t f = 0; f < message.CountItemFlavors(item); ++f) {
      if (message.GetFlavorType(item, f) != platform::kDragFlavorTypeHFS) continue;
      const auto data =
          platform::GetFlavorData(message.GetDragRef(), item, platform::kDragFlavorTypeHFS);
      const std::string path = data ? PathOfFlavor(*data) : std::string();
      if (path.empty()) {
        stayed.insert(static_cast<SCLObjectToken>(item));
        continue;
      }
      const std::string trash = TrashFolderFor(path);
      if (!trash.empty() && std::filesystem::path(path).parent_path() == trash) continue;
      if (platform::MoveToTrash(path) != platform::kNoErr) {
        stayed.insert(static_cast<SCLObjectToken>(item));
      }
    }
  }
  SCLList going;
  for (SCLFinderObject* row : rows.Snapshot<SCLFinderObject>()) {
    if (!stayed.contains(row->GetDragItemRef())) going.Add(row);
  }
  const bool saved_flag = GetHandlerFlag();
  SetHandlerFlag(false);
  if (tracked_.IsRow()) ForgetTrackedRow();
  DeselectAll(false, true);
  if (!going.IsEmpty()) DeleteObjects(going, false);
  if (handler_) handler_->ObjectsDeleted(this);
  SetHandlerFlag(saved_flag);
}

// Drags over the view

bool SCLFinderView::CanAcceptDrag(SCLDragMessage& message, OSType kind) {
  if (IsBusy() || IsEditing()) return false;
  if (internal_drag_) return true;
  drag_accepted_by_application_ = false;
  if (kind == kDragKindDragManager && HasOption(kOptionReceivesDrags)) {
    if (!handler_ || handler_->CanAcceptDrag(this, message)) return true;
  }
  return SCLView::CanAcceptDrag(message, kind);
}

bool SCLFinderView::DragEnter(SCLDragMessage& message) {
  if (internal_drag_) return ClearInsertionPoint();
  drop_highlight_shown_ = false;
  hover_start_ = 0;
  hover_delay_ = SCLGetDoubleClickTime() / 2;
  if (drag_accepted_by_application_) return SCLView::DragEnter(message);
  drop_target_ = nullptr;
  drag_enter_root_ = root_;
  const bool entered = handler_ && handler_->ViewDragEnter(this, message);
  ShowDropHighlight(message);
  return entered;
}

bool SCLFinderView::DragWithin(SCLDragMessage& message) {
  if (internal_drag_) return TrackInsertionPoint(message);
  if (drag_accepted_by_application_) {
    SCLView::DragWithin(message);
  } else {
    SCLFinderObject* target = GetDropContainer(message);
    if (target != drop_target_) {
      const SCLWeakRef<SCLFinderView> alive(this);
      if (drop_target_) drop_target_->DragExit(message);
      if (target) target->DragEnter(message);
      if (!alive) return true;
      drop_target_ = target;
    }
    if (handler_) handler_->ViewDragWithin(this, message, drop_target_);
  }
  DragAutoScrollStep(message);
  return true;
}

bool SCLFinderView::DragExit(SCLDragMessage& message) {
  if (internal_drag_) return HideInsertionPoint(message);
  if (drag_accepted_by_application_) return true;
  HideDropHighlight(message);
  if (drop_target_) drop_target_->DragExit(message);
  drop_target_ = nullptr;
  drag_enter_root_ = nullptr;
  if (handler_) handler_->ViewDragExit(this, message);
  return true;
}

bool SCLFinderView::Drop(SCLDragMessage& message) {
  if (internal_drag_) return DropAtInsertionPoint(message);
  const SCLWeakRef<SCLFinderView> alive(this);
  bool dropped = false;
  if (drag_accepted_by_application_) {
    dropped = SCLView::Drop(message);
  } else {
    HideDropHighlight(message);
    if (key_focus_) RedrawFocusFrame();
    if (root_) {
      if (drop_target_) {
        const bool mode = GetHandlerMode();
        SetHandlerMode(false);
        auto* target = SCLCast<SCLFinderObject>(drop_target_->GetHierObject());
        dropped = handler_ && target && handler_->CanDropOnObject(this, message, target) &&
                  handler_->ViewDrop(this, message, target);
        if (!alive) return dropped;
        SetHandlerMode(mode);
      }
      drag_enter_root_ = nullptr;
      if (!dropped) dropped = SCLView::Drop(message);
    } else if (auto* row = SCLCast<SCLFinderObject>(message.GetDragSource())) {
      // Only a row can become the root; a drag of the Drag Manager is its own source.
      AttachRootObject(row);
      RelayoutFromTop(false);
      dropped = true;
    }
  }
  if (!alive) return dropped;
  if (dropped && handler_) handler_->ViewDropFinished(this);
  if (alive) SendWindowCommand(kCommandFinderDropDone);
  return dropped;
}

SCLFinderObject* SCLFinderView::GetDropContainer(SCLDragMessage& message) {
  SCLFinderObject* row = FindObjectAtGlobalPoint(message.GetMouse());
  if (!row) {
    const bool other_drag =
        message.GetDragKind() == kDragKindDragManager && !(own_drag_ && drag_enter_root_ == root_);
    if (other_drag || SCLIsOptionKeyDown()) row = root_;
  }
  return row ? row->GetEnclosingContainer() : nullptr;
}

platform::RgnHandle SCLFinderView::GetDropHighlightRegion() const {
  const SCLView* parent = GetParent();
  platform::RgnHandle region = platform::NewRgn();
  if (!parent) return region;
  const SCLRect frame = parent->GetFrame();
  const SCLView* above = parent->GetParent();
  const SCLRect moved = {frame.x - 1, frame.y - 1, frame.width, frame.height};
  platform::RectRgn(region, above ? above->LocalToWindow(moved) : SCLRectToQDRect(moved));
  return region;
}

void SCLFinderView::ShowDropHighlight(SCLDragMessage& message) {
  if (drop_highlight_shown_) return;
  auto* drag = SCLCast<SCLDragMgrMsg>(&message);
  if (!drag || own_drag_ || internal_drag_ || !GetWindow()) return;
  // The scoped region keeps a copy; the one made for it goes at once.
  platform::RgnHandle made = GetDropHighlightRegion();
  const platform::ScopedRgn region(made);
  platform::DisposeRgn(made);
  {
    const SCLFocusScope focus(*this);
    NormalPen();
    drag->ShowHilite(region, true);
  }
  if (auto* scroll_view = SCLCast<SCLFinderScrollView>(FindScrollView())) {
    scroll_view->SetFocusFrame(true);
  }
  drop_highlight_shown_ = true;
}

void SCLFinderView::HideDropHighlight(SCLDragMessage& message) {
  auto* drag = SCLCast<SCLDragMgrMsg>(&message);
  if (!drop_highlight_shown_ || !drag) return;
  if (GetWindow()) {
    const SCLFocusScope focus(*this);
    NormalPen();
    drag->HideHilite();
  }
  if (auto* scroll_view = SCLCast<SCLFinderScrollView>(FindScrollView())) {
    scroll_view->SetFocusFrame(key_focus_);
  }
  drop_highlight_shown_ = false;
}

// Scrolling while a drag rests near an edge

void SCLFinderView::DragAutoScrollStep(SCLDragMessage& message) {
  SCLPoint point = message.GetMouse();
  bool horizontal = false;
  bool vertical = false;
  if (!ShouldAutoScroll(point, horizontal, vertical)) return;
  AutoScrollDuringDrag(message, horizontal, vertical, true);
}

bool SCLFinderView::ShouldAutoScroll(SCLPoint point, bool& horizontal, bool& vertical) {
  if (!GetAutoScrollAmount(point, horizontal, vertical)) {
    hover_start_ = 0;
    return false;
  }
  return AutoScrollDelayElapsed();
}

bool SCLFinderView::AutoScrollDelayElapsed() {
  const uint32_t now = SCLTickCount();
  if (hover_start_ == 0) {
    hover_start_ = now == 0 ? 1 : now;
    return false;
  }
  if (now - hover_start_ < hover_delay_) return false;
  hover_delay_ = 1;
  hover_start_ = now == 0 ? 1 : now;
  return true;
}

void SCLFinderView::AutoScrollDuringDrag(SCLDragMessage& message, bool horizontal, bool vertical,
                                         bool hide_highlight) {
  SCLPoint amount = message.GetMouse();
  bool h = horizontal;
  bool v = vertical;
  if (!GetAutoScrollAmount(amount, h, v)) return;
  const bool shown = drop_highlight_shown_;
  if (hide_highlight && shown) HideDropHighlight(message);
  ScrollByAutoScrollAmount(amount, h, v);
  if (hide_highlight && shown) ShowDropHighlight(message);
}

std::optional<SCLPoint> SCLFinderView::GetLineDragPoint() {
  SCLPoint point;
  if (!handler_ || !handler_->GetLineDragPoint(this, point)) return std::nullopt;
  return point;
}

void SCLFinderView::DragScrollStep() {
  if (!handler_) return;
  SCLPoint point;
  if (!handler_->GetAutoScrollPoint(this, point)) return;
  bool horizontal = false;
  bool vertical = false;
  if (ShouldAutoScroll(point, horizontal, vertical)) {
    ScrollForDragIfNeeded(point, horizontal, vertical);
  }
}

bool SCLFinderView::ScrollForDragIfNeeded(SCLPoint point, bool horizontal, bool vertical) {
  if (!handler_ || !(horizontal || vertical)) return false;
  SCLPoint amount = point;
  bool h = false;
  bool v = false;
  if (!GetAutoScrollAmount(amount, h, v)) return false;
  ScrollForDrag(point, horizontal, vertical);
  return true;
}

void SCLFinderView::ScrollForDrag(SCLPoint point, bool horizontal, bool vertical) {
  if (handler_) handler_->WillAutoScroll(this);
  SCLPoint amount = point;
  bool h = horizontal;
  bool v = vertical;
  if (GetAutoScrollAmount(amount, h, v)) ScrollByAutoScrollAmount(amount, horizontal, vertical);
  if (handler_) handler_->DidAutoScroll(this);
}

// Moving a row among its siblings

bool SCLFinderView::ClearInsertionPoint() {
  insertion_object_ = nullptr;
  insertion_position_ = 0;
  return true;
}

void SCLFinderView::EraseInsertionMark() {
  if (!insertion_object_ || insertion_object_ == root_ || !GetWindow()) return;
  const SCLFocusScope focus(*this);
  insertion_object_->DrawInsertionMark(this, insertion_position_);
}

bool SCLFinderView::GetInsertionDestination(SCLFinderObject* object, int32_t position,
                                            SCLFinderObject*& parent, int32_t& index) const {
  if (!object) return false;
  if (position == 3) {
    parent = object;
    index = object->CountChildren();
    return true;
  }
  parent = SCLCast<SCLFinderObject>(object->GetParent());
  if (!parent) return false;
  index = parent->IndexOfChild(object) + (position == 2 ? 1 : 0);
  return true;
}

bool SCLFinderView::TrackInsertionPoint(SCLDragMessage& message) {
  bool upper = false;
  bool below = false;
  SCLFinderObject* object = FindInsertionAt(message.GetMouse(), below);
  upper = !below;
  bool ok = false;
  SCLFinderObject* dragged = dragged_object_;
  if (!object || object == root_ || !dragged || dragged->ContainsItem(object)) {
    EraseInsertionMark();
    ClearInsertionPoint();
  } else {
    if (object->IsContainer() && !upper && object->IsExpanded() && object->CountChildren() > 0) {
      object = static_cast<SCLFinderObject*>(object->GetChild(0));
      upper = true;
    }
    const int32_t position = upper ? 1 : (object->IsContainer() ? 3 : 2);
    const bool unchanged = (position == 2 && object == dragged->GetPrevSibling()) ||
                           (position == 1 && object == dragged->GetNextSibling()) ||
                           (position == 3 && object->CountChildren() > 0 &&
                            object->GetChild(object->CountChildren() - 1) == dragged) ||
                           (object == insertion_object_ && position == insertion_position_);
    if (!unchanged) {
      EraseInsertionMark();
      SCLFinderObject* parent = nullptr;
      int32_t index = 0;
      auto* source_parent = SCLCast<SCLFinderObject>(dragged->GetParent());
      const int32_t source_index = source_parent ? source_parent->IndexOfChild(dragged) : -1;
      ok = GetInsertionDestination(object, position, parent, index) && handler_ &&
           handler_->DropAtInsertionPoint(this, true, &message, dragged, source_parent,
                                          source_index, parent, index);
      if (ok) {
        insertion_object_ = object;
        insertion_position_ = position;
        EraseInsertionMark();  // Drawn in XOR: the same call shows it.
      } else {
        ClearInsertionPoint();
      }
    }
  }
  DragAutoScrollStep(message);
  return ok;
}

bool SCLFinderView::HideInsertionPoint(SCLDragMessage& /*message*/) {
  EraseInsertionMark();
  return true;
}

bool SCLFinderView::DropAtInsertionPoint(SCLDragMessage& message) {
  if (!insertion_object_) return true;
  EraseInsertionMark();
  SCLFinderObject* dragged = dragged_object_;
  SCLFinderObject* parent = nullptr;
  int32_t index = 0;
  auto* source_parent = dragged ? SCLCast<SCLFinderObject>(dragged->GetParent()) : nullptr;
  const int32_t source_index = source_parent ? source_parent->IndexOfChild(dragged) : -1;
  const bool ok = GetInsertionDestination(insertion_object_, insertion_position_, parent, index) &&
                  handler_ &&
                  handler_->DropAtInsertionPoint(this, false, &message, dragged, source_parent,
                                                 source_index, parent, index);
  ClearInsertionPoint();
  return ok;
}
