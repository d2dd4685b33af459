/*
 * Checks the search page and the deleted-items page of the project dialog by sending their
 * handlers the commands' control messages and reading back the rows that they list. The fixture
 * logs in, finds the Catalogue project in the browser and makes it the module's location, which is
 * where both pages take their project from. A test fills a page through Search() or Reload() and
 * then compares Listed() or Column() with the names it expects. Commands are tried in two ways:
 * Query() asks whether one can be done and Run() does it. Where a command brings up an alert, the
 * user's answer is scripted before the command is sent, because the alert has to be answered
 * before that call returns.
 */
#include <gmock/gmock.h>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLRiderView.h"
#include "projects/CUIProjectDeletedHandler.h"
#include "projects/CUIProjectSearchHandler.h"
#include "standins/TestAids.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/core/status_codes.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Whether anything listens to the node under the code.
bool IsWatched(const QNode& node, int32_t code) {
  // Asks for the first entry under the code only, so one listener and several give the same
  // answer. The listener itself is not looked at.
  void* listener = nullptr;
  return node.GetIndexedCookie(code, 0, listener);
}

// The four-character codes are spelled out here and not taken from the handlers, so a page that
// stops answering to one of them fails these tests.
constexpr OSType kFind = FourCC("FIND");
constexpr OSType kRefresh = FourCC("RESH");
constexpr OSType kRefreshView = FourCC("STBL");
constexpr OSType kChapterNotice = FourCC("CHBV");
constexpr OSType kShowDeleted = FourCC("SHDE");
constexpr OSType kRestore = FourCC("UDLT");
constexpr OSType kDeletePermanently = FourCC("DLTP");
constexpr OSType kCheckIn = FourCC("CKIN");
constexpr OSType kRevert = FourCC("RVRT");
constexpr OSType kDelete = FourCC("DLTE");
constexpr OSType kDeleteAll = FourCC("DLAL");

// The search and deleted-items pages over the Catalogue project, as the places bar shows them.
class ProjectPagesTest : public ProjectBrowserTest {
 protected:
  // Each step needs the one before: the Catalogue row is found in the browsed session, the project
  // comes from that row's node, and the module is told of it last. Without that last call both
  // pages would have no project and show no root.
  ProjectPagesTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    project = CUIProjectBrowserHandler::GetItemNode(catalogue).GetProject();
    dialog->module.SetLocationProject(project);
  }

  // The indexes are those of the rider's tabs, as given to SelectTab(): 1 for the search and 2 for
  // the deleted items.
  SCLFinderView& SearchView() { return *dialog->views[1]; }
  SCLFinderView& TrashView() { return *dialog->views[2]; }

  // The rows of the page's list, by name.
  static std::vector<std::string> Listed(SCLFinderView& view) {
    // A page with no root reads as an empty list here. A test to which the difference matters has
    // to look at GetRootObject() itself.
    SCLFinderObject* root = view.GetRootObject();
    return root ? Names(root) : std::vector<std::string>{};
  }
  // Gives one text for each row, in the order of Listed(), so that the two can be compared entry
  // by entry. A cell that the handler does not supply becomes "-", which keeps it apart from a
  // cell with an empty text.
  static std::vector<std::string> Column(SCLFinderView& view, int32_t column) {
    std::vector<std::string> texts;
    SCLFinderObject* root = view.GetRootObject();
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      SCLWString text;
      SCLFont* font = nullptr;
      SCLIcon* icon = nullptr;
      auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
      texts.push_back(view.GetHandler()->GetCellData(&view, row, column, text, font, icon)
                          ? text.ToUTF8()
                          : "-");
    }
    return texts;
  }

  // Sets the field and the popup directly and then sends Find without asking first whether it is
  // enabled. The scope is the index of the popup's item, from 0 for every property to 4 for the
  // check-in comment.
  void Search(const char16_t* text, int32_t scope) {
    dialog->search_field->SetTitle(SCLWString(text));
    dialog->scope_popup->SetSelectedIndex(scope);
    EXPECT_TRUE(SendControlMessageNoFlag(nullptr, &dialog->search(), kFind));
  }

  // The file at the path below the project's root, as an asset.
  QAsset Asset(const std::vector<std::string>& path) {
    // Goes back to the project first, so that the path starts at the same row wherever the browser
    // was left. Each folder on the way is expanded before the next name is looked up below it, and
    // a last name that is not found gives an empty asset.
    browser.NavigateTo(catalogue, true);
    SCLFinderObject* row = catalogue;
    for (const std::string& name : path) {
      row = Child(row, name);
      if (row && row->IsContainer()) row->Expand();
    }
    return row ? Data(row)->GetAsset() : QAsset();
  }
  // Deletes through the project and not through a page, so the tests reload the page afterwards to
  // list the file. When the core refuses, ASSERT_TRUE leaves this helper only: the test is marked
  // as failed but runs on.
  void Trash(const std::vector<std::string>& path) {
    QTypedContainer<QAsset> assets;
    assets.Add(Asset(path));
    ASSERT_TRUE(project.DeleteAssets(assets, QFlags::New()).IsSuccess());
  }

  // Sends the command as a question, which must leave the page as it is.
  bool Query(CUIProjectBrowserHandler& page, OSType code) {
    return SendControlMessage(nullptr, &page, code);
  }
  // Does the command. The result says whether the page handled the code, not whether anything
  // changed: a Delete All that the user declines still gives true.
  bool Run(CUIProjectBrowserHandler& page, OSType code) {
    return SendControlMessageNoFlag(nullptr, &page, code);
  }

  // The project's row in the main browser, not in either page. Asset() walks down from it.
  SCLFinderObject* catalogue = nullptr;
  QProject project;
};

