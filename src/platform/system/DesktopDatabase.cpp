/*
 * Finds applications by creator, reading the folders afresh on each call instead of keeping an
 * index. The data directories are gathered in order of preference, and each entry of their
 * "applications" folders is tested in turn. The search for a single application asks the running
 * processes first and falls back on that list.
 */
#include "platform/system/DesktopDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/system/Aliases.h"
#include "platform/system/Folders.h"
#include "platform/system/ItemInfo.h"
#include "platform/system/Processes.h"

namespace platform {
namespace {

constexpr char kDefaultDataDirectories[] = "/usr/local/share:/usr/share";

std::vector<std::string> GetDataDirectories() {
  std::vector<std::string> directories;
  FSRef own;
  std::string path;
  if (FSFindFolder(kUserDomain, kApplicationSupportFolderType, false, own) == kNoErr &&
      FSRefMakePath(own, path) == kNoErr) {
    directories.push_back(path);
  }
  const char* shared = std::getenv("XDG_DATA_DIRS");
  std::istringstream list(shared && *shared ? shared : kDefaultDataDirectories);
  while (std::getline(list, path, ':')) {
    // The XDG rules have relative paths ignored.
    if (path.starts_with('/')) directories.push_back(path);
  }
  return directories;
}

// The alias is resolved before the creator is read, so a link in the folder counts as the
// application it leads to, and `ref` then names that target.
bool FindApplication(const std::string& path, OSType creator, FSRef& ref) {
  LSItemInfo info;
  return FSPathMakeRef(path, ref) == kNoErr && FSResolveAliasFile(ref) == kNoErr &&
         LSCopyItemInfoForRef(ref, info) == kNoErr && info.is_application &&
         info.creator == creator;
}

}  // namespace

std::vector<FSRef> DTGetApplications(OSType creator) {
  std::vector<FSRef> found;
  for (const std::string& directory : GetDataDirectories()) {
    const std::string folder = directory + "/applications/";
    std::vector<FolderEntry> entries;
    // A data directory need not have such a folder.
    if (ListFolder(folder, entries) != kNoErr) continue;
    std::ranges::sort(entries, {}, &FolderEntry::name);
    for (const FolderEntry& entry : entries) {
      FSRef ref;
      if (FindApplication(folder + entry.name, creator, ref)) found.push_back(ref);
    }
  }
  return found;
}

OSErr LSFindApplicationForInfo(OSType creator, FSRef& application) {
  // A fresh serial number starts the walk, and each call moves it on until an error ends it. A
  // process whose bundle cannot be located is passed over.
  for (ProcessSerialNumber process; GetNextProcess(process) == kNoErr;) {
    ProcessInfo info;
    if (GetProcessInformation(process, info) == kNoErr && info.signature == creator &&
        GetProcessBundleLocation(process, application) == kNoErr) {
      return kNoErr;
    }
  }
  const std::vector<FSRef> installed = DTGetApplications(creator);
  if (installed.empty()) return kApplicationNotFoundErr;
  application = installed.front();
  return kNoErr;
}

}  // namespace platform
