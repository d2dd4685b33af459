#include "platform/system/CriticalRegions.h"

#include <pthread.h>

namespace platform {

// A POSIX mutex, because it refuses a thread that leaves without being inside.
struct CriticalRegion {
  pthread_mutex_t mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

MPCriticalRegionID MPCreateCriticalRegion() { return new CriticalRegion; }

void MPDeleteCriticalRegion(MPCriticalRegionID region) {
  if (!region) return;
  pthread_mutex_destroy(&region->mutex);
  delete region;
}

OSStatus MPEnterCriticalRegion(MPCriticalRegionID region) {
  return region && pthread_mutex_lock(&region->mutex) == 0 ? kNoErr : kParamErr;
}

OSStatus MPExitCriticalRegion(MPCriticalRegionID region) {
  return region && pthread_mutex_unlock(&region->mutex) == 0 ? kNoErr : kParamErr;
}

}  // namespace platform
