/*
 * Turns each dialog command into a control message, or for the OK button into a simulated click,
 * and leaves the work to the object that receives it. Some commands are first put to the current
 * browser as a query and sent only if it agrees; the others are sent outright. The answer is kDone
 * on every path, so a caller cannot tell from it that a command was refused.
 */
#include "browser/SCLFinderView.h"
#include "controls/cells/SCLButton.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"

namespace CUICommands {

namespace {

// The query carries the same code as the command, so one case in the receiver decides both. A null
// target ends here, before anything is sent.
void AskAndSend(CUIFileDialogModule* module, SCLObject* target, OSType command) {
  if (target && SendControlMessage(module, target, command)) {
    SendControlMessageNoFlag(module, target, command);
  }
}

CUIProjectBrowserHandler* CurrentBrowser(CUIFileDialogModule* module) {
  return module ? module->GetCurrentBrowserHandler() : nullptr;
}

}  // namespace

int32_t PostRestore(CUIFileDialogModule* module, uint8_t, void*) {
  AskAndSend(module, CurrentBrowser(module), kCommandRestore);
  return kDone;
}

int32_t PostShowDeletedItems(CUIFileDialogModule* module, uint8_t, void*) {
  AskAndSend(module, CurrentBrowser(module), kCommandShowDeleted);
  return kDone;
}

int32_t PostDelete(CUIFileDialogModule* module, uint8_t, void*) {
  CUIProjectBrowserHandler* browser = CurrentBrowser(module);
  if (!browser) return kDone;
  // On page 2 the permanent deletion goes out without a query. Elsewhere the order of the
  // questions matters: a browser that agrees to both codes gets kCommandDelete, and
  // kCommandDeletePermanently is tried only after that was refused.
  if (module->AreOtherPagesUsable() && browser == module->GetPage2Handler()) {
    SendControlMessageNoFlag(module, browser, kCommandDeletePermanently);
  } else if (SendControlMessage(module, browser, kCommandDelete)) {
    SendControlMessageNoFlag(module, browser, kCommandDelete);
  } else if (SendControlMessage(module, browser, kCommandDeletePermanently)) {
    SendControlMessageNoFlag(module, browser, kCommandDeletePermanently);
  }
  return kDone;
}

int32_t PostRefresh(CUIFileDialogModule* module, uint8_t, void*) {
  SendControlMessageNoFlag(module, CurrentBrowser(module), kCommandRefresh);
  // The refresh may have closed the dialog's pages: the view is asked for afresh.
  if (SCLFinderView* view = module ? module->GetCurrentBrowserView() : nullptr) {
    view->ScrollToOrigin(false);
  }
  return kDone;
}

int32_t PostSynchronize(CUIFileDialogModule* module, uint8_t, void*) {
  SendControlMessageNoFlag(module, CurrentBrowser(module), kCommandSynchronize);
  return kDone;
}

int32_t PostShowOSDialog(CUIFileDialogModule* module, uint8_t, void*) {
  if (module) SendControlMessageNoFlag(module, module->GetMessageHandler(), kCommandSystemDialog);
  return kDone;
}

int32_t PostShowFileInfoArea(CUIFileDialogModule* module, uint8_t, void*) {
  if (module) SendControlMessageNoFlag(module, module->GetPage0Handler(), kCommandFileInfoArea);
  return kDone;
}

int32_t PostLocationChanged(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module) return kDone;
  // The page-0 handler stands as the sender here, where the other posters pass the module.
  SendControlMessageNoFlag(module->GetPage0Handler(), module->GetMessageHandler(),
                           kCommandLocationChanged);
  return kDone;
}

int32_t PressOKButton(CUIFileDialogModule* module, uint8_t, void*) {
  if (auto* button = SCLCast<SCLButton>(module ? module->GetOKButton() : nullptr)) {
    button->SimulateClick();
  }
  return kDone;
}

}  // namespace CUICommands
