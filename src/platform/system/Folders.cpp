/*
 * Lists folders and finds the user's special ones. Opening an iterator takes a snapshot of the
 * folder's names, and the bulk call then walks it batch by batch, looking up each item's catalog
 * information only when its turn comes. Special folders are worked out afresh at each call from
 * environment variables, the user-dirs.dirs file and built-in defaults, then created if asked for
 * and turned into a reference.
 */
#include "platform/system/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/system/FileNodes.h"
#include "platform/system/PosixFiles.h"

namespace platform {

using namespace internal;

namespace {

// Lets a unique_ptr close the folder on every way out. It is not called for null, so a failed
// opendir needs no care.
struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

FolderEntry MakeEntry(DIR* dir, const dirent& item) {
  struct stat status;
  int kind = item.d_type;
  // A few file systems do not tell the kind with the name.
  if (kind == DT_UNKNOWN && fstatat(dirfd(dir), item.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
    kind = IFTODT(status.st_mode);
  }
  const bool is_alias = kind == DT_LNK;
  // This second look follows the link. If it leads nowhere, the kind stays DT_LNK and the entry is
  // an alias that is no folder.
  if (is_alias && fstatat(dirfd(dir), item.d_name, &status, 0) == 0) kind = IFTODT(status.st_mode);
  return {.name = item.d_name, .is_folder = kind == DT_DIR, .is_alias = is_alias};
}

// A damaged companion spoils only the Finder information and the resource size, so a second try
// does without them. An item that has gone fails again, and the caller sees that error.
OSErr Describe(FSCatalogInfoBitmap which, FSCatalogEntry& entry) {
  if (FSGetCatalogInfo(entry.ref, which, &entry.info, &entry.name) == kNoErr) return kNoErr;
  const FSCatalogInfoBitmap without_companion =
      which & ~(kFSCatInfoFinderInfo | kFSCatInfoRsrcSizes);
  return FSGetCatalogInfo(entry.ref, without_companion, &entry.info, &entry.name);
}

// Relative paths in these variables are to be ignored.
std::string PathFromEnvironment(const char* variable, const std::string& fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : fallback;
}

std::string HomePath() {
  const std::string home = PathFromEnvironment("HOME", {});
  if (!home.empty()) return home;
  // Without a usable HOME the user database decides, and a user unknown there gets the root
  // folder.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : "/";
}

std::string ConfigPath() {
  return PathFromEnvironment("XDG_CONFIG_HOME", JoinPath(HomePath(), ".config"));
}

std::string DataPath() {
  return PathFromEnvironment("XDG_DATA_HOME", JoinPath(HomePath(), ".local/share"));
}

// Reads a line like XDG_DESKTOP_DIR="$HOME/Bureau". GLib would keep its first answer for good.
std::string UserFolderPath(const std::string& key, std::string_view default_name) {
  constexpr std::string_view kHomeVariable = "$HOME";
  // The equals sign and quote belong to the match, so a longer key that merely starts with this
  // one is not taken for it.
  const std::string opening = key + "=\"";
  std::string path = JoinPath(HomePath(), default_name);
  std::ifstream file(JoinPath(ConfigPath(), "user-dirs.dirs"));
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(opening)) continue;
    std::string value;
    for (size_t i = opening.size(); i < line.size() && line[i] != '"'; ++i) {
      // A backslash is dropped and the character after it taken literally, so an escaped quote
      // does not end the value.
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      value += line[i];
    }
    if (value.starts_with(kHomeVariable)) value.replace(0, kHomeVariable.size(), HomePath());
    // A relative value is ignored. The loop runs on, so the last valid line for the key wins. With
    // a home of /home/u, "$HOME/Bureau" gives /home/u/Bureau.
    if (value.starts_with('/')) path = value;
  }
  return path;
}

// Empty for an unknown type.
std::string SpecialFolderPath(OSType folder_type) {
  switch (folder_type) {
    case kHomeFolderType:
      return HomePath();
    case kDesktopFolderType:
      return UserFolderPath("XDG_DESKTOP_DIR", "Desktop");
    case kDocumentsFolderType:
      return UserFolderPath("XDG_DOCUMENTS_DIR", "Documents");
    case kDownloadsFolderType:
      return UserFolderPath("XDG_DOWNLOAD_DIR", "Downloads");
    case kPicturesFolderType:
      return UserFolderPath("XDG_PICTURES_DIR", "Pictures");
    case kPreferencesFolderType:
      return ConfigPath();
    case kApplicationSupportFolderType:
      return DataPath();
    case kTrashFolderType:
      return JoinPath(DataPath(), "Trash/files");
    case kTemporaryFolderType:
      return PathFromEnvironment("TMPDIR", "/tmp");
    default:
      return {};
  }
}

}  // namespace

