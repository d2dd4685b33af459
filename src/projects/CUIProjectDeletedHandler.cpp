/*
 * Fills the page with one of two lists, picked by the list mode, and answers the commands that act
 * on its rows. Reload clears the view, then either builds the trash rows itself or roots the page
 * at the in-use node and lets the base fill it through LoadChildren. Menus and dialog buttons
 * learn what is possible by sending the page its own commands as queries, which HandleCommand
 * tells from real ones by the message's flag. A restore or a permanent delete that is carried out
 * ends in a new Reload, so row pointers must not be kept across one.
 */
#include "projects/CUIProjectDeletedHandler.h"

#include <initializer_list>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/strings/UIStrings.h"
#include "controls/helpers/MenuHelpers.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIQDataObj.h"

SCL_DEFINE_CLASS(CUIProjectDeletedHandler);

using ostrel::q::CoreObjectCast;
using ostrel::q::QFlags;
using ostrel::q::QNode;

using namespace CUICommandCodes;

namespace {

SCLWString TextOf(const LocalizedString& text) { return SCLWString(text.GetText()); }

// Each command that the page takes now, named by what the core answered to its query. Answers
// whether any was added.
bool AddOperationItems(CUIProjectDeletedHandler& page, std::initializer_list<OSType> commands) {
  bool added = false;
  for (const OSType command : commands) {
    // A refused command leaves no entry. The entry's text is read straight after the command's own
    // query, before the next command is asked.
    if (!SendControlMessage(&page, &page, command)) continue;
    AddMenuItem(page.GetOperationText(), &page, command);
    added = true;
  }
  return added;
}

// Both lists' menus begin with the way to the file's folder...
void AddRevealItem(CUIProjectDeletedHandler& page, bool taken) {
  if (!taken) return;
  AddMenuItem(TextOf(ui_strings::kMenuOpenContainingFolder), &page, kCommandOpenContainingFolder);
  AddMenuSeparator();
}

// ...and end with the order of the rows and the refresh.
void AddArrangeAndRefreshItems(CUIProjectDeletedHandler& page, bool refresh) {
  page.AddArrangeByMenu();
  if (!refresh) return;
  AddMenuSeparator();
  AddMenuItem(TextOf(ui_strings::kContextMenuItemRefresh), &page, kCommandRefresh);
}

}  // namespace

void CUIProjectDeletedHandler::AfterRead() {
  Inherited::AfterRead();
  list_mode_ = kListTrash;
}

// The old rows go first, so when a listing gives up early, for want of a project or because the
// core fails, the page is left empty rather than stale. The info pane is updated in either case.
void CUIProjectDeletedHandler::Reload() {
  ClearBrowser();
  if (list_mode_ == kListTrash) {
    ListDeletedAssets();
  } else if (list_mode_ == kListInUse) {
    ListSpecialNode();
  }
  UpdateFileInfoPane();
}

// The view lets go of the rows before they go, so that it never draws or selects a deleted row.
void CUIProjectDeletedHandler::ClearBrowser() {
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!root) return;
  view->InstallRootObject(nullptr);
  // The children go before their root, and the root is deleted here because the view has already
  // let go of it.
  root->DeleteChildren();
  delete root;
  view->Redraw();
}

void CUIProjectDeletedHandler::ListDeletedAssets() {
  SCLFinderView* view = GetFinderView();
  CUIFileDialogModule* module = GetModule();
  if (!view || !module) return;
  const SCLSize size = view->GetDefaultItemSize();
  const ostrel::q::QProject project = module->GetLocationProject();
  if (!project) return;
  ostrel::q::QTypedContainer<ostrel::q::QAsset> assets;
  {
    const WatchCursorScope busy;
    // The busy cursor covers only the call to the core and is gone before the rows are built. On
    // failure no root is installed.
    if (!project.ExploreDeletedAssets(assets, QFlags::New()).IsSuccess()) return;
  }
  SCLFinderObject* root = InstallListRoot(CoreObjectCast<QNode>(project));
  if (!root) return;
  // Nothing may return between this and EndBulkAdd, or the root would stay in its bulk state.
  root->BeginBulkAdd();
  for (const ostrel::q::QAsset& asset : assets) {
    // Folders are left out because the list is flat: a deleted file has a row of its own, whatever
    // folder it was in. AddListedAsset may still drop an asset that the dialog's filter refuses.
    if (asset && !asset.IsFolder()) AddListedAsset(root, asset, size);
  }
  root->EndBulkAdd();
  view->ScrollToOrigin(false);
  view->Relayout();
}

void CUIProjectDeletedHandler::ListSpecialNode() {
  SCLFinderView* view = GetFinderView();
  CUIFileDialogModule* module = GetModule();
  if (!view || !module) return;
  const ostrel::q::QProject project = module->GetLocationProject();
  if (!project) return;
  const QNode node = project.GetSpecialNode(kInUseNode);
  if (!node) return;
  {
    const WatchCursorScope busy;
    NodeList nodes;
    // Only the success of this call counts here, since the nodes are dropped at the end of the
    // block. A failure leaves the page without a root.
    if (!node.ExploreNodes(nodes, QFlags::New()).IsSuccess()) return;
  }
  // The base's listing fills the root when the view asks for its children.
  if (SCLFinderObject* root = InstallListRoot(node)) root->Expand();
}

