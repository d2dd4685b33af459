// The check-in comment dialogs.
#include <string>

#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/core/QDocument.h"
#include "client/gen/CARM.h"
#include "client/strings/LocalizedString.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUISaveVersionMessageHandler.h"
#include "dialogs/CUITextView.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
#include "entry/LoadModule.h"
#include "entry/NotifyCallbackScope.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "projects/CUIQUtilities.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;
using ostrel::ktl::gen::FileSpecPlus;
using ostrel::ktl::gen::String;

// Both "SaveVersion" and "BatchSaveVersion" are searched for these two IDs: the field the user
// types in, and the text that takes the version number or the number of files.
constexpr OSType kCommentField = FourCC("TXFL");
constexpr OSType kCommentText = FourCC("COMM");

// What the core is asked for once more when the Workspace does not know the file yet.
constexpr int32_t kNewFileFlag = 1;
// The last error's component-specific parts for files that the Workspace cannot place.
constexpr int32_t kNoKnownURL = 3;
constexpr int32_t kNoProject = 16;
// Set when an asset was found but carries no version. FindNextVersion does not recover from it, so
// the user sees it as an error.
constexpr int32_t kNoVersion = -1;

// Stays on as the label when no next number can be worked out.
const char16_t kUnknownVersion[] = u"??";
const char16_t kFirstVersion[] = u"1";

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The dialog's handler and window, or null with the last error set for a damaged module.
CUISaveVersionMessageHandler* OpenDialog(const char* name, std::unique_ptr<SCLModule>& module) {
  // The module is handed out through the parameter because the handler lives inside it: the caller
  // has to keep it until the comment has been read from the field.
  module = CommonUI_Private::LoadModule(name);
  auto* handler = module ? SCLCast<CUISaveVersionMessageHandler>(module->GetMainObject()) : nullptr;
  if (handler && handler->GetWindow()) return handler;
  // The first value is what GetLastErrorCode gives back, so callers can return it directly. The
  // second is the component-specific part.
  SetLastError(kTessaryCommentNotShown, kTessaryFailed);
  return nullptr;
}

// The module's text, with the value for its placeholder, when the text is there.
void FillText(SCLControl* text, std::u16string_view value) {
  if (text) text->SetText(ReplacePlaceholders(text->GetText().View(), value));
}

void FillTitle(SCLWindow& window, std::u16string_view value) {
  window.SetTitle(ReplacePlaceholders(window.GetTitle().View(), value));
}

// Hands over the comment when the user confirmed, and leaves the last error as the run ended. The
// comment is a string of the core's: one that cannot be seen to hold the text is a failure, and
// emptied again.
void TakeComment(int32_t modal_result, const SCLTextView* field, String<char16_t>& comment) {
  // A confirmed run without a field is a failure of its own, since there is nowhere to read from.
  // A modal result other than OK and Cancel leaves the last error as it was.
  if (modal_result == kModalResultOK && field) {
    const SCLWString text = field->GetAllText();
    // Copied into a string because the cut view has no terminator at its end, and the assignment
    // below reads up to one.
    const std::u16string cut(CutComment(text.View()));
    comment = cut.c_str();
    // The assignment stops at the first null unit, so a text with one inside arrives shorter and
    // fails here, as does one that was not stored at all.
    if (comment.View() != cut) {
      comment = u"";
      SetLastError(kTessaryFailed, kTessaryFailed);
    }
  } else if (modal_result == kModalResultOK) {
    SetLastError(kTessaryCommentNoField, kTessaryCommentNoField);
  } else if (modal_result == kModalResultCancel) {
    SetLastError(kErrorCancelled, kErrorCancelled);
  }
}

SCLWString DecimalOf(int64_t value) { return SCLWString::FromUTF8(std::to_string(value)); }

}  // namespace

