// The dialogs that the core shows through the layer: a file's versions and its alternates.
#include <memory>

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/LocalizedString.h"
#include "client/strings/UIStrings.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/LoadModule.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "projects/CUIAlternatesDialogHandler.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIVersionsDialogHandler.h"
#include "tessaryui/tessaryui.h"

namespace ostrel::ktl {
namespace {

// What sets the two dialogs apart.
struct VersionsDialog {
  using Handler = CUIVersionsDialogHandler;
  static constexpr const char* kModule = "VersionsDlg";
  static void ApplyFlag(Handler& handler) { handler.DisableOpen(); }
  // Translates the handler's own result into the action that the core reads. Any result but open
  // or promote becomes kTessaryActionNothing, so a new handler result stays invisible to the
  // caller until it gets a case here.
  static int32_t ActionOf(int32_t result) {
    if (result == Handler::kResultOpen) return kTessaryActionOpen;
    return result == Handler::kResultPromote ? kTessaryActionPromoted : kTessaryActionNothing;
  }
};

// Offers the same four names as VersionsDialog, because the templates below use them without a
// common base class; leaving one out is a compile error.
struct AlternatesDialog {
  using Handler = CUIAlternatesDialogHandler;
  static constexpr const char* kModule = "AlternatesDlg";
  static void ApplyFlag(Handler& handler) { handler.UseRelinkTitle(); }
  static int32_t ActionOf(int32_t result) {
    return result == Handler::kResultOpen ? kTessaryActionOpen : kTessaryActionNothing;
  }
};

// A module without its handler or window.
struct MissingDialog {};

// The module goes into the caller's pointer because the returned handler is that module's main
// object: the reference is good only while the caller keeps the module.
template <class Dialog>
typename Dialog::Handler& LoadHandler(std::unique_ptr<SCLModule>& module) {
  module = CommonUI_Private::LoadModule(Dialog::kModule);
  auto* handler = module ? SCLCast<typename Dialog::Handler>(module->GetMainObject()) : nullptr;
  // The window is tested here as well, so RunDialog can dereference it unchecked. MissingDialog is
  // no q::QStatus, so ShowDialog takes it in its last catch branch and shows the unknown-exception
  // text.
  if (!handler || !handler->GetWindow()) throw MissingDialog();
  return *handler;
}

// Fills and runs the dialog, and writes what the user chose.
template <class Dialog>
void RunDialog(const q::QFile& file, platform::WindowRef parent, int32_t flag, int32_t* action,
               q::QFileSpec& chosen) {
  std::unique_ptr<SCLModule> module;
  typename Dialog::Handler& handler = LoadHandler<Dialog>(module);
  const q::QAsset asset = q::CoreObjectCast<q::QAsset>(file);
  SCLWindow& window = *handler.GetWindow();
  // The window's present title serves as the pattern whose placeholder takes the file's name.
  window.SetTitle(
      ReplacePlaceholders(window.GetTitle().View(), asset.GetURL().GetFileName().GetUniString()));
  if (IsTrue(flag)) Dialog::ApplyFlag(handler);
  const int32_t result = handler.RunDialog(asset.GetProject(), file, parent);
  // The action pointer may be null, so the choice is kept in a local for the test below. The path
  // is written for an open alone: after a promotion the action is kTessaryActionPromoted and the
  // chosen file spec is not assigned.
  const int32_t chosen_action = Dialog::ActionOf(result);
  if (action) *action = chosen_action;
  if (chosen_action == kTessaryActionOpen) {
    chosen.Assign(q::QFileSpec::NewFilePath(
        q::QString::NewUniString(std::u16string(handler.GetResultPath().View()))));
  }
}

// Whether the dialog ran; what went wrong in it has been shown.
template <class Dialog>
bool ShowDialog(q::QCFile* file_handle, platform::WindowRef parent, int32_t* action,
                q::QCFileSpec* chosen_handle, int32_t flag) {
  // Exceptions are caught at two levels. The inner try reports a failure of the dialog while the
  // resource scope is still open; CatchAll answers false when a scope cannot be set up or showing
  // the error itself throws.
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const q::QFile file(file_handle);
    q::QFileSpec chosen(chosen_handle);
    // The user stops core work that the dialog starts with Escape or Command-period.
    const CancelPollScope cancel_poll;
    try {
      RunDialog<Dialog>(file, parent, flag, action, chosen);
      // Reached also when the user chose nothing: the answer is then true, with
      // kTessaryActionNothing as the action.
      return true;
    } catch (const q::QStatus& status) {
      CUIQUtilities::ShowStatusError(u"", ui_strings::kResolutionFailureResolutionFailure.GetText(),
                                     status, parent);
    } catch (...) {
      CUIQUtilities::ShowErrorWindow(u"", ui_strings::kUnknownExceptionUnknownException.GetText(),
                                     u"", parent);
    }
    return false;
  });
}

}  // namespace

bool CUISupportUILayer::ShowVersionsDialog(q::QCFile* file, platform::WindowRef parent,
                                           int32_t* action, q::QCFileSpec* chosen,
                                           int32_t open_not_handled) {
  return ShowDialog<VersionsDialog>(file, parent, action, chosen, open_not_handled);
}

bool CUISupportUILayer::ShowAlternatesDialog(q::QCFile* file, platform::WindowRef parent,
                                             int32_t* action, q::QCFileSpec* chosen,
                                             int32_t relink) {
  return ShowDialog<AlternatesDialog>(file, parent, action, chosen, relink);
}

}  // namespace ostrel::ktl
