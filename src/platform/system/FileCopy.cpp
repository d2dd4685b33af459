#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/CompanionFile.h"
#include "platform/system/FileNodes.h"
#include "platform/system/Files.h"
#include "platform/system/PosixFiles.h"

namespace platform {

using namespace internal;

namespace {

// Whether the copy may go to the place: its name is free, or it names another file that the
// copy is to replace.
OSErr CheckTarget(const Item& source, const Place& target, uint32_t options) {
  struct stat status;
  if (lstat(target.path.c_str(), &status) != 0) {
    return errno == ENOENT ? kNoErr : ErrorFromErrno();
  }
  if (S_ISDIR(status.st_mode)) return kNotAFileErr;
  if (!(options & kFSFileOperationOverwrite)) return kDuplicateNameErr;
  // Replacing the file by itself would lose it.
  if (status.st_dev == source.status.st_dev && status.st_ino == source.status.st_ino) {
    return kDuplicateNameErr;
  }
  return IsLocked(status.st_mode) ? kFileLockedErr : kNoErr;
}

}  // namespace

OSErr FSCopyObject(const FSRef& source, const FSRef& destination, std::u16string_view name,
                   uint32_t options, FSRef* new_ref) {
  Item item;
  if (const OSErr error = FindItem(source, item)) return error;
  if (!S_ISREG(item.status.st_mode)) return kNotAFileErr;
  Item folder;
  if (const OSErr error = FindFolder(destination, folder)) return error;
  Place place;
  if (const OSErr error = FindPlace(destination, name, place)) return error;
  if (const OSErr error = CheckTarget(item, place, options)) return error;

  // Read before anything is written, so that a companion that cannot be read leaves the place
  // as it was.
  Companion companion;
  if (const OSErr error = ReadCompanion(item.path, companion)) return error;
  Descriptor from;
  struct stat status;
  if (const OSErr error = OpenRegularFile(item.path, O_RDONLY | O_NOFOLLOW, from, status)) {
    return error;
  }
  std::string temporary;
  if (const OSErr error = CopyToTemporaryFile(from, folder.path, status, temporary)) return error;
  const bool replace = options & kFSFileOperationOverwrite;
  if (const OSErr error = RenameInto(temporary, place.path, replace)) {
    unlink(temporary.c_str());
    return error;
  }
  Item copy{.id = place.id, .path = place.path};
  lstat(copy.path.c_str(), &copy.status);
  if (const OSErr error = ReplaceCompanion(copy, companion)) {
    // What it replaced is gone already, so its bytes are kept; the replaced file's companion must
    // not stay with them.
    if (replace) {
      RemoveCompanion(copy.path);
    } else {
      unlink(copy.path.c_str());
    }
    return error;
  }
  if (new_ref) *new_ref = RefOfNode(place.id);
  return kNoErr;
}

}  // namespace platform
