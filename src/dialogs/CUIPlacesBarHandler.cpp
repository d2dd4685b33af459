/*
 * Builds and runs the list of places beside a file dialog: the session's places, the fixed project
 * rows under the Projects place, then the user's favourites. Control runs both ways. A click goes
 * through SelectionChanged to OpenPlace and moves the dialog, while LocationChanged and PageShown
 * select the row that matches what the dialog shows. The flags selecting_, navigating_ and
 * removing_ keep each direction from setting off the other. A global list of bars sends the core's
 * places notification to the bar that became current last, and each such refresh rebuilds all
 * rows, so no row pointer may be kept across one.
 */
#include "dialogs/CUIPlacesBarHandler.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QFavorite.h"
#include "client/core/QImage.h"
#include "client/core/QLib.h"
#include "client/core/QNotify.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/strings/UIStrings.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIToolTip.h"
#include "dialogs/IconSets.h"
#include "dialogs/ListWithoutHeader.h"
#include "entry/CatchAll.h"
#include "entry/RevealItems.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/system/Global.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIProjectDeletedHandler.h"
#include "projects/CUIProjectSearchHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQShortcuts.h"
#include "projects/CUIQWindows.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QFavorite;
using ostrel::q::QNode;
using ostrel::q::QString;
using ostrel::q::QURL;

SCL_DEFINE_CLASS(CUIPlacesBarHandler);

namespace {

const SCLReferences<SCLFinderView, CUIFileDialogModule> kReferences(
    CUIPlacesBarHandler::GetClassInfo(), {"places view", "module"});

// The core's numbers of the node properties that the rows show.
constexpr int32_t kPropertyHelpText = 10;
constexpr int32_t kPropertyName = 13;
constexpr int32_t kIconSize = 16;

// The place types that the bar tells apart: a user's favourite, the Projects place, and a place
// that the file manager shows.
constexpr int32_t kUserFavoritePlace = 0;
constexpr int32_t kProjectsPlace = 1;
constexpr int32_t kRevealedPlace = 5;

// The core's icon codes of the fixed rows.
constexpr int32_t kProjectSearchIcon = 54;
constexpr int32_t kProjectTrashIcon = 53;
constexpr int32_t kFilesInUseIcon = 52;

// The favourites that the bar lists are on the disk or in a Workspace; an application is none.
constexpr char16_t kDiskURIType[] = u"fs";
constexpr char16_t kWorkspaceURIType[] = u"ty";
constexpr char16_t kApplicationExtension[] = u"app";

// What a place that cannot be shown reports.
constexpr int32_t kErrorComponent = 16001;
constexpr int32_t kCannotShowPlace = -6640;

// The pages of the fixed rows, and the list modes of the deleted-items page.
constexpr int32_t kSearchPage = 1;
constexpr int32_t kDeletedPage = 2;
constexpr int32_t kTrashList = 0;
constexpr int32_t kInUseList = 1;

constexpr char16_t kTabKey = 9;

// The fixed rows in the order in which they stand, whatever their kinds' numbers.
struct FixedRow {
  int32_t kind;
  int32_t icon;
  const LocalizedString& title;
  const LocalizedString& help;
};

// Looks a kind up in a table built on first use. An unknown kind falls back to the search row, so
// callers test IsFixedKind first.
const FixedRow& FixedRowOf(int32_t kind) {
  static const FixedRow rows[] = {
      {CUIPlacesBarHandler::kProjectSearchRow, kProjectSearchIcon, ui_strings::kMenuProjectSearch,
       ui_strings::kNodeTooltipProjectSearch},
      {CUIPlacesBarHandler::kFilesInUseRow, kFilesInUseIcon, ui_strings::kMenuFilesInUse,
       ui_strings::kNodeTooltipProjectFilesInUse},
      {CUIPlacesBarHandler::kProjectTrashRow, kProjectTrashIcon, ui_strings::kMenuProjectTrash,
       ui_strings::kNodeTooltipProjectTrash},
  };
  const auto* row = std::ranges::find(rows, kind, &FixedRow::kind);
  return row != std::end(rows) ? *row : rows[0];
}

constexpr int32_t kFixedRowOrder[] = {CUIPlacesBarHandler::kProjectSearchRow,
                                      CUIPlacesBarHandler::kFilesInUseRow,
                                      CUIPlacesBarHandler::kProjectTrashRow};

bool IsFixedKind(int32_t kind) {
  // The 3 is the length of kFixedRowOrder, the position that the search returns when it finds
  // nothing. It has to follow the array: with four entries and the 3 unchanged, an unknown kind
  // would end at 4 and pass as fixed.
  return std::ranges::find(kFixedRowOrder, kind) != kFixedRowOrder + 3;
}

SCLWString TextOf(const LocalizedString& text) { return SCLWString(text.GetText()); }

// The bars that exist, the one read last at the end: it is the one that follows the session.
struct PlacesBars {
  std::vector<CUIPlacesBarHandler*> bars;
  bool callback_pushed = false;
};

PlacesBars& Bars() { return platform::Global<PlacesBars>(); }

void PlacesNotifyCallback(ostrel::q::QCNotify* handle) {
  // The core makes this call, so the body runs inside CatchAll to keep exceptions from travelling
  // up into it.
  CatchAll([handle] {
    const ostrel::q::QNotify notification(handle);
    if (!notification || notification.GetNotifyType() != ostrel::q::kQNotifyPlacesChanged) return;
    if (CUIPlacesBarHandler* bar = CUIPlacesBarHandler::GetCurrent()) {
      bar->RefreshFromNotification();
    }
  });
}

CUIQDataObj* DataOf(SCLFinderObject* row) { return CUIProjectBrowserHandler::GetItemData(row); }

int32_t KindOf(SCLFinderObject* row) {
  const CUIQDataObj* data = DataOf(row);
  // A row without data gets -1, which stands for neither a place nor a fixed row.
  return data ? data->GetKind() : -1;
}

QFavorite FavoriteOf(SCLFinderObject* row) {
  return CoreObjectCast<QFavorite>(CUIProjectBrowserHandler::GetItemNode(row));
}

// The favourite's final URL, typed or not; null when it has none.
QURL FinalURLOf(const QFavorite& favorite) {
  if (!favorite) return {};
  QString type = QString::New();
  QURL url;
  // The typed query comes first; the plain one steps in when it fails or yields a null URL.
  if (favorite.GetURITypeAndFinalURL(type, url) && url) return url;
  return favorite.GetFinalURL();
}

// The view points into the string's own storage, so the string has to live for as long as the
// result is used. A null string gives an empty view.
std::u16string_view View(const QString& text) {
  const char16_t* units = text ? text.GetUniString() : nullptr;
  return units ? std::u16string_view(units) : std::u16string_view();
}

// The context is the node from whose standpoint the property is read. The cells pass the parent
// row's node, the help text a null one.
SCLWString ReadText(const QNode& node, const QNode& context, int32_t property) {
  QString value = QString::New();
  if (!node || !node.GetPropertyString(context, property, value)) return {};
  return SCLWString(View(value));
}

}  // namespace

