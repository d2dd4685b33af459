/*
 * Drives the managed file dialog with scripted user input and checks what the user sees, what the
 * host is told and what the caller gets back. A test makes a dialog, queues steps on the fixture's
 * user, and then calls ExecuteDialog, during which the queued steps run in order. The steps reach
 * the live dialog through Module(), and a step or key press at the end of the queue closes it, so
 * ExecuteDialog returns 0 for an accepted dialog and 1 for a cancelled one. Two tests also load
 * the dialog's layouts directly, to check them or to take expected sizes from them. What the host
 * hears is gathered in the fixture's lists through on_event and read once the run is over.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QContainer.h"
#include "client/core/QNode.h"
#include "client/core/QURL.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLButtonCell.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLButtonTypes.h"
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLSystem.h"
#include "foundation/text/SCLString.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "platform/system/Gestalt.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/HostValues.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "support/Canvas.h"
#include "support/TemporaryHome.h"
#include "tests/entry/SystemDialogFixture.h"

namespace test {
namespace {

using platform::DialogItemKind;
using platform::kCmdKey;
using platform::kShiftKey;
using platform::MakeRect;
using platform::Rect;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The ID under which the tests register the host's item list and by which HostWithItems appends
// it; both sides have to use the same number.
constexpr int16_t kHostItems = 500;
// The area asked for has to hold both items of the list below: the text ends at 290 of these 300,
// and both boxes end at 24 of the 36 in height.
constexpr int16_t kItemsWidth = 300;
constexpr int16_t kItemsHeight = 36;

// The host's check box and a text of its own.
const platform::DialogItemList kItems = {
    {.kind = DialogItemKind::kCheckBox,
     .box = {.top = 4, .left = 0, .bottom = 24, .right = 180},
     .text = u"Add to favourites"},
    {.kind = DialogItemKind::kStaticText,
     .box = {.top = 4, .left = 200, .bottom = 24, .right = 290},
     .text = u"Hidden"}};

// Whether the media library that plays movies is loaded and has been started, as it tells.
bool MediaLibraryStarted() {
  // RTLD_NOLOAD gives a handle only if the library is already in the process. Without it the probe
  // would load the library itself, and the question of who loaded it would be lost.
  void* library = dlopen("libgstreamer-1.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return false;
  using IsInitialized = int (*)();
  // The function is looked up by name, so the test binary needs no link to the library, which
  // would load it from the start. A missing symbol gives null, and the next line then answers
  // false.
  const auto started = reinterpret_cast<IsInitialized>(dlsym(library, "gst_is_initialized"));
  const bool answer = started && started();
  // A successful dlopen adds a reference even with RTLD_NOLOAD, so it is given back here;
  // otherwise each probe would hold the library in the process a little longer.
  dlclose(library);
  return answer;
}

// Copies edge by edge between two rectangle types with the same four fields; naming the fields
// keeps left and top from being swapped.
Rect RectOf(const ToolboxRect& rect) {
  return {.top = rect.top, .left = rect.left, .bottom = rect.bottom, .right = rect.right};
}

// A host that runs the managed dialog from the start.
class ManagedDialogTest : public SystemDialogTest {
 protected:
  // Set in the constructor, so it holds before a test body makes its first dialog.
  ManagedDialogTest() { AllowManagedDialog(/*start_there=*/true); }

  // Dereferences the module without a check, so it may be called only while a managed dialog
  // exists. That is why the tests call it inside queued steps and not while they queue them.
  CUIFileDialogModule& Module() { return *dialog->GetFileDialogModule(); }
  SCLWindow& Window() { return *Module().GetDialogWindow(); }
  // The parameter takes exactly four characters and the closing null, so an ID of another length
  // does not compile. The result is null when no view has the ID or, for a named View type, when
  // it is no such view; callers that dereference it rely on the layout.
  template <typename View = SCLView>
  View* Find(const char (&id)[5]) {
    return Window().GetRootView()->FindViewByID<View>(FourCC(id));
  }
  // The host's items are reached through the dialog that belongs to the managed window, so the
  // platform's item calls work on them by number.
  platform::DialogRef Items() { return platform::GetDialogFromWindow(Window().GetWindowRef()); }

  // Asks for the area of the host's items when it is first offered, as the system dialog's hosts
  // do, and notes every record.
  void HostWithItems(UIDataInternal& host) {
    // Appending comes before the run, so that the items are known when the customize call offers
    // the area. The callback keeps a reference to the host, which therefore has to outlive the
    // run.
    EXPECT_EQ(host.AppendDialogItems(kHostItems), 0);
    on_event = [&host, this](int32_t selector, NavCBRec& record) {
      records.push_back(record);
      // The event is copied out of the record, since the test looks at it only after ExecuteDialog
      // has returned. Records of other selectors, or without an event, add nothing to this list.
      if (selector == kNavCBEvent && record.event) events.push_back(*record.event);
      // Answers only the first offer, whose right and bottom are still zero. Once either has a
      // value the area has been settled, and asking again would be a second request.
      if (selector != kNavCBCustomize || record.customRect.right || record.customRect.bottom) {
        return;
      }
      // Keeps the offered corner and sets only the size: an offered left of 10 gives a right of
      // 310, and an offered top of 200 a bottom of 236. The casts are needed because adding two
      // int16_t values yields an int.
      ToolboxRect area = record.customRect;
      area.right = static_cast<int16_t>(area.left + kItemsWidth);
      area.bottom = static_cast<int16_t>(area.top + kItemsHeight);
      const Rect asked = RectOf(area);
      host.MakeCustomRectRequest(asked);
    };
  }

  // Ends the run from the dialog, as its buttons would.
  void Ends(int32_t result) {
    // Only queues the step: the module is looked up when the step runs, and the result is captured
    // by value. Call it after the other steps of the test and before ExecuteDialog, since the
    // steps queued behind it would find the dialog ended.
    user.Does([this, result] { Module().EndDialog(result); });
  }

  // Filled only in tests that call HostWithItems; a test that assigns its own on_event replaces
  // that callback and leaves both lists empty.
  std::vector<NavCBRec> records;
  std::vector<ToolboxEventRecord> events;
};

