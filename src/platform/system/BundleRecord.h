#pragma once

#include <filesystem>

#include "platform/system/Bundles.h"
#include "platform/system/PropertyList.h"

namespace platform {

struct CFBundle {
  std::filesystem::path folder;
  // Empty for the default main bundle, whose folder is not its own.
  std::filesystem::path resources;
  internal::PropertyList info;
};

namespace internal {

// Whether the path is relative and never steps upwards.
bool StaysInside(const std::filesystem::path& path);

// The folder's items, sorted; none when it cannot be read.
std::vector<std::filesystem::path> SortedItemsOf(const std::filesystem::path& folder);

}  // namespace internal
}  // namespace platform
