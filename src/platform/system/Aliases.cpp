/*
 * Makes and follows alias files as symbolic links, and converts references to path records and
 * back. References are looked up first, and the work is then done on the paths and node ids that
 * were found.
 */
#include "platform/system/Aliases.h"

#include <unistd.h>

#include <filesystem>

#include "platform/system/CompanionFile.h"
#include "platform/system/FileNodes.h"
#include "platform/system/PosixFiles.h"

namespace platform {

using namespace internal;

OSErr FSCreateAliasFile(const FSRef& parent, std::u16string_view name, const FSRef& target,
                        FSRef* new_ref) {
  Item folder;
  Item item;
  Place place;
  if (const OSErr error = FindFolder(parent, folder)) return error;
  if (const OSErr error = FindItem(target, item)) return error;
  if (const OSErr error = FindPlace(parent, name, place)) return error;

  std::filesystem::path link = item.path;
  // A target /a/b/f linked from the folder /a/c becomes ../b/f; on another device the path stays
  // as it was found.
  if (item.status.st_dev == folder.status.st_dev) link = link.lexically_relative(folder.path);
  if (const OSErr error = Check(symlink(link.c_str(), place.path.c_str()))) return error;
  // Set before the companion is removed, so the caller has the reference even if that last step
  // returns an error.
  if (new_ref) *new_ref = RefOfNode(place.id);
  return RemoveCompanion(place.path);
}

bool FSIsAliasFile(const FSRef& ref) {
  Item item;
  return FindItem(ref, item) == kNoErr && S_ISLNK(item.status.st_mode);
}

OSErr FSResolveAliasFile(FSRef& ref, bool* was_alias) {
  // Must be asked before `ref` is replaced below. It is set even when the resolution then fails.
  if (was_alias) *was_alias = FSIsAliasFile(ref);
  Item target;
  if (const OSErr error = FindTarget(ref, target)) return error;
  ref = RefOfNode(target.id);
  return kNoErr;
}

OSErr FSNewAlias(const FSRef& target, std::vector<uint8_t>& record) {
  std::string path;
  if (const OSErr error = FSRefMakePath(target, path)) return error;
  record.assign(path.begin(), path.end());
  return kNoErr;
}

OSErr FSResolveAlias(std::span<const uint8_t> record, FSRef& target) {
  const std::string path(record.begin(), record.end());
  // An empty record or a relative path gives kParamErr.
  return path.starts_with('/') ? FSPathMakeRef(path, target) : kParamErr;
}

}  // namespace platform
