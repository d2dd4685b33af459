// Listing, merging, refreshing, sorting and renaming the rows of the project browser.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QServer.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/gen/String.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/ItemNames.h"
#include "foundation/localisation/Localize.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQUtilities.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QContainer;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;
using ostrel::q::QString;
using ostrel::q::QURL;

namespace {

// The dialog kind in which CreateChildRow makes rows for containers alone.
constexpr int32_t kChooseFolderDialog = 1;

constexpr char16_t kFileInUseAlert[] =
    u"$$$/generalStrings/Alert/LockedFileRenameAlert=You cannot rename files that are currently in "
    u"use. Please make sure the selected files are available and try again.";
constexpr char16_t kDuplicateNameAlert[] =
    u"$$$/generalStrings/Alert/DuplicateName=An item with that name already exists in this "
    u"location. Please specify a different name.";

void ShowCaution(const char16_t* text) {
  SCLAlertWindow::ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution,
                            LocalizeZString(SCLWString(text)));
}

// Names that the disk takes for places rather than items.
bool IsReservedName(std::u16string_view name) {
  return name.empty() || name == u"." || name == u"..";
}

bool IsCancelled(const QStatus& status) {
  return status.GetStatusCode() == CUIProjectBrowserHandler::kStatusCancelled;
}

// What the host's filter is asked about a node: a null string when the node passes without
// asking, else the complete URL of the file that it shows; nothing when it is refused outright.
// Without a filter of the host's no URL is made: a large folder would keep one for each file.
std::optional<QString> FilterQuestion(CUIFileDialogModule& module, const QNode& node,
                                      const QNode& alias_target, bool is_container) {
  // Containers and nodes that are not files pass without a question, so the host's filter never
  // sees a folder.
  if (is_container || !CoreObjectCast<ostrel::q::QFile>(node)) return QString();
  const bool asks = module.HasItemFilter();
  if (!node.IsAlias()) return asks ? node.GetURL().GetCompleteURL() : QString();
  // An alias file without a target is refused even when the host has no filter.
  if (!alias_target) return std::nullopt;
  if (alias_target.IsContainer() || !asks) return QString();
  // An alias is judged by the file it leads to, not by its own URL.
  return alias_target.GetURL().GetCompleteURL();
}

// The merge's filter: whether a listed row stays. Only a row that changed costs core calls.
bool KeepsRow(CUIFileDialogModule* module, CUIQDataObj& data) {
  if (!module) return true;
  // The question is worked out once and kept with the row's data, so later merges go straight to
  // the filter call at the end. ForgetFilterURL brings a row back into this branch after its node
  // has changed.
  if (!data.GetFilterURL()) {
    const QNode& node = data.GetNode();
    QNode target = data.GetAliasTarget();
    bool is_container = false;
    // True for an alias whose row was made without a target. It is resolved again at each merge,
    // so the row is judged by the target of the moment.
    const bool resolves_now = node.IsAlias() && !target;
    if (resolves_now) node.ResolveContainerAlias(target, is_container, QFlags::New());
    const std::optional<QString> question = FilterQuestion(*module, node, target, is_container);
    if (!question) return false;
    // A target found only now is not the row's, so its question is not kept either.
    if (resolves_now) return !*question || module->FilterItem(*question);
    data.SetFilterURL(*question);
  }
  const QString& url = *data.GetFilterURL();
  return !url || module->FilterItem(url);
}

// The rows under `parent` whose nodes the core reports changed under the interest, found through
// the changed nodes rather than by asking about every row.
std::vector<SCLFinderObject*> ChangedChildren(SCLFinderObject* parent, int32_t interest) {
  ostrel::q::QTypedContainer<QNode> nodes;
  ostrel::q::GlobalSession().ExploreAffectedNodes(interest, nodes);
  std::vector<SCLFinderObject*> rows;
  for (const QNode& node : nodes) {
    void* listener = nullptr;
    // One node can have several listeners under the same interest, so the index runs until the
    // core has no more. Each listener registered under this interest has to be an SCLFinderObject,
    // as the cast takes that for granted.
    for (int32_t i = 0; node.GetIndexedCookie(interest, i, listener); ++i) {
      auto* row = static_cast<SCLFinderObject*>(listener);
      // Rows of other parents are left to the merge of their own parent. A row reached through two
      // nodes is taken once, so that the caller does not reinsert it twice.
      if (row && row->GetParent() == parent &&
          std::find(rows.begin(), rows.end(), row) == rows.end()) {
        rows.push_back(row);
      }
    }
  }
  return rows;
}

}  // namespace

