#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "foundation/system/SCLThreads.h"

// Pairs of words, first in, first out. Threads that share a queue use only the locked calls.
class SCLMessageQueue {
 public:
  struct Pair {
    intptr_t first = 0;
    intptr_t second = 0;
  };

  void Push(intptr_t first, intptr_t second) { pairs_.push_back({first, second}); }
  // Nothing when the queue is empty.
  std::optional<Pair> Pop();
  int32_t GetCount() const { return static_cast<int32_t>(pairs_.size()); }
  void Clear() { pairs_.clear(); }

  void PushLocked(intptr_t first, intptr_t second);
  std::optional<Pair> PopLocked();
  int32_t GetCountLocked();

 private:
  std::deque<Pair> pairs_;
  SCLCriticalSection lock_;
};
