// The numbers of XDND, by which programs drag data between their windows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::display::x11 {

inline constexpr uint32_t kDragVersion = 5;
inline constexpr uint32_t kOldestDragVersion = 3;

// The enter message: the version's place in the flags, and whether there are more types than fit.
inline constexpr int kDragVersionShift = 24;
inline constexpr uint32_t kDragHasTypeList = 1;
inline constexpr size_t kDragTypesInMessage = 3;

// The flags of the status and finished messages.
inline constexpr uint32_t kDragAccepted = 1, kDragWantsEveryMove = 2;

}  // namespace platform::display::x11
