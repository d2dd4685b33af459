// The project browser's commands in the managed open dialog, as a user gives them with its button,
// its context menus and drags, with each call into the core failing in turn: a new folder, a
// delete undone from the trash, a check-in, a move within a project and a copy into another
// project. The way to where the user acts, the dialog's opening and its folders opened, is left to
// the flows of the managed dialogs: the failing calls start once the user gives the command.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "dialogs/CUIFileDialogModule.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/system/Unicode.h"
#include "support/TestFiles.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/tessaryui.h"
#include "tests/entry/CoreFault.h"
#include "tests/entry/SampleStudio.h"
#include "tests/entry/SystemDialogFixture.h"

namespace {

namespace fs = std::filesystem;
using test::Answer;
using test::ContentOf;
using test::Flow;
using test::InWindow;
using test::Key;
using test::Place;
using test::ScriptedUser;
using test::Texts;

using test::kStudio;
constexpr const char* kArchive = "http://localhost:3703/Archive/";
constexpr int kTrashPage = 2;

const std::set<int32_t> kDialogAnswers = {kTessaryFileDialogCancelled, -1,
                                          kTessaryFileDialogSystemError};

using test::CatalogueURL;
using test::WorkingCopyAt;

// The dialog that is up, for the user's steps.
TessaryFileDialog* shown_dialog = nullptr;

CUIFileDialogModule* Module() {
  auto* dialog = reinterpret_cast<ostrel::ktl::UIDataInternal*>(shown_dialog);
  return dialog ? dialog->GetFileDialogModule() : nullptr;
}

SCLFinderView* List() {
  CUIFileDialogModule* module = Module();
  return module ? module->GetCurrentBrowserView() : nullptr;
}

// The row of the list by its names from the list's top; folders on the way are those whose
// triangle the user opened.
SCLFinderObject* Row(const std::vector<std::u16string>& names) {
  SCLFinderView* view = List();
  SCLFinderObject* row = view ? view->GetRootObject() : nullptr;
  for (const std::u16string& name : names) {
    SCLFinderObject* found = nullptr;
    for (int32_t i = 0; row && !found && i < row->CountChildren(); ++i) {
      auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
      if (child && child->GetName().View() == name) found = child;
    }
    row = found;
  }
  return row;
}

// Places that are nowhere when the row is not shown, so that the user clicks nothing.
Place OnName(std::vector<std::u16string> names) {
  return [names] {
    SCLFinderObject* row = Row(names);
    SCLRect name;
    if (!row || !row->GetGlobalNameRect(name)) return platform::Point{};
    return SCLPointToQDPoint({name.x + name.width / 2, name.y + name.height / 2});
  };
}
Place OnTriangle(std::vector<std::u16string> names) {
  return [names] {
    SCLFinderObject* row = Row(names);
    SCLFinderView* view = List();
    if (!row || !view || !row->IsContainer()) return platform::Point{};
    const SCLRect triangle = row->GetTriangleRect();
    return SCLPointToQDPoint(
        view->LocalToGlobal({triangle.x + triangle.width / 2, triangle.y + triangle.height / 2}));
  };
}
Place OnControl(const char (&id)[5]) {
  return [code = FourCC(id)] {
    CUIFileDialogModule* module = Module();
    SCLWindow* window = module ? module->GetDialogWindow() : nullptr;
    auto* control = window ? window->GetRootView()->FindViewByID<SCLView>(code) : nullptr;
    if (!control) return platform::Point{};
    const SCLSize size = control->GetSize();
    return SCLPointToQDPoint(control->LocalToGlobal({size.width / 2, size.height / 2}));
  };
}
Place OnTab(int32_t index) {
  return [index] {
    CUIFileDialogModule* module = Module();
    const SCLRiderView* pages = module ? module->GetRiderView() : nullptr;
    const SCLRiderView::Tab* tab = pages ? pages->GetTab(0, index) : nullptr;
    if (!tab) return platform::Point{};
    return SCLPointToQDPoint(
        pages->LocalToGlobal({tab->rect.x + 8, tab->rect.y + tab->rect.height / 2}));
  };
}

// Picks the entry of the menu that is open, or closes the menu when a failure left the entry out.
void Chooses(ScriptedUser& user, std::u16string entry) {
  user.Does([&user, entry = std::move(entry)] {
    const std::vector<std::string> items = test::GetOpenMenuItems();
    if (items.empty()) return;
    if (std::ranges::find(items, platform::UTF16ToUTF8(entry)) != items.end()) {
      user.Clicks(test::OnMenuItem(entry));
    } else {
      user.Presses(Key::kEscape);
    }
  });
}

// Answers a window that the dialog brings up, once it is in front; an error in front of it is
// answered with Return first. While only the dialog is up nothing is done, since Return there would
// open the selected file.
void InQuestion(ScriptedUser& user, std::u16string title, std::function<void(ScriptedUser&)> act,
                int patience = 3) {
  user.Does([&user, title = std::move(title), act = std::move(act), patience] {
    const SCLApplication* application = SCLApplication::Get();
    SCLWindow* window = application ? application->GetModalWindow() : nullptr;
    CUIFileDialogModule* module = Module();
    if (!window || (module && window == module->GetDialogWindow())) return;
    if (window->GetTitle().View().starts_with(title)) {
      act(user);
    } else if (patience > 0) {
      user.Presses(Key::kReturn);
      InQuestion(user, title, act, patience - 1);
    }
  });
}

// Opens the row's context menu and picks the entry, while the dialog is in front.
void FromMenuOf(ScriptedUser& user, std::vector<std::u16string> row, std::u16string entry) {
  InWindow(user, u"Open", [row = std::move(row), entry = std::move(entry)](ScriptedUser& user) {
    user.Clicks(OnName(row)).RightClicks(OnName(row));
    Chooses(user, entry);
  });
}

// The rows that the list showed as the user ended the dialog.
std::string last_rows;

using standins::FileForTests;
using standins::VersionForTests;
using test::CountVersions;
using test::Described;
using test::FilesAt;

// What the store and the disk hold as a flow starts.
struct Prepared {
  // cover.jpg's versions, and the bytes of its working copy.
  std::vector<VersionForTests> cover;
  std::string cover_copy;
  size_t versions = 0;
};
Prepared prepared;

// cover.jpg in Catalogue, outside the trash, with its versions as they were.
FileForTests CoverAsPrepared() { return {.in_trash = false, .versions = prepared.cover}; }

// The sample Workspaces, where Ann is a user of the studio whose login is remembered, and the
// managed dialog, where the host's file dialogs start.
void Sample(void* session) {
  test::UseSampleStudio(session);
  EXPECT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
  const std::vector<FileForTests> cover = FilesAt(session, CatalogueURL("cover.jpg"));
  ASSERT_EQ(cover.size(), 1u);
  prepared = {.cover = cover.front().versions,
              .cover_copy = ContentOf(WorkingCopyAt(session, CatalogueURL("cover.jpg"))),
              .versions = CountVersions(session)};
  ASSERT_EQ(prepared.cover.size(), 4u);
  ASSERT_FALSE(prepared.cover_copy.empty());
}

std::string Versions(void* session, const std::string& url) {
  std::string text;
  for (const int32_t version :
       standins::GetVersionsForTests(static_cast<ostrel::q::QCSession*>(session), url.c_str())) {
    text += " " + std::to_string(version);
  }
  return text.empty() ? " none" : text;
}

// The host opens the managed dialog at a folder, or at the Workspaces, and the user ends it with
// Escape; what the core holds afterwards is the outcome. A flow's failing calls are shared among
// as many shards as keep each under a minute with the sanitizers on a busy machine.
Flow CommandFlow(const std::string& name, std::string location,
                 std::function<void(ScriptedUser&)> script,
                 std::function<std::string(void* session)> outcome, std::string normal_outcome,
                 int shards) {
  return {.name = name,
          .script =
              [script = std::move(script)](ScriptedUser& user) {
                script(user);
                InWindow(user, u"Open", [](ScriptedUser& user) {
                  SCLFinderView* view = List();
                  SCLFinderObject* root = view ? view->GetRootObject() : nullptr;
                  for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
                    last_rows += " " + root->GetChild(i)->GetName().ToUTF8();
                  }
                  user.Presses(Key::kEscape);
                });
              },
          .run =
              [location = std::move(location), outcome = std::move(outcome)](void* session) {
                Texts texts;
                last_rows.clear();
                TessaryFileDialog* dialog = nullptr;
                Answer answer{KTL_CUI_CreateOpenDialog_Internal(&dialog, 1, 0), kDialogAnswers};
                if (answer.value == 0 && !location.empty()) {
                  answer.value = KTL_CUI_SetLocation_Internal(
                      dialog, texts.File(WorkingCopyAt(session, location)));
                }
                if (answer.value == 0) {
                  shown_dialog = dialog;
                  answer.value = KTL_CUI_ExecuteDialog_Internal(dialog);
                  shown_dialog = nullptr;
                }
                EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), dialog ? 0 : 4);
                answer.outcome = outcome(session);
                return answer;
              },
          .normal_answer = kTessaryFileDialogCancelled,
          .normal_outcome = std::move(normal_outcome),
          .shards = shards,
          .prepare = Sample,
          .setup = [](void* session) { StandInEnableVersioning(session, 1); }};
}

