// The project browser's command codes, each asked as a query and then carried out.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "dialogs/NavigationHistory.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "standins/TestAids.h"
#include "support/FakeFinder.h"
#include "support/framework/ModalWindow.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;

// Notes the commands that it is told to carry out.
struct CommandRecorder : SCLMessageHandler {
  // The flag marks a query. A query is answered with true but not noted, so asking about a command
  // leaves the count in State::split_commands as it was.
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag()) codes.push_back(message.GetWhat());
    return true;
  }
  std::vector<OSType> codes;
};

// What a command could change, apart from the operation text.
struct State {
  // Compared by address, so a root row that was replaced by an equal one counts as a change.
  SCLFinderObject* root = nullptr;
  std::vector<std::string> names;
  int32_t selected = 0;
  int32_t mode = 0;
  SCLFinderDisplayMode display = SCLFinderDisplayMode::kList;
  bool show_deleted = false;
  bool can_go_back = false;
  bool can_go_forward = false;
  size_t locations = 0;
  int selection_changes = 0;
  int places_rebuilds = 0;
  int32_t favourites = 0;
  size_t split_commands = 0;
  size_t reveals = 0;
  // What the core holds that the item commands change.
  std::string core;

  // The default comparison takes in each member, so a new field becomes part of the check that
  // nothing changed as soon as it is declared. Snapshot has to fill it in as well, or it compares
  // equal for ever.
  friend bool operator==(const State&, const State&) = default;
};

// Start builds the dialog, the row catalogue and the two recorders' connections anew for each
// case, while the core lives as long as the test. Snapshot gathers what a command could change,
// and Send delivers one code in either role. RunCases joins these into the same sequence for each
// row of its tables.
class ProjectBrowserCommandsTest : public ProjectBrowserTest {
 public:
  // A run of the command cases: those of one table from the first whose code is `from` up to the
  // first whose code is `to`, or to the table's end. The cases of a run share a core, which keeps
  // what an earlier one did, so a run begins where no case depends on the ones before it.
  struct CaseRun {
    const char* name;
    // Chooses between the two tables in RunCases: item_cases when true, cases when false.
    bool item_commands;
    const char* from;
    // The case named here is not run itself. A null pointer matches no code, which makes the run
    // go on to the table's end.
    const char* to;

    // Without this the test framework would print the parameter as raw bytes in its messages.
    friend void PrintTo(const CaseRun& run, std::ostream* out) { *out << run.name; }
  };

 protected:
  // A fresh dialog of the kind, showing the project Catalogue, with a clean history.
  void Start(int32_t kind) {
    // The history does not belong to the dialog, so places visited in an earlier case would still
    // be there and 'GOBK' could answer true where it must not.
    ReleaseNavigationHistory();
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    // This destroys the previous window with its rows, so the old value of catalogue must not be
    // used between here and its new assignment below.
    dialog = std::make_unique<BrowserWindow>(kind);
    dialog->module.fields.message_handler = &handler;
    dialog->browser().SetSplitTarget(&split);
    dialog->browser().BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    dialog->browser().NavigateTo(catalogue, true);
    // This is the only entry in the history, so there is nowhere to go back or forward to until a
    // case adds a second one.
    dialog->browser().AddItemToHistory(catalogue);
  }

  State Snapshot() {
    State state;
    state.root = dialog->root();
    // After ClearBrowser there is no root, and the list of names then stays empty.
    if (state.root) state.names = Names(state.root);
    state.selected = dialog->view().CountSelected();
    state.mode = dialog->module.GetViewMode();
    state.display = dialog->view().GetDisplayMode();
    state.show_deleted = dialog->module.GetShowDeletedItems();
    state.can_go_back = CanGoBackInHistory();
    state.can_go_forward = CanGoForwardInHistory();
    state.locations = dialog->module.notes.locations.size();
    state.selection_changes = dialog->module.notes.selection_changes;
    state.places_rebuilds = dialog->module.notes.places_rebuilds;
    state.favourites = GlobalSession().GetFavorites().Size();
    state.split_commands = split.codes.size();
    state.reveals = finder.requests.size();
    state.core = CoreState();
    return state;
  }

