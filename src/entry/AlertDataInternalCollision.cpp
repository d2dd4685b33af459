// The dialog that asks which copy of a file wins when both have changed.
#include <stdexcept>
#include <string>
#include <vector>

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/LocalizedString.h"
#include "client/strings/UIStrings.h"
#include "dialogs/CUIFileCollisionHandler.h"
#include "entry/AlertDataInternal.h"
#include "entry/LoadModule.h"
#include "entry/NotifyCallbackScope.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "projects/CUIQUtilities.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;

// What the core answers about the copy on this computer, and about the project's.
constexpr int32_t kReplicaVersionSelector = 0;
// This selector and the next go to both GetSize64 and GetModificationDate, so the size and the
// date in one description belong to the same copy.
constexpr int32_t kLocalSelector = 1;
constexpr int32_t kProjectSelector = 3;

const char16_t kInternalFailure[] = u"Internal failure.";

// Throws the status object itself, which is no std::exception. DoFileCollisionDialog has a
// separate catch for it, and FillCollision can stop at a failed step without passing codes back.
void ThrowIfFailed(const q::QStatus& status) {
  if (!status.IsSuccess()) throw status;
}

// The four lines that describe one copy: name, version, size and date.
SCLWString Describe(std::u16string_view name, int32_t version, uint64_t size,
                    const q::QDateTime& date) {
  std::u16string text(name);
  text += u'\n';
  text += ui_strings::kVersionDialogTextVersion.GetText();
  text += u' ';
  text += SCLWString::FromUTF8(std::to_string(version)).View();
  text += u'\n';
  text += CUIQUtilities::FormatUInt64(size).View();
  text += u' ';
  text += ui_strings::kQuantityBytes.GetText();
  text += u'\n';
  text += ui_strings::kButtonLastModified.GetText();
  text += u' ';
  // A missing date leaves its label with nothing after it, so the description still has four lines
  // and both copies line up.
  if (date) text += date.GetDateString().GetUniString();
  return SCLWString(text);
}

// The text already in the control is the pattern, so this works once per loaded module: after the
// first call the placeholder is gone. A control the layout lacks is skipped.
void Fill(SCLControl* control, std::u16string_view value) {
  if (control) control->SetText(ReplacePlaceholders(control->GetText().View(), value));
}

// Long names and translations take more lines than the layout has: the window grows for the
// message, and for the longer description, which its neighbour matches.
void MakeRoomForTexts(const CUIFileCollisionHandler& handler) {
  // Called last by FillCollision, because the room needed depends on the final texts and not on
  // the patterns they replace.
  SCLWindow* window = handler.GetWindow();
  if (!window) return;
  if (auto* message = SCLCast<SCLStaticText>(handler.GetMessageText())) {
    CUIQUtilities::GrowWindowForText(*window, *message, nullptr);
  }
  // Both descriptions go over in one call, so the window can grow once for the longer one and not
  // once for each. A control that is missing or of another type is left out.
  std::vector<SCLStaticText*> descriptions;
  for (SCLControl* description : {handler.GetLocalDescription(), handler.GetProjectDescription()}) {
    if (auto* text = SCLCast<SCLStaticText>(description)) descriptions.push_back(text);
  }
  CUIQUtilities::GrowWindowForTexts(*window, descriptions);
}

}  // namespace

// The name of the folder that holds the file: what stands between the last two "/".
std::u16string FolderNameOf(std::u16string_view full_path) {
  const size_t last = full_path.rfind(u'/');
  // "/a.psd" has its last slash at 0 and gives an empty name. Without the test for 0, last - 1
  // would wrap round, the same slash would be found again, and the length would wrap too,
  // returning "a.psd" as the folder.
  if (last == std::u16string_view::npos || last == 0) return {};
  const size_t before = full_path.rfind(u'/', last - 1);
  if (before == std::u16string_view::npos) return {};
  // For "/project/images/a.psd" the slashes are at 8 and 15, so this takes 15 - 8 - 1 = 6 units
  // from 9: "images". A path with a single slash, such as "images/a.psd", has already returned
  // empty.
  return std::u16string(full_path.substr(before + 1, last - before - 1));
}

