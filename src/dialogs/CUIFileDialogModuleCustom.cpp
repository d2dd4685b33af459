// What the managed dialog keeps of a host's customisations of the system dialog: the host's own
// items in the window, its event callback with the records it expects, the type popup with its
// format names, and its object filter.
#include <algorithm>
#include <optional>
#include <string>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "client/core/QString.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/MySCLDialog.h"
#include "entry/Lifecycle.h"
#include "entry/UIDataInternalMac.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Ports.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/DesktopDatabase.h"
#include "platform/system/Files.h"
#include "platform/system/Resources.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HostValues.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"

namespace {

// GiveFormatRowToBrowser and AddMessageText look up the view with the next ID as the browser's
// place; SetUpFormatPopup tests for this one to choose how it fills the popup.
constexpr OSType kCommentFieldID = FourCC("Comm");
constexpr OSType kBrowsingAreaID = FourCC("MSPL");
// Does two jobs. As host_creator_ it means that the host named no creator, so the popup gets no
// leading entries; as a file type, SetFormatIndex and GetFormatIndex use it for the All Documents
// entry.
constexpr OSType kNoCreator = FourCC("****");
constexpr OSType kDrawingCreator = FourCC("VCTR");
constexpr OSType kExtensionCreator = FourCC("extn");
constexpr OSType kDITLType = FourCC("DITL");
constexpr OSType kCommandRefresh = FourCC("RESH");

constexpr char16_t kAllDocuments[] = u"$$$/generalStrings/FileTypes/All Documents=All Documents";
constexpr char16_t kDocument[] = u"$$$/generalStrings/FileTypes/Document=document";
constexpr char16_t kDrawingDocument[] = u"$$$/generalStrings/AssetKind/VX=Vectrelle document";
constexpr char16_t kSeparator[] = u"-";

// The host sees its area's left edge here in every record but customize and start.
constexpr int16_t kRecordLeftEdge = 10;
// The leading entries of a save dialog's popup: the host's own document, and a separator.
constexpr int32_t kLeadingEntries = 2;
// Items that lie this far right are hidden ones.
constexpr int16_t kHiddenItemEdge = 8192;

// The message text above the browser.
constexpr float kMessageShift = 28;
// As wide as the window less the margins at each side.
constexpr SCLRect kMessageFrame = {14, 10, 0, 18};
constexpr int16_t kMessageFace = 2;
constexpr int16_t kMessageSize = 12;
constexpr int16_t kMessageBrush = 1;

SCLWString Localized(const char16_t* text) { return LocalizeZString(SCLWString(text)); }

// Where a view's top is while it is shown; hiding takes it out of sight.
float ShownTop(const SCLView& view) {
  // Hiding subtracts kHiddenOffset from a view's y, so adding it back lets hidden and visible
  // views be compared in one layout. GiveFormatRowToBrowser needs this, since SetUpFormatPopup
  // hides the popup and its label before calling it.
  return view.GetFrame().y + (view.IsShown() ? 0 : SCLView::kHiddenOffset);
}

ToolboxRect HostRect(const platform::Rect& rect) { return platform::ToHost(rect); }

// The name of the application with the creator, or nothing.
std::u16string ApplicationName(OSType creator) {
  // The first application listed wins when several share the creator. A failed catalog lookup
  // gives an empty name, just as no application does, and SetUpFormatPopup then shows the bare
  // word for a document.
  const std::vector<platform::FSRef> applications = platform::DTGetApplications(creator);
  if (applications.empty()) return {};
  std::u16string name;
  if (platform::FSGetCatalogInfo(applications.front(), 0, nullptr, &name) != platform::kNoErr) {
    return {};
  }
  // "Draw.app" becomes "Draw", while a name that is nothing but ".app" has four characters and
  // stays whole, so the result is not cut down to an empty string.
  if (name.size() > 4 && name.ends_with(u".app")) name.resize(name.size() - 4);
  return name;
}

}  // namespace

// ---- Building the custom area ----

void CUIFileDialogModule::ClearNavStartFlags() { start_sent_ = customize_sent_ = false; }

