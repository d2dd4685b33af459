// The file name box of the managed file dialogs. It tells the dialog's message handler of every
// change of its text, and works the dialog's default and cancel buttons from the keyboard.
#pragma once

#include "graphics/basic-controls/SCLComboBoxEx.h"

class CUIFileDialogModule;

// A choice from the box's entries; the box hands it on as a change of the name.
inline constexpr OSType kCommandComboChoice = FourCC("TSMT");

class MySCLComboBoxEx : public SCLComboBoxEx {
  SCL_CLASS(MySCLComboBoxEx, SCLComboBoxEx);

 public:
  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;
  // Cut, paste and undo change the name as typing does, and are reported too.
  bool HandleControlMessage(SCLControlMsg& message) override;
  // Each change of the text is reported; Return and Enter click the dialog's default button, and
  // Escape and Command-period its cancel button, when that is enabled. Other keys with Command go
  // on to the window, whose dialog takes its shortcuts from them, but for cut, copy, paste and
  // select all.
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

  CUIFileDialogModule* GetModule() const { return module_; }
  void SetModule(CUIFileDialogModule* module) { module_ = module; }

 private:
  void ReportChange();
  // Runs an edit of the base's, and reports the change when it made one.
  template <class Edit>
  bool ReportingChange(const Edit& edit);

  CUIFileDialogModule* module_ = nullptr;
};
