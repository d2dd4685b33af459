// What moves bytes between a Workspace and the working copies: downloads write the head versions
// to the working copies, uploads make new versions from them. Each file is one transaction of the
// store, written once all its bytes have arrived, so that a stopped transfer leaves the files it
// had not finished as they were.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/PosixFiles.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Progress.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

// The working copy may replace a head newer than the version that it came from, as when a
// conflict is settled in its favour.
constexpr int32_t kFlagKeepWorkingCopy = 19;

// The Workspace project that a transfer of the assets goes to and from, or else null and the
// answer: what the desktop holds is its own working copy, and needs no transfer.
WorkspaceProject* ProjectOfTransfer(QCProject* handle, QCContainer* assets, QCStatus*& answer) {
  ProjectNode* node = As<ProjectNode>(handle);
  auto* project = dynamic_cast<WorkspaceProject*>(node);
  if (node && node->IsDesktopProject() && As<Container>(assets)) {
    answer = NewSuccess();
  } else if (!project || !As<Container>(assets)) {
    answer = NewFailure(kQStatusCodeBadParameterPassed);
  } else if (const int32_t code = CheckReachable(*project)) {
    answer = FailureOf(code);
  } else {
    return project;
  }
  return nullptr;
}

// The files at or below the assets of the project in a container, each once.
std::vector<Ref<WorkspaceAsset>> FilesOf(WorkspaceProject& project, QCContainer* handle,
                                         std::vector<Ref<WorkspaceAsset>>* folders = nullptr) {
  std::vector<Ref<WorkspaceAsset>> found;
  for (Object* item : As<Container>(handle)->items) {
    auto* asset = dynamic_cast<WorkspaceAsset*>(item);
    if (!asset || &asset->project() != &project) continue;
    if (folders && asset->IsFolder()) folders->emplace_back(asset);
    GatherFiles(*asset, found);
  }
  std::vector<Ref<WorkspaceAsset>> files;
  for (WorkspaceAsset* file : found) {
    if (std::find(files.begin(), files.end(), file) == files.end()) files.emplace_back(file);
  }
  return files;
}

// Downloads

// Whether the file's working copy should become its head version, or why it may not.
int32_t CheckDownload(WorkspaceAsset& file, bool& needed) {
  needed = false;
  if (file.IsDeleted()) return kQStatusCodeNoSuchResource;
  const WorkspaceAsset::Record& record = file.record();
  if (!record.head) return kQStatusCodeSuccess;
  if (file.ReplicaPath().empty()) return kQStatusCodeNoMountPoint;
  // Changes that nobody has checked in would be lost.
  if (file.HasLocalChanges()) return kQStatusCodeWouldClobberModified;
  needed = record.replica_version != record.head || !file.GetExists(1);
  return kQStatusCodeSuccess;
}

