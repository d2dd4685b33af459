// The places bar beside the browser of a managed dialog: its rows, clicks, the location that it
// follows, the project rows, removing favourites, and the bars of nested dialogs.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QAsset.h"
#include "client/core/QFavorite.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "controls/helpers/MenuHelpers.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "projects/CUIProjectDeletedHandler.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using ostrel::q::GlobalSession;
using ostrel::q::QFavorite;
using ostrel::q::QString;
using ostrel::q::QURL;
using testing::ElementsAre;

constexpr float kBarWidth = 150;
constexpr float kHeaderHeight = 18;

std::string Path(const fs::path& path) { return path.string(); }

QURL URLOfPath(const std::string& path) {
  return GlobalSession().GetURLForFilePath(QString::NewString(path.c_str()));
}

// A favourite of a path, typed as the browser types a crumb of the disk, or otherwise.
QFavorite FavoriteOf(const std::string& path, const char* type = "fs") {
  const QFavorite favorite = QFavorite::New();
  favorite.PrependURITypeBreadCrumb(QString::NewString(type), URLOfPath(path));
  return favorite;
}

int Count(const std::vector<std::string>& log, const std::string& call) {
  return static_cast<int>(std::ranges::count(log, call));
}

// The browsing part of a managed dialog with a places bar at its left: a list without column
// titles, whose header bar goes out of sight.
class PlacesBarTest : public ProjectBrowserTest {
 protected:
  PlacesBarTest() {
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    fs::create_directories(TemporaryHome() / "Desktop");
    places = BuildBar(*dialog, bar);
    browser.BrowseSession();
  }
  ~PlacesBarTest() override {
    for (auto& [view, handler] : extra_bars) Unwire(view);
    Unwire(places);
    dialog.reset();
  }

  // The bar's view at the window's left; the pages move over to make room.
  static SCLFinderView* BuildBar(BrowserWindow& window, CUIPlacesBarHandler& handler) {
    SCLView* root_view = window.window->GetRootView();
    const SCLSize size = root_view->GetSize();
    window.split->MoveTo({kBarWidth, 0});
    window.split->ResizeTo({size.width - kBarWidth, size.height});
    auto* header = root_view->AddSubview(SCLNewView<SCLTitleBar>({0, 0, kBarWidth, kHeaderHeight}));
    header->AddTitle(u"Place", static_cast<int32_t>(kBarWidth) - 24, -2,
                     SCLFinderColumnLayout::kColumnPictureAndText);
    auto* scroll = root_view->AddSubview(SCLNewView<SCLFinderScrollView>(
        {0, kHeaderHeight, kBarWidth, size.height - kHeaderHeight}));
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    auto* view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    view->SetTitleBar(header);
    // As the dialogs' layouts have it: a click gives the bar the keys.
    view->SetOption(SCLFinderView::kOptionKeyFocus, true);
    handler.Init();
    view->SetHandler(&handler);
    handler.SetModule(&window.module);
    handler.SetPlacesView(view);
    handler.BecomeCurrent();
    window.module.fields.places_view = view;
    window.module.fields.places_bar = &handler;
    handler.Refresh();
    return view;
  }

  // The rows go while their bar is there to be told.
  static void Unwire(SCLFinderView* view) {
    if (!view) return;
    SCLFinderObject* top = view->GetTopmostObject();
    view->InstallRootObject(nullptr);
    delete top;
    view->SetHandler(nullptr);
  }

  SCLFinderObject* Root() { return places->GetRootObject(); }
  SCLFinderObject* Row(int32_t index) { return SCLCast<SCLFinderObject>(Root()->GetChild(index)); }

