// The procedures that read and change what the Workspaces hold, beside those that list it. Each
// part adds its own to the interfaces that are offered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standins/core/Object.h"
#include "standins/core/Status.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/core/workspace_interfaces.h"

namespace standins {

class DiskNode;
class Node;
class ServerNode;
class Store;
class Transfer;
class VersionNode;
class WorkspaceAsset;
class WorkspaceProject;

// The states of files: their locks, versions and working copies.
void AddFileStates(ostrel::q::QFileInterface& procs);
void AddFileStates(ostrel::q::QLockInfoInterface& procs);
void AddFileStates(ostrel::q::QProjectInterface& procs);
void AddFileStates(ostrel::q::QNodeInterface& procs);
// New folders, renames, the trash, check-ins, versions and searches.
void AddProjectOperations(ostrel::q::QProjectInterface& procs);
// Downloads and uploads between the Workspace and the working copies.
void AddTransfers(ostrel::q::QProjectInterface& procs);
// What versions are known, their previews, and deleting them.
void AddVersionOperations(ostrel::q::QProjectInterface& procs);
// The groups of alternates.
void AddAlternates(ostrel::q::QProjectInterface& procs);
// Reading a project and its assets again.
void AddRefreshing(ostrel::q::QProjectInterface& procs);

// What nodes support, drops, and the operations on sets of nodes that answer a multi-status.
void AddNodeOperations(ostrel::q::QNodeInterface& procs);
// Synchronising nodes with their Workspace.
void AddTransfers(ostrel::q::QNodeInterface& procs);

// The nodes that an operation on a set acts on: those given, or else the node itself.
std::vector<Ref<Node>> NodesOf(ostrel::q::QCNode* handle, ostrel::q::QCContainer* nodes);
struct NodeFailure {
  Ref<Node> node;
  int32_t code;
};
// A success, or a multi-status with an entry for each node that failed.
ostrel::q::QCStatus* MultiStatusOf(const std::vector<NodeFailure>& failures);
// The asset that stands for a node in its Workspace: a project gives its root folder. Null for
// other nodes.
WorkspaceAsset* AssetStandingFor(Node& node);
// A synchronisation that the client's layer settled with the user.
struct ClientSync {
  // As the layer left it.
  Ref<Status> status;
  // False when the user declined to give the comment.
  bool agreed = false;
  // The files that the layer left to the core: those open in an application, and those in
  // another's use that changed here.
  std::vector<Ref<WorkspaceAsset>> handed_back;
};
// Has the client's layer synchronise the Workspace assets among the nodes, as SyncUI does for a
// client that asks its user. False, with nothing done, when no client asks.
bool SyncThroughClient(const std::vector<Ref<Node>>& nodes, platform::WindowRef parent,
                       ClientSync& sync);

// What a Workspace and the session do to projects: new ones, renames, sharing, mounting, and the
// list of visited Workspaces.
void AddWorkspaceOperations(ostrel::q::QServerInterface& procs);
void AddWorkspaceOperations(ostrel::q::QSessionInterface& procs);
void AddWorkspaceOperations(ostrel::q::QNodeInterface& procs);
// Takes a Workspace off the list of visited ones. Answers kQStatusCodeSuccess or why it failed.
int32_t UnvisitWorkspace(ServerNode& server);
// Moves and copies of folders and files, and the ways between assets and their working copies.
void AddMoves(ostrel::q::QNodeInterface& procs);

// A name that an asset or a project may have: not empty, "." or "..", and without "/".
bool IsValidName(std::u16string_view name);
// Whether an asset outside the trash, other than `besides`, has the name in the folder.
bool IsNameTaken(Store& store, int64_t folder, std::u16string_view name, int64_t besides = 0);

// Entering a node, which asks for its Workspace's login.
void AddLoginOperations(ostrel::q::QNodeInterface& procs);
// Asks the user to log in to the Workspace until the name and password are those of one of its
// users, or the user cancels: kQStatusCodeSuccess, at once if logged in already, or
// kQStatusCodeCancelled.
int32_t AskToLogIn(ServerNode& server, platform::WindowRef parent);

// Moves a working copy along with its asset, unless something else is in its new place. Either
// path may be empty, for none.
void MoveWorkingCopy(const std::string& from_path, const std::string& to_path);
// Moves an asset into a folder of a Workspace, as that user: within one project it only changes
// its folder; across projects a copy by the user takes its place and the original goes to its
// project's trash. Answers kQStatusCodeSuccess or why not.
int32_t MoveAssetAs(WorkspaceAsset& asset, WorkspaceAsset& folder, int64_t user);

// kQStatusCodeSuccess while the project's Workspace takes changes from this user.
int32_t CheckReachable(WorkspaceProject& project);
// Every file at or below the asset, in the order of the listings, without those in the trash.
void GatherFiles(WorkspaceAsset& asset, std::vector<Ref<WorkspaceAsset>>& files);
// Adds a version to the file as its new head, with the thumbnail and XMP of the version `like`.
bool AddVersion(Store& store, WorkspaceAsset& file, std::string_view bytes, int64_t author,
                std::u16string_view comment, int32_t like, int32_t& number);

// Working copies. A copy is written through a temporary file, so that a failure leaves the old one.
bool ReadWorkingCopy(const std::string& path, std::string& bytes);
bool WriteWorkingCopy(const std::string& path, std::string_view bytes);
// 0 when there is no such file.
int64_t ModifiedTimeOf(const std::string& path);
// What the working copies of the files hold together.
uint64_t WorkingCopyBytes(const std::vector<Ref<WorkspaceAsset>>& files);

// What those do to one asset. Each answers kQStatusCodeSuccess or why it failed. A transfer, when
// given, carries the bytes and may be stopped.
int32_t TrashAsset(WorkspaceAsset& asset);
// A folder or file of the disk goes to the desktop's trash.
int32_t TrashDiskItem(DiskNode& item);
int32_t RestoreAsset(WorkspaceAsset& asset);
// Removes an asset that lies in its project's trash for good, with its working copy.
int32_t ExpungeAsset(Node& node);
int32_t CheckInFile(WorkspaceAsset& file, std::u16string_view comment,
                    Transfer* transfer = nullptr);
// Takes the file out of use, whoever has it in use.
int32_t BreakLock(WorkspaceAsset& file);
int32_t CancelFileCheckOut(WorkspaceAsset& file);
// Deletes a version other than the head for good.
int32_t DeleteVersion(VersionNode& version);
// An older version becomes the head again, as a new version.
int32_t PromoteVersion(VersionNode& version, std::u16string_view comment);

}  // namespace standins
