#include "app/messaging/AppLaunchService.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/messaging/LaunchText.h"
#include "app/messaging/LaunchTree.h"
#include "app/messaging/TargetSpecifier.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Bundles.h"
#include "platform/system/Global.h"
#include "platform/system/Processes.h"
#include "platform/windows/FrontProcess.h"

namespace {

using platform::FSRef;
using platform::kNoErr;
using platform::PathFromText;
using platform::ProcessSerialNumber;
using platform::TextFromPath;

struct LaunchCacheEntry {
  std::string application_path;
  std::string alias_name;
};

struct LaunchCache {
  std::map<std::pair<LaunchKey, LaunchKey>, LaunchCacheEntry> lookups;
  std::optional<std::vector<std::string>> installed_targets;
};

LaunchCache& Cache() { return platform::Global<LaunchCache>(); }

const std::vector<std::string>& InstalledTargets() {
  if (!Cache().installed_targets) Cache().installed_targets = ScanLaunchFolder();
  return *Cache().installed_targets;
}

bool IsOneComponent(std::u16string_view part) {
  return part != u"." && part != u".." && part.find(u'/') == part.npos &&
         part.find(u'\0') == part.npos;
}

bool StaysInTree(const LaunchKey& key) {
  return IsOneComponent(key.name) && IsOneComponent(key.version) && IsOneComponent(key.locale);
}

std::string LastComponent(const std::string& path) {
  return path.substr(path.find_last_of("/\\") + 1);
}

std::optional<std::string> FindAlias(const std::string& root, const LaunchKey& key,
                                     std::string override_name) {
  const std::optional<std::string> folder = FindLaunchFolder(root, PathFromText(key.name));
  if (!folder) return std::nullopt;
  return SearchLaunchFolder(
      *folder, LaunchLevel::kName,
      {std::move(override_name), PathFromText(key.version), PathFromText(key.locale)});
}

std::optional<LaunchCacheEntry> FollowAlias(const std::optional<std::string>& alias) {
  const std::optional<std::string> path = alias ? ResolveAliasPath(*alias) : std::nullopt;
  if (!path) return std::nullopt;
  return LaunchCacheEntry{*path, LastComponent(*alias)};
}

// An override leads to an application, or to a version or locale folder of the tree.
std::optional<LaunchCacheEntry> FollowOverride(const std::string& alias) {
  const std::optional<std::string> path = ResolveAliasPath(alias);
  if (!path) return std::nullopt;
  if (!IsFolderPath(*path) || platform::CFBundleCreate(*path)) return LaunchCacheEntry{*path, {}};
  const bool is_version = ReadVersionNumber(LastComponent(*path)).has_value();
  return FollowAlias(
      SearchLaunchFolder(*path, is_version ? LaunchLevel::kVersion : LaunchLevel::kLocale, {}));
}

std::optional<LaunchCacheEntry> Search(const LaunchKey& target, const LaunchKey& caller) {
  const std::optional<std::string> root = FindLaunchRoot();
  if (!root) return std::nullopt;
  if (const auto alias = FindAlias(*root, caller, PathFromText(target.name) + " override")) {
    return FollowOverride(*alias);
  }
  return FollowAlias(FindAlias(*root, target, {}));
}

const LaunchCacheEntry* LookUp(const LaunchKey& target, const LaunchKey& caller) {
  auto& lookups = Cache().lookups;
  const std::pair key(target, caller);
  if (const auto known = lookups.find(key); known != lookups.end()) return &known->second;
  std::optional<LaunchCacheEntry> found = Search(target, caller);
  return found ? &lookups.emplace(key, std::move(*found)).first->second : nullptr;
}

bool CopyIfWanted(std::span<char16_t> buffer, std::u16string_view text) {
  return buffer.empty() || UniStrCpy(buffer, text);
}

std::optional<FSRef> MakeRef(std::u16string_view path) {
  FSRef ref;
  if (platform::FSPathMakeRef(PathFromText(path), ref) != kNoErr) return std::nullopt;
  return ref;
}

std::optional<ProcessSerialNumber> FindProcess(std::u16string_view path) {
  const std::optional<FSRef> application = MakeRef(path);
  if (!application) return std::nullopt;
  for (ProcessSerialNumber process; platform::GetNextProcess(process) == kNoErr;) {
    FSRef location;
    if (platform::GetProcessBundleLocation(process, location) == kNoErr &&
        platform::FSCompareFSRefs(location, *application) == kNoErr) {
      return process;
    }
  }
  return std::nullopt;
}

bool Open(std::u16string_view path, std::span<const FSRef> documents, platform::LaunchMode mode) {
  const std::optional<FSRef> application = MakeRef(path);
  return application && platform::LSOpenApplication(*application, documents, mode) == kNoErr;
}

}  // namespace

bool LaunchLocateApplication(const LaunchKey& target, const LaunchKey& caller,
                             std::span<char16_t> application_path, std::span<char16_t> target_name,
                             std::span<char16_t> alias_name) {
  if (target.name.empty() || !StaysInTree(target) || !StaysInTree(caller)) return false;
  const LaunchCacheEntry* entry = LookUp(target, caller);
  return entry && CopyIfWanted(application_path, TextFromPath(entry->application_path)) &&
         CopyIfWanted(target_name, target.name) &&
         CopyIfWanted(alias_name, TextFromPath(entry->alias_name));
}

int32_t LaunchCountTargets() { return static_cast<int32_t>(InstalledTargets().size()); }

bool LaunchGetTarget(int32_t index, std::span<char16_t> name) {
  return index >= 0 && index < LaunchCountTargets() && UTF8ToUni(InstalledTargets()[index], name);
}

void LaunchForgetTargets() { Cache() = {}; }

bool IsApplicationRunning(std::u16string_view path) { return path.empty() || FindProcess(path); }

bool LaunchApplication(std::u16string_view path, bool stay_behind) {
  using platform::LaunchMode;
  return IsApplicationRunning(path) ||
         Open(path, {}, stay_behind ? LaunchMode::kDontSwitch : LaunchMode::kSwitch);
}

bool LaunchOpenWithDocuments(std::u16string_view path, std::span<const std::u16string> documents) {
  std::vector<FSRef> refs;
  for (const std::u16string& document : documents) {
    const std::optional<FSRef> ref = MakeRef(document);
    if (!ref) return false;
    refs.push_back(*ref);
  }
  return Open(path, refs, platform::LaunchMode::kSwitch);
}

void ReopenAndFront(std::u16string_view path) {
  const std::optional<ProcessSerialNumber> process = FindProcess(path);
  if (!process) return;
  const platform::AEDesc address =
      platform::AECreateValueDesc(platform::kTypeProcessSerialNumber, *process);
  platform::AESend(platform::AECreateAppleEvent(platform::kCoreEventClass,
                                                platform::kAEReopenApplication, address),
                   platform::kAENoReply, nullptr, platform::kNoTimeOut);
  platform::SetFrontProcess(*process);
}