  std::string Text(SCLFinderObject* row) {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    bar.GetCellData(places, row, 0, text, font, icon);
    return text.ToUTF8();
  }
  // The top-level rows' texts, a project row's children after it, indented and marked "(dim)"
  // while they cannot be used.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int32_t i = 0; Root() && i < Root()->CountChildren(); ++i) {
      SCLFinderObject* row = Row(i);
      rows.push_back(Text(row));
      for (int32_t j = 0; j < row->CountChildren(); ++j) {
        auto* child = SCLCast<SCLFinderObject>(row->GetChild(j));
        rows.push_back("  " + Text(child) + (child->IsDisabled() ? " (dim)" : ""));
      }
    }
    return rows;
  }
  SCLFinderObject* RowNamed(const std::string& name) {
    for (int32_t i = 0; Root() && i < Root()->CountChildren(); ++i) {
      if (Text(Row(i)) == name) return Row(i);
      for (int32_t j = 0; j < Row(i)->CountChildren(); ++j) {
        auto* child = SCLCast<SCLFinderObject>(Row(i)->GetChild(j));
        if (Text(child) == name) return child;
      }
    }
    ADD_FAILURE() << "no place " << name;
    return nullptr;
  }
  std::vector<std::string> Selected() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < places->CountSelected(); ++i) {
      names.push_back(Text(places->GetSelectedObject(i)));
    }
    return names;
  }
  // A click on the row, as the view reports it.
  void Click(const std::string& name) {
    places->DeselectAll(false, true);
    if (SCLFinderObject* row = RowNamed(name)) row->SetSelected(true, true, true);
    places->NotifySelectionChanged();
  }
  std::string Shown() { return NameOf(dialog->root()); }
  // The middle of the row's name, on the screen.
  Place OnPlace(const std::string& name) {
    return Place([this, name] {
      SCLFinderObject* row = RowNamed(name);
      const SCLRect frame = row ? row->GetFrameRect() : SCLRect{};
      const SCLPoint offset = places->GetContentOffset();
      return SCLPointToQDPoint(
          places->LocalToGlobal({frame.x + offset.x + 40, frame.y + offset.y + frame.height / 2}));
    });
  }

  // Enters Catalogue from the session, as a double click in the list does.
  void EnterCatalogue() {
    SCLFinderObject* catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
  }

  SCLFinderView* places = nullptr;
  CUIPlacesBarHandler bar;
  std::vector<std::pair<SCLFinderView*, CUIPlacesBarHandler*>> extra_bars;
};

TEST_F(PlacesBarTest, ListsThePlacesThenTheFavouritesThatLeadSomewhereUseful) {
  const fs::path home = TemporaryHome();
  for (const char* folder : {"Work", "Elsewhere"}) fs::create_directories(home / folder);
  // The core gives an extension to a file only.
  for (const char* file : {"notes.txt", "Tool.app", "Big.APP"}) std::ofstream(home / file) << file;
  const QFavorite favorites[] = {
      FavoriteOf(Path(home / "Work")),           FavoriteOf(Path(home / "notes.txt")),
      FavoriteOf(Path(home / "Tool.app")),       FavoriteOf(Path(home / "Big.APP")),
      FavoriteOf(Path(home / "Elsewhere"), "x"), FavoriteOf(Path(home)),
  };
  for (const QFavorite& favorite : favorites) EXPECT_TRUE(GlobalSession().AddFavorite(favorite));
  // The session's notice rebuilds the bar.
  EXPECT_THAT(Rows(), ElementsAre("Projects", "  Project Search (dim)", "  Files In Use (dim)",
                                  "  Project Trash (dim)", "Home", "Desktop", "Computer", "Work",
                                  "notes.txt", "Big.APP"));

  // A folder chooser lists folders only.
  BrowserWindow chooser(CUIFileDialogModule::kFolderKind);
  CUIPlacesBarHandler folder_bar;
  SCLFinderView* folder_places = BuildBar(chooser, folder_bar);
  extra_bars.emplace_back(folder_places, &folder_bar);
  std::vector<std::string> folder_rows;
  SCLFinderObject* root = folder_places->GetRootObject();
  for (int32_t i = 0; i < root->CountChildren(); ++i) {
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    folder_bar.GetCellData(folder_places, SCLCast<SCLFinderObject>(root->GetChild(i)), 0, text,
                           font, icon);
    folder_rows.push_back(text.ToUTF8());
  }
  EXPECT_THAT(folder_rows, ElementsAre("Projects", "Home", "Desktop", "Computer", "Work"));
  Unwire(folder_places);
  extra_bars.clear();
}

TEST_F(PlacesBarTest, AClickShowsThePlaceAndAPlaceReachedOtherwiseIsSelected) {
  Click("Home");
  EXPECT_EQ(Shown(), TemporaryHome().filename().string());
  EXPECT_THAT(Selected(), ElementsAre("Home"));
  Click("Computer");
  EXPECT_THAT(Names(dialog->root()), testing::Contains("tmp"));
  Click("Projects");
  EXPECT_EQ(Shown(), "Workspaces");

  // The browser goes to the desktop folder by itself: its place is selected, and nothing more is
  // shown for that.
  const size_t locations = dialog->module.notes.locations.size();
  EXPECT_TRUE(browser.GoToFavorite(FavoriteOf(Path(TemporaryHome() / "Desktop")), true, false));
  EXPECT_THAT(Selected(), ElementsAre("Desktop"));
  EXPECT_EQ(dialog->module.notes.locations.size(), locations + 1);
  // Somewhere that no place leads to leaves none selected.
  browser.BrowseSession();
  EnterCatalogue();
  EXPECT_THAT(Selected(), ElementsAre());
}