// The word autumn shows how the scopes divide the work. Scope 3 finds three files by their
// keywords, scope 1 finds only the folder of that name, and scope 0 finds all four, the folder
// first. The capitals in the scope 0 case show that case is ignored.
TEST_F(ProjectPagesTest, EachScopeLooksInItsOwnPropertiesAndTheColumnSaysWhere) {
  // The two lists run in parallel: where[i] is the text of the match column in the row called
  // names[i].
  struct Case {
    const char16_t* text;
    int32_t scope;
    std::vector<std::string> names, where;
  } const cases[] = {
      {u"autumn",
       3,
       {"Harvest.jpg", "Leaves.jpg", "Vineyard.jpg"},
       {"keywords", "keywords", "keywords"}},
      {u"autumn", 1, {"Autumn"}, {"filename"}},
      {u"Rolling hills", 2, {"Hills.jpg"}, {"xmp"}},
      {u"panorama", 4, {"Hills.jpg"}, {"checkincomment"}},
      {u"panorama", 0, {"Hills.jpg"}, {"checkincomment"}},
      // Every property: the folder by its name, the files by their keywords.
      {u"AUTUMN",
       0,
       {"Autumn", "Harvest.jpg", "Leaves.jpg", "Vineyard.jpg"},
       {"filename", "keywords", "keywords", "keywords"}},
      // What is typed is searched for as it stands, pattern characters too.
      {u"%", 0, {}, {}},
      {u"_", 0, {}, {}},
      {u"*.jpg", 0, {}, {}},
      {u"Blossom.jp_", 1, {}, {}},
  };
  // The page is not reset between cases, so each search must also replace the rows of the one
  // before. The "%" case comes right after one with four rows and passes only if a search without
  // a match empties the list.
  for (const Case& expected : cases) {
    Search(expected.text, expected.scope);
    EXPECT_THAT(Listed(SearchView()), testing::ElementsAreArray(expected.names))
        << SCLWString(expected.text) << " " << expected.scope;
    EXPECT_THAT(Column(SearchView(), CUIProjectSearchHandler::kColumnMatch),
                testing::ElementsAreArray(expected.where));
    EXPECT_EQ(NameOf(SearchView().GetRootObject()), "Catalogue");
    EXPECT_TRUE(SearchView().GetRootObject()->IsDisabled());
  }
}

