// What a Workspace does to its projects, and what the session does with Workspaces and projects:
// which Workspaces the user has visited, and where the working copies of a project lie. Each change
// runs in one transaction of the store and marks what it changed for the listeners.
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"

namespace standins {
namespace {

// A new project is shared with the Workspace's other users.
constexpr int32_t kFlagShared = 5;
// An unmounted project's working copies go to the desktop's trash.
constexpr int32_t kFlagRemoveWorkingCopies = 1105;

// The project behind the handle if it is one of the Workspace's.
WorkspaceProject* ProjectOn(ServerNode& server, QCProject* handle) {
  auto* project = dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
  return project && project->GetServer() == &server ? project : nullptr;
}

WorkspaceProject* ProjectOf(Session& session, QCProject* handle) {
  auto* project = dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
  return project && &project->GetServer()->session() == &session ? project : nullptr;
}

// kQStatusCodeSuccess while the Workspace takes changes from this user.
int32_t CheckServer(ServerNode& server) {
  server.Refresh();
  return server.record().online && server.IsLoggedIn() ? kQStatusCodeSuccess
                                                       : kQStatusCodeNetworkFailure;
}

bool IsProjectNameTaken(ServerNode& server, std::u16string_view name, int64_t besides = 0) {
  Store::Query row = server.store()(
      "SELECT 1 FROM projects WHERE workspace = ? AND name = ?"
      " AND id != ?");
  row.Bind(server.id(), name, besides);
  return row.Step();
}

// Marks the disk folder that holds a path, for those who browse it on the disk.
void NoteDiskFolderChanged(const std::filesystem::path& path) {
  const Ref<DiskNode> folder(DiskNode::ForPath(path.parent_path().native()));
  NoteChildrenChanged(folder);
}

std::filesystem::path WithoutSlash(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

// Projects

QCStatus* CreateProject(QCServer* handle, QCString* name_handle, QCString* user_info,
                        QCFlags* flags, QCProject** project) {
  ServerNode* server = As<ServerNode>(handle);
  const std::u16string name = TextOf(name_handle);
  if (project) *project = nullptr;
  if (!server || !project || !IsValidName(name)) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckServer(*server)) return FailureOf(code);
  Store& store = server->store();
  Store::Transaction transaction(store);
  // The project dialog asks for another name on this code.
  if (IsProjectNameTaken(*server, name)) return NewFailure(kQStatusCodeCollectionAlreadyExists);
  const int64_t now = std::time(nullptr);
  if (!store("INSERT INTO projects (workspace, name, user_info, shared, created)"
             " VALUES (?, ?, ?, ?, ?)")
           .Bind(server->id(), name, TextOf(user_info), HasFlag(flags, kFlagShared), now)
           .Run()) {
    return NewFailure(kQStatusCodeServerFailure);
  }
  const int64_t id = store.LastInsertID();
  if (!store("INSERT INTO assets (project, name, is_folder, created) VALUES (?, '', 1, ?)")
           .Bind(id, now)
           .Run() ||
      !transaction.Commit()) {
    return NewFailure(kQStatusCodeServerFailure);
  }
  NoteChildrenChanged(server);
  *project = HandOver(WorkspaceProject::Get(*server, id));
  return *project ? NewSuccess() : NewFailure(kQStatusCodeNoSuchResource);
}

// The project goes with everything in it. Working copies that are left stay on the disk as
// ordinary files: the framework unmounts a project, removing them, before it deletes it.
QCStatus* DeleteProject(QCServer* handle, QCProject* project_handle, QCFlags*) {
  ServerNode* server = As<ServerNode>(handle);
  const Ref<WorkspaceProject> project(server ? ProjectOn(*server, project_handle) : nullptr);
  if (!project) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckServer(*server)) return FailureOf(code);
  if (!server->store()("DELETE FROM projects WHERE id = ?").Bind(project->id()).Run()) {
    return NewFailure(kQStatusCodeServerFailure);
  }
  NoteStateChanged(project);
  NoteChildrenChanged(server);
  return NewSuccess();
}

QCStatus* RenameProject(QCServer* handle, QCProject* project_handle, QCString* name_handle,
                        QCFlags*) {
  ServerNode* server = As<ServerNode>(handle);
  const Ref<WorkspaceProject> project(server ? ProjectOn(*server, project_handle) : nullptr);
  const std::u16string name = TextOf(name_handle);
  if (!project || !IsValidName(name)) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckServer(*server)) return FailureOf(code);
  project->Refresh();
  if (project->GetName() == name) return NewSuccess();
  Store& store = server->store();
  Store::Transaction transaction(store);
  if (IsProjectNameTaken(*server, name, project->id())) {
    return NewFailure(kQStatusCodeCollectionAlreadyExists);
  }
  const std::filesystem::path old_folder = WithoutSlash(project->ReplicaFolder());
  if (!store("UPDATE projects SET name = ? WHERE id = ?").Bind(name, project->id()).Run() ||
      !transaction.Commit()) {
    return NewFailure(kQStatusCodeServerFailure);
  }
  project->Refresh();
  // Everything in the project has a new URL.
  const Ref<Asset> root(project->GetRootFolder());
  if (auto* folder = dynamic_cast<WorkspaceAsset*>(static_cast<Asset*>(root))) folder->Relocated();
  // Working copies in the data folder are kept under the project's name, so they follow it; those
  // in a folder of the user's stay where they are.
  const std::filesystem::path new_folder = WithoutSlash(project->ReplicaFolder());
  std::error_code error;
  if (!project->record().mount_path && !old_folder.empty() && old_folder != new_folder &&
      std::filesystem::exists(old_folder, error) && !std::filesystem::exists(new_folder, error)) {
    std::filesystem::rename(old_folder, new_folder, error);
    NoteDiskFolderChanged(new_folder);
  }
  NoteStateChanged(project);
  NoteChildrenChanged(server);
  return NewSuccess();
}