// Flags for a listing that asks the core directly. ReloadChildren builds its own set, with the
// merge flag in place of the first-listing flag.
void CUIProjectBrowserHandler::AddListingFlags(QFlags& flags) {
  flags.AddFlag(kFlagFirstListing);
  if (module_ && module_->GetShowDeletedItems()) flags.AddFlag(kFlagWithDeleted);
}

bool CUIProjectBrowserHandler::FilterURL(const QString& url) {
  return !module_ || module_->FilterItem(url);
}

// Puts the same question as CreateChildRow, but makes no row and keeps no answer.
bool CUIProjectBrowserHandler::PassesFilter(const QNode& node, const QNode& alias_target,
                                            bool is_container) {
  if (!module_) return true;
  const std::optional<QString> question =
      FilterQuestion(*module_, node, alias_target, is_container);
  return question && (!*question || module_->FilterItem(*question));
}

// The first success is stored in the row's data and answers later calls. A failure stores nothing,
// so the next call asks the core again.
bool CUIProjectBrowserHandler::ResolveItemAlias(SCLFinderObject* item, QNode& target) {
  CUIQDataObj* data = GetItemData(item);
  if (!data) return false;
  if (data->GetAliasTarget()) {
    target = data->GetAliasTarget();
    return true;
  }
  QNode resolved;
  data->GetNode().ResolveAlias(resolved, QFlags::New());
  if (!resolved) return false;
  data->SetAliasTarget(resolved);
  target = resolved;
  return true;
}

// Returns null when the node gets no row, which callers treat as a normal outcome. The checks come
// before any allocation, so a refused node leaves nothing to free.
SCLFinderObject* CUIProjectBrowserHandler::CreateChildRow(SCLFinderObject* parent,
                                                          const QNode& node, SCLSize item_size) {
  bool is_container = node.IsContainer();
  const bool is_deleted = node.IsDeleted();
  const bool shows_deleted = module_ && module_->GetShowDeletedItems();
  if (module_ && module_->GetDialogKind() == kChooseFolderDialog && !is_container) return nullptr;
  if (is_deleted && !shows_deleted) return nullptr;
  QNode target;
  bool resolved = true;
  if (node.IsAlias()) {
    // Resolving may also change is_container: an alias to a folder then passes the filter as a
    // container and gets a row that can be opened.
    resolved = node.ResolveContainerAlias(target, is_container, QFlags::New()).IsSuccess();
  }
  const std::optional<QString> question =
      module_ ? FilterQuestion(*module_, node, target, is_container) : QString();
  if (!question || (module_ && *question && !module_->FilterItem(*question))) return nullptr;
  // After a failed resolve neither the target nor the question is kept, so KeepsRow works both out
  // again at the next merge.
  if (!resolved) target.Reset();

  auto* data = new CUIQDataObj;
  data->SetNodeAndTarget(node, target);
  if (resolved) data->SetFilterURL(*question);
  auto* row = new SCLFinderObject;
  row->InitItem(data, parent, is_container, &item_size, false, false, true, 0, false, false);
  row->SetOwnsData(true);
  if (is_deleted) row->SetDimmed(true);
  // Tests the node itself rather than is_container. A row for an alias to a folder opens like a
  // folder, yet still gets the edit flag.
  if (!node.IsContainer()) row->SetEditFlag(true);
  // A new row has no children loaded yet, so its own node is registered with the item cookie
  // alone. Opening the row widens that.
  RegisterItemInterests(row, false);
  return row;
}

bool CUIProjectBrowserHandler::LoadChildren(SCLFinderView* view, SCLFinderObject* container) {
  return ExploreChildren(container, view ? view->GetDefaultItemSize() : SCLSize{});
}

// Nothing is thrown away: the rows stay under the closed container, and the next listing is merged
// into them.
bool CUIProjectBrowserHandler::UnloadChildren(SCLFinderView*, SCLFinderObject*) { return false; }