TEST_F(ProjectPagesTest, TheScopeStartsAtAllAndFindNeedsAText) {
  EXPECT_EQ(dialog->scope_popup->GetSelectedIndex(), CUIProjectSearchHandler::kScopeAll);
  CUIProjectSearchHandler& search = dialog->search();
  // The field is still empty here, which is what turns Find off; a text in it is enough to turn it
  // on.
  EXPECT_FALSE(Query(search, kFind));
  dialog->search_field->SetTitle(SCLWString(u"tree"));
  EXPECT_TRUE(Query(search, kFind));
  EXPECT_THAT(Listed(SearchView()), IsEmpty());  // A query only asks.

  EXPECT_TRUE(Run(search, kFind));
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  // Kept as a mark of this set of results: if the page still has the same root later, it has not
  // built its list again.
  SCLFinderObject* first_root = SearchView().GetRootObject();

  // An empty text leaves the results; a refresh repeats the search with the field's text.
  search.Search(SCLWString());
  EXPECT_EQ(SearchView().GetRootObject(), first_root);
  dialog->search_field->SetTitle(SCLWString(u"hills"));
  // The field already says hills, but this is only the query, so the rows must still be those
  // found for tree. The run below is what searches again.
  EXPECT_TRUE(Query(search, kRefresh));
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  EXPECT_TRUE(Run(search, kRefreshView));
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Dusk.jpg", "Hills.jpg"));

  // Coming back to the page for the same project keeps what it shows.
  SCLFinderObject* root = SearchView().GetRootObject();
  search.ShowProjectRoot();
  EXPECT_EQ(SearchView().GetRootObject(), root);
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Dusk.jpg", "Hills.jpg"));
}

TEST_F(ProjectPagesTest, ACancelGivesTheSearchFieldTheKeysAndTheChapterNoticeIsPassedOn) {
  dialog->rider->SelectTab(1);
  dialog->search_field->SetTitle(SCLWString(u"tree"));
  // The keys go to the list first, so that finding them at the field afterwards is the work of the
  // cancel.
  dialog->window->SetKeyFocus(&SearchView());
  Run(dialog->search(), FourCC("CBCL"));
  EXPECT_EQ(dialog->window->GetKeyFocus(), dialog->search_field);
  // The whole of "tree" is selected, from 0 to 4, so the next typing replaces the old text.
  const platform::TXNRange whole = dialog->search_field->GetSelection();
  EXPECT_EQ(whole.start, 0);
  EXPECT_EQ(whole.end, 4);

  // Only the difference is checked, since the steps above may have raised the count already.
  const int changes = dialog->module.notes.selection_changes;
  // The page tells the dialog, and so does the browser that it is.
  Run(dialog->search(), kChapterNotice);
  EXPECT_EQ(dialog->module.notes.selection_changes, changes + 2);
}

TEST_F(ProjectPagesTest, AFailedSearchShowsWhyAndLeavesTheProjectWithoutResults) {
  // A search that works comes first, so that there are rows which the failing one has to take
  // away.
  Search(u"tree", 0);
  ASSERT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  // Counted from here, the first search call fails, which is the one that Search() makes below.
  standins::FailNthCallOf("QProjectInterface.SearchText", 1, kQStatusCodeNetworkFailure, 52);
  bool shown = false;
  // Both steps are queued before the search, because the alert holds up the call until Return
  // dismisses it. The flag is set from inside that wait, the only time at which the modal window
  // can be seen.
  user.Does([&] { shown = SCLApplication::Get()->GetModalWindow() != nullptr; });
  user.Presses(Key::kReturn);
  Search(u"hills", 0);
  // Shows that the planned failure was used up. Were it still pending, the page would never have
  // called the core and the checks below would prove nothing.
  EXPECT_FALSE(standins::IsFailurePending());
  EXPECT_TRUE(shown);
  // The project's root stays although the search failed; only the rows below it are gone.
  EXPECT_EQ(NameOf(SearchView().GetRootObject()), "Catalogue");
  EXPECT_THAT(Listed(SearchView()), IsEmpty());
}

TEST_F(ProjectPagesTest, ResultsFollowTheHostsFilterAndTheirNodesChanges) {
  // The filter gives true for an address that may be listed. It turns down Leaves.jpg, which
  // leaves two of the three files with the keyword.
  dialog->module.filter = [](const std::u16string& url) {
    return url.find(u"Leaves") == std::u16string::npos;
  };
  Search(u"autumn", CUIProjectSearchHandler::kScopeKeywords);
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Harvest.jpg", "Vineyard.jpg"));
  SCLFinderObject* harvest = Child(SearchView().GetRootObject(), "Harvest.jpg");
  // The page's item cookie is the code under which it listens to the nodes of its rows, so
  // IsWatched() with it tells whether this page is listening.
  const int32_t watched = dialog->search().GetItemCookie();
  EXPECT_TRUE(IsWatched(CUIProjectBrowserHandler::GetItemNode(harvest), watched));

  // Only the listening ends here. The rows stay, and the same row is asked again after the page is
  // activated.
  dialog->search().StopWatchingResults();
  EXPECT_FALSE(IsWatched(CUIProjectBrowserHandler::GetItemNode(harvest), watched));
  dialog->rider->SelectTab(1);
  dialog->search().Activate();
  EXPECT_TRUE(IsWatched(CUIProjectBrowserHandler::GetItemNode(harvest), watched));
  EXPECT_EQ(dialog->window->GetKeyFocus(), dialog->search_field);
}