// The folder is made under the name that the dialog gives it, which the user then types over; the
// name is typed only while it is being edited, since Return in the list would open the selection.
Flow NewFolderFlow() {
  return CommandFlow(
      "NewFolder", CatalogueURL(""),
      [](ScriptedUser& user) {
        test::FailuresStartHere(user);
        InWindow(user, u"Open", [](ScriptedUser& user) { user.Clicks(OnControl("NWFD")); });
        InWindow(user, u"Open", [](ScriptedUser& user) {
          SCLFinderView* view = List();
          if (view && view->IsEditing()) user.Types(u"Sketches").Presses(Key::kReturn);
        });
      },
      [](void*) { return "rows:" + last_rows; }, "rows: Autumn cover.jpg Sketches Spring", 128);
}

// Catalogue's rows: Autumn, cover.jpg, Spring. The trash lists the deleted files of the whole
// project.
Flow DeleteAndRestoreFlow() {
  return CommandFlow(
      "DeleteAndRestore", CatalogueURL(""),
      [](ScriptedUser& user) {
        test::FailuresStartHere(user);
        FromMenuOf(user, {u"cover.jpg"}, u"Delete");
        InWindow(user, u"Open", [](ScriptedUser& user) { user.Clicks(OnTab(kTrashPage)); });
        FromMenuOf(user, {u"cover.jpg"}, u"Restore");
      },
      [](void* session) {
        // One cover.jpg, whole, in the trash or back: neither a second one nor none.
        const std::vector<FileForTests> files = FilesAt(session, CatalogueURL("cover.jpg"));
        FileForTests trashed = CoverAsPrepared();
        trashed.in_trash = true;
        EXPECT_TRUE(files == std::vector{CoverAsPrepared()} || files == std::vector{trashed})
            << "Catalogue holds as cover.jpg" << Described(files);
        EXPECT_EQ(CountVersions(session), prepared.versions);
        return "cover.jpg:" + Versions(session, CatalogueURL("cover.jpg")) +
               (files == std::vector{trashed} ? " in the trash" : "") + ", on the disk: " +
               std::to_string(
                   fs::is_regular_file(WorkingCopyAt(session, CatalogueURL("cover.jpg"))));
      },
      "cover.jpg: 1 2 3 4, on the disk: 1", 64);
}

