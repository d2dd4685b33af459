// Moves and copies of folders and files. Within one project a move keeps the assets and changes
// only where they are; across projects, and between the disk and a Workspace, a move copies them
// and then puts the originals in their trash. And the ways between an asset of a mounted project
// and its working copy, both directions.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"
#include "standins/core/Wording.h"

namespace standins {
namespace {

namespace fs = std::filesystem;
using platform::PathFromText;
using platform::TextFromPath;

Store& StoreOf(WorkspaceAsset& asset) { return asset.project().GetServer()->store(); }

bool Exists(const std::string& path) {
  struct stat status;
  return !path.empty() && lstat(path.c_str(), &status) == 0;
}

std::string WithoutSlash(std::string path) {
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

std::string ChildPath(const std::string& folder, std::u16string_view name) {
  return folder + (folder.ends_with('/') ? "" : "/") + PathFromText(name);
}

std::span<const uint8_t> BytesOf(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The folder that a target node stands for: a project's root folder, a folder of a Workspace
// project, or one on the disk. Null for anything else.
Ref<Node> FolderOfTarget(Node* target) {
  if (!target) return nullptr;
  Ref<Node> folder(target->PreflightTargetNode());
  if (!folder || !folder->IsContainer() || folder->IsDeleted()) return nullptr;
  if (!dynamic_cast<WorkspaceAsset*>(static_cast<Node*>(folder)) &&
      !dynamic_cast<DiskNode*>(static_cast<Node*>(folder))) {
    return nullptr;
  }
  return folder;
}

std::u16string NameOf(Node& node) {
  if (auto* disk = dynamic_cast<DiskNode*>(&node)) return disk->GetParent() ? disk->Name() : u"";
  if (auto* asset = dynamic_cast<WorkspaceAsset*>(&node)) return asset->record().name;
  return {};
}

// What a folder holds under a name, leaving out the project's trash; null for nothing.
Ref<Node> ChildNamed(Node& folder, std::u16string_view name) {
  if (auto* disk = dynamic_cast<DiskNode*>(&folder)) {
    return DiskNode::ForPath(ChildPath(disk->Path(), name));
  }
  auto* asset = dynamic_cast<WorkspaceAsset*>(&folder);
  if (!asset) return nullptr;
  Store::Query row = StoreOf(*asset)(
      "SELECT id FROM assets WHERE parent = ? AND name = ? AND id NOT IN (SELECT asset FROM "
      "trash)");
  row.Bind(asset->id(), name);
  return row.Step() ? WorkspaceAsset::Get(asset->project(), row.Int(0)) : nullptr;
}

// Marks the listings that show what a folder of a Workspace holds: the folder's, and for a root
// folder, its project's.
void NoteFolderListing(WorkspaceAsset& folder) {
  NoteChildrenChanged(&folder);
  if (!folder.record().parent) NoteChildrenChanged(folder.GetProject());
}

void NoteDiskFolderOf(const std::string& path) {
  const Ref<DiskNode> folder(
      DiskNode::ForPath(fs::path(WithoutSlash(path)).parent_path().native()));
  NoteChildrenChanged(folder);
}

// What a file holds: on the disk its bytes; in a Workspace its head version, with its thumbnail
// and XMP, or the working copy of a file that has no version yet.
struct Content {
  std::string bytes;
  std::string thumbnail;
  std::string xmp;
  std::u16string mime_type;
};

bool ReadContent(Node& file, Content& content) {
  if (auto* disk = dynamic_cast<DiskNode*>(&file)) {
    content.mime_type = disk->GetMimeType(0);
    return ReadWorkingCopy(disk->Path(), content.bytes);
  }
  auto* asset = dynamic_cast<WorkspaceAsset*>(&file);
  if (!asset) return false;
  content.mime_type = asset->record().mime_type;
  if (!asset->record().head) return ReadWorkingCopy(asset->ReplicaPath(), content.bytes);
  Store::Query row =
      StoreOf(*asset)("SELECT bytes, thumbnail, xmp FROM versions WHERE asset = ? AND number = ?");
  row.Bind(asset->id(), asset->record().head);
  if (!row.Step()) return false;
  content.bytes = row.Bytes(0);
  content.thumbnail = row.Bytes(1);
  content.xmp = row.Bytes(2);
  return true;
}

// A working copy to write once the copies are in the store.
struct PendingCopy {
  int64_t asset;
  std::string bytes;
};

// Adds a copy of the node, and of everything below it, to a folder of a Workspace; each file gets a
// first version by the author. The caller holds the transaction.
int32_t AddToWorkspace(Node& source, WorkspaceAsset& folder, std::u16string_view name,
                       int64_t author, int64_t& id, std::vector<PendingCopy>& pending) {
  WorkspaceProject& project = folder.project();
  Store& store = StoreOf(folder);
  const int64_t now = std::time(nullptr);
  const bool is_folder = source.IsContainer();
  Content content;
  if (!is_folder && !ReadContent(source, content)) return kQStatusCodeFileNotFound;
  if (!store("INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
             " VALUES (?, ?, ?, ?, ?, ?)")
           .Bind(project.id(), folder.id(), name, is_folder, content.mime_type, now)
           .Run()) {
    return kQStatusCodeServerFailure;
  }
  id = store.LastInsertID();
  if (!is_folder) {
    if (!store("INSERT INTO versions (asset, number, bytes, author, comment, created, thumbnail,"
               " xmp) VALUES (?, 1, ?, ?, '', ?, nullif(?, x''), nullif(?, x''))")
             .Bind(id, BytesOf(content.bytes), author ? std::optional(author) : std::nullopt, now,
                   BytesOf(content.thumbnail), BytesOf(content.xmp))
             .Run()) {
      return kQStatusCodeServerFailure;
    }
    pending.push_back({id, std::move(content.bytes)});
    return kQStatusCodeSuccess;
  }
  const Ref<WorkspaceAsset> made(WorkspaceAsset::Get(project, id));
  std::vector<Ref<Node>> children;
  if (!made) return kQStatusCodeServerFailure;
  if (const int32_t code = source.ExploreShown({.from_known = true}, children)) return code;
  for (Node* child : children) {
    int64_t child_id = 0;
    if (const int32_t code =
            AddToWorkspace(*child, *made, NameOf(*child), author, child_id, pending))
      return code;
  }
  return kQStatusCodeSuccess;
}

// Writes the working copy of a new file of a mounted project, as the version it came from.
void WriteNewWorkingCopy(WorkspaceProject& project, const PendingCopy& copy) {
  const Ref<WorkspaceAsset> file(WorkspaceAsset::Get(project, copy.asset));
  const std::string path = file ? file->ReplicaPath() : "";
  if (path.empty() || Exists(path)) return;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  if (error || !WriteWorkingCopy(path, copy.bytes)) return;
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return;
  StoreOf (*file)("UPDATE assets SET replica_version = 1, replica_time = ? WHERE id = ?")
      .Bind(static_cast<int64_t>(status.st_mtime), file->id())
      .Run();
  file->Refresh();
}

// Writes the node, and everything below it, at a path on the disk.
int32_t AddToDisk(Node& source, const std::string& path) {
  std::error_code error;
  if (auto* disk = dynamic_cast<DiskNode*>(&source)) {
    fs::copy(disk->Path(), path, fs::copy_options::recursive | fs::copy_options::copy_symlinks,
             error);
    return error ? kQStatusCodeDiskFailure : kQStatusCodeSuccess;
  }
  if (!source.IsContainer()) {
    Content content;
    if (!ReadContent(source, content)) return kQStatusCodeFileNotFound;
    return WriteWorkingCopy(path, content.bytes) ? kQStatusCodeSuccess : kQStatusCodeDiskFailure;
  }
  if (!fs::create_directory(path, error)) return kQStatusCodeDiskFailure;
  std::vector<Ref<Node>> children;
  if (const int32_t code = source.Explore({.from_known = true}, children)) return code;
  for (Node* child : children) {
    if (const int32_t code = AddToDisk(*child, ChildPath(path, NameOf(*child)))) return code;
  }
  return kQStatusCodeSuccess;
}

// Whether the node may go into the folder: a folder or a file of a Workspace or of the disk, not
// a root, not in the trash, and neither the folder nor one that holds it or the working copies
// there. A move also needs the file out of use by others.
int32_t CheckSource(Node& node, Node& folder, bool moving) {
  auto* asset = dynamic_cast<WorkspaceAsset*>(&node);
  auto* disk = dynamic_cast<DiskNode*>(&node);
  if ((!asset && !disk) || NameOf(node).empty()) return kQStatusCodeBadParameterPassed;
  for (Node* above = &folder; above; above = above->GetParent()) {
    if (above == &node) return kQStatusCodeBadParameterPassed;
  }
  if (disk) {
    // A folder of the disk that holds the target's working copies would take them along.
    auto* target = dynamic_cast<WorkspaceAsset*>(&folder);
    const std::string copies = target ? target->project().ReplicaFolder() : "";
    return copies.starts_with(disk->Path() + "/") ? kQStatusCodeBadParameterPassed
                                                  : kQStatusCodeSuccess;
  }
  asset->Refresh();
  if (!asset->record().parent || asset->IsDeleted()) return kQStatusCodeBadParameterPassed;
  if (moving && asset->LockState() == 2) return kQStatusCodeLockedElsewhere;
  return CheckReachable(asset->project());
}

int32_t CopyOne(Node& node, Node& folder, Ref<Node>& copy) {
  if (const int32_t code = CheckSource(node, folder, false)) return code;
  const std::u16string name = NameOf(node);
  if (ChildNamed(folder, name)) return kQStatusCodeFileAlreadyExists;
  if (auto* target = dynamic_cast<WorkspaceAsset*>(&folder)) {
    WorkspaceProject& project = target->project();
    std::vector<PendingCopy> pending;
    int64_t id = 0;
    {
      Store::Transaction transaction(StoreOf(*target));
      const int32_t code =
          AddToWorkspace(node, *target, name, project.GetServer()->CurrentUser(), id, pending);
      if (code) return code;
      if (!transaction.Commit()) return kQStatusCodeServerFailure;
    }
    for (const PendingCopy& each : pending) WriteNewWorkingCopy(project, each);
    copy = WorkspaceAsset::Get(project, id);
    NoteFolderListing(*target);
    return kQStatusCodeSuccess;
  }
  auto& target = static_cast<DiskNode&>(folder);
  const std::string path = ChildPath(target.Path(), name);
  if (const int32_t code = AddToDisk(node, path)) {
    // Nothing was there before: what was made of it goes again.
    std::error_code ignored;
    fs::remove_all(path, ignored);
    return code;
  }
  NoteChildrenChanged(&target);
  copy = DiskNode::ForPath(path);
  return kQStatusCodeSuccess;
}

}  // namespace

void MoveWorkingCopy(const std::string& from_path, const std::string& to_path) {
  const std::string from = WithoutSlash(from_path);
  const std::string to = WithoutSlash(to_path);
  if (!Exists(from) || to.empty() || Exists(to)) return;
  std::error_code error;
  fs::create_directories(fs::path(to).parent_path(), error);
  if (!error) fs::rename(from, to, error);
  if (!error) {
    NoteDiskFolderOf(from);
    NoteDiskFolderOf(to);
  }
}

namespace {

int32_t MoveWithinProject(WorkspaceAsset& asset, WorkspaceAsset& folder, Ref<Node>& moved) {
  moved = &asset;
  if (asset.record().parent == folder.id()) return kQStatusCodeSuccess;
  const Ref<WorkspaceAsset> old_folder(WorkspaceAsset::Get(asset.project(), asset.record().parent));
  Store& store = StoreOf(asset);
  Store::Transaction transaction(store);
  if (IsNameTaken(store, folder.id(), asset.record().name, asset.id())) {
    return kQStatusCodeFileAlreadyExists;
  }
  const std::string old_copy = asset.ReplicaPath();
  if (!store("UPDATE assets SET parent = ? WHERE id = ?").Bind(folder.id(), asset.id()).Run() ||
      !transaction.Commit()) {
    return kQStatusCodeServerFailure;
  }
  asset.Relocated();
  MoveWorkingCopy(old_copy, asset.ReplicaPath());
  if (old_folder) NoteFolderListing(*old_folder);
  NoteFolderListing(folder);
  NoteStateChanged(&asset);
  return kQStatusCodeSuccess;
}

// Into another project a copy goes, made by the author, and the original goes to its own trash,
// put there by the one who moved it: both in one transaction, or neither.
int32_t MoveAcrossProjects(WorkspaceAsset& asset, WorkspaceAsset& folder, int64_t author,
                           int64_t mover, Ref<Node>& moved) {
  const std::u16string name = asset.record().name;
  if (ChildNamed(folder, name)) return kQStatusCodeFileAlreadyExists;
  std::vector<PendingCopy> pending;
  int64_t id = 0;
  {
    Store& store = StoreOf(folder);
    Store::Transaction transaction(store);
    if (const int32_t code = AddToWorkspace(asset, folder, name, author, id, pending)) return code;
    if (!store("INSERT INTO trash VALUES (?, ?, ?)")
             .Bind(asset.id(), static_cast<int64_t>(std::time(nullptr)),
                   mover ? std::optional(mover) : std::nullopt)
             .Run() ||
        !transaction.Commit()) {
      return kQStatusCodeServerFailure;
    }
  }
  for (const PendingCopy& each : pending) WriteNewWorkingCopy(folder.project(), each);
  moved = WorkspaceAsset::Get(folder.project(), id);
  const Ref<Node> above(asset.GetParent());
  asset.Refresh();
  NoteFolderListing(folder);
  NoteChildrenChanged(above);
  NoteStateChanged(&asset);
  return kQStatusCodeSuccess;
}

int32_t MoveOnDisk(DiskNode& node, DiskNode& folder, Ref<Node>& moved) {
  const std::string from = node.Path();
  const std::string to = ChildPath(folder.Path(), node.Name());
  if (from == to) {
    moved = &node;
    return kQStatusCodeSuccess;
  }
  if (Exists(to)) return kQStatusCodeFileAlreadyExists;
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    if (errno != EXDEV) return kQStatusCodeDiskFailure;
    // Onto another file system: a copy, and then the original goes.
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
      fs::remove_all(to, error);
      return kQStatusCodeDiskFailure;
    }
    fs::remove_all(from, error);
  }
  NoteChildrenChanged(node.GetParent());
  NoteChildrenChanged(&folder);
  moved = DiskNode::ForPath(to);
  return kQStatusCodeSuccess;
}

int32_t MoveOne(Node& node, Node& folder, Ref<Node>& moved) {
  if (const int32_t code = CheckSource(node, folder, true)) return code;
  auto* asset = dynamic_cast<WorkspaceAsset*>(&node);
  auto* target = dynamic_cast<WorkspaceAsset*>(&folder);
  if (asset && target) {
    if (&asset->project() == &target->project()) return MoveWithinProject(*asset, *target, moved);
    return MoveAcrossProjects(*asset, *target, target->project().GetServer()->CurrentUser(),
                              asset->project().GetServer()->CurrentUser(), moved);
  }
  auto* disk = dynamic_cast<DiskNode*>(&node);
  auto* disk_folder = dynamic_cast<DiskNode*>(&folder);
  if (disk && disk_folder) return MoveOnDisk(*disk, *disk_folder, moved);
  // Between a Workspace and the disk the copy stays, and the original goes to its trash.
  if (const int32_t code = CopyOne(node, folder, moved)) return code;
  const Ref<Node> above(node.GetParent());
  if (asset) {
    if (const int32_t code = TrashAsset(*asset)) return code;
  } else if (platform::MoveToTrash(disk->Path()) != platform::kNoErr) {
    return kQStatusCodeDiskFailure;
  }
  NoteChildrenChanged(above);
  return kQStatusCodeSuccess;
}

// Moves or copies each node into the target's folder, and answers the first failure once every
// node has been tried. What came of the nodes goes into `results`.
QCStatus* MoveOrCopy(QCNode* handle, QCContainer* nodes, QCContainer* results, bool moving) {
  const Ref<Node> folder(FolderOfTarget(As<Node>(handle)));
  const Container* given = As<Container>(nodes);
  if (!folder || !given) return NewFailure(kQStatusCodeBadParameterPassed);
  if (auto* target = dynamic_cast<WorkspaceAsset*>(static_cast<Node*>(folder))) {
    if (const int32_t code = CheckReachable(target->project())) return FailureOf(code);
  }
  BatchOutcome outcome;
  std::vector<Ref<Node>> done;
  for (const Ref<Object>& item : std::vector<Ref<Object>>(given->items)) {
    auto* node = dynamic_cast<Node*>(static_cast<Object*>(item));
    Ref<Node> result;
    const int32_t code = !node    ? kQStatusCodeBadParameterPassed
                         : moving ? MoveOne(*node, *folder, result)
                                  : CopyOne(*node, *folder, result);
    if (result) done.push_back(result);
    outcome.Add(code);
  }
  Fill(results, done);
  return outcome.Status();
}

QCStatus* PreflightTargetConflicts(QCNode* handle, QCContainer* nodes, QCContainer* conflicts,
                                   QCContainer* counterparts, QCFlags*) {
  const Ref<Node> folder(FolderOfTarget(As<Node>(handle)));
  const Container* given = As<Container>(nodes);
  if (!folder || !given) return NewFailure(kQStatusCodeBadParameterPassed);
  std::vector<Ref<Node>> clashing;
  std::vector<Ref<Node>> there;
  for (Object* item : given->items) {
    auto* node = dynamic_cast<Node*>(item);
    const std::u16string name = node ? NameOf(*node) : u"";
    if (name.empty()) continue;
    if (Ref<Node> existing = ChildNamed(*folder, name)) {
      clashing.emplace_back(node);
      there.push_back(existing);
    }
  }
  Fill(conflicts, clashing);
  Fill(counterparts, there);
  return NewSuccess();
}

// The working copy of an asset of a mounted project, as a node of the disk; a folder's is made if
// it is not there yet. A node of the disk is its own.
Node* ReplicaNodeOf(Node* node) {
  if (auto* disk = dynamic_cast<DiskNode*>(node)) return disk;
  Ref<Asset> asset(dynamic_cast<WorkspaceAsset*>(node));
  if (auto* project = dynamic_cast<WorkspaceProject*>(node)) asset = project->GetRootFolder();
  auto* workspace_asset = dynamic_cast<WorkspaceAsset*>(static_cast<Asset*>(asset));
  if (!workspace_asset) return nullptr;
  workspace_asset->Refresh();
  const std::string path = workspace_asset->ReplicaPath();
  if (path.empty()) return nullptr;
  if (workspace_asset->IsFolder()) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return nullptr;
  }
  return DiskNode::ForPath(WithoutSlash(path));
}

// The asset of that name in the folder, of two the one outside the trash; 0 for none.
int64_t KnownChild(WorkspaceAsset& folder, std::u16string_view name) {
  Store::Query row = StoreOf(folder)(
      "SELECT id FROM assets WHERE parent = ? AND name = ?"
      " ORDER BY id IN (SELECT asset FROM trash), id LIMIT 1");
  row.Bind(folder.id(), name);
  return row.Step() ? row.Int(0) : 0;
}

// The asset of a Workspace whose working copy a node of the disk is. A new file or folder in a
// mounted project becomes an asset there that has no version yet, so that it can be uploaded. Any
// other node of the disk is an asset of the desktop project already, and a Workspace's node its
// own.
Node* ProjectNodeOf(Node* node) {
  if (dynamic_cast<WorkspaceAsset*>(node) || dynamic_cast<ProjectNode*>(node)) return node;
  auto* disk = dynamic_cast<DiskNode*>(node);
  Session* session = Session::Latest();
  if (!disk || !session) return nullptr;
  const std::string path = disk->Path();
  const Ref<ProjectNode> owner(ProjectForReplicaPath(*session, TextFromPath(path)));
  auto* project = dynamic_cast<WorkspaceProject*>(static_cast<ProjectNode*>(owner));
  if (!project) return disk;
  const std::string folder = project->ReplicaFolder();
  const std::string rest = path.size() > folder.size() ? path.substr(folder.size()) : "";
  Ref<WorkspaceAsset> asset(dynamic_cast<WorkspaceAsset*>(project->GetRootFolder()));
  if (!asset) return nullptr;
  Store& store = StoreOf(*asset);
  Store::Transaction transaction(store);
  Ref<WorkspaceAsset> added_to;
  for (size_t start = 0; start < rest.size();) {
    const size_t end = std::min(rest.find('/', start), rest.size());
    const std::u16string name = TextFromPath(rest.substr(start, end - start));
    start = end + 1;
    if (name.empty()) continue;
    int64_t id = KnownChild(*asset, name);
    if (!id) {
      const bool is_folder = start < rest.size() || disk->IsContainer();
      if (!store("INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
                 " VALUES (?, ?, ?, ?, ?, ?)")
               .Bind(project->id(), asset->id(), name, is_folder,
                     is_folder ? u"" : MimeTypeOf(name), static_cast<int64_t>(std::time(nullptr)))
               .Run()) {
        return nullptr;
      }
      id = store.LastInsertID();
      if (!added_to) added_to = asset;
    }
    asset = WorkspaceAsset::Get(*project, id);
    if (!asset) return nullptr;
  }
  if (!transaction.Commit()) return nullptr;
  if (added_to) NoteFolderListing(*added_to);
  return std::move(asset).Lend();
}

}  // namespace

