// Dialogs: windows with a numbered list of items, each of which is a control. Alerts.h has the
// ready-made ones.
//
// Items count from 1. No handler takes a click on an item, so it comes back as a classic record for
// DialogSelect. Every call is harmless for null, a dialog that is gone and an item that is not
// there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/widgets/DialogResources.h"
#include "platform/windows/Windows.h"

namespace platform {

using DialogItemIndex = int16_t;
inline constexpr DialogItemIndex kNoDialogItem = -1;

// Life

// Makes a dialog with the theme's background and a root control; `bounds` are global. A visible one
// comes to the front. Null when there is no display.
DialogRef NewFeaturesDialog(const Rect& bounds, std::u16string_view title, bool visible,
                            std::span<const DialogItemTemplate> items,
                            WindowClass window_class = kMovableModalWindowClass,
                            WindowAttributes attributes = kWindowNoAttributes);

// A dialog and its window end together, whichever is disposed of.
void DisposeDialog(DialogRef dialog);

struct DialogDisposer {
  void operator()(DialogRef dialog) const { DisposeDialog(dialog); }
};
using OwnedDialog = std::unique_ptr<Dialog, DialogDisposer>;

WindowRef GetDialogWindow(DialogRef dialog);
DialogRef GetDialogFromWindow(WindowRef window);  // Null for any other window.

// Items

int CountDITL(DialogRef dialog);

// Where appended items go. Their boxes count from the window's top left corner, its top right or
// its bottom left; with the last two the window grows to hold them.
using DITLMethod = int16_t;
inline constexpr DITLMethod kOverlayDITL = 0;
inline constexpr DITLMethod kAppendDITLRight = 1;
inline constexpr DITLMethod kAppendDITLBottom = 2;
// From the top left corner of an item.
constexpr DITLMethod RelativeToDialogItem(DialogItemIndex item) {
  return static_cast<DITLMethod>(-item);
}

OSStatus AppendDITL(DialogRef dialog, std::span<const DialogItemTemplate> items, DITLMethod method);
// The same for a 'DITL' resource. One that is missing or damaged gives kResNotFoundErr.
OSStatus AppendDialogItemList(DialogRef dialog, int16_t id, DITLMethod method);

struct DialogItem {
  DialogItemKind kind = DialogItemKind::kUser;
  bool enabled = false;
  Rect box;  // While the item is hidden it lies kHiddenDialogItemOffset further right.
  ControlRef control = nullptr;
};
inline constexpr int kHiddenDialogItemOffset = 16384;

std::optional<DialogItem> GetDialogItem(DialogRef dialog, DialogItemIndex item);
// Takes over the box and whether the item is enabled.
void SetDialogItem(DialogRef dialog, DialogItemIndex item, const DialogItem& settings);
ControlRef GetDialogItemAsControl(DialogRef dialog, DialogItemIndex item);

void HideDialogItem(DialogRef dialog, DialogItemIndex item);
// Brings a hidden item back where it was; one that shows stays as it is.
void ShowDialogItem(DialogRef dialog, DialogItemIndex item);

// The frontmost item that shows at a point of the window, or kNoDialogItem.
DialogItemIndex FindDialogItem(DialogRef dialog, Point where);

// The text of an editable item, or the title of any other.
std::u16string GetDialogItemText(DialogRef dialog, DialogItemIndex item);
void SetDialogItemText(DialogRef dialog, DialogItemIndex item, std::u16string_view text);
// Gives an editable item the focus and selects a range, which is kept inside its text.
void SelectDialogItemText(DialogRef dialog, DialogItemIndex item, int start, int end);

// The texts that take the place of "^0" to "^3" in the items made from now on.
void ParamText(std::u16string_view text0, std::u16string_view text1 = {},
               std::u16string_view text2 = {}, std::u16string_view text3 = {});

// The items that Return and Escape stand for. A new dialog has neither, which reads as 0.
void SetDialogDefaultItem(DialogRef dialog, DialogItemIndex item);
void SetDialogCancelItem(DialogRef dialog, DialogItemIndex item);
DialogItemIndex GetDialogDefaultItem(DialogRef dialog);
DialogItemIndex GetDialogCancelItem(DialogRef dialog);

// Draws the items, and nothing else of the window.
void DrawDialog(DialogRef dialog);

// Events

// Whether the event is a click in a dialog's content, a key while a dialog has the keyboard, or a
// dialog's update.
bool IsDialogEvent(const EventRecord& event);

struct DialogHit {
  DialogRef dialog = nullptr;
  DialogItemIndex item = kNoDialogItem;

  explicit operator bool() const { return item != kNoDialogItem; }
};

// Handles such an event: tracks the item under a click, presses the default or the cancel item for
// its key, or draws. Answers the item if it is enabled and was hit. Check boxes and radio buttons
// leave their values to the caller.
DialogHit DialogSelect(const EventRecord& event);

// Sees an event before the dialog does. It answers the item to count as hit, or nothing.
using ModalFilter = std::function<std::optional<DialogItemIndex>(DialogRef, const EventRecord&)>;

// Presses the default item (or the push button that has the focus) for Return and Enter, and the
// cancel item for Escape and Command-period.
std::optional<DialogItemIndex> StdFilterProc(DialogRef dialog, const EventRecord& event);

// Shows the dialog, keeps input from the windows behind it, and waits until an enabled item is hit.
// Answers kNoDialogItem when the display is lost or the dialog is disposed of.
DialogItemIndex ModalDialog(DialogRef dialog, const ModalFilter& filter = {});

}  // namespace platform
