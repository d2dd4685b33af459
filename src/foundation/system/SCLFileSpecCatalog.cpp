#include <optional>

#include "foundation/system/SCLFileSpec.h"
#include "platform/system/ItemInfo.h"

using platform::FSCatalogInfo;
using platform::FSCatalogInfoBitmap;
using platform::FSRef;
using platform::kFSCatInfoFinderInfo;
using platform::kFSCatInfoNodeFlags;
using platform::kNoErr;
using platform::OSErr;

namespace {

FSCatalogInfoBitmap DateFields(bool modified, bool created, bool accessed) {
  return (modified ? platform::kFSCatInfoContentMod : 0) |
         (created ? platform::kFSCatInfoCreateDate : 0) |
         (accessed ? platform::kFSCatInfoAccessDate : 0);
}

// A date that local time cannot express gives 0.
void StoreLocalTime(const SCLUTCDateTime& date, uint32_t* local) {
  if (local) *local = platform::ConvertUTCToLocalTime(date.GetValue()).value_or(0);
}

// Null when there is no such date; else `storage`.
const SCLUTCDateTime* FromLocalTime(const uint32_t* local, SCLUTCDateTime& storage) {
  const auto date = local ? platform::ConvertLocalTimeToUTC(*local) : std::nullopt;
  if (!date) return nullptr;
  storage = SCLUTCDateTime(*date);
  return &storage;
}

OSErr GetItemInfo(const SCLFileSpec& item, platform::LSItemInfo& info) {
  FSRef ref;
  if (const OSErr error = item.GetFSRef(ref)) return error;
  return platform::LSCopyItemInfoForRef(ref, info);
}

}  // namespace

OSErr SCLFileSpec::GetCatalogInfo(FSCatalogInfoBitmap which, FSCatalogInfo& info,
                                  FSRef* ref) const {
  FSRef item;
  if (const OSErr error = GetFSRef(item)) return error;
  if (ref) *ref = item;
  return platform::FSGetCatalogInfo(item, which, &info);
}

OSErr SCLFileSpec::SetCatalogInfo(FSCatalogInfoBitmap which, const FSCatalogInfo& info) {
  FSRef ref;
  if (const OSErr error = GetFSRef(ref)) return error;
  return platform::FSSetCatalogInfo(ref, which, info);
}

bool SCLFileSpec::IsFolder() const {
  FSCatalogInfo info;
  return GetCatalogInfo(kFSCatInfoNodeFlags, info) == kNoErr && info.IsFolder();
}

bool SCLFileSpec::IsApplication() const {
  platform::LSItemInfo info;
  return GetItemInfo(*this, info) == kNoErr && info.is_application;
}

// Dates

OSErr SCLFileSpec::GetDates(SCLUTCDateTime* modified, SCLUTCDateTime* created,
                            SCLUTCDateTime* accessed) const {
  FSCatalogInfo info;
  if (const OSErr error = GetCatalogInfo(DateFields(modified, created, accessed), info)) {
    return error;
  }
  if (modified) *modified = SCLUTCDateTime(info.content_mod_date);
  if (created) *created = SCLUTCDateTime(info.create_date);
  if (accessed) *accessed = SCLUTCDateTime(info.access_date);
  return kNoErr;
}

OSErr SCLFileSpec::SetDates(const SCLUTCDateTime* modified, const SCLUTCDateTime* created,
                            const SCLUTCDateTime* accessed) {
  FSCatalogInfo info;
  if (modified) info.content_mod_date = modified->GetValue();
  if (created) info.create_date = created->GetValue();
  if (accessed) info.access_date = accessed->GetValue();
  return SetCatalogInfo(DateFields(modified, created, accessed), info);
}

OSErr SCLFileSpec::GetDatesRaw(uint32_t* modified, uint32_t* created, uint32_t* accessed) const {
  SCLUTCDateTime modified_utc, created_utc, accessed_utc;
  if (const OSErr error = GetDates(&modified_utc, &created_utc, &accessed_utc)) return error;
  StoreLocalTime(modified_utc, modified);
  StoreLocalTime(created_utc, created);
  StoreLocalTime(accessed_utc, accessed);
  return kNoErr;
}

