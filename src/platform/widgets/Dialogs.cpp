/*
 * Keeps the numbered items of dialogs, each tied to a control in the dialog's window. Templates
 * become items in AppendDialogItemsAt, which places the box, fills in the parameter texts, makes
 * the control and connects its handlers. Later calls find an item by its number, after a look into
 * a shared set of live dialogs that turns stale pointers away. Whether an item is hidden is kept
 * in its box, and MoveItem brings the control and the screen into line with it.
 */
#include "platform/widgets/Dialogs.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/draw/Rects.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

// Shared by all dialogs. The constructor and destructor of Dialog keep `live` up to date.
struct Dialogs {
  std::unordered_set<DialogRef> live;
  std::array<std::u16string, 4> param_texts;
};

Dialogs& TheDialogs() { return Global<Dialogs, kKeptForEver>(); }

// Looks only at the address and never follows it, so a pointer to a dialog that is gone may be
// asked about. Null is never in the set.
bool IsLive(DialogRef dialog) { return TheDialogs().live.contains(dialog); }

// The count is 0 for a dialog that is gone, so the pointer is followed only for a live one. The
// result points into the vector, and appending items can make it stale.
DialogItem* FindItem(DialogRef dialog, DialogItemIndex item) {
  return item >= 1 && item <= CountDITL(dialog) ? &dialog->items[item - 1] : nullptr;
}

// Half the offset, 8192, is the dividing line, which leaves room for items that start left of the
// window: a left edge of -30 becomes 16354 when hidden and is still recognised. A shown item must
// therefore start left of 8192.
bool IsHidden(const Rect& box) { return box.left >= kHiddenDialogItemOffset / 2; }

Rect ShownBox(const Rect& box) {
  return IsHidden(box) ? OffsetRect(box, -kHiddenDialogItemOffset, 0) : box;
}

