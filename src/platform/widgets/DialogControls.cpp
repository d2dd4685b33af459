// The controls that stand for a dialog's items.
#include <algorithm>

#include "platform/draw/Icons.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/SystemIcons.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/widgets/ButtonControls.h"
#include "platform/widgets/DialogData.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/widgets/PopupButton.h"
#include "platform/widgets/SimpleControls.h"

namespace platform::internal {
namespace {

// The range runs up to the mixed value so that check boxes and radio buttons can be set to it; the
// other kinds made here get the same range.
ControlRef NewPlainControl(WindowRef window, const DialogItemTemplate& item, int16_t proc_id) {
  constexpr auto kMaximum = static_cast<int32_t>(ThemeButtonValue::kMixed);
  return NewControl(window, item.box, item.text, true, 0, 0, kMaximum, proc_id);
}

ControlRef NewResourceControl(Dialog& dialog, const DialogItemTemplate& item) {
  const std::optional<ControlTemplate> stored =
      DecodeControlTemplate(GetHandleBytes(GetResource(kControlResourceType, item.resource_id)));
  // A missing or undecodable template gives null, and NewItemControl then puts an empty pane in
  // its place.
  if (!stored) return nullptr;
  const ControlRef control =
      NewControl(dialog.window, item.box, stored->title, stored->visible, stored->value,
                 stored->minimum, stored->maximum, stored->proc_id, stored->reference);
  if (ControlAs<PopupButton>(control)) {
    AddPopupMenu(dialog, control);
    SetPopupItems(control, stored->menu_items);
    // Has to follow SetPopupItems, which resets the value to 1 and sets the maximum to the number
    // of items. With four items, a stored 0 becomes 1 and a stored 9 becomes 4.
    SetControlValue(control, std::max<int32_t>(stored->value, 1));
  }
  return control;
}

// Images are loaded at once: their resource file may be out of the chain when they are drawn.
PaintedControl::Painter IconPainter(int16_t id) {
  // A colour icon with this id wins over the built-in alert icon of the same id. The painter
  // shares ownership of it, so it is disposed of with the last copy of the painter.
  if (const CIconHandle found = GetCIcon(id)) {
    const std::shared_ptr<CIcon> icon(found, DisposeCIcon);
    return [icon](const Rect& box) { PlotCIconHandle(box, kTransformNone, icon.get()); };
  }
  constexpr SystemIcon kAlertIcons[] = {SystemIcon::kStop, SystemIcon::kNote, SystemIcon::kCaution};
  // The id is used directly as an index below, so the three alert ids must run from 0 to 2 in the
  // order of the array. Any other id gets an empty painter.
  if (id < kStopIcon || id > kCautionIcon) return {};
  return [icon = kAlertIcons[id]](const Rect& box) { PlotSystemIcon(box, icon); };
}

PaintedControl::Painter PicturePainter(int16_t id) {
  // The painter owns a copy of the picture, so it no longer depends on the resource, and frees the
  // copy when its last user goes.
  const std::shared_ptr<char*> picture(HandToHand(GetPicture(id)), DisposeHandle);
  return [picture](const Rect& box) { DrawPicture(picture.get(), box); };
}

ControlRef NewControlOfKind(Dialog& dialog, const DialogItemTemplate& item) {
  switch (item.kind) {
    case DialogItemKind::kButton:
      return NewPlainControl(dialog.window, item, kControlPushButtonProc);
    case DialogItemKind::kCheckBox:
      return NewPlainControl(dialog.window, item, kControlCheckBoxProc);
    case DialogItemKind::kRadioButton:
      return NewPlainControl(dialog.window, item, kControlRadioButtonProc);
    case DialogItemKind::kStaticText:
      return NewPlainControl(dialog.window, item, kControlStaticTextProc);
    case DialogItemKind::kEditText:
      return CreateEditUnicodeTextControl(dialog.window, item.box, item.text);
    case DialogItemKind::kControl:
      return NewResourceControl(dialog, item);
    case DialogItemKind::kIcon:
      return NewPaintedControl(dialog.window, item.box, IconPainter(item.resource_id));
    case DialogItemKind::kPicture:
      return NewPaintedControl(dialog.window, item.box, PicturePainter(item.resource_id));
    default:
      // Null means that no control could be made for the item; the caller supplies a substitute.
      return nullptr;
  }
}

}  // namespace

int DialogButtonWidth(std::u16string_view title) {
  constexpr int kLeastWidth = 84;
  constexpr int kPadding = 16;
  // Padding is added on both sides before the minimum applies: a title 40 wide needs 72 and gets
  // 84, while one 100 wide gets 132.
  return std::max(kLeastWidth, TextWidth(title, ThemeFont::kSystem) + 2 * kPadding);
}

ControlRef NewItemControl(Dialog& dialog, const DialogItemTemplate& item) {
  const ControlRef control = NewControlOfKind(dialog, item);
  // An item of an unknown kind or with a bad resource still gets a control, an invisible-looking
  // pane that keeps the item's box and text.
  return control ? control : NewPlainControl(dialog.window, item, kControlUserPaneProc);
}

void AddPopupMenu(Dialog& dialog, ControlRef popup) {
  // The dialog's list owns the menu and the popup only borrows it, so the menu must stay in the
  // list for as long as the popup uses it.
  dialog.menus.emplace_back(CreateNewMenu(0));
  SetControlPopupMenuHandle(popup, dialog.menus.back().get());
}

void SetPopupItems(ControlRef popup, std::span<const std::u16string> texts) {
  const MenuRef menu = GetControlPopupMenuHandle(popup);
  DeleteAllMenuItems(menu);
  for (const std::u16string& text : texts) AppendMenuItem(menu, text);
  // Set explicitly because giving a popup its menu only ever raises the maximum, while a new list
  // may be shorter. With no texts the maximum is 0, and the value 1 asked for below is clamped to
  // 0.
  SetControlMaximum(popup, static_cast<int32_t>(texts.size()));
  SetControlValue(popup, 1);
  // If the new list has the same length and the value was already 1, neither setter draws, yet the
  // text of the item may have changed.
  if (IsValidControlHandle(popup)) popup->Redraw();
}

void LetItemsTakeFocus(DialogRef dialog) {
  // Item numbers start at 1 and include the last. Only button controls are switched on here;
  // editable text takes the focus without being told.
  for (DialogItemIndex item = 1; item <= CountDITL(dialog); ++item) {
    const ControlRef control = GetDialogItemAsControl(dialog, item);
    if (ControlAs<ButtonControl>(control)) SetControlTakesFocus(control, true);
  }
}

}  // namespace platform::internal
