#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLUTCDateTime.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/system/Bundles.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"

namespace platform {
struct AEDesc;
}

// Names a file or folder, which need not exist, and answers what there is to know about it.
//
// It holds a file URL in the form of an absolute UTF-8 path, where a final "/" marks a folder. An
// operation on an empty specification, or on a missing item, answers kFileNotFoundErr, false or an
// empty value. An operation that fails leaves the specification unchanged, unless it says
// otherwise.
class SCLFileSpec : public SCLObject {
  SCL_CLASS(SCLFileSpec, SCLObject);

 public:
  using OSErr = platform::OSErr;

  SCLFileSpec() = default;
  SCLFileSpec(const SCLFileSpec& other);

  // Naming an item

  void SetFileSpec(const SCLFileSpec& other, bool resolve_alias = false);
  // A relative path starts at the current directory; an empty one empties the specification.
  void SetPOSIXPath(std::u16string_view path, bool resolve_alias = false);
  void SetCFURL(std::string_view url);
  // The name is one component: its "/" is stored as ":", and ".", ".." and NUL are refused.
  OSErr SetChild(const SCLFileSpec& parent, std::u16string_view name);
  OSErr SetFSSpec(const platform::FSSpec& spec);
  // These four empty the specification when they fail.
  OSErr SetSpecialFolder(OSType folder_type,
                         platform::VolumeRefNum volume = platform::kOnAppropriateDisk);
  OSErr SetFSRef(const platform::FSRef& ref);
  OSErr SetAEDesc(const platform::AEDesc& descriptor);
  OSErr SetHFSPath(std::string_view hfs_path);

  bool IsValid() const { return !url_.empty(); }

  // Paths and names

  const std::string& GetCFURL() const { return url_; }
  // UTF-8, without the mark of a folder.
  std::string GetFileSystemPath() const;
  // The path of the item, or of the folder that holds it. kNoPathErr when empty.
  OSErr GetPOSIXPath(SCLWString& path, bool of_item) const;
  // The last component of the path.
  SCLWString GetName() const;
  void GetName(SCLWString& name) const { name = GetName(); }
  SCLWString GetDisplayName() const;
  // Of the same class as this one. Null for the root.
  std::unique_ptr<SCLFileSpec> GetParent() const;

  OSErr GetFSRef(platform::FSRef& ref) const;
  // A missing item in an existing folder gives kFileNotFoundErr and a valid spec. After any other
  // failure its volume and folder are -1.
  OSErr GetFSSpecRaw(platform::FSSpec& spec) const;

  // Names and paths in the application encoding, with ":" between the names. A text that does not
  // fit its buffer is cut, and gives kBufferTooSmallErr.
  OSErr GetHFSName(SCLString& name) const;
  SCLString GetHFSNameString() const;
  OSErr GetHFSNameCString(std::span<char> buffer) const;
  // The path of a folder ends in ":". Without the name it is that of the folder that holds the
  // item.
  OSErr GetHFSPath(SCLString& path, bool with_name) const;
  OSErr GetPathCString(std::span<char> buffer, bool with_name) const;

  // What the item is

  bool Exists() const;
  bool IsFolder() const;
  bool IsAliasFile() const;
  bool IsApplication() const;
  bool IsSameFile(const SCLFileSpec* other) const;
  // Turns to the target of an alias. Answers whether it did.
  bool ResolveAlias();
  // Null unless the item is a bundle.
  platform::CFBundleRef CreateBundle() const;

  // Catalog information. Dates, creators and types passed by pointer are optional.

  OSErr GetCatalogInfo(platform::FSCatalogInfoBitmap which, platform::FSCatalogInfo& info,
                       platform::FSRef* ref = nullptr) const;
  OSErr SetCatalogInfo(platform::FSCatalogInfoBitmap which, const platform::FSCatalogInfo& info);

  OSErr GetDates(SCLUTCDateTime* modified, SCLUTCDateTime* created = nullptr,
                 SCLUTCDateTime* accessed = nullptr) const;
  OSErr SetDates(const SCLUTCDateTime* modified, const SCLUTCDateTime* created = nullptr,
                 const SCLUTCDateTime* accessed = nullptr);
  // The same in local seconds from 1904.
  OSErr GetDatesRaw(uint32_t* modified, uint32_t* created = nullptr,
                    uint32_t* accessed = nullptr) const;
  OSErr SetDatesRaw(const uint32_t* modified, const uint32_t* created = nullptr,
                    const uint32_t* accessed = nullptr);
  uint32_t GetCreationDate() const;
  uint32_t GetModificationDate() const;
  // Makes the modification date the present, and different from what it was.
  OSErr Touch();

  bool IsLocked() const;
  OSErr SetLocked(bool locked);

  OSErr GetLSCreatorAndType(OSType* creator, OSType* type) const;
  OSType GetCreator() const;
  OSType GetFileType() const;
  // 0 keeps the old value. A folder has neither.
  OSErr SetCreatorAndType(OSType creator, OSType type);
  uint16_t GetFinderFlags() const;
  OSErr SetFinderFlags(uint16_t flags);

  // kNotAFileErr for a folder.
  OSErr GetForkSizes(int64_t& size, bool data_only) const;

  // Making, renaming and deleting

  // These four replace an existing file by the new, empty one.
  OSErr CreateFile(platform::FSCatalogInfoBitmap which, const platform::FSCatalogInfo& info);
  OSErr CreateWithCreatorAndType(OSType creator, OSType type);
  // With the application's creator and no particular type.
  OSErr SetDefaultCreatorAndType();
  OSErr CreateAliasFile(const SCLFileSpec& target);

  OSErr CreateFolder(bool create_parents);
  // The name is taken as SetChild takes it. The specification follows the item.
  OSErr Rename(std::u16string_view name);
  // The same for a name in the application encoding.
  OSErr Rename(std::string_view name);
  OSErr Delete();

 private:
  // The folder that holds the item, aliases followed.
  OSErr GetParentFSRef(platform::FSRef& parent) const;
  // Deletes the item, if there is one, and answers the folder in which to make it anew.
  OSErr MakeRoom(platform::FSRef& parent);

  std::string url_;
};

// The process's current directory, and a test that follows aliases. Paths are UTF-8.
bool SCLSetCurrentDirectory(const std::string& path);
bool SCLGetCurrentDirectory(std::string& path);
bool SCLPathExists(const std::string& path);

// As an encoding for SCLConvertToUnicode: that of the system's script.
inline constexpr platform::TextEncoding kSystemScriptEncoding = 0xFFFF;

// An unknown encoding gives kParamErr.
platform::OSErr SCLConvertToUnicode(std::string_view text, platform::TextEncoding encoding,
                                    SCLWString& out);
