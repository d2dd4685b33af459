// What the stand-in core asks its client's UI layer for its own user, as a host has it do.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Node.h"
#include "standins/core/Operations.h"
#include "standins/core/Project.h"
#include "standins/core/Session.h"
#include "standins/core/Tree.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

constexpr int kRan = 1;
constexpr int kCancelled = 0;
constexpr int kFailed = -1;

// Copies the report into the caller's buffer, cut short to fit, and always ended.
void Report(const std::string& text, char* report, size_t size) {
  if (!report || size == 0) return;
  const size_t length = std::min(text.size(), size - 1);
  std::memcpy(report, text.data(), length);
  report[length] = '\0';
}

// "Flyer on Design Studio".
std::string Describe(ProjectNode& project) {
  std::u16string line = project.GetName();
  if (ServerNode* server = project.GetServer()) {
    line += u" on " + server->GetProperty(kPropertyDisplayName, nullptr).value_or(u"");
  }
  return platform::PathFromText(line);
}

// The Workspace asset whose working copy lies at the path; a new file of the working copies
// becomes one, as the session's known URLs make it. Null for anything else.
Ref<WorkspaceAsset> AssetOfWorkingCopy(Session& session, const char* path) {
  if (!path) return nullptr;
  const std::u16string text = Widen(path);
  const Ref<ProjectNode> project(ProjectForReplicaPath(session, text));
  auto* workspace = dynamic_cast<WorkspaceProject*>(static_cast<ProjectNode*>(project));
  if (!workspace) return nullptr;
  const Ref<URL> url(URLForReplica(session, text));
  Ref<Node> node(url ? FindKnownNode(session, url) : nullptr);
  if (!node && url) node = workspace->AdoptWorkingCopy(url);
  return node ? AssetStandingFor(*node) : nullptr;
}

// Where a file stood before a synchronisation, for telling afterwards what became of it.
struct FileBefore {
  Ref<WorkspaceAsset> file;
  int32_t action;
  int32_t head;
  int32_t replica_version;
  int32_t lock_state;
};

std::string Version(int32_t number) { return "version " + std::to_string(number); }

// "downloaded version 3", or why nothing happened.
std::string OutcomeOf(const FileBefore& before, bool handed_back) {
  WorkspaceAsset& file = *before.file;
  file.Refresh();
  const WorkspaceAsset::Record& now = file.record();
  if (handed_back) {
    if (file.LockState() == 2) {
      return "in use by " + platform::PathFromText(now.lock_owner_display_name) + ", left as it is";
    }
    return "open in another application, left as it is";
  }
  const bool has_new_version = now.head > before.head;
  switch (before.action) {
    case kQSyncNothing:
      return "already in step";
    case kQSyncDownload:
      return now.replica_version > before.replica_version ? "downloaded " + Version(now.head)
                                                          : "not downloaded";
    case kQSyncUpload:
      return has_new_version ? "uploaded as " + Version(now.head) : "not uploaded";
    case kQSyncCheckIn:
      return has_new_version ? "checked in as " + Version(now.head) : "not checked in";
    case kQSyncCancelCheckOut:
      return file.LockState() == 0 ? "check-out cancelled" : "still checked out";
    case kQSyncConflict:
      return has_new_version ? "this computer's copy kept as " + Version(now.head)
                             : "left as it is";
    default:
      return "left as it is";
  }
}

// The files of the folders around the given ones, by their ids.
std::set<int64_t> FilesAround(const std::vector<FileBefore>& files,
                              std::vector<Ref<WorkspaceAsset>>* found = nullptr) {
  std::set<int64_t> folders;
  std::set<int64_t> ids;
  for (const FileBefore& before : files) {
    const Ref<Node> parent(before.file->GetParent());
    auto* folder = dynamic_cast<WorkspaceAsset*>(static_cast<Node*>(parent));
    if (!folder || !folders.insert(folder->id()).second) continue;
    std::vector<Ref<WorkspaceAsset>> inside;
    GatherFiles(*folder, inside);
    for (WorkspaceAsset* file : inside) {
      if (ids.insert(file->id()).second && found) found->emplace_back(file);
    }
  }
  return ids;
}

// A line for each file, in the order given, and one for each file that the user saved beside
// them as a new one.
std::string Describe(const std::vector<FileBefore>& files, const std::set<int64_t>& around_before,
                     const ClientSync& sync) {
  std::string lines;
  for (const FileBefore& before : files) {
    const bool handed_back = std::ranges::any_of(
        sync.handed_back, [&](WorkspaceAsset* file) { return file->id() == before.file->id(); });
    lines += platform::PathFromText(before.file->PathInProject()) + ": " +
             OutcomeOf(before, handed_back) + "\n";
  }
  std::vector<Ref<WorkspaceAsset>> around;
  FilesAround(files, &around);
  for (WorkspaceAsset* file : around) {
    if (around_before.contains(file->id()) || !file->record().head) continue;
    lines += platform::PathFromText(file->PathInProject()) + ": saved as a new file, uploaded as " +
             Version(file->record().head) + "\n";
  }
  return lines;
}

}  // namespace
}  // namespace standins

using namespace standins;

int StandInAskNewProject(void* handle, void* parent_window, char* report, size_t size) {
  Report("", report, size);
  Session* session = As<Session>(handle);
  ostrel::q::QUILayerInterface* layer = session ? ClientDialogs(*session) : nullptr;
  if (!layer) return kFailed;
  QCProject* created = nullptr;
  if (!layer->NewProject(&created, nullptr, static_cast<platform::WindowRef>(parent_window))) {
    return kCancelled;
  }
  // The layer handed the project over with a reference of ours.
  const Ref<ProjectNode> project(As<ProjectNode>(created));
  StandInRelease(created);
  if (!project) return kFailed;
  Report(Describe(*project) + "\n", report, size);
  return kRan;
}

int StandInSynchronize(void* handle, void* parent_window, const char* const* paths, size_t count,
                       char* report, size_t size) {
  Report("", report, size);
  Session* session = As<Session>(handle);
  if (!session || (count > 0 && !paths) || !ClientDialogs(*session)) return kFailed;
  std::vector<Ref<Node>> nodes;
  std::vector<FileBefore> files;
  for (size_t index = 0; index < count; ++index) {
    const Ref<WorkspaceAsset> asset = AssetOfWorkingCopy(*session, paths[index]);
    if (!asset) {
      Report(std::string(paths[index] ? paths[index] : "") +
                 ": not a working copy of a Workspace's file or folder\n",
             report, size);
      return kFailed;
    }
    nodes.emplace_back(static_cast<WorkspaceAsset*>(asset));
    std::vector<Ref<WorkspaceAsset>> below;
    GatherFiles(*asset, below);
    for (WorkspaceAsset* file : below) {
      if (std::ranges::any_of(files, [&](const FileBefore& known) { return known.file == file; })) {
        continue;
      }
      files.push_back({file, file->SyncActionNow(), file->record().head,
                       file->record().replica_version, file->LockState()});
    }
  }
  const std::set<int64_t> around = FilesAround(files);
  ClientSync sync;
  if (!SyncThroughClient(nodes, static_cast<platform::WindowRef>(parent_window), sync)) {
    return nodes.empty() ? kRan : kFailed;
  }
  Report(Describe(files, around, sync), report, size);
  if (!sync.agreed || sync.status->code == kQStatusCodeCancelled) return kCancelled;
  return sync.status->IsSuccess() ? kRan : kFailed;
}
