#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "projects/CUICommandCodes.h"
#include "support/TemporaryHome.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Who listens to a node under a code.
std::vector<void*> Listeners(const QNode& node, int32_t code) {
  std::vector<void*> listeners;
  void* listener = nullptr;
  // A node may have several listeners under one code, so the index runs from 0 until the core
  // answers false; a node without listeners gives an empty list.
  for (int32_t i = 0; node.GetIndexedCookie(code, i, listener); ++i) listeners.push_back(listener);
  return listeners;
}

// Starts a test logged in as Ann, with the Catalogue row as the dialog's root. The login test and
// the choose-folder test use ProjectBrowserTest itself, because they need another start.
class ProjectBrowserListingTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserListingTest() {
    // The login comes before the browsing: opening Design Studio without one brings up the
    // password dialog, and nothing here types into it.
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    browser.BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
  }

  // The codes under which the row listens, by name: "root", "children", "item".
  std::vector<std::string> CodesOf(SCLFinderObject* row) {
    const QNode node = CUIProjectBrowserHandler::GetItemNode(row);
    // The order of this table is the order of the answer, so tests can compare with
    // ElementsAre("root", "children").
    const std::pair<const char*, int32_t> codes[] = {{"root", browser.GetRootCookie()},
                                                     {"children", browser.GetChildrenCookie()},
                                                     {"item", browser.GetItemCookie()}};
    std::vector<std::string> names;
    for (const auto& [name, code] : codes) {
      const std::vector<void*> listeners = Listeners(node, code);
      // The listener that the core holds is the row's own address. Finding it shows that this very
      // row is registered, and not just another row for the same node.
      if (std::find(listeners.begin(), listeners.end(), row) != listeners.end()) {
        names.push_back(name);
      }
    }
    return names;
  }

  QProject Project() const { return CUIProjectBrowserHandler::GetItemNode(catalogue).GetProject(); }
  QAsset AssetOf(SCLFinderObject* row) const {
    return CUIProjectBrowserHandler::GetItemData(row)->GetAsset();
  }
  // Changes the core and not the view: the parent's rows show the folder after the next expand,
  // reload or refresh. That lets a test use it as a change made behind the browser's back.
  QFolder MakeFolder(SCLFinderObject* parent, const char* name) {
    QFolder folder;
    const QStatus status = Project().CreateFolder(CoreObjectCast<QFolder>(AssetOf(parent)),
                                                  Text(name), folder, QFlags::New1(0));
    EXPECT_TRUE(status.IsSuccess())
        << status.GetStatusCode() << " " << TextOf(status.GetStatusText());
    return folder;
  }

  // Owns nothing. The refreshes tested here may merge or replace the rows below it, but this row
  // itself is expected to stay the root until the test navigates away.
  SCLFinderObject* catalogue = nullptr;
};

// The root and an expanded folder listen under "root" and "children", while a shown row that is
// not expanded listens under "item". Spring is seen to change from the second state to the first
// as it expands.
TEST_F(ProjectBrowserListingTest, TheRootAndItsShownRowsAreFollowed) {
  EXPECT_EQ(dialog->root(), catalogue);
  // A row is disabled for as long as it is the dialog's root; it is enabled again below, once the
  // dialog has gone to the parent.
  EXPECT_TRUE(catalogue->IsDisabled());
  EXPECT_THAT(Names(catalogue), ElementsAre("Autumn", "cover.jpg", "Spring"));
  EXPECT_THAT(CodesOf(catalogue), ElementsAre("root", "children"));
  EXPECT_EQ(dialog->module.notes.locations.back(), catalogue);
  EXPECT_EQ(dialog->module.GetLocationKind(), 1);

  SCLFinderObject* spring = Child(catalogue, "Spring");
  SCLFinderObject* autumn = Child(catalogue, "Autumn");
  EXPECT_THAT(CodesOf(spring), ElementsAre("item"));
  // Made before Spring is first expanded, so that its first listing already brings the row for
  // Drafts; Old is made before Drafts expands for the same reason.
  MakeFolder(spring, "Drafts");
  spring->Expand();
  SCLFinderObject* drafts = Child(spring, "Drafts");
  ASSERT_NE(drafts, nullptr);
  MakeFolder(drafts, "Old");
  drafts->Expand();
  SCLFinderObject* old = Child(drafts, "Old");
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  EXPECT_THAT(CodesOf(spring), ElementsAre("root", "children"));
  EXPECT_THAT(CodesOf(lake), ElementsAre("item"));
  EXPECT_THAT(CodesOf(old), ElementsAre("item"));
  EXPECT_THAT(CodesOf(autumn), ElementsAre("item"));

  // A collapsed folder's rows stay, but are no longer followed, also when their parent expands:
  // the parent's listing follows the folder itself.
  drafts->Collapse();
  spring->Collapse();
  for (SCLFinderObject* row : {spring, drafts, old, lake}) EXPECT_THAT(CodesOf(row), IsEmpty());
  spring->Expand();
  EXPECT_THAT(CodesOf(spring), ElementsAre("root", "children"));
  // Files and folders differ here: Lake.jpg takes up its "item" code again, while Drafts, and Old
  // after it, listen under nothing until they are expanded themselves.
  EXPECT_THAT(CodesOf(lake), ElementsAre("item"));
  EXPECT_THAT(CodesOf(drafts), IsEmpty());
  EXPECT_THAT(CodesOf(old), IsEmpty());
  drafts->Expand();
  EXPECT_THAT(CodesOf(drafts), ElementsAre("root", "children"));
  EXPECT_THAT(CodesOf(old), IsEmpty());

  // Leaving for the parent stops following all but the new root's tree.
  SCLFinderObject* studio = CUIProjectBrowserHandler::GetParentItem(catalogue);
  browser.NavigateTo(studio, true);
  EXPECT_FALSE(catalogue->IsDisabled());
  EXPECT_THAT(CodesOf(studio), ElementsAre("root", "children"));
  // No longer the root, the catalogue keeps both codes because it is now an expanded folder in the
  // studio's tree, as Spring is below it.
  EXPECT_THAT(CodesOf(catalogue), ElementsAre("root", "children"));
  EXPECT_THAT(CodesOf(spring), ElementsAre("root", "children"));
}

