// The browser view with many rows in one folder: opening it, sorting it, selecting all of it,
// scrolling through it and asking for the cursor over it.
#include <memory>
#include <string>

#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/object/SCLControlMsg.h"

namespace {

using bench::Count;
using bench::Growth;

// A file's name and size.
struct BenchFile : SCLObject {
  BenchFile(SCLWString name, int32_t size) : name(std::move(name)), size(size) {}
  SCLWString name;
  int32_t size = 0;
};

// Names rows by their data and sorts them by name (column 0) or size (column 1).
struct BenchHandler : SCLFinderViewHandler {
  using SCLFinderViewHandler::GetCellData;
  using SCLFinderViewHandler::GetObjectName;

  static const BenchFile* File(SCLFinderObject* row) {
    return row ? SCLCast<BenchFile>(row->GetData()) : nullptr;
  }
  SCLWString GetObjectName(SCLFinderView*, SCLFinderObject* row) override {
    const BenchFile* file = File(row);
    return file ? file->name : SCLWString();
  }
  bool GetCellData(SCLFinderView*, SCLFinderObject* row, int32_t column, SCLWString& text,
                   SCLFont*&, SCLIcon*&) override {
    const BenchFile* file = File(row);
    if (!file) return false;
    text = column == 1 ? SCLWString(file->size) : file->name;
    return true;
  }
  int32_t CompareObjects(SCLFinderView*, SCLFinderObject* a, SCLFinderObject* b,
                         int32_t column) override {
    const BenchFile* x = File(a);
    const BenchFile* y = File(b);
    if (!x || !y) return 0;
    if (column == 1) return x->size < y->size ? -1 : x->size > y->size ? 1 : 0;
    // As a handler would: by the collation keys that the rows keep.
    return a->GetNameKey().compare(b->GetNameKey());
  }
};

// A window with the columns Name and Size over a browser view in its scroll view, and a folder of
// rows in shuffled order that the view has not seen yet.
class Browser {
 public:
  explicit Browser(int32_t count) {
    window_.Create({100, 100, 420, 340}, "Browser", true, kWindowKindStandard);
    SCLView* root_view = window_.GetRootView();
    bar = root_view->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 400, 18}));
    bar->AddTitle(u"Name", 240, -2, 0);
    bar->AddTitle(u"Size", 100, -1, 0);
    auto* scroll = root_view->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 400, 300}));
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    scroll_view = scroll;
    view->SetHandler(&handler_);
    view->SetTitleBar(bar);
    // The rows are made before the view knows them, so they are given the view's row size.
    const SCLSize size = view->GetDefaultItemSize();
    folder = new SCLFinderObject;
    folder->InitItem(new BenchFile(u"Many files", 0), nullptr, true, &size, false, true, false, 0,
                     false, false);
    for (const int32_t number : bench::Shuffled(count)) {
      auto* row = new SCLFinderObject;
      row->InitItem(new BenchFile(SCLFormat(u"File %d.txt", number), (number * 7919) % count),
                    folder, false, &size, false, false, false, 0, false, false);
    }
  }

  ~Browser() {
    if (view) view->SetHandler(nullptr);
  }

  void Paint() { window_.Draw(); }

  SCLTitleBar* bar = nullptr;
  SCLFinderView* view = nullptr;
  SCLFinderScrollView* scroll_view = nullptr;
  SCLFinderObject* folder = nullptr;

 private:
  SCLWindow window_;
  BenchHandler handler_;
};

// The bar tells the view of the new sort column, which sorts and lays the list out again.
void ClickTitle(Browser& browser, int32_t column) {
  browser.bar->SetSortTitle(browser.bar->TitleWithID(column, false), false);
}

void BrowserOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto browser = std::make_unique<Browser>(Count(state));
    state.ResumeTiming();
    browser->view->AttachRootObject(browser->folder);
    browser->view->Relayout();
    browser->Paint();
    state.PauseTiming();
    browser.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserOpen)->Apply(Growth);

void BrowserSort(benchmark::State& state) {
  Browser browser(Count(state));
  browser.view->AttachRootObject(browser.folder);
  browser.view->Relayout();
  for (auto _ : state) {
    ClickTitle(browser, 1);
    browser.Paint();
    ClickTitle(browser, 0);
    browser.Paint();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserSort)->Apply(Growth);

void BrowserSelectAll(benchmark::State& state) {
  Browser browser(Count(state));
  browser.view->AttachRootObject(browser.folder);
  browser.view->Relayout();
  auto* first = SCLCast<SCLFinderObject>(browser.folder->GetChild(0));
  auto* last =
      SCLCast<SCLFinderObject>(browser.folder->GetChild(browser.folder->CountChildren() - 1));
  const SCLRect last_rect = last->GetItemRect();
  for (auto _ : state) {
    browser.view->DeselectAll(true, true);
    browser.view->DeselectAll(false, true);
    // A click on the first row, then a Shift-click on the last.
    first->SetSelected(true, false, true);
    last->SelectRangeFrom({last_rect.x + 4, last_rect.y + last_rect.height / 2}, first);
    if (browser.view->CountSelected() != Count(state)) state.SkipWithError("not all selected");
    browser.view->DeselectAll(false, false);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserSelectAll)->Apply(Growth);

// The folder, open, laid out and painted, for the benchmarks that scroll over it.
void Open(Browser& browser) {
  browser.view->AttachRootObject(browser.folder);
  browser.view->Relayout();
  browser.scroll_view->FitScrollBars();
  browser.Paint();
}

bool Scroll(Browser& browser, OSType command) {
  return SCLControlMsg(browser.view, command).Send(browser.scroll_view);
}

void BrowserPage(benchmark::State& state) {
  Browser browser(Count(state));
  Open(browser);
  for (auto _ : state) {
    for (int page = 0; page < 10; ++page) Scroll(browser, kCommandScrollPageDown);
    state.PauseTiming();
    if (browser.view->GetContentOffset().y > -10 * 250) state.SkipWithError("no pages scrolled");
    Scroll(browser, kCommandScrollToTop);
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserPage)->Apply(Growth);

void BrowserEnd(benchmark::State& state) {
  Browser browser(Count(state));
  Open(browser);
  for (auto _ : state) {
    Scroll(browser, kCommandScrollToBottom);
    if (browser.view->GetContentOffset().y >= 0) state.SkipWithError("not at the end");
    Scroll(browser, kCommandScrollToTop);
  }
  if (browser.view->GetContentOffset().y != 0) state.SkipWithError("not back at the top");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserEnd)->Apply(Growth);

// The cursor over a row in the middle of the list, scrolled there.
void BrowserHover(benchmark::State& state) {
  Browser browser(Count(state));
  Open(browser);
  int32_t middle = -Truncate(browser.view->GetContentSize().height / 2);
  SCLControlMsg(SCLSender::Data(&middle), kCommandScrollToValueY).Send(browser.scroll_view);
  const SCLPoint point = {40, browser.view->GetSize().height / 2};
  for (auto _ : state) benchmark::DoNotOptimize(browser.view->GetCursorAt(point));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserHover)->Apply(Growth);

}  // namespace