// Writes result only when the project or the file cannot be found, so the caller has to preset it
// to kTessaryCollisionRan. A failed status leaves as an exception instead, and in both cases the
// controls still hold their patterns.
void AlertDataInternal::FillCollision(CUIFileCollisionHandler& handler, const SCLWString& url_text,
                                      int32_t& result) {
  const q::QURL url = q::QURL::NewURL(q::GlobalSession(),
                                      q::QString::NewUniString(std::u16string(url_text.View())));
  q::QProject project;
  ThrowIfFailed(CUIQUtilities::FindProjectForURL(url, project));
  if (!project) {
    result = kTessaryCollisionCoreError;
    return;
  }
  q::QAsset asset;
  ThrowIfFailed(project.GetAssetForURL(url, asset, q::QFlags::New()));
  // The cast is empty when there is no asset or when it is no file. Size and version number come
  // from the file, so nothing can be described without it.
  const auto file = q::CoreObjectCast<q::QFile>(asset);
  if (!file) {
    result = kTessaryCollisionCoreError;
    return;
  }
  const std::u16string file_name = url.GetFileName().GetUniString();
  const auto version = q::CoreObjectCast<q::QVersion>(asset);
  const SCLWString mine =
      Describe(file_name, file.GetVersionNumber(kReplicaVersionSelector),
               file.GetSize64(kLocalSelector), asset.GetModificationDate(kLocalSelector));
  // An asset that carries no version is described as version 0, and its size and date are still
  // shown.
  const SCLWString theirs =
      Describe(file_name, version ? version.GetVersion() : 0, file.GetSize64(kProjectSelector),
               asset.GetModificationDate(kProjectSelector));
  if (SCLControl* text = handler.GetProjectDescription()) text->SetText(theirs);
  if (SCLControl* text = handler.GetLocalDescription()) text->SetText(mine);

  const std::u16string folder = FolderNameOf(url.GetFullPath().GetUniString());
  const std::u16string project_name = project.GetName().GetUniString();
  if (SCLControl* message = handler.GetMessageText()) {
    // The order of the values is fixed by the pattern in the layout: folder, project, file name.
    message->SetText(
        ReplacePlaceholders(message->GetText().View(), folder, project_name, file_name));
  }
  Fill(handler.GetFolderText(), folder);
  Fill(handler.GetProjectText(), project_name);
  MakeRoomForTexts(handler);
}

int32_t AlertDataInternal::DoFileCollisionDialog(const SCLWString& url, int32_t* choice,
                                                 bool* apply_to_all) {
  // Declared before the module, so it is destroyed after it and covers the dialog's whole life.
  const CancelPollScope cancel_poll;
  std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("FileCollision");
  auto* handler = module ? SCLCast<CUIFileCollisionHandler>(module->GetMainObject()) : nullptr;
  if (!handler) return kTessaryCollisionRan;
  int32_t result = kTessaryCollisionRan;
  try {
    if (!handler->GetWindow()) throw std::logic_error("The collision dialog has no window.");
    FillCollision(*handler, url, result);
    if (result != kTessaryCollisionRan) {
      // The module goes before the error is shown, and the handler with it: from here on handler
      // must not be used. The catch blocks below follow the same order.
      module.reset();
      CUIQUtilities::ShowErrorForCode(u"", u"", result, kTessaryFailed, parent_);
      return result;
    }
    const int32_t modal_result = handler->RunModal();
    *choice = modal_result;
    // The two outputs are written only once RunModal has returned. On an earlier return, or
    // without the box, the caller's own values stand, so they need to be set beforehand.
    if (SCLControl* box = handler->GetApplyToAllBox()) *apply_to_all = box->IsSelected();
    return kTessaryCollisionRan;
  } catch (const q::QStatus& status) {
    module.reset();
    CUIQUtilities::ShowStatusError(u"", ui_strings::kResolutionFailureResolutionFailure.GetText(),
                                   status, parent_);
    return kTessaryCollisionCoreError;
  } catch (const std::logic_error& error) {
    module.reset();
    CUIQUtilities::ShowErrorWindow(u"", kInternalFailure, SCLWString::FromUTF8(error.what()),
                                   parent_);
    return kTessaryCollisionDamaged;
  } catch (...) {
    module.reset();
    CUIQUtilities::ShowErrorWindow(u"", ui_strings::kUnknownExceptionUnknownException.GetText(),
                                   u"", parent_);
    return kTessaryCollisionOtherError;
  }
}