// Copies the host's settings into members that the rest of the class works from. When the dialog
// data is not of the Mac kind it returns at once and the members keep their values, so it has to
// run before anything here sends an event or fills the popup.
void CUIFileDialogModule::TakeCustomSettings() {
  auto* host = dynamic_cast<ostrel::ktl::UIDataInternalMac*>(dialog_data_);
  if (!host) return;
  host_event_ = host->GetHostEventProc();
  host_filter_ = host->GetHostObjectFilter();
  callback_reference_ = host->GetCallbackReference();
  custom_item_list_id_ = host->GetItemListID();
  // Names and types are parallel lists: entry i of one belongs to entry i of the other. The popup
  // is filled from the names and its selection is translated through the types, so both must be
  // cleared and extended together.
  format_names_.clear();
  format_types_.clear();
  for (const platform::NavMenuItemSpec& item : host->GetTypeMenuItems()) {
    format_names_.push_back(item.menu_item_name);
    format_types_.push_back(item.menu_type);
  }
  format_popup_wanted_ = host->HasTypeMenu() && host->ShowsTypePopup();
  all_documents_entry_ = host->GetAllFilesInPopup();
  native_format_index_ = static_cast<int32_t>(host->GetFileType());
  // Without a type menu the creator is set to the no-creator value, which makes
  // LeadingFormatEntries answer 0.
  host_creator_ = host->HasTypeMenu() ? host->GetFileCreator() : kNoCreator;
}

// An item list ID of -1 means that the host brings no items; the answer is then an empty
// rectangle, which BuildCustomArea takes for an area not asked for yet.
platform::Rect CUIFileDialogModule::GetRequestedCustomSize() const {
  auto* host = dynamic_cast<ostrel::ktl::UIDataInternalMac*>(dialog_data_);
  if (!host || custom_item_list_id_ == -1) return {};
  return host->GetCustomAreaRect();
}

// Swaps the window made from the layout for one that has a real dialog behind it, carrying over
// views, handler, buttons, limits and focus. The returned pointer is not an owner: built_dialog_
// owns the new window. On failure it returns null before any member is changed, so the described
// window stays in use, though with its new frame.
MySCLDialog* CUIFileDialogModule::ReplaceDescribedWindow(SCLRect frame, SCLSize& minimum) {
  SCLWindow* described = dialog_window_;
  const SCLSizeLimits limits = described->GetSizeLimits();
  minimum = limits.minimum;
  frame.width = std::max(frame.width, minimum.width);
  frame.height = std::max(frame.height, minimum.height);
  // The old window takes the final frame while it still holds the views. The new one is created
  // with the same frame, so the views move between roots of matching size.
  described->SetFrame(frame);
  const SCLWString title = described->GetTitle();

  auto dialog = std::make_unique<MySCLDialog>(frame, title, host_event_, callback_reference_, this);
  if (!dialog->GetDialogRef()) return nullptr;
  built_dialog_ = std::move(dialog);
  MySCLDialog* built = built_dialog_.get();
  dialog_window_ = built;
  window_ref_ = built->GetWindowRef();
  root_view_ = built->GetRootView();
  platform::ChangeWindowAttributes(
      window_ref_, platform::kWindowResizableAttribute | platform::kWindowLiveResizeAttribute, 0);

  // Focus and the view list are read before the move. The loop empties the old root as it goes, so
  // it walks a snapshot and not the live list.
  SCLMessageHandler* focus = described->GetKeyFocus();
  SCLView* old_root = described->GetRootView();
  const std::vector<SCLView*> views =
      old_root ? old_root->GetSubviews().Snapshot() : std::vector<SCLView*>();
  // Going from last to first and inserting at 0 keeps the order: A, B, C are inserted as C, then
  // B, then A, and end up as A, B, C ahead of whatever the new root already held.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    root_view_->AddSubview((*view)->RemoveFromParent(), 0);
  }
  built->SetHandler(described->GetHandler());
  built->SetDialogButton(described->GetDialogButton(SCLDialogButton::kDefault),
                         SCLDialogButton::kDefault);
  built->SetDialogButton(described->GetDialogButton(SCLDialogButton::kCancel),
                         SCLDialogButton::kCancel);
  built->SetSizeLimits(limits.minimum, limits.maximum);
  if (focus) built->SetKeyFocus(focus);
  LocateDialogControls();
  // Its views have moved: nothing of it is left to show.
  delete described;
  return built;
}

