// The stand-in core's change notices over the files of one large disk folder: registering a
// listener on each, marking and acknowledging them, reading the marks, and pumping a session
// whose script has nothing due.
#include <memory>
#include <vector>

#include "DiskFolders.h"
#include "Ranges.h"
#include "client/core/QClient.h"
#include "standins/TestAids.h"
#include "standins/core/Interests.h"
#include "standins/core/Node.h"
#include "tessaryui/standins.h"

namespace {

using bench::Count;
using bench::FolderOf;
using bench::Growth;
using namespace ostrel::q;

constexpr int32_t kLargest = 100000;
constexpr int32_t kStateChanged = 8;

// The files of a folder of that many, and a code under which a listener listens to each.
class Listened {
 public:
  explicit Listened(int32_t count) : interest_(GlobalSession().AcquireInterest(kStateChanged)) {
    FolderOf(count).ExploreNodes(listing_, QFlags::New());
    for (const QNode& node : QTypedContainer<QNode>(listing_.GetHandle())) nodes_.push_back(node);
  }
  Listened(const Listened&) = delete;
  Listened& operator=(const Listened&) = delete;
  ~Listened() {
    Unregister();
    GlobalSession().RelinquishInterest(interest_);
  }

  void Register() {
    for (const QNode& node : nodes_) node.RegisterInterest(&listener_, interest_);
  }
  void Unregister() {
    for (const QNode& node : nodes_) node.UnregisterInterest(&listener_, interest_);
  }
  // As a change of each file's state would.
  void MarkFirst(size_t count) {
    for (size_t i = 0; i < count; ++i) {
      standins::NoteStateChanged(standins::As<standins::Node>(nodes_[i].GetHandle()));
    }
  }
  void AcknowledgeAll() {
    for (const QNode& node : nodes_) GlobalSession().AcknowledgeAffectedNode(interest_, node);
  }

  int32_t interest() const { return interest_; }
  size_t size() const { return nodes_.size(); }

 private:
  QContainer listing_;
  std::vector<QNode> nodes_;
  int32_t interest_;
  int listener_ = 0;
};

void CoreRegistrations(benchmark::State& state) {
  Listened files(Count(state));
  for (auto _ : state) {
    files.Register();
    files.Unregister();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreRegistrations)->Apply(Growth);

void CoreMarksAndAcknowledgements(benchmark::State& state) {
  Listened files(Count(state));
  files.Register();
  for (auto _ : state) {
    files.MarkFirst(files.size());
    files.AcknowledgeAll();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreMarksAndAcknowledgements)->Apply(Growth);

// Of the largest folder's files, only the counted ones are marked.
void CoreExploreAffectedNodes(benchmark::State& state) {
  Listened files(kLargest);
  files.Register();
  files.MarkFirst(Count(state));
  for (auto _ : state) {
    QTypedContainer<QNode> marked;
    GlobalSession().ExploreAffectedNodes(files.interest(), marked);
    benchmark::DoNotOptimize(marked.Size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CoreExploreAffectedNodes)->Apply(Growth);

// A script of that many steps, none of them due for a day.
void CorePumpWithNothingDue(benchmark::State& state) {
  constexpr double kDay = 24 * 60 * 60;
  std::vector<standins::OtherUserStep> steps(Count(state),
                                             {.at = kDay,
                                              .action = standins::OtherUserAction::kLock,
                                              .path = u"Design Studio/Catalogue/Spring/Lake.jpg"});
  // A session of its own, whose script ends with it.
  const std::unique_ptr<void, void (*)(void*)> handle(StandInNewSession("Pumped"), StandInRelease);
  const QSession session(static_cast<QCSession*>(handle.get()));
  standins::PlayScriptForTests(session.GetHandle(), std::move(steps));
  const QFlags flags = QFlags::New();
  for (auto _ : state) benchmark::DoNotOptimize(session.Pump(flags));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(CorePumpWithNothingDue)->Apply([](benchmark::internal::Benchmark* benchmark) {
  Growth(benchmark);
  benchmark->Complexity(benchmark::o1)->Unit(benchmark::kNanosecond);
});

}  // namespace
