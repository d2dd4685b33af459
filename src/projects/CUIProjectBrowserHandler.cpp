/*
 * Builds rows over the core's nodes, chooses which row is the finder view's root, and turns rows
 * back into nodes for deletion, history and favourites. Once the object has been read from its
 * stream, AfterRead acquires four session interest codes, which Finalize gives back. Changes of
 * root pass through NavigateTo, which drops the interests below the old root and registers those
 * of the new one; the one-argument SetRootNode instead installs its new row directly. Deletion and
 * history reach the nodes through the static helpers at the end, which accept null rows.
 */
#include "projects/CUIProjectBrowserHandler.h"

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QFavorite.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIToolTip.h"
#include "dialogs/IconSets.h"
#include "dialogs/NavigationHistory.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/container-views/SCLChapterView.h"
#include "graphics/container-views/SCLRiderView.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectSearchHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQUtilities.h"

SCL_DEFINE_CLASS(CUIProjectBrowserHandler);

using ostrel::q::CoreObjectCast;
using ostrel::q::QFavorite;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;
using ostrel::q::QString;
using ostrel::q::QURL;

namespace {

// Types, names and the arguments that Read passes must agree in number and order: the fourth name,
// "page1", fills pages_[0] and the eighth, "splitTarget", fills split_target_. A new reference has
// to be added at the same position in all three.
const SCLReferences<SCLFinderView, SCLObject, CUIFileDialogModule, SCLObject, SCLObject, SCLObject,
                    SCLTitleBar, SCLObject>
    kReferences(CUIProjectBrowserHandler::GetClassInfo(),
                {"finderView", "spare", "module", "page1", "page2", "page3", "columnHeader",
                 "splitTarget"});

// The kind of crumb that a URL makes in a favourite.
constexpr char16_t kWorkspaceURIType[] = u"ty";
constexpr char16_t kFileURIType[] = u"fs";

bool IsWorkspaceProtocol(const QURL& url) {
  const QString protocol = url.GetProtocol();
  const std::u16string_view text = protocol ? protocol.GetUniString() : u"";
  return text == u"http" || text == u"intrinsic";
}

}  // namespace

CUIProjectBrowserHandler::CUIProjectBrowserHandler()
    : priority_flags_(QFlags::New()), compare_flags_(QFlags::New()) {}

void CUIProjectBrowserHandler::Finalize() {
  RelinquishInterests();
  tool_tip_.reset();
  Inherited::Finalize();
}

void CUIProjectBrowserHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLFinderView* view = nullptr;
  kReferences.Read(stream, view, spare_reference_, module_, pages_[0], pages_[1], pages_[2],
                   header_bar_, split_target_);
  SetFinderView(view);
  tool_tip_.reset();
}

void CUIProjectBrowserHandler::AfterRead() {
  Inherited::AfterRead();
  LoadIconCache();
  AcquireInterests();
  for (SCLObject* page : pages_) {
    if (auto* chapter = SCLCast<SCLChapterView>(page)) chapter->SetTarget(this);
  }
  // The view keeps the drag options of its layout: rows are dragged within it onto its folders,
  // and its handler refuses drags that come from anywhere else.
  compare_flags_ = QFlags::New1(kFlagCompare);
}

void CUIProjectBrowserHandler::AcquireInterests() {
  // Makes a second call harmless: acquiring again would overwrite the codes still held, and they
  // could no longer be given back.
  if (interests_acquired_) return;
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  static constexpr int32_t kKinds[] = {kRootChanges, kChildrenChanges, kUnusedChanges,
                                       kItemChanges};
  // The position in kKinds decides which getter answers the code: kItemChanges (8) is fourth and
  // lands in interests_[3], which GetItemCookie reads. Reordering the list would make rows follow
  // the wrong kind of change.
  for (size_t i = 0; i < std::size(kKinds); ++i) interests_[i] = session.AcquireInterest(kKinds[i]);
  interests_acquired_ = true;
}

void CUIProjectBrowserHandler::RelinquishInterests() {
  if (!interests_acquired_) return;
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  for (int32_t& interest : interests_) {
    session.RelinquishInterest(interest);
    interest = CUIQDataObj::kNoInterest;
  }
  interests_acquired_ = false;
}

void CUIProjectBrowserHandler::SetToolTip(std::unique_ptr<CUIToolTip> tool_tip) {
  tool_tip_ = std::move(tool_tip);
}

// The view's questions

bool CUIProjectBrowserHandler::DoViewClear(SCLFinderView*, SCLControlMsg&) { return false; }

bool CUIProjectBrowserHandler::CanOpenContainer(SCLFinderView*, SCLFinderObject* object,
                                                SCLFinderObject*) {
  return object && object->IsContainer();
}

