// What clicks and keys do in a dialog, and the modal loop.
#include <utility>

#include "platform/widgets/ButtonControls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/windows/Cursors.h"

namespace platform {
namespace {

// Repeats from a held key count too, so they still belong to the dialog, although StdFilterProc
// lets them press nothing.
bool IsKeyPress(const EventRecord& event) {
  return event.what == kKeyDown || event.what == kAutoKey;
}

// The kind of event decides which window is asked: the one with the user focus for a key, the one
// in the message for an update, the one under the mouse for a click. A click outside the content,
// such as on a title bar, gives null.
DialogRef DialogFor(const EventRecord& event) {
  if (IsKeyPress(event)) return GetDialogFromWindow(GetUserFocusWindow());
  if (event.what == kUpdateEvent) return GetDialogFromWindow(event.MessageWindow());
  if (event.what != kMouseDown) return nullptr;
  const WindowHit hit = FindWindow(event.where);
  return hit.part == kInContent ? GetDialogFromWindow(hit.window) : nullptr;
}

// An item that is not there falls back on a default DialogItem, whose `enabled` is false. So
// kNoDialogItem, 0 and the items of a dialog that is gone count as disabled.
bool IsEnabled(DialogRef dialog, DialogItemIndex item) {
  return GetDialogItem(dialog, item).value_or(DialogItem{}).enabled;
}

DialogItemIndex TrackItem(DialogRef dialog, const EventRecord& click) {
  const Point where = GlobalToWindow(dialog->window, click.where);
  const DialogItemIndex item = FindDialogItem(dialog, where);
  const ControlRef control = GetDialogItemAsControl(dialog, item);
  if (!IsControlActive(control)) return kNoDialogItem;
  // Texts, pictures and empty areas have no parts, and are hit by the press.
  const bool is_hit = TestControl(control, where) == kControlNoPart ||
                      HandleControlClick(control, where, click.modifiers) != kControlNoPart;
  // Drops the number that the hit handler may have noted during tracking. Left in place, it could
  // make the modal loop report this click again as a key.
  internal::TakeKeyedItem(dialog);
  return is_hit && IsEnabled(dialog, item) ? item : kNoDialogItem;
}

std::optional<DialogItemIndex> PressItem(DialogRef dialog, DialogItemIndex item) {
  const ControlRef control = GetDialogItemAsControl(dialog, item);
  if (!IsControlVisible(control) || !IsControlActive(control)) return std::nullopt;
  SimulateControlClick(control);
  internal::TakeKeyedItem(dialog);
  return item;
}

void FocusFirstEditText(DialogRef dialog) {
  for (DialogItemIndex item = 1; item <= CountDITL(dialog); ++item) {
    // Asked on each pass: it respects a focus set earlier, ends the search once an item has the
    // focus, and lets the next edit text try if one did not take it.
    if (GetKeyboardFocus(dialog->window)) return;
    const ControlRef control = GetDialogItemAsControl(dialog, item);
    if (IsEditTextControl(control) && IsControlVisible(control) && IsControlActive(control)) {
      SetKeyboardFocus(dialog->window, control, kControlEditTextPart);
    }
  }
}

DialogItemIndex HandleModalEvent(DialogRef dialog, const EventRecord& event,
                                 const ModalFilter& filter) {
  // A filter's answer is final, even kNoDialogItem, which uses up the event and keeps the loop
  // waiting. An empty answer passes the event on to DialogSelect.
  if (const auto item = filter ? filter(dialog, event) : std::nullopt) return *item;
  const DialogHit hit = DialogSelect(event);
  return hit.dialog == dialog ? hit.item : kNoDialogItem;
}

}  // namespace

DialogItemIndex internal::TakeKeyedItem(DialogRef dialog) {
  if (!GetDialogWindow(dialog)) return kNoDialogItem;
  // Cleared even if the item turns out to be disabled, so that an old key is not reported once the
  // item is enabled again.
  const DialogItemIndex item = std::exchange(dialog->keyed_item, kNoDialogItem);
  return IsEnabled(dialog, item) ? item : kNoDialogItem;
}

std::optional<EventRecord> internal::DispatchNextEvent() {
  OwnedEvent event;
  if (ReceiveNextEvent(kEventDurationForever, event) != kNoErr ||
      SendEventToEventTarget(event.get(), GetEventDispatcherTarget()) != kEventNotHandledErr) {
    return std::nullopt;
  }
  return ConvertEventRefToEventRecord(event.get());
}

// The destructor ends the modal state but does not hide the window, so a dialog still shows after
// ModalDialog returns.
internal::ModalScope::ModalScope(WindowRef window) : window_(window) {
  InitCursor();
  ShowWindow(window);
  BeginAppModalStateForWindow(window);
}

bool IsDialogEvent(const EventRecord& event) { return DialogFor(event) != nullptr; }

DialogHit DialogSelect(const EventRecord& event) {
  const DialogRef dialog = DialogFor(event);
  if (!dialog) return {};
  if (event.what == kMouseDown) return {dialog, TrackItem(dialog, event)};
  if (IsKeyPress(event)) return {dialog, StdFilterProc(dialog, event).value_or(kNoDialogItem)};
  const WindowRef window = dialog->window;
  // Only updates get this far, since DialogFor answers null for the remaining kinds. The pair
  // marks the window as updated; without it the same update event would keep coming back.
  BeginUpdate(window);
  DrawDialog(dialog);
  EndUpdate(window);
  return {.dialog = dialog};
}

std::optional<DialogItemIndex> StdFilterProc(DialogRef dialog, const EventRecord& event) {
  // A key that is still held from the dialog before must not answer this one.
  if (event.what != kKeyDown) return std::nullopt;
  const char key = event.CharCode();
  if (key == kEscapeCharCode || (key == '.' && (event.modifiers & kCmdKey))) {
    return PressItem(dialog, GetDialogCancelItem(dialog));
  }
  if (key != kReturnCharCode && key != kEnterCharCode) return std::nullopt;
  const ControlRef focus = GetKeyboardFocus(GetDialogWindow(dialog));
  // A focused push button goes before the default item. Only its control is known here, so its
  // number comes from keyed_item, which the control's hit handler sets.
  if (!internal::ControlAs<internal::PushButton>(focus)) {
    return PressItem(dialog, GetDialogDefaultItem(dialog));
  }
  SimulateControlClick(focus);
  // The click may have disposed of the dialog, so this is checked before keyed_item is read.
  if (!GetDialogWindow(dialog) || !IsEnabled(dialog, dialog->keyed_item)) return std::nullopt;
  return internal::TakeKeyedItem(dialog);
}

DialogItemIndex ModalDialog(DialogRef dialog, const ModalFilter& filter) {
  const WindowRef window = GetDialogWindow(dialog);
  if (!window) return kNoDialogItem;
  ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, kWindowNoAttributes);
  internal::LetItemsTakeFocus(dialog);
  FocusFirstEditText(dialog);
  const internal::ModalScope modal(window);
  DialogItemIndex item = kNoDialogItem;
  while (item == kNoDialogItem && GetDialogWindow(dialog) && !IsDisplayLost()) {
    const std::optional<EventRecord> event = internal::DispatchNextEvent();
    // A record means that no handler took the event, so the dialog treats it in the classic way.
    // Otherwise a control may have used it: if a key worked check box 3, its handler noted 3, and
    // that ends the loop here.
    item = event ? HandleModalEvent(dialog, *event, filter) : internal::TakeKeyedItem(dialog);
  }
  return item;
}

}  // namespace platform
