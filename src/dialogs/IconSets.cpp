/*
 * Finds icons for numeric codes and for nodes. A table made at compile time leads from a code and
 * a size to an index in one shared cache, which LoadIconCache must fill before the GetIconForCode
 * functions find anything. Node lookups use the node's icon property, as a code or as a system
 * icon. Raw pointers handed out are borrowed, while a unique_ptr gives the caller an icon of its
 * own.
 */
#include "dialogs/IconSets.h"

#include <array>
#include <span>
#include <vector>

#include "client/core/QAsset.h"
#include "client/core/QImage.h"
#include "client/core/QNode.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/ResourceScope.h"
#include "platform/system/Global.h"
#include "platform/system/Resources.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

namespace {

// The node property whose icon a row shows.
constexpr int32_t kIconProperty = 13;

// Badges, 16 pixels.
constexpr int16_t kLocalChangesBadgeID = 3001;
constexpr int16_t kDeletedBadgeID = 3002;
constexpr int16_t kOnlyLocalBadgeID = 3003;
constexpr int16_t kOfflineCopyBadgeID = 3004;
constexpr int16_t kInUseByMeBadgeID = 3005;
constexpr int16_t kInUseByOtherBadgeID = 3006;
constexpr int16_t kConflictingBadgeID = 3007;
constexpr int16_t kSharedBadgeID = 3008;
constexpr int16_t kNoWorkingCopyBadgeID = 3009;
constexpr int16_t kSynchronizedBadgeID = 3010;
constexpr int16_t kOutdatedBadgeID = 3011;
constexpr int16_t kOnlineBadgeID = 3012;
constexpr int16_t kOfflineBadgeID = 3013;
constexpr int16_t kUnavailableBadgeID = 3014;
constexpr int16_t kNotLoggedInBadgeID = 3015;
constexpr int16_t kPendingBadgeID = 3020;
constexpr int16_t kBusyBadgeID = 3021;

// The turning busy indicator, 16 pixels.
constexpr int16_t kFirstBusyFrameID = 3022;
// Codes 66 to 73 stand for IDs 3022 to 3029, the last of the first cached range. They exist at 16
// pixels alone.
constexpr int32_t kFirstBusyFrameCode = 66;
constexpr int32_t kBusyFrameCount = 8;

// Symbols, each the first of a group that draws it at 16, 32 and 48 pixels.
constexpr int16_t kWorkspaceSymbolsID = 4000;
constexpr int16_t kHomeSymbolsID = 4004;
constexpr int16_t kFolderPlaceSymbolsID = 4008;
constexpr int16_t kLocalWorkspaceSymbolsID = 4012;
constexpr int16_t kUnmountedProjectSymbolsID = 4016;
constexpr int16_t kOfflineWorkspaceSymbolsID = 4028;
constexpr int16_t kLoggedOutWorkspaceSymbolsID = 4036;
constexpr int16_t kComputerSymbolsID = 4044;
constexpr int16_t kProjectSymbolsID = 4048;
constexpr int16_t kSharedProjectSymbolsID = 4052;
constexpr int16_t kRevealedPlaceSymbolsID = 4056;

// The fixed rows of the places bar.
constexpr int16_t kTrashIconID = 5000;
constexpr int16_t kFilesInUseIconID = 5002;
constexpr int16_t kSearchIconID = 5004;
// The three sizes lie two IDs apart, so code 45 lists them itself: Symbol expects them in a row.
constexpr int16_t kProjectsPlaceIconID = 5006;
constexpr int16_t kProjectsPlaceIcon32ID = 5008;
constexpr int16_t kProjectsPlaceIcon48ID = 5010;

// The cache holds these IDs in this order, so that an icon's place follows from its ID.
struct IDRange {
  int16_t first;
  int16_t count;
};
// The ranges take indexes 0 to 29, 30 to 89 and 90 to 103. Indexes are kept as int8_t, so the
// counts may not add up to more than 128.
constexpr IDRange kCachedIDs[] = {{3000, 30}, {4000, 60}, {5000, 14}};

enum IconSize : size_t { k16, k32, k48, kSizeCount };

// Codes from these on have no icon at that size.
constexpr std::array<int32_t, kSizeCount> kCodeLimits = {74, 66, 66};

struct CodeIcons {
  int32_t code;
  std::array<int16_t, kSizeCount> ids;  // 0 for none
};

// Drawn at 16 pixels alone.
constexpr CodeIcons Small(int32_t code, int16_t id) { return {code, {id, 0, 0}}; }
// Drawn at each size by the group of IDs that starts there.
constexpr CodeIcons Symbol(int32_t code, int16_t first_id) {
  // A group from 4000 gives 4000, 4001 and 4002. The sums are ints, which the braces would refuse
  // to narrow without the casts.
  return {code, {first_id, static_cast<int16_t>(first_id + 1), static_cast<int16_t>(first_id + 2)}};
}

// Several codes may share artwork, and the order of the rows does not matter as long as no code
// appears twice. A code must stay below the 16-pixel limit of 74; a larger one would index past
// the array and stop the compile-time evaluation.
constexpr CodeIcons kCodeIcons[] = {
    Small(4, kSynchronizedBadgeID),
    Small(5, kOutdatedBadgeID),
    Small(6, kNoWorkingCopyBadgeID),
    Small(7, kLocalChangesBadgeID),
    Small(8, kInUseByMeBadgeID),
    Small(9, kInUseByOtherBadgeID),
    Small(10, kConflictingBadgeID),
    Small(11, kDeletedBadgeID),
    Small(12, kOnlyLocalBadgeID),
    Small(13, kOfflineCopyBadgeID),
    Small(14, kUnavailableBadgeID),
    Small(15, kNotLoggedInBadgeID),
    Small(16, kOnlineBadgeID),
    Small(17, kOfflineBadgeID),
    Small(33, kOfflineBadgeID),
    Small(34, kOfflineBadgeID),
    Small(44, kOfflineBadgeID),
    Small(18, kSharedBadgeID),
    Small(19, kBusyBadgeID),
    Small(32, kBusyBadgeID),
    Small(30, kPendingBadgeID),
    Small(31, kPendingBadgeID),
    Small(43, kPendingBadgeID),
    Symbol(36, kLocalWorkspaceSymbolsID),
    Symbol(37, kWorkspaceSymbolsID),
    Symbol(38, kProjectSymbolsID),
    Symbol(39, kSharedProjectSymbolsID),
    Symbol(40, kUnmountedProjectSymbolsID),
    Symbol(41, kLoggedOutWorkspaceSymbolsID),
    Symbol(42, kOfflineWorkspaceSymbolsID),
    {45, {kProjectsPlaceIconID, kProjectsPlaceIcon32ID, kProjectsPlaceIcon48ID}},
    Symbol(46, kHomeSymbolsID),
    Symbol(48, kFolderPlaceSymbolsID),
    Symbol(49, kFolderPlaceSymbolsID),
    Symbol(50, kFolderPlaceSymbolsID),
    Symbol(51, kFolderPlaceSymbolsID),
    Symbol(55, kFolderPlaceSymbolsID),
    Small(52, kFilesInUseIconID),
    Small(53, kTrashIconID),
    Small(54, kSearchIconID),
    Symbol(56, kComputerSymbolsID),
    Symbol(57, kComputerSymbolsID),
    Symbol(58, kComputerSymbolsID),
    Symbol(65, kRevealedPlaceSymbolsID),
};

constexpr int8_t kNoIndex = -1;

// Index 35 is past the first 30, so it falls in the second range as 4000 + 35 - 30 = 4005. The
// index may not be negative: kNoIndex would come out as 2999, so callers test for it first.
constexpr int16_t IDOfIndex(int8_t index) {
  int32_t first_index = 0;
  for (const auto& [first, count] : kCachedIDs) {
    if (index < first_index + count) return static_cast<int16_t>(first + index - first_index);
    first_index += count;
  }
  return 0;
}

// The reverse of IDOfIndex: 4031 gives 30 + 31 = 61. An ID outside the ranges, such as 3500, gives
// kNoIndex.
constexpr int8_t IndexOfID(int16_t id) {
  int32_t index = 0;
  for (const auto& [first, count] : kCachedIDs) {
    if (id >= first && id < first + count) return static_cast<int8_t>(index + id - first);
    index += count;
  }
  return kNoIndex;
}

// The cache's index of each code's icon, made once, so a lookup costs one step.
using CodeIndexes = std::array<std::array<int8_t, kCodeLimits[k16]>, kSizeCount>;

constexpr CodeIndexes MakeCodeIndexes() {
  CodeIndexes indexes{};
  // The braces above leave zeros, and 0 is a real index, that of ID 3000. Codes without a row must
  // hold kNoIndex instead.
  for (auto& by_code : indexes) by_code.fill(kNoIndex);
  for (const auto& [code, ids] : kCodeIcons) {
    for (size_t size = 0; size < kSizeCount; ++size) {
      if (ids[size] != 0) indexes[size][code] = IndexOfID(ids[size]);
    }
  }
  for (int32_t frame = 0; frame < kBusyFrameCount; ++frame) {
    indexes[k16][kFirstBusyFrameCode + frame] =
        IndexOfID(static_cast<int16_t>(kFirstBusyFrameID + frame));
  }
  return indexes;
}

constexpr CodeIndexes kCodeIndexes = MakeCodeIndexes();

// Code 70 is four frames after 66, hence 3022 + 4. Code 37 at 48 pixels is the third of the group
// from 4000, and 5013 is the last cached ID, at 30 + 60 + 13.
static_assert(kCodeIndexes[k16][70] == IndexOfID(3026));
static_assert(kCodeIndexes[k48][37] == IndexOfID(4002));
static_assert(IndexOfID(5013) == 103);
static_assert(IDOfIndex(IndexOfID(4031)) == 4031 && IDOfIndex(IndexOfID(3000)) == 3000);

// An icon's position in the vector is its index in the table, so entries may not be skipped or
// reordered.
struct IconCache {
  std::vector<std::unique_ptr<SCLIcon>> icons;
  bool loaded = false;
};

// Kept for ever: a host that never terminates leaves the icons to the end of the process.
IconCache& Cache() { return platform::Global<IconCache, platform::kKeptForEver>(); }

// Only the framework's own resources count: an icon that the host or the class library has under
// the same ID would stand for another thing.
std::unique_ptr<SCLIcon> LoadFrameworkIcon(platform::ResFileRefNum file, int16_t id) {
  auto icon = std::make_unique<SCLIcon>();
  icon->Init();
  // Without a file, or without a resource of that ID, the result is an empty icon and not null.
  // That way LoadIconCache adds one entry for each ID and the positions stay right.
  if (file == platform::kNoResFile) return icon;
  const platform::CurResFileScope current;
  platform::UseResFile(file);
  // Get1Resource searches the current resource file alone, which is why the framework's file is
  // made current first.
  if (platform::Get1Resource(platform::kColorIconResourceType, id)) icon->LoadResource(id);
  return icon;
}

// The ID of the code's artwork at that size, loaded or not; 0 for none.
int16_t IDOfCode(IconSize size, int32_t code) {
  if (code < 0 || code >= kCodeLimits[size]) return 0;
  const int8_t index = kCodeIndexes[size][code];
  return index == kNoIndex ? 0 : IDOfIndex(index);
}

// The system's icon of the node at that size, made anew.
std::unique_ptr<SCLIcon> SystemIconOf(const ostrel::q::QNode& node, int32_t size) {
  void* reference = nullptr;
  if (!node || !node.GetPropertyIconRef(kIconProperty, size, reference) || !reference) {
    return nullptr;
  }
  const auto icon_ref = static_cast<platform::IconRef>(reference);
  auto icon = std::make_unique<SCLIcon>(icon_ref);
  // Gives back the reference obtained from the node, once the icon has been built from it.
  platform::ReleaseIconRef(icon_ref);
  icon->SetSize({static_cast<float>(size), static_cast<float>(size)});
  return icon;
}

SCLIcon* IconAt(IconSize size, int32_t code) {
  const IconCache& cache = Cache();
  // Until the cache is loaded its vector is empty, so a valid index would still reach past its
  // end. The limits also turn away codes such as 70 at 32 pixels.
  if (!cache.loaded || code < 0 || code >= kCodeLimits[size]) return nullptr;
  const int8_t index = kCodeIndexes[size][code];
  return index == kNoIndex ? nullptr : cache.icons[index].get();
}

}  // namespace

