// The run of a file dialog: its event loop and its callbacks.
#include "platform/widgets/FileDialog.h"

#include <sys/stat.h>

#include <utility>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/system/PosixFiles.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/windows/Support.h"

namespace platform::internal {
namespace {

// Ends the negotiation with a caller that asks for another size at each offer.
constexpr int kMaxCustomizeOffers = 8;
constexpr int kRowsPerWheelNotch = 3;

// Where the user last answered a dialog, which is where the next one starts.
struct Memory {
  std::string last_folder;
};

// A home folder that is gone leaves the nearest folder above it that is there.
std::string NearestFolder(std::string path) {
  // With "/a/b/c" and "/a/b" both gone, this gives "/a". An empty path gives the root.
  while (path.size() > 1) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return path;
    path = SplitPath(path).folder;
  }
  return "/";
}

std::string FirstFolder() {
  // The remembered folder counts only while its details can still be read.
  const std::string& last = Global<Memory, kKeptForEver>().last_folder;
  if (GetFileDetails(last)) return last;
  return NearestFolder(GetHomeFolderPath());
}

// Makes the loop look at its state again, when that has changed while it waits.
void WakeLoop() {
  constexpr OSType kEventClassFileDialog = FourCC("navi");
  // The event carries nothing. Its passing through the queue is what lets the loop test IsOver and
  // the custom area again.
  PostEventToQueue(OwnedEvent(CreateEvent(kEventClassFileDialog, 0)).get());
}

EventRecord NewRecord(EventWhat what) {
  return {.what = what, .when = TickCount(), .where = GetGlobalMouse(), .modifiers = kButtonState};
}

// True ends the handling of an event; false lets it go on to the next handler.
OSStatus StatusFor(bool handled) { return handled ? kNoErr : kEventNotHandledErr; }

}  // namespace

FileDialog::FileDialog(NavDialog& request)
    : request_(request),
      type_menu_(request.options, !request.types.empty(), !IsSaving()),
      first_folder_(FirstFolder()),
      shows_hidden_items_(request.Has(kNavAllowInvisibleFiles)) {
  // The request must outlive this object, which writes the answer into it. An earlier answer is
  // cleared, so that the same request can be run again.
  request_.running = this;
  request_.user_action = kNavUserActionNone;
  request_.reply = {};
}

FileDialog::~FileDialog() {
  HideWindow(window());
  // Nobody may reach this object through the request once it is gone.
  request_.running = nullptr;
}

// Callbacks come in a fixed order: the offers of a custom area, the start, the events of the loop,
// then cancel or accept, the user action and the end. When the window cannot be made, none of them
// is called.
OSStatus FileDialog::Run() {
  if (!CreateWindow()) return kNoDisplayErr;
  InstallHandlers();
  NegotiateCustomArea();
  FitToScreen();
  FocusMainControl();
  has_started_ = true;
  Notify(kNavCBStart);
  // Not before, since most callers choose another folder when they hear of the start.
  if (list_->listing().folder().empty()) ShowFolder(first_folder_);

  // The caller may have cancelled during the start callback; then the loop is skipped, but the
  // closing callbacks still come.
  if (!IsOver()) {
    const ModalScope modal(window());
    UpdateWindowsNow();
    const EventRecord first_event = NewRecord(kNullEvent);
    Notify(kNavCBEvent, {.event = &first_event});
    while (!IsOver()) HandleNextEvent();
  }
  // The loop also ends when the window or the display is lost. With no answer given by then, the
  // run counts as cancelled.
  if (request_.user_action == kNavUserActionNone) request_.user_action = kNavUserActionCancel;
  const bool is_cancelled = request_.user_action == kNavUserActionCancel;
  // The name is handed back after a cancel too, whereas the folder is remembered only after an
  // acceptance.
  if (IsSaving()) request_.options.save_file_name = GetName();
  if (!is_cancelled) Global<Memory, kKeptForEver>().last_folder = Location();
  Notify(is_cancelled ? kNavCBCancel : kNavCBAccept);
  Notify(kNavCBUserAction);
  Notify(kNavCBTerminate);
  return kNoErr;
}

bool FileDialog::IsOver() const {
  return request_.user_action != kNavUserActionNone || !window() || IsDisplayLost();
}

void FileDialog::Finish(NavUserAction action) {
  // The first answer stands: a Cancel that comes after an acceptance changes nothing.
  if (request_.user_action != kNavUserActionNone) return;
  request_.user_action = action;
  request_.reply.valid_record = action != kNavUserActionCancel;
}

