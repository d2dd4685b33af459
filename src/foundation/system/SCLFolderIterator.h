#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/system/SCLFileSpec.h"
#include "platform/system/Folders.h"

// An item that SCLFolderIterator found.
struct SCLDirEntry {
  platform::FSRef ref;
  uint16_t node_flags = 0;
  SCLUTCDateTime creation_date;
  SCLUTCDateTime access_date;
  SCLUTCDateTime modification_date;
  int64_t data_size = 0;
  int64_t resource_size = 0;
  SCLWString name;

  bool IsFolder() const { return node_flags & platform::kFSNodeIsDirectoryMask; }
  std::unique_ptr<SCLFileSpec> CreateFileSpec() const;
};

// Finds the items of a folder whose names fit a wildcard pattern, without regard to case.
//
//   SCLDirEntry entry;
//   if (auto items = SCLFolderIterator::Open(folder, u"*.ustb", true, entry)) {
//     do Load(entry);
//     while (items->Next(entry));
//   }
class SCLFolderIterator {
 public:
  // Answers the iterator and the first match, or null when there is none. With `resolve_aliases`,
  // an alias stands for its target, name included, and a broken one is passed over; the folder too
  // may then be an alias.
  static std::unique_ptr<SCLFolderIterator> Open(const SCLFileSpec& folder,
                                                 std::u16string_view pattern, bool resolve_aliases,
                                                 SCLDirEntry& entry);
  // The same with a pattern in the system's encoding.
  static std::unique_ptr<SCLFolderIterator> Open(const SCLFileSpec& folder,
                                                 std::string_view pattern, bool resolve_aliases,
                                                 SCLDirEntry& entry);
  // The same for the current directory.
  static std::unique_ptr<SCLFolderIterator> Open(std::u16string_view pattern, bool resolve_aliases,
                                                 SCLDirEntry& entry);

  // Answers whether there was another match.
  bool Next(SCLDirEntry& entry);

  // Ends the iteration early, as deleting the iterator does.
  void Close();

 private:
  // Null after the last item.
  platform::FSCatalogEntry* NextItem();

  platform::FSIterator iterator_;
  std::vector<platform::FSCatalogEntry> batch_;
  size_t next_ = 0;
  bool has_more_batches_ = true;
  SCLWString pattern_;
  bool resolve_aliases_ = false;
};
