#pragma once

#include "platform/system/Files.h"

namespace platform {

// The data of kDragFlavorTypeHFS: one dragged file or folder.
#pragma pack(push, 2)
struct HFSFlavor {
  OSType type = 0;
  OSType creator = 0;
  uint16_t finder_flags = 0;
  FSSpec spec;
};
#pragma pack(pop)

}  // namespace platform
