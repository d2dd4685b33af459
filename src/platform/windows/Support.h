// Small tools that the files of this folder share.
#pragma once

#include <cstdint>

namespace platform::internal {

// The one instance of a type, made on first use. It is never destroyed, so a host may still call
// the toolbox from its own exit handlers.
template <typename State>
State& Global() {
  static auto* const state = new State;
  return *state;
}

// A reference that points at nothing and is never given out twice. Later ones compare greater.
template <typename Ref>
Ref NewToken() {
  static uintptr_t count = 0;
  return reinterpret_cast<Ref>(++count);
}

}  // namespace platform::internal