TEST_F(ProjectBrowserListingTest, GoingToTheRootAgainOnlyRefreshesTheLocation) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // The fixture's own navigation has already left notes, so the counts are compared with a
  // baseline and not with fixed numbers.
  const size_t locations = dialog->module.notes.locations.size();
  const int updates = dialog->module.notes.file_info_updates;
  standins::StartCallLog();
  browser.NavigateTo(catalogue, true);
  int registrations = 0;
  for (const std::string& call : standins::TakeCallLog()) {
    if (call.find("RegisterInterest") != std::string::npos) ++registrations;
  }
  // No new registration, together with the unchanged Spring row below, shows that the tree was
  // neither dropped nor listed again.
  EXPECT_EQ(registrations, 0);
  EXPECT_EQ(dialog->module.notes.locations.size(), locations + 1);
  EXPECT_EQ(dialog->module.notes.file_info_updates, updates + 1);
  EXPECT_EQ(Child(catalogue, "Spring"), spring);
  EXPECT_THAT(CodesOf(spring), ElementsAre("root", "children"));

  // Takes hold of the topmost row before the view gives up its root, because the catalogue row is
  // still asked for its codes after that. The pointer deletes the top row when the test ends.
  const std::unique_ptr<SCLFinderObject> top(dialog->view().GetTopmostObject());
  browser.NavigateTo(nullptr, true);
  EXPECT_EQ(dialog->root(), nullptr);
  EXPECT_EQ(dialog->view().CountSelected(), 0);
  // One update came from going to the same root again and one from leaving for no root.
  EXPECT_EQ(dialog->module.notes.file_info_updates, updates + 2);
  EXPECT_THAT(CodesOf(catalogue), IsEmpty());
}

TEST_F(ProjectBrowserListingTest, AnotherUsersChangesAreMergedIntoTheRowsThatThereAre) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // Remembers which object stood for which name, so that a merge can be told from a new listing
  // that merely shows the same names.
  std::map<std::string, SCLFinderObject*> before;
  for (int32_t i = 0; i < spring->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(spring->GetChild(i));
    before[NameOf(row)] = row;
  }
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  lake->SetSelected(true, false, true);
  // RefreshAffected answers whether it had anything to do. Running it dry first means that the
  // true expected after the changes below comes from those changes and not from leftovers of the
  // setup.
  while (dialog->RefreshAffected()) {
  }

  MakeFolder(spring, "Sketches");
  QContainer gone;
  gone.Add(AssetOf(Child(spring, "Blossom.jpg")));
  ASSERT_TRUE(Project().DeleteAssets(gone, QFlags::New()).IsSuccess());
  EXPECT_TRUE(dialog->RefreshAffected());
  while (dialog->RefreshAffected()) {
  }

  // Five files less Blossom.jpg plus Sketches are five rows again, so a count would not notice the
  // change; the names and their sorted order do.
  EXPECT_THAT(Names(spring),
              ElementsAre("Lake.jpg", "Meadow.jpg", "Morning.jpg", "Orchard.jpg", "Sketches"));
  for (int32_t i = 0; i < spring->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(spring->GetChild(i));
    // The new folder has no earlier row, and looking it up in the map would insert a null pointer
    // and fail the comparison.
    if (NameOf(row) != "Sketches") {
      EXPECT_EQ(before[NameOf(row)], row) << NameOf(row);
    }
  }
  EXPECT_THAT(CodesOf(Child(spring, "Sketches")), ElementsAre("item"));
  EXPECT_EQ(dialog->view().CountSelected(), 1);
  // The selection is compared by row object: it survives the merge because the row for Lake.jpg
  // does.
  EXPECT_EQ(dialog->view().GetSelectedObject(0), lake);
  EXPECT_FALSE(dialog->RefreshAffected());
}

