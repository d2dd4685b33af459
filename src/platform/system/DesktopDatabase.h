// The applications that are installed: the bundles and executables in the "applications" folder of
// each XDG data directory. As the whole tree is one volume, there is one such database.
#pragma once

#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Files.h"

namespace platform {

// Every copy that has this creator, the preferred one first: the user's own before the system's,
// and by name within a folder.
std::vector<FSRef> DTGetApplications(OSType creator);

// The copy that a document of this creator would open in: one that is running, wherever it lies,
// else the preferred one. kApplicationNotFoundErr when there is none.
OSErr LSFindApplicationForInfo(OSType creator, FSRef& application);

}  // namespace platform
