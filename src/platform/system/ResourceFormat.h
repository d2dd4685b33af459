// The bytes of a resource file: a header, the data of all resources, and a map that lists them by
// type.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/system/Resources.h"

namespace platform::internal {

inline constexpr size_t kMaxResourceNameLength = 255;

struct StoredResource {
  ResID id = 0;
  std::string name;
  uint8_t attributes = 0;
  std::vector<uint8_t> bytes;
  // The copy that has been handed out, if any. It is no part of the file.
  Handle handle = nullptr;
};

// The resources of each type, in the order of their indexes. No list is empty.
using ResourceMap = std::map<ResType, std::vector<StoredResource>>;

// Whether a fork of that size that starts so can be a resource file.
inline constexpr size_t kResourceHeaderSize = 16;
bool IsResourceHeader(std::span<const uint8_t> header, size_t fork_size);

// Nothing for damaged bytes.
std::optional<ResourceMap> DecodeResources(std::span<const uint8_t> bytes);

// Nothing when the format's offsets cannot reach everything: beyond 16 MB of data, or about 5,000
// resources.
std::optional<std::vector<uint8_t>> EncodeResources(const ResourceMap& resources);

}  // namespace platform::internal
