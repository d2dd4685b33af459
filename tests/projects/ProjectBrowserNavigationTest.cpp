// Opening rows, going to stored locations, the dialog's letters and the commands that move about.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "client/core/QClient.h"
#include "dialogs/CUIToolTip.h"
#include "dialogs/NavigationHistory.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"
#include "projects/CUICommands.h"
#include "projects/CUIQShortcuts.h"
#include "standins/TestAids.h"
#include "support/FakeFinder.h"
#include "support/TemporaryHome.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;
using testing::Contains;
using testing::ElementsAre;

// Notes the commands that it is told to carry out, but for the notices of a new location.
struct CommandRecorder : SCLMessageHandler {
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag() && message.GetWhat() != FourCC("LIOP"))
      codes.push_back(message.GetWhat());
    // True also for what is not noted, so the sender takes each command as handled.
    return true;
  }
  std::vector<OSType> codes;
};

// Matches the end of the logged call, so ".ResolveAlias" counts that method on whichever interface
// it was made; the dot keeps out longer method names with the same ending.
int CallsTo(const std::vector<std::string>& log, const std::string& name) {
  int count = 0;
  for (const std::string& call : log) count += call.ends_with(name) ? 1 : 0;
  return count;
}

// Each test starts logged in as Ann, with Catalogue as the root of the list and as the place that
// the history holds.
class ProjectBrowserNavigationTest : public ProjectBrowserTest {
 protected:
  ProjectBrowserNavigationTest() {
    // The history is not part of the dialog, so places left by an earlier test in the same process
    // could otherwise be gone back to.
    ReleaseNavigationHistory();
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    dialog->module.fields.message_handler = &handler;
    browser.BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser.NavigateTo(catalogue, true);
    // Entered and then noted by hand: without this entry the first folder that a test opens would
    // have no Catalogue to go back to.
    browser.AddItemToHistory(catalogue);
  }

  std::string RootName() { return NameOf(dialog->root()); }
  std::vector<std::string> SelectedNames() {
    std::vector<std::string> names;
    for (int32_t i = 0; i < dialog->view().CountSelected(); ++i) {
      names.push_back(NameOf(dialog->view().GetSelectedObject(i)));
    }
    return names;
  }
  // Hands the command straight to the browser and gives back its answer. The code must have four
  // ASCII characters, the first in the highest byte: "GOBK" becomes 0x474F424B.
  bool Send(const char* code) {
    const auto type = static_cast<OSType>(code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]);
    SCLControlMsg message(nullptr, type, false);
    return browser.HandleCommand(message);
  }
  // The path runs from the top down to the node itself, so a test can add a deeper step at its
  // end.
  static QTypedContainer<QURL> PathOf(const QNode& node) {
    QTypedContainer<QURL> path;
    EXPECT_TRUE(node.ExploreCanonicalPathURLs(path));
    return path;
  }

  CommandRecorder handler;
  SCLFinderObject* catalogue = nullptr;
};

TEST_F(ProjectBrowserNavigationTest, OpeningAFolderEntersItAndOpeningAFileAcceptsTheDialog) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  browser.OpenItem(&dialog->view(), spring);
  EXPECT_EQ(RootName(), "Spring");
  EXPECT_TRUE(CanGoBackInHistory());
  EXPECT_TRUE(handler.codes.empty());

  browser.OpenItem(&dialog->view(), Child(dialog->root(), "Lake.jpg"));
  // The whole list is compared: the file sent this one command, and entering Spring before it sent
  // none.
  EXPECT_EQ(handler.codes, std::vector{FourCC("SMOK")});
  EXPECT_EQ(RootName(), "Spring");

  // Back, forward and up.
  EXPECT_TRUE(Send("GOBK"));
  EXPECT_EQ(RootName(), "Catalogue");
  EXPECT_TRUE(Send("GOFW"));
  EXPECT_EQ(RootName(), "Spring");
  EXPECT_EQ(CUICommands::GoUp(&dialog->module, 0, nullptr), 0);
  EXPECT_EQ(RootName(), "Catalogue");
  // The number of levels travels in the pointer argument itself. Two levels up from Catalogue pass
  // Design Studio and end at the session.
  EXPECT_EQ(CUICommands::GoUp(&dialog->module, CUICommands::kGoUpLevels,
                              reinterpret_cast<void*>(intptr_t{2})),
            0);
  EXPECT_EQ(RootName(), "Workspaces");  // The session.
  // Nothing lies above the session, so the command answers -1 where the moves before it answered
  // 0.
  EXPECT_EQ(CUICommands::GoUp(&dialog->module, 0, nullptr), -1);
}

