// The system dialog's callbacks: the host's own routines, its custom area and the switch button.
#include <algorithm>
#include <string>

#include "client/strings/UIStrings.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/CatchAll.h"
#include "entry/ResourceScope.h"
#include "entry/UIDataInternalMac.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogResources.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HostValues.h"
#include "platform/windows/Events.h"
#include "platform/windows/Windows.h"

namespace ostrel::ktl {
namespace {

// What the host's routines are told: the C form of the system dialog's record.
class HostRecord {
 public:
  // Fields that are pointers in the C record are aimed at members of this object, so the record
  // from get() is good only while the HostRecord lives. An absent event or menu item leaves its
  // pointer null.
  explicit HostRecord(const platform::NavCBRec& parameters) {
    record_.context = reinterpret_cast<::NavDialogRef>(parameters.context);
    record_.window = parameters.window;
    record_.customRect = platform::ToHost(parameters.custom_rect);
    record_.previewRect = platform::ToHost(parameters.preview_rect);
    if (const platform::EventRecord* event = parameters.event) {
      event_ = {.what = event->what,
                .message = event->message,
                .when = event->when,
                .where = {.v = event->where.v, .h = event->where.h},
                .modifiers = event->modifiers};
      record_.event = &event_;
    }
    // The host sees 0 for an event that hit no dialog item, whatever value the platform layer uses
    // for that.
    record_.itemHit = parameters.item_hit == platform::kNoDialogItem ? 0 : parameters.item_hit;
    if (const platform::NavMenuItemSpec* item = parameters.menu_item) {
      const std::u16string& name = item->menu_item_name;
      // The converted name is kept in a member because menuItemName is a bare pointer into its
      // characters; a local string would leave it dangling once the constructor ends.
      menu_name_ = platform::PathFromText(name);
      menu_item_ = {.menuCreator = item->menu_creator,
                    .menuType = item->menu_type,
                    .menuItemName = menu_name_.c_str()};
      record_.menuItem = &menu_item_;
    }
    record_.descriptor = platform::ToHost(parameters.descriptor);
    record_.userAction = parameters.user_action;
  }
  // A copy would still point at the event, menu item and name of the object it was copied from.
  HostRecord(const HostRecord&) = delete;
  HostRecord& operator=(const HostRecord&) = delete;

  ::NavCBRec* get() { return &record_; }

