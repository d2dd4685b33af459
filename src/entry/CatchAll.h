// No exception may reach the host or the core, so whatever they call runs inside one of these.
#pragma once

template <typename Work>
void CatchAll(Work work) noexcept {
  try {
    work();
  } catch (...) {
    // The caller has no way to hear of it.
  }
}

template <typename Result, typename Work>
Result CatchAll(Result on_failure, Work work) noexcept {
  try {
    return work();
  } catch (...) {
    return on_failure;
  }
}