CUIPlacesBarHandler::CUIPlacesBarHandler() = default;

CUIPlacesBarHandler* CUIPlacesBarHandler::GetCurrent() {
  const std::vector<CUIPlacesBarHandler*>& bars = Bars().bars;
  return bars.empty() ? nullptr : bars.back();
}

void CUIPlacesBarHandler::BecomeCurrent() {
  PlacesBars& state = Bars();
  // Erasing before appending keeps a bar in the list once and moves it to the end, where
  // GetCurrent looks.
  std::erase(state.bars, this);
  state.bars.push_back(this);
  is_current_ = true;
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  // Without a session nothing is pushed and the flag stays down, so the next bar to become current
  // tries again.
  if (state.callback_pushed || !session) return;
  session.PushNotifyCallback(PlacesNotifyCallback, nullptr, ostrel::q::kQNotifyPlacesChanged);
  state.callback_pushed = true;
}

void CUIPlacesBarHandler::Finalize() {
  tool_tip_.reset();
  // Despite its name, is_current_ stays set when a later bar takes over: it means that this bar is
  // in the list. A bar that never joined has nothing to undo.
  if (is_current_) {
    // A nested dialog's bar hands the session back to the bar before it; the last one leaves
    // the session as it found it, unless another callback has come on top meanwhile.
    PlacesBars& state = Bars();
    std::erase(state.bars, this);
    is_current_ = false;
    const ostrel::q::QSession& session = ostrel::q::GlobalSession();
    ostrel::q::QNotifyCallback top = nullptr;
    // Popping takes off whatever is on top, so it happens only while that is this callback.
    // Otherwise the flag stays up and the callback stays in place: with no bars it does nothing,
    // and the next bar uses it without pushing a second one.
    if (state.bars.empty() && state.callback_pushed && session && session.TopNotifyCallback(top) &&
        top == PlacesNotifyCallback) {
      session.PopNotifyCallback();
      state.callback_pushed = false;
    }
  }
  project_place_row_ = nullptr;
  Inherited::Finalize();
}

void CUIPlacesBarHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, places_view_, module_);
  SetFinderView(places_view_);
  tool_tip_.reset();
  // No selection, navigation or removal is under way in a bar that has just been read; a flag left
  // up would mute its handlers.
  selecting_ = navigating_ = removing_ = false;
  project_place_row_ = nullptr;
}

void CUIPlacesBarHandler::AfterReadAll() {
  Inherited::AfterReadAll();
  LoadIconCache();
  SetPlacesView(places_view_);
  // Joins the list last, so that a notification can reach the bar only once its view is set up.
  BecomeCurrent();
}

void CUIPlacesBarHandler::SetPlacesView(SCLFinderView* view) {
  places_view_ = view;
  // Comes before the null check, so that clearing the places view clears the base class's view as
  // well.
  SetFinderView(view);
  if (!view) return;
  HideColumnHeader(*view);
  view->SetDisplayFlags(/*selectable=*/true, /*deletable=*/true, /*single_selection=*/true,
                        /*rubber_band=*/false);
}

// ---- Rows ----

void CUIPlacesBarHandler::Refresh() { Rebuild(false); }

void CUIPlacesBarHandler::RefreshFromNotification() {
  // While a favourite is being removed, the view still holds the rows that it is about to delete.
  // A rebuild at that point would free them under it, so the notification is dropped; the view
  // takes the row out itself.
  if (!removing_) Refresh();
}

void CUIPlacesBarHandler::Rebuild(bool keep) {
  // With keep set, the present rows stay as they are.
  if (keep || !places_view_) return;
  const SCLSize size = places_view_->GetDefaultItemSize();
  auto* data = new CUIQDataObj;
  // The root carries the session as its node. FillPlaces reads it back from there, and the cells
  // of the top rows use it as their context.
  data->SetNode(CoreObjectCast<QNode>(ostrel::q::GlobalSession()));
  auto* root = new SCLFinderObject;
  root->InitItem(data, nullptr, true, &size, true, false, true, 0, false, false);
  root->SetObjectType(kFinderObjectRoot);
  root->SetOwnsData(true);
  root->SetSorted(false);
  // Must come before FillPlaces, which installs the new root and sets project_place_row_ again; in
  // the other order the new rows would be the ones deleted.
  DeleteRows();
  FillPlaces(root);
  places_view_->ScrollToOrigin(false);
}

void CUIPlacesBarHandler::DeleteRows() {
  // Points into the rows about to be freed, so it is cleared first, even when there turns out to
  // be no root.
  project_place_row_ = nullptr;
  SCLFinderObject* old = places_view_ ? places_view_->GetTopmostObject() : nullptr;
  if (!old) return;
  // The view drops its root before the rows are deleted, so that it can't reach freed objects.
  places_view_->InstallRootObject(nullptr);
  old->DeleteChildren();
  delete old;
}

void CUIPlacesBarHandler::FillPlaces(SCLFinderObject* root) {
  if (!places_view_ || !root) return;
  const SCLSize size = places_view_->GetDefaultItemSize();
  const auto session =
      CoreObjectCast<ostrel::q::QSession>(CUIProjectBrowserHandler::GetItemNode(root));
  ostrel::q::QTypedContainer<QURL> place_urls;
  if (session) {
    for (const QFavorite& place : session.GetPlaces()) {
      SCLFinderObject* row = AddPlaceRow(root, place, size);
      // Remembered while the rows are added, because the fixed rows hang below it. A session
      // without such a place gets no fixed rows.
      if (row && place.GetPlaceType() == kProjectsPlace) project_place_row_ = row;
      // Collected so that AddFavorites can leave out a favourite that leads to the same address as
      // a place.
      if (const QURL url = FinalURLOf(place)) place_urls.Add(url);
    }
    if (project_place_row_) {
      // Projects holds the project rows, and shows their disclosure triangle like any container
      // whose children are all there.
      project_place_row_->SetSorted(false);
      project_place_row_->SetContainer(true);
      project_place_row_->SetChildrenLoaded(true);
      const bool enabled = IsLocationInProject();
      for (const int32_t kind : kFixedRowOrder) {
        SCLFinderObject* row = AddFixedRow(project_place_row_, kind, size);
        // The fixed rows are always listed, but can be used only while the dialog stands in a
        // project. Elsewhere they are disabled and dimmed, and EnableProjectRows switches them
        // when the location changes.
        row->SetDisabled(!enabled);
        row->SetDimmed(!enabled);
      }
    }
    AddFavorites(root, place_urls, size);
  }
  // The rows stand before the root is shown, so that one layout places them all.
  root->SetChildrenLoaded(true);
  places_view_->InstallRootObject(root);
  // Follows the installation, since expanding the row may ask the view for a new layout.
  UpdateProjectPlaceExpansion();
}

