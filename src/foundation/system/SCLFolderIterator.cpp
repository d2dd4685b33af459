#include "foundation/system/SCLFolderIterator.h"

#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/Aliases.h"

namespace {

constexpr size_t kBatchSize = 100;
constexpr platform::FSCatalogInfoBitmap kEntryFields =
    platform::kFSCatInfoNodeFlags | platform::kFSCatInfoCreateDate |
    platform::kFSCatInfoContentMod | platform::kFSCatInfoAccessDate |
    platform::kFSCatInfoDataSizes | platform::kFSCatInfoRsrcSizes;

// Puts the target in the place of an alias. False when there is none.
bool Resolve(platform::FSCatalogEntry& item) {
  bool was_alias = false;
  if (platform::FSResolveAliasFile(item.ref, &was_alias)) return false;
  return !was_alias || !platform::FSGetCatalogInfo(item.ref, kEntryFields, &item.info, &item.name);
}

SCLDirEntry MakeEntry(const platform::FSCatalogEntry& item) {
  return {.ref = item.ref,
          .node_flags = item.info.node_flags,
          .creation_date = SCLUTCDateTime(item.info.create_date),
          .access_date = SCLUTCDateTime(item.info.access_date),
          .modification_date = SCLUTCDateTime(item.info.content_mod_date),
          .data_size = item.info.data_size,
          .resource_size = item.info.resource_size,
          .name = item.name};
}

}  // namespace

std::unique_ptr<SCLFileSpec> SCLDirEntry::CreateFileSpec() const {
  auto spec = SCLNew<SCLFileSpec>();
  spec->SetFSRef(ref);
  return spec;
}

std::unique_ptr<SCLFolderIterator> SCLFolderIterator::Open(const SCLFileSpec& folder,
                                                           std::u16string_view pattern,
                                                           bool resolve_aliases,
                                                           SCLDirEntry& entry) {
  platform::FSRef ref;
  if (folder.GetFSRef(ref)) return nullptr;
  if (resolve_aliases && platform::FSResolveAliasFile(ref)) return nullptr;

  auto items = std::make_unique<SCLFolderIterator>();
  items->pattern_ = pattern;
  items->resolve_aliases_ = resolve_aliases;
  if (platform::FSOpenIterator(ref, items->iterator_) || !items->Next(entry)) return nullptr;
  return items;
}

std::unique_ptr<SCLFolderIterator> SCLFolderIterator::Open(const SCLFileSpec& folder,
                                                           std::string_view pattern,
                                                           bool resolve_aliases,
                                                           SCLDirEntry& entry) {
  SCLWString text;
  if (SCLConvertToUnicode(pattern, kSystemScriptEncoding, text)) return nullptr;
  return Open(folder, text, resolve_aliases, entry);
}

std::unique_ptr<SCLFolderIterator> SCLFolderIterator::Open(std::u16string_view pattern,
                                                           bool resolve_aliases,
                                                           SCLDirEntry& entry) {
  SCLFileSpec folder;
  folder.SetCFURL(".");
  return Open(folder, pattern, resolve_aliases, entry);
}

bool SCLFolderIterator::Next(SCLDirEntry& entry) {
  while (platform::FSCatalogEntry* item = NextItem()) {
    if (resolve_aliases_ && !Resolve(*item)) continue;
    if (!WildcardMatch(item->name, pattern_, true)) continue;
    entry = MakeEntry(*item);
    return true;
  }
  return false;
}

void SCLFolderIterator::Close() {
  iterator_ = {};
  batch_.clear();
  has_more_batches_ = false;
}

platform::FSCatalogEntry* SCLFolderIterator::NextItem() {
  if (next_ >= batch_.size() && has_more_batches_) {
    const platform::OSErr error =
        platform::FSGetCatalogInfoBulk(iterator_, kBatchSize, kEntryFields, batch_);
    next_ = 0;
    has_more_batches_ = error == platform::kNoErr;
    if (error && error != platform::kNoMoreItemsErr) Close();
  }
  return next_ < batch_.size() ? &batch_[next_++] : nullptr;
}