  // The Workspaces listed, whether each has the user logged in, their projects and whether each
  // is shared, and Spring's files with their states.
  static std::string CoreState() {
    // The result is one text, so State can compare the whole core in one step, and a failed
    // comparison shows in words what differs.
    std::string state;
    QContainer visited;
    GlobalSession().ExploreServers(visited, QFlags::New());
    for (const QServer& server : QTypedContainer<QServer>(visited.GetHandle())) {
      const QNode node = CoreObjectCast<QNode>(server);
      QString label = QString::New();
      const bool logged_in = node.SupportsOperation(8, QNode(), label);
      state += TextOf(server.GetName()) + (logged_in ? " (logged in):" : ":");
      // A Workspace without a login gets only its name line. The local one needs no login, so its
      // projects are listed either way.
      if (!logged_in && !server.IsLocal()) continue;
      for (const QNode& project : List(node, {1})) {
        state += " " + PropertyOf(project, 13);
        if (CoreObjectCast<QProject>(project).IsShared()) state += " (shared)";
      }
      state += "\n";
    }
    // SpringNode is empty once the user is logged out or the studio is off the list, and the text
    // then simply ends without files. The cases that do this can therefore still take a snapshot.
    if (const QNode spring = SpringNode()) {
      for (const QNode& file : List(spring, {1, 9})) {
        state += PropertyOf(file, 13) + " " + PropertyOf(file, 17) + " v" + PropertyOf(file, 3) +
                 (file.IsDeleted() ? " deleted\n" : "\n");
      }
    }
    return state;
  }
  // Gives an empty node for a name that is not listed. The 'RLST' case depends on that to see that
  // the Workspace is gone.
  static QNode Workspace(const std::string& name) {
    QContainer visited;
    GlobalSession().ExploreServers(visited, QFlags::New());
    for (const QServer& server : QTypedContainer<QServer>(visited.GetHandle())) {
      if (TextOf(server.GetName()) == name) return CoreObjectCast<QNode>(server);
    }
    return {};
  }
  static QNode SpringNode() {
    const QNode studio = Workspace("Design Studio");
    QString label = QString::New();
    // The node is tested first, because nothing can be asked of a Workspace that is off the list.
    // A studio without a login counts as having no Spring.
    if (!studio || !studio.SupportsOperation(8, QNode(), label)) return {};
    return ChildNamed(ChildNamed(studio, "Catalogue", {1}), "Spring", {1});
  }
  // Finds deleted files too, so a case can still read the state of Rain.jpg after 'DLTE'.
  static QNode SpringFile(const std::string& name) {
    return ChildNamed(SpringNode(), name, {1, 9});
  }
  // An empty node supports nothing. The label is demanded by the call and is thrown away here.
  static bool Supports(const QNode& node, int32_t operation) {
    QString label = QString::New();
    return node && node.SupportsOperation(operation, QNode(), label);
  }

