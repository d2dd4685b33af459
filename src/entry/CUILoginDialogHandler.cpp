#include "entry/CUILoginDialogHandler.h"

#include "app/windows/SCLWindow.h"
#include "client/strings/UIStrings.h"
#include "controls/cells/SCLTextField.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"

SCL_DEFINE_CLASS(CUILoginDialogHandler);

namespace {

// For controls that must have a command to be enabled, and need nothing done.
constexpr OSType kCommandAcknowledge = FourCC("WWWW");

constexpr SCLPoint kOutOfSight = {-100, -100};
constexpr float kErrorLineGap = 2;
constexpr float kErrorLineHeight = 34;

}  // namespace

const SCLReferences<SCLWindow, SCLControl, SCLControl, SCLTextField, SCLTextField, SCLControl>
    kReferences(CUILoginDialogHandler::GetClassInfo(),
                {"window", "persist", "prompt", "user", "password", "error"});

void CUILoginDialogHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, window_, persist_box_, prompt_text_, user_field_, password_field_,
                   error_text_);
  if (!window_ || !persist_box_ || !prompt_text_ || !user_field_ || !password_field_ ||
      !error_text_) {
    stream.MarkDamaged();
  }
}

// A damaged stream may lack the views, and the module then does not load.
void CUILoginDialogHandler::AfterRead() {
  Inherited::AfterRead();
  if (password_field_) password_field_->SetPasswordEcho(true);
  if (error_text_) error_text_->SetPosition(kOutOfSight);
}

bool CUILoginDialogHandler::HandleCommand(SCLControlMsg& message) {
  return message.GetWhat() == kCommandAcknowledge || Inherited::HandleCommand(message);
}

SCLWString CUILoginDialogHandler::GetUserName() const { return user_field_->GetTitle(); }

void CUILoginDialogHandler::SetUserName(const SCLWString& name) { user_field_->SetTitle(name); }

SCLWString CUILoginDialogHandler::GetPassword() const { return password_field_->GetTitle(); }

void CUILoginDialogHandler::SetPassword(const SCLWString& password) {
  password_field_->SetTitle(password);
}

bool CUILoginDialogHandler::GetPersist() const { return persist_box_->IsSelected(); }

void CUILoginDialogHandler::SetPersist(bool persist) { persist_box_->SetSelected(persist); }

void CUILoginDialogHandler::ShowErrorLine(bool show) {
  error_text_->SetVisible(show);
  if (!show) return;
  window_->ResizeBy({0, kErrorLineHeight});
  const SCLRect prompt = prompt_text_->GetFrame();
  error_text_->MoveTo({prompt.x, prompt.Bottom() + kErrorLineGap});
  error_text_->SetText(ui_strings::kAuthenticationError.GetText());
}
