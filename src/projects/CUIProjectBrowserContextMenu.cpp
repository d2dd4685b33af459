// The item commands that the core carries out with its own dialogs (check in, revert, restore,
// delete permanently, mark in use, logout), deleting all of a trash for good, and the context menu
// of the browser's view, which offers every command that the selection allows now.
#include <initializer_list>
#include <utility>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/strings/UIStrings.h"
#include "controls/helpers/MenuHelpers.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/CUISupportUILayer.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"

using ostrel::q::QAsset;
using ostrel::q::QContainer;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;
using ostrel::q::QString;

using namespace CUICommandCodes;

namespace {

// The flags of deleting a trash for good: the assets lie in the trash, and the user has agreed.
constexpr int32_t kFlagDeleteFromTrash = 21;
constexpr int32_t kFlagConfirmed = 7;

using NodeUIOperation = QStatus (QNode::*)(const QContainer& nodes, platform::WindowRef parent,
                                           const QFlags& flags) const;

platform::WindowRef WindowOf(const CUIProjectBrowserHandler& browser) {
  CUIFileDialogModule* module = browser.GetModule();
  return CUIQUtilities::GetWindowRef(module ? module->GetDialogWindow() : nullptr);
}

SCLWString TextOf(const LocalizedString& text) { return SCLWString(text.GetText()); }

SCLWString LabelText(const QString& label) {
  return SCLWString(label ? label.GetUniString() : u"");
}

// The core is asked on the first node, with the whole selection as the set, and the label that it
// answers with is kept. An execution that it allows runs the core's operation, which asks and
// reports what it needs; a failure that it hands back goes to the core's error display.
bool RunOnSelection(CUIProjectBrowserHandler& browser, SCLControlMsg& message, int32_t operation,
                    NodeUIOperation run, bool single) {
  CUIProjectBrowserHandler::NodeList nodes;
  if (!browser.CollectSelectedNodes(nodes) || nodes.Size() == 0) return false;
  if (single && nodes.Size() != 1) return false;
  const QNode first = nodes.GetAt(0);
  QString label = QString::New();
  const bool supported = single ? first.SupportsOperation(operation, QNode(), label)
                                : first.MultiSupportsOperation(operation, QNode(), nodes, label);
  browser.SetOperationText(LabelText(label));
  if (message.GetFlag() || !supported) return supported;
  const platform::WindowRef window = WindowOf(browser);
  const QStatus status = (first.*run)(nodes, window, QFlags::New());
  if (!status.IsSuccess()) ostrel::q::GlobalSession().ErrorUI(window, status);
  return true;
}

// The menu's entries, each added when its query answers true. A group is followed by a separator
// when it added an entry.
class MenuGroups {
 public:
  explicit MenuGroups(CUIProjectBrowserHandler& browser) : browser_(browser) {}

  void Add(bool taken, const SCLWString& text, OSType command) {
    if (!taken) return;
    AddMenuItem(text, &browser_, command);
    added_ = true;
  }
  void Add(bool taken, const LocalizedString& text, OSType command) {
    Add(taken, TextOf(text), command);
  }
  // Asked right before it is added, so that the entry has the label of its own query.
  void AddAsked(OSType command) {
    const bool taken = SendControlMessage(&browser_, &browser_, command);
    Add(taken, browser_.GetOperationText(), command);
  }
  void EndGroup() {
    if (std::exchange(added_, false)) AddMenuSeparator();
  }

 private:
  CUIProjectBrowserHandler& browser_;
  bool added_ = false;
};

}  // namespace

bool CUIProjectBrowserHandler::RestoreSelection(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationRestore, &QNode::RestoreUI, false);
}

bool CUIProjectBrowserHandler::ExpungeSelection(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationExpunge, &QNode::ExpungeUI, false);
}

bool CUIProjectBrowserHandler::MarkSelectionInUse(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationMarkInUse, &QNode::MarkInUseUI, false);
}

bool CUIProjectBrowserHandler::CheckInSelection(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationCheckIn, &QNode::CheckInUI, false);
}

bool CUIProjectBrowserHandler::RevertSelection(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationRevert, &QNode::RevertUI, false);
}

bool CUIProjectBrowserHandler::RevokeLogin(SCLControlMsg& message) {
  return RunOnSelection(*this, message, kOperationRevokeLogin, &QNode::RevokeUI, true);
}