QCStatus* SetShared(QCServer* handle, QCProject* project_handle, bool shared) {
  ServerNode* server = As<ServerNode>(handle);
  WorkspaceProject* project = server ? ProjectOn(*server, project_handle) : nullptr;
  if (!project) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckServer(*server)) return FailureOf(code);
  if (!server->store()("UPDATE projects SET shared = ? WHERE id = ?")
           .Bind(shared, project->id())
           .Run()) {
    return NewFailure(kQStatusCodeServerFailure);
  }
  project->Refresh();
  NoteStateChanged(project);
  return NewSuccess();
}

// Visited Workspaces

QCStatus* VisitServer(QCSession* session_handle, QCServer* handle) {
  Session* session = As<Session>(session_handle);
  ServerNode* server = As<ServerNode>(handle);
  if (!session || !server || &server->session() != session) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  server->Refresh();
  if (server->record().visited) return NewSuccess();
  // It comes last in the list.
  if (!session
           ->store("UPDATE workspaces SET visited ="
                   " (SELECT coalesce(max(visited), 0) + 1 FROM workspaces) WHERE id = ?")
           .Bind(server->id())
           .Run()) {
    return NewFailure(kQStatusCodeDatabaseFailure);
  }
  server->Refresh();
  NoteChildrenChanged(session);
  return NewSuccess();
}

QCStatus* UnvisitServer(QCSession* session_handle, QCServer* handle) {
  Session* session = As<Session>(session_handle);
  ServerNode* server = As<ServerNode>(handle);
  if (!session || !server || &server->session() != session) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  return StatusOf(UnvisitWorkspace(*server));
}

// Mounting

// Where a project's working copies may go: an absolute folder that neither lies in nor holds the
// working copies of another mounted project.
int32_t CheckMountFolder(Session& session, WorkspaceProject& project,
                         const std::filesystem::path& folder) {
  if (!folder.is_absolute() || folder == "/") return kQStatusCodeIllegalMountName;
  const std::string wanted = folder.native() + '/';
  Store::Query rows = session.store("SELECT id, workspace FROM projects WHERE mounted AND id != ?");
  rows.Bind(project.id());
  while (rows.Step()) {
    const Ref<ServerNode> server(ServerNode::Get(session, rows.Int(1)));
    const Ref<WorkspaceProject> other(server ? WorkspaceProject::Get(*server, rows.Int(0))
                                             : nullptr);
    const std::string taken = other ? other->ReplicaFolder() : "";
    if (taken.empty()) continue;
    if (wanted.starts_with(taken)) return kQStatusCodeCantMountChild;
    if (taken.starts_with(wanted)) return kQStatusCodeCantMountParent;
  }
  return kQStatusCodeSuccess;
}

// Mounts the project in a folder of the user's, or in the data folder for an empty path.
QCStatus* Mount(Session& session, WorkspaceProject& project, const std::u16string& path) {
  project.Refresh();
  const std::filesystem::path folder =
      path.empty()
          ? std::filesystem::path()
          : WithoutSlash(
                std::filesystem::path(platform::PathFromText(path)).lexically_normal().native());
  if (project.IsMounted()) {
    const bool is_same = path.empty() ? !project.record().mount_path
                                      : WithoutSlash(project.ReplicaFolder()) == folder;
    return is_same ? NewSuccess() : NewFailure(kQStatusCodeMountPointsDiffer);
  }
  if (!path.empty()) {
    if (const int32_t code = CheckMountFolder(session, project, folder)) return FailureOf(code);
  }
  Store::Transaction transaction(session.store);
  const bool stored =
      path.empty()
          ? session.store("UPDATE projects SET mounted = 1, mount_path = NULL WHERE id = ?")
                .Bind(project.id())
                .Run()
          : session.store("UPDATE projects SET mounted = 1, mount_path = ? WHERE id = ?")
                .Bind(platform::TextFromPath(folder.native()), project.id())
                .Run();
  project.Refresh();
  const std::string made = project.ReplicaFolder();
  std::error_code error;
  if (!made.empty()) std::filesystem::create_directories(made, error);
  if (!stored || made.empty() || error || !transaction.Commit()) {
    project.Refresh();
    return NewFailure(kQStatusCodeCantCreateFolder);
  }
  project.Refresh();
  NoteStateChanged(&project);
  NoteDiskFolderChanged(WithoutSlash(made));
  return NewSuccess();
}

