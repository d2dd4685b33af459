// The browser's command codes. A message with its flag set is a query: it answers whether the
// command would run now and changes nothing but the operation text. The same message with the flag
// clear runs the command. A few act in every state, as their comments say.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFolder.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQWindows.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QNode;

using namespace CUICommandCodes;

namespace {

constexpr int32_t kOperationShowVersions = 18;

// Compared with the module's GetDialogKind. Without a module, HandleCommand takes the kind to be
// kOpenDialog.
constexpr int32_t kSaveDialog = 2;
constexpr int32_t kOpenDialog = 0;
constexpr int16_t kCheckMark = 0x12;
constexpr int16_t kNoMark = 0;
// The names under which FindCommandItem looks up the two items that carry a check mark. When no
// item is found, the command still runs and only the mark is left out.
constexpr const char* kShowDeletedItemsName = "show deleted items";
constexpr const char* kShowFileInfoAreaName = "show file info area";

// The properties of the one selected row, or of the location: a project's, also when the location
// is an asset of one, or a Workspace's. Each body finds its row again itself.
bool EditPropertiesCommand(CUIProjectBrowserHandler& browser, bool query) {
  CUIFileDialogModule* module = browser.GetModule();
  SCLFinderView* view = browser.GetFinderView();
  if (!module || !view || module->GetSelectionCount() > 1) return false;
  const int32_t view_selected = view->CountSelected();
  SCLFinderObject* item = view_selected == 1 ? module->GetSelectedItem(0) : view->GetRootObject();
  QNode node = CUIProjectBrowserHandler::GetItemNode(item);
  if (!node) return false;
  ostrel::q::QProject project = CoreObjectCast<ostrel::q::QProject>(node);
  // Only a location is traced from asset to project; a selected asset row is refused further down.
  // The node is replaced along with it, so that the project, not the asset, is asked whether its
  // properties can be edited.
  if (!project && view_selected == 0) {
    if (const ostrel::q::QAsset asset = CoreObjectCast<ostrel::q::QAsset>(node)) {
      project = asset.GetProject();
      node = CoreObjectCast<QNode>(project);
    }
  }
  if (project) {
    ostrel::q::QString label = ostrel::q::QString::New();
    if (!node || !node.SupportsOperation(CUIProjectBrowserHandler::kOperationEditProperties,
                                         QNode(), label)) {
      return false;
    }
    if (!query) CUICommands::EditProjectProperties(module, 0, nullptr);
    return true;
  }
  // A Workspace is not asked whether it supports the operation; being one is enough.
  if (!CoreObjectCast<ostrel::q::QServer>(node)) return false;
  if (!query) CUICommands::EditServerProperties(module, 0, nullptr);
  return true;
}

// The selection, or the location when nothing is selected, brought into step through the core's
// own dialog. Without a location, or with a row without node, there is nothing to do, and that is
// no refusal.
bool SynchronizeCommand(CUIProjectBrowserHandler& browser, bool query) {
  SCLFinderView* view = browser.GetFinderView();
  const QNode root = CUIProjectBrowserHandler::GetItemNode(view ? view->GetRootObject() : nullptr);
  if (!root) return true;
  CUIProjectBrowserHandler::NodeList nodes;
  if (!browser.CollectSelectedNodes(nodes)) return true;
  // From here on the list has at least one node, which the GetAt(0) below relies on.
  if (nodes.Size() == 0) nodes.Add(root);
  const QNode first = nodes.GetAt(0);
  // The first node answers for the whole list. The operation text is set even when the answer is
  // no, so it can be empty or name an operation that is refused.
  if (query) {
    ostrel::q::QString label = ostrel::q::QString::New();
    const bool supported = first.MultiSupportsOperation(
        CUIProjectBrowserHandler::kOperationSynchronize, root, nodes, label);
    browser.SetOperationText(SCLWString(label ? label.GetUniString() : u""));
    return supported;
  }
  CUIFileDialogModule* module = browser.GetModule();
  const platform::WindowRef window =
      CUIQUtilities::GetWindowRef(module ? module->GetDialogWindow() : nullptr);
  // The run does not repeat the support question. A failed status is shown to the user over the
  // dialog's window, and the command still counts as handled.
  const ostrel::q::QStatus status = first.SyncUI(nodes, window, ostrel::q::QFlags::New());
  if (!status.IsSuccess()) ostrel::q::GlobalSession().ErrorUI(window, status);
  return true;
}

}  // namespace