// Loads each of the three layouts without running a dialog and checks the views, the menus and the
// places of the panes. The expectations differ by kind in two points: only the save layout has the
// comment view, and only the other two have the rider view with its tabs.
TEST_F(ManagedDialogTest, EachKindHasItsLayout) {
  const ResourceScope scope(nullptr);
  // The rows in menu order, with "-" for a separator. The loop further down picks out rows by
  // their index here, so a row added or moved changes the indexes that it tests.
  const char* const kTools[] = {"Show in File Manager",
                                "Add to Favorites",
                                "-",
                                "New Project...",
                                "Connect To...",
                                "-",
                                "Edit Properties...",
                                "Share Project",
                                "-",
                                "Show Versions...",
                                "-",
                                "New Folder",
                                "-",
                                "Show Deleted Items",
                                "Delete",
                                "Restore",
                                "Remove from List",
                                "-",
                                "Show File Info Area",
                                "-",
                                "Refresh",
                                "Synchronize",
                                "-",
                                "Show System Dialog"};
  for (const char* name : {"ManagedOpen", "ManagedFolder", "ManagedSave"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(name);
    // Has to pass before the static_cast below, which does not check the type itself.
    ASSERT_TRUE(module && SCLIsKindOf(module.get(), "CUIFileDialogModule"));
    auto* window = SCLCast<SCLWindow>(module->GetMainObject());
    ASSERT_NE(window, nullptr);
    SCLView& root = *window->GetRootView();
    const bool save = std::string(name) == "ManagedSave";
    // The views that every kind must have. A failure prints the ID as a number, as OSType is an
    // integer.
    for (const OSType id :
         {FourCC("CUST"), FourCC("OKBT"), FourCC("Canc"), FourCC("UPDR"), FourCC("NWFD"),
          FourCC("REFR"), FourCC("MVIE"), FourCC("LKIN"), FourCC("TOOL"), FourCC("VIMN"),
          FourCC("Fmat"), FourCC("Name"), FourCC("FmLb"), FourCC("MSPL")}) {
      EXPECT_NE(root.FindViewByID(id), nullptr) << id;
    }
    EXPECT_EQ(root.FindViewByID(FourCC("Comm")) != nullptr, save);
    auto& managed = static_cast<CUIFileDialogModule&>(*module);
    EXPECT_EQ(managed.GetRiderView() == nullptr, save);
    ASSERT_NE(managed.GetPage0Handler(), nullptr);
    EXPECT_EQ(managed.GetPage0Handler()->GetColumnHeaderBar()->GetTitleCount(), 8);

    auto* tools = root.FindViewByID<SCLButtonPopup>(FourCC("TOOL"));
    ASSERT_TRUE(tools && tools->GetMenu());
    std::vector<std::string> rows;
    for (int32_t i = 0; i < tools->GetMenu()->CountItems(); ++i) {
      const SCLMenuItem* item = tools->GetMenu()->GetItem(i);
      rows.push_back(item->GetText().ToUTF8());
      // A separator is noted for the comparison of the rows but carries neither a command nor an
      // enabled state that matters here.
      if (rows.back() == "-") continue;
      EXPECT_EQ(item->GetCommand(), FourCC("TOOL")) << rows.back();
      // These rows start out disabled: 3 is "New Project...", 4 "Connect To...", 6 "Edit
      // Properties...", 7 "Share Project" and 16 "Remove from List". Every other row that is not a
      // separator has to be enabled.
      const bool later = i == 3 || i == 4 || i == 6 || i == 7 || i == 16;
      EXPECT_EQ(item->IsEnabled(), !later) << rows.back();
    }
    EXPECT_THAT(rows, ElementsAreArray(kTools));
    auto* views = root.FindViewByID<SCLButtonPopup>(FourCC("VIMN"));
    ASSERT_TRUE(views && views->GetMenu());
    // Each menu button shows its own picture.
    EXPECT_NE(views->GetIconID(SCLIconPlace::kNormal), tools->GetIconID(SCLIconPlace::kNormal));
    EXPECT_EQ(views->GetIconID(SCLIconPlace::kPressed), views->GetIconID(SCLIconPlace::kNormal));
    // The order matters, not just the set: the command keys test below expects the mark on the
    // item with the matching position.
    std::vector<OSType> commands;
    for (int32_t i = 0; i < views->GetMenu()->CountItems(); ++i) {
      commands.push_back(views->GetMenu()->GetItem(i)->GetCommand());
    }
    EXPECT_THAT(commands,
                ElementsAre(FourCC("SWVD"), FourCC("SWVI"), FourCC("SWVT"), FourCC("SWVS")));

    // The places stand at the left, as high as the browser, their list in the place of its
    // hidden header; the file information waits out of sight below the browser.
    SCLFinderView* places = managed.GetPlacesBarView();
    ASSERT_NE(places, nullptr);
    SCLSplitView* split = managed.GetSplitView();
    ASSERT_NE(split, nullptr);
    // The bar is two levels above the list. Both it and the browser are converted to window
    // coordinates, since their frames are relative to different parents and could not be compared
    // directly.
    const platform::Rect bar = places->GetParent()->GetParent()->LocalToWindow(
        places->GetParent()->GetParent()->GetBounds());
    const platform::Rect browser = split->LocalToWindow(split->GetBounds());
    // A left edge of exactly 12 and a width of about 188 put the bar's right edge near 200, so the
    // browser has to start at about 208 or further right.
    EXPECT_NEAR(bar.right - bar.left, 188, 4);
    EXPECT_EQ(bar.left, 12);
    EXPECT_GE(browser.left - bar.right, 8);
    EXPECT_NEAR(bar.top, browser.top, 2);
    EXPECT_LE(bar.bottom, browser.bottom);
    // The header is hidden by being moved far above the list, not by being removed, so its one
    // title can still be asked for its width below.
    EXPECT_LT(places->GetTitleBar()->GetFrame().y, -1000);
    // Its one column ends where the list's scroll bar starts, so a long name ends in an ellipsis
    // in sight.
    EXPECT_EQ(places->GetTitleBar()->TitleAt(0)->GetWidth(), places->GetParent()->GetSize().width);
    // The first page's list reaches the browser's right edge and bottom, its scroll bar in sight.
    SCLView* list = managed.GetPage0Handler()->GetFinderView();
    while (list && !SCLCast<SCLFinderScrollView>(list)) list = list->GetParent();
    ASSERT_NE(list, nullptr);
    const platform::Rect scrolled = list->LocalToWindow(list->GetBounds());
    EXPECT_NEAR(scrolled.right, browser.right, 1);
    EXPECT_NEAR(scrolled.bottom, browser.bottom, 1);
    EXPECT_FALSE(split->IsSideBySide());
    EXPECT_FALSE(split->IsSecondPaneShown());
    // Having the pane and showing it are separate states: the layout has it from the start, and
    // the command sent to the split view brings it into sight.
    EXPECT_TRUE(managed.HasFileInfoPane());
    EXPECT_FALSE(managed.IsFileInfoPaneVisible());
    EXPECT_TRUE(SendControlMessageNoFlag(nullptr, split, FourCC("SPLT")));
    EXPECT_TRUE(managed.IsFileInfoPaneVisible());
    // The divider gives the browser about 70 percent of the height. The panes lie one above the
    // other, so the second one's top has to be below the first one's bottom.
    EXPECT_NEAR(split->GetDividerPercent(), 70, 1);
    const SCLView& pane = *split->GetSecondPane();
    EXPECT_GT(pane.LocalToWindow(pane.GetBounds()).top,
              split->GetFirstPane()->LocalToWindow(split->GetFirstPane()->GetBounds()).bottom);
  }
}

// Runs the dialog twice with the same file among its results. Ended with OK, the file comes
// through and the user action is open; ended with Cancel, the result count is zero although the
// step had put the file there.
TEST_F(ManagedDialogTest, TheOutcomeReachesTheFileDialog) {
  UIDataInternal& open = Make(Kind::kOpen);
  // Ends calls EndDialog directly instead of pressing the button, so nothing gathers a selection;
  // the step puts the chosen file into the results itself.
  user.Does([&] {
    EXPECT_TRUE(open.IsManagedFileMode());
    open.OpenResults().emplace_back(PathTo("a.txt").c_str());
  });
  Ends(CUIFileDialogModule::kResultOK);
  EXPECT_EQ(open.ExecuteDialog(), 0);
  EXPECT_TRUE(open.ResultFromManagedDialog());
  EXPECT_THAT(Results(), ElementsAre("a.txt"));
  EXPECT_EQ(open.GetUserAction(), kNavUserActionOpen);

  UIDataInternal& again = Make(Kind::kOpen);
  user.Does([&] { again.OpenResults().emplace_back(PathTo("a.txt").c_str()); });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(again.ExecuteDialog(), 1);
  EXPECT_FALSE(again.ResultFromManagedDialog());
  EXPECT_EQ(again.GetResultCount(), 0);
}

// Neither the library's start nor an open dialog needs movies, so the media library is left alone
// until the answers about movies are read; they are then what the machine has. Once started, it
// stays so until the process ends, so this is seen in a process that starts afresh for it.
TEST_F(ManagedDialogTest, TheStartLeavesTheMediaLibraryUntilMoviesAreAskedAbout) {
  // In this style the child process runs the test binary again from its start, up to the death
  // test, instead of being only a fork of the current process. A fork would inherit a media
  // library that an earlier test had started.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto opens_and_asks = [this] {
    UIDataInternal& open = Make(Kind::kOpen);
    // Checked once while the dialog is open and once after it has closed. Both checks have to come
    // before the feature is asked for, since that may start the library for the rest of the
    // process.
    user.Does([&] { EXPECT_FALSE(MediaLibraryStarted()); });
    Ends(CUIFileDialogModule::kResultCancel);
    EXPECT_EQ(open.ExecuteDialog(), 1);
    EXPECT_FALSE(MediaLibraryStarted());

    // An empty optional means that the machine has no answer. The test then expects the library
    // not to have been started, so it holds on machines with the library and on those without it.
    const std::optional<int32_t> version = SCLGetSystemFeature(FourCC("qtim"));
    EXPECT_EQ(MediaLibraryStarted(), version.has_value());
    EXPECT_EQ(version, platform::Gestalt(platform::kGestaltQuickTimeVersion));
    EXPECT_EQ(SCLGetSystemFeature(FourCC("qtrs")),
              platform::Gestalt(platform::kGestaltQuickTimeFeatures));
    // Expectations that fail in the child are not counted by the parent, so they are turned into
    // the exit code that EXPECT_EXIT compares. The explicit exit is also required: a statement
    // that returns counts as a failed death test.
    std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  };
  EXPECT_EXIT(opens_and_asks(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

// The places mark the folder where the dialog starts when it is one of theirs.
TEST_F(ManagedDialogTest, ThePlacesMarkTheFolderWhereTheDialogStarts) {
  UIDataInternal& open = Make(Kind::kOpen);
  // The trailing slash names the folder itself. The temporary home is the folder that the place
  // called "Home" leads to, so exactly that one row is expected to be selected.
  EXPECT_EQ(open.SetLocation(FileSpec((TemporaryHome().string() + "/").c_str())), 0);
  user.Does([&] {
    SCLFinderView* places = Module().GetPlacesBarView();
    ASSERT_NE(places, nullptr);
    ASSERT_EQ(places->CountSelected(), 1);
    SCLWString text;
    // GetCellData hands back text, font and icon together; only the text of column 0 is of
    // interest, but the other two need somewhere to go.
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    places->GetHandler()->GetCellData(places, places->GetSelectedObject(0), 0, text, font, icon);
    EXPECT_EQ(text.ToUTF8(), "Home");
    // Closes the dialog from within the step, so this test needs no Ends.
    Module().CancelDialog();
  });
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// The stand-in core knows the disk's project for any path, but no URL for one that goes up with
// "..": the dialog then shows the Workspaces rather than nothing.
TEST_F(ManagedDialogTest, AStartFolderWithoutAURLOpensAtTheWorkspaces) {
  // The workspace has to be in the core's session before the dialog starts, as the start folder is
  // resolved against it.
  ASSERT_TRUE(StandInUseSampleWorkspace(core.session()));
  UIDataInternal& open = Make(Kind::kOpen);
  EXPECT_EQ(open.SetLocation(FileSpec((PathTo("Work") + "/../").c_str())), 0);
  user.Does([&] {
    const SCLFinderView& view = *Module().GetPage0Handler()->GetFinderView();
    // A missing root is the failure this test is about: an empty browser has none. The two
    // children are the sample's workspaces.
    ASSERT_NE(view.GetRootObject(), nullptr);
    EXPECT_EQ(view.GetRootObject()->CountChildren(), 2);
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// "Not Logged In" and the other words of the Status column show whole beside their badges.
TEST_F(ManagedDialogTest, TheStatusColumnFitsItsWords) {
  ASSERT_TRUE(StandInUseSampleWorkspace(core.session()));
  UIDataInternal& open = Make(Kind::kOpen);
  // At the Workspaces, the studio's shows that nobody has logged in to it.
  EXPECT_EQ(open.SetLocation(FileSpec((PathTo("Work") + "/../").c_str())), 0);
  user.Does([&] {
    SCLFinderView& view = *Module().GetPage0Handler()->GetFinderView();
    // TitleAt takes the position of a title, while the handler and GetColumnFitWidth take the
    // column's ID, so the ID is read from the title instead of reusing the 1.
    const SCLTitle* status = view.GetTitleBar()->TitleAt(1);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetTitle().ToUTF8(), "Status");
    ASSERT_EQ(view.GetRootObject()->CountChildren(), 2);
    // The fit width depends on the rows being shown, which is why the number of rows is asserted
    // first: with an empty list the comparison would say nothing about the words.
    EXPECT_GE(status->GetWidth(), view.GetColumnFitWidth(status->GetColumnID()));
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// Inside a project the longest status is that of a file in use by someone else, with the user's
// full name: Orchard.jpg, which Ben Okafor has, shows whole beside its badge.
TEST_F(ManagedDialogTest, TheStatusColumnFitsAFileInUseBySomeoneElse) {
  constexpr const char* kStudio = "http://studio.example:3703/";
  // The order matters: the sample brings the server, the user is then added to that server, and
  // only then can the login succeed. All of it is done before the dialog opens.
  ASSERT_TRUE(StandInUseSampleWorkspace(core.session()));
  ASSERT_TRUE(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"));
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  UIDataInternal& open = Make(Kind::kOpen);
  // The project is entered by URL: the URL is expanded into the list of URLs that lead to it, and
  // the first page follows that list. Both calls are asserted, since a page left elsewhere would
  // make the later width check meaningless.
  user.Does([this] {
    const auto spring = ostrel::q::QURL::NewURL8(ostrel::q::GlobalSession(),
                                                 "http://studio.example:3703/Catalogue/Spring/");
    ostrel::q::QTypedContainer<ostrel::q::QURL> path;
    ASSERT_TRUE(spring.ExploreCanonicalPathURLs(path));
    ASSERT_TRUE(Module().GetPage0Handler()->GoToPathURLs(path, true, false));
  });
  user.Does([this] {
    SCLFinderView& view = *Module().GetPage0Handler()->GetFinderView();
    const SCLTitle* status = view.GetTitleBar()->TitleAt(1);
    ASSERT_NE(status, nullptr);
    std::vector<std::string> statuses;
    SCLFinderObject* root = view.GetRootObject();
    // With no root the loop does not run and the list stays empty, so the check for the long
    // status fails with a message instead of a crash.
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      SCLWString text;
      SCLFont* font = nullptr;
      SCLIcon* icon = nullptr;
      auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
      view.GetHandler()->GetCellData(&view, row, status->GetColumnID(), text, font, icon);
      statuses.push_back(text.ToUTF8());
    }
    // Proves that the longest text is really among the rows; only then does the width comparison
    // that follows test it.
    EXPECT_THAT(statuses, testing::Contains("In Use by Ben Okafor"));
    EXPECT_GE(status->GetWidth(), view.GetColumnFitWidth(status->GetColumnID()));
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// One call of ExecuteDialog spans both dialogs: the managed one ends with the result that asks for
// the system dialog, and the later steps already act in that one. The name typed in the first has
// to appear in the second and in the save result.
TEST_F(ManagedDialogTest, TheSystemDialogTakesOverWithTheTypedName) {
  UIDataInternal& save = Make(Kind::kSave);
  user.Does([&] {
    Module().SetFileName(Text(u"Report.txt"));
    Module().EndDialog(CUIFileDialogModule::kResultSystemDialog);
  });
  user.Does([&] {
    // The system dialog's window exists only after the switch, so this also shows that the
    // takeover has happened before the name is compared.
    ASSERT_NE(DialogWindow(), nullptr);
    EXPECT_FALSE(save.IsManagedFileMode());
    Text name;
    save.GetFileName(name);
    EXPECT_EQ(UTF8(name), "Report.txt");
  });
  // Accepts the system dialog, so the call returns 0 while ResultFromManagedDialog is false: the
  // result came from the second dialog.
  user.Presses(Key::kReturn);
  EXPECT_EQ(save.ExecuteDialog(), 0);
  EXPECT_FALSE(save.ResultFromManagedDialog());
  FileSpec folder;
  Text name;
  ASSERT_EQ(save.GetSaveResult(folder, name, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(UTF8(name), "Report.txt");
}

TEST_F(ManagedDialogTest, ALongerVerbWidensTheOKButtonToTheLeft) {
  // The frames of OK and Cancel with each verb.
  const auto frames = [&](const char16_t* verb) {
    UIDataInternal& open = Make(Kind::kOpen);
    open.SetActionButtonTitle(Text(verb));
    std::pair<SCLRect, SCLRect> seen;
    user.Does([&] {
      EXPECT_EQ(Find<SCLControl>("OKBT")->GetText(), SCLWString(verb));
      seen = {Find("OKBT")->GetFrame(), Find("Canc")->GetFrame()};
      Module().CancelDialog();
    });
    EXPECT_EQ(open.ExecuteDialog(), 1);
    return seen;
  };
  const auto [ok, cancel] = frames(u"Open");
  const auto [short_ok, short_cancel] = frames(u"Go");
  // A shorter verb does not narrow the button: "Go" gives the same frames as "Open", so the
  // layout's width acts as a minimum.
  EXPECT_EQ(short_ok, ok);
  EXPECT_EQ(short_cancel, cancel);
  const auto [long_ok, long_cancel] = frames(u"Place in the Catalogue");
  // The extra width goes to the left while the right edge stays. If OK were 80 wide at 400 and
  // became 140 wide, it would start at 340, and a Cancel button at 310 would move to 250 with its
  // width unchanged.
  const float wider = long_ok.width - ok.width;
  EXPECT_GT(wider, 40);
  EXPECT_EQ(long_ok.Right(), ok.Right());
  EXPECT_EQ(long_cancel.x, cancel.x - wider);
  EXPECT_EQ(long_cancel.width, cancel.width);
}

TEST_F(ManagedDialogTest, TheHostsItemsStandInTheWindowAndHearOfClicksAndResizes) {
  // Registers the list under the ID before HostWithItems appends it by that ID, and lives until
  // the end of the test, past the run that uses it.
  const HostResources host({{kHostItems, kItems}});
  UIDataInternal& open = Make(Kind::kOpen);
  HostWithItems(open);
  Rect before;
  int before_height = 0;
  user.Does([&] {
    // The host's items are numbered after the dialog's own first control, whose ID is 1: the check
    // box is 1 + 1 = 2 and the text 1 + 2 = 3, which is also the last.
    EXPECT_EQ(Module().GetLastCustomItemID(), 3);
    const auto check_box = platform::GetDialogItem(Items(), 2);
    ASSERT_TRUE(check_box);
    EXPECT_EQ(platform::GetDialogItemText(Items(), 2), u"Add to favourites");
    // Where the placeholder was, at the left margin above the buttons, which moved down for it.
    Rect area;
    open.GetCustomRect(area);
    EXPECT_EQ(area.left, 12);
    EXPECT_EQ(area.Width(), kItemsWidth);
    EXPECT_EQ(area.Height(), kItemsHeight);
    // The list gives the check box a left of 0 and a top of 4 relative to the area, so in the
    // window it stands at the area's left edge and 4 below its top.
    EXPECT_EQ(check_box->box.left, area.left);
    EXPECT_EQ(check_box->box.top, area.top + 4);
    EXPECT_GE(Find("OKBT")->GetFrame().y, area.bottom);
    EXPECT_GE(area.top, Find("Name")->GetFrame().Bottom());
    EXPECT_EQ(open.GetFirstControlID(), 1);
    // Kept for the resize step, which compares the new place with this one; the height is read in
    // the same step so that both describe the window before the change.
    before = check_box->box;
    before_height = platform::GetWindowPortBounds(Window().GetWindowRef()).Height();
    // The host has hidden its second item, as hosts do, by moving it far to the right.
    platform::HideDialogItem(Items(), 3);
  });
  // The point is given as a function, since the item's box and the window's place are known only
  // when the dialog is on the screen at the time of the click.
  user.Clicks([&] {
    const auto box = platform::GetDialogItem(Items(), 2)->box;
    return platform::WindowToGlobal(Window().GetWindowRef(), box.Center());
  });
  user.ResizesWindow(nullptr, 900, 700).Does([&] {
    const auto moved = platform::GetDialogItem(Items(), 2)->box;
    EXPECT_EQ(moved.left, before.left);
    // The items keep their distance from the bottom edge: in a window 500 high that grows to 700,
    // an item at 430 moves to 630. The added width leaves the left edge as it was.
    EXPECT_EQ(moved.top, before.top + 700 - before_height);
    Rect area;
    open.GetCustomRect(area);
    EXPECT_EQ(moved.top, area.top + 4);
    // The far one stays hidden.
    EXPECT_GE(platform::GetDialogItem(Items(), 3)->box.left, 8192);
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);

  // The area has to be offered before the host is told of the start, so customize comes first,
  // start second, each exactly once, and terminate last. The size is asserted first, as the lines
  // below index into the list.
  const std::vector<int32_t> kinds = selectors;
  ASSERT_GE(kinds.size(), 4U);
  EXPECT_EQ(kinds[0], kNavCBCustomize);
  EXPECT_EQ(kinds[1], kNavCBStart);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kNavCBCustomize), 1);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), kNavCBStart), 1);
  EXPECT_EQ(kinds.back(), kNavCBTerminate);
  // The click reached the host as an event of its own, with no item named.
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().what, platform::kMouseDown);
  // Begins at 2 to pass over the customize and start records. From then on the record has to carry
  // the settled area, and an item hit of -1 stands for no item named.
  for (size_t i = 2; i < records.size(); ++i) {
    EXPECT_EQ(records[i].customRect.left, 10) << "record " << i;
    EXPECT_EQ(records[i].itemHit, -1) << "record " << i;
  }
}

// A dialog with no saved place grows for the host's items, and the browser keeps its height but
// for the row of the type popup, which this host has not.
TEST_F(ManagedDialogTest, TheHostsItemsAddToTheWindowsFirstSize) {
  // The described sizes are taken from the layout as loaded, and the inner block releases that
  // module before the dialog of the test opens.
  SCLSize described;
  float described_browser = 0;
  {
    const ResourceScope scope(nullptr);
    const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("ManagedOpen");
    auto* window = SCLCast<SCLWindow>(module->GetMainObject());
    ASSERT_NE(window, nullptr);
    described = window->GetFrame().Size();
    SCLView& root = *window->GetRootView();
    // This host sets no type menu, so the browser is expected to gain the popup's row, measured
    // from the popup's top to the placeholder's top. With a browser 300 high, a popup at 380 and a
    // placeholder at 410, that makes 330.
    described_browser = root.FindViewByID(FourCC("MSPL"))->GetFrame().height +
                        root.FindViewByID(FourCC("CUST"))->GetFrame().y -
                        root.FindViewByID(FourCC("Fmat"))->GetFrame().y;
  }
  const HostResources host({{kHostItems, kItems}});
  UIDataInternal& open = Make(Kind::kOpen);
  HostWithItems(open);
  user.Does([&] {
    // Only the height grows, by the 36 of the items; the width stays as described.
    EXPECT_EQ(Window().GetFrame().height, described.height + kItemsHeight);
    EXPECT_EQ(Window().GetFrame().width, described.width);
    EXPECT_EQ(Find("MSPL")->GetFrame().height, described_browser);
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// The host's three formats, of its own creator.
const NavMenuItemArray kFormats = {
    {{.menu_creator = FourCC("TDMO"), .menu_type = FourCC("TEXT"), .menu_item_name = u"Plain text"},
     {.menu_creator = FourCC("TDMO"), .menu_type = FourCC("MDWN"), .menu_item_name = u"Markdown"},
     {.menu_creator = FourCC("TDMO"), .menu_type = FourCC("HTML"), .menu_item_name = u"Web page"}}};

// Reads the popup from top to bottom, separators included as "-", so the position of a string in
// the result is the index that the popup uses.
std::vector<std::string> Entries(SCLPopup& popup) {
  std::vector<std::string> entries;
  for (int32_t i = 0; i < popup.CountItems(); ++i) entries.push_back(popup.GetItemText(i).ToUTF8());
  return entries;
}

TEST_F(ManagedDialogTest, AnOpenDialogsTypePopupEndsWithAllDocuments) {
  UIDataInternal& open = Make(Kind::kOpen);
  open.SetTypeMenu(true, &kFormats, FourCC("TEXT"), FourCC("TDMO"), /*all_files_in_popup=*/true);
  std::vector<NavMenuItemSpec> chosen;
  // The chosen item is copied out of the record, since it is compared only after the run. The
  // callback refers to the local list, which outlives ExecuteDialog here.
  on_event = [&](int32_t selector, NavCBRec& record) {
    if (selector == kNavCBPopupMenuSelect) chosen.push_back(*record.menuItem);
  };
  user.Does([&] {
    SCLPopup& popup = *Find<SCLPopup>("Fmat");
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_THAT(Entries(popup),
                ElementsAre("Plain text", "Markdown", "Web page", "-", "All Documents"));
    EXPECT_EQ(open.GetTypeMenuResult(), FourCC("TEXT"));
    // The separator counts as an entry, so "Web page" is at index 2 and "All Documents" at 4, not
    // 3.
    EXPECT_EQ(open.SelectTypeMenu(FourCC("HTML")), 0);
    EXPECT_EQ(popup.GetSelectedIndex(), 2);
    EXPECT_EQ(open.SelectTypeMenu(UIDataInternal::kAllDocuments), 0);
    EXPECT_EQ(popup.GetSelectedIndex(), 4);
    // Selecting an entry from code does not tell the host; only these calls stand for a change
    // made by the user. Four selections are made in this step, yet exactly two items are expected
    // in the list.
    Module().FormatPopupChanged();
    popup.SetSelectedIndex(1);
    Module().FormatPopupChanged();
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  ASSERT_EQ(chosen.size(), 2U);
  EXPECT_EQ(chosen[0].menuType, UIDataInternal::kAllDocuments);
  // The chosen entries are reported with this creator and not with the one that the formats were
  // given, in contrast to the leading entry of the save dialog in the next test.
  EXPECT_EQ(chosen[0].menuCreator, FourCC("extn"));
  EXPECT_STREQ(chosen[0].menuItemName, "");
  EXPECT_EQ(chosen[1].menuType, FourCC("MDWN"));
  EXPECT_EQ(chosen[1].menuCreator, FourCC("extn"));
}

TEST_F(ManagedDialogTest, ASaveDialogsPopupLeadsWithTheHostsOwnDocument) {
  struct Case {
    OSType creator;
    std::vector<std::string> entries;
    int32_t entry_of_markdown;
  };
  // When the dialog's creator is that of the formats, two entries are put in front of them,
  // "document" and a separator, which moves Markdown from index 1 to 3. With the other creator the
  // popup holds just the three formats.
  const Case cases[] = {
      {FourCC("TDMO"), {"document", "-", "Plain text", "Markdown", "Web page"}, 3},
      {FourCC("****"), {"Plain text", "Markdown", "Web page"}, 1},
  };
  for (const Case& c : cases) {
    UIDataInternal& save = Make(Kind::kSave);
    save.SetTypeMenu(true, &kFormats, FourCC("TEXT"), c.creator, false);
    std::vector<NavMenuItemSpec> chosen;
    // Assigned anew in each round because the list it refers to belongs to that round; a callback
    // left from the round before would refer to a vector that is gone.
    on_event = [&](int32_t selector, NavCBRec& record) {
      if (selector == kNavCBPopupMenuSelect) chosen.push_back(*record.menuItem);
    };
    user.Does([&] {
      SCLPopup& popup = *Find<SCLPopup>("Fmat");
      EXPECT_EQ(Entries(popup), c.entries);
      EXPECT_EQ(save.SelectTypeMenu(FourCC("MDWN")), 0);
      EXPECT_EQ(popup.GetSelectedIndex(), c.entry_of_markdown);
      EXPECT_EQ(save.GetTypeMenuResult(), FourCC("MDWN"));
      // Index 0 is "document" in the first case and "Plain text" in the second. Both report the
      // type TEXT, so only the creator tells them apart.
      popup.SetSelectedIndex(0);
      Module().FormatPopupChanged();
    });
    Ends(CUIFileDialogModule::kResultCancel);
    EXPECT_EQ(save.ExecuteDialog(), 1);
    ASSERT_EQ(chosen.size(), 1U);
    // The leading entry is the host's own document, with its creator.
    EXPECT_EQ(chosen[0].menuType, FourCC("TEXT"));
    EXPECT_EQ(chosen[0].menuCreator, c.creator == FourCC("TDMO") ? FourCC("TDMO") : FourCC("extn"));
  }
}

// Without a type menu the popup and its label are hidden, and the browser takes their row rather
// than leaving it empty above the host's area.
TEST_F(ManagedDialogTest, WithoutATypeMenuThePopupsRowGoesToTheBrowser) {
  // What one run of the dialog shows, measured while it is open and compared afterwards between a
  // run with a type menu and one without.
  struct Look {
    bool popup_shown = false;
    float browser = 0;
    // From the last row above the popup's to the host's area, and the popup's row.
    float gap = 0;
    float popup_row = 0;
  };
  for (const Kind kind : {Kind::kOpen, Kind::kSave}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const auto look = [&](bool type_menu) {
      // The local name hides the fixture's member inside this lambda; Module() and Find still go
      // through the member.
      UIDataInternal& dialog = Make(kind);
      if (type_menu) dialog.SetTypeMenu(true, &kFormats, FourCC("TEXT"), FourCC("****"), false);
      Look seen;
      user.Does([&] {
        seen.popup_shown = Find("Fmat")->IsVisible() && Find("FmLb")->IsVisible();
        seen.browser = Find("MSPL")->GetFrame().height;
        // The placeholder of the host's area is out of sight.
        const float area = Find("CUST")->GetFrame().y + SCLView::kHiddenOffset;
        // The last row above the popup is the comment in a save dialog and the name in an open
        // dialog. Both literals have the same length, so the conditional keeps the array type that
        // Find takes.
        seen.gap = area - Find(kind == Kind::kSave ? "Comm" : "Name")->GetFrame().Bottom();
        seen.popup_row = area - Find("Fmat")->GetFrame().y;
      });
      Ends(CUIFileDialogModule::kResultCancel);
      EXPECT_EQ(dialog.ExecuteDialog(), 1);
      return seen;
    };
    const Look with = look(true);
    const Look without = look(false);
    EXPECT_TRUE(with.popup_shown);
    EXPECT_FALSE(without.popup_shown);
    // The row is handed over whole: with a row of 30, a browser of 300 grows to 330 and a gap of
    // 40 shrinks to 10. Equality rules out both a row left empty and an overlap.
    EXPECT_EQ(without.browser, with.browser + with.popup_row);
    EXPECT_EQ(without.gap, with.gap - with.popup_row);
  }
}

// The two lists run in parallel: each call of the filter adds one entry to both, so the same index
// refers to the same item.
struct Filtered {
  std::vector<std::string> urls;
  std::vector<bool> had_info;
};
// Kept outside the test because the filter is a plain function that cannot capture, and its
// reference argument is already taken by the fixture. A test has to empty it before it uses the
// filter.
Filtered seen_by_filter;

// The host's two callbacks share one reference value, the fixture's.
uint8_t KeepTexts(const ToolboxDescriptor* item, const NavFileOrFolderInfo* info, void*, int16_t) {
  Filtered& seen = seen_by_filter;
  // Zeroed beforehand, so the buffer reads as an empty string if the call writes nothing into it.
  char url[256] = {};
  EXPECT_EQ(ToolboxDescriptorType(item), FourCC("furl"));
  ToolboxDescriptorGetURL(item, url, sizeof url);
  seen.urls.emplace_back(url);
  // A filter written for the system dialog reads the record, and a file has the folder flag clear.
  seen.had_info.push_back(info != nullptr && info->isFolder == 0);
  // Only names that end in .txt are kept, which gives the test one item that passes and one that
  // is refused.
  return std::string_view(url).ends_with(".txt") ? 1 : 0;
}

TEST_F(ManagedDialogTest, TheHostsFilterSeesEachFileByItsURL) {
  UIDataInternal& open = Make(Kind::kOpen);
  // Drops what an earlier run in the same process may have left, since the checks at the end look
  // at the whole list.
  seen_by_filter = {};
  Filtered& seen = seen_by_filter;
  open.SetObjectFilter(nullptr, &KeepTexts, this);
  user.Does([&] {
    const auto url = [](const char* text) { return ostrel::q::QString::NewString(text); };
    // The comma in the name has to reach the filter as it is; the comparison after the run expects
    // the same spelling of the URL.
    EXPECT_TRUE(Module().FilterItem(url("http://studio.example:3703/Catalogue/Spring/a,b.txt")));
    EXPECT_FALSE(Module().FilterItem(url("file:///home/ann/cover.jpg")));
  });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  // Asks for a superset, as the filter may also be called for files that the dialog lists by
  // itself. It also makes sure that the list is not empty, without which the check of the records
  // below would pass with nothing in it.
  EXPECT_THAT(seen.urls,
              testing::IsSupersetOf({"http://studio.example:3703/Catalogue/Spring/a,b.txt",
                                     "file:///home/ann/cover.jpg"}));
  EXPECT_THAT(seen.had_info, testing::Each(true));
}

TEST_F(ManagedDialogTest, TheHostsMessageStandsAtTheTop) {
  // Runs a dialog with the message, or without one for null, and returns the top of the browser.
  // The final comparison thus expects the message to move the browser down by exactly 28: from 50,
  // say, to 78.
  const auto browser_top = [&](const char16_t* message) {
    UIDataInternal& open = Make(Kind::kOpen);
    if (message) open.SetPromptMessage(Text(message));
    float top = 0;
    user.Does([&] {
      top = Find("MSPL")->GetFrame().y;
      if (message) {
        // The message has no ID to search for; it is found as the last subview of the window's
        // root, which relies on its being added after the views of the layout.
        SCLView* text = Window().GetRootView()->GetSubviews().Snapshot().back();
        EXPECT_EQ(SCLCast<SCLStaticText>(text)->GetText(), SCLWString(message));
        // At the top, with even margins at the sides, and the top bar moved down below it.
        EXPECT_EQ(text->GetFrame().y, 10);
        EXPECT_EQ(text->GetFrame().x, 14);
        EXPECT_EQ(Window().GetRootView()->GetBounds().width - text->GetFrame().Right(), 14);
        EXPECT_LE(text->GetFrame().Bottom(), Find("UPDR")->GetFrame().y);
      }
      Module().CancelDialog();
    });
    EXPECT_EQ(open.ExecuteDialog(), 1);
    return top;
  };
  EXPECT_EQ(browser_top(u"Choose the pictures for the spring catalogue"),
            browser_top(nullptr) + 28);
}

// Where the first page is, as a URL.
std::string Shown(CUIFileDialogModule& module) {
  // Goes from the page's root to its node, its URL and its text, testing each before the next is
  // used, so a page without one of them gives an empty string. The text is copied into the
  // returned string while its owner still lives.
  SCLFinderObject* root = module.GetPage0Handler()->GetFinderView()->GetRootObject();
  const ostrel::q::QNode node = CUIProjectBrowserHandler::GetItemNode(root);
  const ostrel::q::QURL url = node ? node.GetURL() : ostrel::q::QURL();
  const ostrel::q::QString text = url ? url.GetCompleteURL() : ostrel::q::QString();
  return text ? text.GetString() : "";
}

std::string FolderURL(const std::filesystem::path& folder) {
  return "file://" + folder.string() + "/";
}

// The dialog starts with the keys in the name field, which keeps only its editing keys.
TEST_F(ManagedDialogTest, TheDialogsCommandKeysWorkFromTheNameField) {
  // Made before the dialog opens, since two of the keys lead to these folders and the page could
  // not go to a folder that is not there.
  for (const char* folder : {"Desktop", "Documents"}) {
    std::filesystem::create_directories(TemporaryHome() / folder);
  }
  UIDataInternal& open = Make(Kind::kOpen);
  // Takes the mode and the marked item separately because they do not run alike: the second menu
  // item gives mode 2 and the third mode 1. The returned step holds copies, as it runs long after
  // this call has returned.
  const auto mode_is = [&](int32_t mode, int32_t marked_item) {
    return [this, mode, marked_item] {
      EXPECT_EQ(Module().GetViewMode(), mode);
      for (int32_t i = 0; i < 4; ++i) {
        // Exactly one of the four items may bear the mark. On failure the mode and the item are
        // printed side by side, so "21" means mode 2, item 1.
        EXPECT_EQ(Module().GetViewMenuItem(i)->GetMark() != 0, i == marked_item) << mode << i;
      }
    };
  };
  const auto shows = [this](const std::filesystem::path& folder) {
    return [this, folder] { EXPECT_EQ(Shown(Module()), FolderURL(folder)); };
  };
  // The keys come in pairs that differ only by Shift: with it, C, A and V change the folder shown;
  // without it, they edit the name. The right arrow between copy and paste drops the selection, so
  // the paste is added behind the name instead of replacing it.
  user.Does([&] {
        EXPECT_EQ(Window().GetKeyFocus(), Find("Name"));
        // The busy indicator has no picture before the core is busy.
        EXPECT_EQ(Find<SCLButton>("MVIE")->GetCell()->GetIcon(SCLIconPlace::kNormal), nullptr);
      })
      .Does(mode_is(0, 0))
      .Presses(u'2', kCmdKey)
      .Does(mode_is(2, 1))
      .Presses(u'3', kCmdKey)
      .Does(mode_is(1, 2))
      .Presses(u'4', kCmdKey)
      .Does(mode_is(3, 3))
      .Presses(u'1', kCmdKey)
      .Does(mode_is(0, 0))
      .Types(u"b.txt")
      .Presses(u'a', kCmdKey)
      .Presses(u'c', kCmdKey)
      .Presses(Key::kRight)
      .Presses(u'v', kCmdKey)
      .Does([&] { EXPECT_EQ(Find<SCLControl>("Name")->GetTitle(), u"b.txtb.txt"); })
      .Presses(u'h', kCmdKey | kShiftKey)
      .Does(shows(TemporaryHome()))
      .Presses(u'd', kCmdKey)
      .Does(shows(TemporaryHome() / "Desktop"))
      .Presses(u'c', kCmdKey | kShiftKey)
      .Does([&] { EXPECT_EQ(Shown(Module()), "file:///"); })
      .Presses(u'a', kCmdKey | kShiftKey)
      .Does(shows(TemporaryHome() / "Documents"))
      .Presses(u'v', kCmdKey | kShiftKey)
      .Does([&] { EXPECT_EQ(Shown(Module()), "intrinsic://session/"); })
      .Presses(Key::kEscape);
  EXPECT_EQ(open.ExecuteDialog(), 1);

  // Command-O is the OK button.
  UIDataInternal& again = Make(Kind::kOpen);
  // The name is typed without a click first, as the field already has the keys. The shortcut then
  // accepts the dialog, so no Ends is needed.
  user.Types(u"b.txt").Presses(u'o', kCmdKey);
  EXPECT_EQ(again.ExecuteDialog(), 0);
  EXPECT_THAT(Results(), ElementsAre("b.txt"));
}

// The tools menu's delete command deletes for good on the trash page, and says so. Rain.jpg lies
// in the trash of the sample's Catalogue.
TEST_F(ManagedDialogTest, TheCurrentPageIsTheTabThatTheUserChose) {
  constexpr const char* kStudio = "http://studio.example:3703/";
  ASSERT_TRUE(StandInUseSampleWorkspace(core.session()));
  ASSERT_TRUE(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"));
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  UIDataInternal& open = Make(Kind::kOpen);
  // Returns a function that finds the point when the click is due: 8 in from the tab's left edge
  // and halfway down, in screen coordinates.
  const auto tab = [this](int32_t index) {
    return [this, index] {
      const SCLRiderView& pages = *Module().GetRiderView();
      const SCLRect rect = pages.GetTab(0, index)->rect;
      return SCLPointToQDPoint(pages.LocalToGlobal({rect.x + 8, rect.y + rect.height / 2}));
    };
  };
  // The title is looked up through the command and not through the menu's position, so it is the
  // text of whichever item carries out the delete.
  const auto delete_reads = [this](int32_t page, const char16_t* title) {
    return [this, page, title] {
      EXPECT_EQ(Module().GetCurrentPage(), page);
      EXPECT_EQ(Module().FindCommandItem(SCLString("delete"))->GetText(), SCLWString(title));
    };
  };
  // The first row of the page's list, whose selection the page hears of once the dialog is idle.
  const auto first_row = [this] {
    // Works on the page that is current when the click is due, so one function serves both lists.
    // With no root, no row or no visible name it returns the origin, and the click misses the list
    // instead of crashing the test.
    const SCLFinderView& view = *Module().GetCurrentBrowserView();
    SCLRect name;
    SCLFinderObject* root = view.GetRootObject();
    auto* row = root ? SCLCast<SCLFinderObject>(root->GetChild(0)) : nullptr;
    if (!row || !row->GetGlobalNameRect(name)) return platform::Point{};
    return SCLPointToQDPoint({name.x + name.width / 2, name.y + name.height / 2});
  };
  // A page turned to may change what OK allows, while the window is not drawn; the button shows
  // the change all the same.
  const auto ok_shows = [this](bool enabled) {
    return [this, enabled] {
      auto* ok = Find<SCLButton>("OKBT");
      EXPECT_EQ(ok->IsEnabled(), enabled);
      const platform::Rect area = ok->LocalToWindow(ok->GetBounds());
      const platform::PortScope port(platform::GetWindowPort(Window().GetWindowRef()));
      // Compares what is on the screen with what a fresh drawing of the button gives. If the state
      // had changed without a redraw, the two fingerprints would differ even though IsEnabled was
      // right.
      const uint64_t shown = Fingerprint(area);
      ok->Redraw();
      EXPECT_EQ(Fingerprint(area), shown) << "OK shows what it was";
    };
  };
  // Goes back and forth between the tabs because each page keeps its own selection: the trash
  // starts with none, so OK is off, and returning to the first tab turns it on again without a
  // click on a row. The waits let the dialog become idle before its state is read.
  user.Does([this] {
        const auto catalogue = ostrel::q::QURL::NewURL8(ostrel::q::GlobalSession(),
                                                        "http://studio.example:3703/Catalogue/");
        ostrel::q::QTypedContainer<ostrel::q::QURL> path;
        ASSERT_TRUE(catalogue.ExploreCanonicalPathURLs(path));
        ASSERT_TRUE(Module().GetPage0Handler()->GoToPathURLs(path, true, false));
      })
      .Clicks(first_row)
      .Waits(0.1)
      .Does(delete_reads(0, u"Delete"))
      .Does(ok_shows(true))
      .Clicks(tab(2))
      .Waits(0.1)
      .Does(ok_shows(false))
      .Clicks(first_row)
      .Waits(0.1)
      .Does(delete_reads(2, u"Delete Permanent..."))
      .Clicks(tab(0))
      .Waits(0.1)
      .Does(ok_shows(true))
      .Clicks(tab(2))
      .Clicks(first_row)
      .Waits(0.1)
      .Does(ok_shows(true))
      .Clicks(tab(0))
      .Clicks(first_row)
      .Waits(0.1)
      .Does(delete_reads(0, u"Delete"));
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

// Inside Catalogue the places bar marks the place that the page turned to shows: the project rows
// of the search and deleted-items pages, and on the projects page no place, since none leads to
// Catalogue; whether the page was reached from the bar or from its tab.
TEST_F(ManagedDialogTest, ThePlacesBarMarksThePlaceOfThePageTurnedTo) {
  constexpr const char* kStudio = "http://studio.example:3703/";
  ASSERT_TRUE(StandInUseSampleWorkspace(core.session()));
  ASSERT_TRUE(StandInAddUser(core.session(), kStudio, "ann", "secret", "Ann Lindqvist"));
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudio, "ann", "secret"));
  UIDataInternal& open = Make(Kind::kOpen);
  // The name of a row as the bar shows it, taken from column 0 by way of the bar's own handler.
  const auto text_of = [this](SCLFinderObject* row) {
    SCLFinderView* places = Module().GetPlacesBarView();
    SCLWString text;
    SCLFont* font = nullptr;
    SCLIcon* icon = nullptr;
    places->GetHandler()->GetCellData(places, row, 0, text, font, icon);
    return text.ToUTF8();
  };
  // The bar's row of that name, top-level or under Projects.
  const auto row_named = [this, text_of](const std::string& name) -> SCLFinderObject* {
    // Looks at a top-level row first and then at its children, so the first match from the top
    // wins. A name that is nowhere is reported as a failure and gives null, which the caller has
    // to expect.
    SCLFinderObject* root = Module().GetPlacesBarView()->GetRootObject();
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
      if (text_of(row) == name) return row;
      for (int32_t j = 0; j < row->CountChildren(); ++j) {
        auto* child = SCLCast<SCLFinderObject>(row->GetChild(j));
        if (text_of(child) == name) return child;
      }
    }
    ADD_FAILURE() << "no place " << name;
    return nullptr;
  };
  const auto place = [this, row_named](std::string name) {
    return [this, row_named, name] {
      SCLFinderView* places = Module().GetPlacesBarView();
      SCLFinderObject* row = row_named(name);
      // A missing row has already been reported, so an empty frame is enough to go on with.
      const SCLRect frame = row ? row->GetFrameRect() : SCLRect{};
      // Row frames are relative to the scrolled content, so the offset is added before the
      // conversion to the screen. A row at 60 with a height of 20 and an offset of -30 is clicked
      // at 60 - 30 + 10 = 40.
      const SCLPoint offset = places->GetContentOffset();
      return SCLPointToQDPoint(
          places->LocalToGlobal({frame.x + offset.x + 40, frame.y + offset.y + frame.height / 2}));
    };
  };
  const auto tab = [this](int32_t index) {
    return [this, index] {
      const SCLRiderView& pages = *Module().GetRiderView();
      const SCLRect rect = pages.GetTab(0, index)->rect;
      return SCLPointToQDPoint(pages.LocalToGlobal({rect.x + 8, rect.y + rect.height / 2}));
    };
  };
  // Compares the whole list of selected names, so an empty list means that no place may be marked,
  // and a mark left over from the previous page fails the check.
  const auto shows = [this, text_of](int32_t page, std::vector<std::string> selected) {
    return [this, text_of, page, selected] {
      EXPECT_EQ(Module().GetCurrentPage(), page);
      SCLFinderView* places = Module().GetPlacesBarView();
      std::vector<std::string> names;
      for (int32_t i = 0; i < places->CountSelected(); ++i) {
        names.push_back(text_of(places->GetSelectedObject(i)));
      }
      EXPECT_EQ(names, selected) << "on page " << page;
    };
  };
  user.Does([this] {
        const auto catalogue = ostrel::q::QURL::NewURL8(ostrel::q::GlobalSession(),
                                                        "http://studio.example:3703/Catalogue/");
        ostrel::q::QTypedContainer<ostrel::q::QURL> path;
        ASSERT_TRUE(catalogue.ExploreCanonicalPathURLs(path));
        ASSERT_TRUE(Module().GetPage0Handler()->GoToPathURLs(path, true, false));
      })
      .Does(shows(0, {}));
  // Two of the rows lead to the same page, so the page number alone would not show which place was
  // chosen. "Project Trash" has to stay last: the part after the loop expects the deleted-items
  // page still to show it.
  const std::pair<std::string, int32_t> kRows[] = {
      {"Project Search", 1}, {"Files In Use", 2}, {"Project Trash", 2}};
  for (const auto& [name, page] : kRows) {
    // Each round ends on the projects page with nothing marked, so the mark of the next round
    // cannot be one that was already there.
    user.Clicks(place(name))
        .Waits(0.1)
        .Does(shows(page, {name}))
        .Clicks(tab(0))
        .Waits(0.1)
        .Does(shows(0, {}));
  }
  // The tabs alone: the deleted-items page shows the trash as it was left.
  user.Clicks(tab(1))
      .Waits(0.1)
      .Does(shows(1, {"Project Search"}))
      .Clicks(tab(2))
      .Waits(0.1)
      .Does(shows(2, {"Project Trash"}))
      .Clicks(place("Home"))
      .Waits(0.1)
      .Does(shows(0, {"Home"}));
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
}

TEST_F(ManagedDialogTest, TheHostsValidatorDecidesOtherwiseTheHostHearsOfTheAccept) {
  UIDataInternal& open = Make(Kind::kOpen);
  // With no validator set, Accept returns 0 and the host is told through its event callback, which
  // the check of the selectors confirms after the run.
  user.Does([&] { EXPECT_EQ(Module().Accept(), 0); });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(open.ExecuteDialog(), 1);
  EXPECT_THAT(selectors, testing::Contains(kNavCBAccept));

  UIDataInternal& refusing = Make(Kind::kOpen);
  // Filled by the validator through its reference pointer, since a lambda that is to become a
  // plain function pointer cannot capture. It has to outlive the run.
  struct Asked {
    void* dialog = nullptr;
    int times = 0;
  } asked;
  refusing.SetValidator(
      [](void* dialog, void* reference) -> uint8_t {
        auto& note = *static_cast<Asked*>(reference);
        note.dialog = dialog;
        ++note.times;
        return 0;
      },
      &asked);
  // A validator that answers 0 refuses, and Accept then returns 1. The dialog stays open, so the
  // cancel queued next is still needed to end it.
  user.Does([&] { EXPECT_EQ(Module().Accept(), 1); });
  Ends(CUIFileDialogModule::kResultCancel);
  EXPECT_EQ(refusing.ExecuteDialog(), 1);
  EXPECT_EQ(asked.times, 1);
  // The validator is handed the file dialog itself, not the module or the window.
  EXPECT_EQ(asked.dialog, &refusing);
  // The first run did leave an accept among the selectors, so this holds only because the list
  // starts anew for the second dialog. With a validator set, the host does not get the event as
  // well.
  EXPECT_THAT(selectors, testing::Not(testing::Contains(kNavCBAccept)));
}

}  // namespace
}  // namespace test