 private:
  ::NavCBRec record_ = {};
  ToolboxEventRecord event_ = {};
  ::NavMenuItemSpec menu_item_ = {};
  std::string menu_name_;
};

}  // namespace

void UIDataInternalMac::HandleNavEvent(platform::NavEventCallbackMessage selector,
                                       platform::NavCBRec& parameters) {
  const FileDialogModeScope mode(kSystemFileMode);
  // Both rects are taken afresh from the event before the host hears of it. working_rect_ is the
  // whole area including the switch button, custom_area_ the host's part. With a left of 10 and a
  // button 90 wide, working_rect_ starts at 10 and custom_area_ at 100.
  working_rect_ = parameters.custom_rect;
  custom_area_ = parameters.custom_rect;
  if (MaySwitch()) custom_area_.left = platform::ToCoordinate(custom_area_.left + GetButtonWidth());

  bool forward = true;
  switch (selector) {
    case platform::kNavCBEvent:
      forward = !HandleSwitchButtonClick(parameters);
      // The request may come from the click just handled or from the start event. It is cleared
      // before the switch, so an event that arrives while the managed dialog runs does not enter
      // it again. The call returns when that dialog has ended, with returned_from_managed_ set for
      // the test at the end of this method.
      if (std::exchange(switch_requested_, false)) SwitchToManagedDialog();
      break;
    case platform::kNavCBCustomize:
      // A bottom and right of 0 mean that no size is settled yet, so one is worked out. With a
      // size already there, the host is merely told of it.
      if (parameters.custom_rect.bottom == 0 && parameters.custom_rect.right == 0) {
        NegotiateCustomArea(parameters);
      } else if (host_event_) {
        InvokeHostEventProc(selector, parameters);
      }
      // Both branches above have dealt with the host already; forwarding as well would call it
      // twice for one event.
      forward = false;
      break;
    case platform::kNavCBStart:
      main_focus_ = parameters.window ? platform::GetKeyboardFocus(parameters.window) : nullptr;
      AddCustomArea(parameters.window, parameters.context);
      // A folder handed over by the managed dialog wins over the initial location, and is used up
      // here so that it is applied once.
      if (pending_location_) {
        const FileSpec location = *std::exchange(pending_location_, std::nullopt);
        PlatformSetLocation(location);
      } else if (HasInitialLocation()) {
        PlatformSetLocation(GetInitialLocation());
      }
      if (std::exchange(pending_type_, false)) PlatformSelectTypeMenu(GetStoredTypeMenuResult());
      // The switch is not made inside the start event: the flag waits for the next kNavCBEvent. A
      // run that began in the managed dialog came here by the user's choice and stays.
      if (StartsManaged() && !began_managed_) switch_requested_ = true;
      if (IsPositionPending()) {
        SetPositionPending(false);
        PositionDialogWindow(true);
      }
      break;
    case platform::kNavCBTerminate:
      if (parameters.window && GetWindowPlacementFlags(parameters.window, false) != 0) {
        SetSavedRect(platform::GetWindowBounds(parameters.window, platform::kWindowContentRgn));
      }
      break;
    case platform::kNavCBPopupMenuSelect:
      if (const platform::NavMenuItemSpec* item = parameters.menu_item) {
        // Outside a save, a menu creator of 0 marks the entry for all documents. In a save the
        // entry's own type is stored, whatever its creator.
        const bool all = GetKind() != kSave && item->menu_creator == 0;
        SetStoredTypeMenuResult(all ? kAllDocuments : item->menu_type);
      }
      break;
    default:
      break;
  }

  // The event during which the managed dialog ran is not passed to the host; finishing the
  // hand-back takes its place.
  if (std::exchange(returned_from_managed_, false)) {
    CompleteHandBack(parameters);
  } else if (forward && host_event_) {
    InvokeHostEventProc(selector, parameters);
  }
}

// Grows working_rect_ from the button's room, the host's request and the minimum size. For a left
// of 10, a top of 5 and a button 90 wide, right and bottom start at 100 and 25. If the host asks
// for nothing, the height of 20 suffices, but the width of 90 is below 200, so right becomes 210.
void UIDataInternalMac::NegotiateCustomArea(platform::NavCBRec& parameters) {
  const int16_t button = GetButtonWidth();
  Rect& working = working_rect_;
  if (MaySwitch()) {
    working.right = platform::ToCoordinate(working.left + button);
    working.bottom = platform::ToCoordinate(working.top + kMinimumCustomHeight);
  }
  // The host asks for its area with MakeCustomRectRequest.
  if (host_event_) InvokeHostEventProc(platform::kNavCBCustomize, parameters);
  // With no button, no items of the host and no area asked for, the dialog keeps no empty band.
  const bool is_requested = custom_area_.bottom != 0 || custom_area_.right != 0;
  // Leaving here keeps the event's rect at its bottom and right of 0, since the host was given a
  // copy of the record.
  if (!MaySwitch() && item_list_id_ == -1 && !is_requested) return;
  working.bottom = std::max(working.bottom, custom_area_.bottom);
  working.right = std::max(working.right, custom_area_.right);
  if (working.bottom == 0 || working.Height() < kMinimumCustomHeight) {
    working.bottom = platform::ToCoordinate(working.top + kMinimumCustomHeight);
  }
  if (working.right == 0 || working.Width() < kMinimumCustomWidth) {
    const int width = MaySwitch() && button >= kMinimumCustomWidth ? button : kMinimumCustomWidth;
    working.right = platform::ToCoordinate(working.left + width);
  }
  parameters.custom_rect = working;
}

bool UIDataInternalMac::HandleSwitchButtonClick(const platform::NavCBRec& parameters) {
  const platform::EventRecord* event = parameters.event;
  if (!MaySwitch() || !event || event->what != platform::kMouseDown || !parameters.window) {
    return false;
  }
  platform::Point where;
  {
    // GlobalToLocal converts to the coordinates of the current port, so the window's port has to
    // be current while the event's global point is converted.
    const platform::PortScope port(platform::GetWindowPort(parameters.window));
    where = platform::GlobalToLocal(event->where);
  }
  const platform::ControlHit hit = platform::FindControlUnderMouse(parameters.window, where);
  // The button is tested for null first, as otherwise a click on no control would match a button
  // that does not exist.
  if (!switch_button_ || hit.control != switch_button_ ||
      hit.part != platform::kControlButtonPart) {
    return false;
  }
  switch_requested_ = true;
  return true;
}

void UIDataInternalMac::AddCustomArea(platform::WindowRef window, platform::NavDialogRef dialog) {
  using platform::DialogItemList;
  const platform::DialogRef items_dialog = platform::GetDialogFromWindow(window);
  if (!items_dialog) return;
  DialogItemList items;
  if (item_list_id_ != -1) {
    // The host's items go in ahead of the button, which makes the button the last item;
    // PlaceSwitchButton relies on that order.
    if (std::optional<DialogItemList> host_items = platform::GetItemList(item_list_id_)) {
      items = std::move(*host_items);
    }
  }
  const int16_t button_width = GetButtonWidth();
  {
    const ResourceFileScope framework;
    if (MaySwitch()) {
      // The button starts just left of the area, with its right edge at 0, and PlaceSwitchButton
      // moves it in. Its height of 20 equals kMinimumCustomHeight. Clicks on it are found by
      // HandleSwitchButtonClick from the mouse event.
      items.push_back({.kind = platform::DialogItemKind::kButton,
                       .box = {.top = 9, .left = static_cast<int16_t>(-button_width), .bottom = 29},
                       .enabled = false});
    }
    platform::NavCustomControl(dialog, platform::kNavCtlAddControlList, &items);
    platform::DialogItemIndex first = -1;
    if (platform::NavCustomControl(dialog, platform::kNavCtlGetFirstControlID, &first) !=
        platform::kNoErr) {
      return;
    }
    // The answer is the number before the first added item. With 10 and three items, the items are
    // 11 to 13 and the button is 13.
    first_control_id_ = first;
    last_control_id_ = static_cast<int16_t>(first + static_cast<int>(items.size()));

    if (MaySwitch()) PlaceSwitchButton(items_dialog);
  }
  // Measured after the button is placed, because placing it moves the host's items too.
  working_rect_ = GetDialogItemsBounds(items_dialog, static_cast<int16_t>(first_control_id_ + 1),
                                       last_control_id_);
  custom_area_ = working_rect_;
  if (MaySwitch()) custom_area_.left = platform::ToCoordinate(custom_area_.left + button_width);
}

// The button is the last item, and the host's items lie between the first and it.
void UIDataInternalMac::PlaceSwitchButton(platform::DialogRef items_dialog) {
  // With no items of the host, the last number is one below the first, and the loops over this
  // range do nothing.
  const auto first_host_item = static_cast<int16_t>(first_control_id_ + 1);
  const auto last_host_item = static_cast<int16_t>(last_control_id_ - 1);
  switch_button_ = platform::GetDialogItemAsControl(items_dialog, last_control_id_);
  if (switch_button_) {
    platform::SetControlTitle(switch_button_, ui_strings::kMainTessarySystemButton.GetText());
  }
  const Rect host = GetDialogItemsBounds(items_dialog, first_host_item, last_host_item);
  const Rect button =
      platform::GetDialogItem(items_dialog, last_control_id_).value_or(platform::DialogItem{}).box;
  // Button and host items move together, then the host's items move once more. A button 90 wide
  // goes from -90..0 to 12..102, and a host item at 0 goes to 114, which is 12 past the button.
  OffsetDialogItems(items_dialog, first_host_item, last_control_id_, button.Width() + kButtonGap,
                    0);
  // The host's items keep the same gap from the button as the button from the edge.
  OffsetDialogItems(items_dialog, first_host_item, last_host_item, kButtonGap, 0);
  // A top of 0 means that no visible host item was found. Otherwise the button ends one pixel
  // below the host's top: with tops of 40 and 50 it moves by -9, to 41.
  if (host.top != 0 && host.top != button.top) {
    OffsetDialogItems(items_dialog, last_control_id_, last_control_id_, 0,
                      host.top - button.top + 1);
  }
}

UIDataInternal::Rect UIDataInternalMac::GetDialogItemsBounds(platform::DialogRef dialog,
                                                             int16_t first, int16_t last) {
  Rect bounds;
  for (int16_t item = first; item <= last; ++item) {
    const std::optional<platform::DialogItem> found = platform::GetDialogItem(dialog, item);
    if (!found) continue;
    const Rect& box = found->box;
    if (box.top >= kHiddenItemLimit || box.left >= kHiddenItemLimit ||
        box.bottom >= kHiddenItemLimit || box.right >= kHiddenItemLimit) {
      continue;
    }
    // While still 0, top and left count as unset and take the item's value; a plain minimum would
    // stay at the initial 0. Tops of 30 and 12 give 30, then 12.
    bounds.top = bounds.top == 0 ? box.top : std::min(bounds.top, box.top);
    bounds.left = bounds.left == 0 ? box.left : std::min(bounds.left, box.left);
    bounds.bottom = std::max(bounds.bottom, box.bottom);
    bounds.right = std::max(bounds.right, box.right);
  }
  return bounds;
}

void UIDataInternalMac::OffsetDialogItems(platform::DialogRef dialog, int16_t first, int16_t last,
                                          int horizontal, int vertical) {
  for (int16_t item = first; item <= last; ++item) {
    std::optional<platform::DialogItem> found = platform::GetDialogItem(dialog, item);
    if (!found) continue;
    Rect& box = found->box;
    box = platform::MakeRect(box.left + horizontal, box.top + vertical, box.right + horizontal,
                             box.bottom + vertical);
    // The item read above is a copy, so the move takes effect when it is written back. Hidden
    // items are moved as well.
    platform::SetDialogItem(dialog, item, *found);
  }
}

// Calls the host with the window's port current, a normal pen and drawing clipped to the custom
// area, then puts the pen back, so that the host's drawing does not disturb the dialog's own.
void UIDataInternalMac::InvokeHostEventProc(int32_t selector,
                                            const platform::NavCBRec& parameters) {
  if (!host_event_ || !parameters.window) return;
  const platform::GrafPtr port = platform::GetWindowPort(parameters.window);
  {
    const platform::PortScope current(port);
    const platform::PenState pen = platform::GetPenState();
    platform::PenNormal();
    {
      const platform::ClipScope clip;
      const platform::ScopedRgn area;
      platform::RectRgn(area.get(), working_rect_);
      platform::SetClip(area.get());
      HostRecord record(parameters);
      host_event_(selector, record.get(), callback_reference_);
    }
    platform::SetPenState(pen);
  }
  // The host's routine may have closed the window, so it is checked again before its area is
  // invalidated and its port flushed.
  if (platform::IsValidWindowPtr(parameters.window)) {
    platform::InvalWindowRect(parameters.window, working_rect_);
    platform::QDFlushPortBuffer(port);
  }
}

bool UIDataInternalMac::InvokeHostObjectFilter(const platform::AEDesc& item,
                                               const platform::NavFileOrFolderInfo& info,
                                               platform::NavFilterModes mode) {
  // Without a filter of the host, nothing is held back.
  if (!host_filter_) return true;
  const FileDialogModeScope scope(kSystemFileMode);
  const ::NavFileOrFolderInfo host_info = {.isFolder = info.is_folder, .visible = info.visible};
  return host_filter_(platform::ToHost(&item), &host_info, callback_reference_, mode) != 0;
}

// Answers false when the host has no preview routine. Unlike the event routine, this one is called
// without setting the port, pen or clip here.
bool UIDataInternalMac::InvokeHostPreview(platform::NavCBRec& parameters) {
  if (!host_preview_) return false;
  const FileDialogModeScope scope(kSystemFileMode);
  HostRecord record(parameters);
  return host_preview_(record.get(), callback_reference_) != 0;
}

void UIDataInternalMac::OnCallbackFailure() noexcept {
  // Set first, so that the run counts as failed even if the unloading below fails too. That step
  // is wrapped because an exception leaving this noexcept method would end the program.
  callback_failed_ = true;
  CatchAll([&] { UnloadManagedModule(); });
  if (dialog_) platform::NavCustomControl(dialog_, platform::kNavCtlCancel);
}

}  // namespace ostrel::ktl
