/*
 * Keeps the open dialog's controls in step with its state. Changes of location, selection and
 * typed name all end in UpdateCommandStatus, which works everything out afresh from the module's
 * page, selection and typed name and stores nothing itself. Page 0 is the one with the look-in and
 * up controls; pages 0 and 1 also tie OK to the typed name.
 */
#include "dialogs/CUIOpenDialogMessageHandler.h"

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "dialogs/CUIFileDialogModule.h"
#include "graphics/container-views/SCLRiderView.h"
#include "projects/CUIProjectBrowserHandler.h"

SCL_DEFINE_CLASS(CUIOpenDialogMessageHandler);

void CUIOpenDialogMessageHandler::LocationChanged(SCLFinderObject* item) {
  if (item) UpdateCommandStatus();
}

void CUIOpenDialogMessageHandler::SelectionChanged() {
  // The name goes first, because the status update looks the typed name up among the items.
  if (CUIFileDialogModule* module = GetModule()) module->UpdateFileNameFromSelection();
  UpdateCommandStatus();
}

void CUIOpenDialogMessageHandler::TextChanged() { UpdateCommandStatus(); }

int32_t CUIOpenDialogMessageHandler::GetCurrentPage() {
  CUIFileDialogModule* module = GetModule();
  SCLRiderView* pages = module ? module->GetRiderView() : nullptr;
  // Without a module or a tab view the dialog counts as showing page 0.
  return pages ? pages->GetSelection().index : 0;
}

// As typed: the valid form of the name may be another item's, or none.
bool CUIOpenDialogMessageHandler::IsTypedNameListed() {
  // Needs a module; UpdateCommandStatus has checked for one before it calls this.
  return GetModule()->FindItemByName(GetTypedName()) != nullptr;
}

void CUIOpenDialogMessageHandler::UpdateCommandStatus() {
  CUIFileDialogModule* module = GetModule();
  if (!module || !module->HasCustomArea()) return;
  const int32_t count = module->GetSelectionCount();
  const int32_t page = GetCurrentPage();
  UpdateBrowserCommands(GetCurrentBrowserView(),
                        {.synchronize = page != 2, .show_deleted_items = page == 0});

  CUIProjectBrowserHandler* first = module->GetPage0Handler();
  if (page == 0) {
    module->EnableLookInControl();
    first && first->CanGoUp() ? module->EnableUpControl() : module->DisableUpControl();
  } else {
    module->DisableLookInControl();
    module->DisableUpControl();
  }

  const bool by_name = page == 0 || page == 1;
  SCLFinderObject* first_selected = count > 0 ? module->GetSelectedItem(0) : nullptr;
  if (count == 0) {
    by_name&& IsTypedNameListed() ? module->EnableOKButton() : module->DisableOKButton();
  } else if (count == 1 && first_selected && first_selected->IsContainer()) {
    module->SetOKButtonTitleToOpen();
    module->EnableOKButton();
  } else if (count == 1) {
    module->RestoreOKButtonTitle();
    module->EnableOKButton();
    // On page 2 the typed name doesn't count, so OK stays enabled there.
    if (by_name) {
      IsTypedNameListed() ? module->EnableOKButton() : module->DisableOKButton();
    }
  } else {
    bool containers = false;
    bool files = false;
    // A missing item counts as a file. The loop ends early once both kinds have turned up; one
    // folder among several items is enough to disable OK.
    for (int32_t i = 0; i < count && !(containers && files); ++i) {
      SCLFinderObject* item = module->GetSelectedItem(i);
      (item && item->IsContainer() ? containers : files) = true;
    }
    if (containers) {
      module->DisableOKButton();
    } else {
      module->RestoreOKButtonTitle();
      module->EnableOKButton();
    }
  }
  module->RedrawNavigationControls();
}
