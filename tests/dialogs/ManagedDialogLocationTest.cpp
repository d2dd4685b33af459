#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "client/core/QFavorite.h"
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLControl.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "tests/entry/SystemDialogFixture.h"

namespace test {
namespace {

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFavorite;
using ostrel::q::QNode;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kStudio = "http://studio.example:3703/";

// A host whose file dialogs start in the managed dialog, at the test's folder.
class ManagedLocationTest : public SystemDialogTest {
 protected:
  ManagedLocationTest() { AllowManagedDialog(/*start_there=*/true); }

  CUIFileDialogModule& Module() { return *dialog->GetFileDialogModule(); }
  SCLFinderView& View() { return *Module().GetCurrentBrowserView(); }
  SCLControl* Find(const char (&id)[5]) {
    return Module().GetDialogWindow()->GetRootView()->FindViewByID<SCLControl>(FourCC(id));
  }

  // The names of the rows that the first page shows.
  std::vector<std::string> Rows() {
    std::vector<std::string> names;
    SCLFinderObject* root = View().GetRootObject();
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      names.push_back(SCLCast<SCLFinderObject>(root->GetChild(i))->GetName().ToUTF8());
    }
    return names;
  }
  SCLFinderObject* Row(const char16_t* name) { return Module().FindItemByName(SCLWString(name)); }
  void Select(std::initializer_list<const char16_t*> names) {
    View().DeselectAll(false, true);
    for (const char16_t* name : names) Row(name)->SetSelected(true, true, true);
  }

  // The selected files as the host reads them, each as folder (relative to the test's) and name.
  std::vector<std::string> Selected() {
    std::vector<std::string> files;
    FileSpec folder;
    Text name;
    for (int32_t status = Module().GetFirstSelectedFile(folder, name); status == 0;
         status = Module().GetNextSelectedFile(folder, name)) {
      files.push_back(Relative(folder) + "|" + UTF8(name));
    }
    return files;
  }

  // Runs an open dialog in which `work` is done, then cancels it.
  void InOpenDialog(const std::function<void()>& work) {
    UIDataInternal& open = Make(Kind::kOpen);
    user.Does(work).Does([this] { Module().CancelDialog(); });
    EXPECT_EQ(open.ExecuteDialog(), 1);
  }
};

TEST_F(ManagedLocationTest, TheSelectedFilesAreReadAsFolderAndNameUntilTheEnd) {
  InOpenDialog([&] {
    ASSERT_THAT(Rows(), Contains("b.txt"));
    Select({u"a.txt", u"b.txt"});
    EXPECT_THAT(Selected(), ElementsAre(".|a.txt", ".|b.txt"));
    FileSpec folder;
    Text name;
    // After the end the iteration stays there until it starts again.
    EXPECT_EQ(Module().GetNextSelectedFile(folder, name), CUIFileDialogModule::kStatusNoMoreItems);
    EXPECT_EQ(Module().GetNextSelectedFile(folder, name), CUIFileDialogModule::kStatusNoMoreItems);
    EXPECT_EQ(Module().GetFirstSelectedFile(folder, name), 0);
    EXPECT_EQ(UTF8(name), "a.txt");

    // The name field follows one selected file, and empties for two.
    Module().UpdateFileNameFromSelection();
    Text shown;
    Module().GetFileName(shown);
    EXPECT_EQ(UTF8(shown), "");
    Select({u"b.txt"});
    Module().UpdateFileNameFromSelection();
    Module().GetFileName(shown);
    EXPECT_EQ(UTF8(shown), "b.txt");

    // A folder is no file.
    Select({u"Work"});
    EXPECT_EQ(Module().GetFirstSelectedFile(folder, name), CUIFileDialogModule::kStatusNotAFile);
    View().DeselectAll(false, true);
    EXPECT_EQ(Module().GetFirstSelectedFile(folder, name), CUIFileDialogModule::kStatusNoMoreItems);
  });
}

TEST_F(ManagedLocationTest, AFolderAndANameChooseTheLocationAndTheFile) {
  InOpenDialog([&] {
    for (const std::string& path : {PathTo("Work"), PathTo("Work") + "/"}) {
      SCOPED_TRACE(path);
      EXPECT_EQ(Module().SetLocationAndSelectFile(FileSpec(path.c_str()), Text(u"plan.txt")), 0);
      EXPECT_THAT(Rows(), ElementsAre("plan.txt"));
      EXPECT_THAT(Selected(), ElementsAre("Work|plan.txt"));
    }
    EXPECT_EQ(Module().SetLocationAndSelectFile(FileSpec(PathTo().c_str()), Text(u"A.TXT")),
              CUIFileDialogModule::kStatusNoMoreItems)
        << "names are matched exactly";
    EXPECT_EQ(View().CountSelected(), 0);
    EXPECT_THAT(Rows(), Contains("a.txt"));
  });
}

TEST_F(ManagedLocationTest, TheFolderToSaveInIsTheLocationOnTheDisk) {
  UIDataInternal& save = Make(Kind::kSave);
  user.Does([&] {
    FileSpec folder;
    EXPECT_EQ(Module().GetTargetFileSpec(folder), 0);
    EXPECT_EQ(Relative(folder), ".");
    ASSERT_EQ(Module().SetLocationFromPath(FileSpec(PathTo("Work").c_str())), 0);
    EXPECT_EQ(Module().GetTargetFileSpec(folder), 0);
    EXPECT_EQ(Relative(folder), "Work");
    FileSpec untouched(PathTo("a.txt").c_str());
    EXPECT_EQ(Module().URLTextToFileSpec("", untouched),
              CUIFileDialogModule::kStatusNoTargetFolder);
    EXPECT_EQ(Relative(untouched), "a.txt");
    Module().CancelDialog();
  });
  EXPECT_EQ(save.ExecuteDialog(), 1);
}

// The sample Workspace's Spring folder, with another user at work in it.
class ManagedRefreshTest : public ManagedLocationTest {
 protected:
  ManagedRefreshTest() {
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  }

