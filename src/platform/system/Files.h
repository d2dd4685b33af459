// Files and folders: references to them, their catalog information, and making, renaming and
// deleting them.
//
// Paths are UTF-8. A name is one component: its "/" is stored as ":" and read back as "/", and ".",
// ".." and NUL are refused with kBadNameErr. A file's resource fork, Finder information and comment
// live in a hidden companion file, which these calls carry along and never show. An alias is a
// symbolic link, and a reference to one names the link itself. The whole tree is one volume.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/Dates.h"

namespace platform {

using VolumeRefNum = int16_t;
inline constexpr VolumeRefNum kDefaultVolume = 0;
inline constexpr VolumeRefNum kRootVolume = -100;
inline constexpr std::string_view kRootVolumeName = "Computer";

// Names an item within this process. A folder's id is its directory id.
using NodeID = uint32_t;
inline constexpr NodeID kRootParentID = 1;
inline constexpr NodeID kRootFolderID = 2;

inline constexpr size_t kMaxNameLength = 255;

// Names an existing item, and follows it through the renames made here. It may be copied as bytes,
// but means nothing to another process. A default one names nothing: kBadFSRefErr.
struct FSRef {
  std::array<uint8_t, 80> hidden{};
};

// Names an item, which need not exist, by its folder and a name of at most 63 bytes in the
// application encoding. A name that cannot be put so is replaced by a unique stand-in, which these
// calls understand. It may be copied as bytes, but means nothing to another process.
#pragma pack(push, 2)
struct FSSpec {
  static constexpr size_t kMaxNameLength = 63;

  VolumeRefNum volume = 0;
  NodeID parent_id = 0;
  uint8_t name_length = 0;
  char name[kMaxNameLength] = {};

  std::string_view GetName() const;
  // A name that is too long is cut.
  void SetName(std::string_view text);
};
#pragma pack(pop)

// Paths and references

// A path as text and back. Bytes that are not UTF-8 survive the round trip.
std::u16string TextFromPath(std::string_view path);
std::string PathFromText(std::u16string_view text);

// The path component that stores a name.
OSErr ComponentFromName(std::u16string_view name, std::string& component);

// Aliases on the way are followed; one at the end only when it leads to a folder and the path ends
// in "/".
OSErr FSPathMakeRef(std::string_view path, FSRef& ref);
// An absolute path, which ends in "/" only for the root.
OSErr FSRefMakePath(const FSRef& ref, std::string& path);
OSErr FSMakeFSRefUnicode(const FSRef& parent, std::u16string_view name, FSRef& ref);

// kNoErr for the same item, else kFSRefsDifferentErr or the reason why one cannot be found.
OSErr FSCompareFSRefs(const FSRef& a, const FSRef& b);

// Follows a path with ":" between its names: "Computer:etc:hosts" from the root, ":a:b" or "a" from
// the given folder, where 0 is the current directory. Each further ":" goes up one folder. A
// missing last item gives kFileNotFoundErr and a valid spec; a missing folder kFolderNotFoundErr.
OSErr FSMakeFSSpec(VolumeRefNum volume, NodeID folder_id, std::string_view hfs_path, FSSpec& spec);
// The same for a POSIX path.
OSErr FSPathMakeFSSpec(std::string_view path, FSSpec& spec);
OSErr FSpMakeFSRef(const FSSpec& spec, FSRef& ref);
// The POSIX path of the item, whether it exists or not.
OSErr FSpMakePath(const FSSpec& spec, std::string& path);
// The path from the volume's name on, with ":" between the names and none at the end.
OSErr FSpMakeHFSPath(const FSSpec& spec, std::string& hfs_path);

// Catalog information

// Says which fields of an FSCatalogInfo a call reads or writes.
using FSCatalogInfoBitmap = uint32_t;
inline constexpr FSCatalogInfoBitmap kFSCatInfoNone = 0;
inline constexpr FSCatalogInfoBitmap kFSCatInfoNodeFlags = 1 << 1;
inline constexpr FSCatalogInfoBitmap kFSCatInfoVolume = 1 << 2;
inline constexpr FSCatalogInfoBitmap kFSCatInfoParentDirID = 1 << 3;
inline constexpr FSCatalogInfoBitmap kFSCatInfoNodeID = 1 << 4;
inline constexpr FSCatalogInfoBitmap kFSCatInfoCreateDate = 1 << 5;
inline constexpr FSCatalogInfoBitmap kFSCatInfoContentMod = 1 << 6;
inline constexpr FSCatalogInfoBitmap kFSCatInfoAccessDate = 1 << 8;
inline constexpr FSCatalogInfoBitmap kFSCatInfoFinderInfo = 1 << 11;
inline constexpr FSCatalogInfoBitmap kFSCatInfoDataSizes = 1 << 14;
inline constexpr FSCatalogInfoBitmap kFSCatInfoRsrcSizes = 1 << 15;

// Node flags. An item is locked when its owner may not write to it.
inline constexpr uint16_t kFSNodeLockedMask = 0x01;
inline constexpr uint16_t kFSNodeIsDirectoryMask = 0x10;

// The Finder flag of an alias. It tells what the item is, and cannot be set.
inline constexpr uint16_t kFinderFlagIsAlias = 0x8000;

// The creator or type of a file that has none in particular.
inline constexpr OSType kUnknownType = FourCC("????");

// An alias shows the type and creator of its target.
struct FinderInfo {
  OSType type = 0;
  OSType creator = 0;
  uint16_t flags = 0;