void FileDialog::Cancel() {
  Finish(kNavUserActionCancel);
  // The loop may be waiting for an event and would not notice the answer until one came.
  WakeLoop();
}

// Callbacks

void FileDialog::Complete(NavCBRec& record) const {
  record.context = &request_;
  record.window = window();
  record.custom_rect = custom_rect_;
  record.user_action = request_.user_action;
}

void FileDialog::Notify(NavEventCallbackMessage message, NavCBRec details) {
  if (!request_.event_proc) return;
  // The details are this function's own copy, so whatever the caller writes into the record is
  // dropped.
  Complete(details);
  const PortScope port(GetWindowPort(window()));
  request_.event_proc(message, details);
}

// Any size is granted. The second offer tells the caller where the area has come to lie.
void FileDialog::NegotiateCustomArea() {
  // A caller that wants 200 by 100 gets it after the first offer. The second offer shows the area
  // with that size, and leaving it unchanged ends the loop. An empty answer ends it at once and
  // keeps the area as it is.
  for (int offer = 0; request_.event_proc && offer < kMaxCustomizeOffers; ++offer) {
    NavCBRec record;
    Complete(record);
    if (offer == 0) record.custom_rect.right = record.custom_rect.bottom = 0;
    // Called directly and not through Notify, because the answer is read back from this very
    // record.
    request_.event_proc(kNavCBCustomize, record);
    const Rect& wanted = record.custom_rect;
    if (wanted.IsEmpty() || wanted == custom_rect_) return;
    custom_rect_.right = ToCoordinate(custom_rect_.left + wanted.Width());
    custom_rect_.bottom = ToCoordinate(custom_rect_.top + wanted.Height());
    FitToScreen();
  }
}

// The caller hears of it from the loop: inside an update it could not run another window.
void FileDialog::NoteCustomAreaDrawn() {
  const ScopedRgn area;
  GetPortVisibleRegion(GetPort(), area.get());
  if (!RectInRgn(custom_rect_, area.get())) return;
  // Only the first drawing since the last callback wakes the loop, so a burst of updates posts one
  // event.
  if (!std::exchange(custom_area_needs_update_, true)) WakeLoop();
}

void FileDialog::UpdateCustomArea() {
  // This may itself draw the window and thereby set the flag, so the flag is read only afterwards.
  UpdateWindowsNow();
  if (!std::exchange(custom_area_needs_update_, false)) return;
  EventRecord update = NewRecord(kUpdateEvent);
  update.message = reinterpret_cast<uintptr_t>(window());
  Notify(kNavCBEvent, {.event = &update});
  // A caller that invalidates its area in every callback would be asked to draw it for ever.
  ValidWindowRect(window(), custom_rect_);
}

// Events

void FileDialog::InstallHandlers() {
  const auto install = [this](std::vector<EventTypeSpec> types, auto handler) {
    InstallEventHandler(
        GetWindowEventTarget(window()), std::move(types),
        [handler](EventHandlerCallRef, EventRef event) { return StatusFor(handler(event)); });
  };
  install({{kEventClassWindow, kEventWindowDrawContent}}, [this](EventRef) {
    NoteCustomAreaDrawn();
    DrawControls(window());
    return true;
  });
  install({{kEventClassWindow, kEventWindowBoundsChanged}}, [this](EventRef event) {
    const auto changes = GetEventParameter<uint32_t>(event, kEventParamAttributes, kParamTypeAny);
    // A window that has merely moved keeps its layout.
    if (changes.value_or(0) & kWindowBoundsChangeSizeChanged) LayOut();
    return true;
  });
  install({{kEventClassMouse, kEventMouseWheelMoved}}, [this](EventRef event) {
    const auto axis =
        GetEventParameter<EventMouseWheelAxis>(event, kEventParamMouseWheelAxis, kParamTypeAny);
    const auto delta = GetEventParameter<int32_t>(event, kEventParamMouseWheelDelta, kParamTypeAny);
    // A delta of 2 scrolls by -6 rows. The other axis is swallowed without effect.
    if (axis == kEventMouseWheelAxisY) list_->ScrollBy(-delta.value_or(0) * kRowsPerWheelNotch);
    return true;
  });
  install({{kEventClassKeyboard, kEventRawKeyDown}}, [this](EventRef event) {
    return HandleShortcut(GetEventCharCode(event), GetEventKeyModifiers(event));
  });
}