bool CUIProjectBrowserHandler::DeleteAllDeletedItems(SCLControlMsg& message, bool confirm) {
  SCLFinderView* view = GetFinderView();
  const int32_t listed = view ? view->GetRegisteredObjects().GetCount() : 0;
  if (listed < 1) return false;
  if (message.GetFlag()) return true;
  SCLFinderObject* root = view->GetRootObject();
  if (!root) return true;
  if (confirm && !ostrel::ktl::ShowYesNoAlert(TextOf(ui_strings::kDeletedFilesVerifyDeleteAll))) {
    return true;
  }
  root->SetChildrenSelected(view, true, true);

  CUIFileDialogModule* module = GetModule();
  ostrel::q::QTypedContainer<QAsset> assets;
  ostrel::q::QProject project;
  for (int32_t i = 0; module && i < listed; ++i) {
    const CUIQDataObj* data = GetItemData(module->GetSelectedItem(i));
    const QAsset asset = data ? data->GetAsset() : QAsset();
    if (!asset) continue;
    assets.Add(asset);
    if (ostrel::q::QProject owner = asset.GetProject()) project = owner;
  }
  if (project) {
    QFlags flags = QFlags::New1(kFlagDeleteFromTrash);
    if (confirm) flags.AddFlag(kFlagConfirmed);
    QStatus status;
    {
      const WatchCursorScope busy;
      status = project.DeleteAssets(assets, flags);
    }
    if (!status.IsSuccess()) {
      CUIQUtilities::ShowStatusError(SCLWString(), TextOf(ui_strings::kDeleteAllOrSomeOfThe),
                                     status, WindowOf(*this));
    }
    RefreshSelection();
  }
  return true;
}

void CUIProjectBrowserHandler::AddContextMenuItems(SCLFinderView* view, SCLMenu&) {
  if (!view || view != GetFinderView()) return;
  const auto asks = [this](OSType command) { return SendControlMessage(this, this, command); };
  const bool new_project = asks(kCommandNewProject);
  const bool connect = asks(kCommandConnectTo);
  const bool reconnect = asks(kCommandReconnectTo);
  const bool open = asks(kCommandOpenItem);
  const bool reveal = asks(kCommandShowInExplorer);
  const bool containing = asks(kCommandOpenContainingFolder);
  const bool favourite = asks(kCommandAddToFavorites);
  const bool back = asks(kCommandBack);
  const bool forward = asks(kCommandForward);
  const bool edit = asks(kCommandEditProperties);
  const bool share = asks(kCommandShareProject);
  const bool unshare = asks(kCommandUnshareProject);
  const bool new_folder = asks(kCommandNewFolder);
  const bool refresh = asks(kCommandRefreshView);
  const bool synchronize = asks(kCommandSynchronize);
  const bool versions = asks(kCommandShowVersions);
  const bool file_info = asks(kCommandFileInfoArea);
  const bool logout = asks(kCommandRevokeLogin);

  MenuGroups menu(*this);
  menu.Add(back, ui_strings::kMenuBack, kCommandBack);
  menu.Add(forward, ui_strings::kMenuForward, kCommandForward);
  menu.EndGroup();
  menu.Add(open, ui_strings::kContextMenuItemOpen, kCommandOpenItem);
  menu.Add(containing, ui_strings::kMenuOpenContainingFolder, kCommandOpenContainingFolder);
  menu.EndGroup();
  menu.Add(reveal, ui_strings::kMenuRevealInFinder, kCommandShowInExplorer);
  menu.Add(favourite, ui_strings::kMenuAddFavorite, kCommandAddToFavorites);
  menu.EndGroup();
  menu.Add(new_project, ui_strings::kMenuNewProject, kCommandNewProject);
  menu.Add(connect, ui_strings::kMenuConnectTo, kCommandConnectTo);
  menu.Add(reconnect, ui_strings::kMenuReconnectTo, kCommandReconnectTo);
  menu.EndGroup();
  menu.Add(edit, ui_strings::kMenuEditProperties, kCommandEditProperties);
  if (share) {
    menu.Add(true, ui_strings::kMenuShareProject, kCommandShareProject);
  } else {
    menu.Add(unshare, ui_strings::kContextMenuItemUnshareProject, kCommandUnshareProject);
  }
  menu.EndGroup();
  menu.Add(versions, ui_strings::kMenuVersions, kCommandShowVersions);
  menu.EndGroup();
  menu.Add(new_folder, ui_strings::kMenuNewFolder, kCommandNewFolder);
  menu.EndGroup();
  for (const OSType command :
       {kCommandDelete, kCommandRestore, kCommandDeletePermanently, kCommandRemoveFromList}) {
    menu.AddAsked(command);
  }
  menu.Add(logout, ui_strings::kMenuRevokeLogin, kCommandRevokeLogin);
  menu.EndGroup();
  CUIFileDialogModule* module = GetModule();
  const bool selected = module && module->GetSelectionCount() != 0;
  menu.Add(
      refresh,
      selected ? ui_strings::kContextMenuItemRefreshSelected : ui_strings::kContextMenuItemRefresh,
      kCommandRefreshView);
  menu.Add(synchronize, ui_strings::kMenuSynchronize, kCommandSynchronize);
  menu.EndGroup();
  // The pane's group ends with its separator whenever the pane can be switched, with or without
  // its entry.
  if (file_info) {
    if (module && module->HasFileInfoPane()) {
      AddMenuItem(TextOf(module->IsFileInfoPaneVisible() ? ui_strings::kMenuHideFileInfoArea
                                                         : ui_strings::kMenuShowFileInfoArea),
                  this, kCommandFileInfoArea);
    }
    AddMenuSeparator();
  }
  for (const OSType command : {kCommandMarkInUse, kCommandCheckIn, kCommandRevert}) {
    menu.AddAsked(command);
  }
  menu.EndGroup();
  AddViewMenu();
  AddArrangeByMenu();
}