void CUIPlacesBarHandler::AddFavorites(SCLFinderObject* root,
                                       const ostrel::q::QTypedContainer<QURL>& places,
                                       SCLSize size) {
  // Equal addresses are one core object, so a set of handles finds a place's address at once.
  std::unordered_set<const void*> place_urls;
  for (const QURL& url : places) place_urls.insert(url.GetHandle());
  const bool folders_only = module_ && module_->GetDialogKind() == CUIFileDialogModule::kFolderKind;
  // A favourite is listed only if it passes every test below. One that points to a file on the
  // disk, for instance, shows in an open dialog but not in one that picks folders.
  for (const QFavorite& favorite : ostrel::q::GlobalSession().GetFavorites()) {
    if (!favorite) continue;
    QString type = QString::New();
    QURL url;
    if (!favorite.GetURITypeAndFinalURL(type, url) || !url) continue;
    if (View(type) != kDiskURIType && View(type) != kWorkspaceURIType) continue;
    if (View(url.GetFileExtension()) == kApplicationExtension) continue;
    if (folders_only && !url.IsFolder()) continue;
    // Compares handles, not text. The places' URLs stay alive in the caller's container meanwhile,
    // so no handle in the set can go stale.
    if (place_urls.contains(url.GetHandle())) continue;
    AddPlaceRow(root, favorite, size);
  }
}

SCLFinderObject* CUIPlacesBarHandler::AddPlaceRow(SCLFinderObject* parent,
                                                  const QFavorite& favorite, SCLSize size) {
  const QNode node = CoreObjectCast<QNode>(favorite);
  if (!node) return nullptr;
  auto* data = new CUIQDataObj;
  // No kind is set, so the row keeps the one that new data starts with, which the rest of the
  // class takes to be kPlaceRow.
  data->SetNode(node);
  auto* row = new SCLFinderObject;
  row->InitItem(data, parent, false, &size, false, false, true, 0, false, false);
  // The data was allocated for this row alone, so it is deleted along with the row.
  row->SetOwnsData(true);
  return row;
}

SCLFinderObject* CUIPlacesBarHandler::AddFixedRow(SCLFinderObject* parent, int32_t kind,
                                                  SCLSize size) {
  auto* data = new CUIQDataObj;
  // A fixed row has a kind but no node; its title, icon and help come from FixedRowOf.
  data->SetKind(kind);
  auto* row = new SCLFinderObject;
  row->InitItem(data, parent, false, &size, false, false, true, 0, false, false);
  row->SetOwnsData(true);
  return row;
}

bool CUIPlacesBarHandler::IsLocationInProject() {
  // Dialogs of the other kinds never count as being in a project, so their fixed rows stay
  // disabled and Projects stays closed.
  if (!module_ || module_->GetDialogKind() != CUIFileDialogModule::kOpenKind) return false;
  const ostrel::q::QProject project = module_->GetLocationProject();
  return project && !project.IsDesktopProject() && module_->IsProjectFromLocationChange();
}

void CUIPlacesBarHandler::UpdateProjectPlaceExpansion() {
  if (!project_place_row_) return;
  // The view is laid out again only when SetExpanded returns true.
  if (project_place_row_->SetExpanded(IsLocationInProject()) && places_view_) {
    places_view_->ScrollToOrigin(/*relayout=*/true);
  }
}

void CUIPlacesBarHandler::EnableProjectRows(bool enable, SCLFinderObject* row) {
  // A null row means the whole tree from the root; the recursion then passes each child in turn.
  if (!row) row = places_view_ ? places_view_->GetRootObject() : nullptr;
  if (!row) return;
  for (int32_t i = 0; i < row->CountChildren(); ++i) {
    auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
    if (!child) continue;
    EnableProjectRows(enable, child);
    // The recursion has gone through the children already, so rows that aren't fixed are left
    // unchanged themselves but don't hide fixed ones below them.
    if (!IsFixedKind(KindOf(child))) continue;
    child->SetDisabled(!enable);
    child->SetDimmed(!enable);
    if (places_view_) child->DrawNow(false);
  }
}

// ---- Following the dialog ----

void CUIPlacesBarHandler::LocationChanged() {
  // While OpenPlace moves the dialog, the clicked row is already selected, and choosing a row from
  // here would interfere with that. OpenPlace updates the project rows itself.
  if (navigating_ || !module_) return;
  // Goes before the selection, because SelectShownPlace passes over fixed rows that are disabled.
  EnableProjectRows(IsLocationInProject(), nullptr);
  SelectShownPlace();
}

