// The commands and the script events that a window answers.
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/views/SCLView.h"
#include "platform/system/AppleEvents.h"

using namespace platform;

namespace {

constexpr OSType kScriptClassDocument = FourCC("docu");
constexpr OSType kScriptActivate = FourCC("actv");

constexpr OSType kPropertyBounds = FourCC("pbnd");
constexpr OSType kPropertyIndex = FourCC("pidx");
constexpr OSType kPropertyName = FourCC("pnam");
constexpr OSType kPropertyResizable = FourCC("prsz");
constexpr OSType kPropertyTitled = FourCC("ptit");
constexpr OSType kPropertyVisible = FourCC("pvis");
constexpr OSType kPropertyHidesOnDeactivate = FourCC("hoda");
constexpr OSType kPropertyCloseable = FourCC("hclb");
constexpr OSType kPropertyFloating = FourCC("isfl");
constexpr OSType kPropertyZoomable = FourCC("iszm");

// HandleCommand searches this table before its switch, so a command listed here never reaches a
// case of the same name.
constexpr std::pair<OSType, int32_t> kModalResults[] = {
    {kCommandCancel, kModalResultCancel},
    {kCommandOK, kModalResultOK},
    {kCommandOther, kModalResultOther},
};

// Started, and neither in a modal loop nor quitting.
bool IsInRunningState() {
  const SCLApplication* application = SCLApplication::Get();
  return application && application->GetState() == SCLRunState::kRunning;
}

}  // namespace

// With the flag set the message is a question: the answer tells whether the window would take the
// command, and nothing is carried out.
bool SCLWindow::HandleCommand(SCLControlMsg& message) {
  const bool is_query = message.GetFlag();
  for (const auto& [command, result] : kModalResults) {
    if (message.GetWhat() != command) continue;
    if (!is_query) EndModal(result);
    return true;
  }

  switch (message.GetWhat()) {
    case kCommandFrontAndActivate:
      if (is_query) return IsInRunningState();
      IsFloating() ? BringToFront() : Select();
      return true;
    case kCommandRunModal:
      // A window whose modal loop is already running refuses to start a second one.
      if (!SCLApplication::Get() || SCLApplication::Get()->GetModalWindow() == this) return false;
      if (!is_query) RunModal();
      return true;
    case kCommandHideWindow:
      if (!is_query) Hide();
      // True means that the command was taken, not that the window is gone, since the owner can
      // still refuse inside Hide.
      return true;
    case kCommandWindowKey:
      // key_event_ is set only while HandleKey is sending its command. At other times there is no
      // key to judge, and the command is declined.
      return key_event_ && !is_query && ApplyKeyOptions();
    default:
      return false;
  }
}

// Each option is one bit of key_options_, and the first that applies uses up the key. The options
// for a particular key come before those for any key: Return with only kReturnClicksDefault and
// kAnyKeyEndsModal set clicks the default button, but ends the modal run with kModalResultOK if
// there is no such button.
bool SCLWindow::ApplyKeyOptions() {
  const auto end_run = [this](uint32_t option, int32_t result) {
    const bool applies = key_options_ & option;
    if (applies) EndModal(result);
    return applies;
  };
  const auto click = [this](uint32_t option, SCLButton* button) {
    const bool applies = (key_options_ & option) && button;
    if (applies) button->SimulateClick();
    return applies;
  };

  const EventRecord& event = key_event_->GetEventRecord();
  const char key = event.CharCode();
  // Command-period counts as Escape.
  if (key == kEscapeCharCode || (key == '.' && (event.modifiers & kCmdKey))) {
    if (end_run(kEscapeCancelsModal, escape_result_)) return true;
    if (click(kEscapeClicksCancel, cancel_button_.get())) return true;
  } else if (key == kReturnCharCode || key == kEnterCharCode) {
    if (end_run(kReturnEndsModal, kModalResultOK)) return true;
    if (click(kReturnClicksDefault, default_button_.get())) return true;
  }
  // If both options are set, the first wins and the run ends with kModalResultOK.
  return end_run(kAnyKeyEndsModal, kModalResultOK) ||
         end_run(kAnyKeyCancelsModal, kModalResultCancel);
}

