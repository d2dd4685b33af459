// The versions and alternates dialogs that the host runs.
#include <stdexcept>
#include <string>

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/LocalizedString.h"
#include "client/strings/UIStrings.h"
#include "entry/AlertDataInternal.h"
#include "entry/LoadModule.h"
#include "entry/NotifyCallbackScope.h"
#include "projects/CUIAlternatesDialogHandler.h"
#include "projects/CUIQAssets.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIVersionsDialogHandler.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;

// What tells the two dialogs apart on the way in.
struct DialogTexts {
  const char* module;
  const LocalizedString& no_module;
  const char* no_handler;
  const LocalizedString& no_window;
};

const DialogTexts kVersionsTexts = {
    "VersionsDlg", ui_strings::kVersionsModuleLoadFailVersionsDialogModuleFailedTo,
    "CUIVersionsDialogHandler unable to be fetched from module.",
    ui_strings::kVersionsModuleLoadFailCUIVersionHandlerUnableToBeFetched};

const DialogTexts kAlternatesTexts = {
    "AlternatesDlg", ui_strings::kAlternatesModuleLoadFailAlternatesDialogModuleFailedTo,
    "CUIAlternatesDialogHandler unable to be fetched from module.",
    ui_strings::kAlternatesModuleLoadFailAlternatesDialogWindowUnableTo};

void ThrowIfFailed(const q::QStatus& status) {
  if (status.GetStatusCode() != q::kQStatusCodeSuccess) throw status;
}

// The module's handler, of the class that it must be.
template <class Handler>
Handler& LoadHandler(const DialogTexts& texts, std::unique_ptr<SCLModule>& module) {
  module = CommonUI_Private::LoadModule(texts.module);
  if (!module) ThrowLogicError(texts.no_module.GetText());
  auto* handler = SCLCast<Handler>(module->GetMainObject());
  if (!handler) throw std::logic_error(texts.no_handler);
  if (!handler->GetWindow()) ThrowLogicError(texts.no_window.GetText());
  return *handler;
}

void SetTitleName(SCLWindow& window, std::u16string_view name) {
  window.SetTitle(ReplacePlaceholders(window.GetTitle().View(), name));
}

q::QFile FindFile(const q::QProject& project, const q::QURL& url) {
  q::QAsset asset;
  ThrowIfFailed(project.GetAssetForURL(url, asset, q::QFlags::New()));
  return q::CoreObjectCast<q::QFile>(asset);
}

// What follows the last "/", or all of it.
std::u16string LeafOf(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return std::u16string(slash == std::u16string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Runs the dialog section, and shows what went wrong in it.
template <typename Section>
int32_t RunDialogSection(platform::WindowRef parent, Section section) {
  const CancelPollScope cancel_poll;
  try {
    section();
    return kTessaryVersionsRan;
  } catch (const q::QStatus& status) {
    CUIQUtilities::ShowStatusError(u"", ui_strings::kResolutionFailureResolutionFailure.GetText(),
                                   status, parent);
    return kTessaryVersionsCoreError;
  } catch (const std::logic_error& error) {
    CUIQUtilities::ShowErrorWindow(u"", SCLWString::FromUTF8(error.what()), u"", parent);
    return kTessaryVersionsLogicError;
  } catch (...) {
    CUIQUtilities::ShowErrorWindow(u"", ui_strings::kUnknownExceptionUnknownException.GetText(),
                                   u"", parent);
    return kTessaryVersionsOtherError;
  }
}

int32_t AlertDataInternal::GetVersionedFile(const SCLWString& url_text, int32_t* action,
                                            ostrel::ktl::gen::FileSpecPlus<char16_t>& file,
                                            bool disable_open) {
  std::unique_ptr<SCLModule> module;
  return RunDialogSection(parent_, [&] {
    auto& handler = LoadHandler<CUIVersionsDialogHandler>(kVersionsTexts, module);
    SCLWindow& window = *handler.GetWindow();
    const q::QURL url =
        q::QURL::NewURL(q::GlobalSession(), q::QString::NewString(url_text.ToUTF8().c_str()));
    SetTitleName(window, url ? url.GetFileName().GetUniString() : u"");
    if (disable_open) handler.DisableOpen();
    q::QProject project;
    ThrowIfFailed(CUIQUtilities::FindProjectForURL(url, project));
    const q::QFile versioned = FindFile(project, url);
    const int32_t result = handler.RunDialog(project, versioned, parent_);
    if (!action) return;
    if (result == CUIVersionsDialogHandler::kResultOpen) {
      *action = kTessaryActionOpen;
      file.Assign(handler.GetResultPath().GetCString());
    } else {
      *action = result == CUIVersionsDialogHandler::kResultPromote ? kTessaryActionPromoted
                                                                   : kTessaryActionNothing;
    }
  });
}

int32_t AlertDataInternal::GetAlternateFile(const SCLWString& path, int32_t* action,
                                            ostrel::ktl::gen::FileSpecPlus<char16_t>& file,
                                            bool relink) {
  std::unique_ptr<SCLModule> module;
  return RunDialogSection(parent_, [&] {
    auto& handler = LoadHandler<CUIAlternatesDialogHandler>(kAlternatesTexts, module);
    if (relink) handler.UseRelinkTitle();
    SetTitleName(*handler.GetWindow(), LeafOf(path.View()));
    const q::QString path_text = q::QString::NewUniString(std::u16string(path.View()));
    const q::QURL url = q::GlobalSession().GetKnownURLForReplica(path_text);
    q::QProject project;
    ThrowIfFailed(
        CUIQUtilities::FindProjectForReplicaSpec(q::QFileSpec::NewFilePath(path_text), project));
    const q::QFile member = FindFile(project, url);
    const int32_t result = handler.RunDialog(project, member, parent_);
    if (!action) return;
    if (result == CUIAlternatesDialogHandler::kResultOpen) {
      *action = kTessaryActionOpen;
      file.Assign(handler.GetResultPath().GetCString());
    } else {
      *action = kTessaryActionNothing;
    }
  });
}