  friend bool operator==(const FinderInfo&, const FinderInfo&) = default;
};

struct FSCatalogInfo {
  uint16_t node_flags = 0;
  VolumeRefNum volume = 0;
  NodeID parent_id = 0;
  NodeID node_id = 0;
  UTCDateTime create_date;
  UTCDateTime content_mod_date;
  UTCDateTime access_date;
  FinderInfo finder_info;
  int64_t data_size = 0;
  int64_t resource_size = 0;

  bool IsFolder() const { return node_flags & kFSNodeIsDirectoryMask; }
  bool IsLocked() const { return node_flags & kFSNodeLockedMask; }
};

// Every result is optional. The root is named after the volume, and its parent names nothing. A
// damaged companion file gives kIOErr to those who ask for Finder information or the resource size.
OSErr FSGetCatalogInfo(const FSRef& ref, FSCatalogInfoBitmap which, FSCatalogInfo* info,
                       std::u16string* name = nullptr, FSSpec* spec = nullptr,
                       FSRef* parent = nullptr);

// The item's node id and whether it is a folder, each only when asked for. Nothing is written
// when the reference names nothing; with neither asked for, it only checks the reference.
OSErr GetNodeInfo(const FSRef& ref, NodeID* node_id, bool* is_directory);

// Writes the locked flag, the dates and the Finder information; the other fields cannot be set.
OSErr FSSetCatalogInfo(const FSRef& ref, FSCatalogInfoBitmap which, const FSCatalogInfo& info);

// An item without a comment gives kItemNotFoundErr; setting an empty one removes it.
OSErr FSGetComment(const FSRef& ref, std::string& comment);
OSErr FSSetComment(const FSRef& ref, std::string_view comment);

// A folder's access rights: one byte each for its owner, its group, everyone and, from the lowest
// byte up, the present user. Within a byte, 1 is the right to search, 2 to read and 4 to write.
inline constexpr uint32_t kDirAccessUserMayRead = 1 << 25;
OSErr FSGetDirAccess(const FSRef& folder, uint32_t& rights);
OSErr FSSetDirAccess(const FSRef& folder, uint32_t rights);

// Making, renaming and deleting. A name that is taken gives kDuplicateNameErr.

OSErr FSCreateFileUnicode(const FSRef& parent, std::u16string_view name,
                          FSCatalogInfoBitmap which = kFSCatInfoNone,
                          const FSCatalogInfo& info = {}, FSRef* new_ref = nullptr);
OSErr FSCreateDirectoryUnicode(const FSRef& parent, std::u16string_view name,
                               FSRef* new_ref = nullptr);
OSErr FSRenameUnicode(const FSRef& ref, std::u16string_view name);

// Copies a file into a folder under the name, with its resource fork, Finder information and
// comment. The copy is written under a hidden name and named at the end, so that nobody sees half
// of it, and a failure leaves nothing. A name that is taken gives kDuplicateNameErr, unless the
// options say kFSFileOperationOverwrite and it names another file; a folder, as either, gives
// kNotAFileErr.
inline constexpr uint32_t kFSFileOperationDefaultOptions = 0;
inline constexpr uint32_t kFSFileOperationOverwrite = 0x01;
OSErr FSCopyObject(const FSRef& source, const FSRef& destination, std::u16string_view name,
                   uint32_t options, FSRef* new_ref = nullptr);

// A locked item gives kFileLockedErr, and a folder that holds items kFileBusyErr.
OSErr FSDeleteObject(const FSRef& ref);

// Moves the item into another folder under its own name, with its companion. A name that is taken
// there gives kDuplicateNameErr, a folder moved into itself or into a folder inside it kBadMoveErr,
// and another volume kDifferentVolumeErr. The item's references keep pointing at it.
OSErr FSMoveObject(const FSRef& ref, const FSRef& destination, FSRef* new_ref = nullptr);

}  // namespace platform
