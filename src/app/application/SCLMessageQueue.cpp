/*
 * Keeps pairs in order in a deque, with locked calls that hold the queue's critical section around
 * the plain ones.
 */
#include "app/application/SCLMessageQueue.h"

std::optional<SCLMessageQueue::Pair> SCLMessageQueue::Pop() {
  if (pairs_.empty()) return std::nullopt;
  const Pair oldest = pairs_.front();
  pairs_.pop_front();
  return oldest;
}

void SCLMessageQueue::PushLocked(intptr_t first, intptr_t second) {
  const SCLCriticalSection::Scope locked(lock_);
  Push(first, second);
}

std::optional<SCLMessageQueue::Pair> SCLMessageQueue::PopLocked() {
  // Held across the test and the removal, so two threads cannot take the same pair.
  const SCLCriticalSection::Scope locked(lock_);
  return Pop();
}

int32_t SCLMessageQueue::GetCountLocked() {
  const SCLCriticalSection::Scope locked(lock_);
  return GetCount();
}