TEST_F(PlacesBarTest, TheProjectRowsWorkOnlyInsideAProjectOfAnOpenDialog) {
  EnterCatalogue();
  EXPECT_THAT(Rows(), ElementsAre("Projects", "  Project Search", "  Files In Use",
                                  "  Project Trash", "Home", "Desktop", "Computer"));
  EXPECT_TRUE(RowNamed("Projects")->IsExpanded());
  user.Acts();
  user.SavesPNG(fs::current_path() / "places-bar.png", dialog->window->GetWindowRef());
  // Projects shows the triangle of the rows that it holds, the places their rows' level.
  SCLFinderObject* projects = RowNamed("Projects");
  EXPECT_TRUE(projects->IsContainer());
  EXPECT_GT(projects->GetTriangleRect().width, 0);
  EXPECT_EQ(RowNamed("Home")->GetTriangleRect().width, 0);

  Click("Project Trash");
  EXPECT_EQ(dialog->rider->GetSelection().index, 2);
  EXPECT_EQ(places->GetNextFocus(), dialog->views[2]);
  EXPECT_EQ(dialog->views[2]->GetNextFocus(), places);
  Click("Files In Use");
  EXPECT_EQ(dialog->rider->GetSelection().index, 2);
  Click("Project Search");
  EXPECT_EQ(dialog->rider->GetSelection().index, 1);
  // A place brings the projects page back.
  Click("Home");
  EXPECT_EQ(dialog->rider->GetSelection().index, 0);
  EXPECT_THAT(Rows(), ElementsAre("Projects", "  Project Search (dim)", "  Files In Use (dim)",
                                  "  Project Trash (dim)", "Home", "Desktop", "Computer"));
  EXPECT_FALSE(RowNamed("Projects")->IsExpanded());
}

// Spring, with its deleted files shown: while the trash is shown from the places, Rain.jpg is
// restored and Lake.jpg deleted. The projects' tab brings Spring back as it is now, watched again.
TEST_F(PlacesBarTest, BackFromAPlacesPageByItsTabTheProjectsCatchUpAndFollowChangesAgain) {
  dialog->module.SetShowDeletedItems(true);
  EnterCatalogue();
  SCLFinderObject* spring = Child(dialog->root(), "Spring");
  browser.NavigateTo(spring, true);
  const auto asset = [&](const char* name) {
    ostrel::q::QTypedContainer<ostrel::q::QAsset> assets;
    assets.Add(Data(Child(spring, name))->GetAsset());
    return assets;
  };
  const ostrel::q::QProject project = Data(spring)->GetAsset().GetProject();
  ASSERT_TRUE(Child(spring, "Rain.jpg")->IsDimmed());
  Click("Project Trash");
  ASSERT_TRUE(project.UnDeleteAssets(asset("Rain.jpg"), ostrel::q::QFlags::New()).IsSuccess());
  ASSERT_TRUE(project.DeleteAssets(asset("Lake.jpg"), ostrel::q::QFlags::New()).IsSuccess());

  dialog->rider->SelectTab(0);
  EXPECT_FALSE(Child(spring, "Rain.jpg")->IsDimmed());
  EXPECT_TRUE(Child(spring, "Lake.jpg")->IsDimmed());
  void* listener = nullptr;
  EXPECT_TRUE(CUIProjectBrowserHandler::GetItemNode(spring).GetIndexedCookie(
      browser.GetRootCookie(), 0, listener));
  EXPECT_EQ(listener, spring);
}