  bool Send(const char* code, bool query) {
    // The first character goes into the highest byte: "RESH" becomes 0x52455348. The code must
    // have at least four characters, since four are read without a check of the length.
    const auto type = static_cast<OSType>(code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]);
    SCLControlMsg message(nullptr, type, query);
    return dialog->browser().HandleCommand(message);
  }

  void Select(SCLFinderObject* row) {
    // A failed assertion leaves only this function. The case goes on without a selection, and its
    // own expectations then fail as well.
    ASSERT_NE(row, nullptr);
    row->SetSelected(true, false, true);
  }

  QProject Project() { return CUIProjectBrowserHandler::GetItemNode(catalogue).GetProject(); }

  // Another user's new folder at the top of the project.
  void AddFolderElsewhere(const char* name) {
    // The folder is made through the core and not through the browser, so the rows on the screen
    // know nothing of it until a command lists them again. That is what the 'RESH' and 'STBL'
    // cases need to show their effect.
    const QAsset root = CoreObjectCast<QAsset>(
        CUIProjectBrowserHandler::GetItemNode(catalogue).PreflightTargetNode());
    QFolder folder;
    ASSERT_TRUE(
        Project()
            .CreateFolder(CoreObjectCast<QFolder>(root), Text(name), folder, QFlags::New1(0))
            .IsSuccess());
  }

  // Each code of the table, or of the item commands, asked as a query and then sent, one case
  // after another.
  void RunCases(const CaseRun& run);

  // The title of the dialog that came up, with the address that it shows when it has one.
  std::string seen;

  FakeFinder finder;
  // The dialog's own handler and the browser's split target are separate recorders, so a command
  // sent to the wrong one is not counted as a split.
  CommandRecorder handler;
  CommandRecorder split;
  // Points to a row of the present dialog. Start sets it again for each new one.
  SCLFinderObject* catalogue = nullptr;
};

