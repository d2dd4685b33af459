// What the file-path classes share: listing folders, locking files, copying their content and their
// desktop information, and turning failures into exceptions.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "tessaryui/core/generic.h"

namespace ostrel::ktl::gen {

// The error numbers of the file-path classes, beyond those of the system.
inline constexpr int32_t kErrorNotAFolder = 1509;
inline constexpr int32_t kErrorNotAFile = 1513;
inline constexpr int32_t kErrorMissing = 1516;
inline constexpr int32_t kErrorCannotCreateFile = 1517;
inline constexpr int32_t kErrorNoParent = 1518;
inline constexpr int32_t kErrorUnknownFolder = 1521;
inline constexpr int32_t kErrorEmptyPath = 1522;
inline constexpr int32_t kErrorInTrash = 1523;
inline constexpr int32_t kErrorBadComponent = 1501;
inline constexpr int32_t kErrorBadLocalName = 1526;

inline void ThrowIfError(platform::OSErr error) {
  if (error != platform::kNoErr) throw CError(error);
}

// Flips the locked flag of the item when it differs from the wish.
void SetLocked(const platform::FSRef& item, bool locked);

// The items of a folder, up to and with the root folder if it lies in it. Only the end of the
// folder ends the list: any other failure is thrown, rather than making the list look complete.
std::vector<platform::FSCatalogEntry> ListFolderItems(const platform::FSRef& folder);

// Copies a file, with its forks, its Finder information and its comment, to the name in the
// folder, replacing another file of that name. The copy is written beside it under a hidden name
// and takes the name only once it is whole, so that a copy that fails leaves the file that it was
// to replace. Like a new file, the copy is not locked. Errors are thrown; copying a file onto
// itself gives kDuplicateNameErr.
void CopyFileOver(const platform::FSRef& from, const platform::FSRef& folder,
                  std::u16string_view name);

}  // namespace ostrel::ktl::gen