void CUIPlacesBarHandler::PageShown() {
  if (navigating_ || !module_) return;
  SelectShownPlace();
}

void CUIPlacesBarHandler::SelectShownPlace() {
  if (!places_view_) return;
  // Kinds from 0 up mean that the search or deleted-items page is showing, so its fixed row is
  // wanted. A negative answer leads on to the browser's location.
  if (const int32_t kind = GetShownFixedKind(); kind >= 0) {
    SCLFinderObject* shown = nullptr;
    for (int32_t i = 0; project_place_row_ && i < project_place_row_->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(project_place_row_->GetChild(i));
      if (row && KindOf(row) == kind && !row->IsDisabled()) shown = row;
    }
    UpdateProjectPlaceExpansion();
    // When no enabled row fits, the old selection is cleared, so that the bar doesn't point to a
    // place that the dialog isn't showing.
    shown ? SelectRow(shown) : places_view_->DeselectAll(false, true);
    return;
  }
  CUIProjectBrowserHandler* browser = module_->GetCurrentBrowserHandler();
  SCLFinderView* view = browser ? browser->GetFinderView() : nullptr;
  const QNode node = CUIProjectBrowserHandler::GetItemNode(view ? view->GetRootObject() : nullptr);
  if (!SelectPlaceForNode(node)) places_view_->DeselectAll(false, true);
}

int32_t CUIPlacesBarHandler::GetShownFixedKind() {
  // Uses module_ unchecked; both ways into SelectShownPlace return early without one.
  const SCLRiderView* rider = module_->GetRiderView();
  if (!rider || !module_->AreOtherPagesUsable()) return -1;
  switch (rider->GetSelection().index) {
    case kSearchPage:
      return kProjectSearchRow;
    case kDeletedPage: {
      auto* deleted = SCLCast<CUIProjectDeletedHandler>(module_->GetPage2Handler());
      if (!deleted) return -1;
      // Two rows share the deleted-items page, so only its list mode tells them apart: the trash
      // list belongs to kProjectTrashRow, any other mode to kFilesInUseRow.
      return deleted->GetListMode() == kTrashList ? kProjectTrashRow : kFilesInUseRow;
    }
    default:
      return -1;
  }
}

void CUIPlacesBarHandler::SelectRow(SCLFinderObject* row) {
  if (row->IsSelected()) return;
  places_view_->DeselectAll(false, true);
  row->SetSelected(true, true, true);
  // Raised around the notice so that SelectionChanged, on hearing of it, doesn't take the change
  // for a click and navigate to the place.
  selecting_ = true;
  places_view_->NotifySelectionChanged();
  selecting_ = false;
}

bool CUIPlacesBarHandler::SelectPlaceForNode(const QNode& node) {
  // A null node has no URL, and the early return matters: without it a null URL could match a row
  // that has none either.
  const QURL url = node ? node.GetURL() : QURL();
  if (!url) return false;
  SCLFinderObject* root = places_view_ ? places_view_->GetRootObject() : nullptr;
  // Looks at the top level only, as the rows below Projects have no address. The first match wins.
  for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
    if (!(FinalURLOf(FavoriteOf(row)) == url)) continue;
    SelectRow(row);
    UpdateProjectPlaceExpansion();
    return true;
  }
  UpdateProjectPlaceExpansion();
  return false;
}

void CUIPlacesBarHandler::SelectionChanged(SCLFinderView*, SCLList& selection) {
  if (selecting_) return;
  // An empty selection opens nothing, but the Projects row is still brought up to date below.
  if (selection.GetCount() == 1) {
    if (auto* row = selection.GetItem<SCLFinderObject>(0)) {
      // Opening a place changes the dialog's location or page, which comes back as LocationChanged
      // or PageShown; the flag makes both return at once.
      navigating_ = true;
      OpenPlace(row);
      navigating_ = false;
    }
  }
  UpdateProjectPlaceExpansion();
}