  static QNode ChildNamed(const QNode& parent, const std::string& name) {
    ostrel::q::QTypedContainer<QNode> children;
    ostrel::q::QFlags flags = ostrel::q::QFlags::New();
    flags.AddFlag(1);
    parent.ExploreNodes(children, flags);
    for (const QNode& child : children) {
      ostrel::q::QString text = ostrel::q::QString::New();
      if (child.GetPropertyString(13, text) && text.GetString() == name) return child;
    }
    ADD_FAILURE() << "no " << name;
    return {};
  }

  // A row of the project list at any depth, whichever page is in front.
  SCLFinderObject* Shown(const char16_t* name) {
    SCLFinderView* view = Module().GetPage0Handler()->GetFinderView();
    return view ? view->FindListedNamed(SCLWString(name)) : nullptr;
  }

  void ShowSpring() {
    QNode node = CoreObjectCast<QNode>(ostrel::q::GlobalSession());
    for (const char* name : {"Design Studio", "Catalogue", "Spring"}) node = ChildNamed(node, name);
    ASSERT_TRUE(Module().GetPage0Handler()->RevealAsset(CoreObjectCast<QAsset>(node)));
    ASSERT_THAT(Rows(), Contains("Meadow.jpg"));
  }
};

TEST_F(ManagedRefreshTest, RowsFollowAnotherUserAndTheIndicatorTurnsWhileTheCoreIsBusy) {
  UIDataInternal& open = Make(Kind::kOpen);
  user.Does([&] {
    ShowSpring();
    EXPECT_FALSE(Find("MVIE")->IsVisible());
    ASSERT_EQ(StandInPlayScript(core.session(),
                                "at 0 busy 1\n"
                                "at 0.5 delete \"Design Studio/Catalogue/Spring/Meadow.jpg\"\n"
                                "at 1.3 add \"Design Studio/Catalogue/Spring/Tulips.jpg\"\n"),
              3);
  });
  user.Waits(0.3).Does([&] { EXPECT_TRUE(Find("MVIE")->IsVisible()) << "the core is busy"; });
  user.Waits(0.9).Does([&] {
    // The deleted file looks so, without a new listing of the folder.
    SCLFinderObject* meadow = Row(u"Meadow.jpg");
    ASSERT_NE(meadow, nullptr);
    EXPECT_TRUE(meadow->IsDimmed());
    EXPECT_THAT(Rows(), Not(Contains("Tulips.jpg")));
    EXPECT_TRUE(Find("MVIE")->IsVisible()) << "turning on after the core";
  });
  user.Waits(1).Does([&] {
    EXPECT_THAT(Rows(), Contains("Tulips.jpg"));
    EXPECT_TRUE(Find("MVIE")->IsVisible()) << "1.5 s after the core";
  });
  user.Waits(0.8).Does([&] {
    EXPECT_FALSE(Find("MVIE")->IsVisible());
    Module().CancelDialog();
  });
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// How a restore comes, and whether the list shows Spring itself or Catalogue with Spring open.
struct RestoreCase {
  const char* name;
  bool from_trash_page;
  bool in_catalogue;
};

void PrintTo(const RestoreCase& entry, std::ostream* out) { *out << entry.name; }

class ManagedRestoreTest : public ManagedRefreshTest,
                           public testing::WithParamInterface<RestoreCase> {
 protected:
  static std::string Script(const char* action, std::initializer_list<const char*> files) {
    std::string script;
    for (const char* file : files) {
      script +=
          std::string("at 0 ") + action + " \"Design Studio/Catalogue/Spring/" + file + "\"\n";
    }
    return script;
  }

  // Everything in the trash, restored as the user does it on the trash page.
  void RestoreFromTheTrashPage() {
    CUIProjectBrowserHandler* trash = Module().GetPage2Handler();
    ASSERT_NE(trash, nullptr);
    ASSERT_TRUE(SendControlMessageNoFlag(nullptr, trash, FourCC("CHBV")));
    SCLFinderView* list = trash->GetFinderView();
    ASSERT_NE(list, nullptr);
    list->DeselectAll(/*select=*/true, true);
    ASSERT_EQ(list->CountSelected(), 2);
    EXPECT_TRUE(SendControlMessageNoFlag(nullptr, trash, FourCC("UDLT")));
  }
};

// A file comes back to life in the list as soon as it is restored, whatever else changes in its
// folder at the same time: Rain.jpg, in the trash from the start, comes back beside Morning.jpg,
// which was deleted while the list showed it.
TEST_P(ManagedRestoreTest, ARestoredFileLooksLiveAtOnceWhileItsFolderGainsAnother) {
  UIDataInternal& open = Make(Kind::kOpen);
  user.Does([&] {
    ShowSpring();
    if (GetParam().in_catalogue) {
      CUIProjectBrowserHandler& browser = *Module().GetPage0Handler();
      SCLFinderObject* spring = browser.GetFinderView()->GetRootObject();
      browser.NavigateTo(SCLCast<SCLFinderObject>(spring->GetParent()), true);
      ASSERT_NE(Shown(u"Spring"), nullptr);
      Shown(u"Spring")->Expand();
    }
    ASSERT_EQ(StandInPlayScript(core.session(), Script("delete", {"Morning.jpg"}).c_str()), 1);
  });
  user.Waits(0.3).Does([&] {
    ASSERT_NE(Shown(u"Morning.jpg"), nullptr);
    EXPECT_TRUE(Shown(u"Morning.jpg")->IsDimmed()) << "deleted";
    EXPECT_EQ(Shown(u"Rain.jpg"), nullptr);
    if (GetParam().from_trash_page) {
      RestoreFromTheTrashPage();
    } else {
      ASSERT_EQ(
          StandInPlayScript(core.session(), Script("restore", {"Morning.jpg", "Rain.jpg"}).c_str()),
          2);
    }
  });
  user.Waits(0.3).Does([&] {
    for (const char16_t* name : {u"Morning.jpg", u"Rain.jpg"}) {
      SCLFinderObject* row = Shown(name);
      ASSERT_NE(row, nullptr) << SCLWString(name).ToUTF8();
      EXPECT_FALSE(row->IsDimmed()) << SCLWString(name).ToUTF8();
    }
    Module().CancelDialog();
  });
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// The same for a file deleted while its folder gains another: with the deleted items shown it
// stays, dimmed; else the new listing of the folder leaves it out.
TEST_F(ManagedRestoreTest, ADeletedFileDimsOrGoesAsThePageSaysWhileItsFolderGainsAnother) {
  for (const bool show_deleted : {false, true}) {
    SCOPED_TRACE(show_deleted ? "deleted items shown" : "deleted items hidden");
    const char* const added = show_deleted ? "Tulips.jpg" : "Daisies.jpg";
    const char16_t* const added_name = show_deleted ? u"Tulips.jpg" : u"Daisies.jpg";
    UIDataInternal& open = Make(Kind::kOpen);
    user.Does([&] {
      ShowSpring();
      if (show_deleted) {
        ASSERT_TRUE(SendControlMessageNoFlag(nullptr, Module().GetPage0Handler(), FourCC("SHDE")));
      }
      const std::string script = Script("delete", {"Morning.jpg"}) + Script("add", {added});
      ASSERT_EQ(StandInPlayScript(core.session(), script.c_str()), 2);
    });
    user.Waits(0.3).Does([&] {
      EXPECT_NE(Shown(added_name), nullptr);
      SCLFinderObject* morning = Shown(u"Morning.jpg");
      if (show_deleted) {
        ASSERT_NE(morning, nullptr);
        EXPECT_TRUE(morning->IsDimmed());
      } else {
        EXPECT_EQ(morning, nullptr);
      }
      // Back as it was, for the second round.
      if (!show_deleted) {
        EXPECT_EQ(StandInPlayScript(core.session(), Script("restore", {"Morning.jpg"}).c_str()), 1);
      }
      user.Waits(0.3).Does([&] { Module().CancelDialog(); });
    });
    EXPECT_EQ(open.ExecuteDialog(), 1);
  }
}

// A folder with files in it comes back live, folded or open, and its files with it.
TEST_F(ManagedRestoreTest, ARestoredFolderLooksLiveAtOnceWithItsFiles) {
  struct Case {
    bool open_folder, show_deleted;
    const char* added;
  } const cases[] = {{false, false, "a.jpg"}, {true, false, "b.jpg"}, {true, true, "c.jpg"}};
  for (const Case& entry : cases) {
    SCOPED_TRACE(std::string(entry.open_folder ? "open" : "folded") +
                 (entry.show_deleted ? ", deleted items shown" : ""));
    UIDataInternal& open = Make(Kind::kOpen);
    user.Does([&] {
      QNode catalogue = CoreObjectCast<QNode>(ostrel::q::GlobalSession());
      for (const char* name : {"Design Studio", "Catalogue"}) {
        catalogue = ChildNamed(catalogue, name);
      }
      CUIProjectBrowserHandler& browser = *Module().GetPage0Handler();
      ASSERT_TRUE(browser.RevealAsset(CoreObjectCast<QAsset>(ChildNamed(catalogue, "cover.jpg"))));
      if (entry.show_deleted) {
        ASSERT_TRUE(SendControlMessageNoFlag(nullptr, &browser, FourCC("SHDE")));
      }
      ASSERT_NE(Shown(u"Spring"), nullptr);
      if (entry.open_folder) Shown(u"Spring")->Expand();
      ASSERT_EQ(
          StandInPlayScript(core.session(), "at 0 delete \"Design Studio/Catalogue/Spring\"\n"), 1);
    });
    user.Waits(0.3).Does([&] {
      ASSERT_NE(Shown(u"Spring"), nullptr);
      EXPECT_TRUE(Shown(u"Spring")->IsDimmed()) << "deleted";
      const std::string script =
          "at 0 restore \"Design Studio/Catalogue/Spring\"\n"
          "at 0 add \"Design Studio/Catalogue/" +
          std::string(entry.added) + "\"\n";
      ASSERT_EQ(StandInPlayScript(core.session(), script.c_str()), 2);
    });
    user.Waits(0.3).Does([&] {
      ASSERT_NE(Shown(u"Spring"), nullptr);
      EXPECT_FALSE(Shown(u"Spring")->IsDimmed());
      if (entry.open_folder) {
        ASSERT_NE(Shown(u"Meadow.jpg"), nullptr);
        EXPECT_FALSE(Shown(u"Meadow.jpg")->IsDimmed());
      }
      Module().CancelDialog();
    });
    EXPECT_EQ(open.ExecuteDialog(), 1);
  }
}

// Restored while the list shows another folder, the files are live when the user goes back.
TEST_F(ManagedRestoreTest, FilesRestoredWhileAnotherFolderIsShownAreLiveOnTheWayBack) {
  UIDataInternal& open = Make(Kind::kOpen);
  CUIProjectBrowserHandler* browser = nullptr;
  SCLFinderObject* catalogue = nullptr;
  user.Does([&] {
    ShowSpring();
    browser = Module().GetPage0Handler();
    catalogue = SCLCast<SCLFinderObject>(View().GetRootObject()->GetParent());
    ASSERT_EQ(StandInPlayScript(core.session(), Script("delete", {"Morning.jpg"}).c_str()), 1);
  });
  user.Waits(0.3).Does([&] {
    EXPECT_TRUE(Shown(u"Morning.jpg")->IsDimmed()) << "deleted";
    browser->NavigateTo(catalogue, true);
    browser->NavigateTo(Shown(u"Autumn"), true);
    ASSERT_NE(Shown(u"Harvest.jpg"), nullptr);
    RestoreFromTheTrashPage();
  });
  user.Waits(0.3).Does([&] {
    EXPECT_EQ(Shown(u"Morning.jpg"), nullptr);
    browser->NavigateTo(catalogue, true);
    browser->NavigateTo(Shown(u"Spring"), true);
  });
  user.Waits(0.3).Does([&] {
    for (const char16_t* name : {u"Morning.jpg", u"Rain.jpg"}) {
      SCLFinderObject* row = Shown(name);
      ASSERT_NE(row, nullptr) << SCLWString(name).ToUTF8();
      EXPECT_FALSE(row->IsDimmed()) << SCLWString(name).ToUTF8();
    }
    Module().CancelDialog();
  });
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ManagedRestoreTest,
    testing::Values(RestoreCase{"from the trash page", true, false},
                    RestoreCase{"from the trash page, Spring open in Catalogue", true, true},
                    RestoreCase{"by another user", false, false},
                    RestoreCase{"by another user, Spring open in Catalogue", false, true}));

// The core waits, and the rows with it, while another modal window of the dialog's, such as the
// login, is in front.
TEST_F(ManagedRefreshTest, TheRowsWaitWhileAnotherModalWindowIsInFront) {
  UIDataInternal& open = Make(Kind::kOpen);
  user.Does([&] {
    ShowSpring();
    ASSERT_EQ(StandInPlayScript(core.session(),
                                "at 0.2 delete \"Design Studio/Catalogue/Spring/Meadow.jpg\"\n"),
              1);
    SCLWindow front;
    front.Create({200, 200, 300, 120}, "Front", true, kWindowKindMovableDialog);
    user.Waits(0.8).Does([&] {
      EXPECT_EQ(SCLApplication::Get()->GetModalWindow(), &front);
      EXPECT_FALSE(Row(u"Meadow.jpg")->IsDimmed()) << "changed behind the window in front";
      front.EndModal(kModalResultCancel);
    });
    SCLApplication::Get()->RunModal(&front);
  });
  user.Waits(0.8).Does([&] {
    EXPECT_TRUE(Row(u"Meadow.jpg")->IsDimmed());
    Module().CancelDialog();
  });
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// The project rows of the places bar stand open under Projects while the location is in a project,
// whatever the user selects there: a file selected in the list leaves them when the session's
// notice rebuilds the bar, and when the user clicks one of them.
TEST_F(ManagedRefreshTest, TheProjectRowsStayWhileAFileOfTheProjectIsSelected) {
  InOpenDialog([&] {
    ShowSpring();
    SCLFinderView* places = Module().GetPlacesBarView();
    ASSERT_NE(places, nullptr);
    auto* bar = SCLCast<CUIPlacesBarHandler>(places->GetHandler());
    ASSERT_NE(bar, nullptr);
    // Open, and each row usable.
    const auto rows_serve = [&] {
      SCLFinderObject* projects = bar->GetProjectPlaceRow();
      if (!projects || !projects->IsExpanded() || projects->CountChildren() != 3) return false;
      for (int32_t i = 0; i < 3; ++i) {
        if (projects->GetChild(i)->IsDisabled()) return false;
      }
      return true;
    };
    EXPECT_TRUE(rows_serve());

    Select({u"Meadow.jpg"});
    View().NotifySelectionChanged();
    SCLFinderObject* trash = SCLCast<SCLFinderObject>(bar->GetProjectPlaceRow()->GetChild(2));
    places->DeselectAll(false, true);
    trash->SetSelected(true, true, true);
    places->NotifySelectionChanged();
    EXPECT_EQ(Module().GetCurrentBrowserHandler(), Module().GetPage2Handler());
    EXPECT_TRUE(rows_serve()) << "on the trash page";

    const QFavorite favorite = QFavorite::New();
    favorite.PrependURITypeBreadCrumb(ostrel::q::QString::NewString("fs"),
                                      ostrel::q::GlobalSession().GetURLForFilePath(
                                          ostrel::q::QString::NewString(PathTo("Work").c_str())));
    ASSERT_TRUE(ostrel::q::GlobalSession().AddFavorite(favorite));
    EXPECT_TRUE(rows_serve()) << "after the rebuild";
  });
}

}  // namespace
}  // namespace test