// Enlarges the window by what the host's area needs beyond the placeholder, each direction on its
// own. A placeholder of 400 by 60 and a request of 380 by 90 give a growth of 0 by 30: the
// narrower width does not shrink the window.
void CUIFileDialogModule::GrowForCustomArea(SCLSize custom) {
  if (!custom_placeholder_ || custom_item_list_id_ == -1) return;
  const SCLRect placeholder = custom_placeholder_->GetFrame();
  // The placeholder is the room that the layout gives the host; a smaller area needs no growth.
  const SCLSize growth = {std::max(custom.width - placeholder.width, 0.0f),
                          std::max(custom.height - placeholder.height, 0.0f)};
  if (growth.width == 0 && growth.height == 0) return;
  // What stands at the placeholder's top or above it keeps its place; the rest moves down.
  struct Kept {
    SCLView* view;
    SCLResizeMode vertical;
  };
  std::vector<Kept> kept;
  for (SCLView* view : root_view_->GetSubviews().Snapshot()) {
    if (view->GetFrame().y > placeholder.y) continue;
    kept.push_back({view, view->GetResizeModes().vertical});
    // Fixed vertically for this one resize only; otherwise a view that stretches with the window,
    // such as the browser, could take the height meant for the host. The saved modes go back right
    // after ResizeBy, so later resizes by the user behave as the layout says.
    view->SetResizeModes(view->GetResizeModes().horizontal, SCLResizeMode::kFixed);
  }
  dialog_window_->ResizeBy(growth);
  for (const Kept& each : kept) {
    each.view->SetResizeModes(each.view->GetResizeModes().horizontal, each.vertical);
  }
}

// Item 1 serves as an anchor. It is moved to the origin at its own size and disabled, the host's
// list is appended relative to it, and then it is hidden. The host's items therefore start at
// number 2, which the resize code relies on.
void CUIFileDialogModule::AppendHostItems(platform::DialogRef dialog, SCLPoint origin) {
  if (custom_item_list_id_ == -1) return;
  if (std::optional<platform::DialogItem> first = platform::GetDialogItem(dialog, 1)) {
    const platform::Rect& box = first->box;
    const auto left = static_cast<int>(origin.x);
    const auto top = static_cast<int>(origin.y);
    first->box =
        platform::MakeRect(left, top, left + box.right - box.left, top + box.bottom - box.top);
    first->enabled = false;
    platform::SetDialogItem(dialog, 1, *first);
  }
  platform::AppendDialogItemList(dialog, custom_item_list_id_, platform::RelativeToDialogItem(1));
  platform::HideDialogItem(dialog, 1);
  // The resource's first word is its number of items less one.
  const platform::Handle items = platform::GetResource(kDITLType, custom_item_list_id_);
  if (items && platform::GetHandleSize(items) >= 2) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(*items);
    // The word is read byte by byte as big-endian, whatever the processor's order. A list of three
    // items stores 2, so the last item is number 4 and the host's are 2 to 4. An empty list stores
    // -1 and gives 1, below the first item, so MoveDialogItems has no items to move.
    const auto count_less_one = static_cast<int16_t>((bytes[0] << 8) | bytes[1]);
    last_custom_item_ = static_cast<int16_t>(count_less_one + 2);
  }
}

