// The managed file dialog's letters with Command: the places, the OK button and the view modes.
#pragma once

class CUIFileDialogModule;

namespace CUIQUtilities {

// True when the letter was taken. Nothing is taken without the Command key, nor without a module
// whose first page is a project browser.
bool HandleShortcutKey(CUIFileDialogModule* module, char16_t key, bool command_key);

}  // namespace CUIQUtilities
