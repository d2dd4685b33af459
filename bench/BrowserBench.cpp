// The browser view with many rows in one folder: opening it, sorting it, selecting all of it,
// scrolling through it, asking for the cursor over it, typing a name and resizing a column live;
// and the column state of a bar with many columns.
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
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLEventMessage.h"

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

// Typing a row's name, key by key, then its first letter again, which moves on to the next row of
// that letter; the last choice painted.
void BrowserTypeSelect(benchmark::State& state) {
  Browser browser(Count(state));
  Open(browser);
  SCLFinderView& view = *browser.view;
  const SCLWString name = SCLFormat(u"File %d", Count(state) / 2);
  const auto type = [&view](char16_t unit) {
    view.TypeSelect(static_cast<char>(unit), SCLWString(std::u16string(1, unit)));
  };
  for (auto _ : state) {
    view.ResetTypeSelect();
    for (const char16_t unit : name.View()) type(unit);
    SCLFinderObject* typed = view.CountSelected() == 1 ? view.GetSelectedObject(0) : nullptr;
    view.ResetTypeSelect();
    type(u'F');
    SCLFinderObject* next = view.CountSelected() == 1 ? view.GetSelectedObject(0) : nullptr;
    if (!typed || !SCLFinderView::NameStartsWith(typed->GetName(), name) || !next ||
        next == typed || !SCLFinderView::NameStartsWith(next->GetName(), SCLWString(u"F"))) {
      state.SkipWithError("the typed row is not chosen");
      break;
    }
    browser.Paint();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserTypeSelect)->Apply(Growth);

// Ten live steps of a resize at the right edge of the Name column, each told to the view.
void BrowserColumnResize(benchmark::State& state) {
  Browser browser(Count(state));
  Open(browser);
  SCLTitle* name = browser.bar->TitleWithID(0, false);
  const float edge = name->GetFrame().Right() - 2;
  platform::EventRecord record{.what = platform::kMouseDown};
  for (auto _ : state) {
    // Presses far apart in time, so that none makes a double click.
    record.when += 1000;
    SCLEventMessage press(nullptr, record);
    const SCLPoint start = {edge, 9};
    browser.bar->BeginTracking(start, press);
    SCLPoint previous = start;
    for (int step = 1; step <= 10; ++step) {
      const SCLPoint current = {edge + static_cast<float>(step), 9};
      browser.bar->ContinueTracking(start, current, previous, true, press);
      previous = current;
    }
    state.PauseTiming();
    browser.bar->EndTracking(start, previous, previous, press);
    if (name->GetWidth() != Truncate(edge) + 10) {
      state.SkipWithError("the column did not follow");
      break;
    }
    name->SetWidth(240, false);
    browser.bar->ResizeTo(browser.bar->GetSize());
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserColumnResize)->Apply(Growth);

// Writing the column state of a bar with that many columns, and reading it back.
void BrowserColumnState(benchmark::State& state) {
  SCLWindow window;
  window.Create({100, 100, 420, 60}, "Columns", false, kWindowKindStandard);
  auto* bar = window.GetRootView()->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 400, 18}));
  for (const int32_t number : bench::Shuffled(Count(state))) {
    bar->AddTitle(SCLFormat(u"Column %d", number), 40 + number % 50, -2, 0);
  }
  for (int32_t id = 0; id < Count(state); id += Count(state) / 10)
    bar->ToggleTitleHidden(id, false);
  for (auto _ : state) {
    SCLStream stream;
    stream.OpenNew();
    bar->WriteTaggedColumnState(stream);
    stream.Rewind();
    if (!bar->ReadTaggedColumnState(stream)) {
      state.SkipWithError("not read back");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
// Adding a title lays the bar out again, so a bar of more columns takes long to make.
BENCHMARK(BrowserColumnState)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Items: loading, collapsing, deleting and moving the rows of one big folder.

namespace {

// Loads the rows of one folder when the view asks for them.
struct LoadingHandler : BenchHandler {
  bool LoadChildren(SCLFinderView*, SCLFinderObject* folder) override {
    if (folder != loads_into) return true;
    for (const int32_t number : bench::Shuffled(count)) {
      auto* row = new SCLFinderObject;
      row->InitItem(new BenchFile(SCLFormat(u"File %d.txt", number), number), folder, false,
                    nullptr, false, false, false, 0, false, false);
    }
    return true;
  }
  int32_t count = 0;
  SCLFinderObject* loads_into = nullptr;
};

// A root with two folders, "Many files", whose rows load when it first opens, and "Other".
class ItemsBrowser {
 public:
  explicit ItemsBrowser(int32_t count) {
    window_.Create({100, 100, 420, 340}, "Browser", true, kWindowKindStandard);
    SCLView* root_view = window_.GetRootView();
    auto* bar = root_view->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 400, 18}));
    bar->AddTitle(u"Name", 240, -2, 0);
    auto* scroll = root_view->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 400, 300}));
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    handler_.count = count;
    view->SetHandler(&handler_);
    view->SetTitleBar(bar);
    auto* root = new SCLFinderObject;
    root->InitItem(new BenchFile(u"Disk", 0), nullptr, true, nullptr, false, true, false, 0, false,
                   false);
    view->AttachRootObject(root);
    many = Folder(root, u"Many files");
    other = Folder(root, u"Other");
    handler_.loads_into = many;
    view->Relayout();
  }

  ~ItemsBrowser() { view->SetHandler(nullptr); }

  SCLFinderViewHandler& Handler() { return handler_; }

  SCLFinderView* view = nullptr;
  SCLFinderObject* many = nullptr;
  SCLFinderObject* other = nullptr;

 private:
  static SCLFinderObject* Folder(SCLFinderObject* parent, const char16_t* name) {
    auto* folder = new SCLFinderObject;
    folder->InitItem(new BenchFile(name, 0), parent, true, nullptr, false, false, false, 0, false,
                     false);
    return folder;
  }

  SCLWindow window_;
  LoadingHandler handler_;
};

void BrowserLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto browser = std::make_unique<ItemsBrowser>(Count(state));
    state.ResumeTiming();
    browser->many->Expand();
    browser->view->Relayout();
    state.PauseTiming();
    if (browser->many->CountChildren() != Count(state)) state.SkipWithError("not all loaded");
    browser.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserLoad)->Apply(Growth);

void BrowserCollapse(benchmark::State& state) {
  ItemsBrowser browser(Count(state));
  browser.many->Expand();
  browser.view->Relayout();
  for (auto _ : state) {
    browser.many->Collapse();
    browser.view->Relayout();
    state.PauseTiming();
    browser.many->Expand();
    browser.view->Relayout();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserCollapse)->Apply(Growth);

void BrowserDelete(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto browser = std::make_unique<ItemsBrowser>(Count(state));
    browser->many->Expand();
    browser->view->Relayout();
    SCLList rows;
    for (int32_t i = 0; i < browser->many->CountChildren(); ++i) {
      rows.Add(browser->many->GetChild(i));
    }
    state.ResumeTiming();
    browser->Handler().DeleteObjects(browser->view, rows, false);
    browser->view->Relayout();
    state.PauseTiming();
    if (browser->many->CountChildren() != 0) state.SkipWithError("rows are left");
    browser.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserDelete)->Apply(Growth);

// A tenth of the rows, every tenth one, into the other folder.
void BrowserMove(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto browser = std::make_unique<ItemsBrowser>(Count(state));
    browser->many->Expand();
    browser->other->Expand();
    browser->view->Relayout();
    SCLList rows;
    for (int32_t i = 0; i < browser->many->CountChildren(); i += 10) {
      rows.Add(browser->many->GetChild(i));
    }
    const int32_t moving = rows.GetCount();
    state.ResumeTiming();
    if (browser->Handler().CanMoveObjects(browser->view, browser->other, rows)) {
      browser->Handler().MoveObjects(browser->view, browser->other, rows);
    }
    browser->view->Relayout();
    state.PauseTiming();
    if (browser->other->CountChildren() != moving) state.SkipWithError("not all moved");
    browser.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BrowserMove)->Apply(Growth);

}  // namespace