bool CUIProjectBrowserHandler::CanMoveObjects(SCLFinderView*, SCLFinderObject* target, SCLList&) {
  return target && target->IsContainer();
}

void CUIProjectBrowserHandler::ObjectsMoved(SCLFinderView* view, SCLFinderObject* target) {
  if (target && target->IsContainer() && !target->IsExpanded()) target->Expand();
  if (view) view->ForgetTrackedRow();
}

bool CUIProjectBrowserHandler::RequestDeleteObjects(SCLFinderView*, SCLList&, bool) {
  CUICommands::PostDelete(module_, 0, nullptr);
  return false;
}

bool CUIProjectBrowserHandler::HideToolTip(SCLFinderView*) {
  if (tool_tip_) {
    tool_tip_->Hide();
    tool_tip_.reset();
  }
  return true;
}

void CUIProjectBrowserHandler::CancelKeyPressed(SCLFinderView*) {
  if (module_) module_->EndDialog(0);
}

// Navigation

void CUIProjectBrowserHandler::BrowseSession() {
  SetRootNode(CoreObjectCast<QNode>(ostrel::q::GlobalSession()), true);
}

// Clears the view's old tree before it makes the new row, so pointers to earlier rows must not be
// used afterwards.
SCLFinderObject* CUIProjectBrowserHandler::MakeRootRow(const QNode& node) {
  if (module_) module_->SetLocationKind(1);
  ClearBrowser();
  SCLFinderView* view = GetFinderView();
  return NewRootRow(node, view ? view->GetDefaultItemSize() : SCLSize{});
}

SCLFinderObject* CUIProjectBrowserHandler::NewRootRow(const QNode& node, SCLSize item_size) {
  auto* data = new CUIQDataObj;
  data->SetNode(node);
  auto* root = new SCLFinderObject;
  root->InitItem(data, nullptr, true, &item_size, true, false, true, 0, false, false);
  root->SetObjectType(kFinderObjectRoot);
  // Nothing else here keeps the data pointer, so the row has to own it and free it.
  root->SetOwnsData(true);
  return root;
}

void CUIProjectBrowserHandler::SetRootNode(const QNode& node, bool refresh) {
  NavigateTo(MakeRootRow(node), refresh);
}

SCLFinderObject* CUIProjectBrowserHandler::SetRootNode(const QNode& node) {
  SCLFinderObject* root = MakeRootRow(node);
  root->SetChildrenLoaded(true);
  if (SCLFinderView* view = GetFinderView()) view->InstallRootObject(root);
  return root;
}

void CUIProjectBrowserHandler::ClearBrowser() {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  // After going into a folder the view's root is that folder's row, not the top of the tree.
  // Starting from the topmost row deletes the ancestors and their other branches too.
  if (SCLFinderObject* top = view->GetTopmostObject()) {
    // The view lets go of its root and the interests are dropped while the rows still exist;
    // deleting first would leave both working on freed rows.
    NavigateTo(nullptr, false);
    top->DeleteChildren();
    delete top;
    view->ScrollToOrigin(false);
  }
  view->Redraw();
}

void CUIProjectBrowserHandler::NavigateTo(SCLFinderObject* item, bool refresh) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  SCLFinderObject* old = view->GetRootObject();
  const bool changed = old != item;
  // Read before the install, since it must tell whether the rows are older than this visit; rows
  // listed just now need no reload.
  const bool loaded = item && item->AreChildrenLoaded();
  if (changed) {
    if (old) {
      // The new root is passed as the part to keep, as it may lie inside the old root's subtree
      // when the user goes into a folder.
      ResetInterestInSubtree(old, item);
      old->SetDisabled(false);
    }
    if (item) {
      RegisterItemInterests(item, true);
      item->SetDisabled(true);
    }
  }
  view->InstallRootObject(item);
  if (item && changed) RegisterChildInterests(item);
  if (refresh) {
    if (item && module_) module_->SetLocation(item);
    view->ScrollToOrigin(false);
    CUICommands::PostLocationChanged(module_, 0, nullptr);
    UpdateFileInfoPane();
  }
  SCLFinderScrollView::FitEnclosingScrollBars(*view);
  // A null item counts as not loaded, so it returns here and the code below can rely on a row.
  if (!refresh || !loaded) return;

  const QNode node = GetItemNode(item);
  if (!node) return;
  const ostrel::q::QProject project = node.GetProject();
  if (!project) {
    ReloadTree(item);
    return;
  }
  if (!project.IsDesktopProject()) {
    PrefetchChildren(item);
  } else {
    // The alias target's URL decides, not the row's own: a desktop folder whose target is remote
    // skips the prefetch but is still reloaded below. The same holds when there is no URL.
    const QURL url = GetTargetNode(item).GetURL();
    if (url && !url.IsRemote(0)) PrefetchChildren(item);
  }
  ReloadTree(item);
}

