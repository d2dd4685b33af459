#include "foundation/system/SCLThreads.h"

#include <utility>

#include "foundation/system/SCLMemory.h"

pthread_t SCLCurrentThreadID() { return pthread_self(); }

bool SCLCreateMutex(pthread_mutex_t*& mutex) {
  mutex = static_cast<pthread_mutex_t*>(SCLMemAlloc(sizeof(pthread_mutex_t)));
  if (mutex && pthread_mutex_init(mutex, nullptr) == 0) return true;
  SCLMemFree(std::exchange(mutex, nullptr));
  return false;
}

bool SCLDestroyMutex(pthread_mutex_t* mutex) {
  const bool destroyed = mutex && pthread_mutex_destroy(mutex) == 0;
  SCLMemFree(mutex);
  return destroyed;
}

bool SCLLockMutex(pthread_mutex_t* mutex) { return mutex && pthread_mutex_lock(mutex) == 0; }

bool SCLUnlockMutex(pthread_mutex_t* mutex) { return mutex && pthread_mutex_unlock(mutex) == 0; }

void SCLCriticalSection::Enter() {
  if (!pthread_equal(owner_, SCLCurrentThreadID())) {
    mutex_.Lock();
    owner_ = SCLCurrentThreadID();
  }
  ++depth_;
}

void SCLCriticalSection::Leave() {
  if (--depth_ > 0) return;
  owner_ = pthread_t{};
  mutex_.Unlock();
}
