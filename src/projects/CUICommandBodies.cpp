/*
 * Holds the bodies of the project browser's commands. Each takes the dialog module, a byte of
 * options and an untyped argument, and returns a result code. A body reads the selected rows or
 * the location from the module, goes from the row to the core's node, asset, project or server,
 * and lets the core or an alert dialog do the work. The bodies keep no state of their own between
 * calls, and each copes with a null module. EditProperties is the one that hands on to other
 * bodies, by the kind of the row.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFavorite.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/gen/FileSpecPlus.h"
#include "client/strings/UIStrings.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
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
// The plain name is tried first, then the name with 2, 3 and so on up to 90, which makes 90 tries
// at most.
constexpr int32_t kFirstFolderNumber = 2;
constexpr int32_t kLastFolderNumber = 90;
// The core's flag of a removal made with Option held.
constexpr int32_t kFlagOptionRemoval = 1111;
// The flag of the connection check before a project's properties.
constexpr int32_t kFlagVerifyProject = 34;
// The error with which a row that is no Workspace is refused: no such resource.
constexpr int32_t kNoSuchResource = ostrel::q::kQStatusCodeNoSuchResource;

// Takes a null module too, so that a body can show an error or a dialog without one.
platform::WindowRef WindowOf(CUIFileDialogModule* module) {
  return CUIQUtilities::GetWindowRef(module ? module->GetDialogWindow() : nullptr);
}

// Names that the core refuses because one is there already, or that it may not make.
bool IsRetriedFailure(const QStatus& status) {
  // Only these failures are worth another name; any other one ends the numbering in NewFolder at
  // once and is shown.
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

// The row that a properties body is about: the first selected, else the location.
SCLFinderObject* SelectedOrRoot(CUIFileDialogModule* module) {
  // The module must not be null here; the callers test it first. With several rows selected, only
  // the first counts.
  SCLFinderObject* row = module->GetSelectionCount() > 0 ? module->GetSelectedItem(0) : nullptr;
  if (row) return row;
  SCLFinderView* view = module->GetCurrentBrowserView();
  return view ? view->GetRootObject() : nullptr;
}

// Shows the node in the first page's browser, by the path that the core gives it.
void ShowInFirstPage(CUIFileDialogModule* module, const QNode& node, bool from_session, bool enter,
                     bool select) {
  CUIProjectBrowserHandler* browser = module ? module->GetPage0Handler() : nullptr;
  CUIProjectBrowserHandler::URLList urls;
  // The path is fetched before the browser is touched, so that a node without one leaves the
  // browser where it was.
  if (!browser || !node || !node.ExploreCanonicalPathURLs(urls)) return;
  // The order matters: the session view is the starting point, the path is followed from there,
  // and the history entry comes after the move.
  if (from_session) browser->BrowseSession();
  browser->GoToPathURLs(urls, enter, select);
  browser->AddItemToHistory(nullptr);
}

}  // namespace

// Bodies

int32_t GoUp(CUIFileDialogModule* module, uint8_t options, void* argument) {
  // Without kGoUpLevels it climbs one level. With it, the argument is the count itself, cast to a
  // pointer and never dereferenced: a pointer value of 3 means three levels, and 0 means there is
  // nothing to do.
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
  // The climb is all or nothing. With two levels asked and only one parent above the root, the
  // ancestor ends up null and the body returns -1 without moving the browser.
  for (int32_t level = 0; level < levels && ancestor; ++level) {
    ancestor = SCLCast<SCLFinderObject>(ancestor->GetParent());
  }
  if (!ancestor) return -1;
  // Done while the ancestor is not yet the location; the history entry follows once the browser
  // has moved to it.
  browser->DiscardExpandedChildren(ancestor);
  browser->NavigateTo(ancestor, true);
  browser->AddItemToHistory(ancestor);
  return 0;
}

// Makes a folder in the selected container, or in the location when nothing is selected, and opens
// its name for editing. It returns -1 when there is no browser or root data, or when several rows
// are selected; a failure of the core is shown and returns 0.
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
  // The folder goes into the node that PreflightTargetNode answers, which need not be the row's
  // own node.
  const QAsset asset = CoreObjectCast<QAsset>(target ? target.PreflightTargetNode() : QNode());
  // A closed container is opened before the core adds the folder to it.
  if (container && container->IsContainer() && !container->IsExpanded()) {
    container->Expand();
    browser->RefreshChangedItem(container);
  }
  const ostrel::q::QFolder parent = CoreObjectCast<ostrel::q::QFolder>(asset);
  // A selected row that does not lead to a folder ends the command quietly.
  if (!parent || !container) return 0;
  const ostrel::q::QProject project = asset.GetProject();

  const std::u16string base = ui_strings::kNewFolderNameMacNewFolder.GetText();
  ostrel::q::QFolder made;
  QStatus status =
      project.CreateFolder(parent, TextFor(base), made, QFlags::New1(kFlagCreateFolder));
  for (int32_t number = kFirstFolderNumber;
       !status.IsSuccess() && IsRetriedFailure(status) && number <= kLastFolderNumber; ++number) {
    // The number follows the plain name after a space, so the first retry ends in " 2". The loop
    // stops at the first success, at a failure that another name cannot cure, or after 90.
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
  // A list can show the new row beneath its container, while the other modes first make the
  // container the location.
  if (mode != SCLFinderDisplayMode::kList) browser->NavigateTo(container, false);
  auto* data = new CUIQDataObj;
  // The new row's data is of the same kind as the root's: a node if the root holds one, otherwise
  // an asset.
  if (root_data->GetNode()) {
    data->SetNode(made_node);
  } else {
    data->SetAsset(made_asset);
  }
  auto* row = new SCLFinderObject;
  const SCLSize size = view->GetDefaultItemSize();
  row->InitItem(data, container, made_asset.IsFolder(), &size, false, false, true, 0, false, false);
  // Makes the row the owner of the data object created with new above, so nothing here deletes it.
  row->SetOwnsData(true);

  view->DeselectAll(false, true);
  container->Collapse();
  // Set between the collapse and the expansion, so that the container is already marked as loaded
  // when it opens again.
  container->SetChildrenLoaded(true);
  container->Expand();
  row->SetSelected(true, true, true);
  row->ScrollIntoView();
  view->Redraw();
  PostLocationChanged(module, 0, nullptr);
  // Editing starts last, when the row is selected, scrolled into view and drawn, and the change of
  // location has been posted.
  row->StartInPlaceEdit(-1);
  return 0;
}

int32_t ShowInExplorer(CUIFileDialogModule* module, uint8_t options, void* argument) {
  // In this form the argument is a pointer to a path string and the module is not used at all, so
  // it may be null.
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
  // A folder counts as local without asking the core, so it is never downloaded here.
  bool local = asset.IsFolder();
  if (!local && project) {
    bool exists = false;
    project.AssetExists(url, exists, local);
    // A file that is not local is downloaded and then asked about again. The second answer
    // decides, not the download's own result: if local is still false, the message about the
    // missing file appears.
    if (!local) {
      ostrel::q::QTypedContainer<QAsset> assets;
      assets.Add(asset);
      project.Download(assets, QFlags::New());
      project.AssetExists(url, exists, local);
    }
  }
  QString path = QString::New();
  // The tests run from left to right, so the URL is known to be there before its path is asked
  // for.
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
  // The first page's handler can fill a favorite from the row itself. On another page the favorite
  // comes from the row's node, and a row that gives none is skipped.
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
  // Rebuilt once after the loop, however many favorites were added.
  module->RebuildPlacesBar();
  return 0;
}

int32_t ShowVersions(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module || module->GetSelectionCount() != 1) return kCannotStart;
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(module->GetSelectedItem(0));
  // The row's data must hold a node, although it is the asset that is used; without one the body
  // returns kCannotStart.
  const QAsset asset = data && data->GetNode() ? data->GetAsset() : QAsset();
  const ostrel::q::QURL url = asset ? asset.GetURL() : ostrel::q::QURL();
  if (!url) return kCannotStart;
  const QString text = url.GetCompleteURL();
  // Starts as nothing, so that a dialog which leaves it alone cannot cause a file to be opened.
  int32_t action = kTessaryActionNothing;
  CUIFileDialogModule::FileSpec version;
  AlertDataInternal alert(CUIQUtilities::GetWindowRef(module->GetDialogWindow()));
  const int32_t result = alert.GetVersionedFile(SCLWString(text ? text.GetUniString() : u""),
                                                &action, version, /*disable_open=*/false);
  // Both must hold: the dialog ran, and the user's action was to open. The result is returned
  // either way.
  if (result == kTessaryVersionsRan && action == kTessaryActionOpen) module->AcceptFile(version);
  return result;
}