// The order matters: settings first, then the real dialog, the customize event, growth, the host's
// items, the popup, and last the start event. By the time of start the host finds its items in
// place, custom_rect_ set and the popup set up. Without a window, or when the replacement fails,
// it stops before any event is sent.
void CUIFileDialogModule::BuildCustomArea(const SCLRect& frame, SCLSize minimum) {
  ClearNavStartFlags();
  generic_icons_loaded_ = false;
  generic_icons_ = {};
  TakeCustomSettings();
  if (!dialog_window_) return;
  MySCLDialog* dialog = ReplaceDescribedWindow(frame, minimum);
  if (!dialog) return;

  const platform::Rect requested = GetRequestedCustomSize();
  SCLSize custom = {static_cast<float>(requested.right - requested.left),
                    static_cast<float>(requested.bottom - requested.top)};
  const SCLPoint origin =
      custom_placeholder_ ? custom_placeholder_->GetFrame().Origin() : SCLPoint{};
  const auto x = static_cast<int16_t>(origin.x);
  const auto y = static_cast<int16_t>(origin.y);
  NavCBRec record = MakeNavRecord();
  // An area that the host has not asked for yet is offered as the system dialog's first offer is.
  const bool offered_empty = custom.width <= 0 || custom.height <= 0;
  // With the placeholder at 20, 300 and a request of 400 by 80, the host is offered left 20, top
  // 300, right 420, bottom 380. With no request yet, right and bottom are 0 and only the corner
  // tells it anything.
  record.customRect = offered_empty ? ToolboxRect{.top = y, .left = x, .bottom = 0, .right = 0}
                                    : ToolboxRect{.top = y,
                                                  .left = x,
                                                  .bottom = static_cast<int16_t>(y + custom.height),
                                                  .right = static_cast<int16_t>(x + custom.width)};
  if (host_event_) {
    SendNavEvent(kNavCBCustomize, &record);
    customize_sent_ = true;
    // A host that was offered an empty area may settle its size while handling customize, so the
    // size is asked for again before the window grows.
    if (offered_empty) {
      const platform::Rect asked = GetRequestedCustomSize();
      custom = {static_cast<float>(asked.right - asked.left),
                static_cast<float>(asked.bottom - asked.top)};
    }
    GrowForCustomArea(custom);
  }
  dialog->SetSizeLimits(dialog->GetSizeLimits().minimum, dialog->GetSizeLimits().maximum);
  // Read before hiding, which takes a view out of sight.
  const SCLPoint placed = custom_placeholder_ ? custom_placeholder_->GetFrame().Origin() : origin;
  if (custom_placeholder_) custom_placeholder_->SetVisible(false);
  AppendHostItems(dialog->GetDialogRef(), placed);
  const auto px = static_cast<int>(placed.x);
  const auto py = static_cast<int>(placed.y);
  // This rectangle is the clip for the callback's drawing and the area redrawn after it, so it
  // must be set before start is sent. A negative size counts as 0.
  custom_rect_ = platform::MakeRect(px, py, px + static_cast<int>(std::max(custom.width, 0.0f)),
                                    py + static_cast<int>(std::max(custom.height, 0.0f)));
  SetUpFormatPopup();
  if (host_event_) {
    record.customRect = HostRect(custom_rect_);
    SendNavEvent(kNavCBStart, &record);
    start_sent_ = true;
  }
  // The starting point from which HandleWindowResize measures the first change in height.
  if (system_dialog_window_ && platform::IsValidWindowPtr(system_dialog_window_)) {
    last_port_bounds_ = platform::GetWindowPortBounds(system_dialog_window_);
  } else if (window_ref_) {
    last_port_bounds_ = platform::GetWindowPortBounds(window_ref_);
  }
}

// ---- The host's event callback ----

NavCBRec CUIFileDialogModule::MakeNavRecord() const {
  NavCBRec record = {};
  record.context = static_cast<NavDialogRef>(GetHostDialogRef());
  record.window = window_ref_;
  platform::Rect area = custom_rect_;
  area.left = kRecordLeftEdge;
  record.customRect = HostRect(area);
  record.itemHit = -1;
  record.userAction = kNavUserActionNone;
  return record;
}

// Runs the host's callback with the window's port current, a normal pen and drawing clipped to its
// area; the port, pen and clip are put back afterwards. A null record stands for the default one,
// which lives on this stack frame, so a record is good only for the length of the call.
void CUIFileDialogModule::SendNavEvent(int32_t message, NavCBRec* record) {
  if (!host_event_) return;
  NavCBRec default_record;
  if (!record) {
    default_record = MakeNavRecord();
    record = &default_record;
  }
  const platform::GrafPtr window_port =
      window_ref_ ? platform::GetWindowPort(window_ref_) : nullptr;
  {
    const platform::PortScope port(window_port ? window_port : platform::GetPort());
    const platform::PenState pen = platform::GetPenState();
    platform::PenNormal();
    const platform::ClipScope clip(custom_rect_);
    host_event_(message, record, callback_reference_);
    // The callback is free to close the window, so the reference is checked again before it is
    // used. The area is then invalidated and the port flushed, to bring what the host changed to
    // the screen.
    if (window_ref_ && platform::IsValidWindowPtr(window_ref_)) {
      platform::InvalWindowRect(window_ref_, custom_rect_);
      platform::QDFlushPortBuffer(platform::GetWindowPort(window_ref_));
    }
    platform::SetPenState(pen);
  }
}