void ProjectBrowserCommandsTest::RunCases(const CaseRun& run) {
  using T = ProjectBrowserCommandsTest;
  // One row of a table. The function arrange runs on a fresh dialog before the snapshot, query and
  // execution are the answers expected from HandleCommand in the two roles, and check looks at the
  // result beside the state from before. The two answers may differ: 'SWVT' with a folder selected
  // is refused as a query but still carried out when sent.
  struct CodeCase {
    const char* code;
    int32_t kind;
    std::function<void(T&)> arrange;
    bool query;
    bool execution;
    std::function<void(T&, const State& before)> check;
  };
  const auto nothing = [](T&) {};
  // For refused commands: the whole state must be equal, including the core and the history, and
  // not just the part that the command is about.
  const auto unchanged = [](T& t, const State& before) { EXPECT_EQ(t.Snapshot(), before); };
  const auto select_spring = [](T& t) { t.Select(t.Child(t.catalogue, "Spring")); };
  const auto split_sent = [](T& t, const State& before) {
    ASSERT_EQ(t.split.codes.size(), before.split_commands + 1);
    EXPECT_EQ(t.split.codes.back(), FourCC("SPLT"));
  };
  const auto mode_is = [](int32_t mode) {
    return [mode](T& t, const State&) {
      EXPECT_EQ(t.dialog->module.GetViewMode(), mode);
      // The module's view mode and the view's display mode use the same numbers, and a switch has
      // to move both together.
      EXPECT_EQ(static_cast<int32_t>(t.dialog->view().GetDisplayMode()), mode);
    };
  };
  // The browser's own pages of the item commands: the Workspaces, and one file of Spring shown
  // with the deleted ones.
  const auto select_workspace = [](const char* name) {
    return [name](T& t) {
      // The dialog stands in Catalogue after Start, so the list of Workspaces has to be brought up
      // before its rows can be found.
      t.dialog->browser().BrowseSession();
      t.Select(t.Child(t.dialog->root(), name));
    };
  };
  const auto select_in_spring = [](const char* name) {
    return [name](T& t) {
      // This comes before Expand, so that the listing takes in deleted files. Otherwise there
      // would be no row for Rain.jpg to select in the 'UDLT' case.
      t.dialog->module.SetShowDeletedItems(true);
      SCLFinderObject* spring = t.Child(t.catalogue, "Spring");
      spring->Expand();
      t.Select(t.Child(spring, name));
    };
  };
  const auto select_archive = [](T& t) {
    t.dialog->browser().BrowseSession();
    SCLFinderObject* computer = t.Child(t.dialog->root(), "My Computer");
    computer->Expand();
    t.Select(t.Child(computer, "Archive"));
  };
  // The user notes the dialog that comes up and leaves it with Escape.
  const auto leaves_dialog = [](T& t) {
    // This only queues the steps. They are played when the command opens its dialog, so it must be
    // arranged before the code is sent, and the query in between must open nothing.
    t.user
        .Does([&t] {
          t.seen = ModalWindow().GetTitle().ToUTF8();
          for (SCLButton* button : ModalViews<SCLButton>()) {
            // The dialog's handler is reached through the target of one of its buttons. Buttons
            // with another kind of target are passed over, as are dialogs whose address field is
            // missing or empty, and seen then holds the title alone.
            auto* dialog = SCLCast<CUIProjectDialogMessageHandler>(button->GetTarget());
            if (dialog && dialog->GetAddressField() &&
                !dialog->GetAddressField()->GetTitle().IsEmpty()) {
              t.seen += " at " + dialog->GetAddressField()->GetTitle().ToUTF8();
              break;
            }
          }
        })
        .Presses(Key::kEscape);
  };
  // Runs two arrangements in the order given. The order matters where the second looks for
  // something that the first puts there, such as a working copy's state that the listing is to
  // show.
  const auto then = [](auto first, auto second) {
    return [first, second](T& t) {
      first(t);
      second(t);
    };
  };
  const auto saw = [](std::string title) {
    return [title](T& t, const State& before) {
      EXPECT_EQ(t.seen, title);
      // Emptied here so that the title from this case cannot satisfy a later one whose dialog
      // never came up.
      t.seen.clear();
      // Only the core is compared, since the dialog was left with Escape and must have changed
      // nothing there.
      EXPECT_EQ(t.CoreState(), before.core);
    };
  };
  const auto spring_file = [](const char* name, std::string state) {
    return [name, state](T& t, const State&) {
      const QNode file = t.SpringFile(name);
      // A deleted file has " deleted" added after its state, so Rain.jpg reads "Deleted deleted"
      // after 'DLTE': the state itself is Deleted, and the node also says that it is.
      EXPECT_EQ(PropertyOf(file, 17) + (file.IsDeleted() ? " deleted" : ""), state) << name;
    };
  };
  const auto archive_shared = [](bool shared) {
    return [shared](T& t, const State&) {
      const QNode archive = ChildNamed(t.Workspace("My Computer"), "Archive", {1});
      EXPECT_EQ(CoreObjectCast<QProject>(archive).IsShared(), shared);
    };
  };
  const CodeCase cases[] = {
      {"RESH", 0, [](T& t) { t.AddFolderElsewhere("Fresh"); }, true, true,
       [](T& t, const State&) {
         EXPECT_THAT(t.Names(t.dialog->root()), testing::Contains("Fresh"));
       }},
      {"STBL", 0, [](T& t) { t.AddFolderElsewhere("Later"); }, true, true,
       [](T& t, const State& before) {
         // Unlike a new visit to the place, this command keeps the same root row and fills it
         // afresh, with the view scrolled to the top.
         EXPECT_EQ(t.dialog->root(), before.root);
         EXPECT_THAT(t.Names(t.dialog->root()), testing::Contains("Later"));
         EXPECT_EQ(t.dialog->view().GetContentOffset(), (SCLPoint{0, 0}));
       }},
      {"OPAT", 0, select_spring, true, true,
       [](T& t, const State&) {
         EXPECT_EQ(t.NameOf(t.dialog->root()), "Spring");
         EXPECT_TRUE(CanGoBackInHistory());
       }},
      {"OPAT", 2, select_spring, false, false, unchanged},
      {"REVL", 0, select_spring, false, false, unchanged},
      {"GOFW", 0, nothing, false, false, unchanged},
      {"GOBK", 0,
       [](T& t) {
         SCLFinderObject* spring = t.Child(t.catalogue, "Spring");
         t.dialog->browser().NavigateTo(spring, true);
         // The second entry, after the one made by Start. Going back then leads to Catalogue and
         // leaves Spring as the place to go forward to.
         t.dialog->browser().AddItemToHistory(spring);
       },
       true, true,
       [](T& t, const State&) {
         EXPECT_EQ(t.NameOf(t.dialog->root()), "Catalogue");
         EXPECT_TRUE(CanGoForwardInHistory());
       }},
      {"NFDR", 0, [](T& t) { t.user.Types(u"Plans\r"); }, true, true,
       [](T& t, const State&) {
         EXPECT_THAT(t.Names(t.dialog->root()), testing::Contains("Plans"));
       }},
      {"SHEX", 0, nothing, false, false, unchanged},
      {"SHEX", 0,
       [](T& t) {
         SCLFinderObject* spring = t.Child(t.catalogue, "Spring");
         spring->Expand();
         // A file is needed here. The case above, with nothing selected, is refused in both roles.
         t.Select(t.Child(spring, "Lake.jpg"));
       },
       true, true,
       [](T& t, const State& before) {
         // One request more than before shows that the query did not already reveal the file.
         ASSERT_EQ(t.finder.requests.size(), before.reveals + 1);
         EXPECT_THAT(t.finder.requests.back(), testing::StartsWith("reveal file://"));
         EXPECT_THAT(t.finder.requests.back(), testing::EndsWith("/Spring/Lake.jpg"));
       }},
      {"SHDE", 0, nothing, true, true,
       [](T& t, const State&) { EXPECT_TRUE(t.dialog->module.GetShowDeletedItems()); }},
      {"FIAR", 0, nothing, true, true, split_sent},
      {"FIAR", 2, nothing, false, true, split_sent},
      {"CHBV", 0, nothing, true, true,
       [](T& t, const State& before) {
         // Once for the query and once for the execution.
         EXPECT_EQ(t.dialog->module.notes.selection_changes, before.selection_changes + 1);
       }},
      {"SWVT", 0, select_spring, false, true, mode_is(1)},
      {"SWVI", 0, nothing, true, true, mode_is(2)},
      {"SWVS", 0, nothing, true, true, mode_is(3)},
      {"SWVD", 0,
       [](T& t) {
         // The view starts out of mode 0, so that arriving there can only be the work of the
         // command.
         t.dialog->module.SetViewMode(2);
         t.Select(t.Child(t.catalogue, "Spring"));
       },
       false, true, mode_is(0)},
      {"SHXM", 0, select_spring, false, false, unchanged},
      {"SHTM", 0, nothing, false, false, unchanged},
      {"ADDF", 0, nothing, false, false, unchanged},
      {"ADDF", 0, select_spring, true, true,
       [](T& t, const State& before) {
         EXPECT_EQ(GlobalSession().GetFavorites().Size(), before.favourites + 1);
         EXPECT_EQ(t.dialog->module.notes.places_rebuilds, before.places_rebuilds + 1);
       }},
  };
  // The last ones log out and take the studio off the list.
  const CodeCase item_cases[] = {
      {"CONN", 0, leaves_dialog, true, true, saw("Connect To")},
      // An execution runs the dialog whatever is selected, and answers as the query.
      {"CONN", 0, then(select_spring, leaves_dialog), false, false, saw("Connect To")},
      {"RCON", 0, select_workspace("Design Studio"), false, false, unchanged},
      {"RCON", 0,
       then(
           [](T& t) {
             standins::WorkspaceForTests offsite;
             offsite.address = "http://offsite.example:3703/";
             offsite.name = "Offsite";
             // An offline Workspace is one that can be reconnected to; the case above shows that
             // the studio, where the user is logged in, is refused.
             offsite.online = false;
             ASSERT_TRUE(standins::AddWorkspaceForTests(t.core.session(), offsite));
             // The Workspace was added after Start had listed them, so the list has to be read
             // again before its row exists.
             t.dialog->browser().BrowseSession();
             t.Select(t.Child(t.dialog->root(), "Offsite"));
           },
           leaves_dialog),
       true, true, saw("Reconnect To at offsite.example:3703/")},
      {"NWPJ", 0, leaves_dialog, true, true, saw("New Project")},
      {"NWPJ", 0, select_spring, false, false, unchanged},
      {"EDPJ", 0, leaves_dialog, true, true,
       saw("Edit Properties of Project \u201cCatalogue\u201d")},
      {"EDPJ", 0, select_spring, false, false, unchanged},
      {"EDPJ", 0, then(select_workspace("Design Studio"), leaves_dialog), true, true,
       saw("Edit Properties of Workspace \u201cDesign Studio\u201d at studio.example:3703/")},
      {"SHPJ", 0, select_archive, true, true, archive_shared(true)},
      {"SHPJ", 0, select_archive, false, false, unchanged},
      {"USPJ", 0, select_archive, true, true, archive_shared(false)},
      {"USPJ", 0, select_archive, false, false, unchanged},
      // The studio is no Workspace of this computer.
      {"USPJ", 0, [](T& t) { t.Select(t.catalogue); }, false, false, unchanged},
      {"MIUB", 0, select_in_spring("Blossom.jpg"), true, true,
       [](T& t, const State&) {
         // The file no longer offers the operation once it is marked, while the browser keeps the
         // text of the command that it carried out.
         EXPECT_FALSE(t.Supports(t.SpringFile("Blossom.jpg"), 15));
         EXPECT_EQ(t.dialog->browser().GetOperationText().ToUTF8(), "Mark In Use");
       }},
      {"MIUB", 0, select_in_spring("Orchard.jpg"), false, false, unchanged},
      // Cancelled in the core's comment dialog, nothing is checked in and no error is shown.
      {"CKIN", 0, then(select_in_spring("Meadow.jpg"), [](T& t) { t.user.Presses(Key::kEscape); }),
       true, true, [](T& t, const State& before) { EXPECT_EQ(t.CoreState(), before.core); }},
      {"CKIN", 0,
       then(select_in_spring("Meadow.jpg"),
            [](T& t) { t.user.Types(u"Warmer still").Presses(Key::kReturn); }),
       true, true,
       [](T& t, const State&) {
         const QNode meadow = t.SpringFile("Meadow.jpg");
         // The check-in makes a second version, and the working copy then agrees with it.
         EXPECT_EQ(PropertyOf(meadow, 3), "2");
         EXPECT_EQ(PropertyOf(meadow, 17), "Synchronized");
       }},
      {"CKIN", 0, nothing, false, false, unchanged},
      {"RVRT", 0,
       then(
           [](T& t) {
             const std::string url = TextOf(t.SpringFile("Morning.jpg").GetURL().GetCompleteURL());
             // Gives the file a changed working copy, so that there is something to revert. It is
             // done before the row is listed and selected, and the Return key queued after that
             // confirms the command.
             ASSERT_TRUE(standins::SetWorkingCopyForTests(t.core.session(), url.c_str(), 3, true));
           },
           then(select_in_spring("Morning.jpg"), [](T& t) { t.user.Presses(Key::kReturn); })),
       true, true, spring_file("Morning.jpg", "Synchronized")},
      {"RVRT", 0, select_in_spring("Lake.jpg"), false, false, unchanged},
      {"UDLT", 0, select_in_spring("Rain.jpg"), true, true,
       spring_file("Rain.jpg", "No Working Copy")},
      {"UDLT", 0, select_in_spring("Lake.jpg"), false, false, unchanged},
      {"DLTE", 0, select_in_spring("Rain.jpg"), true, true,
       spring_file("Rain.jpg", "Deleted deleted")},
      {"DLTP", 0, then(select_in_spring("Rain.jpg"), [](T& t) { t.user.Presses(Key::kReturn); }),
       true, true,
       [](T& t, const State&) {
         // The listing includes deleted files, so a file missing from it is gone for good. The
         // cases for Rain.jpg build on each other in the shared core: it starts deleted, 'UDLT'
         // brings it back, 'DLTE' deletes it again and 'DLTP' removes it.
         EXPECT_THAT(NamesOf(List(t.SpringNode(), {1, 9})),
                     testing::Not(testing::Contains("Rain.jpg")));
       }},
      {"DLTP", 0, select_in_spring("Lake.jpg"), false, false, unchanged},
      {"SYNC", 0, nothing, true, true, spring_file("Lake.jpg", "Synchronized")},
      // Without a location there is nothing to bring into step, and that is no refusal.
      {"SYNC", 0, [](T& t) { t.dialog->browser().ClearBrowser(); }, true, true, unchanged},
      {"DLAL", 0, [](T& t) { t.dialog->browser().ClearBrowser(); }, false, false, unchanged},
      // Declined, nothing goes.
      {"DLAL", 0,
       [](T& t) { t.ReadsAlert(u"Are you sure you want to permanently delete all", Key::kEscape); },
       true, true, unchanged},
      {"CRVL", 0,
       [](T& t) {
         t.dialog->browser().BrowseSession();
         // Two Workspaces are selected and the command is refused; the next case selects the
         // studio alone and is accepted.
         t.Child(t.dialog->root(), "Design Studio")->SetSelected(true, false, true);
         t.Child(t.dialog->root(), "My Computer")->SetSelected(true, false, true);
       },
       false, false, unchanged},
      {"CRVL", 0, select_workspace("Design Studio"), true, true,
       [](T& t, const State&) { EXPECT_FALSE(t.Supports(t.Workspace("Design Studio"), 8)); }},
      {"RLST", 0, select_workspace("Design Studio"), true, true,
       [](T& t, const State&) {
         EXPECT_EQ(t.dialog->browser().GetOperationText().ToUTF8(), "Remove from List");
         EXPECT_FALSE(t.Workspace("Design Studio"));
       }},
  };
  // The two arrays have different lengths and so different types, which the conditional could not
  // join without turning both into spans.
  const std::span<const CodeCase> table =
      run.item_commands ? std::span<const CodeCase>(item_cases) : std::span<const CodeCase>(cases);
  // Where the first case with the code stands in the table, or the table's end.
  const auto coded = [&](const char* code) {
    const auto found = std::find_if(table.begin(), table.end(), [code](const CodeCase& entry) {
      // The test for null comes first, because a string view must not be made from a null pointer.
      // With null no case matches, and the result is the size of the table.
      return code && std::string_view(entry.code) == code;
    });
    return static_cast<size_t>(found - table.begin());
  };
  const size_t first = coded(run.from);
  // Stops a run whose first code is not in the table, which would otherwise test nothing and pass.
  ASSERT_LT(first, table.size()) << run.from;
  // The end is found by its first appearance, just like the beginning, so `to` has to stand after
  // `from` in the table or the unsigned difference would wrap round. "MIUB" to "DLAL" runs the
  // cases for files and leaves out both cases of 'DLAL'.
  for (const CodeCase& entry : table.subspan(first, coded(run.to) - first)) {
    SCOPED_TRACE(std::string(entry.code) + " in a dialog of kind " + std::to_string(entry.kind));
    Start(entry.kind);
    entry.arrange(*this);
    // Taken after arrange, so that what the case set up for itself is not mistaken for an effect
    // of the command.
    State before = Snapshot();
    EXPECT_EQ(Send(entry.code, true), entry.query);
    // 'CHBV' tells the dialog in both roles; nothing else changes for a query.
    if (std::string_view(entry.code) == "CHBV") ++before.selection_changes;
    // Asking must change nothing. This is checked before the code is sent, when any difference can
    // only come from the query.
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Send(entry.code, false), entry.execution);
    entry.check(*this, before);
    // Lets the user play out what is still queued, so that no key is left over for the next case.
    user.Acts();
  }
}

