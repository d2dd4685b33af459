#include <fcntl.h>
#include <unistd.h>

#include "platform/system/CompanionFile.h"
#include "platform/system/FileNodes.h"
#include "platform/system/Files.h"
#include "platform/system/PosixFiles.h"

namespace platform {

using namespace internal;

namespace {

constexpr mode_t kWriteModes = S_IWUSR | S_IWGRP | S_IWOTH;

// Which access right stands for which permission.
constexpr std::pair<uint32_t, mode_t> kRights[] = {
    {0x000001, S_IXUSR}, {0x000002, S_IRUSR}, {0x000004, S_IWUSR},
    {0x000100, S_IXGRP}, {0x000200, S_IRGRP}, {0x000400, S_IWGRP},
    {0x010000, S_IXOTH}, {0x020000, S_IROTH}, {0x040000, S_IWOTH},
};
constexpr std::pair<uint32_t, int> kUserRights[] = {
    {1 << 24, X_OK}, {kDirAccessUserMayRead, R_OK}, {1 << 26, W_OK}};

// Not every file system remembers when an item was made.
UTCDateTime BirthDate(const Item& item) {
  struct statx status;
  if (statx(AT_FDCWD, item.path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &status) != 0 ||
      !(status.stx_mask & STATX_BTIME)) {
    return UTCDateTimeFromTimespec(item.status.st_mtim);
  }
  return UTCDateTimeFromTimespec({status.stx_btime.tv_sec, status.stx_btime.tv_nsec});
}

void ShowAsAlias(const Item& alias, FinderInfo& info) {
  info.flags |= kFinderFlagIsAlias;
  std::string target_path;
  CompanionHeader target;
  if (RealPath(alias.path, target_path) || ReadCompanionHeader(target_path, target)) return;
  info.type = target.finder_info.type;
  info.creator = target.finder_info.creator;
}

OSErr ReadInfo(const Item& item, FSCatalogInfoBitmap which, FSCatalogInfo& info) {
  CompanionHeader companion;
  if (which & (kFSCatInfoFinderInfo | kFSCatInfoRsrcSizes | kFSCatInfoCreateDate)) {
    const OSErr error = ReadCompanionHeader(item.path, companion);
    if (error && (which & (kFSCatInfoFinderInfo | kFSCatInfoRsrcSizes))) return error;
  }

  const mode_t mode = item.status.st_mode;
  info = {.node_flags = static_cast<uint16_t>((S_ISDIR(mode) ? kFSNodeIsDirectoryMask : 0) |
                                              (IsLocked(mode) ? kFSNodeLockedMask : 0)),
          .volume = kRootVolume,
          .parent_id = FindNode(item.id)->parent,
          .node_id = item.id,
          .create_date = companion.create_date,
          .content_mod_date = UTCDateTimeFromTimespec(item.status.st_mtim),
          .access_date = UTCDateTimeFromTimespec(item.status.st_atim),
          .finder_info = companion.finder_info,
          .data_size = S_ISREG(mode) ? item.status.st_size : 0,
          .resource_size = companion.resource_size};
  if ((which & kFSCatInfoCreateDate) && info.create_date == UTCDateTime()) {
    info.create_date = BirthDate(item);
  }
  if ((which & kFSCatInfoFinderInfo) && S_ISLNK(mode)) ShowAsAlias(item, info.finder_info);
  return kNoErr;
}

OSErr WriteCompanionFields(const Item& item, FSCatalogInfoBitmap which, const FSCatalogInfo& info) {
  if (!(which & (kFSCatInfoFinderInfo | kFSCatInfoCreateDate))) return kNoErr;
  return ChangeCompanion(item, [&](Companion& companion) {
    if (which & kFSCatInfoCreateDate) companion.create_date = info.create_date;
    if (which & kFSCatInfoFinderInfo) {
      companion.finder_info = info.finder_info;
      companion.finder_info.flags &= static_cast<uint16_t>(~kFinderFlagIsAlias);
    }
  });
}

OSErr WriteDates(const Item& item, FSCatalogInfoBitmap which, const FSCatalogInfo& info) {
  if (!(which & (kFSCatInfoAccessDate | kFSCatInfoContentMod))) return kNoErr;
  constexpr timespec kUnchanged = {0, UTIME_OMIT};
  const timespec times[] = {
      which & kFSCatInfoAccessDate ? TimespecFromUTCDateTime(info.access_date) : kUnchanged,
      which & kFSCatInfoContentMod ? TimespecFromUTCDateTime(info.content_mod_date) : kUnchanged};
  return Check(utimensat(AT_FDCWD, item.path.c_str(), times, AT_SYMLINK_NOFOLLOW));
}

OSErr WriteLock(const Item& item, bool locked) {
  const mode_t mode = item.status.st_mode;
  if (locked == IsLocked(mode)) return kNoErr;
  // A link has no permissions of its own, and those of its target are not to change.
  if (S_ISLNK(mode)) return kPermissionErr;
  return Check(
      chmod(item.path.c_str(), (locked ? mode & ~kWriteModes : mode | S_IWUSR) & ALLPERMS));
}

}  // namespace

OSErr FSGetCatalogInfo(const FSRef& ref, FSCatalogInfoBitmap which, FSCatalogInfo* info,
                       std::u16string* name, FSSpec* spec, FSRef* parent) {
  Item item;
  OSErr error = FindItem(ref, item);
  if (!error && info) error = ReadInfo(item, which, *info);
  if (error) return error;

  const Node node = *FindNode(item.id);
  if (name) *name = NameOfNode(node);
  if (spec) *spec = SpecOfNode(item.id);
  if (parent) *parent = item.id == kRootFolderID ? FSRef() : RefOfNode(node.parent);
  return kNoErr;
}

OSErr GetNodeInfo(const FSRef& ref, NodeID* node_id, bool* is_directory) {
  FSCatalogInfoBitmap which = kFSCatInfoNone;
  if (node_id) which |= kFSCatInfoNodeID;
  if (is_directory) which |= kFSCatInfoNodeFlags;
  FSCatalogInfo info;
  if (const OSErr error = FSGetCatalogInfo(ref, which, &info)) return error;
  if (node_id) *node_id = info.node_id;
  if (is_directory) *is_directory = info.IsFolder();
  return kNoErr;
}

OSErr FSSetCatalogInfo(const FSRef& ref, FSCatalogInfoBitmap which, const FSCatalogInfo& info) {
  Item item;
  OSErr error = FindItem(ref, item);
  if (!error) error = WriteCompanionFields(item, which, info);
  if (!error) error = WriteDates(item, which, info);
  if (!error && (which & kFSCatInfoNodeFlags)) error = WriteLock(item, info.IsLocked());
  return error;
}

OSErr FSGetComment(const FSRef& ref, std::string& comment) {
  Item item;
  Companion companion;
  if (const OSErr error = FindItem(ref, item)) return error;
  if (const OSErr error = ReadCompanion(item.path, companion)) return error;
  comment = std::move(companion.comment);
  return comment.empty() ? kItemNotFoundErr : kNoErr;
}

OSErr FSSetComment(const FSRef& ref, std::string_view comment) {
  Item item;
  if (const OSErr error = FindItem(ref, item)) return error;
  return ChangeCompanion(item, [&](Companion& companion) { companion.comment = comment; });
}

OSErr FSGetDirAccess(const FSRef& folder, uint32_t& rights) {
  Item item;
  if (const OSErr error = FindFolder(folder, item)) return error;
  rights = 0;
  for (const auto& [right, mode] : kRights) {
    if (item.status.st_mode & mode) rights |= right;
  }
  for (const auto& [right, use] : kUserRights) {
    if (faccessat(AT_FDCWD, item.path.c_str(), use, AT_EACCESS) == 0) rights |= right;
  }
  return kNoErr;
}

OSErr FSSetDirAccess(const FSRef& folder, uint32_t rights) {
  Item item;
  if (const OSErr error = FindFolder(folder, item)) return error;
  mode_t new_mode = item.status.st_mode & ALLPERMS & ~ACCESSPERMS;
  for (const auto& [right, mode] : kRights) {
    if (rights & right) new_mode |= mode;
  }
  return Check(chmod(item.path.c_str(), new_mode));
}

}  // namespace platform