// The rows show what the listing read; the next refresh brings another user's changes.
TEST_F(ProjectBrowserListingTest, APaintAsksTheStoreNothing) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  while (dialog->RefreshAffected()) {
  }
  // Reads a running counter on both sides of one paint, so queries made by earlier steps do not
  // count.
  const auto queries_of_a_paint = [&] {
    const int before = standins::CountStoreQueriesForTests();
    dialog->window->Draw();
    return standins::CountStoreQueriesForTests() - before;
  };
  // The first paint would show a value that the listing had left to be read on demand; the second
  // shows that painting leaves nothing to be read the next time either.
  EXPECT_EQ(queries_of_a_paint(), 0);
  EXPECT_EQ(queries_of_a_paint(), 0);

  // Another user takes a file: the refresh reads it, and the paint after it reads nothing more.
  const std::string lake = std::string(kStudioAddress) + "Catalogue/Spring/Lake.jpg";
  ASSERT_TRUE(standins::SetLockForTests(core.session(), lake.c_str(), "ben"));
  while (dialog->RefreshAffected()) {
  }
  EXPECT_THAT(PropertyOf(CUIProjectBrowserHandler::GetItemNode(Child(spring, "Lake.jpg")), 17),
              HasSubstr("Ben"));
  EXPECT_EQ(queries_of_a_paint(), 0);
}

// The commands are asked for again whenever the selection changes: what the listing read answers
// them until the store changes, however many rows are selected.
TEST_F(ProjectBrowserListingTest, AskingTheCommandsReadsNoRowAgainUntilTheStoreChanges) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // Clears the old selection first, so that the rows named are the whole selection. Each name must
  // be a row of Spring, since the row found is used unchecked.
  const auto select = [&](std::initializer_list<const char*> names) {
    dialog->view().DeselectAll(false, false);
    for (const char* name : names) Child(spring, name)->SetSelected(true, false, true);
  };
  // Set by mark_in_use as a side result, because the lambda's return value is already the
  // command's answer.
  int queries = 0;
  const auto mark_in_use = [&] {
    const int before = standins::CountStoreQueriesForTests();
    const bool available = SendControlMessage(nullptr, &browser, FourCC("MIUB"));
    queries = standins::CountStoreQueriesForTests() - before;
    return available;
  };
  select({"Blossom.jpg"});
  EXPECT_TRUE(mark_in_use());
  const int for_one = queries;
  select({"Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg"});
  EXPECT_TRUE(mark_in_use());
  // The cost for one row need not be zero; what matters is that three more selected rows add
  // nothing to it.
  EXPECT_EQ(queries, for_one);

  // Another user takes Lake.jpg: the store changed, so the rows are read again.
  const std::string lake = std::string(kStudioAddress) + "Catalogue/Spring/Lake.jpg";
  ASSERT_TRUE(standins::SetLockForTests(core.session(), lake.c_str(), "ben"));
  // One file taken by ben among the four selected turns the answer for the whole selection to no.
  // No refresh runs in between, so the question itself has to notice that the store changed.
  EXPECT_FALSE(mark_in_use());
}

// Whether files in use by Ann, with working copies, may be checked in, reverted or marked in use
// is judged from what was read: neither who Ann is nor the copies' place is read from the store for
// each file, so four files cost what one does.
TEST_F(ProjectBrowserListingTest, FilesInUseWithWorkingCopiesAreJudgedWithoutReadingEach) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // The order matters to select below, which takes files from the front: select(1) is Blossom.jpg
  // alone and select(4) is the whole list.
  const char* const files[] = {"Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg"};
  for (const char* file : files) {
    const std::string url = std::string(kStudioAddress) + "Catalogue/Spring/" + file;
    ASSERT_TRUE(standins::SetLockForTests(core.session(), url.c_str(), "ann"));
    // The last argument is true for Meadow.jpg and Morning.jpg and false for Blossom.jpg and
    // Lake.jpg, so the four files cover both cases.
    ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), url.c_str(), 1, file[0] == 'M'));
  }
  while (dialog->RefreshAffected()) {
  }
  const auto select = [&](size_t count) {
    dialog->view().DeselectAll(false, false);
    for (size_t i = 0; i < count; ++i) Child(spring, files[i])->SetSelected(true, false, true);
  };
  const auto queries_to_ask = [&] {
    const int before = standins::CountStoreQueriesForTests();
    // Each is answered by the files in use by Ann: check in and revert yes, mark in use no.
    EXPECT_TRUE(SendControlMessage(nullptr, &browser, CUICommandCodes::kCommandCheckIn));
    EXPECT_TRUE(SendControlMessage(nullptr, &browser, CUICommandCodes::kCommandRevert));
    EXPECT_FALSE(SendControlMessage(nullptr, &browser, CUICommandCodes::kCommandMarkInUse));
    return standins::CountStoreQueriesForTests() - before;
  };
  // A new selection may read what changed since; asked again, the commands read only what they
  // read for one file.
  select(1);
  queries_to_ask();
  const int for_one = queries_to_ask();
  select(4);
  queries_to_ask();
  EXPECT_EQ(queries_to_ask(), for_one);
}

TEST_F(ProjectBrowserListingTest, RefreshingTheRootMergesEveryExpandedFolder) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  MakeFolder(spring, "Sketches");
  // Autumn is not expanded, so the refresh must pass it by: its child count stays 0 although the
  // core now has a folder in it.
  MakeFolder(Child(catalogue, "Autumn"), "Unseen");
  browser.RefreshRoot();
  EXPECT_EQ(Child(spring, "Lake.jpg"), lake);
  EXPECT_NE(Child(spring, "Sketches"), nullptr);
  EXPECT_EQ(Child(catalogue, "Autumn")->CountChildren(), 0);
}

