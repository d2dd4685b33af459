// How the demo ends.
#pragma once

inline constexpr int kChosen = 0;
inline constexpr int kCancelled = 1;  // The user cancelled, and only then.
inline constexpr int kError = 2;      // No display, a lost display, a bad argument, a failed call.