// Each run is a test of its own, which keeps each short under the sanitizers.
class ProjectBrowserCommandCasesTest
    : public ProjectBrowserCommandsTest,
      public testing::WithParamInterface<ProjectBrowserCommandsTest::CaseRun> {};

TEST_P(ProjectBrowserCommandCasesTest, EachAnswersItsQueryWithoutActingAndActsWhenSent) {
  RunCases(GetParam());
}

// Cases that build on each other have to stay in one run, as those for Rain.jpg do in "Files" and
// the sharing of Archive does in "WorkspacesAndProjects". When a table grows, the `to` of one run
// and the `from` of the next must stay the same code, or cases are left out or run twice.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProjectBrowserCommandCasesTest,
    testing::Values(
        ProjectBrowserCommandsTest::CaseRun{"CodesOfTheLocation", false, "RESH", "SHDE"},
        ProjectBrowserCommandsTest::CaseRun{"CodesOfTheView", false, "SHDE", nullptr},
        ProjectBrowserCommandsTest::CaseRun{"WorkspacesAndProjects", true, "CONN", "MIUB"},
        ProjectBrowserCommandsTest::CaseRun{"Files", true, "MIUB", "DLAL"},
        ProjectBrowserCommandsTest::CaseRun{"TheSession", true, "DLAL", nullptr}),
    [](const testing::TestParamInfo<ProjectBrowserCommandsTest::CaseRun>& info) {
      // The name becomes part of the test's name, where only letters, digits and underscores are
      // allowed.
      return std::string(info.param.name);
    });