void LoadIconCache() {
  IconCache& cache = Cache();
  // Loading again must not append a second set. Loads are not counted, so a single release empties
  // the cache however often this was called.
  if (cache.loaded) return;
  const ResourceFileScope resources;
  for (const auto& [first, count] : kCachedIDs) {
    for (int16_t id = first; id < first + count; ++id) {
      cache.icons.push_back(LoadFrameworkIcon(resources.GetFile(), id));
    }
  }
  cache.loaded = true;
}

// Pointers that the GetIconForCode functions gave out dangle after this. Clearing the flag makes
// lookups answer null and lets the cache be loaded again.
void ReleaseIconCache() {
  IconCache& cache = Cache();
  cache.icons.clear();
  cache.loaded = false;
}

SCLIcon* GetIconForCode(int32_t code) { return IconAt(k16, code); }
SCLIcon* GetIconForCode32(int32_t code) { return IconAt(k32, code); }
SCLIcon* GetIconForCode48(int32_t code) { return IconAt(k48, code); }

// Null for empty data, and for data that does not make a valid icon.
std::unique_ptr<SCLIcon> CreateIconFromPNGData(const ostrel::q::QImage& image) {
  const std::span<const uint8_t> bytes = image.GetBytes();
  if (bytes.empty()) return nullptr;
  auto icon = std::make_unique<SCLIcon>(bytes);
  if (!icon->IsValid()) return nullptr;
  return icon;
}

