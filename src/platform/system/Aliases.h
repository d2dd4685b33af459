// Aliases. An alias file is a symbolic link; an alias record names an item in a block of bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/system/Files.h"

namespace platform {

// The link is relative when both are on the same device, so that they can be moved together.
OSErr FSCreateAliasFile(const FSRef& parent, std::u16string_view name, const FSRef& target,
                        FSRef* new_ref = nullptr);

// False also for an item that cannot be found.
bool FSIsAliasFile(const FSRef& ref);

// Replaces a reference to an alias by one to the item at the end of its chain, and leaves any other
// as it is. A broken or circular chain gives kFileNotFoundErr.
OSErr FSResolveAliasFile(FSRef& ref, bool* was_alias = nullptr);

// A record holds the item's absolute path, so that it is valid in other processes too.
OSErr FSNewAlias(const FSRef& target, std::vector<uint8_t>& record);
OSErr FSResolveAlias(std::span<const uint8_t> record, FSRef& target);

}  // namespace platform
