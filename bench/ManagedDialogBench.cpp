// The managed open dialog on one large folder of the disk: opening it there up to the first paint
// of its sorted rows, what each row costs in memory, a scroll step, a sort by another column and
// back, selecting all of it up to the dialog's report of the selection, the first step of a live
// column resize, and a name typed into the open dialog's name field up to the OK button's state,
// the first one in the folder apart.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "DiskFolders.h"
#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLTextField.h"
#include "dialogs/CUIOpenDialogMessageHandler.h"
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

// The first live step of dragging the name column's edge after a layout, painted: the rows that
// a layout leaves unmeasured are not all measured for it.
void ManagedDialogColumnResize(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Open()) state.SkipWithError("nothing listed");
  SCLFinderView& view = dialog.dialog->view();
  SCLTitleBar* bar = dialog.dialog->headers[0];
  SCLTitle* name = bar->TitleWithID(0, false);
  const int32_t width = name->GetWidth();
  int32_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    view.Relayout();
    dialog.dialog->window->Draw();
    state.ResumeTiming();
    name->SetWidth(width + (++steps % 2 == 0 ? 8 : -8), true);
    view.ColumnResized(bar, name, true);
    dialog.dialog->window->Draw();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogColumnResize)->Apply(Growth);

// The open dialog's name field and OK button, added below the dialog's browser, with its message
// handler.
struct NameField {
  explicit NameField(test::BrowserWindow& window) : window(window) {
    SCLView* root_view = window.window->GetRootView();
    field = root_view->AddSubview(SCLNewView<SCLTextField>({10, 420, 300, 22}));
    ok = root_view->AddSubview(SCLNewView<SCLButton>({540, 420, 90, 24}));
    handler.SetModule(&window.module);
    handler.SetBrowserView(&window.view());
    handler.SetNameField(field);
    window.module.fields.ok_button = ok;
    window.module.fields.message_handler = &handler;
  }
  ~NameField() { window.module.fields.message_handler = nullptr; }
  NameField(const NameField&) = delete;
  NameField& operator=(const NameField&) = delete;

  // Types the name of a listed file, or one that none has, and answers whether the OK button
  // follows it.
  bool Type(int32_t number, bool listed) {
    char name[32];
    std::snprintf(name, sizeof name, listed ? "f-%09d.txt" : "f-%09d.tx", static_cast<int>(number));
    field->SetTitle(SCLWString(SCLString(name)));
    SendControlMessageNoFlag(nullptr, &handler, kCommandNameChanged);
    return ok->IsEnabled() == listed;
  }

  test::BrowserWindow& window;
  SCLTextField* field = nullptr;
  SCLButton* ok = nullptr;
  CUIOpenDialogMessageHandler handler;
};

// A name typed into the open dialog's name field, up to the OK button's state: listed and unlisted
// names by turns. The first name typed in the folder puts its rows in name order, once; it is made
// before the timing and counted apart (ManagedDialogFirstTypedName).
void ManagedDialogTypedName(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.Open()) state.SkipWithError("nothing listed");
  NameField name(*dialog.dialog);
  const auto start = std::chrono::steady_clock::now();
  const bool first = name.Type(0, true);
  const std::chrono::duration<double, std::milli> first_time =
      std::chrono::steady_clock::now() - start;
  int32_t typed = 0;
  for (auto _ : state) {
    ++typed;
    if (!first || !name.Type(typed * 7919 % Count(state), typed % 2 == 0)) {
      state.SkipWithError("the OK button does not follow the name");
      break;
    }
  }
  state.counters["first_name_ms"] = first_time.count();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogTypedName)->Apply(Growth);

// The first name typed in a freshly listed folder, which puts its rows in name order, and what the
// dialog keeps of it afterwards.
void ManagedDialogFirstTypedName(benchmark::State& state) {
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<Dialog>(Count(state));
    if (!dialog->Open()) {
      state.SkipWithError("nothing listed");
      break;
    }
    auto name = std::make_unique<NameField>(*dialog->dialog);
    const size_t before = HeapInUse();
    state.ResumeTiming();
    if (!name->Type(Count(state) / 2, true)) {
      state.SkipWithError("the OK button does not follow the name");
      break;
    }
    state.PauseTiming();
    bytes = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    name.reset();
    dialog.reset();
    state.ResumeTiming();
  }
  // The name order with the names and whatever the core keeps of reading them.
  state.counters["bytes_kept_per_row"] = bytes / Count(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ManagedDialogFirstTypedName)->Apply(Growth);

}  // namespace
