// For the platform layer only.
#pragma once

#include <memory>
#include <type_traits>

namespace platform::internal {

// An object of a C library, with the function that frees it.
template <typename T, auto kFree>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;

}  // namespace platform::internal