// cover.jpg holds changes of Ann's own.
Flow CheckInFlow() {
  Flow flow = CommandFlow(
      "CheckIn", CatalogueURL(""),
      [](ScriptedUser& user) {
        test::FailuresStartHere(user);
        FromMenuOf(user, {u"cover.jpg"}, u"Save a Version...");
        InQuestion(user, u"Check In",
                   [](ScriptedUser& user) { user.Types(u"Brighter").Presses(Key::kReturn); });
      },
      [](void* session) {
        // The versions that it had, or those and one more with the comment typed and the
        // working copy's bytes.
        const std::vector<FileForTests> files = FilesAt(session, CatalogueURL("cover.jpg"));
        FileForTests checked_in = CoverAsPrepared();
        checked_in.versions.push_back(
            {.number = 5, .comment = "Brighter", .bytes = prepared.cover_copy});
        const bool is_checked_in = files == std::vector{checked_in};
        EXPECT_TRUE(is_checked_in || files == std::vector{CoverAsPrepared()})
            << "Catalogue holds as cover.jpg" << Described(files);
        EXPECT_EQ(CountVersions(session), prepared.versions + (is_checked_in ? 1 : 0));
        return "cover.jpg:" + Versions(session, CatalogueURL("cover.jpg")) + " " +
               standins::GetCommentForTests(static_cast<ostrel::q::QCSession*>(session),
                                            CatalogueURL("cover.jpg").c_str(), 5);
      },
      "cover.jpg: 1 2 3 4 5 Brighter", 32);
  // The working copy holds the bytes of version 4 and an edit of Ann's after them, so that a
  // version of its bytes is told from the versions before.
  flow.prepare = [](void* session) {
    Sample(session);
    EXPECT_TRUE(standins::SetWorkingCopyForTests(static_cast<ostrel::q::QCSession*>(session),
                                                 CatalogueURL("cover.jpg").c_str(), 4, true));
    const std::string copy = WorkingCopyAt(session, CatalogueURL("cover.jpg"));
    prepared.cover_copy = prepared.cover.back().bytes + "edited";
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << prepared.cover_copy;
    EXPECT_EQ(ContentOf(copy), prepared.cover_copy);
  };
  return flow;
}

