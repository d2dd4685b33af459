// The project browser over one Workspace folder of many assets of the stand-in core: listing it
// into the view, opening it in the tree, the refresh after another user adds a file, selecting all
// of it up to the one report to the handler, a paint in thumbnails mode, first and again, and with
// all rows selected the query of every command and the building of the context menu.
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "CatalogueFolders.h"
#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/object/SCLControlMsg.h"
#include "platform/system/Global.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"
#include "tests/support/framework/BrowserWindow.h"

namespace {

using bench::ChildNamed;
using bench::Count;
using bench::Growth;
using bench::kStudio;
using bench::Session;
using namespace ostrel::q;

// A dialog showing the project Catalogue, with the bench folder's row not yet listed.
struct Dialog : bench::CatalogueDialog {
  explicit Dialog(int32_t count, const std::string& prefix = "Bench")
      : CatalogueDialog(prefix, count) {}

  bool Enter(bool paint = true) {
    if (!folder) return false;
    dialog->browser().NavigateTo(folder, true);
    if (paint) dialog->window->Draw();
    return folder->CountChildren() > 0;
  }
};

void ProjectBrowserList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<Dialog>(Count(state));
    state.ResumeTiming();
    if (!dialog->Enter()) {
      state.SkipWithError("nothing listed");
      break;
    }
    state.PauseTiming();
    dialog.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserList)->Apply(Growth);

// The folder opened in the tree under Catalogue, its rows listed below it and painted.
void ProjectBrowserExpandInTree(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<Dialog>(Count(state));
    if (!dialog->folder) {
      state.SkipWithError("no folder");
      break;
    }
    dialog->dialog->window->Draw();
    state.ResumeTiming();
    dialog->folder->Expand();
    dialog->dialog->view().Relayout();
    dialog->dialog->window->Draw();
    state.PauseTiming();
    if (dialog->folder->CountChildren() != Count(state)) state.SkipWithError("not all listed");
    dialog.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserExpandInTree)->Apply(Growth);

void ProjectBrowserRefreshAfterAnotherUser(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Enter()) state.SkipWithError("nothing listed");
  std::string url = kStudio;
  url.append("Catalogue/").append(dialog.name).append("/");
  int added = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string file = "New " + std::to_string(++added) + ".jpg";
    standins::AddFileForTests(Session(), url.c_str(), file.c_str());
    const int32_t before = dialog.folder->CountChildren();
    state.ResumeTiming();
    while (dialog.dialog->RefreshAffected()) {
    }
    dialog.dialog->window->Draw();
    if (dialog.folder->CountChildren() != before + 1) {
      state.SkipWithError("no new row");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserRefreshAfterAnotherUser)->Apply(Growth);

void ProjectBrowserSelectAll(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Enter()) state.SkipWithError("nothing listed");
  SCLFinderView& view = dialog.dialog->view();
  for (auto _ : state) {
    dialog.folder->SetChildrenSelected(&view, true, true);
    // The one report that the view makes of the change, to the handler and on to the dialog.
    view.NotifySelectionChanged();
    if (view.CountSelected() != dialog.folder->CountChildren()) {
      state.SkipWithError("not all selected");
      break;
    }
    state.PauseTiming();
    view.DeselectAll(false, false);
    view.NotifySelectionChanged();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserSelectAll)->Apply(Growth);

// The first paint decodes the visible thumbnails; the second finds them kept.
void ProjectBrowserThumbnailPaints(benchmark::State& state, bool again) {
  Dialog dialog(Count(state));
  dialog.dialog->module.SetViewMode(CUIProjectBrowserHandler::kModeThumbnails);
  if (!dialog.Enter(false)) state.SkipWithError("nothing listed");
  for (auto _ : state) {
    state.PauseTiming();
    for (int32_t i = 0; i < dialog.folder->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(dialog.folder->GetChild(i));
      CUIProjectBrowserHandler::GetItemData(row)->GetPictures().Forget();
    }
    dialog.dialog->view().InvalidateAll();
    if (again) {
      dialog.dialog->window->Draw();
      dialog.dialog->view().InvalidateAll();
    }
    state.ResumeTiming();
    dialog.dialog->window->Draw();
  }
  state.SetComplexityN(state.range(0));
}
void ProjectBrowserFirstThumbnailPaint(benchmark::State& state) {
  ProjectBrowserThumbnailPaints(state, false);
}
void ProjectBrowserSecondThumbnailPaint(benchmark::State& state) {
  ProjectBrowserThumbnailPaints(state, true);
}
BENCHMARK(ProjectBrowserFirstThumbnailPaint)->Apply(Growth);
BENCHMARK(ProjectBrowserSecondThumbnailPaint)->Apply(Growth);

