// The managed open dialog on one large folder of the disk: opening it there up to the first paint
// of its sorted rows, what each row costs in memory, a scroll step, a sort by another column and
// back, and selecting all of it up to the dialog's report of the selection.
#include <malloc.h>

#include <memory>

#include "DiskFolders.h"
#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "tests/support/framework/BrowserWindow.h"

namespace {

using bench::Count;
using bench::FolderOf;
using bench::Growth;
using namespace ostrel::q;

size_t HeapInUse() { return mallinfo2().uordblks; }

// The dialog, shown, with the folder as its location.
struct Dialog {
  explicit Dialog(int32_t count) : folder(FolderOf(count)) {}

  bool Open() {
    dialog->browser().RevealAsset(CoreObjectCast<QAsset>(folder));
    dialog->window->Draw();
    SCLFinderObject* root = dialog->view().GetRootObject();
    return root && root->CountChildren() > 0;
  }

  int32_t Rows() {
    SCLFinderObject* root = dialog->view().GetRootObject();
    return root ? root->CountChildren() : 0;
  }

  QNode folder;
  std::unique_ptr<test::BrowserWindow> dialog = std::make_unique<test::BrowserWindow>(0);
};

void ManagedDialogOpen(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<Dialog>(Count(state));
    const size_t before = HeapInUse();
    state.ResumeTiming();
    if (!dialog->Open() || dialog->Rows() != Count(state)) {
      state.SkipWithError("not all listed");
      break;
    }
    state.PauseTiming();
    bytes = static_cast<double>(HeapInUse() - before);
    dialog.reset();
    state.ResumeTiming();
  }
  // Node, data object and row of each listed file, with the core's listing of them.
  state.counters["bytes_per_row"] = bytes / Count(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogOpen)->Apply(Growth);

void ManagedDialogScrollStep(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Open()) state.SkipWithError("nothing listed");
  SCLFinderScrollView* scroll = dialog.dialog->scrolls[0];
  SCLFinderView& view = dialog.dialog->view();
  int32_t steps = 0;
  for (auto _ : state) {
    SCLControlMsg(&view, ++steps % 200 < 100 ? kCommandScrollLineDown : kCommandScrollLineUp)
        .Send(scroll);
    dialog.dialog->window->Draw();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogScrollStep)->Apply(Growth);

// By size, then by name again, each painted. The first sort by size reads every file's size from
// the disk, once: it is made before the timing, which is of the sorts that follow.
void ManagedDialogSort(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Open()) state.SkipWithError("nothing listed");
  SCLTitleBar* bar = dialog.dialog->headers[0];
  const auto sort_by_size_and_name = [&] {
    for (const int32_t column : {2, 0}) {
      bar->SetSortTitle(bar->TitleWithID(column, false), false);
      dialog.dialog->window->Draw();
    }
  };
  sort_by_size_and_name();
  for (auto _ : state) sort_by_size_and_name();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogSort)->Apply(Growth);

void ManagedDialogSelectAll(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Open()) state.SkipWithError("nothing listed");
  SCLFinderView& view = dialog.dialog->view();
  SCLFinderObject* root = view.GetRootObject();
  for (auto _ : state) {
    root->SetChildrenSelected(&view, true, true);
    view.NotifySelectionChanged();
    dialog.dialog->window->Draw();
    if (view.CountSelected() != Count(state)) {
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
BENCHMARK(ManagedDialogSelectAll)->Apply(Growth);

}  // namespace