void CUIPlacesBarHandler::OpenPlace(SCLFinderObject* row) {
  if (!row || !module_) return;
  const int32_t kind = KindOf(row);
  if (IsFixedKind(kind)) {
    ShowFixedPage(kind);
    return;
  }
  if (kind != kPlaceRow) return;
  QFavorite favorite = FavoriteOf(row);
  if (favorite && favorite.GetPlaceType() == kRevealedPlace) {
    QString path = QString::New();
    const QURL url = FinalURLOf(favorite);
    // Places without a file path are not revealed, though the dialog still moves to the first
    // place.
    if (url && url.GetFilePath(path, false) && !View(path).empty()) {
      ostrel::ktl::gen::FileSpecPlus<char16_t> spec;
      spec.SetFullName(ostrel::ktl::gen::String<char16_t>(path.GetUniString()));
      RevealInFinder(spec, /*open=*/true);
    }
    // The dialog shows the first place meanwhile.
    auto* parent = SCLCast<SCLFinderObject>(row->GetParent());
    auto* first = parent ? SCLCast<SCLFinderObject>(parent->GetChild(0)) : nullptr;
    if (first) {
      // The selection moves by hand to the row that the dialog will really show, and favorite is
      // replaced to match, so that the navigation below goes there.
      row->SetSelected(false, true, false);
      first->SetSelected(true, true, false);
      favorite = FavoriteOf(first);
    }
  }
  CUIProjectBrowserHandler* first_page = module_->GetPage0Handler();
  if (first_page && first_page->GoToFavorite(favorite, /*enter=*/true, /*select=*/true)) {
    first_page->AddItemToHistory(nullptr);
    // LocationChanged was muted by navigating_, so the fixed rows are switched here instead.
    EnableProjectRows(IsLocationInProject(), nullptr);
    return;
  }
  // Reached when the first page is missing or refuses the favourite.
  CUIQUtilities::ShowErrorForCode({}, {}, kErrorComponent, kCannotShowPlace,
                                  CUIQUtilities::GetWindowRef(module_->GetDialogWindow()));
}

void CUIPlacesBarHandler::ShowFixedPage(int32_t kind) {
  SCLRiderView* rider = module_->GetRiderView();
  if (!rider || !module_->AreOtherPagesUsable()) return;
  auto* handler = SCLCast<CUIFileDialogMessageHandler>(module_->GetMessageHandler());
  const int32_t page = handler ? handler->GetCurrentPage() : 0;
  CUIProjectBrowserHandler* first_page = module_->GetPage0Handler();
  // Noted before any tab switch, since the current handler changes with the page. It is needed
  // again at the end for the history.
  const bool was_browser = first_page && module_->GetCurrentBrowserHandler() == first_page;
  if (was_browser) {
    SCLFinderView* view = first_page->GetFinderView();
    if (SCLFinderObject* root = view ? view->GetRootObject() : nullptr) {
      // The browser's list is about to go out of sight, so its interest in the items below the
      // root is reset first.
      first_page->ResetInterestInSubtree(root, nullptr);
    }
  }
  CUIProjectBrowserHandler* target = nullptr;
  if (kind == kProjectSearchRow) {
    auto* search = SCLCast<CUIProjectSearchHandler>(module_->GetPage1Handler());
    if (!search) return;
    search->ShowProjectRoot();
    // The page is switched only if it isn't showing already; the project root has been set by
    // then.
    if (page != kSearchPage) rider->SelectTab(kSearchPage);
    target = search;
  } else {
    auto* deleted = SCLCast<CUIProjectDeletedHandler>(module_->GetPage2Handler());
    if (!deleted) return;
    // The mode is set before the reload, so that the list is filled for the row that was clicked.
    deleted->SetListMode(kind == kProjectTrashRow ? kTrashList : kInUseList);
    deleted->Reload();
    if (page != kDeletedPage) {
      // Holds the chosen mode while the tab changes, so that showing the page doesn't replace it.
      // The scope ends with this block.
      const CUIProjectDeletedHandler::KeepListModeScope keep(*deleted);
      rider->SelectTab(kDeletedPage);
    }
    target = deleted;
  }
  // Tab goes between the bar and the page's list.
  if (SCLFinderView* list = target->GetFinderView(); list && places_view_) {
    // Each view is both the next and the previous focus of the other, so the two form a ring of
    // two and Tab and Shift-Tab both cross over.
    places_view_->SetPrevFocus(list);
    places_view_->SetNextFocus(list);
    list->SetPrevFocus(places_view_);
    list->SetNextFocus(places_view_);
  }
  if (was_browser) target->AddCurrentLocationToHistory();
  // Comes last, once the page is showing and the focus links are in place. The cast holds because
  // target was set from the search handler for this kind.
  if (kind == kProjectSearchRow) static_cast<CUIProjectSearchHandler*>(target)->Activate();
}