// Left for the projects by a place, the page stops watching its results; its tab shows them again,
// watched, while the dialog is in the same project, and only that project's root in another.
TEST_F(ProjectPagesTest, ShownByItsTabThePageHoldsOnlyTheResultsOfTheDialogsProject) {
  Search(u"tree", 0);
  ASSERT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  // Kept as a node and not as a row, because the rows go when the page changes to the other
  // project, and the node still has to be asked then.
  const QNode blossom =
      CUIProjectBrowserHandler::GetItemNode(Child(SearchView().GetRootObject(), "Blossom.jpg"));
  const int32_t watched = dialog->search().GetItemCookie();
  dialog->search().StopWatchingResults();
  dialog->rider->SelectTab(1);
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  EXPECT_TRUE(IsWatched(blossom, watched));

  dialog->rider->SelectTab(0);
  // The other project is looked up in the main browser, so the dialog goes back to its first tab
  // before the location is changed.
  SCLFinderObject* brand = Child(Open({"Design Studio"}), "Brand");
  dialog->module.SetLocationProject(CUIProjectBrowserHandler::GetItemNode(brand).GetProject());
  dialog->rider->SelectTab(1);
  EXPECT_EQ(NameOf(SearchView().GetRootObject()), "Brand");
  EXPECT_THAT(Listed(SearchView()), IsEmpty());
  // A listener left behind would go on reporting changes of a file for which the page has no row
  // any more.
  EXPECT_FALSE(IsWatched(blossom, watched));
}

// With no project there is not even a root. This differs from a search that finds nothing or
// fails, after which the project's root is still shown above an empty list.
TEST_F(ProjectPagesTest, WithoutAProjectBothPagesStayEmpty) {
  dialog->module.SetLocationProject(QProject());
  Search(u"tree", 0);
  EXPECT_EQ(SearchView().GetRootObject(), nullptr);
  dialog->trash().Reload();
  EXPECT_EQ(TrashView().GetRootObject(), nullptr);
}

// Rain.jpg is in the project's trash from the start, so it turns up in the lists of this and other
// tests that never delete it.
TEST_F(ProjectPagesTest, TheTrashListsTheDeletedFilesOfEveryFolderFlat) {
  Trash({"Autumn", "Harvest.jpg"});
  Trash({"Autumn"});  // A deleted folder is not listed, though its files are.
  CUIProjectDeletedHandler& trash = dialog->trash();
  trash.SetListMode(CUIProjectDeletedHandler::kListTrash);
  trash.Reload();
  EXPECT_EQ(NameOf(TrashView().GetRootObject()), "Catalogue");
  EXPECT_THAT(Listed(TrashView()), UnorderedElementsAre("Harvest.jpg", "Rain.jpg"));
  for (int32_t i = 0; i < TrashView().GetRootObject()->CountChildren(); ++i) {
    EXPECT_FALSE(SCLCast<SCLFinderObject>(TrashView().GetRootObject()->GetChild(i))->IsContainer());
  }

  // The filter is set when the list is already made, so the refresh has to go through the deleted
  // files again to leave Rain.jpg out.
  dialog->module.filter = [](const std::u16string& url) {
    return url.find(u"Rain") == std::u16string::npos;
  };
  EXPECT_TRUE(Run(trash, kRefresh));
  EXPECT_THAT(Listed(TrashView()), ElementsAre("Harvest.jpg"));
}

// Notes what the view shows as its root whenever a row's data goes.
class WatchedTrash : public CUIProjectDeletedHandler {
 public:
  bool DisposeObjectData(SCLFinderView* view, SCLObject* data) override {
    // Noted before the base class disposes of the data, so the entry is the root at the moment
    // when the row goes. A call without a view is noted as null as well.
    roots_seen.push_back(view ? view->GetRootObject() : nullptr);
    return CUIProjectDeletedHandler::DisposeObjectData(view, data);
  }
  std::vector<SCLFinderObject*> roots_seen;
};

