#include "client/gen/FileOperations.h"

namespace ostrel::ktl::gen {

using platform::OSErr;

void SetLocked(const platform::FSRef& item, bool locked) {
  platform::FSCatalogInfo info;
  ThrowIfError(platform::FSGetCatalogInfo(item, platform::kFSCatInfoNodeFlags, &info));
  if (info.IsLocked() == locked) return;
  info.node_flags ^= platform::kFSNodeLockedMask;
  ThrowIfError(platform::FSSetCatalogInfo(item, platform::kFSCatInfoNodeFlags, info));
}

std::vector<platform::FSCatalogEntry> ListFolderItems(const platform::FSRef& folder) {
  platform::FSIterator iterator;
  ThrowIfError(platform::FSOpenIterator(folder, iterator));
  std::vector<platform::FSCatalogEntry> items;
  std::vector<platform::FSCatalogEntry> batch;
  for (;;) {
    const OSErr error =
        platform::FSGetCatalogInfoBulk(iterator, 256, platform::kFSCatInfoNodeID, batch);
    if (error != platform::kNoErr && error != platform::kNoMoreItemsErr) throw CError(error);
    for (platform::FSCatalogEntry& entry : batch) {
      items.push_back(std::move(entry));
      if (items.back().info.node_id == platform::kRootFolderID) return items;
    }
    if (error == platform::kNoMoreItemsErr) return items;
  }
}

void CopyFileOver(const platform::FSRef& from, const platform::FSRef& folder,
                  std::u16string_view name) {
  platform::FSRef copy;
  ThrowIfError(
      platform::FSCopyObject(from, folder, name, platform::kFSFileOperationOverwrite, &copy));
  SetLocked(copy, false);
}

}  // namespace ostrel::ktl::gen
