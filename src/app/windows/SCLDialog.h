#pragma once

#include <cstdint>

#include "app/windows/SCLWindow.h"

// A window whose toolbox window is a Dialog Manager dialog, so that dialog items, a host's own
// among them, can stand beside its views. The default and cancel items end a modal run with their
// numbers, and Tab goes through the items and the views as one chain.
//
// One that is read from a stream has a plain window, and no dialog.
class SCLDialog : public SCLWindow {
  SCL_CLASS(SCLDialog, SCLWindow);

 public:
  static constexpr int16_t kMovableModalDefinition = 1043;
  // The result of a modal run that ends because its dialog is hidden.
  static constexpr int32_t kModalResultHidden = -1;
  // Tab passes over the controls that have this reference value: those that belong to cells.
  static constexpr OSType kCellControlReference = FourCC("SCL ");

  SCLDialog() = default;
  // Creates a hidden, movable dialog.
  SCLDialog(const SCLRect& frame, const SCLWString& title);

  // Takes the place of Init. The dialog starts with one empty user item. False when the toolbox
  // has no dialog to give.
  virtual bool CreateDialog(const SCLRect& frame, const SCLWString& title, bool visible,
                            int16_t definition);
  void Finalize() override;

  // Null when there is none.
  platform::DialogRef GetDialogRef() const { return dialog_; }

  void Hide() override;
  void Draw() override;

  virtual void HandleDefaultCancelItem(int16_t item, SCLEventMessage& message);

  bool MoveKeyFocus(SCLMessageHandler* target, bool forward) override;
  bool HandleEventMessage(SCLEventMessage& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleWindowEvent(SCLCarbonEvent& event) override;

  // Moves the toolbox's focus to the next control that is no cell's. Null when there is none.
  platform::ControlRef StepCarbonFocus(bool forward);

 private:
  void PrepareFocusChain();
  bool FocusFirstView(bool forward);

  platform::DialogRef dialog_ = nullptr;
  bool focus_chain_prepared_ = false;
  platform::ControlRef first_focus_control_ = nullptr;
  platform::ControlRef last_focus_control_ = nullptr;
};
