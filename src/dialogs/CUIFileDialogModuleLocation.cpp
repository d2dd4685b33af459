// Where the managed dialog is and what is chosen there: the location and what the handlers ask of
// it, going to a path, the selected files as the host reads them, the folder to save in, and what
// the system dialog takes over.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QLib.h"
#include "client/core/QNode.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "entry/LastError.h"
#include "entry/UIDataInternal.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

namespace {

// The page that the message handler says is current.
int32_t CurrentPageOf(CUIFileDialogMessageHandler* handler) {
  return handler ? handler->GetCurrentPage() : 0;
}

using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QString;
using ostrel::q::QURL;

// The first lookup of a Workspace asset asks the core to find it on the server too.
constexpr int32_t kFlagFindRemote = 1;
// The project folder of a URL, as the core knows it.
constexpr int32_t kFlagKnownFolder = 4;

// What ResolveTargetFolderURL answers besides 0; each ends as kStatusNoTargetFolder.
constexpr int32_t kNoURLText = -6666;
constexpr int32_t kNoReplicaFolder = 16;
constexpr int32_t kFolderNotOnDisk = -6660;

std::string EightBitText(const QString& text) { return text ? text.GetString() : std::string(); }

QFlags FlagsOf(std::initializer_list<int32_t> values) {
  QFlags flags = QFlags::New();
  for (const int32_t value : values) flags.AddFlag(value);
  return flags;
}

// The folder of the disk that the URL text names or holds, made when it is missing.
int32_t ResolveTargetFolderURL(const std::string& text, std::u16string& path) {
  if (text.empty()) return kNoURLText;
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  const QURL url = session.GetURL(QString::NewString(text.c_str()));
  QString replica = QString::New();
  if (!url || !replica || !url.GetReplicaPath(replica, /*create=*/true)) return kNoReplicaFolder;
  path = replica.GetUniString() ? replica.GetUniString() : u"";
  QURL folder_url = url;
  if (!url.IsFolder() && (!url.GetParentURL(folder_url) || !folder_url)) return kNoReplicaFolder;
  QProject project;
  ostrel::q::QFolder folder;
  const ostrel::q::QStatus status =
      session.GetKnownProjectFolderForURL(folder_url, project, folder, FlagsOf({kFlagKnownFolder}));
  if (!status.IsSuccess() || !folder) return kNoReplicaFolder;
  if (!folder.EnsureReplicaPath().IsSuccess()) return kFolderNotOnDisk;
  return 0;
}

}  // namespace

// The location and its predicates.

void CUIFileDialogModule::SetLocation(SCLFinderObject* item) {
  location_url_.clear();
  location_is_project_root_ = false;
  location_project_ = QProject();
  project_from_location_change_ = false;
  UpdateLocationInfo(item, true);
  if (!item) return;
  SendNavEvent(kNavCBNewLocation, nullptr);
  if (message_handler_) message_handler_->LocationChanged(item);
  if (auto* bar = SCLCast<CUIPlacesBarHandler>(places_bar_handler_)) bar->LocationChanged();
}

void CUIFileDialogModule::UpdateLocationInfo(SCLFinderObject* item, bool location) {
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  if (!data) return;
  // Only a location says whether its project came with it: a selection within the location leaves
  // that as it was, so that the places bar keeps its project rows.
  QURL url;
  if (const QAsset asset = data->GetAsset()) {
    url = asset.GetURL();
    location_is_project_root_ = false;
    location_project_ = asset.GetProject();
    if (location) project_from_location_change_ = static_cast<bool>(location_project_);
  } else if (const QProject project = data->GetNode().GetProject()) {
    url = project.GetProjectURL();
    location_is_project_root_ = true;
    location_project_ = project;
    if (location) project_from_location_change_ = true;
  }
  if (!url) return;
  if (!url.IsFile()) {
    location_url_ = EightBitText(url.GetCompleteURL());
    return;
  }
  QURL parent;
  if (url.GetParentURL(parent) && parent) location_url_ = EightBitText(parent.GetCompleteURL());
}

void CUIFileDialogModule::NotifySelectionChanged() {
  SCLFinderObject* item = GetSelectionCount() == 1 ? GetSelectedItem(0) : nullptr;
  UpdateLocationInfo(item, false);
  if (message_handler_) message_handler_->SelectionChanged();
  if (IsNavStarted()) SendNavEvent(kNavCBSelectEntry, nullptr);
}

void CUIFileDialogModule::NotifyPageShown() {
  NotifySelectionChanged();
  if (auto* bar = SCLCast<CUIPlacesBarHandler>(places_bar_handler_)) bar->PageShown();
}

bool CUIFileDialogModule::IsNodeRootOnFirstPage() {
  return CurrentPageOf(message_handler_) == 0 && location_kind_ == 1;
}

bool CUIFileDialogModule::IsLocationKind2OnFirstPage() {
  return CurrentPageOf(message_handler_) == 0 && location_kind_ == 2;
}

bool CUIFileDialogModule::IsProjectLocation() {
  if (CurrentPageOf(message_handler_) == 0) return location_kind_ == 3;
  return static_cast<bool>(location_project_);
}

// Going to a path.