// The deleted-items page shows what its tab is named for, the trash, whatever place showed it
// last; Files In Use shows its own list on that page, from another page as from the trash.
TEST_F(PlacesBarTest, TheTrashTabShowsTheTrashAfterFilesInUseAndTheBarFollows) {
  EnterCatalogue();
  SCLFinderObject* spring = Child(dialog->root(), "Spring");
  spring->Expand();
  ostrel::q::QTypedContainer<ostrel::q::QNode> in_use;
  in_use.Add(CUIProjectBrowserHandler::GetItemNode(Child(spring, "Blossom.jpg")));
  ASSERT_TRUE(in_use.GetAt(0).MarkInUseUI(in_use, nullptr, ostrel::q::QFlags::New()).IsSuccess());
  SCLFinderView& page = *dialog->views[2];
  const auto listed = [&] {
    SCLFinderObject* root = page.GetRootObject();
    return root ? Names(root) : std::vector<std::string>{};
  };
  const std::vector<std::string> trash = {"Rain.jpg"};
  const std::vector<std::string> files_in_use = {"Blossom.jpg"};

  Click("Files In Use");
  ASSERT_EQ(dialog->rider->GetSelection().index, 2);
  EXPECT_EQ(listed(), files_in_use);
  EXPECT_THAT(Selected(), ElementsAre("Files In Use"));

  dialog->rider->SelectTab(0);
  dialog->rider->SelectTab(2);
  EXPECT_EQ(listed(), trash);
  EXPECT_THAT(Selected(), ElementsAre("Project Trash"));

  Click("Files In Use");
  EXPECT_EQ(listed(), files_in_use);
  dialog->rider->SelectTab(1);
  Click("Files In Use");
  EXPECT_EQ(dialog->rider->GetSelection().index, 2);
  EXPECT_EQ(listed(), files_in_use);
  EXPECT_THAT(Selected(), ElementsAre("Files In Use"));
  Click("Project Trash");
  EXPECT_EQ(listed(), trash);
  EXPECT_THAT(Selected(), ElementsAre("Project Trash"));
}