// The browser's commands, each asked with every row of the folder selected, as the dialog asks
// them at idle and the context menu before it opens.
using namespace CUICommandCodes;
constexpr OSType kBrowserCommands[] = {
    kCommandRefresh,        kCommandRefreshView,    kCommandConnectTo,
    kCommandReconnectTo,    kCommandNewProject,     kCommandEditProperties,
    kCommandShareProject,   kCommandUnshareProject, kCommandNewFolder,
    kCommandShowInExplorer, kCommandShowVersions,   kCommandAddToFavorites,
    kCommandRemoveFromList, kCommandSynchronize,    kCommandShowDeleted,
    kCommandFileInfoArea,   kCommandOpenItem,       kCommandOpenContainingFolder,
    kCommandBack,           kCommandForward,        kCommandCheckIn,
    kCommandRevert,         kCommandRestore,        kCommandDeletePermanently,
    kCommandMarkInUse,      kCommandRevokeLogin,    kCommandDeleteAll,
    kCommandDelete,         kCommandChapterNotice,  kCommandListView,
    kCommandThumbnailView,  kCommandIconView,       kCommandTileView,
    kCommandUnusedX,        kCommandUnusedT,
};
static_assert(std::size(kBrowserCommands) == 35);

bool SelectAll(Dialog& dialog) {
  if (!dialog.Enter(false)) return false;
  SCLFinderView& view = dialog.dialog->view();
  dialog.folder->SetChildrenSelected(&view, true, false);
  view.NotifySelectionChanged();
  return view.CountSelected() == dialog.folder->CountChildren();
}

void QueryEveryCommand(benchmark::State& state, CUIProjectBrowserHandler& browser) {
  for (auto _ : state) {
    int32_t available = 0;
    for (const OSType command : kBrowserCommands) {
      available += SendControlMessage(nullptr, &browser, command) ? 1 : 0;
    }
    benchmark::DoNotOptimize(available);
  }
  state.SetComplexityN(state.range(0));
}

void ProjectBrowserQueryEveryCommand(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!SelectAll(dialog)) state.SkipWithError("not all selected");
  QueryEveryCommand(state, dialog.dialog->browser());
}
BENCHMARK(ProjectBrowserQueryEveryCommand)->Apply(Growth);

// The same over files that each have a working copy, every other one in use by Ann and the rest
// edited: each may be checked in and reverted, which is judged by each file's lock or copy.
void ProjectBrowserQueryEveryCommandOverWorkingCopies(benchmark::State& state) {
  static std::map<int32_t, bool> made;
  Dialog dialog(Count(state), "Copies");
  if (!made[Count(state)]) {
    std::string url = kStudio;
    url.append("Catalogue/").append(dialog.name).append("/");
    made[Count(state)] =
        standins::AddBenchWorkingCopiesForTests(Session(), url.c_str(), "ann") == Count(state);
  }
  if (!made[Count(state)] || !SelectAll(dialog)) state.SkipWithError("no working copies");
  QueryEveryCommand(state, dialog.dialog->browser());
}
BENCHMARK(ProjectBrowserQueryEveryCommandOverWorkingCopies)->Apply(Growth);

void ProjectBrowserContextMenu(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!SelectAll(dialog)) state.SkipWithError("not all selected");
  CUIProjectBrowserHandler& browser = dialog.dialog->browser();
  SCLMenu& menu = SCLContextMenuManager::GetInstance().GetMenu();
  for (auto _ : state) {
    browser.AddContextMenuItems(&dialog.dialog->view(), menu);
    if (menu.CountItems() == 0) {
      state.SkipWithError("an empty menu");
      break;
    }
    state.PauseTiming();
    menu.RemoveAllItems();
    ResetMenuPools();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserContextMenu)->Apply(Growth);

}  // namespace