void CUIProjectBrowserHandler::CollapseAndClear(SCLFinderObject* item) {
  if (!item) return;
  item->Collapse();
  item->DeleteChildren();
  // Left set, the flag would make the emptied container pass for one that is listed and has no
  // children.
  item->SetChildrenLoaded(false);
}

void CUIProjectBrowserHandler::CollapseChildren(SCLFinderObject* item) {
  if (!item) return;
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    SCLHierObject* child = item->GetChild(i);
    if (child && child->IsExpanded()) child->Collapse();
  }
}

void CUIProjectBrowserHandler::DiscardExpandedChildren(SCLFinderObject* item) {
  if (!item) return;
  // A collapse tells this handler, which stops following the child's rows, and asks it to unload
  // them, which it refuses: the rows stay for the next expansion.
  for (int32_t i = 0; i < item->CountChildren(); ++i) {
    SCLHierObject* child = item->GetChild(i);
    if (child && child->IsExpanded()) child->SetExpanded(false);
  }
}

void CUIProjectBrowserHandler::SelectFirstItem() {
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!root || view->CountSelected() == 0) return;
  auto* target = SCLCast<SCLFinderObject>(root->GetNextVisible(true));
  if (!target) return;
  // The selection is dropped after a target is found, so a failed search leaves it as it was.
  view->DeselectAll(false, true);
  target->SelectAndScrollIntoView();
}

void CUIProjectBrowserHandler::SelectLastItem() {
  SCLFinderView* view = GetFinderView();
  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  if (!root || view->CountSelected() == 0) return;
  auto* target = SCLCast<SCLFinderObject>(root->GetLastVisibleDescendant());
  if (!target || target == root) return;
  view->DeselectAll(false, true);
  target->SelectAndScrollIntoView();
}

int32_t CUIProjectBrowserHandler::GetCurrentPage() {
  SCLRiderView* rider = module_ ? module_->GetRiderView() : nullptr;
  return rider ? rider->GetSelection().index : 0;
}

// Null without a module. If page 0 is already current its browser is returned as it stands; on a
// switch it is cleared first, so the caller has to give it a new root.
CUIProjectBrowserHandler* CUIProjectBrowserHandler::ShowProjectsPage() {
  if (!module_) return nullptr;
  CUIProjectBrowserHandler* first = module_->GetPage0Handler();
  SCLRiderView* rider = module_->GetRiderView();
  if (!rider || GetCurrentPage() == 0) return first;
  // The search results are no longer shown, so their changes are no longer followed.
  if (auto* search = SCLCast<CUIProjectSearchHandler>(module_->GetPage1Handler());
      search && GetCurrentPage() == 1) {
    // Must happen before SelectTab(0), after which GetCurrentPage would no longer answer 1 and the
    // search page would go on watching.
    search->StopWatchingResults();
  }
  if (first) first->ClearBrowser();
  rider->SelectTab(0);
  // The places bar hands Tab on to the projects page's view, whichever page asked.
  SCLFinderView* places = module_->GetPlacesBarView();
  SCLFinderView* projects = first ? first->GetFinderView() : nullptr;
  if (places && projects) {
    places->SetPrevFocus(projects);
    places->SetNextFocus(projects);
  }
  return first;
}

bool CUIProjectBrowserHandler::CanGoUp() const {
  const SCLFinderView* view = GetFinderView();
  const SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
  // The topmost row has no parent, so going up is offered once the view's root lies somewhere
  // below it.
  return root && SCLCast<SCLFinderObject>(root->GetParent());
}

bool CUIProjectBrowserHandler::UpdateFileInfoPane() {
  if (!module_ || !module_->HasFileInfoPane()) return true;
  NodeList nodes;
  // The result is not checked: if the third selected row has no node, the pane shows the first
  // two.
  CollectSelectedNodes(nodes);
  module_->SetFileInfoNodes(nodes);
  return true;
}

bool CUIProjectBrowserHandler::CollectSelectedNodes(NodeList& nodes) {
  SCLFinderView* view = GetFinderView();
  // No view gives true with an empty list, so a caller that needs a node must test the size as
  // well, as DeleteSelectedNodes does.
  if (!view) return true;
  for (int32_t i = 0; i < view->CountSelected(); ++i) {
    const QNode node = GetItemNode(view->GetSelectedObject(i));
    if (!node) return false;
    nodes.Add(node);
  }
  return true;
}

