#pragma once

#include <cstdint>

#include "graphics/draw/SCLPict.h"

// The background of a tab or of a button like one, which stretches to any size.
struct SCLTabPictures {
  // Shared until the library shuts down.
  static SCLTabPictures& Get(bool selected);

  explicit SCLTabPictures(int16_t first_id);
  void Draw(const SCLRect& rect);

  SCLPict middle;
  SCLPict left;
  SCLPict right;
};