TEST_F(ProjectBrowserListingTest, OnlyFoldersAndTheirExpandedFoldersAreExploredAgain) {
  // Counts the ExploreNodes calls between the start and the taking of the log, which gives one for
  // each folder that is listed again.
  const auto explorations = [&](SCLFinderObject* row) {
    standins::StartCallLog();
    browser.ReexploreExpandedFolders(row);
    int count = 0;
    for (const std::string& call : standins::TakeCallLog())
      count += call == "QNodeInterface.ExploreNodes";
    return count;
  };
  SCLFinderObject* spring = Child(catalogue, "Spring");
  EXPECT_EQ(explorations(spring), 1);
  spring->Expand();
  MakeFolder(spring, "Drafts");
  // Brings in the row for Drafts, which so far exists in the core alone, so that it can be
  // expanded.
  browser.ReloadChildren(spring);
  Child(spring, "Drafts")->Expand();
  // One exploration for Spring and one for the expanded Drafts inside it.
  EXPECT_EQ(explorations(spring), 2);
  EXPECT_EQ(explorations(Child(spring, "Lake.jpg")), 0);
  // The studio's row stands for no asset. Nothing is explored from it, not even the expanded
  // Spring further down.
  EXPECT_EQ(explorations(CUIProjectBrowserHandler::GetParentItem(catalogue)), 0);
}

TEST_F(ProjectBrowserListingTest, AnotherUsersScriptIsFollowedRowForRow) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // Weak references, because the row of the deleted file is expected to be destroyed: its
  // reference must then read as null, where a plain pointer would dangle.
  std::map<std::string, SCLWeakRef<SCLFinderObject>> before;
  for (int32_t i = 0; i < spring->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(spring->GetChild(i));
    before[NameOf(row)] = row;
  }
  Child(spring, "Orchard.jpg")->SetSelected(true, false, true);
  while (dialog->RefreshAffected()) {
  }
  ASSERT_EQ(
      StandInPlayScript(core.session(),
                        "at 1 add \"Design Studio/Catalogue/Spring/Pond.jpg\"\n"
                        "at 1 rename \"Design Studio/Catalogue/Spring/Meadow.jpg\" Field.jpg\n"
                        "at 1 delete \"Design Studio/Catalogue/Spring/Blossom.jpg\"\n"),
      3);
  // The order counts: the script's steps are due at 1, so the user first waits 2, then the pump
  // lets the session take in the news, and after that the refresh has something to merge.
  user.Waits(2).Acts();
  ostrel::q::GlobalSession().Pump(QFlags::New());
  int passes = 0;
  while (dialog->RefreshAffected()) ++passes;
  // How many passes the merge takes is left open; at least one must have found work, or the names
  // below would prove nothing about the refresh.
  EXPECT_GT(passes, 0);

  // Blossom.jpg is gone, Pond.jpg is new, and Meadow.jpg has moved to the front as Field.jpg: five
  // files before and five after.
  EXPECT_THAT(Names(spring),
              ElementsAre("Field.jpg", "Lake.jpg", "Morning.jpg", "Orchard.jpg", "Pond.jpg"));
  EXPECT_FALSE(before["Blossom.jpg"]);
  for (const char* kept : {"Lake.jpg", "Morning.jpg", "Orchard.jpg"}) {
    EXPECT_EQ(before[kept].get(), Child(spring, kept)) << kept;
  }
  // The renamed file is the same node, and so keeps its row.
  EXPECT_EQ(before["Meadow.jpg"].get(), Child(spring, "Field.jpg"));
  ASSERT_EQ(dialog->view().CountSelected(), 1);
  EXPECT_EQ(dialog->view().GetSelectedObject(0), before["Orchard.jpg"].get());

  // A rename alone moves the row to its new place.
  ASSERT_EQ(StandInPlayScript(core.session(),
                              "at 1 rename \"Design Studio/Catalogue/Spring/Lake.jpg\" Sea.jpg\n"),
            1);
  user.Waits(2).Acts();
  ostrel::q::GlobalSession().Pump(QFlags::New());
  while (dialog->RefreshAffected()) {
  }
  // Lake.jpg stood second of the five; as Sea.jpg it sorts last, behind Pond.jpg, and is still the
  // same row.
  EXPECT_THAT(Names(spring),
              ElementsAre("Field.jpg", "Morning.jpg", "Orchard.jpg", "Pond.jpg", "Sea.jpg"));
  EXPECT_EQ(before["Lake.jpg"].get(), Child(spring, "Sea.jpg"));
}