void CUIPlacesBarHandler::ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* object,
                                              SCLEventMessage* event) {
  Inherited::ObjectDoubleClicked(view, object, event);
  if (!module_ || module_->GetDialogKind() != CUIFileDialogModule::kOpenKind) return;
  CUIProjectBrowserHandler* browser = module_->GetCurrentBrowserHandler();
  SCLFinderView* list = browser ? browser->GetFinderView() : nullptr;
  // The first click has already sent the browser to the place, so for a file exactly one item
  // should be selected there. Anything else ends the double click here.
  if (!list || list->CountSelected() != 1) return;
  const QNode selected = CUIProjectBrowserHandler::GetItemNode(list->GetSelectedObject(0));
  const QFavorite favorite = FavoriteOf(object);
  QString type = QString::New();
  QURL url;
  // The double click goes on only if the place is a file and the list has that very file selected.
  // A folder was opened by the first click.
  if (!selected || !favorite || !favorite.GetURITypeAndFinalURL(type, url) || !url ||
      !url.IsFile() || !(url == selected.GetURL())) {
    return;
  }
  // The place is the file that the list has selected: the list opens it.
  if (SendControlMessage(this, browser, CUICommandCodes::kCommandOpenItem)) {
    SendControlMessageNoFlag(this, browser, CUICommandCodes::kCommandOpenItem);
  }
}

// ---- Removing favourites ----

std::vector<SCLFinderObject*> CUIPlacesBarHandler::CollectUserFavorites(SCLList& rows) {
  std::vector<SCLFinderObject*> favorites;
  for (SCLFinderObject* row : rows.Items<SCLFinderObject>()) {
    if (KindOf(row) != kPlaceRow) continue;
    // Only favourites that the user added may be removed; the session's own places have other
    // types and are passed over.
    const QFavorite favorite = FavoriteOf(row);
    if (favorite && favorite.GetPlaceType() == kUserFavoritePlace) favorites.push_back(row);
  }
  return favorites;
}

std::vector<SCLFinderObject*> CUIPlacesBarHandler::CollectSelectedUserFavorites() {
  if (!places_view_) return {};
  SCLList selection;
  for (int32_t i = 0; i < places_view_->CountSelected(); ++i) {
    selection.Add(places_view_->GetSelectedObject(i));
  }
  return CollectUserFavorites(selection);
}

bool CUIPlacesBarHandler::RemoveFavoritesCommand(SCLControlMsg& message) {
  if (CollectSelectedUserFavorites().empty()) return false;
  // With the flag set the message is just a question, so the answer is given without removing
  // anything. The context menu uses this to enable its item.
  if (message.GetFlag()) return true;
  // The view asks RequestDeleteObjects, which removes them, before it deletes their rows.
  if (places_view_) places_view_->DeleteSelection(false);
  return true;
}

bool CUIPlacesBarHandler::RequestDeleteObjects(SCLFinderView*, SCLList& objects, bool) {
  const std::vector<SCLFinderObject*> favorites = CollectUserFavorites(objects);
  std::unordered_set<SCLFinderObject*> removed;
  for (SCLFinderObject* row : favorites) {
    // Raised around the session call alone, because the core's notification of the change may
    // arrive during it.
    removing_ = true;
    const bool done = ostrel::q::GlobalSession().RemoveFavorite(FavoriteOf(row));
    removing_ = false;
    if (done) removed.insert(row);
  }
  // Places and fixed rows stay, and so does a favourite that the session kept.
  objects.RemoveIf(
      [&](SCLObject* item) { return !removed.contains(SCLCast<SCLFinderObject>(item)); });
  // What remains in the list is what the view may delete. With a favourite and the Projects place
  // passed in, only the favourite's row is left; if nothing was removed, the answer is false.
  return !removed.empty();
}

bool CUIPlacesBarHandler::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() == kCommandRemoveFavorites) return RemoveFavoritesCommand(message);
  return Inherited::HandleCommand(message);
}

bool CUIPlacesBarHandler::DoViewClear(SCLFinderView*, SCLControlMsg&) { return false; }

void CUIPlacesBarHandler::AddContextMenuItems(SCLFinderView* view, SCLMenu&) {
  if (!view || view != places_view_) return;
  // A query to this same handler, which RemoveFavoritesCommand answers. For a selected place that
  // isn't a user's favourite, the item appears but is disabled.
  const bool enabled = SendControlMessage(this, this, kCommandRemoveFavorites);
  if (view->CountSelected() < 1) return;
  if (SCLMenuItem* item =
          AddMenuItem(TextOf(ui_strings::kMenuRemoveFavorite), this, kCommandRemoveFavorites)) {
    item->SetEnabled(enabled);
  }
}

// ---- Cells, help and keys ----