TEST_F(ProjectPagesTest, ReloadingLetsTheViewGoOfTheOldRowsBeforeTheyGo) {
  // This handler stands in for the dialog's own on the same view, and is set up here by hand in
  // the order of Init(), module, view and AfterRead() before it first lists anything.
  WatchedTrash trash;
  trash.Init();
  trash.SetModule(&dialog->module);
  TrashView().SetHandler(&trash);
  trash.AfterRead();
  trash.Reload();
  TrashView().RedrawAll();
  // A selected row gives the view something of its own to let go of, which the count of 0 after
  // clearing confirms.
  Child(TrashView().GetRootObject(), "Rain.jpg")->SetSelected(true, false, true);
  ASSERT_EQ(TrashView().CountSelected(), 1);

  trash.ClearBrowser();
  EXPECT_EQ(TrashView().GetRootObject(), nullptr);
  EXPECT_EQ(TrashView().CountSelected(), 0);
  // The file's row and the project's root went, and the view showed neither then.
  EXPECT_THAT(trash.roots_seen, ElementsAre(nullptr, nullptr));
  // The second reload must replace the rows of the first and not add to them, so Rain.jpg is
  // listed once.
  trash.Reload();
  trash.Reload();
  EXPECT_THAT(Listed(TrashView()), ElementsAre("Rain.jpg"));
  // The handler ends with this test while the view lives on with the dialog. Its rows are cleared
  // and the dialog's handler is put back before that, or the view would be left pointing at a
  // handler that is gone.
  trash.ClearBrowser();
  TrashView().SetHandler(&dialog->trash());
}

TEST_F(ProjectPagesTest, FilesInUseAreListedFromTheProjectsGatheringNode) {
  QTypedContainer<QNode> nodes;
  nodes.Add(CoreObjectCast<QNode>(Asset({"Spring", "Blossom.jpg"})));
  nodes.Add(CoreObjectCast<QNode>(Asset({"Autumn", "Fog.jpg"})));
  // One call marks both files: it is made on the first node, but the whole container goes with it.
  ASSERT_TRUE(nodes.GetAt(0).MarkInUseUI(nodes, nullptr, QFlags::New()).IsSuccess());
  CUIProjectDeletedHandler& trash = dialog->trash();
  trash.SetListMode(CUIProjectDeletedHandler::kListInUse);
  trash.Reload();
  EXPECT_THAT(Listed(TrashView()), UnorderedElementsAre("Blossom.jpg", "Fog.jpg"));

  // Back to the trash, the list is the project's deleted files again.
  trash.SetListMode(CUIProjectDeletedHandler::kListTrash);
  // The chapter notice takes the place of Reload() here, so it has to make the page list anew in
  // the mode just set.
  EXPECT_TRUE(Run(trash, kChapterNotice));
  EXPECT_THAT(Listed(TrashView()), ElementsAre("Rain.jpg"));
}

TEST_F(ProjectPagesTest, TheTrashKeepsRestoreAndDeleteInStepWithTheirQueries) {
  CUIProjectDeletedHandler& trash = dialog->trash();
  BrowserModule::Notes& notes = dialog->module.notes;
  // Both flags are cleared first, so that finding them set afterwards is the page's doing.
  notes.restore_enabled = notes.delete_enabled = false;
  trash.Reload();
  dialog->rider->SelectTab(2);
  Child(TrashView().GetRootObject(), "Rain.jpg")->SetSelected(true, false, true);
  // The page is told of the new selection explicitly, and from this it brings the host's buttons
  // up to date.
  TrashView().NotifySelectionChanged();
  EXPECT_TRUE(Query(trash, kRestore));
  EXPECT_TRUE(Query(trash, kDeletePermanently));
  EXPECT_TRUE(notes.restore_enabled);
  EXPECT_TRUE(notes.delete_enabled);
  EXPECT_THAT(notes.file_names, testing::Contains(std::u16string()));
  EXPECT_GT(notes.command_status_updates, 0);
  EXPECT_GT(notes.file_info_updates, 0);

  // Query and run must agree: a command that the page says it cannot do is also refused when it is
  // sent without asking.
  for (const OSType code : {kCheckIn, kRevert, kShowDeleted}) {
    EXPECT_FALSE(Query(trash, code));
    EXPECT_FALSE(Run(trash, code));
  }
  EXPECT_TRUE(Query(trash, kRefresh));
  EXPECT_TRUE(Query(trash, kRefreshView));
  // A refresh lists afresh: what was deleted meanwhile comes in.
  Trash({"Spring", "Lake.jpg"});
  EXPECT_TRUE(Run(trash, kRefreshView));
  EXPECT_THAT(Listed(TrashView()), UnorderedElementsAre("Lake.jpg", "Rain.jpg"));
}