TEST_F(ProjectBrowserListingTest, AFileAddedByAnotherUserCostsTheSameInAFolderOfAnySize) {
  // The core calls of the refresh, but for those of the listing itself, which hands over every
  // node, and of the binary search that places the new row.
  const auto refresh = [&](int count) {
    const std::string name = "Many " + std::to_string(count);
    const std::string catalogue_url = std::string(kStudioAddress) + "Catalogue/";
    EXPECT_EQ(standins::AddBenchFolderForTests(core.session(), catalogue_url.c_str(), name.c_str(),
                                               count),
              count);
    // The bench folder was added behind the browser, so the catalogue must be merged before there
    // is a row to go to.
    browser.ReloadChildren(catalogue);
    SCLFinderObject* many = Child(catalogue, name);
    browser.NavigateTo(many, true);
    // The layout and any pending refreshes are done before the log starts; otherwise their cost,
    // which may grow with the folder, would be counted as that of the added file.
    dialog->view().Relayout();
    while (dialog->RefreshAffected()) {
    }
    standins::StartCallLog();
    EXPECT_TRUE(standins::AddFileForTests(core.session(), (catalogue_url + name + "/").c_str(),
                                          "Added.jpg"));
    while (dialog->RefreshAffected()) {
    }
    std::map<std::string, int> calls;
    for (const std::string& call : standins::TakeCallLog()) {
      // These calls come with handing over the nodes and grow with the folder's size, so they are
      // left out of the comparison.
      if (!call.ends_with(".AddRef") && !call.ends_with(".Release") &&
          call != "QContainerInterface.Add") {
        ++calls[call];
      }
    }
    EXPECT_EQ(many->CountChildren(), count + 1);
    // Returns to where the lambda began, so that the run with 400 files starts from the same root
    // as the run with 100.
    browser.NavigateTo(catalogue, true);
    return calls;
  };
  std::map<std::string, int> small = refresh(100);
  std::map<std::string, int> large = refresh(400);
  const std::string compare = "QNodeInterface.ComparePropertyValue";
  // A binary search takes about 7 comparisons among 100 rows and about 9 among 400, so some 2 more
  // are expected and 3 are allowed.
  EXPECT_LE(large[compare], small[compare] + 3);
  // With the one call that may differ taken out, the rest must match exactly. The maps are
  // compared by key as well as by count, so a call made for one size alone fails too.
  small.erase(compare);
  large.erase(compare);
  EXPECT_EQ(large, small);
  EXPECT_EQ(small["QNodeInterface.ExploreNodes"], 1);
}

TEST_F(ProjectBrowserListingTest, DeletedItemsShowOnlyWhenAskedForAndThenDimmed) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  const std::vector<std::string> shown = Names(spring);
  // The setting is followed by ReloadTree both times, as it is the listing that decides which rows
  // there are.
  dialog->module.SetShowDeletedItems(true);
  browser.ReloadTree(catalogue);
  std::vector<std::string> dimmed;
  for (int32_t i = 0; i < spring->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(spring->GetChild(i));
    if (row->IsDimmed()) dimmed.push_back(NameOf(row));
  }
  // One dimmed row and, below, one row more than before: the addition is the deleted file, and no
  // ordinary row is dimmed along with it.
  EXPECT_EQ(dimmed.size(), 1u);
  EXPECT_EQ(Names(spring).size(), shown.size() + 1);

  dialog->module.SetShowDeletedItems(false);
  browser.ReloadTree(catalogue);
  EXPECT_EQ(Names(spring), shown);
}

// A host without a filter has no question to be asked: a folder's files are listed without a URL
// made for each, which a large folder would keep.
TEST_F(ProjectBrowserListingTest, WithoutAHostFilterNoFileIsAskedForItsURL) {
  const auto urls_asked = [&] {
    SCLFinderObject* spring = Child(catalogue, "Spring");
    // Throws away the rows of the run before, so that both runs do the same work: a first listing
    // by Expand, then a merge by ReloadChildren.
    browser.CollapseAndClear(spring);
    standins::StartCallLog();
    spring->Expand();
    browser.ReloadChildren(spring);
    const std::vector<std::string> calls = standins::TakeCallLog();
    EXPECT_THAT(Names(spring), Contains("Lake.jpg"));
    return std::count(calls.begin(), calls.end(), "QNodeInterface.GetURL");
  };
  const auto without = urls_asked();
  // Accepts everything, so the same rows are listed and the two counts differ by the asking alone.
  dialog->module.filter = [](const std::u16string&) { return true; };
  const auto with = urls_asked();
  EXPECT_GE(with, without + 5) << "each of the five files is asked for with a filter";
  // Some URLs may still be asked for, for instance a folder's own, but fewer than one for each of
  // the five files.
  EXPECT_LT(without, 5);
}

TEST_F(ProjectBrowserListingTest, FilesThatTheHostRefusesAreNotListedOrGoAtTheNextMerge) {
  dialog->module.filter = [](const std::u16string& url) {
    return url.find(u"Lake") != std::u16string::npos;
  };
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // Neither this folder's URL nor its name contains "Lake", yet it is listed below: the filter is
  // applied to files and not to folders.
  MakeFolder(spring, "Drafts");
  browser.ReloadChildren(spring);
  EXPECT_THAT(Names(spring), ElementsAre("Drafts", "Lake.jpg"));

  // Rows that no longer pass count as a change, so that the view is laid out again.
  dialog->module.filter = [](const std::u16string&) { return false; };
  // True because Lake.jpg goes; the same call two lines further down finds nothing left to change
  // and answers false.
  EXPECT_TRUE(browser.ReloadChildren(spring));
  EXPECT_THAT(Names(spring), ElementsAre("Drafts"));
  EXPECT_FALSE(browser.ReloadChildren(spring));

  // A file that another user renames is judged by its new name.
  dialog->module.filter = [](const std::u16string& url) { return url.ends_with(u".jpg"); };
  browser.ReloadChildren(spring);
  EXPECT_THAT(Names(spring), Contains("Meadow.jpg"));
  while (dialog->RefreshAffected()) {
  }
  ASSERT_EQ(StandInPlayScript(core.session(),
                              "at 1 rename \"Design Studio/Catalogue/Spring/Meadow.jpg\" "
                              "Meadow.txt\n"),
            1);
  user.Waits(2).Acts();
  ostrel::q::GlobalSession().Pump(QFlags::New());
  while (dialog->RefreshAffected()) {
  }
  // The new name fails the filter and the old one no longer exists, so the file must be missing
  // under both.
  EXPECT_THAT(Names(spring), Not(Contains("Meadow.txt")));
  EXPECT_THAT(Names(spring), Not(Contains("Meadow.jpg")));
}

