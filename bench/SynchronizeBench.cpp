// Synchronising the files of a folder of the sample studio, each by its URL: looking them up,
// preflighting them and sorting what the core says. They are in step after the first round, so
// what is timed is the work that every synchronisation does.
#include <string>

#include "Ranges.h"
#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"

namespace {

using bench::Count;
using namespace ostrel::q;

constexpr const char* kStudio = "http://studio.example:3703/";

// The URLs of the files of "Sync N" in the studio's Catalogue, made on first use.
QContainer BenchURLs(int32_t count) {
  QCSession* session = GlobalSession().GetHandle();
  QContainer urls;
  if (!StandInUseSampleWorkspace(session) ||
      !StandInAddUser(session, kStudio, "ann", "secret", "Ann") ||
      !standins::LogInForTests(session, kStudio, "ann", "secret")) {
    return urls;
  }
  const std::string catalogue = std::string(kStudio) + "Catalogue";
  const std::string name = "Sync " + std::to_string(count);
  const std::string folder = catalogue + "/" + name + "/";
  if (GlobalSession().GetKnownNode(QURL::NewURL8(GlobalSession(), folder.c_str())) == QNode()) {
    standins::AddBenchFolderForTests(session, catalogue.c_str(), name.c_str(), count);
  }
  for (int32_t number = 1; number <= count; ++number) {
    std::string digits = std::to_string(number);
    digits.insert(0, 6 - digits.size(), '0');
    const std::string url = folder + "Picture " + digits + ".jpg";
    urls.Add(QURL::NewURL8(GlobalSession(), url.c_str()));
  }
  return urls;
}

void SynchronizeURLs(benchmark::State& state) {
  const QContainer urls = BenchURLs(Count(state));
  if (urls.Size() != Count(state)) return state.SkipWithError("no files to synchronise");
  AlertDataInternal alerts(nullptr);
  QContainer handed_back;
  // The first round brings the working copies into step.
  if (alerts.SynchronizeAssets(urls, &handed_back, false) != 0) {
    return state.SkipWithError("the files could not be brought into step");
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(alerts.SynchronizeAssets(urls, &handed_back, false));
  }
  if (handed_back.Size() != 0) state.SkipWithError("files were handed back");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(SynchronizeURLs)
    ->RangeMultiplier(10)
    ->Range(1000, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
