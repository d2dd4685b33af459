// A text field of the managed file dialogs that leaves the dialog's Command-key shortcuts (the
// places, OK, the view modes) to the dialog rather than taking them as editing keys.
#pragma once

#include "controls/cells/SCLTextField.h"

class CUIFileDialogModule;

class CUITextField : public SCLTextField {
  SCL_CLASS(CUITextField, SCLTextField);

 public:
  void Read(SCLObjStream& stream) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;

  CUIFileDialogModule* GetModule() const { return module_; }
  void SetModule(CUIFileDialogModule* module) { module_ = module; }

 private:
  CUIFileDialogModule* module_ = nullptr;
};
