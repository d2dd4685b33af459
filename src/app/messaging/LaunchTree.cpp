#include "app/messaging/LaunchTree.h"

#include <algorithm>

#include "app/messaging/TargetSpecifier.h"
#include "platform/system/Aliases.h"
#include "platform/system/Folders.h"
#include "platform/system/TextUtilities.h"

namespace {

using platform::FolderEntry;
using platform::FSRef;
using platform::kNoErr;

constexpr size_t kMaxListedItems = 256;
constexpr size_t kMaxPathLength = 512;
constexpr size_t kMaxVersionLength = 62;
constexpr std::string_view kOverrideSuffixes[] = {"override", "OVERRIDE"};

using FolderListing = std::vector<FolderEntry>;

// Sorted, since the order decides between equal candidates and must not depend on the file system.
FolderListing ListItems(const std::string& folder, size_t limit = kMaxListedItems) {
  FolderListing items;
  platform::ListFolder(folder, items);
  std::sort(items.begin(), items.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return std::pair(platform::LowercaseASCII(a.name), a.name) <
           std::pair(platform::LowercaseASCII(b.name), b.name);
  });
  if (items.size() > limit) items.resize(limit);
  return items;
}

bool IsRealFolder(const FolderEntry& item) { return item.is_folder && !item.is_alias; }

bool IsOverrideName(std::string_view name) {
  return std::any_of(std::begin(kOverrideSuffixes), std::end(kOverrideSuffixes),
                     [name](std::string_view suffix) {
                       return name.size() > suffix.size() && name.ends_with(suffix);
                     });
}

bool IsLaunchAlias(const std::string& folder, const FolderEntry& item) {
  return item.is_alias && !IsOverrideName(item.name) && ResolveAliasPath(folder + "/" + item.name);
}

const FolderEntry* FindLaunchAlias(const std::string& folder, const FolderListing& items,
                                   std::string_view override_name) {
  const auto found = std::find_if(items.begin(), items.end(), [&](const FolderEntry& item) {
    return override_name.empty() ? IsLaunchAlias(folder, item)
                                 : platform::EqualIgnoringASCIICase(item.name, override_name);
  });
  return found == items.end() ? nullptr : &*found;
}

// Empty when no folder's name is a number above 0.
std::string FindHighestVersion(const FolderListing& items) {
  std::string name;
  double highest = 0;
  for (const FolderEntry& item : items) {
    if (!IsRealFolder(item) || item.name.size() > kMaxVersionLength) continue;
    const double version = ReadVersionNumber(item.name).value_or(0);
    if (version <= highest) continue;
    highest = version;
    name = item.name;
  }
  return name;
}

std::string MakeTargetName(const std::string& parent_name, std::string folder_name) {
  std::replace(folder_name.begin(), folder_name.end(), '\\', '-');
  return parent_name.empty() ? folder_name : parent_name + "-" + folder_name;
}

void Scan(const std::string& folder, const std::string& name, std::vector<std::string>& targets) {
  for (const FolderEntry& item : ListItems(folder)) {
    if (item.name.starts_with('.')) continue;
    if (IsRealFolder(item)) {
      Scan(folder + "/" + item.name, MakeTargetName(name, item.name), targets);
    } else if (!name.empty() && IsLaunchAlias(folder, item)) {
      targets.push_back(name);
    }
  }
}

std::optional<std::string> GetPath(const FSRef& ref) {
  std::string path;
  if (platform::FSRefMakePath(ref, path) != kNoErr || path.size() > kMaxPathLength) {
    return std::nullopt;
  }
  return path;
}

}  // namespace

std::optional<std::string> FindLaunchRoot() {
  FSRef support;
  if (platform::FSFindFolder(platform::kOnSystemDisk, platform::kApplicationSupportFolderType,
                             false, support) != kNoErr) {
    return std::nullopt;
  }
  std::optional<std::string> folder = GetPath(support);
  for (const std::string_view name : {"Ostrel", "Launch"}) {
    if (folder) folder = FindLaunchFolder(*folder, name);
  }
  return folder;
}

// Only what the listing holds can be found, so no name leads out of the parent.
std::optional<std::string> FindLaunchFolder(const std::string& parent, std::string_view name) {
  for (const FolderEntry& item : ListItems(parent, SIZE_MAX)) {
    if (item.is_folder && platform::EqualIgnoringASCIICase(item.name, name)) {
      return parent + "/" + item.name;
    }
  }
  return std::nullopt;
}

std::optional<std::string> SearchLaunchFolder(const std::string& folder, LaunchLevel level,
                                              const LaunchQuery& query) {
  const FolderListing items = ListItems(folder);
  if (const FolderEntry* alias = FindLaunchAlias(folder, items, query.override_name)) {
    return folder + "/" + alias->name;
  }
  if (level == LaunchLevel::kLocale) return std::nullopt;

  const bool wants_version = level == LaunchLevel::kName;
  std::string name = wants_version ? query.version : query.locale;
  if (name.empty()) name = wants_version ? FindHighestVersion(items) : CurrentLocaleTag();
  const std::optional<std::string> child = FindLaunchFolder(folder, name);
  if (!child) return std::nullopt;
  return SearchLaunchFolder(*child, wants_version ? LaunchLevel::kVersion : LaunchLevel::kLocale,
                            query);
}

std::vector<std::string> ScanLaunchFolder() {
  std::vector<std::string> targets;
  if (const std::optional<std::string> root = FindLaunchRoot()) Scan(*root, {}, targets);
  return targets;
}

std::optional<std::string> ResolveAliasPath(const std::string& path) {
  FSRef ref;
  if (platform::FSPathMakeRef(path, ref) != kNoErr || platform::FSResolveAliasFile(ref) != kNoErr) {
    return std::nullopt;
  }
  return GetPath(ref);
}

bool IsFolderPath(const std::string& path) {
  FSRef ref;
  platform::FSCatalogInfo info;
  return platform::FSPathMakeRef(path, ref) == kNoErr &&
         platform::FSGetCatalogInfo(ref, platform::kFSCatInfoNodeFlags, &info) == kNoErr &&
         info.IsFolder();
}