TEST_F(ProjectBrowserTest, AWorkspaceThatWantsALoginAsksBeforeItIsListed) {
  browser.BrowseSession();
  SCLFinderObject* studio = Child(dialog->root(), "Design Studio");
  EXPECT_THAT(Names(studio), IsEmpty());
  // Typed ahead, since the login dialog comes up inside Expand and the test gets no turn until
  // that returns. The first password is refused, so the dialog has to ask a second time before the
  // rows are listed.
  user.Types(u"wrong\n").Types(u"secret\n");
  studio->Expand();
  EXPECT_THAT(Names(studio), ElementsAre("Brand", "Catalogue"));
  EXPECT_TRUE(studio->AreChildrenLoaded());
}

TEST_F(ProjectBrowserTest, AChooseFolderDialogListsNoFiles) {
  EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
  // Replaces the fixture's dialog. The new one has its own handler, so the steps below go through
  // folders and not through browser.
  dialog = std::make_unique<BrowserWindow>(1);
  CUIProjectBrowserHandler& folders = dialog->browser();
  folders.BrowseSession();
  SCLFinderObject* spring = Open({"Design Studio", "Catalogue", "Spring"});
  EXPECT_THAT(Names(spring), IsEmpty());
  // Tells an empty listing from one that never took place: Spring was read, and its files were
  // left out.
  EXPECT_EQ(spring->AreChildrenLoaded(), true);
}

TEST_F(ProjectBrowserListingTest, RowsSortByNameForTheNameColumnAndAnyColumnPastTheLast) {
  SCLFinderObject* autumn = Child(catalogue, "Autumn");
  SCLFinderObject* spring = Child(catalogue, "Spring");
  SCLFinderView* view = &dialog->view();
  // Column 0 is the name; 8 and 9 lie past the last column and must fall back to the same order.
  for (const int32_t column : {0, 8, 9}) {
    EXPECT_EQ(browser.CompareObjects(view, autumn, spring, column), -1) << column;
    EXPECT_EQ(browser.CompareObjects(view, spring, autumn, column), 1) << column;
  }
  // A row without a node has no name to compare. It goes behind a named one, whichever side of the
  // comparison it is on.
  SCLFinderObject nameless;
  EXPECT_EQ(browser.CompareObjects(view, &nameless, autumn, 0), 1);
  EXPECT_EQ(browser.CompareObjects(view, autumn, &nameless, 0), -1);
}

// A row is called by the file name of its URL; most are named by their own names without one, and
// that must come to the same. Each row below the root and its open folders is compared, and the
// root too; answers how many rows.
int ExpectNamedByTheirURLs(CUIProjectBrowserHandler& browser, SCLFinderView& view,
                           SCLFinderObject* row, bool is_root = true) {
  int compared = 0;
  // A row whose node is no asset is neither compared nor counted, but its children are still
  // visited below.
  if (const QAsset asset = CoreObjectCast<QAsset>(CUIProjectBrowserHandler::GetItemNode(row))) {
    const std::u16string name(browser.GetObjectName(&view, row).View());
    const QURL url = asset.GetURL();
    const QString file_name = url ? url.GetFileName() : QString();
    const char16_t* by_url = file_name ? file_name.GetUniString() : nullptr;
    // A URL without a file name, such as that of the top of the disk, calls for an empty row name,
    // and so does a missing URL.
    EXPECT_EQ(name, by_url ? std::u16string(by_url) : u"")
        << (url ? TextOf(url.GetCompleteURL()) : "no URL");
    ++compared;
  }
  // The starting row's children are visited whether or not it is expanded, since the dialog shows
  // them as its page; further down, a collapsed folder ends the walk.
  if (!is_root && !row->IsExpanded()) return compared;
  for (int32_t i = 0; i < row->CountChildren(); ++i) {
    compared +=
        ExpectNamedByTheirURLs(browser, view, SCLCast<SCLFinderObject>(row->GetChild(i)), false);
  }
  // The callers demand a minimum, so that a walk that found no rows cannot pass as a success.
  return compared;
}

