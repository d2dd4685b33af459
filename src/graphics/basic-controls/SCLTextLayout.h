// How a label lays out its text. The numbers are stored.
#pragma once

#include <cstdint>

enum class SCLTruncation : int32_t {
  kNone = 0,  // the text wraps
  kEnd = 1,
  kMiddle = 2,
};

// Any other value counts as kLeft.
enum class SCLAlignment : int32_t { kLeft = 0, kRight = 1, kCenter = 2 };
