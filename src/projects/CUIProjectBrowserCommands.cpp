// The browser's command codes. A message with its flag set is a query: it answers whether the
// command would run now and changes nothing but the operation text. The same message with the flag
// clear runs the command. A few act in every state, as their comments say.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFolder.h"
#include "client/core/QProject.h"
#include "client/core/QString.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QNode;

using namespace CUICommandCodes;

namespace {

constexpr int32_t kOperationShowVersions = 18;
// What the split view beside the file information takes to show or hide it.

constexpr int32_t kSaveDialog = 2;
constexpr int32_t kOpenDialog = 0;
constexpr int16_t kCheckMark = 0x12;
constexpr int16_t kNoMark = 0;
constexpr const char* kShowDeletedItemsName = "show deleted items";
constexpr const char* kShowFileInfoAreaName = "show file info area";

}  // namespace

bool CUIProjectBrowserHandler::HandleCommand(SCLControlMsg& message) {
  const OSType code = message.GetWhat();
  const bool query = message.GetFlag();
  CUIFileDialogModule* module = module_;
  SCLFinderView* view = GetFinderView();
  const auto root = [this] {
    SCLFinderView* shown = GetFinderView();
    return shown ? shown->GetRootObject() : nullptr;
  };
  const int32_t selected = module ? module->GetSelectionCount() : 0;
  const int32_t view_selected = view ? view->CountSelected() : 0;
  const int32_t kind = module ? module->GetDialogKind() : kOpenDialog;

  switch (code) {
    case kCommandRefresh:
      if (!query) RefreshRoot();
      return true;

    case kCommandRefreshView:
      if (query) return true;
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
        allowed = project && project.GetOnline() && target.IsContainer();
      }
      if (allowed && !query) CUICommands::NewFolder(module, 0, nullptr);
      return allowed;
    }

    case kCommandShowInExplorer: {
      if (!module || selected != 1) return false;
      const QNode node = GetItemNode(module->GetSelectedItem(0));
      const ostrel::q::QAsset asset =
          CoreObjectCast<ostrel::q::QAsset>(node ? node.PreflightTargetNode() : QNode());
      if (!asset || asset.GetIsDeleted()) return false;
      if (!query) CUICommands::ShowInExplorer(module, 0, nullptr);
      return true;
    }

    case kCommandShowDeleted:
      if (query || !module) return true;
      {
        const bool shown = module->GetShowDeletedItems();
        if (SCLMenuItem* item = module->FindCommandItem(SCLString(kShowDeletedItemsName))) {
          item->SetMark(shown ? kNoMark : kCheckMark);
        }
        module->SetShowDeletedItems(!shown);
      }
      ReexploreExpandedFolders(root());
      if (SCLFinderObject* item = root()) ReloadTree(item);
      return true;

    case kCommandFileInfoArea:
      if (!split_target_) return false;
      if (query) return kind == kOpenDialog;
      SendControlMessageNoFlag(this, split_target_, kCommandSplit);
      UpdateFileInfoPane();
      if (module && module->HasFileInfoPane()) {
        if (SCLMenuItem* item = module->FindCommandItem(SCLString(kShowFileInfoAreaName))) {
          item->SetMark(module->IsFileInfoPaneVisible() ? kCheckMark : kNoMark);
        }
      }
      return true;

    case kCommandChapterNotice:
      if (module) module->NotifySelectionChanged();
      return true;

    case kCommandListView:
    case kCommandThumbnailView:
    case kCommandIconView:
    case kCommandTileView: {
      if (query) return view_selected == 0;
      const int32_t mode = code == kCommandListView        ? kModeList
                           : code == kCommandThumbnailView ? kModeThumbnails
                           : code == kCommandIconView      ? kModeIcons
                                                           : kModeTiles;
      if (module) module->SetViewMode(mode);
      if (mode == kModeThumbnails || mode == kModeTiles) ReexploreExpandedFolders(root());
      return true;
    }

    case kCommandUnusedX:
    case kCommandUnusedT:
      return false;

    case kCommandShowVersions: {
      if (!module || selected != 1 || kind == kSaveDialog) return false;
      const QNode node = GetItemNode(module->GetSelectedItem(0));
      ostrel::q::QString label = ostrel::q::QString::New();
      if (!node || !node.SupportsOperation(kOperationShowVersions, QNode(), label)) return false;
      if (!query) CUICommands::ShowVersions(module, 0, nullptr);
      return true;
    }

    case kCommandAddToFavorites:
      if (!module || selected < 1) return false;
      if (query) return GetCurrentPage() == 0 || GetCurrentPage() == 1;
      CUICommands::AddToFavorites(module, 0, nullptr);
      return true;

    default:
      return SCLFinderViewHandler::HandleCommand(message);
  }
}
