/*
 * Builds a shown window with three tabbed pages, gives each page its title bar, scroll view,
 * finder view and handler, and then keeps the first page's rows in step with the core. The
 * constructor works page by page and hands the handlers to the shared module; the destructor
 * removes the rows and then the window before the handlers go. RefreshAffected asks the session
 * which nodes are marked, finds their rows through the listeners registered under the handler's
 * cookies, updates those rows and acknowledges the nodes.
 */
#include "support/framework/BrowserWindow.h"

#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "graphics/container-views/SCLChapterView.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIProjectDeletedHandler.h"
#include "projects/CUIProjectSearchHandler.h"

namespace test {

namespace {

constexpr SCLRect kFrame = {60, 60, 720, 460};
constexpr float kHeaderHeight = 18;

struct Column {
  const char16_t* title;
  int32_t width;
  int32_t data = SCLFinderColumnLayout::kColumnText;
  bool in_tiles = false;
};

// The titles of the list's columns, in the order of the properties that they show.
// Name and Status show an icon before their text; a tile shows them and the size.
constexpr Column kColumns[] = {{u"Name", 200, SCLFinderColumnLayout::kColumnPictureAndText, true},
                               {u"Status", 90, SCLFinderColumnLayout::kColumnPictureAndText, true},
                               {u"Size", 70, SCLFinderColumnLayout::kColumnText, true},
                               {u"Version", 60},
                               {u"Comment", 140},
                               {u"Modified", 120},
                               {u"Kind", 90},
                               {u"Location", 120}};

// The search page's last column.
constexpr Column kMatchColumn = {u"Found In", 100};
// These count columns in the order of kColumns: 2 is Size, 3 Version, 5 Modified, 6 Kind and 7
// Location. A change to that order has to be carried over here, or the search page hides the wrong
// ones.
constexpr int32_t kHiddenOnSearchPage[] = {2, 3, 5, 6, 7};

constexpr const char16_t* kPageTitles[] = {u"Projects", u"Search", u"Trash"};

// The search page's scopes, in the order of their values.
constexpr const char16_t* kScopes[] = {u"All", u"File Name", u"Metadata", u"Keywords", u"Comments"};
constexpr float kSearchBarHeight = 30;
constexpr float kGap = 8;
constexpr OSType kCommandFind = FourCC("FIND");

// search() and trash() cast handlers[1] and handlers[2] without a check, so the cases here must
// keep making those types.
std::unique_ptr<CUIProjectBrowserHandler> MakePage(int page) {
  switch (page) {
    case 1:
      return std::make_unique<CUIProjectSearchHandler>();
    case 2:
      return std::make_unique<CUIProjectDeletedHandler>();
    default:
      return std::make_unique<CUIProjectBrowserHandler>();
  }
}

// The rows that show the node and listen under the code.
std::vector<SCLWeakRef<SCLFinderObject>> RowsOf(const ostrel::q::QNode& node, int32_t interest) {
  // Weak references let a caller change the tree while it walks the list: a row deleted meanwhile
  // reads as null. The cast below is unchecked, so whatever listens under the code must be a
  // finder object.
  std::vector<SCLWeakRef<SCLFinderObject>> rows;
  void* listener = nullptr;
  for (int32_t i = 0; node.GetIndexedCookie(interest, i, listener); ++i) {
    rows.emplace_back(static_cast<SCLFinderObject*>(listener));
  }
  return rows;
}

std::vector<ostrel::q::QNode> Affected(int32_t interest) {
  ostrel::q::QTypedContainer<ostrel::q::QNode> nodes;
  ostrel::q::GlobalSession().ExploreAffectedNodes(interest, nodes);
  std::vector<ostrel::q::QNode> list;
  for (const ostrel::q::QNode& node : nodes) list.push_back(node);
  return list;
}

// The row's look follows its node's deleted state, and its area is drawn again.
void ShowDeletedState(SCLFinderObject* row, const ostrel::q::QNode& node) {
  row->SetDimmed(node.IsDeleted());
  SCLFinderView* view = row->GetFinderView();
  if (!view) return;
  SCLRect area = row->GetFrameRect();
  // The frame leaves out the scroll position, which the view's area needs: a row at y 40 under an
  // offset of -30 is invalidated at y 10.
  const SCLPoint offset = view->GetContentOffset();
  area.x += offset.x;
  area.y += offset.y;
  view->InvalidateRect(area);
}

}  // namespace

BrowserWindow::BrowserWindow(int32_t dialog_kind) {
  module.SetDialogKind(dialog_kind);
  window = std::make_unique<SCLWindow>();
  window->Create(kFrame, "Browser", /*visible=*/true, kWindowKindStandard);
  SCLView* root_view = window->GetRootView();
  const SCLRect bounds = root_view->GetBounds();
  split = root_view->AddSubview(SCLNewView<SCLSplitView>(bounds));
  split->SetDividerPercent(75);
  rider = split->GetFirstPane()->AddSubview(
      SCLNewView<SCLRiderView>(split->GetFirstPane()->GetBounds()));
  // The view comes with one tab, which is the first page's.
  rider->SetTab(0, 0, kPageTitles[0], nullptr, SCLTabKind::kWithPage, 0);
  for (int page = 1; page < kPages; ++page) rider->AddTab(0, kPageTitles[page]);
  module.fields.window = window.get();
  module.fields.rider_view = rider;
  module.fields.split_view = split;
  module.fields.other_pages_usable = dialog_kind != 2;
  module.fields.has_file_info = true;
  module.fields.file_info_visible = true;

  for (int page = 0; page < kPages; ++page) {
    // GetCurrentPage answers for the selected tab, so each page is selected while it is filled;
    // the first is selected again after the loop.
    rider->SelectTab(page);
    SCLChapterView* chapter = rider->GetCurrentPage();
    const SCLRect area = chapter->GetBounds();
    handlers[page] = MakePage(page);
    CUIProjectBrowserHandler& handler = *handlers[page];
    // The height used so far, from the top of the page. On the search page the bar takes 30, so
    // the titles start at 30 and the list at 48; on the other pages they start at 0 and 18.
    float top = 0;
    if (page == 1) AddSearchBar(chapter, area.width);
    if (page == 1) top = kSearchBarHeight;
    headers[page] =
        chapter->AddSubview(SCLNewView<SCLTitleBar>({0, top, area.width, kHeaderHeight}));
    for (const Column& column : kColumns) {
      SCLTitle* title = headers[page]->AddTitle(column.title, column.width, -2, column.data);
      title->SetShowsInPictureModes(column.in_tiles);
    }
    if (page == 1) {
      // Where a result matched comes next to its name, and takes the place of the size, the
      // version, the date, the kind and the location.
      SCLTitle* match = headers[page]->AddTitle(kMatchColumn.title, kMatchColumn.width, -2, 0);
      headers[page]->MoveTitle(match, 1);
      for (const int32_t hidden : kHiddenOnSearchPage) {
        headers[page]->ToggleTitleHidden(hidden, false);
      }
    }
    // The layout's titles, as a read bar keeps them: the tiles show their lines.
    headers[page]->SnapshotInitialTitles();
    top += kHeaderHeight;
    scrolls[page] = chapter->AddSubview(
        SCLNewView<SCLFinderScrollView>({0, top, area.width, area.height - top}));
    scrolls[page]->SetDocumentView(
        SCLNewView<SCLFinderView>(scrolls[page]->GetContentView()->GetBounds()));
    views[page] = static_cast<SCLFinderView*>(scrolls[page]->GetDocumentView());
    views[page]->SetTitleBar(headers[page]);
    // The first page's rows are dragged within it, as the layout's are.
    if (page == 0) {
      for (const uint32_t option :
           {SCLFinderView::kOptionDragsOut, SCLFinderView::kOptionReceivesDrags,
            SCLFinderView::kOptionInternalDrags, SCLFinderView::kOptionDragOutlines}) {
        views[page]->SetOption(option, true);
      }
    }

    // The handler has its module, its view and, on the search page, its controls before AfterRead
    // is called, and the module gets the page once that is done.
    handler.Init();
    handler.SetModule(&module);
    if (page == 0) handler.SetColumnHeaderBar(headers[page]);
    if (page == 1) search().SetSearchControls(search_field, scope_popup);
    views[page]->SetHandler(&handler);
    chapter->SetTarget(&handler);
    handler.AfterRead();
    module.fields.pages[page] = &handler;
  }
  header = headers[0];
  find_button->SetTarget(handlers[1].get());
  rider->SelectTab(0);
  window->Activate(true);
  window->SetKeyFocus(views[0]);
}

BrowserWindow::~BrowserWindow() {
  // The rows go first, while their browsers are there to be told.
  for (SCLFinderView* view : views) {
    if (!view) continue;
    // Fetched before the tree is taken out of the view, because the rows are then deleted by hand
    // through this pointer.
    SCLFinderObject* top = view->GetTopmostObject();
    view->InstallRootObject(nullptr);
    delete top;
    view->SetHandler(nullptr);
  }
  // Members are destroyed in reverse order of declaration, so the handlers would go before the
  // window. Resetting it here lets the views go while the handlers they target still exist.
  window.reset();
}

SCLFinderObject* BrowserWindow::root() { return views[0]->GetRootObject(); }

CUIProjectSearchHandler& BrowserWindow::search() {
  return static_cast<CUIProjectSearchHandler&>(*handlers[1]);
}

CUIProjectDeletedHandler& BrowserWindow::trash() {
  return static_cast<CUIProjectDeletedHandler&>(*handlers[2]);
}

void BrowserWindow::AddSearchBar(SCLView* page, float width) {
  constexpr float kControlHeight = 22;
  constexpr float kPopupWidth = 120;
  constexpr float kButtonWidth = 72;
  // The field takes what the popup, the button and four gaps leave. For a width of 500 that is 500
  // - 120 - 72 - 32 = 276: the field spans 8 to 284, the popup 292 to 412 and the button 420 to
  // 492, with a gap of 8 at the right edge.
  const float field_width = width - kPopupWidth - kButtonWidth - 4 * kGap;
  search_field = page->AddSubview(SCLNewView<SCLTextField>({kGap, 4, field_width, kControlHeight}));
  scope_popup = page->AddSubview(
      SCLNewView<SCLPopup>({2 * kGap + field_width, 4, kPopupWidth, kControlHeight}));
  for (const char16_t* scope : kScopes) scope_popup->AppendItem(SCLWString(scope));
  find_button = page->AddSubview(SCLNewView<SCLButton>(
      {3 * kGap + field_width + kPopupWidth, 4, kButtonWidth, kControlHeight}));
  find_button->SetText(u"Find");
  find_button->SetCommand(kCommandFind);
}

// One call does one kind of work: a marked root is merged, else marked items are redrawn, and
// marked containers get their turn when there are neither. The rest stays marked, so a caller that
// wants everything handled calls until the answer is false.
bool BrowserWindow::RefreshAffected() {
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  CUIProjectBrowserHandler& handler = browser();
  const ostrel::q::QNode root = session.GetAffectedIndexedNode(handler.GetRootCookie(), 0);
  if (!root) {
    const std::vector<ostrel::q::QNode> items = Affected(handler.GetItemCookie());
    for (const ostrel::q::QNode& node : items) {
      for (const auto& row : RowsOf(node, handler.GetItemCookie())) {
        if (row) ShowDeletedState(row.get(), node);
      }
      // This is done even for a node that no row shows, which would otherwise stay marked and be
      // found again.
      session.AcknowledgeAffectedNode(handler.GetItemCookie(), node);
    }
    if (!items.empty()) return true;
    const std::vector<ostrel::q::QNode> containers = Affected(handler.GetChildrenCookie());
    for (const ostrel::q::QNode& node : containers) {
      for (const auto& row : RowsOf(node, handler.GetChildrenCookie())) {
        for (int32_t i = 0; row && i < row->CountChildren(); ++i) {
          auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
          if (child) ShowDeletedState(child, CUIProjectBrowserHandler::GetItemNode(child));
        }
      }
      session.AcknowledgeAffectedNode(handler.GetChildrenCookie(), node);
    }
    return !containers.empty();
  }
  bool relayout = false;
  for (const auto& row : RowsOf(root, handler.GetRootCookie())) {
    if (!row || !handler.ReloadChildren(row.get())) continue;
    for (const ostrel::q::QNode& node : Affected(handler.GetChildrenCookie())) {
      // ReloadChildren has just dealt with the root's own children, so its mark for them is
      // cleared too; other containers keep theirs for a later call.
      if (node == root) session.AcknowledgeAffectedNode(handler.GetChildrenCookie(), node);
    }
    // The changed nodes are asked for their rows, which costs what changed, not what is listed.
    for (const ostrel::q::QNode& node : Affected(handler.GetItemCookie())) {
      for (const auto& child : RowsOf(node, handler.GetItemCookie())) {
        // An item is acknowledged here if one of its rows sits directly under the merged row, and
        // one such row is enough. Items shown deeper or elsewhere stay marked.
        if (row && child && child->GetParent() == row.get()) {
          session.AcknowledgeAffectedNode(handler.GetItemCookie(), node);
          break;
        }
      }
    }
    relayout = true;
  }
  // Cleared even when no row took the merge, or the next call would find the same root again and
  // not get to the items.
  session.AcknowledgeAffectedNode(handler.GetRootCookie(), root);
  if (relayout) {
    view().ScrollToOrigin(false);
    view().Relayout();
  }
  return true;
}

}  // namespace test