TEST_F(ProjectBrowserNavigationTest, APathIsWalkedFromTheTopAndEndsEnteredOrSelected) {
  // The test holds on to nodes and not rows, since it changes the root of the list before it asks
  // for their paths.
  const QNode autumn = CUIProjectBrowserHandler::GetItemNode(Child(catalogue, "Autumn"));
  browser.BrowseSession();
  const QNode lake = CUIProjectBrowserHandler::GetItemNode(
      Child(Open({"Design Studio", "Catalogue", "Spring"}), "Lake.jpg"));
  // Back to the session, so that the walk below has every level to go through and a root that
  // stays put can be told from one that moved.
  browser.BrowseSession();
  // Selected where it is in the list, or entered as the places bar enters it.
  EXPECT_TRUE(browser.GoToPathURLs(PathOf(lake), false, true));
  EXPECT_EQ(RootName(), "Workspaces");
  EXPECT_THAT(SelectedNames(), ElementsAre("Lake.jpg"));
  EXPECT_TRUE(browser.GoToPathURLs(PathOf(lake), true, true));
  EXPECT_EQ(RootName(), "Spring");
  EXPECT_THAT(SelectedNames(), ElementsAre("Lake.jpg"));

  // A folder's favourite, as the places bar shows it, opens the folder and selects nothing.
  EXPECT_TRUE(browser.GoToFavorite(autumn.GetURITypeCanonicalFavorite(), true, true));
  EXPECT_EQ(RootName(), "Autumn");
  EXPECT_TRUE(SelectedNames().empty());

  // A step that is not there ends the walk where it got to.
  QTypedContainer<QURL> path = PathOf(autumn);
  path.Add(QURL::NewURL8(GlobalSession(), "http://studio.example:3703/Catalogue/Autumn/Gone/"));
  EXPECT_FALSE(browser.GoToPathURLs(path, true, false));
  EXPECT_EQ(RootName(), "Autumn");
}

TEST_F(ProjectBrowserNavigationTest, AnAliasFolderOpensItsTargetAndKeepsIt) {
  namespace fs = std::filesystem;
  const fs::path home = TemporaryHome() / "Aliases";
  fs::create_directories(home / "Target" / "Inside");
  fs::create_symlink(home / "Target", home / "Shortcut");
  const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + home.string() + "/").c_str());
  QTypedContainer<QURL> path;
  ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
  ASSERT_TRUE(browser.GoToPathURLs(path, true, false));
  EXPECT_EQ(RootName(), "Aliases");
  // Puts Aliases in the history, so that the GOBK below has it to return to.
  browser.AddItemToHistory(dialog->root());
  SCLFinderObject* shortcut = Child(dialog->root(), "Shortcut");
  ASSERT_NE(shortcut, nullptr);

  // Started only now, after the listing, so that the alias resolved while listing is not counted
  // against the openings.
  standins::StartCallLog();
  browser.OpenItem(&dialog->view(), shortcut);
  // The root is the alias's own row, not a row for Target, though the children below it are those
  // of Target.
  EXPECT_EQ(dialog->root(), shortcut);
  EXPECT_THAT(Names(shortcut), ElementsAre("Inside"));
  EXPECT_TRUE(Send("GOBK"));
  // The row is looked up afresh, so the test does not depend on the earlier pointer outliving the
  // way back.
  browser.OpenItem(&dialog->view(), Child(dialog->root(), "Shortcut"));
  EXPECT_THAT(Names(dialog->root()), ElementsAre("Inside"));
  // The listing resolved the alias, and each opening took the target that the row keeps.
  EXPECT_EQ(CallsTo(standins::TakeCallLog(), ".ResolveAlias"), 0);
}

TEST_F(ProjectBrowserNavigationTest, AFileIsRevealedUnderTheNameThatTheCoreGives) {
  namespace fs = std::filesystem;
  const fs::path home = TemporaryHome() / "Reveal";
  fs::create_directories(home);
  // "Café" with its é as one character, as this system keeps the name.
  std::ofstream(home / "Caf\xC3\xA9.txt") << "menu";
  const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + home.string() + "/").c_str());
  QTypedContainer<QURL> path;
  ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
  ASSERT_TRUE(browser.GoToPathURLs(path, true, false));
  SCLFinderObject* cafe = Child(dialog->root(), "Caf\xC3\xA9.txt");
  ASSERT_NE(cafe, nullptr);
  // The command is given no row; the selection tells it which file to reveal.
  cafe->SetSelected(true, false, true);

  // Must stand before the command runs, to receive its request.
  FakeFinder finder;
  CUICommands::ShowInExplorer(&dialog->module, 0, nullptr);
  ASSERT_EQ(finder.requests.size(), 1u);
  const std::string& request = finder.requests[0];
  // The name may come as plain UTF-8 or percent-encoded, but é has to be the bytes C3 A9. An e
  // followed by a combining accent (65 CC 81) would match neither.
  EXPECT_TRUE(request.find("Caf\xC3\xA9.txt") != std::string::npos ||
              request.find("Caf%C3%A9.txt") != std::string::npos)
      << request;
}

