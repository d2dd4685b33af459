/*
 * Opens, reads, writes and closes the forks of the file that the base class names. The two byte
 * forks sit in a table that is searched by selector, while the resource map has its own fields,
 * because it is opened and closed by other calls. Opening closes the chosen forks first and looks
 * the file up anew. The permission of each opening is recorded so that a copy can ask for the same
 * one.
 */
#include "foundation/system/SCLFileAcc.h"

#include <utility>

#include "foundation/system/SCLException.h"
#include "foundation/system/SCLMapFile.h"

using platform::Fork;
using platform::FSRef;
using platform::kNoErr;
using platform::kNoFork;
using platform::kNoResFile;
using platform::OSErr;
using platform::Permission;
using platform::PositionMode;

SCL_DEFINE_CLASS(SCLFileAcc);

SCLFileAcc::SCLFileAcc(std::string_view hfs_path, uint32_t mode) {
  SCLFileSpec::Init();
  SetHFSPath(hfs_path);
  ResolveAlias();
  // The result of ResolveAlias is passed over because it is also false for an ordinary file.
  if (const OSErr error = OpenWithMode(mode)) throw SCLFileException(SCLString(hfs_path), error);
}

SCLFileAcc::SCLFileAcc(std::u16string_view posix_path, uint32_t mode) {
  SCLFileSpec::Init();
  SetPOSIXPath(posix_path, true);
  if (const OSErr error = OpenWithMode(mode)) throw SCLFileException(SCLWString(posix_path), error);
}

SCLFileAcc::SCLFileAcc(const SCLFileAcc& other) : SCLFileSpec(other) {
  for (const ByteFork& source : other.byte_forks_) {
    if (source.ref_num == kNoFork) continue;
    if (OpenFork(source.selector, source.permission) == platform::kOpenForWritingErr) {
      // OpenFork records the permission it is given, so after this second try the copy counts as a
      // reader, and a copy of the copy asks only for reading.
      OpenFork(source.selector, platform::kReadPermission);
    }
    int64_t position = 0;
    other.GetForkPosition(source.selector, position);
    SetForkPosition(source.selector, PositionMode::kFromStart, position);
  }
  if (other.map_ref_num_ != kNoResFile) OpenFork(kResourceMap, other.map_permission_);
}

void SCLFileAcc::Finalize() {
  CloseFork(kAllForks);
  Inherited::Finalize();
}

// The data fork

OSErr SCLFileAcc::OpenWithMode(uint32_t mode) {
  if (mode & kModeCreate) {
    // Creating deletes the item of this name and makes a new one, so a data fork still open on the
    // old item is closed first.
    Close();
    if (const OSErr error = SetDefaultCreatorAndType()) return error;
  }
  Permission permission = 0;
  if (mode & kModeWrite) permission |= platform::kWritePermission;
  // Reading is the default when writing is not asked for. kModeWrite + kModeCreate (6) gives write
  // permission alone, while kModeCreate (4) or kModeShared (16) alone gives read permission. The
  // shared bit is added afterwards, since it would make this test see a permission that is not
  // zero.
  if ((mode & kModeRead) || !permission) permission |= platform::kReadPermission;
  if (mode & kModeShared) permission |= platform::kSharedPermission;
  return OpenFork(kDataFork, permission);
}

OSErr SCLFileAcc::SetPosition(int32_t origin, int64_t offset) {
  switch (origin) {
    case kFromStart:
      return SetForkPosition(kDataFork, PositionMode::kFromStart, offset);
    case kFromEnd:
      return SetForkPosition(kDataFork, PositionMode::kFromEnd, offset);
    case kFromCurrent:
      return SetForkPosition(kDataFork, PositionMode::kFromMark, offset);
    default:
      return platform::kPositionErr;
  }
}

OSErr SCLFileAcc::ReplaceData(std::span<const uint8_t> bytes) {
  FSRef ref;
  // The data fork stays closed afterwards, so OpenWithMode must come before the next Read or
  // Write. The file has to exist, as GetFSRef looks it up and nothing here creates it.
  if (const OSErr error = Close()) return error;
  if (const OSErr error = GetFSRef(ref)) return error;
  return platform::FSReplaceFork(ref, Fork::kData, bytes);
}

bool SCLFileAcc::MapFile(const void*& address, size_t& size) const {
  return SCLMapFile(GetFileSystemPath(), address, size);
}

bool SCLFileAcc::UnmapFile(const void* address, size_t size) { return SCLUnmapFile(address, size); }

// Any fork

OSErr SCLFileAcc::OpenFork(uint32_t forks, Permission permission) {
  FSRef ref;
  // The loop below overwrites ref_num, so a fork that is already open has to be closed first or
  // its number would be lost.
  if (const OSErr error = CloseFork(forks)) return error;
  if (const OSErr error = GetFSRef(ref)) return error;
  for (ByteFork& fork : byte_forks_) {
    if (!(forks & fork.selector)) continue;
    fork.permission = permission;
    if (const OSErr error = platform::FSOpenFork(ref, fork.fork, permission, fork.ref_num)) {
      // Forks opened earlier in this call stay open after an error, until CloseFork or Finalize
      // closes them.
      return error;
    }
  }
  return forks & kResourceMap ? OpenResourceMap(ref, permission) : kNoErr;
}

