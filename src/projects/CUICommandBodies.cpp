#include <string>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFavorite.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/gen/FileSpecPlus.h"
#include "client/strings/UIStrings.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/AlertDataInternal.h"
#include "entry/RevealItems.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"
#include "tessaryui/core/status_codes.h"
#include "tessaryui/tessaryui.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;
using ostrel::q::QString;

namespace CUICommands {
namespace {

// The flag with which the core makes a folder, and the numbers that new names may take.
constexpr int32_t kFlagCreateFolder = 0;
constexpr int32_t kFirstFolderNumber = 2;
constexpr int32_t kLastFolderNumber = 90;

platform::WindowRef WindowOf(CUIFileDialogModule* module) {
  return CUIQUtilities::GetWindowRef(module ? module->GetDialogWindow() : nullptr);
}

// Names that the core refuses because one is there already, or that it may not make.
bool IsRetriedFailure(const QStatus& status) {
  const int32_t code = status.GetStatusCode();
  return code == ostrel::q::kQErrorCodeMultiStatus ||
         code == ostrel::q::kQStatusCodeCantCreateFolder ||
         code == ostrel::q::kQStatusCodeForbidden;
}

QString TextFor(const std::u16string& text) { return QString::NewUniString(text); }

void ShowNoLocalFile(CUIFileDialogModule* module) {
  CUIQUtilities::ShowErrorWindow(
      SCLWString(), SCLWString(ui_strings::kShowInExplorerLocalFileDoesNotExist.GetText()),
      SCLWString(), WindowOf(module));
}

}  // namespace

// Bodies

int32_t GoUp(CUIFileDialogModule* module, uint8_t options, void* argument) {
  int32_t levels = 1;
  if (options & kGoUpLevels) {
    levels = static_cast<int32_t>(reinterpret_cast<intptr_t>(argument));
    if (levels == 0) return 0;
  }
  CUIProjectBrowserHandler* browser = module ? module->GetPage0Handler() : nullptr;
  SCLFinderView* view = browser ? browser->GetFinderView() : nullptr;
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!CUIProjectBrowserHandler::GetItemNode(root)) return -1;
  SCLFinderObject* ancestor = root;
  for (int32_t level = 0; level < levels && ancestor; ++level) {
    ancestor = SCLCast<SCLFinderObject>(ancestor->GetParent());
  }
  if (!ancestor) return -1;
  browser->DiscardExpandedChildren(ancestor);
  browser->NavigateTo(ancestor, true);
  browser->AddItemToHistory(ancestor);
  return 0;
}

int32_t NewFolder(CUIFileDialogModule* module, uint8_t, void*) {
  CUIProjectBrowserHandler* browser = module ? module->GetPage0Handler() : nullptr;
  SCLFinderView* view = module ? module->GetCurrentBrowserView() : nullptr;
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  CUIQDataObj* root_data = CUIProjectBrowserHandler::GetItemData(root);
  if (!browser || !root_data) return -1;
  SCLFinderObject* container = nullptr;
  switch (module->GetSelectionCount()) {
    case 0:
      container = root;
      break;
    case 1:
      container = module->GetSelectedItem(0);
      break;
    default:
      return -1;
  }
  const QNode target = CUIProjectBrowserHandler::GetItemNode(container);
  const QAsset asset = CoreObjectCast<QAsset>(target ? target.PreflightTargetNode() : QNode());
  if (container && container->IsContainer() && !container->IsExpanded()) {
    container->Expand();
    browser->RefreshChangedItem(container);
  }
  const ostrel::q::QFolder parent = CoreObjectCast<ostrel::q::QFolder>(asset);
  if (!parent || !container) return 0;
  const ostrel::q::QProject project = asset.GetProject();

  const std::u16string base = ui_strings::kNewFolderNameMacNewFolder.GetText();
  ostrel::q::QFolder made;
  QStatus status =
      project.CreateFolder(parent, TextFor(base), made, QFlags::New1(kFlagCreateFolder));
  for (int32_t number = kFirstFolderNumber;
       !status.IsSuccess() && IsRetriedFailure(status) && number <= kLastFolderNumber; ++number) {
    status = project.CreateFolder(parent, TextFor(base + u" " + ToDecimalString(number)), made,
                                  QFlags::New1(kFlagCreateFolder));
  }
  if (!status.IsSuccess() || !made) {
    CUIQUtilities::ShowStatusError(SCLWString(), SCLWString(), status, WindowOf(module));
    return 0;
  }

  const QAsset made_asset = CoreObjectCast<QAsset>(made);
  const QNode made_node = CoreObjectCast<QNode>(made);
  const auto mode = view->GetDisplayMode();
  if (mode != SCLFinderDisplayMode::kList) browser->NavigateTo(container, false);
  auto* data = new CUIQDataObj;
  if (root_data->GetNode()) {
    data->SetNode(made_node);
  } else {
    data->SetAsset(made_asset);
  }
  auto* row = new SCLFinderObject;
  const SCLSize size = view->GetDefaultItemSize();
  row->InitItem(data, container, made_asset.IsFolder(), &size, false, false, true, 0, false, false);
  row->SetOwnsData(true);

  view->DeselectAll(false, true);
  container->Collapse();
  container->SetChildrenLoaded(true);
  container->Expand();
  row->SetSelected(true, true, true);
  row->ScrollIntoView();
  view->Redraw();
  PostLocationChanged(module, 0, nullptr);
  row->StartInPlaceEdit(-1);
  return 0;
}