// Fills an empty container from a direct listing. False means that the row has no node, its alias
// leads nowhere, or the listing failed and brought nothing.
bool CUIProjectBrowserHandler::ExploreChildren(SCLFinderObject* item, SCLSize item_size) {
  QNode node = GetItemNode(item);
  if (!node) return false;
  if (node.IsAlias()) {
    QNode target;
    if (!ResolveItemAlias(item, target)) return false;
    node = target;
  }
  QFlags flags = QFlags::New();
  AddListingFlags(flags);
  ostrel::q::QTypedContainer<QNode> result;
  const QStatus status = node.ExploreNodes(result, flags);
  // With rows already present the result is dropped and a merge runs instead; adding the listed
  // nodes here would show each existing item twice.
  if (item->CountChildren() > 0) return ReloadChildren(item);

  bool any = result.Size() > 0;
  const int32_t code = status.GetStatusCode();
  // A second attempt for a listing that was cancelled or lost the network and came back empty,
  // this time with the merge flag. The status stays that of the first attempt: if the second
  // brings 5 nodes, the 5 rows are made and the result is true.
  if (!status.IsSuccess() && (code == kStatusNetworkFailure || code == kStatusCancelled) && !any) {
    flags.AddFlag(kFlagMergeListing);
    node.ExploreNodes(result, flags);
    any = result.Size() > 0;
  }
  // A failed listing that still brought nodes is shown as far as it goes.
  if (!status.IsSuccess() && !any) return false;
  // One sort at the end, however many rows come.
  item->BeginBulkAdd();
  for (const QNode& child : result) CreateChildRow(item, child, item_size);
  item->EndBulkAdd();
  return true;
}

// Merges a new listing into the existing rows, so that rows whose nodes remain keep their state.
// Rows can be deleted here, so a caller that holds one needs a weak reference. Without data or a
// view nothing happens and the result is false.
bool CUIProjectBrowserHandler::ReloadChildren(SCLFinderObject* item) {
  CUIQDataObj* data = GetItemData(item);
  SCLFinderView* view = GetFinderView();
  if (!data || !view) return false;
  const WatchCursorScope busy;
  const QNode content = data->GetContentNode();

  std::vector<void*> rows;
  ostrel::q::QTypedContainer<QNode> old_nodes;
  rows.reserve(item->CountChildren());
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(item->GetChild(i));
    // A null is pushed too, because rows and old_nodes must run in step: entry i of one belongs to
    // entry i of the other.
    rows.push_back(row);
    old_nodes.Add(GetItemNode(row));
  }
  QFlags flags = QFlags::New1(kFlagMergeListing);
  if (module_ && module_->GetShowDeletedItems()) flags.AddFlag(kFlagWithDeleted);
  ostrel::q::QTypedContainer<QNode> new_nodes;
  const QStatus status = content.ExploreNodes(new_nodes, flags);
  ostrel::q::QTypedContainer<QNode> added;
  // Clears the entries of rows whose nodes are still listed and collects the new nodes. With rows
  // A, B, C and a new listing of A, C, D, the entry for B is left in rows and is deleted below,
  // while D is in added.
  content.CalculateDifferences(added, rows.data(), old_nodes, new_nodes);

  bool changed = false;
  for (void* gone : rows) {
    if (!gone) continue;
    delete static_cast<SCLFinderObject*>(gone);
    changed = true;
  }
  // A row whose node changed, renamed perhaps by another user, is judged and shown afresh and
  // takes its new place.
  const std::vector<SCLFinderObject*> renamed = ChangedChildren(item, GetItemCookie());
  for (SCLFinderObject* row : renamed) {
    // Without this the filter pass below would judge the row by the URL of its old name.
    if (CUIQDataObj* row_data = GetItemData(row)) row_data->ForgetFilterURL();
    row->NameChanged();
    row->InvalidateLayout();
    if (item->IsSorted()) item->ReinsertChild(row);
    if (view->IsRegisteredObject(row)) view->ReregisterObject(row);
  }
  // Runs backwards because a deleted row leaves the list: with five rows, deleting index 3 moves
  // row 4 down to 3, and that one has already been judged.
  for (int32_t i = item->CountChildren() - 1; i >= 0; --i) {
    auto* row = SCLCast<SCLFinderObject>(item->GetChild(i));
    CUIQDataObj* row_data = GetItemData(row);
    // Containers are never filtered out here, just as FilterQuestion lets them pass.
    if (!row || row->IsContainer() || !row_data || KeepsRow(module_, *row_data)) continue;
    delete row;
    changed = true;
  }
  if (added.Size() > 0) {
    const SCLSize size = view->GetDefaultItemSize();
    item->BeginBulkAdd();
    for (const QNode& node : added) {
      if (CreateChildRow(item, node, size)) changed = true;
    }
    item->EndBulkAdd();
  }
  // Success marks the rows as loaded. Cancelling closes the container and marks it as not loaded,
  // so that opening it lists again. Other failures leave both states as they were.
  if (status.IsSuccess()) {
    item->SetChildrenLoaded(true);
  } else if (IsCancelled(status)) {
    item->SetChildrenLoaded(false);
    item->SetExpanded(false);
  }
  // The merge knows each row that it made or changed, so the others keep their layout at the
  // relayout that comes next.
  if (changed || !renamed.empty()) {
    view->KeepRowLayouts();
    view->PostRelayout();
  }
  // Reports rows added or removed, not renamed ones. A merge that only renamed a row posts a
  // relayout and still returns false.
  return changed;
}