OSErr SCLFileAcc::OpenResourceMap(const FSRef& ref, Permission permission) {
  map_permission_ = permission;
  if (platform::CFBundleRef bundle = IsFolder() ? CreateBundle() : nullptr) {
    map_ref_num_ = platform::CFBundleOpenBundleResourceMap(bundle);
    if (map_ref_num_ == kNoResFile) return platform::kResFileNotFoundErr;
    // Stored only once the map is open, so a bundle here tells CloseResourceMap which of its two
    // ways to close applies.
    map_bundle_ = std::move(bundle);
    return kNoErr;
  }

  const auto open = [&](Fork fork) {
    return platform::FSOpenResourceFile(ref, fork, permission, map_ref_num_);
  };
  // A writer can always start a map in an empty resource fork, which must not hide one in the data.
  platform::FSCatalogInfo info;
  const bool data_first =
      GetCatalogInfo(platform::kFSCatInfoRsrcSizes, info) == kNoErr && info.resource_size == 0;
  if (data_first && open(Fork::kData) == kNoErr) return kNoErr;
  const OSErr error = open(Fork::kResource);
  // With data_first the data fork has already been tried and the resource fork's result decides.
  // Otherwise the data fork is the second try. When both fail, the answer is the resource fork's
  // error.
  return error && (data_first || open(Fork::kData)) ? error : kNoErr;
}

OSErr SCLFileAcc::CloseFork(uint32_t forks) {
  OSErr last_error = kNoErr;
  for (ByteFork& fork : byte_forks_) {
    if (!fork.IsOpenAndAmong(forks)) continue;
    // The number is cleared whether or not the close succeeds, so a fork is never closed twice,
    // and an error does not keep the remaining forks from being closed.
    if (const OSErr error = platform::FSCloseFork(std::exchange(fork.ref_num, kNoFork))) {
      last_error = error;
    }
  }
  const OSErr map_error = forks & kResourceMap ? CloseResourceMap() : kNoErr;
  return map_error ? map_error : last_error;
}

OSErr SCLFileAcc::CloseResourceMap() {
  const platform::ResFileRefNum ref_num = std::exchange(map_ref_num_, kNoResFile);
  if (ref_num == kNoResFile) return kNoErr;
  if (map_bundle_) {
    platform::CFBundleCloseBundleResourceMap(std::exchange(map_bundle_, nullptr), ref_num);
  } else {
    platform::CloseResFile(ref_num);
  }
  // CloseResFile returns nothing, so its outcome must be fetched from ResError before another
  // Resource Manager call replaces it.
  return platform::ResError();
}

OSErr SCLFileAcc::ReadFork(uint32_t fork, void* buffer, size_t& count) {
  // On entry count is the room in the buffer. The span takes that value before the call changes
  // count to the number of bytes read.
  return platform::FSReadFork(GetByteForkRefNum(fork), {static_cast<uint8_t*>(buffer), count},
                              count);
}

OSErr SCLFileAcc::WriteFork(uint32_t fork, const void* buffer, size_t count) {
  return platform::FSWriteFork(GetByteForkRefNum(fork),
                               {static_cast<const uint8_t*>(buffer), count});
}

OSErr SCLFileAcc::GetForkSize(uint32_t forks, int64_t& size) const {
  size = 0;
  for (const ByteFork& fork : byte_forks_) {
    if (!fork.IsOpenAndAmong(forks)) continue;
    int64_t fork_size = 0;
    if (const OSErr error = platform::FSGetForkSize(fork.ref_num, fork_size)) return error;
    // The sizes add up: a data fork of 100 bytes and a resource fork of 20, both open, give 120
    // for kAllForks. The kResourceMap bit adds nothing, as the map has no entry in the table.
    size += fork_size;
  }
  return kNoErr;
}

OSErr SCLFileAcc::SetForkSize(uint32_t forks, int64_t size) {
  for (const ByteFork& fork : byte_forks_) {
    if (!fork.IsOpenAndAmong(forks)) continue;
    if (const OSErr error = platform::FSSetForkSize(fork.ref_num, size)) return error;
  }
  return kNoErr;
}

OSErr SCLFileAcc::GetForkPosition(uint32_t fork, int64_t& position) const {
  position = -1;
  const platform::ForkRefNum ref_num = GetByteForkRefNum(fork);
  return ref_num == kNoFork ? kNoErr : platform::FSGetForkPosition(ref_num, position);
}

OSErr SCLFileAcc::SetForkPosition(uint32_t fork, PositionMode mode, int64_t offset) {
  const platform::ForkRefNum ref_num = GetByteForkRefNum(fork);
  // A closed fork gives kNoErr although nothing was moved, which lets callers pass over forks that
  // are not open.
  return ref_num == kNoFork ? kNoErr : platform::FSSetForkPosition(ref_num, mode, offset);
}

int32_t SCLFileAcc::GetRefNum(uint32_t fork) const {
  return fork == kResourceMap ? map_ref_num_ : GetByteForkRefNum(fork);
}

platform::ForkRefNum SCLFileAcc::GetByteForkRefNum(uint32_t fork) const {
  for (const ByteFork& candidate : byte_forks_) {
    // Compares for equality and not by bits, so a sum such as kDataFork + kResourceFork (3)
    // matches no entry and gives kNoFork.
    if (candidate.selector == fork) return candidate.ref_num;
  }
  return kNoFork;
}

OSErr SCLFileAcc::UseResourceMap() const {
  platform::UseResFile(map_ref_num_);
  return platform::ResError();
}
