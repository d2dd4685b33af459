// The change interests that the project browser registers on the nodes of the rows it shows, and
// the refreshes that ask the core to list again.

#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QFolder.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQUtilities.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;

namespace {

// Stands in for a cookie where no interest is wanted. A row watched as a single item passes it in
// place of the children cookie, and taking a row's interests off passes it for both cookies
// together with a null listener.
constexpr int32_t kNone = CUIQDataObj::kNoInterest;

// Null when the child at the index is no SCLFinderObject, so callers test the result before they
// use it.
SCLFinderObject* ChildRow(SCLFinderObject* item, int32_t index) {
  return SCLCast<SCLFinderObject>(item->GetChild(index));
}

// Below the row, as far as it is open, each row looks deleted exactly while its node is.
void ShowDeletedStates(SCLFinderObject* item) {
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    SCLFinderObject* child = ChildRow(item, i);
    if (!child) continue;
    if (const QNode node = CUIProjectBrowserHandler::GetItemNode(child)) {
      child->SetDimmed(node.IsDeleted());
    }
    // Rows under a closed container are not visited, so their dimming stays as it was.
    if (child->IsContainer() && child->IsExpanded()) ShowDeletedStates(child);
  }
}

}  // namespace

// Registers the row in one of two ways. As a container it gets the root and children cookies,
// otherwise just the item cookie. False means that the row has no data or no node, and then
// nothing is registered.
bool CUIProjectBrowserHandler::RegisterItemInterests(SCLFinderObject* item, bool force) {
  CUIQDataObj* data = GetItemData(item);
  if (!data || !data->GetNode()) return false;
  // A closed folder whose rows were never listed counts as a single item here. Opening it passes
  // force as true, so it is watched as a container whether or not its children are loaded yet.
  const bool as_container = item->AreChildrenLoaded() || force;
  if (data->GetNode().IsContainer() && as_container) {
    data->RegisterInterests(item, GetRootCookie(), GetChildrenCookie());
  } else {
    data->RegisterInterests(item, GetItemCookie(), kNone);
  }
  // An alias row follows two nodes. For an alias file to a folder the row's own node is no
  // container and gets the item cookie, while the folder behind it gets the root cookie once the
  // row is loaded or forced.
  if (const QNode target = data->GetAliasTarget()) {
    data->WatchTarget(target,
                      target.IsContainer() && as_container ? GetRootCookie() : GetItemCookie());
  }
  return true;
}

// Recurses together with RegisterSubtreeInterests, one level at a time. Containers that are closed
// are passed over and keep whatever interests they have; opening one registers it through
// ObjectExpansionChanged.
void CUIProjectBrowserHandler::RegisterChildInterests(SCLFinderObject* item) {
  if (!item) return;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    SCLFinderObject* child = ChildRow(item, i);
    if (!child) continue;
    if (!child->IsContainer()) {
      RegisterItemInterests(child, false);
    } else if (child->IsExpanded()) {
      RegisterSubtreeInterests(child, false);
    }
  }
}

// The force applies to the top row alone. Rows below are registered with false, so each is judged
// by whether its own children are loaded. A row without a node ends the descent.
bool CUIProjectBrowserHandler::RegisterSubtreeInterests(SCLFinderObject* item, bool force) {
  if (!RegisterItemInterests(item, force)) return false;
  RegisterChildInterests(item);
  return true;
}

void CUIProjectBrowserHandler::UnregisterItemInterests(SCLFinderObject* item) {
  CUIQDataObj* data = GetItemData(item);
  if (!data || !data->GetNode()) return;
  data->WatchTarget(QNode(), kNone);
  data->RegisterInterests(nullptr, kNone, kNone);
}

// The test against keep comes before both the unregistering and the recursion, so that row and
// everything below it stay registered. With null for keep the whole subtree is taken off, open or
// closed.
void CUIProjectBrowserHandler::ResetInterestInSubtree(SCLFinderObject* item,
                                                      SCLFinderObject* keep) {
  if (!item || item == keep) return;
  UnregisterItemInterests(item);
  for (int32_t i = 0; i < item->CountChildren(); ++i)
    ResetInterestInSubtree(ChildRow(item, i), keep);
}

// Closing takes the interests off the row and all its descendants, opening puts them back. The
// result is false on every path, whether or not anything was registered.
bool CUIProjectBrowserHandler::ObjectExpansionChanged(SCLFinderView*, SCLFinderObject* object,
                                                      bool expanding) {
  if (!object) return false;
  if (!expanding) {
    ResetInterestInSubtree(object, nullptr);
    return false;
  }
  const QNode node = GetItemNode(object);
  ostrel::q::QString label = ostrel::q::QString::New();
  if (node && node.SupportsOperation(kOperationEnter, QNode(), label)) {
    // The core may ask for a login here, in a loop of its own: the row is looked at again.
    const SCLWeakRef<SCLFinderObject> alive(object);
    node.EnterUI(CUIQUtilities::GetWindowRef(module_ ? module_->GetDialogWindow() : nullptr),
                 QFlags::New());
    if (!alive) return false;
  }
  RegisterSubtreeInterests(object, true);
  return false;
}