TEST_F(ProjectBrowserListingTest, EveryKindOfRowIsNamedAsByItsURL) {
  SCLFinderView& view = dialog->view();
  // Files with and without working copies, deleted ones and names that a URL escapes.
  SCLFinderObject* spring = Child(catalogue, "Spring");
  MakeFolder(spring, "Q3 50% #1; a,b?");
  dialog->module.SetShowDeletedItems(true);
  browser.ReloadTree(catalogue);
  // Looked up again, so that the test does not depend on the earlier row having outlived
  // ReloadTree.
  spring = Child(catalogue, "Spring");
  spring->Expand();
  Child(spring, "Q3 50% #1; a,b?")->Expand();
  Child(catalogue, "Autumn")->Expand();
  EXPECT_GE(ExpectNamedByTheirURLs(browser, view, dialog->root()), 12);
  // A project without working copies here.
  browser.BrowseSession();
  browser.NavigateTo(Child(Open({"Design Studio"}), "Brand"), true);
  EXPECT_GE(ExpectNamedByTheirURLs(browser, view, dialog->root()), 1);

  // The disk: files, folders, aliases of both, names to escape and one that is no UTF-8.
  namespace fs = std::filesystem;
  const fs::path folder = TemporaryHome() / "Names";
  // Comes before the files, because one of them is written inside this folder and a stream does
  // not create directories.
  fs::create_directories(folder / "Sub folder");
  for (const char* name : {"plain.txt", "a,b.txt", "50% #1?;=.txt",
                           "Gr\xC3\xBC\xC3\x9F"
                           "e.txt",
                           "raw \xFF.txt", ".hidden", "Sub folder/inner.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  fs::create_symlink(folder / "plain.txt", folder / "alias to a file");
  fs::create_directory_symlink(folder / "Sub folder", folder / "alias to a folder");
  const auto go_to = [&](const std::string& path) {
    const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + path).c_str());
    QTypedContainer<QURL> trail;
    // A failed ASSERT leaves the lambda and not the test: the failure is recorded, and the lines
    // after the call still run.
    ASSERT_TRUE(url.ExploreCanonicalPathURLs(trail));
    ASSERT_TRUE(browser.GoToPathURLs(trail, true, false));
  };
  go_to(folder.string() + "/");
  Child(dialog->root(), "Sub folder")->Expand();
  // Takes the walk through the alias as well, so that rows reached by way of a link are compared
  // too.
  Child(dialog->root(), "alias to a folder")->Expand();
  EXPECT_GE(ExpectNamedByTheirURLs(browser, view, dialog->root()), 10);
  // The top of the disk, whose URL has no file name, and the folders at its top.
  go_to("/");
  EXPECT_GE(ExpectNamedByTheirURLs(browser, view, dialog->root()), 3);
}

TEST_F(ProjectBrowserListingTest, ANameIsCheckedBeforeTheCoreRenames) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  SCLFinderView* view = &dialog->view();
  const std::u16string bad = u"An item name cannot contain";
  // The cases run in order on one row, so the one that succeeds has to be last: the others expect
  // the name Lake.jpg to be still there. Giving the row its present name is refused without an
  // alert.
  const struct {
    const char16_t* name;
    const char16_t* alert;
    bool answer;
    const char* shown;
  } cases[] = {
      {u"Lake.jpg", nullptr, false, "Lake.jpg"},
      {u"", bad.c_str(), false, "Lake.jpg"},
      {u".", bad.c_str(), false, "Lake.jpg"},
      {u"..", bad.c_str(), false, "Lake.jpg"},
      {u"Lake:2.jpg", bad.c_str(), false, "Lake.jpg"},
      {u"Meadow.jpg", u"An item with that name already exists", false, "Lake.jpg"},
      {u"Pond.jpg", nullptr, true, "Pond.jpg"},
  };
  for (const auto& each : cases) {
    // Set up before the rename, because the alert appears and must be answered inside that call.
    if (each.alert) ReadsAlert(each.alert);
    EXPECT_EQ(browser.RenameObject(view, lake, SCLWString(each.name)), each.answer)
        << SCLWString(each.name).ToUTF8();
    // Asks the core's node and not the row's text, which shows whether the core itself renamed
    // anything.
    EXPECT_EQ(PropertyOf(CUIProjectBrowserHandler::GetItemNode(lake), 13), each.shown);
  }
  EXPECT_EQ(Child(spring, "Pond.jpg"), lake);
  EXPECT_THAT(CodesOf(lake), ElementsAre("item"));

  // A row that stands for no asset takes the name as it is.
  SCLFinderObject* studio = CUIProjectBrowserHandler::GetParentItem(catalogue);
  standins::StartCallLog();
  EXPECT_TRUE(browser.RenameObject(view, studio, SCLWString(u"Elsewhere")));
  for (const std::string& call : standins::TakeCallLog())
    EXPECT_EQ(call.find("Rename"), std::string::npos);
}

TEST_F(ProjectBrowserListingTest, RefreshingTheSelectionReplacesItsAssetRowsAndDropsTheGoneOnes) {
  dialog->module.SetLocationKind(3);
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  const QNode lake_node = CUIProjectBrowserHandler::GetItemNode(lake);
  SCLFinderObject* rain = Child(spring, "Blossom.jpg");
  QContainer gone;
  gone.Add(AssetOf(rain));
  ASSERT_TRUE(Project().DeleteAssets(gone, QFlags::New()).IsSuccess());
  // The delete has reached the core but not the rows, so Blossom.jpg is still counted here; the
  // refresh brings the number to count - 1.
  const int32_t count = spring->CountChildren();
  lake->SetSelected(true, false, true);
  rain->SetSelected(true, false, true);

  browser.RefreshSelection();
  EXPECT_EQ(dialog->view().CountSelected(), 0);
  EXPECT_EQ(spring->CountChildren(), count - 1);
  SCLFinderObject* fresh = Child(spring, "Lake.jpg");
  ASSERT_NE(fresh, nullptr);
  // The row is a new object, so sameness is checked on the node. The old lake and rain pointers
  // are not used after the refresh.
  EXPECT_TRUE(CUIProjectBrowserHandler::GetItemNode(fresh) == lake_node);
  EXPECT_THAT(CodesOf(fresh), ElementsAre("item"));

  // A selected folder is listed anew, with any of its rows that are selected too.
  fresh->SetSelected(true, false, true);
  // The folder and a file in it are now selected together. Listing the folder replaces the file's
  // row while it is still part of the selection, and the result must still hold each file once.
  spring->SetSelected(true, false, true);
  browser.RefreshSelection();
  EXPECT_EQ(Names(spring).size(), static_cast<size_t>(count - 1));
  EXPECT_TRUE(spring->IsExpanded());
}

