// The managed open, choose-folder and save dialogs, over the sample Workspaces and the disk, with
// each call into the core failing in turn.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "support/TemporaryHome.h"
#include "support/TestFiles.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"
#include "tests/entry/CoreFault.h"
#include "tests/entry/SampleStudio.h"

namespace {

namespace fs = std::filesystem;
using platform::kCmdKey;
using test::Answer;
using test::Flow;
using test::InWindow;
using test::Key;
using test::OnButton;
using test::ScriptedUser;
using test::Texts;

using test::kStudio;

const std::set<int32_t> kDialogAnswers = {0, kTessaryFileDialogCancelled, -1,
                                          kTessaryFileDialogSystemError};

using test::InFolder;
using test::ShownBrowser;
using test::WorkingCopyOf;

// The sample Workspaces, where Ann is a user of the studio whose login is remembered, and the file
// dialogs start in the managed dialog.
void Sample(void* session) {
  test::UseSampleStudio(session);
  EXPECT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
}

// A listed row by its name, nowhere when it is not listed.
test::Place OnRow(std::u16string name) {
  return [name] {
    SCLFinderView* view = ShownBrowser();
    SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
    for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(root->GetChild(i));
      SCLRect box;
      if (!row || row->GetName().View() != name || !row->GetGlobalNameRect(box)) continue;
      return SCLPointToQDPoint({box.x + 4, box.y + box.height / 2});
    }
    return platform::Point{};
  };
}

// Has the user do `act` once they see those rows selected, and nothing else: a click that missed
// its row, as when a failure left the row without its name, is not confirmed.
void WithSelected(ScriptedUser& user, std::vector<std::u16string> names,
                  std::function<void(ScriptedUser&)> act) {
  user.Does([&user, names = std::move(names), act = std::move(act)] {
    SCLFinderView* view = ShownBrowser();
    std::vector<std::u16string> selected;
    for (int32_t i = 0; view && i < view->CountSelected(); ++i) {
      selected.emplace_back(view->GetSelectedObject(i)->GetName().View());
    }
    if (selected == names) act(user);
  });
}

// Has the user answer the system's alert in front with the key, when its message starts so.
void InAlert(ScriptedUser& user, std::u16string start, Key key) {
  user.Does([&user, start = std::move(start), key] {
    const platform::DialogRef alert =
        platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
    if (alert &&
        platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage).starts_with(start)) {
      user.Presses(key);
    }
  });
}

test::Place OnControl(const char (&id)[5]) {
  const OSType code = FourCC(id);
  return [code] {
    auto* control = test::ModalWindow().GetRootView()->FindViewByID<SCLView>(code);
    if (!control) return platform::Point{};
    const SCLSize size = control->GetSize();
    return SCLPointToQDPoint(control->LocalToGlobal({size.width / 2, size.height / 2}));
  };
}

enum class Kind { kOpen, kFolder, kSave };

// A path as the outcome gives it: a working copy from its Workspace's folder, a file of the test's
// own from "disk".
std::string Shown(const std::string& path) {
  // A Workspace's item that has no working copy is named by its URL.
  if (path.starts_with(kStudio)) return "url:" + path.substr(std::strlen(kStudio));
  const fs::path disk = fs::path(test::PathTo()).lexically_normal();
  const fs::path studio =
      fs::path(std::getenv("XDG_DATA_HOME")) / "tessary" / "Workspaces" / "Design Studio";
  const fs::path shown = fs::path(path).lexically_normal();
  const fs::path from_disk = shown.lexically_relative(disk);
  if (from_disk == ".") return "disk";
  if (!from_disk.empty() && !from_disk.string().starts_with(".."))
    return "disk/" + from_disk.string();
  return shown.lexically_relative(studio).string();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// What the host gets while a call fails is part of what it gets when none does: some of the chosen
// items, each read or failing to be read, or the same place to save in, asked about or not.
void ExpectPartOfTheWhole(Kind kind, const std::string& outcome, const std::string& whole) {
  if (outcome.empty()) return;
  if (kind == Kind::kSave) {
    const std::string target = whole.substr(0, whole.rfind(' '));
    EXPECT_THAT(outcome,
                testing::AnyOf(target + " 0", target + " 1", testing::StartsWith("read ")));
    return;
  }
  std::vector<std::string> allowed = Lines(whole);
  for (const std::string& line : Lines(whole)) allowed.push_back("url:" + line);
  allowed.emplace_back("read -1");
  for (const std::string& line : Lines(outcome)) EXPECT_THAT(allowed, testing::Contains(line));
}

// A managed dialog of the kind that starts in the folder, as a host runs it. The host gets each
// chosen item or its save target, in its outcome.
Flow ManagedFlow(const std::string& name, Kind kind,
                 std::function<std::string(void* session)> start,
                 std::function<void(ScriptedUser&)> script, std::string normal_outcome,
                 int shards) {
  const auto run = [kind, start, normal_outcome](void* session) {
    Texts texts;
    TessaryFileDialog* dialog = nullptr;
    const int32_t made =
        kind == Kind::kOpen ? KTL_CUI_CreateOpenDialog_Internal(&dialog, 1, 0)
        : kind == Kind::kFolder
            ? KTL_CUI_CreateOpenFolderDialog_Internal(&dialog, 0, 0)
            : KTL_CUI_CreateSaveDialog_Internal(&dialog, texts.Text("Untitled.txt"), 0);
    Answer answer{made, kDialogAnswers};
    if (made == 0) answer.value = KTL_CUI_SetLocation_Internal(dialog, texts.File(start(session)));
    if (answer.value == 0) answer.value = KTL_CUI_ExecuteDialog_Internal(dialog);
    if (answer.value == 0) {
      void* folder = texts.File("");
      void* file_name = texts.Text("");
      if (kind == Kind::kSave) {
        void* comment = texts.Text("");
        uint8_t replacing = 7;
        const int32_t read =
            KTL_CUI_GetSaveResult_Internal(dialog, folder, file_name, comment, &replacing);
        answer.outcome = read == 0
                             ? Shown(StandInGetText(folder)) + "|" + StandInGetText(file_name) +
                                   " replacing " + std::to_string(replacing)
                             : "read " + std::to_string(read);
      } else {
        int32_t read = 0;
        while ((read = KTL_CUI_GetNextOpenResult_Internal(dialog, folder, file_name)) == 0) {
          answer.outcome += Shown(StandInGetText(folder)) + "|" + StandInGetText(file_name) + "\n";
        }
        if (read != 2) answer.outcome += "read " + std::to_string(read) + "\n";
      }
    }
    ExpectPartOfTheWhole(kind, answer.outcome, normal_outcome);
    EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), made == 0 ? 0 : 4);
    return answer;
  };
  return {.name = name,
          .script = std::move(script),
          .run = run,
          .normal_answer = 0,
          .normal_outcome = std::move(normal_outcome),
          .shards = shards,
          .prepare = Sample,
          .setup = [](void* session) { StandInEnableVersioning(session, 1); }};
}