// Moves the working copies of a mounted project to the desktop's trash: the whole folder in the
// data folder, or, in a folder of the user's, only what the project's root folder holds there.
int32_t TrashWorkingCopies(WorkspaceProject& project) {
  const std::filesystem::path folder = WithoutSlash(project.ReplicaFolder());
  std::error_code error;
  if (folder.empty() || !std::filesystem::exists(folder, error)) return kQStatusCodeSuccess;
  std::vector<std::filesystem::path> copies;
  if (!project.record().mount_path) {
    copies.push_back(folder);
  } else if (const Ref<Asset> root(project.GetRootFolder()); root) {
    std::vector<Ref<Node>> children;
    root->Explore({.from_known = true, .with_deleted = true}, children);
    for (Node* child : children) {
      auto* asset = dynamic_cast<WorkspaceAsset*>(child);
      if (!asset) continue;
      const std::filesystem::path copy = WithoutSlash(asset->ReplicaPath());
      struct stat status;
      if (!copy.empty() && lstat(copy.c_str(), &status) == 0) copies.push_back(copy);
    }
  }
  for (const std::filesystem::path& copy : copies) {
    if (platform::MoveToTrash(copy.native()) != platform::kNoErr) return kQStatusCodeDiskFailure;
    NoteDiskFolderChanged(copy);
  }
  return kQStatusCodeSuccess;
}

QCStatus* UnmountProject(QCSession* session_handle, QCProject* project_handle, QCFlags* flags) {
  Session* session = As<Session>(session_handle);
  WorkspaceProject* project = session ? ProjectOf(*session, project_handle) : nullptr;
  if (!project) return NewFailure(kQStatusCodeBadParameterPassed);
  project->Refresh();
  if (!project->IsMounted()) return NewSuccess();
  const bool removes_copies = HasFlag(flags, kFlagRemoveWorkingCopies);
  if (removes_copies) {
    if (const int32_t code = TrashWorkingCopies(*project)) return FailureOf(code);
  }
  Store& store = session->store;
  Store::Transaction transaction(store);
  const bool done =
      store("UPDATE projects SET mounted = 0, mount_path = NULL WHERE id = ?")
          .Bind(project->id())
          .Run() &&
      (!removes_copies ||
       store("UPDATE assets SET replica_version = NULL, replica_time = NULL WHERE project = ?")
           .Bind(project->id())
           .Run()) &&
      transaction.Commit();
  project->Refresh();
  if (!done) return NewFailure(kQStatusCodeDatabaseFailure);
  NoteStateChanged(project);
  return NewSuccess();
}

}  // namespace

int32_t UnvisitWorkspace(ServerNode& server) {
  server.Refresh();
  if (!server.record().visited) return kQStatusCodeSuccess;
  if (!server.store()("UPDATE workspaces SET visited = 0 WHERE id = ?").Bind(server.id()).Run()) {
    return kQStatusCodeDatabaseFailure;
  }
  server.Refresh();
  NoteChildrenChanged(&server.session());
  return kQStatusCodeSuccess;
}

void AddWorkspaceOperations(QServerInterface& procs) {
  procs.CreateProject = CreateProject;
  procs.DeleteProject = DeleteProject;
  procs.RenameProject = RenameProject;
  procs.ShareProject = [](QCServer* server, QCProject* project, QCFlags*) {
    return SetShared(server, project, true);
  };
  procs.UnShareProject = [](QCServer* server, QCProject* project, QCFlags*) {
    return SetShared(server, project, false);
  };
  // Nothing here reaches a network: a Workspace of the store answers while it is online.
  procs.VerifyConnection = [](QCServer* handle, QCFlags*) {
    ServerNode* server = As<ServerNode>(handle);
    if (!server) return NewFailure(kQStatusCodeBadParameterPassed);
    server->Refresh();
    return server->record().online ? NewSuccess() : NewFailure(kQStatusCodeNetworkFailure);
  };
}

void AddWorkspaceOperations(QSessionInterface& procs) {
  procs.VisitServer = VisitServer;
  procs.UnvisitServer = UnvisitServer;
  procs.MountProject = [](QCSession* handle, QCProject* project_handle) {
    Session* session = As<Session>(handle);
    WorkspaceProject* project = session ? ProjectOf(*session, project_handle) : nullptr;
    return project ? Mount(*session, *project, u"") : NewFailure(kQStatusCodeBadParameterPassed);
  };
  procs.MountProjectIn = [](QCSession* handle, QCProject* project_handle, QCString* folder) {
    Session* session = As<Session>(handle);
    WorkspaceProject* project = session ? ProjectOf(*session, project_handle) : nullptr;
    const std::u16string path = TextOf(folder);
    if (!project || path.empty()) return NewFailure(kQStatusCodeBadParameterPassed);
    return Mount(*session, *project, path);
  };
  procs.UnmountProject = UnmountProject;
}

}  // namespace standins
