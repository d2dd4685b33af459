/*
 * Runs a text search in the location project and keeps its results as flat rows under the
 * project's root. Search turns the scope popup's value into a list of node properties, asks the
 * core, roots the page again and adds a row for each asset that passes the dialog's filter. Rows
 * register interest in their nodes so that they follow changes; Activate and the chapter notice
 * register them again after StopWatchingResults has ended that. Find and refresh both lead to
 * Search with the field's current text, while a delete removes just the rows whose assets really
 * went.
 */
#include "projects/CUIProjectSearchHandler.h"

#include <array>
#include <iterator>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQUtilities.h"

SCL_DEFINE_CLASS(CUIProjectSearchHandler);

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QStatus;
using ostrel::q::QString;

using namespace CUICommandCodes;

namespace {

// The names pair up by position with the fields passed in Read, so both must keep the same order.
const SCLReferences<SCLTextField, SCLPopup> kReferences(CUIProjectSearchHandler::GetClassInfo(),
                                                        {"searchField", "scopePopup"});

// Wherever the field's text is, the whole of it.
constexpr platform::TXNRange kWholeText = {0, 999};

constexpr const char16_t* kFileName = u"filename";
constexpr const char16_t* kMetadata = u"xmp";
constexpr const char16_t* kKeywords = u"keywords";
constexpr const char16_t* kComments = u"checkincomment";

// The node properties that each scope looks in; the last entry is that of every other value.
struct ScopeProperties {
  int32_t scope;
  // Slots that a scope doesn't use are null, and Search stops at the first null, so the names must
  // come first without gaps.
  std::array<const char16_t*, 4> properties;
};
constexpr ScopeProperties kScopes[] = {
    {CUIProjectSearchHandler::kScopeFileName, {kFileName}},
    {CUIProjectSearchHandler::kScopeMetadata, {kMetadata}},
    {CUIProjectSearchHandler::kScopeKeywords, {kKeywords}},
    {CUIProjectSearchHandler::kScopeComments, {kComments}},
    {CUIProjectSearchHandler::kScopeAll, {kFileName, kComments, kKeywords, kMetadata}},
};

// A popup value of 3 gives the keywords alone. A value without an entry, such as -1 or 7, falls
// through to the last one and searches all four properties.
const std::array<const char16_t*, 4>& PropertiesOfScope(int32_t scope) {
  for (const ScopeProperties& entry : kScopes) {
    if (entry.scope == scope) return entry.properties;
  }
  return std::end(kScopes)[-1].properties;
}

}  // namespace

void CUIProjectSearchHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, search_field_, scope_popup_);
}

void CUIProjectSearchHandler::AfterRead() {
  Inherited::AfterRead();
  // The selected index is itself the scope value, so the popup's items must stand in the order of
  // the kScope constants.
  if (scope_popup_) scope_popup_->SetSelectedIndex(kScopeAll);
}

void CUIProjectSearchHandler::SetSearchControls(SCLTextField* field, SCLPopup* scope) {
  search_field_ = field;
  scope_popup_ = scope;
}

// Rows are added only by Search. Passing this on to the base would let it list children of its own
// among the results.
bool CUIProjectSearchHandler::LoadChildren(SCLFinderView*, SCLFinderObject*) { return false; }

bool CUIProjectSearchHandler::GetItemDisplayData(SCLFinderView* view, SCLFinderObject* item,
                                                 const QNode& node, const QNode& target,
                                                 int32_t column, SCLWString& text, SCLFont*& font,
                                                 SCLIcon*& icon) {
  if (column != kColumnMatch) {
    return Inherited::GetItemDisplayData(view, item, node, target, column, text, font, icon);
  }
  QString where = QString::New();
  // Without a node, the property or a value, the answer is false and `text` stays as it was.
  if (!node || !node.GetPropertyString(kPropertyMatch, where) || !where) return false;
  text = SCLWString(where.GetUniString());
  return true;
}

void CUIProjectSearchHandler::ShowProjectRoot() {
  CUIFileDialogModule* module = GetModule();
  SCLFinderView* view = GetFinderView();
  const ostrel::q::QProject project = module ? module->GetLocationProject() : ostrel::q::QProject();
  const QNode node = CoreObjectCast<QNode>(project);
  // The same project keeps its root, and with it the results, so coming back to the page does not
  // lose a search. This test has to precede ClearBrowser.
  if (view && view->GetRootObject() && node == GetItemNode(view->GetRootObject())) return;
  ClearBrowser();
  // Without a project the page stays cleared and has no root, which Search checks for before it
  // adds rows.
  if (project) InstallListRoot(node);
  UpdateFileInfoPane();
}

void CUIProjectSearchHandler::FocusSearchField() {
  if (!search_field_) return;
  if (SCLWindow* window = search_field_->GetWindow()) window->SetKeyFocus(search_field_);
  search_field_->SetSelection(kWholeText);
}

void CUIProjectSearchHandler::Activate() {
  if (CUIFileDialogModule* module = GetModule(); module && module->GetMessageHandler()) {
    module->UpdateCommandStatus();
  }
  FocusSearchField();
  WatchResults();
}

// Registers whatever tree the view holds now, so it must run after any change of root.
// StopWatchingResults is its counterpart.
void CUIProjectSearchHandler::WatchResults() {
  SCLFinderView* view = GetFinderView();
  if (SCLFinderObject* top = view ? view->GetTopmostObject() : nullptr) {
    RegisterSubtreeInterests(top, true);
  }
}