int32_t RemoveFromList(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module) return kDone;
  // The nodes first: what the core removes may leave the list before the loop is through.
  std::vector<QNode> nodes;
  for (int32_t i = 0; i < module->GetSelectionCount(); ++i) {
    if (QNode node = CUIProjectBrowserHandler::GetItemNode(module->GetSelectedItem(i))) {
      nodes.push_back(std::move(node));
    }
  }
  const platform::WindowRef window = WindowOf(module);
  for (const QNode& node : nodes) {
    QString label = QString::New();
    // A node that does not support the removal is passed over without a message. The label is
    // needed for the call only.
    if (!node.SupportsOperation(CUIProjectBrowserHandler::kOperationRemoveFromList, QNode(),
                                label)) {
      continue;
    }
    CUIProjectBrowserHandler::NodeList one;
    // Each node is removed by a call of its own, so that one failure is shown and the remaining
    // nodes still get their turn.
    one.Add(node);
    QFlags flags = QFlags::New();
    // The key is read anew for each node, not once for the whole command.
    if (SCLIsOptionKeyDown()) flags.AddFlag(kFlagOptionRemoval);
    const QStatus status = node.RemoveUI(one, window, flags);
    if (!status.IsSuccess()) {
      CUIQUtilities::ShowStatusError(SCLWString(), SCLWString(), status, window);
    }
  }
  return kDone;
}