TEST_F(ProjectBrowserNavigationTest, NewFolderTakesTheNextFreeNameAndIsRenamedInPlace) {
  // Scripted before the command, because the name is edited while the command runs. Return alone
  // accepts the name proposed.
  user.Presses(Key::kReturn);
  ASSERT_EQ(CUICommands::NewFolder(&dialog->module, 0, nullptr), 0);
  EXPECT_THAT(Names(catalogue), Contains("untitled folder"));

  // With the new folder still selected the next would go into it.
  dialog->view().DeselectAll(false, true);
  std::string editing;
  // The first step reads the proposed name while the row is still being edited, before the typing
  // replaces it. "untitled folder" is taken by now, so the proposal is "untitled folder 2"; the \r
  // at the end closes the editing.
  user.Does([&] { editing = NameOf(dialog->view().GetEditingObject()); }).Types(u"Sketches\r");
  ASSERT_EQ(CUICommands::NewFolder(&dialog->module, 0, nullptr), 0);
  EXPECT_EQ(editing, "untitled folder 2");
  EXPECT_THAT(Names(dialog->root()), Contains("Sketches"));
  EXPECT_THAT(SelectedNames(), ElementsAre("Sketches"));
  const QNode project = CUIProjectBrowserHandler::GetItemNode(dialog->root());
  // Asks the core as well as the rows: the new name must have reached the folder itself and not
  // just the view.
  EXPECT_THAT(NamesOf(List(project, {1})), Contains("Sketches"));

  // Two selected rows make nothing.
  Child(catalogue, "Spring")->SetSelected(true, false, true);
  Child(catalogue, "Autumn")->SetSelected(true, false, true);
  EXPECT_EQ(CUICommands::NewFolder(&dialog->module, 0, nullptr), -1);
}

TEST_F(ProjectBrowserNavigationTest, KeysThatFindNothingToDoAreStillTaken) {
  // The view hands its keys on as a key of the keyboard would come.
  const auto press = [&](char code, platform::EventModifiers modifiers = 0) {
    platform::EventRecord record;
    record.what = platform::kKeyDown;
    // Through unsigned char, as a plain char may be signed and a code above 127 would then set the
    // higher bits of the message too.
    record.message = static_cast<unsigned char>(code);
    record.modifiers = modifiers;
    SCLEventMessage message(nullptr, record);
    return dialog->view().HandleKey(message);
  };
  constexpr char kHome = 1;
  constexpr char kEnd = 4;

  // Home and End without a selection, and Command-N where no folder can be made.
  EXPECT_TRUE(press(kHome));
  EXPECT_TRUE(press(kEnd));
  EXPECT_TRUE(SelectedNames().empty());
  browser.BrowseSession();
  // The list of Workspaces is compared before and after: the key is taken, yet no row appears.
  const std::vector<std::string> workspaces = Names(dialog->root());
  EXPECT_TRUE(press('n', platform::kCmdKey));
  EXPECT_EQ(Names(dialog->root()), workspaces);
}

