// Locks and atomic counters.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

constexpr bool SCLThreadsAvailable() { return true; }
pthread_t SCLCurrentThreadID();

// Each answers whether it succeeded.
bool SCLCreateMutex(pthread_mutex_t*& mutex);
bool SCLDestroyMutex(pthread_mutex_t* mutex);
bool SCLLockMutex(pthread_mutex_t* mutex);
bool SCLUnlockMutex(pthread_mutex_t* mutex);

// These answer the value that their own change produced.
inline int32_t SCLAtomicIncrement(std::atomic<int32_t>& counter) { return ++counter; }
inline int32_t SCLAtomicDecrement(std::atomic<int32_t>& counter) { return --counter; }

// A lock that its holder must not take again.
class SCLMutex {
 public:
  SCLMutex() { SCLCreateMutex(mutex_); }
  ~SCLMutex() { SCLDestroyMutex(mutex_); }
  SCLMutex(const SCLMutex&) = delete;
  SCLMutex& operator=(const SCLMutex&) = delete;

  bool Lock() { return SCLLockMutex(mutex_); }
  bool Unlock() { return SCLUnlockMutex(mutex_); }

 private:
  pthread_mutex_t* mutex_ = nullptr;
};

// A lock that its holder may enter again, and must then leave as often.
class SCLCriticalSection {
 public:
  // Stays inside a section for as long as it lives.
  class Scope {
   public:
    explicit Scope(SCLCriticalSection& section) : section_(section) { section_.Enter(); }
    ~Scope() { section_.Leave(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SCLCriticalSection& section_;
  };

  void Enter();
  void Leave();

 private:
  SCLMutex mutex_;
  std::atomic<pthread_t> owner_{};
  int32_t depth_ = 0;
};
