#include "dialogs/CUISaveAlertMessageHandler.h"

#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"

namespace {

struct Shortcut {
  char key;
  int32_t modal_result;
};

constexpr Shortcut kShortcuts[] = {
    {'s', kModalResultOK}, {'d', kModalResultDontSave}, {'.', kModalResultCancel}};

}  // namespace

SCL_DEFINE_CLASS(CUISaveAlertMessageHandler);

const SCLReferences<SCLWindow> kReferences(CUISaveAlertMessageHandler::GetClassInfo(), {"window"});

void CUISaveAlertMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, window_);
}

void CUISaveAlertMessageHandler::AfterRead() {
  Inherited::AfterRead();
  if (!window_) return;
  window_->SetKeyTarget(this);
  window_->SetKeyCommand(kCommandSaveAlertKey);
}

bool CUISaveAlertMessageHandler::HandleCommand(SCLControlMsg& message) {
  if (!window_ || message.GetFlag()) return true;
  // A key that nothing uses goes on, so that Tab can move the focus.
  if (message.GetWhat() == kCommandSaveAlertKey) return HandleWindowKey();
  if (message.GetWhat() == kCommandDontSave) {
    window_->EndModal(kModalResultDontSave);
  }
  return true;
}

bool CUISaveAlertMessageHandler::HandleWindowKey() {
  const SCLEventMessage* message = window_->GetKeyEvent();
  if (!message) return false;
  const platform::EventRecord& event = message->GetEventRecord();
  if (event.what == platform::kKeyDown && (event.modifiers & platform::kCmdKey)) {
    for (const Shortcut& shortcut : kShortcuts) {
      if (shortcut.key != event.CharCode()) continue;
      window_->EndModal(shortcut.modal_result);
      return true;
    }
  }
  return SendControlMessageNoFlag(this, window_.get(), kCommandWindowKey);
}