int32_t MoveAssetAs(WorkspaceAsset& asset, WorkspaceAsset& folder, int64_t user) {
  for (Node* above = &folder; above; above = above->GetParent()) {
    if (above == &asset) return kQStatusCodeBadParameterPassed;
  }
  Ref<Node> moved;
  if (&asset.project() == &folder.project()) return MoveWithinProject(asset, folder, moved);
  return MoveAcrossProjects(asset, folder, user, user, moved);
}

void AddMoves(QNodeInterface& procs) {
  procs.Move = [](QCNode* handle, QCContainer* nodes, QCContainer* moved, QCFlags*) {
    return MoveOrCopy(handle, nodes, moved, true);
  };
  procs.Copy = [](QCNode* handle, QCContainer* nodes, QCContainer* copies, QCFlags*) {
    return MoveOrCopy(handle, nodes, copies, false);
  };
  procs.PreflightTargetConflicts = PreflightTargetConflicts;
  procs.GetReplicaNode = [](QCNode* handle) {
    return HandleAs<QCNode*>(ReplicaNodeOf(As<Node>(handle)));
  };
  procs.GetProjectNode = [](QCNode* handle) {
    return HandleAs<QCNode*>(ProjectNodeOf(As<Node>(handle)));
  };
}

}  // namespace standins
