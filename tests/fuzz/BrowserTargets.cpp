// The browser view's stored form with its rows, and the column states of its header bar.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/streams/SCLObjStream.h"
#include "fuzz/FuzzTargets.h"
#include "support/foundation/StreamBytes.h"

namespace fuzz {
namespace {

constexpr OSType kObjectResourceType = FourCC("OBJD");

void CollectBrowserViews(SCLView& view, std::vector<SCLFinderView*>& found) {
  if (auto* browser = SCLCast<SCLFinderView>(&view)) found.push_back(browser);
  for (SCLView* subview : view.GetSubviews()) CollectBrowserViews(*subview, found);
}

// As a dialog's layout is read: the views stand in a window, which lays out and draws their rows,
// and the user selects them all and walks through them.
void ReadBrowserViews(std::span<const uint8_t> input) {
  const std::unique_ptr<SCLWindow> window = NewShownWindow();
  uint32_t version = 0;
  bool is_damaged = false;
  std::vector<std::unique_ptr<SCLObject>> roots = ReadObjectGraph(input, &version, &is_damaged);
  if (!is_damaged) CheckRewrite(roots, version);
  for (std::unique_ptr<SCLObject>& root : roots) {
    if (!SCLCast<SCLView>(root.get()) || SCLCast<SCLView>(root.get())->GetParent()) continue;
    window->GetRootView()->AddSubview(
        std::unique_ptr<SCLView>(static_cast<SCLView*>(root.release())));
  }
  std::vector<SCLFinderView*> views;
  CollectBrowserViews(*window->GetRootView(), views);
  for (SCLFinderView* view : views) {
    view->Relayout();
    view->DeselectAll(true, false);
    view->Relayout();
  }
  window->Draw();
}

// A scroll view with a browser view of a few rows, under a header bar, with a count text.
std::unique_ptr<SCLView> BrowserPane() {
  auto pane = SCLNewView<SCLView>({0, 0, 300, 240});
  auto* bar = pane->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 18}));
  bar->AddTitle(u"Name", 180, kTitleAlignLeft, 0);
  bar->AddTitle(u"Size", 80, kTitleAlignLeft, 0);
  auto* scroll = pane->AddSubview(SCLNewView<SCLFinderScrollView>({0, 18, 300, 200}));
  scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
  auto* view = static_cast<SCLFinderView*>(scroll->GetDocumentView());
  auto* count = pane->AddSubview(SCLNewView<SCLFinderCountText>({0, 222, 300, 16}));
  view->SetTitleBar(bar);
  view->SetCountText(count);

  const SCLSize row_size = view->GetDefaultItemSize();
  auto* root = new SCLFinderObject;
  root->InitItem(nullptr, nullptr, true, &row_size, false, true, false, 0, false, false);
  auto* folder = new SCLFinderObject;
  folder->InitItem(nullptr, root, true, &row_size, false, false, false, 0, false, false);
  for (SCLFinderObject* parent : {root, root, folder}) {
    auto* row = new SCLFinderObject;
    row->InitItem(nullptr, parent, false, &row_size, false, false, false, 0, false, false);
  }
  view->AttachRootObject(root);
  view->Relayout();
  return pane;
}

Bytes Stored(SCLObject* object) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.WriteObject(object);
  return BytesOf(stream.GetBytes());
}

bool HasBrowserView(const Bytes& bytes) {
  constexpr std::string_view kName = "SCLFinderView";
  return std::search(bytes.begin(), bytes.end(), kName.begin(), kName.end()) != bytes.end();
}

std::vector<Bytes> BrowserViewSeeds() {
  StartApplication();
  std::vector<Bytes> seeds = BundleResources(kObjectResourceType, HasBrowserView);
  const std::unique_ptr<SCLView> pane = BrowserPane();
  seeds.push_back(Stored(pane.get()));
  auto row = std::make_unique<SCLFinderObject>();
  row->InitItem(nullptr, nullptr, true, nullptr, false, true, false, 0, false, false);
  seeds.push_back(Stored(row.get()));
  return seeds;
}

// The column states: the first byte says which reader the rest is for.
enum class ColumnState { kPlain, kTagged, kTransient, kTitlePlain, kTitleTagged, kCount };

// A bar with the columns Name, Date, Size and Kind, Date hidden, sorted by Size, and the transient
// columns Tags and Rating.
SCLTitleBar* AddBar(SCLWindow& window) {
  auto* bar = window.GetRootView()->AddSubview(SCLNewView<SCLTitleBar>({0, 0, 300, 20}));
  for (const auto& [text, width] :
       {std::pair{u"Name", 100}, {u"Date", 80}, {u"Size", 60}, {u"Kind", 50}}) {
    bar->AddTitle(text, width, kTitleAlignLeft, 0);
  }
  bar->SnapshotInitialTitles();
  int32_t id = 0;
  for (const char* name : {"Tags", "Rating"}) {
    bar->AddTransientTitle(SCLString(name), 40, kTitleAlignLeft, id);
  }
  bar->ToggleTitleHidden(1, false);
  bar->SetSortTitle(bar->TitleWithID(2, false), false);
  return bar;
}

