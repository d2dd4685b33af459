// The stand-in core's store, and the script of another user's work that it plays.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "client/core/QClient.h"
#include "fuzz/FuzzTargets.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "standins/TestAids.h"
#include "standins/core/Session.h"
#include "tessaryui/standins.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;

constexpr const char* kStudio = "http://studio.example:3703/";
// What a walk over a store's Workspaces reads at most, so that a large store ends in time.
constexpr int kMostNodes = 400;
constexpr int32_t kLastProperty = 18;
constexpr int32_t kFromWhatIsKnown = 1;

fs::path Home() { return getenv("HOME"); }

// The core keeps its files in the user's data folder, which each input gets anew.
fs::path FreshDataFolder() {
  const fs::path folder = Home() / "data";
  fs::remove_all(folder);
  fs::create_directories(folder);
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  return folder / "tessary";
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A session of the core for one input, as a host makes it, bound to the framework's wrappers.
class SessionScope {
 public:
  SessionScope() : handle_(StandInNewSession("Fuzz Host")) {
    BindStandInCore();
    GlobalSession() = QSession(static_cast<QCSession*>(handle_));
  }
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;
  ~SessionScope() {
    GlobalSession().Reset();
    standins::ResetTestAids();
    StandInRelease(handle_);
  }

  void* handle() const { return handle_; }
  standins::Session& session() const { return *standins::As<standins::Session>(handle_); }

 private:
  void* handle_;
};

// Lists the Workspaces that the store holds, and everything in them, with every property.
void WalkWorkspaces() {
  const QNode top = CoreObjectCast<QNode>(GlobalSession());
  if (!top) std::abort();
  QFlags flags = QFlags::New();
  flags.AddFlag(kFromWhatIsKnown);
  std::vector<QNode> pending = {top};
  for (int walked = 0; !pending.empty() && walked < kMostNodes; ++walked) {
    const QNode node = pending.back();
    pending.pop_back();
    for (int32_t property = 0; property <= kLastProperty; ++property) {
      QString text = QString::New();
      node.GetPropertyString(property, text);
    }
    if (node != top) {
      QTypedContainer<QURL> urls;
      node.ExploreCanonicalPathURLs(urls);
    }
    if (!node.IsContainer()) continue;
    QTypedContainer<QNode> children;
    node.ExploreNodes(children, flags);
    for (const QNode& child : children) pending.push_back(child);
  }
}

// A store that the core refuses says why, and stays as it was; one that it takes answers.
void ReadCoreStore(std::span<const uint8_t> input) {
  const fs::path folder = FreshDataFolder();
  fs::create_directories(folder);
  const fs::path file = folder / "core.db";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(input.data()),
             static_cast<std::streamsize>(input.size()));
  bool is_open = false;
  std::string error;
  {
    const SessionScope scope;
    WalkWorkspaces();
    StandInSetSetting(scope.handle(), "ui", "fuzz", "1");
    is_open = scope.session().store.IsOpen();
    error = scope.session().store.error();
  }
  if (is_open) return;
  if (error.empty()) std::abort();
  if (Contents(file) != std::string(input.begin(), input.end())) std::abort();
}

// The sample's store, as the core writes it, and stores that it must refuse.
std::vector<Bytes> CoreStoreSeeds() {
  const fs::path folder = FreshDataFolder();
  {
    const SessionScope scope;
    StandInUseSampleWorkspace(scope.handle());
    StandInAddUser(scope.handle(), kStudio, "ann", "secret", "Ann Lindqvist");
    StandInSetSetting(scope.handle(), "ui", "showSystemDialog", "false");
  }
  const std::string sample = Contents(folder / "core.db");
  std::string newer = sample;
  // The header's user_version, big-endian at offset 60.
  constexpr size_t kUserVersion = 60;
  if (newer.size() > kUserVersion + 4) newer[kUserVersion + 3] = 99;
  return {BytesOf(sample), BytesOf(newer), BytesOf(std::string(500, 'x'))};
}

// The sample Workspace with its user, made once and copied for each input.
const fs::path& SampleTemplate() {
  static const fs::path kept = [] {
    const fs::path folder = FreshDataFolder();
    {
      const SessionScope scope;
      if (StandInUseSampleWorkspace(scope.handle()) != 1 ||
          StandInAddUser(scope.handle(), kStudio, "ann", "secret", "Ann Lindqvist") != 1) {
        std::abort();
      }
    }
    const fs::path copy = Home() / "sample";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    return copy;
  }();
  return kept;
}

std::set<fs::path> Entries(const fs::path& folder) {
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The script is played to its end on the sample, and nothing outside the core's folder changes.
void PlayOtherUserScript(std::span<const uint8_t> input) {
  const fs::path& sample = SampleTemplate();
  const fs::path folder = FreshDataFolder();
  fs::copy(sample, folder, fs::copy_options::recursive);
  const std::set<fs::path> home = Entries(Home());
  const std::string text(input.begin(), std::find(input.begin(), input.end(), 0));
  {
    const SessionScope scope;
    // The store has it already, so that this only serves it.
    StandInUseSampleWorkspace(scope.handle());
    standins::LogInForTests(static_cast<QCSession*>(scope.handle()), kStudio, "ann", "secret");
    StandInPlayScript(scope.handle(), text.c_str());
    for (int second = 0; second < 20; ++second) {
      StandInPump(scope.handle());
      Display().AdvanceClock(1);
    }
    Display().AdvanceClock(1e9);
    StandInPump(scope.handle());
    WalkWorkspaces();
  }
  if (Entries(Home()) != home || Entries(folder.parent_path()) != std::set<fs::path>{"tessary"}) {
    std::abort();
  }
}

std::vector<Bytes> ScriptSeeds() {
  std::ifstream demo(fs::path(TESSARY_FUZZ_SOURCES) / "examples/demo/other-user.txt");
  return {BytesOf(std::string(std::istreambuf_iterator<char>(demo), {})),
          BytesOf("at 0 add \"Design Studio/Catalogue/Spring/Drafts/\"\n"
                  "at 0.5 rename \"Design Studio/Catalogue/Spring/Lake.jpg\" \"Pond.jpg\"\n"
                  "at 1 move \"Design Studio/Catalogue/Spring/Pond.jpg\" "
                  "\"Design Studio/Catalogue/Autumn\"\n"
                  "at 1 delete \"Design Studio/Catalogue/Autumn/Pond.jpg\" # gone\n"
                  "at 2 restore \"Design Studio/Catalogue/Autumn/Pond.jpg\"\n"
                  "at 3 offline \"Design Studio\"\nat 4 online \"Design Studio\"\n"
                  "at 4 logout \"Design Studio\"\nat 5 busy 1.5\n")};
}

}  // namespace

const Target kCoreStores{"core-stores", ReadCoreStore, CoreStoreSeeds};
const Target kOtherUserScripts{"other-user-scripts", PlayOtherUserScript, ScriptSeeds};

}  // namespace fuzz