// The item's data keeps one icon with its size, so asking for 16 and 32 by turns makes it anew
// each time. An item without data gets null.
SCLIcon* GetNodeIcon(const ostrel::q::QNode& node, SCLFinderObject* item, int32_t size) {
  CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  if (!data) return nullptr;
  int32_t cached_size = 0;
  SCLIcon* cached = data->GetCachedIcon(cached_size);
  if (cached && cached_size == size) return cached;
  std::unique_ptr<SCLIcon> icon = SystemIconOf(node, size);
  // When no new icon can be made, one kept at another size is better than none; this is null if
  // nothing was kept.
  if (!icon) return cached;
  // Taken before the move, which leaves the unique_ptr empty.
  SCLIcon* made = icon.get();
  data->SetCachedIcon(std::move(icon), size);
  return made;
}

// A node without a code gets its system icon, and a code other than file or folder gets the shared
// cached one. For a file or folder the module chooses by asset, so the result is null if the node
// is no asset or there is no module.
SCLIcon* GetPlaceIcon(const ostrel::q::QNode& node, SCLFinderObject* item,
                      CUIFileDialogModule* module) {
  int32_t code = 0;
  if (!node || !node.GetPropertyIcon(kIconProperty, code)) return GetNodeIcon(node, item, 16);
  if (code != kIconCodeFile && code != kIconCodeFolder) return GetIconForCode(code);
  const ostrel::q::QAsset asset = ostrel::q::CoreObjectCast<ostrel::q::QAsset>(node);
  return asset && module ? module->GetIconForAsset(asset, 16) : nullptr;
}

// Reads the resource directly and so works whether or not the cache is loaded. Null means that the
// code has no artwork at 16 pixels; artwork missing from the file gives an empty icon.
std::unique_ptr<SCLIcon> NewIconForCode(int32_t code) {
  const int16_t id = IDOfCode(k16, code);
  if (id == 0) return nullptr;
  const ResourceFileScope resources;
  return LoadFrameworkIcon(resources.GetFile(), id);
}

std::unique_ptr<SCLIcon> GetNodeMenuIcon(const ostrel::q::QNode& node) {
  int32_t code = 0;
  if (!node) return nullptr;
  // The code is compared only if the property was read. Files, folders and nodes without a code
  // take the system's icon, with no item data or module needed.
  if (!node.GetPropertyIcon(kIconProperty, code) || code == kIconCodeFile ||
      code == kIconCodeFolder) {
    return SystemIconOf(node, 16);
  }
  return NewIconForCode(code);
}
