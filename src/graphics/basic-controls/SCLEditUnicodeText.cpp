/*
 * Lets the toolbox's editable text act as a control, passing settings and selection on to the cell
 * and deciding itself about clicks and key presses. CreateCell and ReadCell both supply an
 * SCLEditUnicodeTextCell, and the unchecked cast in GetEditCell relies on that kind. Toolbox
 * events come in through HandleControlEvent, which takes the window's key focus, and
 * HandleKeyboardEvent, which sorts out menu keys and tabs before the rest goes to the next
 * handler.
 */
#include "graphics/basic-controls/SCLEditUnicodeText.h"

#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLEditUnicodeTextCell.h"
#include "controls/cells/TextEditing.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/widgets/ControlEvents.h"

SCL_DEFINE_CLASS(SCLEditUnicodeText);

namespace {

bool ChooseMenuItemFor(const SCLCarbonEvent& key) {
  platform::EventRecord record;
  if (!key.CreateEventMessage(record)) return false;
  const platform::MenuChoice choice = platform::MenuEvent(record);
  if (!choice) return false;
  SCLMenuBar::GetMenuBar()->HandleMenuSelection(choice);
  // MenuEvent leaves the title of the chosen menu highlighted, and this puts it back to normal
  // once the command has run.
  platform::HiliteMenu(0);
  return true;
}

}  // namespace

std::unique_ptr<SCLCell> SCLEditUnicodeText::CreateCell() {
  return SCLNew<SCLEditUnicodeTextCell>(this);
}

std::unique_ptr<SCLCell> SCLEditUnicodeText::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLEditUnicodeTextCell>();
}

SCLEditUnicodeTextCell& SCLEditUnicodeText::GetEditCell() const {
  return static_cast<SCLEditUnicodeTextCell&>(*GetCell());
}

void SCLEditUnicodeText::SetMultiLine(bool multi_line) { GetEditCell().SetMultiLine(multi_line); }

void SCLEditUnicodeText::SetFont(const SCLFont& font) {
  Inherited::SetFont(font);
  // The cell's own SetFont runs with whatever font the inherited setter left in the cell.
  GetCell()->SetFont(GetCell()->GetFont());
}

void SCLEditUnicodeText::SetEventCommand(SCLEditEvent event, OSType command) {
  GetEditCell().SetEventCommand(event, command);
}

OSType SCLEditUnicodeText::GetEventCommand(SCLEditEvent event) const {
  return GetEditCell().GetEventCommand(event);
}

void SCLEditUnicodeText::SetSelection(platform::TXNRange range) {
  GetEditCell().SetSelection(range);
}

platform::TXNRange SCLEditUnicodeText::GetSelection() const { return GetEditCell().GetSelection(); }

// The focus comes with the press, since gaining it later would undo the place of the caret.
bool SCLEditUnicodeText::HandleControlEvent(SCLCarbonEvent& event) {
  const bool is_hit = event.GetEventKind() == platform::kEventControlHit;
  // Both events take the focus, but only a hit is reported as handled; a click answers false so
  // that its handling goes on.
  if (is_hit || event.GetEventKind() == platform::kEventControlClick) TakeFocusForClick();
  return is_hit;
}

void SCLEditUnicodeText::TakeFocusForClick() {
  const SCLWeakRef<SCLWindow> window(GetWindow());
  // One press can bring both a click and a hit, and the second call ends here because the control
  // already has the focus.
  if (!window || !CanTakeKeyFocus() || window->GetKeyFocus() == this) return;
  // Moving the focus ends the edit in the control that had it, which may run code that closes the
  // window. After this line only the weak reference is used, and no member of the control.
  window->SetKeyFocus(this);
  if (window) window->Activate(true);
}

bool SCLEditUnicodeText::HandleKeyboardEvent(SCLCarbonEvent& event) {
  if (IsKeyPress(event)) {
    const platform::EventRef key = event.GetEventRef();
    if (platform::GetEventKeyModifiers(key) & platform::kCmdKey) {
      // A Command key that matches no menu item goes on to the next handler, and so does
      // Command-Tab. A plain Tab answers false instead, without being handed on from here.
      if (ChooseMenuItemFor(event)) return true;
    } else if (platform::GetEventCharCode(key) == platform::kTabCharCode) {
      return false;
    }
  }
  return event.CallNextHandler();
}