// ---- Moving the host's items ----

void CUIFileDialogModule::MoveDialogItems(platform::DialogRef dialog, int16_t first, int16_t last,
                                          int16_t dx, int16_t dy) {
  if ((dx != 0 || dy != 0) && last >= first) {
    std::vector<int16_t> shown;
    for (int16_t item = first; item <= last; ++item) {
      const std::optional<platform::DialogItem> found = platform::GetDialogItem(dialog, item);
      // Items already hidden are left off the list, so the final loop does not reveal what the
      // host has hidden. They are still shifted below, and so are in the right place if the host
      // shows them later.
      if (!found || found->box.left >= kHiddenItemEdge) continue;
      platform::HideDialogItem(dialog, item);
      shown.push_back(item);
    }
    for (int16_t item = first; item <= last; ++item) {
      std::optional<platform::DialogItem> found = platform::GetDialogItem(dialog, item);
      if (!found) continue;
      found->box = platform::OffsetRect(found->box, dx, dy);
      platform::SetDialogItem(dialog, item, *found);
    }
    for (const int16_t item : shown) platform::ShowDialogItem(dialog, item);
  }
  custom_rect_ = platform::OffsetRect(custom_rect_, dx, dy);
}

void CUIFileDialogModule::MoveCustomItemsForResize(const platform::Rect& previous,
                                                   const platform::Rect& current) {
  // Only the height counts: a window going from 400 to 430 high moves the host's items down by 30,
  // and they keep their horizontal place.
  const int height_change = (current.bottom - current.top) - (previous.bottom - previous.top);
  const platform::DialogRef dialog = built_dialog_ ? built_dialog_->GetDialogRef() : nullptr;
  MoveDialogItems(dialog, 2, last_custom_item_, 0, static_cast<int16_t>(height_change));
}

bool CUIFileDialogModule::HandleWindowResize(SCLCarbonEvent& event) {
  if (window_ref_) {
    const platform::Rect bounds = platform::GetWindowPortBounds(window_ref_);
    const platform::DialogRef dialog = built_dialog_ ? built_dialog_->GetDialogRef() : nullptr;
    // Moves by the change since the last event, not since the dialog opened, which is why the
    // bounds are stored afterwards. Bottoms of 500, 520 and 515 give moves of 20 and then -5.
    MoveDialogItems(dialog, 2, last_custom_item_, 0,
                    static_cast<int16_t>(bounds.bottom - last_port_bounds_.bottom));
    last_port_bounds_ = bounds;
  }
  return dialog_window_ && dialog_window_->HandleCarbonEvent(event);
}

// ---- The type popup ----

void CUIFileDialogModule::SetUpFormatPopup() {
  auto* popup = SCLCast<SCLPopup>(format_popup_);
  if (!format_popup_wanted_) {
    for (SCLControl* control : {format_popup_, format_label_}) {
      if (!control) continue;
      control->SetEnabled(false);
      control->SetVisible(false);
    }
    GiveFormatRowToBrowser();
    return;
  }
  if (!popup) return;
  popup->RemoveAllItems();
  const bool has_comment = root_view_ && root_view_->FindViewByID(kCommentFieldID);
  if (!has_comment) {
    FillFormatPopup();
    if (all_documents_entry_) {
      popup->AppendItem(SCLWString(kSeparator));
      popup->AppendItem(Localized(kAllDocuments));
    }
    return;
  }
  if (!GetClientName().empty() && host_creator_ == kDrawingCreator) {
    popup->AppendItem(Localized(kDrawingDocument));
    popup->AppendItem(SCLWString(kSeparator));
  } else if (host_creator_ != kNoCreator) {
    const std::u16string application = ApplicationName(host_creator_);
    const SCLWString document = Localized(kDocument);
    popup->AppendItem(application.empty()
                          ? document
                          : SCLWString(application + u" " + std::u16string(document.View())));
    popup->AppendItem(SCLWString(kSeparator));
  }
  FillFormatPopup();
}

