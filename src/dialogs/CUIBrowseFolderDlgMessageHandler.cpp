/*
 * Keeps the choose-folder dialog's commands, Up control and OK button in step with the page-0
 * browser. Location and selection changes both lead to UpdateCommandStatus, which sets every state
 * afresh from the module, so no earlier state needs to be remembered.
 */
#include "dialogs/CUIBrowseFolderDlgMessageHandler.h"

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "dialogs/CUIFileDialogModule.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

SCL_DEFINE_CLASS(CUIBrowseFolderDlgMessageHandler);

// A null item, meaning no location, leaves the controls as they were.
void CUIBrowseFolderDlgMessageHandler::LocationChanged(SCLFinderObject* item) {
  if (item) UpdateCommandStatus();
}

void CUIBrowseFolderDlgMessageHandler::SelectionChanged() { UpdateCommandStatus(); }

void CUIBrowseFolderDlgMessageHandler::UpdateCommandStatus() {
  CUIFileDialogModule* module = GetModule();
  if (!module) return;
  const int32_t count = module->GetSelectionCount();
  UpdateBrowserCommands(GetBrowserView(), {});

  module->EnableLookInControl();
  CUIProjectBrowserHandler* first = module->GetPage0Handler();
  first && first->CanGoUp() ? module->EnableUpControl() : module->DisableUpControl();
  // OK starts disabled and is enabled again only where a choice is possible: several selected
  // items, or a single one without data, leave it disabled.
  module->DisableOKButton();

  const bool at_location = static_cast<bool>(module->GetLocationProject());
  if (count == 0) {
    // The current folder is chosen.
    module->RestoreOKButtonTitle();
    if (at_location) module->EnableOKButton();
  } else if (count == 1) {
    const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(module->GetSelectedItem(0));
    if (data) {
      // Above the projects, a Workspace can only be opened.
      if (!at_location && !data->GetProject()) {
        module->SetOKButtonTitleToOpen();
      } else {
        module->RestoreOKButtonTitle();
      }
      module->EnableOKButton();
    }
  }
  module->RedrawNavigationControls();
}