int32_t CUIFileDialogModule::SetLocationFromPath(const FileSpec& folder) {
  std::u16string path(folder.GetFullName().View());
  if (!path.empty() && path.back() != FileSpec::GetDelimiter()) path += FileSpec::GetDelimiter();
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  const QString path_text = QString::NewUniString(path.c_str());
  const QProject project = session.FindProjectForReplicaPath(path_text);
  if (!project) return kStatusNoProject;
  const QURL url = session.GetKnownURLForReplica(path_text);
  if (!url) return 0;

  QAsset asset;
  ostrel::q::QStatus status;
  {
    const WatchCursorScope busy;
    if (project.IsDesktopProject() && !url.IsRemote(0)) {
      status = project.GetAssetForURL(url, asset, QFlags::New());
    } else {
      status = project.GetAssetForURL(url, asset, FlagsOf({kFlagFindRemote}));
      if (!status.IsSuccess()) status = project.GetAssetForURL(url, asset, QFlags::New());
    }
  }
  if (!status.IsSuccess() || !asset) {
    SetLastErrorFromStatus(status);
    return kStatusCoreFailed;
  }
  if (!page0_handler_) return 0;
  page0_handler_->RevealAsset(asset);
  SCLFinderView* view = page0_handler_->GetFinderView();
  if (SCLFinderObject* root = view ? view->GetRootObject() : nullptr) {
    page0_handler_->AddItemToHistory(root);
  }
  return 0;
}

int32_t CUIFileDialogModule::SetLocationAndSelectFile(const FileSpec& folder, const String& name) {
  if (const int32_t status = SetLocationFromPath(folder); status != 0) return status;
  SCLFinderView* view = GetCurrentBrowserView();
  if (view) view->DeselectAll(false, true);
  SCLFinderObject* item = FindItemByName(SCLWString(name.View()));
  if (!item || !view) return kStatusNoMoreItems;
  item->SetSelected(true, true, true);
  return 0;
}

SCLFinderObject* CUIFileDialogModule::FindItemByName(const SCLWString& name) {
  // Any listed row, one of an open folder too; the dialog asks at every change of the name or the
  // selection, and the view finds the name in its name order rather than naming every row.
  SCLFinderView* view = GetCurrentBrowserView();
  return view ? view->FindListedNamed(name) : nullptr;
}

// The selected files, as the host reads them.

int32_t CUIFileDialogModule::FinderItemToFileSpec(SCLFinderObject* item, FileSpec& spec) {
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  const QAsset asset = data ? data->GetAsset() : QAsset();
  if (!asset || !asset.IsFile()) return kStatusNotAFile;
  const QString url = asset.GetURL().GetCompleteURL();
  if (!url || !url.GetUniString()) return kStatusNotAFile;
  spec.SetFullName(String(url.GetUniString()), ostrel::ktl::gen::kPathKindPOSIX);
  return 0;
}

int32_t CUIFileDialogModule::ReadSelectedFile(int32_t index, FileSpec& folder, String& name) {
  FileSpec spec;
  const int32_t status = FinderItemToFileSpec(GetSelectedItem(index), spec);
  if (status != 0) return status;
  return ostrel::ktl::SplitResultSpec(spec, folder, name) ? 0 : kStatusNotAFile;
}

int32_t CUIFileDialogModule::GetFirstSelectedFile(FileSpec& folder, String& name) {
  if (GetSelectionCount() == 0) {
    selection_iterator_ = -1;
    return kStatusNoMoreItems;
  }
  const int32_t status = ReadSelectedFile(0, folder, name);
  if (status == 0) selection_iterator_ = 1;
  return status;
}

int32_t CUIFileDialogModule::GetNextSelectedFile(FileSpec& folder, String& name) {
  if (GetSelectionCount() == 0 || selection_iterator_ < 0 ||
      selection_iterator_ >= GetSelectionCount()) {
    selection_iterator_ = -1;
    return kStatusNoMoreItems;
  }
  const int32_t status = ReadSelectedFile(selection_iterator_, folder, name);
  selection_iterator_ = status == 0 ? selection_iterator_ + 1 : -1;
  return status;
}

void CUIFileDialogModule::UpdateFileNameFromSelection() {
  const int32_t count = GetSelectionCount();
  if (count == 0) return;
  if (count > 1) {
    SetFileName(String(u""));
    return;
  }
  SCLFinderObject* item = GetSelectedItem(0);
  if (!item || item->IsContainer()) return;
  FileSpec folder;
  String name;
  if (GetFirstSelectedFile(folder, name) == 0) SetFileName(name);
}

// The folder to save in.

int32_t CUIFileDialogModule::GetTargetFileSpec(FileSpec& folder) {
  std::string text = location_url_;
  if (location_is_project_root_ && location_project_) {
    const QNode target = ostrel::q::CoreObjectCast<QNode>(location_project_).PreflightTargetNode();
    if (const QAsset asset = ostrel::q::CoreObjectCast<QAsset>(target)) {
      text = EightBitText(asset.GetURL().GetCompleteURL());
    }
  }
  return URLTextToFileSpec(text, folder);
}

int32_t CUIFileDialogModule::URLTextToFileSpec(const std::string& url, FileSpec& folder) {
  std::u16string path;
  if (ResolveTargetFolderURL(url, path) != 0) return kStatusNoTargetFolder;
  // As the host's results give folders: without a closing delimiter.
  FileSpec resolved;
  if (!ostrel::ktl::SetResultFolder(resolved, path)) return kStatusNoTargetFolder;
  folder = resolved;
  return 0;
}

void CUIFileDialogModule::CopyStateToPlatformDialog() {
  if (!dialog_data_) return;
  dialog_data_->PlatformSelectTypeMenu(GetFormatIndex());
  FileSpec folder;
  if (GetTargetFileSpec(folder) == 0) dialog_data_->PlatformSetLocation(folder);
  String name;
  GetFileName(name);
  dialog_data_->PlatformSetFileName(name);
}