// In the trash list the rows come from ListDeletedAssets alone, so the base is not asked to fill
// the project's root with children of its own.
bool CUIProjectDeletedHandler::LoadChildren(SCLFinderView* view, SCLFinderObject* container) {
  return list_mode_ == kListInUse && Inherited::LoadChildren(view, container);
}

void CUIProjectDeletedHandler::RefreshSelection() { Reload(); }

void CUIProjectDeletedHandler::UpdateCommandState() {
  CUIFileDialogModule* module = GetModule();
  if (!module) return;
  const bool trash = list_mode_ == kListTrash;
  // The mode is tested first, so in the in-use list no query is sent and both commands are simply
  // turned off.
  if (trash && SendControlMessage(this, this, kCommandRestore)) {
    module->EnableRestoreCommand();
  } else {
    module->DisableRestoreCommand();
  }
  if (trash && SendControlMessage(this, this, kCommandDeletePermanently)) {
    module->EnableDeleteCommand();
  } else {
    module->DisableDeleteCommand();
  }
}

void CUIProjectDeletedHandler::SelectionChanged(SCLFinderView* view, SCLList& selection) {
  CUIFileDialogModule* module = GetModule();
  if (list_mode_ == kListInUse) {
    Inherited::SelectionChanged(view, selection);
  } else if (module) {
    // In the trash list, selecting a row empties the dialog's file name instead of filling it in,
    // whatever is selected.
    module->SetFileName(CUIFileDialogModule::String());
    module->UpdateCommandStatus();
    UpdateFileInfoPane();
  }
  // This runs after either branch, because what can be restored or deleted depends on the
  // selection.
  UpdateCommandState();
}

void CUIProjectDeletedHandler::ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* item,
                                                   SCLEventMessage* event) {
  if (!item || !item->IsContainer()) {
    Inherited::ObjectDoubleClicked(view, item, event);
    return;
  }
  item->SetExpanded(!item->IsExpanded());
  if (view) view->Redraw();
}

bool CUIProjectDeletedHandler::HandleCommand(SCLControlMsg& message) {
  const bool query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandChapterNotice: {
      // A place that wants the in-use list must hold a KeepListModeScope while it shows the page;
      // otherwise the mode it set falls back to the trash here, before Reload reads it.
      if (!keeps_list_mode_) list_mode_ = kListTrash;
      {
        const WatchCursorScope busy;
        Reload();
      }
      if (CUIFileDialogModule* module = GetModule()) module->NotifyPageShown();
      return true;
    }
    case kCommandCheckIn:
    case kCommandRevert: {
      const bool taken = Inherited::HandleCommand(message);
      // The base does the work first, and only a command that was carried out refreshes the list.
      // A query must leave the rows alone, since menus send several of them while they are being
      // built.
      if (taken && !query) RefreshRoot();
      return taken;
    }
    case kCommandDeletePermanently:
    case kCommandRestore: {
      const bool taken = Inherited::HandleCommand(message);
      // The trash rows were added by hand, so the list is built again from the core rather than
      // refreshed through the root.
      if (taken && !query) Reload();
      return taken;
    }
    case kCommandRefresh:
    case kCommandRefreshView:
      if (query) return true;
      if (list_mode_ == kListTrash) {
        Reload();
      } else {
        RefreshRoot();
      }
      return true;
    case kCommandShowDeleted:
      // Refused without asking the base: the page already shows the deleted items.
      return false;
    default:
      return Inherited::HandleCommand(message);
  }
}

void CUIProjectDeletedHandler::AddContextMenuItems(SCLFinderView* view, SCLMenu&) {
  if (!view || view != GetFinderView()) return;
  if (list_mode_ == kListTrash) {
    AddTrashContextMenuItems(view);
  } else if (list_mode_ == kListInUse) {
    AddInUseContextMenuItems(view);
  }
}

void CUIProjectDeletedHandler::AddTrashContextMenuItems(SCLFinderView*) {
  // These answers are gathered before the first entry is added; the operation entries below send
  // their own queries.
  const bool reveal = SendControlMessage(this, this, kCommandOpenContainingFolder);
  const bool delete_all = SendControlMessage(this, this, kCommandDeleteAll);
  const bool refresh = SendControlMessage(this, this, kCommandRefresh);
  AddRevealItem(*this, reveal);
  const bool added = AddOperationItems(*this, {kCommandRestore, kCommandDeletePermanently});
  // One separator closes the group, and only if the group has an entry. With Restore taken and
  // Delete All refused, the menu gets Restore, a separator and the arrange entries; with nothing
  // taken, no separator is added here.
  if (delete_all) {
    AddMenuItem(TextOf(ui_strings::kContextMenuItemDeleteAll), this, kCommandDeleteAll);
    AddMenuSeparator();
  } else if (added) {
    AddMenuSeparator();
  }
  AddArrangeAndRefreshItems(*this, refresh);
}

void CUIProjectDeletedHandler::AddInUseContextMenuItems(SCLFinderView*) {
  const bool reveal = SendControlMessage(this, this, kCommandOpenContainingFolder);
  const bool refresh = SendControlMessage(this, this, kCommandRefresh);
  AddRevealItem(*this, reveal);
  const bool added = AddOperationItems(*this, {kCommandMarkInUse, kCommandCheckIn});
  // The call must stay on the left of the ||. With `added` first, a menu that already had an entry
  // would skip the call and lose Revert.
  if (AddOperationItems(*this, {kCommandRevert}) || added) AddMenuSeparator();
  AddArrangeAndRefreshItems(*this, refresh);
}