bool CUIPlacesBarHandler::GetCellData(SCLFinderView*, SCLFinderObject* object, int32_t column,
                                      SCLWString& text, SCLFont*&, SCLIcon*& icon) {
  auto* parent = object ? SCLCast<SCLFinderObject>(object->GetParent()) : nullptr;
  CUIQDataObj* data = DataOf(object);
  // The root has no parent and so no cell; only the first column has content.
  if (column != 0 || !parent || !data) return false;
  const int32_t kind = data->GetKind();
  if (IsFixedKind(kind)) {
    const FixedRow& row = FixedRowOf(kind);
    icon = GetIconForCode(row.icon);
    text = TextOf(row.title);
    return true;
  }
  if (kind != kPlaceRow) return false;
  text = ReadText(data->GetNode(), CUIProjectBrowserHandler::GetItemNode(parent), kPropertyName);
  icon = GetPlaceRowIcon(object, *data);
  return !text.IsEmpty();
}

SCLIcon* CUIPlacesBarHandler::GetPlaceRowIcon(SCLFinderObject* row, CUIQDataObj& data) {
  const QNode& node = data.GetNode();
  ostrel::q::QImage image;
  // The row keeps the icon that it decoded while the core hands the same picture.
  if (node.GetPropertyIconData(kPropertyName, kIconSize, image) && image) {
    if (SCLIcon* icon = data.GetPictures().GetPNGIcon(image, kIconSize)) return icon;
  }
  if (SCLIcon* icon = GetPlaceIcon(node, row, module_)) return icon;
  const QURL url = FinalURLOf(CoreObjectCast<QFavorite>(node));
  if (!url || !module_) return nullptr;
  return module_->GetIconForItem(SCLWString(View(url.GetFileName())), url.IsFolder(), kIconSize);
}

bool CUIPlacesBarHandler::GetHelpText(SCLFinderObject* object, SCLWString& text) {
  const CUIQDataObj* data = DataOf(object);
  if (!data) return false;
  if (IsFixedKind(data->GetKind())) {
    text = TextOf(FixedRowOf(data->GetKind()).help);
  } else if (data->GetKind() == kPlaceRow) {
    // Read with a null context, unlike the name in GetCellData.
    text = ReadText(data->GetNode(), QNode(), kPropertyHelpText);
  }
  return !text.IsEmpty();
}

bool CUIPlacesBarHandler::GetObjectHelpTagText(SCLFinderView*, SCLFinderObject* object, int32_t,
                                               SCLWString& text) {
  return GetHelpText(object, text);
}

bool CUIPlacesBarHandler::HasObjectHelpTag(SCLFinderView*, SCLFinderObject* object, SCLPoint,
                                           bool& suppress) {
  SCLWString text;
  // A tag is promised only if there is text, and suppress is left as the caller had it otherwise.
  if (!GetHelpText(object, text)) return false;
  suppress = false;
  return true;
}

bool CUIPlacesBarHandler::ShowToolTip(SCLFinderView* view, SCLFinderObject* object, int32_t) {
  // One tip at a time: while one is up, a further request is refused until HideToolTip clears it.
  if (tool_tip_ || !object) return false;
  SCLWString text;
  if (!GetHelpText(object, text)) return false;
  SCLFinderView* owner = view ? view : places_view_;
  tool_tip_ = std::make_unique<CUIToolTip>(owner ? static_cast<int32_t>(owner->GetID()) : 0);
  tool_tip_->Show(text);
  return true;
}

bool CUIPlacesBarHandler::HideToolTip(SCLFinderView*) {
  if (!tool_tip_) return false;
  tool_tip_->Hide();
  tool_tip_.reset();
  return true;
}

int32_t CUIPlacesBarHandler::CompareObjects(SCLFinderView*, SCLFinderObject*, SCLFinderObject*,
                                            int32_t) {
  // All rows rank equal, so the order in which FillPlaces added them stands.
  return 0;
}

// FillPlaces adds every row in advance, so there is nothing to load on demand.
bool CUIPlacesBarHandler::LoadChildren(SCLFinderView*, SCLFinderObject*) { return false; }

bool CUIPlacesBarHandler::HandleKeyDown(SCLFinderView* view, SCLEventMessage& message) {
  const auto key = static_cast<unsigned char>(SCLGetKeyCharCode(message));
  // The dialog's shortcuts get the key first; the base class sees it only if they don't take it.
  return CUIQUtilities::HandleShortcutKey(module_, key, true) ||
         Inherited::HandleKeyDown(view, message);
}

bool CUIPlacesBarHandler::PreviewKeyDown(SCLFinderView* view, SCLEventMessage& message) {
  // Tab is caught before ordinary key handling. If the focus can't be moved, the key goes on to
  // the base class.
  if (SCLGetKeyCharCode(message) == kTabKey && places_view_ &&
      CUIQUtilities::MoveKeyFocus(*places_view_)) {
    return true;
  }
  return Inherited::PreviewKeyDown(view, message);
}