TEST_F(ProjectBrowserNavigationTest, TheKeysSelectMoveAboutAndGoBackAndForth) {
  // Keys come from the user through the application's loop, which runs what they post.
  user.SetEventLoop([] { SCLApplication::Get()->RunLoopPass(); });
  browser.NavigateTo(Child(dialog->root(), "Spring"), true);
  browser.AddItemToHistory(dialog->root());
  ASSERT_EQ(RootName(), "Spring");
  const std::vector<std::string> rows = Names(dialog->root());
  // With three rows at least one is neither first nor last, so selecting all differs from
  // selecting both ends.
  ASSERT_GE(rows.size(), 3u);
  constexpr platform::EventModifiers kCommand = platform::kCmdKey;
  constexpr platform::EventModifiers kOption = platform::kOptionKey;
  // The cases run in order on one dialog, each starting where the last one ended, so they cannot
  // be reordered freely. Going up from Spring enters Catalogue and is itself kept in the history,
  // which is why Command-[ then returns to Spring and Command-] to Catalogue.
  const struct {
    const char* what;
    std::function<void()> press;
    std::string root;
    std::vector<std::string> selected;
  } cases[] = {
      {"Command-A selects all", [&] { user.Presses(u'a', kCommand); }, "Spring", rows},
      {"End the last", [&] { user.Presses(Key::kEnd); }, "Spring", {rows.back()}},
      {"Home the first", [&] { user.Presses(Key::kHome); }, "Spring", {rows.front()}},
      {"Option-Down the last", [&] { user.Presses(Key::kDown, kOption); }, "Spring", {rows.back()}},
      {"Option-Up the first", [&] { user.Presses(Key::kUp, kOption); }, "Spring", {rows.front()}},
      {"Command-Up goes up", [&] { user.Presses(Key::kUp, kCommand); }, "Catalogue", {}},
      {"Command-[ goes back", [&] { user.Presses(u'[', kCommand); }, "Spring", {}},
      {"Command-] goes forward", [&] { user.Presses(u']', kCommand); }, "Catalogue", {}},
      {"Command-Left goes back", [&] { user.Presses(Key::kLeft, kCommand); }, "Spring", {}},
      {"Command-Right goes forward", [&] { user.Presses(Key::kRight, kCommand); }, "Catalogue", {}},
  };
  for (const auto& each : cases) {
    each.press();
    // Carries out the key press that the case has only scripted so far.
    user.Acts();
    EXPECT_EQ(RootName(), each.root) << each.what;
    EXPECT_EQ(SelectedNames(), each.selected) << each.what;
  }
}

TEST_F(ProjectBrowserNavigationTest, TheDialogsLettersGoToPlacesOrChooseTheViewMode) {
  SCLFinderObject* root = dialog->root();
  // Letters that want Shift are taken without it, and change nothing; A is not taken.
  EXPECT_TRUE(CUIQUtilities::HandleShortcutKey(&dialog->module, u'c', true));
  EXPECT_FALSE(CUIQUtilities::HandleShortcutKey(&dialog->module, u'a', true));
  EXPECT_FALSE(CUIQUtilities::HandleShortcutKey(&dialog->module, u'c', false));
  EXPECT_EQ(dialog->root(), root);
  // The mode is not the digit less one: 3 gives 1 and 2 gives 2. In this order each key asks for a
  // mode other than the one just set, so a key that did nothing would show.
  for (const auto& [key, mode] : {std::pair{u'3', 1}, {u'4', 3}, {u'2', 2}, {u'1', 0}}) {
    EXPECT_TRUE(CUIQUtilities::HandleShortcutKey(&dialog->module, key, true));
    EXPECT_EQ(dialog->module.GetViewMode(), mode) << static_cast<char>(key);
  }
  EXPECT_FALSE(CUIQUtilities::HandleShortcutKey(&dialog->module, u'x', true));
}

TEST_F(ProjectBrowserNavigationTest, ARowsHelpTagIsItsLocationAndAnAssetIsNamedByItsFile) {
  SCLFinderObject* spring = Child(catalogue, "Spring");
  // Child looks only at rows already listed, so Spring is expanded before Lake.jpg is sought.
  spring->Expand();
  SCLFinderObject* lake = Child(spring, "Lake.jpg");
  SCLWString text;
  ASSERT_TRUE(browser.GetObjectHelpTagText(&dialog->view(), lake, 0, text));
  EXPECT_EQ(std::u16string(text.View()), u"http://studio.example:3703/Catalogue/Spring/Lake.jpg");
  // Starts as true, so that the false checked below must have been written by the call.
  bool suppress = true;
  EXPECT_TRUE(browser.HasObjectHelpTag(&dialog->view(), lake, {}, suppress));
  EXPECT_FALSE(suppress);
  EXPECT_EQ(std::u16string(browser.GetObjectName(&dialog->view(), lake).View()), u"Lake.jpg");

  EXPECT_TRUE(browser.ShowToolTip(&dialog->view(), lake, 0));
  EXPECT_NE(browser.GetToolTip(), nullptr);
  // While the tip for Lake.jpg is up, one for another row is refused; once it is hidden, the same
  // request succeeds.
  EXPECT_FALSE(browser.ShowToolTip(&dialog->view(), spring, 0));
  EXPECT_TRUE(browser.HideToolTip(&dialog->view()));
  EXPECT_TRUE(browser.ShowToolTip(&dialog->view(), spring, 0));
  browser.HideToolTip(&dialog->view());
}

}  // namespace
}  // namespace test