bool FileDialog::HandleShortcut(char key, EventModifiers modifiers) {
  const auto is = [&](char wanted_key, EventModifiers wanted_modifiers) {
    return key == wanted_key && ModifiersAre(modifiers, wanted_modifiers);
  };
  // Keys such as Backspace, "/" and "~" are ordinary typing in a text field, so they are shortcuts
  // only while the list has the focus.
  const bool in_list = list_->HasFocus();
  if (is(kUpArrowCharCode, kOptionKey) || (in_list && is(kBackspaceCharCode, 0))) {
    GoToAncestor(1);
  } else if (is(kDownArrowCharCode, kOptionKey) || (in_list && is(kRightArrowCharCode, 0))) {
    if (const auto folder = SelectedFolder()) GoTo(*folder);
  } else if (is(kHomeCharCode, kOptionKey) && !home_.empty()) {
    GoTo(home_);
  } else if (is('h', kCmdKey)) {
    shows_hidden_items_ = !shows_hidden_items_;
    // The listing was filtered with the old setting, so it has to be read again.
    Refresh();
  } else if (is('n', kCmdKey | kShiftKey) || is('N', kCmdKey | kShiftKey)) {
    SimulateControlClick(new_folder_button_);
  } else if (is('l', kCmdKey) || (in_list && (key == '/' || key == '~'))) {
    ShowPathField(true);
    // The field opens with the present location. A typed "/" or "~" replaces that and begins a new
    // path, while Command-L leaves it for editing.
    if (key != 'l') SetEditText(path_field_, std::u16string(1, static_cast<char16_t>(key)));
  } else if (is(kEscapeCharCode, 0) && IsControlVisible(path_field_)) {
    ShowPathField(false);
  } else {
    return false;
  }
  return true;
}

void FileDialog::HandleNextEvent() {
  UpdateCustomArea();
  // The callback for the custom area may have ended the run, and waiting for another event would
  // then hold it up.
  if (IsOver()) return;
  const std::optional<EventRecord> event = DispatchNextEvent();
  if (event && event->what == kMouseDown && FindWindow(event->where).window == window()) {
    HandleClick(*event);
  } else if (event) {
    Notify(kNavCBEvent, {.event = &*event});
    // The caller sees the event before the standard filter does, and may cancel in answer to it.
    if (!IsOver()) HandleItem(StdFilterProc(dialog_.get(), *event).value_or(kNoDialogItem));
  }
  // A key may have worked an item, even one that is never reported as hit.
  if (!IsOver()) HandleItem(std::exchange(dialog_->keyed_item, kNoDialogItem));
}

void FileDialog::HandleClick(const EventRecord& click) {
  const Point where = GlobalToWindow(window(), click.where);
  const DialogItemIndex item = FindDialogItem(dialog_.get(), where);
  // A press on one of the two buttons is tracked by DialogSelect and not reported to the caller as
  // an event.
  if (item == kActionItem || item == kCancelItem) return HandleItem(DialogSelect(click).item);
  if (GetControlBounds(path_label_).Contains(where)) return ShowPathField(true);

  const ControlRef control = GetDialogItemAsControl(dialog_.get(), item);
  const bool was_tracked = TestControl(control, where) != kControlNoPart;
  if (was_tracked) {
    const ControlPartCode part = HandleControlClick(control, where, click.modifiers);
    TakeKeyedItem(dialog_.get());
    // Tracking ended on no part, so there is no hit to report.
    if (part == kControlNoPart) return;
  } else if (!control && custom_rect_.Contains(where)) {
    ClearKeyboardFocus(window());  // What the caller draws there may want the keys.
  }
  // A click on an inactive control or a disabled item is still reported, but with kNoDialogItem.
  const bool is_hit = IsControlActive(control) && GetDialogItem(dialog_.get(), item)->enabled;
  Notify(kNavCBEvent, {.event = &click, .item_hit = is_hit ? item : kNoDialogItem});
}

void FileDialog::HandleItem(DialogItemIndex item) {
  if (item == kActionItem) return Act();
  if (item == kCancelItem) return Finish(kNavUserActionCancel);
  const std::optional<DialogItem> custom = GetDialogItem(dialog_.get(), item);
  if (!custom) return;
  // An item worked by a key has no click of its own, so the caller gets a made-up one at the
  // centre of the item. For a text field it is a null event.
  EventRecord event = NewRecord(IsEditTextControl(custom->control) ? kNullEvent : kMouseDown);
  event.where = WindowToGlobal(window(), custom->box.Center());
  Notify(kNavCBEvent, {.event = &event, .item_hit = custom->enabled ? item : kNoDialogItem});
}

}  // namespace platform::internal