int32_t DownloadFile(WorkspaceAsset& file, Transfer& transfer) {
  Store& store = file.project().GetServer()->store();
  const int32_t head = file.record().head;
  Store::Query row = store("SELECT bytes FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file.id(), head);
  if (!row.Step()) return kQStatusCodeNoSuchResource;
  const std::string bytes = row.Bytes(0);
  if (!transfer.Move(file.record().name, bytes.size())) return kQStatusCodeCancelled;
  const std::string path = file.ReplicaPath();
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  if (!WriteWorkingCopy(path, bytes)) return kQStatusCodeDiskFailure;
  if (!store("UPDATE assets SET replica_version = ?, replica_time = ? WHERE id = ?")
           .Bind(head, ModifiedTimeOf(path), file.id())
           .Run()) {
    return kQStatusCodeDatabaseFailure;
  }
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

QCStatus* Download(QCProject* handle, QCContainer* assets, QCFlags*) {
  QCStatus* answer = nullptr;
  WorkspaceProject* project = ProjectOfTransfer(handle, assets, answer);
  if (!project) return answer;
  if (!project->IsMounted()) return NewFailure(kQStatusCodeNoMountPoint);

  std::vector<Ref<WorkspaceAsset>> folders;
  BatchOutcome outcome;
  std::vector<Ref<WorkspaceAsset>> needed;
  uint64_t bytes = 0;
  for (WorkspaceAsset* file : FilesOf(*project, assets, &folders)) {
    bool is_needed = false;
    outcome.Add(CheckDownload(*file, is_needed));
    if (!is_needed) continue;
    needed.emplace_back(file);
    bytes += file->record().size;
  }
  for (WorkspaceAsset* folder : folders) {
    std::error_code ignored;
    if (!folder->ReplicaPath().empty()) {
      std::filesystem::create_directories(folder->ReplicaPath(), ignored);
    }
  }
  Transfer transfer(project->GetServer()->session(), u"Downloading", bytes);
  for (WorkspaceAsset* file : needed) {
    const int32_t code = DownloadFile(*file, transfer);
    if (code == kQStatusCodeCancelled) return NewFailure(kQStatusCodeCancelled);
    outcome.Add(code);
  }
  return outcome.Status();
}

// Uploads

// Whether the file's working copy makes a new version, or why it may not.
int32_t CheckUpload(WorkspaceAsset& file, bool keeps_working_copy, bool& needed) {
  needed = false;
  if (file.IsDeleted()) return kQStatusCodeNoSuchResource;
  if (file.LockState() == kQLockByOtherUser) return kQStatusCodeLockedElsewhere;
  if (!file.GetExists(1)) return kQStatusCodeNoSuchReplica;
  const WorkspaceAsset::Record& record = file.record();
  if (record.head && !file.HasLocalChanges() && record.replica_version == record.head) {
    return kQStatusCodeSuccess;
  }
  // Someone else's newer version would be lost.
  if (record.head && record.replica_version < record.head && !keeps_working_copy) {
    return kQStatusCodeWouldClobberCurrent;
  }
  needed = true;
  return kQStatusCodeSuccess;
}

int32_t UploadFile(WorkspaceAsset& file, std::u16string_view comment, Transfer& transfer) {
  const std::string path = file.ReplicaPath();
  std::string bytes;
  if (!ReadWorkingCopy(path, bytes)) return kQStatusCodeNoSuchReplica;
  if (!transfer.Move(file.record().name, bytes.size())) return kQStatusCodeCancelled;
  ServerNode& server = *file.project().GetServer();
  Store& store = server.store();
  Store::Transaction transaction(store);
  int32_t number = 0;
  const bool done =
      AddVersion(store, file, bytes, server.CurrentUser(), comment, file.record().head, number) &&
      store("UPDATE assets SET replica_version = ?, replica_time = ? WHERE id = ?")
          .Bind(number, ModifiedTimeOf(path), file.id())
          .Run() &&
      transaction.Commit();
  if (!done) return kQStatusCodeDatabaseFailure;
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

QCStatus* Upload(QCProject* handle, QCContainer* assets, QCString* comment, QCFlags* flags) {
  QCStatus* answer = nullptr;
  WorkspaceProject* project = ProjectOfTransfer(handle, assets, answer);
  if (!project) return answer;

  const bool keeps_working_copy = HasFlag(flags, kFlagKeepWorkingCopy);
  BatchOutcome outcome;
  std::vector<Ref<WorkspaceAsset>> needed;
  for (WorkspaceAsset* file : FilesOf(*project, assets)) {
    bool is_needed = false;
    outcome.Add(CheckUpload(*file, keeps_working_copy, is_needed));
    if (is_needed) needed.emplace_back(file);
  }
  const std::u16string text = TextOf(comment);
  Transfer transfer(project->GetServer()->session(), u"Uploading", WorkingCopyBytes(needed));
  for (WorkspaceAsset* file : needed) {
    const int32_t code = UploadFile(*file, text, transfer);
    if (code == kQStatusCodeCancelled) return NewFailure(kQStatusCodeCancelled);
    outcome.Add(code);
  }
  return outcome.Status();
}

// Synchronising

// Without a client that asks its user, a synchronisation downloads what is out of date and leaves
// each file that has changed on both sides as it is, failing with the code for that.
QCStatus* SyncAlone(const std::vector<Ref<Node>>& nodes) {
  std::vector<NodeFailure> failures;
  std::vector<Ref<WorkspaceAsset>> outdated;
  for (Node* node : nodes) {
    // The disk is always in step with itself.
    const auto* project = dynamic_cast<ProjectNode*>(node);
    if (dynamic_cast<DiskNode*>(node) || (project && project->IsDesktopProject())) continue;
    WorkspaceAsset* asset = AssetStandingFor(*node);
    if (!asset) {
      failures.push_back({node, kQStatusCodeBadParameterPassed});
      continue;
    }
    if (const int32_t code = CheckReachable(asset->project())) {
      failures.push_back({node, code});
      continue;
    }
    std::vector<Ref<WorkspaceAsset>> files;
    GatherFiles(*asset, files);
    for (WorkspaceAsset* file : files) {
      const int32_t action = file->SyncActionNow();
      if (action == kQSyncConflict) failures.push_back({file, kQStatusCodeWouldClobberModified});
      const bool is_new = std::find(outdated.begin(), outdated.end(), file) == outdated.end();
      if (action == kQSyncDownload && is_new) outdated.emplace_back(file);
    }
  }
  if (!outdated.empty()) {
    uint64_t bytes = 0;
    for (WorkspaceAsset* file : outdated) bytes += file->record().size;
    Transfer transfer(outdated.front()->project().GetServer()->session(), u"Downloading", bytes);
    for (WorkspaceAsset* file : outdated) {
      const int32_t code = DownloadFile(*file, transfer);
      if (code != kQStatusCodeSuccess) failures.push_back({file, code});
      if (code == kQStatusCodeCancelled) break;
    }
  }
  return MultiStatusOf(failures);
}

// A client that asks its user has its layer settle everything with the user: one comment, the
// transfers, and each conflict. The disk, and what is not a Workspace's, it does not synchronise.
QCStatus* SyncUI(QCNode* handle, QCContainer* nodes, platform::WindowRef parent, QCFlags*) {
  const std::vector<Ref<Node>> all = NodesOf(handle, nodes);
  ClientSync sync;
  if (!SyncThroughClient(all, parent, sync)) return SyncAlone(all);
  if (!sync.agreed) return FailureOf(kQStatusCodeCancelled);
  return HandleOf(std::move(sync.status).Lend());
}

}  // namespace

WorkspaceAsset* AssetStandingFor(Node& node) {
  if (auto* project = dynamic_cast<WorkspaceProject*>(&node)) {
    return dynamic_cast<WorkspaceAsset*>(project->GetRootFolder());
  }
  return dynamic_cast<WorkspaceAsset*>(&node);
}

bool SyncThroughClient(const std::vector<Ref<Node>>& nodes, platform::WindowRef parent,
                       ClientSync& sync) {
  std::vector<Ref<URL>> urls;
  ServerNode* server = nullptr;
  for (Node* node : nodes) {
    WorkspaceAsset* asset = AssetStandingFor(*node);
    if (!asset) continue;
    urls.emplace_back(asset->GetURL());
    if (!server) server = asset->project().GetServer();
  }
  ostrel::q::QUILayerInterface* layer = server ? ClientDialogs(server->session()) : nullptr;
  if (!layer) return false;
  const Ref<Object> given(As<Object>(NewContainer(urls)));
  const Ref<Object> returned(As<Object>(NewContainer(std::vector<Ref<Object>>{})));
  sync.status = new Status;
  sync.agreed = layer->SynchronizeAssets(HandleAs<QCContainer*>(static_cast<Object*>(given)),
                                         HandleAs<QCContainer*>(static_cast<Object*>(returned)),
                                         parent, HandleOf(static_cast<Status*>(sync.status)));
  for (Object* item :
       As<Container>(HandleAs<QCContainer*>(static_cast<Object*>(returned)))->items) {
    if (auto* file = dynamic_cast<WorkspaceAsset*>(item)) sync.handed_back.emplace_back(file);
  }
  return true;
}

bool ReadWorkingCopy(const std::string& path, std::string& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (path.empty() || !file) return false;
  std::ostringstream read;
  read << file.rdbuf();
  bytes = std::move(read).str();
  return !file.bad();
}

bool WriteWorkingCopy(const std::string& path, std::string_view bytes) {
  struct stat status;
  const bool exists = stat(path.c_str(), &status) == 0;
  return platform::internal::WriteAtomically(
             path, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
             exists ? &status : nullptr) == platform::kNoErr;
}

int64_t ModifiedTimeOf(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

uint64_t WorkingCopyBytes(const std::vector<Ref<WorkspaceAsset>>& files) {
  uint64_t bytes = 0;
  for (WorkspaceAsset* file : files) {
    struct stat status;
    const std::string path = file->ReplicaPath();
    if (!path.empty() && stat(path.c_str(), &status) == 0) bytes += status.st_size;
  }
  return bytes;
}

void AddTransfers(QProjectInterface& procs) {
  procs.Download = Download;
  procs.Upload = Upload;
}

void AddTransfers(QNodeInterface& procs) { procs.SyncUI = SyncUI; }

}  // namespace standins