// Merges this level and then each open container below it. The result speaks for this level alone;
// changes further down are not reported.
bool CUIProjectBrowserHandler::ReloadTree(SCLFinderObject* item) {
  if (!item) return false;
  const bool changed = ReloadChildren(item);
  // The reload may delete rows: the expanded containers are gathered first, as nodes' rows that
  // live on.
  std::vector<SCLWeakRef<SCLFinderObject>> expanded;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    auto* child = SCLCast<SCLFinderObject>(item->GetChild(i));
    if (child && child->IsContainer() && child->IsExpanded()) expanded.emplace_back(child);
  }
  for (const SCLWeakRef<SCLFinderObject>& child : expanded) {
    if (child) ReloadTree(child.get());
  }
  return changed;
}

// Brings rows up to date that the view does not show at the moment. Rows on the way up from the
// root and rows that are shown are not relisted themselves, but the walk still goes through them
// to the containers below.
void CUIProjectBrowserHandler::RelistHiddenRows(SCLFinderObject* item) {
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!item || !root) return;
  // The way up to the location is listed afresh when the browser goes there.
  const bool above = item != root && item->IsSelfOrAncestorOf(root);
  if (!above && item->AreChildrenLoaded() && !item->IsShownBelowRoot(view)) {
    // A closed row merges the new listing into its rows when it is opened again.
    if (item->IsExpanded()) {
      ReloadChildren(item);
    } else {
      // Clearing the mark costs no core call now; the listing waits until the row is opened.
      item->SetChildrenLoaded(false);
    }
  }
  // Gathered after the merge above, so containers that it added are visited and those it deleted
  // are not.
  std::vector<SCLWeakRef<SCLFinderObject>> containers;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    auto* child = SCLCast<SCLFinderObject>(item->GetChild(i));
    if (child && child->IsContainer()) containers.emplace_back(child);
  }
  for (const SCLWeakRef<SCLFinderObject>& child : containers) {
    if (child) RelistHiddenRows(child.get());
  }
}

// Asks the core to refresh the container, merges the result into the rows and, in list mode, does
// the same for each child that has been loaded, open or closed.
void CUIProjectBrowserHandler::SynchronizeItem(SCLFinderObject* item) {
  const QNode node = GetTargetNode(item);
  if (!node || !node.IsContainer()) return;
  QFlags flags = QFlags::New();
  AddListingFlags(flags);
  flags.AddFlag(kFlagRefreshRequest);
  ostrel::q::QTypedContainer<QNode> scratch;
  // Only the code is kept, since the scratch nodes are not used: the merge below does its own
  // listing. It runs even after a cancel, which then just stops the descent.
  const int32_t code = node.ExploreNodes(scratch, flags).GetStatusCode();
  const SCLWeakRef<SCLFinderObject> alive(item);
  ReloadChildren(item);
  // The merge can delete rows, so the item is tested before its children are read.
  if (!alive || code == kStatusCancelled) return;
  SCLFinderView* view = GetFinderView();
  if (!view || !view->IsListMode()) return;
  std::vector<SCLWeakRef<SCLFinderObject>> loaded;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    auto* child = SCLCast<SCLFinderObject>(item->GetChild(i));
    if (child && child->AreChildrenLoaded()) loaded.emplace_back(child);
  }
  for (const SCLWeakRef<SCLFinderObject>& child : loaded) {
    if (child) SynchronizeItem(child.get());
  }
}