// Toggles each selected project by its own state. If the first of three is shared and the others
// are not, the first ends up unshared and the other two shared.
int32_t ShareProject(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module || module->GetSelectionCount() < 1) return kDone;
  const platform::WindowRef window = WindowOf(module);
  for (int32_t i = 0; i < module->GetSelectionCount(); ++i) {
    const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(module->GetSelectedItem(i));
    const ostrel::q::QProject project = data ? data->GetProject() : ostrel::q::QProject();
    // Rows without a project, and projects without a server, are left out silently.
    if (!project) continue;
    const ostrel::q::QServer server = project.GetServer();
    if (!server) continue;
    const QStatus status = project.IsShared() ? server.UnShareProject(project, QFlags::New())
                                              : server.ShareProject(project, QFlags::New());
    if (!status.IsSuccess()) {
      CUIQUtilities::ShowStatusError(SCLWString(), SCLWString(), status, window);
    }
  }
  // Runs after failures too, because other projects in the selection may have changed.
  module->UpdateCommandStatus();
  return kDone;
}

int32_t NewProject(CUIFileDialogModule* module, uint8_t, void*) {
  ostrel::q::QServer preferred;
  if (module) {
    SCLFinderObject* row = nullptr;
    if (module->GetSelectionCount() == 1) {
      // One selected row suggests its server to the dialog, and no selection suggests that of the
      // location. With several rows there is no single answer, so the preferred server stays null.
      row = module->GetSelectedItem(0);
    } else if (module->GetSelectionCount() == 0) {
      SCLFinderView* view = module->GetCurrentBrowserView();
      row = view ? view->GetRootObject() : nullptr;
    }
    if (const QNode node = CUIProjectBrowserHandler::GetItemNode(row)) {
      preferred = node.GetServer();
    }
  }
  ostrel::q::QServer chosen;
  ostrel::q::QProject project;
  int32_t result = 0;
  {
    // The inner block ends the alert's life before the browser is moved to the new project.
    AlertDataInternal alert(WindowOf(module));
    result = alert.NewProject(preferred, chosen, project);
  }
  if (result == AlertDataInternal::kProjectDialogDone && project) {
    ShowInFirstPage(module, CoreObjectCast<QNode>(project), /*from_session=*/true,
                    /*enter=*/false, /*select=*/true);
  }
  return result;
}

