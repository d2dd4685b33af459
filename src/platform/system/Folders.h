// Listing folders, and finding the special ones.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Files.h"

namespace platform {

struct FolderEntry {
  // The path component, as stored.
  std::string name;
  // For an alias, whether it leads to a folder.
  bool is_folder = false;
  bool is_alias = false;
};

// The names and kinds of a folder's items, in the file system's order. It takes one pass and looks
// at no item but the aliases, so it suits folders of any size.
OSErr ListFolder(const std::string& path, std::vector<FolderEntry>& entries);

// Walks the items that a folder held when it was opened. It needs no closing.
struct FSIterator {
  FSRef folder;
  std::vector<FolderEntry> entries;
  size_t next = 0;
};

struct FSCatalogEntry {
  FSRef ref;
  FSCatalogInfo info;
  std::u16string name;
};

// A file or an alias gives kNotAFolderErr.
OSErr FSOpenIterator(const FSRef& folder, FSIterator& iterator);

// Replaces `batch` by the next items, at most `maximum`. kNoMoreItemsErr comes with the last of
// them. Items that have gone meanwhile are left out, and a damaged companion file counts as none.
OSErr FSGetCatalogInfoBulk(FSIterator& iterator, size_t maximum, FSCatalogInfoBitmap which,
                           std::vector<FSCatalogEntry>& batch);

inline constexpr OSType kHomeFolderType = FourCC("cusr");
inline constexpr OSType kDesktopFolderType = FourCC("desk");
inline constexpr OSType kDocumentsFolderType = FourCC("docs");
inline constexpr OSType kDownloadsFolderType = FourCC("down");
inline constexpr OSType kPicturesFolderType = FourCC("pdoc");
inline constexpr OSType kPreferencesFolderType = FourCC("pref");
inline constexpr OSType kApplicationSupportFolderType = FourCC("asup");
inline constexpr OSType kTrashFolderType = FourCC("trsh");
inline constexpr OSType kTemporaryFolderType = FourCC("temp");

inline constexpr VolumeRefNum kOnSystemDisk = -32768;
inline constexpr VolumeRefNum kOnAppropriateDisk = -32767;
inline constexpr VolumeRefNum kUserDomain = -32763;

// The user's XDG folder of a type, which is the same for the root volume and the three domains
// above. An unknown type, or a missing folder that is not to be created, gives kFileNotFoundErr.
OSErr FSFindFolder(VolumeRefNum volume, OSType folder_type, bool create, FSRef& folder);
// The path of the user's home folder, which may not exist.
std::string GetHomeFolderPath();

}  // namespace platform