// What is put in is not searched again.
std::u16string WithParamTexts(std::u16string_view text) {
  const auto& params = TheDialogs().param_texts;
  std::u16string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // A character below "0" gives a negative difference that turns into a huge number, so one
    // comparison rules out both sides. "^2" gives 2, while "^7", "^/" and a "^" at the end of the
    // text are copied as they are.
    const size_t number = i + 1 < text.size() ? text[i + 1] - u'0' : params.size();
    if (text[i] == u'^' && number < params.size()) {
      result += params[number];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Controls neither erase nor invalidate when they move or hide.
void InvalidateItem(const Dialog& dialog, const DialogItem& item) {
  if (IsHidden(item.box)) return;
  // The negative inset makes the area larger than the box on each side, by the same amount for
  // every kind of item.
  InvalWindowRect(dialog.window, InsetRect(item.box, -kEditTextOutset, -kEditTextOutset));
}

void MoveItem(const Dialog& dialog, DialogItem& item, const Rect& box) {
  if (box == item.box) return;
  // The old place must be invalidated before the box changes, and the new one after. As hidden
  // boxes are skipped, hiding redraws only the old place and showing only the new one.
  InvalidateItem(dialog, item);
  if (IsHidden(box) != IsHidden(item.box)) {
    // An item that is being hidden must not go on receiving keys.
    if (GetKeyboardFocus(dialog.window) == item.control) ClearKeyboardFocus(dialog.window);
    SetControlVisibility(item.control, !IsHidden(box), /*draw=*/false);
  }
  item.box = box;
  // Even a hidden control stays at its shown place; only its visibility hides it. The offset
  // exists in the item's box alone.
  SetControlBounds(item.control, ShownBox(box));
  InvalidateItem(dialog, item);
}

// The handlers keep a reference to the dialog and a fixed number. That holds because items are
// only ever appended, and because the destructor disposes of the controls before the dialog's
// members go.
void ListenToKeys(Dialog& dialog, ControlRef control, DialogItemIndex item) {
  InstallEventHandler(GetControlEventTarget(control), {{kEventClassControl, kEventControlHit}},
                      [&dialog, item](EventHandlerCallRef, EventRef) {
                        dialog.keyed_item = item;
                        // The handler only takes note, and leaves the hit to any other handler.
                        return kEventNotHandledErr;
                      });
  if (!IsEditTextControl(control)) return;
  SetControlAction(control,
                   [&dialog, item](ControlRef, ControlPartCode) { dialog.keyed_item = item; });
}

void GrowToHold(const Dialog& dialog, std::span<const DialogItemTemplate> items, Point origin) {
  constexpr int kMargin = 12;
  const Rect content = GetWindowPortBounds(dialog.window);
  int width = content.Width();
  int height = content.Height();
  for (const DialogItemTemplate& item : items) {
    // A hidden item is measured where it would show, so it reserves its place instead of widening
    // the window by the offset.
    const Rect box = OffsetRect(ShownBox(item.box), origin.h, origin.v);
    if (box.right > content.right) width = std::max(width, box.right + kMargin);
    // The margin is added only for a box that sticks out. With a content height of 200 and a box
    // that ends at 240 the window becomes 252 high; a box that ends at 200 changes nothing.
    if (box.bottom > content.bottom) height = std::max(height, box.bottom + kMargin);
  }
  SizeWindow(dialog.window, width, height);
}

}  // namespace

Dialog::Dialog(WindowRef owner) : window(owner) { TheDialogs().live.insert(this); }

Dialog::~Dialog() {
  // Taken out first, so that calls made while the controls go find no live dialog.
  TheDialogs().live.erase(this);
  // Their handlers refer to this dialog, and the popups to its menus.
  DisposeControl(GetRootControl(window));
}

void internal::AppendDialogItemsAt(Dialog& dialog, std::span<const DialogItemTemplate> items,
                                   Point origin) {
  for (DialogItemTemplate item : items) {
    const Rect box = OffsetRect(item.box, origin.h, origin.v);
    // The control gets the shown place, while the item below keeps the box with its offset, from
    // which ShowDialogItem can bring it back.
    item.box = ShownBox(box);
    item.text = WithParamTexts(item.text);
    const ControlRef control = NewItemControl(dialog, item);
    control->is_dialog_item = true;
    if (IsHidden(box)) HideControl(control);
    dialog.items.push_back({item.kind, item.enabled, box, control});
    // The item has just been added, so the size of the list is its number, counted from 1.
    ListenToKeys(dialog, control, static_cast<DialogItemIndex>(dialog.items.size()));
    InvalidateItem(dialog, dialog.items.back());
  }
}

DialogRef NewFeaturesDialog(const Rect& bounds, std::u16string_view title, bool visible,
                            std::span<const DialogItemTemplate> items, WindowClass window_class,
                            WindowAttributes attributes) {
  const WindowRef window = CreateNewWindow(window_class, attributes, bounds);
  if (!window) return nullptr;
  SetWindowTitle(window, title);
  SetThemeWindowBackground(window, kThemeBrushDialogBackgroundActive);
  // The root has to exist before the items are made, and the destructor disposes of the controls
  // through it.
  CreateRootControl(window);
  const DialogRef dialog = AttachToWindow<Dialog>(window, window);
  internal::AppendDialogItemsAt(*dialog, items, {});
  if (visible) {
    ShowWindow(window);
    SelectWindow(window);
  }
  return dialog;
}

// The dialog is an attachment of its window and goes with it, so it is not deleted here.
void DisposeDialog(DialogRef dialog) { DisposeWindow(GetDialogWindow(dialog)); }

WindowRef GetDialogWindow(DialogRef dialog) { return IsLive(dialog) ? dialog->window : nullptr; }

DialogRef GetDialogFromWindow(WindowRef window) { return GetWindowAttachment<Dialog>(window); }

int CountDITL(DialogRef dialog) {
  return IsLive(dialog) ? static_cast<int>(dialog->items.size()) : 0;
}

OSStatus AppendDITL(DialogRef dialog, std::span<const DialogItemTemplate> items,
                    DITLMethod method) {
  if (!IsLive(dialog)) return kParamErr;
  Point origin;
  if (method == kAppendDITLRight || method == kAppendDITLBottom) {
    const Rect content = GetWindowPortBounds(dialog->window);
    origin =
        method == kAppendDITLRight ? MakePoint(content.right, 0) : MakePoint(0, content.bottom);
    GrowToHold(*dialog, items, origin);
    // Resizing can run handlers that dispose of the dialog, so it is looked up again before items
    // are added.
    if (!IsLive(dialog)) return kParamErr;
  } else if (method != kOverlayDITL) {
    // RelativeToDialogItem(3) is -3, which becomes item 3 again here. An unknown positive method
    // gives a negative number, finds no item and ends in kParamErr.
    const DialogItem* anchor = FindItem(dialog, static_cast<DialogItemIndex>(-method));
    if (!anchor) return kParamErr;
    origin = ShownBox(anchor->box).TopLeft();
  }
  internal::AppendDialogItemsAt(*dialog, items, origin);
  return kNoErr;
}

OSStatus AppendDialogItemList(DialogRef dialog, int16_t id, DITLMethod method) {
  const std::optional<DialogItemList> items = GetItemList(id);
  return items ? AppendDITL(dialog, *items, method) : kResNotFoundErr;
}

// Answers a copy, so changes to it take effect only through SetDialogItem.
std::optional<DialogItem> GetDialogItem(DialogRef dialog, DialogItemIndex item) {
  const DialogItem* found = FindItem(dialog, item);
  return found ? std::optional(*found) : std::nullopt;
}

// The kind and the control in `settings` are ignored. A box with the hidden offset hides the item,
// and one without it shows the item.
void SetDialogItem(DialogRef dialog, DialogItemIndex item, const DialogItem& settings) {
  DialogItem* found = FindItem(dialog, item);
  if (!found) return;
  found->enabled = settings.enabled;
  MoveItem(*dialog, *found, settings.box);
}

ControlRef GetDialogItemAsControl(DialogRef dialog, DialogItemIndex item) {
  const DialogItem* found = FindItem(dialog, item);
  return found ? found->control : nullptr;
}

void HideDialogItem(DialogRef dialog, DialogItemIndex item) {
  if (DialogItem* found = FindItem(dialog, item)) {
    // Starting from the shown box makes a second call harmless: a left edge of 20 becomes 16404,
    // and the next time 16404 goes to 20 and back to 16404, which MoveItem sees as no change.
    MoveItem(*dialog, *found, OffsetRect(ShownBox(found->box), kHiddenDialogItemOffset, 0));
  }
}

void ShowDialogItem(DialogRef dialog, DialogItemIndex item) {
  if (DialogItem* found = FindItem(dialog, item); found && IsHidden(found->box)) {
    MoveItem(*dialog, *found, ShownBox(found->box));
  }
}

DialogItemIndex FindDialogItem(DialogRef dialog, Point where) {
  // A control that takes clicks wins over a frame or a picture that lies on top of it.
  const ControlRef clickable = FindControlUnderMouse(GetDialogWindow(dialog), where).control;
  // Later items lie in front, so the search runs backwards. If a clickable control was found, the
  // loop only looks up its number, and a control that is not an item gives kNoDialogItem.
  for (auto item = static_cast<DialogItemIndex>(CountDITL(dialog)); item >= 1; --item) {
    const ControlRef control = GetDialogItemAsControl(dialog, item);
    if (clickable ? control == clickable
                  : IsControlVisible(control) && GetControlBounds(control).Contains(where)) {
      return item;
    }
  }
  return kNoDialogItem;
}

std::u16string GetDialogItemText(DialogRef dialog, DialogItemIndex item) {
  const ControlRef control = GetDialogItemAsControl(dialog, item);
  return IsEditTextControl(control) ? GetEditText(control) : GetControlTitle(control);
}

void SetDialogItemText(DialogRef dialog, DialogItemIndex item, std::u16string_view text) {
  const ControlRef control = GetDialogItemAsControl(dialog, item);
  if (IsEditTextControl(control)) {
    SetEditText(control, text);
  } else {
    SetControlTitle(control, text);
  }
}

void SelectDialogItemText(DialogRef dialog, DialogItemIndex item, int start, int end) {
  const ControlRef control = GetDialogItemAsControl(dialog, item);
  if (!IsEditTextControl(control)) return;
  SetKeyboardFocus(dialog->window, control, kControlEditTextPart);
  SetEditTextSelection(control, {start, end});
}

void ParamText(std::u16string_view text0, std::u16string_view text1, std::u16string_view text2,
               std::u16string_view text3) {
  // All four are replaced at once, so a text that the caller leaves out becomes empty.
  TheDialogs().param_texts = {std::u16string(text0), std::u16string(text1), std::u16string(text2),
                              std::u16string(text3)};
}

void SetDialogDefaultItem(DialogRef dialog, DialogItemIndex item) {
  if (!IsLive(dialog)) return;
  // The old item loses its mark before the new one gets it. The other way round, setting the same
  // item twice would leave it unmarked.
  SetPushButtonDefault(GetDialogItemAsControl(dialog, dialog->default_item), false);
  dialog->default_item = item;
  SetPushButtonDefault(GetDialogItemAsControl(dialog, item), true);
}

void SetDialogCancelItem(DialogRef dialog, DialogItemIndex item) {
  if (IsLive(dialog)) dialog->cancel_item = item;
}

DialogItemIndex GetDialogDefaultItem(DialogRef dialog) {
  return IsLive(dialog) ? dialog->default_item : DialogItemIndex{0};
}

DialogItemIndex GetDialogCancelItem(DialogRef dialog) {
  return IsLive(dialog) ? dialog->cancel_item : DialogItemIndex{0};
}

void DrawDialog(DialogRef dialog) { DrawControls(GetDialogWindow(dialog)); }

}  // namespace platform