TEST_F(ProjectBrowserListingTest, NothingSelectedRefreshesTheWholePage) {
  const SCLWeakRef<SCLFinderObject> spring(Child(catalogue, "Spring"));
  browser.RefreshSelection();
  EXPECT_EQ(dialog->root(), catalogue);
  EXPECT_THAT(Names(catalogue), ElementsAre("Autumn", "cover.jpg", "Spring"));
  // The names are the same but the row is another one: this refresh builds the page anew, unlike
  // RefreshRoot, which merges into the rows that there are.
  EXPECT_FALSE(spring);
}

TEST_F(ProjectBrowserListingTest, HomeAndEndMoveOnlyASelection) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  // With nothing selected, neither call may begin a selection.
  browser.SelectLastItem();
  browser.SelectFirstItem();
  EXPECT_EQ(dialog->view().CountSelected(), 0);
  Child(spring, "Lake.jpg")->SetSelected(true, false, true);
  browser.SelectLastItem();
  ASSERT_EQ(dialog->view().CountSelected(), 1);
  // Spring is the catalogue's last row and is expanded, so the last shown row is Spring's own last
  // file.
  EXPECT_EQ(NameOf(dialog->view().GetSelectedObject(0)), "Orchard.jpg");
  browser.SelectFirstItem();
  EXPECT_EQ(dialog->view().GetSelectedObject(0), Child(catalogue, "Autumn"));
}

TEST_F(ProjectBrowserListingTest, TheProjectsPageComesBackLinkedToThePlacesBar) {
  SCLFinderView places;
  dialog->module.fields.places_view = &places;
  EXPECT_EQ(dialog->handlers[1]->ShowProjectsPage(), &browser);
  EXPECT_EQ(dialog->root(), catalogue);

  // Leaves the projects page, so that the next call has to bring it back: the rider returns to
  // index 0, and the page comes up without a root, where the call above left the catalogue in
  // place.
  dialog->rider->SelectTab(2);
  EXPECT_EQ(dialog->handlers[2]->ShowProjectsPage(), &browser);
  EXPECT_EQ(dialog->rider->GetSelection().index, 0);
  EXPECT_EQ(dialog->root(), nullptr);
  // The focus goes from the places bar to the browser's view in both directions, so Tab and its
  // reverse both lead there.
  EXPECT_EQ(places.GetNextFocus(), &dialog->view());
  EXPECT_EQ(places.GetPrevFocus(), &dialog->view());
}

TEST_F(ProjectBrowserListingTest, TheHistoryTakesRowsWithURLsAllTheWayUp) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  EXPECT_TRUE(browser.AddItemToHistory(spring));
  EXPECT_TRUE(browser.AddCurrentLocationToHistory());
  QFavorite favorite = QFavorite::New();
  EXPECT_TRUE(browser.FillFavorite(favorite, spring));
  QString type = QString::New();
  ASSERT_TRUE(favorite.GetURIType(type));
  EXPECT_EQ(TextOf(type), "ty");
  // Spring, Catalogue, Design Studio and the session's root above them make four.
  EXPECT_EQ(favorite.GetPathURLs().Size(), 4);

  SCLFinderObject nameless;
  EXPECT_FALSE(browser.AddItemToHistory(&nameless));
  // Keeps the topmost row owned once the view has no root, and deletes it when the test ends.
  const std::unique_ptr<SCLFinderObject> top(dialog->view().GetTopmostObject());
  browser.NavigateTo(nullptr, false);
  EXPECT_FALSE(browser.AddItemToHistory(nullptr));
  EXPECT_FALSE(browser.AddCurrentLocationToHistory());
}

TEST_F(ProjectBrowserListingTest, ADeleteQueryKeepsTheCoresLabel) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  SCLControlMsg query(nullptr, FourCC("DLTE"), true);
  QStatus status;
  // Nothing is selected yet, so there is nothing to delete and the query answers no.
  EXPECT_FALSE(browser.DeleteSelectedNodes(query, status));
  Child(spring, "Lake.jpg")->SetSelected(true, false, true);
  EXPECT_TRUE(browser.DeleteSelectedNodes(query, status));
  EXPECT_FALSE(browser.GetOperationText().IsEmpty());
  // The message was made as a query, so the answer is yes and the label is set while the file
  // itself stays listed.
  EXPECT_THAT(Names(spring), testing::Contains("Lake.jpg"));
}

}  // namespace
}  // namespace test