TEST_F(PlacesBarTest, TheProjectRowsStayDimInASaveDialog) {
  BrowserWindow save(CUIFileDialogModule::kSaveKind);
  CUIPlacesBarHandler save_bar;
  SCLFinderView* save_places = BuildBar(save, save_bar);
  extra_bars.emplace_back(save_places, &save_bar);
  save.browser().BrowseSession();
  SCLFinderObject* studio = Child(save.root(), "Design Studio");
  studio->Expand();
  save.browser().NavigateTo(Child(studio, "Catalogue"), true);
  SCLFinderObject* projects = SCLCast<SCLFinderObject>(save_places->GetRootObject()->GetChild(0));
  ASSERT_EQ(projects->CountChildren(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(projects->GetChild(i)->IsDisabled());
  Unwire(save_places);
  extra_bars.clear();
}

TEST_F(PlacesBarTest, RemoveFromFavoritesRemovesEachOnceAndDeletesOnlyItsRow) {
  const fs::path work = TemporaryHome() / "Work";
  fs::create_directories(work);
  EXPECT_TRUE(GlobalSession().AddFavorite(FavoriteOf(Path(work))));
  SCLFinderObject* projects_row = bar.GetProjectPlaceRow();

  // On a place the item is there, disabled.
  Click("Desktop");
  EXPECT_FALSE(SendControlMessage(nullptr, &bar, CUIPlacesBarHandler::kCommandRemoveFavorites));
  Click("Work");
  EXPECT_TRUE(SendControlMessage(nullptr, &bar, CUIPlacesBarHandler::kCommandRemoveFavorites));

  standins::StartCallLog();
  EXPECT_TRUE(
      SendControlMessageNoFlag(nullptr, &bar, CUIPlacesBarHandler::kCommandRemoveFavorites));
  const std::vector<std::string> log = standins::TakeCallLog();
  EXPECT_EQ(Count(log, "QSessionInterface.RemoveFavorite"), 1);
  EXPECT_THAT(Rows(), ElementsAre("Projects", "  Project Search (dim)", "  Files In Use (dim)",
                                  "  Project Trash (dim)", "Home", "Desktop", "Computer"));
  EXPECT_EQ(GlobalSession().GetFavorites().Size(), 0);
  EXPECT_EQ(bar.GetProjectPlaceRow(), projects_row);

  // A deletion of a place and a favourite together deletes the favourite's row only.
  EXPECT_TRUE(GlobalSession().AddFavorite(FavoriteOf(Path(work))));
  SCLList rows;
  rows.Add(RowNamed("Projects"));
  rows.Add(RowNamed("Work"));
  rows.Add(RowNamed("Home"));
  EXPECT_TRUE(bar.RequestDeleteObjects(places, rows, false));
  ASSERT_EQ(rows.GetCount(), 1);
  EXPECT_EQ(rows.GetItem(0), RowNamed("Work"));
  SCLList only_places;
  only_places.Add(RowNamed("Home"));
  EXPECT_FALSE(bar.RequestDeleteObjects(places, only_places, false));
}

TEST_F(PlacesBarTest, TheUserClicksRemovesWithTheContextMenuAndTabsOrTypesAway) {
  // Clicks and keys come from the user through the application's loop.
  user.SetEventLoop([] { SCLApplication::Get()->RunLoopPass(); });
  const fs::path work = TemporaryHome() / "Work";
  fs::create_directories(work);
  EXPECT_TRUE(GlobalSession().AddFavorite(FavoriteOf(Path(work))));

  user.Clicks(OnPlace("Work")).Acts();
  EXPECT_EQ(Shown(), "Work");
  std::vector<std::string> items;
  user.RightClicks(OnPlace("Home")).Does([&] { items = GetOpenMenuItems(); }).Presses(Key::kEscape);
  user.Acts();
  EXPECT_THAT(items, ElementsAre("(Remove from Favorites)"));
  user.RightClicks(OnPlace("Work"))
      .Does([&] { items = GetOpenMenuItems(); })
      .ChoosesFromMenu({u"Remove from Favorites"})
      .Acts();
  EXPECT_THAT(items, ElementsAre("Remove from Favorites"));
  EXPECT_THAT(Rows(), ElementsAre("Projects", "  Project Search (dim)", "  Files In Use (dim)",
                                  "  Project Trash (dim)", "Home", "Desktop", "Computer"));

  // Tab goes over to the list, and the dialog's letters work in the bar too.
  user.Clicks(OnPlace("Desktop")).Acts();
  EXPECT_EQ(dialog->window->GetKeyFocus(), places);
  user.Presses(Key::kTab).Acts();
  EXPECT_EQ(dialog->window->GetKeyFocus(), &dialog->view());
  user.Clicks(OnPlace("Projects")).Acts();
  ASSERT_EQ(dialog->window->GetKeyFocus(), places);
  user.Presses(u'2', platform::kCmdKey).Acts();
  EXPECT_EQ(dialog->module.GetViewMode(), CUIProjectBrowserHandler::kModeIcons);
}

TEST_F(PlacesBarTest, TheRowsShowTheSessionsIconsAndTheProjectRowsTheirOwn) {
  // A project with a picture of its own: the row keeps the icon that it made of it.
  SCLFinderObject* studio = Child(dialog->root(), "Design Studio");
  studio->Expand();
  QFavorite brand = QFavorite::New();
  ASSERT_TRUE(browser.FillFavorite(brand, Child(studio, "Brand")));
  EXPECT_TRUE(GlobalSession().AddFavorite(brand));
  SCLWString text;
  SCLFont* font = nullptr;
  SCLIcon* first = nullptr;
  SCLIcon* again = nullptr;
  ASSERT_TRUE(bar.GetCellData(places, RowNamed("Brand"), 0, text, font, first));
  ASSERT_TRUE(bar.GetCellData(places, RowNamed("Brand"), 0, text, font, again));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->GetSize().width, 16);

  for (const char* name : {"Projects", "Home", "Project Trash"}) {
    SCLIcon* icon = nullptr;
    EXPECT_TRUE(bar.GetCellData(places, RowNamed(name), 0, text, font, icon));
    EXPECT_NE(icon, nullptr) << name;
  }
  SCLWString help;
  EXPECT_TRUE(bar.GetObjectHelpTagText(places, RowNamed("Project Trash"), 0, help));
  EXPECT_EQ(help, u"Show deleted files within current project");
  EXPECT_TRUE(bar.GetObjectHelpTagText(places, RowNamed("Computer"), 0, help));
  EXPECT_EQ(help, u"file:///");
}

TEST_F(PlacesBarTest, ANestedDialogsBarHandsTheSessionBackToTheOuterBar) {
  const int callbacks = standins::GetNotifyCallbackCount(core.session());
  {
    BrowserWindow chooser(CUIFileDialogModule::kFolderKind);
    auto inner = std::make_unique<CUIPlacesBarHandler>();
    SCLFinderView* inner_places = BuildBar(chooser, *inner);
    EXPECT_EQ(CUIPlacesBarHandler::GetCurrent(), inner.get());
    // The callback is pushed once, whatever the number of bars.
    EXPECT_EQ(standins::GetNotifyCallbackCount(core.session()), callbacks);
    Unwire(inner_places);
    inner.reset();
  }
  EXPECT_EQ(CUIPlacesBarHandler::GetCurrent(), &bar);
  // The outer bar still follows the favourites.
  const fs::path work = TemporaryHome() / "Work";
  fs::create_directories(work);
  EXPECT_TRUE(GlobalSession().AddFavorite(FavoriteOf(Path(work))));
  EXPECT_EQ(Text(Row(Root()->CountChildren() - 1)), "Work");

  // The last bar leaves the session as it found it.
  Unwire(places);
  places = nullptr;
  bar.Finalize();
  EXPECT_EQ(CUIPlacesBarHandler::GetCurrent(), nullptr);
  EXPECT_EQ(standins::GetNotifyCallbackCount(core.session()), callbacks - 1);
}

}  // namespace
}  // namespace test
