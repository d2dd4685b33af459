// What the file-path classes share: listing folders, locking files, copying their content and their
// desktop information, and turning failures into exceptions.
#pragma once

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

// Copies every fork of one existing file into another, in blocks, and then the Finder information
// and the comment. The first error is thrown; a fork that fails to close counts as one.
void CopyFileContents(const platform::FSRef& from, const platform::FSRef& to);

}  // namespace ostrel::ktl::gen
