// The open dialog's flavour of the file dialog handler: after each change of the location, the
// selection or the typed name it asks the current page's browser which commands it would carry
// out, and decides whether OK opens a folder or accepts the files.
#pragma once

#include "dialogs/CUIFileDialogMessageHandler.h"

class CUIOpenDialogMessageHandler : public CUIFileDialogMessageHandler {
  SCL_CLASS(CUIOpenDialogMessageHandler, CUIFileDialogMessageHandler);

 public:
  void LocationChanged(SCLFinderObject* item) override;
  void SelectionChanged() override;
  void TextChanged() override;
  void UpdateCommandStatus() override;
  // The page that the tab view shows.
  int32_t GetCurrentPage() override;

 private:
  // Whether a listed item is named as the user typed.
  bool IsTypedNameListed();
};