void CUIProjectBrowserHandler::RefreshRoot() {
  const WatchCursorScope busy;
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!root) return;
  try {
    SynchronizeItem(root);
    // Comes after the synchronising, so the browser goes to the root with its rows already merged.
    NavigateTo(root, true);
  } catch (...) {
    // A refresh that fails leaves the rows as they were.
  }
}

// Answers a change reported under the root cookie. The rows are merged first and the change is
// acknowledged afterwards, on each path. The result is always true.
bool CUIProjectBrowserHandler::RefreshChangedItem(SCLFinderObject* item) {
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  const int32_t interest = GetRootCookie();
  const QNode node = GetItemNode(item);
  // A pending node is given up to kPendingWait to settle before the merge. If the wait fails, the
  // merge at the end still runs with what the core knows by then.
  if (node && node.IsPending()) {
    if (node.WaitPending(kPendingWait)) {
      ReloadChildren(item);
      if (session.IsAffectedNode(interest, node)) session.AcknowledgeAffectedNode(interest, node);
      return true;
    }
  } else if (node) {
    // The row's own node may be settled while the one it leads to is still pending. In that case
    // the change is acknowledged for the target instead of the row's node.
    const QNode target = node.PreflightTargetNode();
    if (target && target.IsPending() && target.WaitPending(kPendingWait)) {
      ReloadChildren(item);
      if (session.IsAffectedNode(interest, target)) {
        session.AcknowledgeAffectedNode(interest, target);
      }
      return true;
    }
  }
  ReloadChildren(item);
  if (node && session.IsAffectedNode(interest, node))
    session.AcknowledgeAffectedNode(interest, node);
  return true;
}

// Lists the container from nothing instead of merging, so rows below it are deleted and pointers
// to them become invalid. A deleted asset is just marked, and RefreshSelection removes its row.
void CUIProjectBrowserHandler::RefreshContainerItem(SCLFinderObject* item) {
  CUIQDataObj* data = GetItemData(item);
  if (!item) return;
  const WatchCursorScope busy;
  if (data) {
    const QAsset asset = data->GetAsset();
    if (asset && asset.GetIsDeleted()) {
      data->SetDeleted(true);
      return;
    }
  }
  item->Collapse();
  item->DeleteChildren();
  // Cleared before the row opens again, so that it does not pass for a container that is already
  // listed.
  item->SetChildrenLoaded(false);
  item->Expand();
}

void CUIProjectBrowserHandler::RefreshSelection() {
  if (!module_) return;
  const WatchCursorScope busy;
  // With nothing selected, or outside a project, the whole shown root is refreshed instead.
  if (module_->GetSelectionCount() == 0 || !module_->IsProjectLocation()) {
    SCLFinderView* view = module_->GetCurrentBrowserView();
    if (view && view->GetRootObject()) RefreshContainerItem(view->GetRootObject());
    return;
  }
  // A container's refresh deletes its rows, selected ones among them: the selection is taken
  // first, and rows that have gone are skipped.
  std::vector<SCLWeakRef<SCLFinderObject>> selection;
  for (int32_t i = 0; i < module_->GetSelectionCount(); ++i) {
    selection.emplace_back(module_->GetSelectedItem(i));
  }
  std::vector<SCLWeakRef<SCLFinderObject>> deleted;
  for (const SCLWeakRef<SCLFinderObject>& item : selection) {
    if (!item) continue;
    if (item->IsContainer()) {
      RefreshContainerItem(item.get());
    } else {
      RefreshAssetItem(item.get());
    }
    // The refresh may have deleted the item itself, so it is tested again before its data is read.
    const CUIQDataObj* data = item ? GetItemData(item.get()) : nullptr;
    if (data && data->IsDeleted()) deleted.push_back(item);
  }
  // Deletion waits until the whole selection has been refreshed. An asset's old row lands here
  // even when RefreshAssetItem made a new one for it, which is how the replacement is completed.
  for (const SCLWeakRef<SCLFinderObject>& item : deleted) {
    if (item) delete item.get();
  }
  if (!deleted.empty()) {
    if (SCLFinderView* view = module_->GetCurrentBrowserView()) view->PostRelayout();
  }
}

