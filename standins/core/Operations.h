// The procedures that read and change what the Workspaces hold, beside those that list it. Each
// part adds its own to the interfaces that are offered.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tessaryui/core/workspace_interfaces.h"

namespace standins {

class ServerNode;
class VersionNode;
class WorkspaceAsset;

// The states of files: their locks, versions and working copies.
void AddFileStates(ostrel::q::QFileInterface& procs);
void AddFileStates(ostrel::q::QLockInfoInterface& procs);
void AddFileStates(ostrel::q::QProjectInterface& procs);
void AddFileStates(ostrel::q::QNodeInterface& procs);
// New folders, renames, the trash, check-ins, versions and searches.
void AddProjectOperations(ostrel::q::QProjectInterface& procs);

// What nodes support, drops, and the operations on sets of nodes that answer a multi-status.
void AddNodeOperations(ostrel::q::QNodeInterface& procs);

// Entering a node, which asks for its Workspace's login.
void AddLoginOperations(ostrel::q::QNodeInterface& procs);
// Asks the user to log in to the Workspace until the name and password are those of one of its
// users, or the user cancels: kQStatusCodeSuccess, at once if logged in already, or
// kQStatusCodeCancelled.
int32_t AskToLogIn(ServerNode& server, platform::WindowRef parent);

// Moves an asset's working copy after the asset has been renamed or moved, so that it stays the
// asset's. Either path may be empty, for none.
void FollowWithWorkingCopy(std::string from, std::string to);

// What those do to one asset. Each answers kQStatusCodeSuccess or why it failed.
int32_t TrashAsset(WorkspaceAsset& asset);
int32_t RestoreAsset(WorkspaceAsset& asset);
int32_t CheckInFile(WorkspaceAsset& file, std::u16string_view comment);
int32_t CancelFileCheckOut(WorkspaceAsset& file);
// An older version becomes the head again, as a new version.
int32_t PromoteVersion(VersionNode& version, std::u16string_view comment);

}  // namespace standins