int32_t ConnectTo(CUIFileDialogModule* module, uint8_t options, void* argument) {
  const auto* given = static_cast<const ostrel::q::QServer*>(argument);
  const bool reconnect = (options & kConnectReconnect) != 0;
  // Owns the address, so that the pointer given to ConnectToServer stays valid during the call. It
  // is filled only when both option bits are set and the argument is a server with a URL;
  // otherwise the call gets null.
  std::optional<ostrel::ktl::gen::String<char16_t>> address;
  if (reconnect && (options & kConnectWithAddress) && given && *given) {
    if (const QString url = given->GetServerURL()) {
      address.emplace(url.GetUniString());
    }
  }
  ostrel::q::QServer server;
  int32_t result = 0;
  {
    AlertDataInternal alert(WindowOf(module));
    result = alert.ConnectToServer(server, reconnect, address ? &*address : nullptr);
  }
  if (result == AlertDataInternal::kProjectDialogDone && server) {
    // The browser enters the server here, whereas NewProject selects the new project in its place
    // without entering it.
    ShowInFirstPage(module, CoreObjectCast<QNode>(server), /*from_session=*/false,
                    /*enter=*/true, /*select=*/false);
  }
  return result;
}

int32_t EditServerProperties(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module) return kDone;
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(SelectedOrRoot(module));
  if (!data) return kDone;
  const ostrel::q::QServer server = data->GetServer();
  // A row without a server is answered with an error and kNoServer; a missing row or missing data
  // ends quietly with kDone.
  if (!server) {
    CUIQUtilities::ShowErrorForCode(SCLWString(), SCLWString(), kErrorCoreStatus, kNoSuchResource,
                                    WindowOf(module));
    return kNoServer;
  }
  AlertDataInternal alert(WindowOf(module));
  return alert.EditServerProperties(server);
}

int32_t EditProjectProperties(CUIFileDialogModule* module, uint8_t, void*) {
  if (!module) return kDone;
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(SelectedOrRoot(module));
  if (!data) return kDone;
  ostrel::q::QProject project = data->GetProject();
  // The project is looked for in three places, the nearest first: the row's data, then its asset,
  // then the location.
  if (!project) {
    if (const QAsset asset = data->GetAsset()) project = asset.GetProject();
  }
  if (!project) project = module->GetLocationProject();
  if (!project) return kDone;
  const platform::WindowRef window = WindowOf(module);
  // Checked before the dialog opens. If it fails, the dialog is never shown and the core's code is
  // both displayed and returned.
  const QStatus status = project.VerifyConnection(QFlags::New1(kFlagVerifyProject));
  if (!status.IsSuccess()) {
    const int32_t code = status.GetStatusCode();
    CUIQUtilities::ShowErrorForCode(SCLWString(), SCLWString(), kErrorCoreStatus, code, window);
    return code;
  }
  int32_t result = 0;
  {
    AlertDataInternal alert(window);
    result = alert.EditProjectProperties(project);
  }
  // Only a result of zero goes on to update the commands; any other is passed to the caller as it
  // is.
  if (result != 0) return result;
  module->UpdateCommandStatus();
  return kDone;
}

int32_t EditProperties(CUIFileDialogModule* module, uint8_t options, void* argument) {
  CUIProjectBrowserHandler* browser = module ? module->GetPage0Handler() : nullptr;
  SCLFinderView* view = browser ? browser->GetFinderView() : nullptr;
  if (!view) return kDone;
  SCLFinderObject* row = nullptr;
  if (module->GetSelectionCount() == 1) {
    row = module->GetSelectedItem(0);
  } else if (module->GetSelectionCount() == 0) {
    row = view->GetRootObject();
  }
  // With several rows selected the row is still null, so there is no node and nothing happens.
  const QNode node = CUIProjectBrowserHandler::GetItemNode(row);
  if (!node) return kDone;
  // The server is tested first, so a server row never gets to the project branch. The row found
  // here only chooses the body, which looks up its own row again through SelectedOrRoot.
  if (CoreObjectCast<ostrel::q::QServer>(node)) {
    return EditServerProperties(module, options, argument);
  }
  if (node.GetProject()) return EditProjectProperties(module, options, argument);
  return kDone;
}

}  // namespace CUICommands