void CUIProjectSearchHandler::StopWatchingResults() {
  SCLFinderView* view = GetFinderView();
  if (SCLFinderObject* top = view ? view->GetTopmostObject() : nullptr) {
    ResetInterestInSubtree(top, nullptr);
  }
}

void CUIProjectSearchHandler::Search(const SCLWString& text) {
  CUIFileDialogModule* module = GetModule();
  SCLFinderView* view = GetFinderView();
  if (!module || !view) return;
  const SCLSize size = view->GetDefaultItemSize();
  const ostrel::q::QProject project = module->GetLocationProject();
  // An empty text or a missing project returns before anything is cleared, so the earlier results
  // stay on the page.
  if (!project || text.IsEmpty()) return;

  // The text goes to the core as it stands: what the user typed is searched for, never read as a
  // pattern.
  const QString wanted = QString::NewUniString(std::u16string(text.View()));
  ostrel::q::QTypedContainer<QAsset> results;
  QFlags flags = QFlags::New();
  flags.AddFlag(kFlagSearch);
  ostrel::q::QTypedContainer<QString> properties;
  bool in_comments = false;
  const int32_t scope_value = scope_popup_ ? scope_popup_->GetSelectedIndex() : kScopeAll;
  for (const char16_t* property : PropertiesOfScope(scope_value)) {
    if (!property) break;
    properties.Add(QString::NewUniString(property));
    // The core takes comments as a separate argument besides the property list. The file name
    // scope adds one property and leaves this false; the scope for everything adds four and sets
    // it.
    if (std::u16string_view(property) == kComments) in_comments = true;
  }

  const WatchCursorScope busy;
  CUIProjectBrowserHandler::ClearBrowser();
  QAsset root_asset;
  project.GetRootAsset(root_asset, QFlags::New1(kFlagRootAsset));
  ostrel::q::QTypedContainer<QAsset> scope;
  // The search starts at the project's root asset. If the core gives none, the scope list goes out
  // empty.
  if (root_asset) scope.Add(root_asset);
  flags.AddFlag(kFlagSearchScope);
  const QStatus status = project.SearchText(properties, scope, wanted, in_comments, results, flags);
  // This comes before the status is tested, so a failed search too leaves the page with its
  // project root, only without results.
  ShowProjectRoot();
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError(SCLWString(), SCLWString(), status,
                                   CUIQUtilities::GetWindowRef(module->GetDialogWindow()));
    return;
  }
  SCLFinderObject* root = view->GetRootObject();
  if (!root) return;
  // One sort and one layout for the whole answer, however long it is.
  root->BeginBulkAdd();
  for (const QAsset& asset : results) {
    // A filtered asset gives no row, and then there is nothing to register.
    if (SCLFinderObject* row = AddListedAsset(root, asset, size)) RegisterItemInterests(row, false);
  }
  root->EndBulkAdd();
  view->ScrollToOrigin(false);
  view->Relayout();
}

// The base deletes the assets and reports through `status`; this method then takes the matching
// rows away, without searching again. A query, a missing status or an overall error leaves the
// rows as they are.
bool CUIProjectSearchHandler::DeleteResults(SCLControlMsg& message) {
  QStatus status = QStatus::New();
  const bool answer = DeleteSelectedNodes(message, status);
  if (message.GetFlag() || !status || status.IsError()) return answer;
  SCLFinderView* view = GetFinderView();
  if (!view) return answer;
  SCLList gone;
  const SCLList& selection = view->GetSelectionList();
  for (SCLFinderObject* row : selection.Items<SCLFinderObject>()) {
    // A multi-status means that the items may have fared differently, so each row is checked by
    // its own asset. If three are selected and one fails, two rows go and the third stays.
    if (status.IsMultiStatus()) {
      const QAsset asset = CoreObjectCast<QAsset>(GetItemNode(row));
      if (!asset || !status.GetStatusForObject(asset).IsSuccess()) continue;
    }
    // The rows are collected first because the loop walks the view's live selection, which the
    // calls below change.
    gone.Add(row);
  }
  if (!gone.IsEmpty()) {
    // Deselecting comes before deleting, so the selection never holds a row that is gone.
    view->DeselectAll(false, false);
    view->DeleteObjects(gone, false);
  }
  return answer;
}

bool CUIProjectSearchHandler::HandleCommand(SCLControlMsg& message) {
  const bool query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandRefresh:
    case kCommandRefreshView:
      // A refresh is a repeat of the search with whatever the field holds now, which may differ
      // from the text that gave the present results.
      if (!query && search_field_) Search(search_field_->GetTitle());
      return true;
    case kCommandFind:
      // Find is offered only when there is text to look for, whereas refresh always answers yes.
      if (query) return search_field_ && !search_field_->IsEmpty();
      if (search_field_) Search(search_field_->GetTitle());
      return true;
    case kCommandCancelled:
      FocusSearchField();
      return Inherited::HandleCommand(message);
    case kCommandChapterNotice:
      // Shown by its tab, the page shows the results of the project where the dialog is now, and
      // they follow changes again.
      ShowProjectRoot();
      WatchResults();
      if (CUIFileDialogModule* module = GetModule()) module->NotifyPageShown();
      return Inherited::HandleCommand(message);
    case kCommandDelete:
      return DeleteResults(message);
    default:
      return Inherited::HandleCommand(message);
  }
}