// Each case first tests whether the command fits the present state, then does the work only when
// the flag is clear, so a run is mostly held to the same conditions as its query. Cases that pass
// the message on leave the reading of the flag to the method they call. Module and view can both
// be null, and each case must allow for that before it uses them.
bool CUIProjectBrowserHandler::HandleCommand(SCLControlMsg& message) {
  const OSType code = message.GetWhat();
  const bool query = message.GetFlag();
  CUIFileDialogModule* module = module_;
  SCLFinderView* view = GetFinderView();
  // Looks the view up at each call, because a refresh can replace the rows and a root fetched
  // earlier would then be out of date.
  const auto root = [this] {
    SCLFinderView* shown = GetFinderView();
    return shown ? shown->GetRootObject() : nullptr;
  };
  // Two counts that need not be taken as equal: the first is the module's, the second that of this
  // browser's own view. Each case tests the one that belongs to the object it then reads the rows
  // from.
  const int32_t selected = module ? module->GetSelectionCount() : 0;
  const int32_t view_selected = view ? view->CountSelected() : 0;
  const int32_t kind = module ? module->GetDialogKind() : kOpenDialog;

  switch (code) {
    case kCommandRefresh:
      if (!query) RefreshRoot();
      return true;

    case kCommandRefreshView:
      if (query) return true;
      // The expanded folders come first, then the root or, when something is selected, the
      // selection. Navigation and scrolling come last, on whatever rows the refreshes left.
      ReexploreExpandedFolders(root());
      if (selected == 0) {
        RefreshRoot();
      } else {
        RefreshSelectionFromServer();
      }
      // The refreshes may have replaced rows: the root is asked for again.
      NavigateTo(root(), true);
      if (SCLFinderView* shown = GetFinderView()) shown->ScrollToOrigin(false);
      return true;

    case kCommandOpenItem:
      // A save dialog never opens an item through this code, and two or more selected rows are
      // refused as well.
      if (!module || kind == kSaveDialog || selected != 1) return false;
      if (!query) OpenItem(module->GetCurrentBrowserView(), module->GetSelectedItem(0));
      return true;

    case kCommandOpenContainingFolder:
      return OpenContainingFolder(message);
    case kCommandBack:
      return GoBack(message);
    case kCommandForward:
      return GoForward(message);

    case kCommandNewFolder: {
      if (!module || GetCurrentPage() != 0) return false;
      // Stays empty when several rows are selected, so neither cast below succeeds and the command
      // is refused.
      QNode target;
      if (selected == 1) {
        target = GetItemNode(module->GetSelectedItem(0));
      } else if (selected == 0) {
        target = GetItemNode(root());
      }
      bool allowed = false;
      if (const ostrel::q::QProject project = CoreObjectCast<ostrel::q::QProject>(target)) {
        allowed = project.GetOnline();
      } else if (CoreObjectCast<ostrel::q::QFolder>(target)) {
        const ostrel::q::QProject project = target.GetProject();
        // A folder needs more than its online project: it must also be a container. The project
        // itself is only asked whether it is online.
        allowed = project && project.GetOnline() && target.IsContainer();
      }
      if (allowed && !query) CUICommands::NewFolder(module, 0, nullptr);
      return allowed;
    }

    case kCommandShowInExplorer: {
      if (!module || selected != 1) return false;
      // The asset is taken from the node's preflight target rather than from the row itself, so a
      // row whose own node is no asset can still qualify through its target.
      const QNode node = GetItemNode(module->GetSelectedItem(0));
      const ostrel::q::QAsset asset =
          CoreObjectCast<ostrel::q::QAsset>(node ? node.PreflightTargetNode() : QNode());
      if (!asset || asset.GetIsDeleted()) return false;
      if (!query) CUICommands::ShowInExplorer(module, 0, nullptr);
      return true;
    }

    case kCommandShowDeleted:
      // A query always says yes, and without a module a run has nothing to switch.
      if (query || !module) return true;
      {
        // The state before the switch. When it is true, the mark is taken away and the setting
        // becomes false. The folders are explored and listed again only after the setting has
        // changed, so that they are read under the new one.
        const bool shown = module->GetShowDeletedItems();
        if (SCLMenuItem* item = module->FindCommandItem(SCLString(kShowDeletedItemsName))) {
          item->SetMark(shown ? kNoMark : kCheckMark);
        }
        module->SetShowDeletedItems(!shown);
      }
      ReexploreExpandedFolders(root());
      if (SCLFinderObject* item = root()) ReloadTree(item);
      // Folders listed before that are out of sight now, closed or beside the way up.
      if (SCLFinderView* shown = GetFinderView()) RelistHiddenRows(shown->GetTopmostObject());
      return true;

    case kCommandFileInfoArea:
      if (!split_target_) return false;
      if (query) return kind == kOpenDialog;
      // The split comes first, then the pane's content, and the menu mark last, because the mark
      // is read from whether the pane is visible after the split.
      SendControlMessageNoFlag(this, split_target_, kCommandSplit);
      UpdateFileInfoPane();
      if (module && module->HasFileInfoPane()) {
        if (SCLMenuItem* item = module->FindCommandItem(SCLString(kShowFileInfoAreaName))) {
          item->SetMark(module->IsFileInfoPaneVisible() ? kCheckMark : kNoMark);
        }
      }
      return true;

    // Acts on a query too, and always answers true. Watching is resumed only when this handler is
    // the one of page 0.
    case kCommandChapterNotice:
      // The places leave the projects' rows unwatched when they show another page.
      if (module && module->GetPage0Handler() == this) ResumeWatching();
      if (module) module->NotifyPageShown();
      return true;

    case kCommandListView:
    case kCommandThumbnailView:
    case kCommandIconView:
    case kCommandTileView: {
      // The mode can be changed only while nothing is selected, but that is put to the query
      // alone; a run sets the mode regardless.
      if (query) return view_selected == 0;
      // The last arm takes whatever the others leave, which is kCommandTileView. A further view
      // code added to the labels needs an arm of its own, or it would show tiles.
      const int32_t mode = code == kCommandListView        ? kModeList
                           : code == kCommandThumbnailView ? kModeThumbnails
                           : code == kCommandIconView      ? kModeIcons
                                                           : kModeTiles;
      if (module) module->SetViewMode(mode);
      if (mode == kModeThumbnails || mode == kModeTiles) ReexploreExpandedFolders(root());
      return true;
    }

    // Refused here, so that these codes do not reach the base class through the default case.
    case kCommandUnusedX:
    case kCommandUnusedT:
      return false;

    case kCommandShowVersions: {
      if (!module || selected != 1 || kind == kSaveDialog) return false;
      const QNode node = GetItemNode(module->GetSelectedItem(0));
      ostrel::q::QString label = ostrel::q::QString::New();
      // Whether there are versions to show is left to the node; the label it fills in is not used
      // here.
      if (!node || !node.SupportsOperation(kOperationShowVersions, QNode(), label)) return false;
      if (!query) CUICommands::ShowVersions(module, 0, nullptr);
      return true;
    }

    case kCommandAddToFavorites:
      if (!module || selected < 1) return false;
      // The page is tested for the query only. A run needs just a module and at least one selected
      // row.
      if (query) return GetCurrentPage() == 0 || GetCurrentPage() == 1;
      CUICommands::AddToFavorites(module, 0, nullptr);
      return true;

    // In every state it runs the dialog; its answer says whether the query would have held.
    case kCommandConnectTo:
      if (!query) CUICommands::ConnectTo(module, 0, nullptr);
      return selected == 0;

    case kCommandReconnectTo: {
      if (!module || selected != 1) return false;
      // A local whose address is handed on as the argument, so the pointer holds only for the
      // length of the ConnectTo call. Both option bits are passed because the argument is read as
      // a Workspace only when they come together.
      ostrel::q::QServer server =
          CoreObjectCast<ostrel::q::QServer>(GetItemNode(module->GetSelectedItem(0)));
      // Only a Workspace that is offline can be reconnected.
      if (!server || server.GetOnline()) return false;
      if (!query) {
        CUICommands::ConnectTo(
            module, CUICommands::kConnectReconnect | CUICommands::kConnectWithAddress, &server);
      }
      return true;
    }

    case kCommandNewProject: {
      if (!module) return false;
      bool allowed = false;
      if (selected == 0) {
        // With nothing selected the page decides. With one row selected, the first page must show
        // the node root and the row must have a server. Several rows are refused.
        allowed = GetCurrentPage() == 0 || GetCurrentPage() == 1;
      } else if (selected == 1) {
        const CUIQDataObj* data = GetItemData(module->GetSelectedItem(0));
        allowed = module->IsNodeRootOnFirstPage() && data && data->GetServer();
      }
      if (allowed && !query) CUICommands::NewProject(module, 0, nullptr);
      return allowed;
    }

    case kCommandEditProperties:
      return EditPropertiesCommand(*this, query);

    case kCommandShareProject:
    case kCommandUnshareProject: {
      if (!module || selected != 1) return false;
      const ostrel::q::QProject project =
          CoreObjectCast<ostrel::q::QProject>(GetItemNode(module->GetSelectedItem(0)));
      const ostrel::q::QServer server = project ? project.GetServer() : ostrel::q::QServer();
      if (!server || !server.IsLocal() || !server.GetOnline()) return false;
      // Both codes end in the same body, which switches the state, so the code must fit the
      // project first. Unshare on a project that is not shared compares false with true and is
      // refused; without this test it would share the project instead.
      if (project.IsShared() != (code == kCommandUnshareProject)) return false;
      if (!query) CUICommands::ShareProject(module, 0, nullptr);
      return true;
    }

    case kCommandRemoveFromList: {
      // A count of at least one also proves that the view is not null, since the count is 0
      // without one.
      if (view_selected < 1 || !GetItemNode(view->GetSelectedObject(0))) return false;
      NodeList nodes;
      if (!CollectSelectedNodes(nodes) || nodes.Size() == 0) return false;
      ostrel::q::QString label = ostrel::q::QString::New();
      if (!nodes.GetAt(0).MultiSupportsOperation(kOperationRemoveFromList, QNode(), nodes, label)) {
        return false;
      }
      // Set only once the operation is known to be supported, and on a run as well as on a query.
      // A refusal leaves the earlier text in place.
      operation_text_ = SCLWString(label ? label.GetUniString() : u"");
      if (!query) CUICommands::RemoveFromList(module, 0, nullptr);
      return true;
    }

    case kCommandSynchronize:
      return SynchronizeCommand(*this, query);

    case kCommandCheckIn:
      return CheckInSelection(message);
    case kCommandRevert:
      return RevertSelection(message);
    case kCommandRestore:
      return RestoreSelection(message);
    // This is also what PostDelete falls back on when kCommandDelete is refused.
    case kCommandDeletePermanently:
      return ExpungeSelection(message);
    case kCommandMarkInUse:
      return MarkSelectionInUse(message);
    case kCommandRevokeLogin:
      return RevokeLogin(message);
    case kCommandDeleteAll:
      return DeleteAllDeletedItems(message, true);
    case kCommandDelete: {
      // The call needs a status to fill in, but only its yes or no is passed on from here.
      ostrel::q::QStatus status = ostrel::q::QStatus::New();
      return DeleteSelectedNodes(message, status);
    }

    // Codes not listed above are left to the base class, whose answer is passed back unchanged.
    default:
      return SCLFinderViewHandler::HandleCommand(message);
  }
}