std::string GetHomeFolderPath() { return HomePath(); }

namespace {

// Works upwards to the nearest folder that exists, then creates the missing ones on the way back
// down, open to their owner alone. If only /home/u exists, /home/u/.local/share is made in two
// steps, .local first.
OSErr CreatePrivateFolders(const std::string& path) {
  if (access(path.c_str(), F_OK) == 0) return kNoErr;
  if (const OSErr error = CreatePrivateFolders(SplitPath(path).folder)) return error;
  // Another program may create the folder between the test and this call, which is as good as
  // creating it here.
  return mkdir(path.c_str(), S_IRWXU) == 0 || errno == EEXIST ? kNoErr : ErrorFromErrno();
}

}  // namespace

OSErr ListFolder(const std::string& path, std::vector<FolderEntry>& entries) {
  entries.clear();
  const std::unique_ptr<DIR, DirCloser> dir(opendir(path.c_str()));
  if (!dir) return errno == ENOTDIR ? kNotAFolderErr : ErrorFromErrno();
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared in every round because the calls made for the previous entry may have set it.
    errno = 0;
    const dirent* item = readdir(dir.get());
    if (!item) return Check(errno);
    const std::string_view name = item->d_name;
    if (name == "." || name == ".." || name.starts_with(kHiddenPrefix)) continue;
    entries.push_back(MakeEntry(dir.get(), *item));
  }
}

OSErr FSOpenIterator(const FSRef& folder, FSIterator& iterator) {
  // Starts over at the first entry. The code below uses the iterator's own copy of the reference.
  iterator = {.folder = folder};
  Item item;
  if (const OSErr error = FindItem(iterator.folder, item)) return error;
  // An alias must be refused here, since opendir would follow it.
  if (!S_ISDIR(item.status.st_mode)) return kNotAFolderErr;
  return ListFolder(item.path, iterator.entries);
}

OSErr FSGetCatalogInfoBulk(FSIterator& iterator, size_t maximum, FSCatalogInfoBitmap which,
                           std::vector<FSCatalogEntry>& batch) {
  batch.clear();
  const NodeID folder = NodeOfRef(iterator.folder);
  while (iterator.next < iterator.entries.size()) {
    // Tested before an entry is taken, so none is lost between batches. Five items with a maximum
    // of 2 come as 2, 2 and 1, the last with kNoMoreItemsErr. A maximum of 0 makes no progress
    // while entries remain.
    if (batch.size() == maximum) return kNoErr;
    FSCatalogEntry entry = {
        .ref = RefOfNode(InternNode(folder, iterator.entries[iterator.next++].name))};
    const OSErr error = Describe(which, entry);
    if (error == kFileNotFoundErr) continue;
    if (error) return error;
    batch.push_back(std::move(entry));
  }
  return kNoMoreItemsErr;
}

OSErr FSFindFolder(VolumeRefNum volume, OSType folder_type, bool create, FSRef& folder) {
  if (volume != kRootVolume && volume != kDefaultVolume && volume != kOnSystemDisk &&
      volume != kOnAppropriateDisk && volume != kUserDomain) {
    return kNoSuchVolumeErr;
  }
  const std::string path = SpecialFolderPath(folder_type);
  if (path.empty()) return kFileNotFoundErr;
  if (const OSErr error = create ? CreatePrivateFolders(path) : kNoErr) return error;
  // The added "." makes the folder itself a step on the way, so that an alias standing in for it,
  // such as a linked Desktop, is followed to the real folder.
  return FSPathMakeRef(JoinPath(path, "."), folder);
}

}  // namespace platform
