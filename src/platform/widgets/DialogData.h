// The inside of a dialog, and what the ready-made dialogs share. For the platform layer only.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Menus.h"

namespace platform {

struct Dialog final : WindowAttachment {
  explicit Dialog(WindowRef owner);
  ~Dialog() override;

  WindowRef window;
  std::vector<DialogItem> items;
  std::vector<OwnedMenu> menus;  // of the popups among the items
  DialogItemIndex default_item = 0;
  DialogItemIndex cancel_item = 0;
  // The item that a key has just worked.
  DialogItemIndex keyed_item = kNoDialogItem;
};

namespace internal {

// The measures of the dialogs that the platform lays out itself.
inline constexpr int kDialogButtonHeight = 28;
inline constexpr int kDialogButtonGap = 8;
int DialogButtonWidth(std::u16string_view title);

// Appends items whose boxes count from `origin`.
void AppendDialogItemsAt(Dialog& dialog, std::span<const DialogItemTemplate> items, Point origin);
// Never null: what cannot be made is an empty area, so that the items keep their numbers.
ControlRef NewItemControl(Dialog& dialog, const DialogItemTemplate& item);
// Replaces the texts of a popup's menu, and chooses the first.
void SetPopupItems(ControlRef popup, std::span<const std::u16string> texts);
// Gives a popup an empty menu that lasts as long as the dialog.
void AddPopupMenu(Dialog& dialog, ControlRef popup);

// Lets Tab reach the buttons, check boxes and popups among the items.
void LetItemsTakeFocus(DialogRef dialog);

// Answers the enabled item that a key has worked since the last call, or kNoDialogItem.
DialogItemIndex TakeKeyedItem(DialogRef dialog);

// Waits for an event and sends it to the handlers. Answers its classic form if none took it.
std::optional<EventRecord> DispatchNextEvent();

// Shows a window, and keeps input from those behind it for a scope.
class ModalScope {
 public:
  explicit ModalScope(WindowRef window);
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
  ~ModalScope() { EndAppModalStateForWindow(window_); }

 private:
  WindowRef window_;
};

}  // namespace internal
}  // namespace platform