// Catalogue's rows: Autumn, cover.jpg, Spring.
Flow MoveFlow() {
  return CommandFlow(
      "MoveWithinAProject", CatalogueURL(""),
      [](ScriptedUser& user) {
        test::FailuresStartHere(user);
        InWindow(user, u"Open", [](ScriptedUser& user) {
          user.Drags(OnName({u"cover.jpg"}), OnName({u"Autumn"}));
        });
      },
      [](void* session) {
        // The file is in one folder, with all its versions: where it was, or where it was dropped.
        const std::vector<FileForTests> in_catalogue = FilesAt(session, CatalogueURL("cover.jpg"));
        const std::vector<FileForTests> in_autumn =
            FilesAt(session, CatalogueURL("Autumn/cover.jpg"));
        const std::vector<FileForTests> whole{CoverAsPrepared()};
        EXPECT_TRUE((in_catalogue == whole && in_autumn.empty()) ||
                    (in_catalogue.empty() && in_autumn == whole))
            << "Catalogue holds as cover.jpg" << Described(in_catalogue) << ", Autumn"
            << Described(in_autumn);
        EXPECT_EQ(CountVersions(session), prepared.versions);
        return "Catalogue:" + Versions(session, CatalogueURL("cover.jpg")) +
               ", Autumn:" + Versions(session, CatalogueURL("Autumn/cover.jpg"));
      },
      "Catalogue: none, Autumn: 1 2 3 4", 40);
}

// From the Workspaces' list, cover.jpg of Catalogue onto 2025, a folder of Archive on this
// computer.
Flow CopyAcrossProjectsFlow() {
  return CommandFlow(
      "CopyIntoAnotherProject", "",
      [](ScriptedUser& user) {
        InWindow(user, u"Open", [](ScriptedUser& user) {
          for (const std::vector<std::u16string>& folder :
               std::vector<std::vector<std::u16string>>{{u"Design Studio"},
                                                        {u"Design Studio", u"Catalogue"},
                                                        {u"My Computer"},
                                                        {u"My Computer", u"Archive"}}) {
            user.Clicks(OnTriangle(folder)).Waits(0.3);
          }
          test::FailuresStartHere(user);
          user.Drags(OnName({u"Design Studio", u"Catalogue", u"cover.jpg"}),
                     OnName({u"My Computer", u"Archive", u"2025"}));
        });
        InQuestion(user, u"Check In", [](ScriptedUser& user) {
          user.Types(u"Picked for the archive").Presses(Key::kReturn);
        });
      },
      [](void* session) {
        // The original stays as it was, and a copy has none or its one version, with the
        // comment typed and the bytes of the original's working copy.
        const std::string copy = std::string(kArchive) + "2025/cover.jpg";
        const std::vector<FileForTests> originals = FilesAt(session, CatalogueURL("cover.jpg"));
        const std::vector<FileForTests> copies = FilesAt(session, copy);
        EXPECT_TRUE(originals == std::vector{CoverAsPrepared()})
            << "Catalogue holds as cover.jpg" << Described(originals);
        const std::vector<FileForTests> uploaded{{.versions = {{.number = 1,
                                                                .comment = "Picked for the archive",
                                                                .bytes = prepared.cover_copy}}}};
        EXPECT_TRUE(copies.empty() || copies == std::vector{FileForTests{}} || copies == uploaded)
            << "Archive holds as 2025/cover.jpg" << Described(copies);
        EXPECT_EQ(CountVersions(session), prepared.versions + (copies == uploaded ? 1 : 0));
        const std::string original = Versions(session, CatalogueURL("cover.jpg"));
        const std::string copied = Versions(session, copy);
        return "Catalogue:" + original + ", Archive:" + copied + " " +
               standins::GetCommentForTests(static_cast<ostrel::q::QCSession*>(session),
                                            copy.c_str(), 1);
      },
      "Catalogue: 1 2 3 4, Archive: 1 Picked for the archive", 96);
}

std::vector<Flow> AllFlows() {
  std::vector<Flow> flows;
  for (Flow flow : {NewFolderFlow(), DeleteAndRestoreFlow(), CheckInFlow(), MoveFlow(),
                    CopyAcrossProjectsFlow()}) {
    test::AddShards(flows, std::move(flow));
  }
  return flows;
}

class CommandFaultTest : public test::CoreFault {};

TEST_P(CommandFaultTest, EveryFailingCallGivesTheHostAnAnswerAndLeavesNothingBehind) {
  RunEveryFailure();
}

INSTANTIATE_TEST_SUITE_P(Flows, CommandFaultTest, testing::ValuesIn(AllFlows()),
                         [](const testing::TestParamInfo<Flow>& info) {
                           const Flow& flow = info.param;
                           return flow.shards == 1 ? flow.name
                                                   : flow.name + std::to_string(flow.shard + 1);
                         });

}  // namespace
