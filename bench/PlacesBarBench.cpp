// The places bar of a managed dialog rebuilt over many favourites, as a change of the session's
// favourites rebuilds it, and drawn once; then drawn again, which decodes and makes nothing.
#include <memory>

#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitleBar.h"
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "dialogs/CUIPlacesBarHandler.h"
#include "standins/TestAids.h"
#include "tests/support/framework/BrowserWindow.h"

namespace {

using bench::Count;
using bench::Growth;

constexpr SCLRect kBarFrame = {0, 0, 180, 400};
constexpr float kHeaderHeight = 18;

// A bar in a window of its own, over the favourites that the session has.
class Bar {
 public:
  Bar() {
    window_.Create({60, 60, 200, 420}, "Places", /*visible=*/true, kWindowKindStandard);
    SCLView* root = window_.GetRootView();
    auto* header =
        root->AddSubview(SCLNewView<SCLTitleBar>({0, 0, kBarFrame.width, kHeaderHeight}));
    header->AddTitle(u"Place", static_cast<int32_t>(kBarFrame.width) - 20, -2,
                     SCLFinderColumnLayout::kColumnPictureAndText);
    auto* scroll = root->AddSubview(SCLNewView<SCLFinderScrollView>(
        {0, kHeaderHeight, kBarFrame.width, kBarFrame.height - kHeaderHeight}));
    scroll->SetDocumentView(SCLNewView<SCLFinderView>(scroll->GetContentView()->GetBounds()));
    view_ = static_cast<SCLFinderView*>(scroll->GetDocumentView());
    view_->SetTitleBar(header);
    handler_.Init();
    view_->SetHandler(&handler_);
    handler_.SetModule(&module_);
    handler_.SetPlacesView(view_);
    handler_.BecomeCurrent();
  }
  ~Bar() {
    SCLFinderObject* top = view_->GetTopmostObject();
    view_->InstallRootObject(nullptr);
    delete top;
    view_->SetHandler(nullptr);
  }

  CUIPlacesBarHandler& handler() { return handler_; }
  SCLWindow& window() { return window_; }
  int32_t CountRows() const {
    SCLFinderObject* root = view_->GetRootObject();
    return root ? root->CountChildren() : 0;
  }

 private:
  test::BrowserDialogModule module_;
  SCLWindow window_;
  SCLFinderView* view_ = nullptr;
  CUIPlacesBarHandler handler_;
};

// The favourites of the session come to `count`, made once for each count in turn.
bool HaveFavorites(int32_t count) {
  const int32_t have = ostrel::q::GlobalSession().GetFavorites().Size();
  if (have > count) return false;
  return standins::AddBenchFavoritesForTests(ostrel::q::GlobalSession().GetHandle(), "/bench",
                                             count - have) == count - have;
}

void PlacesBarRebuild(benchmark::State& state) {
  if (!HaveFavorites(Count(state))) state.SkipWithError("no favourites");
  auto bar = std::make_unique<Bar>();
  for (auto _ : state) {
    bar->handler().Refresh();
    bar->window().Draw();
  }
  // The places, then every favourite.
  if (bar->CountRows() < Count(state)) state.SkipWithError("rows missing");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(PlacesBarRebuild)->Apply(Growth);

}  // namespace