bool CUIProjectBrowserHandler::DeleteSelectedNodes(SCLControlMsg& message, QStatus& status) {
  NodeList nodes;
  if (!CollectSelectedNodes(nodes) || nodes.Size() == 0) return false;
  const QNode first = nodes.GetAt(0);
  // The flag marks a query: the core is asked and its label kept, even when the answer is no, and
  // the status is left as it was.
  if (message.GetFlag()) {
    QString label = QString::New();
    const bool supported = first.MultiSupportsOperation(kOperationDelete, QNode(), nodes, label);
    operation_text_ = SCLWString(label.GetUniString());
    return supported;
  }
  const platform::WindowRef window =
      CUIQUtilities::GetWindowRef(module_ ? module_->GetDialogWindow() : nullptr);
  status = first.DeleteUI(nodes, window, QFlags::New());
  if (status.IsSuccess()) {
    if (module_) module_->NotifySelectionChanged();
    if (module_ && module_->GetShowDeletedItems()) RefreshRoot();
  } else {
    ostrel::q::GlobalSession().ErrorUI(window, status);
  }
  // True means that the deletion was attempted; whether it worked is in the status.
  return true;
}

// History

bool CUIProjectBrowserHandler::AddBreadCrumbs(QFavorite& favorite, SCLFinderObject* item) {
  if (!item) return false;
  // Walking up while prepending puts the top first: for C inside B inside A, the crumbs become C,
  // then B C, then A B C. A missing URL can leave a partial chain, so the favourite is to be used
  // only on true.
  for (SCLFinderObject* each = item; each; each = GetParentItem(each)) {
    const QNode node = GetItemNode(each);
    const QURL url = node ? node.GetURL() : QURL();
    if (!url) return false;
    favorite.PrependBreadCrumb(url);
  }
  return true;
}

bool CUIProjectBrowserHandler::AddItemToHistory(SCLFinderObject* item) {
  SCLFinderView* view = GetFinderView();
  if (!item) item = view ? view->GetRootObject() : nullptr;
  if (!item) return false;
  QFavorite favorite = QFavorite::New();
  if (!AddBreadCrumbs(favorite, item)) return false;
  AddLocationToHistory(favorite);
  return true;
}

bool CUIProjectBrowserHandler::AddCurrentLocationToHistory() {
  SCLFinderView* view = GetFinderView();
  const QNode node = GetItemNode(view ? view->GetRootObject() : nullptr);
  if (!node) return false;
  const QFavorite favorite = QFavorite::New();
  favorite.AppendBreadCrumb(node.GetURL());
  AddLocationToHistory(favorite);
  return true;
}

bool CUIProjectBrowserHandler::FillFavorite(QFavorite& favorite, SCLFinderObject* item) {
  if (!item) return false;
  std::u16string_view chain_type;
  for (SCLFinderObject* each = item; each; each = GetParentItem(each)) {
    const QNode node = GetItemNode(each);
    const QURL url = node ? node.GetURL() : QURL();
    if (!url) return false;
    const std::u16string_view type = IsWorkspaceProtocol(url) ? kWorkspaceURIType : kFileURIType;
    // The first crumb sets the type for the chain. An item typed "fs" under a parent typed "ty"
    // ends here with false, its own crumb already in the favourite.
    if (!chain_type.empty() && type != chain_type) return false;
    chain_type = type;
    // type.data() is read as a terminated string, which holds because both constants are whole
    // literals; a view into part of a longer text would not do.
    favorite.PrependURITypeBreadCrumb(QString::NewUniString(type.data()), url);
  }
  return true;
}

// Rows and their nodes

CUIQDataObj* CUIProjectBrowserHandler::GetItemData(SCLFinderObject* item) {
  return item ? SCLCast<CUIQDataObj>(item->GetData()) : nullptr;
}

QNode CUIProjectBrowserHandler::GetItemNode(SCLFinderObject* item) {
  const CUIQDataObj* data = GetItemData(item);
  return data ? data->GetNode() : QNode();
}

QNode CUIProjectBrowserHandler::GetTargetNode(SCLFinderObject* item) {
  const CUIQDataObj* data = GetItemData(item);
  if (!data) return {};
  // Uses the target stored so far and resolves nothing itself, so an alias that has not been
  // resolved yet gives its own node.
  return data->GetAliasTarget() ? data->GetAliasTarget() : data->GetNode();
}

SCLFinderObject* CUIProjectBrowserHandler::GetParentItem(SCLFinderObject* item) {
  // Null at the top is what ends the upward loops in AddBreadCrumbs and FillFavorite.
  return item ? SCLCast<SCLFinderObject>(item->GetParent()) : nullptr;
}