// Returns a view into the caller's text, which has to outlive it. A text of exactly
// kMostCommentUnits is kept whole.
std::u16string_view CutComment(std::u16string_view text) {
  if (text.size() <= kMostCommentUnits) return text;
  size_t length = kMostCommentUnits;
  // A character outside the basic plane takes two units. If the last unit kept were 0xD83D and the
  // first one dropped 0xDE00, the cut would leave half a character, so it moves back by one and
  // drops both.
  if (IsHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

SCLWString AlertDataInternal::FindNextVersion(const q::QString& path, q::QAsset& asset) {
  const q::QSession session = q::GlobalSession();
  const q::QURL url = session.GetKnownURLForReplica(path);
  const q::QProject project = session.FindProjectForReplicaPath(path);
  // The missing URL is tested first. When URL and project are both missing, the error is the one
  // the last step recovers from.
  if (!url) {
    SetLastError(kErrorCoreStatus, kNoKnownURL);
  } else if (!project) {
    SetLastError(kErrorCoreStatus, kNoProject);
  }
  SCLWString label(kUnknownVersion);
  if (IsLastErrorClear()) {
    SetLastErrorFromStatus(project.GetAssetForURL(url, asset, q::QFlags::New()));
  }
  if (IsLastErrorClear()) {
    if (const auto version = q::CoreObjectCast<q::QVersion>(asset)) {
      const int64_t next = int64_t{version.GetVersion()} + 1;
      if (next >= 0) label = DecimalOf(next);
    } else {
      SetLastError(kErrorCoreStatus, kNoVersion);
    }
  }
  // A file that the Workspace does not know yet becomes its first version.
  if (!IsLastErrorClear() && GetComponentSpecificError() == kNoKnownURL) {
    // Clearing the error lets GetVersionComments go on to its dialog. With kNoProject or
    // kNoVersion the error stays, and the caller shows it and stops.
    ClearLastError();
    if (project) project.GetAssetForURL(url, asset, q::QFlags::New1(kNewFileFlag));
    label = kFirstVersion;
  }
  return label;
}

// Success is a clear last error, whose code is what gets returned. kTessaryCommentTaken has to
// equal that code, since AskVersionCommentFor takes any other value for a failure.
int32_t AlertDataInternal::GetVersionComments(const q::QString& path, String<char16_t>& comment) {
  ClearLastError();
  const CancelPollScope cancel_poll;
  const q::QURL url = q::GlobalSession().GetURLForFilePath(path);
  // Without a URL the name is empty and the title's placeholder is replaced by nothing.
  const SCLWString name = url ? SCLWString(url.GetFileName().GetUniString()) : SCLWString();

  std::unique_ptr<SCLModule> module;
  CUISaveVersionMessageHandler* handler = OpenDialog("SaveVersion", module);
  if (!handler) return GetLastErrorCode();
  SCLWindow& window = *handler->GetWindow();
  SCLView& root = *window.GetRootView();
  auto* field = root.FindViewByID<SCLTextView>(kCommentField);
  FillTitle(window, name.View());

  q::QAsset asset;
  if (auto* version_text = root.FindViewByID<SCLStaticText>(kCommentText)) {
    // Fills asset as well as the label. RunDialog gets the asset below, so this has to come first.
    FillText(version_text, FindNextVersion(path, asset).View());
  }
  if (!IsLastErrorClear()) {
    CUIQUtilities::ShowLastError(u"", u"", parent_);
    return GetLastErrorCode();
  }
  ClearLastError();
  // The run ends before TakeComment starts, and the field is still alive then because module is
  // released only on return.
  TakeComment(handler->RunDialog(&asset, parent_), field, comment);
  return GetLastErrorCode();
}

int32_t AlertDataInternal::GetMonitorVersionComments(const CARMReplicaMonitor& monitor,
                                                     String<char16_t>& comment) {
  ClearLastError();
  const FileSpecPlus<char16_t> path(monitor.GetReplicaPath().GetFullName());
  return AskForWorkingCopy(path, monitor.IsTemporaryVersion(), comment);
}

int32_t AlertDataInternal::GetDocumentVersionComments(const q::QDocument& document,
                                                      q::QString& comment) {
  ClearLastError();
  const q::QString replica_path = document.GetReplicaFileSpec().GetFilePath(false);
  const FileSpecPlus<char16_t> path(replica_path.GetUniString());
  String<char16_t> text;
  const int32_t result = AskForWorkingCopy(path, document.IsTemporaryVersion(), text);
  // The comment is overwritten whatever the outcome: text starts empty, so a refused promotion
  // empties what the caller passed in.
  comment.SetUniString(text.CStr());
  if (result == kTessaryCommentTaken && text.View() != comment.GetUniString()) {
    comment.SetUniString(u"");
    SetLastError(kTessaryFailed, kTessaryFailed);
    return kTessaryFailed;
  }
  return result;
}

// A temporary version is checked in only once the user has agreed to promote it.
int32_t AlertDataInternal::AskForWorkingCopy(const FileSpecPlus<char16_t>& path,
                                             bool is_temporary_version, String<char16_t>& comment) {
  // Returns before GetVersionComments, so a refusal leaves comment untouched and no comment dialog
  // opens.
  if (is_temporary_version && !ConfirmPromotion(path)) {
    SetLastError(kErrorCancelled, kErrorCancelled);
    return kTessaryCommentCancelled;
  }
  const q::QString path_text = q::QString::NewUniString(path.GetFullName().CStr());
  const int32_t result = GetVersionComments(path_text, comment);
  // Puts the result in both parts of the last error. A finer component-specific value, such as
  // kNoProject, is replaced by the code itself.
  SetLastError(result, result);
  return GetLastErrorCode();
}

bool AlertDataInternal::ConfirmPromotion(const FileSpecPlus<char16_t>& path) {
  const SCLWString leaf = CUIQUtilities::GetLeafName(path);
  String<char16_t> owner;
  // An owner that is found but has an empty name counts as no owner, so the warning about a lock
  // never appears without a name. In both alerts, any answer but kTessaryAlertOK refuses the
  // promotion.
  if (CUIQUtilities::GetLockOwnerName(path, owner) && !owner.View().empty()) {
    return PromoteLockedWarningAlert(leaf, SCLWString(owner.View()), SCLWString()) ==
           kTessaryAlertOK;
  }
  return PromoteVersionWarningAlert(leaf, SCLWString()) == kTessaryAlertOK;
}

int32_t AlertDataInternal::GetBatchVersionComments(int32_t count, String<char16_t>& comment) {
  ClearLastError();
  const CancelPollScope cancel_poll;
  std::unique_ptr<SCLModule> module;
  CUISaveVersionMessageHandler* handler = OpenDialog("BatchSaveVersion", module);
  if (!handler) return GetLastErrorCode();
  SCLWindow& window = *handler->GetWindow();
  SCLView& root = *window.GetRootView();
  auto* field = root.FindViewByID<SCLTextView>(kCommentField);
  const SCLWString files = DecimalOf(count);
  FillTitle(window, files.View());
  if (auto* count_text = root.FindViewByID<SCLStaticText>(kCommentText)) {
    FillText(count_text, files.View());
  } else {
    SetLastError(kTessaryCommentNoField, kTessaryCommentNoField);
    CUIQUtilities::ShowLastError(u"", u"", parent_);
  }
  // A missing count text has been reported but does not stop the dialog. Its error is cleared so
  // that the returned code tells only how the run ended.
  ClearLastError();
  TakeComment(CUIQUtilities::RunWindowAppModal(parent_, &window, field), field, comment);
  return GetLastErrorCode();
}

// One file is asked about by name, while any other count, 0 included, goes to the batch dialog and
// leaves single unused.
int32_t AskVersionCommentFor(AlertDataInternal& alert, const q::QAsset& single, int32_t count,
                             q::QString& comment) {
  String<char16_t> text;
  int32_t result = kTessaryCommentNotShown;
  if (count == 1) {
    const q::QURL url = single ? single.GetURL() : q::QURL();
    q::QString path = q::QString::New();
    // The question names the file by its working copy: without it, it would name none.
    if (!url || !path || !url.GetReplicaPath(path, /*create=*/false)) {
      SetLastError(kErrorCoreStatus, q::kQStatusCodeNoSuchReplica);
      return GetLastErrorCode();
    }
    result = alert.GetVersionComments(path, text);
  } else {
    result = alert.GetBatchVersionComments(count, text);
  }
  if (result != kTessaryCommentTaken) return result;
  comment.SetUniString(text.CStr());
  // The comment passes from one string type to another through a terminated pointer, so it is
  // compared again: a shortened comment is emptied and reported, not checked in.
  if (text.View() == comment.GetUniString()) return kTessaryCommentTaken;
  comment.SetUniString(u"");
  SetLastError(kTessaryFailed, kTessaryFailed);
  return kTessaryFailed;
}

bool AskBatchVersionComment(q::QString& comment, const q::QContainer& assets,
                            platform::WindowRef parent) {
  AlertDataInternal alert(parent);
  const int32_t count = assets.Size();
  // The first entry is read only when it is the sole one. If it is no asset the cast is empty, and
  // the question fails for want of a URL.
  const q::QAsset first = count == 1 ? q::CoreObjectCast<q::QAsset>(assets.GetAt(0)) : q::QAsset();
  // Cancelling and failing both give false. The last error tells them apart.
  return AskVersionCommentFor(alert, first, count, comment) == kTessaryCommentTaken;
}
