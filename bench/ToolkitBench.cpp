// Filling a menu, appending to a text, loading a module and repainting a dialog.
#include <memory>
#include <string>

#include "Ranges.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "entry/CUILoginDialogHandler.h"
#include "entry/LoadModule.h"
#include "entry/ProgressMessageHandler.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "graphics/views/SCLView.h"

namespace {

using bench::Count;
using bench::Growth;

SCLWString Numbered(std::u16string_view text, int32_t number) {
  return SCLFormat(u"%s %d", text, number);
}

// Each round starts from an empty menu. The time covers formatting the titles and making the items
// as well as adding them.
void MenuFilling(benchmark::State& state) {
  for (auto _ : state) {
    auto menu = SCLNew<SCLMenu>(u"Recent Projects");
    for (int32_t i = 0; i < Count(state); ++i) {
      menu->AddItem(SCLNew<SCLMenuItem>(Numbered(u"Project", i)));
    }
    // The menu is destroyed with the clock stopped, so that freeing up to 100,000 items does not
    // count as filling.
    state.PauseTiming();
    menu.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(MenuFilling)->Apply(Growth);

// Lines appended one by one to a text in a window on the screen, as a log is.
void TextAppending(benchmark::State& state) {
  // One window serves every round; only the text view is new, so each text begins empty.
  SCLWindow window;
  window.Create({100, 100, 400, 300}, "Log", true, kWindowKindStandard);
  for (auto _ : state) {
    auto* view = window.GetRootView()->AddSubview(SCLNewView<SCLTextView>({0, 0, 400, 300}));
    for (int32_t i = 0; i < Count(state); ++i) view->AppendText(Numbered(u"\rLine", i));
    // Painted once after the last line and inside the timed part, so a round is all the appends
    // plus a single draw.
    window.Draw();
    state.PauseTiming();
    delete view;
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(TextAppending)->Apply(Growth);

// The order matters, because kWindowOf below is indexed by the same numbers: 1 loads "Progress"
// here and casts its main object to ProgressMessageHandler there. "MultiStatus" stands last
// because it has no entry there, so it is loaded but not repainted.
constexpr const char* kDialogs[] = {"LoginDialog", "Progress", "GenericError", "MultiStatus"};

void ModuleLoading(benchmark::State& state) {
  const char* name = kDialogs[state.range(0)];
  state.SetLabel(name);
  for (auto _ : state) {
    std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(name);
    if (!module) state.SkipWithError("the module did not load");
    state.PauseTiming();
    module.reset();
    state.ResumeTiming();
  }
}
// DenseRange includes its upper end, hence the - 1: four names give the arguments 0 to 3.
BENCHMARK(ModuleLoading)->DenseRange(0, std::size(kDialogs) - 1)->Unit(benchmark::kMillisecond);

// The windows of the first dialogs, from the modules' main objects.
SCLWindow* (*const kWindowOf[])(SCLObject* main) = {
    [](SCLObject* main) { return SCLCast<CUILoginDialogHandler>(main)->GetWindow(); },
    [](SCLObject* main) { return &SCLCast<ProgressMessageHandler>(main)->GetWindow(); },
    [](SCLObject* main) { return SCLCast<SCLWindow>(main); },
};

void DialogRepainting(benchmark::State& state) {
  const char* name = kDialogs[state.range(0)];
  state.SetLabel(name);
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule(name);
  // The window is reached through the module's main object, so the module is held until the
  // function ends.
  SCLWindow* window = module ? kWindowOf[state.range(0)](module->GetMainObject()) : nullptr;
  if (!window) return state.SkipWithError("the module has no window");
  window->Show();
  for (auto _ : state) {
    window->Draw();
  }
}
BENCHMARK(DialogRepainting)->DenseRange(0, std::size(kWindowOf) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
