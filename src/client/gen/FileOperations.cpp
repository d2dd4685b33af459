#include "client/gen/FileOperations.h"

#include <array>
#include <string>

#include "platform/system/Forks.h"

namespace ostrel::ktl::gen {
namespace {

using platform::ForkRefNum;
using platform::OSErr;

constexpr size_t kBlockSize = 4096;

OSErr CopyOpenFork(ForkRefNum from, ForkRefNum to) {
  std::array<uint8_t, kBlockSize> block;
  for (;;) {
    size_t bytes_read = 0;
    const OSErr read_error = platform::FSReadFork(from, block, bytes_read);
    if (read_error != platform::kNoErr && read_error != platform::kEndOfFileErr) return read_error;
    if (bytes_read == 0) return platform::kNoErr;
    if (const OSErr error = platform::FSWriteFork(to, {block.data(), bytes_read})) return error;
  }
}

void CopyFork(const platform::FSRef& from, const platform::FSRef& to, platform::Fork fork) {
  ForkRefNum source = platform::kNoFork;
  ThrowIfError(platform::FSOpenFork(from, fork, platform::kReadPermission, source));
  ForkRefNum destination = platform::kNoFork;
  if (const OSErr error =
          platform::FSOpenFork(to, fork, platform::kReadWritePermission, destination)) {
    platform::FSCloseFork(source);
    throw CError(error);
  }
  const OSErr copy_error = CopyOpenFork(source, destination);
  const OSErr close_error = platform::FSCloseFork(destination);
  platform::FSCloseFork(source);
  ThrowIfError(copy_error);
  ThrowIfError(close_error);
}

}  // namespace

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

void CopyFileContents(const platform::FSRef& from, const platform::FSRef& to) {
  size_t index = 0;
  platform::Fork fork;
  for (OSErr error;
       (error = platform::FSIterateForks(from, index, fork)) != platform::kNoMoreItemsErr;) {
    ThrowIfError(error);
    CopyFork(from, to, fork);
  }

  platform::FSCatalogInfo info;
  ThrowIfError(platform::FSGetCatalogInfo(from, platform::kFSCatInfoFinderInfo, &info));
  ThrowIfError(platform::FSSetCatalogInfo(to, platform::kFSCatInfoFinderInfo, info));

  // A missing comment copies as an empty one.
  std::string comment;
  const OSErr read_error = platform::FSGetComment(from, comment);
  if (read_error != platform::kItemNotFoundErr) ThrowIfError(read_error);
  const OSErr write_error = platform::FSSetComment(to, comment);
  if (write_error != platform::kItemNotFoundErr) ThrowIfError(write_error);
}

}  // namespace ostrel::ktl::gen