int32_t ShowInExplorer(CUIFileDialogModule* module, uint8_t options, void* argument) {
  if (options & kRevealPath) {
    const auto* path = static_cast<const ostrel::ktl::gen::String<char16_t>*>(argument);
    if (!path) return 0;
    ostrel::ktl::gen::FileSpecPlus<char16_t> spec;
    spec.SetFullName(*path);
    return RevealInFinder(spec, false);
  }
  if (!module || module->GetSelectionCount() != 1) return 0;
  const QNode node = CUIProjectBrowserHandler::GetItemNode(module->GetSelectedItem(0));
  const QAsset asset = CoreObjectCast<QAsset>(node ? node.PreflightTargetNode() : QNode());
  if (!asset) {
    ShowNoLocalFile(module);
    return 0;
  }
  const ostrel::q::QURL url = asset.GetURL();
  const ostrel::q::QProject project = asset.GetProject();
  bool local = asset.IsFolder();
  if (!local && project) {
    bool exists = false;
    project.AssetExists(url, exists, local);
    if (!local) {
      ostrel::q::QTypedContainer<QAsset> assets;
      assets.Add(asset);
      project.Download(assets, QFlags::New());
      project.AssetExists(url, exists, local);
    }
  }
  QString path = QString::New();
  if (!local || !url || !url.GetReplicaPath(path, false) || !path) {
    ShowNoLocalFile(module);
    return 0;
  }
  // As the core gives it: a decomposed form would name another file on this system.
  ostrel::ktl::gen::FileSpecPlus<char16_t> spec;
  spec.SetFullName(ostrel::ktl::gen::String<char16_t>(path.GetUniString()));
  return RevealInFinder(spec, false);
}

int32_t AddToFavorites(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module || module->GetSelectionCount() < 1) return 0;
  CUIProjectBrowserHandler* first = module->GetPage0Handler();
  const bool on_first_page = first && module->GetCurrentBrowserHandler() == first;
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  for (int32_t i = 0; i < module->GetSelectionCount(); ++i) {
    SCLFinderObject* item = module->GetSelectedItem(i);
    if (on_first_page) {
      ostrel::q::QFavorite favorite = ostrel::q::QFavorite::New();
      if (first->FillFavorite(favorite, item)) session.AddFavorite(favorite);
    } else if (const QNode node = CUIProjectBrowserHandler::GetItemNode(item)) {
      if (const ostrel::q::QFavorite favorite = node.GetURITypeCanonicalFavorite()) {
        session.AddFavorite(favorite);
      }
    }
  }
  module->RebuildPlacesBar();
  return 0;
}

int32_t ShowVersions(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module || module->GetSelectionCount() != 1) return kCannotStart;
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(module->GetSelectedItem(0));
  const QAsset asset = data && data->GetNode() ? data->GetAsset() : QAsset();
  const ostrel::q::QURL url = asset ? asset.GetURL() : ostrel::q::QURL();
  if (!url) return kCannotStart;
  const QString text = url.GetCompleteURL();
  int32_t action = kTessaryActionNothing;
  CUIFileDialogModule::FileSpec version;
  AlertDataInternal alert(CUIQUtilities::GetWindowRef(module->GetDialogWindow()));
  const int32_t result = alert.GetVersionedFile(SCLWString(text ? text.GetUniString() : u""),
                                                &action, version, /*disable_open=*/false);
  if (result == kTessaryVersionsRan && action == kTessaryActionOpen) module->AcceptFile(version);
  return result;
}

}  // namespace CUICommands