int32_t CountTitles(const SCLTitleBar& bar) { return bar.GetTitleCount() + bar.GetHiddenCount(); }

bool Read(SCLTitleBar& bar, ColumnState form, SCLStream& stream) {
  switch (form) {
    case ColumnState::kPlain:
      return bar.ReadPlainColumnState(stream);
    case ColumnState::kTagged:
      return bar.ReadTaggedColumnState(stream);
    case ColumnState::kTransient:
      return bar.ReadTransientState(stream);
    case ColumnState::kTitlePlain:
      bar.TitleWithID(0, true)->ReadPlainState(stream);
      bar.Relayout();
      return true;
    default:
      if (!bar.TitleWithID(0, true)->ReadTaggedState(stream)) return false;
      bar.Relayout();
      return true;
  }
}

std::string Written(SCLTitleBar& bar, ColumnState form) {
  SCLStream stream;
  stream.OpenNew();
  switch (form) {
    case ColumnState::kPlain:
      bar.WritePlainColumnState(stream);
      break;
    case ColumnState::kTagged:
      bar.WriteTaggedColumnState(stream);
      break;
    case ColumnState::kTransient:
      bar.WriteTransientState(stream);
      break;
    case ColumnState::kTitlePlain:
      bar.TitleWithID(0, true)->WritePlainState(stream);
      break;
    default:
      bar.TitleWithID(0, true)->WriteTaggedState(stream);
      break;
  }
  return std::string(stream.GetBytes());
}

// Every column is still there once, under its own ID, and the sort column is shown.
void CheckColumns(const SCLTitleBar& bar, int32_t count) {
  if (CountTitles(bar) != count) std::abort();
  for (int32_t id = 0; id < count; ++id) {
    const SCLTitle* title = bar.TitleWithID(id, true);
    if (!title || title->GetColumnID() != id) std::abort();
  }
  if (const SCLTitle* sort = bar.GetSortTitle(); sort && sort->IsHidden()) std::abort();
}

// A state that is read is written so that a bar like the first, reading that, writes it again.
void ReadColumnState(std::span<const uint8_t> input) {
  if (input.empty()) return;
  const auto form = static_cast<ColumnState>(input[0] % static_cast<int>(ColumnState::kCount));
  const std::unique_ptr<SCLWindow> window = NewShownWindow();
  SCLTitleBar* bar = AddBar(*window);
  const int32_t count = CountTitles(*bar);
  SCLStream stream;
  stream.OpenWithBytes(input.data() + 1, static_cast<int32_t>(input.size() - 1));
  const bool read = Read(*bar, form, stream);
  CheckColumns(*bar, count);
  window->Draw();
  if (!read) return;

  const std::string written = Written(*bar, form);
  SCLTitleBar* other = AddBar(*window);
  // A stored ID that names no column leaves none sorted, which is then stored as "no sort column",
  // and that leaves the sort as it was.
  if (!bar->GetSortTitle()) other->SetSortTitle(nullptr, false);
  SCLStream again;
  again.OpenWithBytes(written.data(), static_cast<int32_t>(written.size()));
  if (!Read(*other, form, again)) std::abort();
  CheckColumns(*other, count);
  if (Written(*other, form) != written) std::abort();
}

Bytes Tagged(ColumnState form, const std::string& bytes) {
  Bytes tagged = BytesOf(bytes);
  tagged.insert(tagged.begin(), static_cast<uint8_t>(form));
  return tagged;
}

std::vector<Bytes> ColumnStateSeeds() {
  const std::unique_ptr<SCLWindow> window = NewShownWindow();
  SCLTitleBar* bar = AddBar(*window);
  bar->MoveTitle(bar->TitleWithID(3, false), 0);
  bar->TitleWithID(0, false)->SetWidth(111, false);
  bar->TitleWithID(2, false)->SetSortDirection(false);
  bar->MoveTitle(bar->TitleWithID(5, false), 1);
  std::vector<Bytes> seeds;
  for (int form = 0; form < static_cast<int>(ColumnState::kCount); ++form) {
    seeds.push_back(
        Tagged(static_cast<ColumnState>(form), Written(*bar, static_cast<ColumnState>(form))));
  }
  // A title's plain state of the first version: its width and whether it sorts.
  using test::Long;
  seeds.push_back(Tagged(ColumnState::kTitlePlain, Long(1) + Long(90) + std::string(1, '\1')));
  return seeds;
}

}  // namespace

const Target kBrowserViews{"browser-views", ReadBrowserViews, BrowserViewSeeds};
const Target kColumnStates{"column-states", ReadColumnState, ColumnStateSeeds};

}  // namespace fuzz