TEST_F(ProjectPagesTest, EachListHasItsOwnContextMenuWithoutTheViewSubmenu) {
  CUIProjectDeletedHandler& trash = dialog->trash();
  trash.Reload();
  dialog->rider->SelectTab(2);
  Child(TrashView().GetRootObject(), "Rain.jpg")->SetSelected(true, false, true);
  EXPECT_THAT(ContextMenu(trash, TrashView()),
              ElementsAre("Open Containing Folder", "-", "Restore", "Delete Permanent...",
                          "Delete All Files", "-", "Arrange By", "-", "Refresh View"));
  // A file in the trash can be neither marked in use, checked in nor reverted.
  trash.SetListMode(CUIProjectDeletedHandler::kListInUse);
  EXPECT_THAT(ContextMenu(trash, TrashView()),
              ElementsAre("Open Containing Folder", "-", "Arrange By", "-", "Refresh View"));
  // Another view's menu, or another mode, gets nothing from the page.
  EXPECT_THAT(ContextMenu(trash, dialog->view()), IsEmpty());
  // The number 7 is neither of the two list modes used above.
  trash.SetListMode(7);
  EXPECT_THAT(ContextMenu(trash, TrashView()), IsEmpty());
}

TEST_F(ProjectPagesTest, DeletingAllOfTheTrashAsksFirstAndTakesEveryListedFileForGood) {
  Trash({"Spring", "Lake.jpg"});
  CUIProjectDeletedHandler& trash = dialog->trash();
  dialog->rider->SelectTab(2);
  trash.Reload();
  ASSERT_THAT(Listed(TrashView()), UnorderedElementsAre("Lake.jpg", "Rain.jpg"));
  // Delete All is on while the trash has files, and the last check finds it off once the trash is
  // empty.
  EXPECT_TRUE(Query(trash, kDeleteAll));
  // Declined, the trash keeps its files.
  ReadsAlert(u"Are you sure you want to permanently delete all items", Key::kEscape);
  // The answer to the alert was scripted just before. Escape declines, and the command still
  // counts as handled.
  EXPECT_TRUE(Run(trash, kDeleteAll));
  EXPECT_THAT(Listed(TrashView()), UnorderedElementsAre("Lake.jpg", "Rain.jpg"));
  // Agreed, all go, whatever was selected, and the page lists its empty trash.
  Child(TrashView().GetRootObject(), "Rain.jpg")->SetSelected(true, false, true);
  ReadsAlert(u"Are you sure you want to permanently delete all items", Key::kReturn);
  EXPECT_TRUE(Run(trash, kDeleteAll));
  QTypedContainer<QAsset> left;
  // Asks the project itself, so that the files are known to be gone from the core and not merely
  // from the list.
  ASSERT_TRUE(project.ExploreDeletedAssets(left, QFlags::New()).IsSuccess());
  EXPECT_EQ(left.Size(), 0);
  EXPECT_THAT(Listed(TrashView()), IsEmpty());
  EXPECT_FALSE(Query(trash, kDeleteAll));
}

TEST_F(ProjectPagesTest, DeletingResultsRemovesTheRowsOfWhatWasDeleted) {
  Search(u"tree", 0);
  dialog->rider->SelectTab(1);
  Child(SearchView().GetRootObject(), "Blossom.jpg")->SetSelected(true, false, true);
  EXPECT_TRUE(Query(dialog->search(), kDelete));
  // The query left both files where they were; the run below deletes the selected one.
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Blossom.jpg", "Orchard.jpg"));
  EXPECT_TRUE(Run(dialog->search(), kDelete));
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Orchard.jpg"));
  // The deleted row must leave the selection too, or the next command would still count it.
  EXPECT_EQ(SearchView().CountSelected(), 0);

  // Ben has Orchard in use, so the core refuses and says so, and the row stays.
  Child(SearchView().GetRootObject(), "Orchard.jpg")->SetSelected(true, false, true);
  // Return dismisses the core's message and is queued before the command that brings it up. The
  // command's result is left unchecked, since what matters is that the row is still there.
  user.Presses(Key::kReturn);
  Run(dialog->search(), kDelete);
  EXPECT_THAT(Listed(SearchView()), ElementsAre("Orchard.jpg"));
}

}  // namespace
}  // namespace test
