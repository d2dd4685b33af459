// The stand-in core's listings of one large disk folder: listing it, the differences of two
// listings, the display name of each item, and sorting the items by name.
#include <malloc.h>

#include <algorithm>
#include <random>
#include <vector>

#include "DiskFolders.h"
#include "Ranges.h"
#include "client/core/QClient.h"

namespace {

using bench::Count;
using bench::FolderOf;
using bench::Growth;
using namespace ostrel::q;

constexpr int32_t kDisplayName = 13;

std::vector<QNode> NodesOf(const QContainer& listing) {
  std::vector<QNode> nodes;
  for (const QNode& node : QTypedContainer<QNode>(listing.GetHandle())) nodes.push_back(node);
  return nodes;
}

// Bytes that malloc has handed out and not yet had back, so the difference of two readings is what
// was allocated in between and is still held.
size_t HeapInUse() { return mallinfo2().uordblks; }

void CoreExploreNodes(benchmark::State& state) {
  const QNode folder = FolderOf(Count(state));
  size_t bytes = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    {
      QContainer children;
      folder.ExploreNodes(children, QFlags::New());
      // Read while the listing is alive, so its blocks still count. Only the last pass's figure
      // reaches the counter: 5,000,000 bytes for 10,000 items, say, would be reported as 500.
      bytes = HeapInUse() - before;
      benchmark::DoNotOptimize(children.Size());
      // The clock stops inside the block, so that destroying the listing at the closing brace is
      // not timed; it starts again once the listing is gone.
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  // All that a listed item costs: its node, its place in the core's table and in the listing.
  state.counters["bytes_per_item"] = static_cast<double>(bytes) / Count(state);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreExploreNodes)->Apply(Growth);

void CoreCalculateDifferences(benchmark::State& state) {
  const QNode folder = FolderOf(Count(state));
  QContainer before, after;
  folder.ExploreNodes(before, QFlags::New());
  folder.ExploreNodes(after, QFlags::New());
  // One slot for each item of the older listing; the call gets only a bare pointer to them, with
  // no length.
  std::vector<void*> rows(before.Size());
  for (auto _ : state) {
    // Resets the slots to one non-null address, so that no pass starts from what an earlier call
    // left there.
    std::fill(rows.begin(), rows.end(), &rows);
    QContainer added;
    folder.CalculateDifferences(added, rows.data(), before, after);
    benchmark::DoNotOptimize(added.Size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreCalculateDifferences)->Apply(Growth);

void CoreDisplayNames(benchmark::State& state) {
  const QNode folder = FolderOf(Count(state));
  QContainer listing;
  folder.ExploreNodes(listing, QFlags::New());
  const std::vector<QNode> nodes = NodesOf(listing);
  for (auto _ : state) {
    QString name = QString::New();
    for (const QNode& node : nodes) {
      node.GetPropertyString(kDisplayName, name);
      benchmark::DoNotOptimize(name.GetUniString());
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreDisplayNames)->Apply(Growth);

void CoreSortByName(benchmark::State& state) {
  const QNode folder = FolderOf(Count(state));
  QContainer listing;
  folder.ExploreNodes(listing, QFlags::New());
  const std::vector<QNode> listed = NodesOf(listing);
  const QFlags flags = QFlags::New();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<QNode> nodes = listed;
    // The seed depends only on the count, so each pass sorts the same permutation. The copy and
    // the shuffle are made with the clock stopped.
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(Count(state)));
    state.ResumeTiming();
    std::sort(nodes.begin(), nodes.end(), [&](const QNode& a, const QNode& b) {
      return a.ComparePropertyValue(kDisplayName, b, flags) < 0;
    });
    benchmark::DoNotOptimize(nodes.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreSortByName)->Apply([](benchmark::internal::Benchmark* benchmark) {
  Growth(benchmark);
  // A later Complexity replaces an earlier one, so this comes after Growth and fits the times to n
  // log n.
  benchmark->Complexity(benchmark::oNLogN);
});

}  // namespace
