// The choose-folder dialog's flavour of the file dialog handler. OK chooses the selected folder or
// project, or the current folder when nothing is selected; above the projects it opens what is
// selected.
#pragma once

#include "dialogs/CUIFileDialogMessageHandler.h"

class CUIBrowseFolderDlgMessageHandler : public CUIFileDialogMessageHandler {
  SCL_CLASS(CUIBrowseFolderDlgMessageHandler, CUIFileDialogMessageHandler);

 public:
  void LocationChanged(SCLFinderObject* item) override;
  void SelectionChanged() override;
  void UpdateCommandStatus() override;
};
