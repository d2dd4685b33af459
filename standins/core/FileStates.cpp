// What a file's head version, working copy and lock make of it: the states that the browser draws
// and that a synchronisation acts on.
#include <algorithm>

#include "standins/core/Operations.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"

namespace standins {
namespace {

enum ContactHint : int32_t {
  kHintNone = 0,
  kHintReachable = 1,
  kHintNotLoggedIn = 4,
  kHintUnshared = 5,
  kHintDeleted = 6,
};

// Who has a file in use.
struct LockInfo : Object {
  using Handle = QCLockInfo*;

  std::string_view CoreType() const override { return "QCLockInfo"; }

  std::u16string owner_name;
  std::u16string owner_display_name;
};

// Null for folders and for assets that are not of a Workspace; the entries below then answer 0 or
// null.
WorkspaceAsset* WorkspaceFileOf(void* handle) {
  auto* file = dynamic_cast<WorkspaceAsset*>(As<Asset>(handle));
  return file && file->IsFile() ? file : nullptr;
}

// Finds out what a synchronisation would do with each file of the assets, and answers the files.
QCStatus* Preflight(QCProject* handle, int32_t, QCContainer* files, QCContainer* assets, QCFlags*) {
  auto* project = dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
  Container* given = As<Container>(assets);
  if (!project || !given || !As<Container>(files)) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  if (!project->GetOnline()) return NewFailure(kQStatusCodeNetworkFailure);
  // Held by Ref, since the nodes that GatherFiles finds may have no other holder.
  std::vector<Ref<WorkspaceAsset>> found;
  for (Object* item : given->items) {
    auto* asset = dynamic_cast<WorkspaceAsset*>(item);
    // Items of another project or type are passed over without a failure. A folder stands for all
    // the files below it.
    if (asset && &asset->project() == project) GatherFiles(*asset, found);
  }
  std::vector<Ref<WorkspaceAsset>> answered;
  for (WorkspaceAsset* file : found) {
    // A file given both by itself and through its folder is answered once.
    if (std::find(answered.begin(), answered.end(), file) != answered.end()) continue;
    // Kept on the file, because GetSyncAction answers this value and works nothing out itself.
    file->SetPreflightedAction(file->SyncActionNow());
    answered.emplace_back(file);
  }
  Fill(files, answered);
  return NewSuccess();
}

}  // namespace

// Appends depth first, without clearing the list or looking for duplicates. The refresh comes
// first so that deletion is judged by the current record; a deleted folder is skipped with
// everything below it.
void GatherFiles(WorkspaceAsset& asset, std::vector<Ref<WorkspaceAsset>>& files) {
  asset.Refresh();
  if (asset.IsDeleted()) return;
  if (asset.IsFile()) {
    files.emplace_back(&asset);
    return;
  }
  std::vector<Ref<Node>> children;
  asset.Explore({.from_known = true}, children);
  for (Node* child : children) {
    if (auto* below = dynamic_cast<WorkspaceAsset*>(child)) GatherFiles(*below, files);
  }
}

// 0 without a lock, 1 for a lock of the current user, 2 for one of anybody else.
int32_t WorkspaceAsset::LockState() const {
  if (!record_.lock_owner) return 0;
  return record_.lock_owner == project_->GetServer()->CurrentUser() ? 1 : 2;
}

// Deletion (4) and the lack of a version (5) are tested first and so hide local changes. Otherwise
// 1 means a copy behind the head, 2 local changes and 3 both: a copy of version 2 under head 3
// gives 1, and 3 once it is edited.
int32_t WorkspaceAsset::VersionBadge() {
  if (record_.is_deleted) return 4;
  if (!record_.head) return 5;
  const bool is_changed = HasLocalChanges();
  const bool is_outdated = record_.replica_version < record_.head;
  if (is_changed) return is_outdated ? 3 : 2;
  return is_outdated ? 1 : 0;
}

// Uses the badge's values 0 to 3 but does not tell that a file is deleted or has no version.
int32_t WorkspaceAsset::VersionState() {
  const bool is_changed = HasLocalChanges();
  const bool is_outdated = record_.replica_version < record_.head;
  if (is_changed) return is_outdated ? 3 : 2;
  return is_outdated ? 1 : 0;
}

// The lock decides before the versions do. Take an edited copy of version 2 under head 3: unlocked
// it is a conflict, locked by this user a check-in, and locked by another user kQSyncByCaller.
// With this user's lock an unedited copy gives up the check-out, even if it is outdated.
int32_t WorkspaceAsset::SyncActionNow() {
  if (record_.is_folder || record_.is_deleted) return kQSyncNothing;
  const bool is_changed = HasLocalChanges();
  const bool is_outdated = record_.replica_version < record_.head;
  switch (LockState()) {
    case kQLockByThisUser:
      return is_changed ? kQSyncCheckIn : kQSyncCancelCheckOut;
    case kQLockByOtherUser:
      return is_changed ? kQSyncByCaller : (is_outdated ? kQSyncDownload : kQSyncNothing);
    default:
      break;
  }
  // With no head version there is nothing to compare, so only the file's existence counts.
  if (!record_.head) return GetExists(1) ? kQSyncUpload : kQSyncNothing;
  if (is_changed) return is_outdated ? kQSyncConflict : kQSyncCheckIn;
  return is_outdated ? kQSyncDownload : kQSyncNothing;
}

void AddFileStates(QFileInterface& procs) {
  procs.GetLockState = [](QCFile* handle) {
    WorkspaceAsset* file = WorkspaceFileOf(handle);
    return file ? file->LockState() : 0;
  };
  procs.GetLockInfo = [](QCFile* handle) -> QCLockInfo* {
    WorkspaceAsset* file = WorkspaceFileOf(handle);
    if (!file || !file->record().lock_owner) return nullptr;
    // Copies the names as the record has them now; a later change of the lock does not reach this
    // object.
    auto* info = new LockInfo;
    info->owner_name = file->record().lock_owner_name;
    info->owner_display_name = file->record().lock_owner_display_name;
    return HandleOf(info);
  };
  procs.GetVersionBadge = [](QCFile* handle) {
    WorkspaceAsset* file = WorkspaceFileOf(handle);
    return file ? file->VersionBadge() : 0;
  };
  procs.GetVersionState = [](QCFile* handle) {
    WorkspaceAsset* file = WorkspaceFileOf(handle);
    return file ? file->VersionState() : 0;
  };
  procs.GetSyncAction = [](QCFile* handle) {
    WorkspaceAsset* file = WorkspaceFileOf(handle);
    // The action that the last Preflight set, not one worked out now; a later change of the file
    // shows only after another Preflight.
    return file ? file->preflighted_action() : 0;
  };
}

void AddFileStates(QLockInfoInterface& procs) {
  procs.GetOwnerName = kMember<&LockInfo::owner_name>;
  procs.GetOwnerDisplayName = kMember<&LockInfo::owner_display_name>;
}

void AddFileStates(QProjectInterface& procs) { procs.Preflight = Preflight; }

void AddFileStates(QNodeInterface& procs) {
  // 4 while the Workspace waits for a login. A project of a Workspace tells more: 1 when it can
  // be reached, 5 when it is not shared, 6 when the Workspace no longer has it.
  procs.GetContactHint = [](QCNode* handle) -> int32_t {
    Node* node = As<Node>(handle);
    ServerNode* server = node ? node->GetServer() : nullptr;
    // Comes before the project's own hints, so a project answers 4 while its server waits for a
    // login, even if it is unshared or deleted.
    if (server && !server->IsLoggedIn()) return kHintNotLoggedIn;
    auto* project = dynamic_cast<WorkspaceProject*>(node);
    if (!project) return kHintNone;
    // Refreshes the project too, so it has to come before IsShared is asked.
    if (!project->RefreshIfChanged()) return kHintDeleted;
    return project->IsShared() ? kHintReachable : kHintUnshared;
  };
}

}  // namespace standins
