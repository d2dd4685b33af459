/*
 * Describes an item for display from its catalog information, with a bundle's own package
 * information taking precedence for a folder.
 */
#include "platform/system/ItemInfo.h"

#include "platform/system/Bundles.h"
#include "platform/system/FileNodes.h"
#include "platform/system/Unicode.h"

namespace platform {

OSErr LSCopyItemInfoForRef(const FSRef& ref, LSItemInfo& info) {
  internal::Item item;
  FSCatalogInfo catalog;
  if (const OSErr error = internal::FindItem(ref, item)) return error;
  if (const OSErr error = FSGetCatalogInfo(ref, kFSCatInfoFinderInfo, &catalog)) return error;

  const mode_t mode = item.status.st_mode;
  info = {.type = catalog.finder_info.type,
          .creator = catalog.finder_info.creator,
          .is_application = S_ISREG(mode) && (mode & S_IXUSR)};
  // A bundle's type and creator replace those of the folder, with 0 for one that it lacks. A
  // folder that is no bundle keeps its finder information and is no application, whatever its
  // execute bit says, since only regular files pass the test above.
  if (const CFBundleRef bundle = S_ISDIR(mode) ? CFBundleCreate(item.path) : nullptr) {
    const BundlePackageInfo package = CFBundleGetPackageInfo(bundle);
    info = {.type = package.type.value_or(0),
            .creator = package.creator.value_or(0),
            .is_application = true};
  }
  return kNoErr;
}

OSErr LSCopyDisplayNameForRef(const FSRef& ref, std::u16string& name) {
  if (const OSErr error = FSGetCatalogInfo(ref, kFSCatInfoNone, nullptr, &name)) return error;
  // Bytes that are not UTF-8 become replacement characters on the way.
  name = UTF8ToUTF16(UTF16ToUTF8(name));
  return kNoErr;
}

}  // namespace platform
