#include "dialogs/CUITextField.h"

#include "controls/cells/TextEditing.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/windows/Events.h"
#include "projects/CUIQShortcuts.h"

SCL_DEFINE_CLASS(CUITextField);

namespace {

const SCLReferences<CUIFileDialogModule> kReferences(CUITextField::GetClassInfo(), {"module"});

}  // namespace

void CUITextField::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, module_);
}

// Keys that the field edits with still go on through the window, as they would from the dialog's
// other fields. Cut, copy, paste and select all stay the field's: the dialog would take Command-C
// and Command-V without Shift and do nothing with them.
bool CUITextField::HandleKeyboardEvent(SCLCarbonEvent& event) {
  const platform::EventKind kind = event.GetEventKind();
  const platform::EventRef key = event.GetEventRef();
  const bool press = kind == platform::kEventRawKeyDown || kind == platform::kEventRawKeyRepeat;
  const uint32_t modifiers = platform::GetEventKeyModifiers(key);
  if (press && (modifiers & platform::kCmdKey)) {
    const char code = platform::GetEventCharCode(key);
    if (!(modifiers & platform::kShiftKey) && GetEditShortcut(code)) {
      return Inherited::HandleKeyboardEvent(event);
    }
    const auto character = static_cast<char16_t>(static_cast<unsigned char>(code));
    if (CUIQUtilities::HandleShortcutKey(module_, character, true)) return true;
  }
  Inherited::HandleKeyboardEvent(event);
  return false;
}
