// How short memory is: level 0 while at least half of what was free at the start still is, and one
// more for each further twelfth that has gone, up to 6.
#pragma once

#include <cstdint>

#include "platform/Types.h"

// On reaching this level kBroadcastLowMemory is sent, so that caches can be emptied.
inline constexpr int32_t kMemoryLevelLow = 4;
inline constexpr OSType kBroadcastLowMemory = FourCC("LOWM");
// On reaching this level the user is warned. From here on no document is made or opened.
inline constexpr int32_t kMemoryLevelCritical = 5;

// Makes the memory that is free now the measure, at level 0.
void SCLRecordMemoryBaseline();

// Takes the reserve back if there is room for it again, and brings the level up to date.
void SCLCheckMemory();

// Checks first.
bool SCLMemoryLevelBelow(int32_t level);