TEST_F(ProjectBrowserCommandsTest, ShowingDeletedItemsTwiceLeavesThemHidden) {
  Start(0);
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  const std::vector<std::string> shown = Names(spring);
  EXPECT_TRUE(Send("SHDE", false));
  // Spring holds one deleted file, and the open folder shows it at once without being closed and
  // opened again.
  EXPECT_EQ(Names(spring).size(), shown.size() + 1);
  EXPECT_TRUE(Send("SHDE", false));
  EXPECT_FALSE(dialog->module.GetShowDeletedItems());
  EXPECT_EQ(Names(spring), shown);
}

// Spring has been listed and closed again; what it lists when it is opened follows the command,
// wherever the location is.
TEST_F(ProjectBrowserCommandsTest, AFolderClosedMeanwhileListsByTheCommandWhenItOpens) {
  Start(0);
  SCLFinderObject* spring = Child(catalogue, "Spring");
  // This first listing matters: the folder now has rows from before the command, which must not
  // simply be shown again when it opens later.
  spring->Expand();
  const std::vector<std::string> shown = Names(spring);
  ASSERT_THAT(shown, testing::Not(testing::Contains("Rain.jpg")));
  spring->Collapse();

  EXPECT_TRUE(Send("SHDE", false));
  spring->Expand();
  EXPECT_THAT(Names(spring), testing::Contains("Rain.jpg"));
  spring->Collapse();
  // The command is a switch, so from here the sends alternate: this one hides the deleted files,
  // the one from Autumn shows them, and the last one hides them again.
  EXPECT_TRUE(Send("SHDE", false));
  spring->Expand();
  EXPECT_EQ(Names(spring), shown);

  // Seen from Autumn, Spring stands beside the way up to the location: back in Catalogue, it
  // lists by the command too.
  dialog->browser().NavigateTo(Child(catalogue, "Autumn"), true);
  EXPECT_TRUE(Send("SHDE", false));
  dialog->browser().NavigateTo(catalogue, true);
  spring->Expand();
  EXPECT_THAT(Names(spring), testing::Contains("Rain.jpg"));

  // Open inside closed Catalogue, Spring shows by the command once Catalogue opens.
  dialog->browser().NavigateTo(SCLCast<SCLFinderObject>(catalogue->GetParent()), true);
  // Spring is still open from the step above. If it were closed, the check at the end would say
  // nothing about a folder that is open inside a closed one.
  ASSERT_TRUE(spring->IsExpanded());
  catalogue->Collapse();
  EXPECT_TRUE(Send("SHDE", false));
  catalogue->Expand();
  EXPECT_EQ(Names(spring), shown);
}

}  // namespace
}  // namespace test
