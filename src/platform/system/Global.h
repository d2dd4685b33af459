// The one way to keep a global.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace platform {

// How long a global lives. One that is kept while loaded is destroyed, after everything that was
// made later, when its library is unloaded or the process ends. One that is kept for ever is never
// destroyed, so that a host may still call in from its own exit handlers: the toolbox keeps its
// globals so, as it is never unloaded.
enum class GlobalLife { kWhileLoaded, kForEver };
inline constexpr GlobalLife kKeptWhileLoaded = GlobalLife::kWhileLoaded;
inline constexpr GlobalLife kKeptForEver = GlobalLife::kForEver;

namespace internal {

// In the library that keeps the global, so nothing of it outlives the library.
template <typename State, GlobalLife life, typename Tag>
struct GlobalSlot {
  alignas(State) static inline unsigned char storage[sizeof(State)];
  static inline std::atomic<State*> state = nullptr;
  static inline std::once_flag made;
};

}  // namespace internal

// The one instance of State, made on first use, safely when two threads ask at once. Each global
// has a type of its own, or a Tag that tells it apart from others of its type:
//
//   struct Registry { std::map<std::string, Entry> entries; };
//   Registry& TheRegistry() { return platform::Global<Registry>(); }
//
//   auto& icons = platform::Global<std::map<Key, Icon>, platform::kKeptForEver, struct Icons>();
//
// With `make`, the first use makes it from what `make` answers:
//
//   const fs::path& folder = platform::Global<fs::path, kKeptWhileLoaded, struct Folder>(Find);
template <typename State, GlobalLife life = kKeptWhileLoaded, typename Tag = State,
          typename... Make>
requires(sizeof...(Make) <= 1) State& Global(Make&&... make) {
  using Slot = internal::GlobalSlot<State, life, Tag>;
  // Made already, the usual case, it costs one load: the core's wrappers and the stand-ins reach
  // their tables through here on every call.
  if (State* state = Slot::state.load(std::memory_order_acquire)) return *state;
  std::call_once(Slot::made, [&] {
    Slot::state.store(::new (static_cast<void*>(Slot::storage))
                          State(std::forward<Make>(make)()...),
                      std::memory_order_release);
    if constexpr (life == kKeptWhileLoaded) {
      static const struct Ending {
        ~Ending() {
          Slot::state.load()->~State();
          Slot::state.store(nullptr);
        }
      } ending;
    }
  });
  return *Slot::state.load(std::memory_order_acquire);
}

// For tests, where a global's state must start afresh: it becomes a new instance. Only for a global
// whose users expect that, which says so where it is kept.
template <typename State, GlobalLife life = kKeptWhileLoaded, typename Tag = State>
void ResetGlobal() {
  using Slot = internal::GlobalSlot<State, life, Tag>;
  Global<State, life, Tag>().~State();
  Slot::state.store(::new (static_cast<void*>(Slot::storage)) State());
}

// A reference that points at nothing and is never given out twice. Later ones compare greater.
template <typename Ref>
Ref NewToken() {
  struct Count {
    uintptr_t last = 0;
  };
  return reinterpret_cast<Ref>(++Global<Count, kKeptForEver, Ref>().last);
}

}  // namespace platform