OSErr SCLFileSpec::SetDatesRaw(const uint32_t* modified, const uint32_t* created,
                               const uint32_t* accessed) {
  SCLUTCDateTime modified_utc, created_utc, accessed_utc;
  return SetDates(FromLocalTime(modified, modified_utc), FromLocalTime(created, created_utc),
                  FromLocalTime(accessed, accessed_utc));
}

uint32_t SCLFileSpec::GetCreationDate() const {
  uint32_t date = 0;
  GetDatesRaw(nullptr, &date);
  return date;
}

uint32_t SCLFileSpec::GetModificationDate() const {
  uint32_t date = 0;
  GetDatesRaw(&date);
  return date;
}

// File managers watch the folders that they show, so the new date is all the notice they need.
OSErr SCLFileSpec::Touch() {
  FSCatalogInfo info;
  if (const OSErr error = GetCatalogInfo(platform::kFSCatInfoContentMod, info)) return error;
  platform::UTCDateTime now = platform::GetUTCDateTime();
  if (now == info.content_mod_date && ++now.fraction == 0) ++now.low_seconds;
  return SetCatalogInfo(platform::kFSCatInfoContentMod, {.content_mod_date = now});
}

// Flags, creator and type

bool SCLFileSpec::IsLocked() const {
  FSCatalogInfo info;
  return GetCatalogInfo(kFSCatInfoNodeFlags, info) == kNoErr && info.IsLocked();
}

OSErr SCLFileSpec::SetLocked(bool locked) {
  return SetCatalogInfo(kFSCatInfoNodeFlags,
                        {.node_flags = locked ? platform::kFSNodeLockedMask : uint16_t{0}});
}

OSErr SCLFileSpec::GetLSCreatorAndType(OSType* creator, OSType* type) const {
  platform::LSItemInfo info;
  if (const OSErr error = GetItemInfo(*this, info)) return error;
  if (creator) *creator = info.creator;
  if (type) *type = info.type;
  return kNoErr;
}

OSType SCLFileSpec::GetCreator() const {
  OSType creator = 0;
  GetLSCreatorAndType(&creator, nullptr);
  return creator;
}

OSType SCLFileSpec::GetFileType() const {
  OSType type = 0;
  GetLSCreatorAndType(nullptr, &type);
  return type;
}

OSErr SCLFileSpec::SetCreatorAndType(OSType creator, OSType type) {
  FSCatalogInfo info;
  const OSErr error = GetCatalogInfo(kFSCatInfoNodeFlags | kFSCatInfoFinderInfo, info);
  if (error || info.IsFolder()) return error;
  if (creator) info.finder_info.creator = creator;
  if (type) info.finder_info.type = type;
  if (const OSErr refusal = SetCatalogInfo(kFSCatInfoFinderInfo, info)) return refusal;
  return Touch();
}

uint16_t SCLFileSpec::GetFinderFlags() const {
  FSCatalogInfo info;
  return GetCatalogInfo(kFSCatInfoFinderInfo, info) == kNoErr ? info.finder_info.flags : 0;
}

OSErr SCLFileSpec::SetFinderFlags(uint16_t flags) {
  FSCatalogInfo info;
  if (const OSErr error = GetCatalogInfo(kFSCatInfoFinderInfo, info)) return error;
  info.finder_info.flags = flags;
  if (const OSErr error = SetCatalogInfo(kFSCatInfoFinderInfo, info)) return error;
  return Touch();
}

OSErr SCLFileSpec::GetForkSizes(int64_t& size, bool data_only) const {
  const FSCatalogInfoBitmap which = kFSCatInfoNodeFlags | platform::kFSCatInfoDataSizes |
                                    (data_only ? 0 : platform::kFSCatInfoRsrcSizes);
  FSCatalogInfo info;
  if (const OSErr error = GetCatalogInfo(which, info)) return error;
  if (info.IsFolder()) return platform::kNotAFileErr;
  size = info.data_size + (data_only ? 0 : info.resource_size);
  return kNoErr;
}
