// The procedures that read and change what the Workspaces hold, beside those that list it. Each
// part adds its own to the interfaces that are offered.
#pragma once

#include "tessaryui/core/workspace_interfaces.h"

namespace standins {

// The states of files: their locks, versions and working copies.
void AddFileStates(ostrel::q::QFileInterface& procs);
void AddFileStates(ostrel::q::QLockInfoInterface& procs);
void AddFileStates(ostrel::q::QProjectInterface& procs);
void AddFileStates(ostrel::q::QNodeInterface& procs);
// New folders, renames, the trash, check-ins, versions and searches.
void AddProjectOperations(ostrel::q::QProjectInterface& procs);

}  // namespace standins