// Synchronises the open containers in the selection, checks projects and servers, and gathers the
// assets into a single refresh request at the end.
void CUIProjectBrowserHandler::RefreshSelectionFromServer() {
  if (!module_) return;
  const WatchCursorScope busy;
  ostrel::q::QProject project;
  QContainer assets;
  for (int32_t i = 0; i < module_->GetSelectionCount(); ++i) {
    SCLFinderObject* item = module_->GetSelectedItem(i);
    if (!item) continue;
    if (item->IsContainer() && item->IsExpanded()) {
      // Synchronising may delete rows, the selected ones among them.
      const SCLWeakRef<SCLFinderObject> alive(item);
      SynchronizeItem(item);
      if (!alive) continue;
    }
    const QNode node = GetItemNode(item);
    if (const auto asset = CoreObjectCast<QAsset>(node)) {
      const ostrel::q::QProject owner = asset.GetProject();
      // The first asset decides the project, and only assets of that project join the request.
      // With A from P1, B from P2 and C from P1 selected, A and C are sent.
      if (!project) project = owner;
      if (owner == project) assets.Add(asset);
    } else if (const auto each = CoreObjectCast<ostrel::q::QProject>(node)) {
      // A cancel ends the loop for the rest of the selection, but assets gathered so far are still
      // refreshed below.
      if (IsCancelled(each.GetProjectDetails())) break;
    } else if (const auto server = CoreObjectCast<ostrel::q::QServer>(node)) {
      if (IsCancelled(server.VerifyConnection(QFlags::New()))) break;
    }
  }
  // No asset was selected, so there is nothing to request; projects and servers were dealt with in
  // the loop.
  if (!project) return;
  const QStatus status = project.RefreshAssets(assets, QFlags::New());
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError({}, {}, status,
                                   CUIQUtilities::GetWindowRef(module_->GetDialogWindow()));
  }
}

// Compares URLs rather than nodes, so a row is found even if its node is a different object for
// the same place. Looks at direct children only.
SCLFinderObject* CUIProjectBrowserHandler::FindChildByURL(SCLFinderObject* item, const QURL& url) {
  if (!item) return nullptr;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    auto* child = SCLCast<SCLFinderObject>(item->GetChild(i));
    const QNode node = GetItemNode(child);
    if (node && node.GetURL() == url) return child;
  }
  return nullptr;
}

// Moves item down one level, to the row for the node, so repeated calls can follow a path step by
// step. False comes back for a null node alone, and item is then unchanged.
bool CUIProjectBrowserHandler::FindOrAddChild(SCLFinderObject*& item, const QNode& node) {
  if (!node) return false;
  if (SCLFinderObject* child = FindChildByURL(item, node.GetURL())) {
    if (!child->IsExpanded()) child->Expand();
    item = child;
    return true;
  }
  SCLFinderView* view = GetFinderView();
  const SCLSize size = view ? view->GetDefaultItemSize() : SCLSize{};
  auto* data = new CUIQDataObj;
  // Unlike CreateChildRow, this asks no filter and registers no interests: the row is made
  // whatever the node is.
  data->SetNode(node);
  auto* row = new SCLFinderObject;
  row->InitItem(data, item, node.IsContainer(), &size, false, false, true, 0, false, false);
  row->SetOwnsData(true);
  if (!node.IsContainer()) row->SetEditFlag(true);
  item = row;
  return true;
}

namespace {

// The node by which a row sorts: its alias target, else its own; null for none.
const QNode& SortNodeOf(const CUIQDataObj* data) {
  // Static, so that the reference returned for a row without data stays valid after the call.
  static const QNode kNone;
  if (!data) return kNone;
  return data->GetAliasTarget() ? data->GetAliasTarget() : data->GetNode();
}

}  // namespace