// With the browser ending at 300, the popup's row at 340 and the next view at 370, the room is 30:
// the browser grows to 330 and a view at 310 moves to 340. Nothing changes when no view lies below
// the row or when the row starts above the browser's bottom.
void CUIFileDialogModule::GiveFormatRowToBrowser() {
  SCLView* place = root_view_ ? root_view_->FindViewByID(kBrowsingAreaID) : nullptr;
  if (!place || !format_popup_) return;
  const float row_top = format_label_ ? std::min(ShownTop(*format_popup_), ShownTop(*format_label_))
                                      : ShownTop(*format_popup_);
  const std::vector<SCLView*> views = root_view_->GetSubviews().Snapshot();
  const auto in_row = [&](const SCLView* view) {
    return view == format_popup_ || view == format_label_;
  };
  // The row reaches down to whatever stands next below it, the host's area when there is one.
  std::optional<float> next_top;
  for (const SCLView* view : views) {
    const float top = ShownTop(*view);
    if (!in_row(view) && top > row_top && (!next_top || top < *next_top)) next_top = top;
  }
  const float place_bottom = ShownTop(*place) + place->GetFrame().height;
  if (!next_top || row_top < place_bottom) return;
  const float room = *next_top - row_top;
  for (SCLView* view : views) {
    const float top = ShownTop(*view);
    if (!in_row(view) && top >= place_bottom && top < row_top) view->MoveBy({0, room});
  }
  place->ResizeBy({0, room});
}

void CUIFileDialogModule::FillFormatPopup() {
  auto* popup = SCLCast<SCLPopup>(format_popup_);
  if (!popup) return;
  popup_format_count_ = 0;
  for (const std::u16string& name : format_names_) {
    popup->AppendItem(SCLWString(name));
    ++popup_format_count_;
  }
  // Entry 0 is the host's own document when leading entries were added, and the first format
  // otherwise.
  popup->SetSelectedIndex(0);
  popup->Redraw();
  if (format_names_.empty()) popup->SetEnabled(false);
}

int32_t CUIFileDialogModule::GetFormatCount() const {
  return static_cast<int32_t>(format_names_.size());
}

CUIFileDialogModule::String CUIFileDialogModule::GetFormatName(int32_t index) const {
  if (index < 0 || index >= GetFormatCount()) return String(u"");
  return String(std::u16string_view(format_names_[static_cast<size_t>(index)]));
}

// The distance between a popup entry and its place in format_types_. SetFormatIndex adds it and
// GetFormatIndex takes it off, so the two stay inverse.
int32_t CUIFileDialogModule::LeadingFormatEntries() const {
  return dialog_kind_ == kSaveKind && host_creator_ != kNoCreator ? kLeadingEntries : 0;
}

// Takes a file type, not a position, and answers 0 whether or not the type was found. An unknown
// type leaves the selection alone but is still recorded in last_format_index_. In a save dialog
// with leading entries, the third format type selects entry 4.
int32_t CUIFileDialogModule::SetFormatIndex(OSType file_type) {
  auto* popup = SCLCast<SCLPopup>(format_popup_);
  if (!popup) return 0;
  last_format_index_ = static_cast<int32_t>(file_type);
  int32_t entry = 0;
  if (dialog_kind_ == kSaveKind) {
    if (LeadingFormatEntries() > 0 && static_cast<int32_t>(file_type) == native_format_index_) {
      entry = 0;
    } else {
      const auto item = std::ranges::find(format_types_, file_type);
      if (item == format_types_.end()) return 0;
      entry = static_cast<int32_t>(item - format_types_.begin()) + LeadingFormatEntries();
    }
  } else if (file_type == kNoCreator) {
    entry = popup->CountItems() - 1;
  } else {
    const auto item = std::ranges::find(format_types_, file_type);
    if (item == format_types_.end()) return 0;
    entry = static_cast<int32_t>(item - format_types_.begin());
  }
  popup->SetSelectedIndex(entry);
  popup->Redraw();
  return 0;
}

