// Restoring an arrangement of many palettes, and rebuilding the window menu over many windows.
#include <memory>
#include <string>
#include <vector>

#include "Ranges.h"
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/streams/SCLStream.h"

namespace {

using bench::Count;

constexpr int32_t kPalettesPerWindow = 5;
constexpr SCLSize kPaletteSize = {240, 60};

// Palettes in windows of five, written as a layout, then scattered one to a window; each run
// gathers them back.
void PaletteLayoutRestoring(benchmark::State& state) {
  const int32_t windows = Count(state);
  auto like = SCLNewView<SCLDragPaletteContainer>({0, 0, 240, 76});
  std::vector<SCLDragPaletteView*> palettes;
  for (int32_t window = 0; window < windows; ++window) {
    SCLDragPaletteContainer* group = SCLDragPaletteContainer::CreatePaletteWindow(
        {100 + static_cast<float>(window % 40) * 10, 100, 240, 76}, *like, false);
    for (int32_t index = 0; index < kPalettesPerWindow; ++index) {
      auto view = SCLNewView<SCLDragPaletteView>({0, 16, kPaletteSize.width, kPaletteSize.height});
      view->SetName(SCLFormat(u"Palette %d", window * kPalettesPerWindow + index));
      view->SetTitle(view->GetName());
      palettes.push_back(view.get());
      group->AddPaletteView(std::move(view));
    }
    group->SelectPalette(0, true);
  }
  SCLStream layout;
  layout.OpenNew();
  SCLDragPaletteContainer::WriteLayout(layout);

  for (auto _ : state) {
    layout.Rewind();
    SCLDragPaletteContainer::ReadLayout(layout);
    // The groups that were emptied go, as the event loop has them go.
    state.PauseTiming();
    SCLApplication::Get()->DispatchPostedMessages();
    state.ResumeTiming();
  }
  state.counters["palettes"] = static_cast<double>(palettes.size());
  SCLDragPaletteContainer::DeletePaletteWindows();
}
BENCHMARK(PaletteLayoutRestoring)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// Windows of few distinct titles, the case of whose letters differs.
void WindowMenuRebuilding(benchmark::State& state) {
  std::vector<std::unique_ptr<SCLWindow>> windows;
  for (int32_t index = 0; index < Count(state); ++index) {
    auto& window = windows.emplace_back(std::make_unique<SCLWindow>());
    const std::u16string title = index % 2 ? u"report " : u"Report ";
    window->Create({100, 100, 200, 100}, SCLString(SCLFormat(u"%s%d", title, index % 97)), true,
                   kWindowKindStandard);
  }
  SCLMenu& menu = *SCLMenu::GetWindowMenu();
  for (auto _ : state) menu.Rebuild();
  SCLMenu::DisposeSharedMenus();
}
BENCHMARK(WindowMenuRebuilding)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