std::string InCatalogue(void* session) { return WorkingCopyOf(session, ""); }
std::string InSpring(void* session) { return WorkingCopyOf(session, "Spring"); }
std::string OnTheDisk(void*) { return test::PathTo(); }

std::vector<Flow> AllFlows() {
  std::vector<Flow> flows;
  // Into Spring and back up with the list's key, then cover.jpg.
  test::AddShards(flows, ManagedFlow(
                             "ManagedNavigate", Kind::kOpen, InCatalogue,
                             [](ScriptedUser& user) {
                               InFolder(user, u"Open", u"Catalogue", [](ScriptedUser& user) {
                                 user.DoubleClicks(OnRow(u"Spring"));
                               });
                               InFolder(user, u"Open", u"Spring", [](ScriptedUser& user) {
                                 user.Clicks(OnRow(u"Lake.jpg")).Presses(Key::kUp, kCmdKey);
                               });
                               InFolder(user, u"Open", u"Catalogue", [](ScriptedUser& user) {
                                 user.Clicks(OnRow(u"cover.jpg"));
                                 WithSelected(user, {u"cover.jpg"}, [](ScriptedUser& user) {
                                   user.Presses(Key::kReturn);
                                 });
                               });
                             },
                             "Catalogue|cover.jpg\n", /*shards=*/120));
  test::AddShards(flows,
                  ManagedFlow(
                      "ManagedOpenTwoFiles", Kind::kOpen, InSpring,
                      [](ScriptedUser& user) {
                        InFolder(user, u"Open", u"Spring", [](ScriptedUser& user) {
                          user.Clicks(OnRow(u"Lake.jpg")).Clicks(OnRow(u"Meadow.jpg"), kCmdKey);
                          WithSelected(user, {u"Lake.jpg", u"Meadow.jpg"},
                                       [](ScriptedUser& user) { user.Clicks(OnControl("OKBT")); });
                        });
                      },
                      "Catalogue/Spring|Lake.jpg\nCatalogue/Spring|Meadow.jpg\n",
                      /*shards=*/56));
  test::AddShards(flows, ManagedFlow(
                             "ManagedChooseAFolder", Kind::kFolder, InCatalogue,
                             [](ScriptedUser& user) {
                               InFolder(user, u"Choose", u"Catalogue", [](ScriptedUser& user) {
                                 user.Clicks(OnRow(u"Autumn"));
                                 WithSelected(user, {u"Autumn"}, [](ScriptedUser& user) {
                                   user.Clicks(OnControl("OKBT"));
                                 });
                               });
                             },
                             "Catalogue|Autumn\n", /*shards=*/26));
  // Lake.jpg of the Workspace, after the question whether to replace it.
  test::AddShards(flows, ManagedFlow(
                             "ManagedSaveOverAWorkspaceFile", Kind::kSave, InSpring,
                             [](ScriptedUser& user) {
                               InFolder(user, u"Save", u"Spring", [](ScriptedUser& user) {
                                 user.Presses(u'a', kCmdKey).Types(u"Lake.jpg\n");
                               });
                               InWindow(user, u"", [](ScriptedUser& user) {
                                 user.Clicks(OnButton(u"Replace"));
                               });
                             },
                             "Catalogue/Spring|Lake.jpg replacing 1", /*shards=*/56));
  // A file of the disk, after the question whether to replace it.
  test::AddShards(flows, ManagedFlow(
                             "ManagedSaveOverADiskFile", Kind::kSave, OnTheDisk,
                             [](ScriptedUser& user) {
                               InFolder(user, u"Save", u"files", [](ScriptedUser& user) {
                                 user.Presses(u'a', kCmdKey).Types(u"a.txt\n");
                               });
                               InAlert(user, u"An item named", Key::kReturn);
                             },
                             "disk|a.txt replacing 1", /*shards=*/20));
  return flows;
}

class ManagedFaultTest : public test::CoreFault {};

TEST_P(ManagedFaultTest, EveryFailingCallGivesTheHostAnAnswerAndLeavesNothingBehind) {
  RunEveryFailure();
}

INSTANTIATE_TEST_SUITE_P(Flows, ManagedFaultTest, testing::ValuesIn(AllFlows()), test::FlowName);

}  // namespace