OSType CUIFileDialogModule::GetFormatIndex() {
  auto* popup = SCLCast<SCLPopup>(format_popup_);
  if (!popup) {
    last_format_index_ = -1;
    return static_cast<OSType>(-1);
  }
  const int32_t entry = popup->GetSelectedIndex();
  OSType answer = static_cast<OSType>(-1);
  const int32_t leading = LeadingFormatEntries();
  if (leading > 0 && entry == 0) {
    answer = static_cast<OSType>(native_format_index_);
  } else if (dialog_kind_ != kSaveKind && all_documents_entry_ &&
             entry == popup->CountItems() - 1) {
    // All Documents is recognised by being last. With three formats the entries are 0 to 2, a
    // separator at 3 and All Documents at 4; entry 3 matches no format and answers -1. In a save
    // dialog with leading entries, the separator at 1 gives item -1 and the same answer.
    answer = kNoCreator;
  } else if (const int32_t item = entry - leading;
             item >= 0 && item < static_cast<int32_t>(format_types_.size())) {
    answer = format_types_[static_cast<size_t>(item)];
  }
  last_format_index_ = static_cast<int32_t>(answer);
  return answer;
}

void CUIFileDialogModule::FormatPopupChanged() {
  const OSType index = GetFormatIndex();
  const bool own_document = dialog_kind_ == kSaveKind && host_creator_ != kNoCreator &&
                            static_cast<int32_t>(index) == native_format_index_;
  // The record points to this local item, so the host can read it only during the callback. The
  // browsers are refreshed after the event, since the host's filter may answer differently once it
  // knows the new type.
  const NavMenuItemSpec item = {
      .menuCreator = own_document ? host_creator_ : kExtensionCreator,
      .menuType = index,
      .menuItemName = "",
  };
  NavCBRec record = MakeNavRecord();
  record.menuItem = &item;
  SendNavEvent(kNavCBPopupMenuSelect, &record);
  if (page0_handler_) page0_handler_->RefreshRoot();
  CUIProjectBrowserHandler* current = GetCurrentBrowserHandler();
  // The first page has just been refreshed directly; the check keeps it from being refreshed twice
  // when it is also the current one.
  if (current && current != page0_handler_)
    SendControlMessageNoFlag(this, current, kCommandRefresh);
}

// ---- The host's filter ----

bool CUIFileDialogModule::FilterItem(const ostrel::q::QString& url) {
  if (!host_filter_) return true;
  const char* url_text = url ? url.GetString(ostrel::q::kQStringFormatURL) : nullptr;
  const std::string text = url_text ? url_text : "";
  const platform::AEDesc descriptor = platform::AECreateTextDesc(platform::kTypeFileURL, text);
  // What the system dialog tells a filter of a file: the managed dialog asks about files only.
  const NavFileOrFolderInfo info = {.isFolder = 0, .visible = 0};
  constexpr int16_t kBrowserList = 0;
  return host_filter_(platform::ToHost(&descriptor), &info, callback_reference_, kBrowserList) != 0;
}

// ---- The host's message ----

void CUIFileDialogModule::AddMessageText() {
  if (message_text_.IsEmpty() || !root_view_) return;
  SCLView* place = root_view_->FindViewByID(kBrowsingAreaID);
  if (!place) return;
  // Read before anything moves, as it decides which views stand above the browser and must make
  // way.
  const float place_top = place->GetFrame().y;
  for (SCLView* view : root_view_->GetSubviews().Snapshot()) {
    if (view != place && view->GetFrame().y < place_top) view->MoveBy({0, kMessageShift});
  }
  // Shrinking and moving by the same amount keeps the browser's bottom still: a top of 50 and
  // height of 300 become 78 and 272, both ending at 350. What lies below needs no change.
  place->ResizeBy({0, -kMessageShift});
  place->MoveBy({0, kMessageShift});
  SCLRect frame = kMessageFrame;
  frame.width = root_view_->GetBounds().width - 2 * kMessageFrame.x;
  auto text = std::make_unique<SCLStaticText>();
  text->InitWithText(frame, message_text_);
  text->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
  SCLFont font;
  font.Init(platform::kApplicationFont, kMessageFace, kMessageSize, platform::kSrcOr);
  text->SetFont(font);
  text->SetThemeBackgroundBrush(kMessageBrush);
  root_view_->AddSubview(std::move(text));
  root_view_->Redraw();
}