bool SCLWindow::DoOpen(SCLControlMsg& message) {
  // A window that is shown but not active can still be opened. Show then returns at once, and
  // Select does the work.
  const bool is_in_use =
      visible_ && (GetActiveWindow() == this || GetActiveFloatingWindow() == this);
  if (!IsInRunningState() || is_in_use) return false;
  if (!message.GetFlag()) {
    Show();
    // Needed for a floating window, which Show only brings to the front without making it active.
    Select();
  }
  return true;
}

bool SCLWindow::DoClose(SCLControlMsg& message) {
  const bool is_closeable_document =
      HasKind(kWindowKindCloseBox) && GetEffectiveLayer() == SCLWindowLayer::kDocument;
  // A dependent window can be closed without a close box and on any layer; other windows need both
  // the box and the document layer.
  if (!visible_ || !(is_closeable_document || IsDependent())) return false;
  if (!message.GetFlag()) SendControlMessageNoFlag(this, this, kCommandHideWindow);
  return true;
}

bool SCLWindow::DoPrint(SCLControlMsg& message) {
  if (GetEffectiveLayer() != SCLWindowLayer::kDocument) return false;
  if (!message.GetFlag() && root_view_) root_view_->PrintView();
  return true;
}

// The class alone decides; the name is not compared with the title.
SCLMessageHandler* SCLWindow::GetScriptElementByName(OSType element_class, std::string_view) {
  return element_class == kScriptClassDocument ? GetHandler() : nullptr;
}

// The yes-or-no properties are worked out together and looked up by code; bounds, index and name
// need replies of other types and follow one by one. An unknown code gives false and no reply.
bool SCLWindow::GetScriptProperty(OSType property, SCLASMessage& message) {
  const std::pair<OSType, bool> flags[] = {
      {kPropertyResizable, HasKind(kWindowKindResizable)},
      {kPropertyTitled, !HasKind(kWindowKindFamilyMask)},
      {kPropertyVisible, visible_},
      {kPropertyHidesOnDeactivate, hides_on_deactivate_},
      {kPropertyCloseable, HasKind(kWindowKindCloseBox)},
      {kPropertyFloating, IsFloating()},
      {kPropertyZoomable, HasKind(kWindowKindZoomBox)},
  };
  for (const auto& [code, flag] : flags) {
    if (code == property) return message.PutReplyValue(kTypeBoolean, flag);
  }
  if (property == kPropertyBounds)
    return message.PutReplyValue(kParamTypeRect, GetFrame().ToQDRect());
  if (property == kPropertyIndex) {
    // Scripts count from 1, so position 0 in the shown list is answered as 1.
    return message.PutReplyValue(kTypeSInt32, GetWindowList().IndexOf(this) + 1);
  }
  if (property != kPropertyName) return false;
  return message.PutReplyText(SCLString(GetTitle()));
}

bool SCLWindow::SetScriptProperty(OSType property, SCLASMessage& message) {
  // Bounds are the only property a script can set, and a window that is not resizable refuses them
  // even if only its position would change.
  if (property != kPropertyBounds || !HasKind(kWindowKindResizable)) return false;
  const std::optional<Rect> bounds = message.GetParamValue<Rect>(kKeyAEData, kParamTypeRect);
  // A missing or unsuitable value leaves the window as it was.
  if (!bounds) return false;
  SetFrame(QDRectToSCLRect(*bounds));
  InvalidateContent();
  return true;
}

bool SCLWindow::HandleScriptClose(SCLASMessage&) {
  // Stricter than DoClose for dependent windows, which need a close box here, but the layer does
  // not matter.
  if (!visible_ || !HasKind(kWindowKindCloseBox)) return false;
  SendControlMessageNoFlag(this, this, kCommandHideWindow);
  return true;
}

bool SCLWindow::HandleScriptOpen(SCLASMessage&) {
  // Unlike DoOpen, this refuses any visible window, even one that is not active.
  if (visible_ || !IsInRunningState()) return false;
  Show();
  return true;
}

bool SCLWindow::HandleScriptOtherEvent(SCLASMessage& message) {
  // Both the class and the ID must match; any other event goes on to the inherited handler.
  if (message.GetEventClass() != kScriptCoreSuiteAlias || message.GetEventID() != kScriptActivate) {
    return Inherited::HandleScriptOtherEvent(message);
  }
  // Activating does not show a hidden window.
  if (!visible_ || !IsInRunningState()) return false;
  Select();
  return true;
}
