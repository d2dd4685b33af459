#pragma once

#include "app/windows/SCLDialog.h"
#include "tessaryui/toolbox.h"

class CUIFileDialogModule;

// The window of a managed file dialog. Beside the dialog's views it holds the host's own dialog
// items, as the system dialog would: a click on one of them, and the application's activation and
// deactivation, go to the host's event callback, and a resize moves them with the window's bottom.
// Command keys that no view takes are the dialog's shortcuts.
class MySCLDialog : public SCLDialog {
  SCL_CLASS(MySCLDialog, SCLDialog);

 public:
  MySCLDialog() = default;
  // A hidden dialog that tells `module`'s host, through `callback`, what happens in its area.
  MySCLDialog(const SCLRect& frame, const SCLWString& title, NavEventUPP callback, void* reference,
              CUIFileDialogModule* module);

  void Finalize() override;

  bool HandleMouseEvent(SCLCarbonEvent& event) override;
  bool HandleApplicationEvent(SCLCarbonEvent& event) override;
  bool HandleWindowEvent(SCLCarbonEvent& event) override;
  // A key with Command that the focus left alone is one of the dialog's shortcuts: the places, OK
  // and the view modes.
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  void HandleMouseDown(const platform::EventRecord& event, platform::WindowPartCode part) override;
  using SCLDialog::HandleMouseDown;

  // A mouse-down in the host's area goes to the host as an event when it hits one of its items.
  // Answers whether the point lay in the area.
  bool RouteCustomAreaClick(const platform::EventRecord& event);

 private:
  NavEventUPP host_event_ = nullptr;
  void* callback_reference_ = nullptr;
  bool routes_custom_area_ = false;
  CUIFileDialogModule* module_ = nullptr;
  platform::EventHandlerRef application_handler_ = nullptr;
};
