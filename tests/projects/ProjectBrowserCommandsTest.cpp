// The project browser's command codes, each asked as a query and then carried out.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "dialogs/NavigationHistory.h"
#include "foundation/object/SCLControlMsg.h"
#include "standins/TestAids.h"
#include "support/FakeFinder.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {
namespace {

using namespace ostrel::q;

// Notes the commands that it is told to carry out.
struct CommandRecorder : SCLMessageHandler {
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag()) codes.push_back(message.GetWhat());
    return true;
  }
  std::vector<OSType> codes;
};

// What a command could change, apart from the operation text.
struct State {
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

  friend bool operator==(const State&, const State&) = default;
};

class ProjectBrowserCommandsTest : public ProjectBrowserTest {
 protected:
  // A fresh dialog of the kind, showing the project Catalogue, with a clean history.
  void Start(int32_t kind) {
    ReleaseNavigationHistory();
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    dialog = std::make_unique<BrowserWindow>(kind);
    dialog->module.fields.message_handler = &handler;
    dialog->browser().SetSplitTarget(&split);
    dialog->browser().BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    dialog->browser().NavigateTo(catalogue, true);
    dialog->browser().AddItemToHistory(catalogue);
  }

  State Snapshot() {
    State state;
    state.root = dialog->root();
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
    return state;
  }

  bool Send(const char* code, bool query) {
    const auto type = static_cast<OSType>(code[0] << 24 | code[1] << 16 | code[2] << 8 | code[3]);
    SCLControlMsg message(nullptr, type, query);
    return dialog->browser().HandleCommand(message);
  }

  void Select(SCLFinderObject* row) {
    ASSERT_NE(row, nullptr);
    row->SetSelected(true, false, true);
  }

  QProject Project() { return CUIProjectBrowserHandler::GetItemNode(catalogue).GetProject(); }

  // Another user's new folder at the top of the project.
  void AddFolderElsewhere(const char* name) {
    const QAsset root = CoreObjectCast<QAsset>(
        CUIProjectBrowserHandler::GetItemNode(catalogue).PreflightTargetNode());
    QFolder folder;
    ASSERT_TRUE(
        Project()
            .CreateFolder(CoreObjectCast<QFolder>(root), Text(name), folder, QFlags::New1(0))
            .IsSuccess());
  }

  FakeFinder finder;
  CommandRecorder handler;
  CommandRecorder split;
  SCLFinderObject* catalogue = nullptr;
};

TEST_F(ProjectBrowserCommandsTest, EachCodeAnswersItsQueryWithoutActingAndActsWhenSent) {
  using T = std::remove_pointer_t<decltype(this)>;
  struct CodeCase {
    const char* code;
    int32_t kind;
    std::function<void(T&)> arrange;
    bool query;
    bool execution;
    std::function<void(T&, const State& before)> check;
  };
  const auto nothing = [](T&) {};
  const auto unchanged = [](T& t, const State& before) { EXPECT_EQ(t.Snapshot(), before); };
  const auto select_spring = [](T& t) { t.Select(t.Child(t.catalogue, "Spring")); };
  const auto split_sent = [](T& t, const State& before) {
    ASSERT_EQ(t.split.codes.size(), before.split_commands + 1);
    EXPECT_EQ(t.split.codes.back(), FourCC("SPLT"));
  };
  const auto mode_is = [](int32_t mode) {
    return [mode](T& t, const State&) {
      EXPECT_EQ(t.dialog->module.GetViewMode(), mode);
      EXPECT_EQ(static_cast<int32_t>(t.dialog->view().GetDisplayMode()), mode);
    };
  };
  const CodeCase cases[] = {
      {"RESH", 0, [](T& t) { t.AddFolderElsewhere("Fresh"); }, true, true,
       [](T& t, const State&) {
         EXPECT_THAT(t.Names(t.dialog->root()), testing::Contains("Fresh"));
       }},
      {"STBL", 0, [](T& t) { t.AddFolderElsewhere("Later"); }, true, true,
       [](T& t, const State& before) {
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
         t.Select(t.Child(spring, "Lake.jpg"));
       },
       true, true,
       [](T& t, const State& before) {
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
  for (const CodeCase& entry : cases) {
    SCOPED_TRACE(std::string(entry.code) + " in a dialog of kind " + std::to_string(entry.kind));
    Start(entry.kind);
    entry.arrange(*this);
    State before = Snapshot();
    EXPECT_EQ(Send(entry.code, true), entry.query);
    // 'CHBV' tells the dialog in both roles; nothing else changes for a query.
    if (std::string_view(entry.code) == "CHBV") ++before.selection_changes;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Send(entry.code, false), entry.execution);
    entry.check(*this, before);
    user.Acts();
  }
}

TEST_F(ProjectBrowserCommandsTest, ShowingDeletedItemsTwiceLeavesThemHidden) {
  Start(0);
  SCLFinderObject* spring = Child(catalogue, "Spring");
  spring->Expand();
  const std::vector<std::string> shown = Names(spring);
  EXPECT_TRUE(Send("SHDE", false));
  EXPECT_EQ(Names(spring).size(), shown.size() + 1);
  EXPECT_TRUE(Send("SHDE", false));
  EXPECT_FALSE(dialog->module.GetShowDeletedItems());
  EXPECT_EQ(Names(spring), shown);
}

}  // namespace
}  // namespace test
