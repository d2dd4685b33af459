#include "dialogs/MySCLComboBoxEx.h"

#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/TextEditing.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

SCL_DEFINE_CLASS(MySCLComboBoxEx);

namespace {

const SCLReferences<CUIFileDialogModule> kReferences(MySCLComboBoxEx::GetClassInfo(), {"module"});

// The dialog button that a key works, if any.
std::optional<SCLDialogButton> ButtonForKey(const platform::EventRef key) {
  const char character = platform::GetEventCharCode(key);
  const bool command = platform::GetEventKeyModifiers(key) & platform::kCmdKey;
  if (character == platform::kReturnCharCode || character == platform::kEnterCharCode) {
    return SCLDialogButton::kDefault;
  }
  if (character == platform::kEscapeCharCode || (command && character == '.')) {
    return SCLDialogButton::kCancel;
  }
  return std::nullopt;
}

// A key with Command that the box does not edit with: the dialog's shortcuts go by it. Cut, copy,
// paste and select all are the box's, as is Command-period, which cancels.
bool IsDialogShortcut(const platform::EventRef key) {
  const uint32_t modifiers = platform::GetEventKeyModifiers(key);
  if (!(modifiers & platform::kCmdKey)) return false;
  const char character = platform::GetEventCharCode(key);
  if (character == '.') return false;
  return (modifiers & platform::kShiftKey) || !GetEditShortcut(character);
}

}  // namespace

void MySCLComboBoxEx::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, module_);
}

void MySCLComboBoxEx::ReportChange() {
  if (module_) SendControlMessageNoFlag(module_, module_->GetMessageHandler(), kCommandNameChanged);
}

template <class Edit>
bool MySCLComboBoxEx::ReportingChange(const Edit& edit) {
  const SCLWeakRef<MySCLComboBoxEx> alive(this);
  const SCLWString before = GetEditText();
  const bool handled = edit();
  if (alive && GetEditText() != before) ReportChange();
  return handled;
}

bool MySCLComboBoxEx::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandComboChoice) return Inherited::HandleCommand(message);
  ReportChange();
  return true;
}

bool MySCLComboBoxEx::HandleControlMessage(SCLControlMsg& message) {
  if (message.GetFlag()) return Inherited::HandleControlMessage(message);
  return ReportingChange([&] { return Inherited::HandleControlMessage(message); });
}

// The keys that end the dialog arrive as raw keys; the field takes them first, so that a name
// chosen with Return is the one that the button confirms.
bool MySCLComboBoxEx::HandleKeyboardEvent(SCLCarbonEvent& event) {
  // Passed on unmarked, so that the window hands it to the dialog.
  if (IsKeyPress(event) && IsDialogShortcut(event.GetEventRef())) return false;
  const SCLWeakRef<MySCLComboBoxEx> alive(this);
  const bool handled = Inherited::HandleKeyboardEvent(event);
  if (!alive || !IsKeyPress(event)) return handled;
  const std::optional<SCLDialogButton> which = ButtonForKey(event.GetEventRef());
  if (!which) return handled;
  ReportChange();
  SCLWindow* window = alive ? GetWindow() : nullptr;
  SCLButton* button = window ? window->GetDialogButton(*which) : nullptr;
  if (!button || !button->IsEnabled()) return handled;
  button->SimulateClick();
  return true;
}

// The text engine changes the text once the event has passed the field; the change is made
// first, so that the handler reads the new name.
bool MySCLComboBoxEx::HandleTextInputEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() != platform::kEventTextInputUnicodeForKeyEvent) {
    return Inherited::HandleTextInputEvent(event);
  }
  return ReportingChange([&] {
    const SCLWeakRef<MySCLComboBoxEx> alive(this);
    return Inherited::HandleTextInputEvent(event) || (alive && event.CallNextHandler());
  });
}
