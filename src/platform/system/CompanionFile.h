// The hidden file beside an item that holds what the file system has no room for. It exists only
// while it holds something.
//
// Its form, big-endian: 'TsCo', the version (2 bytes), type (4), creator (4), Finder flags (2),
// creation date (8, or 0), the sizes of the comment (4) and of the resource fork (4), and their
// bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/FileNodes.h"
#include "platform/system/Files.h"

namespace platform::internal {

inline constexpr size_t kMaxResourceForkSize = INT32_MAX;

struct CompanionHeader {
  FinderInfo finder_info;
  // Zero unless it has been set.
  UTCDateTime create_date;
  uint32_t comment_size = 0;
  uint32_t resource_size = 0;
};

struct Companion {
  FinderInfo finder_info;
  UTCDateTime create_date;
  std::string comment;
  std::vector<uint8_t> resource_fork;

  friend bool operator==(const Companion&, const Companion&) = default;
};

// Where the item's companion lies, if it has one.
std::string CompanionPath(const std::string& item_path);

// A missing companion reads as an empty one, and a damaged one gives kIOErr.
OSErr ReadCompanionHeader(const std::string& item_path, CompanionHeader& header);
OSErr ReadCompanion(const std::string& item_path, Companion& companion);

// Stores the change whole or not at all.
OSErr ChangeCompanion(const Item& item, const std::function<void(Companion&)>& change);

// Stores the companion whole, whatever the item had before; an empty one removes it.
OSErr ReplaceCompanion(const Item& item, const Companion& companion);
OSErr RemoveCompanion(const std::string& item_path);
// Whatever companion the new path had is gone afterwards.
OSErr MoveCompanion(const std::string& old_item_path, const std::string& new_item_path);

}  // namespace platform::internal
