// The texts that the core asks the UI layer for while it fills its own lists: each call costs the
// same however many came before.
#include <string>

#include "Ranges.h"
#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "support/client/CoreNodes.h"
#include "tessaryui/core/ui_layer.h"
#include "tessaryui/standins.h"

namespace {

using bench::Count;
using namespace ostrel::q;

constexpr const char* kStudio = "http://studio.example:3703/";

// A file of the sample studio that the user is logged in to, and the framework's layer.
struct SampleFile {
  SampleFile() {
    QCSession* session = GlobalSession().GetHandle();
    if (!StandInUseSampleWorkspace(session) ||
        !StandInAddUser(session, kStudio, "ann", "secret", "Ann") ||
        !standins::LogInForTests(session, kStudio, "ann", "secret")) {
      return;
    }
    layer = standins::GetUILayer(session);
    QProject project;
    GlobalSession().GetKnownProjectFile(
        QString::NewString("http://studio.example:3703/Catalogue/Spring/Orchard.jpg"), project,
        file, QFlags::New());
  }

  QUILayerInterface* layer = nullptr;
  QFile file;
};

void CallsOf(benchmark::State& state, void (*ask)(QUILayerInterface&, QCString*, const QFile&)) {
  const SampleFile sample;
  if (!sample.layer || !sample.file) return state.SkipWithError("no sample file");
  const QString text = QString::New();
  for (auto _ : state) {
    for (int32_t i = 0; i < Count(state); ++i) ask(*sample.layer, text.GetHandle(), sample.file);
  }
  if (text.IsEmpty()) state.SkipWithError("the text is empty");
  state.SetComplexityN(state.range(0));
}

void UILayerAssetStatusText(benchmark::State& state) {
  CallsOf(state, [](QUILayerInterface& layer, QCString* text, const QFile& file) {
    layer.GetAssetStatusText(text, CoreObjectCast<QAsset>(file).GetHandle(), 17);
  });
}
BENCHMARK(UILayerAssetStatusText)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void UILayerToolTipText(benchmark::State& state) {
  CallsOf(state, [](QUILayerInterface& layer, QCString* text, const QFile& file) {
    layer.GetToolTipText(text, CoreObjectCast<QNode>(file).GetHandle());
  });
}
BENCHMARK(UILayerToolTipText)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