// Brings the tree up to date after a time without interests. When the root's data already names
// the root as its listener there is nothing to resume, so a second call does no work.
void CUIProjectBrowserHandler::ResumeWatching() {
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  const CUIQDataObj* data = GetItemData(root);
  if (!data || data->GetListener() == root) return;
  // The merge goes first, so that the registration walks the rows that are left after it and those
  // it added. Dimming follows because the merge dims just the rows it creates; older rows would
  // otherwise keep an outdated look.
  ReloadTree(root);
  RegisterSubtreeInterests(root, true);
  ShowDeletedStates(root);
  view->Relayout();
  view->Redraw();
}

// Asks the core to list the folder and then each open folder below it. The listings land in a
// scratch container and no row is touched here. A container that does not resolve to a QFolder
// ends its branch.
void CUIProjectBrowserHandler::ReexploreExpandedFolders(SCLFinderObject* item) {
  QNode node = GetTargetNode(item);
  if (!node || !node.IsContainer()) return;
  node = node.PreflightTargetNode();
  if (!CoreObjectCast<ostrel::q::QFolder>(node)) return;
  QFlags flags = QFlags::New();
  AddListingFlags(flags);
  ostrel::q::QTypedContainer<QNode> scratch;
  // Cancelling stops the descent below this folder, while other failures do not. The caller's loop
  // still goes on to the next sibling, since nothing is returned to it.
  if (node.ExploreNodes(scratch, flags).GetStatusCode() == kStatusCancelled) return;
  std::vector<SCLWeakRef<SCLFinderObject>> expanded;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    SCLFinderObject* child = ChildRow(item, i);
    if (child && child->IsExpanded()) expanded.emplace_back(child);
  }
  // Each weak reference is tested just before its turn, so a row that went away during an earlier
  // sibling's listing is skipped.
  for (const SCLWeakRef<SCLFinderObject>& child : expanded) {
    if (child) ReexploreExpandedFolders(child.get());
  }
}

void CUIProjectBrowserHandler::PrefetchChildren(SCLFinderObject* item) {
  const WatchCursorScope busy;
  try {
    const CUIQDataObj* data = GetItemData(item);
    if (!data || !GetTargetNode(item)) return;
    QFlags flags = QFlags::New();
    AddListingFlags(flags);
    ostrel::q::QTypedContainer<QNode> scratch;
    data->GetContentNode().ExploreNodes(scratch, flags);
  } catch (...) {
    // A prefetch only warms the core's knowledge; the listing that follows reports failures.
  }
}

// Replaces the row of an asset by a new one built from a fresh lookup of its URL. The old row is
// not deleted here: it is marked, and RefreshSelection deletes the marked rows after its loop.
void CUIProjectBrowserHandler::RefreshAssetItem(SCLFinderObject* item) {
  CUIQDataObj* data = GetItemData(item);
  if (!data) return;
  const WatchCursorScope busy;
  const QAsset asset = data->GetAsset();
  const ostrel::q::QURL url = asset.GetURL();
  const ostrel::q::QProject project = asset.GetProject();
  // Marked before the lookup, so each return below leaves the old row due for deletion. If the
  // asset is gone, refused by the filter or hidden in the trash, the row disappears without a
  // successor.
  data->SetDeleted(true);
  QAsset fresh;
  QStatus status;
  {
    const WatchCursorScope asking;
    status = project.GetAssetForURL(url, fresh, QFlags::New());
  }
  if (status.GetGeneratorCode() != 0 || !fresh) return;
  // As in a listing, an asset in the trash is shown only with the deleted items.
  if (fresh.GetIsDeleted() && !(module_ && module_->GetShowDeletedItems())) return;
  // The filter is asked about files alone; an asset of another kind passes without a question.
  if (CoreObjectCast<ostrel::q::QFile>(fresh) && !FilterURL(fresh.GetURL().GetCompleteURL())) {
    return;
  }
  auto* parent = SCLCast<SCLFinderObject>(item->GetParent());
  SCLFinderView* view = GetFinderView();
  const SCLSize size = view ? view->GetDefaultItemSize() : SCLSize{};
  auto* fresh_data = new CUIQDataObj;
  // A row over the asset's node is drawn, followed and commanded like any listed row.
  if (const auto node = CoreObjectCast<QNode>(fresh)) {
    fresh_data->SetNode(node);
  } else {
    fresh_data->SetAsset(fresh);
  }
  // The new row joins the old one's parent while the old one still stands there. Its data object
  // is handed over with SetOwnsData, so nothing here deletes it.
  auto* row = new SCLFinderObject;
  row->InitItem(fresh_data, parent, false, &size, false, false, true, 0, false, false);
  row->SetOwnsData(true);
  row->SetEditFlag(true);
  RegisterItemInterests(row, false);
}
