// Locks that the holding thread may enter again.
#pragma once

#include "platform/Errors.h"

namespace platform {

using MPCriticalRegionID = struct CriticalRegion*;

MPCriticalRegionID MPCreateCriticalRegion();

// No thread may be inside. Null is ignored.
void MPDeleteCriticalRegion(MPCriticalRegionID region);

// Waits without limit. Both answer kParamErr for null, and leaving does so for a thread that is
// not inside.
OSStatus MPEnterCriticalRegion(MPCriticalRegionID region);
OSStatus MPExitCriticalRegion(MPCriticalRegionID region);

}  // namespace platform