// A node sorts before a missing one in ascending order. The result is brought down to -1, 0 or 1
// whatever size the core's answer has.
int32_t CUIProjectBrowserHandler::ComparePropertyOf(const QNode& x, const QNode& y,
                                                    int32_t sort_column) const {
  if (!x) return 1;
  if (!y) return -1;
  // Columns from 1 to kLastColumnProperty are used directly as property numbers. Anything else,
  // such as column 0, sorts by name.
  const int32_t property =
      sort_column >= 1 && sort_column <= kLastColumnProperty ? sort_column : kPropertySortName;
  const int32_t order = x.ComparePropertyValue(property, y, compare_flags_);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int32_t CUIProjectBrowserHandler::CompareObjects(SCLFinderView*, SCLFinderObject* a,
                                                 SCLFinderObject* b, int32_t sort_column) {
  return ComparePropertyOf(SortNodeOf(GetItemData(a)), SortNodeOf(GetItemData(b)), sort_column);
}

// Reorders the span in place and gives the same order as CompareObjects, since both go through
// SortNodeOf and ComparePropertyOf.
void CUIProjectBrowserHandler::SortObjects(SCLFinderView*, std::span<SCLFinderObject*> rows,
                                           int32_t sort_column, bool descending) {
  // The nodes side by side, so that a comparison reads two neighbours rather than two rows and
  // their data objects, wherever they lie.
  struct Keyed {
    QNode node;
    SCLFinderObject* row;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(rows.size());
  for (SCLFinderObject* row : rows) keyed.push_back({SortNodeOf(GetItemData(row)), row});
  // Stable, so rows that compare equal keep their previous order. Descending tests for order > 0
  // instead of reversing the result, so equal rows stay in place in both directions.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
    const int32_t order = ComparePropertyOf(a.node, b.node, sort_column);
    return descending ? order > 0 : order < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) rows[i] = keyed[i].row;
}

// Any row may start an edit; RenameObject checks the name when it is entered.
bool CUIProjectBrowserHandler::CanEditObjectName(SCLFinderView*, SCLFinderObject*,
                                                 const SCLWString&) {
  return true;
}

// Checks the name, asks the project to rename the asset and brings the row up to date. A bad,
// unchanged, locked or duplicate name gives false.
bool CUIProjectBrowserHandler::RenameObject(SCLFinderView*, SCLFinderObject* object,
                                            const SCLWString& name) {
  if (!object) return true;
  // A copy of its own, which supplies the terminated string that the calls below take through
  // c_str().
  const std::u16string text(name.View());
  const ostrel::ktl::gen::String<char16_t> candidate(text.c_str());
  if (IsReservedName(name.View()) || !IsValidItemName(candidate)) {
    ShowBadItemNameAlert();
    return false;
  }
  CUIQDataObj* data = GetItemData(object);
  const QAsset asset = data ? data->GetAsset() : QAsset();
  const ostrel::q::QProject project = asset ? asset.GetProject() : ostrel::q::QProject();
  if (!asset || !project) return true;
  const QString current = asset.GetURL().GetFileName();
  // An unchanged name ends here without a call to the core.
  if (current && name.View() == std::u16string_view(current.GetUniString())) return false;

  // The core may run the event loop while it renames: the row is looked at again afterwards.
  const SCLWeakRef<SCLFinderObject> alive(object);
  QAsset renamed;
  const QStatus status =
      project.RenameAsset(asset, QString::NewUniString(text.c_str()), renamed, QFlags::New());
  if (status.IsSuccess()) {
    // Guards data as well as the row: the pointer was taken before the rename and is used only
    // while the row lives.
    if (!alive) return true;
    data->UpdateAsset(renamed);
    // The items inside a renamed container have new URLs too, so its rows are listed and merged
    // again.
    if (data->GetNode().IsContainer()) SynchronizeItem(object);
    return true;
  }
  if (status.GetStatusCode() == kStatusFileInUse) {
    ShowCaution(kFileInUseAlert);
    return false;
  }
  if (status.GetStatusCode() == kStatusDuplicateName) {
    ShowCaution(kDuplicateNameAlert);
    return false;
  }
  CUIQUtilities::ShowStatusError(
      {}, {}, status, CUIQUtilities::GetWindowRef(module_ ? module_->GetDialogWindow() : nullptr));
  return true;
}
